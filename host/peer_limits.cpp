#include "host/peer_limits.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <utility>

#include <QHostAddress>

#include "foundation/tick_count.h"
#include "transport/tcp_socket.h"

namespace {

// A waiter looks at its stop condition this often.
constexpr qint64 kStopPollMs = 100;

int hardwareSlots() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 2 : int(n);
}

}  // namespace

// ---- TFairGate ----

TFairGate::TFairGate(int count) : fSlots(std::max(1, count)) {}

void TFairGate::setSlots(int count) {
  {
    std::lock_guard<std::mutex> lock(fMutex);
    fSlots = std::max(1, count);
  }
  fChanged.notify_all();
}

int TFairGate::slotCount() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fSlots;
}

int TFairGate::waitingCount() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return int(fWaiting.size());
}

bool TFairGate::enter(qint64 waitMs, const std::function<bool()>& stop) {
  const qint64 deadline = TTickCount::getTickCount() + std::max<qint64>(0, waitMs);
  std::unique_lock<std::mutex> lock(fMutex);
  const uint64_t ticket = fNextTicket++;
  fWaiting.push_back(ticket);
  for (;;) {
    if (fWaiting.front() == ticket && fInside < fSlots) {
      fWaiting.pop_front();
      ++fInside;
      // The next in line may fit too.
      fChanged.notify_all();
      return true;
    }
    const qint64 left = deadline - TTickCount::getTickCount();
    if (left <= 0 || (stop && stop())) break;
    fChanged.wait_for(lock, std::chrono::milliseconds(std::min(left, kStopPollMs)));
  }
  fWaiting.erase(std::find(fWaiting.begin(), fWaiting.end(), ticket));
  fChanged.notify_all();
  return false;
}

void TFairGate::leave() {
  {
    std::lock_guard<std::mutex> lock(fMutex);
    --fInside;
  }
  fChanged.notify_all();
}

TFairGate& TPeerGates::untrustedParses() {
  static TFairGate* gate = new TFairGate(hardwareSlots());
  return *gate;
}

// ---- TSocketDeadline ----

namespace {

class TDeadlineWatchdog {
 public:
  static TDeadlineWatchdog& instance() {
    // Never destroyed; its thread is detached and sleeps while nothing is registered.
    static TDeadlineWatchdog* watchdog = new TDeadlineWatchdog();
    return *watchdog;
  }

  uint64_t add(network::TTCPSocket& socket, qint64 deadline) {
    std::lock_guard<std::mutex> lock(fMutex);
    const uint64_t id = ++fLastId;
    fEntries.emplace(id, TEntry{&socket, deadline, false});
    fChanged.notify_all();
    return id;
  }

  void remove(uint64_t id) {
    // Under the mutex: once this returns the watchdog never touches the socket again.
    std::lock_guard<std::mutex> lock(fMutex);
    fEntries.erase(id);
  }

  void extend(uint64_t id, qint64 ms) {
    std::lock_guard<std::mutex> lock(fMutex);
    auto it = fEntries.find(id);
    if (it != fEntries.end() && !it->second.expired) it->second.deadline += ms;
    fChanged.notify_all();
  }

  bool expired(uint64_t id) {
    std::lock_guard<std::mutex> lock(fMutex);
    auto it = fEntries.find(id);
    return it != fEntries.end() && it->second.expired;
  }

 private:
  struct TEntry {
    network::TTCPSocket* socket;
    qint64 deadline;
    bool expired;
  };

  TDeadlineWatchdog() { std::thread([this] { run(); }).detach(); }

  void run() {
    std::unique_lock<std::mutex> lock(fMutex);
    for (;;) {
      const qint64 now = TTickCount::getTickCount();
      qint64 next = std::numeric_limits<qint64>::max();
      for (auto& [id, entry] : fEntries) {
        if (entry.expired) continue;
        if (entry.deadline <= now) {
          entry.expired = true;
          entry.socket->close();
        } else {
          next = std::min(next, entry.deadline);
        }
      }
      if (next == std::numeric_limits<qint64>::max())
        fChanged.wait(lock);
      else
        fChanged.wait_for(lock, std::chrono::milliseconds(next - now));
    }
  }

