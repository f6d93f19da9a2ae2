// The tray's notification panel offscreen: its shape and slide-out tab on one and two screens, dragging by the
// header, the session tree built from status replies (sent as the host sends them), the close buttons' requests
// on a real tray channel, the menu in both modes with the quit rule, the red tray icon, and the settings service
// found, polled and asked for a new password, and a new password that cannot be saved said to the person.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QGraphicsBlurEffect>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <algorithm>
#include <functional>
#include <list>
#include <memory>
#include <thread>

#include "foundation/common_utils.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/language_manager.h"
#include "foundation/message.h"
#include "foundation/opt_base.h"
#include "foundation/peer_text.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/internet_id_settings_server.h"
#include "platform/privileged_launch.h"
#include "platform/sysroot.h"
#include "tests/common/full_disk.h"
#include "tests/common/listen_probe.h"
#include "tests/common/test_support.h"
#include "tests/macos/stub_tools.h"
#include "tests/ui/widget_test_kit.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"
#include "transport/ipc_socket.h"
#include "ui/admin_command.h"
#include "ui/notification_panel.h"

namespace {

constexpr int kWaitMs = 20000;

bool waitFor(const std::function<bool()>& condition, int ms = kWaitMs) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

// Everything queued on the event loop so far has run, the panel's follow-ups included: timers of kResizeDelayMs
// that each start the next (the list, then the tree's and the window's size, then the resize they cause). One
// timer of our own would not do: on a loaded machine it can come due together with the panel's first and fire
// before the second was even started. So ours form a chain as deep as theirs, each link started after the
// panel's of the same depth and due later.
void settle(TNotificationPanel& panel) {
  constexpr int kDepth = 4;
  int left = kDepth;
  std::function<void()> link = [&] {
    if (--left > 0) QTimer::singleShot(2 * TNotificationPanel::kResizeDelayMs, &panel, link);
  };
  QTimer::singleShot(2 * TNotificationPanel::kResizeDelayMs, &panel, link);
  ASSERT_TRUE(waitFor([&left] { return left == 0; }));
  QCoreApplication::sendPostedEvents();  // the layout requests the last follow-ups posted
}

// The panel's widgets and actions, found by their names.
struct TView {
  explicit TView(QWidget& panel)
      : twSessions(find<TNotificationTreeWidget>(panel, "twSessions")),
        pnContent(find<QWidget>(panel, "pnContent")),
        pnHeader(find<QWidget>(panel, "pnHeader")),
        pnMinimizeLabel(find<QWidget>(panel, "pnMinimizeLabel")),
        pnInternetId(find<QWidget>(panel, "pnInternetId")),
        pnIpAddress(find<QWidget>(panel, "pnIpAddress")),
        pnStatus(find<QWidget>(panel, "pnStatus")),
        pnPassword(find<QWidget>(panel, "pnPassword")),
        lbMinimizeLabel(find<QLabel>(panel, "lbMinimizeLabel")),
        lbTitleText(find<QLabel>(panel, "lbTitleText")),
        lbPassword(find<QLabel>(panel, "lbPassword")),
        lbPasswordTitle(find<QLabel>(panel, "lbPasswordTitle")),
        lbInternetId(find<QLabel>(panel, "lbInternetId")),
        lbStatusText(find<QLabel>(panel, "lbStatusText")),
        lbStatuIcon(find<QLabel>(panel, "lbStatuIcon")),
        sbClose(find<QToolButton>(panel, "sbClose")),
        sbCopyPwd(find<QToolButton>(panel, "sbCopyPwd")),
        sbNewPassword(find<QToolButton>(panel, "sbNewPassword")),
        toolButton(find<QToolButton>(panel, "toolButton")),
        actShowWindow(find<QAction>(panel, "actShowWindow")),
        actRestartHost(find<QAction>(panel, "actRestartHost")),
        actQuit(find<QAction>(panel, "actQuit")),
        actAbout(find<QAction>(panel, "actAbout")) {}

  template <class T>
  static T* find(QWidget& panel, const char* name) {
    T* found = panel.findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(found) << name;
    return found;
  }

  TNotificationTreeWidget* twSessions;
  QWidget *pnContent, *pnHeader, *pnMinimizeLabel, *pnInternetId, *pnIpAddress, *pnStatus, *pnPassword;
  QLabel *lbMinimizeLabel, *lbTitleText, *lbPassword, *lbPasswordTitle, *lbInternetId, *lbStatusText, *lbStatuIcon;
  QToolButton *sbClose, *sbCopyPwd, *sbNewPassword, *toolButton;
  QAction *actShowWindow, *actRestartHost, *actQuit, *actAbout;
};

struct TRecorded {
  int code;
  QString text;
};

// Both ends of a tray channel in this process: the panel's side (a listening server, as in the tray process) and
// the host's side (a client), which records what the panel sends.
class TTrayLink {
 public:
  TTrayLink() {
    QObject::connect(&fTray, &TIpcManager::process, &fTray, &TIpcManager::defProcessXmlMsgServer,
                     Qt::DirectConnection);
    fServer = std::make_unique<TIpcServer>(nullptr);
    QObject::connect(
        fServer.get(), &TIpcServer::processNewConnection, &fTray,
        [this](quintptr descriptor) {
          auto* channel = new TIpcChannel(descriptor, QString());
          QObject::connect(
              channel, &TIpcChannel::disconnectEvent, &fTray, [this](TIpcChannel& c) { fTray.removeChannel(&c); },
              Qt::DirectConnection);
          QObject::connect(channel, &TIpcChannel::process, &fTray, &TIpcManager::process, Qt::DirectConnection);
          fTray.addChannel(channel);
          channel->start();
        },
        Qt::DirectConnection);
    const QString id = QStringLiteral("paneltest") + QString::number(QCoreApplication::applicationPid());
    fListening = fServer->listen(TIpcChannel::prepareIpcName(TIpcManager::processIpcName(id)));

    QObject::connect(&fHost, &TIpcManager::process, &fHost, &TIpcManager::defProcessXmlMsgClient,
                     Qt::DirectConnection);
    QObject::connect(
        &fHost, &TIpcManager::processXmlMsg, &fHost,
        [this](TIpcChannel&, int code, QByteArray& bytes) {
          TMyMessage message;
          message.unSerialize(bytes);
          QMutexLocker locker(&fMutex);
          fRecorded.append({code, message.string_param});
        },
        Qt::DirectConnection);
    auto* channel = new TIpcChannel(0, TIpcManager::processIpcName(id));
    QObject::connect(
        channel, &TIpcChannel::disconnectEvent, &fHost, [this](TIpcChannel& c) { fHost.removeChannel(&c); },
        Qt::DirectConnection);
    QObject::connect(channel, &TIpcChannel::process, &fHost, &TIpcManager::process, Qt::DirectConnection);
    fHost.addChannel(channel);
    channel->start();
  }
  ~TTrayLink() {
    fHost.closeAllChannelsAndWait();
    fTray.closeAllChannelsAndWait();
  }

