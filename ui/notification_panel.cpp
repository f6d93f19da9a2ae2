#include "ui/notification_panel.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QGraphicsBlurEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPropertyAnimation>
#include <QRegion>
#include <QScreen>
#include <QSequentialAnimationGroup>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QVariant>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "foundation/peer_text.h"
#include "host/global_host.h"
#include "host/objc_utils.h"
#include "macos/process_utils.h"
#include "transport/ipc_manager.h"
#include "transport/listen_addresses.h"
#include "ui/about_form.h"
#include "ui/admin_command.h"
#include "ui/bidi_text.h"
#include "ui/mac_system_permissions.h"
#include "ui_notification_panel.h"

namespace {

// The panel's tool buttons: the image shown normally, nothing drawn around it on hover.
QString toolButtonStyle(const QString& imagePath) {
  return QStringLiteral(
             "QToolButton:hover {\n\tbackground: none;\n\tborder: none;\n\tpadding: 0px;\n}\n"
             "QToolButton {\n\timage: url(\"%1\");\n\tbackground: transparent;\n\tborder: none;\n\tpadding: 2px;\n}")
      .arg(imagePath);
}

QString imageStyle(const QString& path) { return QStringLiteral("image: url('%1');").arg(path); }

const char* const kDoubleRight = ":/images/double-right.svg";
const char* const kDoubleLeft = ":/images/double-left.svg";
const char* const kBlueIcon = ":/images/blue-32.svg";
const char* const kRedIcon = ":/images/red-32.svg";
const char* const kSessionPropertySession = "session";
const char* const kSessionPropertyMode = "session_mode";

// Characters on one line of a row's tooltip: a long name without spaces would otherwise make a tooltip wider than
// the screen.
constexpr qsizetype kToolTipLineChars = 40;

// `text` in lines of at most kToolTipLineChars characters, never cutting a character in two, each in the text's
// own direction.
QString toolTipLines(const QString& text) {
  QString lines;
  for (qsizetype at = 0; at < text.size();) {
    qsizetype end = qMin(at + kToolTipLineChars, text.size());
    if (end < text.size() && text.at(end).isLowSurrogate()) --end;
    if (at > 0) lines += QLatin1Char('\n');
    lines += ::ui::ownDirection(text.mid(at, end - at));
    at = end;
  }
  return lines;
}

// A tooltip that shows `text` as it is: Qt reads a tooltip that looks like markup as markup, so the text goes in
// as the markup that draws it literally.
QString literalToolTip(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpacePre); }

}  // namespace

// ---- the tab label ----

QMyHoverLabel::QMyHoverLabel(QWidget* parent) : QLabel(parent) {}

void QMyHoverLabel::enterEvent(QEnterEvent* event) {
  emit mouseEnterEvent(*this, event);
  QWidget::enterEvent(event);
}

void QMyHoverLabel::leaveEvent(QEvent* event) {
  emit mouseLeaveEvent(*this, event);
  QWidget::leaveEvent(event);
}

void QMyHoverLabel::mousePressEvent(QMouseEvent* event) {
  emit mouseClickEvent(*this, event);
  QLabel::mousePressEvent(event);
}

// ---- the session tree ----

TNotificationTreeWidget::TNotificationTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

QSize TNotificationTreeWidget::sizeHint() const {
  QSize hint = QAbstractScrollArea::sizeHint();
  if (fSizeHint.width() > 0) hint.setWidth(fSizeHint.width());
  if (fSizeHint.height() > 0) hint.setHeight(fSizeHint.height());
  return hint;
}

int TNotificationTreeWidget::totalItemCount() const {
  int count = 0;
  for (int i = 0; i < topLevelItemCount(); ++i) count += getItemCount(topLevelItem(i));
  return count;
}

int TNotificationTreeWidget::getItemCount(const QTreeWidgetItem* item) {
  int count = 1;
  for (int i = 0; i < item->childCount(); ++i) count += getItemCount(item->child(i));
  return count;
}

// ---- the panel ----

namespace {

// Sees the application's quit request before the application closes its windows for it: Qt stops a quit at the
// first window that refuses to close.
class TQuitWatch : public QObject {
 public:
  TQuitWatch(QObject* parent, bool& quitting) : QObject(parent), fQuitting(quitting) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) fQuitting = true;
    return false;
  }

 private:
  bool& fQuitting;
};

}  // namespace

const QSize TNotificationPanel::kSessionButtonSize(32, 18);
std::function<bool()> TNotificationPanel::fSystemTrayAvailable = &QSystemTrayIcon::isSystemTrayAvailable;

