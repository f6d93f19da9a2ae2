#include "platform/local_peer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/sysroot.h"

#include <dirent.h>
#include <stdio.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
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

// The address of the socket file at `path`. A path too long for an address (a deep home, a long temporary folder)
// is named through a descriptor of its folder held open meanwhile ("/proc/self/fd/<n>/<name>"), which the kernel
// follows to the same folder; only the name itself must then fit.
class TSocketAddress {
 public:
  explicit TSocketAddress(const QByteArray& path) {
    fAddress.sun_family = AF_UNIX;
    if (size_t(path.size()) < sizeof fAddress.sun_path) {
      std::memcpy(fAddress.sun_path, path.constData(), size_t(path.size()));
      fValid = !path.isEmpty();
      fError = fValid ? 0 : ENOENT;
      return;
    }
    fError = ENAMETOOLONG;
    const int slash = path.lastIndexOf('/');
    if (slash < 0) return;
    const QByteArray folder = slash == 0 ? QByteArray("/") : path.left(slash);
    fFolder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fFolder < 0) {
      fError = errno;
      return;
    }
    const QByteArray through = "/proc/self/fd/" + QByteArray::number(fFolder) + path.mid(slash);
    if (size_t(through.size()) >= sizeof fAddress.sun_path) return;
    std::memcpy(fAddress.sun_path, through.constData(), size_t(through.size()));
    fValid = true;
    fError = 0;
  }
  ~TSocketAddress() {
    if (fFolder >= 0) ::close(fFolder);
  }
  TSocketAddress(const TSocketAddress&) = delete;
  TSocketAddress& operator=(const TSocketAddress&) = delete;

  bool valid() const { return fValid; }
  // Why it is not valid (an errno).
  int error() const { return fError; }
  const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&fAddress); }
  socklen_t size() const { return socklen_t(sizeof fAddress); }

 private:
  sockaddr_un fAddress {};
  int fFolder = -1;
  bool fValid = false;
  int fError = 0;
};

}  // namespace

