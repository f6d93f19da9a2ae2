#pragma once
// The Internet-ID window of the settings dialog: shows the host's Internet-ID, the server in use and the link's
// state, and passes the user's commands (turn on or off, new ID, server list) to the settings service. It keeps
// no settings of its own: it asks the service for its status every few seconds and shows what comes back.
#include <QByteArray>
#include <QDialog>
#include <QTimer>

#include <atomic>
#include <functional>

#include "host/host_session.h"
#include "internetid/internet_id_settings_client.h"

class QCloseEvent;
class QMenu;
class TIpcChannel;
class Ui_TfmInternetId;

class TfmInternetId : public QDialog {
  Q_OBJECT
  // The window is going away: no reply is handed over any more. Replies being handed over are counted, so the
  // destructor can release them before the client goes. Declared first, so they outlive the client's channel
  // threads.
  std::atomic<bool> fClosing{false};
  std::atomic<int> fInFlight{0};

 public:
  static constexpr int kPollMs = 3000;
  // The channel is opened shortly after the window, and the first status asked for a little later.
  static constexpr int kConnectDelayMs = 100;
  static constexpr int kFirstStatusDelayMs = 500;

  // `findService` names the settings server to talk to; without it, the first live host's (findHostIpc). A
  // window opened from a settings window passes that window's own look-up, so it edits that window's host.
  // `readOnly` (a settings window that may not save opened it) shows the state and offers no change.
  explicit TfmInternetId(QWidget* parent = nullptr, std::function<QString()> findService = {},
                         bool readOnly = false);
  ~TfmInternetId() override;

  TInternetIdSettingsClient client;
  // The last status the service sent; its Internet-ID section gives the ID, the on/off state and the servers.
  THostSessionManager status;
  QTimer fPollTimer;

 public slots:
  // On the channel's thread: hands status replies, and the answers to changes that could not be made, to the
  // window's thread and waits until they are shown.
  void processXmlMsgIpcClient(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);
  void processXmlMsgIpcClientUI(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);
  void updateInternetIdTimerHandler();

 private slots:
  void on_actTurnOn_triggered();
  void on_actTurnOff_triggered();
  void on_actGetNewId_triggered();
  void on_actSelectIdServer_triggered();
  void on_pbGetNewId_clicked();
  void on_lbCopy_linkActivated(const QString& link);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void sendCode(int code, const QByteArray& data = QByteArray());
  // Tells the person that the change `request` asked for was not made (its options could not be saved).
  void showChangeNotSaved(qint64 request);

  Ui_TfmInternetId* ui;
  QMenu* fMenu = nullptr;
  const bool fReadOnly;
};