TNotificationPanel::TNotificationPanel(bool agentMode, TIpcManager& trayChannel, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint), fAgentMode(agentMode), fTrayChannel(trayChannel) {
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_NativeWindow);
  new TQuitWatch(this, fQuitting);
  ui = new Ui_TNotificationPanel;
  ui->setupUi(this);
  ui->sbMin->setEnabled(false);
  ui->sbMin->hide();

  setWindowTitle(fAgentMode ? tr("Kelvane - Agent") : tr("Kelvane - Host"));

  installEventFilter(this);
  ui->lbTitleText->installEventFilter(this);
  ui->pnHeader->installEventFilter(this);
  fSeveralScreens = QGuiApplication::screens().size() > 1;
  // A screen made smaller (its resolution changed) would leave the fitted list's last rows past its edge.
  const auto watchScreen = [this](QScreen* added) {
    connect(added, &QScreen::availableGeometryChanged, this, &TNotificationPanel::refitToScreen);
  };
  for (QScreen* each : QGuiApplication::screens()) watchScreen(each);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, watchScreen);
  auto* blur = new QGraphicsBlurEffect(this);
  blur->setBlurRadius(0);
  blur->setBlurHints(QGraphicsBlurEffect::QualityHint);
  ui->lbMinimizeLabel->setGraphicsEffect(blur);

  ui->lbInternetId->setText(QStringLiteral("-"));
  ui->lbStatusText->setText(QString());
  ui->lbPassword->setText(QStringLiteral("-"));
  ui->pnInternetId->setVisible(fAgentMode);
  ui->pnIpAddress->setVisible(!fAgentMode);
  // The agent's password has a row of its own, so it stays in sight when the Internet-ID is off: it is then the
  // only way in.
  ui->pnAgentPassword->setVisible(fAgentMode);

  connect(ui->lbMinimizeLabel, &QMyHoverLabel::mouseEnterEvent, this, &TNotificationPanel::labelMouseEnterHanler);
  connect(ui->lbMinimizeLabel, &QMyHoverLabel::mouseLeaveEvent, this, &TNotificationPanel::labelMouseLeaveHanler);
  connect(ui->lbMinimizeLabel, &QMyHoverLabel::mouseClickEvent, this, &TNotificationPanel::labelMouseClickHanler);
  QTimer::singleShot(kMaskDelayMs, this, &TNotificationPanel::updateVisibleRegion);
  ui->twSessions->hide();
  // A viewer names its device itself, at any length: the name's column takes what the panel's width leaves beside
  // the address and the close buttons and elides the rest (the row's tooltip has the whole name), so a long name
  // neither widens the panel past the screen nor pushes its row under a scroll bar. The address the host saw has
  // a column of its own, which no name can push out of sight.
  ui->twSessions->header()->setSectionResizeMode(kColumnName, QHeaderView::Stretch);
  ui->twSessions->header()->setSectionResizeMode(kColumnAddress, QHeaderView::ResizeToContents);
  ui->twSessions->header()->setSectionResizeMode(kColumnClose, QHeaderView::ResizeToContents);
  ui->lbNotListed->hide();
  // The status's texts are shown as they are, never read as markup.
  for (QLabel* label : {ui->lbInternetId, ui->lbStatusText, ui->lbPassword, ui->lbIpAddress})
    label->setTextFormat(Qt::PlainText);
  ui->twSessions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Its middle goes: both ends of a long name stay in sight.
  ui->twSessions->setTextElideMode(Qt::ElideMiddle);

  connect(&fSettingsClient, &TInternetIdSettingsClient::processXmlMsg, this,
          &TNotificationPanel::processXmlMsgIpcClient, Qt::DirectConnection);
  connect(&fStatusTimer, &QTimer::timeout, this, &TNotificationPanel::updateInternetIdTimerHandler);
  fStatusTimer.setInterval(kStatusPollMs);
  fStatusTimer.start();

  // The host may come up after the tray, or restart under it: whenever no settings channel runs, look again.
  // The look runs only then; the channel's end starts it again.
  connect(&fFindHostTimer, &QTimer::timeout, this, &TNotificationPanel::findHost);
  fFindHostTimer.setInterval(kFindHostMs);
  fFindHostTimer.start();
  connect(&fSettingsClient, &TInternetIdSettingsClient::channelEnded, this, [this] {
    if (!fClosing.load()) fFindHostTimer.start();
  }, Qt::QueuedConnection);
  QTimer::singleShot(kFirstRequestMs, this, [this] {
    fFirstRequestsDue = true;
    sendSettings(kMsgStatus);
    sendSettings(kMsgGetPanel);
  });

  if (!TGlobalHost::fIsConfig) initTray();

  const QRect available = screen() ? screen()->availableGeometry() : QRect();
  const QRect own = geometry();
  move((available.left() + available.right()) / 2 - (own.right() - own.left()) / 2,
       (available.top() + available.bottom()) / 2 - (own.bottom() - own.top()) / 2);

  QTimer::singleShot(kPermissionCheckMs, this, [this] {
    if (!TObjCUtils::permCheckAndReqAccessibility(false) || !TObjCUtils::permCheckAndReqScreenCapture()) {
      ui->actSystemPermissionsDialog->trigger();
    }
  });

  fLogoPath = QStringLiteral(":/images/black-sqr-logo.svg");
  ui->lbTitleLogo->setStyleSheet(imageStyle(fLogoPath));
  // The daemon's panel starts hidden, the agent's shown; either way Show window is offered while it is hidden.
  // Without a system tray there is no icon to show it from, so the daemon's panel comes up too.
  if (!fAgentMode) ui->actShowWindow->setVisible(true);
  if (!fAgentMode && !fSystemTrayAvailable()) {
    QTimer::singleShot(0, this, [this] {
      if (!isVisible()) on_actShowWindow_triggered();
    });
  }
  updateIpAddressInfo();
}

