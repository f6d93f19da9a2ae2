#pragma once
// Failed credential checks counted per source (the viewer's address, or the relay's key for relayed
// connections). After a few failures a source must wait before its next check is made, and the wait doubles
// with every further failure; a success forgets the source. This slows password guessing to a crawl without
// locking anyone out for good.
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>

class TLogonThrottle {
 public:
  using TClock = std::function<qint64()>;

  // A viewer mistypes now and then; five in a row from one place is someone guessing.
  static constexpr int kFailuresBeforeBackoff = 5;
  static constexpr qint64 kFirstBackoffMs = 10000;
  // Beyond an hour the doubling would only lock out the owner; an hour per guess is slow enough.
  static constexpr qint64 kMaxBackoffMs = 3600000;
  // Sources silent this long are forgotten, so the table only holds recent trouble.
  static constexpr qint64 kForgetAfterMs = 2 * kMaxBackoffMs;
  // A flood from many addresses must not grow the table without end.
  static constexpr int kMaxSources = 4096;

  // The process-wide table used by the logon and the session proof.
  static TLogonThrottle& global();

  TLogonThrottle();
  // Milliseconds on a monotonic clock; an empty function restores the tick count.
  void setClock(TClock clock);
  // The time on that clock.
  qint64 nowMs();

  // Milliseconds until `source` may be checked again; 0 when it may now.
  qint64 blockedForMs(const QString& source);
  // Reserves one check for `source` before the costly work starts, so checks sent at the same moment cannot
  // all pass the test before any of them is counted: checks under way count as failures until they end.
  // False when the source must wait (`waitMs` says how long; 0 when only its checks under way fill the
  // allowance). A reservation ends with recordFailure, recordSuccess or cancelReservation.
  bool tryReserve(const QString& source, qint64& waitMs);
  void cancelReservation(const QString& source);
  // Counts a failed check (ending a reservation when one is held); returns the wait now imposed on the
  // source (0 below the threshold).
  qint64 recordFailure(const QString& source);
  void recordSuccess(const QString& source);
  void clear();

  // Relayed viewers choose their own relay key, so a guesser can make a new source for every guess. Their failed
  // password checks are therefore also counted per Internet-ID server, across all keys: past a threshold well
  // above one viewer's, every relayed check through that server first waits, the wait doubling with each further
  // failure. Only a wait, never a refusal: one viewer must not shut every relayed viewer out. A success does not
  // clear the count: one viewer's right password says nothing about another's guesses.
  static constexpr int kRelayedFailuresBeforeDelay = 10;
  static constexpr qint64 kFirstRelayedDelayMs = 1000;
  // Far below the logon's own deadline and a viewer's patience, so the right password still gets in.
  static constexpr qint64 kMaxRelayedDelayMs = 16000;
  // A server whose relayed viewers have not failed for this long starts again from no failures.
  static constexpr qint64 kRelayedForgetAfterMs = kMaxBackoffMs;
  // Servers are few; this bounds the table all the same.
  static constexpr int kMaxRelayServers = 256;

  // While a server's relayed checks are delayed they also take turns, one check at a time, each after the delay:
  // guesses sent in parallel are slowed as much as guesses sent one after another. A check waits in line behind
  // at most this many others; each waits for every earlier one's delay, so a longer line would outlast the
  // logon's own deadline, and a later check is refused instead.
  static constexpr int kMaxRelayedChecksInLine = 6;
  enum class TRelayedTurn {
    NotNeeded,  // no delay through this server: check at once, no turn held
    Taken,      // the turn is the caller's, its delay has passed: check, then endRelayedTurn
    Refused,    // the line is full
    Stopped,    // `stop` said so while waiting
  };
  // Waits for `server`'s turn while its relayed checks are delayed, then for the delay (on this table's clock,
  // looked at in short steps, as is `stop`). Outside the table's lock, `onLine` is called when the check joins
  // the line behind others (with their number) and `onDelay` as its delay starts.
  TRelayedTurn takeRelayedTurn(const QString& server, const std::function<bool()>& stop,
                               const std::function<void(qint64 delayMs)>& onDelay,
                               const std::function<void(int ahead)>& onLine = {});
  // The check made in the turn has been counted: the next in line may start its delay.
  void endRelayedTurn(const QString& server);
  // Relayed checks through `server` that hold or wait for its turn.
  int relayedChecksInLine(const QString& server);

  // Milliseconds a relayed password check through `server` waits before it is made; 0 below the threshold.
  qint64 relayedDelayMs(const QString& server);
  // Counts a failed relayed password check through `server`; returns the wait now imposed on the next one.
  qint64 recordRelayedFailure(const QString& server);

 private:
  struct TEntry {
    int failures = 0;
    qint64 backoffMs = 0;
    qint64 blockedUntil = 0;
    qint64 lastFailure = 0;
    int reserved = 0;  // checks under way
  };
  qint64 now();
  void pruneLocked(qint64 now);

  struct TRelayServer {
    int failures = 0;
    qint64 lastFailure = 0;
  };
  qint64 relayedDelayLocked(const TRelayServer& server) const;
  // The delay now through `server` without forgetting it (a turn may be under way).
  qint64 currentRelayedDelayLocked(const QString& server);

  struct TRelayTurns {
    bool busy = false;
    uint64_t nextTicket = 0;
    std::deque<uint64_t> line;
  };
  void dropIdleTurnsLocked(const QString& server);

  std::mutex fMutex;
  TClock fClock;
  QHash<QString, TEntry> fEntries;
  QHash<QString, TRelayServer> fRelayServers;
  // Only servers with a check under way or in line (node-based: a waiter keeps its reference).
  std::map<QString, TRelayTurns> fRelayTurns;
  std::condition_variable fTurnChanged;
};
