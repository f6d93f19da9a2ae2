// The real kelvane-host executable under this test's sysroot: role choice and exit statuses from the command
// line, single instances, SIGTERM and Ctrl-C, a busy port, and a scripted viewer on loopback for each
// preamble case.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <thread>
#include <cstring>
#include <atomic>
#include <sys/un.h>
#include <sys/socket.h>
#include <poll.h>
#include <sys/stat.h>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "host/host_opt.h"
#include "tests/common/host_programs.h"
#include "tests/common/test_support.h"
#include "tests/common/reservation.h"
#include "tests/common/xvfb_server.h"
#include "tests/host/host_test_support.h"
#include "internetid/internet_id_settings_client.h"
#include "tests/common/account_home.h"
#include "tests/common/full_disk.h"
#include "host/host_tray_module.h"
#include "transport/app_instance.h"
#include "platform/local_peer.h"
#include "platform/process_list.h"
#include "platform/sysroot.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"

using hosttest::be32;
using hosttest::fromBe32;

namespace {

// Start-up of a role, the 5 s look at a stale mutex included, stays well inside this.
constexpr int kStartWaitMs = 30000;
// An agent judges two records, each up to three times (the name may change hands while it looks) for 5 s: what
// the host itself may take to decide, beside its start-up, before it runs or says another one does.
constexpr int kJudgeWaitMs = 2 * 3 * 5000 + kStartWaitMs;

using hosttest::agentFolder;
using hosttest::globalFolder;
QString userMutex(const QString& prefix) {
  return TAppInstanceThread::correctMutexName(prefix + TAppInstanceThread::getCurrentUserName());
}
QString globalMutex() { return TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent); }

// Roles ended by a signal's default action leave their single-instance records behind; this test's sysroot
// names them, so the process removes them on its way out instead of leaving them in the system's shared memory.
class TMutexSweep : public ::testing::Environment {
 public:
  void TearDown() override {
    for (const QString& name : {globalMutex(), userMutex(TAppInstanceThread::Mutex_VYX_User_Agent),
                                userMutex(TAppInstanceThread::Mutex_VYX_User_Config),
                                userMutex(TAppInstanceThread::Mutex_VYX_User_Tray)}) {
      TAppInstanceThread::killMutex(name);
    }
  }
};
[[maybe_unused]] ::testing::Environment* const kMutexSweep = ::testing::AddGlobalTestEnvironment(new TMutexSweep);

// Both options files (machine-wide and the user's) name the same port.
void writeOptions(int port) {
  for (const QString& folder : {agentFolder(), globalFolder()}) {
    THostOpt options(folder + THostOpt::OptionsFileName);
    options.general.port = port;
    ASSERT_TRUE(options.save(true));
  }
}

class THostProcess {
 public:
  // `inChild` runs in the child just before the program replaces it, as a wrapper script would.
  explicit THostProcess(const QStringList& args,
                        const QProcessEnvironment& environment = testsupport::hostEnvironment(),
                        const std::function<void()>& inChild = nullptr,
                        const QString& program = testsupport::kHostExe) {
    fProcess.setProcessEnvironment(environment);
    if (inChild) fProcess.setChildProcessModifier(inChild);
    fProcess.start(program, args);
    fProcess.waitForStarted();
  }
  ~THostProcess() {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }

  // Polls `condition` while the process runs; false when it ended first or the wait ran out.
  bool waitUntil(const std::function<bool()>& condition, int waitMs = kStartWaitMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < waitMs) {
      if (condition()) return true;
      if (fProcess.state() == QProcess::NotRunning) return condition();
      fProcess.waitForFinished(50);
    }
    return false;
  }
  bool finish(int waitMs = kStartWaitMs) { return fProcess.waitForFinished(waitMs); }
  // Only while it runs: the id of a process that has ended is 0, and a signal to 0 would reach the whole test run.
  void signal(int sig) {
    if (fProcess.processId() > 0) ::kill(pid_t(fProcess.processId()), sig);
  }
  bool running() { return fProcess.state() != QProcess::NotRunning; }
  QString errors() {
    fErrors += QString::fromLocal8Bit(fProcess.readAllStandardError());
    return fErrors;
  }
  QString fErrors;

  QProcess fProcess;
};

bool portListens(int port) {
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, quint16(port));
  return probe.waitForConnected(500);
}

// Somebody listens on the local socket at `path` (a file left behind answers nobody).
bool socketListens(const QString& path) {
  QLocalSocket probe;
  probe.connectToServer(path);
  const bool connected = probe.waitForConnected(500);
  probe.abort();
  return connected;
}

QString agentSettingsSocket() {
  return TIpcChannel::prepareIpcName(userMutex(TAppInstanceThread::Ipc_VYX_User_Agent));
}

bool logHas(const QString& folder, const char* which, const QString& text) {
  return hosttest::readLog(folder + "log", which).contains(text);
}

// The records a role could leave in this test's sysroot, by name; empty when there are none.
QStringList recordsLeft() {
  QStringList left;
  for (const QString& name : {globalMutex(), userMutex(TAppInstanceThread::Mutex_VYX_User_Agent),
                              userMutex(TAppInstanceThread::Mutex_VYX_User_Config),
                              userMutex(TAppInstanceThread::Mutex_VYX_User_Tray)}) {
    if (TPosixSharedMemory::identityOf(name.toLocal8Bit().toStdString())) left.append(name);
  }
  return left;
}

