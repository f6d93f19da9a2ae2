// A text message from the scripted viewer through the real daemon: the daemon has the user's session agent start
// a work process on the user's display, which opens the message window there; with the login window at the
// console the message is dropped and the technical log says so. A very long one-line message, through the daemon
// and through the agent, shows its beginning at once with the note that the rest was cut. A sender's name as long
// as one request carries shows cut in the title, and the process showing it lives. Windows stop at the caps per
// viewer session, per address and for the whole host.
#include <QElapsedTimer>
#include <QRegularExpression>

#include <cstdio>
#include <functional>

#include "foundation/peer_text.h"
#include "host/text_message.h"
#include "tests/common/xvfb_server.h"
#include "tests/host/daemon_session_fixture.h"
#include "tests/host/test_cmd_e2e_fixture.h"
#include "ui/text_message_dialog.h"
#include "ui/text_messages.h"

#include <X11/Xlib.h>

namespace {

using daemontest::DaemonSessionEndToEnd;

// Runs the probe against the window `id` with the text and sender it should show; its exit status.
int probe(const QString& display, qulonglong id, const QString& text, const QString& sender) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  probe.setProcessEnvironment(env);
  probe.setProcessChannelMode(QProcess::ForwardedChannels);
  probe.start(QStringLiteral(WINDOW_PROBE), {QString::number(id), text, sender, testsupport::sysroot()});
  if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit) return -1;
  return probe.exitCode();
}

// Asks the window `id` on `display` to close, as its close box does (WM_DELETE_WINDOW).
bool askToClose(const QString& display, qulonglong id) {
  Display* x = XOpenDisplay(display.toLocal8Bit().constData());
  if (!x) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = Window(id);
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(x, Window(id), False, NoEventMask, &event) != 0;
  XSync(x, False);
  XCloseDisplay(x);
  return sent;
}

// The names of the top-level windows on `display` whose name begins with "Message from", read as UTF-8 from
// their _NET_WM_NAME property (what the toolkit sets and a window manager shows).
QStringList messageWindowNames(const QString& display) {
  QProcess tree;
  tree.start(QStringLiteral("xwininfo"), {"-root", "-children", "-display", display});
  if (!tree.waitForFinished(30000)) return {};
  static const QRegularExpression window(QStringLiteral("^\\s*(0x[0-9a-f]+) \""));
  QStringList names;
  for (const QString& line : QString::fromLatin1(tree.readAllStandardOutput()).split('\n')) {
    const QRegularExpressionMatch match = window.match(line);
    if (!match.hasMatch()) continue;
    QProcess property;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    property.setProcessEnvironment(env);
    property.start(QStringLiteral("xprop"), {"-display", display, "-id", match.captured(1), "-notype", "_NET_WM_NAME"});
    if (!property.waitForFinished(30000)) continue;
    const QString out = QString::fromUtf8(property.readAllStandardOutput()).trimmed();
    const qsizetype open = out.indexOf(QStringLiteral(" = \""));
    if (open < 0 || !out.endsWith(QLatin1Char('"'))) continue;
    QString name = out.mid(open + 4, out.size() - open - 5);
    name.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    if (name.startsWith(QStringLiteral("Message from"))) names << name;
  }
  return names;
}

// One line of a few million characters with no place to break it: what one command request carries with room to
// spare, and what a window laying out all of it takes many minutes over.
constexpr qsizetype kLongLineChars = 5000000;
// A window that shows the line's beginning is there in seconds even on a loaded machine; one that lays out all of
// it is not there after minutes.
constexpr int kLongShowWaitMs = 60000;

QString longLine() {
  const QString word = QStringLiteral("abcdefghij");
  QString line = word.repeated(kLongLineChars / word.size());
  line += QString(kLongLineChars - line.size(), QLatin1Char('x'));
  return line;
}

// The line as the viewer sends it: one quoted comma-text item.
QString asCommaText(const QString& line) { return QLatin1Char('"') + line + QLatin1Char('"'); }

