#pragma once
// The dialogs' end of the settings service: finds which settings server is alive (the user's agent, else the
// daemon, else the settings dialog's own; the settings window looks only for its own host's), connects to it
// and passes every reply on through processXmlMsg, on the channel's thread.
#include <QByteArray>
#include <QObject>
#include <QString>

#include "transport/ipc_manager.h"

class TIpcChannel;

class TInternetIdSettingsClient : public QObject {
  Q_OBJECT
 public:
  // An owner counts as alive when its heartbeat is at most this old.
  static constexpr int kAliveWithinMs = 5000;

  TInternetIdSettingsClient();
  ~TInternetIdSettingsClient() override;

  // The IPC name of the first live settings server, or empty.
  static QString findHostIpc();
  // The settings window's server: the one whose options the window edits (the user's agent in agent mode, else
  // the daemon) when it is alive, else the window's own when it runs one; never the other host's, whose options
  // are not the window's.
  static QString findSettingsWindowIpc(bool agentMode, bool ownServer = true);
  // True when the daemon runs: its record is alive and its socket is there (an agent holds the record too).
  static bool isDaemonRunning();
  // A non-empty name is remembered; connects to the remembered name. True when the channel was started (not
  // that the server answered); false when no name is known.
  bool connectIpc(QString name = QString());
  // Owners call this first in their destructors, so no reply reaches a half-destroyed owner.
  void stopSignals();

  // Queues the request on the connected channel.
  void sendMsg(TMyMessage* message) { fManager.sendMsg(message); }

  TIpcManager fManager;
  QString fIpcName;

 signals:
  void processXmlMsg(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);
  // A channel ended (or never connected); emitted on that channel's thread.
  void channelEnded();

 public slots:
  void disconnectChannelHandler(TIpcChannel& aChannel);
};
