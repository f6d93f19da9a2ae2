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


// Resizes the screen (Xvfb only shrinks below its start size) the way display settings would: a mode of the new
// size on the one output, then the screen itself.
inline bool resizeXvfbScreen(Display* display, const QSize& size) {
  const Window root = DefaultRootWindow(display);
  XRRScreenResources* resources = XRRGetScreenResources(display, root);
  if (!resources || resources->ncrtc < 1 || resources->noutput < 1) return false;
  // A mode of that size the output already offers, else a new one.
  RRMode mode = 0;
  XRROutputInfo* outputInfo = XRRGetOutputInfo(display, resources, resources->outputs[0]);
  for (int i = 0; outputInfo && i < outputInfo->nmode && !mode; ++i)
    for (int j = 0; j < resources->nmode; ++j)
      if (resources->modes[j].id == outputInfo->modes[i] && int(resources->modes[j].width) == size.width() &&
          int(resources->modes[j].height) == size.height())
        mode = resources->modes[j].id;
  if (outputInfo) XRRFreeOutputInfo(outputInfo);
  if (!mode) {
    QByteArray name = QByteArray::number(size.width()) + "x" + QByteArray::number(size.height()) + "_test";
    XRRModeInfo info{};
    info.width = unsigned(size.width());
    info.height = unsigned(size.height());
    info.hTotal = info.width;
    info.vTotal = info.height;
    info.dotClock = quint64(info.width) * info.height * 60;
    info.name = name.data();
    info.nameLength = unsigned(name.size());
    mode = XRRCreateMode(display, root, &info);
    XRRAddOutputMode(display, resources->outputs[0], mode);
  }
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

  // A monitor of RandR 1.5; the one that takes the output replaces the output's own monitor, so monitors added
  // with and without the output split the screen.
  void addMonitor(const char* name, const QRect& rect, bool primary, bool takesOutput = false) {
    RROutput output = 0;
    if (takesOutput) {
      XRRScreenResources* resources = XRRGetScreenResources(fDisplay, root());
      if (resources && resources->noutput > 0) output = resources->outputs[0];
      if (resources) XRRFreeScreenResources(resources);
    }
    XRRMonitorInfo* monitor = XRRAllocateMonitor(fDisplay, output ? 1 : 0);
    monitor->name = XInternAtom(fDisplay, name, False);
    monitor->primary = primary;
    monitor->automatic = False;
    monitor->x = rect.x();
    monitor->y = rect.y();
    monitor->width = rect.width();
    monitor->height = rect.height();
    monitor->mwidth = rect.width() / 4;
    monitor->mheight = rect.height() / 4;
    if (output) monitor->outputs[0] = output;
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
