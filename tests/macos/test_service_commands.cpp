// The settings dialog's four service commands over the real launchd operations, against recording stub tools in
// the test's sysroot: the tool sequence, the messages, and a failure scripted at every step.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMutex>

#include "host/command_line_processor.h"
#include "macos/macos_module.h"
#include "macos/service_manager.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"
#include "tests/macos/stub_tools.h"

namespace {

// The same program path is given to every install. Calls are compared with sysroot-free paths.
const QString kExe = QStringLiteral("/opt/kelvane/kelvane-host");
const QString kDaemonList = QStringLiteral("/Library/LaunchDaemons/com.kelvane.host_daemon.plist");
const QString kAgentList = QStringLiteral("/Library/LaunchAgents/com.kelvane.host_agent.plist");
const QString kDaemon = QStringLiteral("system/com.kelvane.host_daemon");
// Recorded calls join the tool path and its arguments with '|'. This prefix starts every launchctl
// entry.
const QString kL = QStringLiteral("/bin/launchctl|");

QStringList gMessages;
QMutex gMessagesMutex;

// Keeps only info and warning messages, prefixed "I " or "W ", so one list comparison checks kind
// and text together.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtInfoMsg && type != QtWarningMsg) return;
  QMutexLocker locker(&gMessagesMutex);
  gMessages << (type == QtInfoMsg ? QStringLiteral("I ") : QStringLiteral("W ")) + text;
}

// Rebuilds the error a stub call scripted with stubtools::fail produces. It is the tool path (the
// call's first field) plus " failed (3): call N refused". For example, refused("/bin/rm|-f|x", 3)
// gives "/bin/rm failed (3): call 3 refused".
QString refused(const QString& call, int index) {
  return call.section('|', 0, 0) + QStringLiteral(" failed (3): call %1 refused").arg(index);
}

class ServiceCommands : public ::testing::Test {
 protected:
  // registerServices connects the command processor to the launchd operations. Setting the pause
  // to 0 keeps the multi-step commands from waiting between steps. The handler is installed after
  // reset(), so the list starts empty.
  void SetUp() override {
    reset();
    macos::registerServices();
    TCommandLineProcessor::fServiceStepPauseMs = 0;
    fPrevious = qInstallMessageHandler(collect);
  }
  void TearDown() override { qInstallMessageHandler(fPrevious); }

  // Installs every tool the commands run as recording stubs and creates the folders they write
  // into. Removing the console device makes the console uid fall back to this process's euid,
  // which is what agentDomain() builds on.
  void reset() {
    ASSERT_TRUE(
        stubtools::install({"/bin/rm", "/bin/mv", "/usr/sbin/chown", "/bin/chmod", "/bin/launchctl", "/usr/bin/dscl"}));
    for (const char* folder : {"/Library/LaunchDaemons", "/Library/LaunchAgents", "/var/log"})
      ASSERT_TRUE(QDir().mkpath(platform::sysrootPath(QString::fromLatin1(folder))));
    QFile::remove(platform::sysrootPath(TMacOSServiceManager::kConsoleDevice));
    QMutexLocker locker(&gMessagesMutex);
    gMessages.clear();
  }
  static QStringList messages() {
    QMutexLocker locker(&gMessagesMutex);
    return gMessages;
  }
  // The agent's launchd domain for this process's effective uid, for example "gui/501" when euid
  // is 501.
  QString agentDomain() const { return QStringLiteral("gui/%1").arg(::geteuid()); }

  QtMessageHandler fPrevious = nullptr;
};

