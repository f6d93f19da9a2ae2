#include <gtest/gtest.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <optional>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sysroot.h"
#include "tests/common/test_support.h"
#include "transport/app_instance.h"

namespace {

// Heartbeats every 50 ms: liveness is decided in a fraction of a second instead of seconds.
TMutexTiming fastTiming() {
  TMutexTiming timing;
  timing.heartbeatMs = 50;
  timing.pollMs = 10;
  timing.lockTimeoutMs = 100;
  return timing;
}

TMutexTiming shiftedClock(TMutexTiming timing, qint64 shiftMs) {
  timing.clock = [shiftMs] { return QDateTime::currentMSecsSinceEpoch() + shiftMs; };
  return timing;
}

// The system's name of a record: every name but the machine-wide record's carries the user's uid.
std::string systemName(const QString& name, uid_t uid = ::geteuid()) {
  const QString own = name == TAppInstanceThread::Mutex_VYX_Global_Host_Agent ? name : name + QString("_u%1").arg(uid);
  return platform::sysrootName(own).toStdString();
}
// Where the system keeps the two names of a record.
std::string shmFile(const QString& name) { return "/dev/shm/" + systemName(name); }
std::string semFile(const QString& name) { return "/dev/shm/sem.sem_" + systemName(name); }

bool fileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

mode_t fileMode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

bool waitFor(const std::function<bool()>& condition, int ms = 10000) {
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
    fThread.requestInterruption();
    fThread.wait();
  }
  TAppInstanceThread& thread() { return fThread; }

 private:
  TAppInstanceThread fThread;
};

// A record written by hand, as a crashed owner leaves it.
std::unique_ptr<TPosixSharedMemory> leftRecord(const QString& name, qint64 stamp) {
  auto shm = std::make_unique<TPosixSharedMemory>(name.toStdString());
  const bool made = shm->create(TAppInstanceThread::kRecordSize, 0600, [stamp](void* data, size_t) {
    if (stamp != 0) TAppInstanceThread::writeRecord(data, TAppInstanceThread::kMarker, stamp);
  }) == TPosixSharedMemory::TCreate::Placed;
  return made ? std::move(shm) : nullptr;
}

QString readLine(QProcess& process, int ms = 20000) {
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
  process.waitForFinished();
  return line;
}

// Another account makes empty files at `paths` the way anyone can: `touch` in the shared-memory folder.
bool plantAsStranger(const QStringList& paths) {
  QProcess touch;
  testsupport::startAsUser(touch, testsupport::kStrangerUid, QStringLiteral("touch"), paths);
  return touch.waitForFinished(60000) && touch.exitStatus() == QProcess::NormalExit && touch.exitCode() == 0;
}

// A record as a start killed between making it and sizing it leaves it: there, and empty.
bool leaveUnsizedRecord(const QString& name, mode_t mode = 0600) {
  const std::string system = "/" + systemName(name);
  const int fd = ::shm_open(system.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, mode);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

off_t fileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_size : off_t(-1);
}

}  // namespace

// ---- the record ------------------------------------------------------------------------------------------------

TEST(AppInstanceRecord, IsStampedFromTheMomentItExists) {
  const QString name = "vyx_user_tray_alice";
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  TMutexTiming slow;
  slow.heartbeatMs = 60000;  // only the stamp written at creation can be in the record
  Owner owner(name, slow);
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));

  TPosixSharedMemory reader(name.toStdString());
  ASSERT_TRUE(reader.attach());
  ASSERT_EQ(reader.size(), 16u);
  unsigned char bytes[16] = {};
  {
    const int fd = ::open(shmFile(name).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pread(fd, bytes, sizeof bytes, 0), 16);
    ::close(fd);
  }
  const unsigned char head[8] = {16, 0, 0, 0, 0xE4, 0x14, 0x01, 0x00};  // 16 and 70884, little-endian
  EXPECT_EQ(std::memcmp(bytes, head, 8), 0);
  qint64 stamp = 0;
  for (int i = 0; i < 8; ++i) stamp |= qint64(bytes[8 + i]) << (8 * i);
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, QDateTime::currentMSecsSinceEpoch());
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(name, 5000));
}

TEST(AppInstanceRecord, ModesAreMachineWideReadableAndPerUserPrivate) {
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
    EXPECT_EQ(fileMode(shmFile(c.name)), c.mode);
    // The semaphore comes into being under the mask and gets its mode a moment later: there is no call that
    // makes one with a mode of its own.
    EXPECT_TRUE(waitFor([&] { return fileMode(semFile(c.name)) == c.mode; })) << fileMode(semFile(c.name));
  }
  ::umask(oldMask);
}

