// The host module's side of its tray processes: the daemon keeps one tray in the console user's session (a
// watchdog, console-user changes and session-agent reports start one when none runs); the agent starts its own
// tray as a child, and again with a back-off whenever it ends without Quit. Each launch has a supervising thread that connects to the tray as the IPC client and
// ends the tray when the host exits; the tray's messages arrive on the channel's thread.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutexLocker>
#include <QProcess>
#include <QRandomGenerator64>
#include <algorithm>
#include <memory>
#include <type_traits>
#include <unistd.h>

#include "foundation/global_const.h"
#include "foundation/language_manager.h"
#include "foundation/message.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "platform/local_peer.h"
#include "platform/process_list.h"
#include "platform/self_restart.h"
#include "transport/ipc_channel.h"
#include "transport/my_process_ipc.h"

namespace {

// Daemon launch: the console session may still be settling when a user appears.
constexpr int kDaemonLaunchDelayMs = 5000;
// Agent launch: the agent's own start-up goes first.
constexpr int kAgentLaunchDelayMs = 2000;
constexpr int kTrayStartWaitMs = 10000;
// Time for a started tray to open its IPC server.
constexpr int kDaemonTrayServerWaitMs = 5000;
constexpr int kAgentTrayServerWaitMs = 500;
constexpr int kSuperviseStepMs = 500;
constexpr int kKillAfterTerminateMs = 1000;
// A killed child tray is reaped within this (the kernel ends it at once; only a very busy machine is slower).
constexpr int kReapWaitMs = 30000;
// Pass of the supervising thread's pauses, so an exiting host is noticed soon.
constexpr int kExitCheckMs = 100;
// An agent's tray that ended without Quit is started again after this pause, doubled for each early end up to
// the longest; a tray that ran at least the stable time starts the next pause from the shortest again.
constexpr int kAgentTrayRestartMinMs = 1000;
constexpr int kAgentTrayRestartMaxMs = 60000;
constexpr int kAgentTrayStableMs = 60000;
// A tray's channel that ended while the tray runs is made again at most this often.
constexpr int kTrayReconnectPauseMs = 2000;

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }

// Sleeps `ms`, or less once the host is exiting.
void pauseUnlessExiting(const std::atomic<bool>& exiting, int ms) {
  for (int slept = 0; slept < ms && !exiting.load(); slept += kExitCheckMs) QThread::msleep(kExitCheckMs);
}

QList<QString> trayArguments(bool agent, const QString& ipcId) {
  QString language = TLanguageManager::readSavedLanguage(TGlobalHost::fConfigPath + THostOpt::OptionsFileName,
                                                         QStringLiteral("language"), QStringLiteral("host_general"));
  if (language.isEmpty()) language = QStringLiteral("auto");
  QList<QString> arguments{QStringLiteral("-tray")};
  if (agent) arguments.append(QStringLiteral("-agent"));
  arguments << QStringLiteral("-id") << QString::fromLatin1(TGlobalHost::fGlobalHostId) << QStringLiteral("-ipc")
            << ipcId << QStringLiteral("-lang") << language;
  return arguments;
}

QString freshIpcId() { return QString::number(QRandomGenerator64::global()->generate64()); }

// What the supervising loop needs of a tray process, whichever way it was started. `step` runs at each pass
// while the host is not exiting.
template <typename TProcess>
void superviseTray(TProcess& process, const std::atomic<bool>& exiting, const std::function<void()>& step) {
  while (!process.waitForFinished(kSuperviseStepMs)) {
    if (!exiting.load()) {
      // A finished process answers at once: keep the loop from spinning.
      if constexpr (std::is_same_v<TProcess, QProcess>) {
        if (process.state() == QProcess::NotRunning) return;
      }
      step();
      continue;
    }
    // A tray ends in order on a terminate; one that stays is killed, and the process object is never
    // destroyed while its child still runs.
    process.terminate();
    if (process.waitForFinished(kKillAfterTerminateMs)) return;
    process.kill();
    if constexpr (std::is_same_v<TProcess, QProcess>) process.waitForFinished(kReapWaitMs);
    return;
  }
}

}  // namespace

