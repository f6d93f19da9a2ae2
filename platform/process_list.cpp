/*
 * Takes the machine's processes and a few facts about this one from the kernel's /proc tree.
 * listProcesses reads, per numeric folder, the exe link, the status text (passed to
 * parseEffectiveUid) and the cmdline block (passed to parseCommandLine), then under a sysroot
 * keeps only processes whose environment names that same sysroot. tcpPortListeners works in two
 * passes: first the listening socket inodes for the port from the kernel's TCP tables, then each
 * process's descriptor links, matched against those inodes. Every file read here goes through
 * readProcFile, which bounds its size.
 */
#include "platform/process_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "platform/sysroot.h"

#include <unistd.h>

namespace platform {

namespace {

// A command line or environment block larger than this is cut; what we look for is near the start.
constexpr qint64 kMaxProcFileBytes = 256 * 1024;

// Empty only when the file cannot be opened; otherwise at most kMaxProcFileBytes come back, so a
// longer block is cut at that size.
std::optional<QByteArray> readProcFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.read(kMaxProcFileBytes);
}

bool runsUnderSysroot(const QString& procDir, const QString& root) {
  const std::optional<QByteArray> environ = readProcFile(procDir + "/environ");
  if (!environ) return false;
  // A whole entry must match: with root "/tmp/r", "KELVANE_SYSROOT=/tmp/r" counts but
  // "KELVANE_SYSROOT=/tmp/r2" does not.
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
    // An empty string ends the list: "a\0\0b" gives just ["a"], while the trailing NUL of "a\0b\0"
    // ends the loop at the block's end and gives ["a", "b"].
    if (end == start) break;
    out.append(QString::fromLocal8Bit(block.mid(start, end - start)));
    start = end + 1;
  }
  return out;
}

std::optional<quint32> parseEffectiveUid(const QByteArray& status) {
  for (const QByteArray& line : status.split('\n')) {
    if (!line.startsWith("Uid:")) continue;
    // "Uid:\t1000\t1001\t1000\t1000" simplifies to "1000 1001 1000 1000", whose second field,
    // 1001, is the one returned.
    const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
    if (fields.size() < 2) return std::nullopt;
    bool ok = false;
    const quint32 uid = fields.at(1).toUInt(&ok);
    return ok ? std::optional<quint32>(uid) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<unsigned> ownFileCreationMask() {
  const std::optional<QByteArray> status = readProcFile(QStringLiteral("/proc/self/status"));
  if (!status) return std::nullopt;
  for (const QByteArray& line : status->split('\n')) {
    if (!line.startsWith("Umask:")) continue;
    bool ok = false;
    // The mask is octal text: "Umask:\t0022" parses to 18.
    const unsigned mask = line.mid(6).trimmed().toUInt(&ok, 8);
    return ok ? std::optional<unsigned>(mask) : std::nullopt;
  }
  return std::nullopt;
}

QStringList tcpPortListeners(quint16 port) {
  // The socket inodes in LISTEN state (0A) on that local port, from the kernel's tables.
  QSet<QByteArray> inodes;
  // The tables show the local address as hex IP, a colon and four uppercase hex digits: port 8080
  // becomes ":1F90", port 22 becomes ":0016".
  const QByteArray portField = ':' + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    QFile file(QString::fromLatin1(table));
    if (!file.open(QIODevice::ReadOnly)) continue;
    file.readLine();  // the heading
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
      const QList<QByteArray> fields = line.simplified().split(' ');
      // Field 1 is the local address, field 3 the state and field 9 the socket inode.
      if (fields.size() > 9 && fields.at(3) == "0A" && fields.at(1).endsWith(portField)) inodes.insert(fields.at(9));
    }
  }
  if (inodes.isEmpty()) return {};
  QStringList found;
  QSet<QByteArray> seen;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool numeric = false;
    // Only the numeric folders of /proc are processes.
    entry.toLongLong(&numeric);
    if (!numeric) continue;
    const QString fdFolder = QStringLiteral("/proc/") + entry + QStringLiteral("/fd");
    bool holds = false;
    for (const QString& fd : QDir(fdFolder).entryList(QDir::System | QDir::NoDotAndDotDot)) {
      char link[64];
      const ssize_t length = ::readlink(QFile::encodeName(fdFolder + '/' + fd).constData(), link, sizeof link);
      if (length <= 0) continue;
      const QByteArray target(link, int(length));
      if (!target.startsWith("socket:[")) continue;
      // A link such as "socket:[12345]" yields the inode "12345" by dropping the eight-character
      // prefix and the closing bracket.
      const QByteArray inode = target.mid(8, target.size() - 9);
      if (!inodes.contains(inode)) continue;
      seen.insert(inode);
      holds = true;
    }
    if (!holds) continue;
    const std::optional<QByteArray> comm = readProcFile(QStringLiteral("/proc/") + entry + QStringLiteral("/comm"));
    found << QStringLiteral("%1 (pid %2)").arg(comm ? QString::fromLocal8Bit(comm->trimmed()) : QStringLiteral("?"),
                                               entry);
  }
  // A socket shared by several processes (a listener's children) counts once; one nobody visible holds is hidden.
  if (seen.size() < inodes.size()) found << QStringLiteral("a program of another account");
  return found;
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
    // A process whose exe link cannot be read (another account's, or one already gone) is left
    // out.
    if (info.executablePath.isEmpty()) continue;
    const std::optional<QByteArray> status = readProcFile(dir + "/status");
    const std::optional<quint32> uid = status ? parseEffectiveUid(*status) : std::nullopt;
    if (!uid) continue;
    info.effectiveUid = *uid;
    const std::optional<QByteArray> cmdline = readProcFile(dir + "/cmdline");
    if (!cmdline) continue;
    info.arguments = parseCommandLine(*cmdline);
    // The sysroot check runs only when a sysroot is set; without one every readable process is
    // kept.
    if (!root.isEmpty() && !runsUnderSysroot(dir, root)) continue;
    out.append(info);
  }
  return out;
}

}  // namespace platform
