#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>
#include <QtEndian>

#include "transport/asio_setup.h"
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <csignal>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/local_peer.h"
#include "platform/sysroot.h"
#include "tests/common/account_home.h"
#include "tests/common/test_support.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/my_process_ipc.h"
#include "transport/run_program_request.h"

using local = asio::local::stream_protocol;

namespace {

TSessionUser ownUser() { return {TAppInstanceThread::getCurrentUserName(), quint32(::geteuid())}; }

QString agentPath() { return TIpcChannel::prepareIpcName(TMyProcessIpc::sessionAgentIpcName(ownUser().userName)); }

// Short pauses so a test waits milliseconds where the daemon waits seconds. The wait for an answer stays
// generous: every agent here either answers or closes its end.
TRunProgramTiming fastTiming() {
  TRunProgramTiming timing;
  timing.attemptPauseMs = 20;
  timing.pollPauseMs = 20;
  timing.readTimeoutMs = 30000;
  return timing;
}

// Where an agent is listening, the connection is waited for as long as it takes: the fake agent takes only one
// connection, and a client that gave up on it on a busy machine would try again where nobody answers.
TRunProgramTiming listeningAgentTiming() {
  TRunProgramTiming timing = fastTiming();
  timing.connectWaitMs = 30000;
  return timing;
}

bool eventually(const std::function<bool()>& condition, int ms = 30000) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
  return true;
}

// A run-program client aimed at this test's user, recording every `finished`.
struct Client {
  explicit Client(TSessionUserSource source = [] { return std::optional<TSessionUser>(ownUser()); }) {
    process.setSessionUserSource(std::move(source));
    process.setTiming(fastTiming());
    QObject::connect(
        &process, &TMyProcess::finished, &process,
        [this](int code) {
          QMutexLocker locker(&mutex);
          finishedCodes.append(code);
        },
        Qt::DirectConnection);
  }
  // The worker may still be emitting when a test ends: stop it before the record goes.
  ~Client() { process.kill(); }
  // The signals seen once `count` of them arrived: `finished` follows the wake-up of the waiters.
  QList<int> codes(qsizetype count) {
    eventually([&] {
      QMutexLocker locker(&mutex);
      return finishedCodes.size() >= count;
    });
    QMutexLocker locker(&mutex);
    return finishedCodes;
  }
  // Runs to the end and gives the exit code.
  int run(const QString& program, const QList<QString>& arguments = {}) {
    process.setProgram(program);
    process.setArguments(arguments);
    if (!process.start()) return INT_MIN;
    if (!process.waitForFinished(60000)) return INT_MIN + 1;
    return process.exitCode();
  }

  TMyProcessIpc process;
  QMutex mutex;
  QList<int> finishedCodes;
};

QByteArray be32(qint32 v) {
  QByteArray b(4, Qt::Uninitialized);
  qToBigEndian<qint32>(v, b.data());
  return b;
}

// A session agent played by the test: listens on the user's endpoint and runs `script` on one connection.
class FakeAgent {
 public:
  struct Peer {
    local::socket& socket;
    QByteArray received;  // everything read so far
    bool readExactly(int n) {
      QByteArray chunk(n, Qt::Uninitialized);
      std::error_code ec;
      asio::read(socket, asio::buffer(chunk.data(), size_t(n)), ec);
      if (ec) return false;
      received += chunk;
      return true;
    }
    bool readRequest() {
      if (!readExactly(8)) return false;
      return readExactly(qFromBigEndian<qint32>(received.constData() + 4));
    }
    bool readPoll() { return readExactly(4); }
    void send(const QByteArray& bytes) {
      std::error_code ec;
      asio::write(socket, asio::buffer(bytes.constData(), size_t(bytes.size())), ec);
    }
  };
  using Script = std::function<void(Peer&)>;

