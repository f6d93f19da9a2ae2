#include "transport/app_instance.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <random>
#include <stdio.h>
#include <pwd.h>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include <sys/file.h>

#include "foundation/global_const.h"
#include "platform/local_peer.h"
#include "platform/sysroot.h"

qint64 TMutexTiming::nowMs() const {
  return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

namespace {

// The file-creation mask is never touched: other threads create files and folders at the same time. Modes are set
// on the objects instead.

// The machine-wide record is the one name every account uses; every other name is a user's own and carries the
// uid, so one account's record never stands where another's belongs.
std::string isolatedName(const std::string& name, uid_t uid) {
  QString own = QString::fromLocal8Bit(name);
  if (own != TAppInstanceThread::Mutex_VYX_Global_Host_Agent) own += QStringLiteral("_u%1").arg(uid);
  return platform::sysrootName(own).toLocal8Bit().toStdString();
}

uid_t accountOf(qint64 uid) { return uid < 0 ? ::geteuid() : uid_t(uid); }

std::string toName(const QString& name) { return name.toLocal8Bit().toStdString(); }

TRecordIdentity identityOfStat(const struct stat& st) { return {quint64(st.st_dev), quint64(st.st_ino)}; }

// A folder (no link) of `uid` or root that no one else may write.
bool folderOfOrRoot(const QByteArray& path, uid_t uid) {
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return (st.st_uid == uid || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The same for a step above the instance folder, where a user may have put a link of their own (a ".local" on
// another disk): a link counts when `uid` or root made it, and the folder it leads to is judged as above.
bool stepOfOrRoot(const QByteArray& path, uid_t uid) {
  struct stat link {};
  if (::lstat(path.constData(), &link) != 0) return false;
  if (!S_ISLNK(link.st_mode)) return folderOfOrRoot(path, uid);
  if (link.st_uid != uid && link.st_uid != 0) return false;
  struct stat st {};
  if (::stat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  return (st.st_uid == uid || st.st_uid == 0) && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The account's home as its entry names it (below the sysroot in tests); empty when unknown or "/".
QString homeOf(uid_t uid) {
  constexpr size_t kPasswdBufferBytes = 16384;  // ample for any account entry
  std::vector<char> buffer(kPasswdBufferBytes);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || found->pw_dir[0] != '/' || std::strcmp(found->pw_dir, "/") == 0) {
    return QString();
  }
  QString home = QFile::decodeName(found->pw_dir);
  while (home.size() > 1 && home.endsWith(QLatin1Char('/'))) home.chop(1);
  return platform::sysrootPath(home);
}

// The steps below a user's home to the instance folder: inside the application-data folder, but at its fixed
// place, whatever XDG_DATA_HOME says, so every process of the user (and root, looking for the console user's)
// names the same folder.
QStringList userSteps() {
  return {QStringLiteral(".local"), QStringLiteral(".local/share"), QStringLiteral(".local/share/") + GlobalConst::AppNameHost,
          QStringLiteral(".local/share/") + GlobalConst::AppNameHost + QStringLiteral("/instance")};
}

QString rootPlace() { return platform::sysrootPath(QStringLiteral("/run/kelvane/instance")); }

// Root's folder and the one above it must be root's alone; the daemon's records in it are readable by all.
QString rootFolder(bool make) {
  const QString run = platform::sysrootPath(QStringLiteral("/run/kelvane"));
  const QString folder = rootPlace();
  if (make) {
    QDir().mkpath(platform::sysrootPath(QStringLiteral("/run")));
    ::mkdir(QFile::encodeName(run).constData(), 0755);
    ::mkdir(QFile::encodeName(folder).constData(), 0755);
    // The folder of an earlier version was closed to others; users read the daemon's records here now.
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == 0 &&
        (st.st_mode & 07777) != 0755) {
      ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
  }
  if (!folderOfOrRoot(QFile::encodeName(run), 0) || !platform::folderOnlyOf(folder, 0)) return QString();
  return folder + QLatin1Char('/');
}

QString userFolder(uid_t uid, bool make) {
  const QString home = homeOf(uid);
  if (home.isEmpty()) return QString();
  // Only a test's sysroot lacks the home; the system's homes are made with the account.
  if (make && ::geteuid() == uid) ::mkdir(QFile::encodeName(home).constData(), 0700);
  if (!stepOfOrRoot(QFile::encodeName(home), uid)) return QString();
  QString folder;
  const QStringList steps = userSteps();
  for (const QString& step : steps) {
    folder = home + QLatin1Char('/') + step;
    const QByteArray path = QFile::encodeName(folder);
    if (make && ::geteuid() == uid) ::mkdir(path.constData(), 0700);
    if (step != steps.last() && !stepOfOrRoot(path, uid)) return QString();
  }
  // The last step is the user's own; nobody else keeps anything there.
  if (!platform::folderOnlyOf(folder, uid)) return QString();
  return folder + QLatin1Char('/');
}

QString recordFolder(uid_t uid, bool make) { return uid == 0 ? rootFolder(make) : userFolder(uid, make); }

// The full path of record `name` of account `uid`; empty when that account has no folder (made for our own).
std::string recordPath(const std::string& name, uid_t uid, bool make) {
  const QString folder = recordFolder(uid, make && uid == ::geteuid());
  if (folder.isEmpty()) return std::string();
  return QFile::encodeName(folder).toStdString() + isolatedName(name, uid);
}

// Opens what `path` names only when it is a regular file of `uid`: no link followed, and non-blocking, so a pipe
// (which could only be root's or the account's own here) never holds the opener up. -1 otherwise.
int openRecord(const std::string& path, uid_t uid, int flags, struct stat& st) {
  if (path.empty()) return -1;
  const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != uid) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<TRecordIdentity> identityAt(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return identityOfStat(st);
}

// Writes all of `size` bytes at offset 0: a full disk or a file-size limit fails here, never later.
bool writeWhole(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, bytes + done, size - done, off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

// A name that changes hands while it is placed (someone removed or made something there meanwhile) is looked at
// again, at most this often.
constexpr int kPlaceAttempts = 4;

// Puts the file at `from` (ours, complete) at `to` in one step. What stands at `to` is exchanged out and removed when
// `mayReplace(owner)` allows; the name is never free in between. Both are in this account's own folder, so what
// comes out is the account's own (a dead copy's leftover) and its removal has nobody refilling it.
TPosixSharedMemory::TCreate placeAt(const std::string& from, const std::string& to,
                                     const std::function<bool(uid_t)>& mayReplace) {
  using TCreate = TPosixSharedMemory::TCreate;
  for (int attempt = 0; attempt < kPlaceAttempts; ++attempt) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return TCreate::Placed;
    if (errno == EINVAL) {
      // A file system that cannot do that: the plain rename, which replaces only a file, is all there is.
      struct stat there {};
      if (::lstat(to.c_str(), &there) == 0 && (!mayReplace || !mayReplace(there.st_uid))) return TCreate::Occupied;
      if (::rename(from.c_str(), to.c_str()) == 0) return TCreate::Placed;
      return TCreate::Failed;
    }
    if (errno != EEXIST) return TCreate::Failed;
    struct stat there {};
    if (::lstat(to.c_str(), &there) != 0) continue;  // gone meanwhile
    if (!mayReplace || !mayReplace(there.st_uid)) return TCreate::Occupied;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0) {
      if (errno == ENOENT) continue;
      return errno == EPERM || errno == EACCES ? TCreate::Refused : TCreate::Failed;
    }
    platform::removeWhateverIsAt(QString::fromLocal8Bit(from.c_str()));
    return TCreate::Placed;
  }
  return TCreate::Occupied;
}

// A fresh passing name beside `path` for a record being made: it keeps the name's end.
std::string passingPath(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  const size_t slash = path.rfind('/');
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, ".n%d_%u_%08x_", int(::getpid()), counter.fetch_add(1), unsigned(random()));
  return path.substr(0, slash + 1) + prefix + path.substr(slash + 1);
}

// The folders whose records of `name` count for a reader trusting `owners`: our own first; for the machine-wide
// name also root's and the named uid's.
std::vector<uid_t> trustedAccounts(const QString& name, const TRecordOwners& owners) {
  std::vector<uid_t> accounts{::geteuid()};
  if (name != TAppInstanceThread::Mutex_VYX_Global_Host_Agent) return accounts;
  if (::geteuid() != 0) accounts.push_back(0);
  if (owners.alsoUid >= 0 && uid_t(owners.alsoUid) != ::geteuid() && owners.alsoUid != 0)
    accounts.push_back(uid_t(owners.alsoUid));
  return accounts;
}

// A device number as the kernel lists locks ("%02x:%02x", major and minor), packed as the kernel packs it.
quint32 packDevice(quint32 major, quint32 minor) { return (major << 20) | (minor & 0xfffffu); }

// One held lock as /proc/locks (or a descriptor's "lock:" line in /proc/<pid>/fdinfo) lists it:
// "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF". A waiter's line ("1: -> FLOCK ...") holds nothing.
struct TListedLock {
  QByteArray kind;
  qint64 pid = -1;
  quint32 device = 0;
  quint64 inode = 0;
};

std::optional<TListedLock> parseListedLock(QByteArray line) {
  if (line.startsWith("lock:")) line = line.mid(5);
  const QList<QByteArray> fields = line.simplified().split(' ');
  if (fields.size() < 6 || fields[1] == "->") return std::nullopt;
  const QList<QByteArray> place = fields[5].split(':');
  if (place.size() != 3) return std::nullopt;
  bool ok[4] = {};
  TListedLock lock;
  lock.kind = fields[1];
  lock.pid = fields[4].toLongLong(&ok[0]);
  const uint major = place[0].toUInt(&ok[1], 16);
  const uint minor = place[1].toUInt(&ok[2], 16);
  lock.inode = place[2].toULongLong(&ok[3]);
  if (!ok[0] || !ok[1] || !ok[2] || !ok[3]) return std::nullopt;
  lock.device = packDevice(major, minor);
  return lock;
}

// The device this process's lock on `fd` is listed under; 0 when the kernel does not list it there.
quint32 listedDeviceOfOwnLock(int fd) {
  QFile info(QStringLiteral("/proc/self/fdinfo/%1").arg(fd));
  if (!info.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : info.readAll().split('\n')) {
    if (!line.startsWith("lock:")) continue;
    if (const std::optional<TListedLock> lock = parseListedLock(line)) return lock->device;
  }
  return 0;
}

// Who holds a role's lock, as its own record names it and the kernel confirms.
struct THolder {
  qint64 pid = -1;
  bool decided = false;
};

// Whether /proc/locks lists a held lock (flock, or a POSIX lock as a network file system may list one) on `inode` of
// `device`, by `pid` (any pid when negative); that pid, or -1.
qint64 listedHolder(quint32 device, quint64 inode, qint64 pid) {
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const std::optional<TListedLock> lock = parseListedLock(line);
    if (lock && (lock->kind == "FLOCK" || lock->kind == "POSIX") && (pid < 0 || lock->pid == pid) &&
        lock->inode == inode && lock->device == device) {
      return lock->pid;
    }
  }
  return -1;
}

// The holder of `name`'s lock of account `uid`: the pid the record in that account's folder names, held only when
// /proc/locks lists a lock of that very pid on the lock file's inode, on the device the record names (the one stat()
// gives when the record names none). The record is the account's own and the lock file is in a folder nobody else
// can write: a lock another process holds on any other file, however it is numbered, is not this one. Without a
// record (one the disk had no room for yet) the lock file itself is matched by the device and inode stat() gives,
// which only a lock on that very file has (only the account and root can open it); such a holder counts as
// undecided, and where the kernel lists another device (a stacked file system) it is not found.
std::optional<THolder> verifiedHolder(const QString& name, uid_t uid) {
  const QString place = recordFolder(uid, false);
  if (place.isEmpty()) return std::nullopt;
  struct stat st {};
  if (::lstat(QFile::encodeName(place + name + QStringLiteral(".lock")).constData(), &st) != 0 ||
      !S_ISREG(st.st_mode) || st.st_uid != uid) {
    return std::nullopt;
  }
  const quint32 statDevice = packDevice(major(st.st_dev), minor(st.st_dev));
  TPosixSharedMemory record(toName(name), uid);
  alignas(8) unsigned char bytes[TAppInstanceThread::kRecordSize] = {};
  if (!record.attach() || !record.read(bytes, sizeof bytes)) {
    const qint64 pid = listedHolder(statDevice, quint64(st.st_ino), -1);
    return pid > 0 ? std::optional<THolder>(THolder{pid, false}) : std::nullopt;
  }
  qint32 pid = 0;
  quint32 device = 0;
  std::memcpy(&pid, bytes + TAppInstanceThread::kStampedSize, sizeof pid);
  std::memcpy(&device, bytes + TAppInstanceThread::kStampedSize + 4, sizeof device);
  if (pid == 0 || pid == std::numeric_limits<qint32>::min()) return std::nullopt;
  const THolder holder{pid < 0 ? -qint64(pid) : qint64(pid), pid > 0};
  if (listedHolder(device != 0 ? device : statDevice, quint64(st.st_ino), holder.pid) < 0) return std::nullopt;
  return holder;
}

// The record of `name` of `uid` is there (written, when `written`) and its owner holds the role's lock.
bool aliveIn(const QString& name, uid_t uid, bool written, std::optional<TRecordIdentity>* judged) {
  TPosixSharedMemory record(toName(name), uid);
  if (!record.attach()) return false;
  if (judged) *judged = record.identity();
  if (written && record.currentSize() < size_t(TAppInstanceThread::kRecordSize)) return false;
  return TRoleLock::holderPid(name, uid) > 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------

TPosixSharedMemory::TPosixSharedMemory(const std::string& name, qint64 ownerUid)
    : fName(name), fPath(recordPath(name, accountOf(ownerUid), false)), fAccount(accountOf(ownerUid)) {}

TPosixSharedMemory::~TPosixSharedMemory() { detach(); }

TPosixSharedMemory::TCreate TPosixSharedMemory::create(size_t size, mode_t mode,
                                                       const std::function<void(void*, size_t)>& initialise,
                                                       const std::function<bool(uid_t)>& mayReplace) {
  if (fFd >= 0 || size == 0 || fAccount != qint64(::geteuid())) return TCreate::Failed;
  // The folder is made here when missing, so the path is taken again.
  fPath = recordPath(fName, ::geteuid(), true);
  if (fPath.empty()) {
    errno = ENOENT;
    return TCreate::Failed;
  }
  // Written whole under a passing name first: a record seen at its name always has its size and first stamp.
  const std::string passing = passingPath(fPath);
  int fd = ::open(passing.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) return TCreate::Failed;
  std::vector<unsigned char> bytes(size, 0);
  if (initialise) initialise(bytes.data(), size);
  struct stat st {};
  // Written, not sized: the room is taken now, so a full disk fails this write and never a later one.
  const bool written = ::fstat(fd, &st) == 0 && ((st.st_mode & 07777) == mode || ::fchmod(fd, mode) == 0) &&
                       writeWhole(fd, bytes.data(), size);
  if (!written) {
    const int code = errno;
    ::unlink(passing.c_str());
    ::close(fd);
    errno = code;
    return TCreate::Failed;
  }
  const TCreate placed = placeAt(passing, fPath, mayReplace);
  if (placed != TCreate::Placed) {
    const int code = errno;
    ::unlink(passing.c_str());
    ::close(fd);
    errno = code;
    return placed;
  }
  fFd = fd;
  fIdentity = identityOfStat(st);
  fOwner = true;
  fOwnerUid = st.st_uid;
  fSize = size;
  return TCreate::Placed;
}

bool TPosixSharedMemory::attach() {
  if (fFd >= 0) return false;
  struct stat st {};
  const int fd = openRecord(fPath, uid_t(fAccount), O_RDONLY, st);
  if (fd < 0) return false;
  fFd = fd;
  fIdentity = identityOfStat(st);
  fOwnerUid = st.st_uid;
  fSize = size_t(st.st_size);
  return true;
}

bool TPosixSharedMemory::detach() {
  bool ok = true;
  // Our name is removed only while it still stands for our record: if someone removed it, the name may be a
  // successor's by now. Looked at before our descriptor closes, so the inode number cannot have been reused.
  const bool nameOurs = fOwner && fIdentity && identityAt(fPath) == fIdentity;
  if (nameOurs) ok = ::unlink(fPath.c_str()) == 0 && ok;
  if (fFd >= 0) {
    ok = ::close(fFd) == 0 && ok;
    fFd = -1;
  }
  fSize = 0;
  fOwner = false;
  fIdentity.reset();
  fOwnerUid = -1;
  return ok;
}

bool TPosixSharedMemory::write(const void* data, size_t size) {
  return fOwner && fFd >= 0 && size <= fSize && writeWhole(fFd, data, size);
}

bool TPosixSharedMemory::read(void* data, size_t size) const {
  return fFd >= 0 && ::pread(fFd, data, size, 0) == ssize_t(size);
}

size_t TPosixSharedMemory::currentSize() const {
  struct stat st {};
  if (fFd < 0 || ::fstat(fFd, &st) != 0 || st.st_size < 0) return 0;
  return size_t(st.st_size);
}

qint64 TPosixSharedMemory::stamp() const {
  if (fFd < 0) return 0;
  // One read of the whole record: a record cut meanwhile reads short and has no stamp.
  alignas(8) unsigned char record[TAppInstanceThread::kRecordSize] = {};
  if (::pread(fFd, record, sizeof record, 0) != ssize_t(sizeof record)) return 0;
  return TAppInstanceThread::readStamp(record);
}

qint64 TPosixSharedMemory::createdAtMs() const {
  struct stat st {};
  if (fFd < 0 || ::fstat(fFd, &st) != 0) return -1;
  return qint64(st.st_ctim.tv_sec) * 1000 + st.st_ctim.tv_nsec / 1000000;
}

std::optional<TRecordIdentity> TPosixSharedMemory::identity() const { return fIdentity; }

std::optional<TRecordIdentity> TPosixSharedMemory::identityOf(const std::string& name, qint64 ownerUid) {
  return identityAt(recordPath(name, accountOf(ownerUid), false));
}

bool TPosixSharedMemory::kill(const std::string& name, const std::optional<TRecordIdentity>& expected,
                              qint64 ownerUid) {
  const std::string path = recordPath(name, accountOf(ownerUid), false);
  if (path.empty()) return false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  if (expected && identityOfStat(st) != *expected) return false;
  // Anything else at the name (a folder, say) is only ever the account's own here.
  if (S_ISREG(st.st_mode)) return ::unlink(path.c_str()) == 0;
  return platform::removeWhateverIsAt(QString::fromLocal8Bit(path.c_str()));
}

// ---------------------------------------------------------------------------------------------------------------

QString TRoleLock::folder() { return recordFolder(::geteuid(), true); }

QString TRoleLock::folderOf(quint32 uid) { return recordFolder(uid_t(uid), false); }

QString TRoleLock::placeOf(quint32 uid) {
  if (uid == 0) return rootPlace() + QLatin1Char('/');
  const QString home = homeOf(uid_t(uid));
  return home.isEmpty() ? QString() : home + QLatin1Char('/') + userSteps().last() + QLatin1Char('/');
}

TRoleLock::TResult TRoleLock::take() {
  if (fFd >= 0) return TResult::Held;
  fProblem.clear();
  const QString place = folder();
  if (place.isEmpty()) {
    const QString where = placeOf(::geteuid());
    fProblem = QStringLiteral("%1 is missing or another account can write it")
                   .arg(where.isEmpty() ? QStringLiteral("this account's folder") : where);
    return TResult::NoFolder;
  }
  const QByteArray path = QFile::encodeName(place + fName + QStringLiteral(".lock"));
  const auto fail = [&](int code) {
    fProblem = QStringLiteral("%1: %2").arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(code)));
    errno = code;
    return TResult::NoFolder;
  };
  // Never removed: a lock file unlinked while another start opens it would give two starts two locks.
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600);
  if (fd < 0) return fail(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    return fail(EPERM);
  }
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const int code = errno;
    ::close(fd);
    return code == EWOULDBLOCK ? TResult::Busy : fail(code);
  }
  fFd = fd;
  // Readers match the holder's line of /proc/locks by this device, which on a stacked file system is not the one
  // stat() gives.
  fListedDevice = listedDeviceOfOwnLock(fd);
  return TResult::Held;
}

