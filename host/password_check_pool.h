#pragma once
// Password hashes for logons on a fixed set of checking threads, about one per core, taken in arrival order: a
// burst of logons costs threads x 16 MiB of scrypt memory and finishes in order instead of all at once and slowly.
// OpenSSL's scrypt takes its 16 MiB work buffer with one allocation per check; each checking thread keeps that
// buffer between its checks (TOpenSslWorkMemory, installed at the start of main: faulting in 16 MiB afresh costs
// more than the hash itself), and frees it once no check has come for a few seconds.
#include <QtGlobal>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TPasswordCheckPool {
 public:
  // A check waits at most this long for a thread: the time a step of the conversation has anyway (the socket's
  // read time-out).
  static constexpr qint64 kWaitMs = 15000;
  // A thread idle this long gives its work memory back.
  static constexpr qint64 kKeepWorkMs = 2000;
  // A caller waiting for a thread looks at its stop condition this often.
  static constexpr qint64 kStopPollMs = 100;
  // The smallest block glibc maps on its own instead of taking it from a heap: a kept work buffer is then a
  // mapping of its own, wholly gone when freed, and no large block stays behind in a heap.
  static constexpr int kMappedBlockBytes = 1 << 20;
  // The free top a thread's heap keeps instead of handing it back. Fixing the mmap threshold also fixes glibc's
  // trim threshold, at 128 KiB: every block of a few hundred KiB (a zlib stream's state, a TLS record buffer)
  // then grew a heap on its malloc and shrank it on its free, and each shrink (madvise) stops every core that
  // runs one of the process's threads to flush its TLB, the checking threads among them, and the next malloc
  // faults the pages in again. A top below one mapped block is kept: anything larger is mapped anyway.
  static constexpr int kKeptHeapTopBytes = kMappedBlockBytes;

  using TCheck = std::function<void()>;
  // Where a check's time went, in milliseconds.
  struct TTimes {
    qint64 waitedMs = 0;   // from the call until a thread took the check
    qint64 checkMs = 0;    // the check itself
    bool queued = false;   // no thread was free at the call
  };

  // The process-wide pool, one thread per core; never destroyed, since connection threads may still check while
  // the process ends. Its threads start with the first checks. Calls setUpHeaps() on first use.
  static TPasswordCheckPool& global();
  // Fixes glibc's mmap threshold at kMappedBlockBytes and its trim threshold at kKeptHeapTopBytes, for the
  // whole process (so glibc never raises them on its own after a large free).
  static void setUpHeaps();

  explicit TPasswordCheckPool(int threads, qint64 keepWorkMs = kKeepWorkMs);
  // Waits for the checks under way; checks still waiting are not made.
  ~TPasswordCheckPool();
  TPasswordCheckPool(const TPasswordCheckPool&) = delete;
  TPasswordCheckPool& operator=(const TPasswordCheckPool&) = delete;

  // Runs `check` on a checking thread and returns once it is done, with its times in `times` when given. False,
  // without running it, when no thread took it within `waitMs` or `stop` returned true (polled while waiting).
  bool run(const TCheck& check, qint64 waitMs, const std::function<bool()>& stop = {}, TTimes* times = nullptr);

  int threadCount() const { return int(fWorkers.size()); }
  // Checks waiting for a thread now.
  int waitingCount() const;
  // Threads that have checked and not yet been idle for their keep time (that may keep a work buffer).
  int warmThreadCount() const;

 private:
  struct TJob;
  struct TWorker;
  void workerLoop(TWorker& worker);
  // Hands waiting checks to idle threads (starting threads up to the count); under fMutex.
  void dispatchLocked();

  const qint64 fKeepWorkMs;
  mutable std::mutex fMutex;
  bool fStopping = false;
  std::deque<TJob*> fQueue;
  std::vector<std::unique_ptr<TWorker>> fWorkers;
  // Threads started so far, the first of fWorkers.
  size_t fStarted = 0;
  // Threads waiting for work, the one that worked last at the back: a trickle of checks keeps using one
  // thread's memory while the others give theirs back.
  std::vector<TWorker*> fIdle;
};