TNotificationPanel::~TNotificationPanel() {
  // A reply waits on its channel's thread until this (GUI) thread has run it: let those already on their way
  // through (they see the panel closing and do nothing), so the channels can end.
  fClosing.store(true);
  fSettingsClient.stopSignals();
  while (fRepliesInFlight.load() > 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, kReplyDrainPassMs);
  }
  fSettingsClient.fManager.closeAllChannelsAndWait();
  delete ui;
}

// ---- requests ----

void TNotificationPanel::sendTray(int code, const QString& text) {
  TMyMessage message;
  message.code = code;
  message.string_param = text;
  fTrayChannel.sendMsg(&message);
}

void TNotificationPanel::sendSettings(int code) {
  TMyMessage message;
  message.code = code;
  fSettingsClient.sendMsg(&message);
}

void TNotificationPanel::findHost() {
  fSettingsClient.fManager.releaseFinishedChannels();
  if (fSettingsClient.fManager.getActiveChannelCount() > 0) {
    fFindHostTimer.stop();
    return;
  }
  const QString name = TInternetIdSettingsClient::findHostIpc();
  if (name.isEmpty()) return;
  if (!fSettingsClient.connectIpc(name)) return;
  fFindHostTimer.stop();
  // A host found late, or come back with a state of its own: ask at once rather than a whole poll later.
  if (fFirstRequestsDue) {
    sendSettings(kMsgStatus);
    sendSettings(kMsgGetPanel);
  }
}

void TNotificationPanel::updateInternetIdTimerHandler() { sendSettings(kMsgStatus); }

// ---- status replies ----

