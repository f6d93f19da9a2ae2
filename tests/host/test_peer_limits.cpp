// The limits on what unauthenticated peers may cost, on their own: slots taken in arrival order, the
// per-source and total count of unauthenticated connections, the shared byte budget, the reservation of
// password checks before hashing and the guard of the agent's generated password.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/encryption.h"
#include "foundation/opt_base.h"
#include "host/agent_password_guard.h"
#include "host/host_opt.h"
#include "host/logon_throttle.h"
#include "host/peer_limits.h"
#include "tests/common/test_support.h"

// Waits until `count` callers stand in line; false if they never do.
static bool lineReaches(const TFairGate& gate, int count) {
  QElapsedTimer timer;
  timer.start();
  while (gate.waitingCount() < count) {
    if (timer.elapsed() > 60000) return false;
    QThread::msleep(1);
  }
  return true;
}

TEST(FairGate, WaitersEnterInTheOrderTheyAskedAndNeverMoreThanTheSlots) {
  for (const int width : {1, 2}) {
    SCOPED_TRACE(width);
    TFairGate gate(width);
    for (int i = 0; i < width; ++i) ASSERT_TRUE(gate.enter(0));
    std::mutex orderMutex;
    std::vector<int> order;
    std::atomic<int> inside{width};
    std::atomic<int> most{width};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 6; ++i) {
      waiters.emplace_back([&, i] {
        ASSERT_TRUE(gate.enter(60000));
        const int now = ++inside;
        for (int seen = most.load(); now > seen && !most.compare_exchange_weak(seen, now);) {
        }
        {
          std::lock_guard<std::mutex> lock(orderMutex);
          order.push_back(i);
        }
        QThread::msleep(5);
        --inside;
        gate.leave();
      });
      // Each waiter is in line before the next one asks.
      ASSERT_TRUE(lineReaches(gate, i + 1));
    }
    inside -= width;
    for (int i = 0; i < width; ++i) gate.leave();
    for (auto& t : waiters) t.join();
    // With one slot the order inside is the order of entry; with two, neighbours may record in either order.
    if (width == 1) {
      EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
    EXPECT_LE(most.load(), width);
  }
}

TEST(FairGate, AWaiterThatGivesUpLeavesTheLineToTheNext) {
  TFairGate gate(1);
  ASSERT_TRUE(gate.enter(0));
  // Out of time, and stopped by its owner: neither takes a slot.
  EXPECT_FALSE(gate.enter(50));
  EXPECT_FALSE(gate.enter(60000, [] { return true; }));
  std::atomic<bool> entered{false};
  std::thread next([&] {
    entered.store(gate.enter(60000));
    gate.leave();
  });
  QThread::msleep(20);
  gate.leave();
  next.join();
  EXPECT_TRUE(entered.load());
  // Both slots free again.
  TFairGate::TPass a(gate, 0);
  EXPECT_TRUE(a.entered());
}

TEST(UnauthenticatedConnections, PerSourceAndTotalCaps) {
  TUnauthenticatedConnections table;
  table.setLimits(2, 3);
  struct Step {
    const char* source;
    bool enter;  // false: leave
    bool result;
  };
  const Step kSteps[] = {
      {"10.0.0.1", true, true},  {"10.0.0.1", true, true},   {"10.0.0.1", true, false},  // the source's cap
      {"relay:abc", true, true}, {"10.0.0.2", true, false},                              // the total cap
      {"10.0.0.1", false, true}, {"10.0.0.2", true, true},   {"", true, false},          // a place came free
      {"relay:abc", false, true}, {"", true, true},  // no source: counted in the total only
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(std::string(s.enter ? "enter " : "leave ") + s.source);
    if (s.enter)
      EXPECT_EQ(table.tryEnter(QString::fromLatin1(s.source)), s.result);
    else
      table.leave(QString::fromLatin1(s.source));
  }
  {
    TUnauthenticatedConnections::TPlace place(table, QStringLiteral("10.0.0.3"));
    EXPECT_FALSE(place.held());
  }
  table.leave(QString());
  TUnauthenticatedConnections::TPlace place(table, QStringLiteral("10.0.0.3"));
  EXPECT_TRUE(place.held());
  place.release();
  EXPECT_TRUE(table.tryEnter(QStringLiteral("10.0.0.4")));
}

TEST(ByteBudget, TakesUpToItsCapacityAndGetsItBack) {
  TByteBudget budget(100);
  EXPECT_TRUE(budget.tryTake(60));
  EXPECT_FALSE(budget.tryTake(41));
  EXPECT_TRUE(budget.tryTake(40));
  EXPECT_FALSE(budget.tryTake(1));
  EXPECT_FALSE(budget.tryTake(-1));
  budget.give(100);
  EXPECT_EQ(budget.used(), 0);
}