  std::mutex fMutex;
  std::condition_variable fChanged;
  uint64_t fLastId = 0;
  std::unordered_map<uint64_t, TEntry> fEntries;
};

}  // namespace

TSocketDeadline::TSocketDeadline(network::TTCPSocket& socket, qint64 ms)
    : fId(TDeadlineWatchdog::instance().add(socket, TTickCount::getTickCount() + ms)) {}

TSocketDeadline::~TSocketDeadline() { TDeadlineWatchdog::instance().remove(fId); }

void TSocketDeadline::extend(qint64 ms) { TDeadlineWatchdog::instance().extend(fId, ms); }

bool TSocketDeadline::expired() const { return TDeadlineWatchdog::instance().expired(fId); }

// ---- TSourcePenalties ----

TSourcePenalties& TSourcePenalties::global() {
  static TSourcePenalties* penalties = new TSourcePenalties();
  return *penalties;
}

QString TSourcePenalties::groupOf(const QString& source) {
  QHostAddress address;
  if (!address.setAddress(source) || address.protocol() != QAbstractSocket::IPv6Protocol) return source;
  bool mapped = false;
  const quint32 v4 = address.toIPv4Address(&mapped);
  if (mapped) return QHostAddress(v4).toString();
  Q_IPV6ADDR bytes = address.toIPv6Address();
  for (int i = 8; i < 16; ++i) bytes[i] = 0;
  return QHostAddress(bytes).toString() + QStringLiteral("/64");
}

void TSourcePenalties::setClock(TClock clock) {
  std::lock_guard<std::mutex> lock(fMutex);
  fClock = std::move(clock);
}

qint64 TSourcePenalties::nowLocked() const { return fClock ? fClock() : TTickCount::getTickCount(); }

void TSourcePenalties::clear() {
  std::lock_guard<std::mutex> lock(fMutex);
  fRecords.clear();
  fByKeep.clear();
}

void TSourcePenalties::refileLocked(TRecords::iterator it, bool added) {
  TRecord& record = it->second;
  if (!added) fByKeep.erase({record.keepUntilMs, it->first});
  // A record matters until its penalty or its trust ends, whichever is later; past the bound, the one that
  // stopped mattering first goes (its strikes with it: a source remembered that briefly starts afresh).
  record.keepUntilMs = std::max(record.untilMs, record.trustedUntilMs);
  fByKeep.emplace(record.keepUntilMs, it->first);
  while (int(fRecords.size()) > kMaxSources) {
    const auto first = fByKeep.begin();
    fRecords.erase(first->second);
    fByKeep.erase(first);
  }
}

void TSourcePenalties::penalize(const QString& source) {
  if (source.isEmpty()) return;
  const QString key = groupOf(source);
  std::lock_guard<std::mutex> lock(fMutex);
  const qint64 now = nowLocked();
  const auto [it, added] = fRecords.try_emplace(key);
  TRecord& record = it->second;
  if (record.strikes > 0 && now - record.lastMs > kForgetAfterMs) {
    record.strikes = 0;
    record.untilMs = 0;
  }
  // Doubling from the first penalty; the shift stops growing long before it passes the cap.
  const int doublings = std::min(record.strikes, 20);
  record.strikes += 1;
  const qint64 penalty = std::min(kMaxPenaltyMs, kFirstPenaltyMs << doublings);
  record.untilMs = std::max(record.untilMs, now + penalty);
  record.lastMs = now;
  refileLocked(it, added);
}

void TSourcePenalties::noteProof(const QString& source) {
  if (source.isEmpty()) return;
  const QString key = groupOf(source);
  std::lock_guard<std::mutex> lock(fMutex);
  const auto [it, added] = fRecords.try_emplace(key);
  it->second.trustedUntilMs = nowLocked() + kTrustAfterProofMs;
  refileLocked(it, added);
}

