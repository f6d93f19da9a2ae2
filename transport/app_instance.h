#pragma once
// Single-instance mutexes: a small named shared-memory record with a heartbeat, and a named semaphore beside it.
// A crashed owner never blocks the next start, because a record whose stamp stops moving counts as stale. The
// stamp is written and read as one atomic word without the semaphore, so no process that dies holding the
// semaphore can stop the owner's heartbeat or hide a live owner; the semaphore only lets a remover see a holder.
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
  int lockTimeoutMs = 1000;     // a remover waits this long for a held semaphore: longer means a dead holder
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

// Thin layer over one named shared-memory object ("/" + name) and its named semaphore ("/sem_" + name).
// The names are made unique to the sysroot, so parallel test runs never meet, and every name but the
// machine-wide record's carries the uid of the process that uses it.
class TPosixSharedMemory {
 public:
  explicit TPosixSharedMemory(const std::string& name);
  ~TPosixSharedMemory();
  TPosixSharedMemory(const TPosixSharedMemory&) = delete;
  TPosixSharedMemory& operator=(const TPosixSharedMemory&) = delete;

  // Creates the object exclusively with `mode` (false when the name exists: somebody else holds it or must first
  // remove it), sizes and maps it, lets `initialise` fill the mapping, and then opens or creates the semaphore.
  // A record seen before it is sized or stamped is judged by its age. A semaphore at the name that is not our
  // account's (anyone can put a file there) is not used, and the record stands without one (hasSemaphore()).
  bool create(size_t size, mode_t mode, const std::function<void(void* data, size_t size)>& initialise = {});
  // Opens an existing record, also an empty one (size() 0: its maker has not sized it, or died first). Without
  // write permission on it (a machine-wide record of another user) the mapping is read-only; readOnly() says so.
  // The semaphore is used only when it is the record owner's own.
  bool attach();
  // Unmaps and closes; the owner also removes both names while they still stand for its own object (never a
  // successor's that took the name after someone else removed ours). True when every needed step succeeded.
  bool detach();
  // Maps the object again when it has grown since it was attached: one attached while its maker had not sized it
  // yet would otherwise never show the stamp written since.
  void followSize();
  // Takes the semaphore, waiting at most `timeoutMs`; false on time-out, failure or no semaphore.
  bool lock(int timeoutMs = TMutexTiming{}.lockTimeoutMs);
  bool unlock();

  void* data() const { return fData; }
  size_t size() const { return fSize; }
  bool readOnly() const { return fReadOnly; }
  bool hasSemaphore() const { return fSem != nullptr; }
  // The uid that owns the attached or created object; -1 when none is.
  qint64 ownerUid() const { return fOwnerUid; }
  // When the object was made (its status-change time), in ms since the epoch; -1 when unknown.
  qint64 createdAtMs() const;
  // The object attached or created; empty when none is.
  std::optional<TRecordIdentity> identity() const;
  // The object `name` stands for now; empty when there is none.
  static std::optional<TRecordIdentity> identityOf(const std::string& name);

  // Removes a record nobody holds. A semaphore still held after `lockTimeoutMs` belongs to a dead process and
  // does not keep the record; one that is not the record owner's own is not waited on, only removed with it.
  // With `expected`, only that object is removed: when the name stands for another one by then (or for none),
  // nothing is removed and the result is false.
  static bool kill(const std::string& name, int lockTimeoutMs = TMutexTiming{}.lockTimeoutMs,
                   const std::optional<TRecordIdentity>& expected = std::nullopt);

 private:
  std::string fShmName;
  std::string fSemName;
  int fFd = -1;
  void* fData = nullptr;
  size_t fSize = 0;
  sem_t* fSem = nullptr;
  bool fOwner = false;
  bool fReadOnly = false;
  qint64 fOwnerUid = -1;
  std::optional<TRecordIdentity> fIdentity;
};

// The owner's heartbeat thread, plus the static operations everybody else uses to look at a mutex.
// The record is made exclusively, by take() on the caller's thread (or by the thread when it starts without):
// only a process that took it runs on. The thread removes its record when it ends unless the owner holds it
// (holdRecord); a held record goes with the object, and only while the name still stands for it.
class TAppInstanceThread : public QThread {
  Q_OBJECT
 public:
  TAppInstanceThread(QString name, int marker, TMutexTiming timing = {});
  ~TAppInstanceThread() override;

  // Makes the record with its first stamp; false when the name is taken (alive or stale: the caller judges it
  // again) or cannot be made. Called before start().
  bool take();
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
  // left under the name.
  static bool killMutex(QString name, const TMutexTiming& timing = {},
                        const std::optional<TRecordIdentity>& judged = std::nullopt);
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
  std::unique_ptr<TPosixSharedMemory> fShm;
  std::atomic<bool> fHoldRecord{false};
};