  bool up() {
    return fListening && waitFor([this] { return fTray.getActiveChannelCount() == 1; });
  }
  // Sends a marker from the panel's side and waits for it: whatever the panel sent before has arrived by then.
  QList<TRecorded> recordedUpToMarker() {
    TMyMessage marker;
    marker.code = kMarker;
    fTray.sendMsg(&marker);
    waitFor([this] {
      QMutexLocker locker(&fMutex);
      return !fRecorded.isEmpty() && fRecorded.last().code == kMarker;
    });
    QMutexLocker locker(&fMutex);
    QList<TRecorded> all = fRecorded;
    fRecorded.clear();
    if (!all.isEmpty() && all.last().code == kMarker) all.removeLast();
    return all;
  }
  static QList<int> codes(const QList<TRecorded>& recorded) {
    QList<int> out;
    for (const TRecorded& r : recorded) out << r.code;
    return out;
  }

  static constexpr int kMarker = 999;
  TIpcManager fTray;

 private:
  std::unique_ptr<TIpcServer> fServer;
  bool fListening = false;
  TIpcManager fHost;
  QMutex fMutex;
  QList<TRecorded> fRecorded;
};

struct TSessionRow {
  QString device;
  QString ip;
  bool direct;
  QList<int> modes;
  // Every other text of the viewer's version record, when it sent any.
  QString texts = QString();
};

// A status document as the host's settings service writes it, wrapped in its reply message.
QByteArray statusReply(const QList<TSessionRow>& sessions, bool useInternetId = false,
                       const QString& password = QStringLiteral("4711"), bool connected = false,
                       QList<QString>* sessionIds = nullptr, QList<QString>* modeIds = nullptr) {
  // The sessions only list their channels: the channels outlive the list.
  std::list<THostSessionMode> channels;
  THostSessionManager status;
  for (const TSessionRow& row : sessions) {
    auto* session = new THostSession;
    session->r_version.device_name = row.device;
    session->ip = row.ip;
    session->is_direct_connection = row.direct;
    for (QString* text : {&session->r_version.user_data, &session->r_version.product,
                          &session->r_version.text_version, &session->r_version.id, &session->r_version.system_hash})
      *text = row.texts;
    if (sessionIds) *sessionIds << session->fId;
    for (int kind : row.modes) {
      THostSessionMode& mode = channels.emplace_back();
      mode.mode = kind;
      session->addSessionMode(mode);
      if (modeIds) *modeIds << mode.fId;
    }
    status.addSession(*session);
  }
  THostOptInternetId internetId;
  internetId.use_internet_id = useInternetId;
  internetId.internet_id = QStringLiteral("123456789");
  status.setInternetIdSettings(internetId);
  status.enabled = useInternetId;
  status.connected = connected;
  status.agent_pwd = password;
  TMyMessage reply;
  reply.code = TNotificationPanel::kMsgStatus;
  status.serialize(reply.data);
  QByteArray bytes;
  reply.serialize(bytes);
  return bytes;
}

// Hands the reply to the panel as the settings channel's thread does: from another thread, which waits until
// the GUI thread has applied it.
void deliver(TNotificationPanel& panel, int code, QByteArray bytes) {
  TIpcChannel unused(0, QStringLiteral("unused"));
  std::atomic<bool> returned{false};
  std::thread channelThread([&] {
    panel.processXmlMsgIpcClient(unused, code, bytes);
    returned.store(true);
  });
  EXPECT_TRUE(waitFor([&] { return returned.load(); }));
  channelThread.join();
}

// What a tooltip shows: Qt reads one that looks like markup as markup, and any other as plain text.
QString shownToolTip(const QString& tip) {
  QTextDocument document;
  if (Qt::mightBeRichText(tip))
    document.setHtml(tip);
  else
    document.setPlainText(tip);
  return document.toPlainText();
}

// What a row or tooltip reads as: the direction isolates the panel puts around a name show nothing.
QString readable(QString text) {
  for (const char16_t isolate : {u'\u2066', u'\u2067', u'\u2068', u'\u2069'}) text.remove(QChar(isolate));
  return text;
}

bool isRed(const QIcon& icon) {
  const QImage image = icon.pixmap(32, 32).toImage();
  const QColor centre = image.pixelColor(16, 16);
  return centre.red() > 150 && centre.blue() < 120;
}

class NotificationPanel : public ::testing::Test {
 protected:
  // The panel's tests run as on a desktop with a system tray, unless a test says otherwise.
  void SetUp() override {
    TNotificationPanel::fSystemTrayAvailable = [] { return true; };
    ASSERT_TRUE(fLink.up());
  }
  void TearDown() override { TNotificationPanel::fSystemTrayAvailable = fTrayProbe; }
  const std::function<bool()> fTrayProbe = TNotificationPanel::fSystemTrayAvailable;
  std::unique_ptr<TNotificationPanel> make(bool agent) {
    auto panel = std::make_unique<TNotificationPanel>(agent, fLink.fTray);
    panel->setAttribute(Qt::WA_DeleteOnClose, false);
    return panel;
  }
  TTrayLink fLink;
};

// ---- the session tree ----

TEST_F(NotificationPanel, StatusRepliesBuildTheSessionTree) {
  auto panel = make(false);
  TView ui(*panel);
  EXPECT_FALSE(ui.twSessions->isVisibleTo(panel.get())) << "hidden until a status lists a session";

  const QList<TSessionRow> sessions = {
      {"alex-pc", "192.0.2.7", true, {1, 23}},
      {"sam-laptop", "", false, {5}},
      {"kiosk", "192.0.2.9", true, {7}},  // a channel kind with no row of its own
  };
  QList<QString> sessionIds, modeIds;
  deliver(*panel, 20, statusReply(sessions, false, "", false, &sessionIds, &modeIds));
  settle(*panel);

  TNotificationTreeWidget* tree = ui.twSessions;
  ASSERT_TRUE(tree->isVisibleTo(panel.get()));
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  // In the host's order: the session with a remote desktop, then the newest.
  struct Row {
    QString text;
    QString address;
    QStringList children;
    int session;     // its place in `sessions`
    int firstMode;   // its first channel's place among all channels
  };
  const Row rows[] = {{"alex-pc", "192.0.2.7", {"Remote desktop", "File transfer"}, 0, 0},
                      {"kiosk", "192.0.2.9", {}, 2, 3},
                      {"sam-laptop", "Internet-ID", {"File transfer"}, 1, 2}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].text.toStdString());
    QTreeWidgetItem* item = tree->topLevelItem(i);
    EXPECT_EQ(item->type(), TNotificationPanel::kItemSession);
    EXPECT_EQ(readable(item->text(TNotificationPanel::kColumnName)), rows[i].text);
    EXPECT_EQ(item->text(TNotificationPanel::kColumnAddress), rows[i].address);
    EXPECT_EQ(item->data(0, Qt::UserRole + 10).toString(), sessionIds[rows[i].session]);
    ASSERT_EQ(item->childCount(), rows[i].children.size());
    for (int c = 0; c < item->childCount(); ++c) {
      EXPECT_EQ(item->child(c)->type(), TNotificationPanel::kItemMode);
      EXPECT_EQ(item->child(c)->text(0), rows[i].children[c]);
      EXPECT_EQ(item->child(c)->data(0, Qt::UserRole + 20).toString(), modeIds[rows[i].firstMode + c]);
    }
    EXPECT_TRUE(item->childCount() == 0 || item->isExpanded());
    EXPECT_TRUE(tree->itemWidget(item, TNotificationPanel::kColumnClose)) << "every session row has its close button";
  }
  // Six rows of one height each, plus the tree's two pixels of border room, once the layout has caught up.
  EXPECT_EQ(tree->totalItemCount(), 6);
  const QRect first = tree->visualItemRect(tree->topLevelItem(0));
  EXPECT_TRUE(waitFor([&] { return tree->height() == 6 * first.height() + 2; }))
      << tree->height() << " for rows of " << first.height();

  deliver(*panel, 20, statusReply({}));
  EXPECT_TRUE(waitFor([&] { return !tree->isVisibleTo(panel.get()); })) << "no sessions, no tree";
}

