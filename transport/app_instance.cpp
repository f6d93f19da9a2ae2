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
#include <optional>
#include <random>
#include <stdio.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <sys/file.h>

#include "platform/local_peer.h"
#include "platform/sysroot.h"

qint64 TMutexTiming::nowMs() const {
  return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

namespace {

#ifdef __linux__
std::string shmPath(const std::string& shmName) { return "/dev/shm/" + shmName.substr(1); }
std::string semPath(const std::string& semName) { return "/dev/shm/sem." + semName.substr(1); }
#endif

// The process's file-creation mask is never touched: other threads create files and folders at the same time,
// and a mask cleared for a moment would leave those open to everyone. Modes are set on the objects instead.

#ifdef __linux__
// A named semaphore has no descriptor to change its mode through; on Linux it is the file "sem.<name>" in the
// shared-memory folder. Opened without following links, and changed only when it is a regular file of ours.
void setSemaphoreMode(const std::string& semName, mode_t mode) {
  const std::string path = semPath(semName);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) != mode) {
    ::fchmod(fd, mode);
  }
  ::close(fd);
}
#else
void setSemaphoreMode(const std::string&, mode_t) {}
#endif

// The machine-wide record is the one name every user shares; every other name is a user's own and carries the
// uid, so one account's record never stands where another's belongs.
std::string isolatedName(const std::string& name) {
  QString own = QString::fromLocal8Bit(name);
  if (own != TAppInstanceThread::Mutex_VYX_Global_Host_Agent) own += QStringLiteral("_u%1").arg(::geteuid());
  return platform::sysrootName(own).toLocal8Bit().toStdString();
}

// Built by appending rather than with operator+ on a temporary, which GCC 12 misreads as an overlapping copy
// (-Wrestrict) in optimised builds.
std::string prefixedName(const char* prefix, const std::string& name) {
  std::string result(prefix);
  result.append(isolatedName(name));
  return result;
}

std::string shmNameOf(const std::string& name) { return prefixedName("/", name); }
std::string semNameOf(const std::string& name) { return prefixedName("/sem_", name); }

#ifdef __linux__
// Whether the named semaphore beside a record of `owner` is one to use: on Linux its file "sem.<name>" in the
// shared-memory folder, looked at itself. Any account can make a file at that name; one of another account is
// not the record's (it could hold it for ever), and one too short for a semaphore (an empty file is enough)
// would end the process at the first wait on it.
bool semaphoreUsable(const std::string& semName, uid_t owner) {
  struct stat st {};
  if (::lstat(semPath(semName).c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && st.st_uid == owner && st.st_size >= off_t(sizeof(sem_t));
}
#else
bool semaphoreUsable(const std::string&, uid_t) { return true; }
#endif

// Waits for the semaphore on the monotonic clock, so a clock change cannot stretch or cut the wait.
// Returns 0, or the errno of the failure (ETIMEDOUT when the time ran out).
int waitSemaphore(sem_t* sem, int timeoutMs) {
  timespec deadline{};
  ::clock_gettime(CLOCK_MONOTONIC, &deadline);
  const qint64 ns = deadline.tv_nsec + qint64(qMax(timeoutMs, 0)) % 1000 * 1000000;
  deadline.tv_sec += qMax(timeoutMs, 0) / 1000 + ns / 1000000000;
  deadline.tv_nsec = ns % 1000000000;
  while (::sem_clockwait(sem, CLOCK_MONOTONIC, &deadline) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

std::string toName(const QString& name) { return name.toLocal8Bit().toStdString(); }

TRecordIdentity identityOfStat(const struct stat& st) { return {quint64(st.st_dev), quint64(st.st_ino)}; }

// The status of the object a shared-memory name (already prefixed) stands for now, also one we may not open.
bool shmNameStatus(const std::string& shmName, struct stat& st) {
#ifdef __linux__
  return ::lstat(("/dev/shm/" + shmName.substr(1)).c_str(), &st) == 0;
#else
  const int fd = ::shm_open(shmName.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ok = ::fstat(fd, &st) == 0;
  ::close(fd);
  return ok;
#endif
}

std::optional<TRecordIdentity> identityOfShm(const std::string& shmName) {
  struct stat st {};
  if (!shmNameStatus(shmName, st)) return std::nullopt;
  return identityOfStat(st);
}

// A name that changes hands while it is placed (someone removed or made something there meanwhile) is looked at
// again, at most this often.
constexpr int kPlaceAttempts = 4;

// Puts the file at `from` (ours, complete) at `to` in one step. What stands at `to` is exchanged out and removed when
// `mayReplace(owner)` allows; the name is never free in between for another account to take.
TPosixSharedMemory::TCreate placeAt(const std::string& from, const std::string& to,
                                     const std::function<bool(uid_t)>& mayReplace) {
  using TCreate = TPosixSharedMemory::TCreate;
#ifdef __linux__
  for (int attempt = 0; attempt < kPlaceAttempts; ++attempt) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return TCreate::Placed;
    if (errno != EEXIST) return TCreate::Failed;
    struct stat there {};
    if (::lstat(to.c_str(), &there) != 0) continue;  // gone meanwhile
    if (!mayReplace || !mayReplace(there.st_uid)) return TCreate::Occupied;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) != 0) {
      if (errno == ENOENT) continue;
      // Another account's entry in the sticky shared-memory folder: only root may move it.
      return errno == EPERM || errno == EACCES ? TCreate::Refused : TCreate::Failed;
    }
    // What came out now stands at our passing name. Should it be one that may not be replaced (it arrived after
    // the look), it goes back.
    struct stat out {};
    if (::lstat(from.c_str(), &out) == 0 && !mayReplace(out.st_uid)) {
      ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE);
      return TCreate::Occupied;
    }
    platform::removeWhateverIsAt(QString::fromLocal8Bit(from.c_str()));
    return TCreate::Placed;
  }
  return TCreate::Occupied;
#else
  Q_UNUSED(mayReplace);
  return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0 ? TCreate::Placed : TCreate::Occupied;
#endif
}

// A fresh passing name for an object being made as `name` ("/..."): it keeps the name's end, which says whose
// sysroot it belongs to.
std::string passingName(const std::string& name) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "/.n%d_%u_%08x_", int(::getpid()), counter.fetch_add(1), unsigned(random()));
  return prefix + name.substr(1);
}

