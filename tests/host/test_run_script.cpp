// scripts/run.sh as a person meets it: started in a terminal (a pseudo-terminal whose foreground process group it
// is) with no DISPLAY, so it starts its private Xvfb and the real kelvane-host there. Ctrl-C is the byte typed
// into that terminal, which the terminal turns into SIGINT for its whole foreground group; closing the terminal is
// its hang-up; a crash is the host killed by SIGSEGV. Either way nothing of the run may be left: no single-instance record in shared memory, no
// socket file in the user's socket folder, no process.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTcpServer>
#include <QThread>

#include <string>
#include <vector>

#include "host/host_opt.h"
#include "platform/sysroot.h"
#include "tests/common/full_disk.h"
#include "tests/host/host_test_support.h"
#include "transport/app_instance.h"

namespace {

#ifdef RUN_SCRIPT
const QString kRunScript = QStringLiteral(RUN_SCRIPT);
#else
const QString kRunScript;
#endif

// A loaded machine may take a while to start Xvfb, the host and its tray, and as long to stop them in order.
constexpr int kWaitMs = 120000;

// The processes started below this test's sysroot (the host, its tray, run.sh's Xvfb and tee all carry it in
// their environment): what a run would leave behind.
using hosttest::processesOfThisSysroot;

// Those of them that run the host executable (the agent, its tray and work processes).
QList<qint64> hostProcessesOfThisSysroot() {
  QList<qint64> found;
  const QString host = QFileInfo(testsupport::kHostExe).canonicalFilePath();
  for (const qint64 pid : processesOfThisSysroot())
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() == host) found << pid;
  return found;
}

// The single-instance records in this test's instance folder (its lock files stay, by design).
QStringList recordsOfThisSysroot() {
  QStringList found;
  const QString folder = TRoleLock::placeOf(::geteuid());
  for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden))
    if (!entry.endsWith(QStringLiteral(".lock"))) found << entry;
  return found;
}

// The socket files in the user's socket folder (the runtime folder of the host's environment).
QStringList socketFilesIn(const QString& folder) {
  QStringList found;
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    struct stat st {};
    if (::lstat(QFile::encodeName(info.absoluteFilePath()).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
      found << info.fileName();
  }
  return found;
}

bool portListens(int port) {
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, quint16(port));
  return probe.waitForConnected(500);
}

// run.sh on the slave side of a pseudo-terminal, as its session leader and foreground process group, the way a
// shell in a terminal window runs a command.
class TTerminalRun {
 public:
  ~TTerminalRun() {
    if (fPid > 0 && !fEnded) {
      ::kill(-fPid, SIGKILL);
      ::waitpid(fPid, nullptr, 0);
    }
    if (fMaster >= 0) ::close(fMaster);
  }

  bool start(const QProcessEnvironment& environment) {
    std::vector<std::string> envStrings;
    for (const QString& key : environment.keys())
      envStrings.push_back((key + "=" + environment.value(key)).toStdString());
    const std::string bash = "/bin/bash";
    const std::string script = kRunScript.toStdString();
    std::vector<char*> env;
    for (std::string& s : envStrings) env.push_back(s.data());
    env.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(bash.c_str()), const_cast<char*>(script.c_str()), nullptr};
    fPid = ::forkpty(&fMaster, nullptr, nullptr, nullptr);
    if (fPid < 0) return false;
    if (fPid == 0) {
      ::execve(argv[0], argv.data(), env.data());
      ::_exit(127);
    }
    ::fcntl(fMaster, F_SETFL, ::fcntl(fMaster, F_GETFL) | O_NONBLOCK);
    return true;
  }

  // Reads what the terminal shows (the script has to be read, or it stops once the terminal's buffer is full)
  // and notes the script's end.
  void pump() {
    pollfd p{fMaster, POLLIN, 0};
    if (fMaster < 0) {
      ::poll(nullptr, 0, 20);
    } else if (::poll(&p, 1, 20) > 0) {
      char buffer[4096];
      for (;;) {
        const ssize_t n = ::read(fMaster, buffer, sizeof buffer);
        if (n <= 0) break;
        fShown.append(buffer, n);
      }
    }
    if (!fEnded && ::waitpid(fPid, &fStatus, WNOHANG) == fPid) fEnded = true;
  }

  bool waitFor(const std::function<bool()>& condition) {
    return testsupport::eventually([&] {
      pump();
      return condition();
    }, kWaitMs);
  }

  // What a person does: types Ctrl-C, which the terminal's line discipline turns into SIGINT.
  bool typeCtrlC() { return ::write(fMaster, "\x03", 1) == 1; }
  // The terminal goes away: its session leader (run.sh) gets SIGHUP; nothing more can be read from it.
  void hangUp() {
    ::close(fMaster);
    fMaster = -1;
  }

  pid_t fPid = -1;
  int fMaster = -1;
  bool fEnded = false;
  int fStatus = 0;
  QByteArray fShown;
};

