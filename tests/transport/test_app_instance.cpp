#include <gtest/gtest.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/sysroot.h"
#include "tests/common/account_home.h"
#include "tests/common/full_disk.h"
#include "tests/common/test_support.h"
#include "transport/app_instance.h"

namespace {

// Heartbeats every 50 ms.
TMutexTiming fastTiming() {
  TMutexTiming timing;
  timing.heartbeatMs = 50;
  timing.pollMs = 10;
  return timing;
}

// The file name of a record: every name but the machine-wide record's carries the user's uid.
std::string systemName(const QString& name, uid_t uid = ::geteuid()) {
  const QString own = name == TAppInstanceThread::Mutex_VYX_Global_Host_Agent ? name : name + QString("_u%1").arg(uid);
  return platform::sysrootName(own).toStdString();
}
// Where an account keeps a record.
std::string recordFile(const QString& name, uid_t uid = ::geteuid()) {
  return TRoleLock::placeOf(uid).toStdString() + systemName(name, uid);
}

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

mode_t fileMode(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

bool waitFor(const std::function<bool()>& condition, int ms = 20000) {
  QDeadlineTimer deadline(ms);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(5);
  }
  return true;
}

// An owner in this process, stopped the way owners stop it.
class Owner {
 public:
  // Takes the lock as a role does; where another owner in this process holds it already, runs on without.
  Owner(const QString& name, const TMutexTiming& timing) : fThread(name, TAppInstanceThread::kMarker, timing) {
    fThread.claim();
    fThread.start(QThread::InheritPriority);
  }
  ~Owner() { stop(); }
  void stop() {
    fThread.stop();
    fThread.wait();
  }
  TAppInstanceThread& thread() { return fThread; }

 private:
  TAppInstanceThread fThread;
};

// A record written by hand, as a killed owner leaves it: there, with no lock held.
bool leaveRecord(const QString& name) {
  TPosixSharedMemory shm(name.toStdString());
  if (shm.create(TAppInstanceThread::kRecordSize, 0600, [](void* data, size_t) {
        TAppInstanceThread::writeRecord(data, TAppInstanceThread::kMarker, QDateTime::currentMSecsSinceEpoch());
      }) != TPosixSharedMemory::TCreate::Placed) {
    return false;
  }
  // Closed without removing it.
  const std::string path = shm.path();
  const std::string aside = path + ".keep";
  if (::link(path.c_str(), aside.c_str()) != 0) return false;
  shm.detach();
  return ::rename(aside.c_str(), path.c_str()) == 0;
}

QString readLine(QProcess& process, int ms = 30000) {
  QDeadlineTimer deadline(ms);
  while (!process.canReadLine()) {
    if (deadline.hasExpired() || !process.waitForReadyRead(int(qMax<qint64>(deadline.remainingTime(), 1)))) {
      if (!process.canReadLine()) return process.state() == QProcess::NotRunning ? QString::fromLocal8Bit(process.readAll()).trimmed() : QString();
    }
  }
  return QString::fromLocal8Bit(process.readLine()).trimmed();
}

QString runHelper(const QStringList& arguments) {
  QProcess process;
  process.start(APP_INSTANCE_HELPER, arguments);
  if (!process.waitForStarted()) return "not started";
  process.closeWriteChannel();
  const QString line = readLine(process);
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return "hung: " + line;
  }
  return line;
}

}  // namespace

// ---- the record ------------------------------------------------------------------------------------------------

