#include "platform/x11_screen_source.h"

#include <QDebug>
#include <QMutex>
#include <QSet>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// RandR 1.5 is the first version that lists monitors (a monitor may span or split outputs).
constexpr int kRandrMonitorsMajor = 1;
constexpr int kRandrMonitorsMinor = 5;
// XInput raw device events reach a client whatever window the pointer is in; from 2.1 on also while another
// client holds a grab (a menu, a drag). A server with 2.0 only answers 2.0, which still does.
constexpr int kXInputMajor = 2;
constexpr int kXInputMinor = 2;

// Xlib's default error handler ends the process; protocol errors on our connections (a read of an area that a
// resize just took away, a refused shared-memory attach) are recorded on the connection instead. Errors of other
// connections in the process go to the handler that was there before.
QMutex gDisplaysLock;
QSet<Display*> gOurDisplays;
XErrorHandler gPreviousErrorHandler = nullptr;
XIOErrorHandler gPreviousIoErrorHandler = nullptr;
thread_local int tLastError = 0;

int recordError(Display* display, XErrorEvent* event) {
  {
    QMutexLocker locker(&gDisplaysLock);
    if (gOurDisplays.contains(display)) {
      tLastError = event->error_code;
      return 0;
    }
  }
  return gPreviousErrorHandler ? gPreviousErrorHandler(display, event) : 0;
}

// Xlib's default handler of a broken connection exits; for our connections it returns, so Xlib goes on to the
// connection's exit handler (onConnectionLost) and then treats the connection as dead.
int recordIoError(Display* display) {
  {
    QMutexLocker locker(&gDisplaysLock);
    if (gOurDisplays.contains(display)) return 0;
  }
  return gPreviousIoErrorHandler ? gPreviousIoErrorHandler(display) : 0;
}

void registerDisplay(Display* display) {
  QMutexLocker locker(&gDisplaysLock);
  static bool installed = false;
  if (!installed) {
    gPreviousErrorHandler = XSetErrorHandler(recordError);
    gPreviousIoErrorHandler = XSetIOErrorHandler(recordIoError);
    installed = true;
  }
  gOurDisplays.insert(display);
}

void unregisterDisplay(Display* display) {
  QMutexLocker locker(&gDisplaysLock);
  gOurDisplays.remove(display);
}

// A lost server must end the capture, not the process: Xlib calls this instead of exit() and then treats the
// connection as dead.
void onConnectionLost(Display*, void* userData) { *static_cast<bool*>(userData) = true; }

}  // namespace

struct TX11ScreenSource::TState {
  QString displayName;
  Display* display = nullptr;
  Window root = 0;
  Visual* visual = nullptr;
  int depth = 0;
  bool lost = false;

  int damageEventBase = 0;
  Damage damage = 0;
  XserverRegion damageRegion = 0;
  bool damagePending = true;  // the first look fetches whatever accumulated since the damage object was made

  bool fixes = false;
  int fixesEventBase = 0;
  unsigned long cursorSerial = 0;
  bool cursorSerialKnown = false;
  bool cursorCached = false;
  unsigned long cachedSerial = 0;
  TCursorShape cachedCursor;

  bool randr = false;
  bool randrMonitors = false;
  int randrEventBase = 0;
  bool monitorsChanged = false;

  // Raw pointer motion of every device, so a still pointer need not be polled.
  bool motionEvents = false;
  int xinputOpcode = 0;

  bool shmWanted = true;
  bool shmUsable = false;
  XShmSegmentInfo shm{};
  size_t shmBytes = 0;
  bool shmAttached = false;

  bool fastPixels = false;  // 32 bits per pixel, 8-bit red/green/blue at the usual places, host byte order

  bool failed() const { return lost || display == nullptr; }

