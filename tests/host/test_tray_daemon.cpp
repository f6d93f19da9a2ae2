// The daemon's tray end to end: the scripted host program as the daemon, a test user at the console (the
// console-user stand-in file) and that user's real session agent, which starts the tray in the user's session.
// Run as root the test user is "nobody" (the daemon starts no tray for root); otherwise it is this test's user.
#include <gtest/gtest.h>

#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>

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
  // `host`: the program it may start, the daemon's; `sendWhen`: a file the panel waits for before it sends.
  void startSessionAgent(int panelCode, const QString& host = QStringLiteral(SCRIPTED_HOST),
                         const QString& sendWhen = QString()) {
    QProcessEnvironment env = fUser.environment();
    if (panelCode != 0) env.insert("KELVANE_TEST_PANEL_SEND", QString::number(panelCode));
    if (!sendWhen.isEmpty()) env.insert("KELVANE_TEST_PANEL_SEND_WHEN", sendWhen);
    fSessionAgent = std::make_unique<TProgram>(testsupport::kSessionAgent, QStringList{"--host", host}, env,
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

// The daemons of this test's sysroot, whatever file they run.
QList<qint64> anyDaemonPids() { return hosttest::processesOfThisSysroot("-daemon"); }

// The daemons of this test: the scripted host with -daemon, under this test's sysroot.
QList<qint64> daemonPids() {
  const QString program = QFileInfo(QStringLiteral(SCRIPTED_HOST)).canonicalFilePath();
  QList<qint64> found;
  for (const qint64 pid : anyDaemonPids())
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == program) found.append(pid);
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
  EXPECT_TRUE(eventually(settingsSocketAnswers, kTrayWaitMs));
  // The copy keeps the program's name (it takes it back as it starts), so `pgrep -x` and `ps -C` find it by that
  // name, and ss shows it.
  QFile comm(QStringLiteral("/proc/%1/comm").arg(copies.first()));
  ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
  // The kernel keeps the first 15 bytes of a program's file name.
  constexpr int kCommBytes = 15;
  EXPECT_EQ(comm.readAll().trimmed().toStdString(),
            QFileInfo(QStringLiteral(SCRIPTED_HOST)).fileName().left(kCommBytes).toStdString());
  const QString log = hosttest::readLog(globalFolder() + "log", "tech");
  EXPECT_TRUE(log.contains("XmlMsgTrayRestart received. Closing application by tray command.")) << log.toStdString();
  EXPECT_TRUE(log.contains("a new daemon starts now")) << log.toStdString();
  // The first daemon's tray ended with it.
  ASSERT_FALSE(trayPids().isEmpty());
  EXPECT_TRUE(eventually([] { return processGone(trayPids().first()); }));
}

// A file as the kernel knows it: the link of a running program still leads to it once it was moved or deleted.
struct TFileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const TFileId& other) const { return device == other.device && inode == other.inode; }
};
TFileId fileId(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return {st.st_dev, st.st_ino};
}

// Holds the daemon's main thread under trace until it forks, and the new process at its very start, so the
// console user's moves happen exactly between the fork and the new process's start of a program (a race the
// user wins by watching /proc, here without the race).
class TForkCatcher {
 public:
  explicit TForkCatcher(pid_t pid) : fPid(pid) {
    fTraced = ::ptrace(PTRACE_SEIZE, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEFORK)) == 0;
  }
  ~TForkCatcher() {
    release();
    if (fTraced) {
      ::ptrace(PTRACE_INTERRUPT, fPid, nullptr, nullptr);
      int status = 0;
      ::waitpid(fPid, &status, __WALL);
      ::ptrace(PTRACE_DETACH, fPid, nullptr, nullptr);
    }
  }
  bool traced() const { return fTraced; }

  // Lets the daemon run on (every signal it gets delivered as it came) until it forks; the daemon then goes on
  // untraced and the new process stays stopped before its first instruction. False when it never forked.
  bool waitForFork(int ms) {
    eventually([&] {
      int status = 0;
      if (::waitpid(fPid, &status, __WALL | WNOHANG) != fPid) return false;
      if (!WIFSTOPPED(status)) {
        fTraced = false;  // it ended
        return true;
      }
      const int event = status >> 16;
      if (event == PTRACE_EVENT_FORK) {
        unsigned long child = 0;
        ::ptrace(PTRACE_GETEVENTMSG, fPid, nullptr, &child);
        fChild = pid_t(child);
        fTraced = ::ptrace(PTRACE_DETACH, fPid, nullptr, nullptr) != 0;
        return true;
      }
      ::ptrace(PTRACE_CONT, fPid, nullptr, reinterpret_cast<void*>(event == PTRACE_EVENT_STOP ? 0L : WSTOPSIG(status)));
      return false;
    }, ms);
    if (fChild <= 0) return false;
    int status = 0;
    // A traced new process reports its first stop at once.
    return ::waitpid(fChild, &status, __WALL) == fChild && WIFSTOPPED(status);
  }
  pid_t child() const { return fChild; }
  // The new process runs on, untraced.
  void release() {
    if (fChild > 0 && !fReleased) ::ptrace(PTRACE_DETACH, fChild, nullptr, nullptr);
    fReleased = true;
  }

 private:
  pid_t fPid;
  pid_t fChild = -1;
  bool fTraced = false;
  bool fReleased = false;
};