TEST(AppInstanceRecord, IsWrittenWholeWithItsStampInTheAccountsOwnFolder) {
  const QString name = "vyx_user_tray_alice";
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  TMutexTiming slow;
  slow.heartbeatMs = 60000;  // only the stamp written at creation can be in the record
  Owner owner(name, slow);
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  EXPECT_EQ(QString::fromStdString(recordFile(name)).section('/', 0, -2) + "/",
            platform::sysrootPath("/run/kelvane/instance/"));

  TPosixSharedMemory reader(name.toStdString());
  ASSERT_TRUE(reader.attach());
  ASSERT_EQ(reader.size(), 24u);
  unsigned char bytes[24] = {};
  {
    const int fd = ::open(recordFile(name).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pread(fd, bytes, sizeof bytes, 0), 24);
    ::close(fd);
  }
  const unsigned char head[8] = {24, 0, 0, 0, 0xE4, 0x14, 0x01, 0x00};  // 24 and 70884, little-endian
  EXPECT_EQ(std::memcmp(bytes, head, 8), 0);
  qint64 stamp = 0;
  for (int i = 0; i < 8; ++i) stamp |= qint64(bytes[8 + i]) << (8 * i);
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, QDateTime::currentMSecsSinceEpoch());
  // The holder: this process, decided, and the device its lock is listed under.
  qint32 pid = 0;
  std::memcpy(&pid, bytes + 16, sizeof pid);
  EXPECT_EQ(pid, qint32(::getpid()));
  struct stat lock {};
  ASSERT_EQ(::stat((TRoleLock::placeOf(::geteuid()) + name + ".lock").toLocal8Bit().constData(), &lock), 0);
  quint32 device = 0;
  std::memcpy(&device, bytes + 20, sizeof device);
  EXPECT_EQ(device, (quint32(major(lock.st_dev)) << 20) | quint32(minor(lock.st_dev)));
  EXPECT_EQ(reader.stamp(), stamp);
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(name, 5000));
}

TEST(AppInstanceRecord, TheHeartbeatRewritesTheStampInPlace) {
  const QString name = "vyx_user_config_alice";
  Owner owner(name, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  TPosixSharedMemory reader(name.toStdString());
  ASSERT_TRUE(reader.attach());
  const qint64 first = reader.stamp();
  EXPECT_TRUE(waitFor([&] { return reader.stamp() > first; }));
  EXPECT_EQ(TPosixSharedMemory::identityOf(name.toStdString()), reader.identity());
}

TEST(AppInstanceRecord, ModesAreMachineWideReadableAndPerUserPrivateInAFolderAllMayRead) {
  struct Case {
    QString name;
    mode_t mode;
  };
  const Case kCases[] = {
      {TAppInstanceThread::Mutex_VYX_Global_Host_Agent, 0644},
      {TAppInstanceThread::Mutex_VYX_User_Agent + "alice", 0600},
      {TAppInstanceThread::Mutex_VYX_User_Config + "alice", 0600},
      {TAppInstanceThread::Mutex_VYX_User_Tray + "alice", 0600},
  };
  const mode_t oldMask = ::umask(0077);  // a strict mask must not take the read bits off the machine-wide record
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name.toStdString());
    Owner owner(c.name, fastTiming());
    ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(c.name); }));
    EXPECT_EQ(fileMode(recordFile(c.name)), c.mode);
    EXPECT_EQ(fileMode(TRoleLock::placeOf(::geteuid()).toStdString() + c.name.toStdString() + ".lock"), mode_t(0600));
  }
  ::umask(oldMask);
  if (::geteuid() == 0) {
    EXPECT_EQ(fileMode(TRoleLock::placeOf(0).chopped(1).toStdString()), mode_t(0755));
  }
}