// A viewer names its device itself, up to a logon message's 64 KiB: the row shows the name's beginning.
TEST_F(NotificationPanel, AViewersLongDeviceNameIsCutInItsRow) {
  auto panel = make(false);
  const QString name(60000, QLatin1Char('d'));
  deliver(*panel, 20, statusReply({{name, "192.0.2.7", true, {1}}, {name, "", false, {}}}));
  settle(*panel);
  TView ui(*panel);
  ASSERT_EQ(ui.twSessions->topLevelItemCount(), 2);
  const QString shown = name.left(kMaxPeerTextShown) + QChar(0x2026);
  EXPECT_EQ(readable(ui.twSessions->topLevelItem(0)->text(TNotificationPanel::kColumnName)), shown);
  EXPECT_EQ(ui.twSessions->topLevelItem(0)->text(TNotificationPanel::kColumnAddress), "192.0.2.7");
  EXPECT_EQ(readable(ui.twSessions->topLevelItem(1)->text(TNotificationPanel::kColumnName)), shown);
  EXPECT_EQ(ui.twSessions->topLevelItem(1)->text(TNotificationPanel::kColumnAddress), "Internet-ID");
  // The row elides the name to the panel's width; its tooltip has the whole name in lines that fit on the screen.
  const int screenWidth = panel->screen()->availableGeometry().width();
  for (int row = 0; row < 2; ++row) {
    QTreeWidgetItem* item = ui.twSessions->topLevelItem(row);
    const QStringList lines = shownToolTip(item->toolTip(TNotificationPanel::kColumnName)).split(QLatin1Char('\n'));
    EXPECT_EQ(readable(lines.join(QString())), readable(item->text(TNotificationPanel::kColumnName)));
    for (const QString& line : lines)
      EXPECT_LT(QFontMetrics(QToolTip::font()).horizontalAdvance(line), screenWidth) << line.toStdString();
  }
}

// A viewer's name is shown as the very characters it sent, never as markup: its row and tooltip show tags and
// comments as text, a line break or a direction mark becomes one visible mark, and the address the host saw
// stands in a column of its own, whole and in sight, whatever the name pretends.
TEST_F(NotificationPanel, AViewersNameIsShownAsTextBesideTheAddressTheHostSaw) {
  const QString r{QChar(kReplacedPeerCharacter)};
  struct Case {
    const char* name;
    QString device;
    QString shown;
  };
  const Case cases[] = {
      {"markup", "<b>x</b>", "<b>x</b>"},
      {"an open comment", "<!--", "<!--"},
      {"a bold name and a comment", "<b>Alice-Laptop</b> (192.168.1.20)<!--",
       "<b>Alice-Laptop</b> (192.168.1.20)<!--"},
      {"italic", "<b>BOLD</b> <i>italic</i>", "<b>BOLD</b> <i>italic</i>"},
      {"a line feed", "Alice-Laptop (192.168.1.20)\n.", "Alice-Laptop (192.168.1.20)" + r + "."},
      {"a right-to-left override", QString::fromUtf16(u"Alice\u202e02.1.861.291"), "Alice" + r + "02.1.861.291"},
      {"all of them", QString::fromUtf16(u"<b>x</b>\n<!--\u202e"), "<b>x</b>" + r + "<!--" + r},
  };
  auto panel = make(false);
  panel->show();
  TView ui(*panel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    deliver(*panel, 20, statusReply({{c.device, "127.0.0.1", true, {1}}, {c.device, "", false, {}}}));
    settle(*panel);
    TNotificationTreeWidget* tree = ui.twSessions;
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row) {
      QTreeWidgetItem* item = tree->topLevelItem(row);
      EXPECT_EQ(readable(item->text(TNotificationPanel::kColumnName)), c.shown);
      EXPECT_EQ(readable(shownToolTip(item->toolTip(TNotificationPanel::kColumnName))).remove(QLatin1Char('\n')), c.shown);
      // The address, in its own column, is wide enough to be read whole.
      const QString address = row == 0 ? QStringLiteral("127.0.0.1") : QStringLiteral("Internet-ID");
      EXPECT_EQ(item->text(TNotificationPanel::kColumnAddress), address);
      EXPECT_TRUE(item->toolTip(TNotificationPanel::kColumnAddress).isEmpty());
      EXPECT_GE(tree->columnWidth(TNotificationPanel::kColumnAddress),
                tree->fontMetrics().horizontalAdvance(address));
      EXPECT_GT(tree->visualItemRect(item).width(), 0);
    }
  }
}

// With the panel in Arabic, right to left, a Latin device name keeps its own order in its row: its brackets,
// marks and stops stay at the ends they were sent at.
TEST_F(NotificationPanel, ALatinDeviceNameKeepsItsOrderInAnArabicPanel) {
  const uitest::TLanguageInstalled arabic(QStringLiteral("ar"));
  ASSERT_TRUE(arabic.ok());
  ASSERT_TRUE(QApplication::isRightToLeft());
  const QStringList names = {"<b>Bob</b> (10.0.0.9)", "Bob's laptop.", "(office) pc-7", "-> kiosk <-"};
  QList<TSessionRow> rows;
  for (const QString& name : names) rows << TSessionRow{name, "10.0.0.9", true, {}};
  auto panel = make(false);
  panel->show();
  deliver(*panel, 20, statusReply(rows));
  settle(*panel);
  TNotificationTreeWidget* tree = TView(*panel).twSessions;
  ASSERT_EQ(tree->layoutDirection(), Qt::RightToLeft);
  ASSERT_EQ(tree->topLevelItemCount(), names.size());
  for (int row = 0; row < names.size(); ++row) {
    QTreeWidgetItem* item = tree->topLevelItem(row);
    const QString name = readable(item->text(TNotificationPanel::kColumnName));
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(names.contains(name));
    EXPECT_EQ(uitest::drawnLeftToRight(item->text(TNotificationPanel::kColumnName), tree->font(), tree->layoutDirection()),
              name);
  }
}

