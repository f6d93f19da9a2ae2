#pragma once
// The settings service that the settings dialog, the tray and the session agents reach over local IPC. This
// build only listens on its name, so clients find the host alive; it serves no requests yet and closes every
// connection it is offered.
#include <QObject>
#include <QString>

class THostOpt;
class TIpcServer;

class TInternetIdSettingsServer : public QObject {
  Q_OBJECT
 public:
  // With null the options file itself is read for each request.
  explicit TInternetIdSettingsServer(THostOpt* options, QObject* parent = nullptr);
  ~TInternetIdSettingsServer() override;

  // False when fIpcName is empty or listening fails; removes a stale socket file of the name first.
  bool startListen();

  // The IPC name, set before startListen.
  QString fIpcName;

 signals:
  // A session agent reported itself ready.
  void sessionAgentReady(QString userName);

 private:
  void refuseConnection(quintptr socketDescriptor);

  THostOpt* fOptions;
  TIpcServer* fServer = nullptr;
};
