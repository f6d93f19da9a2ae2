// The password-check threads on their own: checks run in arrival order on at most the given number of threads,
// a check that gets no thread in time (or is called off) is never made, an ended check wakes only its own caller,
// a trickle of checks keeps to one thread, which goes cold after its idle time, and a check on a warm thread does
// not fault in scrypt's work buffer again.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "foundation/hash_utils.h"
#include "foundation/openssl_work_memory.h"
#include "host/password_check_pool.h"
#include "tests/common/test_support.h"

namespace {

// Before OpenSSL's first allocation, as the host's main does it.
const bool gWorkMemory = TOpenSslWorkMemory::install();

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

// One of a pool's threads, held by a check that waits until release().
class THeldThread {
 public:
  explicit THeldThread(TPasswordCheckPool& pool)
      : fThread([this, &pool] {
          pool.run(
              [this] {
                fHolding = true;
                fHold.wait();
              },
              60000);
        }) {}
  ~THeldThread() {
    if (fThread.joinable()) release();
  }
  bool holding() {
    return testsupport::eventually([this] { return fHolding.load(); });
  }
  void release() {
    fHold.open();
    fThread.join();
  }

 private:
  TLatch fHold;
  std::atomic<bool> fHolding{false};
  std::thread fThread;  // last: it uses the two above
};

// Page faults of the calling thread so far.
long threadFaults() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Resident memory of this process, in KiB.
long residentKiB() {
  long pages = 0;
  long resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return -1;
  const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
  std::fclose(statm);
  return read ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// The sanitizers bring their own allocator, which holds freed memory back for a while.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

}  // namespace

TEST(PasswordCheckPool, ChecksRunInArrivalOrderOnAtMostTheThreadCount) {
  for (const int threads : {1, 2}) {
    SCOPED_TRACE(threads);
    TPasswordCheckPool pool(threads);
    constexpr int kWaiters = 5;
    const int total = threads + kWaiters;
    // Every check holds its thread until the test lets it go, so exactly one thread comes free at a time and
    // the order the waiters start in is the pool's choice alone.
    std::vector<std::unique_ptr<TLatch>> holds;
    for (int i = 0; i < total; ++i) holds.push_back(std::make_unique<TLatch>());
    std::atomic<int> running{0};
    std::atomic<int> most{0};
    std::mutex orderMutex;
    std::vector<int> order;
    const auto started = [&] {
      std::lock_guard<std::mutex> lock(orderMutex);
      return order;
    };
    std::vector<std::thread> callers;
    for (int i = 0; i < total; ++i) {
      callers.emplace_back([&, i] {
        const bool ran = pool.run(
            [&, i] {
              const int now = ++running;
              for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
              }
              {
                std::lock_guard<std::mutex> lock(orderMutex);
                order.push_back(i);
              }
              holds[size_t(i)]->wait();
              --running;
            },
            60000);
        EXPECT_TRUE(ran);
      });
      // The callers arrive one by one: the first `threads` take every thread, the others queue up.
      const bool arrived = testsupport::eventually([&, i] {
        return i < threads ? int(started().size()) == i + 1 : pool.waitingCount() == i - threads + 1;
      });
      EXPECT_TRUE(arrived);
      if (!arrived) break;
    }
    // Letting the running checks go one at a time: each freed thread takes the longest-waiting check.
    for (int next = threads; next < total && !HasFailure(); ++next) {
      holds[size_t(started()[size_t(next - threads)])]->open();
      EXPECT_TRUE(testsupport::eventually([&] { return int(started().size()) == next + 1; }));
      const std::vector<int> now = started();
      if (int(now.size()) == next + 1) {
        EXPECT_EQ(now.back(), next);
      }
    }
    for (auto& hold : holds) hold->open();
    for (auto& t : callers) t.join();
    EXPECT_LE(most.load(), threads);
    EXPECT_EQ(started().size(), callers.size());
  }
}

