/*
 * Runs the tray side of the link to the host service. init points the option files at the user's
 * own data folder, creates the notification panel, opens a local IPC server and starts a watch
 * thread. Each accepted host connection becomes a channel registered with fIpcManager, whose
 * messages reach processXmlMsg on the channel's thread. The tray quits on a quit message, when its
 * last host channel closes (only outside agent mode, and only after a host connected), or when the
 * watch finds no host or user-config lock alive for several passes.
 */
#include "host/host_tray_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QStandardPaths>
#include <QWidget>

#include "foundation/common_utils.h"
#include "foundation/message.h"
#include "foundation/opt_base.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/notification_panel_factory.h"
#include "platform/local_peer.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_socket.h"

namespace {

// Queued so quit runs later on the application's thread, whichever thread calls this; without an
// application instance it does nothing.
void quitApplicationLater() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    QMetaObject::invokeMethod(app, "quit", Qt::QueuedConnection);
  }
}

}  // namespace

THostTrayModule::THostTrayModule(QObject* parent) : QObject(parent) {}

THostTrayModule::~THostTrayModule() {
  // The interruption flag is set before the semaphore is released, so the woken watch sees it
  // right after tryAcquire and returns without quitting the application.
  if (fInstanceControlThread) fInstanceControlThread->requestInterruption();
  fInstanceControlStop->release();
  // The channels call back into this module: they end while it is still whole.
  fIpcManager.closeAllChannelsAndWait();
  // A panel that deleted itself leaves the pointer null, and deleting null does nothing.
  delete fPanel.data();
}

void THostTrayModule::init(bool agent) {
  fAgent = agent;
  // The tray's options are always its user's own, also when the daemon started it.
  const QString folder =
      TCommonUtils::includeTrailingPathDelimiter(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
  TGlobalHost::fConfigPath = folder;
  TOptBase::fDefaultFileName = folder + THostOpt::OptionsFileName;

  fPanel = TNotificationPanelFactory::create(agent, fIpcManager);
  // Only the agent's panel is shown at once.
  if (fPanel && agent) fPanel->show();
  // Without a server the tray still runs; the instance watch ends it once the host is gone.
  initIPC(fIpcId);
  startInstanceControlThread();
}

bool THostTrayModule::initIPC(QString ipcId) {
  // A second call returns before connecting anything, so the signal connections below are made
  // only once.
  if (fIpcServer) return false;
  const QString name = TIpcChannel::prepareIpcName(TIpcManager::processIpcName(ipcId));
  fIpcServer = new TIpcServer(this);
  connect(fIpcServer, &TIpcServer::processNewConnection, this, &THostTrayModule::newIpcConnectionHandler,
          Qt::DirectConnection);
  // Inflated and packed frames are both capped at 1 MiB.
  fIpcManager.fMaxInflatedFrameBytes = kMaxTrayFrameBytes;
  fIpcManager.fMaxFrameBodyBytes = kMaxTrayFrameBytes;
  connect(&fIpcManager, &TIpcManager::process, &fIpcManager, &TIpcManager::defProcessXmlMsgServer,
          Qt::DirectConnection);
  connect(&fIpcManager, &TIpcManager::processXmlMsg, this, &THostTrayModule::processXmlMsg, Qt::DirectConnection);
  if (!fIpcServer->listen(name)) return false;
  fSocketPath = name;
  return true;
}

void THostTrayModule::removeSocketFile() { platform::removeOwnSocketFile(fSocketPath); }

void THostTrayModule::newIpcConnectionHandler(quintptr aSocketDescriptor) {
  auto* channel = new TIpcChannel(aSocketDescriptor, QString());
  connect(channel, &TIpcChannel::disconnectEvent, this, &THostTrayModule::disconnectChannelHandler,
          Qt::DirectConnection);
  connect(channel, &TIpcChannel::process, &fIpcManager, &TIpcManager::process, Qt::DirectConnection);
  fIpcManager.addChannel(channel);
  // Counted and flagged before the channel starts, so its disconnect never finds a count that does
  // not yet include it.
  fChannelCount.fetch_add(1);
  fDaemonConnected.store(true);
  channel->start(QThread::InheritPriority);
}

void THostTrayModule::disconnectChannelHandler(TIpcChannel& aChannel) {
  fIpcManager.removeChannel(&aChannel);
  if (fAgent || !fDaemonConnected.load()) return;
  // With two channels open the count is 2: the first close leaves 1 and returns, the second leaves
  // 0 and quits.
  if (fChannelCount.fetch_sub(1) - 1 > 0) return;
  qInfo().noquote() << "Tray: daemon IPC channel closed, exiting.";
  quitApplicationLater();
}

void THostTrayModule::processXmlMsg(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {
  Q_UNUSED(aChannel);
  if (aMsgCode == kMsgQuit) {
    quitApplicationLater();
    return;
  }
  if (aMsgCode != kMsgSetTitle) return;
  TMyMessage message;
  message.unSerialize(aMsgData);
  if (!fPanel) return;
  // The panel belongs to the main thread; this runs on the channel's.
  QWidget* panel = fPanel;
  // The title is copied into the lambda, so nothing from the message is used once this returns.
  const QString title = message.string_param;
  QMetaObject::invokeMethod(panel, [panel, title] { panel->setWindowTitle(title); }, Qt::QueuedConnection);
}

void THostTrayModule::startInstanceControlThread() {
  QThread* thread = QThread::create([stop = fInstanceControlStop] {
    const QString configMutex =
        TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Config +
                                             TAppInstanceThread::getCurrentUserName());
    const QString hostMutex = TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent);
    QThread* self = QThread::currentThread();
    int misses = 0;
    while (!self->isInterruptionRequested()) {
      // Asleep until the next check; the module's end wakes it.
      stop->tryAcquire(1, kInstanceCheckMs);
      if (self->isInterruptionRequested()) return;
      // A host of this account whose record waits for room on a full disk still holds its lock: the tray waits
      // with it for the record.
      const bool alive = TAppInstanceThread::isMutexAlive(configMutex, kMutexAliveWaitMs) ||
                         TAppInstanceThread::isMutexAlive(hostMutex, kMutexAliveWaitMs) ||
                         TRoleLock::holderPid(hostMutex) > 0;
      misses = alive ? 0 : misses + 1;
      // With a 2 s check and a limit of 3, the tray quits only after three passes in a row find no
      // lock alive. Each pass sleeps up to 2 s and may wait up to 5 s on each mutex.
      if (misses >= kInstanceMissLimit) {
        // A module already ending has asked for interruption; its watch then returns without
        // quitting the application.
        if (!self->isInterruptionRequested()) quitApplicationLater();
        return;
      }
    }
  });
  // Once the thread deletes itself, the module's QPointer to it becomes null.
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  fInstanceControlThread = thread;
  thread->start(QThread::InheritPriority);
}