// ---- launching ----

void THostModule::connectToTray(const QString& ipcId, qint64 serverUid, const std::shared_ptr<std::atomic<bool>>& ended) {
  ended->store(false);
  auto* channel = new TIpcChannel(0, TIpcManager::processIpcName(ipcId));
  channel->fExpectedServerUid = serverUid;
  connect(channel, &TIpcChannel::disconnectEvent, this, &THostModule::disconnectChannelHandler, Qt::DirectConnection);
  connect(
      channel, &TIpcChannel::disconnectEvent, this, [ended](TIpcChannel&) { ended->store(true); },
      Qt::DirectConnection);
  connect(channel, &TIpcChannel::process, &fIpcManager, &TIpcManager::process, Qt::DirectConnection);
  if (fIpcManager.addChannel(channel)) {
    channel->start(QThread::InheritPriority);
  } else {
    delete channel;  // closing: the manager takes no more channels
  }
}

std::function<void()> THostModule::trayReconnector(const QString& ipcId, qint64 serverUid) {
  auto ended = std::make_shared<std::atomic<bool>>(false);
  connectToTray(ipcId, serverUid, ended);
  auto since = std::make_shared<QElapsedTimer>();
  since->start();
  // A tray slow to open its server (a loaded machine) outlasts a channel's wait for it; one whose channel ended
  // while it runs would otherwise never reach the host again (its Quit, Restart and end buttons with it).
  return [this, ipcId, serverUid, ended, since] {
    if (!ended->load() || fClosing.load() || since->elapsed() < kTrayReconnectPauseMs) return;
    logTech(QStringLiteral("THostModule: the tray's channel ended while the tray runs; connecting again"));
    since->restart();
    connectToTray(ipcId, serverUid, ended);
  };
}

void THostModule::trayWatchdogHandler() {
  const QString id = TGlobalHost::fTermSessionManager.getCurrentSessionId();
  if (!id.isEmpty()) reconcileTrayMacOS(id);
}

void THostModule::sessionChangedHandlerMacOS(QString sessionId) {
  logTech(QStringLiteral("THostModule::sessionChangedHandlerMacOS: New session id: %1").arg(sessionId));
  reconcileTrayMacOS(sessionId);
}

void THostModule::reconcileTrayMacOS(QString sessionId) {
  if (fClosing.load()) return;
  unsigned long long uid = 0;
  {
    TTermSessionManager& list = TGlobalHost::fTermSessionManager;
    QMutexLocker locker(&list.fMutex);
    TTermSessionManager::TTermSession* session = list.getSessionById(sessionId);
    if (!session || session->login_screen || session->uid == 0) return;
    uid = session->uid;
  }
  if (isTrayProcessRunning(static_cast<unsigned int>(uid))) return;
  if (!beginTrayLaunch(uid)) return;
  logTech(QStringLiteral("THostModule::reconcileTrayMacOS: Starting tray process for session id: %1").arg(sessionId));
  QThread* thread = startTrayModuleHost(sessionId.toStdString());
  const auto release = [this, uid] {
    QMutexLocker locker(&fTrayLaunchMutex);
    fTrayLaunchPending.remove(uid);
  };
  if (thread) {
    connect(thread, &QThread::finished, this, release, Qt::QueuedConnection);
  } else {
    release();
  }
}

bool THostModule::beginTrayLaunch(unsigned long long uid) {
  QMutexLocker locker(&fTrayLaunchMutex);
  if (fTrayLaunchPending.contains(uid)) return false;
  fTrayLaunchPending.insert(uid);
  return true;
}

