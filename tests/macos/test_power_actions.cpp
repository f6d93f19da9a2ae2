// Power actions against recording stub tools in the test's sysroot, on both command tables; the lock through a
// test-built login library; the choice between this process and an errand to the console session.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <thread>
#include <unistd.h>

#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/power_control.h"
#include "macos/macos_module.h"
#include "macos/power_actions.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"

namespace {

// Each stub appends one line: its own path as the host names it, then its arguments, joined by "|".
const QByteArray kStub =
    "#!/bin/sh\n"
    "line=\"${0#$KELVANE_SYSROOT}\"\n"
    "for a in \"$@\"; do line=\"$line|$a\"; done\n"
    "printf '%s\\n' \"$line\" >> \"$KELVANE_SYSROOT/tool_calls\"\n"
    "exit \"${STUB_STATUS:-0}\"\n";

// Returns an empty list when the file is missing or unreadable; empty lines are skipped, so the
// trailing newline each stub writes adds no empty entry.
QStringList readLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// The first file gets one line per call of a kStub tool; the second gets one pid per call of the
// lock stub library's entry.
QStringList toolCalls() { return readLines(testsupport::sysroot() + "/tool_calls"); }
QStringList lockCalls() { return readLines(testsupport::sysroot() + "/lock_calls"); }

// Joins every technical log file in the sysroot's log folder, which SetUp points logging at. The
// result is empty when nothing was logged, and some tests assert exactly that.
QString techLog() {
  QString all;
  const QDir folder(testsupport::sysroot() + "/log");
  for (const QString& name : folder.entryList({"zoq_tech*"}, QDir::Files)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
  }
  return all;
}

// Replaces the global session list, under its mutex, with no session at all or with one active
// session for the given uid. SetUp's 501 is the uid that shows up in "gui/501" and
// "terminate-user|501".
void setConsoleSession(std::optional<unsigned long long> uid) {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  list.clearSessions();
  if (!uid) return;
  auto* session = new TTermSessionManager::TTermSession();
  session->session_id = session->user_name = QStringLiteral("tester");
  session->active = true;
  session->uid = *uid;
  list.sessions.append(session);
}

// WithLock installs the stub library that records each lock call; WithoutLock installs one that
// lacks SACLockScreenImmediate; None installs nothing.
enum class Library { None, WithLock, WithoutLock };

void installLoginLibrary(Library library) {
  const QString path = platform::sysrootPath(QString::fromLatin1(TPowerActions::kLoginLibrary));
  // Removing the file first means each case starts from exactly the chosen library, and None
  // leaves no file at all.
  QFile::remove(path);
  if (library == Library::None) return;
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  ASSERT_TRUE(QFile::copy(library == Library::WithLock ? LOCK_STUB : NO_LOCK_STUB, path));
}

class PowerActions : public ::testing::Test {
 protected:
  // Writes the recording stub over every program that either table names. Logging goes into the
  // sysroot so techLog can read it. The host starts as the daemon with uid 501 at the console.
  void SetUp() override {
    // Every tool either table names is a stub here: nothing ever reaches the machine.
    for (TPowerTable table : {TPowerTable::MacOS, TPowerTable::Linux}) {
      for (const TPowerCommand& command : TPowerActions::commands(table)) {
        ASSERT_TRUE(testsupport::writeSysrootFile(command.program, kStub));
        QFile::setPermissions(platform::sysrootPath(command.program),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      }
    }
    TSimpleLogTech::setLogPath((testsupport::sysroot() + "/log/").toStdString());
    TSimpleLogTech::setEnabled(true);
    TSimpleLogBase::fEnable = true;
    TGlobalHost::fIsAgent = false;
    setConsoleSession(501);
    macos::registerServices();
  }
  // Resets the static state the tests change, so a later test does not inherit a time limit, a
  // table or a stub exit status.
  void TearDown() override {
    TPowerActions::setToolTimeLimitMs(-1);
    TPowerActions::setTable(TPowerTable::Linux);
    qunsetenv("STUB_STATUS");
  }
};

// Action 3 (the lock) is left out here and tested with the login library below. Actions 4 and 5
// both map to the same line, and the parameter 77 shows up in no line.
TEST_F(PowerActions, EachActionRunsExactlyItsTableLine) {
  struct Case {
    TPowerTable table;
    int action;
    const char* line;
  };
  const Case cases[] = {
      {TPowerTable::MacOS, 0, "/sbin/shutdown|-r|now"},
      {TPowerTable::MacOS, 1, "/sbin/shutdown|-h|now"},
      {TPowerTable::MacOS, 2, "/bin/launchctl|bootout|gui/501"},
      {TPowerTable::MacOS, 4, "/usr/bin/pmset|sleepnow"},
      {TPowerTable::MacOS, 5, "/usr/bin/pmset|sleepnow"},
      {TPowerTable::MacOS, 6, "/usr/bin/pmset|displaysleepnow"},
      {TPowerTable::MacOS, 7, "/usr/bin/caffeinate|-u|-t|1"},
      {TPowerTable::Linux, 0, "/usr/bin/systemctl|reboot"},
      {TPowerTable::Linux, 1, "/usr/bin/systemctl|poweroff"},
      {TPowerTable::Linux, 2, "/usr/bin/loginctl|terminate-user|501"},
      {TPowerTable::Linux, 4, "/usr/bin/systemctl|suspend"},
      {TPowerTable::Linux, 5, "/usr/bin/systemctl|suspend"},
      {TPowerTable::Linux, 6, "/usr/bin/xset|dpms|force|off"},
      {TPowerTable::Linux, 7, "/usr/bin/xset|dpms|force|on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.table == TPowerTable::MacOS ? "macOS" : "Linux") << " action " << c.action);
    // Clearing the record before each case leaves only that action's line to compare.
    QFile::remove(testsupport::sysroot() + "/tool_calls");
    TPowerActions::setTable(c.table);
    TPowerControl::applyAction(c.action, 77);
    EXPECT_EQ(toolCalls(), QStringList{c.line});
  }
  EXPECT_TRUE(lockCalls().isEmpty());
  // None of these actions locks, and none logs anything.
  EXPECT_TRUE(techLog().isEmpty()) << techLog().toStdString();
}

TEST_F(PowerActions, NumbersOutsideTheActionsDoNothing) {
  for (TPowerTable table : {TPowerTable::MacOS, TPowerTable::Linux}) {
    TPowerActions::setTable(table);
    // These cover negatives, the first numbers past 7 and both int extremes, passed through both
    // entry points.
    for (int action : {-1, 8, 9, 100, INT_MIN, INT_MAX}) {
      SCOPED_TRACE(action);
      TPowerControl::applyAction(action, 0);
      TPowerControl::perform(action, 0);
    }
  }
  EXPECT_TRUE(toolCalls().isEmpty());
  EXPECT_TRUE(lockCalls().isEmpty());
}

// Both a missing console session and uid 0 must keep log off from calling loginctl or launchctl.
TEST_F(PowerActions, LogOffNeedsAConsoleUserOtherThanRoot) {
  for (TPowerTable table : {TPowerTable::MacOS, TPowerTable::Linux}) {
    TPowerActions::setTable(table);
    setConsoleSession(std::nullopt);
    TPowerControl::applyAction(2, 0);
    setConsoleSession(0);
    TPowerControl::applyAction(2, 0);
  }
  EXPECT_TRUE(toolCalls().isEmpty());
}

TEST_F(PowerActions, TheLockCallsTheLoginLibraryOrFallsBack) {
  struct Case {
    const char* name;
    TPowerTable table;
    Library library;
    bool locked;
    QStringList tools;
  };
  const Case cases[] = {
      {"macOS, library", TPowerTable::MacOS, Library::WithLock, true, {}},
      {"Linux, library", TPowerTable::Linux, Library::WithLock, true, {}},
      {"macOS, no library: nothing", TPowerTable::MacOS, Library::None, false, {}},
      {"Linux, no library: logind locks", TPowerTable::Linux, Library::None, false, {"/usr/bin/loginctl|lock-session"}},
      {"library without the entry", TPowerTable::Linux, Library::WithoutLock, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(testsupport::sysroot() + "/tool_calls");
    QFile::remove(testsupport::sysroot() + "/lock_calls");
    TPowerActions::setTable(c.table);
    installLoginLibrary(c.library);
    TPowerControl::applyAction(3, 0);
    // The stub library writes the pid of its caller, so this process's own pid shows the lock ran
    // here, in the test process.
    EXPECT_EQ(lockCalls(), c.locked ? QStringList{QString::number(::getpid())} : QStringList{});
    EXPECT_EQ(toolCalls(), c.tools);
  }
  // Only the WithoutLock case can produce this line: the library loads, but it has no entry to
  // call.
  EXPECT_TRUE(techLog().contains("has no SACLockScreenImmediate"));
}

TEST_F(PowerActions, MissingAndFailingToolsAreIgnoredButLogged) {
  TPowerActions::setTable(TPowerTable::Linux);
  // Every kStub tool now exits with 4. The call is still recorded, and the failure is logged with
  // that status.
  qputenv("STUB_STATUS", "4");
  TPowerControl::applyAction(0, 0);
  EXPECT_EQ(toolCalls(), QStringList{"/usr/bin/systemctl|reboot"});
  EXPECT_TRUE(techLog().contains("TPowerControl::applyAction: /usr/bin/systemctl failed (4)"));

  // With the tool gone, nothing runs, and the log shows -1 together with "no such tool".
  ASSERT_TRUE(QFile::remove(platform::sysrootPath("/usr/bin/xset")));
  TPowerControl::applyAction(6, 0);
  EXPECT_TRUE(techLog().contains("TPowerControl::applyAction: /usr/bin/xset failed (-1): no such tool"));
}

TEST_F(PowerActions, WhereEachActionIsCarriedOut) {
  installLoginLibrary(Library::WithLock);
  // The agent is in the user's session already: even the lock runs in this process.
  TGlobalHost::fIsAgent = true;
  // perform, unlike applyAction in the cases above, chooses where the action runs.
  TPowerControl::perform(3, 0);
  EXPECT_EQ(lockCalls(), QStringList{QString::number(::getpid())});

  // The daemon with nobody at the console: the errand finds no session and nothing happens.
  TGlobalHost::fIsAgent = false;
  // The daemon now has no console session: actions that need the session are dropped, and only the
  // rest run here.
  setConsoleSession(std::nullopt);
  struct Case {
    TPowerTable table;
    int action;
    QStringList tools;  // run in this process
  };
  const Case cases[] = {
      {TPowerTable::MacOS, 3, {}},
      {TPowerTable::MacOS, 6, {"/usr/bin/pmset|displaysleepnow"}},
      {TPowerTable::MacOS, 7, {"/usr/bin/caffeinate|-u|-t|1"}},
      {TPowerTable::Linux, 3, {}},
      {TPowerTable::Linux, 6, {}},  // X needs the session's display: only a work process runs these
      {TPowerTable::Linux, 7, {}},
      {TPowerTable::Linux, 4, {"/usr/bin/systemctl|suspend"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.table == TPowerTable::MacOS ? "macOS" : "Linux") << " action " << c.action);
    QFile::remove(testsupport::sysroot() + "/tool_calls");
    TPowerActions::setTable(c.table);
    TPowerControl::perform(c.action, 0);
    EXPECT_EQ(toolCalls(), c.tools);
  }
  // The single line comes from the agent-mode lock at the start of this test.
  EXPECT_EQ(lockCalls().size(), 1) << "the daemon never locks in its own process";
}

// A tool that never ends: it notes its pid, then waits for ever (ignoring a polite request when asked to).
const QByteArray kHangingStub =
    "#!/bin/sh\n"
    "echo $$ >> \"$KELVANE_SYSROOT/hung_pids\"\n"
    "[ -n \"$STUB_IGNORE_TERM\" ] && trap '' TERM\n"
    "while :; do sleep 1; done\n";

TEST_F(PowerActions, AToolThatNeverEndsIsEndedAfterTheLimit) {
  constexpr int kLimitMs = 200;
  // Far past the limit and the grace: a tool still holding the action then was never going to be ended.
  constexpr int kEndedWithinMs = 60000;
  TPowerActions::setTable(TPowerTable::Linux);
  TPowerActions::setToolTimeLimitMs(kLimitMs);
  // Swaps the recording stubs for hanging ones on the Linux table only, since that is the table
  // set just above.
  for (const TPowerCommand& command : TPowerActions::commands(TPowerTable::Linux)) {
    ASSERT_TRUE(testsupport::writeSysrootFile(command.program, kHangingStub));
    QFile::setPermissions(platform::sysrootPath(command.program),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QString pidsFile = testsupport::sysroot() + "/hung_pids";
  struct Case {
    const char* name;
    bool agent;
    int action;
    bool ignoresTerm;
  };
  // The agent runs every action itself (the lock through logind's tool here: no login library); the daemon
  // runs those that need no session.
  const Case cases[] = {
      {"agent, restart", true, 0, false},        {"agent, shut down", true, 1, false},
      {"agent, log off", true, 2, false},        {"agent, lock", true, 3, false},
      {"agent, sleep", true, 4, false},          {"agent, sleep too", true, 5, false},
      {"agent, display sleep", true, 6, false},  {"agent, display wake", true, 7, false},
      {"daemon, restart", false, 0, false},      {"daemon, shut down", false, 1, false},
      {"daemon, log off", false, 2, false},      {"daemon, sleep", false, 4, false},
      {"daemon, sleep too", false, 5, false},    {"agent, deaf to terminate", true, 0, true},
      {"daemon, deaf to terminate", false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(pidsFile);
    TGlobalHost::fIsAgent = c.agent;
    // Under STUB_IGNORE_TERM the stub traps and ignores SIGTERM, so the checks below show the tool
    // is still ended without SIGTERM's help.
    if (c.ignoresTerm) qputenv("STUB_IGNORE_TERM", "1");
    else qunsetenv("STUB_IGNORE_TERM");
    // The tech log grows across cases, so each case must add exactly one line to the count taken
    // here.
    const qsizetype linesBefore = techLog().count("did not end within 200 ms; it was ended");
    std::atomic<bool> returned{false};
    // perform runs on its own thread so the test can stop waiting on it and free it if it never
    // returns.
    std::thread caller([&] {
      TPowerControl::perform(c.action, 0);
      returned.store(true);
    });
    const bool ended = testsupport::eventually([&] { return returned.load(); }, kEndedWithinMs);
    const QStringList pids = readLines(pidsFile);
    if (!ended) {
      // Killing the recorded stubs lets a stuck perform return, so join below cannot hang the
      // test.
      for (const QString& pid : pids) ::kill(pid.toInt(), SIGKILL);  // lets the caller go
    }
    caller.join();
    ASSERT_TRUE(ended) << "the action still waited for its tool";
    // Each action starts exactly one tool; a second pid would mean a retry or a second command.
    ASSERT_EQ(pids.size(), 1);
    errno = 0;
    // Signal 0 only checks that the pid exists; -1 with ESRCH means the process is gone.
    EXPECT_EQ(::kill(pids.first().toInt(), 0), -1) << "the tool is still there";
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(techLog().count("did not end within 200 ms; it was ended"), linesBefore + 1);
  }
  // TearDown does not clear this variable, so the test unsets it itself.
  qunsetenv("STUB_IGNORE_TERM");
}

}  // namespace