// The socket files in this test's sysroot (the daemon's shared folder and the user's own); empty when none is.
QStringList socketsLeft() {
  QStringList left;
  const QString folders[] = {QFileInfo(TIpcChannel::prepareIpcName(TAppInstanceThread::Ipc_VYX_Host)).absolutePath(),
                             QFileInfo(TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_0"))).absolutePath()};
  for (const QString& folder : folders) {
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
      struct stat st {};
      if (::lstat(QFile::encodeName(entry.filePath()).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        left.append(entry.filePath());
    }
  }
  return left;
}

// The command lines of this sysroot's running processes that contain `text`.
QStringList commandLinesNaming(const QString& text) {
  QStringList found;
  for (const platform::ProcessInfo& process : platform::listProcesses()) {
    const QString line = process.arguments.join(' ');
    if (line.contains(text)) found.append(QString::number(process.pid) + ": " + line);
  }
  return found;
}

// Nothing of a stopped host is left by name: no single-instance record and no socket file (a tray or work process
// the host ended may still be on its way out).
void expectNothingLeft() {
  EXPECT_TRUE(testsupport::eventually([] { return recordsLeft().isEmpty(); })) << qPrintable(recordsLeft().join(' '));
  if (testsupport::eventually([] { return socketsLeft().isEmpty(); })) return;
  // A socket left behind: tells whether its program still runs (hung on its way out) or ended without removing it.
  for (const QString& path : socketsLeft()) {
    const QString id = QFileInfo(path).fileName().section('_', -1);
    ADD_FAILURE() << qPrintable(path) << " is left; processes naming it: "
                  << qPrintable(commandLinesNaming(id).join(" | "));
  }
  ADD_FAILURE() << "the agent's log:\n" << qPrintable(hosttest::readLog(agentFolder() + "log", "tech"));
}

// Removes whatever a case left, so the next case starts with no record or socket file.
void sweepRecords() {
  for (const QString& name : recordsLeft()) TAppInstanceThread::killMutex(name);
  for (const QString& path : socketsLeft()) QFile::remove(path);
}

// ---- role choice, exit statuses, the signals that stop a role ----

enum class Seen { Daemon, Agent, Settings, Tray, Work };

struct RoleCase {
  const char* name;
  QStringList args;
  Seen role;
};

void PrintTo(const RoleCase& c, std::ostream* os) { *os << c.name; }

class RoleChoice : public ::testing::TestWithParam<RoleCase> {};

// Starts the role of `c`, checks it is that role, and stops it with `sig`.
void startAndStop(const RoleCase& c, int sig) {
  const int port = hosttest::freePort();
  writeOptions(port);
  THostProcess host(c.args);
  std::function<bool()> started;
  switch (c.role) {
    case Seen::Daemon:
      started = [&] { return portListens(port) && logHas(globalFolder(), "tech", "Host started. Version: 70884"); };
      break;
    case Seen::Agent:
      started = [&] { return portListens(port) && logHas(agentFolder(), "tech", "Host started. Version: 70884"); };
      break;
    case Seen::Settings:
      started = [] { return TAppInstanceThread::isMutexExists(userMutex(TAppInstanceThread::Mutex_VYX_User_Config)); };
      break;
    case Seen::Tray:
      started = [] { return TAppInstanceThread::isMutexExists(userMutex(TAppInstanceThread::Mutex_VYX_User_Tray)); };
      break;
    case Seen::Work:
      // The work process listens on the socket of its IPC id.
      started = [] { return QFile::exists(TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_9"))); };
      break;
  }
  ASSERT_TRUE(host.waitUntil(started)) << qPrintable(host.errors());
  // No other role's traces.
  if (c.role != Seen::Daemon && c.role != Seen::Agent) {
    EXPECT_FALSE(portListens(port));
  }
  if (c.role != Seen::Settings) {
    EXPECT_FALSE(TAppInstanceThread::isMutexExists(userMutex(TAppInstanceThread::Mutex_VYX_User_Config)));
  }

  host.signal(sig);
  ASSERT_TRUE(host.finish());
  EXPECT_EQ(host.fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(host.fProcess.exitCode(), 0);
  expectNothingLeft();
}

// A terminate (what kill, a session's end and service managers send) stops every role in order, and so does a
// hang-up: status 0, and no record or socket file left.
TEST_P(RoleChoice, StartsTheRoleAndStopsInOrderOnSigtermAndSighup) {
  for (const int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    startAndStop(GetParam(), sig);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RoleChoice,
    ::testing::Values(RoleCase{"DaemonWinsOverAll", {"-work", "-tray", "-config", "-daemon"}, Seen::Daemon},
                      RoleCase{"ConfigOverTray", {"-tray", "-config"}, Seen::Settings},
                      RoleCase{"TrayOverWork", {"-work", "-tray"}, Seen::Tray},
                      RoleCase{"TrayWithTwoDashes", {"--tray", "-ipc=77"}, Seen::Tray},
                      RoleCase{"Work", {"-work", "-id", "1", "-ipc", "9", "-capture-res", "x"}, Seen::Work},
                      RoleCase{"NoOptions", {}, Seen::Agent},
                      RoleCase{"SessionAgent", {"-session_agent"}, Seen::Agent}),
    [](const ::testing::TestParamInfo<RoleCase>& info) { return std::string(info.param.name); });

TEST(KelvaneHost, RejectedCommandLinesEndWithStatus1AndStartNothing) {
  const QStringList kLines[] = {{"-nosuch"}, {"-daemon=1"}, {"-work", "-capture-res"}};
  for (const QStringList& args : kLines) {
    SCOPED_TRACE(qPrintable(args.join(' ')));
    THostProcess host(args);
    ASSERT_TRUE(host.finish());
    EXPECT_EQ(host.fProcess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.fProcess.exitCode(), 1);
    EXPECT_FALSE(host.errors().isEmpty());
  }
  EXPECT_FALSE(QDir(agentFolder()).exists());
  EXPECT_FALSE(QDir(globalFolder()).exists());
}

// The service commands are not this host's to carry out: each is refused with one line on standard error and
// status 1, alone or beside a role, and no host starts (nothing listens on the port of the options).
TEST(KelvaneHost, ServiceCommandsAreRefusedAndStartNoHost) {
  const int port = hosttest::freePort();
  ASSERT_GT(port, 0);
  writeOptions(port);
  struct Case {
    QStringList args;
    const char* said;  // how the refusal names what it refuses
  };
  const Case kCases[] = {{{"-stop"}, "-stop"},           {{"-install"}, "-install"},   {{"-uninstall"}, "-uninstall"},
                         {{"-start"}, "-start"},         {{"-enable"}, "-enable"},     {{"-disable"}, "-disable"},
                         {{"-nocopy"}, "-nocopy"},       {{"-noremove"}, "-noremove"}, {{"-daemon", "-stop"}, "-stop"},
                         {{"--stop"}, "-stop"},          {{"-install", "-nocopy"}, "-install -nocopy"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(qPrintable(c.args.join(' ')));
    THostProcess host(c.args);
    const bool ended = host.finish();
    EXPECT_TRUE(ended) << (portListens(port) ? "it runs and listens on the port" : "it runs");
    if (!ended) continue;
    EXPECT_EQ(host.fProcess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.fProcess.exitCode(), 1);
    const QString errors = host.errors();
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << qPrintable(errors);
    EXPECT_TRUE(errors.startsWith(QLatin1String(c.said) + QLatin1Char(':'))) << qPrintable(errors);
    EXPECT_TRUE(host.fProcess.readAllStandardOutput().isEmpty());
    EXPECT_FALSE(portListens(port));
    expectNothingLeft();
  }
}

// ---- single instances ----

TEST(KelvaneHost, ASecondInstanceDeclines) {
  struct Case {
    const char* name;
    QStringList args;
    QString mutex;
    const char* message;  // on standard error; null: none of the mutex messages
  };
  const Case kCases[] = {
      {"daemon", {"-daemon"}, globalMutex(), "Daemon is already running."},
      {"settings", {"-config"}, userMutex(TAppInstanceThread::Mutex_VYX_User_Config), nullptr},
      {"tray", {"-tray"}, userMutex(TAppInstanceThread::Mutex_VYX_User_Tray),
       "Tray: another tray of this user is running, exiting."},
  };
  writeOptions(hosttest::freePort());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    THostProcess first(c.args);
    ASSERT_TRUE(first.waitUntil([&] { return TAppInstanceThread::isMutexAliveWithin(c.mutex, 3000); }));
    THostProcess second(c.args);
    ASSERT_TRUE(second.finish());
    EXPECT_EQ(second.fProcess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.fProcess.exitCode(), 0);
    const QString errors = second.errors();
    if (c.message) {
      EXPECT_TRUE(errors.contains(c.message)) << qPrintable(errors);
    } else {
      EXPECT_FALSE(errors.contains("mutex", Qt::CaseInsensitive)) << qPrintable(errors);
    }
    EXPECT_TRUE(first.running());
  }
}

// The agent holds the machine-wide record too, so no daemon runs beside it: a daemon started then says which host
// runs, in the agent's own words, and ends with a failure status (a script that starts it sees it did not start).
TEST(KelvaneHost, ADaemonStartedBesideAnAgentSaysSoAndFails) {
  writeOptions(hosttest::freePort());
  THostProcess agent({});
  ASSERT_TRUE(agent.waitUntil([] { return TAppInstanceThread::isMutexAliveWithin(globalMutex(), 3000); }));
  THostProcess daemon({"-daemon"});
  ASSERT_TRUE(daemon.finish());
  EXPECT_EQ(daemon.fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(daemon.fProcess.exitCode(), 0);
  const QString errors = daemon.errors();
  EXPECT_TRUE(errors.contains("Host or Agent is already running.")) << qPrintable(errors);
  EXPECT_FALSE(errors.contains("Daemon is already running.")) << qPrintable(errors);
  EXPECT_TRUE(agent.running());
  agent.signal(SIGINT);
  ASSERT_TRUE(agent.finish());
  expectNothingLeft();
}

// A second agent says so on standard error and ends by itself wherever nobody would see a box: offscreen and on the
// private display scripts/run.sh starts (which it names). With no display at all it ends before it looks for
// another host, saying why.
TEST(KelvaneHost, ASecondAgentWithoutAVisibleDisplaySaysSoAndEnds) {
  testsupport::TXvfbServer xvfb;
  testsupport::startXvfbForTest(xvfb, QStringLiteral("640x480x24"));
  if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
  QProcessEnvironment noDisplay = testsupport::hostEnvironment();
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) noDisplay.remove(variable);
  QProcessEnvironment privateDisplay = testsupport::hostEnvironmentOn(xvfb.display());
  privateDisplay.remove("WAYLAND_DISPLAY");
  privateDisplay.insert("KELVANE_PRIVATE_DISPLAY", xvfb.display());
  struct Case {
    const char* name;
    QStringList first;
    QString firstMutex;
    QProcessEnvironment environment;
    int exitCode;
    const char* message;
  };
  const QString agentMutex = userMutex(TAppInstanceThread::Mutex_VYX_User_Agent);
  const Case kCases[] = {
      {"offscreen", {}, agentMutex, testsupport::hostEnvironment(), 0, "Is already running."},
      {"no display", {}, agentMutex, noDisplay, 1, "there is no display"},
      {"run.sh's private display", {}, agentMutex, privateDisplay, 0, "Is already running."},
      {"beside the daemon, offscreen", {"-daemon"}, globalMutex(), testsupport::hostEnvironment(), 0,
       "Host or Agent is already running."},
  };
  writeOptions(hosttest::freePort());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    THostProcess first(c.first);
    ASSERT_TRUE(first.waitUntil([&] { return TAppInstanceThread::isMutexAliveWithin(c.firstMutex, 3000); }));
    THostProcess second({}, c.environment);
    ASSERT_TRUE(second.finish()) << "the second start waits for nobody";
    EXPECT_EQ(second.fProcess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.fProcess.exitCode(), c.exitCode);
    const QString errors = second.errors();
    EXPECT_TRUE(errors.contains(c.message)) << qPrintable(errors);
    EXPECT_TRUE(first.running());
    first.signal(SIGINT);  // the agent's orderly stop; the daemon's default action
    ASSERT_TRUE(first.finish());
    TAppInstanceThread::killMutex(agentMutex);
    TAppInstanceThread::killMutex(globalMutex());
  }
}

// After a crash both records stay with stamps that no longer move. Of two agents started a second apart, only one
// may remove them and run; the other must see the fresh records as alive, and must not take them away when it
// leaves; a third start then finds the one that runs. On a loaded machine the later start may well be the quicker
// one to judge, so either of the two may be the one that runs.
TEST(KelvaneHost, AfterACrashOfTwoAgentsStartedASecondApartOneRunsAndKeepsItsRecords) {
  const int port = hosttest::freePort();
  writeOptions(port);
  const QString agentMutex = userMutex(TAppInstanceThread::Mutex_VYX_User_Agent);
  for (const QString& name : {agentMutex, globalMutex()}) {
    QProcess owner;
    owner.start(APP_INSTANCE_HELPER, {"own", name, "2000", "5000"});  // the production heartbeat
    ASSERT_EQ(testsupport::readLineOf(owner), "owner");
    owner.kill();  // no chance to remove its record
    owner.waitForFinished();
  }
  ASSERT_EQ(recordsLeft().size(), 2);

  THostProcess first({});
  QThread::sleep(1);  // the second start comes while the first still judges the stale records
  THostProcess second({});
  // Both judge the stale records; the one that did not take them then watches the other's new ones until their
  // stamps move, and leaves.
  QElapsedTimer waited;
  waited.start();
  while (first.running() && second.running() && waited.elapsed() < kJudgeWaitMs) {
    first.fProcess.waitForFinished(50);
    second.fProcess.waitForFinished(50);
  }
  ASSERT_NE(first.running(), second.running()) << "two agents run side by side, or neither runs";
  THostProcess& runs = first.running() ? first : second;
  THostProcess& left = first.running() ? second : first;
  EXPECT_EQ(left.fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(left.fProcess.exitCode(), 0);
  EXPECT_TRUE(left.errors().contains("Is already running.")) << qPrintable(left.errors());
  ASSERT_TRUE(runs.waitUntil([&] { return portListens(port); }, kJudgeWaitMs));
  // The records are the running agent's, still there after the other left: their stamps move.
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(agentMutex, 5000));
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(globalMutex(), 5000));

  THostProcess third({});
  ASSERT_TRUE(third.finish(kJudgeWaitMs));
  EXPECT_TRUE(third.errors().contains("Is already running.")) << qPrintable(third.errors());
  EXPECT_TRUE(runs.running());
  runs.signal(SIGINT);
  ASSERT_TRUE(runs.finish());
  expectNothingLeft();
}

// A user starting the agent again right after a Ctrl-C gets a host that can be reached: the new one listens on the
// port and on its settings socket once the old one has stopped, whoever was first at either.
TEST(KelvaneHost, AnAgentStartedWhileTheLastOneStopsListensOnItsPortAndSettingsSocket) {
  constexpr int kRestarts = 3;
  for (int i = 0; i < kRestarts; ++i) {
    SCOPED_TRACE(i);
    const int port = hosttest::freePort();
    writeOptions(port);
    auto first = std::make_unique<THostProcess>(QStringList{});
    ASSERT_TRUE(first->waitUntil([&] { return portListens(port) && socketListens(agentSettingsSocket()); }));
    first->signal(SIGINT);
    QThread::msleep(100);  // the next start a tenth of a second after the Ctrl-C, as a person types it again
    THostProcess second({});
    ASSERT_TRUE(first->finish());
    EXPECT_EQ(first->fProcess.exitCode(), 0);
    first.reset();
    EXPECT_TRUE(second.waitUntil([&] { return portListens(port) && socketListens(agentSettingsSocket()); }))
        << qPrintable(second.errors());
    EXPECT_TRUE(second.running());
    second.signal(SIGINT);
    ASSERT_TRUE(second.finish());
    expectNothingLeft();
  }
}

// Where a second agent's "already running" box waits for a person, that agent holds no record meanwhile: run.sh's
// stop (or anything else that ends it there) leaves nothing behind, and the host it met keeps its own.
TEST(KelvaneHost, ASecondAgentWaitingInItsBoxHoldsNoRecord) {
  testsupport::TXvfbServer xvfb;
  testsupport::startXvfbForTest(xvfb, QStringLiteral("640x480x24"));
  if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
  writeOptions(hosttest::freePort());
  THostProcess daemon({"-daemon"});
  ASSERT_TRUE(daemon.waitUntil([] { return TAppInstanceThread::isMutexAliveWithin(globalMutex(), 3000); }));
  QProcessEnvironment visible = testsupport::hostEnvironmentOn(xvfb.display());
  visible.remove("WAYLAND_DISPLAY");
  visible.remove("KELVANE_PRIVATE_DISPLAY");
  THostProcess agent({}, visible);
  ASSERT_TRUE(agent.waitUntil([&] { return agent.errors().contains("Host or Agent is already running."); }))
      << qPrintable(agent.errors());
  ASSERT_TRUE(agent.waitUntil([&] { return testsupport::windowTitles(xvfb.display()).contains("Attention"); }))
      << qPrintable(testsupport::windowTitles(xvfb.display()).join(", "));
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(userMutex(TAppInstanceThread::Mutex_VYX_User_Agent)));
  agent.signal(SIGKILL);
  ASSERT_TRUE(agent.finish());
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(globalMutex(), 3000));
  daemon.signal(SIGTERM);
  ASSERT_TRUE(daemon.finish());
  expectNothingLeft();
}

// Another account holding its own machine-wide record and lock keeps no daemon from starting: only root's, or the
// console user's, stands for a host.
TEST(KelvaneHost, ARecordOfAnotherAccountDoesNotStopTheDaemon) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to hold the record as another account";
  writeOptions(hosttest::freePort());
  QProcess holder;
  holder.start(APP_INSTANCE_HELPER, {"--as-uid", QString::number(testsupport::kStrangerUid), "own", globalMutex(),
                                     "2000", "5000"});
  ASSERT_EQ(testsupport::readLineOf(holder), "owner");

  THostProcess daemon({"-daemon"});
  const QString socket = TIpcChannel::prepareIpcName(TAppInstanceThread::Ipc_VYX_Host);
  EXPECT_TRUE(daemon.waitUntil([&] { return QFile::exists(socket); }));
  EXPECT_TRUE(daemon.running());
  EXPECT_FALSE(daemon.errors().contains("Daemon is already running."));
  EXPECT_TRUE(testsupport::eventually([] { return TAppInstanceThread::mutexOwner(globalMutex()) == 0; }));
  holder.closeWriteChannel();
  holder.waitForFinished(20000);
}

// The file of one of this account's records: in its instance folder; every name but the machine-wide one carries
// the uid.
QString recordFile(const QString& name) {
  const QString own = name == globalMutex() ? name : name + QStringLiteral("_u%1").arg(::geteuid());
  return TRoleLock::placeOf(::geteuid()) + platform::sysrootName(own);
}

// Where the records once lived, open to every account: a record's and its semaphore's names there, for `uid`.
QStringList oldSharedNames(const QString& name, uid_t uid) {
  const QString own = platform::sysrootName(name == globalMutex() ? name : name + QStringLiteral("_u%1").arg(uid));
  return {"/dev/shm/" + own, "/dev/shm/sem.sem_" + own};
}

struct TListeningRole {
  const char* name;
  QStringList args;
  QString settingsSocket;
  const char* declined;  // what a second start of the role says
};

QList<TListeningRole> listeningRoles() {
  return {{"daemon", {"-daemon"}, TIpcChannel::prepareIpcName(TAppInstanceThread::Ipc_VYX_Host),
           "Daemon is already running."},
          {"agent", {}, agentSettingsSocket(), "Is already running."}};
}

// A user of the machine for the tests of a user's own roles (not root, and not "nobody", which plays the other
// account): the system's "daemon" account, with its home below the sysroot, its options there naming `port`, and
// no runtime folder unless a test makes one.
struct TTestUser {
  uid_t uid = 0;
  gid_t gid = 0;
  QString name;
  QString home;

  static std::optional<TTestUser> make(int port) {
    const passwd* entry = ::getpwnam("daemon");
    if (entry == nullptr || entry->pw_uid == 0 || entry->pw_uid == testsupport::kStrangerUid) return std::nullopt;
    TTestUser user;
    user.uid = entry->pw_uid;
    user.gid = entry->pw_gid;
    user.name = QString::fromLocal8Bit(entry->pw_name);
    user.home = platform::sysrootPath(QFile::decodeName(entry->pw_dir));
    if (!testsupport::settleHomeOf(user.uid) || !testsupport::openSysrootFolderToAll("/tmp")) return std::nullopt;
    const QString folder = user.dataFolder() + "/" + GlobalConst::AppNameHost;
    if (!QDir().mkpath(folder)) return std::nullopt;
    {
      THostOpt options(folder + "/" + THostOpt::OptionsFileName);
      options.general.port = port;
      if (!options.save(true)) return std::nullopt;
    }
    QProcess chown;
    chown.start("chown", {"-R", QStringLiteral("%1:%2").arg(user.uid).arg(user.gid), user.home});
    if (!chown.waitForFinished() || chown.exitCode() != 0) return std::nullopt;
    return user;
  }
  QString dataFolder() const { return home + "/.local/share"; }
  QString runtimeFolder() const { return platform::sysrootPath(QStringLiteral("/run/user/%1").arg(uid)); }
  // Makes the runtime folder as a login does (0700, the user's).
  bool makeRuntimeFolder() const {
    const QByteArray path = QFile::encodeName(runtimeFolder());
    return QDir().mkpath(runtimeFolder()) && ::chown(path.constData(), uid, gid) == 0 && ::chmod(path.constData(), 0700) == 0;
  }
  QProcessEnvironment environment() const {
    QProcessEnvironment env = testsupport::hostEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", dataFolder());
    env.insert("XDG_RUNTIME_DIR", runtimeFolder());
    env.insert("USER", name);
    env.insert("LOGNAME", name);
    return env;
  }
  std::function<void()> become() const {
    const uid_t u = uid;
    const gid_t g = gid;
    return [u, g] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(g) != 0 || ::setuid(u) != 0) ::_exit(125);
    };
  }
  // Its agent's settings socket, wherever its socket folder is now.
  QString agentSocket() const {
    return TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_User_Agent + name),
                                       uid);
  }
  // The processes of this user's agent that run now.
  int agentsRunning() const {
    int count = 0;
    for (const platform::ProcessInfo& process : platform::listProcesses()) {
      if (process.effectiveUid == uid && process.arguments.size() == 1 &&
          QFileInfo(process.executablePath).fileName() == QFileInfo(testsupport::kHostExe).fileName()) {
        ++count;
      }
    }
    return count;
  }
};