TEST_F(ServiceCommands, InstallStopsAtTheFirstFailedStep) {
  const QString agent = agentDomain() + "/com.kelvane.host_agent";
  // Each call of a full install, and what a failure there does: nothing (ignored), or the warning it ends with
  // after the given number of information lines.
  struct Step {
    // The call as the stub records it. The staging folder of an mv source is shown as "<staging>".
    QString call;
    // Null when a failure at this step is ignored and the install goes on.
    const char* warning;
    // How many entries of info are logged before the warning. For example, 3 for the daemon's
    // kickstart: installing, installed, starting.
    int infoLines;
    QString error;  // the error text when it is not the tool's own
  };
  const QList<Step> steps = {
      {"/bin/rm|-f|/var/log/com.kelvane.host_daemon.out", nullptr, 0, {}},
      {"/bin/rm|-f|/var/log/com.kelvane.host_daemon.err", nullptr, 0, {}},
      {"/bin/rm|-f|" + kDaemonList, "Failed to install macOS Daemon:", 1, {}},
      {"/bin/mv|<staging>/com.kelvane.host_daemon.plist.tmp|" + kDaemonList, "Failed to install macOS Daemon:", 1, {}},
      {"/usr/sbin/chown|root:wheel|" + kDaemonList, "Failed to install macOS Daemon:", 1, {}},
      {"/bin/chmod|644|" + kDaemonList, "Failed to install macOS Daemon:", 1, {}},
      {kL + "enable|" + kDaemon, nullptr, 0, {}},
      {kL + "print-disabled|system", nullptr, 0, {}},
      {kL + "enable|" + kDaemon, nullptr, 0, {}},
      {kL + "bootstrap|system|" + kDaemonList, nullptr, 0, {}},
      {kL + "kickstart|-k|" + kDaemon, "Failed to start macOS Daemon:", 3, {}},
      {"/bin/rm|-f|" + kAgentList, "Failed to install macOS Agent:", 5, {}},
      {"/bin/mv|<staging>/com.kelvane.host_agent.plist.tmp|" + kAgentList, "Failed to install macOS Agent:", 5, {}},
      {"/usr/sbin/chown|root:wheel|" + kAgentList, "Failed to install macOS Agent:", 5, {}},
      {"/bin/chmod|644|" + kAgentList, "Failed to install macOS Agent:", 5, {}},
      {kL + "bootstrap|" + agentDomain() + "|" + kAgentList, nullptr, 0, {}},
      {kL + "enable|" + agent, nullptr, 0, {}},
      {kL + "kickstart|-k|" + agent, nullptr, 0, {}},
      {kL + "print|" + agent, "Failed to start macOS Agent:", 7,
       QStringLiteral("Agent not present in %1 after start.").arg(agentDomain())},
  };
  // The eight info lines of a complete install, in order. A fatal failure keeps the first
  // infoLines of them.
  const QStringList info = {
      "I Installing macOS Host Daemon...", "I macOS Daemon installed successfully.",
      "I Starting macOS Daemon...",        "I macOS Daemon started successfully.",
      "I Installing macOS Agent...",       "I macOS Agent installed successfully.",
      "I Starting macOS Agent...",         "I macOS Agent started successfully.",
  };
  // The full call sequence of a successful install, 19 calls. A failure that is ignored still
  // produces all of it.
  QStringList all;
  for (const Step& step : steps) all << step.call;

  // failing 0 scripts no failure. failing n makes the n-th stub call fail, so every step is tried
  // once, giving steps.size() + 1 runs.
  for (int failing = 0; failing <= steps.size(); ++failing) {
    SCOPED_TRACE(failing == 0 ? std::string("no failure") : steps.at(failing - 1).call.toStdString());
    reset();
    if (failing > 0) stubtools::fail(failing, QByteArray("call ") + QByteArray::number(failing) + " refused");
    // Only a step with a warning stops the install. For example, failing 1 (removing the old out
    // log) ends with result 0, all 19 calls and all 8 info lines.
    const Step* fatal = failing > 0 && steps.at(failing - 1).warning ? &steps.at(failing - 1) : nullptr;
    EXPECT_EQ(TCommandLineProcessor::installMacOSHost(kExe), fatal ? 1 : 0);
    // After a fatal failure no further tool runs. The calls end with the failed one.
    EXPECT_EQ(stubtools::calls(), fatal ? all.mid(0, failing) : all);
    if (fatal) {
      const QString error = fatal->error.isEmpty() ? refused(fatal->call, failing) : fatal->error;
      EXPECT_EQ(messages(), info.mid(0, fatal->infoLines) + QStringList{"W " + QString(fatal->warning) + " " + error});
    } else {
      EXPECT_EQ(messages(), info);
    }
  }
}