TEST(LogonThrottleReservation, ChecksUnderWayCountBeforeTheyEnd) {
  qint64 now = 0;
  TLogonThrottle t;
  t.setClock([&] { return now; });
  const QString a = QStringLiteral("10.0.0.1");
  qint64 wait = 0;
  // Sent at the same moment: only as many checks as failures are left before the back-off.
  for (int i = 0; i < TLogonThrottle::kFailuresBeforeBackoff; ++i) ASSERT_TRUE(t.tryReserve(a, wait)) << i;
  EXPECT_FALSE(t.tryReserve(a, wait));
  EXPECT_EQ(wait, 0);
  // A check that was not made gives its place back.
  t.cancelReservation(a);
  EXPECT_TRUE(t.tryReserve(a, wait));
  for (int i = 0; i < TLogonThrottle::kFailuresBeforeBackoff - 1; ++i) EXPECT_EQ(t.recordFailure(a), 0);
  EXPECT_EQ(t.recordFailure(a), TLogonThrottle::kFirstBackoffMs);
  EXPECT_FALSE(t.tryReserve(a, wait));
  EXPECT_EQ(wait, TLogonThrottle::kFirstBackoffMs);
  // Past the wait, one check at a time.
  now += TLogonThrottle::kFirstBackoffMs;
  EXPECT_TRUE(t.tryReserve(a, wait));
  EXPECT_FALSE(t.tryReserve(a, wait));
  EXPECT_EQ(t.recordFailure(a), 2 * TLogonThrottle::kFirstBackoffMs);
  // Another source is not touched; a success forgets the source.
  EXPECT_TRUE(t.tryReserve(QStringLiteral("10.0.0.2"), wait));
  t.recordSuccess(a);
  EXPECT_TRUE(t.tryReserve(a, wait));
}

TEST(AgentPasswordGuardCount, TwentyFailuresWithinAnHourWhoeverSendsThem) {
  qint64 now = 0;
  TAgentPasswordGuard guard;
  guard.setClock([&] { return now; });
  for (int i = 1; i < TAgentPasswordGuard::kMaxFailuresPerWindow; ++i) EXPECT_FALSE(guard.recordFailure()) << i;
  // The oldest failure leaves the window: one more is not yet the twentieth within an hour.
  now += TAgentPasswordGuard::kWindowMs;
  EXPECT_FALSE(guard.recordFailure());
  guard.clear();
  now += 1;
  for (int i = 1; i < TAgentPasswordGuard::kMaxFailuresPerWindow; ++i) guard.recordFailure();
  now += TAgentPasswordGuard::kWindowMs - 1;
  EXPECT_TRUE(guard.recordFailure());
  // The count starts again.
  EXPECT_FALSE(guard.recordFailure());
}

TEST(AgentPasswordGuardCount, OnlyTheGeneratedPasswordIsReplaced) {
  // The shown copy is kept under the built-in key, which the program entry registers.
  if (TMyEncryption::simpleEncKeyHandle() == 0) TMyEncryption::initSimpleEncryption(TMyEncryption::loadSimpleEncryptionKey());
  TOptBase::fDefaultFileName = testsupport::sysroot() + "/options/host_settings.xml";
  struct Case {
    const char* name;
    const char* password;
    const char* shown;  // the copy the agent shows
    bool replaced;
  };
  const Case kCases[] = {
      {"generated", "4711", "4711", true},
      {"set by the user", "correct horse", "correct horse", false},
      {"no shown copy", "4711", "", false},
      {"shown copy out of date", "correct horse", "4711", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    {
      THostOpt options;
      options.security.pwd_hash = THostOptSecurity::makePasswordHash(QString::fromLatin1(c.password));
      if (*c.shown) {
        ASSERT_TRUE(options.security.setAgentPwd(QString::fromLatin1(c.shown)));
      }
      ASSERT_TRUE(options.save(true));
    }
    EXPECT_EQ(TAgentPasswordGuard::rotatePassword(), c.replaced);
    THostOpt after;
    after.load();
    const QString shown = after.security.agentPwd();
    if (c.replaced) {
      EXPECT_NE(shown, QString::fromLatin1(c.shown));
      EXPECT_TRUE(TAgentPasswordGuard::isGeneratedPassword(after.security));
      EXPECT_TRUE(THostOptSecurity::passwordHashEquals(THostOptSecurity::makePasswordHash(shown),
                                                       after.security.pwd_hash));
    } else {
      EXPECT_EQ(shown, QString::fromLatin1(c.shown));
      EXPECT_TRUE(THostOptSecurity::passwordHashEquals(
          THostOptSecurity::makePasswordHash(QString::fromLatin1(c.password)), after.security.pwd_hash));
    }
  }
}
