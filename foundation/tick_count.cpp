/*
 * Keeps one clock, started at program load. getTickCount reads its elapsed milliseconds under the
 * clock's lock, and gives 0 when there is no clock.
 */
#include "foundation/tick_count.h"

#include <QDateTime>

TTickCount::Clock* TTickCount::fCurrent = new TTickCount::Clock();

qint64 TTickCount::getTickCount() {
  if (!fCurrent) return 0;
  std::lock_guard<std::recursive_mutex> lock(fCurrent->mutex);
  return fCurrent->timer.elapsed();
}

qint64 TTickCount::msecSinceEpoch() { return QDateTime::currentMSecsSinceEpoch(); }
