// A text message from the scripted viewer through the real daemon: the daemon has the user's session agent start
// a work process on the user's display, which opens the message window there; with the login window at the
// console the message is dropped and the technical log says so.
#include <QRegularExpression>

#include <functional>

#include "tests/host/daemon_session_fixture.h"
#include "ui/text_messages.h"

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
}

}  // namespace