qint64 TRoleLock::holderPid(const QString& name, qint64 uid) {
  const std::optional<THolder> holder = verifiedHolder(name, accountOf(uid));
  return holder ? holder->pid : -1;
}

void TRoleLock::release() {
  if (fFd < 0) return;
  ::close(fFd);
  fFd = -1;
  fListedDevice = 0;
}

const QString TAppInstanceThread::Mutex_VYX_Global_Host_Agent = QStringLiteral("vyx_global_host_agent");
const QString TAppInstanceThread::Mutex_VYX_User_Agent = QStringLiteral("vyx_user_agent_");
const QString TAppInstanceThread::Mutex_VYX_User_Config = QStringLiteral("vyx_user_config_");
const QString TAppInstanceThread::Mutex_VYX_User_Tray = QStringLiteral("vyx_user_tray_");

const QString TAppInstanceThread::Ipc_VYX_Host = QStringLiteral("vyx_ipc_host_");
const QString TAppInstanceThread::Ipc_VYX_User_Agent = QStringLiteral("vyx_ipc_user_agent_");
const QString TAppInstanceThread::Ipc_VYX_Config_Settings = QStringLiteral("vyx_ipc_config_settings_");
const QString TAppInstanceThread::Ipc_VYX_Session_Agent = QStringLiteral("user_agent_");

