#include "platform/tool_runner.h"

#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <set>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/sysroot.h"

namespace platform {

namespace {
constexpr qint64 kMaxErrorTextBytes = 4096;  // enough to say why; a chatty tool must not fill the log
constexpr qint64 kMaxOutputBytes = 1 << 20;  // a job listing or a user directory is far smaller

// The process groups of the tools running now (each tool leads its own), for endRunningTools.
std::mutex gRunningMutex;
std::condition_variable gToolEnded;
std::set<pid_t> gRunning;

// Signals the tool's whole group: a shell script's own children go with it.
void signalGroup(pid_t group, int signalNumber) {
  if (group > 0) ::kill(-group, signalNumber);
}

// Keeps the tool's group on the running list while the tool runs.
class TRunningTool {
 public:
  explicit TRunningTool(pid_t group) : fGroup(group) {
    std::lock_guard<std::mutex> lock(gRunningMutex);
    gRunning.insert(fGroup);
  }
  ~TRunningTool() {
    {
      std::lock_guard<std::mutex> lock(gRunningMutex);
      gRunning.erase(fGroup);
    }
    gToolEnded.notify_all();
  }
  TRunningTool(const TRunningTool&) = delete;
  TRunningTool& operator=(const TRunningTool&) = delete;

 private:
  const pid_t fGroup;
};
}  // namespace

QString ToolResult::describeFailure(const QString& program) const {
  return QStringLiteral("%1 failed (%2): %3").arg(program).arg(exitCode).arg(errorText);
}

ToolResult runTool(const QString& program, const QStringList& arguments, bool captureOutput) {
  return runToolWithin(program, arguments, -1, captureOutput);
}

ToolResult runToolWithin(const QString& program, const QStringList& arguments, int timeLimitMs,
                         bool captureOutput) {
  ToolResult result;
  if (!QFileInfo(program).isAbsolute()) {
    result.errorText = QStringLiteral("not an absolute path");
    return result;
  }
  const QString path = sysrootPath(program);
  const QFileInfo file(path);
  if (!file.exists() || !file.isFile() || !file.isExecutable()) {
    result.errorText = QStringLiteral("no such tool: %1").arg(path);
    return result;
  }
  QProcess process;
  process.setProgram(path);
  process.setArguments(arguments);
  process.setStandardInputFile(QProcess::nullDevice());
  if (!captureOutput) process.setStandardOutputFile(QProcess::nullDevice());
  // The tool leads a process group of its own, so ending it ends what it started too; and it never outlives the
  // thread that runs it (the process killed, say), which would leave it running with nobody to end it.
  const pid_t runner = ::getpid();
  process.setChildProcessModifier([runner] {
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != runner) _exit(127);  // the runner went before the death signal was set
  });
  process.start(QIODevice::ReadOnly);
  if (!process.waitForStarted(-1)) {
    result.errorText = process.errorString();
    return result;
  }
  result.started = true;
  const pid_t group = pid_t(process.processId());
  TRunningTool running(group);
  if (!process.waitForFinished(timeLimitMs < 0 ? -1 : timeLimitMs)) {
    result.timedOut = true;
    signalGroup(group, SIGTERM);
    if (!process.waitForFinished(kToolEndGraceMs)) {
      signalGroup(group, SIGKILL);
      process.waitForFinished(-1);
    }
    // What the tool started and left behind (deaf to the terminate) goes too.
    signalGroup(group, SIGKILL);
    result.errorText = QStringLiteral("did not end within %1 ms and was ended").arg(timeLimitMs);
    return result;
  }
  const QByteArray errors = process.readAllStandardError().left(kMaxErrorTextBytes);
  if (captureOutput) result.output = process.readAllStandardOutput().left(kMaxOutputBytes);
  if (process.exitStatus() != QProcess::NormalExit) {
    result.errorText = process.errorString();
    return result;
  }
  result.exitCode = process.exitCode();
  result.errorText = QString::fromLocal8Bit(errors).trimmed();
  return result;
}

void endRunningTools() {
  std::unique_lock<std::mutex> lock(gRunningMutex);
  if (gRunning.empty()) return;
  const std::set<pid_t> groups = gRunning;
  for (const pid_t group : groups) signalGroup(group, SIGTERM);
  gToolEnded.wait_for(lock, std::chrono::milliseconds(kToolEndGraceMs), [] { return gRunning.empty(); });
  for (const pid_t group : groups) signalGroup(group, SIGKILL);
}

}  // namespace platform
