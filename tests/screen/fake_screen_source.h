#pragma once
// A screen source the test drives: its screen is an image, its damage, monitors, pointer and cursor are set by the
// test, its clock moves only by the waits the capture loop asks for, and it records what the loop asked of it.
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPainter>
#include <QRegion>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

#include "platform/screen_source.h"

namespace testsupport {

struct TFakeScreen {
  QMutex lock;
  QImage screen{320, 240, QImage::Format_RGB32};
  QList<platform::TScreenMonitor> monitors;
  QRegion damage;
  bool monitorsChanged = false;
  bool cursorChanged = false;
  bool opens = true;
  bool alive = true;
  bool onScreen = true;
  QPoint pointer{50, 60};
  // A source that reports device motion ends a wait when the pointer moves (movePointer).
  bool reportsMotion = false;
  bool motionPending = false;
  platform::TCursorShape cursor;
  // Parts of a change still being drawn: each lands during the next wait the loop makes, one per wait, as a
  // program's later requests reach the server while the capture waits.
  QList<QPair<QRect, QColor>> stillDrawing;

  std::atomic<qint64> clock{1000};
  // What the loop did.
  std::vector<int> waits;             // timeouts of waits that found nothing pending
  std::vector<QRect> grabs;           // areas read, root coordinates
  std::vector<qint64> cursorReads;    // clock at each cursor() call
  std::vector<qint64> pointerReads;   // clock at each pointer() call
  std::vector<qint64> monitorReads;   // clock at each monitors() call

  TFakeScreen() {
    screen.fill(Qt::darkBlue);
    monitors.append({QStringLiteral("main"), QRect(0, 0, 320, 240), true, 11});
    setCursor(QSize(12, 20), QPoint(1, 2), Qt::red);
  }

  void setCursor(const QSize& size, const QPoint& hotspot, const QColor& color) {
    platform::TCursorShape shape;
    shape.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    shape.image.fill(color);
    shape.hotspot = hotspot;
    shape.blank = color.alpha() == 0;
    shape.shapeId = platform::cursorShapeId(shape.image, hotspot);
    cursor = shape;
    cursorChanged = true;
  }

  // Moves the pointer as a device does: a source that reports motion reports it.
  void movePointer(const QPoint& by) {
    QMutexLocker locker(&lock);
    pointer += by;
    motionPending = reportsMotion;
  }

  // Draws on the screen and reports the area as changed, as the X server would.
  void fill(const QRect& rect, const QColor& color) {
    QMutexLocker locker(&lock);
    QPainter painter(&screen);
    painter.fillRect(rect, color);
    damage += rect;
  }

};

class TFakeScreenSource : public platform::TScreenSource {
 public:
  explicit TFakeScreenSource(std::shared_ptr<TFakeScreen> screen) : fScreen(std::move(screen)) {}

  bool open() override {
    QMutexLocker locker(&fScreen->lock);
    return fScreen->opens;
  }
  bool alive() const override {
    QMutexLocker locker(&fScreen->lock);
    return fScreen->alive;
  }
  bool waitForEvents(int timeoutMs) override {
    {
      QMutexLocker locker(&fScreen->lock);
      if (!fScreen->damage.isEmpty() || fScreen->monitorsChanged || fScreen->cursorChanged ||
          fScreen->motionPending) {
        fScreen->cursorChanged = false;
        fScreen->motionPending = false;
        return true;
      }
      if (timeoutMs <= 0) return false;
      if (!fScreen->stillDrawing.isEmpty()) {
        const QPair<QRect, QColor> part = fScreen->stillDrawing.takeFirst();
        QPainter(&fScreen->screen).fillRect(part.first, part.second);
        fScreen->damage += part.first;
        return true;
      }
      fScreen->waits.push_back(timeoutMs);
      fScreen->clock += timeoutMs;
    }
    QThread::usleep(200);  // the test thread gets its turn; the loop's clock is the fake one
    return false;
  }
  void takeDamage(QRegion& region) override {
    QMutexLocker locker(&fScreen->lock);
    region += fScreen->damage;
    fScreen->damage = QRegion();
  }
  bool takeMonitorsChanged() override {
    QMutexLocker locker(&fScreen->lock);
    const bool changed = fScreen->monitorsChanged;
    fScreen->monitorsChanged = false;
    return changed;
  }
  QSize screenSize() override {
    QMutexLocker locker(&fScreen->lock);
    return fScreen->screen.size();
  }
  QList<platform::TScreenMonitor> monitors() override {
    QMutexLocker locker(&fScreen->lock);
    fScreen->monitorReads.push_back(fScreen->clock.load());
    return fScreen->alive ? fScreen->monitors : QList<platform::TScreenMonitor>();
  }
  bool grab(QImage& image, const QRect& area, const QPoint& origin) override {
    QMutexLocker locker(&fScreen->lock);
    fScreen->grabs.push_back(area);
    if (!fScreen->alive || !fScreen->screen.rect().contains(area) || !image.rect().contains(area.translated(-origin)))
      return false;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft() - origin, fScreen->screen, area);
    return true;
  }
  bool pointer(QPoint& position) override {
    QMutexLocker locker(&fScreen->lock);
    fScreen->pointerReads.push_back(fScreen->clock.load());
    position = fScreen->pointer;
    return fScreen->onScreen && fScreen->alive;
  }
  bool reportsPointerMotion() const override {
    QMutexLocker locker(&fScreen->lock);
    return fScreen->reportsMotion;
  }
  bool cursor(platform::TCursorShape& shape) override {
    QMutexLocker locker(&fScreen->lock);
    fScreen->cursorReads.push_back(fScreen->clock.load());
    shape = fScreen->cursor;
    return fScreen->alive;
  }

 private:
  std::shared_ptr<TFakeScreen> fScreen;
};

}  // namespace testsupport
