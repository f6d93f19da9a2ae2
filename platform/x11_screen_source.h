#pragma once
// The screen source of an X11 display: RandR 1.5 monitors, XDamage regions, MIT-SHM reads of only the changed
// area (plain XGetImage where shared memory is not available) and the XFixes cursor.
#include "platform/screen_source.h"

namespace platform {

class TX11ScreenSource final : public TScreenSource {
 public:
  explicit TX11ScreenSource(const QString& displayName);
  ~TX11ScreenSource() override;
  TX11ScreenSource(const TX11ScreenSource&) = delete;
  TX11ScreenSource& operator=(const TX11ScreenSource&) = delete;

  bool open() override;
  bool alive() const override;
  bool waitForEvents(int timeoutMs) override;
  void takeDamage(QRegion& region) override;
  bool takeMonitorsChanged() override;
  QSize screenSize() override;
  QList<TScreenMonitor> monitors() override;
  bool grab(QImage& image, const QRect& area, const QPoint& origin) override;
  bool pointer(QPoint& position) override;
  bool reportsPointerMotion() const override;
  bool cursor(TCursorShape& shape) override;

  // False after open() when the server has no usable MIT-SHM and grabs go through XGetImage.
  bool usesSharedMemory() const;
  // Makes later grabs use XGetImage (for comparing the two paths).
  void disableSharedMemory();

  struct TState;

 private:
  std::unique_ptr<TState> d;
};

}  // namespace platform
