// The real kelvane-host starting as a new user would start it: the modes of everything a first start makes (each
// start in a sysroot of its own), a viewer that logs on the moment the port opens, the port and password shown on
// the terminal, and a Ctrl-C that leaves no socket file behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/host/terminal_output.h"
#include "tests/viewer/scripted_viewer.h"
#include "transport/app_instance.h"

using viewer::TScriptedViewer;
using viewer::TWireMessage;

namespace {

using testsupport::kHaveHost;
using testsupport::kHostExe;

// A first start (key generation included) stays well inside this.
constexpr int kStartWaitMs = 30000;
// The mask the host processes start with; nothing they do may change it.
constexpr mode_t kStartMask = 022;
// The fault this guards against showed in about half of all starts; this many make a miss unlikely.
constexpr int kStarts = 12;

mode_t modeOf(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// One sysroot with the folders a session gives a user (home, runtime); everything else the host makes.
class TOwnRoot {
 public:
  explicit TOwnRoot(const QString& name) : fPath(testsupport::sysroot() + "/roots/" + name) {
    QDir().mkpath(fPath + "/runtime");
    ::chmod(QFile::encodeName(fPath + "/runtime").constData(), 0700);
  }
  ~TOwnRoot() { testsupport::removeSharedMemoryOf(fPath); }

  QProcessEnvironment environment() const { return testsupport::hostEnvironment(fPath); }
  QString agentFolder() const { return fPath + "/home/share/" + GlobalConst::AppNameHost; }
  QString daemonFolder() const {
    QString name = GlobalConst::AppNameHost.toLower();
    name.replace(' ', '-');
    return fPath + "/var/lib/" + name;
  }
  // The shared temporary folder holds only the daemon's settings socket; every other socket lives beside its
  // user's locks: root's run folder (readable by all), another user's instance folder below its home (its own).
  QString socketFolder() const { return fPath + "/tmp"; }
  QString userSocketFolder() const {
    if (::geteuid() == 0) return fPath + "/run/kelvane/instance";
    return fPath + QFile::decodeName(::getpwuid(::geteuid())->pw_dir) + "/.local/share/" + GlobalConst::AppNameHost +
           "/instance";
  }
  mode_t userSocketFolderMode() const { return ::geteuid() == 0 ? 0755 : 0700; }
  QString socket(const QString& name) const {
    const QString folder = name == TAppInstanceThread::Ipc_VYX_Host ? socketFolder() : userSocketFolder();
    return folder + "/" + TAppInstanceThread::correctMutexName(name);
  }
  const QString& path() const { return fPath; }

 private:
  QString fPath;
};

// A host process in its own sysroot, started with a known mask; killed if a test leaves it running.
class THost {
 public:
  THost(const TOwnRoot& root, const QStringList& args, const std::function<void()>& inChild = nullptr) {
    fProcess.setProcessEnvironment(root.environment());
    fProcess.setChildProcessModifier([inChild] {
      ::umask(kStartMask);
      if (inChild) inChild();
    });
    fProcess.start(kHostExe, args);
    fProcess.waitForStarted();
  }
  ~THost() {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }
  bool waitUntil(const std::function<bool()>& condition, int ms = kStartWaitMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      if (condition()) return true;
      if (fProcess.state() == QProcess::NotRunning) return condition();
      fProcess.waitForFinished(20);
    }
    return false;
  }
  // The process's file-creation mask as the system reports it.
  QString mask() {
    QFile status(QStringLiteral("/proc/%1/status").arg(fProcess.processId()));
    if (!status.open(QIODevice::ReadOnly)) return QString();
    const QRegularExpressionMatch m = QRegularExpression("Umask:\\s*(\\d+)").match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
  }
  void signal(int sig) { ::kill(pid_t(fProcess.processId()), sig); }
  bool finish() { return fProcess.waitForFinished(kStartWaitMs); }

  QProcess fProcess;
};

// Every mode a first start must leave, then the single-instance records and locks of that sysroot.
void expectModes(const TOwnRoot& root, bool agent) {
  const QString folder = agent ? root.agentFolder() : root.daemonFolder();
  struct Expected {
    QString path;
    mode_t mode;
  };
  QList<Expected> expected = {
      {folder, mode_t(agent ? 0700 : 0755)},
      {folder + "/host_settings.xml", 0600},
      {folder + "/log", 0755},
      {root.socketFolder(), 01777},
  };
  if (agent) {
    expected.append({root.path() + "/home", 0700});
    expected.append({root.path() + "/home/share", 0700});
    expected.append({root.userSocketFolder(), root.userSocketFolderMode()});
    expected.append({root.socket(TAppInstanceThread::Ipc_VYX_User_Agent + TAppInstanceThread::getCurrentUserName()),
                     0600});
  } else {
    // Every user's tray and settings dialog must reach the daemon's settings socket.
    expected.append({root.socket(TAppInstanceThread::Ipc_VYX_Host), 0666});
  }
  // Only the process that writes a log can change or empty it.
  for (const QString& name : QDir(folder + "/log").entryList(QDir::Files)) expected.append({folder + "/log/" + name, 0644});
  for (const Expected& e : expected) {
    EXPECT_EQ(modeOf(e.path), e.mode) << qPrintable(e.path) << " has mode " << std::oct << modeOf(e.path);
  }

  // Nothing else anybody could write into or replace.
  QDirIterator walk(root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
  while (walk.hasNext()) {
    const QString path = walk.next();
    const mode_t mode = modeOf(path);
    const bool sharedFolder = path == root.socketFolder() && (mode & 01000) != 0;
    const bool allowed = sharedFolder || path == root.socket(TAppInstanceThread::Ipc_VYX_Host);
    if (!allowed) {
      EXPECT_EQ(mode & 0022, 0u) << qPrintable(path) << " has mode " << std::oct << mode;
    }
  }

  // The records in root's instance folder (the tests run as root): beside the lock files, which only root opens.
  const QString instance = root.path() + "/run/kelvane/instance/";
  int records = 0;
  for (const QString& name : QDir(instance).entryList(QDir::Files | QDir::System | QDir::Hidden)) {
    if (name.endsWith(".lock")) {
      EXPECT_EQ(modeOf(instance + name), mode_t(0600)) << qPrintable(name);
      continue;
    }
    ++records;
    const bool machineWide = name.contains(TAppInstanceThread::Mutex_VYX_Global_Host_Agent);
    EXPECT_EQ(modeOf(instance + name), mode_t(machineWide ? 0644 : 0600)) << qPrintable(name);
  }
  EXPECT_GT(records, 0);
}

class HostStart : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
  }
};

