#pragma once
// The tray process's window: the notification panel. A frameless, translucent window with a small orange tab on
// its left; the tab slides the panel out to the screen's right edge and back. It shows the computer's addresses or
// its Internet-ID and password, the connected viewers with their open channels (each with a close button), and a
// status line; it owns the tray icon and its menu. It reads the host's status over the settings service and asks
// the host to quit, restart, end a session or close a channel over the tray channel.
#include <QByteArray>
#include <QEnterEvent>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

#include "host/host_opt.h"
#include "host/host_session.h"
#include "internetid/internet_id_settings_client.h"

class QGraphicsBlurEffect;
class QMenu;
class QToolButton;
class TIpcChannel;
class TIpcManager;
class TfmMacSystemPermissions;
class Ui_TNotificationPanel;

// A label that tells when the mouse enters, leaves or presses it.
class QMyHoverLabel : public QLabel {
  Q_OBJECT
 public:
  explicit QMyHoverLabel(QWidget* parent = nullptr);

 signals:
  void mouseEnterEvent(QMyHoverLabel& label, QEnterEvent* event);
  void mouseLeaveEvent(QMyHoverLabel& label, QEvent* event);
  void mouseClickEvent(QMyHoverLabel& label, QMouseEvent* event);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

// The session tree: its size hint can be fixed to the height of its rows, so the panel grows and shrinks with them.
class TNotificationTreeWidget : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TNotificationTreeWidget(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  // Every item at every depth, counted once.
  int totalItemCount() const;
  static int getItemCount(const QTreeWidgetItem* item);

  // A dimension greater than 0 replaces the base hint's.
  QSize fSizeHint{-1, -1};
};

class TNotificationPanel : public QWidget {
  Q_OBJECT
 public:
  // Requests on the settings service.
  static constexpr int kMsgStatus = 20;
  static constexpr int kMsgNewAgentPassword = 80;
  static constexpr int kMsgGetPanel = 90;
  // The service's answer to a change it could not carry out (its options could not be saved, say); int_param
  // names the request.
  static constexpr int kMsgFailed = 71;
  // Requests on the tray channel.
  static constexpr int kMsgQuit = 10;
  static constexpr int kMsgRestart = 15;
  static constexpr int kMsgDeleteSession = 110;
  static constexpr int kMsgModeClosed = 120;

  // The session tree's columns: the viewer's name, the address the host saw, the close button.
  static constexpr int kColumnName = 0;
  static constexpr int kColumnAddress = 1;
  static constexpr int kColumnClose = 2;
  // Session tree item types.
  static constexpr int kItemSession = 1;
  static constexpr int kItemMode = 2;
  // Channel kinds that get a row.
  static constexpr int kModeRemoteDesktop = 1;
  static constexpr int kModeFileTransfer = 5;
  static constexpr int kModeFileTransferBridge = 23;

  // The settings service is looked for this often until a channel runs (the host may start after the tray, or
  // restart); the first status and options requests go out this long after start, then status every poll.
  static constexpr int kFindHostMs = 100;
  static constexpr int kFirstRequestMs = 500;
  static constexpr int kStatusPollMs = 3000;
  static constexpr int kPermissionCheckMs = 2000;
  static constexpr int kMaskDelayMs = 500;
  static constexpr int kResizeDelayMs = 50;
  static constexpr int kSlideMs = 400;
  static constexpr int kNudgeMs = 300;
  static constexpr int kBlurMs = 200;
  static constexpr int kNudgePixels = 5;
  static constexpr qreal kBlurRadius = 4;
  // The destructor's event passes while replies already on their way drain.
  static constexpr int kReplyDrainPassMs = 10;
  static const QSize kSessionButtonSize;
  // The least width the session list asks for its names; wider names are elided to what the panel gives.
  static constexpr int kLeastNameWidth = 120;
  // Rows a list shortened to its screen still shows: a session's row and its channels' rows.
  static constexpr int kLeastListRows = 3;

  // Whether the desktop shows tray icons (QSystemTrayIcon::isSystemTrayAvailable); tests put their own answer.
  static std::function<bool()> fSystemTrayAvailable;

  TNotificationPanel(bool agentMode, TIpcManager& trayChannel, QWidget* parent = nullptr);
  ~TNotificationPanel() override;