TEST(AppInstanceRecord, OwnerRemovesItsRecordWhenItStopsAndLeavesItsLockFile) {
  const QString name = "vyx_user_config_alice";
  Owner owner(name, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  ASSERT_TRUE(fileExists(recordFile(name)));
  owner.stop();
  EXPECT_FALSE(fileExists(recordFile(name)));
  EXPECT_TRUE(fileExists(TRoleLock::placeOf(::geteuid()).toStdString() + name.toStdString() + ".lock"));
  EXPECT_TRUE(TAppInstanceThread::killMutex(name));
}

// An owner whose record was removed while it still ran finds a successor's record under its name when it leaves,
// and leaves it alone.
TEST(AppInstanceRecord, AnOwnerWhoseRecordWasRemovedLeavesItsSuccessorsRecordWhenItStops) {
  const QString name = "vyx_user_agent_alice";
  Owner first(name, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  ASSERT_TRUE(TPosixSharedMemory::kill(name.toStdString()));
  Owner second(name, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  first.stop();
  EXPECT_TRUE(TAppInstanceThread::isMutexExists(name));
  second.stop();
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(name));
}

TEST(AppInstanceRecord, NamesWithSpacesMeetOnceCorrected) {
  const QString spaced = TAppInstanceThread::Mutex_VYX_User_Config + "Jo Ann Smith";
  const QString corrected = TAppInstanceThread::correctMutexName(spaced);
  EXPECT_EQ(corrected, "vyx_user_config_JoAnnSmith");
  Owner owner(TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Config + " JoAnn Smith "),
              fastTiming());
  EXPECT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(corrected); }));
}

// A full disk under the records' folder fails the record's write with the disk's error: the start ends said and
// whole, never by a signal, and leaves nothing at the name or beside it; with room again it is made.
TEST(AppInstanceRecord, OnAFullDiskTheRecordFailsToBeWrittenAndTheProcessLivesOn) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small disk";
  const QString name = "vyx_user_tray_full";
  const QString folder = TRoleLock::placeOf(0).chopped(1);
  testsupport::TSmallDisk disk(folder, testsupport::TSmallDisk::kDefaultBytes, 0755);
  ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
  ASSERT_TRUE(disk.fill());
  // In a child: a signal would end only it, and the test sees how it ended.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TAppInstanceThread thread(name, TAppInstanceThread::kMarker);
    if (thread.claim() != TRoleLock::TResult::Held) ::_exit(3);
    const auto taken = thread.take();
    ::_exit(taken == TPosixSharedMemory::TCreate::Failed && errno == ENOSPC ? 0 : 4);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& entry : left) {
    EXPECT_TRUE(entry == testsupport::TSmallDisk::fillerName() || entry.endsWith(".lock")) << qPrintable(entry);
  }
  ASSERT_TRUE(disk.makeRoom());
  Owner owner(name, fastTiming());
  EXPECT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexAlive(name, 0); }));
}

// ---- liveness: the lock decides -------------------------------------------------------------------------------

TEST(AppInstanceLiveness, NobodyOwnsIt) {
  const QString name = "vyx_user_agent_nobody";
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(name));
  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 60000));  // answers at once
  EXPECT_FALSE(TAppInstanceThread::isMutexAliveWithin(name, 5000));
  EXPECT_TRUE(TAppInstanceThread::killMutex(name));
}

TEST(AppInstanceLiveness, ARecordWhoseLockNobodyHoldsIsNotAlive) {
  const QString name = "vyx_user_tray_alice";
  ASSERT_TRUE(leaveRecord(name));
  EXPECT_TRUE(TAppInstanceThread::isMutexExists(name));
  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 5000));
  EXPECT_FALSE(TAppInstanceThread::isMutexAliveWithin(name, 5000));
  // The next owner takes its place.
  Owner owner(name, fastTiming());
  EXPECT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexAlive(name, 0); }));
  owner.stop();
  EXPECT_FALSE(fileExists(recordFile(name)));
}

TEST(AppInstanceProcesses, SecondInstanceDeclinesWhileTheFirstLives) {
  const QString name = "vyx_user_config_alice";
  {
    Owner first(name, fastTiming());
    ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
    EXPECT_EQ(runHelper({"own", name, "50", "2000"}), "declined");
    EXPECT_TRUE(TAppInstanceThread::isMutexExists(name));
  }
  EXPECT_EQ(runHelper({"own", name, "50", "2000"}), "owner");
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(name));  // and leaves nothing behind when it ends
}

