// The real kelvane-host (agent role) and the scripted viewer on the screen channel: the start and the
// configuration exchange, idle notices from the work process the channel started, the stop, access refusal,
// view-only sessions, refused lengths, and a work process killed under a running channel.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <sys/stat.h>

#include <csignal>

#include "tests/common/test_support.h"
#include "tests/host/test_cmd_e2e_fixture.h"
#include "tests/viewer/screen_wire.h"

namespace {

using viewer::THostCommand;
using viewer::TScreenViewer;
using viewer::TScriptedViewer;
using viewer::TWireScreenConfig;

constexpr int kCommandWaitMs = 20000;

// The work processes the agent `parent` runs right now (children with the work role's option).
QList<qint64> workChildren(qint64 parent) { return testsupport::childProcessesWith(parent, "-work"); }

class ScreenEndToEnd : public cmdtest::CommandEndToEnd {
 protected:
  // A proved screen connection; `verdict` is what the host answered to the access check.
  void openScreen(TScriptedViewer& v, int& verdict) {
    int found = -1;
    bool hostProved = false;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelScreen, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    TScreenViewer screen(v, fKey);
    ASSERT_TRUE(screen.readVerdict(verdict));
  }

  // Open, allowed, configuration exchanged.
  void startScreen(TScriptedViewer& v, TScreenViewer& screen, TWireScreenConfig& hostConfig,
                   const TWireScreenConfig& ours = TWireScreenConfig()) {
    int verdict = -1;
    openScreen(v, verdict);
    ASSERT_EQ(verdict, 1);
    ASSERT_TRUE(screen.exchangeConfig(hostConfig, ours));
  }

  bool waitForLog(const QString& text, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      if (techLog().contains(text) || userLog().contains(text)) return true;
      QThread::msleep(100);
    }
    return false;
  }
};

}  // namespace

TEST_F(ScreenEndToEnd, StartIdleNoticesAndStop) {
  startHost(0);
  logon();
  TScriptedViewer v;
  v.setTimeoutMs(kCommandWaitMs);
  TScreenViewer screen(v, fKey);
  TWireScreenConfig host;
  startScreen(v, screen, host);
  // The work process answered the size request; every other field is left at zero.
  EXPECT_GT(host.screen_width, 0u);
  EXPECT_GT(host.screen_height, 0u);
  EXPECT_EQ(host.flags, 0);
  EXPECT_EQ(host.codec_type, 0);
  ASSERT_EQ(workChildren(fProcess.processId()).size(), 1);

  // With nothing captured the viewer hears that nothing changed, again and again.
  THostCommand command;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(screen.waitForCommand(viewer::kScreenIdle, command, kCommandWaitMs));
  // Acknowledgements, pauses, ignored words and unknown codes keep the channel open.
  ASSERT_TRUE(screen.sendAck());
  ASSERT_TRUE(screen.sendWordValue(viewer::kViewerPause, 1));
  ASSERT_TRUE(screen.sendEvents(viewer::inputEvent(1, 10, 10)));
  ASSERT_TRUE(screen.sendWordValue(viewer::kViewerPause, 0));
  ASSERT_TRUE(screen.sendWordValue(8, 5));
  ASSERT_TRUE(screen.sendWord(10));
  ASSERT_TRUE(screen.waitForCommand(viewer::kScreenIdle, command, kCommandWaitMs));

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kCommandWaitMs));
  EXPECT_TRUE(userLog().contains(QStringLiteral("Remote screen session started. IP: 127.0.0.1")));
  EXPECT_FALSE(userLog().contains(QStringLiteral("view only")));
  // The channel's work process is asked to leave with the channel.
  QElapsedTimer timer;
  timer.start();
  while (!workChildren(fProcess.processId()).isEmpty() && timer.elapsed() < kCommandWaitMs) QThread::msleep(100);
  EXPECT_TRUE(workChildren(fProcess.processId()).isEmpty());
  // The host still serves the session afterwards.
  EXPECT_EQ(CommandEndToEnd::command({"again", "1"}).strings, (QStringList{"again", "1"}));
}

TEST_F(ScreenEndToEnd, RefusedWithoutTheScreen) {
  startHost(0x2);
  logon();
  TScriptedViewer v;
  int verdict = -1;
  openScreen(v, verdict);
  EXPECT_EQ(verdict, 0);
  EXPECT_TRUE(v.waitForHostClose(kCommandWaitMs));
  EXPECT_TRUE(testsupport::eventually(
      [&] { return userLog().contains(QStringLiteral("Remote screen denied. IP: 127.0.0.1")); }));
  EXPECT_TRUE(workChildren(fProcess.processId()).isEmpty());
}