TAppInstanceThread::TAppInstanceThread(QString name, int marker, TMutexTiming timing)
    : fName(std::move(name)), fMarker(marker), fTiming(std::move(timing)), fLock(fName) {}

TAppInstanceThread::~TAppInstanceThread() {
  if (isRunning()) {
    stop();
    wait();
  }
  releaseRecord();
}

TRoleLock::TResult TAppInstanceThread::claim() { return fLock.held() ? TRoleLock::TResult::Held : fLock.take(); }

TPosixSharedMemory::TCreate TAppInstanceThread::take() {
  if (fShm) return TPosixSharedMemory::TCreate::Placed;
  auto shm = std::make_unique<TPosixSharedMemory>(toName(fName));
  const qint32 marker = fMarker;
  const TMutexTiming& timing = fTiming;
  const qint32 pid = fDecided ? qint32(::getpid()) : -qint32(::getpid());
  const quint32 device = fLock.listedDevice();
  // Only the lock's holder may take the place of what stands at the name: a dead copy's record, or its debris.
  const bool locked = fLock.held();
  const auto mayReplace = [locked](uid_t) { return locked; };
  // The first stamp and the holder go in before the record can be seen.
  const auto created = shm->create(
      kRecordSize, recordMode(fName),
      [marker, &timing, pid, device](void* data, size_t) {
        writeRecord(data, marker, timing.nowMs());
        writeHolder(data, pid, device);
      },
      mayReplace);
  fPublishFailure = created == TPosixSharedMemory::TCreate::Placed ? 0 : (errno != 0 ? errno : EIO);
  if (created == TPosixSharedMemory::TCreate::Placed) fShm = std::move(shm);
  return created;
}