bool folderOnlyOf(const QString& folder, quint32 uid) {
  struct stat info {};
  if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && quint32(info.st_uid) == uid && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

namespace {

// Tries for a fresh name to set an entry aside under; a clash with a name picked at random is already unlikely.
constexpr int kAsideNameTries = 16;

int openFolderAt(int parentFd, const char* name) {
  return ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// A folder on the way down from the top: its identity, to tell whether ".." still leads back to it, and the name
// of the subfolder taken from it.
struct TStep {
  dev_t device;
  ino_t inode;
  std::string child;
};

// Removes every entry below the folder open as `top` (which stays), however deep, with a loop rather than a
// recursion and never more than two descriptors open. It walks down through the first subfolder of each folder,
// removing everything else there, and back up through ".." once a folder is empty; whenever ".." is not the folder
// it came from (someone moved a folder meanwhile), it starts again from `top`. Links are removed, never followed.
bool emptyFolder(int top, std::size_t* budget) {
  std::vector<TStep> above;  // the folders between `top` and the current one
  int current = ::dup(top);
  if (current < 0) return false;
  for (;;) {
    DIR* listing = ::fdopendir(::dup(current));
    if (!listing) {
      ::close(current);
      return false;
    }
    ::rewinddir(listing);  // the duplicate shares its position with every earlier look at this folder
    std::string subfolder;
    bool failed = false;
    bool removedAny = false;  // a listing that runs while entries go may skip some: looked at again
    while (const dirent* entry = ::readdir(listing)) {
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      if (budget != nullptr) {
        if (*budget == 0) {
          failed = true;
          break;
        }
        --*budget;
      }
      if (::unlinkat(current, name, 0) == 0 || errno == ENOENT) {
        removedAny = true;
        continue;
      }
      if (errno != EISDIR) {
        failed = true;
        break;
      }
      subfolder = name;
      break;
    }
    ::closedir(listing);
    if (failed) {
      ::close(current);
      return false;
    }
    if (!subfolder.empty()) {
      const int next = openFolderAt(current, subfolder.c_str());
      if (next < 0) {
        // Swapped for something else meanwhile: taken as it is now on the next look.
        if (errno == ENOTDIR || errno == ELOOP || errno == ENOENT) continue;
        ::close(current);
        return false;
      }
      struct stat here {};
      if (::fstat(current, &here) != 0) {
        ::close(next);
        ::close(current);
        return false;
      }
      above.push_back({here.st_dev, here.st_ino, std::move(subfolder)});
      ::close(current);
      current = next;
      continue;
    }
    if (removedAny) continue;
    // Empty: nothing more to do at the top; elsewhere go up and remove it.
    if (above.empty()) {
      ::close(current);
      return true;
    }
    struct stat emptied {};
    const bool known = ::fstat(current, &emptied) == 0;
    const int parent = openFolderAt(current, "..");
    ::close(current);
    struct stat up {};
    if (!known || parent < 0 || ::fstat(parent, &up) != 0 || up.st_dev != above.back().device ||
        up.st_ino != above.back().inode) {
      if (parent >= 0) ::close(parent);
      // Moved meanwhile: start again from the top, which nothing below can move.
      above.clear();
      current = ::dup(top);
      if (current < 0) return false;
      continue;
    }
    current = parent;
    const std::string name = std::move(above.back().child);
    above.pop_back();
    // Only the folder just emptied goes; anything else at its name, or a folder filled again meanwhile, is taken
    // as it is on the next look at this folder.
    struct stat atName {};
    if (::fstatat(current, name.c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 && atName.st_dev == emptied.st_dev &&
        atName.st_ino == emptied.st_ino && ::unlinkat(current, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT &&
        errno != ENOTEMPTY) {
      ::close(current);
      return false;
    }
  }
}

// Removes the entry `name` of the folder open as `parentFd`: a folder with all it holds, anything else as itself.
// With `budget`, at most that many entries are removed below it (a folder someone keeps filling never ends).
bool removeEntryAt(int parentFd, const char* name, std::size_t* budget = nullptr) {
  if (::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT) return true;
  if (errno != EISDIR) return false;
  const int fd = openFolderAt(parentFd, name);
  if (fd < 0) return errno == ENOENT;
  const bool emptied = emptyFolder(fd, budget);
  ::close(fd);
  return emptied && (::unlinkat(parentFd, name, AT_REMOVEDIR) == 0 || errno == ENOENT);
}

// Moves the entry `name` of the folder open as `parentFd` to a fresh name in the same folder, which it returns;
// empty when nothing is there or it cannot be moved.
std::string setAside(int parentFd, const char* name) {
  for (int i = 0; i < kAsideNameTries; ++i) {
    const std::string aside = std::string(".") + name + ".gone-" + std::to_string(::getpid()) + "-" +
                              std::to_string(QRandomGenerator::system()->generate64());
    if (::renameat2(parentFd, name, parentFd, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno != EEXIST) return std::string();
  }
  return std::string();
}

}  // namespace

bool removeWhateverIsAt(const QString& path) {
  const QFileInfo info(path);
  const QByteArray parent = QFile::encodeName(info.absolutePath());
  const QByteArray name = QFile::encodeName(info.fileName());
  if (name.isEmpty() || name == "." || name == "..") return false;
  const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parentFd < 0) return false;
  // The name is freed first, whatever it takes to remove what stood there; where the move is refused, the entry
  // is removed where it is.
  const std::string aside = setAside(parentFd, name.constData());
  const bool removed = removeEntryAt(parentFd, aside.empty() ? name.constData() : aside.c_str());
  struct stat left {};
  const bool free = ::fstatat(parentFd, name.constData(), &left, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT;
  ::close(parentFd);
  return removed && free;
}

namespace {

// At most this many entries are removed below what came out of a socket's name: someone who keeps a folder that
// came out open and fills it again would otherwise keep the removal going for ever.
constexpr std::size_t kMaxEntriesRemovedAfterListen = 200000;

// Removes what came out of a socket's name (now at `path`, a fresh passing name) on a thread of its own, bounded:
// the listener is in place already and serves while it goes. Where no thread can be made it is left there.
void removeInBackground(const QByteArray& path) {
  const QFileInfo info(QFile::decodeName(path));
  std::string parent = QFile::encodeName(info.absolutePath()).toStdString();
  std::string name = QFile::encodeName(info.fileName()).toStdString();
  try {
    std::thread([parent = std::move(parent), name = std::move(name)] {
      const int parentFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (parentFd < 0) return;
      std::size_t budget = kMaxEntriesRemovedAfterListen;
      removeEntryAt(parentFd, name.c_str(), &budget);
      ::close(parentFd);
    }).detach();
  } catch (const std::system_error&) {
  }
}

// Puts the ready socket at `bound` at the name `target` in the same folder. Without `replace` only a free name is
// taken. With it the socket is exchanged with whatever stands there, in one step, and what came out (now at the
// passing name) is removed after: the name is never free for a moment, so nobody can take it in between.
// False with errno set when the socket is not in place.
bool placeSocket(const QByteArray& bound, const QByteArray& target, bool replace) {
  if (!replace) return ::renameat2(AT_FDCWD, bound.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0;
  // Each round fails only when the name changes between being taken and being free (someone makes and removes
  // it in a loop): a few system calls each, so only a racer that wins every time outlasts them.
  constexpr int kPlaceRounds = 64;
  for (int round = 0; round < kPlaceRounds; ++round) {
    if (::renameat2(AT_FDCWD, bound.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE) == 0) {
      removeInBackground(bound);
      return true;
    }
    if (errno == EINVAL) {
      // A file system that cannot exchange: what is there goes first, and the socket takes the name if it can.
      removeWhateverIsAt(QFile::decodeName(target));
    } else if (errno != ENOENT) {
      return false;
    }
    if (::renameat2(AT_FDCWD, bound.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EEXIST) return false;
  }
  errno = EEXIST;
  return false;
}

}  // namespace

int listenLocalSocketAt(const QString& path, int backlog, QString& error, bool replace) {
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
    const TSocketAddress address(bound);
    if (!address.valid()) {
      error = address.error() == ENAMETOOLONG ? QStringLiteral("the socket name is too long")
                                              : QString::fromLocal8Bit(std::strerror(address.error()));
      return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      error = QString::fromLocal8Bit(std::strerror(errno));
      return -1;
    }
    if (::bind(fd, address.address(), address.size()) != 0) {
      const int failure = errno;
      ::close(fd);
      if (failure == EADDRINUSE) continue;
      error = QString::fromLocal8Bit(std::strerror(failure));
      return -1;
    }
    // Nobody but the owner may connect from the moment the name can be seen.
    if (::chmod(bound.constData(), 0600) != 0 || ::listen(fd, backlog) != 0 || !placeSocket(bound, target, replace)) {
      const int failure = errno;
      // Only while the passing name is still our socket's: after an exchange it may stand for what came out.
      struct stat atBound {};
      if (::lstat(bound.constData(), &atBound) == 0 && S_ISSOCK(atBound.st_mode) && atBound.st_uid == ::geteuid()) {
        ::unlink(bound.constData());
      }
      ::close(fd);
      error = failure == EEXIST ? QStringLiteral("the name is in use") : QString::fromLocal8Bit(std::strerror(failure));
      return -1;
    }
    return fd;
  }
  error = QStringLiteral("no free passing name beside it");
  return -1;
}

int connectLocalSocket(const QString& path, int& error) {
  const TSocketAddress address(QFile::encodeName(path));
  if (!address.valid()) {
    error = address.error();
    return -1;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  int connected;
  do {
    connected = ::connect(fd, address.address(), address.size());
  } while (connected != 0 && errno == EINTR);
  if (connected != 0) {
    error = errno;
    ::close(fd);
    return -1;
  }
  error = 0;
  return fd;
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

void removeOwnSocketFile(const QString& path) {
  if (path.isEmpty()) return;
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(native.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid())
    ::unlink(native.constData());
}

}  // namespace platform
