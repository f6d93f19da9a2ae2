#include "foundation/thread_start.h"

#include <QThread>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "platform/descriptors.h"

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

// A wake-up takes one descriptor (two where GLib falls back to a pipe); the few more leave room for the log
// line the caller writes about the failure.
constexpr long kWakeUpDescriptors = 4;

bool wakeUpRoom() {
  const long limit = platform::descriptorLimit();
  if (limit <= 0) return true;
  const int open = platform::openDescriptorCount();
  if (open < 0) return errno != EMFILE && errno != ENFILE;
  return limit - long(open) > kWakeUpDescriptors;
}

}  // namespace

std::thread start(TKind kind, std::function<void()> body) {
  if (failsNow(kind)) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  return std::thread(std::move(body));
}

bool start(TKind kind, QThread& thread) {
  if (failsNow(kind)) return false;
  // A QThread takes a descriptor for its wake-up as it starts, and GLib's dispatcher ends the whole process when
  // it finds none: so close to the limit the start fails here instead.
  if (!wakeUpRoom()) return false;
  thread.start(QThread::InheritPriority);
  return thread.isRunning() || thread.isFinished();
}

void failNextStarts(TKind kind, int count) { failuresDue(kind).store(count); }

}  // namespace threadstart