  explicit FakeAgent(Script script) : fAcceptor(fCtx) {
    const QString path = agentPath();
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    fAcceptor.open(local());
    fAcceptor.bind(local::endpoint(path.toStdString()));
    ::chmod(QFile::encodeName(path).constData(), 0600);
    fAcceptor.listen();
    fThread = std::thread([this, script = std::move(script)] {
      local::socket socket(fCtx);
      std::error_code ec;
      fAcceptor.accept(socket, ec);
      if (ec) return;
      Peer peer{socket, {}};
      script(peer);
      // Wait for the client to leave, so a script's last bytes are read before the socket closes.
      char byte;
      while (!fStop) {
        const size_t n = socket.read_some(asio::buffer(&byte, 1), ec);
        if (ec || n == 0) break;
        peer.received.append(byte);
      }
      QMutexLocker locker(&fMutex);
      fReceived = peer.received;
    });
  }
  ~FakeAgent() {
    fStop = true;
    std::error_code ec;
    ::shutdown(fAcceptor.native_handle(), SHUT_RDWR);
    fAcceptor.close(ec);
    if (fThread.joinable()) fThread.join();
  }
  // Waits for the client to leave, then gives everything the agent read.
  QByteArray received() {
    if (fThread.joinable()) fThread.join();
    QMutexLocker locker(&fMutex);
    return fReceived;
  }

 private:
  asio::io_context fCtx;
  local::acceptor fAcceptor;
  std::thread fThread;
  std::atomic<bool> fStop{false};
  QMutex fMutex;
  QByteArray fReceived;
};

// The real session agent as its own process, allowed to start the stand-in host program.
class RealAgent {
 public:
  explicit RealAgent(const QString& host = RUN_PROGRAM_STAND_IN) {
    fProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    fProcess.start(SESSION_AGENT, {"--host", host});
    fProcess.waitForStarted(30000);
  }
  ~RealAgent() { stop(); }
  bool ready() {
    return eventually([&] {
      quint32 owner = 0;
      return platform::localSocketFile(agentPath(), owner) == platform::LocalSocketFile::Socket;
    });
  }
  void stop() {
    if (fProcess.state() == QProcess::NotRunning) return;
    fProcess.kill();
    fProcess.waitForFinished(30000);
  }
  QProcess fProcess;
};

bool processGone(pid_t pid) { return ::kill(pid, 0) == -1 && errno == ESRCH; }

// The pid the sleeping stand-in wrote.
pid_t waitForPid(const QString& file) {
  pid_t pid = 0;
  eventually([&] {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    pid = pid_t(f.readAll().trimmed().toInt());
    return pid > 0;
  });
  return pid;
}

// A socket file at the endpoint, left listening and owned by `owner`.
int squatAgentSocket(uid_t owner) {
  const QString path = agentPath();
  QDir().mkpath(QFileInfo(path).path());
  const QByteArray local = QFile::encodeName(path);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, local.constData(), size_t(local.size()));
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0 ||
      ::lchown(local.constData(), owner, gid_t(-1)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

constexpr uid_t kOtherUid = 65534;

}  // namespace

// ---- the client on its own ----

TEST(MyProcessIpc, NoProgram) {
  Client client;
  client.process.setProgram("");
  ASSERT_TRUE(client.process.start());
  EXPECT_FALSE(client.process.waitForStarted(10000));
  ASSERT_TRUE(client.process.waitForFinished(30000));
  EXPECT_EQ(client.process.exitCode(), TMyProcessIpc::ErrNoProgram);
  EXPECT_FALSE(client.process.wasSuccessful());
  EXPECT_EQ(client.codes(1), QList<int>({-1}));
}

TEST(MyProcessIpc, NoActiveSession) {
  Client client([] { return std::optional<TSessionUser>(); });
  EXPECT_EQ(client.run("/opt/host"), TMyProcessIpc::ErrNoSession);
  EXPECT_EQ(client.codes(1), QList<int>({-20}));

  TMyProcessIpc unset;  // nothing installed a terminal-session lookup in this process
  unset.setTiming(fastTiming());
  unset.setProgram("/opt/host");
  ASSERT_TRUE(unset.start());
  ASSERT_TRUE(unset.waitForFinished(30000));
  EXPECT_EQ(unset.exitCode(), TMyProcessIpc::ErrNoSession);
}