class RunScript : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testsupport::kHaveHost || kRunScript.isEmpty()) GTEST_SKIP() << "built without the host or run.sh";
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    port_ = hosttest::freePort();
    ASSERT_TRUE(hosttest::writeAgentOptions(port_, QStringLiteral("4711")));
    env_ = testsupport::hostEnvironment();
    // run.sh's own temporary files go here, where a test can see what is left of them.
    temp_ = testsupport::sysroot() + "/run-sh-temp";
    ASSERT_TRUE(QDir().mkpath(temp_));
    env_.insert(QStringLiteral("TMPDIR"), temp_);
    // No display: run.sh starts its own Xvfb, and the host uses the X platform there.
    env_.remove(QStringLiteral("DISPLAY"));
    env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env_.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env_.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env_.insert(QStringLiteral("KELVANE_HOST_PROGRAM"), testsupport::kHostExe);
    // A crash test's SIGSEGV must end the host as it ends a release build, not through the sanitizer's report.
    const QString asan = env_.value(QStringLiteral("ASAN_OPTIONS"));
    env_.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + ":") + "handle_segv=0");
    runtime_ = env_.value(QStringLiteral("XDG_RUNTIME_DIR"));
  }
  void TearDown() override {
    // Whatever a failed case left is ended, so the test process's end does not wait on it.
    for (const qint64 pid : processesOfThisSysroot()) ::kill(pid_t(pid), SIGKILL);
  }

  // A new user: a home of their own with nothing of the host in it yet (no options, so the port is the default).
  void useFreshHome() {
    const QString home = testsupport::sysroot() + "/fresh-home";
    ASSERT_TRUE(QDir().mkpath(home));
    env_.insert(QStringLiteral("HOME"), home);
    env_.remove(QStringLiteral("XDG_DATA_HOME"));
    // Every fresh-home case listens on the default port: one at a time, whichever test processes run beside.
    ASSERT_TRUE(testsupport::reservePortForThisProcess(kDefaultPort, true));
    port_ = kDefaultPort;
  }

  // Starts run.sh in the terminal and waits until it says the host runs and the host listens.
  void startRun(TTerminalRun& run) {
    ASSERT_TRUE(run.start(env_));
    ASSERT_TRUE(run.waitFor([&] { return run.fEnded || run.fShown.contains("Ctrl-C stops the host"); }))
        << run.fShown.constData();
    ASSERT_FALSE(run.fEnded) << run.fShown.constData();
    ASSERT_TRUE(run.waitFor([&] { return run.fEnded || portListens(port_); })) << run.fShown.constData();
    ASSERT_FALSE(run.fEnded) << run.fShown.constData();
  }

  // Nothing of the run is left once run.sh has ended.
  void expectNothingLeft(const TTerminalRun& run) {
    EXPECT_EQ(recordsOfThisSysroot().join(" ").toStdString(), "") << run.fShown.constData();
    EXPECT_EQ(socketFilesIn(runtime_).join(" ").toStdString(), "") << run.fShown.constData();
    // run.sh ends only after the host's process group and its Xvfb; the terminal's hang-up ends what is left.
    EXPECT_EQ(hostProcessesOfThisSysroot(), QList<qint64>()) << run.fShown.constData();
    EXPECT_TRUE(testsupport::eventually([] { return processesOfThisSysroot().isEmpty(); }, kWaitMs))
        << run.fShown.constData();
    EXPECT_EQ(QDir(temp_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(" ")
                  .toStdString(),
              "")
        << run.fShown.constData();
  }

  // The port a host without options listens on.
  static constexpr int kDefaultPort = 5650;

  int port_ = 0;
  QProcessEnvironment env_;
  QString runtime_;
  QString temp_;
};