TEST(AppInstanceRecord, OwnerRemovesBothNamesWhenItStops) {
  const QString name = "vyx_user_config_alice";
  Owner owner(name, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  ASSERT_TRUE(fileExists(shmFile(name)));
  // The semaphore follows the record a moment later.
  ASSERT_TRUE(waitFor([&] { return fileExists(semFile(name)); }));
  owner.stop();
  EXPECT_FALSE(fileExists(shmFile(name)));
  EXPECT_FALSE(fileExists(semFile(name)));
  EXPECT_TRUE(TAppInstanceThread::killMutex(name));
}

TEST(AppInstanceRecord, SecondThreadLeavesAnExistingRecordAlone) {
  const QString name = "vyx_user_tray_alice";
  const qint64 stamp = 1234567;
  auto left = leftRecord(name, stamp);
  ASSERT_TRUE(left);
  TAppInstanceThread second(name, TAppInstanceThread::kMarker, fastTiming());
  second.start();
  ASSERT_TRUE(second.wait(QDeadlineTimer(10000)));
  EXPECT_TRUE(TAppInstanceThread::isMutexExists(name));
  EXPECT_EQ(TAppInstanceThread::readStamp(left->data()), stamp);
}

// An owner whose record was removed as stale (its stamp stalled) while it still ran finds a successor's record
// under its name when it leaves, and leaves it alone.
TEST(AppInstanceRecord, AnOwnerJudgedDeadLeavesItsSuccessorsRecordWhenItStops) {
  const QString name = "vyx_user_agent_alice";
  Owner first(name, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  ASSERT_TRUE(TPosixSharedMemory::kill(name.toStdString()));
  Owner second(name, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  first.stop();
  EXPECT_TRUE(TAppInstanceThread::isMutexExists(name));
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 2000, fastTiming()));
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

// ---- liveness --------------------------------------------------------------------------------------------------

TEST(AppInstanceLiveness, NobodyOwnsIt) {
  const QString name = "vyx_user_agent_nobody";
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(name));
  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 60000));  // answers at once, not after the window
  EXPECT_FALSE(TAppInstanceThread::isMutexAliveWithin(name, 5000));
  EXPECT_TRUE(TAppInstanceThread::killMutex(name));
}

TEST(AppInstanceLiveness, LiveOwnerIsSeenAndCannotBeMistakenForStale) {
  const QString name = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  Owner owner(name, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 5000, fastTiming()));
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(name, 5000, fastTiming()));
}

// A watcher held up past its whole window (a loaded machine) while the owner stamps still looks once more before
// it judges: the owner is alive, never removed as stale unseen.
TEST(AppInstanceLiveness, AWatcherHeldUpPastItsWindowStillSeesTheOwnersNewStamp) {
  const QString name = "vyx_user_config_alice";
  const qint64 stamp = QDateTime::currentMSecsSinceEpoch();
  const auto record = leftRecord(name, stamp);
  ASSERT_TRUE(record);
  constexpr int kWindowMs = 300;
  TMutexTiming timing = fastTiming();
  bool heldUp = false;
  // The watcher asks the clock right after its first look; there the owner stamps and the watcher is held up.
  timing.clock = [&] {
    if (!heldUp) {
      heldUp = true;
      TAppInstanceThread::writeRecord(record->data(), TAppInstanceThread::kMarker, stamp + 1);
      QThread::msleep(2 * kWindowMs);
    }
    return QDateTime::currentMSecsSinceEpoch();
  };
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, kWindowMs, timing));
  EXPECT_TRUE(heldUp);
}

TEST(AppInstanceLiveness, StandingStampIsStale) {
  const QString name = "vyx_user_tray_alice";
  struct Case {
    const char* what;
    qint64 ageMs;
    bool within;
  };
  const Case kCases[] = {{"fresh", 1000, true}, {"just inside", 4500, true}, {"older than 5 s", 6000, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto left = leftRecord(name, QDateTime::currentMSecsSinceEpoch() - c.ageMs);
    ASSERT_TRUE(left);
    EXPECT_EQ(TAppInstanceThread::isMutexAliveWithin(name, 5000), c.within);
    EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 300, fastTiming()));  // it never moves
  }
}