namespace {

// An undecided start of the other account's copy decides moments after publishing its record; the root side waits
// this long at most for that, so a copy stopped in the middle (SIGSTOP) keeps it waiting no longer.
constexpr int kTieWaitMs = 5000;
// Between two looks at an undecided other copy.
constexpr int kTiePollMs = 10;
// Between two tries to publish a record the disk had no room for.
constexpr int kPublishRetryMs = 500;

enum class TOtherCopy { None, Undecided, Decided };

// The most decided copy of the machine-wide role that a trusted other account runs.
TOtherCopy otherAccountsCopy(const QString& name, const TRecordOwners& owners) {
  const std::vector<uid_t> accounts = trustedAccounts(name, owners);
  TOtherCopy found = TOtherCopy::None;
  for (size_t i = 1; i < accounts.size(); ++i) {
    const std::optional<THolder> holder = verifiedHolder(name, accounts[i]);
    if (!holder) continue;
    if (holder->decided) return TOtherCopy::Decided;
    found = TOtherCopy::Undecided;
  }
  return found;
}

}  // namespace

TAppInstanceThread::TStart TAppInstanceThread::startRole(const TRecordOwners& owners) {
  switch (claim()) {
    case TRoleLock::TResult::Held:
      break;
    case TRoleLock::TResult::Busy:
      return TStart::Busy;
    case TRoleLock::TResult::NoFolder:
      return TStart::NoFolder;
  }
  const bool looks = trustedAccounts(fName, owners).size() > 1;
  // Published undecided first, looked only then: of two starts at once at least one sees the other's record.
  fDecided = !looks;
  take();
  if (!looks) return TStart::Runs;
  // The side that waits on a tie is root's: the other side declines on seeing it, undecided or not, so one runs.
  const bool waitsOnTie = ::geteuid() == 0;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    const TOtherCopy other = otherAccountsCopy(fName, owners);
    if (other == TOtherCopy::None) break;
    if (other == TOtherCopy::Decided || !waitsOnTie || waited.elapsed() >= kTieWaitMs) {
      releaseRecord();
      fLock.release();
      return TStart::OtherAccount;
    }
    QThread::msleep(kTiePollMs);
  }
  fDecided = true;
  if (fShm) {
    alignas(8) unsigned char record[kRecordSize] = {};
    writeRecord(record, fMarker, fTiming.nowMs());
    writeHolder(record, qint32(::getpid()), fLock.listedDevice());
    fShm->write(record, sizeof record);
  }
  return TStart::Runs;
}

