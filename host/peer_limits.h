#pragma once
// What a peer that has not proved anything yet may cost the host: slots taken in arrival order for expensive
// work (parsing untrusted documents), an overall deadline per connection that closes its
// socket however slowly the peer trickles bytes, a count of unauthenticated connections per source and in
// total, and a byte budget shared by concurrent inflations.
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "foundation/interval_tally.h"

namespace network {
class TTCPSocket;
}

// A fixed number of slots; callers wait for one in the order they asked.
class TFairGate {
 public:
  explicit TFairGate(int count);
  // Tests narrow or widen the gate; callers inside keep their slots.
  void setSlots(int count);
  int slotCount() const;
  // Callers waiting in line now.
  int waitingCount() const;
  // Waits in arrival order until a slot is free. False, without a slot, when `waitMs` runs out or `stop`
  // returns true (polled while waiting).
  bool enter(qint64 waitMs, const std::function<bool()>& stop = {});
  void leave();

  // A slot held for a scope.
  class TPass {
   public:
    TPass(TFairGate& gate, qint64 waitMs, const std::function<bool()>& stop = {})
        : fGate(gate), fEntered(gate.enter(waitMs, stop)) {}
    ~TPass() {
      if (fEntered) fGate.leave();
    }
    TPass(const TPass&) = delete;
    TPass& operator=(const TPass&) = delete;
    bool entered() const { return fEntered; }

   private:
    TFairGate& fGate;
    const bool fEntered;
  };

 private:
  mutable std::mutex fMutex;
  std::condition_variable fChanged;
  int fSlots;
  int fInside = 0;
  uint64_t fNextTicket = 0;
  std::deque<uint64_t> fWaiting;
};

// The process-wide gates (password hashes have their own threads: TPasswordCheckPool).
namespace TPeerGates {
// Documents from peers that have not logged on (logon messages, IP checks), parsed into trees several times
// their size.
TFairGate& untrustedParses();
// A parse waits at most this long for its slot: the time a step of the conversation has anyway
// (the socket's read time-out).
inline constexpr qint64 kSlotWaitMs = 15000;
}  // namespace TPeerGates

// Closes a connection's socket when its overall deadline passes, so a peer that sends one byte now and then
// cannot hold it open: every blocking read on the socket then fails at once. One watchdog thread serves
// every deadline of the process.
class TSocketDeadline {
 public:
  TSocketDeadline(network::TTCPSocket& socket, qint64 ms);
  // Unregisters; the socket is not touched afterwards.
  ~TSocketDeadline();
  TSocketDeadline(const TSocketDeadline&) = delete;
  TSocketDeadline& operator=(const TSocketDeadline&) = delete;
  // Moves the deadline later by `ms` (a dialog the local user may take its time with).
  void extend(qint64 ms);
  // True once the watchdog closed the socket.
  bool expired() const;

 private:
  uint64_t fId;
};

// Sources whose connections the host ended without a logon for their own conduct (past a deadline, silent past
// their turn): each such end refuses the source's new connections at accept for a while, longer at each repeat,
// so a crowd cannot refill the places it loses while viewers from elsewhere get them. A connection closed to make
// room for a newer one is no such end: its source did nothing. A source that proved itself (a logon, a session's
// channel) is not refused for a while, whatever else comes from its address. IPv6 sources count by their /64
// prefix (one machine holds a whole prefix); an IPv4-mapped address counts as its IPv4 address. Every operation
// costs O(log n) in the sources remembered: the accept thread asks on each connection.
class TSourcePenalties {
 public:
  using TClock = std::function<qint64()>;
  // A viewer whose connection was closed once retries after a short pause; a crowd meets a doubling wait.
  static constexpr qint64 kFirstPenaltyMs = 2000;
  // However often a source offends, it is let in again after this long.
  static constexpr qint64 kMaxPenaltyMs = 600000;
  // A source with no penalised end for this long starts afresh.
  static constexpr qint64 kForgetAfterMs = 900000;
  // A source that proved itself is let in this long after its last proof: the channels of its live session come
  // from there, whatever others from the same address did.
  static constexpr qint64 kTrustAfterProofMs = 900000;
  // Sources remembered at most: a spread of addresses cannot grow the table without bound; past it, the record
  // that stops mattering soonest (its penalty ended longest ago or ends first, its trust ends first) goes first.
  static constexpr int kMaxSources = 16384;
  // Refusals of a penalised source come hundreds a second; the log gets one count per this interval.
  static constexpr qint64 kRefusalLogIntervalMs = 10000;

  static TSourcePenalties& global();
  // The key `source` (an address, or a relay's key) is counted under.
  static QString groupOf(const QString& source);