// Sessions the host's status had no room for are said under the list, in the panel's language; a status with
// room for all says nothing.
TEST_F(NotificationPanel, SessionsTheStatusDoesNotListAreSaid) {
  auto panel = make(false);
  panel->show();
  auto* notListed = panel->findChild<QLabel*>("lbNotListed");
  ASSERT_TRUE(notListed);
  // The status as the host writes it when it had no room for `notListedCount` sessions.
  const auto replyWith = [](int notListedCount) {
    QByteArray bytes = statusReply({{"alex-pc", "192.0.2.7", true, {1}}});
    TMyMessage message;
    message.unSerialize(bytes);
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(message.data));
    if (notListedCount > 0) {
      QDomElement count = doc.createElement(QStringLiteral("sessions_not_listed"));
      count.appendChild(doc.createTextNode(QString::number(notListedCount)));
      doc.documentElement().appendChild(count);
    }
    message.data = doc.toByteArray(-1);
    message.serialize(bytes);
    return bytes;
  };
  deliver(*panel, 20, replyWith(9));
  settle(*panel);
  EXPECT_TRUE(notListed->isVisibleTo(panel.get()));
  EXPECT_EQ(notListed->text(), "Sessions not listed: 9");
  EXPECT_EQ(notListed->textFormat(), Qt::PlainText);

  deliver(*panel, 20, replyWith(0));
  settle(*panel);
  EXPECT_FALSE(notListed->isVisibleTo(panel.get()));

  QTranslator hebrew;
  ASSERT_TRUE(hebrew.load(TLanguageManager::qmResourcePath("host", "he")));
  QCoreApplication::installTranslator(&hebrew);
  deliver(*panel, 20, replyWith(3));
  settle(*panel);
  QCoreApplication::removeTranslator(&hebrew);
  EXPECT_TRUE(notListed->isVisibleTo(panel.get()));
  EXPECT_EQ(notListed->text(), QString::fromUtf8("הפעלות שאינן מוצגות: 3"));
}

TEST_F(NotificationPanel, AReplyLikeTheLastOneChangesNothing) {
  auto panel = make(true);
  const QByteArray reply = statusReply({{"alex-pc", "192.0.2.7", true, {1}}}, true, "4711");
  deliver(*panel, 20, reply);
  settle(*panel);
  TView ui(*panel);
  ASSERT_EQ(ui.lbPassword->text(), "4711");
  QWidget* before = ui.twSessions->itemWidget(ui.twSessions->topLevelItem(0), TNotificationPanel::kColumnClose);
  ui.lbPassword->setText("marker");

  deliver(*panel, 20, reply);
  settle(*panel);
  EXPECT_EQ(ui.lbPassword->text(), "marker");
  EXPECT_EQ(ui.twSessions->itemWidget(ui.twSessions->topLevelItem(0), TNotificationPanel::kColumnClose), before) << "the list was not rebuilt";

  deliver(*panel, 20, statusReply({{"alex-pc", "192.0.2.7", true, {1}}}, true, "9090"));
  EXPECT_EQ(ui.lbPassword->text(), "9090") << "applied before the channel's thread went on";
}

TEST_F(NotificationPanel, ShowsTheInternetIdOrTheAddressesAndThePasswordByMode) {
  struct Case {
    const char* name;
    bool agent;
    bool useInternetId;
    bool internetId, ipAddress, status, password;
  };
  const Case cases[] = {
      {"agent with Internet-ID", true, true, true, false, true, true},
      {"agent without Internet-ID", true, false, false, true, false, true},
      {"daemon with Internet-ID", false, true, true, true, true, false},
      {"daemon without Internet-ID", false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = make(c.agent);
    TView ui(*panel);
    EXPECT_EQ(ui.lbPassword->text(), "-");
    EXPECT_EQ(ui.lbInternetId->text(), "-");
    deliver(*panel, 20, statusReply({}, c.useInternetId, "4711", true));
    EXPECT_EQ(ui.pnInternetId->isVisibleTo(panel.get()), c.internetId);
    EXPECT_EQ(ui.pnIpAddress->isVisibleTo(panel.get()), c.ipAddress);
    EXPECT_EQ(ui.pnStatus->isVisibleTo(panel.get()), c.status);
    EXPECT_EQ(ui.pnPassword->isVisibleTo(panel.get()), c.password);
    EXPECT_EQ(ui.lbPasswordTitle->isVisibleTo(panel.get()), c.password);
    if (c.useInternetId) {
      EXPECT_EQ(ui.lbInternetId->text(), TCommonUtils::decorateInternetId("123456789"));
      EXPECT_EQ(ui.lbStatusText->text(), "Ready for connection");
      EXPECT_TRUE(ui.lbStatuIcon->styleSheet().contains("tick-green.svg"));
    }
    if (c.password) {
      EXPECT_EQ(ui.lbPassword->text(), "4711");
      ui.sbCopyPwd->click();
      EXPECT_EQ(QGuiApplication::clipboard()->text(), "4711");
    }
  }
}

// The addresses the panel offers, shown and copied, are ones a viewer can reach the host at: each takes a
// connection on a listener made as the host's.
TEST_F(NotificationPanel, OffersOnlyAddressesTheHostListensOn) {
  auto panel = make(false);
  auto* shown = panel->findChild<QLabel*>("lbIpAddress");
  ASSERT_TRUE(shown);
  const QStringList offered = panel->ipAddressList();
  EXPECT_EQ(testsupport::addressesNobodyListensOn(offered), QStringList()) << offered.join(", ").toStdString();
  for (const QString& item : shown->text().split(QStringLiteral(", "), Qt::SkipEmptyParts))
    EXPECT_TRUE(item == "..." || offered.contains(item)) << item.toStdString();
  panel->findChild<QToolButton*>("sbCopyIp")->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), offered.join(QLatin1Char('\n')));
}

// ---- requests on the tray channel ----

TEST_F(NotificationPanel, CloseButtonsEndTheSessionOrTheChannelOnce) {
  auto panel = make(false);
  QList<QString> sessionIds, modeIds;
  deliver(*panel, 20, statusReply({{"alex-pc", "192.0.2.7", true, {1}}}, false, "", false, &sessionIds, &modeIds));
  settle(*panel);
  TNotificationTreeWidget* tree = TView(*panel).twSessions;
  QTreeWidgetItem* session = tree->topLevelItem(0);
  ASSERT_TRUE(session && session->childCount() == 1);
  auto* sessionButton = tree->itemWidget(session, TNotificationPanel::kColumnClose)->findChild<QToolButton*>();
  auto* modeButton = qobject_cast<QToolButton*>(tree->itemWidget(session->child(0), TNotificationPanel::kColumnClose));
  ASSERT_TRUE(sessionButton && modeButton);
  EXPECT_EQ(sessionButton->toolTip(), "Close");

  const auto press = [](QToolButton* button) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &event);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
  };
  press(modeButton);
  EXPECT_FALSE(modeButton->isEnabled()) << "disabled at once";
  press(modeButton);
  press(sessionButton);
  press(sessionButton);
  const QList<TRecorded> sent = fLink.recordedUpToMarker();
  ASSERT_EQ(TTrayLink::codes(sent), (QList<int>{120, 110}));
  EXPECT_EQ(sent[0].text, modeIds[0]);
  EXPECT_EQ(sent[1].text, sessionIds[0]);
}

