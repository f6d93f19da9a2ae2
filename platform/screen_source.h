#pragma once
// What the capture loop needs of the screen it captures: the monitors, the areas that changed, their pixels, the
// pointer and the cursor image. The X11 source below implements it; the capture loop's tests use a recording fake.
// A source is created, used and destroyed on one thread (the capture thread): X connections are not shared.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <memory>

namespace platform {

// One monitor of the screen, in root-window pixels.
struct TScreenMonitor {
  QString name;  // empty when the system gives none
  QRect rect;
  bool primary = false;
  qint64 handle = 0;  // stable while the display server runs
  bool operator==(const TScreenMonitor& other) const = default;
};

// One cursor shape: a 32-bit premultiplied ARGB image with its hot spot.
struct TCursorShape {
  QImage image;
  QPoint hotspot;
  quint32 shapeId = 0;  // cursorShapeId() of image and hot spot
  bool blank = true;    // every pixel fully transparent: the cursor is hidden
};

class TScreenSource {
 public:
  virtual ~TScreenSource();

  // Connects to the display; false (and a debug line) when none can be opened or it lacks what capture needs.
  virtual bool open() = 0;
  // False once the connection to the display server is lost; the capture then ends.
  virtual bool alive() const = 0;

  // Handles what the server reported; when nothing is pending, waits up to `timeoutMs` for it. True when a
  // screen change, monitor change, cursor change or (see reportsPointerMotion) pointer motion arrived.
  virtual bool waitForEvents(int timeoutMs) = 0;
  // Adds the areas changed since the last call (root coordinates) to `region`.
  virtual void takeDamage(QRegion& region) = 0;
  // True (once) when the server said the screen configuration changed since the last call.
  virtual bool takeMonitorsChanged() = 0;

  // Size of the whole screen.
  virtual QSize screenSize() = 0;
  virtual QList<TScreenMonitor> monitors() = 0;

  // Copies `area` of the screen (root coordinates, inside the screen) into `image` (32-bit, opaque), placing the
  // area's top-left corner at area.topLeft() - origin. False when the area cannot be read.
  virtual bool grab(QImage& image, const QRect& area, const QPoint& origin) = 0;

  // Pointer position in root coordinates; false when the pointer is on another screen.
  virtual bool pointer(QPoint& position) = 0;
  // True when every pointer motion of an input device ends waitForEvents, so a still pointer need only be looked
  // at now and then (a program's warp of the pointer is no device motion).
  virtual bool reportsPointerMotion() const { return false; }
  // The current cursor shape; false when it cannot be read or is empty or larger than kMaxCursorSide.
  virtual bool cursor(TCursorShape& shape) = 0;
};

// A cursor larger than this in either direction is refused (the previous shape stays in use).
constexpr int kMaxCursorSide = 1024;

// 32-bit FNV-1a over the image's pixel bytes (rows of width x 4 bytes, premultiplied ARGB in memory order), then
// width, height, hot spot x and y as four little-endian bytes each; 0 becomes 1, so 0 can mean "no shape".
quint32 cursorShapeId(const QImage& image, const QPoint& hotspot);

// The X11 source on `displayName` (empty: the DISPLAY of the environment).
std::unique_ptr<TScreenSource> createX11ScreenSource(const QString& displayName = QString());

}  // namespace platform