// Uninstall stops and removes the agent first, then the daemon. A failed stop step is ignored; a
// failed list removal ends the command with result 1.
TEST_F(ServiceCommands, UninstallRemovesTheAgentThenTheDaemon) {
  const QString loginAgent = "loginwindow/com.kelvane.host_agent";
  const QStringList all = {
      kL + "bootout|loginwindow|" + kAgentList,
      "/usr/bin/dscl|.|list|/Users|UniqueID",
      kL + "print|" + loginAgent,
      "/bin/rm|-f|" + kAgentList,
      kL + "bootout|system|" + kDaemonList,
      kL + "print|" + kDaemon,
      "/bin/rm|-f|" + kDaemonList,
  };
  struct Case {
    const char* name;
    int failing;
    int calls;
    int result;
    QStringList messages;
  };
  // The failing call is counted from 1; 0 scripts no failure. calls is how many of all are
  // expected. A failure at call 4 (removing the agent list) means the daemon is never touched.
  const Case cases[] = {
      // Nothing installed: the stops' checks find the jobs present or not, it does not matter.
      {"clean", 0, 7, 0, {"I macOS Agent uninstalled successfully.", "I macOS Daemon uninstalled successfully."}},
      {"agent stop fails",
       1,
       7,
       0,
       {"I macOS Agent uninstalled successfully.", "I macOS Daemon uninstalled successfully."}},
      {"agent removal fails", 4, 4, 1, {"W Failed to uninstall macOS Agent: " + refused(all.at(3), 4)}},
      {"daemon stop fails",
       5,
       7,
       0,
       {"I macOS Agent uninstalled successfully.", "I macOS Daemon uninstalled successfully."}},
      {"daemon removal fails",
       7,
       7,
       1,
       {"I macOS Agent uninstalled successfully.", "W Failed to uninstall macOS Daemon: " + refused(all.at(6), 7)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // Both lists exist so the removals have something to remove. Their contents do not matter.
    ASSERT_TRUE(testsupport::writeSysrootFile(kAgentList, "a"));
    ASSERT_TRUE(testsupport::writeSysrootFile(kDaemonList, "d"));
    if (c.failing) stubtools::fail(c.failing, QByteArray("call ") + QByteArray::number(c.failing) + " refused");
    EXPECT_EQ(TCommandLineProcessor::uninstallMacOSHost(), c.result);
    EXPECT_EQ(stubtools::calls(), all.mid(0, c.calls));
    EXPECT_EQ(messages(), c.messages);
  }
}

// Start and stop each attempt both jobs even when the first one fails, and return 1 if either
// failed. Start runs the agent first; stop runs the agent's loginwindow bootout, then the
// daemon's.
TEST_F(ServiceCommands, StartAndStopTryBothJobsAndReportTheRealResult) {
  const QString agent = agentDomain() + "/com.kelvane.host_agent";
  const QStringList start = {
      kL + "bootstrap|" + agentDomain() + "|" + kAgentList,
      kL + "enable|" + agent,
      kL + "kickstart|-k|" + agent,
      kL + "print|" + agent,
      kL + "print-disabled|system",
      kL + "enable|" + kDaemon,
      kL + "bootstrap|system|" + kDaemonList,
      kL + "kickstart|-k|" + kDaemon,
  };
  const QStringList stop = {
      kL + "bootout|loginwindow|" + kAgentList,
      "/usr/bin/dscl|.|list|/Users|UniqueID",
      kL + "print|loginwindow/com.kelvane.host_agent",
      kL + "bootout|system|" + kDaemonList,
      kL + "print|" + kDaemon,
  };
  struct Case {
    const char* name;
    bool start;
    QList<int> failing;
    int result;
    QStringList messages;
  };
  // During a stop, a failing print means the job is gone. That is why the plain "stop" case
  // scripts failures at both print calls, 3 and 5, and scripting only one leaves the other job
  // "still present". For "start: daemon fails", the kickstart error is reported with the bootstrap
  // error in parentheses.
  const Case cases[] = {
      {"start", true, {}, 0, {"I macOS Agent started successfully.", "I Host daemon started successfully."}},
      {"start: agent missing, the daemon is still started",
       true,
       {4},
       1,
       {"W Failed to start macOS Agent: Agent not present in " + agentDomain() + " after start.",
        "I Host daemon started successfully."}},
      {"start: daemon fails",
       true,
       {7, 8},
       1,
       {"I macOS Agent started successfully.",
        "W Failed to start Host daemon: " + refused(start.at(7), 8) + " (bootstrap: " + refused(start.at(6), 7) + ")"}},
      {"stop", false, {3, 5}, 0, {"I macOS Agent stopped successfully.", "I Host daemon stopped successfully."}},
      {"stop: agent still there",
       false,
       {5},
       1,
       {"W Failed to stop macOS Agent: Agent still present in loginwindow after bootout.",
        "I Host daemon stopped successfully."}},
      {"stop: daemon still there",
       false,
       {3},
       1,
       {"I macOS Agent stopped successfully.",
        "W Failed to stop Host daemon: Daemon still present in system after bootout."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // Several calls can be scripted to fail in one case. Each gets its own "call N refused" text.
    for (int call : c.failing) stubtools::fail(call, QByteArray("call ") + QByteArray::number(call) + " refused");
    EXPECT_EQ(c.start ? TCommandLineProcessor::startMacOSHost() : TCommandLineProcessor::stopMacOSHost(), c.result);
    EXPECT_EQ(stubtools::calls(), c.start ? start : stop);
    EXPECT_EQ(messages(), c.messages);
  }
}

// An empty manager entry stands for a build without service control. Every command returns 1, logs
// the reason, and runs no tool. Install still logs its "Installing" line first. Uninstall reports
// only the agent failure, because it stops there, while start and stop report both jobs.
TEST_F(ServiceCommands, WithoutTheIntegrationEveryCommandFailsClearly) {
  TCommandLineProcessor::setServiceManager(TServiceManagerEntry());
  const QString why = QStringLiteral("service control is not available in this build");
  EXPECT_EQ(TCommandLineProcessor::installMacOSHost(kExe), 1);
  EXPECT_EQ(TCommandLineProcessor::uninstallMacOSHost(), 1);
  EXPECT_EQ(TCommandLineProcessor::startMacOSHost(), 1);
  EXPECT_EQ(TCommandLineProcessor::stopMacOSHost(), 1);
  EXPECT_EQ(messages(), (QStringList{
                            "I Installing macOS Host Daemon...",
                            "W Failed to install macOS Daemon: " + why,
                            "W Failed to uninstall macOS Agent: " + why,
                            "W Failed to start macOS Agent: " + why,
                            "W Failed to start Host daemon: " + why,
                            "W Failed to stop macOS Agent: " + why,
                            "W Failed to stop Host daemon: " + why,
                        }));
  EXPECT_TRUE(stubtools::calls().isEmpty());
}

}  // namespace