bool THostModule::isTrayProcessRunning(unsigned int uid) {
  // Trays are started by the kept path; the file this process runs may have none any more (a rebuild).
  const QString ownName = QFileInfo(platform::programPath()).fileName();
  if (ownName.isEmpty()) return false;
  for (const platform::ProcessInfo& process : platform::listProcesses()) {
    if (process.pid <= 0) continue;
    if (!QFileInfo(process.executablePath).fileName().contains(ownName, Qt::CaseSensitive)) continue;
    if (process.effectiveUid != uid) continue;
    const QString commandLine = process.arguments.join(QLatin1Char(' '));
    if (!commandLine.contains(QStringLiteral("-tray"), Qt::CaseInsensitive)) continue;
    logTech(QStringLiteral("THostModule::isTrayProcessRunning: Found tray process. PID: %1, UID: %2, CMDLINE: %3")
                .arg(process.pid)
                .arg(uid)
                .arg(commandLine));
    return true;
  }
  return false;
}

QThread* THostModule::startTrayModuleHost(std::string sessionId) {
  // The tray's socket must belong to the user it was started for.
  qint64 uid = -1;
  {
    TTermSessionManager& list = TGlobalHost::fTermSessionManager;
    QMutexLocker locker(&list.fMutex);
    if (TTermSessionManager::TTermSession* session = list.getSessionById(QString::fromStdString(sessionId))) {
      uid = qint64(session->uid);
    }
  }
  QThread* thread = QThread::create([this, uid] {
    pauseUnlessExiting(fExiting, kDaemonLaunchDelayMs);
    if (fExiting.load()) return;
    const QString ipcId = freshIpcId();
    const QString program = TGlobalHost::programToStart(QStringLiteral("tray"));
    if (program.isEmpty()) return;
    TMyProcessIpc process;
    process.setProgram(program);
    process.setArguments(trayArguments(false, ipcId));
    if (!process.start() || !process.waitForStarted(kTrayStartWaitMs)) {
      logTech(QStringLiteral("THostModule::startTrayModuleHost: the tray did not start: %1")
                  .arg(TGlobalHost::whyNotStarted(process.exitCode())));
      return;
    }
    pauseUnlessExiting(fExiting, kDaemonTrayServerWaitMs);
    superviseTray(process, fExiting, trayReconnector(ipcId, uid));
  });
  if (!thread) return nullptr;
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  {
    QMutexLocker locker(&fTrayLaunchMutex);
    // Ended threads are gone already; their entries must not pile up over a long-running daemon.
    fTrayThreads.removeIf([](const QPointer<QThread>& ended) { return ended.isNull(); });
    fTrayThreads.append(QPointer<QThread>(thread));
  }
  thread->start(QThread::InheritPriority);
  return thread;
}

void THostModule::startTrayModuleAgent() {
  QThread* thread = QThread::create([this] {
    pauseUnlessExiting(fExiting, kAgentLaunchDelayMs);
    int restartPauseMs = kAgentTrayRestartMinMs;
    // Only Quit (which closes the agent) or the agent's own exit ends the tray for good: the icon is the only
    // sign on the screen that the agent runs, so a tray that ended any other way is started again.
    while (!fExiting.load() && !fClosing.load()) {
      const QString ipcId = freshIpcId();
      const QString program = TGlobalHost::programToStart(QStringLiteral("tray"));
      QProcess process;
      process.setProgram(program);
      process.setArguments(trayArguments(true, ipcId));
      QElapsedTimer ran;
      ran.start();
      if (!program.isEmpty()) process.start(QIODevice::ReadWrite);
      if (!program.isEmpty() && process.waitForStarted(kTrayStartWaitMs)) {
        pauseUnlessExiting(fExiting, kAgentTrayServerWaitMs);
        superviseTray(process, fExiting, trayReconnector(ipcId, -1));
        // A tray that had to be killed (or crashed) could not remove its socket file.
        platform::removeOwnSocketFile(TIpcChannel::prepareIpcName(TIpcManager::processIpcName(ipcId)));
      }
      if (ran.elapsed() >= kAgentTrayStableMs) restartPauseMs = kAgentTrayRestartMinMs;
      // The pause also lets a Quit that ended the tray reach the agent before anything is started again.
      pauseUnlessExiting(fExiting, restartPauseMs);
      if (fExiting.load() || fClosing.load()) return;
      if (!program.isEmpty())
        logTech(QStringLiteral("THostModule::startTrayModuleAgent: the tray ended without Quit (exit code %1); "
                             "starting it again")
                  .arg(process.exitCode()));
      restartPauseMs = std::min(restartPauseMs * 2, kAgentTrayRestartMaxMs);
    }
  });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  {
    QMutexLocker locker(&fTrayLaunchMutex);
    // Ended threads are gone already; their entries must not pile up over a long-running daemon.
    fTrayThreads.removeIf([](const QPointer<QThread>& ended) { return ended.isNull(); });
    fTrayThreads.append(QPointer<QThread>(thread));
  }
  thread->start(QThread::InheritPriority);
}

