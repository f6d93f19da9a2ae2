#pragma once
// Single-instance mutexes. Exclusion between copies of one role of one account rests on a kernel lock (flock) on a
// file in one fixed folder per account that only that account (and root) can write and that no logout removes,
// held for the process's life and released by the kernel at its death. Beside the lock the role publishes a small
// record file with a heartbeat, which its windows and the other roles read; whether its owner runs is told by the
// lock being held, never by the record alone.
#include <QString>
#include <QSemaphore>
#include <QThread>
#include <QtGlobal>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>

// Time-outs and the clock of the single-instance records. The defaults are the production values; tests pass
// shorter ones (and a shifted clock) so that liveness can be checked in milliseconds.
struct TMutexTiming {
  int heartbeatMs = 2000;       // the owner rewrites its stamp this often
  int pollMs = 200;             // sleep between looks at a stamp that is due to move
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

// The exclusion lock of one role of an account: an flock on "<name>.lock" in that account's instance folder. Root's
// is <sysroot>/run/kelvane/instance (0755: every account reads the daemon's records there, only root writes); a
// user's is "<home>/.local/share/Kelvane Host/instance" (0700), the home taken from the account's entry (below the
// sysroot in tests), never from the environment or the runtime folder, so every process of the user finds the
// same folder however it was started, and no logout removes it. Nobody else can create, hold or remove a file
// there, and the kernel releases the lock when the holder dies, however it dies. Lock files stay after a stop:
// one unlinked while another start opens it would give two starts two locks.
class TRoleLock {
 public:
  enum class TResult { Held, Busy, NoFolder };
  explicit TRoleLock(QString name) : fName(std::move(name)) {}
  ~TRoleLock() { release(); }
  TRoleLock(const TRoleLock&) = delete;
  TRoleLock& operator=(const TRoleLock&) = delete;

  // Held: this process is the only copy of the role; Busy: another copy holds it; NoFolder: no folder only this
  // account can write (a home missing, or one that others can write) or no lock file could be opened there.
  TResult take();
  bool held() const { return fFd >= 0; }
  void release();
  // The folder of this account's locks and records, ending in "/" (made when missing); empty when there is none
  // to use.
  static QString folder();
  // The instance folder of `uid` as its roles make it, ending in "/", when it exists and only that account (and
  // root) can write it; empty otherwise. Nothing is made.
  static QString folderOf(quint32 uid);
  // Where `uid`'s instance folder is (whether it exists or not), ending in "/"; empty when the account is unknown.
  static QString placeOf(quint32 uid);
  // The process that holds `name`'s lock of account `uid` (this process's by default); -1 when none does. Only the
  // holder its own record names counts, and only with its line of /proc/locks for the lock file's inode on the
  // device the record names: another file's lock, whatever its number, never counts. Without a record (one a full
  // disk holds back) only a lock on the lock file itself, by the device and inode stat() gives, counts. Anyone may
  // look: the folder is searchable, root's records readable and /proc/locks readable.
  static qint64 holderPid(const QString& name, qint64 uid = -1);
  // The device of the held lock as the kernel lists it (major << 20 | minor, read from this process's own
  // descriptor); 0 when not held or not listed.
  quint32 listedDevice() const { return fListedDevice; }
  // Why the last take() found no folder or lock file to use, in words for the person; empty after Held or Busy.
  const QString& problem() const { return fProblem; }

 private:
  QString fName;
  int fFd = -1;
  quint32 fListedDevice = 0;
  QString fProblem;
};

// One published record: the file "<name>" (uid-suffixed for every name but the machine-wide record's, and made
// unique to the sysroot) in an account's instance folder (TRoleLock). The owner writes it complete under a passing
// name and puts it in place in one step; readers open it only as a regular file of that account, with no link
// followed and no open that can block, and read it through the descriptor.
class TPosixSharedMemory {
 public:
  // `ownerUid`: whose folder and name; this process's account when negative.
  explicit TPosixSharedMemory(const std::string& name, qint64 ownerUid = -1);
  ~TPosixSharedMemory();
  TPosixSharedMemory(const TPosixSharedMemory&) = delete;
  TPosixSharedMemory& operator=(const TPosixSharedMemory&) = delete;

  // How create() went: Placed (the record is at its name), Occupied (a record `mayReplace` refuses is there: its
  // owner decides), Refused (something there we may not move), Failed (no folder, or the record could not be
  // written: a full disk fails here, errno says why).
  enum class TCreate { Placed, Occupied, Refused, Failed };
  // Writes the record whole (`initialise` fills it) under a passing name in this account's folder, and only then
  // puts it at its name in one step, so nobody ever sees it unsized or unstamped. What stands at the name is
  // replaced when `mayReplace(owner uid)` allows it (without, nothing is replaced). Only for this account's
  // own records.
  TCreate create(size_t size, mode_t mode, const std::function<void(void* data, size_t size)>& initialise = {},
                 const std::function<bool(uid_t owner)>& mayReplace = {});
  // Opens an existing record to read, also an empty one (size() 0): only a regular file of the expected account,
  // in a folder only that account can write.
  bool attach();
  // Closes; the owner also removes the name while it still stands for its own record (never a successor's).
  // True when every needed step succeeded.
  bool detach();
  // Rewrites the owner's record in place (its room was written at creation, so this never needs new room).
  bool write(const void* data, size_t size);
  // Reads `size` bytes from the record's start through the descriptor; false when it holds fewer.
  bool read(void* data, size_t size) const;
  // The stamp of the record now (a read through the descriptor); 0 when it has none.
  qint64 stamp() const;
  // The record's size now.
  size_t currentSize() const;