TEST(AppInstanceLiveness, UnstampedRecordIsAliveOnlyWhileYoung) {
  const QString name = "vyx_user_config_alice";
  auto left = leftRecord(name, 0);
  ASSERT_TRUE(left);
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(name, 5000, fastTiming()));
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 100, fastTiming()));

  const TMutexTiming sixSecondsLater = shiftedClock(fastTiming(), 6000);
  EXPECT_FALSE(TAppInstanceThread::isMutexAliveWithin(name, 5000, sixSecondsLater));
  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 60000, sixSecondsLater));  // at once, not after the window

  // The owner's first write makes it an ordinary record, judged by its stamp.
  TAppInstanceThread::writeRecord(left->data(), TAppInstanceThread::kMarker, QDateTime::currentMSecsSinceEpoch());
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(name, 5000, fastTiming()));
}

// A start killed after making its record and before sizing it leaves an empty record: alive while it is as young
// as a record not stamped yet may be, stale after that, and then removed like any stale record.
TEST(AppInstanceLiveness, AnEmptyRecordIsJudgedByItsAgeLikeAnUnstampedOne) {
  const QString name = "vyx_user_agent_alice";
  ASSERT_TRUE(leaveUnsizedRecord(name));
  ASSERT_EQ(fileSize(shmFile(name)), 0);
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(name));  // not a made record
  EXPECT_EQ(TAppInstanceThread::mutexOwner(name), qint64(::geteuid()));
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(name, 5000, fastTiming()));
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 100, fastTiming()));

  const TMutexTiming sixSecondsLater = shiftedClock(fastTiming(), 6000);
  EXPECT_FALSE(TAppInstanceThread::isMutexAliveWithin(name, 5000, sixSecondsLater));
  std::optional<TRecordIdentity> judged;
  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 60000, sixSecondsLater, {}, &judged));  // at once
  ASSERT_TRUE(judged);
  EXPECT_TRUE(TAppInstanceThread::killMutex(name, judged));
  EXPECT_FALSE(fileExists(shmFile(name)));
  TAppInstanceThread next(name, TAppInstanceThread::kMarker, fastTiming());
  EXPECT_EQ(next.take(), TPosixSharedMemory::TCreate::Placed);
}

// A record watched from before its maker sized it shows the stamps written after: a live owner caught while it was
// making its record is never judged stale and removed.
TEST(AppInstanceLiveness, ARecordWatchedWhileEmptyIsSeenOnceItIsStamped) {
  const QString name = "vyx_user_agent_alice";
  ASSERT_TRUE(leaveUnsizedRecord(name));
  // The record's young time runs out a moment into the watch: from then on only its stamps can show it alive.
  const TMutexTiming nearlyOld = shiftedClock(fastTiming(), 4800);
  std::atomic<bool> done{false};
  std::thread maker([&] {
    QThread::msleep(50);
    const int fd = ::shm_open(("/" + systemName(name)).c_str(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0 || ::ftruncate(fd, TAppInstanceThread::kRecordSize) != 0) return;
    void* data = ::mmap(nullptr, TAppInstanceThread::kRecordSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    if (data == MAP_FAILED) return;
    while (!done.load()) {
      TAppInstanceThread::writeRecord(data, TAppInstanceThread::kMarker, QDateTime::currentMSecsSinceEpoch());
      QThread::msleep(20);
    }
    ::munmap(data, TAppInstanceThread::kRecordSize);
  });
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 3000, nearlyOld));
  done.store(true);
  maker.join();
  ::shm_unlink(("/" + systemName(name)).c_str());
}

// A semaphore left taken (its holder died holding it) says nothing about the owner: the stamp alone decides,
// and the record can still be removed once it is stale.
TEST(AppInstanceLiveness, SemaphoreLeftHeldNeitherHidesNorKeepsARecord) {
  const QString name = "vyx_user_agent_alice";
  struct Case {
    const char* what;
    qint64 ageMs;
    bool within;
  };
  const Case kCases[] = {{"fresh stamp", 0, true}, {"standing stamp", 60000, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    auto left = leftRecord(name, QDateTime::currentMSecsSinceEpoch() - c.ageMs);
    ASSERT_TRUE(left);
    ASSERT_TRUE(left->lock());
    EXPECT_EQ(TAppInstanceThread::isMutexAliveWithin(name, 5000, fastTiming()), c.within);
    EXPECT_TRUE(TAppInstanceThread::killMutex(name));
    EXPECT_FALSE(TAppInstanceThread::isMutexExists(name));
    EXPECT_FALSE(fileExists(shmFile(name)));
    EXPECT_FALSE(fileExists(semFile(name)));
  }
}

TEST(AppInstanceLiveness, KillRemovesAStaleRecord) {
  const QString name = "vyx_user_tray_alice";
  auto left = leftRecord(name, QDateTime::currentMSecsSinceEpoch() - 60000);
  ASSERT_TRUE(left);
  EXPECT_TRUE(TAppInstanceThread::killMutex(name));
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(name));
  EXPECT_FALSE(fileExists(shmFile(name)));
  EXPECT_FALSE(fileExists(semFile(name)));
  EXPECT_FALSE(TPosixSharedMemory::kill(name.toStdString()));  // nothing left to remove
}