TEST(MyProcessIpc, NoAgentListening) {
  Client client;
  EXPECT_EQ(client.run("/opt/host"), TMyProcessIpc::ErrNoAgent);
  EXPECT_FALSE(client.process.wasSuccessful());
}

TEST(MyProcessIpc, EndpointName) {
  EXPECT_EQ(TMyProcessIpc::sessionAgentIpcName("alice"), "zoq_ipc_user_agent_alice");
  EXPECT_EQ(TIpcChannel::prepareIpcName(TMyProcessIpc::sessionAgentIpcName("mary ann")),
            TIpcChannel::prepareIpcName("zoq_ipc_user_agent_maryann"));
}

// A socket file that someone else made at the agent's name is never talked to.
TEST(MyProcessIpc, SquattedSocketOfAnotherUid) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a socket file of another uid needs root";
  const int squatter = squatAgentSocket(kOtherUid);
  ASSERT_GE(squatter, 0);
  Client client;
  EXPECT_EQ(client.run("/opt/host"), TMyProcessIpc::ErrNoAgent);
  EXPECT_FALSE(client.process.waitForStarted(0));
  // Nobody ever connected: the squatter's queue is empty.
  ::fcntl(squatter, F_SETFL, O_NONBLOCK);
  EXPECT_EQ(::accept(squatter, nullptr, nullptr), -1);
  ::close(squatter);
}