// Another account (`nobody`) puts `kind` at each of `paths` and keeps at it until it is stopped: "fifo", "file",
// "folder" (a folder with files, filled again every moment, wherever it was moved or emptied), or "flock" (an empty
// file whose shared flock it holds; "dir:<folder>" holds one on an existing folder). Prints "ready" once all are in
// place.
class TStrangerAtNames {
 public:
  TStrangerAtNames(const QString& kind, const QStringList& paths) : fPaths(paths) {
    static const char* const kScript =
        "kind=$1; shift; trap 'kill $(jobs -p) 2>/dev/null; exit 0' TERM;"
        " case $kind in"
        "  fifo) for p; do mkfifo -m 666 \"$p\"; done;;"
        "  file) for p; do : > \"$p\"; chmod 666 \"$p\"; done;;"
        "  folder) for p; do mkdir -p \"$p/d\"; : > \"$p/f\"; : > \"$p/d/f\"; done;;"
        "  flock) for p; do case $p in dir:*) flock -s \"${p#dir:}\" sleep 100000 & ;;"
        "                   *) : > \"$p\"; flock -s \"$p\" sleep 100000 & ;; esac; done;;"
        " esac; echo ready;"
        " if [ $kind = folder ]; then while :; do for p; do mkdir -p \"$p/d\" 2>/dev/null; : 2>/dev/null > \"$p/f\";"
        "   : 2>/dev/null > \"$p/d/f\"; done; sleep 0.02; done; fi; while :; do sleep 1; done";
    testsupport::startAsUser(fProcess, testsupport::kStrangerUid, QStringLiteral("bash"),
                             QStringList{"-c", kScript, "stranger", kind} + paths);
    fReady = testsupport::readLineOf(fProcess) == "ready";
  }
  ~TStrangerAtNames() {
    fProcess.terminate();
    if (!fProcess.waitForFinished(10000)) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
    for (const QString& path : fPaths) {
      if (!path.startsWith("dir:")) platform::removeWhateverIsAt(path);
    }
  }
  bool ready() const { return fReady; }

 private:
  QStringList fPaths;
  QProcess fProcess;
  bool fReady = false;
};

// The daemon's options naming a fresh port, a user whose options name another, and the sysroot open for the user
// to pass through.
struct TDaemonAndUser {
  int port = 0;
  int userPort = 0;
  TTestUser user;
};
std::optional<TDaemonAndUser> daemonAndUser() {
  TDaemonAndUser both;
  both.port = hosttest::freePort();
  writeOptions(both.port);
  both.userPort = hosttest::freePort();
  const std::optional<TTestUser> user = TTestUser::make(both.userPort);
  if (!user) return std::nullopt;
  both.user = *user;
  ::chmod(QFile::encodeName(testsupport::sysroot()).constData(), 0711);
  return both;
}

// Names `user` as the one at the console, as the system's stand-in file does.
bool makeConsoleUser(const TTestUser& user) {
  return testsupport::writeSysrootFile("/run/kelvane/console_user",
                                       QStringLiteral("%1 %2\n").arg(user.name).arg(user.uid).toUtf8());
}

// What another account can do at every name and folder the host once read, locked or removed (the shared-memory
// names of every record and semaphore, root's and a user's), and at those it reads now that it can reach (root's
// instance folder and the folders above it, the daemon's options folder, the daemon's readable record): a FIFO
// there hung a user's agent for good, a folder refilled there held the daemon's start, a flock on the options
// folder kept the daemon from ever listening, a file there blinded the tray. Whatever it does, each role listens
// (or shows its record) within a generous bound, a second start says the role runs and ends, one copy runs, the
// windows find their host, and a stop ends it.
TEST(KelvaneHost, WhatAnotherAccountDoesAtTheRecordNamesNeitherCrashesNorDoublesARole) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other accounts";
  const int port = hosttest::freePort();
  writeOptions(port);
  const int userPort = hosttest::freePort();
  const std::optional<TTestUser> user = TTestUser::make(userPort);
  ASSERT_TRUE(user) << "no user account to run a user's agent as";
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  // Root's folders, which the other account may read, must let it pass.
  ::chmod(QFile::encodeName(testsupport::sysroot()).constData(), 0711);
  ASSERT_FALSE(TRoleLock::folder().isEmpty());

  QStringList names;
  for (const QString& name : {globalMutex(), userMutex(TAppInstanceThread::Mutex_VYX_User_Agent),
                              userMutex(TAppInstanceThread::Mutex_VYX_User_Config),
                              userMutex(TAppInstanceThread::Mutex_VYX_User_Tray)}) {
    names << oldSharedNames(name, 0);
  }
  for (const QString& prefix : {TAppInstanceThread::Mutex_VYX_User_Agent, TAppInstanceThread::Mutex_VYX_User_Config,
                                TAppInstanceThread::Mutex_VYX_User_Tray}) {
    names << oldSharedNames(TAppInstanceThread::correctMutexName(prefix + user->name), user->uid);
  }
  const QStringList heldFolders = {"dir:" + platform::sysrootPath("/run"), "dir:" + platform::sysrootPath("/run/kelvane"),
                                   "dir:" + TRoleLock::placeOf(0).chopped(1), "dir:" + globalFolder().chopped(1)};

  struct TRole {
    const char* name;
    QStringList args;
    bool asUser;
    std::function<bool()> ready;
    const char* declined;
    QString host;  // the settings socket name a window of root finds while the role runs; empty: not checked
  };
  const QString userAgentSocket = user->agentSocket();
  const QList<TRole> roles = {
      {"daemon", {"-daemon"}, false,
       [&] { return portListens(port) && socketListens(TIpcChannel::prepareIpcName(TAppInstanceThread::Ipc_VYX_Host)); },
       "Daemon is already running.", TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host)},
      {"root's agent", {}, false, [&] { return portListens(port) && socketListens(agentSettingsSocket()); },
       "Is already running.", userMutex(TAppInstanceThread::Ipc_VYX_User_Agent)},
      {"a user's agent", {}, true, [&] { return portListens(userPort) && socketListens(userAgentSocket); },
       "Is already running.", QString()},
      {"tray", {"-tray"}, false,
       [] { return TAppInstanceThread::isMutexAlive(userMutex(TAppInstanceThread::Mutex_VYX_User_Tray), 0); },
       "another tray of this user is running", QString()},
      {"settings window", {"-config"}, false,
       [] { return TAppInstanceThread::isMutexAlive(userMutex(TAppInstanceThread::Mutex_VYX_User_Config), 0); },
       "a settings window of this user is already open", QString()},
  };
  for (const QString& kind : {QStringLiteral("fifo"), QStringLiteral("file"), QStringLiteral("folder"),
                              QStringLiteral("flock")}) {
    // A flock is held on the folders too (anyone may open a folder it can read), and on root's readable record
    // once it is there.
    QStringList paths = names;
    if (kind == "flock") paths << heldFolders;
    TStrangerAtNames stranger(kind, paths);
    ASSERT_TRUE(stranger.ready()) << qPrintable(kind);
    for (const TRole& role : roles) {
      SCOPED_TRACE(kind.toStdString() + ", " + role.name);
      const QProcessEnvironment env = role.asUser ? user->environment() : testsupport::hostEnvironment();
      const std::function<void()> become = role.asUser ? user->become() : std::function<void()>();
      QElapsedTimer started;
      started.start();
      THostProcess first(role.args, env, become);
      ASSERT_TRUE(first.waitUntil(role.ready, kJudgeWaitMs)) << qPrintable(first.errors());
      const qint64 readyMs = started.elapsed();
      std::unique_ptr<TStrangerAtNames> onRecord;
      if (kind == "flock" && !role.asUser && role.args == QStringList{"-daemon"}) {
        // The daemon's record is readable by all: a shared lock on it is all another account can hold there.
        onRecord = std::make_unique<TStrangerAtNames>("flock", QStringList{"dir:" + recordFile(globalMutex())});
        EXPECT_TRUE(onRecord->ready());
      }
      if (!role.host.isEmpty()) {
        EXPECT_EQ(TInternetIdSettingsClient::findHostIpc(), role.host) << "the windows do not find their host";
      }
      THostProcess second(role.args, env, become);
      ASSERT_TRUE(second.finish(kJudgeWaitMs)) << "a second copy runs";
      EXPECT_EQ(second.fProcess.exitStatus(), QProcess::NormalExit);
      EXPECT_TRUE(second.errors().contains(role.declined)) << qPrintable(second.errors());
      EXPECT_TRUE(first.running());
      EXPECT_TRUE(role.ready()) << "the first lost its port or settings socket";
      first.signal(SIGTERM);
      ASSERT_TRUE(first.finish()) << "the stop hangs";
      EXPECT_EQ(first.fProcess.exitStatus(), QProcess::NormalExit) << qPrintable(first.errors());
      std::printf("[ figures ] %s, %s: ready after %lld ms\n", qPrintable(kind), role.name, readyMs);
      if (!role.asUser) expectNothingLeft();
      sweepRecords();
    }
  }
}

