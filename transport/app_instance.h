#pragma once
// Single-instance mutexes. Exclusion between copies of one role of one account rests on a kernel lock (flock) on a
// file in a folder only that account can write, held for the process's life and released by the kernel at its
// death. Beside it the role publishes a small named shared-memory record with a heartbeat, and a named semaphore,
// which other processes read (any account can make files at those names, so they never decide exclusion).
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <semaphore.h>
#include <string>
#include <sys/types.h>

// Time-outs and the clock of the single-instance records. The defaults are the production values; tests pass
// shorter ones (and a shifted clock) so that liveness can be checked in milliseconds.
struct TMutexTiming {
  int heartbeatMs = 2000;       // the owner rewrites its stamp this often
  int pollMs = 200;             // sleep between looks at a stamp that is due to move
  int lockTimeoutMs = 1000;     // lock() waits this long for the published semaphore
  int zeroStampGraceMs = 5000;  // a record not stamped yet counts as alive this long after it was made
  std::function<qint64()> clock;  // milliseconds since the Unix epoch; empty = the system clock

  qint64 nowMs() const;
};

// Whose single-instance records count. A record made by any other account never stops a role and never shows a
// host that is not there: only root's and our own count, and one more uid a caller may name (the daemon names
// the console user, whose agent it must not run beside).
struct TRecordOwners {
  qint64 alsoUid = -1;
  bool trusts(qint64 uid) const;
};

// Which object a record name stood for when it was looked at: a removal checks the name still stands for it, so a
// record made meanwhile by someone else is never taken away with the one judged.
struct TRecordIdentity {
  quint64 device = 0;
  quint64 inode = 0;
  bool operator==(const TRecordIdentity&) const = default;
};

// The exclusion lock of one role of this account: an flock on "<name>.lock" in root's run folder
// (<sysroot>/run/kelvane/instance, 0700) for root, in the user's own socket folder for anyone else. Nobody else can
// create, hold or remove that file, and the kernel releases the lock when the holder dies, however it dies.
class TRoleLock {
 public:
  enum class TResult { Held, Busy, NoFolder };
  explicit TRoleLock(QString name) : fName(std::move(name)) {}
  ~TRoleLock() { release(); }
  TRoleLock(const TRoleLock&) = delete;
  TRoleLock& operator=(const TRoleLock&) = delete;

  // Held: this process is the only copy of the role; Busy: another copy holds it; NoFolder: no folder only this
  // account can write (one of another account's at the name) or no lock file could be opened there.
  TResult take();
  bool held() const { return fFd >= 0; }
  void release();
  // The folder of this account's locks, ending in "/" (made when missing); empty when there is none to use.
  static QString folder();
  // The process that holds `name`'s lock, as the kernel lists it; -1 when none does.
  static qint64 holderPid(const QString& name);

 private:
  QString fName;
  int fFd = -1;
};

// Thin layer over one named shared-memory object ("/" + name) and its named semaphore ("/sem_" + name).
// The names are made unique to the sysroot, so parallel test runs never meet, and every name but the
// machine-wide record's carries the uid of the process that uses it.
class TPosixSharedMemory {
 public:
  explicit TPosixSharedMemory(const std::string& name);
  ~TPosixSharedMemory();
  TPosixSharedMemory(const TPosixSharedMemory&) = delete;
  TPosixSharedMemory& operator=(const TPosixSharedMemory&) = delete;

  // How create() went: Placed (the record is at its name), Occupied (a record `mayReplace` refuses is there:
  // its owner decides), Refused (another account's object is there and we may not replace it), Failed.
  enum class TCreate { Placed, Occupied, Refused, Failed };
  // Makes the object under a passing name, sizes and maps it, lets `initialise` fill the mapping, and only then
  // puts it at its name in one step, so nobody ever sees it unsized or unstamped. What stands at the name is
  // exchanged out and removed when `mayReplace(owner uid)` allows it (without, nothing is replaced); the same is
  // done with the semaphore, which goes without one when another account's object holds its name.
  TCreate create(size_t size, mode_t mode, const std::function<void(void* data, size_t size)>& initialise = {},
                 const std::function<bool(uid_t owner)>& mayReplace = {});
  // Opens an existing record to read, also an empty one (size() 0). It is read through its descriptor, never
  // mapped: its owner may cut it at any moment, and a mapping past its end would end the reader. The semaphore
  // is opened only when it is the record owner's own.
  bool attach();
  // Unmaps and closes; the owner also removes both names while they still stand for its own object (never a
  // successor's that took the name after someone else removed ours). True when every needed step succeeded.
  bool detach();
  // The stamp of the record now (the owner's mapping, or a read of an attached one); 0 when it has none.
  qint64 stamp() const;
  // The record's size now.
  size_t currentSize() const;
  // Takes the semaphore, waiting at most `timeoutMs`; false on time-out, failure or no semaphore.
  bool lock(int timeoutMs = TMutexTiming{}.lockTimeoutMs);
  bool unlock();

