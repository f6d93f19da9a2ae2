#include "platform/tool_runner.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/sysroot.h"

namespace platform {

namespace {
constexpr qint64 kMaxErrorTextBytes = 4096;  // enough to say why; a chatty tool must not fill the log
constexpr qint64 kMaxOutputBytes = 1 << 20;  // a job listing or a user directory is far smaller
}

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
  process.start(QIODevice::ReadOnly);
  if (!process.waitForStarted(-1)) {
    result.errorText = process.errorString();
    return result;
  }
  result.started = true;
  if (!process.waitForFinished(timeLimitMs < 0 ? -1 : timeLimitMs)) {
    result.timedOut = true;
    process.terminate();
    if (!process.waitForFinished(kToolEndGraceMs)) {
      process.kill();
      process.waitForFinished(-1);
    }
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

}  // namespace platform