void TAppInstanceThread::releaseRecord() { fShm.reset(); }

void TAppInstanceThread::writeRecord(void* data, int marker, qint64 stampMs) {
  auto* bytes = static_cast<unsigned char*>(data);
  std::atomic_ref<std::int32_t>(*reinterpret_cast<std::int32_t*>(bytes)).store(kRecordSize);
  std::atomic_ref<std::int32_t>(*reinterpret_cast<std::int32_t*>(bytes + 4)).store(marker);
  std::atomic_ref<std::int64_t>(*reinterpret_cast<std::int64_t*>(bytes + 8)).store(stampMs);
}

void TAppInstanceThread::writeHolder(void* data, qint32 pid, quint32 listedDevice) {
  auto* bytes = static_cast<unsigned char*>(data) + kStampedSize;
  std::memcpy(bytes, &pid, sizeof pid);
  std::memcpy(bytes + 4, &listedDevice, sizeof listedDevice);
}

qint64 TAppInstanceThread::readStamp(const void* data) {
  auto* bytes = static_cast<unsigned char*>(const_cast<void*>(data));
  return std::atomic_ref<std::int64_t>(*reinterpret_cast<std::int64_t*>(bytes + 8)).load();
}

mode_t TAppInstanceThread::recordMode(const QString& name) {
  return name == Mutex_VYX_Global_Host_Agent ? 0644 : 0600;
}