// A record without a stamp yet is being made; it counts as alive only while it is young.
bool unstampedRecordIsYoung(const TPosixSharedMemory& shm, const TMutexTiming& timing) {
  const qint64 created = shm.createdAtMs();
  return created >= 0 && timing.nowMs() - created <= timing.zeroStampGraceMs;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------

TPosixSharedMemory::TPosixSharedMemory(const std::string& name) : fShmName(shmNameOf(name)), fSemName(semNameOf(name)) {}

TPosixSharedMemory::~TPosixSharedMemory() { detach(); }

TPosixSharedMemory::TCreate TPosixSharedMemory::create(size_t size, mode_t mode,
                                                       const std::function<void(void*, size_t)>& initialise,
                                                       const std::function<bool(uid_t)>& mayReplace) {
  if (fData != nullptr || fFd >= 0 || size == 0) return TCreate::Failed;
  // Made complete under a passing name first: a record seen at its name always has its size and first stamp.
  const std::string passing = passingName(fShmName);
  int fd = ::shm_open(passing.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
  if (fd < 0) return TCreate::Failed;
  struct stat st {};
  void* mapped = MAP_FAILED;
  if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid()) {
    // The mask narrowed the mode at creation.
    if ((st.st_mode & 07777) != mode) ::fchmod(fd, mode);
    if (::ftruncate(fd, off_t(size)) == 0) mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  if (mapped == MAP_FAILED) {
    ::shm_unlink(passing.c_str());
    ::close(fd);
    return TCreate::Failed;
  }
  if (initialise) initialise(mapped, size);
#ifdef __linux__
  const TCreate placed = placeAt(shmPath(passing), shmPath(fShmName), mayReplace);
#else
  const TCreate placed = TCreate::Failed;
#endif
  if (placed != TCreate::Placed) {
    ::shm_unlink(passing.c_str());
    ::munmap(mapped, size);
    ::close(fd);
    return placed;
  }
  fFd = fd;
  fIdentity = identityOfStat(st);
  fOwner = true;
  fOwnerUid = st.st_uid;
  fData = mapped;
  fSize = size;
  // The semaphore beside it is made the same way. Whatever stood at its name is debris now that the record is
  // ours; what another account put there and we may not replace leaves the record without a semaphore.
  const std::string passingSem = passingName(fSemName);
  sem_t* sem = ::sem_open(passingSem.c_str(), O_CREAT | O_EXCL, mode, 1u);
  if (sem != SEM_FAILED) {
#ifdef __linux__
    setSemaphoreMode(passingSem, mode);
    const bool semPlaced = placeAt(semPath(passingSem), semPath(fSemName), [](uid_t) { return true; }) ==
                           TCreate::Placed;
#else
    const bool semPlaced = false;
#endif
    if (semPlaced) {
      struct stat semSt {};
#ifdef __linux__
      if (::lstat(semPath(fSemName).c_str(), &semSt) == 0) fSemIdentity = identityOfStat(semSt);
#endif
      fSem = sem;
    } else {
      ::sem_close(sem);
      ::sem_unlink(passingSem.c_str());
    }
  }
  return TCreate::Placed;
}

bool TPosixSharedMemory::attach() {
  if (fData != nullptr || fFd >= 0) return false;
  const int fd = ::shm_open(fShmName.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size < 0) {
    ::close(fd);
    return false;
  }
  // Reading needs no lock, and the record must stay judgeable whatever is at the semaphore's name: a semaphore
  // that is missing, that we may not open, or that is not the record's own (another account put it there) is
  // simply not used.
  sem_t* sem = ::sem_open(fSemName.c_str(), 0);
  if (sem != SEM_FAILED && !semaphoreUsable(fSemName, st.st_uid)) {
    ::sem_close(sem);
    sem = SEM_FAILED;
  }
  fFd = fd;
  fIdentity = identityOfStat(st);
  fOwnerUid = st.st_uid;
  fData = nullptr;
  fSize = size_t(st.st_size);
  fSem = sem == SEM_FAILED ? nullptr : sem;
  return true;
}

bool TPosixSharedMemory::detach() {
  bool ok = true;
  // Our names are removed only while they still stand for our object: if someone judged us dead and removed
  // them, the name may be a successor's by now. Looked at before our descriptor closes, so the object (and its
  // inode number) cannot have been reused.
  const bool namesOurs = fOwner && fIdentity && identityOfShm(fShmName) == fIdentity;
  // A semaphore at our name that we did not place is not ours to remove.
  bool semaphoreOurs = false;
#ifdef __linux__
  struct stat semSt {};
  semaphoreOurs = fOwner && fSem != nullptr && fSemIdentity && ::lstat(semPath(fSemName).c_str(), &semSt) == 0 &&
                  identityOfStat(semSt) == *fSemIdentity;
#endif
  if (fData != nullptr) {
    ok = ::munmap(fData, fSize) == 0 && ok;
    fData = nullptr;
    fSize = 0;
  }
  if (fFd >= 0) {
    ok = ::close(fFd) == 0 && ok;
    fFd = -1;
  }
  if (fSem != nullptr) {
    ok = ::sem_close(fSem) == 0 && ok;
    fSem = nullptr;
  }
  if (semaphoreOurs) ok = ::sem_unlink(fSemName.c_str()) == 0 && ok;
  if (namesOurs) ok = ::shm_unlink(fShmName.c_str()) == 0 && ok;
  fOwner = false;
  fIdentity.reset();
  fSemIdentity.reset();
  fOwnerUid = -1;
  return ok;
}

size_t TPosixSharedMemory::currentSize() const {
  struct stat st {};
  if (fFd < 0 || ::fstat(fFd, &st) != 0 || st.st_size < 0) return 0;
  return size_t(st.st_size);
}

qint64 TPosixSharedMemory::stamp() const {
  if (fData != nullptr) return fSize >= size_t(TAppInstanceThread::kRecordSize) ? TAppInstanceThread::readStamp(fData) : 0;
  if (fFd < 0) return 0;
  // One read of the whole record through the descriptor: a record cut meanwhile reads short and has no stamp.
  alignas(8) unsigned char record[TAppInstanceThread::kRecordSize] = {};
  if (::pread(fFd, record, sizeof record, 0) != ssize_t(sizeof record)) return 0;
  return TAppInstanceThread::readStamp(record);
}

bool TPosixSharedMemory::lock(int timeoutMs) { return fSem != nullptr && waitSemaphore(fSem, timeoutMs) == 0; }

bool TPosixSharedMemory::unlock() { return fSem != nullptr && ::sem_post(fSem) == 0; }

qint64 TPosixSharedMemory::createdAtMs() const {
  struct stat st {};
  if (fFd < 0 || ::fstat(fFd, &st) != 0) return -1;
  return qint64(st.st_ctim.tv_sec) * 1000 + st.st_ctim.tv_nsec / 1000000;
}

std::optional<TRecordIdentity> TPosixSharedMemory::identity() const { return fIdentity; }

std::optional<TRecordIdentity> TPosixSharedMemory::identityOf(const std::string& name) {
  return identityOfShm(shmNameOf(name));
}

bool TPosixSharedMemory::kill(const std::string& name, const std::optional<TRecordIdentity>& expected) {
  const std::string semName = semNameOf(name);
  const std::string shmName = shmNameOf(name);
  const int fd = ::shm_open(shmName.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    // A semaphore left without its record is debris of a dead maker; with a record expected, the name has
    // moved on and whatever stands beside it now is not ours to touch.
    if (errno == ENOENT && !expected) ::sem_unlink(semName.c_str());
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || (expected && identityOfStat(st) != *expected)) {
    ::close(fd);
    return false;
  }
  // The semaphore goes first: a maker can only come after the object's name is free, and then makes a fresh one.
  ::sem_unlink(semName.c_str());
  const bool removed = ::shm_unlink(shmName.c_str()) == 0;
  ::close(fd);
  return removed;
}

// ---------------------------------------------------------------------------------------------------------------

QString TRoleLock::folder() {
  const uid_t self = ::geteuid();
  if (self != 0) {
    if (!platform::prepareUserSocketFolder(quint32(self))) return {};
    return platform::userSocketFolder(quint32(self));
  }
  // Root's run folder: made here when missing, and used only while no one else can write to it.
  const QString run = platform::sysrootPath(QStringLiteral("/run/kelvane"));
  const QString folder = run + QStringLiteral("/instance");
  QDir().mkpath(platform::sysrootPath(QStringLiteral("/run")));
  ::mkdir(QFile::encodeName(run).constData(), 0755);
  ::mkdir(QFile::encodeName(folder).constData(), 0700);
  if (!platform::folderOnlyOf(folder, 0)) return {};
  return folder + QLatin1Char('/');
}

TRoleLock::TResult TRoleLock::take() {
  if (fFd >= 0) return TResult::Held;
  const QString place = folder();
  if (place.isEmpty()) return TResult::NoFolder;
  const QByteArray path = QFile::encodeName(place + fName + QStringLiteral(".lock"));
  // Never removed: a lock file unlinked while another start opens it would give two starts two locks.
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return TResult::NoFolder;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
    ::close(fd);
    return TResult::NoFolder;
  }
  int locked;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    const bool busy = errno == EWOULDBLOCK;
    ::close(fd);
    return busy ? TResult::Busy : TResult::NoFolder;
  }
  fFd = fd;
  return TResult::Held;
}

