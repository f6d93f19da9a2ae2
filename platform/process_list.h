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
// This process's file-creation mask as the kernel records it ("Umask:" of its status; umask() can only be read by
// changing it, which would race with other threads creating files); empty when the record cannot be read.
std::optional<unsigned> ownFileCreationMask();

// Who listens on TCP `port` (IPv4 or IPv6), as "name (pid N)" for each process this account can see; an empty
// list when nothing listens there, and "a program of another account" for a listener whose process is hidden.
QStringList tcpPortListeners(quint16 port);

}  // namespace platform
