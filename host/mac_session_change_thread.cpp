#include "host/mac_session_change_thread.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QTimer>

#include "platform/console_user.h"

namespace {
constexpr int kInterruptionPollMs = 100;  // how soon a stop request ends the thread
}

TMacSessionChangeThread::TMacSessionChangeThread(TTermSessionManager& list, QObject* parent)
    : QThread(parent), fList(list) {}

TMacSessionChangeThread::~TMacSessionChangeThread() {
  requestInterruption();
  wait();
}

void TMacSessionChangeThread::fillSessions(TTermSessionManager& list, const platform::ConsoleUser& user) {
  auto* session = new TTermSessionManager::TTermSession();
  session->session_id = user.loginWindow ? TTermSessionManager::LoginWindowSessionId : user.name;
  session->user_name = user.loginWindow ? QStringLiteral("root") : user.name;
  session->active = true;
  session->login_screen = user.loginWindow;
  session->uid = user.uid;
  QMutexLocker locker(&list.fMutex);
  list.clearSessions();
  list.sessions.append(session);
}

void TMacSessionChangeThread::run() {
  QEventLoop loop;
  platform::ConsoleUserWatcher watcher;
  QString lastId;
  bool announced = false;  // the first state is announced whatever it is
  auto announce = [&](const platform::ConsoleUser& user) {
    fillSessions(fList, user);
    const QString id = fList.getCurrentSessionId();
    if (announced && id == lastId) return;
    announced = true;
    lastId = id;
    emit sessionChanged(id);
  };
  connect(&watcher, &platform::ConsoleUserWatcher::consoleUserChanged, &loop, announce, Qt::DirectConnection);

  announce(watcher.current());
  fReady = true;

  QTimer stopCheck;
  stopCheck.setInterval(kInterruptionPollMs);
  connect(&stopCheck, &QTimer::timeout, &loop, [&] {
    if (isInterruptionRequested()) loop.quit();
  });
  stopCheck.start();
  if (!isInterruptionRequested()) loop.exec();
}