// Start-up threads create folders and records at the same time; the process mask must never change under them.
TEST_F(HostStart, EveryFirstStartGivesEachFolderFileAndRecordItsMode) {
  for (int i = 0; i < kStarts; ++i) {
    SCOPED_TRACE(i);
    TOwnRoot agentRoot(QStringLiteral("agent-%1").arg(i));
    TOwnRoot daemonRoot(QStringLiteral("daemon-%1").arg(i));
    // First starts: no options yet, so both take the default port (whichever finds it busy logs that and runs
    // on); every folder is the host's to make.
    THost agent(agentRoot, {});
    THost daemon(daemonRoot, {"-daemon"});
    const QString agentSocket =
        agentRoot.socket(TAppInstanceThread::Ipc_VYX_User_Agent + TAppInstanceThread::getCurrentUserName());
    // Each settings socket gets its final mode right after it listens: the last step of a start looked at.
    ASSERT_TRUE(agent.waitUntil([&] { return modeOf(agentSocket) == 0600; }));
    // The daemon's is open to every user.
    ASSERT_TRUE(daemon.waitUntil([&] { return modeOf(daemonRoot.socket(TAppInstanceThread::Ipc_VYX_Host)) == 0666; }));
    EXPECT_EQ(agent.mask().toStdString(), "0022");
    EXPECT_EQ(daemon.mask().toStdString(), "0022");
    {
      SCOPED_TRACE("agent");
      expectModes(agentRoot, true);
    }
    {
      SCOPED_TRACE("daemon");
      expectModes(daemonRoot, false);
    }
    agent.signal(SIGINT);
    daemon.signal(SIGTERM);
    EXPECT_TRUE(agent.finish());
    EXPECT_TRUE(daemon.finish());
  }
}

// The agent's options without a certificate: the host makes one at start, and no viewer may meet the port first.
bool writeOptionsWithoutCertificate(const QString& folder, int port, const QString& password) {
  THostOpt options(folder + "/" + THostOpt::OptionsFileName);
  options.general.port = port;
  options.security.auth_kind = THostOptSecurity::akSinglePassword;
  options.security.pwd_hash = THostOptSecurity::makePasswordHash(password);
  options.internet_id.use_internet_id = true;
  options.internet_id.internet_id = QStringLiteral("123456789");
  return options.save(true);
}