// What a person does at the terminal to stop the run: types Ctrl-C, or closes the terminal's window (the terminal
// hangs up). Either way the host stops in order before its Xvfb.
TEST_F(RunScript, StoppingItFromTheTerminalLeavesNothingBehind) {
  struct Case {
    const char* name;
    bool hangUp;
  };
  const Case kCases[] = {{"Ctrl-C typed", false}, {"terminal closed", true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TTerminalRun run;
    startRun(run);
    if (HasFatalFailure()) return;
    if (c.hangUp) {
      run.hangUp();
    } else {
      ASSERT_TRUE(run.typeCtrlC());
    }
    ASSERT_TRUE(run.waitFor([&] { return run.fEnded; })) << run.fShown.constData();
    expectNothingLeft(run);
    EXPECT_FALSE(run.fShown.contains("did not stop in order")) << run.fShown.constData();
    EXPECT_FALSE(run.fShown.contains("X11 connection broke")) << run.fShown.constData();
  }
}

TEST_F(RunScript, ACrashedHostIsReportedAndItsTrayEnded) {
  TTerminalRun run;
  startRun(run);
  if (HasFatalFailure()) return;
  // The host is run.sh's child running the host executable without a role option (the agent).
  QList<qint64> agents;
  for (const qint64 pid : hostProcessesOfThisSysroot()) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold spaces, so read after its closing parenthesis.
    const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (rest.size() >= 2 && rest.at(1).toLongLong() == run.fPid) agents << pid;
  }
  ASSERT_EQ(agents.size(), 1) << run.fShown.constData();
  // Its tray runs beside it; the crash must not leave it behind.
  ASSERT_TRUE(run.waitFor([&] { return !testsupport::childProcessesWith(agents.first(), "-tray").isEmpty(); }))
      << run.fShown.constData();
  ASSERT_EQ(::kill(pid_t(agents.first()), SIGSEGV), 0);
  ASSERT_TRUE(run.waitFor([&] { return run.fEnded; })) << run.fShown.constData();
  ASSERT_TRUE(WIFEXITED(run.fStatus)) << run.fShown.constData();
  EXPECT_NE(WEXITSTATUS(run.fStatus), 0) << run.fShown.constData();
  EXPECT_TRUE(run.fShown.contains("ended abnormally")) << run.fShown.constData();
  EXPECT_TRUE(run.fShown.contains("SIGSEGV")) << run.fShown.constData();
  // run.sh is gone only after the rest of the host's process group (the tray) and its Xvfb are.
  EXPECT_EQ(hostProcessesOfThisSysroot(), QList<qint64>()) << run.fShown.constData();
  EXPECT_TRUE(testsupport::eventually([] { return processesOfThisSysroot().isEmpty(); }, kWaitMs))
      << run.fShown.constData();
}

// A new user's very first run: no options yet, so the host makes them while it starts. run.sh shows the port once
// the host listens on it and keeps running; the Ctrl-C byte then ends it with the shell's status for SIGINT.
TEST_F(RunScript, AFirstStartInAFreshHomeShowsThePortAndStopsOnCtrlC) {
  useFreshHome();
  TTerminalRun run;
  startRun(run);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(run.fShown.contains("==> Port:         5650")) << run.fShown.constData();
  EXPECT_TRUE(QFile::exists(env_.value("HOME") + "/.local/share/" + GlobalConst::AppNameHost + "/host_settings.xml"));
  ASSERT_TRUE(run.typeCtrlC());
  ASSERT_TRUE(run.waitFor([&] { return run.fEnded; })) << run.fShown.constData();
  ASSERT_TRUE(WIFEXITED(run.fStatus)) << run.fShown.constData();
  EXPECT_EQ(WEXITSTATUS(run.fStatus), 130) << run.fShown.constData();
  expectNothingLeft(run);
}

// A person who types Ctrl-C again while the host stops (or while it still starts): the stop runs to its end all
// the same, so the private Xvfb and run.sh's temporary file go too.
TEST_F(RunScript, CtrlCTypedTwiceLeavesNothingBehind) {
  struct Case {
    const char* name;
    const char* firstCtrlCAfter;  // typed once the terminal shows this
  };
  const Case kCases[] = {{"while it runs", "Ctrl-C stops the host"}, {"during the start", "==> Starting"}};
  // A person's second press, a little after the first.
  constexpr int kSecondPressAfterMs = 200;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TTerminalRun run;
    ASSERT_TRUE(run.start(env_));
    ASSERT_TRUE(run.waitFor([&] { return run.fEnded || run.fShown.contains(c.firstCtrlCAfter); }))
        << run.fShown.constData();
    ASSERT_FALSE(run.fEnded) << run.fShown.constData();
    ASSERT_TRUE(run.typeCtrlC());
    QThread::msleep(kSecondPressAfterMs);
    ASSERT_TRUE(run.typeCtrlC());
    ASSERT_TRUE(run.waitFor([&] { return run.fEnded; })) << run.fShown.constData();
    ASSERT_TRUE(WIFEXITED(run.fStatus)) << run.fShown.constData();
    EXPECT_EQ(WEXITSTATUS(run.fStatus), 130) << run.fShown.constData();
    expectNothingLeft(run);
  }
}

