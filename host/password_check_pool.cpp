#include "host/password_check_pool.h"

#include <algorithm>
#include <chrono>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "foundation/tick_count.h"

namespace {

// A caller waiting for a thread looks at its stop condition this often.
constexpr qint64 kStopPollMs = 100;

void trimHeaps() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

int hardwareThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 2 : int(n);
}

}  // namespace

struct TPasswordCheckPool::TJob {
  const TCheck* check = nullptr;
  bool started = false;
  bool done = false;
};

struct TPasswordCheckPool::TWorker {
  std::condition_variable wake;
  TJob* job = nullptr;  // handed over under the pool's mutex
  std::thread thread;
  bool warm = false;     // under the pool's mutex: checked within its keep time
};

void TPasswordCheckPool::setUpHeaps() {
#if defined(__GLIBC__)
  // Fixed thresholds, so glibc never raises them on its own after a large free. Above the scrypt buffer, so a
  // checking thread reuses its heap's chunk instead of mapping and faulting in 16 MiB per check; the heaps'
  // free memory goes back with malloc_trim once the checking threads are idle.
  mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
  mallopt(M_TRIM_THRESHOLD, kHeapBlockBytes);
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
  }
  fJobDone.notify_all();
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
      worker = fWorkers[fStarted++].get();
      worker->thread = std::thread([this, worker] { workerLoop(*worker); });
    } else {
      return;
    }
    TJob* job = fQueue.front();
    fQueue.pop_front();
    job->started = true;
    worker->job = job;
    worker->wake.notify_one();
  }
}

bool TPasswordCheckPool::run(const TCheck& check, qint64 waitMs, const std::function<bool()>& stop) {
  const qint64 deadline = TTickCount::getTickCount() + std::max<qint64>(0, waitMs);
  TJob job;
  job.check = &check;
  std::unique_lock<std::mutex> lock(fMutex);
  if (fStopping) return false;
  fQueue.push_back(&job);
  dispatchLocked();
  while (!job.done) {
    if (!job.started) {
      const qint64 left = deadline - TTickCount::getTickCount();
      if (left <= 0 || fStopping || (stop && stop())) {
        fQueue.erase(std::find(fQueue.begin(), fQueue.end(), &job));
        return false;
      }
      fJobDone.wait_for(lock, std::chrono::milliseconds(std::min(left, kStopPollMs)));
    } else {
      // Once a thread has it the check runs to its end: it uses the caller's data.
      fJobDone.wait(lock);
    }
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
        // No check for a while: the heaps' free memory (this thread's work buffer among it) goes back to the
        // system. Outside the lock: it walks every heap.
        worker.warm = false;
        lock.unlock();
        trimHeaps();
        lock.lock();
      }
    }
    if (!worker.job) return;
    TJob* job = worker.job;
    lock.unlock();
    (*job->check)();
    lock.lock();
    worker.warm = true;
    worker.job = nullptr;
    job->done = true;
    fJobDone.notify_all();
    if (!fQueue.empty() && !fStopping) {
      // The next in line, on this thread at once.
      worker.job = fQueue.front();
      fQueue.pop_front();
      worker.job->started = true;
    } else {
      fIdle.push_back(&worker);
    }
  }
}
