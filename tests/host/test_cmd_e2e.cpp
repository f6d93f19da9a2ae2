// The real kelvane-host and the scripted viewer on loopback: a logon, then commands on command-channel
// connections proved with the session key.
#include "tests/common/log_peer_text.h"
#include "tests/common/test_support.h"
#include "tests/host/test_cmd_e2e_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <thread>

using cmdtest::CommandEndToEnd;
using viewer::TCommandReply;
using viewer::TScriptedViewer;

TEST_F(CommandEndToEnd, EchoKeepAliveAndUnknownCommands) {
  startHost(0);
  logon();
  TCommandReply reply = command({"abc", "1"});
  EXPECT_TRUE(reply.hasResult);
  EXPECT_EQ(reply.strings, (QStringList{"abc", "1"}));
  reply = command({"5"});
  EXPECT_EQ(reply.strings, QStringList{"5"});
  reply = command({"7"});
  EXPECT_TRUE(reply.finished);
  EXPECT_FALSE(reply.hasResult);
  EXPECT_TRUE(userLog().contains(QStringLiteral("Command session started. IP: 127.0.0.1")));

  EXPECT_TRUE(closedSilentlyAfter(viewer::commandRequest(fKey, {"x", "abc"})));
  EXPECT_TRUE(closedSilentlyAfter(viewer::commandRequest(fKey, {"x", "0"})));
  EXPECT_TRUE(closedSilentlyAfter(hosttest::be32(0)));
  EXPECT_TRUE(closedSilentlyAfter(hosttest::be32((16 << 20) + 1)));
  EXPECT_TRUE(testsupport::eventually(
      [&] { return techLog().contains(QStringLiteral("request block of 16777217 bytes refused")); }));
  // The session outlives every refused request.
  EXPECT_EQ(command({"still", "1"}).strings, (QStringList{"still", "1"}));
}

TEST_F(CommandEndToEnd, PowerAndTextWhenAllowed) {
  // The agent is in the user's session: it locks itself, here through logind's tool (no login library).
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/loginctl"));
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/systemctl"));
  startHost(0);
  logon();
  EXPECT_FALSE(command({"3", "12"}).hasResult);
  EXPECT_FALSE(command({"5", "12"}).hasResult);
  EXPECT_FALSE(command({"hello,there", "tester", "16"}).hasResult);
  // The actions and their log lines may land after the replies on a loaded machine.
  const QStringList expectedCalls{"/usr/bin/loginctl|lock-session", "/usr/bin/systemctl|suspend"};
  testsupport::eventually([&] {
    const QString user = userLog();
    return hosttest::recordedToolCalls() == expectedCalls && user.contains(QStringLiteral("Text message. From:"));
  });
  const QString user = userLog();
  EXPECT_TRUE(user.contains(QStringLiteral("Power control. Action: 3, param: 0. IP: 127.0.0.1")));
  EXPECT_TRUE(user.contains(QStringLiteral("Power control. Action: 5, param: 0. IP: 127.0.0.1")));
  EXPECT_TRUE(user.contains(QStringLiteral("Text message. From: tester. IP: 127.0.0.1")));
  EXPECT_EQ(hosttest::recordedToolCalls(), expectedCalls);
  const QString tech = techLog();
  EXPECT_FALSE(tech.contains(QStringLiteral("not available in this build")));
  EXPECT_FALSE(tech.contains(QStringLiteral("TPowerControl::applyAction")));
}

// An action that is not a plain decimal number never falls back to 0 (restart), and a number that names no action
// is not logged as one done: nothing runs, the user log says what came, and the viewer's answer is the same as for
// any action.
TEST_F(CommandEndToEnd, AnActionThatIsNotANumberRunsNothing) {
  for (const char* tool : {"/usr/bin/systemctl", "/usr/bin/loginctl", "/usr/bin/xset"})
    ASSERT_TRUE(hosttest::installRecordingTool(tool));
  startHost(0);
  logon();
  const QStringList notActions{"abc", "99999999999", "", " 1", "+1", "1.0", "0x1", "2147483648", "-", "1 "};
  // Numbers, but no action's.
  const QStringList outOfRange{"8", "9", "-1", "2147483647", "-2147483648"};
  for (const QString& action : notActions + outOfRange) {
    SCOPED_TRACE(action.toStdString());
    const TCommandReply reply = command({action, "0", "12"});
    EXPECT_TRUE(reply.finished);
    EXPECT_FALSE(reply.hasResult);
  }
  // A real action after them: once it has run, every one before it has been handled.
  EXPECT_FALSE(command({"4", "12"}).hasResult);
  EXPECT_TRUE(testsupport::eventually([] { return !hosttest::recordedToolCalls().isEmpty(); }));
  EXPECT_EQ(hosttest::recordedToolCalls(), QStringList{"/usr/bin/systemctl|suspend"});
  const QString user = userLog();
  for (const QString& action : notActions) {
    EXPECT_TRUE(user.contains(
        QStringLiteral("Power control. Action \"%1\" is not a number, nothing done. IP: 127.0.0.1").arg(action)))
        << action.toStdString();
  }
  for (const QString& action : outOfRange) {
    EXPECT_TRUE(user.contains(
        QStringLiteral("Power control. Action %1 is not an action, nothing done. IP: 127.0.0.1").arg(action)))
        << action.toStdString();
  }
  EXPECT_FALSE(user.contains(QStringLiteral("Power control. Action: 0")));
  EXPECT_FALSE(user.contains(QStringLiteral("Power control. Action: 9")));
  EXPECT_FALSE(user.contains(QStringLiteral("Power control. Action: -1")));
}

