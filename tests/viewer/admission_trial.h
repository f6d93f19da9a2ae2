#pragma once
// What a viewer meets at the host's door while a crowd presses, and the one judge of it: a viewer whose person
// types the password for a while (answering the host's turns meanwhile) gets in within its typing time plus a
// grace, and so does a live session's channel. A connection closed before the offer is tried again within that
// time, as a viewer does; one closed while its person types is kept out.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace viewer {

class TScriptedViewer;

// A viewer's time beyond its typing: the plain exchange, TLS and the password check on a busy host.
inline constexpr int kAdmissionGraceMs = 5000;

// One viewer's try: whether it got in and how long it took from its first connection.
struct TAdmissionTry {
  bool in = false;
  qint64 ms = 0;
};

// The judge: in, and within `typingMs` plus the grace.
inline bool admittedInTime(const TAdmissionTry& t, int typingMs) {
  return t.in && t.ms <= qint64(typingMs) + kAdmissionGraceMs;
}

// Opens a viewer's connection (from an address of the loopback range, or through a relay).
using TConnect = std::function<bool(TScriptedViewer&)>;
// From `from` straight to the host on 127.0.0.1:`port`.
TConnect directFrom(const QString& from, quint16 port);

// A logon whose person types for `typingMs` after the offer, under a new session id (or `sessionId`); the session
// key lands in `key` when given.
TAdmissionTry typingLogon(const TConnect& connect, int typingMs, const QString& password,
                          const QString& sessionId = QString(), QByteArray* key = nullptr);
// A live session's command channel, proved with its key.
TAdmissionTry sessionChannel(const TConnect& connect, const QString& sessionId, const QByteArray& key);

// Tries counted for a row of figures.
struct TAdmissionTally {
  int tries = 0;
  int in = 0;
  int inTime = 0;
  qint64 slowestMs = 0;
  void add(const TAdmissionTry& t, int typingMs);
  // "in/tries (in time: n, slowest s)".
  QString text() const;
};

}  // namespace viewer