TEST(MyProcessIpc, AgentAnswers) {
  const auto ended = [](qint32 code, qint32 status) { return be32(1) + be32(code) + be32(status); };
  struct Case {
    const char* name;
    FakeAgent::Script script;
    int exitCode;
    bool success;
  };
  const Case cases[] = {
      {"running twice, then exit 3",
       [&](FakeAgent::Peer& p) {
         p.readRequest();
         for (int i = 0; i < 2; ++i) p.readPoll(), p.send(be32(0));
         p.readPoll();
         p.send(ended(3, 0));
       },
       3, true},
      {"exit 3 with an abnormal exit status",
       [&](FakeAgent::Peer& p) {
         p.readRequest();
         p.readPoll();
         p.send(ended(3, 1));
       },
       3, false},
      {"any non-zero status means ended",
       [&](FakeAgent::Peer& p) {
         p.readRequest();
         p.readPoll();
         p.send(be32(-5) + be32(9) + be32(0));
       },
       9, true},
      {"disappears after the request", [&](FakeAgent::Peer& p) { p.readRequest(); }, TMyProcessIpc::ErrReadStatus,
       false},
      {"answers two bytes of garbage, then nothing",
       [&](FakeAgent::Peer& p) {
         p.readRequest();
         p.readPoll();
         p.send("\x7f\x01");
       },
       TMyProcessIpc::ErrReadStatus, false},
      {"ended, then leaves",
       [&](FakeAgent::Peer& p) {
         p.readRequest();
         p.readPoll();
         p.send(be32(1));
       },
       TMyProcessIpc::ErrReadExitCode, false},
      {"ended with an exit code, then leaves",
       [&](FakeAgent::Peer& p) {
         p.readRequest();
         p.readPoll();
         p.send(be32(1) + be32(3));
       },
       TMyProcessIpc::ErrReadExitStatus, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeAgent agent([&](FakeAgent::Peer& p) {
      c.script(p);
      // Scripts that stop answering end here; closing our end makes the client's read fail.
      std::error_code ec;
      p.socket.shutdown(local::socket::shutdown_send, ec);
    });
    Client client;
    client.process.setTiming(listeningAgentTiming());
    EXPECT_EQ(client.run("/opt/host", {"a", "b c"}), c.exitCode);
    EXPECT_TRUE(client.process.waitForStarted(0));
    EXPECT_EQ(client.process.wasSuccessful(), c.success);
    EXPECT_EQ(client.codes(1), QList<int>({c.exitCode}));

    QByteArray received = agent.received();
    runprogram::TRequest request;
    ASSERT_EQ(runprogram::takeRequest(received, request), runprogram::TReadResult::Ready);
    EXPECT_EQ(request.program, "/opt/host");
    EXPECT_EQ(request.arguments, QList<QString>({"a", "b c"}));
  }
}

// The client only stops its own polling: the agent sees nothing but poll words.
TEST(MyProcessIpc, TerminateWhilePolling) {
  FakeAgent agent([](FakeAgent::Peer& p) {
    p.readRequest();
    while (p.readPoll()) p.send(be32(0));
  });
  Client client;
  client.process.setTiming(listeningAgentTiming());
  client.process.setProgram("/opt/host");
  ASSERT_TRUE(client.process.start());
  ASSERT_TRUE(client.process.waitForStarted(30000));
  QThread::msleep(100);
  client.process.terminate();
  ASSERT_TRUE(client.process.waitForFinished(30000));
  EXPECT_EQ(client.process.exitCode(), TMyProcessIpc::ErrStopped);
  EXPECT_FALSE(client.process.wasSuccessful());

  client.process.kill();
  QByteArray received = agent.received();
  runprogram::TRequest request;
  ASSERT_EQ(runprogram::takeRequest(received, request), runprogram::TReadResult::Ready);
  ASSERT_GT(received.size(), 0);
  EXPECT_EQ(received, QByteArray(received.size(), '\0')) << "only poll words follow the request";
}

TEST(MyProcessIpc, SecondStartNeedsKill) {
  Client client([] { return std::optional<TSessionUser>(); });
  EXPECT_EQ(client.run("/opt/host"), TMyProcessIpc::ErrNoSession);
  EXPECT_FALSE(client.process.start()) << "the finished worker is kept until kill";
  client.process.kill();
  client.process.setProgram("");
  ASSERT_TRUE(client.process.start());
  ASSERT_TRUE(client.process.waitForFinished(30000));
  EXPECT_EQ(client.process.exitCode(), TMyProcessIpc::ErrNoProgram);
  EXPECT_EQ(client.codes(2), QList<int>({-20, -1}));
}

// ---- through the real session agent ----

TEST(SessionAgent, RunsTheHostProgramAndReportsItsEnd) {
  RealAgent agent;
  ASSERT_TRUE(agent.ready());
  struct Case {
    const char* name;
    QList<QString> arguments;
    int exitCode;
    bool success;
  };
  const Case cases[] = {
      {"exit 0", {"exit", "0"}, 0, true},
      {"exit 3", {"exit", "3"}, 3, true},
      {"crash", {"crash"}, -INT_MAX, false},  // the exit code of a crash is not looked at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Client client;
    const int code = client.run(RUN_PROGRAM_STAND_IN, c.arguments);
    if (c.exitCode != -INT_MAX) {
      EXPECT_EQ(code, c.exitCode);
    }
    EXPECT_GE(code, 0) << "a result from the agent, not a client error";
    EXPECT_EQ(client.process.wasSuccessful(), c.success);
  }
}

TEST(SessionAgent, PassesTheArguments) {
  RealAgent agent;
  ASSERT_TRUE(agent.ready());
  const QString out = testsupport::sysroot() + "/args";
  const QList<QString> arguments = {"args", out, "a", "b c", "ünï", "", "-x=1"};
  Client client;
  EXPECT_EQ(client.run(RUN_PROGRAM_STAND_IN, arguments), 0);
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("a\0b c\0ünï\0\0-x=1\0", 18));
}