// The line in a file of this test's sysroot, for the probe (no command line carries it).
QString longLineFile(const QString& line) {
  const QString path = testsupport::sysroot() + QStringLiteral("/long_line.txt");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  file.write(line.toUtf8());
  return path;
}

const QString kCutLine = QStringLiteral("Text message: the text has %1 characters; its window shows the first %2.")
                             .arg(kLongLineChars)
                             .arg(TTextMessageDialog::kMaxShownChars);

TEST_F(DaemonSessionEndToEnd, AMessageOpensItsWindowOnTheConsoleUsersDisplay) {
  logon();
  const QString sender = "<i>Tess</i> & Co [*] %1";
  const QString title = "Message from " + sender;
  // The window is opened by a work process the daemon starts for the message; one that misses its start and
  // connection waits (an instrumented build on a loaded machine) drops the message without a word, as for a
  // viewer, who would send it again. So the test sends again, a few times at most, until the window shows.
  constexpr int kTries = 5;
  constexpr int kWindowWaitMs = 30000;
  bool opened = false;
  for (int i = 0; i < kTries && !opened; ++i) {
    // The viewer sends the lines as quoted comma text.
    EXPECT_FALSE(command({"\"<b>hi</b> & bye\",\"second line\"", sender, "16"}).hasResult);
    opened = testsupport::eventually([&] { return windowTitles().contains(title); }, kWindowWaitMs);
  }
  EXPECT_TRUE(opened) << windowTitles().join('|').toStdString() << techLog().toStdString();
  EXPECT_TRUE(
      testsupport::eventually([&] { return userLog().contains("Text message. From: " + sender + ". IP: 127.0.0.1"); }));
  // The window outlives the request: it stays until the user closes it.
  EXPECT_TRUE(windowTitles().contains(title));
  // Its text area looks exactly like a window of ours given the text as it was sent, and unlike one given the
  // text as markup would have rendered it. Either window's first paint may reach the server late on a loaded
  // machine, so the probe looks again until they match.
  const qulonglong id = testsupport::windowId(fDisplay, title);
  ASSERT_NE(id, 0u);
  const auto sameAsSent = [&] { return probe(fDisplay, id, "<b>hi</b> & bye\nsecond line", sender) == 0; };
  EXPECT_TRUE(testsupport::eventually(sameAsSent, 120000));
  EXPECT_EQ(probe(fDisplay, id, "hi & bye\nsecond line", sender), 1);

  ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/console_user", "loginwindow\n"));
  const QString dropped = "Text message: no active user session, message is not shown.";
  // The host notices the new console user on its own schedule: messages sent before that are still shown.
  ASSERT_TRUE(testsupport::eventually([&] {
    command({"again", "Probe", "16"});
    return techLog().contains(dropped);
  }));
  // From then on, a message is dropped and opens no window.
  const qsizetype droppedBefore = techLog().count(dropped);
  command({"again", "Ann", "16"});
  EXPECT_TRUE(testsupport::eventually([&] { return techLog().count(dropped) > droppedBefore; }));
  EXPECT_FALSE(windowTitles().contains("Message from Ann"));
}