// ---- two processes ---------------------------------------------------------------------------------------------

TEST(AppInstanceProcesses, SecondInstanceDeclinesWhileTheFirstLives) {
  const QString name = "vyx_user_config_alice";
  {
    Owner first(name, fastTiming());
    ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));
    EXPECT_EQ(runHelper({"own", name, "50", "2000"}), "declined");
    EXPECT_TRUE(TAppInstanceThread::isMutexExists(name));
  }
  // The first one is gone (its thread removed the record), so the next one starts.
  EXPECT_EQ(runHelper({"own", name, "50", "2000"}), "owner");
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(name));  // and leaves nothing behind when it ends
}

TEST(AppInstanceProcesses, OwnerKilledOutrightIsStaleWithinTheDefaultWindow) {
  const QString name = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  QProcess owner;
  owner.start(APP_INSTANCE_HELPER, {"own", name, "2000", "5000"});  // production heartbeat
  ASSERT_TRUE(owner.waitForStarted());
  ASSERT_EQ(readLine(owner), "owner");

  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 5000));
  owner.kill();  // SIGKILL: no chance to remove the record
  owner.waitForFinished();
  ASSERT_TRUE(TAppInstanceThread::isMutexExists(name));
  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(name, 5000));
  EXPECT_TRUE(TAppInstanceThread::killMutex(name));

  QProcess next;
  next.start(APP_INSTANCE_HELPER, {"own", name, "50", "500"});
  ASSERT_TRUE(next.waitForStarted());
  EXPECT_EQ(readLine(next), "owner");
  next.closeWriteChannel();
  EXPECT_TRUE(next.waitForFinished());
}

// A process of the same user that dies while it holds the record's semaphore (a reader killed mid-look) leaves it
// taken for good. The owner goes on beating and keeps its record, and readers here and elsewhere still see it.
TEST(AppInstanceProcesses, AHolderKilledWithTheSemaphoreTakesNothingFromTheOwner) {
  const QString name = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  const TMutexTiming timing = fastTiming();
  Owner owner(name, timing);
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(name); }));

  QProcess holder;
  holder.start(APP_INSTANCE_HELPER, {"hold", name});
  ASSERT_TRUE(holder.waitForStarted());
  ASSERT_EQ(readLine(holder), "held");
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished());
  const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();

  // Several heartbeats later, each of which met the semaphore still taken (or the record is gone).
  TPosixSharedMemory reader(name.toStdString());
  ASSERT_TRUE(reader.attach());
  constexpr int kHeartbeats = 5;
  ASSERT_TRUE(waitFor([&] {
    return reader.stamp() >= killedAt + kHeartbeats * timing.heartbeatMs ||
           !TAppInstanceThread::isMutexExists(name);
  }));
  EXPECT_TRUE(owner.thread().isRunning());
  EXPECT_TRUE(TAppInstanceThread::isMutexExists(name));
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(name, 5000, timing));
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(name, 5000, timing));
  EXPECT_EQ(runHelper({"alive", name, "5000"}), "alive");
}

// Roles ended by a signal cannot remove their records; the test sweep removes those of its own sysroot and
// nobody else's.
TEST(AppInstanceProcesses, SweepRemovesRecordsOfKilledOwnersInThisSysrootOnly) {
  const QString name = TAppInstanceThread::Mutex_VYX_User_Tray + "sweep";
  QProcess owner;
  owner.start(APP_INSTANCE_HELPER, {"own", name, "50", "500"});
  ASSERT_TRUE(owner.waitForStarted());
  ASSERT_EQ(readLine(owner), "owner");
  owner.kill();
  owner.waitForFinished();
  ASSERT_TRUE(fileExists(shmFile(name)));
  ASSERT_TRUE(fileExists(semFile(name)));

  // An object of another sysroot, as a test running beside this one has it.
  const std::string foreign = "/" + name.toStdString() + platform::sysrootNameSuffix("/elsewhere").toStdString();
  const int fd = ::shm_open(foreign.c_str(), O_CREAT | O_RDWR, 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);

  EXPECT_EQ(testsupport::removeSharedMemoryOf(), 2);
  EXPECT_FALSE(fileExists(shmFile(name)));
  EXPECT_FALSE(fileExists(semFile(name)));
  EXPECT_TRUE(fileExists("/dev/shm" + foreign));
  ::shm_unlink(foreign.c_str());
}