TEST_F(NotificationPanel, TheMenuInEachMode) {
  struct Case {
    bool agent;
    QStringList actions;
  };
  const Case cases[] = {
      {true, {"actShowWindow", "actConfig", "actSystemPermissionsDialog", "actAbout", "actQuit"}},
      {false, {"actShowWindow", "actConfig", "actSystemPermissionsDialog", "actAbout", "actRestartHost", "actQuit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agent ? "agent" : "daemon");
    auto panel = make(c.agent);
    ASSERT_TRUE(panel->trayMenu() && panel->trayIcon());
    EXPECT_EQ(panel->trayIcon()->contextMenu(), panel->trayMenu());
    QStringList names;
    for (QAction* action : panel->trayMenu()->actions()) names << action->objectName();
    EXPECT_EQ(names, c.actions);
    EXPECT_EQ(TView(*panel).actAbout->text(), "About Kelvane Host...");
    EXPECT_EQ(panel->trayIcon()->toolTip(), "Kelvane Host");
    EXPECT_EQ(panel->windowTitle(), c.agent ? "Kelvane - Agent" : "Kelvane - Host");
    EXPECT_EQ(TView(*panel).actShowWindow->isVisible(), !c.agent);
  }
}

TEST_F(NotificationPanel, OnlyTheQuitActionAsksTheHostToQuit) {
  // In both modes closing only hides the panel; Show window and a double click on the icon bring it back.
  for (bool agentMode : {false, true}) {
    SCOPED_TRACE(agentMode ? "agent" : "daemon");
    auto panel = make(agentMode);
    panel->show();
    TView(*panel).sbClose->click();
    EXPECT_FALSE(panel->isVisible()) << "the close button only hides";
    EXPECT_TRUE(TView(*panel).actShowWindow->isVisible());
    TView(*panel).actShowWindow->trigger();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(TView(*panel).actShowWindow->isVisible());
    panel->close();
    EXPECT_FALSE(panel->isVisible()) << "a close event only hides";
    EXPECT_TRUE(TView(*panel).actShowWindow->isVisible());
    emit panel->trayIcon()->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(panel->isVisible()) << "a double click on the icon shows it";
    EXPECT_TRUE(fLink.recordedUpToMarker().isEmpty()) << "closing or hiding the panel is not a quit";
    if (!agentMode) TView(*panel).actRestartHost->trigger();
    TView(*panel).actQuit->trigger();
    EXPECT_EQ(TTrayLink::codes(fLink.recordedUpToMarker()), agentMode ? QList<int>{10} : (QList<int>{15, 10}));
  }
}

TEST_F(NotificationPanel, WithoutASystemTrayThePanelStaysInSight) {
  // Nothing could bring a hidden panel back: the daemon's comes up by itself, and closing only minimises.
  TNotificationPanel::fSystemTrayAvailable = [] { return false; };
  struct Case {
    const char* name;
    bool agent;
    std::function<void(TNotificationPanel&)> close;
  };
  const Case cases[] = {
      {"the agent's close button", true, [](TNotificationPanel& p) { TView(p).sbClose->click(); }},
      {"the agent's close event", true, [](TNotificationPanel& p) { p.close(); }},
      {"the daemon's close button", false, [](TNotificationPanel& p) { TView(p).sbClose->click(); }},
      {"the daemon's close event", false, [](TNotificationPanel& p) { p.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = make(c.agent);
    if (c.agent) panel->show();
    ASSERT_TRUE(waitFor([&] { return panel->isVisible(); })) << "the panel never came up";
    c.close(*panel);
    EXPECT_TRUE(panel->isVisible()) << "hidden with no icon to bring it back";
    EXPECT_TRUE(panel->isMinimized());
    EXPECT_TRUE(fLink.recordedUpToMarker().isEmpty()) << "closing the panel is not a quit";
  }
}

TEST_F(NotificationPanel, QuittingQuitsWithThePanelShown) {
  // The application's quit (SIGTERM, or the host's quit message) closes every window first and stops at one
  // that refuses. A second window beside the panel stands for the tray icon's own.
  constexpr int kRefused = 3;
  struct Case {
    const char* name;
    bool agent;
    bool trayAvailable;
  };
  const Case cases[] = {
      {"the agent's panel with a tray", true, true},
      {"the daemon's panel with a tray", false, true},
      {"the agent's panel without a tray", true, false},
      {"the daemon's panel without a tray", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TNotificationPanel::fSystemTrayAvailable = [&c] { return c.trayAvailable; };
    auto panel = make(c.agent);
    panel->show();
    QWidget beside;
    beside.show();
    ASSERT_TRUE(waitFor([&] { return panel->isVisible() && beside.isVisible(); }));
    QTimer::singleShot(0, panel.get(), [] { QCoreApplication::quit(); });
    // A refused quit leaves the loop running; the bound only ends a failing test.
    QTimer refused;
    refused.setSingleShot(true);
    QObject::connect(&refused, &QTimer::timeout, [] { QCoreApplication::exit(kRefused); });
    refused.start(kWaitMs);
    EXPECT_EQ(QApplication::exec(), 0) << "the quit was refused";
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(beside.isVisible());
    EXPECT_TRUE(fLink.recordedUpToMarker().isEmpty()) << "the tray's own quit sends the host nothing";
  }
}

TEST_F(NotificationPanel, TheTrayIconIsRedWhileARemoteDesktopIsOpen) {
  auto panel = make(false);
  struct Step {
    const char* name;
    QList<int> modes;
    bool red;
  };
  const Step steps[] = {
      {"file transfer only", {23}, false},
      {"remote desktop opens", {23, 1}, true},
      {"a second one", {1, 1}, true},
      {"file transfer again", {5}, false},
      {"remote desktop", {1}, true},
  };
  EXPECT_FALSE(isRed(panel->trayIcon()->icon()));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    deliver(*panel, 20, statusReply({{"alex-pc", "192.0.2.7", true, step.modes}}));
    EXPECT_EQ(panel->redIcon(), step.red);
    EXPECT_EQ(isRed(panel->trayIcon()->icon()), step.red);
  }
  deliver(*panel, 20, statusReply({}));
  EXPECT_FALSE(panel->redIcon()) << "the last session ended";
}

// ---- the window ----

QPoint centreOf(QWidget* widget, QWidget* panel) {
  return widget->mapTo(panel, widget->rect().center());
}

TEST_F(NotificationPanel, OnlyTheTabAndTheContentAreVisible) {
  auto panel = make(true);
  panel->show();
  TView ui(*panel);
  // The shape follows the size the panel's follow-ups settle on.
  settle(*panel);
  ASSERT_TRUE(waitFor([&] {
    const QRegion mask = panel->mask();
    return mask.contains(centreOf(ui.pnMinimizeLabel, panel.get())) &&
           mask.contains(centreOf(ui.pnContent, panel.get()));
  }));
  const QRegion mask = panel->mask();
  // Beside the content, the tab's column is see-through above and below the tab, and so is the gap to its left.
  const QRect tab(ui.pnMinimizeLabel->mapTo(panel.get(), QPoint(0, 0)), ui.pnMinimizeLabel->size());
  ASSERT_GT(tab.top(), 0);
  ASSERT_GT(tab.left(), 0);
  ASSERT_LT(tab.bottom() + 1, ui.pnContent->height());
  EXPECT_FALSE(mask.contains(QPoint(tab.center().x(), tab.top() - 1))) << "above the tab";
  EXPECT_FALSE(mask.contains(QPoint(tab.center().x(), tab.bottom() + 1))) << "below the tab";
  EXPECT_FALSE(mask.contains(QPoint(tab.left() - 1, tab.center().y()))) << "left of the tab";
}

// Runs test `filter` of this program again in a child whose offscreen platform has `screens` (a JSON list), and
// passes where it passes.
void runWithScreens(const char* screens, const char* filter) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString config = folder.filePath("screens.json");
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(R"({"screens": )") + screens + "}");
  file.close();
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
  ASSERT_TRUE(child.waitForFinished(240000));
  const QString output = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// Slides out and back on the primary screen: the tab lands at the right edge (flush on one screen, one pixel short
// with several), the panel comes back where it was.
void slideOutAndBack(bool severalScreens) {
  TIpcManager tray;
  TNotificationPanel panel(true, tray);
  panel.setAttribute(Qt::WA_DeleteOnClose, false);
  panel.show();
  TView ui(panel);
  const QRect available = panel.screen()->availableGeometry();
  panel.move(available.left() + 100, available.top() + 80);
  settle(panel);  // the size the panel settles on for its content
  if (::testing::Test::HasFatalFailure()) return;
  const QPoint start = panel.pos();
  const QSize fullSize = panel.size();
  const QPoint tabOnScreen = ui.pnMinimizeLabel->mapToGlobal(QPoint(0, 0));
  const QSize tabSize = ui.pnMinimizeLabel->size();

  panel.minimizeToLabel();
  ASSERT_TRUE(waitFor([&] { return !ui.pnContent->isVisible() && panel.isVisible(); }));
  EXPECT_TRUE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(panel.size(), tabSize);
  EXPECT_EQ(panel.geometry().right(), available.right() - (severalScreens ? 1 : 0));
  EXPECT_EQ(panel.y(), tabOnScreen.y());
  EXPECT_TRUE(ui.lbMinimizeLabel->styleSheet().contains("black-sqr-logo.svg")) << "the slid-out tab shows the logo";
  EXPECT_EQ(panel.mask().boundingRect().size(), tabSize) << "only the tab is left";

  const int tabX = panel.x();
  panel.restoreFromLabel();
  EXPECT_TRUE(ui.pnContent->isVisible()) << "the content shows at once";
  EXPECT_FALSE(panel.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(panel.x() + ui.pnMinimizeLabel->x(), tabX) << "the tab keeps its place as the panel grows back";
  ASSERT_TRUE(waitFor([&] { return ui.lbMinimizeLabel->styleSheet().contains("double-right.svg"); }));
  EXPECT_EQ(panel.pos(), start);
  EXPECT_EQ(panel.size(), fullSize) << "the panel comes back as wide as it was";
  // And stays so when it next fits itself to its content.
  panel.adjustSize();
  EXPECT_EQ(panel.width(), fullSize.width());
}

TEST(NotificationPanelScreens, SlidesOutToTheEdgeOfOneScreen) {
  if (QGuiApplication::screens().size() != 1) GTEST_SKIP() << "started with several screens";
  slideOutAndBack(false);
}

TEST(NotificationPanelScreens, StopsOnePixelShortWithTwoScreens) {
  if (QGuiApplication::screens().size() > 1) {
    slideOutAndBack(true);
    return;
  }
  // The offscreen platform gets its screens from a file: this test runs again in a child with two of them.
  runWithScreens(R"([
    {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
    {"name": "right", "x": 1280, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96,
     "dpr": 1}])",
                 "NotificationPanelScreens.StopsOnePixelShortWithTwoScreens");
}

// Viewers log on, then one more opens the remote screen, on a 1280 x 800 screen: the controlling session's rows
// (its end buttons) and the count of sessions left out of the list stay on the screen, the list scrolls, and the
// panel fits. With few logons the list is only too tall; with many of full texts the host lists some only.
TEST_F(NotificationPanel, ACrowdOfLogonsLeavesTheControllingSessionAndTheCountOnTheScreen) {
  const QRect screen(0, 0, 1280, 800);
  if (QGuiApplication::screens().size() != 1 || QGuiApplication::primaryScreen()->geometry() != screen) {
    runWithScreens(R"([{"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96,
                        "logicalBaseDpi": 96, "dpr": 1}])",
                   "NotificationPanel.ACrowdOfLogonsLeavesTheControllingSessionAndTheCountOnTheScreen");
    return;
  }
  struct Case {
    const char* name;
    int logons;
    QString texts;
    bool someNotListed;
  };
  // Each text as long as the host keeps it, three bytes a character in the status: the host lists about 200.
  const QString full(kMaxPeerTextShown, QChar(0x4e2d));
  const Case cases[] = {{"forty logons", 40, QString(), false}, {"four hundred logons of full texts", 400, full, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto panel = make(false);
    panel->show();
    TView ui(*panel);
    auto* notListed = panel->findChild<QLabel*>("lbNotListed");
    ASSERT_TRUE(notListed);
    QList<TSessionRow> rows;
    for (int i = 0; i < c.logons; ++i)
      rows << TSessionRow{QStringLiteral("viewer-%1").arg(i), QStringLiteral("192.0.2.%1").arg(i % 250 + 1), true,
                          {}, c.texts};
    rows << TSessionRow{"controller", "198.51.100.7", true, {TNotificationPanel::kModeRemoteDesktop}, c.texts};
    deliver(*panel, 20, statusReply(rows));
    settle(*panel);

    TNotificationTreeWidget* tree = ui.twSessions;
    ASSERT_GT(tree->topLevelItemCount(), 0);
    const QList<QTreeWidgetItem*> found = tree->findItems("controller", Qt::MatchContains, TNotificationPanel::kColumnName);
    ASSERT_EQ(found.size(), 1);
    QTreeWidgetItem* controller = found.first();
    EXPECT_EQ(tree->indexOfTopLevelItem(controller), 0) << "the controlling session leads";
    ASSERT_EQ(controller->childCount(), 1);
    EXPECT_EQ(notListed->isVisibleTo(panel.get()), c.someNotListed);
    // Where a part shows on the screen: inside the list's view for a row, on the screen for all.
    const auto rowOnScreen = [&](QTreeWidgetItem* item) {
      const QRect row = tree->visualItemRect(item);
      QWidget* button = tree->itemWidget(item, TNotificationPanel::kColumnClose);
      return tree->viewport()->rect().contains(row) &&
             screen.contains(QRect(tree->viewport()->mapToGlobal(row.topLeft()), row.size())) && button &&
             screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
    };
    const auto settled = [&] {
      return screen.contains(panel->frameGeometry()) && rowOnScreen(controller) &&
             rowOnScreen(controller->child(0)) &&
             (!c.someNotListed || screen.contains(QRect(notListed->mapToGlobal(QPoint(0, 0)), notListed->size()))) &&
             tree->verticalScrollBar()->isVisible() && tree->verticalScrollBar()->maximum() > 0;
    };
    EXPECT_TRUE(waitFor(settled)) << "panel at " << panel->y() << " of height " << panel->height() << " for "
                                  << tree->topLevelItemCount() << " sessions listed; the note's bottom at "
                                  << notListed->mapToGlobal(QPoint(0, notListed->height())).y()
                                  << "; the list scrolls by " << tree->verticalScrollBar()->maximum();
  }
}

// A panel fitted to a tall screen is dragged onto a short one beside it: there too the controlling session's row
// and the panel stay on the screen, the list scrolling, without waiting for the next change of the sessions.
TEST_F(NotificationPanel, APanelMovedOntoAShorterScreenFitsThatOne) {
  const QRect tall(0, 0, 1280, 1600);
  const QRect shortScreen(1280, 0, 1280, 600);
  const QList<QScreen*> screens = QGuiApplication::screens();
  const auto has = [&screens](const QRect& geometry) {
    return std::any_of(screens.cbegin(), screens.cend(), [&](QScreen* s) { return s->geometry() == geometry; });
  };
  if (screens.size() != 2 || !has(tall) || !has(shortScreen)) {
    // Already the child with its own screens: they are not the ones asked for, and a child of its own would start
    // another, without end.
    ASSERT_FALSE(qEnvironmentVariable("QT_QPA_PLATFORM").contains(QStringLiteral("configfile")))
        << screens.size() << " screens, the last at " << screens.last()->geometry().x() << ","
        << screens.last()->geometry().y() << " " << screens.last()->geometry().width() << "x"
        << screens.last()->geometry().height();
    runWithScreens(R"([{"name": "tall", "x": 0, "y": 0, "width": 1280, "height": 1600, "logicalDpi": 96,
                        "logicalBaseDpi": 96, "dpr": 1},
                       {"name": "short", "x": 1280, "y": 0, "width": 1280, "height": 600, "logicalDpi": 96,
                        "logicalBaseDpi": 96, "dpr": 1}])",
                   "NotificationPanel.APanelMovedOntoAShorterScreenFitsThatOne");
    return;
  }
  auto panel = make(false);
  panel->show();
  TView ui(*panel);
  panel->move(100, 50);
  QList<TSessionRow> rows;
  for (int i = 0; i < 30; ++i)
    rows << TSessionRow{QStringLiteral("viewer-%1").arg(i), QStringLiteral("192.0.2.%1").arg(i + 1), true, {}, {}};
  rows << TSessionRow{"controller", "198.51.100.7", true, {TNotificationPanel::kModeRemoteDesktop}, {}};
  deliver(*panel, 20, statusReply(rows));
  settle(*panel);
  if (HasFatalFailure()) return;
  TNotificationTreeWidget* tree = ui.twSessions;
  ASSERT_EQ(panel->screen()->geometry(), tall);
  ASSERT_TRUE(tall.contains(panel->frameGeometry()));
  ASSERT_GT(panel->frameGeometry().height(), shortScreen.height()) << "the whole list shows on the tall screen";
  const QList<QTreeWidgetItem*> found = tree->findItems("controller", Qt::MatchContains, TNotificationPanel::kColumnName);
  ASSERT_EQ(found.size(), 1);
  QTreeWidgetItem* controller = found.first();

  panel->move(shortScreen.left() + 100, 0);
  ASSERT_TRUE(waitFor([&] { return panel->screen()->geometry() == shortScreen; })) << "the panel is on the short screen";
  const auto rowOnScreen = [&](QTreeWidgetItem* item) {
    const QRect row = tree->visualItemRect(item);
    return tree->viewport()->rect().contains(row) &&
           shortScreen.contains(QRect(tree->viewport()->mapToGlobal(row.topLeft()), row.size()));
  };
  EXPECT_TRUE(waitFor([&] {
    return shortScreen.contains(panel->frameGeometry()) && rowOnScreen(controller) && rowOnScreen(controller->child(0));
  })) << "panel at " << panel->y() << " of height " << panel->frameGeometry().height();
}

