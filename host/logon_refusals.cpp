#include "host/logon_refusals.h"

#include "foundation/interval_tally.h"

bool TLogonRefusals::dueLocked(qint64 nowMs) const {
  return !fReported || nowMs - fLastReportMs >= fIntervalMs || TIntervalTally::allDue();
}

bool TLogonRefusals::note(const QString& source, qint64 nowMs) {
  std::lock_guard<std::mutex> lock(fMutex);
  if (fPending.count == 0 && dueLocked(nowMs)) {
    fReported = true;
    fLastReportMs = nowMs;
    return true;
  }
  ++fPending.count;
  if (fPending.sources.contains(source)) return false;
  if (fPending.sources.size() < kNamedSources)
    fPending.sources << source;
  else
    ++fPending.otherSources;
  return false;
}

bool TLogonRefusals::takeDue(qint64 nowMs, TSummary& summary) {
  std::lock_guard<std::mutex> lock(fMutex);
  if (fPending.count == 0 || !dueLocked(nowMs)) return false;
  summary = fPending;
  fPending = TSummary();
  fReported = true;
  fLastReportMs = nowMs;
  return true;
}
