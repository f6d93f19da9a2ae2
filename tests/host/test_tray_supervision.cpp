// The host's trays: which console sessions get one and how launches are counted (in this process), the scan for
// a running tray, and end to end with the scripted host program: the agent's child tray and the tray's close,
// restart and echo messages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "platform/local_peer.h"
#include "platform/self_restart.h"
#include "tests/host/host_test_support.h"
#include "tests/host/tray_test_support.h"
#include "transport/my_process_ipc.h"

using namespace traytest;

namespace {

// ---- in this process ----

void listSession(const QString& id, bool loginScreen, quint64 uid) {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  list.clearSessions();
  auto* session = new TTermSessionManager::TTermSession();
  session->session_id = id;
  session->user_name = id;
  session->active = true;
  session->login_screen = loginScreen;
  session->uid = uid;
  list.sessions.append(session);
}

bool launchPending(THostModule& module, quint64 uid) {
  QMutexLocker locker(&module.fTrayLaunchMutex);
  return module.fTrayLaunchPending.contains(uid);
}

struct NoTrayCase {
  const char* name;
  bool loginScreen;
  quint64 uid;
  bool closing;
};
void PrintTo(const NoTrayCase& c, std::ostream* os) { *os << c.name; }

class NoTrayLaunch : public ::testing::TestWithParam<NoTrayCase> {};

TEST_P(NoTrayLaunch, NothingIsLaunched) {
  const NoTrayCase& c = GetParam();
  listSession("someone", c.loginScreen, c.uid);
  THostModule module;
  module.fClosing.store(c.closing);
  module.sessionChangedHandlerMacOS("someone");
  module.trayWatchdogHandler();
  // An id no session has.
  module.reconcileTrayMacOS("nobody");
  QMutexLocker locker(&module.fTrayLaunchMutex);
  EXPECT_TRUE(module.fTrayLaunchPending.isEmpty());
  EXPECT_TRUE(module.fTrayThreads.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sessions, NoTrayLaunch,
                         ::testing::Values(NoTrayCase{"LoginWindow", true, 501, false},
                                           NoTrayCase{"Root", false, 0, false},
                                           NoTrayCase{"AfterTheTrayClosedTheHost", false, 501, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TrayLaunchMark, OneLaunchPerUidAtATime) {
  THostModule module;
  EXPECT_TRUE(module.beginTrayLaunch(501));
  EXPECT_FALSE(module.beginTrayLaunch(501));
  EXPECT_TRUE(module.beginTrayLaunch(502));
  EXPECT_TRUE(launchPending(module, 501));
}

TEST(TrayLaunchMark, AConsoleChangeAndATickTogetherLaunchOnce) {
  TGlobalHost::fIsAgent = false;
  listSession("someone", false, 501);
  THostModule module;
  module.sessionChangedHandlerMacOS("someone");
  module.trayWatchdogHandler();
  {
    QMutexLocker locker(&module.fTrayLaunchMutex);
    EXPECT_EQ(module.fTrayThreads.size(), 1);
  }
  EXPECT_TRUE(launchPending(module, 501));
  // The launch is still in its first pause; the module's end cuts it short.
}

TEST(TrayScan, FindsARunningTrayOfThisProgramForItsUserOnly) {
  const quint32 uid = ::geteuid();
  // Trays are known by the name of the program a role was started by, which a role takes first thing.
  platform::keepProgramPath();
  THostModule module;
  EXPECT_FALSE(module.isTrayProcessRunning(uid));

  // A process whose executable carries this program's name and whose arguments hold "-tray".
  const QString copy =
      testsupport::sysroot() + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + "-shell";
  ASSERT_TRUE(QFile::copy("/bin/sh", copy));
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
  TProgram fake(copy, {"-c", "while :; do sleep 1; done", "x", "-ipc", "1", "-TRAY"}, QProcessEnvironment::systemEnvironment());
  ASSERT_TRUE(fake.running());
  EXPECT_TRUE(eventually([&] { return module.isTrayProcessRunning(uid); }));
  EXPECT_FALSE(module.isTrayProcessRunning(uid + 1));
}

// ---- tray messages, in this process ----

QByteArray messageBytes(int code, const QString& text) {
  TMyMessage message;
  message.code = code;
  message.string_param = text;
  QByteArray bytes;
  message.serialize(bytes);
  return bytes;
}

// A viewer session with one open channel mode, listed in the process-wide session list.
class TrayMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    fSession = new THostSession();
    fMode = new THostSessionMode();
    fSession->addSessionMode(*fMode);
    ASSERT_TRUE(TGlobalHost::fSessionManager.addSession(*fSession));
  }
  void deliver(int code, const QString& text) {
    QByteArray bytes = messageBytes(code, text);
    fModule.processXmlMsgTray(fChannel, code, bytes);
  }

  THostModule fModule;
  TIpcChannel fChannel{0, QStringLiteral("unused")};
  THostSession* fSession = nullptr;
  THostSessionMode* fMode = nullptr;
};

TEST_F(TrayMessages, ModeClosedClosesOnlyTheNamedMode) {
  deliver(120, "{no-such-mode}");
  EXPECT_FALSE(fMode->closed.load());
  deliver(120, fMode->fId.toLower());
  EXPECT_TRUE(fMode->closed.load());
  EXPECT_FALSE(fSession->isDeleted());
}

TEST_F(TrayMessages, DeleteSessionMarksTheSessionDeleted) {
  deliver(110, "{no-such-session}");
  EXPECT_FALSE(fSession->isDeleted());
  deliver(110, fSession->fId);
  EXPECT_TRUE(fSession->isDeleted());
  EXPECT_TRUE(fMode->closed.load());
  EXPECT_EQ(TGlobalHost::fSessionManager.getSessionById(fSession->fId, true), fSession);
}

TEST_F(TrayMessages, SettingsRequestsAndUnknownCodesChangeNothing) {
  deliver(140, fSession->fId);
  deliver(77, fSession->fId);
  deliver(120, QString());
  EXPECT_FALSE(fSession->isDeleted());
  EXPECT_FALSE(fMode->closed.load());
  EXPECT_FALSE(fModule.fClosing.load());
}

// ---- end to end ----

using hosttest::agentFolder;
using hosttest::globalFolder;

void writeOptions() {
  const int port = hosttest::freePort();
  for (const QString& folder : {agentFolder(), globalFolder()}) {
    THostOpt options(folder + THostOpt::OptionsFileName);
    options.general.port = port;
    ASSERT_TRUE(options.save(true));
  }
}

QProcessEnvironment panelEnvironment(int code, const QString& text = QString()) {
  QProcessEnvironment env = hostEnvironment();
  if (code != 0) env.insert("KELVANE_TEST_PANEL_SEND", QString::number(code));
  if (!text.isEmpty()) env.insert("KELVANE_TEST_PANEL_TEXT", text);
  return env;
}

// Roles ended by a signal leave their single-instance records; this test's sysroot names them.
class TMutexSweep : public ::testing::Environment {
 public:
  void TearDown() override {
    for (const QString& name : {hostMutexName(), userMutexName(TAppInstanceThread::Mutex_VYX_User_Agent),
                                userMutexName(TAppInstanceThread::Mutex_VYX_User_Tray)}) {
      TAppInstanceThread::killMutex(name);
    }
  }
};
[[maybe_unused]] ::testing::Environment* const kMutexSweep = ::testing::AddGlobalTestEnvironment(new TMutexSweep);

struct CloseCase {
  const char* name;
  int code;
  int agentStatus;
  int daemonStatus;
  const char* logged;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

const CloseCase kCloseCases[] = {
    {"Close", 10, 0, 0, "XmlMsgTrayClose received. Closing application by tray command."},
    {"Restart", 15, 0, 1, "XmlMsgTrayRestart received. Closing application by tray command."},
};

class AgentTray : public ::testing::TestWithParam<CloseCase> {};

TEST_P(AgentTray, TheAgentStartsItsTrayAndEndsOnTheTraysRequest) {
  const CloseCase& c = GetParam();
  writeOptions();
  TProgram agent(SCRIPTED_HOST, {}, panelEnvironment(c.code));
  EXPECT_TRUE(agent.endsWith(c.agentStatus));
  const QList<qint64> trays = trayPids();
  ASSERT_EQ(trays.size(), 1);
  EXPECT_TRUE(readFile(sysrootFile("panel_started")).contains(" 1\n"));  // agent mode
  // The host's own close request ended the tray too.
  EXPECT_TRUE(eventually([&] { return processGone(trays.first()); }));
  EXPECT_TRUE(hosttest::readLog(agentFolder() + "log", "tech").contains(c.logged));
}

INSTANTIATE_TEST_SUITE_P(Requests, AgentTray, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AgentTrayEcho, TheHostEchoesTheTraysText) {
  writeOptions();
  TProgram agent(SCRIPTED_HOST, {}, panelEnvironment(2, "abc"));
  // The echo comes back as the tray's title message.
  EXPECT_TRUE(eventually([] { return panelTitleIs("abc xxx!"); }));
}

}  // namespace