TEST(AppInstanceProcesses, OtherUsersReadTheMachineWideRecordButCannotRemoveIt) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the helper as another user";
  const QString global = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  const QString perUser = TAppInstanceThread::Mutex_VYX_User_Config + "root";
  Owner globalOwner(global, fastTiming());
  Owner userOwner(perUser, fastTiming());
  ASSERT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexExists(global) && TAppInstanceThread::isMutexExists(perUser); }));

  EXPECT_EQ(runHelper({"--as-uid", "65534", "alive", global, "2000"}), "alive");
  EXPECT_EQ(runHelper({"--as-uid", "65534", "kill", global}), "kept");
  EXPECT_EQ(runHelper({"--as-uid", "65534", "alive", perUser, "2000"}), "dead");
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(global, 5000, fastTiming()));
}

// Another account's records: its own names are apart from ours, and a machine-wide record it holds alive
// shows no host to us and stops no role, while root's still does.
TEST(AppInstanceProcesses, RecordsOfAnotherAccountCountForNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the helper as another account";
  const QString global = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  const QString perUser = TAppInstanceThread::Mutex_VYX_User_Agent + "alice";
  // The other account's lock lives in its socket folder in the sysroot's shared temporary folder.
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  QProcess globalHolder;
  QProcess userHolder;
  testsupport::startAsUser(globalHolder, testsupport::kStrangerUid, APP_INSTANCE_HELPER, {"own", global, "50", "500"});
  testsupport::startAsUser(userHolder, testsupport::kStrangerUid, APP_INSTANCE_HELPER, {"own", perUser, "50", "500"});
  ASSERT_EQ(readLine(globalHolder), "owner");
  ASSERT_EQ(readLine(userHolder), "owner");
  ASSERT_EQ(TAppInstanceThread::mutexOwner(global), qint64(testsupport::kStrangerUid));

  // Beating, yet not a host for us.
  EXPECT_FALSE(TAppInstanceThread::isMutexAlive(global, 2000, fastTiming()));
  EXPECT_FALSE(TAppInstanceThread::isMutexAliveWithin(global, 5000, fastTiming()));
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(global));
  // The same name of the same user is a different record for each account.
  EXPECT_TRUE(fileExists("/dev/shm/" + systemName(perUser, testsupport::kStrangerUid)));
  EXPECT_FALSE(TAppInstanceThread::isMutexExists(perUser));
  EXPECT_EQ(TAppInstanceThread::mutexOwner(perUser), -1);
  {
    Owner mine(perUser, fastTiming());
    EXPECT_TRUE(waitFor([&] { return TAppInstanceThread::isMutexAlive(perUser, 2000, fastTiming()); }));
  }
  // A caller that names that account (the daemon names the console user) sees it.
  EXPECT_TRUE(TAppInstanceThread::isMutexAlive(global, 2000, fastTiming(), TRecordOwners{testsupport::kStrangerUid}));

  // What another account made, even left writable, is never taken over as ours.
  globalHolder.closeWriteChannel();
  ASSERT_TRUE(globalHolder.waitForFinished(20000));
  const std::string planted = shmFile(global).substr(std::strlen("/dev/shm"));
  ASSERT_EQ(::shm_unlink(planted.c_str()), -1);  // the owner removed it
  const int fd = ::shm_open(planted.c_str(), O_CREAT | O_RDWR, 0666);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::fchown(fd, testsupport::kStrangerUid, testsupport::kStrangerUid), 0);
  ASSERT_EQ(::fchmod(fd, 0666), 0);
  ::close(fd);
  TPosixSharedMemory taken(global.toStdString());
  EXPECT_EQ(taken.create(TAppInstanceThread::kRecordSize, 0644), TPosixSharedMemory::TCreate::Occupied);
  ::shm_unlink(planted.c_str());

  userHolder.closeWriteChannel();
  userHolder.waitForFinished(20000);
}

