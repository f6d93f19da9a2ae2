// The work-process launcher with a stand-in work process: as the agent's child and, for the daemon, through the
// real session agent of this test's user. Start, the exit request, the kill of a process that ignores both the
// request and SIGTERM, and the command line taken from the options at launch.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <unistd.h>

#include "foundation/opt_base.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/session_proccess_control_thread.h"
#include "platform/local_peer.h"
#include "tests/common/test_support.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"
#include "transport/my_process_ipc.h"

namespace {

bool eventually(const std::function<bool()>& condition, int ms = 20000) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

QString recordPath(const QString& ipcId) { return testsupport::sysroot() + "/work_" + ipcId; }

// The stand-in's record: its pid, then its arguments one a line.
QStringList readRecord(const QString& ipcId) {
  QFile file(recordPath(ipcId));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n');
}

bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// This test's user at the console, as the console-user tracker (daemon) or the agent's start-up would list it.
void listOwnSession() {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  list.clearSessions();
  auto* session = new TTermSessionManager::TTermSession();
  session->session_id = TAppInstanceThread::getCurrentUserName();
  session->user_name = session->session_id;
  session->active = true;
  session->uid = ::geteuid();
  list.sessions.append(session);
}

void writeCaptureResolution(int value, const QString& language = QStringLiteral("de")) {
  THostOpt options(testsupport::sysroot() + "/host_settings.xml");
  options.general.mac_capture_resolution = value;
  options.general.language = language;
  ASSERT_TRUE(options.save(true));
  TOptBase::fDefaultFileName = options.fFileName;
}

// The real session agent of this test's user, allowed to start the stand-in.
class SessionAgent {
 public:
  SessionAgent() {
    fProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    fProcess.start(SESSION_AGENT, {"--host", WORK_STAND_IN});
    fProcess.waitForStarted(10000);
  }
  ~SessionAgent() {
    fProcess.kill();
    fProcess.waitForFinished(10000);
  }
  bool ready() {
    const QString path =
        TIpcChannel::prepareIpcName(TMyProcessIpc::sessionAgentIpcName(TAppInstanceThread::getCurrentUserName()));
    return eventually([&] {
      quint32 owner = 0;
      return platform::localSocketFile(path, owner) == platform::LocalSocketFile::Socket;
    });
  }
  QProcess fProcess;
};

struct LaunchCase {
  const char* name;
  bool agent;
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class WorkLaunch : public ::testing::TestWithParam<LaunchCase> {
 protected:
  void SetUp() override {
    TGlobalHost::fIsAgent = GetParam().agent;
    TGlobalHost::fGlobalHostId = "123456789";
    listOwnSession();
    writeCaptureResolution(3);
    if (!GetParam().agent) {
      fAgent = std::make_unique<SessionAgent>();
      ASSERT_TRUE(fAgent->ready());
    }
  }

  // Starts the launcher and waits until the stand-in has told us its pid.
  std::unique_ptr<TSessionProccessControlThread> launch(const QString& ipcId, pid_t& pid) {
    auto thread = std::make_unique<TSessionProccessControlThread>(ipcId, nullptr);
    thread->fProgram = WORK_STAND_IN;
    thread->start(QThread::InheritPriority);
    EXPECT_TRUE(thread->waitForProcessStarted(0));
    EXPECT_TRUE(eventually([&] { return readRecord(ipcId).size() > 1; }));
    pid = pid_t(readRecord(ipcId).value(0).toInt());
    return thread;
  }

  std::unique_ptr<SessionAgent> fAgent;
};

TEST_P(WorkLaunch, StartsWithTheWorkCommandLineAndEndsOnTheExitRequest) {
  pid_t pid = 0;
  auto thread = launch("obedient1", pid);
  ASSERT_GT(pid, 0);
  // The work process is told its host's language, and the agent's also that it logs in the agent's folder.
  QStringList expected{"-work", "-id", "123456789", "-ipc", "obedient1", "-capture-res", "3", "-lang", "de"};
  if (GetParam().agent) expected.append("-agent");
  EXPECT_EQ(readRecord("obedient1").mid(1), expected);

  TSessionProccessControlThread::sendExitCmd("obedient1");
  EXPECT_TRUE(QFile::exists(recordPath("obedient1") + ".exit"));
  // The process ends by itself and the thread with it, without an interruption.
  EXPECT_TRUE(thread->wait(20000));
  EXPECT_TRUE(eventually([&] { return processGone(pid); }));
}

TEST_P(WorkLaunch, AProcessIgnoringTheExitRequestAndTerminateIsKilled) {
  pid_t pid = 0;
  auto thread = launch("stubborn1", pid);
  ASSERT_GT(pid, 0);

  TSessionProccessControlThread::sendExitCmd("stubborn1");
  EXPECT_TRUE(QFile::exists(recordPath("stubborn1") + ".exit"));
  EXPECT_FALSE(processGone(pid));
  thread->requestInterruption();
  thread->wait();
  EXPECT_TRUE(eventually([&] { return processGone(pid); }));
}

// The owner's release: the interrupted launcher asks the process to exit (request 9) before it terminates or
// kills anything, and a socket file the process could not remove (it was killed) goes with it.
TEST_P(WorkLaunch, AnInterruptedLauncherAsksFirstAndLeavesNoSocket) {
  struct Case {
    const char* name;
    QString ipcId;
  };
  const Case cases[] = {{"a process that obeys", "obedient2"}, {"a process that has to be killed", "stubborn2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pid_t pid = 0;
    auto thread = launch(c.ipcId, pid);
    ASSERT_GT(pid, 0);
    const QString socket = TIpcChannel::prepareIpcName(TIpcManager::processIpcName(c.ipcId));
    quint32 owner = 0;
    ASSERT_EQ(platform::localSocketFile(socket, owner), platform::LocalSocketFile::Socket);
    thread->requestInterruption();
    thread->wait();
    EXPECT_TRUE(QFile::exists(recordPath(c.ipcId) + ".exit"));
    EXPECT_TRUE(eventually([&] { return processGone(pid); }));
    EXPECT_FALSE(QFile::exists(socket));
  }
}

// So are the host's language (its work processes' windows speak it; none saved lets the user's apply).
TEST_P(WorkLaunch, TheCaptureResolutionAndLanguageAreReadAtEachLaunch) {
  struct Case {
    int resolution;
    QString language;
    QString passed;
  };
  const Case cases[] = {{0, "fr", "fr"}, {7, "", "auto"}};
  for (const Case& c : cases) {
    const int value = c.resolution;
    writeCaptureResolution(value, c.language);
    const QString id = QStringLiteral("res%1").arg(value);
    pid_t pid = 0;
    auto thread = launch(id, pid);
    EXPECT_EQ(readRecord(id).value(7), QString::number(value));
    EXPECT_EQ(readRecord(id).value(8), "-lang");
    EXPECT_EQ(readRecord(id).value(9), c.passed);
    TSessionProccessControlThread::sendExitCmd(id);
    thread->requestInterruption();
    thread->wait();
  }
}

INSTANTIATE_TEST_SUITE_P(Roles, WorkLaunch,
                         ::testing::Values(LaunchCase{"Agent", true}, LaunchCase{"Daemon", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkLaunchStart, WaitingBeforeTheStartAnswersAtOnce) {
  TSessionProccessControlThread thread("never", nullptr);
  EXPECT_FALSE(thread.waitForProcessStarted(0));
  EXPECT_FALSE(thread.fStarted.load());
}

TEST(WorkLaunchStart, AProgramThatCannotStartEndsTheWaitWithoutLimit) {
  TGlobalHost::fIsAgent = true;
  TSessionProccessControlThread thread("missing", nullptr);
  thread.fProgram = testsupport::sysroot() + "/no-such-program";
  thread.start(QThread::InheritPriority);
  EXPECT_FALSE(thread.waitForProcessStarted(0));
  thread.wait();
  EXPECT_FALSE(thread.fStarted.load());
}

TEST(WorkExitRequest, AnAbsentProcessIsGivenUpOn) {
  TGlobalHost::fIsAgent = true;
  // Returns after the failed connection; nothing else to observe.
  TSessionProccessControlThread::sendExitCmd("gone");
  SUCCEED();
}

TEST(WorkExitRequest, TheDaemonSpeaksOnlyToASocketOfTheConsoleUser) {
  TGlobalHost::fIsAgent = false;
  QProcess work;
  work.start(WORK_STAND_IN, {"-work", "-id", "1", "-ipc", "owned1", "-capture-res", "0"});
  ASSERT_TRUE(work.waitForStarted());
  ASSERT_TRUE(eventually([] { return readRecord("owned1").size() > 1; }));

  // The console user is someone else than the owner of the work process's socket.
  listOwnSession();
  {
    QMutexLocker locker(&TGlobalHost::fTermSessionManager.fMutex);
    TGlobalHost::fTermSessionManager.getCurrentSession()->uid = ::geteuid() + 1;
  }
  TSessionProccessControlThread::sendExitCmd("owned1");
  EXPECT_FALSE(QFile::exists(recordPath("owned1") + ".exit"));

  listOwnSession();
  TSessionProccessControlThread::sendExitCmd("owned1");
  EXPECT_TRUE(QFile::exists(recordPath("owned1") + ".exit"));
  EXPECT_TRUE(work.waitForFinished(20000));
}

}  // namespace