TEST(SessionAgent, StartsOnlyTheHostProgram) {
  RealAgent agent;
  ASSERT_TRUE(agent.ready());
  const QString other = testsupport::sysroot() + "/other";
  ASSERT_TRUE(QFile::copy(RUN_PROGRAM_STAND_IN, other));  // the same bytes at another path
  for (const QString& program : {QString("/bin/true"), other, QString("stand_in")}) {
    SCOPED_TRACE(program.toStdString());
    Client client;
    EXPECT_EQ(client.run(program, {"exit", "0"}), 126);
    EXPECT_FALSE(client.process.wasSuccessful());
  }
}

// The daemon's kill drops the connection; the agent then ends the program, by force if it must.
TEST(SessionAgent, DisconnectEndsTheProgram) {
  RealAgent agent;
  ASSERT_TRUE(agent.ready());
  for (const char* mode : {"", "stubborn"}) {
    SCOPED_TRACE(mode);
    const QString pidFile = testsupport::sysroot() + "/pid" + mode;
    Client client;
    QList<QString> arguments = {"sleep", pidFile};
    if (*mode) arguments << mode;
    client.process.setProgram(RUN_PROGRAM_STAND_IN);
    client.process.setArguments(arguments);
    ASSERT_TRUE(client.process.start());
    ASSERT_TRUE(client.process.waitForStarted(30000));
    const pid_t pid = waitForPid(pidFile);
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(client.process.waitForFinished(200)) << "still running while polled";

    client.process.kill();
    EXPECT_EQ(client.process.exitCode(), TMyProcessIpc::ErrStopped);
    EXPECT_TRUE(eventually([&] { return processGone(pid); })) << "pid " << pid;
    if (!processGone(pid)) ::kill(pid, SIGKILL);
  }
}

TEST(SessionAgent, AgentThatDisappears) {
  RealAgent agent;
  ASSERT_TRUE(agent.ready());
  const QString pidFile = testsupport::sysroot() + "/pid";
  Client client;
  client.process.setProgram(RUN_PROGRAM_STAND_IN);
  client.process.setArguments({"sleep", pidFile});
  ASSERT_TRUE(client.process.start());
  const pid_t pid = waitForPid(pidFile);
  ASSERT_GT(pid, 0);
  agent.stop();
  ASSERT_TRUE(client.process.waitForFinished(30000));
  // The next poll either finds the connection closed or waits for an answer in vain.
  const int code = client.process.exitCode();
  EXPECT_TRUE(code == TMyProcessIpc::ErrWritePoll || code == TMyProcessIpc::ErrReadStatus) << code;
  ::kill(pid, SIGKILL);  // the agent died without its child
}

TEST(SessionAgent, SocketIsPrivate) {
  RealAgent agent;
  ASSERT_TRUE(agent.ready());
  struct stat st {};
  // The listener narrows the mode just after the file appears.
  EXPECT_TRUE(eventually([&] {
    return ::lstat(QFile::encodeName(agentPath()).constData(), &st) == 0 && (st.st_mode & 0777) == 0600;
  })) << std::oct << (st.st_mode & 0777);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_uid, ::geteuid());
}

TEST(SessionAgent, StartUpAtAnOccupiedName) {
  // A live agent of ours: the second one leaves it alone.
  {
    RealAgent first;
    ASSERT_TRUE(first.ready());
    QProcess second;
    second.start(SESSION_AGENT, {"--host", RUN_PROGRAM_STAND_IN});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    Client client;
    EXPECT_EQ(client.run(RUN_PROGRAM_STAND_IN, {"exit", "5"}), 5) << "the first still serves";
  }
  // Left behind by the first agent, which was killed: replaced.
  {
    quint32 owner = 0;
    ASSERT_EQ(platform::localSocketFile(agentPath(), owner), platform::LocalSocketFile::Socket);
    RealAgent agent;
    ASSERT_TRUE(agent.ready());
    Client client;
    EXPECT_EQ(client.run(RUN_PROGRAM_STAND_IN, {"exit", "6"}), 6);
  }
  // Somebody else's file: never touched.
  QFile::remove(agentPath());
  ASSERT_TRUE(testsupport::writeSysrootFile(agentPath().mid(testsupport::sysroot().size()), "not a socket"));
  QProcess refused;
  refused.start(SESSION_AGENT, {"--host", RUN_PROGRAM_STAND_IN});
  ASSERT_TRUE(refused.waitForFinished(30000));
  EXPECT_EQ(refused.exitCode(), 1);
  QFile kept(agentPath());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "not a socket");

  if (::geteuid() == 0) {
    QFile::remove(agentPath());
    const int squatter = squatAgentSocket(kOtherUid);
    ASSERT_GE(squatter, 0);
    QProcess squatted;
    squatted.start(SESSION_AGENT, {"--host", RUN_PROGRAM_STAND_IN});
    ASSERT_TRUE(squatted.waitForFinished(30000));
    EXPECT_EQ(squatted.exitCode(), 1);
    ::close(squatter);
  }
}