TEST_F(HostStart, ViewerConnectingTheMomentThePortOpensLogsOn) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    TOwnRoot root(QStringLiteral("first-instant-%1").arg(i));
    const int port = hosttest::freePort();
    const QString password = QStringLiteral("first instant");
    ASSERT_TRUE(writeOptionsWithoutCertificate(root.agentFolder(), port, password));
    THost agent(root, {});
    TScriptedViewer v;
    // Connect attempts back to back, so the logon starts at the first instant the port accepts.
    ASSERT_TRUE(agent.waitUntil([&] { return v.connectTo(QStringLiteral("127.0.0.1"), quint16(port), 50); }));
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, newId()));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls()) << "the TLS handshake failed";
    TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    QByteArray key;
    int error = 0;
    EXPECT_TRUE(v.logon(1, password, QString(), key, error)) << "error " << error;
    agent.signal(SIGINT);
    EXPECT_TRUE(agent.finish());
  }
}

using hosttest::TTerminal;

TEST_F(HostStart, TerminalShowsPortAndPasswordAndAViewerLogsOnWithThem) {
  TOwnRoot root(QStringLiteral("new-user"));
  const int port = hosttest::freePort();
  {
    // A new user's first start: only the port is chosen, so the agent makes up its password.
    THostOpt options(root.agentFolder() + "/" + THostOpt::OptionsFileName);
    options.general.port = port;
    ASSERT_TRUE(options.save(true));
  }
  TTerminal terminal;
  ASSERT_TRUE(terminal.valid());
  THost agent(root, {}, terminal.attach());
  const QRegularExpression hint("Viewers connect to port (\\d+) with the password (\\S+)\r?\n");
  QRegularExpressionMatch shown;
  ASSERT_TRUE(agent.waitUntil([&] {
    shown = hint.match(QString::fromUtf8(terminal.read()));
    return shown.hasMatch();
  })) << terminal.read().constData();
  EXPECT_EQ(shown.captured(1).toInt(), port);
  const QString password = shown.captured(2);

  TScriptedViewer v;
  ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(shown.captured(1).toInt())));
  viewer::TPlainReply reply;
  ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, newId()));
  ASSERT_TRUE(v.logonPlainExchange(777, reply));
  ASSERT_TRUE(v.startTls());
  TWireMessage offer;
  ASSERT_TRUE(v.waitFor(2, offer));
  QByteArray key;
  int error = 0;
  EXPECT_TRUE(v.logon(1, password, QString(), key, error)) << "error " << error;
  EXPECT_FALSE(key.isEmpty());

  agent.signal(SIGINT);
  EXPECT_TRUE(agent.finish());
  // Shown once, and never written where a log keeps it.
  EXPECT_EQ(QString::fromUtf8(terminal.read()).count("Viewers connect to port"), 1);
  QDirIterator logs(root.path(), {"*.log"}, QDir::Files, QDirIterator::Subdirectories);
  while (logs.hasNext()) {
    QFile log(logs.next());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(log.readAll().contains("Viewers connect to port")) << qPrintable(log.fileName());
  }
}

