#pragma once
// Recording stand-ins for the system tools, written into the test's sysroot. Every call appends one line to
// <sysroot>/stub/calls: the tool as the host names it, then its arguments, joined by "|", with the sysroot cut
// from the front of each. Calls are numbered from 1 across all tools; a test scripts call N by writing
// <sysroot>/stub/out_N (printed to standard output), status_N (the exit status) or fail_N (printed to standard
// error, exit status 3). The file tools rm and mv then do their real work on the sysroot's files, so an installed
// list can be read back; mv also notes the mode of the folder it takes the file from.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "platform/sysroot.h"
#include "tests/common/test_support.h"

namespace stubtools {

inline const QByteArray kStub =
    "#!/bin/sh\n"
    "root=\"$KELVANE_SYSROOT\"\n"
    "n=$(( $(cat \"$root/stub/count\" 2>/dev/null || echo 0) + 1 ))\n"
    "echo \"$n\" > \"$root/stub/count\"\n"
    "line=\"${0#\"$root\"}\"\n"
    "for a in \"$@\"; do line=\"$line|${a#\"$root\"}\"; done\n"
    "printf '%s\\n' \"$line\" >> \"$root/stub/calls\"\n"
    "if [ -f \"$root/stub/out_$n\" ]; then cat \"$root/stub/out_$n\"; fi\n"
    "if [ -f \"$root/stub/fail_$n\" ]; then cat \"$root/stub/fail_$n\" >&2; exit 3; fi\n"
    "if [ -f \"$root/stub/status_$n\" ]; then exit \"$(cat \"$root/stub/status_$n\")\"; fi\n"
    "case \"$0\" in\n"
    "  */bin/rm) exec /bin/rm \"$@\" ;;\n"
    "  */bin/mv) stat -c %a \"${1%/*}\" > \"$root/stub/staging_mode\"; exec /bin/mv \"$1\" \"$2\" ;;\n"
    "esac\n"
    "exit 0\n";

inline QString stubFolder() { return testsupport::sysroot() + QStringLiteral("/stub"); }

// Puts the stub in place of each tool and starts a fresh record.
inline bool install(const QStringList& tools) {
  QDir(stubFolder()).removeRecursively();
  if (!QDir().mkpath(stubFolder())) return false;
  for (const QString& tool : tools) {
    if (!testsupport::writeSysrootFile(tool, kStub)) return false;
    QFile::setPermissions(platform::sysrootPath(tool), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  return true;
}

inline void script(const QString& what, int call, const QByteArray& content) {
  QFile file(stubFolder() + QStringLiteral("/%1_%2").arg(what).arg(call));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
}
inline void output(int call, const QByteArray& text) { script(QStringLiteral("out"), call, text); }
inline void fail(int call, const QByteArray& message) { script(QStringLiteral("fail"), call, message); }
inline void status(int call, int code) { script(QStringLiteral("status"), call, QByteArray::number(code)); }

inline QByteArray readStubFile(const QString& name) {
  QFile file(stubFolder() + QLatin1Char('/') + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The recorded calls, with a staging folder's random path shown as "<staging>".
inline QStringList calls() {
  static const QRegularExpression staging(QRegularExpression::escape(QDir::tempPath()) +
                                          QStringLiteral("/kelvane-plist-[^/|]+"));
  QStringList lines = QString::fromUtf8(readStubFile(QStringLiteral("calls"))).split('\n', Qt::SkipEmptyParts);
  for (QString& line : lines) line.replace(staging, QStringLiteral("<staging>"));
  return lines;
}

}  // namespace stubtools