// More messages from one viewer session than it may have windows open: the console session's one message process
// shows the first ones, the rest are dropped and logged, and no further work process is started for them.
TEST_F(DaemonSessionEndToEnd, MessagesShareOneProcessAndEachViewerSessionIsCapped) {
  logon();
  constexpr int kCap = ui::kMaxWindowsPerViewerSession;
  constexpr int kPastTheCap = 3;
  // As above: a message whose work process missed its waits is lost without a word, and the viewer sends it again.
  constexpr int kTries = 5;
  constexpr int kWaitMs = 45000;
  const auto send = [&](int i) { command({QStringLiteral("message %1").arg(i), QStringLiteral("S%1").arg(i), "16"}); };
  const auto sendUntil = [&](int i, const std::function<bool()>& done) {
    bool happened = false;
    for (int t = 0; t < kTries && !happened; ++t) {
      send(i);
      happened = testsupport::eventually(done, kWaitMs);
    }
    return happened;
  };
  // Up to the cap each message opens its window.
  for (int i = 1; i <= kCap; ++i) {
    const QString title = QStringLiteral("Message from S%1").arg(i);
    ASSERT_TRUE(sendUntil(i, [&] { return windowTitles().contains(title); }))
        << i << " " << windowTitles().join('|').toStdString() << techLog().toStdString();
  }
  // Past it every message is dropped and logged.
  const QString dropped =
      QStringLiteral("already has %1 message windows open, message is not shown.").arg(kCap);
  for (int i = kCap + 1; i <= kCap + kPastTheCap; ++i) {
    const qsizetype before = techLog().count(dropped);
    EXPECT_TRUE(sendUntil(i, [&] { return techLog().count(dropped) > before; })) << i;
  }
  const auto shown = [&] {
    return windowTitles().filter(QRegularExpression(QStringLiteral("^Message from S\\d+$"))).size();
  };
  EXPECT_EQ(shown(), kCap) << windowTitles().join('|').toStdString();
  EXPECT_EQ(testsupport::childProcessesWith(fAgent.processId(), "-work").size(), 1);
  for (int i = kCap + 1; i <= kCap + kPastTheCap; ++i) {
    EXPECT_FALSE(windowTitles().contains(QStringLiteral("Message from S%1").arg(i)));
  }
  // The user closes one window: the cap counts the windows open, so the session's next message opens its window
  // in the same process.
  const qulonglong first = testsupport::windowId(fDisplay, QStringLiteral("Message from S1"));
  ASSERT_NE(first, 0u);
  ASSERT_TRUE(askToClose(fDisplay, first));
  ASSERT_TRUE(testsupport::eventually([&] { return !windowTitles().contains(QStringLiteral("Message from S1")); }))
      << windowTitles().join('|').toStdString();
  const int next = kCap + kPastTheCap + 1;
  const QString nextTitle = QStringLiteral("Message from S%1").arg(next);
  EXPECT_TRUE(sendUntil(next, [&] { return windowTitles().contains(nextTitle); }))
      << windowTitles().join('|').toStdString() << techLog().toStdString();
  EXPECT_EQ(shown(), kCap) << windowTitles().join('|').toStdString();
  EXPECT_EQ(testsupport::childProcessesWith(fAgent.processId(), "-work").size(), 1);
}

// Through the daemon: the console session's message process shows the line's beginning and the note, and a short
// message sent after it opens its window too (the process is not stuck laying the line out).
TEST_F(DaemonSessionEndToEnd, AVeryLongOneLineMessageShowsAtOnceWithANote) {
  logon();
  const QString line = longLine();
  const QString file = longLineFile(line);
  ASSERT_FALSE(file.isEmpty());
  const QString title = QStringLiteral("Message from Long");
  // As above: a message whose work process missed its waits is lost without a word, and the viewer sends it again.
  constexpr int kTries = 5;
  const auto sendUntilShown = [&](const QString& text, const QString& sender) {
    bool opened = false;
    for (int i = 0; i < kTries && !opened; ++i) {
      command({text, sender, "16"});
      opened = testsupport::eventually([&] { return windowTitles().contains("Message from " + sender); },
                                       kLongShowWaitMs);
    }
    return opened;
  };
  QElapsedTimer sent;
  sent.start();
  ASSERT_TRUE(sendUntilShown(asCommaText(line), QStringLiteral("Long"))) << windowTitles().join('|').toStdString();
  std::fprintf(stderr, "A %lld-character line through the daemon showed %lld ms after it was sent.\n",
               static_cast<long long>(kLongLineChars), static_cast<long long>(sent.elapsed()));
  EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(kCutLine); }));
  // The window looks like one of ours given the whole line: its beginning, and the note that the rest was cut.
  const qulonglong id = testsupport::windowId(fDisplay, title);
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(testsupport::eventually([&] { return probe(fDisplay, id, "@" + file, "Long") == 0; }, 120000));
  // The process that shows it still opens the next message's window.
  EXPECT_TRUE(sendUntilShown(QStringLiteral("short"), QStringLiteral("Short"))) << windowTitles().join('|').toStdString();
}

