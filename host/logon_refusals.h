#pragma once
// Refused logons (a wrong password, unknown credentials, a check that could not be made) are logged as a count
// per interval: the first of an interval gets its own line at once, the ones after it one summary line, so a
// crowd of guessers costs the log a line every few seconds instead of a line per connection. The summary names
// the first few addresses, which is what a person at the host wants to know.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

class TLogonRefusals {
 public:
  // A crowd refused hundreds of times a second gets one line per this interval.
  static constexpr qint64 kLogIntervalMs = 10000;
  // The summary names at most this many addresses and counts the rest, so its line stays short.
  static constexpr int kNamedSources = 8;

  explicit TLogonRefusals(qint64 intervalMs = kLogIntervalMs) : fIntervalMs(intervalMs) {}

  // Notes one refusal from `source` at `nowMs`; true when it is the first of an interval and gets a line of its
  // own now, false when it only counts towards the next summary.
  bool note(const QString& source, qint64 nowMs);
  // The summary due at `nowMs` ("" when nothing is due): how many were counted, from which addresses.
  struct TSummary {
    qint64 count = 0;
    QStringList sources;  // the first kNamedSources distinct ones
    qint64 otherSources = 0;  // refusals from addresses past those
  };
  bool takeDue(qint64 nowMs, TSummary& summary);

 private:
  bool dueLocked(qint64 nowMs) const;

  std::mutex fMutex;
  const qint64 fIntervalMs;
  bool fReported = false;
  qint64 fLastReportMs = 0;
  TSummary fPending;
};
