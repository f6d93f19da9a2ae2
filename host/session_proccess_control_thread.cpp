#include "host/session_proccess_control_thread.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QProcess>
#include <memory>

#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"
#include "transport/ipc_socket.h"
#include "transport/my_process_ipc.h"

namespace {

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }

// The uid that must own a work process's socket: in the daemon, the console user it was started for; in the
// agent, ourselves (-1 lets the socket accept root or our own uid).
qint64 expectedWorkUid() {
  if (TGlobalHost::fIsAgent) return -1;
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  TTermSessionManager::TTermSession* session = list.getCurrentSession();
  return session ? qint64(session->uid) : -1;
}

// The uid a daemon's work process runs as: the session it was started for, else the console user now.
qint64 workUid(const TTermSessionManager::TTermSession* session) {
  if (TGlobalHost::fIsAgent) return -1;
  return session ? qint64(session->uid) : expectedWorkUid();
}

}  // namespace

TSessionProccessControlThread::TSessionProccessControlThread(QString ipcId, TTermSessionManager::TTermSession* session)
    : QThread(nullptr), fIpcId(std::move(ipcId)), fSession(session) {}

void TSessionProccessControlThread::pause(int ms) { QThread::msleep(quint64(ms)); }

QList<QString> TSessionProccessControlThread::workArguments() const {
  THostOpt options;
  options.load();
  QList<QString> arguments{QStringLiteral("-work"),
                           QStringLiteral("-id"),
                           QString::fromLatin1(TGlobalHost::fGlobalHostId),
                           QStringLiteral("-ipc"),
                           fIpcId,
                           QStringLiteral("-capture-res"),
                           QString::number(options.general.mac_capture_resolution),
                           // Its windows (the incoming-connection dialog, text messages) speak this host's
                           // language; the daemon's options are not even readable by the console user the
                           // process runs as.
                           QStringLiteral("-lang"),
                           options.general.language.isEmpty() ? QStringLiteral("auto") : options.general.language};
  // The agent's work processes keep their log in the agent's own folder.
  if (TGlobalHost::fIsAgent) arguments.append(QStringLiteral("-agent"));
  return arguments;
}

void TSessionProccessControlThread::run() {
  const QString program =
      fProgram.isEmpty() ? TGlobalHost::programToStart(QStringLiteral("work process")) : fProgram;
  // Said already (programToStart): nothing is started by an empty name.
  if (program.isEmpty()) return;
  const QList<QString> arguments = workArguments();
  if (TGlobalHost::fIsAgent) {
    runAsAgent(arguments, program);
  } else {
    runAsHost(arguments, program);
  }
}

void TSessionProccessControlThread::runAsHost(QList<QString> arguments, QString program) {
  auto process = std::make_unique<TMyProcessIpc>();
  process->setProgram(program);
  process->setArguments(arguments);
  if (!process->start() || !process->waitForStarted(kStartWaitMs)) {
    logTech(QStringLiteral("TSessionProccessControlThread::run: Error starting process: %1: %2")
                .arg(program, TGlobalHost::whyNotStarted(process->exitCode())));
    return;
  }
  pause(kSettleMs);
  fStarted.store(true);
  const qint64 uid = workUid(fSession);
  while (!process->waitForFinished(kSuperviseStepMs)) {
    if (!isInterruptionRequested()) continue;
    // Asked first; only one that stays is ended by the session agent (dropping the request makes it
    // terminate, then kill the program; kill also waits for our side of the exchange to close).
    sendExitCmd(fIpcId);
    if (process->waitForFinished(kExitWaitMs)) break;
    process->terminate();
    pause(kKillAfterTerminateMs);
    process->kill();
    break;
  }
  removeLeftSocket(fIpcId, uid);
  logTech(QStringLiteral("TSessionProccessControlThread::run: Process finished: %1").arg(program));
}

void TSessionProccessControlThread::runAsAgent(QList<QString> arguments, QString program) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.start(QIODevice::ReadWrite);
  if (!process.waitForStarted(kStartWaitMs)) {
    logTech(QStringLiteral("TSessionProccessControlThread::runAsAgent: Error starting process: %1").arg(program));
    return;
  }
  pause(kSettleMs);
  fStarted.store(true);
  while (!process.waitForFinished(kSuperviseStepMs)) {
    // A process that is gone already (waitForFinished fails at once then) must not make this loop spin.
    if (process.state() == QProcess::NotRunning) break;
    if (!isInterruptionRequested()) continue;
    // Asked first, terminated only when it stays, killed last; the object never goes while the child runs.
    sendExitCmd(fIpcId);
    if (process.waitForFinished(kExitWaitMs)) break;
    process.terminate();
    if (process.waitForFinished(kKillAfterTerminateMs)) break;
    process.kill();
    process.waitForFinished(kReapWaitMs);
    break;
  }
  removeLeftSocket(fIpcId, -1);
  logTech(QStringLiteral("TSessionProccessControlThread::runAsAgent: Process finished: %1").arg(program));
}

bool TSessionProccessControlThread::waitForProcessStarted(int ms) {
  if (!isRunning() || isFinished()) return false;
  QElapsedTimer timer;
  timer.start();
  while (isRunning()) {
    if (isFinished()) return false;
    if (fStarted.load()) return true;
    if (ms > 0 && timer.elapsed() >= ms) return false;
    QThread::msleep(kStartPollMs);
  }
  return false;
}

void TSessionProccessControlThread::removeLeftSocket(const QString& ipcId, qint64 uid) {
  const uid_t owner = uid < 0 ? ::geteuid() : uid_t(uid);
  // The socket lives in its owner's folder, which for the daemon is the console user's, not ours.
  const QByteArray path =
      QFile::encodeName(TIpcChannel::prepareIpcName(TIpcManager::processIpcName(ipcId), qint64(owner)));
  struct stat st {};
  // lstat and unlink never follow a link: only the socket file itself goes.
  if (::lstat(path.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == owner) {
    ::unlink(path.constData());
  }
}

void TSessionProccessControlThread::sendExitCmd(QString ipcId) {
  auto socket = std::make_unique<TIpcSocket>();
  // Only the user the process runs as (or root) may receive the request.
  socket->fExpectedServerUid = expectedWorkUid();
  socket->fServerName = TIpcChannel::prepareIpcName(TIpcManager::processIpcName(ipcId), socket->fExpectedServerUid);
  socket->start(QThread::InheritPriority);
  if (socket->waitConnected(kExitConnectWaitMs)) {
    if (socket->writeInt32(kExitRequestKind, true)) {
      int answer = 0;
      socket->readInt32(answer, true);
    }
  }
  socket->requestInterruption();
  socket->myTerminate();
  socket->wait();
}