  size_t size() const { return fSize; }
  // The uid that owns the attached or created record; -1 when none is.
  qint64 ownerUid() const { return fFd >= 0 ? fOwnerUid : -1; }
  // When the record was made (its status-change time), in ms since the epoch; -1 when unknown.
  qint64 createdAtMs() const;
  // The record attached or created; empty when none is.
  std::optional<TRecordIdentity> identity() const;
  // The full path of the record's name; empty when the account has no folder.
  std::string path() const { return fPath; }
  // The object `name` of account `ownerUid` stands for now; empty when there is none.
  static std::optional<TRecordIdentity> identityOf(const std::string& name, qint64 ownerUid = -1);

  // Removes a record of this account (root: of account `ownerUid`). With `expected`, only that object is
  // removed: when the name stands for another one by then (or for none), nothing is removed and the result is false.
  static bool kill(const std::string& name, const std::optional<TRecordIdentity>& expected = std::nullopt,
                   qint64 ownerUid = -1);

 private:
  std::string fName;
  std::string fPath;
  qint64 fAccount = -1;
  int fFd = -1;
  size_t fSize = 0;
  bool fOwner = false;
  qint64 fOwnerUid = -1;
  std::optional<TRecordIdentity> fIdentity;
};

// The owner's exclusion lock and heartbeat thread, plus the static operations everybody else uses to look at a
// mutex. claim() takes the lock: only a process that holds it runs on. take() then publishes the record (on the
// caller's thread, or by the thread when it starts without; the thread keeps trying while the lock is held and the
// record cannot be written, as on a full disk). The thread removes its record when it ends unless the
// owner holds it (holdRecord); a held record goes with the object, and only while the name still stands for it.
// The lock goes last, with the object.
class TAppInstanceThread : public QThread {
  Q_OBJECT
 public:
  TAppInstanceThread(QString name, int marker, TMutexTiming timing = {});
  ~TAppInstanceThread() override;

  // Takes the exclusion lock of this role of this account (see TRoleLock).
  TRoleLock::TResult claim();
  // How start() went: Runs (the lock is ours and no trusted other account's copy runs), Busy (another copy of this
  // account holds the lock), OtherAccount (a trusted other account's copy of the machine-wide role runs), NoFolder
  // (see TRoleLock::take; errno says why when it can).
  enum class TStart { Runs, Busy, OtherAccount, NoFolder };
  // A role's whole start: claims the lock, publishes the record (a record that cannot be written yet, on a full
  // disk, follows from the thread once it can be: publishFailure() says why), and only then looks at the other
  // account's copy of the machine-wide role, so of two starts at once at least one sees the other. On a tie the
  // root side waits for the other's decision (the other declines on seeing it) and looks again. Ends with the lock
  // and record given up unless the result is Runs; the thread is not started.
  TStart startRole(const TRecordOwners& owners = {});
  // The errno of the last record that could not be published; 0 when it was.
  int publishFailure() const { return fPublishFailure; }
  // Why the lock could not be taken (NoFolder), naming the folder.
  const QString& lockProblem() const { return fLock.problem(); }
  // Publishes the record with its first stamp in this account's folder. Whatever stands at the name there is a
  // dead copy's once the lock is held, and is replaced; without the lock nothing is (Occupied). Failed: no folder,
  // or the record could not be written (errno says why). Called before start().
  TPosixSharedMemory::TCreate take();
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

  // Size, marker and stamp (16 bytes, rewritten by the heartbeat), then the holder: its pid (negative while its
  // start still looks whether it may run) and the device its lock is listed under.
  static constexpr int kRecordSize = 24;
  static constexpr int kStampedSize = 16;
  static constexpr int kMarker = 70884;

  // Each look counts only records of the accounts `owners` trusts: this account's, and for the machine-wide name
  // root's and the one more uid a caller names. A record counts as alive while its owner holds the role's lock.
  // A record its maker has written (an empty one was left by a start killed making it).
  static bool isMutexExists(QString name, const TRecordOwners& owners = {});
  // True when a trusted account's record is there and its owner holds the role's lock (the kernel tells: nothing
  // is watched, `ms` and `timing` are kept for callers that once waited). `judged` receives the record looked at
  // last (empty when there was none).
  static bool isMutexAlive(QString name, int ms, const TMutexTiming& timing = {}, const TRecordOwners& owners = {},
                           std::optional<TRecordIdentity>* judged = nullptr);
  // The same look (the lock decides, not the stamp's age).
  static bool isMutexAliveWithin(QString name, int ms, const TMutexTiming& timing = {},
                                 const TRecordOwners& owners = {});
  // Whether another trusted account's copy of the machine-wide role holds its lock (root's daemon for a user's
  // agent; the console user's agent for the daemon). Per-user names carry their user, so no other account's
  // copy can stand for them.
  static bool heldByOtherAccount(QString name, const TRecordOwners& owners = {});
  // The uid that owns this account's record of `name`; -1 when there is none.
  static qint64 mutexOwner(QString name);
  // Removes this account's record (with `judged`, only that object; see TPosixSharedMemory::kill). True when no
  // record is left under the name. Only for a record of a dead owner, or one of this account's while its lock is held.
  static bool killMutex(QString name, const std::optional<TRecordIdentity>& judged = std::nullopt);
  static QString correctMutexName(QString name);
  static QString getCurrentUserName();

  // The machine-wide record is readable by every user (trays and settings clients of all users look at it);
  // per-user records are private to their user.
  static mode_t recordMode(const QString& name);
  // The stamped part of the record: size, marker, stamp (host byte order).
  static void writeRecord(void* data, int marker, qint64 stampMs);
  // The holder part (bytes 16 to 24): pid, negative while the start is undecided, and the lock's listed device.
  static void writeHolder(void* data, qint32 pid, quint32 listedDevice);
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
  bool fDecided = true;
  int fPublishFailure = 0;
};
