#include "host/logon_throttle.h"

#include "foundation/tick_count.h"

TLogonThrottle& TLogonThrottle::global() {
  // Never destroyed: connection threads may still count failures while the process ends.
  static TLogonThrottle* throttle = new TLogonThrottle();
  return *throttle;
}

TLogonThrottle::TLogonThrottle() = default;

void TLogonThrottle::setClock(TClock clock) {
  std::lock_guard<std::mutex> lock(fMutex);
  fClock = std::move(clock);
}

qint64 TLogonThrottle::now() { return fClock ? fClock() : TTickCount::getTickCount(); }

qint64 TLogonThrottle::nowMs() {
  std::lock_guard<std::mutex> lock(fMutex);
  return now();
}

qint64 TLogonThrottle::blockedForMs(const QString& source) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fEntries.find(source);
  if (it == fEntries.end()) return 0;
  const qint64 left = it->blockedUntil - now();
  return left > 0 ? left : 0;
}

bool TLogonThrottle::tryReserve(const QString& source, qint64& waitMs) {
  std::lock_guard<std::mutex> lock(fMutex);
  const qint64 t = now();
  waitMs = 0;
  if (!fEntries.contains(source) && fEntries.size() >= kMaxSources) pruneLocked(t);
  TEntry& entry = fEntries[source];
  if (entry.blockedUntil > t) {
    waitMs = entry.blockedUntil - t;
    return false;
  }
  // Below the threshold as many checks as failures are left; past it one at a time, each one's failure
  // starting the next wait.
  if (entry.reserved > 0 && entry.failures + entry.reserved >= kFailuresBeforeBackoff) return false;
  entry.reserved++;
  return true;
}

void TLogonThrottle::cancelReservation(const QString& source) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fEntries.find(source);
  if (it == fEntries.end() || it->reserved == 0) return;
  it->reserved--;
  if (it->reserved == 0 && it->failures == 0) fEntries.erase(it);
}

qint64 TLogonThrottle::recordFailure(const QString& source) {
  std::lock_guard<std::mutex> lock(fMutex);
  const qint64 t = now();
  if (!fEntries.contains(source) && fEntries.size() >= kMaxSources) pruneLocked(t);
  TEntry& entry = fEntries[source];
  if (entry.reserved > 0) entry.reserved--;
  entry.failures++;
  entry.lastFailure = t;
  if (entry.failures < kFailuresBeforeBackoff) return 0;
  entry.backoffMs = entry.backoffMs == 0 ? kFirstBackoffMs : qMin(entry.backoffMs * 2, kMaxBackoffMs);
  entry.blockedUntil = t + entry.backoffMs;
  return entry.backoffMs;
}

void TLogonThrottle::recordSuccess(const QString& source) {
  std::lock_guard<std::mutex> lock(fMutex);
  fEntries.remove(source);
}

void TLogonThrottle::clear() {
  std::lock_guard<std::mutex> lock(fMutex);
  fEntries.clear();
  fRelayServers.clear();
}

qint64 TLogonThrottle::relayedDelayLocked(const TRelayServer& server) const {
  if (server.failures < kRelayedFailuresBeforeDelay) return 0;
  qint64 delay = kFirstRelayedDelayMs;
  for (int i = kRelayedFailuresBeforeDelay; i < server.failures && delay < kMaxRelayedDelayMs; ++i) delay *= 2;
  return qMin(delay, kMaxRelayedDelayMs);
}

qint64 TLogonThrottle::relayedDelayMs(const QString& server) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fRelayServers.find(server);
  if (it == fRelayServers.end()) return 0;
  if (now() - it->lastFailure > kRelayedForgetAfterMs) {
    fRelayServers.erase(it);
    return 0;
  }
  return relayedDelayLocked(*it);
}

qint64 TLogonThrottle::recordRelayedFailure(const QString& server) {
  std::lock_guard<std::mutex> lock(fMutex);
  const qint64 t = now();
  auto it = fRelayServers.find(server);
  if (it != fRelayServers.end() && t - it->lastFailure > kRelayedForgetAfterMs) it->failures = 0;
  if (it == fRelayServers.end()) {
    if (fRelayServers.size() >= kMaxRelayServers) {
      // Full: the server that failed longest ago goes.
      auto oldest = fRelayServers.begin();
      for (auto i = fRelayServers.begin(); i != fRelayServers.end(); ++i)
        if (i->lastFailure < oldest->lastFailure) oldest = i;
      fRelayServers.erase(oldest);
    }
    it = fRelayServers.insert(server, TRelayServer());
  }
  // Counted up to the cap's step only, so the count never overflows however long a flood lasts.
  if (relayedDelayLocked(*it) < kMaxRelayedDelayMs) it->failures++;
  it->lastFailure = t;
  return relayedDelayLocked(*it);
}

void TLogonThrottle::pruneLocked(qint64 t) {
  for (auto it = fEntries.begin(); it != fEntries.end();) {
    if (it->reserved == 0 && t - it->lastFailure > kForgetAfterMs && it->blockedUntil <= t)
      it = fEntries.erase(it);
    else
      ++it;
  }
  if (fEntries.size() < kMaxSources) return;
  // Still full: drop the source that failed longest ago (none with checks under way).
  auto oldest = fEntries.end();
  for (auto it = fEntries.begin(); it != fEntries.end(); ++it) {
    if (it->reserved == 0 && (oldest == fEntries.end() || it->lastFailure < oldest->lastFailure)) oldest = it;
  }
  if (oldest != fEntries.end()) fEntries.erase(oldest);
}
