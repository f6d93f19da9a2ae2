#pragma once
// Events that a flood would repeat thousands of times a second (a connection closed for a newer one, one refused
// for want of descriptors) are logged as a count: the first at once, the ones after it as one count per interval.
#include <QtGlobal>

#include <atomic>
#include <limits>
#include <mutex>
#include <string>

class TIntervalTally {
 public:
  explicit TIntervalTally(qint64 intervalMs) : fIntervalMs(intervalMs) {}

  void add() {
    std::lock_guard<std::mutex> lock(fMutex);
    ++fPending;
  }
  // The count to log now (the caller looks after each event and now and then); 0 when nothing is due.
  qint64 takeDue(qint64 nowMs) {
    std::lock_guard<std::mutex> lock(fMutex);
    if (fPending == 0) return 0;
    if (fLastReportMs != kNever && nowMs - fLastReportMs < fIntervalMs && !allDue()) return 0;
    const qint64 count = fPending;
    fPending = 0;
    fLastReportMs = nowMs;
    return count;
  }
  // For a scope, every pending count of the process is due whatever its interval: a process that stops logs the
  // counts of its last interval instead of losing them.
  class TAllDue {
   public:
    TAllDue() { ++sAllDue; }
    ~TAllDue() { --sAllDue; }
    TAllDue(const TAllDue&) = delete;
    TAllDue& operator=(const TAllDue&) = delete;
  };

  static bool allDue() { return sAllDue.load() != 0; }

  // The line of the event whose count takeDue just gave as `due`: as it is when it stands for itself alone, else
  // with the number of those before it that had no line of their own.
  std::string lineFor(const std::string& line, qint64 due) const {
    if (due <= 1) return line;
    return line + " (and " + std::to_string(due - 1) + " more before it, counted per " +
           std::to_string(fIntervalMs / 1000) + " s)";
  }

 private:
  static constexpr qint64 kNever = std::numeric_limits<qint64>::min();
  static inline std::atomic<int> sAllDue{0};
  std::mutex fMutex;
  const qint64 fIntervalMs;
  qint64 fPending = 0;
  qint64 fLastReportMs = kNever;
};
