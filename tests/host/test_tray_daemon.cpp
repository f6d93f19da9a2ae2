// The daemon's tray end to end: the scripted host program as the daemon, a test user at the console (the
// console-user stand-in file) and that user's real session agent, which starts the tray in the user's session.
// Run as root the test user is "nobody" (the daemon starts no tray for root); otherwise it is this test's user.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "host/host_tray_module.h"
#include "platform/local_peer.h"
#include "tests/host/host_test_support.h"
#include "tests/host/tray_test_support.h"
#include "transport/my_process_ipc.h"

using namespace traytest;

namespace {

// The daemon waits 5 s before a launch and 5 s after it, and its watchdog ticks every 5 s.
constexpr int kTrayWaitMs = 120000;

QString globalFolder() {
  return TCommonUtils::includeTrailingPathDelimiter(TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost));
}

struct TestUser {
  QString name;
  uid_t uid = 0;
  gid_t gid = 0;
};

TestUser testUser() {
  if (::geteuid() != 0) return {TAppInstanceThread::getCurrentUserName(), ::geteuid(), ::getegid()};
  const passwd* entry = ::getpwnam("nobody");
  if (!entry) return {};
  return {QString::fromLocal8Bit(entry->pw_name), entry->pw_uid, entry->pw_gid};
}

// Roles ended by a signal leave their single-instance records; this test's sysroot names them.
class TMutexSweep : public ::testing::Environment {
 public:
  void TearDown() override {
    const QString user = testUser().name;
    for (const QString& name : {hostMutexName(), TAppInstanceThread::correctMutexName(
                                                     TAppInstanceThread::Mutex_VYX_User_Tray + user)}) {
      TAppInstanceThread::killMutex(name);
    }
  }
};
[[maybe_unused]] ::testing::Environment* const kMutexSweep = ::testing::AddGlobalTestEnvironment(new TMutexSweep);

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
    fUser = testUser();
    ASSERT_FALSE(fUser.name.isEmpty());
    const QString root = testsupport::sysroot();
    {
      THostOpt options(globalFolder() + THostOpt::OptionsFileName);
      options.general.port = hosttest::freePort();
      ASSERT_TRUE(options.save(true));
    }
    const QString file = root + "/run/kelvane/console_user";
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("%1 %2\n").arg(fUser.name).arg(fUser.uid).toUtf8());
    out.close();

    // The test user's own folders, and the shared ones it writes to (the panel's records, the socket folder).
    const QString home = root + "/user-home";
    const QString runtime = root + "/user-runtime";
    for (const QString& folder : {home + "/share", runtime, root + "/tmp"}) QDir().mkpath(folder);
    ::chmod(root.toLocal8Bit().constData(), 0777);
    ::chmod((root + "/tmp").toLocal8Bit().constData(), 01777);
    ::chmod(runtime.toLocal8Bit().constData(), 0700);
    for (const QString& path : {home, home + "/share", runtime}) {
      if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.toLocal8Bit().constData(), fUser.uid, fUser.gid), 0);
      }
    }
    fUserEnv = hostEnvironment();
    fUserEnv.insert("HOME", home);
    fUserEnv.insert("XDG_DATA_HOME", home + "/share");
    fUserEnv.insert("XDG_RUNTIME_DIR", runtime);
    fUserEnv.insert("USER", fUser.name);
    fUserEnv.insert("LOGNAME", fUser.name);
  }

  // The session agent of the test user; its environment reaches the tray it starts.
  void startSessionAgent(int panelCode) {
    QProcessEnvironment env = fUserEnv;
    if (panelCode != 0) env.insert("KELVANE_TEST_PANEL_SEND", QString::number(panelCode));
    std::function<void()> asUser;
    if (::geteuid() == 0) {
      const TestUser user = fUser;
      asUser = [user] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) ::_exit(125);
      };
    }
    fSessionAgent = std::make_unique<TProgram>(SESSION_AGENT, QStringList{"--host", SCRIPTED_HOST}, env, asUser);
    const QString path = TIpcChannel::prepareIpcName(TMyProcessIpc::sessionAgentIpcName(fUser.name), fUser.uid);
    ASSERT_TRUE(eventually([&] {
      quint32 owner = 0;
      return platform::localSocketFile(path, owner) == platform::LocalSocketFile::Socket;
    }));
  }

  TestUser fUser;
  QProcessEnvironment fUserEnv;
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
    ::testing::Values(CloseCase{"Close", 10, 0, "XmlMsgTrayClose received. Closing application by tray command."},
                      CloseCase{"Restart", 15, 1, "XmlMsgTrayRestart received. Closing application by tray command."}),
    [](const auto& info) { return std::string(info.param.name); });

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