TEST(PasswordCheckPool, ACheckThatGetsNoThreadInTimeOrIsCalledOffIsNeverMade) {
  TPasswordCheckPool pool(1);
  THeldThread held(pool);
  ASSERT_TRUE(held.holding());
  std::atomic<int> made{0};
  EXPECT_FALSE(pool.run([&] { ++made; }, 50));
  std::atomic<bool> stop{false};
  std::thread calledOff([&] { EXPECT_FALSE(pool.run([&] { ++made; }, 60000, [&] { return stop.load(); })); });
  ASSERT_TRUE(testsupport::eventually([&] { return pool.waitingCount() == 1; }));
  stop = true;
  calledOff.join();
  EXPECT_EQ(pool.waitingCount(), 0);
  held.release();
  // The thread is free again and nothing left in line runs on it.
  EXPECT_TRUE(pool.run([&] {}, 60000));
  EXPECT_EQ(made.load(), 0);
}

TEST(PasswordCheckPool, ACheckThatEndsWakesOnlyItsOwnCaller) {
  // One thread and a queue behind a held check. A caller waiting for a thread looks at its stop condition each
  // time it wakes: on its own poll, or when something wakes it. Were every ended check to wake every waiting
  // caller, the callers at the back of the queue would look once per check ahead of them.
  TPasswordCheckPool pool(1);
  THeldThread held(pool);
  ASSERT_TRUE(held.holding());
  constexpr int kWaiters = 30;
  std::vector<std::atomic<int>> looks(kWaiters);
  std::vector<std::thread> callers;
  for (int i = 0; i < kWaiters; ++i) {
    callers.emplace_back([&, i] {
      // Each check takes a little while, so the callers still in line are back asleep when it ends.
      EXPECT_TRUE(pool.run([] { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }, 60000, [&, i] {
        ++looks[size_t(i)];
        return false;
      }));
    });
  }
  ASSERT_TRUE(testsupport::eventually([&] { return pool.waitingCount() == kWaiters; }));
  std::vector<int> before(kWaiters);
  for (int i = 0; i < kWaiters; ++i) before[size_t(i)] = looks[size_t(i)].load();
  QElapsedTimer drained;
  drained.start();
  held.release();
  for (auto& t : callers) t.join();
  const qint64 polls = drained.elapsed() / TPasswordCheckPool::kStopPollMs;
  int after = 0;
  for (int i = 0; i < kWaiters; ++i) after += looks[size_t(i)].load() - before[size_t(i)];
  // Per caller: its own polls in the time the queue took, one look at the snapshot's edge, one when its check
  // was taken.
  EXPECT_LE(after, kWaiters * (polls + 2)) << "in " << drained.elapsed() << " ms";
}

TEST(PasswordCheckPool, ATrickleOfChecksKeepsToOneThreadThatGoesColdWhenIdle) {
  // Long enough that two checks in a row never see the thread go cold, however slow the machine.
  constexpr qint64 kKeepMs = 1500;
  TPasswordCheckPool pool(4, kKeepMs);
  EXPECT_EQ(pool.warmThreadCount(), 0);
  std::set<std::thread::id> used;
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(pool.run([&] { used.insert(std::this_thread::get_id()); }, 60000));
    EXPECT_EQ(pool.warmThreadCount(), 1) << i;
  }
  EXPECT_EQ(used.size(), 1u);
  ASSERT_TRUE(testsupport::eventually([&] { return pool.warmThreadCount() == 0; }));
}

TEST(PasswordCheckPool, ALaterCheckOnTheSameThreadDoesNotFaultInTheWorkBufferAgain) {
  ASSERT_TRUE(gWorkMemory);
  TPasswordCheckPool::setUpHeaps();
  // Never cold during the test.
  TPasswordCheckPool pool(1, 600000);
  // Small pages only in this process (the kept block asks for huge pages), so a buffer faulted in afresh shows
  // as thousands of faults and not as a few, as on a machine without huge pages.
  ASSERT_EQ(prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0), 0);
  // The work buffer is 16 MiB: this many 4 KiB pages when faulted in afresh.
  constexpr long kBufferPages = (16 << 20) / 4096;
  std::vector<long> faults;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(pool.run(
        [&] {
          const long before = threadFaults();
          QByteArray hash;
          ASSERT_TRUE(TSCrypt::scrypt(QStringLiteral("secret"), hash));
          faults.push_back(threadFaults() - before);
        },
        60000));
  }
  ASSERT_EQ(faults.size(), 4u);
  std::printf("page faults per check: %ld %ld %ld %ld\n", faults[0], faults[1], faults[2], faults[3]);
  // The first check takes the buffer from the system; the later ones reuse the thread's, where a buffer mapped
  // per check faults in all of it each time.
  EXPECT_GE(faults.front(), kBufferPages / 2) << faults.front();
  EXPECT_LT(faults.back(), kBufferPages / 8) << faults.back();
}