// Another account binds the agent's socket name where it used to live (the shared folder) and takes the user's
// old fallback folder there (a socket file where the folder would be): the agent of the user serves from its own
// folder beside its locks, with or without a login-manager runtime folder, and the other account's names stay its.
TEST(SessionAgent, SocketNameTakenFirstByAnotherAccount) {
  if (::geteuid() != 0) GTEST_SKIP() << "running processes as other accounts needs root";
  constexpr quint32 kUser = testsupport::kStrangerUid;  // the session's user: "nobody"
  constexpr quint32 kSquatter = 54321;                  // and another account, which wants its place
  const QString userName = QStringLiteral("nobody");
  const QString name = TMyProcessIpc::sessionAgentIpcName(userName);
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  ASSERT_TRUE(testsupport::settleHomeOf(kUser));
  QProcess squatter;
  testsupport::startAsUser(squatter, kSquatter, STRANGER_PROGRAM, {"bind", platform::sysrootPath("/tmp/") + name});
  ASSERT_EQ(testsupport::readLineOf(squatter), "bound");
  const QString fallback = platform::sysrootPath(QStringLiteral("/tmp/kelvane-%1").arg(kUser));
  QProcess taker;
  testsupport::startAsUser(taker, kSquatter, STRANGER_PROGRAM, {"bind", fallback});
  ASSERT_EQ(testsupport::readLineOf(taker), "bound");

  // The user's runtime folder, as the login manager makes it at log-in, and none (su, cron).
  const QString runtime = platform::sysrootPath(QStringLiteral("/run/user/%1").arg(kUser));
  for (const bool withRuntime : {true, false}) {
    SCOPED_TRACE(withRuntime ? "with a runtime folder" : "without a runtime folder");
    QDir(runtime).removeRecursively();
    if (withRuntime) {
      ASSERT_TRUE(QDir().mkpath(runtime));
      ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), kUser, kUser), 0);
      ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    }
    QProcess agent;
    agent.setProcessChannelMode(QProcess::ForwardedChannels);
    testsupport::startAsUser(agent, kUser, SESSION_AGENT, {"--host", RUN_PROGRAM_STAND_IN});
    Client client([&] { return std::optional<TSessionUser>(TSessionUser{userName, kUser}); });
    client.process.setTiming(listeningAgentTiming());
    EXPECT_EQ(client.run(RUN_PROGRAM_STAND_IN, {"exit", "5"}), 5) << "the agent serves its user";
    agent.waitForStarted(10000);
    EXPECT_EQ(agent.state(), QProcess::Running);
    agent.kill();
    agent.waitForFinished(10000);
    quint32 owner = 0;
    EXPECT_EQ(platform::localSocketFile(fallback, owner), platform::LocalSocketFile::Socket);
    EXPECT_EQ(owner, kSquatter);
  }
  QDir(runtime).removeRecursively();

  squatter.closeWriteChannel();
  taker.closeWriteChannel();
  squatter.waitForFinished(10000);
  taker.waitForFinished(10000);
}
