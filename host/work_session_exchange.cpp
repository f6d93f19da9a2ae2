#include "host/work_session_exchange.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "foundation/thread_start.h"
#include "host/global_host.h"
#include "host/session_proccess_control_thread.h"
#include "host/term_session_manager.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_socket.h"

namespace {

QMutex gProgramLock;
QString gProgram;

// Pass of the waits for the work process's start and connection, so a withdrawn errand ends soon.
constexpr int kWaitPassMs = 100;

bool isWithdrawn(const TWorkSessionRules& rules) { return rules.withdrawn && rules.withdrawn(); }

struct TSessionCopy {
  QString session_id;
  QString user_name;
  bool login_screen = false;
  unsigned long long uid = 0;
};

// A console-user change frees the list's records: the errand works on its own copy.
std::optional<TSessionCopy> currentSession() {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  const TTermSessionManager::TTermSession* session = list.getCurrentSession();
  if (!session) return std::nullopt;
  return TSessionCopy{session->session_id, session->user_name, session->login_screen, session->uid};
}

}  // namespace

TWorkSessionExchange::TOutcome TWorkSessionExchange::run(const TWorkSessionRules& rules, const TExchange& exchange,
                                                         TRunningWork* left) {
  const QString ipcId = TCommonUtils::generateIpcIdWork();
  const std::optional<TSessionCopy> session = currentSession();
  if (!session || (rules.skipLoginWindow && session->login_screen)) {
    if (!rules.noSessionLogLine.isEmpty()) TSimpleLogTech::log(rules.noSessionLogLine.toStdString());
    return TOutcome::NoSession;
  }

  // The launcher keeps a record of its own, alive as long as the launcher is.
  auto record = std::make_shared<TTermSessionManager::TTermSession>();
  record->session_id = session->session_id;
  record->user_name = session->user_name;
  record->active = true;
  record->login_screen = session->login_screen;
  record->uid = session->uid;

  // Ends the control thread's work process and the thread, whatever the errand's outcome.
  std::unique_ptr<TSessionProccessControlThread, TThreadStop> control(
      new TSessionProccessControlThread(ipcId, record.get()));
  {
    QMutexLocker locker(&gProgramLock);
    control->fProgram = gProgram;
  }
  control->start(QThread::InheritPriority);
  QElapsedTimer waited;
  waited.start();
  while (!control->waitForProcessStarted(kWaitPassMs)) {
    if (control->isFinished() || isWithdrawn(rules) || waited.elapsed() >= rules.startWaitMs)
      return TOutcome::NotStarted;
  }

  std::unique_ptr<TIpcSocket> socket(new TIpcSocket());
  TScopeExit stopSocket([&] { stopIpcSocket(socket); });
  // The daemon talks only to a process of the session's user; the agent's own children are its own uid.
  socket->fExpectedServerUid = TGlobalHost::fIsAgent ? -1 : qint64(session->uid);
  socket->fServerName = TIpcChannel::prepareIpcName(GlobalConst::VerAbbr.toLower() + QStringLiteral("_ipc_") + ipcId,
                                                    socket->fExpectedServerUid);
  // The socket keeps trying as long as the errand waits for it, however slowly the process opens its socket.
  socket->fConnectBudgetMs = rules.connectWaitMs;
  socket->start(QThread::InheritPriority);
  waited.restart();
  while (!socket->waitConnected(kWaitPassMs)) {
    // A process that ended will never answer; neither will one whose socket gave up.
    if (control->isFinished() || socket->isFinished() || socket->isTerminated() || isWithdrawn(rules) ||
        waited.elapsed() >= rules.connectWaitMs)
      return TOutcome::NotConnected;
  }
  const bool done = exchange(*socket);
  // The socket goes first, then the work process (the order of the declarations above does the rest).
  stopIpcSocket(socket);
  if (done && rules.leaveRunningAfterExchange) {
    // The launcher keeps watching until the process ends by itself, then goes with its record.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    if (left) *left = TRunningWork{ipcId, session->session_id, session->uid, ended};
    try {
      threadstart::start(threadstart::TKind::Reaper, [thread = control.get(), record, ended] {
        thread->wait();
        delete thread;
        ended->store(true);
      }).detach();
      control.release();
    } catch (const std::system_error&) {
      // Nobody could watch it: the work process ends with this errand, as one not left running does.
      TSimpleLogTech::log("Work process: ended with its errand: no thread could be started to watch it");
      ended->store(true);
    }
  }
  return TOutcome::Exchanged;
}

TWorkSessionExchange::TOutcome TWorkSessionExchange::runWith(const TRunningWork& work, const TWorkSessionRules& rules,
                                                             const TExchange& exchange) {
  const std::optional<TSessionCopy> session = currentSession();
  if (!work.running() || !session || session->session_id != work.sessionId || session->uid != work.uid ||
      (rules.skipLoginWindow && session->login_screen)) {
    return TOutcome::NoSession;
  }
  std::unique_ptr<TIpcSocket> socket(new TIpcSocket());
  TScopeExit stopSocket([&] { stopIpcSocket(socket); });
  socket->fExpectedServerUid = TGlobalHost::fIsAgent ? -1 : qint64(work.uid);
  socket->fServerName = TIpcChannel::prepareIpcName(
      GlobalConst::VerAbbr.toLower() + QStringLiteral("_ipc_") + work.ipcId, socket->fExpectedServerUid);
  socket->start(QThread::InheritPriority);
  if (!socket->waitConnected(rules.connectWaitMs)) return TOutcome::NotConnected;
  return exchange(*socket) ? TOutcome::Exchanged : TOutcome::NotConnected;
}

void TWorkSessionExchange::runBounded(QThread* thread, int waitMs, int graceMs) {
  thread->start(QThread::InheritPriority);
  if (!thread->wait(QDeadlineTimer(waitMs))) {
    thread->requestInterruption();
    if (!thread->wait(QDeadlineTimer(graceMs))) {
      // Never destroy a running thread, never keep the caller longer: a reaper waits for it instead.
      try {
        threadstart::start(threadstart::TKind::Reaper, [thread] {
          thread->wait();
          delete thread;
        }).detach();
      } catch (const std::system_error&) {
        // No reaper to be had: the thread is left to end on its own and is never freed (a small leak, not a crash).
        TSimpleLogTech::log(
            "Work process: a stuck errand thread is left behind: no thread could be started to free it");
      }
      return;
    }
  }
  delete thread;
}

void TWorkSessionExchange::setWorkProgram(const QString& program) {
  QMutexLocker locker(&gProgramLock);
  gProgram = program;
}

QString TWorkSessionExchange::whyNotExchanged(TOutcome outcome, const QString& what) {
  switch (outcome) {
    case TOutcome::NoSession:
      return QStringLiteral("nobody is logged on at the console");
    case TOutcome::NotStarted:
      return QStringLiteral("no %1 could be started in the console session (is the console user's session agent "
                            "running?)")
          .arg(what);
    case TOutcome::NotConnected:
      return QStringLiteral("the %1 in the console session did not answer").arg(what);
    case TOutcome::Exchanged:
      break;
  }
  return QString();
}
