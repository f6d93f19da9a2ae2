#pragma once
// The machine's processes as the daemon looks for a user's running tray: each process's executable path,
// effective uid and arguments. Processes that vanish or cannot be read while the list is taken are left out.
// Under a sysroot (tests) only processes running under the same sysroot are listed.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

struct ProcessInfo {
  qint64 pid = 0;
  QString executablePath;
  quint32 effectiveUid = 0;
  QStringList arguments;  // argv[0] first
};

QList<ProcessInfo> listProcesses();

// The argument strings of a NUL-separated command-line block; they end at the first empty string or at the end.
QStringList parseCommandLine(const QByteArray& block);
// The effective uid from a process status text (the second number of its "Uid:" line).
std::optional<quint32> parseEffectiveUid(const QByteArray& status);

}  // namespace platform