// An owner killed outright leaves its record, which is dead from that moment: the kernel let its lock go.
TEST(AppInstanceProcesses, AnOwnerKilledOutrightIsDeadAtOnceAndTheNextTakesItsPlace) {
  const QString name = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  QProcess owner;
  owner.start(APP_INSTANCE_HELPER, {"own", name, "2000", "5000"});
  ASSERT_TRUE(owner.waitForStarted());
  ASSERT_EQ(readLine(owner), "owner");
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 5000));
  EXPECT_GT(TRoleLock::holderPid(name), 0);
  owner.kill();
  owner.waitForFinished();
  ASSERT_TRUE(TAppInstanceThread::isMutexExists(name));
  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 5000));
  EXPECT_EQ(TRoleLock::holderPid(name), -1);

  QProcess next;
  next.start(APP_INSTANCE_HELPER, {"own", name, "50", "500"});
  ASSERT_TRUE(next.waitForStarted());
  EXPECT_EQ(readLine(next), "owner");
  next.closeWriteChannel();
  EXPECT_TRUE(next.waitForFinished());
  EXPECT_FALSE(fileExists(recordFile(name)));
}

// ---- other accounts --------------------------------------------------------------------------------------------

namespace {

// The lock kinds any account can hold on a file of its own (shared ones also on a file it may only read).
const char* const kForeignLockKinds[] = {"flock", "flock-shared", "posix", "posix-read", "ofd", "ofd-read"};
// More files than the roles' folders below hold, so every inode number theirs have is among them.
constexpr int kForeignLockedFiles = 64;

// A killed owner of `name` (run as `uid`; root when 0): its lock file and record stay, its lock is gone. Says
// what went wrong; empty when nothing did.
QString leaveDeadOwner(const QString& name, uid_t uid) {
  QProcess owner;
  QStringList arguments = {"own", name, "2000", "500"};
  if (uid != 0) arguments = QStringList{"--as-uid", QString::number(uid)} + arguments;
  owner.start(APP_INSTANCE_HELPER, arguments);
  if (!owner.waitForStarted()) return "not started";
  const QString line = readLine(owner);
  if (line != "owner") return line;
  owner.kill();
  if (!owner.waitForFinished() || !fileExists(recordFile(name, uid))) return "no record left";
  return QString();
}

}  // namespace

