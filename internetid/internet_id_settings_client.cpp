#include "internetid/internet_id_settings_client.h"

#include "transport/app_instance.h"
#include "transport/ipc_channel.h"

TInternetIdSettingsClient::TInternetIdSettingsClient() {
  connect(&fManager, &TIpcManager::process, &fManager, &TIpcManager::defProcessXmlMsgClient, Qt::DirectConnection);
  connect(&fManager, &TIpcManager::processXmlMsg, this, &TInternetIdSettingsClient::processXmlMsg,
          Qt::DirectConnection);
}

TInternetIdSettingsClient::~TInternetIdSettingsClient() {
  stopSignals();
  fManager.closeAllChannelsAndWait();
}

QString TInternetIdSettingsClient::findHostIpc() {
  const QString user = TAppInstanceThread::getCurrentUserName();
  struct TOwner {
    QString mutex;
    QString ipc;
  };
  const TOwner owners[] = {
      {TAppInstanceThread::Mutex_VYX_User_Agent + user, TAppInstanceThread::Ipc_VYX_User_Agent + user},
      {TAppInstanceThread::Mutex_VYX_Global_Host_Agent, TAppInstanceThread::Ipc_VYX_Host},
      {TAppInstanceThread::Mutex_VYX_User_Config + user, TAppInstanceThread::Ipc_VYX_Config_Settings + user},
  };
  for (const TOwner& owner : owners) {
    if (TAppInstanceThread::isMutexAliveWithin(TAppInstanceThread::correctMutexName(owner.mutex), kAliveWithinMs)) {
      return TAppInstanceThread::correctMutexName(owner.ipc);
    }
  }
  return QString();
}

bool TInternetIdSettingsClient::connectIpc(QString name) {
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

void TInternetIdSettingsClient::disconnectChannelHandler(TIpcChannel& aChannel) { fManager.removeChannel(&aChannel); }
