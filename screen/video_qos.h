#pragma once
// Picks the VPX quality level from how long each published frame waits to be taken: long waits mean a congested
// channel and a cheaper picture, short ones a better picture. Used by the capture thread only; no locking.
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <vector>

class TVideoQoS {
 public:
  struct TVideoQoSMeasure {
    int64_t start = 0;
    int64_t end = 0;
    int64_t busyPercent = 0;
  };
  using TClock = std::function<qint64()>;

  // Closed intervals kept; trimmed to the newest kKeptMeasures once more than kMaxMeasures are stored.
  static constexpr size_t kMaxMeasures = 150;
  static constexpr size_t kKeptMeasures = 50;

  // `clock`: milliseconds on a monotonic clock; the program's tick count when empty.
  explicit TVideoQoS(TClock clock = TClock());
  virtual ~TVideoQoS();

  // Right after a frame was published.
  void startFrame();
  // As soon as the consumer acknowledged it; may close the current interval and re-evaluate the level.
  void endFrame();

  void addCurrentMeasure();
  void calcQuality();

  int64_t fInterval = 1000;  // measuring interval, ms
  int64_t fIntervalStart = 0;
  int64_t fIntervalEnd = 0;
  int64_t fBusyPercent = 0;
  std::vector<TVideoQoSMeasure> fMeasures;  // oldest first
  std::vector<int64_t> fDurations;           // waits of the current interval, ms
  int64_t fFrameStart = 0;
  int32_t fQuality = 2;  // 1 best .. 3 cheapest; read by the owner after endFrame
  int32_t fHoldOff = 0;  // closed intervals to skip before the next evaluation

 private:
  // Mean busy percent of the newest min(count, stored) measures.
  int64_t averageOfLast(size_t count) const;
  qint64 now() const;

  TClock fClock;
};