void THostModule::stopTraySupervision() {
  fExiting.store(true);
  QList<QPointer<QThread>> threads;
  {
    QMutexLocker locker(&fTrayLaunchMutex);
    threads.swap(fTrayThreads);
  }
  // Deletion of a finished thread is queued to this (the main) thread, so the pointers stay valid here.
  for (const QPointer<QThread>& thread : threads) {
    if (thread) thread->wait();
  }
  // The tray channels call back into this module: they end while it is still whole.
  fIpcManager.closeAllChannelsAndWait();
}

// ---- messages ----

void THostModule::processXmlMsgTray(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {
  TMyMessage message;
  if (aMsgCode == kTrayMsgEcho || aMsgCode == kTrayMsgDeleteSession || aMsgCode == kTrayMsgModeClosed ||
      aMsgCode == kTrayMsgSettings) {
    message.unSerialize(aMsgData);
  }
  switch (aMsgCode) {
    case kTrayMsgEcho:
      message.string_param += QStringLiteral(" xxx!");
      aChannel.sendMsg(&message);
      return;
    case kTrayMsgClose:
    case kTrayMsgRestart: {
      if (aMsgCode == kTrayMsgRestart) fRestartRequested.store(true);
      TMyMessage close;
      close.code = kTrayMsgClose;
      fIpcManager.sendMsg(&close);
      fClosing.store(true);
      QMetaObject::invokeMethod(&fTrayWatchdogTimer, "stop", Qt::QueuedConnection);
      logTech(QStringLiteral("THostModule::processXmlMsgTray: %1 received. Closing application by tray command.")
                  .arg(fRestartRequested.load() ? QStringLiteral("XmlMsgTrayRestart")
                                                : QStringLiteral("XmlMsgTrayClose")));
      QThread* quitter = QThread::create([] {
        QThread::msleep(kClosingQuitDelayMs);
        if (QCoreApplication* app = QCoreApplication::instance()) {
          QMetaObject::invokeMethod(app, "quit", Qt::QueuedConnection);
        }
      });
      // This channel thread runs no event loop: the main thread frees the quitter.
      quitter->moveToThread(thread());
      connect(quitter, &QThread::finished, quitter, &QObject::deleteLater);
      quitter->start(QThread::InheritPriority);
      return;
    }
    case kTrayMsgDeleteSession:
      TGlobalHost::fSessionManager.deleteSession(message.string_param, false);
      return;
    case kTrayMsgModeClosed:
      // By id, under the session's lock: the mode lives in its channel's thread, which may be ending right now.
      TGlobalHost::fSessionManager.closeSessionModeById(message.string_param);
      return;
    case kTrayMsgSettings:
      openConfig(message.string_param, message.string_param_2);
      return;
    default:
      return;
  }
}

void THostModule::openConfig(QString, QString) {}