  void releaseShm() {
    if (shmAttached) {
      XShmDetach(display, &shm);
      XSync(display, False);
      shmAttached = false;
    }
    if (shm.shmaddr && shm.shmaddr != reinterpret_cast<char*>(-1)) shmdt(shm.shmaddr);
    shm = XShmSegmentInfo{};
    shmBytes = 0;
  }

  // A segment big enough for `bytes`, attached to the server; false when the server refuses it.
  bool ensureShm(size_t bytes) {
    if (!shmUsable) return false;
    if (shmAttached && shmBytes >= bytes) return true;
    releaseShm();
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0) {
      qDebug() << "X11 capture: shmget failed:" << strerror(errno);
      shmUsable = false;
      return false;
    }
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      shmUsable = false;
      return false;
    }
    shm.shmid = id;
    shm.shmaddr = static_cast<char*>(address);
    shm.readOnly = False;
    tLastError = 0;
    const bool attached = XShmAttach(display, &shm) && (XSync(display, False), tLastError == 0);
    // Marked for removal at once: the segment goes when both sides detach, even if this process dies.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached || lost) {
      qDebug() << "X11 capture: the server refused shared memory; reading the screen with XGetImage";
      shmdt(shm.shmaddr);
      shm = XShmSegmentInfo{};
      shmUsable = false;
      return false;
    }
    shmAttached = true;
    shmBytes = bytes;
    return true;
  }

  void handleEvent(XEvent& event, bool& changed) {
    if (event.type == damageEventBase + XDamageNotify) {
      damagePending = true;
      changed = true;
    } else if (fixes && event.type == fixesEventBase + XFixesCursorNotify) {
      cursorSerial = reinterpret_cast<XFixesCursorNotifyEvent&>(event).cursor_serial;
      cursorSerialKnown = true;
      changed = true;
    } else if (randr && event.type == randrEventBase + RRScreenChangeNotify) {
      XRRUpdateConfiguration(&event);
      monitorsChanged = true;
      changed = true;
    } else if (motionEvents && event.type == GenericEvent && event.xcookie.extension == xinputOpcode &&
               event.xcookie.evtype == XI_RawMotion) {
      // Only the fact counts: the position is read with the pointer itself.
      changed = true;
    }
  }
};

TX11ScreenSource::TX11ScreenSource(const QString& displayName) : d(std::make_unique<TState>()) {
  d->displayName = displayName;
}

TX11ScreenSource::~TX11ScreenSource() {
  if (!d->display) return;
  if (!d->lost) {
    d->releaseShm();
    if (d->damageRegion) XFixesDestroyRegion(d->display, d->damageRegion);
    if (d->damage) XDamageDestroy(d->display, d->damage);
  } else if (d->shm.shmaddr) {
    shmdt(d->shm.shmaddr);
  }
  XCloseDisplay(d->display);
  unregisterDisplay(d->display);
}