// Neither a user's lock nor the user's sockets move with the runtime folder: an agent started while the user had
// none (su, cron) and the folder made then (a graphical log-in), or removed under the agent (the last log-out) and
// made again, or none at all while another account made the user's folder in the shared temporary folder first
// (open to all): each time the user's settings window, looking for the agent as the user, reaches it, and a second
// agent says one runs and ends.
TEST(KelvaneHost, AUsersWindowsReachItsOnlyAgentWhateverItsRuntimeFolderDoes) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a user's agent";
#ifndef SETTINGS_IPC_PEER
  GTEST_SKIP() << "the settings client program is not built";
#else
  const int port = hosttest::freePort();
  const std::optional<TTestUser> user = TTestUser::make(port);
  ASSERT_TRUE(user);
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  const QString planted = platform::sysrootPath(QStringLiteral("/tmp/kelvane-%1").arg(user->uid));
  enum class Runtime { Missing, Present };
  enum class Then { Made, Removed, RemovedAndMade, Nothing };
  struct Case {
    const char* what;
    Runtime atStart;
    Then then;
    bool strangerFolder;  // another account made the user's old fallback folder first, open to all
  };
  const Case cases[] = {
      {"made after the start (a log-in after su or cron)", Runtime::Missing, Then::Made, false},
      {"removed under the running agent (the last log-out)", Runtime::Present, Then::Removed, false},
      {"removed and made again", Runtime::Present, Then::RemovedAndMade, false},
      {"none, and another account made the folder in the shared one first", Runtime::Missing, Then::Nothing, true},
  };
  // The user's settings window as it looks for its agent: a client of the user's own, by the socket's name.
  const auto windowReachesAgent = [&] {
    THostProcess window({TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_User_Agent + user->name),
                         QString::number(130)},
                        user->environment(), user->become(), QStringLiteral(SETTINGS_IPC_PEER));
    const bool ended = window.finish(kJudgeWaitMs);
    const QString lines = QString::fromLocal8Bit(window.fProcess.readAllStandardOutput());
    return ended && window.fProcess.exitCode() == 0 && lines.contains("done");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(user->runtimeFolder()).removeRecursively();
    platform::removeWhateverIsAt(planted);
    if (c.atStart == Runtime::Present) {
      ASSERT_TRUE(user->makeRuntimeFolder());
    }
    if (c.strangerFolder) {
      QProcess stranger;
      testsupport::startAsUser(stranger, testsupport::kStrangerUid, QStringLiteral("mkdir"), {"-m", "0777", planted});
      ASSERT_TRUE(stranger.waitForFinished(kJudgeWaitMs));
      ASSERT_EQ(stranger.exitCode(), 0) << qPrintable(stranger.readAllStandardError());
    }
    THostProcess first({}, user->environment(), user->become());
    ASSERT_TRUE(first.waitUntil([&] { return portListens(port); })) << qPrintable(first.errors());
    if (c.then == Then::Removed || c.then == Then::RemovedAndMade) {
      ASSERT_TRUE(QDir(user->runtimeFolder()).removeRecursively());
    }
    if (c.then == Then::Made || c.then == Then::RemovedAndMade) {
      ASSERT_TRUE(user->makeRuntimeFolder());
    }
    const bool reached = windowReachesAgent();
    EXPECT_TRUE(reached) << "the user's settings window does not reach the agent\n" << qPrintable(first.errors());
    std::printf("[ figures ] %s: the window %s the agent\n", c.what, reached ? "reaches" : "does not reach");
    THostProcess second({}, user->environment(), user->become());
    ASSERT_TRUE(second.finish(kJudgeWaitMs)) << "two agents of one user run";
    EXPECT_TRUE(second.errors().contains("Is already running.")) << qPrintable(second.errors());
    EXPECT_TRUE(first.running());
    EXPECT_EQ(user->agentsRunning(), 1);
    first.signal(SIGTERM);
    ASSERT_TRUE(first.finish());
  }
  QDir(user->runtimeFolder()).removeRecursively();
  platform::removeWhateverIsAt(planted);
#endif
}

// A daemon killed outright leaves its record in root's folder; a user's agent started then runs, since no daemon
// holds the lock: it is never told a host runs when none does.
TEST(KelvaneHost, AUsersAgentStartsOnceTheDaemonWasKilled) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the daemon and a user's agent";
  const std::optional<TDaemonAndUser> both = daemonAndUser();
  ASSERT_TRUE(both) << "no user account to run a user's agent as";
  const auto& [port, userPort, user] = *both;
  {
    THostProcess daemon({"-daemon"});
    ASSERT_TRUE(daemon.waitUntil([&] { return portListens(port); })) << qPrintable(daemon.errors());
    // While it runs, the user's agent is told so.
    THostProcess refused({}, user.environment(), user.become());
    ASSERT_TRUE(refused.finish(kJudgeWaitMs));
    EXPECT_TRUE(refused.errors().contains("Host or Agent is already running.")) << qPrintable(refused.errors());
    daemon.signal(SIGKILL);
    ASSERT_TRUE(daemon.finish());
  }
  ASSERT_TRUE(TAppInstanceThread::isMutexExists(globalMutex()));  // what it left
  THostProcess agent({}, user.environment(), user.become());
  EXPECT_TRUE(agent.waitUntil([&] { return portListens(userPort) && socketListens(user.agentSocket()); }, kJudgeWaitMs))
      << qPrintable(agent.errors());
  EXPECT_FALSE(agent.errors().contains("already running")) << qPrintable(agent.errors());
  agent.signal(SIGTERM);
  ASSERT_TRUE(agent.finish());
  sweepRecords();
}

// Rounds of the simultaneous start below; KELVANE_START_RACE_ROUNDS asks for more in a one-off run.
int startRaceRounds() {
  constexpr int kDefaultRounds = 8;
  const int asked = qEnvironmentVariableIntValue("KELVANE_START_RACE_ROUNDS");
  return asked > 0 ? asked : kDefaultRounds;
}

// The daemon and the console user's agent exclude each other. Started at the same moment, each sees the other's
// start: exactly one of them runs every time, and the other says which one does and ends.
TEST(KelvaneHost, TheDaemonAndTheConsoleUsersAgentStartedAtOnceEndWithExactlyOneRunning) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the daemon and a user's agent";
  const std::optional<TDaemonAndUser> both = daemonAndUser();
  ASSERT_TRUE(both) << "no user account to run a user's agent as";
  const auto& [port, userPort, user] = *both;
  ASSERT_TRUE(makeConsoleUser(user));
  const int rounds = startRaceRounds();
  int daemonRan = 0;
  int agentRan = 0;
  int neither = 0;
  int bothRan = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    THostProcess daemon({"-daemon"});
    THostProcess agent({}, user.environment(), user.become());
    // Each has decided once it listens or has ended.
    const auto decided = [&](THostProcess& process, int listenPort) {
      process.finish(10);  // the end of a process is noticed only while waiting for it
      return !process.running() || portListens(listenPort);
    };
    ASSERT_TRUE(testsupport::eventually([&] { return decided(daemon, port) && decided(agent, userPort); },
                                        kJudgeWaitMs))
        << qPrintable(daemon.errors()) << qPrintable(agent.errors());
    const bool daemonRuns = daemon.running();
    const bool agentRuns = agent.running();
    daemonRan += daemonRuns && !agentRuns;
    agentRan += agentRuns && !daemonRuns;
    neither += !daemonRuns && !agentRuns;
    bothRan += daemonRuns && agentRuns;
    EXPECT_NE(daemonRuns, agentRuns) << "daemon: " << qPrintable(daemon.errors()) << "\nagent: "
                                     << qPrintable(agent.errors());
    if (!daemonRuns) {
      EXPECT_TRUE(daemon.errors().contains("A user's agent")) << qPrintable(daemon.errors());
    }
    if (!agentRuns) {
      EXPECT_TRUE(agent.errors().contains("Host or Agent is already running.")) << qPrintable(agent.errors());
    }
    for (THostProcess* process : {&daemon, &agent}) {
      if (!process->running()) continue;
      process->signal(SIGTERM);
      ASSERT_TRUE(process->finish());
    }
    sweepRecords();
  }
  std::printf("[ figures ] %d rounds: the daemon ran alone %d, the agent alone %d, neither %d, both %d\n", rounds,
              daemonRan, agentRan, neither, bothRan);
}

// A role that truly cannot run, since its instance folder is not root's alone (another account owns it), says which
// folder and why, and ends without listening.
TEST(KelvaneHost, ARoleWithoutAFolderForItsLockNamesTheFolderAndWhy) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
  const int port = hosttest::freePort();
  writeOptions(port);
  const QString folder = TRoleLock::placeOf(0).chopped(1);
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), testsupport::kStrangerUid, testsupport::kStrangerUid), 0);
  for (const TListeningRole& role : listeningRoles()) {
    SCOPED_TRACE(role.name);
    THostProcess refused(role.args);
    ASSERT_TRUE(refused.finish());
    EXPECT_TRUE(refused.errors().contains("Unable to open")) << qPrintable(refused.errors());
    EXPECT_TRUE(refused.errors().contains(folder + "/ is missing or another account can write it"))
        << qPrintable(refused.errors());
    EXPECT_FALSE(portListens(port));
  }
  ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, 0), 0);
}

