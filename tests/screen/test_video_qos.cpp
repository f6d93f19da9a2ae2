// Quality adaptation on an injected clock: the busy percent of each interval and the level thresholds with their
// hold-offs.
#include <gtest/gtest.h>

#include <vector>

#include "screen/video_qos.h"

namespace {

// The QoS reads time only through the lambda built over `now`, so each test moves the clock by
// hand.
struct TFakeClock {
  qint64 now = 1000;  // 0 would mean "no clock"
};

// One interval of 1000 ms whose single frame waited `busy` percent of it; the next frame, taken at once, closes it.
void runInterval(TVideoQoS& qos, TFakeClock& clock, int busy) {
  const qint64 start = clock.now;
  qos.startFrame();
  // Waiting busy × 10 ms of the 1000-ms interval gives a busy value of exactly `busy` percent.
  clock.now += busy * 10;
  qos.endFrame();
  // The closing frame starts and ends at start + 1000 with no wait. The next call therefore opens
  // the next interval at that same time.
  clock.now = start + 1000;
  qos.startFrame();
  qos.endFrame();
}

std::vector<int> repeat(int busy, int times) { return std::vector<int>(size_t(times), busy); }

// Joins busy sequences, so that a case can read repeat(10, 1) + repeat(90, 4).
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(VideoQoS, LevelsFollowTheBusyAverageWithHoldOffs) {
  struct Case {
    const char* name;
    int startLevel;
    std::vector<int> busy;
    int level;
    int holdOff;
  };
  // From level 2, one interval below 26 drops to level 1 with a hold-off of 5, and an average of
  // the last five above 70 climbs to level 3 with 35. For example, 30, 30, 100, 100, 100 averages
  // 72. The hold-off counts down once per interval. Once it is spent, level 1 rises to 2 when the
  // last three average above 25, and level 3 returns to 2 when the last ten no longer average
  // above 70; each return sets the hold-off to 10.
  const Case kCases[] = {
      {"middle load keeps level 2", 2, repeat(30, 20), 2, 0},
      {"light load gives level 1", 2, {10}, 1, 5},
      {"just below 26 gives level 1", 2, {25}, 1, 5},
      {"26 stays at 2", 2, {26}, 2, 0},
      {"70 stays at 2", 2, repeat(70, 6), 2, 0},
      {"above 70 gives level 3", 2, {71}, 3, 35},
      {"level 1 holds for five intervals", 2, repeat(10, 1) + repeat(90, 4), 1, 1},
      {"level 1 goes to 2 when the last three exceed 25", 2, repeat(10, 1) + repeat(90, 5), 2, 10},
      {"level 1 stays under light load", 2, repeat(10, 1) + repeat(20, 5), 1, 0},
      {"level 1 counts only the last three", 1, {0, 0, 0, 0, 26, 26, 26}, 2, 10},
      {"level 1 with two of three busy", 1, {0, 40, 40}, 2, 10},
      {"level 1 average exactly 25 stays", 1, {25, 25, 25}, 1, 0},
      {"level 3 holds for 35 intervals", 2, repeat(80, 1) + repeat(0, 34), 3, 1},
      {"level 3 returns to 2 after its hold-off", 2, repeat(80, 1) + repeat(0, 35), 2, 10},
      {"level 3 stays while the last ten exceed 70", 2, repeat(80, 1) + repeat(80, 35), 3, 0},
      {"level 3 returns at an average of 70", 2, repeat(80, 1) + repeat(80, 25) + repeat(70, 10), 2, 10},
      {"level 2 to 3 looks at the last five", 2, repeat(30, 4) + repeat(100, 2), 2, 0},
      {"level 2 to 3 once the last five are busy", 2, repeat(30, 30) + repeat(100, 3), 3, 35},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeClock clock;
    TVideoQoS qos([&clock] { return clock.now; });
    // The level is set directly, while the hold-off starts at zero.
    qos.fQuality = c.startLevel;
    for (int busy : c.busy) runInterval(qos, clock, busy);
    EXPECT_EQ(qos.fQuality, c.level);
    EXPECT_EQ(qos.fHoldOff, c.holdOff);
    // One measure is kept per interval, with its whole-number busy percent.
    ASSERT_EQ(qos.fMeasures.size(), c.busy.size());
    EXPECT_EQ(qos.fMeasures.back().busyPercent, c.busy.back());
  }
}

TEST(VideoQoS, BusyPercentCountsEveryWaitOfTheInterval) {
  struct Frame {
    qint64 start;
    qint64 wait;
  };
  struct Case {
    const char* name;
    std::vector<Frame> frames;
    int64_t length;
    int64_t busy;
  };
  // An interval closes with the first frame ending at least 1000 ms after it began, and the
  // closing frame's wait counts. In the second case 600 ms of 1300 gives 46, and one 5000-ms frame
  // gives 100.
  const Case kCases[] = {
      {"300 of 1000", {{0, 300}, {1000, 0}}, 1000, 30},
      {"the closing frame's wait counts", {{0, 300}, {1000, 300}}, 1300, 46},
      {"one long frame", {{0, 5000}}, 5000, 100},
      {"many small frames", {{0, 100}, {200, 100}, {400, 100}, {600, 100}, {1000, 0}}, 1000, 40},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeClock clock;
    TVideoQoS qos([&clock] { return clock.now; });
    // A non-zero base keeps the clock from reading as absent, and the measure's start must equal
    // it.
    const qint64 base = 5000;
    for (const Frame& f : c.frames) {
      clock.now = base + f.start;
      qos.startFrame();
      clock.now += f.wait;
      qos.endFrame();
    }
    ASSERT_EQ(qos.fMeasures.size(), 1u);
    EXPECT_EQ(qos.fMeasures[0].start, base);
    EXPECT_EQ(qos.fMeasures[0].end - qos.fMeasures[0].start, c.length);
    EXPECT_EQ(qos.fMeasures[0].busyPercent, c.busy);
    // Closing an interval clears the collected waits and resets the interval start to 0, until the
    // next frame.
    EXPECT_TRUE(qos.fDurations.empty());
    EXPECT_EQ(qos.fIntervalStart, 0);
  }
}

TEST(VideoQoS, IntervalsCloseOnlyWhenAFrameEnds) {
  TFakeClock clock;
  TVideoQoS qos([&clock] { return clock.now; });
  // With no frame started, endFrame records no wait.
  qos.endFrame();  // no frame started: nothing to measure
  EXPECT_TRUE(qos.fDurations.empty());
  qos.startFrame();
  clock.now += 999;
  // The frame ends 999 ms after the interval began, one short of closing it.
  qos.endFrame();
  EXPECT_TRUE(qos.fMeasures.empty());
  clock.now += 10000;  // time alone closes nothing
  EXPECT_TRUE(qos.fMeasures.empty());
  EXPECT_EQ(qos.fQuality, 2);
}

TEST(VideoQoS, WithoutAClockNothingIsMeasured) {
  TVideoQoS qos([] { return qint64(0); });
  for (int i = 0; i < 10; ++i) {
    qos.startFrame();
    qos.endFrame();
  }
  EXPECT_TRUE(qos.fMeasures.empty());
  EXPECT_TRUE(qos.fDurations.empty());
  EXPECT_EQ(qos.fQuality, 2);
}

TEST(VideoQoS, HistoryIsTrimmedToTheNewest) {
  TFakeClock clock;
  TVideoQoS qos([&clock] { return clock.now; });
  for (int i = 0; i < 150; ++i) runInterval(qos, clock, 50);
  EXPECT_EQ(qos.fMeasures.size(), 150u);
  const int64_t newestStart = clock.now;
  runInterval(qos, clock, 50);
  // At 150 measures the history is left alone; the 151st interval trims it to the newest
  // kKeptMeasures. The oldest kept measure starts 49 intervals of 1000 ms before the newest.
  ASSERT_EQ(qos.fMeasures.size(), TVideoQoS::kKeptMeasures);
  EXPECT_EQ(qos.fMeasures.back().start, newestStart);
  EXPECT_EQ(qos.fMeasures.front().start, newestStart - 49 * 1000);
  EXPECT_EQ(qos.fQuality, 2);
}

}  // namespace