// A viewer's text in the command lines the user log keeps (a message's sender, an action that is not a number)
// stays one line read in its own order, whatever direction controls or markup it carries. (A request's list is
// one item a line, so no item holds a line break.)
TEST_F(CommandEndToEnd, ASendersNameOrAnActionStaysInertInTheLog) {
  startHost(0);
  logon();
  for (const testsupport::TLogPeerText& text : testsupport::logPeerTexts()) {
    if (text.sent.contains(QLatin1Char('\n'))) continue;
    SCOPED_TRACE(text.name);
    EXPECT_FALSE(command({QStringLiteral("hi"), text.sent, "16"}).hasResult);
    EXPECT_FALSE(command({text.sent, "0", "12"}).hasResult);
    EXPECT_TRUE(testsupport::eventually([&] {
      const QString log = userLog();
      return log.contains(QRegularExpression(QStringLiteral("Text message[^\\n]*\\. From: ") +
                                             QRegularExpression::escape(text.logged) +
                                             QStringLiteral("\\. IP: 127\\.0\\.0\\.1\\n"))) &&
             log.contains("Power control. Action \"" + text.logged + "\" is not a number, nothing done. IP: 127.0.0.1\n");
    })) << userLog().toStdString();
  }
  EXPECT_EQ(testsupport::logPeerTextLeaks(userLog() + techLog()), QStringList());
}

TEST_F(CommandEndToEnd, PowerAndTextWhenDisabled) {
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/systemctl"));
  startHost(0x80 | 0x2000);
  logon();
  EXPECT_FALSE(command({"1", "12"}).hasResult);
  EXPECT_FALSE(command({"hello", "tester", "16"}).hasResult);
  const QString user = userLog();
  EXPECT_TRUE(user.contains(QStringLiteral("Power control denied (mode disabled: 1, right allowed: 1). IP: 127.0.0.1")));
  EXPECT_TRUE(user.contains(QStringLiteral("Text message denied (mode disabled: 1, right allowed: 1). IP: 127.0.0.1")));
  EXPECT_FALSE(user.contains(QStringLiteral("Power control. Action")));
  EXPECT_TRUE(hosttest::recordedToolCalls().isEmpty());
}

// Ctrl-C while a power tool the agent runs hangs: the stop ends the tool (and what it started) first, instead of
// waiting for the tool's time limit, and the agent leaves in order.
TEST_F(CommandEndToEnd, CtrlCWhileAPowerToolHangsEndsTheToolFirst) {
  // It notes that it runs, then waits an hour in a child of its own.
  ASSERT_TRUE(testsupport::writeSysrootFile(QStringLiteral("/usr/bin/loginctl"),
                                            "#!/bin/sh\n"
                                            "echo \"$$\" >> \"$KELVANE_SYSROOT/hung_tools\"\n"
                                            "sleep 3600\n"));
  ASSERT_TRUE(QFile::setPermissions(testsupport::sysroot() + "/usr/bin/loginctl",
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  startHost(0);
  logon();
  // The lock runs logind's tool; its answer may come only once the tool has ended, or never.
  std::thread asker([this] {
    const QByteArray request = viewer::commandRequest(fKey, {"3", "12"});
    TScriptedViewer v;
    int found = -1;
    bool hostProved = false;
    if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) || !v.sendPreamble(viewer::kChannelCommand, fId) ||
        !v.proveSession(fKey, found, hostProved) || !v.writeBytes(request))
      return;
    TCommandReply reply;
    viewer::readCommandReply(v, fKey, reply);
  });
  const auto toolRuns = [] { return QFile::exists(testsupport::sysroot() + "/hung_tools"); };
  const bool ran = testsupport::eventually(toolRuns);
  ::kill(pid_t(fProcess.processId()), SIGINT);
  const bool ended = fProcess.waitForFinished(120000);
  asker.join();
  ASSERT_TRUE(ran) << "the tool never ran";
  ASSERT_TRUE(ended);
  EXPECT_EQ(fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(fProcess.exitCode(), 0);
  EXPECT_FALSE(techLog().contains(QStringLiteral("did not end within"))) << "the stop waited for the tool's limit";
}
