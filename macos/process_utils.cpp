/*
 * Starts other programs, either detached as the current user or as root through the platform's
 * privileged launcher. pkexecRun first checks that the launcher exists and that the program may
 * run, then builds the launcher command. With logging it blocks, relaying each output line and
 * reading the refusal from the exit code. Without logging it returns once the launcher has started
 * and reports a refusal later through the `finished` signal.
 */
#include "macos/process_utils.h"

#include <QDir>
#include <QProcess>
#include <QtGlobal>

#include "platform/privileged_launch.h"

namespace {

// The longest output line written at once; a longer line arrives in pieces.
constexpr qint64 kLineBufferBytes = 1024;

// The prefix is joined to the line before formatting, so a `%` inside the program's output is
// printed as it stands and not read as a format directive.
void logLine(const QByteArray& line) { qInfo("%s", ("[AuthExec] " + line).constData()); }

// Standard input is the null device, so a program that reads input sees end of file at once
// instead of waiting forever.
void configure(QProcess& process, const platform::PrivilegedCommand& command) {
  process.setProgram(command.program);
  process.setArguments(command.arguments);
  process.setStandardInputFile(QProcess::nullDevice());
}

}  // namespace

bool TProcessUtilsMac::startProcessCurrentUser(QString program, QList<QString> arguments) {
  // The working folder is this process's current folder at the time of the call.
  return QProcess::startDetached(program, arguments, QDir::currentPath());
}

int TProcessUtilsMac::pkexecRun(QString program, QList<QString> arguments, bool logOutput, TRefusalHandler onRefused) {
  if (!platform::privilegedLauncherAvailable()) {
    qWarning("[AuthExec] Failed to create AuthorizationRef");
    return kNoAuthorisation;
  }
  if (!platform::privilegedProgramRunnable(program)) {
    qWarning("[AuthExec] Failed to run as root");
    return kCannotRun;
  }
  const platform::PrivilegedCommand command =
      platform::privilegedCommand(program, arguments, QProcessEnvironment::systemEnvironment());

  if (logOutput) {
    QProcess process;
    configure(process, command);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QIODevice::ReadOnly);
    // A launcher that cannot be started is reported like a missing one, as kNoAuthorisation.
    if (!process.waitForStarted(-1)) {
      qWarning("[AuthExec] Failed to create AuthorizationRef");
      return kNoAuthorisation;
    }
    // Drains whole lines, stops once the process has ended, and otherwise blocks until more output
    // arrives. If that wait fails while the process is still running, it waits for the process to
    // end so the loop cannot spin.
    for (;;) {
      while (process.canReadLine()) logLine(process.readLine(kLineBufferBytes));
      if (process.state() == QProcess::NotRunning) break;
      if (!process.waitForReadyRead(-1) && process.state() != QProcess::NotRunning) process.waitForFinished(-1);
    }
    // Output left after the last newline is not a whole line, so canReadLine never returns it; it
    // is logged here as one piece.
    const QByteArray rest = process.readAll();
    if (!rest.isEmpty()) logLine(rest);
    if (process.exitStatus() == QProcess::NormalExit && platform::isPrivilegeRefusal(process.exitCode())) {
      qWarning("[AuthExec] Failed to authorize");
      return kRefused;
    }
    return kOk;
  }

  // The prompt and the program outlive this call: the process object goes when pkexec ends, never before, so the
  // program is not cut off. Its output is not read, so it goes where this process's output goes.
  auto* process = new QProcess();
  configure(*process, command);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->start(QIODevice::ReadOnly);
  if (!process->waitForStarted(-1)) {
    delete process;
    qWarning("[AuthExec] Failed to create AuthorizationRef");
    return kNoAuthorisation;
  }
  // The process itself is the connection's context, so the handler runs on its thread. deleteLater
  // frees the object only after `finished`, whether the program was refused or not.
  QObject::connect(process, &QProcess::finished, process,
                   [process, onRefused](int exitCode, QProcess::ExitStatus status) {
                     if (status == QProcess::NormalExit && platform::isPrivilegeRefusal(exitCode)) {
                       qWarning("[AuthExec] Failed to authorize");
                       if (onRefused) onRefused(kRefused);
                     }
                     process->deleteLater();
                   });
  return kOk;
}