TEST(PasswordCheckPool, ABlockOfAFewHundredKiBMadeAndFreedAgainFaultsItsPagesInOnce) {
  if (kOwnAllocator) GTEST_SKIP() << "the sanitizer's allocator keeps no heaps of glibc's";
  TPasswordCheckPool::setUpHeaps();
  // Below the mapped-block size, so it comes from the thread's heap, as a zlib stream's state or a TLS buffer
  // of a connection does; above glibc's default trim threshold of 128 KiB.
  constexpr size_t kBlockBytes = 512 << 10;
  static_assert(kBlockBytes < size_t(TPasswordCheckPool::kMappedBlockBytes));
  constexpr long kBlockPages = long(kBlockBytes / 4096);
  std::vector<long> faults;
  // A thread of its own, as every connection has: its heap is not the main one.
  std::thread([&] {
    for (int round = 0; round < 6; ++round) {
      const long before = threadFaults();
      auto* block = static_cast<char*>(std::malloc(kBlockBytes));
      ASSERT_NE(block, nullptr);
      std::memset(block, round + 1, kBlockBytes);
      // Written for real: the compiler may not drop the block as unused.
      asm volatile("" : : "r"(block) : "memory");
      std::free(block);
      faults.push_back(threadFaults() - before);
    }
  }).join();
  ASSERT_EQ(faults.size(), 6u);
  std::printf("page faults per round: %ld %ld %ld %ld %ld %ld\n", faults[0], faults[1], faults[2], faults[3],
              faults[4], faults[5]);
  // A heap that shrank on every free (handing the pages back, flushing every core's TLB) would fault most of the
  // block in again each round.
  for (size_t round = 1; round < faults.size(); ++round) EXPECT_LT(faults[round], kBlockPages / 4) << round;
}

TEST(PasswordCheckPool, EachThreadKeepsOneWorkBufferAndGivesItBackOnceIdle) {
  ASSERT_TRUE(gWorkMemory);
  TPasswordCheckPool::setUpHeaps();
  constexpr int kThreads = 3;
  constexpr size_t kBufferBytes = size_t(16) << 20;
  // Short, so the test does not wait long (a thread that goes cold between rounds only makes its buffer again).
  constexpr qint64 kKeepMs = 1500;
  const long residentBefore = residentKiB();
  TPasswordCheckPool pool(kThreads, kKeepMs);
  for (int round = 0; round < 4; ++round) {
    std::vector<std::thread> callers;
    for (int i = 0; i < kThreads; ++i) {
      callers.emplace_back([&] {
        EXPECT_TRUE(pool.run(
            [] {
              QByteArray hash;
              EXPECT_TRUE(TSCrypt::scrypt(QStringLiteral("secret"), hash));
              // Small allocations between checks, as a logon makes them, split no kept buffer.
              std::vector<std::unique_ptr<char[]>> small;
              for (int n = 0; n < 64; ++n) small.push_back(std::make_unique<char[]>(size_t(512 + 64 * n)));
            },
            60000));
      });
    }
    for (auto& caller : callers) caller.join();
    // One buffer per thread that checked, however many checks it made.
    EXPECT_GE(TOpenSslWorkMemory::keptBytes(), kBufferBytes) << round;
    EXPECT_LE(TOpenSslWorkMemory::keptBytes(), kThreads * (kBufferBytes + (1 << 20))) << round;
  }
  ASSERT_TRUE(testsupport::eventually([&] { return pool.warmThreadCount() == 0; }));
  ASSERT_TRUE(testsupport::eventually([&] { return TOpenSslWorkMemory::keptBytes() == 0; }));
  if (kOwnAllocator) return;  // the sanitizer keeps freed blocks in its quarantine
  // The buffers are gone from the process, not only from the count: well under one of them is left.
  const long residentAfter = residentKiB();
  std::printf("resident memory: %ld KiB before, %ld KiB once idle\n", residentBefore, residentAfter);
  EXPECT_LT(residentAfter - residentBefore, long(kBufferBytes / 1024 / 2));
}
