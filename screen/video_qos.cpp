/*
 * Measures, over each interval of fInterval milliseconds, the share of time frames waited between
 * startFrame and endFrame. Each closed interval is stored as a measure, and after each one the
 * quality level moves by at most one step. After a change, fHoldOff intervals pass before the next
 * evaluation.
 */
#include "screen/video_qos.h"

#include <algorithm>
#include <utility>

#include "foundation/tick_count.h"

TVideoQoS::TVideoQoS(TClock clock) : fClock(std::move(clock)) {}

TVideoQoS::~TVideoQoS() = default;

// An empty clock falls back to the program's tick count, so a caller can supply its own time
// source.
qint64 TVideoQoS::now() const { return fClock ? fClock() : TTickCount::getTickCount(); }

void TVideoQoS::startFrame() {
  fFrameStart = now();
  if (fIntervalStart == 0) fIntervalStart = fFrameStart;
}

void TVideoQoS::endFrame() {
  // Until the first startFrame there is no wait to record.
  if (fFrameStart == 0) return;
  const int64_t current = now();
  fDurations.push_back(current - fFrameStart);
  if (current - fIntervalStart >= fInterval) {
    fIntervalEnd = current;
    addCurrentMeasure();
  }
}

void TVideoQoS::addCurrentMeasure() {
  if (fIntervalStart < 1 || fIntervalEnd < fIntervalStart) return;
  int64_t waited = 0;
  for (int64_t duration : fDurations) waited += duration;
  const int64_t length = fIntervalEnd - fIntervalStart;
  // Example: waits of 200 and 150 ms over a 1000 ms interval give 35 percent.
  fBusyPercent = fDurations.empty() || length == 0 ? 0 : waited * 100 / length;
  fMeasures.push_back({fIntervalStart, fIntervalEnd, fBusyPercent});
  fDurations.clear();
  fIntervalStart = 0;
  fIntervalEnd = 0;
  fBusyPercent = 0;
  // The hold-off counts down once per closed interval, before calcQuality checks it.
  if (fHoldOff > 0) --fHoldOff;
  calcQuality();
}

int64_t TVideoQoS::averageOfLast(size_t count) const {
  const size_t taken = std::min(count, fMeasures.size());
  if (taken == 0) return 0;
  int64_t sum = 0;
  for (size_t i = fMeasures.size() - taken; i < fMeasures.size(); ++i)
    sum += int32_t(uint32_t(uint64_t(fMeasures[i].busyPercent)));
  return sum / int64_t(taken);
}

void TVideoQoS::calcQuality() {
  if (fHoldOff > 0) return;
  const bool none = fMeasures.empty();
  // Level 1 drops to 2 when the newest three measures average above 25 percent. Level 2 returns to
  // 1 when five average below 26 and rises to 3 when they average above 70. Level 3 returns to 2
  // when ten average 70 or less.
  switch (fQuality) {
    case 1:
      if (!none && averageOfLast(3) > 25) {
        fQuality = 2;
        fHoldOff = 10;
      }
      break;
    case 2: {
      const int64_t average = averageOfLast(5);
      if (none || average < 26) {
        fQuality = 1;
        fHoldOff = 5;
      } else if (average > 70) {
        fQuality = 3;
        fHoldOff = 35;
      }
      break;
    }
    case 3:
      if (none || averageOfLast(10) <= 70) {
        fQuality = 2;
        fHoldOff = 10;
      }
      break;
    default:
      break;
  }
  if (fMeasures.size() > kMaxMeasures)
    fMeasures.erase(fMeasures.begin(), fMeasures.end() - ptrdiff_t(kKeptMeasures));
}
