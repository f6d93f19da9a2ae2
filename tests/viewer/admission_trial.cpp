/*
 * Drives scripted viewers through the host's logon and session-channel doors and counts how they
 * fare. Each try keeps opening fresh connections until its time budget runs out, measured from the
 * first one, so a connection dropped early costs time but not the try. The result holds whether
 * the viewer got in and the elapsed milliseconds, and TAdmissionTally::add folds these into counts
 * judged by admittedInTime.
 */
#include "tests/viewer/admission_trial.h"

#include <QElapsedTimer>
#include <QUuid>

#include <algorithm>

#include "tests/viewer/scripted_viewer.h"

namespace viewer {

TConnect directFrom(const QString& from, quint16 port) {
  return [from, port](TScriptedViewer& v) { return v.connectFrom(from, QStringLiteral("127.0.0.1"), port); };
}

TAdmissionTry typingLogon(const TConnect& connect, int typingMs, const QString& password, const QString& sessionId,
                          QByteArray* key) {
  QElapsedTimer timer;
  timer.start();
  // The whole budget, retries included: typing for 3000 ms allows 3000 + 5000 = 8000 ms from the
  // first connection.
  const qint64 budget = qint64(typingMs) + kAdmissionGraceMs;
  const QString id = sessionId.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : sessionId;
  while (timer.elapsed() < budget) {
    TScriptedViewer v;
    // Each attempt may wait for the rest of the budget but never less than a second, so a late
    // retry can run up to about a second past it.
    v.setTimeoutMs(int(std::max<qint64>(1000, budget - timer.elapsed())));
    TPlainReply reply;
    TWireMessage offer;
    // A failure anywhere before the offer (message 2) starts a new viewer with the same session
    // id.
    if (!connect(v) || !v.sendPreamble(kChannelLogon, id) || !v.logonPlainExchange(777, reply) || !v.startTls() ||
        !v.waitFor(2, offer, int(std::max<qint64>(1000, budget - timer.elapsed())))) {
      continue;
    }
    // Turns for the whole time: true is the host ending the conversation while the person types.
    if (typingMs > 0 && v.waitForEnd(typingMs)) return {false, timer.elapsed()};
    QByteArray sessionKey;
    int error = 0;
    const bool in = v.logon(1, password, QString(), sessionKey, error);
    if (key && in) *key = sessionKey;
    return {in, timer.elapsed()};
  }
  return {false, timer.elapsed()};
}

TAdmissionTry sessionChannel(const TConnect& connect, const QString& sessionId, const QByteArray& key) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < kAdmissionGraceMs) {
    TScriptedViewer v;
    v.setTimeoutMs(kAdmissionGraceMs);
    int found = -1;
    bool hostProved = false;
    // A channel counts as in only when the host also proved itself.
    if (connect(v) && v.sendPreamble(kChannelCommand, sessionId) && v.proveSession(key, found, hostProved) &&
        hostProved)
      return {true, timer.elapsed()};
  }
  return {false, timer.elapsed()};
}

void TAdmissionTally::add(const TAdmissionTry& t, int typingMs) {
  ++tries;
  in += t.in ? 1 : 0;
  inTime += admittedInTime(t, typingMs) ? 1 : 0;
  // Only admitted tries count toward the slowest time.
  if (t.in) slowestMs = std::max(slowestMs, t.ms);
}

QString TAdmissionTally::text() const {
  return QStringLiteral("%1/%2 (in time %3, slowest %4 s)")
      .arg(in)
      .arg(tries)
      .arg(inTime)
      .arg(double(slowestMs) / 1000.0, 0, 'f', 1);
}

}  // namespace viewer