bool TX11ScreenSource::open() {
  if (d->display) return !d->failed();
  const QByteArray name = d->displayName.toLocal8Bit();
  d->display = XOpenDisplay(name.isEmpty() ? nullptr : name.constData());
  if (!d->display) {
    qDebug() << "X11 capture: cannot open display" << (name.isEmpty() ? qgetenv("DISPLAY") : name);
    return false;
  }
  registerDisplay(d->display);
  XSetIOErrorExitHandler(d->display, onConnectionLost, &d->lost);
  Display* display = d->display;
  const int screen = DefaultScreen(display);
  d->root = RootWindow(display, screen);
  d->visual = DefaultVisual(display, screen);
  d->depth = DefaultDepth(display, screen);

  int errorBase = 0;
  if (!XDamageQueryExtension(display, &d->damageEventBase, &errorBase)) {
    qDebug() << "X11 capture: the display has no DAMAGE extension";
    return false;
  }
  int fixesMajor = 0;
  int fixesMinor = 0;
  if (!XFixesQueryExtension(display, &d->fixesEventBase, &errorBase) ||
      !XFixesQueryVersion(display, &fixesMajor, &fixesMinor) || fixesMajor < 2) {
    qDebug() << "X11 capture: the display has no usable XFIXES extension";
    return false;
  }
  d->fixes = true;
  d->damage = XDamageCreate(display, d->root, XDamageReportNonEmpty);
  d->damageRegion = XFixesCreateRegion(display, nullptr, 0);
  XFixesSelectCursorInput(display, d->root, XFixesDisplayCursorNotifyMask);

  int randrMajor = 0;
  int randrMinor = 0;
  if (XRRQueryExtension(display, &d->randrEventBase, &errorBase) &&
      XRRQueryVersion(display, &randrMajor, &randrMinor)) {
    d->randr = true;
    d->randrMonitors = randrMajor > kRandrMonitorsMajor ||
                       (randrMajor == kRandrMonitorsMajor && randrMinor >= kRandrMonitorsMinor);
    XRRSelectInput(display, d->root, RRScreenChangeNotifyMask);
  }

  int xinputEvent = 0;
  int xinputError = 0;
  int xinputMajor = kXInputMajor;
  int xinputMinor = kXInputMinor;
  if (XQueryExtension(display, "XInputExtension", &d->xinputOpcode, &xinputEvent, &xinputError) &&
      XIQueryVersion(display, &xinputMajor, &xinputMinor) == Success) {
    unsigned char bits[XIMaskLen(XI_RawMotion)] = {};
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllDevices, int(sizeof(bits)), bits};
    tLastError = 0;
    XISelectEvents(display, d->root, &mask, 1);
    XSync(display, False);
    d->motionEvents = tLastError == 0;
  }

  int shmMajor = 0;
  int shmMinor = 0;
  Bool sharedPixmaps = False;
  d->shmUsable = d->shmWanted && XShmQueryVersion(display, &shmMajor, &shmMinor, &sharedPixmaps);

  d->fastPixels = d->visual->red_mask == 0xff0000 && d->visual->green_mask == 0xff00 && d->visual->blue_mask == 0xff &&
                  ImageByteOrder(display) == LSBFirst;
  int formats = 0;
  bool thirtyTwo = false;
  if (XPixmapFormatValues* list = XListPixmapFormats(display, &formats)) {
    for (int i = 0; i < formats; ++i)
      if (list[i].depth == d->depth) thirtyTwo = list[i].bits_per_pixel == 32;
    XFree(list);
  }
  d->fastPixels = d->fastPixels && thirtyTwo;
  XSync(display, False);
  return !d->failed();
}

bool TX11ScreenSource::alive() const { return d->display && !d->lost; }

bool TX11ScreenSource::reportsPointerMotion() const { return d->motionEvents && !d->lost; }

bool TX11ScreenSource::usesSharedMemory() const { return d->shmUsable; }

void TX11ScreenSource::disableSharedMemory() {
  if (d->display && !d->lost) d->releaseShm();
  d->shmWanted = false;
  d->shmUsable = false;
}

bool TX11ScreenSource::waitForEvents(int timeoutMs) {
  if (d->failed()) return false;
  Display* display = d->display;
  bool changed = false;
  if (XPending(display) == 0 && timeoutMs > 0 && !d->lost) {
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    poll(&descriptor, 1, timeoutMs);
  }
  // XPending reads what the socket holds; a closed socket reports the lost server through the exit handler.
  while (!d->lost && XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    d->handleEvent(event, changed);
  }
  return changed && !d->lost;
}

void TX11ScreenSource::takeDamage(QRegion& region) {
  if (d->failed() || !d->damagePending) return;
  d->damagePending = false;
  XDamageSubtract(d->display, d->damage, None, d->damageRegion);
  int count = 0;
  XRectangle* rects = XFixesFetchRegion(d->display, d->damageRegion, &count);
  if (!rects) return;
  for (int i = 0; i < count; ++i) region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
  XFree(rects);
}