TEST_F(ScreenEndToEnd, ViewOnlyWhenRemoteControlIsDisabled) {
  startHost(0x1);
  logon();
  TScriptedViewer v;
  v.setTimeoutMs(kCommandWaitMs);
  TScreenViewer screen(v, fKey);
  TWireScreenConfig host;
  startScreen(v, screen, host);
  ASSERT_TRUE(waitForLog(QStringLiteral("Remote control is disabled for this session, view only (mode disabled: 1, "
                                        "right allowed: 1). IP: 127.0.0.1"),
                         kCommandWaitMs));
  // Ctrl+Alt+Del is noted and, view only, never forwarded.
  ASSERT_TRUE(screen.sendEvents(viewer::inputEvent(8) + viewer::inputEvent(1, 5, 5)));
  EXPECT_TRUE(waitForLog(QStringLiteral("Ctrl+Alt+Del requested by Viewer (remote control disabled): not supported on "
                                        "this platform, ignored. IP: 127.0.0.1"),
                         kCommandWaitMs));
  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kCommandWaitMs));
}

TEST_F(ScreenEndToEnd, RefusedLengthsEndTheChannel) {
  startHost(0);
  logon();
  struct Case {
    const char* name;
    bool inConfig;
    qint64 configLength;
    QByteArray afterStart;
  };
  const Case cases[] = {
      {"configuration past its cap", true, (1 << 20) + 1, {}},
      {"negative configuration length", true, -1, {}},
      {"event packet past its cap", false, 0, hosttest::be32(4) + hosttest::be32((1 << 20) + 1)},
      {"message that does not decrypt", false, 0, hosttest::be32(13) + hosttest::be32(3) + "abc"},
      // A message over the clipboard's limit is passed over, but only up to the hard cap.
      {"message past the hard cap", false, 0, hosttest::be32(13) + hosttest::be32((64 << 20) + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TScriptedViewer v;
    v.setTimeoutMs(kCommandWaitMs);
    TScreenViewer screen(v, fKey);
    int verdict = -1;
    openScreen(v, verdict);
    ASSERT_EQ(verdict, 1);
    if (c.inConfig) {
      qint32 ready = -1;
      qint64 length = 0;
      QByteArray document;
      ASSERT_TRUE(v.readInt32(ready, true));
      ASSERT_TRUE(v.readInt64(length, false));
      ASSERT_TRUE(v.readBytes(length, document));
      ASSERT_TRUE(screen.sendRawConfig(c.configLength, QByteArray()));
    } else {
      TWireScreenConfig host;
      ASSERT_TRUE(screen.exchangeConfig(host, TWireScreenConfig()));
      ASSERT_TRUE(v.writeBytes(c.afterStart));
    }
    EXPECT_TRUE(v.waitForHostClose(kCommandWaitMs));
  }
  EXPECT_TRUE(testsupport::eventually(
      [&] { return techLog().contains(QStringLiteral("command 4 with a payload of 1048577 bytes refused")); }));
  EXPECT_EQ(command({"alive", "1"}).strings, (QStringList{"alive", "1"}));
}

TEST_F(ScreenEndToEnd, KilledWorkProcessIsReplacedWhileTheChannelStaysOpen) {
  startHost(0);
  logon();
  TScriptedViewer v;
  v.setTimeoutMs(kCommandWaitMs);
  TScreenViewer screen(v, fKey);
  TWireScreenConfig host;
  startScreen(v, screen, host);
  THostCommand command;
  ASSERT_TRUE(screen.waitForCommand(viewer::kScreenIdle, command, kCommandWaitMs));
  const QList<qint64> before = workChildren(fProcess.processId());
  ASSERT_EQ(before.size(), 1);
  ASSERT_EQ(::kill(pid_t(before.first()), SIGKILL), 0);

  // A new work process comes up for the same channel, and the channel keeps talking to the viewer.
  QElapsedTimer timer;
  timer.start();
  QList<qint64> after;
  while (timer.elapsed() < 30000) {
    after = workChildren(fProcess.processId());
    after.removeAll(before.first());
    if (!after.isEmpty()) break;
    // Reading keeps the channel's writes flowing while we wait.
    ASSERT_TRUE(screen.readCommand(command));
  }
  ASSERT_EQ(after.size(), 1);
  ASSERT_TRUE(screen.sendAck());
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(screen.waitForCommand(viewer::kScreenIdle, command, kCommandWaitMs));
  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kCommandWaitMs));
}

