/*
 * Connects the dialogs to a live settings server over IPC. The static finders test single-instance
 * records in a fixed order of preference and return the matching IPC name, and connectIpc starts a
 * channel on that name. Each channel's process signal and the manager's parsed-reply signal use
 * direct connections, so replies are handled on the channel's thread and re-emitted here as
 * processXmlMsg. When a channel ends it is removed from the manager and channelEnded is emitted.
 */
#include "internetid/internet_id_settings_client.h"

#include <initializer_list>

#include "host/internet_id_settings_server.h"
#include "platform/local_peer.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"

TInternetIdSettingsClient::TInternetIdSettingsClient() {
  // A reply carries one settings section, as a request does.
  fManager.fMaxInflatedFrameBytes = TInternetIdSettingsServer::kMaxSettingsFrameBytes;
  // The wire body bound comes from the inflated bound by the transport's own rule, so the two
  // limits describe the same largest reply.
  fManager.fMaxFrameBodyBytes = TMsgTransportThread::frameBodyBound(TInternetIdSettingsServer::kMaxSettingsFrameBytes);
  connect(&fManager, &TIpcManager::process, &fManager, &TIpcManager::defProcessXmlMsgClient, Qt::DirectConnection);
  connect(&fManager, &TIpcManager::processXmlMsg, this, &TInternetIdSettingsClient::processXmlMsg,
          Qt::DirectConnection);
}

TInternetIdSettingsClient::~TInternetIdSettingsClient() {
  // Signals are silenced before the channels close, so a channel that ends during teardown reaches
  // no listener of channelEnded or processXmlMsg.
  stopSignals();
  fManager.closeAllChannelsAndWait();
}

namespace {

// A settings server: the single-instance record that says its owner is alive, and the IPC name it listens on.
struct TOwner {
  QString mutex;
  QString ipc;
};

TOwner agentOwner(const QString& user) {
  return {TAppInstanceThread::Mutex_VYX_User_Agent + user, TAppInstanceThread::Ipc_VYX_User_Agent + user};
}
TOwner daemonOwner() { return {TAppInstanceThread::Mutex_VYX_Global_Host_Agent, TAppInstanceThread::Ipc_VYX_Host}; }
TOwner settingsWindowOwner(const QString& user) {
  return {TAppInstanceThread::Mutex_VYX_User_Config + user, TAppInstanceThread::Ipc_VYX_Config_Settings + user};
}

// The list order is the preference. For example, if the agent's record is stale and the daemon's
// is fresh, the daemon's IPC name is returned even when the settings window's record is also
// alive. The result is empty when no record is fresh.
QString firstAlive(std::initializer_list<TOwner> owners) {
  for (const TOwner& owner : owners) {
    if (TAppInstanceThread::isMutexAliveWithin(TAppInstanceThread::correctMutexName(owner.mutex),
                                               TInternetIdSettingsClient::kAliveWithinMs)) {
      return TAppInstanceThread::correctMutexName(owner.ipc);
    }
  }
  return QString();
}

}  // namespace

QString TInternetIdSettingsClient::findHostIpc() {
  const QString user = TAppInstanceThread::getCurrentUserName();
  return firstAlive({agentOwner(user), daemonOwner(), settingsWindowOwner(user)});
}

bool TInternetIdSettingsClient::isDaemonRunning() {
  // The agent holds the machine-wide record too (so that no daemon starts beside it); only the daemon listens
  // on the daemon's socket.
  const QString ipc = firstAlive({daemonOwner()});
  quint32 owner = 0;
  // The owner out-parameter is not read afterwards; only the kind of file at the prepared IPC path
  // decides.
  return !ipc.isEmpty() &&
         platform::localSocketFile(TIpcChannel::prepareIpcName(ipc), owner) == platform::LocalSocketFile::Socket;
}

QString TInternetIdSettingsClient::findSettingsWindowIpc(bool agentMode, bool ownServer) {
  const QString user = TAppInstanceThread::getCurrentUserName();
  if (agentMode) {
    const QString agent = firstAlive({agentOwner(user)});
    if (!agent.isEmpty()) return agent;
  } else if (isDaemonRunning()) {
    return TAppInstanceThread::correctMutexName(daemonOwner().ipc);
  }
  // Reached when the preferred host is not alive. In agent mode with a stale agent record the
  // daemon is not consulted, and with ownServer false the result is empty.
  return ownServer ? firstAlive({settingsWindowOwner(user)}) : QString();
}

bool TInternetIdSettingsClient::connectIpc(QString name) {
  // An empty argument reuses the last name. A channel that addChannel refuses is deleted before it
  // is started.
  if (!name.isEmpty()) fIpcName = name;
  if (fIpcName.isEmpty()) return false;
  auto* channel = new TIpcChannel(0, fIpcName);
  connect(channel, &TIpcChannel::disconnectEvent, this, &TInternetIdSettingsClient::disconnectChannelHandler,
          Qt::DirectConnection);
  connect(channel, &TIpcChannel::process, &fManager, &TIpcManager::process, Qt::DirectConnection);
  if (!fManager.addChannel(channel)) {
    delete channel;
    return false;
  }
  channel->start();
  return true;
}

void TInternetIdSettingsClient::stopSignals() {
  blockSignals(true);
  fManager.blockSignals(true);
}

void TInternetIdSettingsClient::disconnectChannelHandler(TIpcChannel& aChannel) {
  fManager.removeChannel(&aChannel);
  emit channelEnded();
}
