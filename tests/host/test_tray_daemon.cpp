// The daemon's tray end to end: the scripted host program as the daemon, a test user at the console (the
// console-user stand-in file) and that user's real session agent, which starts the tray in the user's session.
// Run as root the test user is "nobody" (the daemon starts no tray for root); otherwise it is this test's user.
#include <gtest/gtest.h>

#include <algorithm>

#include <QLocalSocket>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "host/host_tray_module.h"
#include "tests/common/console_user.h"
#include "tests/common/host_programs.h"
#include "tests/host/host_test_support.h"
#include "tests/host/tray_test_support.h"

using namespace traytest;

namespace {

// The daemon waits 5 s before a launch and 5 s after it, and its watchdog ticks every 5 s.
constexpr int kTrayWaitMs = 120000;

using hosttest::globalFolder;

struct CloseCase {
  const char* name;
  int code;
  int status;
  const char* logged;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class DaemonTrayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(fUser.name.isEmpty());
    {
      THostOpt options(globalFolder() + THostOpt::OptionsFileName);
      options.general.port = hosttest::freePort();
      ASSERT_TRUE(options.save(true));
    }
    ASSERT_TRUE(fUser.settle());
  }

  void TearDown() override {
    fSessionAgent.reset();
    fUser.removeInstanceRecords();
  }

  // The session agent of the test user; its environment reaches the tray it starts.
  void startSessionAgent(int panelCode) {
    QProcessEnvironment env = fUser.environment();
    if (panelCode != 0) env.insert("KELVANE_TEST_PANEL_SEND", QString::number(panelCode));
    fSessionAgent = std::make_unique<TProgram>(testsupport::kSessionAgent, QStringList{"--host", SCRIPTED_HOST}, env,
                                               fUser.becomeUser());
    ASSERT_TRUE(fUser.waitForSessionAgent());
  }

  testsupport::TConsoleUser fUser;
  std::unique_ptr<TProgram> fSessionAgent;
};

class DaemonTray : public DaemonTrayFixture, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DaemonTray, TheDaemonStartsATrayInTheUsersSessionAndEndsOnItsRequest) {
  const CloseCase& c = GetParam();
  startSessionAgent(c.code);
  TProgram daemon(SCRIPTED_HOST, {"-daemon"});
  EXPECT_TRUE(daemon.endsWith(c.status, kTrayWaitMs));
  const QList<qint64> trays = trayPids();
  ASSERT_EQ(trays.size(), 1);
  EXPECT_TRUE(readFile(sysrootFile("panel_started")).contains(" 0\n"));  // not agent mode
  EXPECT_TRUE(eventually([&] { return processGone(trays.first()); }));
  EXPECT_TRUE(hosttest::readLog(globalFolder() + "log", "tech").contains(c.logged));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, DaemonTray,
    ::testing::Values(CloseCase{"Close", 10, 0, "XmlMsgTrayClose received. Closing application by tray command."}),
    [](const auto& info) { return std::string(info.param.name); });

// The daemons of this test: the scripted host with -daemon, under this test's sysroot.
QList<qint64> daemonPids() {
  const QString program = QFileInfo(QStringLiteral(SCRIPTED_HOST)).canonicalFilePath();
  const QByteArray mark = "KELVANE_SYSROOT=" + testsupport::sysroot().toLocal8Bit();
  QList<qint64> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool numeric = false;
    const qint64 pid = entry.toLongLong(&numeric);
    if (!numeric || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() != program) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains("-daemon") &&
        environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(mark)) {
      found.append(pid);
    }
  }
  return found;
}

// True when something accepts a connection on the daemon's settings socket and answers its first word.
bool settingsSocketAnswers() {
  QLocalSocket socket;
  socket.connectToServer(
      TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host)));
  if (!socket.waitForConnected(5000)) return false;
  socket.write(QByteArray("\0\0\0\1", 4));
  if (!socket.waitForBytesWritten(5000)) return false;
  while (socket.bytesAvailable() < 4) {
    if (!socket.waitForReadyRead(5000)) return false;
  }
  return true;
}

// Restart Host from the daemon's tray: no service manager starts the daemon again on Linux, so the daemon
// starts its own copy after its orderly stop.
TEST_F(DaemonTrayFixture, RestartHostLeavesANewDaemonRunning) {
  startSessionAgent(15);
  qint64 first = 0;
  {
    TProgram daemon(SCRIPTED_HOST, {"-daemon"});
    first = daemon.fProcess.processId();
    EXPECT_TRUE(daemon.endsWith(0, kTrayWaitMs));
  }
  // The copy is nobody's child here: it is ended at the end of the test, with any tray it brought up.
  // Stopped in order first, so no record of theirs is left in shared memory; killed only if that does not do.
  struct TCopyReaper {
    ~TCopyReaper() {
      for (const qint64 pid : daemonPids()) ::kill(pid_t(pid), SIGTERM);
      const auto allGone = [] {
        const QList<qint64> trays = trayPids();  // every tray ever started here
        return daemonPids().isEmpty() && std::all_of(trays.cbegin(), trays.cend(), processGone);
      };
      if (!eventually(allGone))
        for (const qint64 pid : daemonPids() + trayPids()) ::kill(pid_t(pid), SIGKILL);
      eventually([] { return daemonPids().isEmpty(); });
    }
  } reaper;
  QList<qint64> copies;
  ASSERT_TRUE(eventually([&] { return (copies = daemonPids()).size() == 1; }, kTrayWaitMs));
  EXPECT_NE(copies.first(), first);
  // The copy keeps the program's name, so `pgrep -x` and `ps -C` find it by that name, and ss shows it.
  QFile comm(QStringLiteral("/proc/%1/comm").arg(copies.first()));
  ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
  // The kernel keeps the first 15 bytes of a program's file name.
  constexpr int kCommBytes = 15;
  EXPECT_EQ(comm.readAll().trimmed().toStdString(),
            QFileInfo(QStringLiteral(SCRIPTED_HOST)).fileName().left(kCommBytes).toStdString());
  EXPECT_TRUE(eventually(settingsSocketAnswers, kTrayWaitMs));
  const QString log = hosttest::readLog(globalFolder() + "log", "tech");
  EXPECT_TRUE(log.contains("XmlMsgTrayRestart received. Closing application by tray command.")) << log.toStdString();
  EXPECT_TRUE(log.contains("a new daemon starts now")) << log.toStdString();
  // The first daemon's tray ended with it.
  ASSERT_FALSE(trayPids().isEmpty());
  EXPECT_TRUE(eventually([] { return processGone(trayPids().first()); }));
}

TEST_F(DaemonTrayFixture, AKilledTrayIsReplaced) {
  startSessionAgent(0);
  TProgram daemon(SCRIPTED_HOST, {"-daemon"});
  ASSERT_TRUE(eventually([] { return trayPids().size() == 1; }, kTrayWaitMs));
  const qint64 first = trayPids().first();
  ASSERT_EQ(::kill(pid_t(first), SIGKILL), 0);
  ASSERT_TRUE(eventually([] { return trayPids().size() == 2; }, kTrayWaitMs));
  EXPECT_NE(trayPids().at(1), first);
  // The user's tray sees the root daemon's single-instance record alive, so its watch keeps it running.
  QThread::msleep(4 * THostTrayModule::kInstanceCheckMs);
  EXPECT_FALSE(processGone(trayPids().at(1)));
  EXPECT_TRUE(daemon.running());
  EXPECT_TRUE(hosttest::readLog(globalFolder() + "log", "tech").contains("Starting tray process for session id:"));
}

}  // namespace
