#pragma once
// Failed credential checks counted per source (the viewer's address, or the relay's key for relayed
// connections). After a few failures a source must wait before its next check is made, and the wait doubles
// with every further failure; a success forgets the source. This slows password guessing to a crawl without
// locking anyone out for good.
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <functional>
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

  std::mutex fMutex;
  TClock fClock;
  QHash<QString, TEntry> fEntries;
  QHash<QString, TRelayServer> fRelayServers;
};