// Another program already listens on the port: run.sh says the port is held and by whom, and shows neither its
// port line nor the agent's connection line (a viewer using them would reach the other program). Once the port is
// free the host listens there and both are shown.
TEST_F(RunScript, APortHeldByAnotherProgramIsSaidSoAndNotAnnounced) {
  auto holder = std::make_unique<QTcpServer>();
  ASSERT_TRUE(holder->listen(QHostAddress::AnyIPv4, quint16(port_)));
  TTerminalRun run;
  ASSERT_TRUE(run.start(env_));
  const QByteArray held = QStringLiteral("==> Port %1 is held by").arg(port_).toLatin1();
  ASSERT_TRUE(run.waitFor([&] { return run.fEnded || run.fShown.contains(held) || run.fShown.contains("==> Port:"); }))
      << run.fShown.constData();
  ASSERT_FALSE(run.fEnded) << run.fShown.constData();
  EXPECT_TRUE(run.fShown.contains(held)) << run.fShown.constData();
  // What holds it: this test's process.
  EXPECT_TRUE(run.fShown.contains(QStringLiteral("pid %1").arg(::getpid()).toLatin1())) << run.fShown.constData();
  // The agent's own line on the terminal says so too.
  const QByteArray agentSays = QStringLiteral("\nPort %1 is held by").arg(port_).toLatin1();
  EXPECT_TRUE(run.waitFor([&] { return run.fEnded || run.fShown.contains(agentSays); })) << run.fShown.constData();
  EXPECT_FALSE(run.fShown.contains("==> Port:")) << run.fShown.constData();
  EXPECT_FALSE(run.fShown.contains("Viewers connect to port")) << run.fShown.constData();

  holder.reset();
  ASSERT_TRUE(run.waitFor([&] { return run.fEnded || run.fShown.contains("Ctrl-C stops the host"); }))
      << run.fShown.constData();
  ASSERT_FALSE(run.fEnded) << run.fShown.constData();
  EXPECT_TRUE(portListens(port_));
  EXPECT_TRUE(run.fShown.contains(QStringLiteral("==> Port:         %1").arg(port_).toLatin1())) << run.fShown.constData();
  EXPECT_TRUE(run.waitFor([&] { return run.fShown.contains(QStringLiteral("Viewers connect to port %1").arg(port_).toLatin1()); }))
      << run.fShown.constData();
  ASSERT_TRUE(run.typeCtrlC());
  ASSERT_TRUE(run.waitFor([&] { return run.fEnded; })) << run.fShown.constData();
  expectNothingLeft(run);
}

// A new user's first start with the options folder on a full disk: the host listens on the default port with what
// it made in memory, and run.sh shows that port as for any first start, after the host's own line on why nothing
// could be saved.
TEST_F(RunScript, AFirstStartOnAFullDiskShowsThePortAndWhyNothingWasSaved) {
  useFreshHome();
  const QString folder = env_.value("HOME") + "/.local/share/" + GlobalConst::AppNameHost;
  testsupport::TSmallDisk disk(folder);
  ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
  ASSERT_TRUE(disk.bindElsewhere(folder + "/log", testsupport::sysroot() + "/roomy-log"));
  ASSERT_TRUE(disk.fill());
  TTerminalRun run;
  startRun(run);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(run.fShown.contains("==> Port:         5650")) << run.fShown.constData();
  EXPECT_TRUE(run.fShown.contains("the options could not be saved to")) << run.fShown.constData();
  EXPECT_FALSE(run.fShown.contains("does not listen yet")) << run.fShown.constData();
  ASSERT_TRUE(run.typeCtrlC());
  ASSERT_TRUE(run.waitFor([&] { return run.fEnded; })) << run.fShown.constData();
  expectNothingLeft(run);
}

