#pragma once
// The host's settings window ("-config"): a navigation tree beside a stack of pages that edit one in-memory copy
// of the host options; OK writes only what the window changed, over the file as it is then (under the lock every
// writer of the file takes), and a failed save keeps the window open. The window polls the running host over the
// settings IPC for the dashboard's Internet-ID status, and before saving asks the host for its current
// Internet-ID section so that what the host changed meanwhile is kept. It runs a settings server of its own over
// its copy, so the Internet-ID dialog works with no host running. Without agent mode it also shows the service
// page, which installs, removes, starts and stops the host's launchd jobs at once.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

#include "host/host_opt.h"
#include "internetid/internet_id_settings_client.h"
#include "transport/proxy_settings.h"

class QTreeWidgetItem;
class TInternetIdSettingsServer;
class TSyncServerConnect;
class TSyncServerConnectContextOfHost;
class TIpcChannel;
class Ui_TfmSettings;

class TfmSettings : public QDialog {
  Q_OBJECT
 public:
  // Item data of the navigation tree: the page index of the stack, -1 for a group.
  static constexpr int PageRole = Qt::UserRole + 10;
  // The stack's pages.
  enum TPage {
    pgDashboard = 0,
    pgPort = 1,
    pgAuthKind = 2,
    pgPermission = 3,
    pgOther = 4,
    pgModes = 5,
    pgLogs = 6,
    pgLanguage = 7,
    pgService = 8
  };
  static constexpr int DefaultPort = 5650;
  static constexpr int BuildNumber = 70884;
  static constexpr int StatusPeriodMs = 3000;
  // The first connection to a settings server waits until the own server listens and a host's heartbeat is seen.
  static constexpr int FirstConnectDelayMs = 500;
  // The confirmation time-out is shown in seconds and never below this.
  static constexpr int MinConfirmSeconds = 5;
  // Signing in to a custom server for its user list: the whole wait and its steps.
  static constexpr int CustomServerWaitMs = 20000;
  static constexpr int CustomServerStepMs = 50;
  static constexpr int CustomServerDisconnectMs = 5000;

  explicit TfmSettings(bool agentMode, QWidget* parent = nullptr);
  ~TfmSettings() override;

  // Options copy to controls, and back (the file is written by the OK paths only).
  void loadSettings();
  void saveSettings();
  void updateUi();
  void updateProxyLabel();
  void fillCustomServerList();
  void setAllModesChecked(bool checked);
  void updateDashboard();
  void refreshServiceState();
  void applyStartupMode();

  // What the window edits; tests look at it.
  THostOpt& options() { return fOptions; }
  TInternetIdSettingsClient& client() { return fClient; }
  bool agentMode() const { return fAgentMode; }
  // The settings service this window, and every window it opens, talks to: its own host's when that runs, else
  // the window's own server.
  QString serviceIpc() const;
  bool startupModeChanged() const { return fStartupModeChanged; }

  // "Version: %1 (%2)" as the version line shows it, without the link around it.
  static QString versionText();
  // What the window says when this user may not write the machine-wide options.
  static QString noRightsText();
  // True when the window may not write the options it shows (the machine-wide ones, opened without the rights,
  // or options it could not read).
  bool readOnly() const { return fReadOnly; }
  // What the window says when the options are there but could not be read: from `file`, for `reason`.
  static QString unreadableText(const QString& file, const QString& reason);
  // True when the options file is there but this user could not read it: the window shows no option values.
  bool unreadable() const { return fUnreadable; }

 private slots:
  void processXmlMsgIpcClient(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);
  void processXmlMsgIpcClientUI(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);
  void updateInternetIdTimerHandler();
  void on_buttonBox_accepted();
  void on_buttonBox_rejected();
  void on_twNavigation_itemSelectionChanged();
  void on_lbVersion_linkActivated(const QString& link);

  void on_gbAuthKindSinglePassword_toggled(bool on);
  void on_pbCreateSinglePassword_clicked();
  void on_pbChangeSinglePassword_clicked();
  void on_pbRemoveSinglePassword_clicked();
  void on_pbChangeUserPwd_clicked();
  void on_pbChangeCustomServer_clicked();
  void on_pbCustomServers_clicked();
  void on_cbCustomServerList_currentIndexChanged(int index);

  void on_pbPortReset_clicked();
  void on_pbProxy_clicked();
  void on_cbClipboardDisableTransfer_toggled(bool on);
  void on_btnModesCheckAll_clicked();
  void on_btnModesUncheckAll_clicked();
  void on_lbShowLogsFolder_linkActivated(const QString& link);

  void on_pbDBIDConfigure_clicked();
  void on_pbSvcInstall_clicked();
  void on_pbSvcUninstall_clicked();
  void on_pbSvcStart_clicked();
  void on_pbSvcStop_clicked();
  void on_rbStartupAuto_toggled(bool on);

 private:
  void init();
  void initNav();
  void initIpc();
  // Code 20: the Internet-ID rows of the dashboard from a status document.
  void showInternetIdStatus(const QByteArray& data);
  // Code 130: the host's Internet-ID section arrived; saves and closes when it answers the OK.
  void finishSave(const QByteArray& data);
  // Asks for the single password and stores its hash (create and change).
  void askSinglePassword();
  // The custom-server sign-in of the access editor; true with the server's users in `context`.
  bool fetchCustomServerUsers(TSyncServerConnectContextOfHost& context, TSyncServerConnect& entry,
                              const QString& user, const QString& password);
  // The administrator's answer to a server certificate that is not (yet) pinned.
  bool acceptServerCertificate(TSyncServerConnect& entry);
  // Stores `certificate` as the pin of the listed custom server `id`.
  void storeCustomServerPin(const QString& id, const QByteArray& certificate);
  // Runs a service command with the wait cursor; warns with `failure` when it fails.
  void runServiceCommand(const std::function<int()>& command, const QString& failure, bool resetStartupMode);
  void logTech(const QString& line);
  // Read-only: says so and disables every control whose change could not be kept; options that could not be
  // read are not shown at all.
  void showRights();
  // The read-only notice: why nothing can be saved (and why nothing is shown).
  QString readOnlyText() const;
  // Writes the window's changes over the file as it is now; false with the reason when the file was not written.
  bool writeOptions(QString& error);
  // A failed save: the window stays open and says why.
  void reportSaveFailure(const QString& error);

  THostOpt fOptions;
  // The options as loaded at start: what the window's copy is compared with at OK.
  THostOpt fLoaded;
  TProxySettings fProxy;
  TInternetIdSettingsServer* fSettingsServer = nullptr;
  TInternetIdSettingsClient fClient;
  QTreeWidgetItem* fLastNavItem = nullptr;
  QTimer fStatusTimer;
  bool fAgentMode = false;
  bool fServicePage = false;
  bool fStartupModeChanged = false;
  bool fSettingStartupMode = false;
  // The daemon's state at the last refresh.
  bool fDaemonRunning = false;
  bool fSaved = false;
  bool fReadOnly = false;
  bool fNoRights = false;
  bool fUnreadable = false;
  // Why the options could not be read, in the system's words.
  QString fReadError;
  Ui_TfmSettings* ui = nullptr;
};