bool TSourcePenalties::refuses(const QString& source) {
  if (source.isEmpty()) return false;
  const QString key = groupOf(source);
  {
    std::lock_guard<std::mutex> lock(fMutex);
    auto it = fRecords.find(key);
    if (it == fRecords.end()) return false;
    const qint64 now = nowLocked();
    if (it->second.untilMs <= now || it->second.trustedUntilMs > now) return false;
  }
  fRefusals.add();
  return true;
}

bool TSourcePenalties::hasRecord(const QString& source) {
  if (source.isEmpty()) return false;
  const QString key = groupOf(source);
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fRecords.find(key);
  return it != fRecords.end() && it->second.strikes > 0 && nowLocked() - it->second.lastMs <= kForgetAfterMs;
}

bool TSourcePenalties::trusts(const QString& source) {
  if (source.isEmpty()) return false;
  const QString key = groupOf(source);
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fRecords.find(key);
  return it != fRecords.end() && it->second.trustedUntilMs > nowLocked();
}

int TSourcePenalties::size() {
  std::lock_guard<std::mutex> lock(fMutex);
  return int(fRecords.size());
}

qint64 TSourcePenalties::refusalsToLog() {
  qint64 now = 0;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    now = nowLocked();
  }
  return fRefusals.takeDue(now);
}

// ---- TUnauthenticatedConnections ----

TUnauthenticatedConnections& TUnauthenticatedConnections::global() {
  static TUnauthenticatedConnections* table = [] {
    auto* made = new TUnauthenticatedConnections();
    made->setPenalties(&TSourcePenalties::global());
    return made;
  }();
  return *table;
}

void TUnauthenticatedConnections::setPenalties(TSourcePenalties* penalties) {
  std::lock_guard<std::mutex> lock(fMutex);
  fPenalties = penalties;
}

TUnauthenticatedConnections::TUnauthenticatedConnections() = default;

void TUnauthenticatedConnections::setLimits(int perSource, int total) {
  std::lock_guard<std::mutex> lock(fMutex);
  fPerSource = perSource;
  fTotalCap = total;
}

void TUnauthenticatedConnections::setClock(TClock clock) {
  std::lock_guard<std::mutex> lock(fMutex);
  fClock = std::move(clock);
}

qint64 TUnauthenticatedConnections::nowMs() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fClock ? fClock() : TTickCount::getTickCount();
}

qint64 TUnauthenticatedConnections::evictionsToLog() {
  TClock clock;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    clock = fClock;
  }
  return fEvictions.takeDue(clock ? clock() : TTickCount::getTickCount());
}

void TUnauthenticatedConnections::clear() {
  std::lock_guard<std::mutex> lock(fMutex);
  fTotal = 0;
  fBySource.clear();
  fPlaces.clear();
}

bool TUnauthenticatedConnections::tryEnter(const QString& address) {
  const QString source = TSourcePenalties::groupOf(address);
  std::lock_guard<std::mutex> lock(fMutex);
  if (fTotal >= fTotalCap) return false;
  if (!source.isEmpty()) {
    int& count = fBySource[source];
    if (count >= fPerSource) return false;
    ++count;
  }
  ++fTotal;
  return true;
}

