// The daemon's power actions that need the console user's session: the scripted viewer asks the real daemon, which
// has the user's session agent start a real work process on the user's display; the work process calls the
// test-built login library's lock entry (or the recording display tool) there.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <vector>

#include "macos/power_actions.h"
#include "platform/sysroot.h"
#include "platform/tool_runner.h"
#include "tests/host/daemon_session_fixture.h"

namespace {

using daemontest::DaemonSessionEndToEnd;

QStringList lockCalls() {
  QFile file(testsupport::sysroot() + "/lock_calls");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

TEST_F(DaemonSessionEndToEnd, TheLockAndTheDisplayRunInAWorkProcessOfTheConsoleUser) {
  const QString library = platform::sysrootPath(QString::fromLatin1(TPowerActions::kLoginLibrary));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(library).path()));
  ASSERT_TRUE(QFile::copy(LOCK_STUB, library));
  QFile::setPermissions(library, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                                     QFile::ExeGroup | QFile::ExeOther);
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/xset"));
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/systemctl"));
  logon();

  // Each action runs in a work process that the daemon has started for it; one that does not come up within its
  // start and connection waits (an instrumented build on a loaded machine) gives the action up without a word, as
  // for a viewer, who would ask again. So the test asks again, a few times at most, until the action shows.
  constexpr int kTries = 5;
  const auto askUntil = [&](const QStringList& request, const std::function<bool()>& done) {
    for (int i = 0; i < kTries && !done(); ++i) EXPECT_FALSE(command(request).hasResult);
    return done();
  };
  ASSERT_TRUE(askUntil({"3", "42", "12"}, [] { return !lockCalls().isEmpty(); })) << techLog().toStdString();
  EXPECT_TRUE(testsupport::eventually(
      [&] { return userLog().contains("Power control. Action: 3, param: 42. IP: 127.0.0.1"); }));
  const QStringList locks = lockCalls();
  ASSERT_EQ(locks.size(), 1) << "the lock is called once, by the work process, before the reply";
  EXPECT_NE(locks.first().toLongLong(), qint64(fDaemon.processId())) << "the daemon never locks itself";

  const auto recorded = [](const QString& call) { return hosttest::recordedToolCalls().contains(call); };
  EXPECT_TRUE(askUntil({"6", "12"}, [&] { return recorded("/usr/bin/xset|dpms|force|off"); }));
  EXPECT_TRUE(askUntil({"7", "12"}, [&] { return recorded("/usr/bin/xset|dpms|force|on"); }));
  EXPECT_FALSE(command({"4", "12"}).hasResult);  // needs no session: the daemon runs it itself
  EXPECT_EQ(hosttest::recordedToolCalls(), (QStringList{"/usr/bin/xset|dpms|force|off", "/usr/bin/xset|dpms|force|on",
                                                        "/usr/bin/systemctl|suspend"}));
  EXPECT_EQ(lockCalls().size(), 1);
}

// A tool that hangs: it notes its pid and command line, then waits an hour in a child of its own, which outlives
// the script unless the script's whole group is ended.
const QByteArray kHangingTool =
    "#!/bin/sh\n"
    "echo \"$$ ${0#$KELVANE_SYSROOT} $*\" >> \"$KELVANE_SYSROOT/hung_tools\"\n"
    "sleep 3600\n";

QStringList hungToolLines() {
  QFile file(testsupport::sysroot() + "/hung_tools");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The processes of this test that run a hanging tool or its sleep: they carry this test's sysroot in their
// environment, and the tool's path or the hour's sleep on their command line.
QList<pid_t> hangingToolsRunning() {
  const QByteArray mark = "KELVANE_SYSROOT=" + testsupport::sysroot().toLocal8Bit() + '\0';
  const QByteArray toolPath = testsupport::sysroot().toLocal8Bit() + "/usr/bin/";
  QList<pid_t> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    const pid_t pid = pid_t(entry.toInt(&numeric));
    if (!numeric) continue;
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!environ.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly)) continue;
    if (!(environ.readAll() + '\0').contains(mark)) continue;
    const QByteArray command = cmdline.readAll();
    if (command.contains(toolPath) || command.startsWith(QByteArray("sleep\0003600", 10))) found.append(pid);
  }
  return found;
}