// Through the agent, which shows its windows itself: the long line's window and a short message sent after it both
// show at once.
class LongMessageOnAgent : public cmdtest::CommandEndToEnd {
 protected:
  void SetUp() override {
    cmdtest::CommandEndToEnd::SetUp();
    if (IsSkipped()) return;
    testsupport::startXvfbForTest(fXvfb, QStringLiteral("1280x800x24"));
    if (HasFatalFailure() || IsSkipped()) return;
    fHostEnvironment.insert(QStringLiteral("DISPLAY"), fXvfb.display());
    fHostEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  }
  void TearDown() override {
    cmdtest::CommandEndToEnd::TearDown();
    fXvfb.stop();
  }
  testsupport::TXvfbServer fXvfb;
};

TEST_F(LongMessageOnAgent, AVeryLongOneLineMessageShowsAtOnceWithANote) {
  startHost(0);
  logon();
  const QString line = longLine();
  const QString file = longLineFile(line);
  ASSERT_FALSE(file.isEmpty());
  QElapsedTimer sent;
  sent.start();
  EXPECT_FALSE(command({asCommaText(line), QStringLiteral("Long"), "16"}).hasResult);
  EXPECT_FALSE(command({QStringLiteral("short"), QStringLiteral("Short"), "16"}).hasResult);
  const QString display = fXvfb.display();
  const bool shown = testsupport::eventually(
      [&] {
        const QStringList titles = testsupport::windowTitles(display);
        return titles.contains(QStringLiteral("Message from Long")) && titles.contains(QStringLiteral("Message from Short"));
      },
      kLongShowWaitMs);
  ASSERT_TRUE(shown) << testsupport::windowTitles(display).join('|').toStdString();
  std::fprintf(stderr, "A %lld-character line through the agent showed %lld ms after it was sent.\n",
               static_cast<long long>(kLongLineChars), static_cast<long long>(sent.elapsed()));
  EXPECT_TRUE(techLog().contains(kCutLine));
  // The windows open at one place, the newest on top: the probe looks at one more long message's window, which
  // nothing covers.
  EXPECT_FALSE(command({asCommaText(line), QStringLiteral("Top"), "16"}).hasResult);
  ASSERT_TRUE(testsupport::eventually(
      [&] { return testsupport::windowTitles(display).contains(QStringLiteral("Message from Top")); }, kLongShowWaitMs));
  const qulonglong id = testsupport::windowId(display, QStringLiteral("Message from Top"));
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(testsupport::eventually([&] { return probe(display, id, "@" + file, "Top") == 0; }, 120000));
}

// The agent on a real X display, as above.
class MessagesOnAgent : public LongMessageOnAgent {};

// A viewer with the Communication right alone sends a sender's name as long as one request carries (16 MiB of
// UTF-8, in one-byte and in two-byte characters). The agent sets the window's title through the X server in one
// request, which the server refuses past its maximum: the name is cut before, the window shows, and the agent
// still serves another viewer. A name of markup and a direction override is shown as its text.
TEST_F(MessagesOnAgent, ASenderAtTheBoundShowsACutTitleAndTheAgentLives) {
  constexpr uint32_t kCommunicationRight = 0x20;
  const QString user = QStringLiteral("talker");
  startHostWith([&](THostOptSecurity& s) {
    s.auth_kind = THostOptSecurity::akUserList;
    auto* entry = new TUserPwdAccessItem();
    entry->user_name = user;
    entry->password = THostOptSecurity::makePasswordHash(cmdtest::kPassword);
    entry->access_mask = kCommunicationRight;
    s.my_user_access_list.addItem(entry);
  });
  logon(2, user);
  const QString ellipsis(QChar(0x2026));
  struct Case {
    const char* name;
    QString sender;
    QString title;
  };
  const Case kCases[] = {
      {"one-byte characters", QString(TTextMessage::kMaxTextBytes, QLatin1Char('a')),
       "Message from " + QString(kMaxPeerTextShown, QLatin1Char('a')) + ellipsis},
      {"two-byte characters", QString(TTextMessage::kMaxTextBytes / 2, QChar(0xE9)),
       "Message from " + QString(kMaxPeerTextShown, QChar(0xE9)) + ellipsis},
      // Shown as sent, save the direction override, which becomes one visible mark. (The request's list is one
      // item a line, so a sender's name holds no line feed.)
      {"markup, a comment and an override", QString::fromUtf16(u"<b>x</b><!--\u202eevil"),
       QString::fromUtf16(u"Message from <b>x</b><!--\ufffdevil")},
  };
  const QString display = fXvfb.display();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(command({QStringLiteral("hi"), c.sender, "16"}, kLongShowWaitMs).hasResult);
    EXPECT_TRUE(testsupport::eventually([&] { return messageWindowNames(display).contains(c.title); }, kLongShowWaitMs))
        << messageWindowNames(display).join('|').left(2000).toStdString() << techLog().right(4000).toStdString();
    ASSERT_EQ(fProcess.state(), QProcess::Running) << techLog().right(4000).toStdString();
  }
  // Another viewer logs on and is answered.
  logon(2, user);
  EXPECT_EQ(command({QStringLiteral("still here"), "1"}).strings, (QStringList{"still here", "1"}));
}