// Options that are there but cannot be read (here a folder stands where the file belongs): the host's line says
// which file and why, and run.sh ends with an error instead of waiting for a host that never listens.
TEST_F(RunScript, OptionsThatCannotBeReadAreSaidAndTheRunEndsWithAnError) {
  const QString file = hosttest::agentFolder() + THostOpt::OptionsFileName;
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkpath(file + "/held"));
  TTerminalRun run;
  ASSERT_TRUE(run.start(env_));
  ASSERT_TRUE(run.waitFor([&] { return run.fEnded; })) << run.fShown.constData();
  ASSERT_TRUE(WIFEXITED(run.fStatus)) << run.fShown.constData();
  EXPECT_NE(WEXITSTATUS(run.fStatus), 0) << run.fShown.constData();
  // The host's line comes through run.sh's copy of its standard error, which may reach the terminal last.
  const QByteArray why = (file + ": " + QString::fromLocal8Bit(std::strerror(EISDIR))).toUtf8();
  EXPECT_TRUE(run.waitFor([&] { return run.fShown.contains(why) && run.fShown.contains("cannot be read"); }))
      << run.fShown.constData();
  EXPECT_FALSE(run.fShown.contains("==> Port:")) << run.fShown.constData();
  expectNothingLeft(run);
}

// A second run.sh in the same home while the first one's host runs: the second host refuses, run.sh says a host
// already runs and ends with status 1, in the host's every language, and never calls the first host's port held
// (that host is this user's own). The first run goes on untouched.
TEST_F(RunScript, ASecondStartSaysAHostAlreadyRunsInEveryLanguage) {
  struct Case {
    const char* language;
  };
  for (const Case& c : {Case{"en"}, Case{"he"}}) {
    SCOPED_TRACE(c.language);
    {
      THostOpt options(hosttest::agentFolder() + THostOpt::OptionsFileName);
      ASSERT_TRUE(options.load());
      options.general.language = QString::fromLatin1(c.language);
      ASSERT_TRUE(options.save(true));
    }
    TTerminalRun first;
    startRun(first);
    if (HasFatalFailure()) return;
    TTerminalRun second;
    ASSERT_TRUE(second.start(env_));
    ASSERT_TRUE(second.waitFor([&] { return second.fEnded; })) << second.fShown.constData();
    ASSERT_TRUE(WIFEXITED(second.fStatus)) << second.fShown.constData();
    EXPECT_EQ(WEXITSTATUS(second.fStatus), 1) << second.fShown.constData();
    EXPECT_TRUE(second.fShown.contains("==> A host already runs")) << second.fShown.constData();
    EXPECT_FALSE(second.fShown.contains("is held by")) << second.fShown.constData();
    EXPECT_FALSE(second.fShown.contains("ended before it listened")) << second.fShown.constData();
    EXPECT_FALSE(second.fShown.contains("==> Port:")) << second.fShown.constData();

    first.pump();
    EXPECT_FALSE(first.fEnded) << first.fShown.constData();
    EXPECT_TRUE(portListens(port_));
    ASSERT_TRUE(first.typeCtrlC());
    ASSERT_TRUE(first.waitFor([&] { return first.fEnded; })) << first.fShown.constData();
    expectNothingLeft(first);
  }
}

// Another account's program holds the port under a name of terminal escapes (clear the screen, hide what follows):
// run.sh and the agent name it with its control characters replaced, so the terminal shows the lines as written.
TEST_F(RunScript, AHoldersNameReachesTheTerminalWithoutItsControlCharacters) {
  QProcess holder;
  testsupport::startAsStranger(holder, {"listen", QString::number(port_), "\\e[2J\\e[8mX"});
  ASSERT_EQ(testsupport::readLineOf(holder), QStringLiteral("listening"));
  TTerminalRun run;
  ASSERT_TRUE(run.start(env_));
  const QByteArray scriptSays = QStringLiteral("==> Port %1 is held by ?[2J?[8mX (pid %2)")
                                    .arg(port_)
                                    .arg(holder.processId())
                                    .toLatin1();
  const QByteArray agentSays =
      QStringLiteral("\nPort %1 is held by ?[2J?[8mX (pid %2)").arg(port_).arg(holder.processId()).toLatin1();
  EXPECT_TRUE(run.waitFor([&] {
    return run.fEnded || (run.fShown.contains(scriptSays) && run.fShown.contains(agentSays));
  })) << run.fShown.constData();
  EXPECT_FALSE(run.fShown.contains("\x1b[2J")) << run.fShown.constData();
  EXPECT_FALSE(run.fShown.contains("\x1b[8m")) << run.fShown.constData();
  ASSERT_FALSE(run.fEnded) << run.fShown.constData();
  ASSERT_TRUE(run.typeCtrlC());
  ASSERT_TRUE(run.waitFor([&] { return run.fEnded; })) << run.fShown.constData();
  holder.closeWriteChannel();
  EXPECT_TRUE(holder.waitForFinished(30000));
  expectNothingLeft(run);
}

}  // namespace