  void setClock(TClock clock);
  void clear();
  // The host ended one of `source`'s connections for its own conduct (empty: nothing to count it under).
  void penalize(const QString& source);
  // A connection from `source` proved itself: its new connections are let in for kTrustAfterProofMs.
  void noteProof(const QString& source);
  // True when `source`'s new connections are refused now; each such answer is counted for the log.
  bool refuses(const QString& source);
  // True while the source has a penalised end it has not lived down (kForgetAfterMs): its places go first when
  // the places are full.
  bool hasRecord(const QString& source);
  // True while a proof from `source` is recent (kTrustAfterProofMs).
  bool trusts(const QString& source);
  // Refusals due in the log now (see kRefusalLogIntervalMs); 0 when none.
  qint64 refusalsToLog();
  // Sources remembered now.
  int size();

 private:
  struct TRecord {
    int strikes = 0;
    qint64 untilMs = 0;
    qint64 lastMs = 0;
    qint64 trustedUntilMs = 0;
    // Until when the record matters (its key in fByKeep).
    qint64 keepUntilMs = 0;
  };
  using TRecords = std::map<QString, TRecord>;
  qint64 nowLocked() const;
  // Re-files `it` under its new keep time and trims the table to its bound.
  void refileLocked(TRecords::iterator it, bool added);

  std::mutex fMutex;
  TClock fClock;
  TRecords fRecords;
  // The records by the time they stop mattering, soonest first: the one the bound drops.
  std::set<std::pair<qint64, QString>> fByKeep;
  TIntervalTally fRefusals{kRefusalLogIntervalMs};
};

// Connections that have not yet proved a session or finished a logon, counted per source (the viewer's
// address grouped as TSourcePenalties groups it, or the relay's key of that viewer) and in total. Both caps sit below
// the server's connection cap, so a crowd of silent peers leaves room for authenticated channels and for other viewers.
// When the total is full, a new connection takes the place of another (it closes that one's socket), never of one that
// is waiting on the host (a password check queued or running, the local user's answer). Places of penalised sources go
// first; then those of the source holding most places, whatever stage they are at, so a viewer from its own address
// keeps its place while any source holds more than one. Among sources holding equally many: peers stalled before the
// logon conversation (idle, or trickling past the time a handshake takes); then peers that have conversed without
// logging on (judged by the turns they owe: in the conversation a peer may send only in the turns the host gives it);
// newcomers still on their way last. A place whose peer owes the host its proof or answer is the peer's and gives way
// like any other. Once the host has answered, a peer that stopped answering (one that sent a wrong password and idles,
// say) is like any other. A source that proved itself lately may take the place of one of its own past the per-source
// cap (its newcomers before its peers answering their turns).
class TUnauthenticatedConnections {
 public:
  using TClock = std::function<qint64()>;
  // A viewer opens its logon and a few channels at once; more than this from one place is a flood.
  static constexpr int kMaxPerSource = 10;
  // Below the server's 256 connection threads: a burst of a couple of hundred viewers logging on at once still
  // fits, and 32 threads stay for authenticated channels.
  static constexpr int kMaxTotal = 224;
  // A churn of connections closes hundreds a second; the log gets one count per this interval instead.
  static constexpr qint64 kEvictionLogIntervalMs = 10000;
  // A viewer's preamble, plain exchange and TLS handshake take well under this on a busy host; a peer still
  // before the conversation after it is trickling or idling.
  static constexpr qint64 kHandshakeAllowanceMs = 3000;
  // Before the conversation a peer sends each step as soon as the host's answer comes; silent this long, it is
  // idling.
  static constexpr qint64 kStalledSilenceMs = 1000;
  // A viewer sends its password at the offer or its user types it; a peer in the conversation this long without
  // a logon request has conversed without logging on.
  static constexpr qint64 kConversedMs = 1000;
  // A viewer answers the host's turn within this even on a busy host; owing longer is silence past its turn.
  static constexpr qint64 kSlowAnswerMs = 1000;

  static TUnauthenticatedConnections& global();
  TUnauthenticatedConnections();
  // Tests narrow the caps.
  void setLimits(int perSource, int total);
  // Where a place's end for its peer's own conduct (endWithoutLogon) is counted, and whose record decides which
  // place goes first; none: places are judged by their peers' conduct alone. The process-wide table uses the
  // process-wide penalties.
  void setPenalties(TSourcePenalties* penalties);
  void clear();
  // Milliseconds on a monotonic clock (the arrival of a place whose peer has sent nothing, the eviction log's
  // interval); an empty function restores the tick count.
  void setClock(TClock clock);
  qint64 nowMs();

  // Takes a place for `source` (empty: counted only in the total) that is never given to another connection;
  // false when either cap is reached.
  bool tryEnter(const QString& source);
  void leave(const QString& source);
  // Places held now, from every source.
  int total();
  // Connections closed for newer ones that are due in the log now (see kEvictionLogIntervalMs); 0 when none.
  qint64 evictionsToLog();