TEST_F(ScreenEndToEnd, LockAtTheEndOnlyWhenAskedWithControl) {
  // The agent runs in the user's session and locks it itself, here through logind's tool (no login library).
  const QStringList locked{QStringLiteral("/usr/bin/loginctl|lock-session")};
  struct Case {
    const char* name;
    uint32_t disabledModes;
    int configFlags;
    QByteArray laterEvents;
    bool locks;
  };
  const Case cases[] = {
      {"asked in the configuration", 0, 0x40, {}, true},
      {"asked by a capture-flags event", 0, 0, viewer::inputEvent(7, 0, 0, 0, 0x41), true},
      {"asked, then withdrawn", 0, 0x40, viewer::inputEvent(7, 0, 0, 0, 0x01), false},
      {"not asked", 0, 0x01, {}, false},
      {"view only may not ask", 0x1, 0x40, viewer::inputEvent(7, 0, 0, 0, 0x40), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The sysroot outlives the cases: each one starts from an empty record.
    QFile::remove(qEnvironmentVariable("KELVANE_SYSROOT") + "/tool_calls");
    ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/loginctl"));
    startHost(c.disabledModes);
    logon();
    TScriptedViewer v;
    v.setTimeoutMs(kCommandWaitMs);
    TScreenViewer screen(v, fKey);
    TWireScreenConfig host;
    TWireScreenConfig ours;
    ours.flags = c.configFlags;
    startScreen(v, screen, host, ours);
    if (!c.laterEvents.isEmpty()) {
      ASSERT_TRUE(screen.sendEvents(c.laterEvents));
    }
    THostCommand command;
    ASSERT_TRUE(screen.waitForCommand(viewer::kScreenIdle, command, kCommandWaitMs));
    ASSERT_TRUE(screen.sendStop());
    // The channel locks before it lets the connection go, so the tool has run once the host has closed.
    ASSERT_TRUE(v.waitForHostClose(kCommandWaitMs));
    EXPECT_EQ(hosttest::recordedToolCalls(), c.locks ? locked : QStringList());
    EXPECT_FALSE(techLog().contains(QStringLiteral("TPowerControl::applyAction")));
    fProcess.kill();
    fProcess.waitForFinished();
    QDir(hosttest::agentFolder() + "log").removeRecursively();
  }
}

// The sockets of every process of the host under this test's sysroot.
static QStringList socketsUnder(const QString& root) {
  QStringList found;
  QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISSOCK(st.st_mode)) found.append(path);
  }
  return found;
}

// A screen session whose work process dies and is replaced, then the agent's interactive stop (Ctrl-C): the
// work processes and the agent leave no socket file behind, whichever way each ended.
TEST_F(ScreenEndToEnd, NoSocketRemainsAfterAScreenSessionAndTheAgentsStop) {
  startHost(0);
  logon();
  {
    TScriptedViewer v;
    v.setTimeoutMs(kCommandWaitMs);
    TScreenViewer screen(v, fKey);
    TWireScreenConfig host;
    startScreen(v, screen, host);
    THostCommand command;
    ASSERT_TRUE(screen.waitForCommand(viewer::kScreenIdle, command, kCommandWaitMs));
    const QList<qint64> before = workChildren(fProcess.processId());
    ASSERT_EQ(before.size(), 1);
    ASSERT_EQ(::kill(pid_t(before.first()), SIGKILL), 0);
    QList<qint64> after;
    ASSERT_TRUE(testsupport::eventually(
        [&] {
          after = workChildren(fProcess.processId());
          after.removeAll(before.first());
          // Reading keeps the channel's writes flowing while we wait.
          return !after.isEmpty() || !screen.readCommand(command);
        },
        60000));
    ASSERT_EQ(after.size(), 1);
    ASSERT_TRUE(screen.sendAck());
    ASSERT_TRUE(screen.waitForCommand(viewer::kScreenIdle, command, kCommandWaitMs));
    ASSERT_TRUE(screen.sendStop());
    EXPECT_TRUE(v.waitForHostClose(kCommandWaitMs));
  }
  // A second session is still open when the agent stops.
  TScriptedViewer open;
  open.setTimeoutMs(kCommandWaitMs);
  TScreenViewer screen(open, fKey);
  TWireScreenConfig host;
  startScreen(open, screen, host);
  THostCommand command;
  ASSERT_TRUE(screen.waitForCommand(viewer::kScreenIdle, command, kCommandWaitMs));

  ASSERT_EQ(::kill(pid_t(fProcess.processId()), SIGINT), 0);
  ASSERT_TRUE(fProcess.waitForFinished(120000));
  EXPECT_EQ(fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(socketsUnder(testsupport::sysroot()).join(QLatin1Char(' ')).toStdString(), "");
}
