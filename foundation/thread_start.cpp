#include "foundation/thread_start.h"

#include <QThread>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace threadstart {

namespace {

constexpr int kKinds = int(TKind::Reaper) + 1;

std::atomic<int>& failuresDue(TKind kind) {
  static std::atomic<int> due[kKinds] = {};
  return due[int(kind)];
}

// True when the test seam says this start fails; takes one failure.
bool failsNow(TKind kind) {
  std::atomic<int>& due = failuresDue(kind);
  int left = due.load();
  while (left > 0) {
    if (due.compare_exchange_weak(left, left - 1)) return true;
  }
  return false;
}

}  // namespace

std::thread start(TKind kind, std::function<void()> body) {
  if (failsNow(kind)) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  return std::thread(std::move(body));
}

bool start(TKind kind, QThread& thread) {
  if (failsNow(kind)) return false;
  thread.start(QThread::InheritPriority);
  return thread.isRunning() || thread.isFinished();
}

void failNextStarts(TKind kind, int count) { failuresDue(kind).store(count); }

}  // namespace threadstart
