#include "host/password_check_pool.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif

#include "foundation/openssl_work_memory.h"
#include "foundation/thread_start.h"
#include "foundation/tick_count.h"

namespace {

void trimHeaps() {
#if defined(__GLIBC__)
  // One trim at a time: threads going idle together would otherwise trim at once, and where another allocator
  // stands in for glibc's (the sanitizer builds) the first trim also sets glibc's heaps up, which is not safe to
  // run twice at the same time (seen as a crash inside the trim).
  static std::mutex trimming;
  const std::lock_guard<std::mutex> lock(trimming);
  malloc_trim(0);
#endif
}

// The checking threads' name, so per-thread figures (top -H, /proc/<pid>/task) tell them apart.
void nameThisThread() {
#if defined(__GLIBC__)
  pthread_setname_np(pthread_self(), "password-check");
#endif
}

int hardwareThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 2 : int(n);
}

}  // namespace

struct TPasswordCheckPool::TJob {
  const TCheck* check = nullptr;
  // Its caller's own: a check that ends wakes the one caller waiting for it, not every caller in the queue,
  // who would all queue up for the pool's mutex again (and hold up the thread taking the next check).
  std::condition_variable doneSignal;
  bool started = false;
  bool done = false;
  // Under the pool's mutex: when a thread took it and when it was done (tick counts).
  qint64 startedAt = 0;
  qint64 doneAt = 0;
};

struct TPasswordCheckPool::TWorker {
  std::condition_variable wake;
  TJob* job = nullptr;  // handed over under the pool's mutex
  std::thread thread;
  bool warm = false;     // under the pool's mutex: checked within its keep time
};

void TPasswordCheckPool::setUpHeaps() {
#if defined(__GLIBC__)
  // Fixed, so glibc never raises it on its own after a large free: with a raised threshold a freed 16 MiB
  // buffer would stay in a heap for good, and a heap top below the raised trim threshold is never handed back.
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptHeapTopBytes);
#endif
}

TPasswordCheckPool& TPasswordCheckPool::global() {
  static TPasswordCheckPool* pool = [] {
    setUpHeaps();
    return new TPasswordCheckPool(hardwareThreads());
  }();
  return *pool;
}

TPasswordCheckPool::TPasswordCheckPool(int threads, qint64 keepWorkMs) : fKeepWorkMs(std::max<qint64>(0, keepWorkMs)) {
  for (int i = 0; i < std::max(1, threads); ++i) fWorkers.push_back(std::make_unique<TWorker>());
}

TPasswordCheckPool::~TPasswordCheckPool() {
  {
    std::lock_guard<std::mutex> lock(fMutex);
    fStopping = true;
    for (auto& worker : fWorkers) worker->wake.notify_all();
    for (TJob* job : fQueue) job->doneSignal.notify_all();
  }
  for (auto& worker : fWorkers) {
    if (worker->thread.joinable()) worker->thread.join();
  }
}

int TPasswordCheckPool::waitingCount() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return int(fQueue.size());
}

int TPasswordCheckPool::warmThreadCount() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return int(std::count_if(fWorkers.begin(), fWorkers.end(), [](const auto& worker) { return worker->warm; }));
}

void TPasswordCheckPool::dispatchLocked() {
  while (!fQueue.empty()) {
    TWorker* worker = nullptr;
    if (!fIdle.empty()) {
      worker = fIdle.back();
      fIdle.pop_back();
    } else if (fStarted < fWorkers.size()) {
      // Threads start as checks come: a host that is never logged on to has none.
      worker = fWorkers[fStarted].get();
      try {
        worker->thread = threadstart::start(threadstart::TKind::Check, [this, worker] {
          nameThisThread();
          workerLoop(*worker);
        });
      } catch (const std::system_error&) {
        // None to be had now: the checks wait for a thread already running (run ends them when there is none).
        return;
      }
      ++fStarted;
    } else {
      return;
    }
    TJob* job = fQueue.front();
    fQueue.pop_front();
    job->started = true;
    job->startedAt = TTickCount::getTickCount();
    worker->job = job;
    worker->wake.notify_one();
  }
}

bool TPasswordCheckPool::run(const TCheck& check, qint64 waitMs, const std::function<bool()>& stop,
                             TTimes* times) {
  const qint64 calledAt = TTickCount::getTickCount();
  const qint64 deadline = calledAt + std::max<qint64>(0, waitMs);
  TJob job;
  job.check = &check;
  std::unique_lock<std::mutex> lock(fMutex);
  if (fStopping) return false;
  fQueue.push_back(&job);
  dispatchLocked();
  if (!job.started && fStarted == 0) {
    // Not a single checking thread could be started: this check (and its logon) ends now, a later one tries again.
    fQueue.erase(std::find(fQueue.begin(), fQueue.end(), &job));
    return false;
  }
  if (times) times->queued = !job.started;
  while (!job.done) {
    if (!job.started) {
      const qint64 left = deadline - TTickCount::getTickCount();
      if (left <= 0 || fStopping || (stop && stop())) {
        fQueue.erase(std::find(fQueue.begin(), fQueue.end(), &job));
        return false;
      }
      job.doneSignal.wait_for(lock, std::chrono::milliseconds(std::min(left, kStopPollMs)));
    } else {
      // Once a thread has it the check runs to its end: it uses the caller's data.
      job.doneSignal.wait(lock);
    }
  }
  if (times) {
    times->waitedMs = job.startedAt - calledAt;
    times->checkMs = job.doneAt - job.startedAt;
  }
  return true;
}

void TPasswordCheckPool::workerLoop(TWorker& worker) {
  std::unique_lock<std::mutex> lock(fMutex);
  for (;;) {
    while (!worker.job && !fStopping) {
      if (!worker.warm) {
        worker.wake.wait(lock);
      } else if (!worker.wake.wait_for(lock, std::chrono::milliseconds(fKeepWorkMs),
                                       [&] { return worker.job != nullptr || fStopping; })) {
        // No check for a while: this thread's work buffer and the heaps' free memory go back to the system.
        // Outside the lock: the trim walks every heap.
        worker.warm = false;
        lock.unlock();
        TOpenSslWorkMemory::releaseThreadBlock();
        trimHeaps();
        lock.lock();
      }
    }
    if (!worker.job) {
      lock.unlock();
      TOpenSslWorkMemory::releaseThreadBlock();
      return;
    }
    TJob* job = worker.job;
    lock.unlock();
    {
      // OpenSSL's work buffer comes from this thread's kept block, made on its first check.
      TOpenSslWorkMemory::TKeep keep;
      (*job->check)();
    }
    lock.lock();
    worker.warm = true;
    worker.job = nullptr;
    job->done = true;
    job->doneAt = TTickCount::getTickCount();
    job->doneSignal.notify_one();
    if (!fQueue.empty() && !fStopping) {
      // The next in line, on this thread at once.
      worker.job = fQueue.front();
      fQueue.pop_front();
      worker.job->started = true;
      worker.job->startedAt = job->doneAt;
    } else {
      fIdle.push_back(&worker);
    }
  }
}