void TAppInstanceThread::stop() {
  requestInterruption();
  if (fStopSignal.available() == 0) fStopSignal.release();
}

void TAppInstanceThread::run() {
  // Started without a claim, the thread claims the lock itself where it is free: its record counts as alive only
  // while the lock is held.
  if (!fShm && !fLock.held()) fLock.take();
  // With the lock held the role runs whether or not its record could be written (a full disk): the record
  // follows once there is room, and until then its windows find no host to reach.
  while (!fShm && !isInterruptionRequested()) {
    const TPosixSharedMemory::TCreate created = take();
    if (created == TPosixSharedMemory::TCreate::Placed) break;
    // Without the lock an existing record is never taken over.
    if (!fLock.held()) {
      requestInterruption();
      return;
    }
    fStopSignal.tryAcquire(1, kPublishRetryMs);
  }
  if (!fShm) return;
  TPosixSharedMemory& shm = *fShm;
  QElapsedTimer sinceStamp;
  sinceStamp.start();
  while (!isInterruptionRequested()) {
    // Asleep until the next stamp is due; stop() wakes it.
    const qint64 left = fTiming.heartbeatMs - sinceStamp.elapsed();
    if (left > 0) fStopSignal.tryAcquire(1, int(left));
    if (isInterruptionRequested()) break;
    if (sinceStamp.elapsed() < fTiming.heartbeatMs) continue;
    // Rewritten in place through the descriptor: its room was taken when the record was written first.
    // Only the stamped part: the holder's part stays as the start wrote it.
    alignas(8) unsigned char record[kStampedSize] = {};
    writeRecord(record, fMarker, fTiming.nowMs());
    shm.write(record, sizeof record);
    sinceStamp.restart();
  }
  // As the owner the record removes its name (while it is still ours), unless the owner keeps the record until its
  // stop is done.
  if (!fHoldRecord.load()) fShm.reset();
}

