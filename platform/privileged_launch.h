#pragma once
// Starting a program as root after the user's authorisation, through pkexec: the absolute program path and an
// argument vector, never a shell. pkexec differs from an authorisation prompt in two ways this bridges: it says
// "refused" only by its exit status (126: the prompt was dismissed, 127: not authorised), and it clears the
// environment, so the display and X authority a root window needs travel explicitly through an env wrapper.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace platform {

inline constexpr char kPkexec[] = "/usr/bin/pkexec";
inline constexpr char kEnv[] = "/usr/bin/env";
inline constexpr int kPkexecDismissed = 126;
inline constexpr int kPkexecNotAuthorised = 127;

struct PrivilegedCommand {
  QString program;        // pkexec at its sysroot-prefixed path
  QStringList arguments;  // [env, DISPLAY=..., XAUTHORITY=...,] program, its arguments
};

// Whether pkexec is there to be run.
bool privilegedLauncherAvailable();
// Whether `program` can be handed to pkexec: an absolute path to an executable file, with no "=" (env would take
// it for an assignment).
bool privilegedProgramRunnable(const QString& program);
// The command that runs `program` with `arguments` as root, passing DISPLAY and XAUTHORITY from `environment`
// when set (XAUTHORITY falls back to the user's ~/.Xauthority when that exists).
PrivilegedCommand privilegedCommand(const QString& program, const QStringList& arguments,
                                    const QProcessEnvironment& environment);
// Whether pkexec's exit status says the right was not granted.
inline bool isPrivilegeRefusal(int exitCode) {
  return exitCode == kPkexecDismissed || exitCode == kPkexecNotAuthorised;
}

}  // namespace platform