// What a window of `uid` makes of `name`'s record (through the single-instance helper run as that account):
// "alive" while its host can be reached, "dead" while not.
QString windowOfUserSees(uid_t uid, const QString& name) {
  QProcess window;
  window.start(APP_INSTANCE_HELPER, {"--as-uid", QString::number(uid), "alive", name, "0"});
  window.closeWriteChannel();
  if (!window.waitForFinished(kStartWaitMs)) return QStringLiteral("hung");
  return QString::fromLocal8Bit(window.readAllStandardOutput()).trimmed();
}

// A full disk under a role's instance folder (root's run folder, a user's home), as the host meets one: the role
// runs all the same, since its lock says it is the only copy, and says that its record waits for room; meanwhile
// its windows find no host to reach and a second start is still refused; once there is room the record follows and
// the windows find it. Never a SIGBUS, and nothing half-made at the record's name.
TEST(KelvaneHost, AStartOnAFullDiskRunsAndItsRecordFollowsOnceThereIsRoom) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small disk and run a user's agent";
  const int port = hosttest::freePort();
  writeOptions(port);
  for (const TListeningRole& role : listeningRoles()) {
    SCOPED_TRACE(role.name);
    const QString folder = TRoleLock::placeOf(0).chopped(1);
    testsupport::TSmallDisk disk(folder, testsupport::TSmallDisk::kDefaultBytes, 0755);
    ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
    ASSERT_TRUE(disk.fill());
    const QString record = role.args.isEmpty() ? userMutex(TAppInstanceThread::Mutex_VYX_User_Agent) : globalMutex();
    const QString host = role.args.isEmpty() ? userMutex(TAppInstanceThread::Ipc_VYX_User_Agent)
                                             : TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host);
    THostProcess first(role.args);
    ASSERT_TRUE(first.waitUntil([&] { return portListens(port) && socketListens(role.settingsSocket); }))
        << qPrintable(first.errors());
    EXPECT_TRUE(first.errors().contains("No space left on device")) << qPrintable(first.errors());
    EXPECT_FALSE(first.errors().contains("Unable to open")) << qPrintable(first.errors());
    EXPECT_FALSE(TAppInstanceThread::isMutexExists(record));
    EXPECT_TRUE(TInternetIdSettingsClient::findHostIpc().isEmpty()) << "a window reaches a record never written";
    {
      THostProcess second(role.args);
      ASSERT_TRUE(second.finish(kJudgeWaitMs)) << "a second copy runs";
      EXPECT_TRUE(second.errors().contains(role.declined)) << qPrintable(second.errors());
    }
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
      EXPECT_TRUE(entry == testsupport::TSmallDisk::fillerName() || entry.endsWith(".lock")) << qPrintable(entry);
    }
    ASSERT_TRUE(disk.makeRoom());
    EXPECT_TRUE(testsupport::eventually([&] { return TInternetIdSettingsClient::findHostIpc() == host; }))
        << "the windows never find the host once there is room";
    EXPECT_TRUE(first.running());
    first.signal(SIGTERM);
    ASSERT_TRUE(first.finish());
    EXPECT_EQ(first.fProcess.exitStatus(), QProcess::NormalExit) << qPrintable(first.errors());
    expectNothingLeft();
  }
  {
    SCOPED_TRACE("a user's agent on a full home");
    const std::optional<TTestUser> probe = TTestUser::make(hosttest::freePort());
    ASSERT_TRUE(probe);
    testsupport::TSmallDisk home(probe->home, 256 * 1024, 0700);
    ASSERT_TRUE(home.mounted()) << qPrintable(home.error());
    const int userPort = hosttest::freePort();
    const std::optional<TTestUser> user = TTestUser::make(userPort);
    ASSERT_TRUE(user);
    ASSERT_TRUE(home.fill());
    const QString record = TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Agent + user->name);
    THostProcess agent({}, user->environment(), user->become());
    EXPECT_TRUE(agent.waitUntil([&] { return portListens(userPort) && socketListens(user->agentSocket()); }, kJudgeWaitMs))
        << qPrintable(agent.errors());
    EXPECT_FALSE(agent.errors().contains("Unable to open")) << qPrintable(agent.errors());
    EXPECT_EQ(windowOfUserSees(user->uid, record), "dead") << "a window reaches a record never written";
    // At the console, it keeps the daemon out all the same: its lock tells.
    ASSERT_TRUE(makeConsoleUser(*user));
    {
      THostProcess daemon({"-daemon"});
      ASSERT_TRUE(daemon.finish(kJudgeWaitMs)) << "the daemon runs beside the console user's agent";
      EXPECT_TRUE(daemon.errors().contains("A user's agent")) << qPrintable(daemon.errors());
    }
    // Its tray, started meanwhile, waits with it for the room through more than the checks after which a tray
    // without a host ends.
    THostProcess tray({"-tray"}, user->environment(), user->become());
    QElapsedTimer trayUp;
    trayUp.start();
    while (tray.running() && trayUp.elapsed() < THostTrayModule::kInstanceCheckMs * (THostTrayModule::kInstanceMissLimit + 1))
      tray.finish(100);
    EXPECT_TRUE(tray.running()) << "the tray gave the agent up: " << qPrintable(tray.errors());
    ASSERT_TRUE(home.makeRoom());
    EXPECT_TRUE(testsupport::eventually([&] { return windowOfUserSees(user->uid, record) == "alive"; }))
        << "the user's windows never find the agent once there is room";
    EXPECT_TRUE(testsupport::eventually([&] {
      return windowOfUserSees(user->uid, TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Tray +
                                                                               user->name)) == "alive";
    })) << qPrintable(tray.errors());
    EXPECT_TRUE(tray.running());
    agent.signal(SIGTERM);
    ASSERT_TRUE(agent.finish());
    tray.signal(SIGTERM);
    ASSERT_TRUE(tray.finish());
  }
}

// Another account holds every kind of lock it can (flock, shared flock, POSIX write and read locks, OFD locks) on
// files of file systems of its own whose inode numbers run through those of every role's lock file: root's run folder
// and the user's home are small tmpfs of their own, numbered from the start as /run and /run/user are on a real
// system. No role's start is refused because of it (the daemon, the console user's agent, a tray, a settings window),
// and once a role is killed outright no window takes those locks for it: the windows find no host, and the user's
// tray gives its gone agent up.
TEST(KelvaneHost, LocksAnotherAccountHoldsOnItsOwnFilesNeitherKeepARoleOutNorShowAGoneHost) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount small disks and act as other accounts";
  const int port = hosttest::freePort();
  writeOptions(port);
  ::chmod(QFile::encodeName(testsupport::sysroot()).constData(), 0711);
  constexpr qint64 kFolderBytes = 1024 * 1024;  // records, sockets and options with room to spare
  testsupport::TSmallDisk run(platform::sysrootPath("/run"), kFolderBytes, 0755);
  ASSERT_TRUE(run.mounted()) << qPrintable(run.error());
  const std::optional<TTestUser> probe = TTestUser::make(hosttest::freePort());
  ASSERT_TRUE(probe);
  testsupport::TSmallDisk home(probe->home, kFolderBytes, 0700);
  ASSERT_TRUE(home.mounted()) << qPrintable(home.error());
  const int userPort = hosttest::freePort();
  const std::optional<TTestUser> user = TTestUser::make(userPort);
  ASSERT_TRUE(user);
  ASSERT_TRUE(makeConsoleUser(*user));

  constexpr int kLockedFiles = 64;  // more than the lock files of both folders' numbers reach
  std::vector<std::unique_ptr<testsupport::TSmallDisk>> theirDisks;
  std::vector<std::unique_ptr<QProcess>> strangers;
  for (const char* kind : {"flock", "flock-shared", "posix", "posix-read", "ofd", "ofd-read"}) {
    theirDisks.push_back(std::make_unique<testsupport::TSmallDisk>(
        platform::sysrootPath(QStringLiteral("/strangers-") + kind), testsupport::TSmallDisk::kDefaultBytes, 01777));
    ASSERT_TRUE(theirDisks.back()->mounted()) << qPrintable(theirDisks.back()->error());
    strangers.push_back(std::make_unique<QProcess>());
    testsupport::startAsStranger(*strangers.back(),
                                 {"lock", kind, theirDisks.back()->folder(), QString::number(kLockedFiles)});
    ASSERT_EQ(testsupport::readLineOf(*strangers.back()), QStringLiteral("locked %1").arg(kLockedFiles)) << kind;
  }
  const QString agentRecord = TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Agent + user->name);
  const QString trayRecord = TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Tray + user->name);
  const QString configRecord =
      TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Config + user->name);
  const auto daemonListens = [&] { return portListens(port); };
  const auto agentListens = [&] { return portListens(userPort) && socketListens(user->agentSocket()); };

  // The daemon starts, and once killed no window of root's or the user's takes it for running.
  {
    THostProcess daemon({"-daemon"});
    ASSERT_TRUE(daemon.waitUntil(daemonListens, kJudgeWaitMs)) << qPrintable(daemon.errors());
    EXPECT_TRUE(TInternetIdSettingsClient::isDaemonRunning());
    daemon.signal(SIGKILL);
    ASSERT_TRUE(daemon.finish());
  }
  EXPECT_FALSE(TInternetIdSettingsClient::isDaemonRunning()) << "a window takes a killed daemon for running";
  EXPECT_EQ(windowOfUserSees(user->uid, globalMutex()), "dead") << "a user's window takes a killed daemon for running";
  // The console user's agent starts beside the killed daemon's record, and its tray beside it; once the agent is
  // killed its windows find no host, and the tray gives it up.
  {
    THostProcess agent({}, user->environment(), user->become());
    ASSERT_TRUE(agent.waitUntil(agentListens, kJudgeWaitMs)) << qPrintable(agent.errors());
    THostProcess tray({"-tray"}, user->environment(), user->become());
    ASSERT_TRUE(testsupport::eventually([&] { return windowOfUserSees(user->uid, trayRecord) == "alive"; }))
        << qPrintable(tray.errors());
    agent.signal(SIGKILL);
    ASSERT_TRUE(agent.finish());
    EXPECT_EQ(windowOfUserSees(user->uid, agentRecord), "dead") << "a window takes a killed agent for running";
    EXPECT_EQ(windowOfUserSees(user->uid, globalMutex()), "dead") << "a window takes a killed agent for running";
    EXPECT_TRUE(tray.finish(kJudgeWaitMs)) << "the tray keeps showing a host that is gone";
  }
  // The daemon starts beside the killed console agent's records; so does a settings window of the user's.
  {
    THostProcess daemon({"-daemon"});
    EXPECT_TRUE(daemon.waitUntil(daemonListens, kJudgeWaitMs)) << qPrintable(daemon.errors());
    daemon.signal(SIGTERM);
    ASSERT_TRUE(daemon.finish());
  }
  {
    THostProcess settings({"-config"}, user->environment(), user->become());
    EXPECT_TRUE(testsupport::eventually([&] { return windowOfUserSees(user->uid, configRecord) == "alive"; }))
        << qPrintable(settings.errors());
    settings.signal(SIGTERM);
    ASSERT_TRUE(settings.finish());
  }
  // Every lock file the roles made is among the numbers the other account's files have.
  for (const QString& folder : {TRoleLock::placeOf(0), TRoleLock::placeOf(user->uid)}) {
    for (const QFileInfo& lock : QDir(folder).entryInfoList({"*.lock"}, QDir::Files | QDir::Hidden)) {
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(lock.filePath()).constData(), &st), 0);
      EXPECT_LT(st.st_ino, ino_t(kLockedFiles)) << qPrintable(lock.filePath());
    }
  }
  for (const auto& stranger : strangers) {
    stranger->closeWriteChannel();
    stranger->waitForFinished(kStartWaitMs);
  }
  sweepRecords();
}