uint64_t TUnauthenticatedConnections::enter(const QString& address, std::function<void()> evict,
                                           std::function<qint64()> lastHeard, QString& taken) {
  // Counted as the penalties count it: one machine holds a whole IPv6 prefix, and would otherwise spread a
  // crowd over as many sources as it likes.
  const QString source = TSourcePenalties::groupOf(address);
  std::lock_guard<std::mutex> lock(fMutex);
  taken.clear();
  const qint64 now = fClock ? fClock() : TTickCount::getTickCount();
  // Which place goes, first to last:
  // 0. places of sources the host lately ended connections of for their own conduct;
  // then the source holding most places, whatever stage its connections are at (a viewer from its own address
  // keeps its place while any source holds more than one); among sources holding equally many:
  // 1. places before the logon conversation that stalled: silent for kStalledSilenceMs, or still there after
  //    kHandshakeAllowanceMs (a trickle or a churn of idle connections), silent longest first;
  // 2. places whose peer has conversed for kConversedMs without logging on: owing an answer (for kSlowAnswerMs
  //    at least) longest first; among those owing none, the newest (a viewer that was conversing before a crowd
  //    came keeps its place), except places without a source (relay links, whose requester names its keys):
  //    the oldest, so a relayed viewer that came after a crowd is not the one that goes each time;
  // 3. newcomers still on their way before the conversation, then those just in it (4), the one on its way
  //    longest first. A newcomer thus never loses its place to newer arrivals while places of the kinds above
  //    are held, and a stream of arrivals that come and go quickly takes one another's places first.
  // 5. Only among one address's own places: peers that conversed owing nothing, after its newcomers.
  // Nothing here penalises the source of the place that goes: it did nothing.
  std::map<QString, bool> recorded;
  auto hasRecord = [&](const QString& from) {
    if (!fPenalties || from.isEmpty()) return false;
    auto [it, added] = recorded.emplace(from, false);
    if (added) it->second = fPenalties->hasRecord(from);
    return it->second;
  };
  auto placesOf = [&](const QString& from) {
    auto it = fBySource.find(from);
    return from.isEmpty() || it == fBySource.end() ? 1 : it->second;
  };
  using TKey = std::tuple<int, int, int, qint64, int64_t>;
  // The place that goes first among those `from` may give away (empty: any source).
  auto firstToGo = [&](const QString& only) {
    auto quietest = fPlaces.end();
    TKey quietestKey;
    for (auto it = fPlaces.begin(); it != fPlaces.end(); ++it) {
      const TEntry& place = it->second;
      if (!place.evict || place.hostWaits > 0) continue;
      if (!only.isEmpty() && place.source != only) continue;
      const int64_t oldestFirst = int64_t(it->first);
      const int recordFirst = hasRecord(place.source) ? 0 : 1;
      const int mostFirst = -placesOf(place.source);
      TKey key;
      if (!place.conversing) {
        const qint64 heard = place.lastHeard ? std::max(place.arrivedMs, place.lastHeard()) : place.arrivedMs;
        if (now - heard >= kStalledSilenceMs || now - place.arrivedMs >= kHandshakeAllowanceMs)
          key = TKey{recordFirst, mostFirst, 1, heard, oldestFirst};
        else
          key = TKey{recordFirst, mostFirst, 3, 0, oldestFirst};
      } else if (now - place.conversingSinceMs >= kConversedMs) {
        // A turn answered within kSlowAnswerMs is no silence: every peer owes now and then, for a moment.
        const bool owes = place.owedSinceMs >= 0 && now - place.owedSinceMs >= kSlowAnswerMs;
        const bool newestFirst = !owes && !place.source.isEmpty();
        // Among one address's own places (a proved address past its cap) the newcomers are that address's too:
        // they go before a peer there that answers its turns (its person typing the password).
        const int stage = owes || only.isEmpty() ? 2 : 5;
        key = TKey{recordFirst, mostFirst, stage, owes ? place.owedSinceMs : now,
                   newestFirst ? -oldestFirst : oldestFirst};
      } else {
        key = TKey{recordFirst, mostFirst, 4, 0, oldestFirst};
      }
      if (quietest == fPlaces.end() || key < quietestKey) {
        quietest = it;
        quietestKey = key;
      }
    }
    return quietest;
  };
  auto giveAway = [&](std::map<uint64_t, TEntry>::iterator place) {
    place->second.evict();
    taken = place->second.source.isEmpty() ? QStringLiteral("?") : place->second.source;
    countOutLocked(place->second.source);
    fPlaces.erase(place);
    fEvictions.add();
  };
  if (!source.isEmpty()) {
    auto it = fBySource.find(source);
    if (it != fBySource.end() && it->second >= fPerSource) {
      // A source that proved itself lately (a logon, a session's channel) may be a NAT with someone else behind
      // it: its new connection takes the place of one of its own instead of being kept out by them.
      if (!fPenalties || !fPenalties->trusts(source)) return 0;
      const auto own = firstToGo(source);
      if (own == fPlaces.end()) return 0;
      giveAway(own);
    }
  }
  if (fTotal >= fTotalCap) {
    const auto quietest = firstToGo(QString());
    if (quietest == fPlaces.end()) return 0;
    giveAway(quietest);
  }
  if (!source.isEmpty()) ++fBySource[source];
  ++fTotal;
  const uint64_t id = ++fLastId;
  fPlaces.emplace(id, TEntry{source, std::move(evict), std::move(lastHeard), now, 0, false, -1, 0});
  return id;
}

