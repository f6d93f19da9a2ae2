/*
 * Builds the command that runs a program through the launcher at kPkexec under the sysroot,
 * handing the caller's DISPLAY and XAUTHORITY to it as kEnv assignments ahead of the program.
 */
#include "platform/privileged_launch.h"

#include <QDir>
#include <QFileInfo>

#include "platform/sysroot.h"

namespace platform {

bool privilegedLauncherAvailable() {
  const QFileInfo file(sysrootPath(QString::fromLatin1(kPkexec)));
  return file.isFile() && file.isExecutable();
}

bool privilegedProgramRunnable(const QString& program) {
  const QFileInfo file(program);
  // An '=' in the path is refused because, placed after kEnv, such an argument would be read as a
  // variable assignment rather than as the program.
  return file.isAbsolute() && !program.contains(QLatin1Char('=')) && file.isFile() && file.isExecutable();
}

PrivilegedCommand privilegedCommand(const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& environment) {
  QStringList passed;
  const QString display = environment.value(QStringLiteral("DISPLAY"));
  if (!display.isEmpty()) {
    passed << QStringLiteral("DISPLAY=") + display;
    QString authority = environment.value(QStringLiteral("XAUTHORITY"));
    // Without XAUTHORITY, $HOME/.Xauthority is used when it exists; for example HOME=/home/u gives
    // XAUTHORITY=/home/u/.Xauthority.
    if (authority.isEmpty()) {
      const QString home = environment.value(QStringLiteral("HOME"));
      const QString fallback = home + QStringLiteral("/.Xauthority");
      if (!home.isEmpty() && QFileInfo(fallback).isFile()) authority = fallback;
    }
    if (!authority.isEmpty()) passed << QStringLiteral("XAUTHORITY=") + authority;
  }
  PrivilegedCommand command;
  command.program = sysrootPath(QString::fromLatin1(kPkexec));
  if (!passed.isEmpty()) command.arguments << sysrootPath(QString::fromLatin1(kEnv)) << passed;
  command.arguments << program << arguments;
  return command;
}

}  // namespace platform
