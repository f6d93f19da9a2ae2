#pragma once
// Runs the system's command-line tools (power, service control, file tools) for the layers above: the program is
// an absolute system path, placed below the sysroot here, and its arguments go over as a vector; no shell ever
// sees them. The call waits until the tool has ended: without a time limit, or with one after which the tool is
// terminated and, if it does not go within kToolEndGraceMs, killed. Each tool leads a process group of its own,
// and what is ended is that whole group.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

struct ToolResult {
  bool started = false;  // the tool could be run at all
  int exitCode = -1;     // its exit status when it ended normally; -1 when it was not run or crashed
  QString errorText;     // why it failed: the start error or what it wrote to its error output
  QByteArray output;     // what it wrote to its standard output, when that was asked for
  bool timedOut = false; // it was still running at the time limit and was ended

  bool ok() const { return started && exitCode == 0; }
  // "<program> failed (<exit code>): <error text>", the form every tool failure is reported in.
  QString describeFailure(const QString& program) const;
};

// Runs `program` (absolute, e.g. "/usr/bin/pmset") at its sysroot-prefixed path with `arguments`.
// A relative program name is refused without running anything. With `captureOutput` the tool's standard output
// is kept in the result (the listings of job control and the user directory), else it is discarded.
ToolResult runTool(const QString& program, const QStringList& arguments, bool captureOutput = false);
// The same, ending the tool once it has run for `timeLimitMs` (terminate, then kill after kToolEndGraceMs).
ToolResult runToolWithin(const QString& program, const QStringList& arguments, int timeLimitMs,
                         bool captureOutput = false);

// How long a tool past its time limit may take to leave after being asked to, before it is killed.
inline constexpr int kToolEndGraceMs = 2000;

// Ends every tool this process is running now, with what each started: terminated, and killed after
// kToolEndGraceMs at most. A process that leaves calls it, so no tool it started outlives it; a tool whose runner
// is killed outright is killed with it by the system.
void endRunningTools();

}  // namespace platform