// Another account holds every kind of lock on files of a file system of its own whose inode numbers run through
// those of every role's lock file (root's and a user's folder on small tmpfs of their own, numbered from the start,
// as /run is on a real system), while each role's last owner was killed outright: no start is refused, no window
// sees a host, and a real owner is still seen beside those locks.
TEST(AppInstanceProcesses, LocksAnotherAccountHoldsOnOtherFilesNeverCountAsARolesLock) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount small disks and act as other accounts";
  const uid_t user = 1;
  ASSERT_TRUE(testsupport::settleHomeOf(user));
  ::chmod(QFile::encodeName(platform::sysroot()).constData(), 0711);
  testsupport::TSmallDisk rootDisk(TRoleLock::placeOf(0).chopped(1), testsupport::TSmallDisk::kDefaultBytes, 0755);
  ASSERT_TRUE(rootDisk.mounted()) << qPrintable(rootDisk.error());
  ASSERT_TRUE(QDir().mkpath(TRoleLock::placeOf(user)));
  testsupport::TSmallDisk userDisk(TRoleLock::placeOf(user).chopped(1), testsupport::TSmallDisk::kDefaultBytes, 0700);
  ASSERT_TRUE(userDisk.mounted()) << qPrintable(userDisk.error());
  ASSERT_EQ(::chown(QFile::encodeName(userDisk.folder()).constData(), user, user), 0);

  const QString global = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  const QStringList perUser = {TAppInstanceThread::Mutex_VYX_User_Agent, TAppInstanceThread::Mutex_VYX_User_Config,
                               TAppInstanceThread::Mutex_VYX_User_Tray};
  struct TRole {
    QString name;
    uid_t uid;
  };
  QList<TRole> roles = {{global, 0}, {global, user}};
  for (const QString& prefix : perUser) roles << TRole{prefix + "root", 0} << TRole{prefix + "daemon", user};
  const TRecordOwners console{qint64(user)};

  for (const char* kind : kForeignLockKinds) {
    SCOPED_TRACE(kind);
    quint64 highest = 0;
    for (const TRole& role : roles) {
      EXPECT_EQ(leaveDeadOwner(role.name, role.uid), QString()) << qPrintable(role.name) << " of uid " << role.uid;
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(TRoleLock::placeOf(role.uid) + role.name + ".lock").constData(), &st), 0);
      highest = std::max<quint64>(highest, st.st_ino);
    }
    ASSERT_LT(highest, quint64(kForeignLockedFiles)) << "a lock file the other account's files do not reach";
    // A fresh file system of the other account's: its files are numbered from the first number after its root's.
    testsupport::TSmallDisk strangers(platform::sysrootPath(QStringLiteral("/strangers-") + kind),
                                      testsupport::TSmallDisk::kDefaultBytes, 01777);
    ASSERT_TRUE(strangers.mounted()) << qPrintable(strangers.error());
    QProcess stranger;
    testsupport::startAsStranger(stranger, {"lock", kind, strangers.folder(), QString::number(kForeignLockedFiles)});
    ASSERT_EQ(testsupport::readLineOf(stranger), QString("locked %1").arg(kForeignLockedFiles));
    int seen = 0;
    for (const TRole& role : roles) {
      SCOPED_TRACE(role.name.toStdString() + (role.uid == 0 ? " of root" : " of the user"));
      seen += TRoleLock::holderPid(role.name, role.uid) > 0;
      // Its windows: the user's own, and root's settings window (which also looks at root's).
      if (role.uid == 0) EXPECT_FALSE(TAppInstanceThread::isMutexAlive(role.name, 0)) << "a window sees a host";
      EXPECT_EQ(runHelper(role.uid == 0 ? QStringList{"alive", role.name, "500"}
                                        : QStringList{"--as-uid", "1", "alive", role.name, "500"}),
                "dead") << "a window sees a host";
    }
    EXPECT_EQ(seen, 0) << "locks on other files taken for roles' locks";
    // The starts: the daemon beside the console user, the user's agent beside root's copy, each role's own copy.
    EXPECT_FALSE(TAppInstanceThread::heldByOtherAccount(global, console)) << "the daemon would decline";
    EXPECT_EQ(runHelper({"--as-uid", "1", "own", global, "2000", "500"}), "owner") << "the user's agent declines";
    for (const TRole& role : roles) {
      EXPECT_EQ(runHelper(role.uid == 0 ? QStringList{"own", role.name, "2000", "500"}
                                        : QStringList{"--as-uid", "1", "own", role.name, "2000", "500"}),
                "owner") << qPrintable(role.name);
    }
    // Nor without the records those starts took with them: only the lock files are left.
    for (const TRole& role : roles) EXPECT_EQ(TRoleLock::holderPid(role.name, role.uid), -1) << qPrintable(role.name);
    // A real holder beside those locks is still seen.
    QProcess agent;
    agent.start(APP_INSTANCE_HELPER, {"--as-uid", "1", "own", global, "2000", "500"});
    EXPECT_EQ(readLine(agent), "owner");
    EXPECT_TRUE(TAppInstanceThread::heldByOtherAccount(global, console));
    EXPECT_GT(TRoleLock::holderPid(global, user), 0);
    agent.closeWriteChannel();
    EXPECT_TRUE(agent.waitForFinished(30000));
    std::printf("[ figures ] %s: %d of %d roles' locks taken as held\n", kind, seen, int(roles.size()));
    stranger.closeWriteChannel();
    EXPECT_TRUE(stranger.waitForFinished(30000));
  }
}