bool TRecordOwners::trusts(qint64 uid) const {
  return uid == 0 || uid == qint64(::geteuid()) || (alsoUid >= 0 && uid == alsoUid);
}

bool TAppInstanceThread::isMutexExists(QString name, const TRecordOwners& owners) {
  for (const uid_t uid : trustedAccounts(name, owners)) {
    TPosixSharedMemory shm(toName(name), uid);
    if (shm.attach() && shm.currentSize() >= size_t(kRecordSize)) return true;
  }
  return false;
}

qint64 TAppInstanceThread::mutexOwner(QString name) {
  const std::string path = recordPath(toName(name), ::geteuid(), false);
  struct stat st {};
  return !path.empty() && ::lstat(path.c_str(), &st) == 0 ? qint64(st.st_uid) : -1;
}

bool TAppInstanceThread::isMutexAlive(QString name, int, const TMutexTiming&, const TRecordOwners& owners,
                                      std::optional<TRecordIdentity>* judged) {
  if (judged) judged->reset();
  for (const uid_t uid : trustedAccounts(name, owners)) {
    if (aliveIn(name, uid, false, judged)) return true;
  }
  return false;
}

bool TAppInstanceThread::isMutexAliveWithin(QString name, int, const TMutexTiming&, const TRecordOwners& owners) {
  for (const uid_t uid : trustedAccounts(name, owners)) {
    if (aliveIn(name, uid, false, nullptr)) return true;
  }
  return false;
}

bool TAppInstanceThread::heldByOtherAccount(QString name, const TRecordOwners& owners) {
  return otherAccountsCopy(name, owners) != TOtherCopy::None;
}

bool TAppInstanceThread::killMutex(QString name, const std::optional<TRecordIdentity>& judged) {
  if (!TPosixSharedMemory::identityOf(toName(name))) return true;
  return TPosixSharedMemory::kill(toName(name), judged);
}

QString TAppInstanceThread::correctMutexName(QString name) { return name.remove(QLatin1Char(' ')); }

QString TAppInstanceThread::getCurrentUserName() {
  constexpr size_t kPasswdBufferBytes = 16384;  // ample for any account entry
  std::vector<char> buffer(kPasswdBufferBytes);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_name != nullptr && found->pw_name[0] != '\0') {
    return QString::fromLocal8Bit(found->pw_name);
  }
  for (const char* variable : {"USER", "LOGNAME", "SUDO_USER"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return value;
  }
  return QFileInfo(QDir::homePath()).fileName();
}
