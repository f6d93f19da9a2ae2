#include "host/logon_throttle.h"

#include "foundation/tick_count.h"

#include <algorithm>
#include <chrono>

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

qint64 TLogonThrottle::currentRelayedDelayLocked(const QString& server) {
  auto it = fRelayServers.find(server);
  if (it == fRelayServers.end() || now() - it->lastFailure > kRelayedForgetAfterMs) return 0;
  return relayedDelayLocked(*it);
}

void TLogonThrottle::dropIdleTurnsLocked(const QString& server) {
  auto it = fRelayTurns.find(server);
  if (it != fRelayTurns.end() && !it->second.busy && it->second.line.empty()) fRelayTurns.erase(it);
}

TLogonThrottle::TRelayedTurn TLogonThrottle::takeRelayedTurn(const QString& server, const std::function<bool()>& stop,
                                                             const std::function<void(qint64)>& onDelay,
                                                             const std::function<void(int)>& onLine) {
  // Waiters look at the test's clock and at `stop` this often.
  constexpr auto kStep = std::chrono::milliseconds(50);
  std::unique_lock<std::mutex> lock(fMutex);
  TRelayTurns& turns = fRelayTurns[server];
  if (!turns.busy && turns.line.empty() && currentRelayedDelayLocked(server) == 0) {
    dropIdleTurnsLocked(server);
    return TRelayedTurn::NotNeeded;
  }
  if (int(turns.line.size()) >= kMaxRelayedChecksInLine) return TRelayedTurn::Refused;
  const uint64_t ticket = ++turns.nextTicket;
  turns.line.push_back(ticket);
  const int ahead = int(turns.line.size()) - 1 + (turns.busy ? 1 : 0);
  if (ahead > 0 && onLine) {
    lock.unlock();
    onLine(ahead);
    lock.lock();
  }
  while (turns.busy || turns.line.front() != ticket) {
    if (stop && stop()) {
      turns.line.erase(std::find(turns.line.begin(), turns.line.end(), ticket));
      fTurnChanged.notify_all();
      dropIdleTurnsLocked(server);
      return TRelayedTurn::Stopped;
    }
    fTurnChanged.wait_for(lock, kStep);
  }
  turns.line.pop_front();
  turns.busy = true;
  const qint64 delayMs = currentRelayedDelayLocked(server);
  if (delayMs <= 0) return TRelayedTurn::Taken;
  const qint64 until = now() + delayMs;
  if (onDelay) {
    lock.unlock();
    onDelay(delayMs);
    lock.lock();
  }
  while (now() < until) {
    if (stop && stop()) {
      turns.busy = false;
      fTurnChanged.notify_all();
      dropIdleTurnsLocked(server);
      return TRelayedTurn::Stopped;
    }
    fTurnChanged.wait_for(lock, kStep);
  }
  return TRelayedTurn::Taken;
}

void TLogonThrottle::endRelayedTurn(const QString& server) {
  {
    std::lock_guard<std::mutex> lock(fMutex);
    auto it = fRelayTurns.find(server);
    if (it == fRelayTurns.end()) return;
    it->second.busy = false;
    dropIdleTurnsLocked(server);
  }
  fTurnChanged.notify_all();
}

int TLogonThrottle::relayedChecksInLine(const QString& server) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fRelayTurns.find(server);
  if (it == fRelayTurns.end()) return 0;
  return int(it->second.line.size()) + (it->second.busy ? 1 : 0);
}