// A user reads root's machine-wide record in root's folder (the daemon's, for its windows), can neither remove nor
// change it, and does not see root's per-user records as its own.
TEST(AppInstanceProcesses, OtherUsersReadTheMachineWideRecordButCannotRemoveIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the helper as another user";
  const QString global = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  const QString perUser = TAppInstanceThread::Mutex_VYX_User_Config + "root";
  Owner globalOwner(global, fastTiming());
  Owner userOwner(perUser, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(global) && TAppInstanceThread::isMutexExists(perUser); }));

  EXPECT_EQ(runHelper({"--as-uid", "65534", "alive", global, "2000"}), "alive");
  runHelper({"--as-uid", "65534", "kill", global});
  EXPECT_TRUE(fileExists(recordFile(global)));
  EXPECT_EQ(runHelper({"--as-uid", "65534", "alive", perUser, "2000"}), "dead");
  // A user's agent does not run beside root's.
  EXPECT_EQ(runHelper({"--as-uid", "65534", "own", global, "50", "500"}), "declined");
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(global, 5000, fastTiming()));
}

// Another account's records live in its own folder: they show no host to us and stop no role of ours, unless the
// caller names that account (the daemon names the console user).
TEST(AppInstanceProcesses, RecordsOfAnotherAccountCountForNothingUnlessNamed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the helper as another account";
  const QString global = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  const QString perUser = TAppInstanceThread::Mutex_VYX_User_Agent + "alice";
  const uid_t stranger = testsupport::kStrangerUid;
  QProcess globalHolder;
  QProcess userHolder;
  globalHolder.start(APP_INSTANCE_HELPER, {"--as-uid", QString::number(stranger), "own", global, "50", "500"});
  userHolder.start(APP_INSTANCE_HELPER, {"--as-uid", QString::number(stranger), "own", perUser, "50", "500"});
  ASSERT_EQ(readLine(globalHolder), "owner");
  ASSERT_EQ(readLine(userHolder), "owner");
  EXPECT_TRUE(fileExists(recordFile(global, stranger)));
  EXPECT_TRUE(fileExists(recordFile(perUser, stranger)));
  EXPECT_EQ(fileMode(TRoleLock::placeOf(stranger).chopped(1).toStdString()), mode_t(0700));

  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(global, 2000));
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(global));
  EXPECT_FALSE(TAppInstanceThread::heldByOtherAccount(global));
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(perUser));
  {
    Owner mine(perUser, fastTiming());
    EXPECT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexAlive(perUser, 0); }));
  }
  const TRecordOwners console{qint64(stranger)};
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(global, 0, {}, console));
  EXPECT_TRUE(TAppInstanceThread::heldByOtherAccount(global, console));
  globalHolder.closeWriteChannel();
  ASSERT_TRUE(globalHolder.waitForFinished(20000));
  EXPECT_FALSE(TAppInstanceThread::heldByOtherAccount(global, console));
  userHolder.closeWriteChannel();
  userHolder.waitForFinished(20000);
}