  void* data() const { return fData; }
  size_t size() const { return fSize; }
  bool hasSemaphore() const { return fSem != nullptr; }
  // The uid that owns the attached or created object; -1 when none is.
  qint64 ownerUid() const { return fOwnerUid; }
  // When the object was made (its status-change time), in ms since the epoch; -1 when unknown.
  qint64 createdAtMs() const;
  // The object attached or created; empty when none is.
  std::optional<TRecordIdentity> identity() const;
  // The object `name` stands for now; empty when there is none.
  static std::optional<TRecordIdentity> identityOf(const std::string& name);

  // Removes a record and the semaphore beside it. No semaphore is ever waited on (anyone may change the file
  // behind it). With `expected`, only that object is removed: when the name stands for another one by then (or
  // for none), nothing is removed and the result is false.
  static bool kill(const std::string& name, const std::optional<TRecordIdentity>& expected = std::nullopt);

 private:
  std::string fShmName;
  std::string fSemName;
  int fFd = -1;
  void* fData = nullptr;
  size_t fSize = 0;
  sem_t* fSem = nullptr;
  std::optional<TRecordIdentity> fSemIdentity;
  bool fOwner = false;
  qint64 fOwnerUid = -1;
  std::optional<TRecordIdentity> fIdentity;
};

// The owner's exclusion lock and heartbeat thread, plus the static operations everybody else uses to look at a
// mutex. claim() takes the lock: only a process that holds it runs on. take() then publishes the record (on the
// caller's thread, or by the thread when it starts without). The thread removes its record when it ends unless the
// owner holds it (holdRecord); a held record goes with the object, and only while the name still stands for it.
// The lock goes last, with the object.
class TAppInstanceThread : public QThread {
  Q_OBJECT
 public:
  TAppInstanceThread(QString name, int marker, TMutexTiming timing = {});
  ~TAppInstanceThread() override;

  // Takes the exclusion lock of this role of this account (see TRoleLock).
  TRoleLock::TResult claim();
  // Publishes the record with its first stamp. A record of our own account at the name is a dead copy's once the
  // lock is held, and is replaced; so is anything of an account `owners` does not trust. Occupied: a trusted
  // other account's record is there (the caller judges it); Refused: another account's object we may not replace.
  // Called before start().
  TPosixSharedMemory::TCreate take(const TRecordOwners& owners = {});
  bool taken() const { return fShm != nullptr; }
  // Keeps the record when the thread ends: the stamp stops moving, and the record is released later
  // (releaseRecord or the destructor). A stopping host holds its record until its listeners are closed.
  void holdRecord() { fHoldRecord = true; }
  // Removes the record if it is still ours. Only after the thread has ended.
  void releaseRecord();

  // Asks the thread to end and wakes it. (A bare requestInterruption is noticed at the next stamp.)
  void stop();

  static const QString Mutex_VYX_Global_Host_Agent;
  static const QString Mutex_VYX_User_Agent;
  static const QString Mutex_VYX_User_Config;
  static const QString Mutex_VYX_User_Tray;

  static const QString Ipc_VYX_Host;
  static const QString Ipc_VYX_User_Agent;
  static const QString Ipc_VYX_Config_Settings;
  static const QString Ipc_VYX_Session_Agent;

  static constexpr int kRecordSize = 16;
  static constexpr int kMarker = 70884;

  // Each look counts only a record whose owner `owners` trusts.
  // A record its maker has sized (an empty one is still being made, or was left by a start killed making it).
  static bool isMutexExists(QString name, const TRecordOwners& owners = {});
  // True when the owner's stamp is seen to move within `ms`. A record removed while it is watched is not alive.
  // `judged` receives the object that was watched (empty when there was none).
  static bool isMutexAlive(QString name, int ms, const TMutexTiming& timing = {}, const TRecordOwners& owners = {},
                           std::optional<TRecordIdentity>* judged = nullptr);
  // True when the stored stamp is at most `ms` old.
  static bool isMutexAliveWithin(QString name, int ms, const TMutexTiming& timing = {},
                                 const TRecordOwners& owners = {});
  // The uid that owns the record of `name`; -1 when there is none.
  static qint64 mutexOwner(QString name);
  // Removes the record (with `judged`, only that object; see TPosixSharedMemory::kill). True when no record is
  // left under the name. Only for a record judged dead, or one of this account's while its lock is held.
  static bool killMutex(QString name, const std::optional<TRecordIdentity>& judged = std::nullopt);
  static QString correctMutexName(QString name);
  static QString getCurrentUserName();

  // The machine-wide record is readable by every user (trays and settings clients of all users look at it);
  // per-user records are private to their user.
  static mode_t recordMode(const QString& name);
  // The 16-byte record: size, marker, stamp (host byte order).
  static void writeRecord(void* data, int marker, qint64 stampMs);
  static qint64 readStamp(const void* data);

 protected:
  void run() override;

 private:
  QString fName;
  qint32 fMarker;
  TMutexTiming fTiming;
  QSemaphore fStopSignal{0};
  TRoleLock fLock;
  std::unique_ptr<TPosixSharedMemory> fShm;
  std::atomic<bool> fHoldRecord{false};
};
