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
}

void TSourcePenalties::penalize(const QString& source) {
  if (source.isEmpty()) return;
  const QString key = groupOf(source);
  std::lock_guard<std::mutex> lock(fMutex);
  const qint64 now = nowLocked();
  TRecord& record = fRecords[key];
  if (record.strikes > 0 && now - record.lastMs > kForgetAfterMs) record = TRecord{};
  // Doubling from the first penalty; the shift stops growing long before it passes the cap.
  const int doublings = std::min(record.strikes, 20);
  record.strikes += 1;
  const qint64 penalty = std::min(kMaxPenaltyMs, kFirstPenaltyMs << doublings);
  record.untilMs = std::max(record.untilMs, now + penalty);
  record.lastMs = now;
  if (int(fRecords.size()) > kMaxSources) trimLocked(now);
}

void TSourcePenalties::trimLocked(qint64 now) {
  for (auto it = fRecords.begin(); it != fRecords.end();) {
    if (now - it->second.lastMs > kForgetAfterMs)
      it = fRecords.erase(it);
    else
      ++it;
  }
  while (int(fRecords.size()) > kMaxSources) {
    auto oldest = std::min_element(fRecords.begin(), fRecords.end(),
                                   [](const auto& a, const auto& b) { return a.second.untilMs < b.second.untilMs; });
    fRecords.erase(oldest);
  }
}

bool TSourcePenalties::refuses(const QString& source) {
  if (source.isEmpty()) return false;
  const QString key = groupOf(source);
  {
    std::lock_guard<std::mutex> lock(fMutex);
    auto it = fRecords.find(key);
    if (it == fRecords.end() || it->second.untilMs <= nowLocked()) return false;
  }
  fRefusals.add();
  return true;
}

bool TSourcePenalties::hasRecord(const QString& source) {
  if (source.isEmpty()) return false;
  const QString key = groupOf(source);
  std::lock_guard<std::mutex> lock(fMutex);
  auto it = fRecords.find(key);
  return it != fRecords.end() && nowLocked() - it->second.lastMs <= kForgetAfterMs;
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

bool TUnauthenticatedConnections::tryEnter(const QString& source) {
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

uint64_t TUnauthenticatedConnections::enter(const QString& source, std::function<void()> evict,
                                           std::function<qint64()> lastHeard, QString& taken) {
  std::lock_guard<std::mutex> lock(fMutex);
  taken.clear();
  const qint64 now = fClock ? fClock() : TTickCount::getTickCount();
  if (!source.isEmpty()) {
    auto it = fBySource.find(source);
    if (it != fBySource.end() && it->second >= fPerSource) return 0;
  }
  if (fTotal >= fTotalCap) {
    // Places of sources the host already ended connections of without a logon go first: a crowd that answers
    // every turn is never silent, so without this its reconnections would take the places of the viewers that
    // came meanwhile. Then places before the logon conversation (their peers may send whenever they like), then
    // those in it; within each, the one whose peer has been silent longest: since its last byte before the
    // conversation, since the host's turn it has not answered in it. Equally silent places (peers that owe no
    // answer are all equally not silent): the source holding most places goes first, then, among peers owing
    // nothing, the newest, so a viewer that was conversing before a crowd came keeps its place; otherwise the
    // oldest.
    std::map<QString, bool> recorded;
    auto hasRecord = [&](const QString& source) {
      if (!fPenalties || source.isEmpty()) return false;
      auto [it, added] = recorded.emplace(source, false);
      if (added) it->second = fPenalties->hasRecord(source);
      return it->second;
    };
    auto placesOf = [&](const QString& source) {
      auto it = fBySource.find(source);
      return source.isEmpty() || it == fBySource.end() ? 1 : it->second;
    };
    using TKey = std::tuple<bool, bool, qint64, int, int64_t>;
    auto quietest = fPlaces.end();
    TKey quietestKey;
    for (auto it = fPlaces.begin(); it != fPlaces.end(); ++it) {
      const TEntry& place = it->second;
      if (!place.evict || place.hostWaits > 0) continue;
      qint64 silentSince = 0;
      bool owesNothing = false;
      if (place.conversing) {
        owesNothing = place.owedSinceMs < 0;
        silentSince = owesNothing ? now : place.owedSinceMs;
      } else {
        silentSince = place.lastHeard ? std::max(place.arrivedMs, place.lastHeard()) : place.arrivedMs;
      }
      const TKey key{!hasRecord(place.source), place.conversing, silentSince, -placesOf(place.source),
                     owesNothing ? -int64_t(it->first) : int64_t(it->first)};
      if (quietest == fPlaces.end() || key < quietestKey) {
        quietest = it;
        quietestKey = key;
      }
    }
    if (quietest == fPlaces.end()) return 0;
    quietest->second.evict();
    if (fPenalties) fPenalties->penalize(quietest->second.source);
    taken = quietest->second.source.isEmpty() ? QStringLiteral("?") : quietest->second.source;
    countOutLocked(quietest->second.source);
    fPlaces.erase(quietest);
    fEvictions.add();
  }
  if (!source.isEmpty()) ++fBySource[source];
  ++fTotal;
  const uint64_t id = ++fLastId;
  fPlaces.emplace(id, TEntry{source, std::move(evict), std::move(lastHeard), now, 0, false, -1});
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

void TUnauthenticatedConnections::leave(const QString& source) {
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