TEST_F(NotificationPanel, DragsOnlyByTheHeader) {
  auto panel = make(true);
  panel->show();
  TView ui(*panel);
  struct Case {
    const char* name;
    QWidget* target;
    bool moves;
  };
  const Case cases[] = {
      {"header", ui.pnHeader, true},
      {"title text", ui.lbTitleText, true},
      {"content below the header", ui.pnContent, false},
      {"status line", ui.pnStatus, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->move(200, 150);
    const QPoint start = panel->pos();
    const QPoint local(3, 3);
    const QPoint global = c.target->mapToGlobal(local);
    const QPoint delta(40, 25);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.target, &press);
    QMouseEvent move(QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(c.target, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + delta, global + delta, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(c.target, &release);
    EXPECT_EQ(panel->pos(), c.moves ? start + delta : start);
  }
}

// ---- the daemon's settings ----

TEST_F(NotificationPanel, TheDaemonsSettingsRunAsRootAfterAuthorisation) {
  ASSERT_TRUE(stubtools::install({platform::kPkexec}));
  const QByteArray display = qgetenv("DISPLAY");
  qunsetenv("DISPLAY");
  auto panel = make(false);
  TView(*panel).toolButton->click();
  const QString expected = QStringLiteral("/usr/bin/pkexec|") + QCoreApplication::applicationFilePath() + "|-config";
  EXPECT_TRUE(waitFor([&] { return stubtools::calls() == QStringList{expected}; }))
      << stubtools::calls().join("\n").toStdString();
  if (!display.isEmpty()) qputenv("DISPLAY", display);
}

// Without the administrator's permission nothing opens, so the panel says where the settings are instead.
TEST_F(NotificationPanel, TheDaemonsSettingsRefusedSayHowToOpenThem) {
  struct Case {
    const char* name;
    bool withPkexec;
    int status;
    bool saysMissing;  // nobody was asked, so the box names pkexec rather than a refusal
  };
  const Case cases[] = {
      {"the prompt dismissed", true, platform::kPkexecDismissed, false},
      {"the password refused", true, platform::kPkexecNotAuthorised, false},
      {"no pkexec installed", false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(stubtools::install({platform::kPkexec}));
    if (!c.withPkexec) QFile::remove(platform::sysrootPath(platform::kPkexec));
    stubtools::status(1, c.status);
    auto panel = make(false);
    TView(*panel).toolButton->click();
    QMessageBox* box = nullptr;
    ASSERT_TRUE(waitFor([&] {
      box = panel->findChild<QMessageBox*>("settingsNeedAdministrator");
      return box && box->isVisible();
    }));
    // The command that works here, to be copied from the box.
    EXPECT_TRUE(box->text().contains(::ui::adminSettingsCommand())) << box->text().toStdString();
    EXPECT_FALSE(box->text().contains(QStringLiteral("sudo"))) << box->text().toStdString();
    EXPECT_TRUE(box->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(box->text().contains(QStringLiteral("pkexec")), c.saysMissing) << box->text().toStdString();
    EXPECT_EQ(box->text().contains(QStringLiteral("was not given")), !c.saysMissing) << box->text().toStdString();
    box->close();
  }
}

// ---- the settings service ----

// A settings service of the user's agent as the panel finds it: its instance record and its socket, recording
// the requests and answering status requests with the password of the moment.
class TFakeSettingsService {
 public:
  TFakeSettingsService()
      : fMutexName(TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Agent +
                                                        TAppInstanceThread::getCurrentUserName())),
        fInstance(fMutexName, TAppInstanceThread::kMarker) {
    fInstance.start();
    QObject::connect(&fManager, &TIpcManager::process, &fManager, &TIpcManager::defProcessXmlMsgServer,
                     Qt::DirectConnection);
    QObject::connect(
        &fManager, &TIpcManager::processXmlMsg, &fManager,
        [this](TIpcChannel& channel, int code, QByteArray&) {
          QString password;
          {
            QMutexLocker locker(&fMutex);
            fCodes << code;
            password = fPassword;
          }
          if (code != TNotificationPanel::kMsgStatus) return;
          TMyMessage reply;
          reply.unSerialize(statusReply({}, false, password));
          channel.sendMsg(&reply);
        },
        Qt::DirectConnection);
    fServer = std::make_unique<TIpcServer>(nullptr);
    QObject::connect(
        fServer.get(), &TIpcServer::processNewConnection, &fManager,
        [this](quintptr descriptor) {
          auto* channel = new TIpcChannel(descriptor, QString());
          QObject::connect(
              channel, &TIpcChannel::disconnectEvent, &fManager,
              [this](TIpcChannel& c) { fManager.removeChannel(&c); }, Qt::DirectConnection);
          QObject::connect(channel, &TIpcChannel::process, &fManager, &TIpcManager::process, Qt::DirectConnection);
          fManager.addChannel(channel);
          channel->start();
        },
        Qt::DirectConnection);
    fListening = fServer->listen(TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(
        TAppInstanceThread::Ipc_VYX_User_Agent + TAppInstanceThread::getCurrentUserName())));
  }
  ~TFakeSettingsService() {
    fManager.closeAllChannelsAndWait();
    fInstance.requestInterruption();
    fInstance.wait();
    TAppInstanceThread::killMutex(fMutexName);
  }
  QList<int> codes() {
    QMutexLocker locker(&fMutex);
    return fCodes;
  }
  void setPassword(const QString& password) {
    QMutexLocker locker(&fMutex);
    fPassword = password;
  }

  bool fListening = false;

 private:
  QString fMutexName;
  TAppInstanceThread fInstance;
  TIpcManager fManager;
  std::unique_ptr<TIpcServer> fServer;
  QMutex fMutex;
  QList<int> fCodes;
  QString fPassword = QStringLiteral("1111");
};

TEST_F(NotificationPanel, FindsTheHostPollsItsStatusAndAsksForANewPassword) {
  auto panel = make(true);
  // The host comes up after the panel: the panel keeps looking for it.
  settle(*panel);
  TFakeSettingsService service;
  ASSERT_TRUE(service.fListening);
  TView ui(*panel);
  ASSERT_TRUE(waitFor([&] { return ui.lbPassword->text() == "1111"; }));
  const QList<int> first = service.codes();
  ASSERT_GE(first.size(), 2);
  EXPECT_EQ(first.mid(0, 2), (QList<int>{20, 90}));
  EXPECT_TRUE(ui.sbNewPassword->isEnabled());

  ui.sbNewPassword->click();
  EXPECT_FALSE(ui.sbNewPassword->isEnabled()) << "until the next status arrives";
  ASSERT_TRUE(waitFor([&] { return service.codes().contains(TNotificationPanel::kMsgNewAgentPassword); }));
  service.setPassword("2222");
  // The periodic poll brings the new password.
  ASSERT_TRUE(waitFor([&] { return ui.lbPassword->text() == "2222"; }));
  EXPECT_TRUE(ui.sbNewPassword->isEnabled());
}


// The user's agent's own settings service, run in this process over an options file on a disk that is full: a new
// password asked for from the panel is not saved, the panel says so and keeps showing the password that stands,
// and once the disk has room the next request is saved and shown.
TEST_F(NotificationPanel, ANewPasswordThatCannotBeSavedIsSaidAndTheOldOneStands) {
  const QByteArray key = GlobalConst::SimpleCryptKey;
  TMyEncryption::initSimpleEncryption(std::vector<unsigned char>(key.begin(), key.end()));
  const QString file = testsupport::sysroot() + "/panel-options/host_settings.xml";
  testsupport::TSmallDisk disk(QFileInfo(file).path());
  ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
  const QString defaultFile = TOptBase::fDefaultFileName;
  const bool wasAgent = TGlobalHost::fIsAgent;
  TOptBase::fDefaultFileName = file;
  TGlobalHost::fIsAgent = true;
  struct TRestore {
    std::function<void()> undo;
    ~TRestore() { undo(); }
  } restore{[&] {
    TOptBase::fDefaultFileName = defaultFile;
    TGlobalHost::fIsAgent = wasAgent;
  }};
  {
    THostOpt options;
    options.security.pwd_hash = THostOptSecurity::makePasswordHash(QStringLiteral("1111"));
    options.security.setAgentPwd(QStringLiteral("1111"));
    options.security.setAuthKindActive(THostOptSecurity::akSinglePassword, true);
    ASSERT_TRUE(options.save(true));
  }
  ASSERT_TRUE(disk.fill());
  const QByteArray before = TSafeFile::readAll(file);
  ASSERT_FALSE(before.isEmpty());

  const QString user = TAppInstanceThread::getCurrentUserName();
  const QString instanceName = TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Agent + user);
  TAppInstanceThread instance(instanceName, TAppInstanceThread::kMarker);
  instance.start();
  auto service = std::make_unique<TInternetIdSettingsServer>(nullptr);
  service->fIpcName = TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_User_Agent + user);
  ASSERT_TRUE(service->startListen());
  struct TStop {
    std::function<void()> stop;
    ~TStop() { stop(); }
  } stop{[&] {
    service.reset();
    instance.requestInterruption();
    instance.wait();
    TAppInstanceThread::killMutex(instanceName);
  }};

  auto panel = make(true);
  TView ui(*panel);
  ASSERT_TRUE(waitFor([&] { return ui.lbPassword->text() == "1111" && ui.sbNewPassword->isEnabled(); }));
  ui.sbNewPassword->click();
  QMessageBox* box = nullptr;
  ASSERT_TRUE(waitFor([&] {
    box = panel->findChild<QMessageBox*>("newPasswordNotSaved");
    return box && box->isVisible();
  })) << "nothing was said";
  EXPECT_TRUE(box->text().contains(QStringLiteral("could not be saved"))) << box->text().toStdString();
  EXPECT_TRUE(ui.sbNewPassword->isEnabled()) << "the person may try again";
  EXPECT_EQ(ui.lbPassword->text(), "1111");
  EXPECT_EQ(TSafeFile::readAll(file), before);
  box->close();

  ASSERT_TRUE(disk.makeRoom());
  ui.sbNewPassword->click();
  ASSERT_TRUE(waitFor([&] { return ui.lbPassword->text() != "1111" && !ui.lbPassword->text().isEmpty(); }));
  THostOpt saved(file);
  ASSERT_TRUE(saved.load());
  EXPECT_TRUE(saved.security.checkSinglePassword(ui.lbPassword->text()));
}

}  // namespace
