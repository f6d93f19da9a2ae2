#pragma once
// A plain X client for tests: draws on the root window, sets RandR monitors and the screen size, moves the pointer
// and sets the cursor, as the user's programs and display settings would.
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace testsupport {


// Resizes the screen the way a user's display settings would: a mode of the new size on the one output, then
// the screen itself.
inline bool resizeXvfbScreen(Display* display, const QSize& size) {
  const Window root = DefaultRootWindow(display);
  XRRScreenResources* resources = XRRGetScreenResources(display, root);
  if (!resources || resources->ncrtc < 1 || resources->noutput < 1) return false;
  QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height()) + "_test";
  XRRModeInfo info{};
  info.width = unsigned(size.width());
  info.height = unsigned(size.height());
  info.hTotal = info.width;
  info.vTotal = info.height;
  info.dotClock = quint64(info.width) * info.height * 60;
  info.name = name.data();
  info.nameLength = unsigned(name.size());
  const RRMode mode = XRRCreateMode(display, root, &info);
  XRRAddOutputMode(display, resources->outputs[0], mode);
  XRRCrtcInfo* crtc = XRRGetCrtcInfo(display, resources, resources->crtcs[0]);
  if (!crtc) {
    XRRFreeScreenResources(resources);
    return false;
  }
  RROutput output = resources->outputs[0];
  const Status set = XRRSetCrtcConfig(display, resources, resources->crtcs[0], CurrentTime, 0, 0, mode, RR_Rotate_0,
                                      &output, 1);
  XRRSetScreenSize(display, root, size.width(), size.height(), size.width() / 4, size.height() / 4);
  XSync(display, False);
  XRRFreeCrtcInfo(crtc);
  XRRFreeScreenResources(resources);
  return set == RRSetConfigSuccess;
}

// A second client that draws on the root window, sets monitors and moves the pointer, as the user's programs would.
class TX11Drawer {
 public:
  explicit TX11Drawer(const QString& display) : fDisplay(XOpenDisplay(display.toLatin1().constData())) {}
  ~TX11Drawer() {
    if (fDisplay) XCloseDisplay(fDisplay);
  }
  bool ok() const { return fDisplay != nullptr; }
  Display* display() const { return fDisplay; }
  Window root() const { return DefaultRootWindow(fDisplay); }

  void fill(const QRect& rect, quint32 rgb) {
    GC gc = XCreateGC(fDisplay, root(), 0, nullptr);
    XSetForeground(fDisplay, gc, rgb);
    XFillRectangle(fDisplay, root(), gc, rect.x(), rect.y(), unsigned(rect.width()), unsigned(rect.height()));
    XFreeGC(fDisplay, gc);
    XSync(fDisplay, False);
  }

  void addMonitor(const char* name, const QRect& rect, bool primary) {
    XRRMonitorInfo* monitor = XRRAllocateMonitor(fDisplay, 0);
    monitor->name = XInternAtom(fDisplay, name, False);
    monitor->primary = primary;
    monitor->x = rect.x();
    monitor->y = rect.y();
    monitor->width = rect.width();
    monitor->height = rect.height();
    monitor->mwidth = rect.width() / 4;
    monitor->mheight = rect.height() / 4;
    XRRSetMonitor(fDisplay, root(), monitor);
    XRRFreeMonitors(monitor);
    XSync(fDisplay, False);
  }

  void warp(const QPoint& to) {
    XWarpPointer(fDisplay, None, root(), 0, 0, 0, 0, to.x(), to.y());
    XSync(fDisplay, False);
  }

  void defineCursor(unsigned shape) {
    Cursor cursor = XCreateFontCursor(fDisplay, shape);
    XDefineCursor(fDisplay, root(), cursor);
    XFreeCursor(fDisplay, cursor);
    XSync(fDisplay, False);
  }

 private:
  Display* fDisplay;
};

}  // namespace testsupport