  // A place held until released or the scope ends. With an `evict` function (which closes the connection's
  // socket; called under the table's lock, so it runs before the place is released) the place may be given to
  // a newer connection while it waits for its peer. `lastHeard` gives when the peer's last byte arrived, on the
  // table's clock (called under the table's lock; none: the place's arrival); it judges the peer until it enters
  // the logon conversation (setOwesTurn).
  class TPlace {
   public:
    TPlace(TUnauthenticatedConnections& table, const QString& source, std::function<void()> evict = {},
           std::function<qint64()> lastHeard = {})
        : fTable(table), fSource(source), fId(table.enter(source, std::move(evict), std::move(lastHeard), fTaken)) {}
    ~TPlace() { release(); }
    TPlace(const TPlace&) = delete;
    TPlace& operator=(const TPlace&) = delete;
    bool held() const { return fId.load() != 0; }
    // The source (grouped) of the connection whose place this one took; empty when none was taken.
    const QString& takenFrom() const { return fTaken; }
    // The connection proved itself: its place goes to the next one.
    void release() {
      if (const uint64_t id = fId.exchange(0); id != 0) fTable.leave(id);
    }
    // Marks the place as waiting on the host (nested marks count) or, at the last unmark, on the peer again.
    void setWaitingOnHost(bool waiting) {
      if (const uint64_t id = fId.load(); id != 0) fTable.setWaitingOnHost(id, waiting);
    }
    // The peer is in the logon conversation, where it sends only in the turns the host gives it: `owes` says
    // whether the host's turn has gone out and the peer's answer has not yet come in whole. May be called from
    // another thread than the connection's (the transport's).
    void setOwesTurn(bool owes) {
      if (const uint64_t id = fId.load(); id != 0) fTable.setOwesTurn(id, owes);
    }
    // True once the place went to a newer connection (its socket was closed for it; that is counted, so the
    // connection's own end needs no log line).
    bool givenAway() {
      const uint64_t id = fId.load();
      return id != 0 && !fTable.holds(id);
    }
    // The host ends the connection without a logon (a deadline passed, the peer idled): its source is penalised.
    // Nothing once the place was released or given away (that end was counted when it was).
    void endWithoutLogon() {
      if (const uint64_t id = fId.load(); id != 0) fTable.penalize(id);
    }
    // How long the peer has owed its answer to the host's turn now; 0 when it owes none.
    qint64 owedForMs() {
      const uint64_t id = fId.load();
      return id != 0 ? fTable.owedForMs(id) : 0;
    }

   private:
    TUnauthenticatedConnections& fTable;
    const QString fSource;
    QString fTaken;
    // Atomic: the transport's thread tells the turns while the connection's thread may release the place.
    std::atomic<uint64_t> fId;
  };

  // Marks a place (may be null) as waiting on the host for a scope.
  class THostWait {
   public:
    explicit THostWait(TPlace* place) : fPlace(place) {
      if (fPlace) fPlace->setWaitingOnHost(true);
    }
    ~THostWait() {
      if (fPlace) fPlace->setWaitingOnHost(false);
    }
    THostWait(const THostWait&) = delete;
    THostWait& operator=(const THostWait&) = delete;

   private:
    TPlace* const fPlace;
  };

 private:
  struct TEntry {
    QString source;
    std::function<void()> evict;  // empty: never given away
    std::function<qint64()> lastHeard;
    qint64 arrivedMs = 0;
    int hostWaits = 0;
    // In the logon conversation; from then on judged by owedSinceMs, not by lastHeard.
    bool conversing = false;
    // Since when the peer owes an answer to the host's turn, on the table's clock; -1: it owes none.
    qint64 owedSinceMs = -1;
    // When the peer entered the conversation.
    qint64 conversingSinceMs = 0;
  };
  // A place's id (0 when refused); `taken` gets the source of the connection whose place was given to it.
  uint64_t enter(const QString& source, std::function<void()> evict, std::function<qint64()> lastHeard,
                 QString& taken);
  // Releases the place `id`; nothing when it was given to another connection meanwhile.
  void leave(uint64_t id);
  void setWaitingOnHost(uint64_t id, bool waiting);
  void setOwesTurn(uint64_t id, bool owes);
  bool holds(uint64_t id);
  void penalize(uint64_t id);
  qint64 owedForMs(uint64_t id);
  void countOutLocked(const QString& source);

  std::mutex fMutex;
  int fPerSource = kMaxPerSource;
  int fTotalCap = kMaxTotal;
  int fTotal = 0;
  std::map<QString, int> fBySource;
  // Places by id, which grows with arrival (ties in silence go to the oldest).
  std::map<uint64_t, TEntry> fPlaces;
  uint64_t fLastId = 0;
  TClock fClock;
  TIntervalTally fEvictions{kEvictionLogIntervalMs};
  TSourcePenalties* fPenalties = nullptr;
};

// Bytes that concurrent operations may hold together; each asks before it grows.
class TByteBudget {
 public:
  explicit TByteBudget(int64_t capacity);
  void setCapacity(int64_t capacity);
  // False (and nothing taken) when `bytes` more would pass the capacity.
  bool tryTake(int64_t bytes);
  void give(int64_t bytes);
  int64_t used() const;

 private:
  mutable std::mutex fMutex;
  int64_t fCapacity;
  int64_t fUsed = 0;
};