void TNotificationPanel::processXmlMsgIpcClient(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {
  if (aMsgCode != kMsgStatus && aMsgCode != kMsgGetPanel && aMsgCode != kMsgFailed) return;
  fRepliesInFlight.fetch_add(1);
  if (!fClosing.load() && !signalsBlocked()) {
    QMetaObject::invokeMethod(
        this, [this, &aChannel, aMsgCode, &aMsgData] { processXmlMsgIpcClientUI(aChannel, aMsgCode, aMsgData); },
        Qt::BlockingQueuedConnection);
  }
  fRepliesInFlight.fetch_sub(1);
}

void TNotificationPanel::processXmlMsgIpcClientUI(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {
  Q_UNUSED(aChannel);
  if (fClosing.load()) return;
  if (aMsgCode == kMsgGetPanel) {
    TMyMessage message;
    message.unSerialize(aMsgData);
    fPanelOptions.unSerialize(message.data);
    return;
  }
  if (aMsgCode == kMsgFailed) {
    TMyMessage message;
    if (message.unSerialize(aMsgData) && message.int_param == kMsgNewAgentPassword) showNewPasswordNotSaved();
    return;
  }
  if (aMsgCode != kMsgStatus) return;
  TMyMessage message;
  message.unSerialize(aMsgData);
  if (message.data == fLastStatusBytes) return;
  fLastStatusBytes = message.data;
  fStatus.unSerialize(message.data);

  bool useInternetId = false;
  QString internetId;
  {
    QMutexLocker locker(&fStatus.fInternetIdSettings.fMutex);
    useInternetId = fStatus.fInternetIdSettings.use_internet_id;
    internetId = fStatus.fInternetIdSettings.internet_id;
  }
  // Texts are set only when they differ, so an unchanged label is not drawn again.
  const auto setText = [](QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
  };
  if (useInternetId) {
    ui->pnInternetId->show();
    ui->pnStatus->show();
    setText(ui->lbInternetId, TCommonUtils::decorateInternetId(internetId));
    setText(ui->lbStatusText, fStatus.getStatusText());
    if (fAgentMode) ui->pnIpAddress->hide();
  } else {
    ui->pnInternetId->hide();
    ui->pnStatus->hide();
    if (fAgentMode) {
      updateIpAddressInfo();
      ui->pnIpAddress->show();
    }
  }
  if (fAgentMode) {
    ui->lbPasswordTitle->show();
    ui->pnPassword->show();
    setText(ui->lbPassword, fStatus.agent_pwd);
    ui->sbNewPassword->setEnabled(true);
  } else {
    ui->lbPasswordTitle->hide();
    ui->pnPassword->hide();
  }
  updateStatusIcon();
  updateTrayIcon();
  const QString key = layoutKey();
  if (key == fLastLayoutKey) {
    // Same rows, same parts: only a text of another length can ask for another size.
    if (sizeHint() != size()) {
      QTimer::singleShot(kResizeDelayMs, this, [this] {
        adjustSize();
        updateVisibleRegion();
      });
    }
    return;
  }
  fLastLayoutKey = key;
  QTimer::singleShot(kResizeDelayMs, this, [this] {
    syncList();
    updateVisibleRegion();
    update();
    QTimer::singleShot(kResizeDelayMs, this, [this] { adjustSize(); });
  });
}

QString TNotificationPanel::layoutKey() const {
  QString key;
  const QWidget* const parts[] = {ui->pnInternetId, ui->pnStatus, ui->pnIpAddress, ui->pnPassword,
                                  ui->lbPasswordTitle};
  for (const QWidget* part : parts) key += part->isVisibleTo(this) ? QLatin1Char('1') : QLatin1Char('0');
  key += QLatin1Char('|') + QString::number(fStatus.sessions_not_listed);
  for (const THostSession* session : fStatus.sessions) {
    key += QLatin1Char('\n') + session->fId + QLatin1Char('|') + session->r_version.device_name + QLatin1Char('|') +
           session->ip + QLatin1Char('|') + QString::number(session->is_direct_connection ? 1 : 0);
    for (const THostSessionMode* mode : session->modes)
      key += QLatin1Char('|') + QString::number(mode->mode) + QLatin1Char(':') + mode->fId;
  }
  return key;
}

void TNotificationPanel::updateStatusIcon() {
  QString image = QStringLiteral(":/images/tick-dark.svg");
  if (fStatus.connected) {
    image = QStringLiteral(":/images/tick-green.svg");
  } else if (fStatus.connecting) {
    image = QStringLiteral(":/images/tick-yellow.svg");
  }
  // A style sheet set again, even the same one, polishes and repaints the label.
  if (image == fStatusIconPath) return;
  fStatusIconPath = image;
  ui->lbStatuIcon->setStyleSheet(imageStyle(image));
}

void TNotificationPanel::updateTrayIcon() {
  bool remoteDesktop = false;
  for (THostSession* session : fStatus.sessions) {
    for (THostSessionMode* mode : session->modes) {
      if (mode->mode == kModeRemoteDesktop) remoteDesktop = true;
    }
  }
  if (remoteDesktop && !fRedIcon) {
    fRedIcon = true;
    if (fTrayIcon) fTrayIcon->setIcon(QIcon(QString::fromLatin1(kRedIcon)));
  } else if (!remoteDesktop && fRedIcon) {
    fRedIcon = false;
    if (fTrayIcon) fTrayIcon->setIcon(QIcon(QString::fromLatin1(kBlueIcon)));
  }
}

// ---- the session tree ----

QToolButton* TNotificationPanel::createSessionButton(QWidget* parent, QSize size, QString imagePath,
                                                     QString toolTip) {
  auto* button = new QToolButton(parent);
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  button->setFixedWidth(size.width());
  button->setFixedHeight(size.height());
  button->setStyleSheet(toolButtonStyle(imagePath));
  button->setCursor(Qt::PointingHandCursor);
  button->setToolTip(toolTip);
  return button;
}

void TNotificationPanel::syncList() {
  TNotificationTreeWidget* tree = ui->twSessions;
  tree->clear();
  if (fStatus.sessions.isEmpty()) {
    tree->hide();
  } else {
    const Qt::Alignment leftAlign = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment rightAlign = Qt::AlignRight | Qt::AlignVCenter;
    const QString closeImage = QStringLiteral(":/images/close.svg");
    for (THostSession* session : fStatus.sessions) {
      // The viewer names its device itself, in a logon message of up to 64 KiB, with whatever characters it
      // likes: shown as one line of plain text, its line breaks and direction marks replaced, and in its own
      // direction (a Latin name's brackets and stops stay where they are in a right-to-left panel).
      const QString device = peerTextForWindow(session->r_version.device_name);
      auto* item = new QTreeWidgetItem(tree, kItemSession);
      item->setText(kColumnName, ::ui::ownDirection(device));
      item->setToolTip(kColumnName, literalToolTip(toolTipLines(device)));
      item->setText(kColumnAddress,
                    session->is_direct_connection ? session->ip : QStringLiteral("Internet-ID"));
      item->setTextAlignment(kColumnName, leftAlign);
      item->setTextAlignment(kColumnAddress, leftAlign);
      item->setTextAlignment(kColumnClose, rightAlign);
      item->setIcon(0, QIcon(QStringLiteral(":/images/user.svg")));
      item->setData(0, Qt::UserRole + 10, session->fId);

      auto* container = new QWidget(tree);
      container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      auto* layout = new QHBoxLayout(container);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      QToolButton* close = createSessionButton(tree, kSessionButtonSize, closeImage, tr("Close"));
      close->setProperty(kSessionPropertySession, session->fId);
      connect(close, &QToolButton::pressed, this, &TNotificationPanel::closeBtnPressedHandler);
      layout->addWidget(close, 0, Qt::AlignRight | Qt::AlignVCenter);
      tree->setItemWidget(item, kColumnClose, container);

      for (THostSessionMode* mode : session->modes) {
        QString text;
        QString icon;
        if (mode->mode == kModeRemoteDesktop) {
          text = tr("Remote desktop");
          icon = QStringLiteral(":/modes/images/modes/mode_remote-desktop.svg");
        } else if (mode->mode == kModeFileTransfer || mode->mode == kModeFileTransferBridge) {
          text = tr("File transfer");
          icon = QStringLiteral(":/modes/images/modes/mode_file-transfer.svg");
        } else {
          continue;
        }
        auto* child = new QTreeWidgetItem(item, kItemMode);
        child->setTextAlignment(kColumnName, leftAlign);
        child->setTextAlignment(kColumnClose, rightAlign);
        child->setIcon(kColumnName, QIcon(icon));
        child->setText(kColumnName, text);
        child->setData(kColumnName, Qt::UserRole + 20, mode->fId);
        QToolButton* closeMode = createSessionButton(tree, kSessionButtonSize, closeImage, tr("Close"));
        closeMode->setProperty(kSessionPropertyMode, mode->fId);
        connect(closeMode, &QToolButton::pressed, this, &TNotificationPanel::closeBtnPressedHandler);
        tree->setItemWidget(child, kColumnClose, closeMode);
      }
    }
    tree->show();
  }
  // Sessions the host's status had no room for: the person learns that the list is not the whole story.
  if (fStatus.sessions_not_listed > 0) {
    ui->lbNotListed->setText(tr("Sessions not listed: %1").arg(fStatus.sessions_not_listed));
    ui->lbNotListed->show();
  } else {
    ui->lbNotListed->hide();
  }
  adjustSessionListUi();
}

void TNotificationPanel::closeBtnPressedHandler() {
  auto* button = qobject_cast<QToolButton*>(sender());
  if (!button) return;
  // No host is connected yet (a tray still coming up): nothing would be sent, so the button stays for another
  // press.
  if (fTrayChannel.getActiveChannelCount() == 0) return;
  button->setEnabled(false);
  const QVariant session = button->property(kSessionPropertySession);
  if (session.isValid()) {
    sendTray(kMsgDeleteSession, session.toString());
    return;
  }
  const QVariant mode = button->property(kSessionPropertyMode);
  if (mode.isValid()) sendTray(kMsgModeClosed, mode.toString());
}

void TNotificationPanel::adjustSessionListUi() {
  TNotificationTreeWidget* tree = ui->twSessions;
  if (tree->topLevelItemCount() == 0) return;
  const int count = tree->totalItemCount();
  tree->expandAll();
  const QRect first = tree->visualItemRect(tree->topLevelItem(0));
  const int height = count * (first.bottom() - first.top() + 1);
  // The names ask for no width of their own: the list is as wide as the rest of the panel makes it.
  tree->fSizeHint = QSize(kLeastNameWidth, height + 2);
  tree->resizeColumnToContents(kColumnAddress);
  tree->resizeColumnToContents(kColumnClose);
  QTimer::singleShot(kResizeDelayMs, this, [this, height] {
    TNotificationTreeWidget* tree = ui->twSessions;
    tree->fSizeHint =
        QSize(kLeastNameWidth + tree->columnWidth(kColumnAddress) + tree->columnWidth(kColumnClose), height + 2);
    tree->setFixedHeight(height + 2);
    tree->adjustSize();
    adjustSize();
  });
}

// ---- addresses ----

void TNotificationPanel::updateIpAddressInfo() {
  fIpAddressList = network::listenAddresses();
  if (fIpAddressList.size() < 3) {
    ui->lbIpAddress->setText(fIpAddressList.join(QStringLiteral(", ")));
  } else {
    ui->lbIpAddress->setText(fIpAddressList.mid(0, 2).join(QStringLiteral(", ")) + QStringLiteral(", ..."));
  }
}

// ---- the window's shape, dragging and the slide-out tab ----

void TNotificationPanel::updateVisibleRegion() {
  setMask(QRect(QPoint(0, 0), frameGeometry().size()));
  QRegion region;
  QWidget* tab = ui->pnMinimizeLabel;
  region += QRect(tab->mapTo(this, QPoint(0, 0)), tab->frameGeometry().size());
  if (ui->pnContent->isVisible()) {
    region += QRect(ui->pnContent->mapTo(this, QPoint(0, 0)), ui->pnContent->size());
  }
  setMask(region);
  repaint();
}

void TNotificationPanel::resizeEvent(QResizeEvent*) {
  QTimer::singleShot(kResizeDelayMs, this, [this] {
    adjustSize();
    fitListToScreen();
    updateVisibleRegion();
    keepOnScreen();
  });
}

void TNotificationPanel::fitListToScreen() {
  TNotificationTreeWidget* tree = ui->twSessions;
  if (!tree->isVisibleTo(this) || !ui->pnContent->isVisible()) return;
  const QRect available = screen() ? screen()->availableGeometry() : QRect();
  if (!available.isValid()) return;
  // Measured on the panel as laid out: what it is taller than the screen comes off the list, which scrolls then.
  const int over = frameGeometry().height() - available.height();
  if (over <= 0) return;
  const QRect first = tree->visualItemRect(tree->topLevelItem(0));
  const int least = kLeastListRows * (first.height() > 0 ? first.height() : kSessionButtonSize.height()) + 2;
  const int fitted = qMax(qMin(least, tree->height()), tree->height() - over);
  if (fitted >= tree->height()) return;
  tree->setFixedHeight(fitted);
  // Once the layouts took the shorter list in, the panel shrinks to them and comes back onto the screen.
  QTimer::singleShot(kResizeDelayMs, this, [this] {
    adjustSize();
    updateVisibleRegion();
    keepOnScreen();
  });
}

void TNotificationPanel::refitToScreen() {
  if (!ui->pnContent->isVisible() || ui->twSessions->topLevelItemCount() == 0) return;
  adjustSessionListUi();
  // A list whose full height is the one it had leaves the panel's size as it was, and with it the resize that
  // would fit it: so it is fitted here, once the full height is in.
  QTimer::singleShot(2 * kResizeDelayMs, this, [this] {
    fitListToScreen();
    if (!fDragging) keepOnScreen();
  });
}

void TNotificationPanel::keepOnScreen() {
  // The tab sits at the screen's edge by itself, and a slide in progress ends where it should.
  if (!isVisible() || !ui->pnContent->isVisible()) return;
  for (const QPropertyAnimation* slide : findChildren<QPropertyAnimation*>()) {
    if (slide->targetObject() == this && slide->state() == QAbstractAnimation::Running) return;
  }
  const QRect available = screen() ? screen()->availableGeometry() : QRect();
  if (!available.isValid()) return;
  const QRect frame = frameGeometry();
  // Right and bottom first, so a panel larger than the screen keeps its top left corner (its title and close
  // button) in sight.
  QPoint shift;
  if (frame.right() > available.right()) shift.setX(available.right() - frame.right());
  if (frame.bottom() > available.bottom()) shift.setY(available.bottom() - frame.bottom());
  if (frame.left() + shift.x() < available.left()) shift.setX(available.left() - frame.left());
  if (frame.top() + shift.y() < available.top()) shift.setY(available.top() - frame.top());
  if (!shift.isNull()) move(pos() + shift);
}

void TNotificationPanel::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void TNotificationPanel::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void TNotificationPanel::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }

bool TNotificationPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Moved onto another screen (dragged, or its screen gone): fitted to that one now.
  if (watched == this && type == QEvent::ScreenChangeInternal)
    QTimer::singleShot(0, this, &TNotificationPanel::refitToScreen);
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
        (watched == ui->pnHeader || watched == ui->lbTitleText)) {
      fDragging = true;
      fDragOffset = global - frameGeometry().topLeft();
      grabMouse();
      event->accept();
      return true;
    }
    if (type == QEvent::MouseMove && fDragging && (mouse->buttons() & Qt::LeftButton)) {
      move(global - fDragOffset);
      event->accept();
      return true;
    }
    if (type == QEvent::MouseButtonRelease && fDragging && mouse->button() == Qt::LeftButton) {
      fDragging = false;
      fDragOffset = QPoint(-1, -1);
      releaseMouse();
      event->accept();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TNotificationPanel::labelMouseClickHanler(QMyHoverLabel&, QMouseEvent*) {
  if (ui->pnContent->isVisible()) {
    minimizeToLabel();
  } else {
    restoreFromLabel();
  }
}

void TNotificationPanel::minimizeToLabel() {
  if (!ui->pnContent->isVisible()) return;
  fSavedPosition = pos();
  const QRect available = screen() ? screen()->availableGeometry() : QRect();
  const QRect tab = ui->pnMinimizeLabel->geometry();
  // On one screen the tab ends flush with the edge; with several it stops a pixel short, so it stays on this one.
  const int targetX = available.right() - (tab.right() - tab.left() + 1) + (fSeveralScreens ? 0 : 1);
  auto* slide = new QPropertyAnimation(this, "geometry", this);
  slide->setDuration(kSlideMs);
  slide->setEasingCurve(QEasingCurve::InBack);
  slide->setStartValue(geometry());
  slide->setEndValue(QRect(QPoint(targetX, geometry().y()), geometry().size()));
  connect(slide, &QPropertyAnimation::finished, this, [this, targetX] {
    const QSize tabSize = ui->pnMinimizeLabel->size();
    const int tabY = ui->pnMinimizeLabel->y();
    ui->pnContent->hide();
    fSavedMinimumSize = minimumSize();
    fSavedMaximumSize = maximumSize();
    resize(tabSize);
    setFixedSize(tabSize);
    ui->gridLayout->removeItem(ui->leftGap);
    ui->gridLayout->removeItem(ui->tabSpacer);
    move(targetX, fSavedPosition.y() + tabY);
    updateVisibleRegion();
    ui->lbMinimizeLabel->setStyleSheet(imageStyle(fLogoPath));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
  });
  slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void TNotificationPanel::restoreFromLabel() {
  if (ui->pnContent->isVisible()) return;
  setWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
  showAndActivate();
  ui->pnContent->show();
  // The panel's own limits come back (its least width is wider than what its layout needs), so this and every
  // later fitting to the content keep that width.
  setMinimumSize(fSavedMinimumSize);
  setMaximumSize(fSavedMaximumSize);
  ui->gridLayout->addItem(ui->leftGap, 0, 1, 3, 1);
  ui->gridLayout->addItem(ui->tabSpacer, 0, 2);
  adjustSize();
  updateVisibleRegion();
  move(x() - ui->pnMinimizeLabel->x(), fSavedPosition.y());
  auto* slide = new QPropertyAnimation(this, "geometry", this);
  slide->setDuration(kSlideMs);
  slide->setEasingCurve(QEasingCurve::OutBack);
  slide->setStartValue(geometry());
  slide->setEndValue(QRect(fSavedPosition, geometry().size()));
  connect(slide, &QPropertyAnimation::finished, this,
          [this] { ui->lbMinimizeLabel->setStyleSheet(imageStyle(QString::fromLatin1(kDoubleRight))); });
  slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void TNotificationPanel::labelMouseEnterHanler(QMyHoverLabel&, QEnterEvent*) {
  QLabel* label = ui->lbMinimizeLabel;
  if (ui->pnContent->isVisible()) {
    const QRect start = label->geometry();
    QRect nudged = start;
    nudged.setLeft(start.left() + kNudgePixels);
    auto* group = new QSequentialAnimationGroup(this);
    auto* out = new QPropertyAnimation(label, "geometry", group);
    out->setDuration(kNudgeMs);
    out->setEasingCurve(QEasingCurve::InBack);
    out->setStartValue(start);
    out->setEndValue(nudged);
    auto* back = new QPropertyAnimation(label, "geometry", group);
    back->setDuration(kNudgeMs);
    back->setEasingCurve(QEasingCurve::OutBack);
    back->setStartValue(nudged);
    back->setEndValue(start);
    group->addAnimation(out);
    group->addAnimation(back);
    group->start(QAbstractAnimation::DeleteWhenStopped);
    return;
  }
  auto* blur = qobject_cast<QGraphicsBlurEffect*>(label->graphicsEffect());
  if (!blur) return;
  blurSwapTabImage(blur, QString::fromLatin1(kDoubleLeft));
}

void TNotificationPanel::labelMouseLeaveHanler(QMyHoverLabel&, QEvent*) {
  if (ui->pnContent->isVisible()) return;
  auto* blur = qobject_cast<QGraphicsBlurEffect*>(ui->lbMinimizeLabel->graphicsEffect());
  if (!blur) return;
  blurSwapTabImage(blur, fLogoPath);
}

void TNotificationPanel::blurSwapTabImage(QGraphicsBlurEffect* blur, const QString& image) {
  // Blur in, swap the tab's picture while it is blurred (unless the panel opened meanwhile), blur out.
  auto* blurIn = new QPropertyAnimation(blur, "blurRadius", this);
  blurIn->setDuration(kBlurMs);
  blurIn->setEasingCurve(QEasingCurve::InSine);
  blurIn->setStartValue(0.0);
  blurIn->setEndValue(kBlurRadius);
  connect(blurIn, &QPropertyAnimation::finished, this, [this, blur, image] {
    if (!ui->pnContent->isVisible()) ui->lbMinimizeLabel->setStyleSheet(imageStyle(image));
    auto* blurOut = new QPropertyAnimation(blur, "blurRadius", this);
    blurOut->setDuration(kBlurMs);
    blurOut->setEasingCurve(QEasingCurve::OutSine);
    blurOut->setStartValue(kBlurRadius);
    blurOut->setEndValue(0.0);
    blurOut->start(QAbstractAnimation::DeleteWhenStopped);
  });
  blurIn->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---- tray icon and menu ----

void TNotificationPanel::initTray() {
  fTrayIcon = std::make_shared<QSystemTrayIcon>(QIcon(QString::fromLatin1(kBlueIcon)), this);
  setWindowIcon(QIcon(TGlobalHost::Main_Icon_Path));
  connect(fTrayIcon.get(), &QSystemTrayIcon::activated, this, &TNotificationPanel::onTrayIconActivated);
  fTrayIcon->setToolTip(GlobalConst::AppNameHost);
  ui->actAbout->setText(tr("About") + QLatin1Char(' ') + GlobalConst::AppNameHost + QStringLiteral("..."));
  fTrayMenu = new QMenu(this);
  fTrayMenu->addAction(ui->actShowWindow);
  fTrayMenu->addAction(ui->actConfig);
  fTrayMenu->addAction(ui->actSystemPermissionsDialog);
  fTrayMenu->addAction(ui->actAbout);
  if (!fAgentMode) fTrayMenu->addAction(ui->actRestartHost);
  fTrayMenu->addAction(ui->actQuit);
  fTrayIcon->setContextMenu(fTrayMenu);
  fTrayIcon->setVisible(true);
}

void TNotificationPanel::onTrayIconActivated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::DoubleClick) toggleFromTray();
}

void TNotificationPanel::showAndActivate() {
  show();
  TObjCUtils::activateAppMac();
  raise();
  activateWindow();
}

void TNotificationPanel::toggleFromTray() {
  if (isVisible()) {
    if (!ui->pnContent->isVisible()) {
      restoreFromLabel();
      return;
    }
    hide();
    ui->actShowWindow->setVisible(true);
    return;
  }
  showAndActivate();
  ui->actShowWindow->setVisible(false);
}

// ---- actions and buttons ----

void TNotificationPanel::on_actShowWindow_triggered() {
  showAndActivate();
  ui->actShowWindow->setVisible(false);
}

void TNotificationPanel::on_sbClose_clicked() { putAway(); }

void TNotificationPanel::putAway() {
  if (!fSystemTrayAvailable()) {
    showMinimized();
    return;
  }
  ui->actShowWindow->setVisible(true);
  hide();
}

void TNotificationPanel::closeEvent(QCloseEvent* event) {
  // The application's own quit closes the panel like any window: refusing would stop the quit.
  if (fQuitting) {
    QWidget::closeEvent(event);
    return;
  }
  // Quit goes to the host from the Quit action only; closing only puts the panel away, and the icon stays to
  // bring it back (Show window, or a double click), so a remote desktop is never open with nothing on the screen.
  event->ignore();
  putAway();
}

void TNotificationPanel::on_actQuit_triggered() { sendTray(kMsgQuit); }

void TNotificationPanel::on_actRestartHost_triggered() { sendTray(kMsgRestart); }

void TNotificationPanel::on_actAbout_triggered() {
  TAboutForm about(this);
  TObjCUtils::activateAppMac();
  about.exec();
}

void TNotificationPanel::on_actConfig_triggered() {
  const QString program = QCoreApplication::applicationFilePath();
  if (fAgentMode) {
    QProcess::startDetached(program, {QStringLiteral("-config"), QStringLiteral("-agent")});
    return;
  }
  // The daemon's settings install and control the service: the dialog runs as root after the user allows it.
  // Without that permission no window would open at all, so the user is told where the settings are instead.
  QPointer<TNotificationPanel> panel(this);
  const int started = TProcessUtilsMac::pkexecRun(program, {QStringLiteral("-config")}, false, [panel](int) {
    if (panel) panel->showSettingsNeedAdministrator();
  });
  if (started != TProcessUtilsMac::kOk) showSettingsNeedAdministrator(started == TProcessUtilsMac::kNoAuthorisation);
}

void TNotificationPanel::showSettingsNeedAdministrator(bool launcherMissing) {
  const QString text =
      launcherMissing
          ? tr("The host's settings need an administrator, and pkexec, which asks for an administrator's "
               "password, is not installed or could not be started (Debian package pkexec). Open them in a "
               "terminal with: %1")
          : tr("The host's settings need an administrator, and the permission to open them as one was not given. "
               "Open them in a terminal with: %1");
  // Not modal: the panel and its menu keep working while the note is open.
  auto* box = new QMessageBox(QMessageBox::Information, tr("Settings"), text.arg(::ui::leftToRight(::ui::adminSettingsCommand())),
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("settingsNeedAdministrator"));
  // The command in it is to be copied into a terminal.
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->setAttribute(Qt::WA_DeleteOnClose);
  TObjCUtils::activateAppMac();
  box->open();
}

void TNotificationPanel::showNewPasswordNotSaved() {
  // The status that would enable the button again is the same as before: nothing changed.
  ui->sbNewPassword->setEnabled(true);
  if (findChild<QMessageBox*>(QStringLiteral("newPasswordNotSaved"))) return;
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                              tr("The new password could not be saved. The password has not changed."),
                              QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("newPasswordNotSaved"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  TObjCUtils::activateAppMac();
  box->open();
}

void TNotificationPanel::on_toolButton_clicked() { ui->actConfig->trigger(); }

void TNotificationPanel::on_actSystemPermissionsDialog_triggered() {
  if (fPermissionsDialog) return;
  fPermissionsDialog = std::make_shared<TfmMacSystemPermissions>(this);
  TObjCUtils::activateAppMac();
  fPermissionsDialog->exec();
  fPermissionsDialog.reset();
}

void TNotificationPanel::on_sbNewPassword_clicked() {
  ui->sbNewPassword->setEnabled(false);
  sendSettings(kMsgNewAgentPassword);
}

void TNotificationPanel::on_sbCopyId_clicked() { QGuiApplication::clipboard()->setText(ui->lbInternetId->text()); }

void TNotificationPanel::on_sbCopyPwd_clicked() { QGuiApplication::clipboard()->setText(ui->lbPassword->text()); }

void TNotificationPanel::on_sbCopyIp_clicked() {
  if (fIpAddressList.isEmpty()) return;
  QGuiApplication::clipboard()->setText(fIpAddressList.join(QLatin1Char('\n')));
}

void TNotificationPanel::on_sbMin_clicked() { showMinimized(); }
