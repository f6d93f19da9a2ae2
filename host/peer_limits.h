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

// Connections that have not yet proved a session or finished a logon, counted per source (the viewer's
// address, or the relay's key of that viewer) and in total. Both caps sit below the server's connection cap,
// so a crowd of silent peers leaves room for authenticated channels and for other viewers. When the total is
// full, a new connection takes the place of a silent peer's (it closes that one's socket), never of one that is
// waiting on the host (a password check queued or running, the local user's answer). Peers still before the logon
// conversation (preamble, plain exchange, TLS handshake) may send whenever they like, so they give way first, the
// one silent longest since its last byte; a peer in the conversation may send only in the turns the host gives it,
// so it is judged by how long it has owed an answer to the host's turn, not by when its last byte came. A churn or
// trickle of connections from many addresses thus goes before a viewer that answers its turns, and a viewer the
// host is serving is never dropped for them. Once the host has answered, a peer that stopped answering (one that
// sent a wrong password and idles, say) is a silent peer like any other.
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

  static TUnauthenticatedConnections& global();
  TUnauthenticatedConnections();
  // Tests narrow the caps.
  void setLimits(int perSource, int total);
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
    // The source of the connection whose place this one took; empty when none was taken.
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
  };
  // A place's id (0 when refused); `taken` gets the source of the connection whose place was given to it.
  uint64_t enter(const QString& source, std::function<void()> evict, std::function<qint64()> lastHeard,
                 QString& taken);
  // Releases the place `id`; nothing when it was given to another connection meanwhile.
  void leave(uint64_t id);
  void setWaitingOnHost(uint64_t id, bool waiting);
  void setOwesTurn(uint64_t id, bool owes);
  bool holds(uint64_t id);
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
