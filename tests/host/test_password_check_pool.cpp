// The password-check threads on their own: checks run in arrival order on at most the given number of threads,
// a check that gets no thread in time (or is called off) is never made, each thread keeps its scrypt work
// memory between checks and gives it back after its idle time, and a trickle of checks keeps to one thread.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "foundation/hash_utils.h"
#include "host/password_check_pool.h"
#include "tests/common/test_support.h"

namespace {

// A check that holds its thread until the test lets it go.
class TLatch {
 public:
  void open() {
    {
      std::lock_guard<std::mutex> lock(fMutex);
      fOpen = true;
    }
    fChanged.notify_all();
  }
  void wait() {
    std::unique_lock<std::mutex> lock(fMutex);
    fChanged.wait(lock, [this] { return fOpen; });
  }

 private:
  std::mutex fMutex;
  std::condition_variable fChanged;
  bool fOpen = false;
};

// A small scrypt (1 MiB of work memory) on the thread's kept memory.
void smallHash(TSCryptWork& work) {
  QByteArray out;
  ASSERT_TRUE(TSCrypt::scryptLowLevel("pw", "salt", 1024, 8, 1, 64, out, &work));
}

}  // namespace

TEST(PasswordCheckPool, ChecksRunInArrivalOrderOnAtMostTheThreadCount) {
  for (const int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    TPasswordCheckPool pool(threads);
    TLatch hold;
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::mutex orderMutex;
    std::vector<int> order;
    // The first `threads` checks hold every thread, so the others queue up one by one.
    std::vector<std::thread> callers;
    for (int i = 0; i < threads + 5; ++i) {
      callers.emplace_back([&, i] {
        const bool ran = pool.run(
            [&, i](TSCryptWork&) {
              const int now = ++running;
              for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
              }
              {
                std::lock_guard<std::mutex> lock(orderMutex);
                order.push_back(i);
              }
              if (i < threads) hold.wait();
              --running;
            },
            60000);
        EXPECT_TRUE(ran);
      });
      if (i < threads) {
        ASSERT_TRUE(testsupport::eventually([&] { return running.load() == i + 1; }));
      } else {
        ASSERT_TRUE(testsupport::eventually([&, i] { return pool.waitingCount() == i - threads + 1; }));
      }
    }
    hold.open();
    for (auto& t : callers) t.join();
    EXPECT_LE(most.load(), threads);
    ASSERT_EQ(order.size(), size_t(threads + 5));
    for (int i = threads; i < threads + 5; ++i) EXPECT_EQ(order[size_t(i)], i);
  }
}

TEST(PasswordCheckPool, ACheckThatGetsNoThreadInTimeOrIsCalledOffIsNeverMade) {
  TPasswordCheckPool pool(1);
  TLatch hold;
  std::atomic<bool> holding{false};
  std::thread holder([&] {
    pool.run(
        [&](TSCryptWork&) {
          holding = true;
          hold.wait();
        },
        60000);
  });
  ASSERT_TRUE(testsupport::eventually([&] { return holding.load(); }));
  std::atomic<int> made{0};
  EXPECT_FALSE(pool.run([&](TSCryptWork&) { ++made; }, 50));
  std::atomic<bool> stop{false};
  std::thread calledOff([&] { EXPECT_FALSE(pool.run([&](TSCryptWork&) { ++made; }, 60000, [&] { return stop.load(); })); });
  ASSERT_TRUE(testsupport::eventually([&] { return pool.waitingCount() == 1; }));
  stop = true;
  calledOff.join();
  EXPECT_EQ(pool.waitingCount(), 0);
  hold.open();
  holder.join();
  // The thread is free again and nothing left in line runs on it.
  EXPECT_TRUE(pool.run([&](TSCryptWork&) {}, 60000));
  EXPECT_EQ(made.load(), 0);
}

TEST(PasswordCheckPool, WorkMemoryIsKeptBetweenChecksAndGivenBackWhenIdle) {
  // Long enough that two checks in a row never see the memory go, however slow the machine.
  constexpr qint64 kKeepMs = 1500;
  TPasswordCheckPool pool(4, kKeepMs);
  EXPECT_EQ(pool.keptWorkBytes(), 0u);
  std::set<const TSCryptWork*> used;
  std::vector<size_t> before;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(pool.run(
        [&](TSCryptWork& work) {
          used.insert(&work);
          before.push_back(work.size());
          smallHash(work);
        },
        60000));
  }
  // One check after another: one thread, whose memory is mapped once and then reused.
  EXPECT_EQ(used.size(), 1u);
  EXPECT_EQ(before.front(), 0u);
  for (size_t i = 1; i < before.size(); ++i) EXPECT_GT(before[i], 0u) << i;
  EXPECT_GT(pool.keptWorkBytes(), 0u);
  ASSERT_TRUE(testsupport::eventually([&] { return pool.keptWorkBytes() == 0; }));
  // The next check maps it afresh.
  size_t afterIdle = 1;
  ASSERT_TRUE(pool.run([&](TSCryptWork& work) { afterIdle = work.size(); }, 60000));
  EXPECT_EQ(afterIdle, 0u);
}
