#include "platform/local_peer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/sysroot.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace platform {

quint32 effectiveUid() { return quint32(::geteuid()); }

bool localPeerUid(qintptr fd, quint32& uid) {
  if (fd < 0) return false;
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  if (length != sizeof credentials) return false;
  uid = quint32(credentials.uid);
  return true;
}

LocalSocketFile localSocketFile(const QString& path, quint32& ownerUid) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return LocalSocketFile::Missing;
  if (!S_ISSOCK(info.st_mode)) return LocalSocketFile::NotASocket;
  ownerUid = quint32(info.st_uid);
  return LocalSocketFile::Socket;
}

namespace {

QString runtimeFolder(quint32 uid) { return sysrootPath(QStringLiteral("/run/user/%1").arg(uid)); }
QString fallbackFolder(quint32 uid) { return sysrootPath(QStringLiteral("/tmp/kelvane-%1").arg(uid)); }

bool pathExists(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

}  // namespace

bool folderOnlyOf(const QString& folder, quint32 uid) {
  struct stat info {};
  if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && quint32(info.st_uid) == uid && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString userSocketFolder(quint32 uid) {
  const QString runtime = runtimeFolder(uid);
  if (pathExists(runtime) && folderOnlyOf(runtime, uid)) return runtime + QLatin1Char('/');
  return fallbackFolder(uid) + QLatin1Char('/');
}

bool prepareUserSocketFolder(quint32 uid) {
  const QString folder = QFileInfo(userSocketFolder(uid)).absolutePath();
  const QString shared = QFileInfo(folder).path();
  if (!pathExists(shared)) {
    // Only a test's sysroot lacks the shared temporary folder: made as the system's is, sticky and open to all.
    const QByteArray path = QFile::encodeName(shared);
    if (::mkdir(path.constData(), 0700) == 0) ::chmod(path.constData(), 01777);
  }
  if (!pathExists(folder) && effectiveUid() == uid) {
    // Only the last step is ours; the folder above is the shared temporary folder. A mode given to mkdir is
    // only narrowed by the creation mask, never widened.
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
  }
  return folderOnlyOf(folder, uid);
}

namespace {

// Folders below this depth are left in place rather than descended into: whoever planted the tree must not make
// the removal run out of stack.
constexpr int kMaxRemovalDepth = 64;

// Removes the entry `name` of the folder open as `parentFd`. Everything is reached through descriptors opened
// without following links, so an entry swapped for a link meanwhile is removed as the link.
bool removeEntryAt(int parentFd, const char* name, int depth) {
  if (::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT) return true;
  if (errno != EISDIR || depth >= kMaxRemovalDepth) return false;
  const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  DIR* folder = ::fdopendir(fd);
  if (!folder) {
    ::close(fd);
    return false;
  }
  // Names first: removing entries while the listing runs may skip some.
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.emplace_back(entry->d_name);
  }
  bool emptied = true;
  for (const std::string& entry : names) emptied = removeEntryAt(::dirfd(folder), entry.c_str(), depth + 1) && emptied;
  ::closedir(folder);
  return emptied && (::unlinkat(parentFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

}  // namespace

bool removeWhateverIsAt(const QString& path) {
  const QFileInfo info(path);
  const QByteArray parent = QFile::encodeName(info.absolutePath());
  const QByteArray name = QFile::encodeName(info.fileName());
  if (name.isEmpty() || name == "." || name == "..") return false;
  const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parentFd < 0) return false;
  const bool removed = removeEntryAt(parentFd, name.constData(), 0);
  ::close(parentFd);
  return removed;
}

int listenLocalSocketAt(const QString& path, int backlog, QString& error) {
  // A passing name that collides with something (another listener's, or a stranger's in the shared folder) is
  // drawn again, this often.
  constexpr int kPassingNameAttempts = 8;
  const QByteArray target = QFile::encodeName(path);
  const QString folder = QFileInfo(path).absolutePath();
  for (int attempt = 0; attempt < kPassingNameAttempts; ++attempt) {
    // No longer than the final name of any of our sockets, so it fits wherever that fits.
    const QString passing =
        QDir(folder).filePath(QStringLiteral(".l%1").arg(QRandomGenerator::global()->generate() & 0xFFFFFF, 0, 36));
    const QByteArray bound = QFile::encodeName(passing);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (size_t(target.size()) >= sizeof address.sun_path || size_t(bound.size()) >= sizeof address.sun_path) {
      error = QStringLiteral("the socket name is too long");
      return -1;
    }
    std::memcpy(address.sun_path, bound.constData(), size_t(bound.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      error = QString::fromLocal8Bit(std::strerror(errno));
      return -1;
    }
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      const int failure = errno;
      ::close(fd);
      if (failure == EADDRINUSE) continue;
      error = QString::fromLocal8Bit(std::strerror(failure));
      return -1;
    }
    // Nobody but the owner may connect from the moment the name can be seen.
    if (::chmod(bound.constData(), 0600) != 0 || ::listen(fd, backlog) != 0 ||
        ::renameat2(AT_FDCWD, bound.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
      const int failure = errno;
      ::unlink(bound.constData());
      ::close(fd);
      error = failure == EEXIST ? QStringLiteral("the name is in use") : QString::fromLocal8Bit(std::strerror(failure));
      return -1;
    }
    return fd;
  }
  error = QStringLiteral("no free passing name beside it");
  return -1;
}

bool fileIdentity(const QString& path, quint64& device, quint64& inode) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
  device = quint64(st.st_dev);
  inode = quint64(st.st_ino);
  return true;
}

void closeLocalSocket(qintptr fd) {
  if (fd >= 0) ::close(int(fd));
}

}  // namespace platform