  void updateVisibleRegion();
  void minimizeToLabel();
  void restoreFromLabel();
  void adjustSessionListUi();
  void initTray();
  void toggleFromTray();
  void syncList();
  QToolButton* createSessionButton(QWidget* parent, QSize size, QString imagePath, QString toolTip);
  void updateStatusIcon();
  void updateTrayIcon();
  void updateIpAddressInfo();
  // The session rows and which parts are shown, as one text: equal texts build equal lists and shapes.
  QString layoutKey() const;

  // What a test or the documentation renderer looks at.
  QSystemTrayIcon* trayIcon() const { return fTrayIcon.get(); }
  QMenu* trayMenu() const { return fTrayMenu; }
  bool redIcon() const { return fRedIcon; }
  const QStringList& ipAddressList() const { return fIpAddressList; }
  TInternetIdSettingsClient& settingsClient() { return fSettingsClient; }

 public slots:
  void updateInternetIdTimerHandler();
  void closeBtnPressedHandler();
  void processXmlMsgIpcClient(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);
  void processXmlMsgIpcClientUI(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);
  void onTrayIconActivated(QSystemTrayIcon::ActivationReason reason);
  void labelMouseEnterHanler(QMyHoverLabel& label, QEnterEvent* event);
  void labelMouseLeaveHanler(QMyHoverLabel& label, QEvent* event);
  void labelMouseClickHanler(QMyHoverLabel& label, QMouseEvent* event);
  void on_sbNewPassword_clicked();
  void on_sbCopyId_clicked();
  void on_sbClose_clicked();
  void on_actAbout_triggered();
  void on_actQuit_triggered();
  void on_actRestartHost_triggered();
  void on_actConfig_triggered();
  void on_toolButton_clicked();
  void on_sbCopyPwd_clicked();
  void on_actSystemPermissionsDialog_triggered();
  void on_actShowWindow_triggered();
  void on_sbCopyIp_clicked();
  void on_sbMin_clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The tab's hover effect: blur, show `image`, unblur.
  void blurSwapTabImage(QGraphicsBlurEffect* blur, const QString& image);
  void sendTray(int code, const QString& text = QString());
  void sendSettings(int code);
  // Connects the settings client to the live settings server when no channel runs.
  void findHost();
  void showAndActivate();
  // Moves the shown panel back inside its screen where a change of its size took part of it out.
  void keepOnScreen();
  // Shortens a session list that would make the panel taller than its screen, so it scrolls within it and the
  // parts below it (the count of sessions not listed) stay in sight.
  void fitListToScreen();
  // The screen the panel is on changed, or its size did: the list, fitted to the old one, takes its full height
  // again and is fitted to this one.
  void refitToScreen();
  // Close and the close button: hides the panel where the tray icon can bring it back; without a system tray
  // nothing could, so the panel only minimises and the host stays in sight.
  void putAway();
  // `launcherMissing`: nobody could be asked (pkexec is not there or does not start), rather than refused.
  void showSettingsNeedAdministrator(bool launcherMissing = false);
  // Tells the person that the new password they asked for was not saved and the old one stands.
  void showNewPasswordNotSaved();

  Ui_TNotificationPanel* ui = nullptr;
  bool fAgentMode = false;
  TIpcManager& fTrayChannel;
  TInternetIdSettingsClient fSettingsClient;
  THostSessionManager fStatus;
  QByteArray fLastStatusBytes;
  // What the session list and the panel's shape were last built from; a status that changes only texts and
  // icons leaves them alone, so the panel repaints only what changed.
  QString fLastLayoutKey;
  QString fStatusIconPath;
  QTimer fStatusTimer;
  QTimer fFindHostTimer;
  THostOptNotificationPanel fPanelOptions;
  QStringList fIpAddressList;
  std::shared_ptr<QSystemTrayIcon> fTrayIcon;
  QMenu* fTrayMenu = nullptr;
  bool fRedIcon = false;
  std::shared_ptr<TfmMacSystemPermissions> fPermissionsDialog;

  QPoint fDragOffset{0, 0};
  bool fDragging = false;
  QPoint fSavedPosition;
  QSize fSavedMinimumSize;
  QSize fSavedMaximumSize;
  bool fSeveralScreens = false;
  QString fLogoPath;
  // The first requests' time has come: a channel made from then on asks at once.
  bool fFirstRequestsDue = false;
  // Set by the destructor; replies on the channel's thread see it and no longer wait for this thread.
  std::atomic<bool> fClosing{false};
  std::atomic<int> fRepliesInFlight{0};
  // The application has been asked to quit: the panel's close is then a close, never a hide that refuses it.
  bool fQuitting = false;
};