// Whether process `pid` holds an flock on the file at `path`, as the kernel lists it in /proc/locks.
bool holdsFlockOn(qint64 pid, const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : locks.readAll().split('\n')) {
    // "1: FLOCK  ADVISORY  WRITE 1234 00:2e:5678 0 EOF"; a waiter's line has "->" after the number.
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 6 || fields[1] != "FLOCK") continue;
    const QList<QByteArray> file = fields[5].split(':');
    if (fields[4].toLongLong() == pid && file.size() == 3 && file[2].toULongLong() == quint64(st.st_ino)) return true;
  }
  return false;
}

// A role held up (SIGSTOP, Ctrl-Z, a start descheduled for long) while a second one starts: once it listens, or as
// soon as it holds its lock, before its record is put in place. Its stamps stand still, but it is alive, and the
// second start says so and ends however long it looks; nothing half-made is ever seen at the record's name. Once
// the first goes on it listens on its port and settings socket.
TEST(KelvaneHost, ARoleHeldUpWhileASecondStartsStaysTheOnlyCopy) {
  const int port = hosttest::freePort();
  writeOptions(port);
  for (const bool atItsLock : {false, true}) {
    for (const TListeningRole& role : listeningRoles()) {
      SCOPED_TRACE(std::string(role.name) + (atItsLock ? ", held at its lock" : ", held once it listens"));
      const QString firstName = role.args.isEmpty() ? userMutex(TAppInstanceThread::Mutex_VYX_User_Agent) : globalMutex();
      const QString lockFile = testsupport::sysroot() + "/run/kelvane/instance/" + firstName + ".lock";
      const auto listens = [&] { return portListens(port) && socketListens(role.settingsSocket); };
      THostProcess first(role.args);
      if (atItsLock) {
        // Looked at every millisecond: the lock comes well before the record and the listeners.
        const qint64 pid = first.fProcess.processId();
        QElapsedTimer waited;
        waited.start();
        while (!holdsFlockOn(pid, lockFile) && first.running() && waited.elapsed() < kStartWaitMs) QThread::usleep(1000);
        ASSERT_TRUE(holdsFlockOn(pid, lockFile)) << qPrintable(first.errors());
      } else {
        ASSERT_TRUE(first.waitUntil(listens)) << qPrintable(first.errors());
      }
      first.signal(SIGSTOP);
      struct stat st {};
      if (::stat(QFile::encodeName(recordFile(firstName)).constData(), &st) == 0) {
        EXPECT_EQ(st.st_size, TAppInstanceThread::kRecordSize) << "a record seen before it was whole";
      }
      THostProcess second(role.args);
      const bool secondEnded = second.finish();
      first.signal(SIGCONT);
      ASSERT_TRUE(secondEnded) << "a second copy runs beside the held one";
      EXPECT_TRUE(second.errors().contains(role.declined)) << qPrintable(second.errors());
      EXPECT_TRUE(first.waitUntil(listens)) << qPrintable(first.errors());
      first.signal(SIGTERM);
      ASSERT_TRUE(first.finish());
      expectNothingLeft();
      sweepRecords();
    }
  }
}

// A start whose record cannot be written at all (here a file-size limit fails that very write) runs all the same,
// since its lock says it is the only copy: nothing half-made is ever at the record's name, a second start is
// refused, and its stop leaves nothing behind.
TEST(KelvaneHost, AStartThatCannotWriteItsRecordRunsAsTheOnlyCopyAndLeavesNothingHalfMade) {
  const int port = hosttest::freePort();
  writeOptions(port);
  const QList<TListeningRole> roles = listeningRoles();
  const QString firstRecords[] = {globalMutex(), userMutex(TAppInstanceThread::Mutex_VYX_User_Agent)};
  for (int i = 0; i < roles.size(); ++i) {
    const TListeningRole& role = roles[i];
    SCOPED_TRACE(role.name);
    THostProcess first(role.args, testsupport::hostEnvironment(), [] {
      const rlimit oneByteFiles{1, 1};  // writing a record past one byte fails (EFBIG)
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_FSIZE, &oneByteFiles);
      ::setrlimit(RLIMIT_CORE, &noCore);
    });
    ASSERT_TRUE(first.waitUntil([&] { return portListens(port) && socketListens(role.settingsSocket); }))
        << qPrintable(first.errors());
    EXPECT_TRUE(first.errors().contains("could not be written")) << qPrintable(first.errors());
    struct stat st {};
    EXPECT_NE(::stat(QFile::encodeName(recordFile(firstRecords[i])).constData(), &st), 0);
    THostProcess second(role.args);
    ASSERT_TRUE(second.finish(kJudgeWaitMs)) << "a second copy runs";
    EXPECT_TRUE(second.errors().contains(role.declined)) << qPrintable(second.errors());
    first.signal(SIGTERM);
    ASSERT_TRUE(first.finish());
    EXPECT_EQ(first.fProcess.exitStatus(), QProcess::NormalExit) << qPrintable(first.errors());
    expectNothingLeft();
  }
}

// A role whose output goes to a reader that has gone (`kelvane-host 2>&1 | head -n 2`, a closed log pipe): every
// line it writes then fails, and it runs on, still the only copy, and stops in order leaving nothing behind.
TEST(KelvaneHost, ARoleWhoseOutputReaderHasGoneRunsOnAndStopsInOrder) {
  const int port = hosttest::freePort();
  // Its Internet-ID link tries a loopback port nothing listens on, and says so on standard error each time.
  const int closedPort = hosttest::freePort();
  for (const QString& folder : {agentFolder(), globalFolder()}) {
    THostOpt options(folder + THostOpt::OptionsFileName);
    options.general.port = port;
    options.internet_id.use_internet_id = true;
    auto* server = new THostOptInternetIdServerEntity();
    server->host_address = QStringLiteral("127.0.0.1");
    server->port = closedPort;
    options.internet_id.server_list.append(server);
    ASSERT_TRUE(options.save(true));
  }
  for (const TListeningRole& role : listeningRoles()) {
    SCOPED_TRACE(role.name);
    // Its standard output and error go to a pipe whose reader has gone, as behind `| head -n 2` once head has ended.
    int pipeEnds[2] = {-1, -1};
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    ::close(pipeEnds[0]);
    const int writeEnd = pipeEnds[1];
    QProcess host;
    host.setProcessEnvironment(testsupport::hostEnvironment());
    host.setChildProcessModifier([writeEnd] {
      ::dup2(writeEnd, STDOUT_FILENO);
      ::dup2(writeEnd, STDERR_FILENO);
    });
    host.start(testsupport::kHostExe, role.args);
    ::close(writeEnd);
    ASSERT_TRUE(host.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    while (host.state() != QProcess::NotRunning && waited.elapsed() < kStartWaitMs &&
           !(portListens(port) && socketListens(role.settingsSocket))) {
      host.waitForFinished(50);
    }
    ASSERT_EQ(host.state(), QProcess::Running) << "status " << host.exitStatus() << " " << host.exitCode();
    // Its link dials again after each failed dial, every one of which met the closed port and said so on standard
    // error.
    const QString log = (role.args.isEmpty() ? agentFolder() : globalFolder()) + "log";
    const QString dialsAgain = QStringLiteral("Internet-ID: dialling again");
    const auto dialledTwice = [&] { return hosttest::readLog(log, "tech").count(dialsAgain) >= 2; };
    waited.restart();
    while (host.state() != QProcess::NotRunning && waited.elapsed() < kJudgeWaitMs && !dialledTwice()) {
      host.waitForFinished(50);
    }
    ASSERT_EQ(host.state(), QProcess::Running) << "status " << host.exitStatus() << " " << host.exitCode();
    ASSERT_TRUE(dialledTwice()) << qPrintable(hosttest::readLog(log, "tech").right(3000));
    THostProcess second(role.args);
    ASSERT_TRUE(second.finish());
    EXPECT_TRUE(second.errors().contains(role.declined)) << qPrintable(second.errors());
    ::kill(pid_t(host.processId()), SIGINT);
    ASSERT_TRUE(host.waitForFinished(kStartWaitMs));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);
    expectNothingLeft();
    sweepRecords();
  }
}

// ---- Ctrl-C and a busy port ----

TEST(KelvaneHost, CtrlCStopsTheAgentWithoutLeavingMutexesOrSockets) {
  const int port = hosttest::freePort();
  writeOptions(port);
  THostProcess agent({});
  ASSERT_TRUE(agent.waitUntil([&] { return portListens(port); }));
  const QString socket = TIpcChannel::prepareIpcName(userMutex(TAppInstanceThread::Ipc_VYX_User_Agent));
  ASSERT_TRUE(agent.waitUntil([&] { return QFile::exists(socket); }));
  agent.signal(SIGINT);
  ASSERT_TRUE(agent.finish());
  EXPECT_EQ(agent.fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(agent.fProcess.exitCode(), 0);
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(userMutex(TAppInstanceThread::Mutex_VYX_User_Agent)));
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(globalMutex()));
  EXPECT_FALSE(QFile::exists(socket));
}

