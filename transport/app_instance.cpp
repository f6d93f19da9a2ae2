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
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/sysroot.h"

qint64 TMutexTiming::nowMs() const {
  return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

namespace {

// The process's file-creation mask is never touched: other threads create files and folders at the same time,
// and a mask cleared for a moment would leave those open to everyone. Modes are set on the objects instead.

#ifdef __linux__
// A named semaphore has no descriptor to change its mode through; on Linux it is the file "sem.<name>" in the
// shared-memory folder. Opened without following links, and changed only when it is a regular file of ours.
void setSemaphoreMode(const std::string& semName, mode_t mode) {
  const std::string path = "/dev/shm/sem." + semName.substr(1);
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
// The owner of a named semaphore: on Linux its file "sem.<name>" in the shared-memory folder, looked at itself.
std::optional<uid_t> semaphoreOwner(const std::string& semName) {
  struct stat st {};
  if (::lstat(("/dev/shm/sem." + semName.substr(1)).c_str(), &st) != 0) return std::nullopt;
  return st.st_uid;
}
#else
std::optional<uid_t> semaphoreOwner(const std::string&) { return std::nullopt; }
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

// Reads the stamp of an attached record by one atomic load, never under the semaphore: the owner stores it
// atomically, and a reader that died holding the semaphore would otherwise take every later look with it.
qint64 readAttachedStamp(const TPosixSharedMemory& shm) {
  return shm.size() >= size_t(TAppInstanceThread::kRecordSize) ? TAppInstanceThread::readStamp(shm.data()) : 0;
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

bool TPosixSharedMemory::create(size_t size, mode_t mode, const std::function<void(void*, size_t)>& initialise) {
  if (fData != nullptr || fFd >= 0) return false;
  fFd = ::shm_open(fShmName.c_str(), O_CREAT | O_RDWR, mode);
  if (fFd < 0) return false;
  // An object another account made (and left writable) is never taken over: its maker could rewrite the stamp.
  struct stat st {};
  if (::fstat(fFd, &st) != 0 || st.st_uid != ::geteuid()) {
    ::close(fFd);
    fFd = -1;
    return false;
  }
  // The mask narrowed the mode at creation.
  if ((st.st_mode & 07777) != mode) ::fchmod(fFd, mode);
  fOwnerUid = st.st_uid;
  void* mapped = MAP_FAILED;
  if (::ftruncate(fFd, off_t(size)) == 0 && size > 0) {
    mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fFd, 0);
  }
  if (mapped == MAP_FAILED) {
    ::close(fFd);
    fFd = -1;
    return false;
  }
  fData = mapped;
  fSize = size;
  fReadOnly = false;
  if (initialise) initialise(fData, fSize);
  fSem = ::sem_open(fSemName.c_str(), O_CREAT, mode, 1u);
  if (fSem != SEM_FAILED) setSemaphoreMode(fSemName, mode);
  // Nor a semaphore another account made: it could hold it for ever.
  if (fSem != SEM_FAILED && semaphoreOwner(fSemName).value_or(::geteuid()) != ::geteuid()) {
    ::sem_close(fSem);
    fSem = SEM_FAILED;
  }
  if (fSem == SEM_FAILED) {
    fSem = nullptr;
    ::munmap(fData, fSize);
    fData = nullptr;
    fSize = 0;
    ::close(fFd);
    fFd = -1;
    return false;
  }
  fOwner = true;
  return true;
}

bool TPosixSharedMemory::attach() {
  if (fData != nullptr || fFd >= 0) return false;
  bool readOnly = false;
  int fd = ::shm_open(fShmName.c_str(), O_RDWR, 0);
  if (fd < 0 && errno == EACCES) {
    fd = ::shm_open(fShmName.c_str(), O_RDONLY, 0);
    readOnly = true;
  }
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size <= 0) {
    ::close(fd);
    return false;
  }
  const size_t size = size_t(st.st_size);
  void* mapped = ::mmap(nullptr, size, readOnly ? PROT_READ : PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (mapped == MAP_FAILED) {
    ::close(fd);
    return false;
  }
  sem_t* sem = ::sem_open(fSemName.c_str(), 0);
  if (sem == SEM_FAILED) {
    // EACCES: the semaphore is there but belongs to another user's machine-wide record; reading needs no lock.
    if (!(readOnly && errno == EACCES)) {
      ::munmap(mapped, size);
      ::close(fd);
      return false;
    }
    sem = nullptr;
  } else if (semaphoreOwner(fSemName).value_or(st.st_uid) != st.st_uid) {
    // A semaphore someone else put beside the record is not the record's: the stamp is read without it.
    ::sem_close(sem);
    sem = nullptr;
  }
  fFd = fd;
  fOwnerUid = st.st_uid;
  fData = mapped;
  fSize = size;
  fSem = sem;
  fReadOnly = readOnly;
  return true;
}

bool TPosixSharedMemory::detach() {
  bool ok = true;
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
  if (fOwner) {
    ok = ::shm_unlink(fShmName.c_str()) == 0 && ok;
    ok = ::sem_unlink(fSemName.c_str()) == 0 && ok;
    fOwner = false;
  }
  fReadOnly = false;
  fOwnerUid = -1;
  return ok;
}

bool TPosixSharedMemory::lock(int timeoutMs) { return fSem != nullptr && waitSemaphore(fSem, timeoutMs) == 0; }

bool TPosixSharedMemory::unlock() { return fSem != nullptr && ::sem_post(fSem) == 0; }

qint64 TPosixSharedMemory::createdAtMs() const {
  struct stat st {};
  if (fFd < 0 || ::fstat(fFd, &st) != 0) return -1;
  return qint64(st.st_ctim.tv_sec) * 1000 + st.st_ctim.tv_nsec / 1000000;
}

bool TPosixSharedMemory::kill(const std::string& name, int lockTimeoutMs) {
  const std::string semName = semNameOf(name);
  sem_t* sem = ::sem_open(semName.c_str(), 0);
  if (sem == SEM_FAILED) return false;
  const int waited = waitSemaphore(sem, lockTimeoutMs);
  if (waited == 0) {
    ::sem_post(sem);
  } else if (waited != ETIMEDOUT) {
    ::sem_close(sem);
    return false;
  }
  ::sem_close(sem);
  ::sem_unlink(semName.c_str());
  const std::string shmName = shmNameOf(name);
  const int fd = ::shm_open(shmName.c_str(), O_RDWR, 0);
  if (fd < 0) return false;
  ::close(fd);
  return ::shm_unlink(shmName.c_str()) == 0;
}

// ---------------------------------------------------------------------------------------------------------------

const QString TAppInstanceThread::Mutex_VYX_Global_Host_Agent = QStringLiteral("vyx_global_host_agent");
const QString TAppInstanceThread::Mutex_VYX_User_Agent = QStringLiteral("vyx_user_agent_");
const QString TAppInstanceThread::Mutex_VYX_User_Config = QStringLiteral("vyx_user_config_");
const QString TAppInstanceThread::Mutex_VYX_User_Tray = QStringLiteral("vyx_user_tray_");

const QString TAppInstanceThread::Ipc_VYX_Host = QStringLiteral("vyx_ipc_host_");
const QString TAppInstanceThread::Ipc_VYX_User_Agent = QStringLiteral("vyx_ipc_user_agent_");
const QString TAppInstanceThread::Ipc_VYX_Config_Settings = QStringLiteral("vyx_ipc_config_settings_");
const QString TAppInstanceThread::Ipc_VYX_Session_Agent = QStringLiteral("user_agent_");

TAppInstanceThread::TAppInstanceThread(QString name, int marker, TMutexTiming timing)
    : fName(std::move(name)), fMarker(marker), fTiming(std::move(timing)) {}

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
  if (mutexOwner(fName) >= 0) {
    requestInterruption();
    return;
  }
  TPosixSharedMemory shm(toName(fName));
  if (shm.attach()) shm.detach();
  const qint32 marker = fMarker;
  const TMutexTiming& timing = fTiming;
  // The first stamp goes in before the record can be seen, so a new owner is never mistaken for a dead one.
  const bool created = shm.create(kRecordSize, recordMode(fName), [marker, &timing](void* data, size_t) {
    writeRecord(data, marker, timing.nowMs());
  });
  if (!created) {
    requestInterruption();
    return;
  }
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
  // Leaving scope detaches; as the owner the shared memory removes both names.
}

bool TRecordOwners::trusts(qint64 uid) const {
  return uid == 0 || uid == qint64(::geteuid()) || (alsoUid >= 0 && uid == alsoUid);
}

bool TAppInstanceThread::isMutexExists(QString name, const TRecordOwners& owners) {
  TPosixSharedMemory shm(toName(name));
  return shm.attach() && owners.trusts(shm.ownerUid());
}

qint64 TAppInstanceThread::mutexOwner(QString name) {
  TPosixSharedMemory shm(toName(name));
  return shm.attach() ? shm.ownerUid() : -1;
}

bool TAppInstanceThread::isMutexAlive(QString name, int ms, const TMutexTiming& timing, const TRecordOwners& owners) {
  TPosixSharedMemory shm(toName(name));
  if (!shm.attach() || !owners.trusts(shm.ownerUid())) return false;
  QElapsedTimer watched;
  watched.start();
  std::optional<qint64> first;
  for (;;) {
    if (watched.elapsed() >= ms) return first == 0 && unstampedRecordIsYoung(shm, timing);
    const qint64 stamp = readAttachedStamp(shm);
    if (stamp == 0 && !unstampedRecordIsYoung(shm, timing)) return false;
    if (!first) {
      first = stamp;
    } else if (stamp != 0 && stamp != *first) {
      return true;
    }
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
  const qint64 stamp = readAttachedStamp(shm);
  if (stamp == 0) return unstampedRecordIsYoung(shm, timing);
  return timing.nowMs() - stamp <= ms;
}

bool TAppInstanceThread::killMutex(QString name, const TMutexTiming& timing) {
  if (mutexOwner(name) < 0) return true;
  return TPosixSharedMemory::kill(toName(name), timing.lockTimeoutMs);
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