void TUnauthenticatedConnections::leave(uint64_t id) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fPlaces.find(id);
  if (it == fPlaces.end()) return;  // given to another connection, which counts it now
  countOutLocked(it->second.source);
  fPlaces.erase(it);
}

void TUnauthenticatedConnections::setWaitingOnHost(uint64_t id, bool waiting) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fPlaces.find(id);
  if (it == fPlaces.end()) return;
  it->second.hostWaits = std::max(0, it->second.hostWaits + (waiting ? 1 : -1));
}

void TUnauthenticatedConnections::setOwesTurn(uint64_t id, bool owes) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fPlaces.find(id);
  if (it == fPlaces.end()) return;
  TEntry& place = it->second;
  if (!place.conversing) place.conversingSinceMs = fClock ? fClock() : TTickCount::getTickCount();
  place.conversing = true;
  if (!owes)
    place.owedSinceMs = -1;
  else if (place.owedSinceMs < 0)
    place.owedSinceMs = fClock ? fClock() : TTickCount::getTickCount();
}

void TUnauthenticatedConnections::penalize(uint64_t id) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fPlaces.find(id);
  if (it != fPlaces.end() && fPenalties) fPenalties->penalize(it->second.source);
}

qint64 TUnauthenticatedConnections::owedForMs(uint64_t id) {
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fPlaces.find(id);
  if (it == fPlaces.end() || it->second.owedSinceMs < 0) return 0;
  return (fClock ? fClock() : TTickCount::getTickCount()) - it->second.owedSinceMs;
}

bool TUnauthenticatedConnections::holds(uint64_t id) {
  std::lock_guard<std::mutex> lock(fMutex);
  return fPlaces.count(id) != 0;
}

int TUnauthenticatedConnections::total() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fTotal;
}

void TUnauthenticatedConnections::leave(const QString& address) {
  const QString source = TSourcePenalties::groupOf(address);
  std::lock_guard<std::mutex> lock(fMutex);
  countOutLocked(source);
}

void TUnauthenticatedConnections::countOutLocked(const QString& source) {
  if (fTotal > 0) --fTotal;
  if (source.isEmpty()) return;
  auto it = fBySource.find(source);
  if (it == fBySource.end()) return;
  if (--it->second <= 0) fBySource.erase(it);
}

// ---- TByteBudget ----

TByteBudget::TByteBudget(int64_t capacity) : fCapacity(capacity) {}

void TByteBudget::setCapacity(int64_t capacity) {
  std::lock_guard<std::mutex> lock(fMutex);
  fCapacity = capacity;
}

bool TByteBudget::tryTake(int64_t bytes) {
  std::lock_guard<std::mutex> lock(fMutex);
  if (bytes < 0 || fUsed + bytes > fCapacity) return false;
  fUsed += bytes;
  return true;
}

void TByteBudget::give(int64_t bytes) {
  std::lock_guard<std::mutex> lock(fMutex);
  fUsed = std::max<int64_t>(0, fUsed - bytes);
}

int64_t TByteBudget::used() const {
  std::lock_guard<std::mutex> lock(fMutex);
  return fUsed;
}
