#include "platform/process_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/sysroot.h"

namespace platform {

namespace {

// A command line or environment block larger than this is cut; what we look for is near the start.
constexpr qint64 kMaxProcFileBytes = 256 * 1024;

std::optional<QByteArray> readProcFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.read(kMaxProcFileBytes);
}

bool runsUnderSysroot(const QString& procDir, const QString& root) {
  const std::optional<QByteArray> environ = readProcFile(procDir + "/environ");
  if (!environ) return false;
  const QByteArray wanted = "KELVANE_SYSROOT=" + root.toLocal8Bit();
  for (const QByteArray& entry : environ->split('\0')) {
    if (entry == wanted) return true;
  }
  return false;
}

}  // namespace

QStringList parseCommandLine(const QByteArray& block) {
  QStringList out;
  qsizetype start = 0;
  while (start < block.size()) {
    qsizetype end = block.indexOf('\0', start);
    if (end < 0) end = block.size();
    if (end == start) break;
    out.append(QString::fromLocal8Bit(block.mid(start, end - start)));
    start = end + 1;
  }
  return out;
}

std::optional<quint32> parseEffectiveUid(const QByteArray& status) {
  for (const QByteArray& line : status.split('\n')) {
    if (!line.startsWith("Uid:")) continue;
    const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
    if (fields.size() < 2) return std::nullopt;
    bool ok = false;
    const quint32 uid = fields.at(1).toUInt(&ok);
    return ok ? std::optional<quint32>(uid) : std::nullopt;
  }
  return std::nullopt;
}

QList<ProcessInfo> listProcesses() {
  QList<ProcessInfo> out;
  const QString root = sysroot();
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool ok = false;
    const qint64 pid = entry.toLongLong(&ok);
    if (!ok || pid <= 0) continue;
    const QString dir = QStringLiteral("/proc/") + entry;
    ProcessInfo info;
    info.pid = pid;
    info.executablePath = QFileInfo(dir + "/exe").symLinkTarget();
    if (info.executablePath.isEmpty()) continue;
    const std::optional<QByteArray> status = readProcFile(dir + "/status");
    const std::optional<quint32> uid = status ? parseEffectiveUid(*status) : std::nullopt;
    if (!uid) continue;
    info.effectiveUid = *uid;
    const std::optional<QByteArray> cmdline = readProcFile(dir + "/cmdline");
    if (!cmdline) continue;
    info.arguments = parseCommandLine(*cmdline);
    if (!root.isEmpty() && !runsUnderSysroot(dir, root)) continue;
    out.append(info);
  }
  return out;
}

}  // namespace platform