// What the console user does to the build folder of a daemon that runs from a place the user can write: before
// Restart Host is chosen, and between the daemon's fork of its copy and the copy's start. Run by the user's shell
// in the folder that holds `build`; "$1" is the user's own program.
struct TSwapCase {
  const char* name;
  const char* before;
  const char* atFork;
};
void PrintTo(const TSwapCase& c, std::ostream* os) { *os << c.name; }

class RestartSwap : public DaemonTrayFixture, public ::testing::WithParamInterface<TSwapCase> {
 protected:
  // Runs `script` as the console user; true when it succeeded.
  bool asUser(const QString& script, const QString& folder, const QString& program) {
    if (script.isEmpty()) return true;
    QProcess shell;
    shell.setWorkingDirectory(folder);
    if (const std::function<void()> become = fUser.becomeUser()) shell.setChildProcessModifier(become);
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-ec"), script, QStringLiteral("sh"), program});
    return shell.waitForFinished(60000) && shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
  }
};

// The daemon runs, as root, the build in a folder of the console user, who swaps what lies at its path while
// Restart Host runs: the restarted daemon is the file root started, and nothing of the user's runs.
TEST_P(RestartSwap, TheCopyRunsTheFileThatRanAndNothingOfTheUsers) {
  const TSwapCase& c = GetParam();
  const QString source = fUser.home + "/src";
  const QString app = source + "/build/release/app";
  const QString program = app + "/kelvane-host";
  ASSERT_TRUE(QDir().mkpath(app));
  ASSERT_TRUE(QFile::copy(QStringLiteral(SCRIPTED_HOST), program));
  const QString ran = sysrootFile("intruder-ran");
  const QString intruder = sysrootFile("intruder");
  {
    QFile file(intruder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("#!/bin/sh\nid -u > '%1'\n").arg(ran).toUtf8());
  }
  ASSERT_EQ(::chmod(QFile::encodeName(intruder).constData(), 0755), 0);
  if (::geteuid() == 0) {
    for (const QString& path : {source, source + "/build", source + "/build/release", app, program})
      ASSERT_EQ(::chown(QFile::encodeName(path).constData(), fUser.uid, fUser.gid), 0) << path.toStdString();
  }
  const TFileId started = fileId(program);

  // The copy is nobody's child here: it is ended at the end of the test, with any tray it brought up.
  struct TCopyReaper {
    ~TCopyReaper() {
      for (const qint64 pid : anyDaemonPids()) ::kill(pid_t(pid), SIGTERM);
      if (!eventually([] { return anyDaemonPids().isEmpty(); }))
        for (const qint64 pid : anyDaemonPids()) ::kill(pid_t(pid), SIGKILL);
      for (const qint64 pid : trayPids()) ::kill(pid_t(pid), SIGTERM);
      eventually([] { return anyDaemonPids().isEmpty(); });
    }
  } reaper;
  pid_t copy = -1;
  {
    // The session agent starts the daemon's own program as its tray, which asks for the restart once the user
    // has done the first move.
    const QString ready = sysrootFile("user-ready");
    startSessionAgent(15, program, ready);
    TProgram daemon(program, {"-daemon"});
    ASSERT_TRUE(daemon.running());
    TForkCatcher catcher(pid_t(daemon.fProcess.processId()));
    ASSERT_TRUE(catcher.traced()) << "cannot trace the daemon here";
    ASSERT_TRUE(eventually([] { return !trayPids().isEmpty(); }, kTrayWaitMs)) << "no tray came up";
    ASSERT_TRUE(asUser(QString::fromUtf8(c.before), source, intruder));
    ASSERT_TRUE(QFile(ready).open(QIODevice::WriteOnly));
    ASSERT_TRUE(catcher.waitForFork(kTrayWaitMs)) << "the daemon never started its copy";
    copy = catcher.child();
    ASSERT_TRUE(asUser(QString::fromUtf8(c.atFork), source, intruder));
    catcher.release();
    EXPECT_TRUE(daemon.endsWith(0, kTrayWaitMs));
  }
  ASSERT_TRUE(eventually([&] { return !readFile(ran).isEmpty() || settingsSocketAnswers(); }, kTrayWaitMs))
      << "neither a new daemon nor the user's program came up";
  EXPECT_FALSE(QFile::exists(ran)) << "the user's program ran as uid " << readFile(ran).toStdString();
  EXPECT_EQ(anyDaemonPids(), QList<qint64>{copy});
  EXPECT_TRUE(fileId(QStringLiteral("/proc/%1/exe").arg(copy)) == started) << "the copy runs another file";
  QFile comm(QStringLiteral("/proc/%1/comm").arg(copy));
  ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
  EXPECT_EQ(comm.readAll().trimmed().toStdString(), "kelvane-host");
}

INSTANTIATE_TEST_SUITE_P(
    ConsoleUser, RestartSwap,
    ::testing::Values(TSwapCase{"SwapsTheBuildFolderWhileTheCopyWaits", "",
                                "mv build build-aside && mkdir -p build/release/app && "
                                "cp \"$1\" build/release/app/kelvane-host"},
                      TSwapCase{"DeletesTheFileAndPutsOneNamedLikeTheLinkInItsPlace",
                                "rm build/release/app/kelvane-host && "
                                "cp \"$1\" 'build/release/app/kelvane-host (deleted)'",
                                ""}),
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