qint64 TRoleLock::holderPid(const QString& name) {
  const QString place = folder();
  if (place.isEmpty()) return -1;
  struct stat st {};
  if (::stat(QFile::encodeName(place + name + QStringLiteral(".lock")).constData(), &st) != 0) return -1;
  // The kernel's own list: "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF"; a waiter's line has
  // "->" after the number.
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return -1;
  // By inode number alone: a stacked file system may name another device there than stat() does.
  const QByteArray inode = ':' + QByteArray::number(quint64(st.st_ino));
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5].endsWith(inode)) return fields[4].toLongLong();
  }
  return -1;
}

void TRoleLock::release() {
  if (fFd < 0) return;
  ::close(fFd);
  fFd = -1;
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

TPosixSharedMemory::TCreate TAppInstanceThread::take(const TRecordOwners& owners) {
  if (fShm) return TPosixSharedMemory::TCreate::Placed;
  auto shm = std::make_unique<TPosixSharedMemory>(toName(fName));
  const qint32 marker = fMarker;
  const TMutexTiming& timing = fTiming;
  const uid_t self = ::geteuid();
  const bool locked = fLock.held();
  // Our own account's record is a dead copy's only while we hold the lock; another account's counts only when
  // `owners` trusts it, and is then left to be judged.
  const auto mayReplace = [self, locked, owners](uid_t owner) {
    return owner == self ? locked : !owners.trusts(owner);
  };
  // The first stamp goes in before the record can be seen, so a new owner is never mistaken for a dead one.
  const auto created = shm->create(
      kRecordSize, recordMode(fName), [marker, &timing](void* data, size_t) { writeRecord(data, marker, timing.nowMs()); },
      mayReplace);
  if (created == TPosixSharedMemory::TCreate::Placed) fShm = std::move(shm);
  return created;
}

void TAppInstanceThread::releaseRecord() { fShm.reset(); }

void TAppInstanceThread::writeRecord(void* data, int marker, qint64 stampMs) {
  auto* bytes = static_cast<unsigned char*>(data);
  std::atomic_ref<std::int32_t>(*reinterpret_cast<std::int32_t*>(bytes)).store(kRecordSize);
  std::atomic_ref<std::int32_t>(*reinterpret_cast<std::int32_t*>(bytes + 4)).store(marker);
  std::atomic_ref<std::int64_t>(*reinterpret_cast<std::int64_t*>(bytes + 8)).store(stampMs);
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
  // An existing record is never taken over: its owner (or the one who removes it as stale) decides.
  if (!fShm && take() != TPosixSharedMemory::TCreate::Placed) {
    requestInterruption();
    return;
  }
  TPosixSharedMemory& shm = *fShm;
  QElapsedTimer sinceStamp;
  sinceStamp.start();
  while (!isInterruptionRequested()) {
    // Asleep until the next stamp is due; stop() wakes it.
    const qint64 left = fTiming.heartbeatMs - sinceStamp.elapsed();
    if (left > 0) fStopSignal.tryAcquire(1, int(left));
    if (isInterruptionRequested()) break;
    if (sinceStamp.elapsed() < fTiming.heartbeatMs) continue;
    // Without the semaphore: the stamp is one atomic word, and a process that died holding the semaphore must
    // never make the owner give its record up.
    if (shm.size() < size_t(kRecordSize)) break;
    writeRecord(shm.data(), fMarker, fTiming.nowMs());
    sinceStamp.restart();
  }
  // As the owner the shared memory removes both names (while they are still ours), unless the owner keeps the
  // record until its stop is done.
  if (!fHoldRecord.load()) fShm.reset();
}

bool TRecordOwners::trusts(qint64 uid) const {
  return uid == 0 || uid == qint64(::geteuid()) || (alsoUid >= 0 && uid == alsoUid);
}

bool TAppInstanceThread::isMutexExists(QString name, const TRecordOwners& owners) {
  TPosixSharedMemory shm(toName(name));
  return shm.attach() && shm.currentSize() >= size_t(kRecordSize) && owners.trusts(shm.ownerUid());
}

qint64 TAppInstanceThread::mutexOwner(QString name) {
  TPosixSharedMemory shm(toName(name));
  if (shm.attach()) return shm.ownerUid();
  // One we may not even read still has an owner, and still holds the name.
  struct stat st {};
  return shmNameStatus(shmNameOf(toName(name)), st) ? qint64(st.st_uid) : -1;
}

bool TAppInstanceThread::isMutexAlive(QString name, int ms, const TMutexTiming& timing, const TRecordOwners& owners,
                                      std::optional<TRecordIdentity>* judged) {
  TPosixSharedMemory shm(toName(name));
  if (judged) judged->reset();
  if (!shm.attach()) return false;
  if (judged) *judged = shm.identity();
  if (!owners.trusts(shm.ownerUid())) return false;
  QElapsedTimer watched;
  watched.start();
  std::optional<qint64> first;
  for (;;) {
    // Taken before the look: a watcher held up past its window (a loaded machine) still looks once more, so an
    // owner that stamped meanwhile is never judged stale unseen.
    const bool windowClosed = watched.elapsed() >= ms;
    // An owner that removed its record has left (its stamp stopped before): no need to watch the rest.
    if (TPosixSharedMemory::identityOf(toName(name)) != shm.identity()) return false;
    const qint64 stamp = shm.stamp();
    if (stamp == 0 && !unstampedRecordIsYoung(shm, timing)) return false;
    if (!first) {
      first = stamp;
    } else if (stamp != 0 && stamp != *first) {
      return true;
    }
    if (windowClosed) return first == 0 && unstampedRecordIsYoung(shm, timing);
    // The owner writes its next stamp a heartbeat after this one: looking before then only costs wake-ups.
    qint64 pause = timing.pollMs;
    if (*first != 0 && stamp == *first) {
      pause = qBound(qint64(timing.pollMs), *first + timing.heartbeatMs - timing.nowMs(), qint64(timing.heartbeatMs));
    }
    // One more look just before the window closes.
    const qint64 left = ms - watched.elapsed() - 1;
    if (left < pause) pause = std::max<qint64>(left, 1);
    QThread::msleep(quint64(pause));
  }
}

bool TAppInstanceThread::isMutexAliveWithin(QString name, int ms, const TMutexTiming& timing,
                                            const TRecordOwners& owners) {
  TPosixSharedMemory shm(toName(name));
  if (!shm.attach() || !owners.trusts(shm.ownerUid())) return false;
  const qint64 stamp = shm.stamp();
  if (stamp == 0) return unstampedRecordIsYoung(shm, timing);
  return timing.nowMs() - stamp <= ms;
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