// An empty semaphore file another account made at our name (anyone can, in the shared-memory folder) keeps no
// record out, for root and for another user: the record is made without it, a second start of the same account
// still declines, and a record whose owner was killed is still judged stale and removed.
TEST(AppInstanceProcesses, ASemaphoreAnotherAccountPutAtOurNameKeepsNoRecordOut) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other accounts";
  constexpr uid_t kUser = 54321;  // an account of its own, without root's rights
  struct Case {
    const char* what;
    QString name;
    uid_t uid;
  };
  const Case kCases[] = {
      {"root, machine-wide", TAppInstanceThread::Mutex_VYX_Global_Host_Agent, 0},
      {"root, per-user", TAppInstanceThread::Mutex_VYX_User_Agent + "root", 0},
      {"a user, machine-wide", TAppInstanceThread::Mutex_VYX_Global_Host_Agent, kUser},
      {"a user, per-user", TAppInstanceThread::Mutex_VYX_User_Agent + "someone", kUser},
  };
  // The user's lock lives in its socket folder in the sysroot's shared temporary folder.
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string semaphore = "/dev/shm/sem.sem_" + systemName(c.name, c.uid);
    ASSERT_TRUE(plantAsStranger({QString::fromStdString(semaphore)}));
    const QStringList as = {"--as-uid", QString::number(c.uid)};
    QProcess first;
    first.start(APP_INSTANCE_HELPER, as + QStringList{"own", c.name, "50", "500"});
    ASSERT_EQ(readLine(first), "owner");
    EXPECT_EQ(runHelper(as + QStringList{"own", c.name, "50", "500"}), "declined");
    first.kill();  // its record stays, with the stranger's semaphore beside it
    first.waitForFinished();
    ASSERT_TRUE(fileExists("/dev/shm/" + systemName(c.name, c.uid)));
    QProcess next;
    next.start(APP_INSTANCE_HELPER, as + QStringList{"own", c.name, "50", "500"});
    EXPECT_EQ(readLine(next), "owner");
    next.closeWriteChannel();
    EXPECT_TRUE(next.waitForFinished());
    EXPECT_FALSE(fileExists("/dev/shm/" + systemName(c.name, c.uid)));
    ::unlink(semaphore.c_str());
  }
}

// Empty private files another account put at a user's record names (which that user may not replace or remove)
// leave the user's role running on its lock alone, and a second start of it still declines; once the first has
// gone the next one runs.
TEST(AppInstanceProcesses, ARecordAnotherAccountSquatsLeavesAUserOneCopyOfItsRole) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as other accounts";
  constexpr uid_t kUser = 54321;  // an account of its own, without root's rights
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  for (const QString& name : {TAppInstanceThread::Mutex_VYX_Global_Host_Agent, TAppInstanceThread::Mutex_VYX_User_Agent + "someone"}) {
    SCOPED_TRACE(name.toStdString());
    const QString record = QString::fromStdString("/dev/shm/" + systemName(name, kUser));
    ASSERT_TRUE(plantAsStranger({record}));
    const QStringList as = {"--as-uid", QString::number(kUser)};
    {
      QProcess first;
      first.start(APP_INSTANCE_HELPER, as + QStringList{"own", name, "50", "500"});
      ASSERT_EQ(readLine(first), "owner");
      EXPECT_EQ(runHelper(as + QStringList{"own", name, "50", "500"}), "declined");
      first.closeWriteChannel();
      EXPECT_TRUE(first.waitForFinished());
    }
    QProcess next;
    next.start(APP_INSTANCE_HELPER, as + QStringList{"own", name, "50", "500"});
    EXPECT_EQ(readLine(next), "owner");
    next.closeWriteChannel();
    EXPECT_TRUE(next.waitForFinished());
    ::unlink(QFile::encodeName(record).constData());
  }
}

// An empty record another account made at a name of root's is taken away, and root's own is made there.
TEST(AppInstanceProcesses, AnEmptyRecordAnotherAccountPutAtRootsNameMakesWay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another account";
  for (const QString& name : {TAppInstanceThread::Mutex_VYX_Global_Host_Agent, TAppInstanceThread::Mutex_VYX_User_Agent + "root"}) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(plantAsStranger({QString::fromStdString(shmFile(name)), QString::fromStdString(semFile(name))}));
    ASSERT_EQ(TAppInstanceThread::mutexOwner(name), qint64(testsupport::kStrangerUid));
    EXPECT_EQ(runHelper({"own", name, "50", "500"}), "owner");
    EXPECT_FALSE(fileExists(shmFile(name)));
    ::unlink(semFile(name).c_str());
  }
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
