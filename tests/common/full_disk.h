#pragma once
// A disk that is really full, as a host meets one: a small file system of its own (tmpfs) mounted on a folder of
// the test's sysroot, filled to the last byte by a filler file, and given its room back by removing the filler.
// Mounting needs root (tests run as root); a test without that right fails on mounted() and says why.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

class TSmallDisk {
 public:
  // A few options files and their copies fit with room to spare; small enough to fill in a moment.
  static constexpr qint64 kDefaultBytes = 64 * 1024;

  // Mounts a fresh file system of `bytes` on `folder` (made when missing) with the folder mode `mode`.
  explicit TSmallDisk(const QString& folder, qint64 bytes = kDefaultBytes, unsigned int mode = 0700)
      : fFolder(folder) {
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=" + QByteArray::number(mode, 8);
    if (::mount("kelvane-test", native(folder).constData(), "tmpfs", 0, options.constData()) == 0) {
      fMounted = true;
    } else {
      fError = QString::fromLocal8Bit(std::strerror(errno));
    }
  }
  ~TSmallDisk() {
    for (auto it = fInside.rbegin(); it != fInside.rend(); ++it) ::umount2(native(*it).constData(), MNT_DETACH);
    if (fMounted) ::umount2(native(fFolder).constData(), MNT_DETACH);
  }
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  bool mounted() const { return fMounted; }
  // Why the mount failed, in the system's words.
  const QString& error() const { return fError; }
  const QString& folder() const { return fFolder; }
  // The filler's path; a test that lists the folder leaves it out.
  QString fillerPath() const { return fFolder + "/" + fillerName(); }
  static QString fillerName() { return QStringLiteral(".filler"); }

  // Puts the roomy folder `elsewhere` at `inside` (a folder on this disk, made when missing), as a log folder on
  // another disk would be: what is written there never meets the full one.
  bool bindElsewhere(const QString& inside, const QString& elsewhere) {
    if (!QDir().mkpath(inside) || !QDir().mkpath(elsewhere)) return false;
    if (::mount(native(elsewhere).constData(), native(inside).constData(), nullptr, MS_BIND, nullptr) != 0)
      return false;
    fInside.push_back(inside);
    return true;
  }

  // Fills the disk until it takes no further byte, leaving `spare` bytes free (whole pages): first a spare file
  // is set aside, then the filler grows until the system says the disk is full, then the spare file goes.
  bool fill(qint64 spare = 0) {
    const QString sparePath = fFolder + "/.spare";
    if (spare > 0 && !writeUntilFull(sparePath, spare)) return false;
    if (!writeUntilFull(fillerPath(), -1)) return false;
    if (spare > 0 && !QFile::remove(sparePath)) return false;
    return freeBytes() == spare;
  }
  // Removes the filler: the disk has room again.
  bool makeRoom() { return !QFile::exists(fillerPath()) || QFile::remove(fillerPath()); }

  qint64 freeBytes() const {
    struct statvfs st {};
    if (::statvfs(native(fFolder).constData(), &st) != 0) return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
  }

 private:
  static QByteArray native(const QString& path) { return QFile::encodeName(path); }

  // Appends to `path` until `limit` bytes are written, or with a negative limit until the disk is full (ENOSPC);
  // false on any other failure or a limit the disk cannot hold.
  static bool writeUntilFull(const QString& path, qint64 limit) {
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const QByteArray page(4096, 'f');
    qint64 written = 0;
    bool full = false;
    while (limit < 0 || written < limit) {
      const qint64 chunk = limit < 0 ? page.size() : std::min<qint64>(page.size(), limit - written);
      const ssize_t n = ::write(fd, page.constData(), size_t(chunk));
      if (n > 0) {
        written += n;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      full = n < 0 && errno == ENOSPC;
      break;
    }
    ::close(fd);
    return limit < 0 ? full : written == limit;
  }

  QString fFolder;
  QString fError;
  bool fMounted = false;
  std::vector<QString> fInside;
};

}  // namespace testsupport