bool TX11ScreenSource::takeMonitorsChanged() {
  const bool changed = d->monitorsChanged;
  d->monitorsChanged = false;
  return changed;
}

QSize TX11ScreenSource::screenSize() {
  if (d->failed()) return QSize();
  Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  // Asked of the server each time: the size a RandR change left, not Xlib's cached one.
  if (!XGetGeometry(d->display, d->root, &root, &x, &y, &width, &height, &border, &depth) || d->lost) return QSize();
  return QSize(int(width), int(height));
}

QList<TScreenMonitor> TX11ScreenSource::monitors() {
  QList<TScreenMonitor> list;
  if (d->failed()) return list;
  const QSize size = screenSize();
  if (d->randrMonitors) {
    int count = 0;
    if (XRRMonitorInfo* info = XRRGetMonitors(d->display, d->root, True, &count)) {
      for (int i = 0; i < count; ++i) {
        TScreenMonitor monitor;
        if (char* name = info[i].name ? XGetAtomName(d->display, info[i].name) : nullptr) {
          monitor.name = QString::fromUtf8(name);
          XFree(name);
        }
        monitor.rect = QRect(info[i].x, info[i].y, info[i].width, info[i].height);
        monitor.primary = info[i].primary != 0;
        monitor.handle = qint64(info[i].name);
        if (!monitor.rect.isEmpty()) list.append(monitor);
      }
      XRRFreeMonitors(info);
    }
  }
  if (list.isEmpty() && size.isValid() && !size.isEmpty()) {
    // No monitor information: the whole screen is the one display.
    TScreenMonitor whole;
    whole.rect = QRect(QPoint(0, 0), size);
    whole.primary = true;
    list.append(whole);
  }
  if (!list.isEmpty()) {
    bool anyPrimary = false;
    for (const TScreenMonitor& monitor : list) anyPrimary = anyPrimary || monitor.primary;
    // Without a primary monitor the first one is the main display.
    if (!anyPrimary) list.first().primary = true;
  }
  return d->failed() ? QList<TScreenMonitor>() : list;
}