// The daemon's first start makes up no password: it says on its standard error that no viewer can log on yet and
// where the password is set, and a viewer is refused; once the administrator sets one (the settings window saves
// the options), the next logon takes it, and a start with a password says nothing of the kind.
TEST_F(HostStart, TheDaemonsFirstStartSaysNoViewerCanLogOnUntilItHasAPassword) {
  TOwnRoot root(QStringLiteral("daemon-first"));
  const int port = hosttest::freePort();
  const QString file = root.daemonFolder() + "/" + THostOpt::OptionsFileName;
  {
    THostOpt options(file);
    options.general.port = port;
    ASSERT_TRUE(options.save(true));
  }
  const QString said = QStringLiteral("no viewer can log on yet");
  const auto logOn = [&](const QString& password, int& error) {
    TScriptedViewer v;
    viewer::TPlainReply reply;
    TWireMessage offer;
    QByteArray key;
    error = 0;
    return v.connectTo(QStringLiteral("127.0.0.1"), quint16(port)) && v.sendPreamble(viewer::kChannelLogon, newId()) &&
           v.logonPlainExchange(777, reply) && v.startTls() && v.waitFor(2, offer) &&
           v.logon(1, password, QString(), key, error);
  };
  const auto listening = [&] { return QFile::exists(root.socket(TAppInstanceThread::Ipc_VYX_Host)); };
  {
    THost daemon(root, {"-daemon"});
    QString errors;
    ASSERT_TRUE(daemon.waitUntil([&] {
      errors += QString::fromLocal8Bit(daemon.fProcess.readAllStandardError());
      return errors.contains(said);
    })) << qPrintable(errors);
    EXPECT_TRUE(errors.contains(kHostExe + " -config")) << qPrintable(errors);
    ASSERT_TRUE(daemon.waitUntil(listening));
    int error = 0;
    EXPECT_FALSE(logOn(QStringLiteral("anything"), error)) << "logged on with no password set";

    // The administrator creates one: it holds from the next logon on, without a restart.
    {
      THostOpt options(file);
      ASSERT_TRUE(options.load());
      options.security.setAuthKindActive(THostOptSecurity::akSinglePassword, true);
      options.security.pwd_hash = THostOptSecurity::makePasswordHash(QStringLiteral("Given-by-root-7"));
      ASSERT_TRUE(options.save(true));
    }
    EXPECT_TRUE(logOn(QStringLiteral("Given-by-root-7"), error)) << "error " << error;
    daemon.signal(SIGINT);
    EXPECT_TRUE(daemon.finish());
    errors += QString::fromLocal8Bit(daemon.fProcess.readAllStandardError());
    EXPECT_EQ(errors.count(said), 1) << qPrintable(errors);
  }
  THost daemon(root, {"-daemon"});
  ASSERT_TRUE(daemon.waitUntil(listening));
  int error = 0;
  EXPECT_TRUE(testsupport::eventually([&] { return logOn(QStringLiteral("Given-by-root-7"), error); }));
  daemon.signal(SIGINT);
  EXPECT_TRUE(daemon.finish());
  EXPECT_FALSE(QString::fromLocal8Bit(daemon.fProcess.readAllStandardError()).contains(said));
}

// Standard output that is no terminal (a pipe, a file, a service's journal) never gets the password.
TEST_F(HostStart, NoTerminalNoPassword) {
  TOwnRoot root(QStringLiteral("no-terminal"));
  const int port = hosttest::freePort();
  {
    THostOpt options(root.agentFolder() + "/" + THostOpt::OptionsFileName);
    options.general.port = port;
    ASSERT_TRUE(options.save(true));
  }
  THost agent(root, {});
  const QString socket = root.socket(TAppInstanceThread::Ipc_VYX_User_Agent + TAppInstanceThread::getCurrentUserName());
  ASSERT_TRUE(agent.waitUntil([&] { return QFile::exists(socket); }));
  agent.signal(SIGINT);
  EXPECT_TRUE(agent.finish());
  EXPECT_FALSE(agent.fProcess.readAllStandardOutput().contains("password"));
}

// Ctrl-C on the agent stops its tray in order too: no socket file of any of them is left.
TEST_F(HostStart, CtrlCLeavesNoSocketFileBehind) {
  TOwnRoot root(QStringLiteral("ctrl-c"));
  const int port = hosttest::freePort();
  {
    THostOpt options(root.agentFolder() + "/" + THostOpt::OptionsFileName);
    options.general.port = port;
    ASSERT_TRUE(options.save(true));
  }
  THost agent(root, {});
  const auto trayListens = [&] {
    return !QDir(root.userSocketFolder()).entryList({"zoq_ipc_*"}, QDir::System).isEmpty();
  };
  ASSERT_TRUE(agent.waitUntil(trayListens)) << "the agent's tray never listened";
  agent.signal(SIGINT);
  ASSERT_TRUE(agent.finish());
  EXPECT_EQ(agent.fProcess.exitCode(), 0);
  // The tray ends within the agent's stop; a straggler may still be removing its socket file. The user's sockets
  // stand beside its lock files, which stay.
  const auto left = [&] {
    QStringList sockets;
    for (const QString& folder : {root.socketFolder(), root.userSocketFolder()}) {
      for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(entry.filePath()).constData(), &st) == 0 && S_ISSOCK(st.st_mode))
          sockets.append(entry.fileName());
      }
    }
    return sockets.join(' ');
  };
  EXPECT_TRUE(testsupport::eventually([&] { return left().isEmpty(); })) << left().toStdString();
}

}  // namespace
