// The tool runner: tools run at their sysroot-prefixed path with an argument vector, never through a shell.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/sysroot.h"
#include "platform/tool_runner.h"
#include "tests/common/test_support.h"

namespace {

// A stub that writes each of its arguments on a line of its own, then ends with the status in STUB_STATUS.
const QByteArray kRecordingStub =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$KELVANE_SYSROOT/record\"\n"
    "[ -n \"$STUB_ERROR\" ] && printf '%s\\n' \"$STUB_ERROR\" >&2\n"
    "exit \"${STUB_STATUS:-0}\"\n";

bool installStub(const QString& path, const QByteArray& script = kRecordingStub) {
  if (!testsupport::writeSysrootFile(path, script)) return false;
  return QFile::setPermissions(platform::sysrootPath(path),
                               QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup);
}

QStringList recorded() {
  QFile file(testsupport::sysroot() + "/record");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

TEST(ToolRunner, ArgumentsArriveAsGivenWithoutAShell) {
  ASSERT_TRUE(installStub("/usr/bin/stub"));
  const QStringList arguments = {"two words", "$(touch pwned)", "; rm -rf x", "'quoted'", "", "gui/501", "é"};
  const platform::ToolResult result = platform::runTool("/usr/bin/stub", arguments);
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(recorded(), arguments);
  EXPECT_FALSE(QFile::exists(testsupport::sysroot() + "/pwned"));
}

TEST(ToolRunner, FailuresSayWhat) {
  ASSERT_TRUE(installStub("/usr/bin/stub"));
  struct Case {
    const char* name;
    QString program;
    QByteArray status;  // the stub's exit status; empty: the stub is not run
    bool started;
    int exitCode;
    QString describedAs;
  };
  const Case cases[] = {
      {"a failing tool", "/usr/bin/stub", "3", true, 3, "/usr/bin/stub failed (3): went wrong"},
      {"a missing tool", "/usr/bin/nosuch", "", false, -1, "/usr/bin/nosuch failed (-1): no such tool: "},
      {"a relative name", "stub", "", false, -1, "stub failed (-1): not an absolute path"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    qputenv("STUB_STATUS", c.status);
    qputenv("STUB_ERROR", "went wrong");
    const platform::ToolResult result = platform::runTool(c.program, {});
    EXPECT_EQ(result.started, c.started);
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.describeFailure(c.program).startsWith(c.describedAs)) << result.describeFailure(c.program).toStdString();
  }
  qunsetenv("STUB_STATUS");
  qunsetenv("STUB_ERROR");
}

TEST(ToolRunner, AFileThatIsNotExecutableIsNotRun) {
  ASSERT_TRUE(testsupport::writeSysrootFile("/usr/bin/plain", kRecordingStub));
  const platform::ToolResult result = platform::runTool("/usr/bin/plain", {"x"});
  EXPECT_FALSE(result.started);
  EXPECT_TRUE(recorded().isEmpty());
}

}  // namespace

namespace {

// A tool past its time limit is ended, whether it leaves when asked or only when killed; one within it is not.
TEST(ToolRunner, AToolPastItsTimeLimitIsEnded) {
  struct Case {
    const char* name;
    QByteArray script;
    bool timedOut;
  };
  const Case cases[] = {
      {"leaves when asked", "#!/bin/sh\nwhile :; do sleep 1; done\n", true},
      {"deaf to the request", "#!/bin/sh\ntrap '' TERM\nwhile :; do sleep 1; done\n", true},
      {"ends in time", "#!/bin/sh\nexit 0\n", false},
  };
  // Short for the hanging tools; the one that ends has all the time a loaded machine may need.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(installStub("/usr/bin/stub", c.script));
    const int limitMs = c.timedOut ? 200 : 60000;
    const platform::ToolResult result = platform::runToolWithin("/usr/bin/stub", {}, limitMs);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.timedOut, c.timedOut);
    EXPECT_EQ(result.ok(), !c.timedOut);
    if (c.timedOut)
      EXPECT_EQ(result.describeFailure("/usr/bin/stub"), "/usr/bin/stub failed (-1): did not end within 200 ms and was ended");
  }
}

// A tool that starts a child of its own (an hour's sleep), notes the child's pid and waits for it.
const QByteArray kToolWithAChild =
    "#!/bin/sh\n"
    "sleep 3600 &\n"
    "echo $! > \"$KELVANE_SYSROOT/child\"\n"
    "wait\n";

// The pid the tool's child noted; 0 before it did.
pid_t notedChild() {
  QFile file(testsupport::sysroot() + "/child");
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return pid_t(file.readAll().trimmed().toInt());
}

// Whether `pid` still runs (a zombie waiting for its reaper does not).
bool runs(pid_t pid) {
  QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = status.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return close >= 0 && line.mid(close + 2, 1) != "Z";
}

// A tool that is ended, at its time limit or because the process running it leaves, takes what it started with
// it: a script's child would otherwise run on for an hour with nobody to end it.
TEST(ToolRunner, AnEndedToolTakesWhatItStartedWithIt) {
  enum class Ending { TimeLimit, ProcessLeaves };
  const struct {
    const char* name;
    Ending ending;
  } cases[] = {{"at its time limit", Ending::TimeLimit}, {"its process leaves", Ending::ProcessLeaves}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(testsupport::sysroot() + "/child");
    ASSERT_TRUE(installStub("/usr/bin/stub", kToolWithAChild));
    std::atomic<bool> returned{false};
    platform::ToolResult result;
    std::thread runner([&] {
      result = c.ending == Ending::TimeLimit ? platform::runToolWithin("/usr/bin/stub", {}, 200)
                                             : platform::runTool("/usr/bin/stub", {});
      returned.store(true);
    });
    const bool noted = testsupport::eventually([] { return notedChild() != 0; });
    if (c.ending == Ending::ProcessLeaves) platform::endRunningTools();
    const bool ended = testsupport::eventually([&] { return returned.load(); });
    const pid_t child = notedChild();
    if (!ended && child > 0) ::kill(child, SIGKILL);  // lets the runner go
    runner.join();
    ASSERT_TRUE(noted) << "the tool never started its child";
    ASSERT_TRUE(ended) << "the tool was not ended";
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(testsupport::eventually([&] { return !runs(child); })) << "the tool's child still runs";
    ::kill(child, SIGKILL);
  }
}

}  // namespace