namespace {

// Copies the rows of an X image (fast layout) into `image` at `to`, forcing the unused top byte opaque.
void copyFastRows(const XImage& from, QImage& image, const QPoint& to) {
  for (int y = 0; y < from.height; ++y) {
    const auto* source = reinterpret_cast<const quint32*>(from.data + qsizetype(y) * from.bytes_per_line);
    auto* target = reinterpret_cast<quint32*>(image.scanLine(to.y() + y)) + to.x();
    for (int x = 0; x < from.width; ++x) target[x] = source[x] | 0xff000000u;
  }
}

int maskShift(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

int scaleTo8(unsigned long value, unsigned long mask) {
  const unsigned long max = mask >> maskShift(mask);
  return max ? int(value * 255 / max) : 0;
}

// Any other pixel layout, one pixel at a time through the visual's masks.
void copySlowRows(XImage& from, const Visual& visual, QImage& image, const QPoint& to) {
  const int redShift = maskShift(visual.red_mask);
  const int greenShift = maskShift(visual.green_mask);
  const int blueShift = maskShift(visual.blue_mask);
  for (int y = 0; y < from.height; ++y) {
    auto* target = reinterpret_cast<quint32*>(image.scanLine(to.y() + y)) + to.x();
    for (int x = 0; x < from.width; ++x) {
      const unsigned long pixel = XGetPixel(&from, x, y);
      target[x] = qRgb(scaleTo8((pixel & visual.red_mask) >> redShift, visual.red_mask),
                       scaleTo8((pixel & visual.green_mask) >> greenShift, visual.green_mask),
                       scaleTo8((pixel & visual.blue_mask) >> blueShift, visual.blue_mask));
    }
  }
}

}  // namespace

bool TX11ScreenSource::grab(QImage& image, const QRect& area, const QPoint& origin) {
  if (d->failed() || area.isEmpty()) return false;
  if (image.depth() != 32 || !image.rect().contains(area.translated(-origin))) return false;
  Display* display = d->display;
  const QPoint to = area.topLeft() - origin;
  const size_t bytes = size_t(area.width()) * size_t(area.height()) * 4;
  if (d->fastPixels && d->ensureShm(bytes)) {
    XImage* shared = XShmCreateImage(display, d->visual, unsigned(d->depth), ZPixmap, d->shm.shmaddr, &d->shm,
                                     unsigned(area.width()), unsigned(area.height()));
    if (shared) {
      tLastError = 0;
      const bool read = XShmGetImage(display, d->root, shared, area.x(), area.y(), AllPlanes) && tLastError == 0 &&
                        !d->lost;
      if (read) copyFastRows(*shared, image, to);
      XDestroyImage(shared);
      return read;
    }
  }
  tLastError = 0;
  XImage* plain = XGetImage(display, d->root, area.x(), area.y(), unsigned(area.width()), unsigned(area.height()),
                            AllPlanes, ZPixmap);
  if (!plain || tLastError != 0 || d->lost) {
    if (plain) XDestroyImage(plain);
    return false;
  }
  if (d->fastPixels && plain->bits_per_pixel == 32)
    copyFastRows(*plain, image, to);
  else
    copySlowRows(*plain, *d->visual, image, to);
  XDestroyImage(plain);
  return true;
}

bool TX11ScreenSource::pointer(QPoint& position) {
  if (d->failed()) return false;
  Window root = 0;
  Window child = 0;
  int rootX = 0;
  int rootY = 0;
  int windowX = 0;
  int windowY = 0;
  unsigned mask = 0;
  const Bool sameScreen =
      XQueryPointer(d->display, d->root, &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
  if (!sameScreen || d->lost) return false;
  position = QPoint(rootX, rootY);
  return true;
}

bool TX11ScreenSource::cursor(TCursorShape& shape) {
  if (d->failed() || !d->fixes) return false;
  // The server numbers every cursor change; the image is fetched and hashed again only after a new number.
  if (d->cursorCached && d->cursorSerialKnown && d->cursorSerial == d->cachedSerial) {
    shape = d->cachedCursor;
    return true;
  }
  XFixesCursorImage* cursor = XFixesGetCursorImage(d->display);
  if (!cursor || d->lost) return false;
  const int width = cursor->width;
  const int height = cursor->height;
  const unsigned long serial = cursor->cursor_serial;
  if (width < 1 || height < 1 || width > kMaxCursorSide || height > kMaxCursorSide) {
    XFree(cursor);
    return false;
  }
  TCursorShape fetched;
  fetched.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  fetched.blank = true;
  for (int y = 0; y < height; ++y) {
    auto* target = reinterpret_cast<quint32*>(fetched.image.scanLine(y));
    // Xlib hands the 32-bit premultiplied pixels as longs.
    for (int x = 0; x < width; ++x) {
      target[x] = quint32(cursor->pixels[qsizetype(y) * width + x]);
      if (target[x] >> 24) fetched.blank = false;
    }
  }
  fetched.hotspot = QPoint(qBound(0, int(cursor->xhot), width - 1), qBound(0, int(cursor->yhot), height - 1));
  XFree(cursor);
  fetched.shapeId = cursorShapeId(fetched.image, fetched.hotspot);
  d->cachedCursor = fetched;
  d->cachedSerial = serial;
  d->cursorCached = true;
  if (!d->cursorSerialKnown) {
    d->cursorSerial = serial;
    d->cursorSerialKnown = true;
  }
  shape = fetched;
  return true;
}

std::unique_ptr<TScreenSource> createX11ScreenSource(const QString& displayName) {
  return std::make_unique<TX11ScreenSource>(displayName);
}

}  // namespace platform
