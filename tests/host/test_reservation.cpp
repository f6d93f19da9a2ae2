// What tests side by side must never share: display numbers and ports, each held by a lock file while in use.
// Other test processes run beside this one and reserve from the same files, so each case checks what holds
// whatever they take meanwhile.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <unistd.h>

#include "tests/common/free_port.h"
#include "tests/common/reservation.h"
#include "tests/common/test_support.h"

namespace {

QString lockOf(const QString& display) { return "/tmp/.X" + display.mid(1) + "-lock"; }

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An X server's lock file content for the process `pid`.
QByteArray xLockFor(qint64 pid) { return QByteArray::number(pid).rightJustified(10, ' ') + "\n"; }

// Another test process holding a port's reservation: `flock` on its lock file until its input closes. Starts at
// `first` and holds the first port nobody else holds; readLineOf gives that port.
void holdAPort(QProcess& holder, int first) {
  const QString script = QStringLiteral(
      "for p in $(seq %1 %2); do flock -n \"%3/port-$p\" -c \"echo $p; exec cat\" && exit 0; done; exit 1")
      .arg(first)
      .arg(first + 200)
      .arg(QString::fromLatin1(testsupport::reservation_detail::kFolder));
  ASSERT_TRUE(testsupport::reservation_detail::ensureFolder());
  holder.start(QStringLiteral("bash"), {QStringLiteral("-c"), script});
}

}  // namespace

// Displays reserved at once by one process differ, name nothing served, carry this process's id in an X server's
// own lock form (so an X server started meanwhile passes them by), and their lock files go with them.
TEST(Reservation, DisplaysHeldAtOnceDifferAndTheirLocksGoWithThem) {
  QStringList names;
  {
    std::vector<std::unique_ptr<testsupport::TDisplayReservation>> held;
    for (int i = 0; i < 4; ++i) {
      held.push_back(std::make_unique<testsupport::TDisplayReservation>());
      ASSERT_TRUE(held.back()->valid());
      const QString name = held.back()->name();
      EXPECT_FALSE(names.contains(name)) << name.toStdString();
      names << name;
      EXPECT_EQ(contentOf(lockOf(name)), xLockFor(::getpid())) << name.toStdString();
      EXPECT_FALSE(QFileInfo::exists("/tmp/.X11-unix/X" + name.mid(1))) << name.toStdString();
    }
  }
  for (const QString& name : names) EXPECT_NE(contentOf(lockOf(name)), xLockFor(::getpid())) << name.toStdString();
}

// A display lock left by a process that has ended (a test killed while holding it) is cleared for the next test;
// one whose holder still runs is passed by.
TEST(Reservation, ADisplayLockOfAnEndedProcessIsClearedAndOneOfALivingProcessIsPassedBy) {
  // Above any process id the kernel hands out (its limit is at most 2^22): a holder that has surely ended.
  constexpr qint64 kEnded = 0x3ffffff0;
  QProcess living;
  living.start(QStringLiteral("cat"));
  ASSERT_TRUE(living.waitForStarted());

  struct Case {
    const char* holder;
    qint64 pid;
    bool cleared;
  };
  const Case kCases[] = {{"a process that has ended", kEnded, true}, {"a living process", living.processId(), false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.holder);
    // The number the next reservation would take, given back and then locked in the holder's name.
    QString name;
    {
      const testsupport::TDisplayReservation probe;
      ASSERT_TRUE(probe.valid());
      name = probe.name();
    }
    const qint64 pid = c.pid;
    {
      QFile lock(lockOf(name));
      if (!lock.open(QIODevice::WriteOnly | QIODevice::NewOnly)) continue;  // another test took it meanwhile
      lock.write(xLockFor(pid));
    }
    {
      const testsupport::TDisplayReservation reserved;
      ASSERT_TRUE(reserved.valid());
      if (!c.cleared) {
        EXPECT_NE(reserved.name(), name);
      }
      // Whoever took the number after the stale lock went (this test or another beside it), that lock is gone.
      EXPECT_EQ(contentOf(lockOf(name)) == xLockFor(pid), !c.cleared);
    }
    if (!c.cleared) QFile::remove(lockOf(name));
  }
  living.closeWriteChannel();
  living.waitForFinished();
}

// Ports handed out to one process never repeat, and none is a port another test process holds.
TEST(Reservation, APortIsGivenOutOnceAndNeverWhileAnotherTestProcessHoldsIt) {
  QSet<int> given;
  for (int i = 0; i < 50; ++i) {
    const int port = testsupport::freePort();
    ASSERT_NE(port, 0);
    EXPECT_FALSE(given.contains(port)) << port;
    given.insert(port);
  }

  QProcess holder;
  holdAPort(holder, 30000);
  const QString line = testsupport::readLineOf(holder);
  ASSERT_FALSE(line.isEmpty()) << holder.readAllStandardError().toStdString();
  const int held = line.toInt();
  EXPECT_FALSE(testsupport::reservePortForThisProcess(held));
  holder.closeWriteChannel();
  ASSERT_TRUE(holder.waitForFinished());
  EXPECT_TRUE(testsupport::reservePortForThisProcess(held));
}

// A program's fixed port, wanted by tests side by side: the second waits until the first has ended, then has it.
TEST(Reservation, AFixedPortIsWaitedForUntilItsHolderEnds) {
  QProcess holder;
  holdAPort(holder, 30400);
  const QString line = testsupport::readLineOf(holder);
  ASSERT_FALSE(line.isEmpty()) << holder.readAllStandardError().toStdString();
  const int port = line.toInt();
  std::atomic<bool> holderEnded{false};
  std::atomic<int> outcome{0};  // 0 still waiting, 1 had it after the holder ended, 2 had it before
  std::thread waiter([&] {
    const bool had = testsupport::reservePortForThisProcess(port, true);
    outcome = had && holderEnded ? 1 : 2;
  });
  // Whenever the waiter gets to ask, it has no port while the holder runs.
  EXPECT_EQ(outcome.load(), 0);
  holderEnded = true;
  holder.closeWriteChannel();
  EXPECT_TRUE(holder.waitForFinished());
  waiter.join();
  EXPECT_EQ(outcome.load(), 1);
}
