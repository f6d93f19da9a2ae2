/*
 * Keeps the list of TControlSession records under the registry's recursive mutex, found by a
 * linear scan of fId. The recursion lets createControlSession call getControlSession while it
 * already holds the lock. Stopping threads takes the registry lock and then each record's lock;
 * waitUntilNoSessions instead releases the registry lock between looks, so other threads can
 * delete records meanwhile.
 */
#include "host/control_session.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

namespace {

// How often a wait for the sessions' ends looks again.
constexpr int kSessionEndPollMs = 10;

}  // namespace

TControlSession::TControlSession(int id) : fId(id) {}

TControlSession::~TControlSession() = default;

TControlSessionManager::TControlSessionManager() = default;

TControlSessionManager::~TControlSessionManager() { clearControlSessions(); }

TControlSession* TControlSessionManager::createControlSession(int id) {
  QMutexLocker locker(&fLock);
  // A duplicate id returns the record already listed, not a second one.
  if (TControlSession* existing = getControlSession(id)) return existing;
  auto* session = new TControlSession(id);
  fSessions.append(session);
  return session;
}

TControlSession* TControlSessionManager::getControlSession(int id) {
  QMutexLocker locker(&fLock);
  for (TControlSession* session : fSessions) {
    if (session->fId == id) return session;
  }
  return nullptr;
}

bool TControlSessionManager::deleteControlSession(int id) {
  QMutexLocker locker(&fLock);
  for (qsizetype i = 0; i < fSessions.size(); ++i) {
    if (fSessions[i]->fId != id) continue;
    TControlSession* session = fSessions.takeAt(i);
    delete session;
    return true;
  }
  return false;
}

int TControlSessionManager::notifyClipboardChanged() {
  QMutexLocker locker(&fLock);
  int notified = 0;
  for (TControlSession* session : fSessions) {
    // A stopping session is skipped even when its clipboard mode is 0.
    if (session->fStop.load() || session->fClipboardTransferMode.load() != 0) continue;
    auto* message = new TMyMessage();
    message->code = ClipboardChangedCode;
    session->fMessageQueues.sendMessageAdd(message);
    ++notified;
  }
  return notified;
}

void TControlSessionManager::stopScreenEvents() {
  QMutexLocker locker(&fLock);
  for (TControlSession* session : fSessions) {
    QMutexLocker sessionLocker(&session->fLock);
    if (!session->fScreenEvent) continue;
    session->fScreenEvent->requestInterruption();
    // Waits with both locks held, so no record can be deleted or have its thread pointer released
    // until the thread has ended.
    session->fScreenEvent->wait();
  }
}

void TControlSessionManager::stopScreenCaptures() {
  QMutexLocker locker(&fLock);
  for (TControlSession* session : fSessions) {
    QMutexLocker sessionLocker(&session->fLock);
    if (!session->fCapture) continue;
    session->fCapture->requestInterruption();
    session->fCapture->wait();
  }
}

bool TControlSessionManager::waitUntilNoSessions(int waitMs) {
  const QDeadlineTimer deadline(waitMs);
  for (;;) {
    {
      QMutexLocker locker(&fLock);
      if (fSessions.isEmpty()) return true;
    }
    if (deadline.hasExpired()) return false;
    // Sleeps the remaining time clamped to 1..10 ms: 25 ms left sleeps 10, 3 ms left sleeps 3. A
    // negative waitMs never expires, so the wait lasts until the list is empty.
    QThread::msleep(ulong(qBound(qint64(1), deadline.remainingTime(), qint64(kSessionEndPollMs))));
  }
}

void TControlSessionManager::clearControlSessions() {
  QMutexLocker locker(&fLock);
  qDeleteAll(fSessions);
  fSessions.clear();
}