// A role started and stopped from outside at once (a service manager's restart, a closed terminal, a user who
// changed their mind): a terminate or a hang-up that comes while the role takes its records, or a moment later,
// ends it the orderly way or before it holds anything, never with a record or socket file left.
TEST(KelvaneHost, AStopSignalDuringStartUpLeavesNoRecordOrSocket) {
  // How soon after the start the signal comes in the timed cases.
  constexpr int kSignalAfterMs = 250;
  struct Case {
    const char* name;
    QStringList args;
    int sig;
    bool atFirstRecord;  // else kSignalAfterMs after the start
  };
  const Case kCases[] = {
      {"agent, terminate at its first record", {}, SIGTERM, true},
      {"agent, hang-up at its first record", {}, SIGHUP, true},
      {"agent, terminate 250 ms after start", {}, SIGTERM, false},
      {"agent, hang-up 250 ms after start", {}, SIGHUP, false},
      {"daemon, terminate at its record", {"-daemon"}, SIGTERM, true},
      {"daemon, hang-up 250 ms after start", {"-daemon"}, SIGHUP, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    writeOptions(hosttest::freePort());
    THostProcess host(c.args);
    if (c.atFirstRecord) {
      // Looked at every millisecond: the record shows well before the role is up.
      QElapsedTimer waited;
      waited.start();
      while (recordsLeft().isEmpty() && host.running() && waited.elapsed() < kStartWaitMs) QThread::usleep(1000);
      ASSERT_FALSE(recordsLeft().isEmpty()) << qPrintable(host.errors());
    } else {
      QThread::msleep(kSignalAfterMs);
    }
    host.signal(c.sig);
    ASSERT_TRUE(host.finish());
    if (c.atFirstRecord) {
      // It held a record, so it had its handlers: the orderly way out.
      EXPECT_EQ(host.fProcess.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(host.fProcess.exitCode(), 0);
    }
    expectNothingLeft();
    sweepRecords();
  }
}

// Ctrl-C pressed again while the agent stops (or a second terminate from a script): the second signal is only
// noted, and the stop goes on to release the records and remove the socket files.
TEST(KelvaneHost, ASecondStopSignalDuringTheStopLeavesNoRecordOrSocket) {
  struct Case {
    const char* name;
    QStringList args;
    int gapMs;  // between the two signals
  };
  const Case kCases[] = {
      {"agent, 10 ms apart", {}, 10},
      {"agent, 50 ms apart", {}, 50},
      {"daemon, 10 ms apart", {"-daemon"}, 10},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const int port = hosttest::freePort();
    writeOptions(port);
    const bool agent = c.args.isEmpty();
    const QString settings =
        agent ? agentSettingsSocket() : TIpcChannel::prepareIpcName(TAppInstanceThread::Ipc_VYX_Host);
    THostProcess host(c.args);
    ASSERT_TRUE(host.waitUntil([&] { return portListens(port) && socketListens(settings); }))
        << qPrintable(host.errors());
    host.signal(SIGINT);
    QThread::msleep(c.gapMs);
    host.signal(SIGINT);
    ASSERT_TRUE(host.finish());
    EXPECT_EQ(host.fProcess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.fProcess.exitCode(), 0);
    expectNothingLeft();
    sweepRecords();
  }
}

// The agent on an X server has started its tray: its port and settings socket answer and the tray's socket is
// there. The tray comes 2 s after the agent, and both are whole widget programs, which a loaded machine brings up
// slowly. On failure, says which of the three is missing.
::testing::AssertionResult agentAndTrayUp(THostProcess& agent, int port) {
  constexpr int kAgentAndTrayWaitMs = 2 * kStartWaitMs;
  const auto trayListens = [] {
    const QString folder = QFileInfo(TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_0"))).absolutePath();
    return !QDir(folder).entryList({"zoq_ipc_*"}, QDir::System).isEmpty();
  };
  const auto up = [&] { return portListens(port) && socketListens(agentSettingsSocket()) && trayListens(); };
  if (agent.waitUntil(up, kAgentAndTrayWaitMs)) return ::testing::AssertionSuccess();
  QStringList missing;
  if (!portListens(port)) missing << "the port";
  if (!socketListens(agentSettingsSocket())) missing << "the settings socket";
  if (!trayListens()) missing << "the tray's socket";
  return ::testing::AssertionFailure() << "not up after " << kAgentAndTrayWaitMs << " ms: "
                                       << qPrintable(missing.join(", "))
                                       << (agent.running() ? "" : " (the agent has ended)") << "\n"
                                       << qPrintable(agent.errors());
}

// An X server that no longer answers (stopped, hung) under an agent that is told to stop: the agent gives its
// records and sockets up and ends within a bound, instead of waiting on the X server for ever.
TEST(KelvaneHost, AnAgentWhoseXServerDoesNotAnswerStillEndsOnCtrlC) {
  testsupport::TXvfbServer xvfb;
  testsupport::startXvfbForTest(xvfb, QStringLiteral("640x480x24"));
  if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
  const int port = hosttest::freePort();
  writeOptions(port);
  THostProcess agent({}, testsupport::hostEnvironmentOn(xvfb.display()));
  ASSERT_TRUE(agentAndTrayUp(agent, port));
  const pid_t server = pid_t(xvfb.processId());
  ASSERT_EQ(::kill(server, SIGSTOP), 0);
  agent.signal(SIGINT);
  const bool ended = agent.finish();
  ::kill(server, SIGCONT);
  ASSERT_TRUE(ended) << "the agent waited on its X server";
  EXPECT_EQ(agent.fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(agent.fProcess.exitCode(), 0);
  expectNothingLeft();
}

// Ctrl-C while the agent's channel to its tray is still connecting: the tray is held stopped before it listens
// (its socket file, should it have got that far, removed), so the channel keeps trying. The stop must not wait
// out the channel's connect budget (10 s); it ends as soon as the tray has been ended.
TEST(KelvaneHost, CtrlCWhileTheTrayChannelConnectsEndsPromptly) {
  // The tray, stopped, is killed 1 s after its terminate; the rest of the stop takes well under a second.
  constexpr qint64 kPromptStopMs = 5000;
  const int port = hosttest::freePort();
  writeOptions(port);
  THostProcess agent({});
  platform::ProcessInfo tray;
  const auto findTray = [&] {
    for (const platform::ProcessInfo& process : platform::listProcesses()) {
      if (process.arguments.contains(QStringLiteral("-tray")) && process.arguments.contains(QStringLiteral("-agent"))) {
        tray = process;
        return true;
      }
    }
    return false;
  };
  ASSERT_TRUE(agent.waitUntil(findTray));
  ASSERT_EQ(::kill(pid_t(tray.pid), SIGSTOP), 0);
  const qsizetype ipc = tray.arguments.indexOf(QStringLiteral("-ipc"));
  ASSERT_GT(ipc, 0);
  ASSERT_LT(ipc + 1, tray.arguments.size());
  QFile::remove(TIpcChannel::prepareIpcName(TIpcManager::processIpcName(tray.arguments[ipc + 1])));

  QElapsedTimer stop;
  stop.start();
  agent.signal(SIGINT);
  ASSERT_TRUE(agent.finish());
  const qint64 tookMs = stop.elapsed();
  ::kill(pid_t(tray.pid), SIGKILL);  // normally gone already: the agent kills a tray that does not end
  EXPECT_EQ(agent.fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(agent.fProcess.exitCode(), 0);
  EXPECT_LT(tookMs, kPromptStopMs);
}

// Losing the display (the X server ends: a logout, a private Xvfb stopped) ends the agent and its tray without
// leaving a record or a socket file to keep the next start waiting.
TEST(KelvaneHost, AnAgentWhoseDisplayGoesAwayLeavesNoRecordOrSocket) {
  testsupport::TXvfbServer xvfb;
  testsupport::startXvfbForTest(xvfb, QStringLiteral("640x480x24"));
  if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
  const int port = hosttest::freePort();
  writeOptions(port);
  THostProcess agent({}, testsupport::hostEnvironmentOn(xvfb.display()));
  ASSERT_TRUE(agentAndTrayUp(agent, port));
  ASSERT_EQ(recordsLeft().size(), 2);
  xvfb.stop();
  ASSERT_TRUE(agent.finish()) << "the agent runs on without its display";
  // Its own way out, not a crash on the way: status 1 says the display was lost.
  EXPECT_EQ(agent.fProcess.exitStatus(), QProcess::NormalExit) << qPrintable(agent.errors());
  EXPECT_EQ(agent.fProcess.exitCode(), 1) << qPrintable(agent.errors());
  expectNothingLeft();
}

// Stopped from outside in any of the usual ways, the session agent removes its socket file.
TEST(KelvaneHost, TheSessionAgentStoppedBySignalLeavesNoSocket) {
  if (!testsupport::kHaveSessionAgent) GTEST_SKIP() << "the session agent is not built";
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    THostProcess agent({"--host", testsupport::kHostExe}, testsupport::hostEnvironment(), nullptr,
                       testsupport::kSessionAgent);
    ASSERT_TRUE(agent.waitUntil([] { return !socketsLeft().isEmpty(); })) << qPrintable(agent.errors());
    agent.signal(sig);
    ASSERT_TRUE(agent.finish());
    EXPECT_EQ(agent.fProcess.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(socketsLeft().isEmpty()) << qPrintable(socketsLeft().join(' '));
  }
}

// Started as a script's background job, the daemon inherits Ctrl-C as ignored; `kill -INT` still stops it in
// order, its settings socket and record with it.
TEST(KelvaneHost, ADaemonStartedWithInterruptIgnoredStopsInOrderOnKillInt) {
  const int port = hosttest::freePort();
  writeOptions(port);
  THostProcess daemon({"-daemon"}, testsupport::hostEnvironment(), [] { ::signal(SIGINT, SIG_IGN); });
  const QString socket = TIpcChannel::prepareIpcName(TAppInstanceThread::Ipc_VYX_Host);
  ASSERT_TRUE(daemon.waitUntil([&] { return portListens(port) && socketListens(socket); }));
  daemon.signal(SIGINT);
  ASSERT_TRUE(daemon.finish()) << "the daemon ignored kill -INT";
  EXPECT_EQ(daemon.fProcess.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(daemon.fProcess.exitCode(), 0);
  expectNothingLeft();
}

// The signal masks the kernel reports for `pid` ("SigCgt", "SigIgn"); bit n-1 stands for signal n.
quint64 signalMask(qint64 pid, const char* field) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QByteArray prefix = QByteArray(field) + ":";
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().toULongLong(nullptr, 16);
  }
  return 0;
}

// Whatever the daemon inherited, Ctrl-C and a terminate reach its handler; a hang-up ignored at its start (as nohup
// asks) stays ignored, one that was not is caught like the others.
TEST(KelvaneHost, TheDaemonCatchesTheStopSignalsButAHangUpIgnoredAtStart) {
  for (const bool ignoredAtStart : {false, true}) {
    SCOPED_TRACE(ignoredAtStart ? "started with SIGINT and SIGHUP ignored" : "started with the default actions");
    writeOptions(hosttest::freePort());
    std::function<void()> inChild;
    if (ignoredAtStart) {
      inChild = [] {
        ::signal(SIGINT, SIG_IGN);
        ::signal(SIGHUP, SIG_IGN);
      };
    }
    THostProcess daemon({"-daemon"}, testsupport::hostEnvironment(), inChild);
    const QString socket = TIpcChannel::prepareIpcName(TAppInstanceThread::Ipc_VYX_Host);
    ASSERT_TRUE(daemon.waitUntil([&] { return socketListens(socket); }));
    const qint64 pid = daemon.fProcess.processId();
    const auto bit = [](int sig) { return quint64(1) << (sig - 1); };
    const quint64 caught = signalMask(pid, "SigCgt");
    const quint64 ignored = signalMask(pid, "SigIgn");
    EXPECT_TRUE(caught & bit(SIGINT));
    EXPECT_TRUE(caught & bit(SIGTERM));
    EXPECT_EQ(bool(caught & bit(SIGHUP)), !ignoredAtStart);
    EXPECT_EQ(bool(ignored & bit(SIGHUP)), ignoredAtStart);
    daemon.signal(SIGTERM);
    ASSERT_TRUE(daemon.finish());
    expectNothingLeft();
  }
}

// Every role with windows, started with no display (as from `su -` or ssh: DISPLAY unset, or naming a display no
// server serves), says so in one line and ends with status 1, never the toolkit's abort; the agent takes no record.
TEST(KelvaneHost, EveryRoleWithWindowsButNoDisplaySaysSoInOneLineAndEndsWithStatusOne) {
  writeOptions(hosttest::freePort());
  struct Role {
    const char* name;
    QStringList arguments;
  };
  const Role kRoles[] = {{"the agent", {}},
                         {"the settings window", {"-config"}},
                         {"the settings window", {"-config", "-agent"}},
                         {"the tray", {"-tray", "-ipc", "1"}},
                         {"the tray", {"-tray", "-agent", "-ipc", "1"}},
                         {"the work process", {"-work", "-ipc", "1"}}};
  // A display name nothing serves, and that no other test (serving one of its own) or X server takes meanwhile.
  const testsupport::TDisplayReservation unserved;
  ASSERT_TRUE(unserved.valid());
  for (const QString& display : {QString(), unserved.name()}) {
    for (const Role& role : kRoles) {
      SCOPED_TRACE(("DISPLAY=" + display + " " + role.arguments.join(' ')).toStdString());
      QProcessEnvironment env = testsupport::hostEnvironment();
      // As a shell without a desktop has it: the toolkit picks its platform itself.
      for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        env.remove(variable);
      if (!display.isEmpty()) env.insert("DISPLAY", display);
      QProcess host;
      host.setProcessEnvironment(env);
      host.start(testsupport::kHostExe, role.arguments);
      ASSERT_TRUE(host.waitForFinished(kStartWaitMs));
      const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
      EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << errors.toStdString();
      EXPECT_EQ(host.exitCode(), 1) << errors.toStdString();
      const QString line = QStringLiteral("kelvane-host: %1 needs a graphical session and there is no display (%2)")
                               .arg(QString::fromLatin1(role.name),
                                    display.isEmpty()
                                        ? QStringLiteral("DISPLAY is not set")
                                        : QStringLiteral("the X display \"%1\" cannot be opened").arg(display));
      EXPECT_EQ(errors.count(line), 1) << errors.toStdString();
      EXPECT_FALSE(errors.contains("Reinstalling")) << errors.toStdString();
      EXPECT_FALSE(errors.contains("qt.qpa")) << errors.toStdString();
    }
  }
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(userMutex(TAppInstanceThread::Mutex_VYX_User_Agent)));
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(globalMutex()));
}

// An X server resets when its last client leaves (unless started with -noreset) and drops a client that connects
// during the reset. A role's check for a display must not be that last client: the toolkit's connection right
// after it would be dropped and the start aborted ("could not connect to display"). Each start of the agent and
// of a settings window on such a display, with nobody else connected, comes up.
TEST(KelvaneHost, RolesStartedOnADisplayThatResetsWhenItsLastClientLeavesComeUp) {
  testsupport::TXvfbServer xvfb;
  if (!xvfb.start(QStringLiteral("1024x768x24"), true)) GTEST_SKIP() << "Xvfb cannot be started here";
  QProcessEnvironment env = testsupport::hostEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("DISPLAY", xvfb.display());
  env.remove("WAYLAND_DISPLAY");
  // No box: a second start is not what this is about.
  env.insert("KELVANE_PRIVATE_DISPLAY", xvfb.display());
  constexpr int kStarts = 6;
  int cameUp = 0;
  for (int i = 0; i < kStarts; ++i) {
    for (const bool settings : {false, true}) {
      SCOPED_TRACE(std::to_string(i) + (settings ? " settings" : " agent"));
      const int port = hosttest::freePort();
      writeOptions(port);
      THostProcess host(settings ? QStringList{"-config", "-agent"} : QStringList{}, env);
      const QString record = userMutex(settings ? TAppInstanceThread::Mutex_VYX_User_Config
                                                : TAppInstanceThread::Mutex_VYX_User_Agent);
      const bool up = host.waitUntil([&] {
        return settings ? TAppInstanceThread::isMutexExists(record) : portListens(port);
      });
      EXPECT_TRUE(up) << "status " << host.fProcess.exitCode() << ": " << host.errors().toStdString();
      if (!up) continue;
      ++cameUp;
      host.signal(SIGTERM);
      EXPECT_TRUE(host.finish());
      EXPECT_EQ(host.fProcess.exitStatus(), QProcess::NormalExit) << host.errors().toStdString();
    }
  }
  EXPECT_EQ(cameUp, 2 * kStarts);
}

// A display that answers its first client only: a socket at a display's name that hands the first connection on
// to a real X server and closes every later one at once, as a server dropping a client does (one resetting as its
// last client left, say). The check for a display gets through; the toolkit's own connection is dropped.
class TFirstClientOnlyDisplay {
 public:
  TFirstClientOnlyDisplay(const QString& real, const QString& name)
      : fReal(socketPath(real)), fPath(socketPath(name)) {
    fListen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, fPath.constData(), sizeof address.sun_path - 1);
    if (fListen < 0 || ::bind(fListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fListen, 16) != 0)
      return;
    fRunning = true;
    fThread = std::thread([this] { serve(); });
  }
  ~TFirstClientOnlyDisplay() {
    fStop = true;
    if (fThread.joinable()) fThread.join();
    if (fListen >= 0) ::close(fListen);
    ::unlink(fPath.constData());
  }
  bool running() const { return fRunning; }

 private:
  static QByteArray socketPath(const QString& display) { return "/tmp/.X11-unix/X" + display.mid(1).toLatin1(); }
  void serve() {
    int client = -1;
    int server = -1;
    while (!fStop) {
      pollfd fds[3] = {{fListen, POLLIN, 0}, {client, POLLIN, 0}, {server, POLLIN, 0}};
      if (::poll(fds, 3, 100) <= 0) continue;
      if (fds[0].revents & POLLIN) {
        const int accepted = ::accept4(fListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted >= 0 && client < 0) {
          client = accepted;
          server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
          sockaddr_un address{};
          address.sun_family = AF_UNIX;
          std::strncpy(address.sun_path, fReal.constData(), sizeof address.sun_path - 1);
          ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address);
        } else if (accepted >= 0) {
          ::close(accepted);
        }
      }
      char buffer[65536];
      for (const auto& [from, to] : {std::pair<int, int>{1, 2}, std::pair<int, int>{2, 1}}) {
        if (!(fds[from].revents & (POLLIN | POLLHUP))) continue;
        const ssize_t n = ::read(fds[from].fd, buffer, sizeof buffer);
        if (n > 0) ::write(fds[to].fd, buffer, size_t(n));
      }
    }
    for (const int fd : {client, server})
      if (fd >= 0) ::close(fd);
  }
  QByteArray fReal;
  QByteArray fPath;
  int fListen = -1;
  bool fRunning = false;
  std::atomic<bool> fStop{false};
  std::thread fThread;
};

