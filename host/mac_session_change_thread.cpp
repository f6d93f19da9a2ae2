/*
 * Runs a private event loop on its own thread that turns the platform watchers' console-user and
 * screen-lock notifications into a one-session list and two signals. emitCurrentState is the
 * single path that updates both the cached console name and the session list. consoleUser() reads
 * that name from other threads under fLocker.
 */
#include "host/mac_session_change_thread.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QTimer>

#include "platform/console_user.h"
#include "platform/screen_lock.h"

namespace {
constexpr int kInterruptionPollMs = 100;  // how soon a stop request ends the thread
}

TMacSessionChangeThread::TMacSessionChangeThread(TTermSessionManager& list, QObject* parent)
    : QThread(parent), fList(list) {}

TMacSessionChangeThread::~TMacSessionChangeThread() {
  // The timer in run sees this request within kInterruptionPollMs and quits the loop, so the wait
  // that follows can return.
  requestInterruption();
  wait();
}

void TMacSessionChangeThread::fillSessions(TTermSessionManager& list, const platform::ConsoleUser& user) {
  auto* session = new TTermSessionManager::TTermSession();
  // Only the exact name stands for the login window: a user called "LoginWindow" is a user.
  session->session_id = user.loginWindow ? TTermSessionManager::LoginWindowSessionId : user.name;
  session->user_name = user.loginWindow ? QStringLiteral("root") : user.name;
  session->active = true;
  session->login_screen = user.loginWindow;
  session->uid = user.uid;
  // The session is built before locking, and one hold covers both the clear and the append, so a
  // reader of the list never finds it empty between the two.
  QMutexLocker locker(&list.fMutex);
  list.clearSessions();
  list.sessions.append(session);
}

void TMacSessionChangeThread::emitCurrentState(const platform::ConsoleUser& user) {
  const QString name = user.loginWindow ? TTermSessionManager::LoginWindowSessionId : user.name;
  QString previous;
  {
    // Only the swap is under fLocker; fillSessions then takes the list's own lock, so the two
    // locks are never held together.
    QMutexLocker locker(&fLocker);
    previous = fConsoleUser;
    fConsoleUser = name;
  }
  // The list is rebuilt before the signal goes out, so a receiver reading it finds the new
  // session. The same user reported twice rebuilds the list and emits nothing.
  fillSessions(fList, user);
  if (name != previous) emit sessionChanged(name);
}

QString TMacSessionChangeThread::consoleUser() const {
  QMutexLocker locker(&fLocker);
  return fConsoleUser;
}

void TMacSessionChangeThread::run() {
  QEventLoop loop;
  // Both watchers live on this thread and are released when the loop ends.
  platform::ConsoleUserWatcher users;
  platform::ScreenLockWatcher locks;
  connect(
      &users, &platform::ConsoleUserWatcher::consoleUserChanged, &loop,
      [this](const platform::ConsoleUser& user) { emitCurrentState(user); }, Qt::DirectConnection);
  connect(
      &locks, &platform::ScreenLockWatcher::screenLockChanged, &loop,
      [this](bool locked) { emit screenLockedChanged(locked); }, Qt::DirectConnection);

  // The first state is published before fReady, so whoever sees fReady true finds the list filled.
  emitCurrentState(users.current());
  fReady = true;

  QTimer stopCheck;
  stopCheck.setInterval(kInterruptionPollMs);
  connect(&stopCheck, &QTimer::timeout, &loop, [&] {
    if (isInterruptionRequested()) loop.quit();
  });
  stopCheck.start();
  // If a stop was requested during setup, the loop is never entered; otherwise the timer ends it.
  if (!isInterruptionRequested()) loop.exec();
}
