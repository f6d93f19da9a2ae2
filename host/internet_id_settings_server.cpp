#include "host/internet_id_settings_server.h"

#include <QFile>
#include <QLocalServer>

#include "foundation/simple_log.h"
#include "platform/local_peer.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_socket.h"

TInternetIdSettingsServer::TInternetIdSettingsServer(THostOpt* options, QObject* parent)
    : QObject(parent), fOptions(options) {}

TInternetIdSettingsServer::~TInternetIdSettingsServer() {
  // Closing removes the socket file, so a stopped host leaves no stale name behind.
  if (fServer) fServer->close();
}

bool TInternetIdSettingsServer::startListen() {
  if (fIpcName.isEmpty()) return false;
  const QString path = TIpcChannel::prepareIpcName(fIpcName);
  QLocalServer::removeServer(path);
  // Only the daemon's service is for every user; a per-user agent's stays private to its user.
  const bool machineWide = fIpcName == TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host);
  if (!fServer) {
    fServer = new TIpcServer(this);
    fServer->fAcceptAnyUid = machineWide;
    connect(fServer, &TIpcServer::processNewConnection, this, &TInternetIdSettingsServer::refuseConnection);
  }
  if (!fServer->listen(path)) {
    TSimpleLogTech::log("TInternetIdSettingsServer::startListen: Error starting IPC server: " +
                        fServer->errorString().toStdString());
    return false;
  }
  // Every user's settings dialog and tray looks for the daemon here.
  if (machineWide && !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                       QFile::ReadOther | QFile::WriteOther)) {
    TSimpleLogTech::log("TInternetIdSettingsServer::startListen: Error setting permissions for socket file: " +
                        path.toStdString());
  }
  return true;
}

void TInternetIdSettingsServer::refuseConnection(quintptr socketDescriptor) {
  TSimpleLogTech::log("TInternetIdSettingsServer: the settings service is not available in this build");
  platform::closeLocalSocket(qintptr(socketDescriptor));
}