// Messages from more viewer sessions than the agent shows windows for: each session stops at its own cap, the
// sessions of one address (a viewer that logs on again) at the address's, and all of them at the host's.
TEST_F(MessagesOnAgent, WindowsStopAtTheSessionTheAddressAndTheHostCap) {
  startHost(0);
  const QString display = fXvfb.display();
  const auto shownCount = [&] {
    return testsupport::windowTitles(display)
        .filter(QRegularExpression(QStringLiteral("^Message from S\\d+-\\d+$")))
        .size();
  };
  const QString sessionLine =
      QStringLiteral("already has %1 message windows open").arg(ui::kMaxWindowsPerViewerSession);
  const QString sourceLine = QStringLiteral("already have %1 message windows open").arg(ui::kMaxWindowsPerSource);
  const QString hostLine = QStringLiteral("%1 message windows are open on this host").arg(ui::kMaxOpenWindows);
  int session = 0;
  // Sends one message more than a session may show, from a new session at `from`; the cap lines each drop wrote.
  const auto sessionOfMessages = [&](const QString& from) {
    logon(1, QString(), from);
    ++session;
    const QString before = techLog();
    for (int i = 1; i <= ui::kMaxWindowsPerViewerSession + 1; ++i)
      EXPECT_FALSE(command({QStringLiteral("message"), QStringLiteral("S%1-%2").arg(session).arg(i), "16"}).hasResult);
    const QString added = techLog().mid(before.size());
    return QList<qsizetype>{added.count(sessionLine), added.count(sourceLine), added.count(hostLine)};
  };
  using Lines = QList<qsizetype>;
  // One address: its first sessions fill their own caps, then the address's cap stops the next.
  const int sessionsPerSource = ui::kMaxWindowsPerSource / ui::kMaxWindowsPerViewerSession;
  for (int i = 0; i < sessionsPerSource; ++i) EXPECT_EQ(sessionOfMessages("127.0.2.1"), (Lines{1, 0, 0}));
  EXPECT_EQ(sessionOfMessages("127.0.2.1"), (Lines{0, ui::kMaxWindowsPerViewerSession + 1, 0}));
  // Other addresses until the host's cap, which then stops everyone.
  int address = 1;
  for (int open = ui::kMaxWindowsPerSource; open < ui::kMaxOpenWindows; open += ui::kMaxWindowsPerViewerSession)
    EXPECT_EQ(sessionOfMessages(QStringLiteral("127.0.2.%1").arg(++address)), (Lines{1, 0, 0}));
  EXPECT_EQ(sessionOfMessages(QStringLiteral("127.0.2.%1").arg(++address)),
            (Lines{0, 0, ui::kMaxWindowsPerViewerSession + 1}));
  EXPECT_TRUE(testsupport::eventually([&] { return shownCount() == ui::kMaxOpenWindows; }, kLongShowWaitMs))
      << shownCount();
  EXPECT_EQ(shownCount(), ui::kMaxOpenWindows) << testsupport::windowTitles(display).join('|').toStdString();
}

}  // namespace