// The agent and a settings window on that display: one line and status 1, no record left.
TEST(KelvaneHost, ARoleWhoseToolkitCannotConnectToTheDisplaySaysSoInOneLineAndEndsWithStatusOne) {
  testsupport::TXvfbServer xvfb;
  if (!xvfb.start(QStringLiteral("1024x768x24"))) GTEST_SKIP() << "Xvfb cannot be started here";
  writeOptions(hosttest::freePort());
  for (const QStringList& arguments : {QStringList{}, QStringList{"-config", "-agent"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    // Held while this test serves the name, so no test expecting nothing there is given it.
    const testsupport::TDisplayReservation reserved;
    ASSERT_TRUE(reserved.valid());
    const QString name = reserved.name();
    TFirstClientOnlyDisplay display(xvfb.display(), name);
    ASSERT_TRUE(display.running());
    QProcessEnvironment env = testsupport::hostEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", name);
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(testsupport::kHostExe, arguments);
    ASSERT_TRUE(host.waitForFinished(kStartWaitMs));
    const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(host.exitCode(), 1) << errors.toStdString();
    const QString line = QStringLiteral("needs a graphical session and could not connect to the display (%1)").arg(name);
    EXPECT_EQ(errors.count(line), 1) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Reinstalling")) << errors.toStdString();
  }
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(userMutex(TAppInstanceThread::Mutex_VYX_User_Agent)));
}

TEST(KelvaneHost, ABusyPortIsLoggedOnceAndTheDaemonRunsOnAndTakesItWhenFree) {
  QTcpServer occupant;
  ASSERT_TRUE(occupant.listen(QHostAddress::AnyIPv4, 0));
  writeOptions(occupant.serverPort());
  THostProcess daemon({"-daemon"});
  const QString line =
      QStringLiteral("THostModule::initTcpServers: Failed to listen on TCP port %1: ").arg(occupant.serverPort());
  // The user's log gets the line just after the technical one.
  ASSERT_TRUE(daemon.waitUntil([&] { return logHas(globalFolder(), "tech", line); }));
  EXPECT_TRUE(daemon.waitUntil([&] { return logHas(globalFolder(), "user", line); }));
  const QString socket = TIpcChannel::prepareIpcName(TAppInstanceThread::Ipc_VYX_Host);
  EXPECT_TRUE(daemon.waitUntil([&] { return QFile::exists(socket); }));  // start-up went on past the server
  EXPECT_TRUE(daemon.running());
  // Once the port is free the daemon gets it, without a line for every try.
  const int port = occupant.serverPort();
  occupant.close();
  EXPECT_TRUE(daemon.waitUntil([&] { return portListens(port); })) << "the daemon never tried the port again";
  EXPECT_EQ(hosttest::readLog(globalFolder() + "log", "tech").count(line), 1);
}

// ---- a scripted viewer against the daemon ----

// Sends `bytes`, optionally answers the host's first word with one of its own, and returns everything the host
// wrote before it closed the connection.
QByteArray converse(int port, const QByteArray& bytes, bool answerFirstWord) {
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, quint16(port));
  if (!socket.waitForConnected(5000)) return "not connected";
  socket.write(bytes);
  socket.waitForBytesWritten(5000);
  QByteArray received;
  bool answered = false;
  while (socket.state() == QAbstractSocket::ConnectedState) {
    if (!socket.waitForReadyRead(20000)) break;
    received += socket.readAll();
    if (answerFirstWord && !answered && received.size() >= 4) {
      answered = true;
      socket.write(be32(0));
      socket.waitForBytesWritten(5000);
    }
  }
  received += socket.readAll();
  return received;
}

TEST(KelvaneHost, ScriptedViewerGetsTheSpecifiedBytes) {
  const int port = hosttest::freePort();
  writeOptions(port);
  THostProcess daemon({"-daemon"});
  ASSERT_TRUE(daemon.waitUntil([&] { return portListens(port); }));

  TMyMessage ipCheck;
  ipCheck.string_param = QStringLiteral("key");
  ipCheck.string_param_2 = QStringLiteral("10.0.0.1");
  QByteArray document;
  ASSERT_TRUE(ipCheck.serialize(document));

  struct Case {
    const char* name;
    QByteArray bytes;
    bool answerFirstWord;
    QByteArray expected;
  };
  const QByteArray head8 = be32(8) + be32(0);
  const Case kCases[] = {
      {"version 5", be32(5) + be32(0) + be32(1) + "{s}\r\n", false, QByteArray()},
      {"version 6, unknown session", be32(6) + be32(0) + be32(1) + "{nobody}\r\n", false, QByteArray()},
      {"version 8, unknown session", head8 + be32(1) + "{nobody}\r\n", true, be32(0)},
      {"version 8, log off of an unknown session", head8 + be32(21) + "{nobody}\r\n", true, be32(0)},
      {"version 8, unknown kind and session", head8 + be32(99) + "{nobody}\r\n", true, be32(0)},
      {"ip check", head8 + be32(22) + be32(document.size()) + document, false, QByteArray()},
      {"ip check over the cap", head8 + be32(22) + be32(70000), false, QByteArray()},
      {"id line over the cap", head8 + be32(1) + QByteArray(400, 'x'), false, QByteArray()},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(converse(port, c.bytes, c.answerFirstWord), c.expected);
  }
  {
    // An id line without its terminator, then the viewer hangs up.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(head8 + be32(1) + "{nobody}\n");
    socket.waitForBytesWritten(5000);
    socket.disconnectFromHost();
    EXPECT_TRUE(daemon.waitUntil([] { return logHas(globalFolder(), "tech", "ended inside their preamble"); }));
  }
  // Still serving after all of them.
  EXPECT_EQ(converse(port, head8 + be32(2) + "{nobody}\r\n", true), be32(0));
  EXPECT_TRUE(daemon.running());
  EXPECT_TRUE(daemon.waitUntil([] { return logHas(globalFolder(), "tech", "refused for their protocol version"); }));
  EXPECT_TRUE(
      daemon.waitUntil([] { return logHas(globalFolder(), "tech", "id line longer than the preamble allows"); }));
}

}  // namespace