// A power tool that hangs in the console session (logind's lock, the display's sleep or wake): the daemon waits
// for the work process as long as the tool may run, the tool is ended at its limit with what it started, and
// nothing of it is left running once the command is answered.
TEST_F(DaemonSessionEndToEnd, AHangingToolInTheConsoleSessionIsEndedAtItsLimitAndNothingIsLeftRunning) {
  for (const char* tool : {"/usr/bin/loginctl", "/usr/bin/xset"}) {
    ASSERT_TRUE(testsupport::writeSysrootFile(tool, kHangingTool));
    QFile::setPermissions(platform::sysrootPath(tool), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                           QFile::ExeOther);
  }
  // As installed: the machine-wide options folder is open to all, so the user's work process logs (in its own
  // folder). The stubs note their calls in the sysroot itself, which stays open to the user.
  ASSERT_TRUE(testsupport::openSysrootFolderToAll(hosttest::globalFolder().mid(testsupport::sysroot().size()), 0755));
  ASSERT_EQ(::chmod(QFile::encodeName(testsupport::sysroot()).constData(), 0777), 0);
  logon();
  struct Case {
    const char* action;
    QString tool;  // as the stub notes it
  };
  const Case kCases[] = {
      {"3", "/usr/bin/loginctl lock-session"},
      {"6", "/usr/bin/xset dpms force off"},
      {"7", "/usr/bin/xset dpms force on"},
  };
  // The three at once, each on connections of its own, since each waits out the tool's whole limit. A work
  // process that does not come up in time (a loaded machine) gives its action up without a word, as for a viewer,
  // who would ask again: so does the test, a few times at most for each action.
  constexpr int kTries = 5;
  const auto started = [](const QString& tool) {
    for (const QString& line : hungToolLines())
      if (line.section(' ', 1) == tool) return true;
    return false;
  };
  std::vector<std::thread> askers;
  for (const Case& c : kCases) {
    askers.emplace_back([this, &c, &started] {
      for (int i = 0; i < kTries && !started(c.tool); ++i) EXPECT_FALSE(command({c.action, "12"}).hasResult);
    });
  }
  for (std::thread& asker : askers) asker.join();
  const auto workLog = [this] {
    return hosttest::readLog(fUser.home + "/share/" + GlobalConst::AppNameHost + "/log", QStringLiteral("tech"));
  };
  for (const Case& c : kCases)
    EXPECT_TRUE(started(c.tool)) << c.tool.toStdString() << "\n" << workLog().toStdString() << techLog().toStdString();

  // Every command was answered: each tool had been ended by then, with its sleep (an hour long if left).
  EXPECT_TRUE(testsupport::eventually([] { return hangingToolsRunning().isEmpty(); }))
      << hangingToolsRunning().size() << " hanging tool processes were left running";
  for (const pid_t pid : hangingToolsRunning()) ::kill(pid, SIGKILL);
  const QString endedLine =
      QStringLiteral("did not end within %1 ms; it was ended").arg(TPowerActions::kToolTimeLimitMs);
  EXPECT_EQ(workLog().count(endedLine), hungToolLines().size()) << workLog().toStdString();
}

