/*
 * Checks the tick counter: no reading is negative or lower than the one before it, on one thread
 * or across four. It advances at least as far as a 30 ms sleep, and its wall-clock reading falls
 * between two Qt epoch-millisecond readings taken around it.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "foundation/tick_count.h"

namespace {

TEST(TickCount, NeverGoesBackwards) {
  qint64 previous = TTickCount::getTickCount();
  EXPECT_GE(previous, 0);
  for (int i = 0; i < 100000; ++i) {
    const qint64 now = TTickCount::getTickCount();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

TEST(TickCount, AdvancesAtLeastAsFarAsASleep) {
  const qint64 start = TTickCount::getTickCount();
  QThread::msleep(30);
  EXPECT_GE(TTickCount::getTickCount() - start, 30);
}

TEST(TickCount, MonotonicAcrossThreads) {
  std::vector<std::thread> threads;
  std::atomic<bool> backwards{false};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&backwards] {
      qint64 previous = TTickCount::getTickCount();
      for (int i = 0; i < 20000; ++i) {
        const qint64 now = TTickCount::getTickCount();
        // A plain store to the shared atomic flag is enough, since one drop seen by any thread
        // fails the test.
        if (now < previous) backwards = true;
        previous = now;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(backwards);
}

TEST(TickCount, WallClockIsMillisecondsSinceEpoch) {
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  const qint64 now = TTickCount::msecSinceEpoch();
  EXPECT_GE(now, before);
  EXPECT_LE(now, QDateTime::currentMSecsSinceEpoch());
}

}  // namespace