// Whatever stands at a record's or lock's name in an account's folder (only the account itself or root can put
// anything there): a reader neither blocks nor trusts it, and the owner's start takes the record's place or says
// it has no lock, each within a moment.
TEST(AppInstanceProcesses, WhateverStandsAtANameInTheFolderNeitherBlocksNorFoolsAnyone) {
  const QString name = TAppInstanceThread::Mutex_VYX_User_Tray + "planted";
  struct Case {
    const char* what;
    std::function<bool(const std::string&)> plant;
    const char* atTheLock;  // what a start says with it at the lock's name
  };
  const Case kCases[] = {
      {"a FIFO", [](const std::string& path) { return ::mkfifo(path.c_str(), 0666) == 0; }, "no lock folder"},
      {"an empty file", [](const std::string& path) {
         const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
         return fd >= 0 && ::close(fd) == 0;
       }, "owner"},
      {"a folder with files", [](const std::string& path) {
         return QDir().mkpath(QString::fromStdString(path) + "/a/b") &&
                QFile(QString::fromStdString(path) + "/a/f").open(QIODevice::WriteOnly);
       }, "no lock folder"},
      {"a link", [](const std::string& path) { return ::symlink("/etc/passwd", path.c_str()) == 0; }, "no lock folder"},
  };
  ASSERT_FALSE(TRoleLock::folder().isEmpty());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string record = recordFile(name);
    ASSERT_TRUE(c.plant(record));
    EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 0));
    EXPECT_EQ(runHelper({"alive", name, "500"}), "dead");
    {
      QProcess owner;
      owner.start(APP_INSTANCE_HELPER, {"own", name, "50", "500"});
      ASSERT_TRUE(owner.waitForStarted());
      EXPECT_EQ(readLine(owner), "owner");
      EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 0));
      owner.closeWriteChannel();
      EXPECT_TRUE(owner.waitForFinished(30000));
    }
    EXPECT_FALSE(fileExists(record));
    // At the lock's name (an empty file of the account is a lock file like its own): said at once.
    const std::string lock = TRoleLock::placeOf(::geteuid()).toStdString() + name.toStdString() + ".lock";
    ::unlink(lock.c_str());
    ASSERT_TRUE(c.plant(lock));
    EXPECT_EQ(runHelper({"own", name, "50", "500"}), c.atTheLock);
    QDir(QString::fromStdString(lock)).removeRecursively();
    ::unlink(lock.c_str());
  }
}

// A user's ".local" may be a link of the user's own to a folder elsewhere: the folder it leads to counts when only
// the user can write it; one others may write gives no folder, and the start says so at once.
TEST(AppInstanceProcesses, AUsersLinkedDataFolderCountsOnlyWhenNoOneElseMayWriteWhereItLeads) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another account";
  const uid_t user = testsupport::kStrangerUid;
  ASSERT_TRUE(testsupport::settleHomeOf(user));
  const QString place = TRoleLock::placeOf(user);  // <home>/.local/share/Kelvane Host/instance/
  const QString home = place.section('/', 0, -6);
  const QString target = testsupport::sysroot() + "/elsewhere-local";
  struct Case {
    const char* what;
    mode_t mode;
    const char* says;
  };
  for (const Case c : {Case{"closed to others", 0700, "owner"}, Case{"open to all", 0777, "no lock folder"}}) {
    SCOPED_TRACE(c.what);
    QDir(home + "/.local").removeRecursively();
    ::unlink(QFile::encodeName(home + "/.local").constData());
    QDir(target).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), user, user), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.mode), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(home + "/.local").constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(home + "/.local").constData(), user, user), 0);
    EXPECT_EQ(runHelper({"--as-uid", QString::number(user), "own", TAppInstanceThread::Mutex_VYX_User_Tray + "linked",
                         "50", "500"}), c.says);
  }
  ::unlink(QFile::encodeName(home + "/.local").constData());
  QDir(target).removeRecursively();
}

// ---- the user name ---------------------------------------------------------------------------------------------

TEST(AppInstanceUserName, FallsBackFromAccountToEnvironmentToHome) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the helper under a uid without an account";
  struct Case {
    const char* what;
    QStringList environment;
    QString expected;
  };
  const Case kCases[] = {
      {"USER first", {"USER=u1", "LOGNAME=l1", "SUDO_USER=s1", "HOME=/home/h1"}, "u1"},
      {"then LOGNAME", {"LOGNAME=l1", "SUDO_USER=s1", "HOME=/home/h1"}, "l1"},
      {"then SUDO_USER", {"USER=", "SUDO_USER=s1", "HOME=/home/h1"}, "s1"},
      {"then the home folder", {"HOME=/home/Jo Ann"}, "Jo Ann"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    QProcess process;
    process.setEnvironment(c.environment);
    process.start(APP_INSTANCE_HELPER, {"--as-uid", "54321", "username"});
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(), c.expected);
  }
  // An account entry wins over the environment.
  QProcess process;
  process.setEnvironment({"USER=someone_else"});
  process.start(APP_INSTANCE_HELPER, {"--as-uid", "0", "username"});
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(), "root");
}
