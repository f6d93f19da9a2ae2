#pragma once
// Millisecond clocks behind every time-out, keep-alive and idle measure.
#include <QElapsedTimer>
#include <QtGlobal>
#include <mutex>

class TTickCount {
 public:
  // Milliseconds on a monotonic clock started at program load; only differences mean anything.
  static qint64 getTickCount();
  // Wall-clock milliseconds since 1970-01-01 UTC (may jump).
  static qint64 msecSinceEpoch();

 private:
  struct Clock {
    QElapsedTimer timer;
    std::recursive_mutex mutex;
    Clock() { timer.start(); }
  };
  static Clock* fCurrent;
};