// A power tool that fails or hangs in the console session while the machine-wide options stay root's alone, as
// the daemon leaves them: the user's work process may have no log of its own, so the daemon's logs carry why the
// action was not done, never a pointer to a log that does not say it.
TEST_F(DaemonSessionEndToEnd, AToolThatFailsOrHangsInTheConsoleSessionIsLoggedWithWhyByTheDaemon) {
  const QByteArray failingTool =
      "#!/bin/sh\n"
      "echo 'DPMS is not supported by this display' >&2\n"
      "exit 1\n";
  const struct {
    const char* path;
    QByteArray script;
  } kTools[] = {{"/usr/bin/xset", failingTool}, {"/usr/bin/loginctl", kHangingTool}};
  for (const auto& tool : kTools) {
    ASSERT_TRUE(testsupport::writeSysrootFile(tool.path, tool.script));
    QFile::setPermissions(platform::sysrootPath(tool.path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                                QFile::ExeOther);
  }
  // The hanging stub notes its start in the sysroot itself, which the user may write.
  ASSERT_EQ(::chmod(QFile::encodeName(testsupport::sysroot()).constData(), 0777), 0);
  logon();
  struct Case {
    const char* action;
    QString why;
  };
  const Case kCases[] = {
      {"6", "the console session could not carry it out: /usr/bin/xset failed (1): DPMS is not supported by this "
            "display. IP: 127.0.0.1"},
      {"3", QStringLiteral("the console session could not carry it out: /usr/bin/loginctl did not end within %1 ms; "
                           "it was ended. IP: 127.0.0.1")
                .arg(TPowerActions::kToolTimeLimitMs)},
  };
  // Both at once, since the hanging one waits out the tool's whole limit; a work process that does not come up in
  // time (a loaded machine) gives its action up without a word, so each is asked again a few times at most.
  constexpr int kTries = 5;
  const auto logged = [this](const Case& c) {
    return userLog().contains(QStringLiteral("Power control. Action %1 was not done: ").arg(c.action) + c.why);
  };
  std::vector<std::thread> askers;
  for (const Case& c : kCases) {
    askers.emplace_back([this, &c, &logged] {
      for (int i = 0; i < kTries && !logged(c); ++i) EXPECT_FALSE(command({c.action, "12"}).hasResult);
    });
  }
  for (std::thread& asker : askers) asker.join();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.action);
    EXPECT_TRUE(testsupport::eventually([&] { return logged(c); })) << userLog().toStdString();
    EXPECT_TRUE(techLog().contains(QStringLiteral("Power control: action %1, param 0, not done: ").arg(c.action) + c.why.section(". IP:", 0, 0)))
        << techLog().toStdString();
  }
  EXPECT_FALSE(userLog().contains(QStringLiteral("its log says why"))) << userLog().toStdString();
  EXPECT_FALSE(userLog().contains(QStringLiteral("Power control. Action: "))) << userLog().toStdString();
  EXPECT_TRUE(testsupport::eventually([] { return hangingToolsRunning().isEmpty(); }));
  for (const pid_t pid : hangingToolsRunning()) ::kill(pid, SIGKILL);
}

// An action that needs the console session when nothing there can run it: the console user's session agent has
// ended, then nobody is logged in (the login window, with no session agent of root's). The user log says each
// action was not done and why, never that it was; the technical log names the action.
TEST_F(DaemonSessionEndToEnd, AnActionNothingCouldRunIsLoggedAsNotDoneWithWhy) {
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/xset"));
  logon();
  ASSERT_FALSE(HasFatalFailure());
  testsupport::stopProcess(fAgent);
  for (const char* action : {"6", "3", "7"}) {
    SCOPED_TRACE(action);
    EXPECT_FALSE(command({action, "12"}).hasResult);
    const QString notDone = QStringLiteral("Power control. Action %1 was not done: ").arg(action);
    EXPECT_TRUE(testsupport::eventually([&] { return userLog().contains(notDone); })) << userLog().toStdString();
    EXPECT_TRUE(userLog().contains(QRegularExpression(QRegularExpression::escape(notDone) + ".*session agent")))
        << userLog().toStdString();
    EXPECT_FALSE(userLog().contains(QStringLiteral("Power control. Action: %1,").arg(action)));
    EXPECT_TRUE(techLog().contains(QStringLiteral("Power control: action %1, param 0, not done: ").arg(action)));
  }
  // Nobody logged in: the console is at the login window, whose session agent (root's) does not run either. A
  // console change ends the viewers' sessions, so the viewer logs on again.
  ASSERT_TRUE(QFile::remove(testsupport::sysroot() + "/run/kelvane/console_user"));
  ASSERT_TRUE(testsupport::eventually(
      [&] { return techLog().contains("THostModule::sessionChangedHandlerMacOS: New session id: loginwindow"); },
      180000));
  logon();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_FALSE(command({"6", "12"}).hasResult);
  EXPECT_TRUE(testsupport::eventually([&] { return userLog().count("Power control. Action 6 was not done: ") == 2; }))
      << userLog().toStdString();
  EXPECT_TRUE(techLog().contains("in the console session of root (uid 0)")) << techLog().toStdString();
  EXPECT_FALSE(userLog().contains(QStringLiteral("Power control. Action: ")));
  EXPECT_TRUE(hosttest::recordedToolCalls().isEmpty());
}

}  // namespace
