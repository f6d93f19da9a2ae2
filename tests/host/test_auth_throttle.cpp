// Brute-force limits: the per-source back-off table on its own, then across logon connections with the
// test's clock.
#include "tests/host/test_logon_fixture.h"

#include <thread>

#include "foundation/encryption.h"
#include "host/logon_refusals.h"
#include <vector>

using namespace logontest;
using viewer::TScriptedViewer;
using viewer::TWireMessage;

TEST(LogonThrottle, BackoffStartsAtTheFifthFailureAndDoubles) {
  qint64 now = 0;
  TLogonThrottle t;
  t.setClock([&] { return now; });
  const QString a = QStringLiteral("10.0.0.1");
  const qint64 expected[] = {0, 0, 0, 0, 10000, 20000, 40000, 80000};
  for (qint64 want : expected) {
    EXPECT_EQ(t.recordFailure(a), want);
    EXPECT_EQ(t.blockedForMs(a), want);
    now += want;  // the next failure comes once the wait is over
    EXPECT_EQ(t.blockedForMs(a), 0);
  }
  EXPECT_EQ(t.blockedForMs(QStringLiteral("10.0.0.2")), 0);
  t.recordSuccess(a);
  EXPECT_EQ(t.recordFailure(a), 0);
}

TEST(LogonThrottle, BackoffIsCappedAndTheTableBounded) {
  qint64 now = 0;
  TLogonThrottle t;
  t.setClock([&] { return now; });
  qint64 last = 0;
  for (int i = 0; i < 40; ++i) last = t.recordFailure(QStringLiteral("a"));
  EXPECT_EQ(last, TLogonThrottle::kMaxBackoffMs);
  for (int i = 0; i < TLogonThrottle::kMaxSources + 10; ++i) {
    now += 1;
    t.recordFailure(QStringLiteral("src-%1").arg(i));
  }
  // The newest sources are still counted, the oldest went to make room.
  EXPECT_EQ(t.recordFailure(QStringLiteral("src-%1").arg(TLogonThrottle::kMaxSources + 9)), 0);
}

class LogonBruteForce : public LogonHost {
 protected:
  // One connection that sends wrong passwords until it is closed; returns the errors it got.
  QList<int> failOnce(int attempts) {
    QList<int> errors;
    TScriptedViewer v;
    if (!openLogon(v, newId())) return errors;
    for (int i = 0; i < attempts; ++i) {
      v.queue(TWireMessage{3, QStringLiteral("guess"), {}, {}, 0, 1, {}});
      TWireMessage error;
      if (!v.waitFor(TAuthProtocol::kMsgError, error)) break;
      errors.append(error.int_32_param);
    }
    return errors;
  }
  // A connection with the right password: the error code, 0 when accepted.
  int tryRightPassword() { return tryPassword(kPassword); }
  int tryPassword(const QString& password) {
    TScriptedViewer v;
    if (!openLogon(v, newId())) return -1;
    QByteArray key;
    int error = 0;
    if (v.logon(1, password, QString(), key, error)) return 0;
    return error;
  }
};

TEST_F(LogonBruteForce, FailuresFromOneSourceMakeItWaitAndASuccessClearsIt) {
  EXPECT_EQ(failOnce(3), (QList<int>{1002, 1002, 1002}));
  EXPECT_EQ(failOnce(2), (QList<int>{1002, 1002}));
  // Five failures: even the right password is not looked at for 10 s.
  EXPECT_EQ(tryRightPassword(), 1002);
  EXPECT_TRUE(techLog().contains(QStringLiteral("Logon: check refused for 127.0.0.1 after repeated failures")));
  fNow += 9999;
  EXPECT_EQ(tryRightPassword(), 1002);
  fNow += 1;
  EXPECT_EQ(tryRightPassword(), 0);
  // The success forgot the source: the next failures start counting from zero.
  EXPECT_EQ(failOnce(3), (QList<int>{1002, 1002, 1002}));
  EXPECT_EQ(tryRightPassword(), 0);
}

TEST_F(LogonBruteForce, EachFailureAfterAWaitDoublesIt) {
  failOnce(3);
  failOnce(2);
  fNow += 10000;
  EXPECT_EQ(failOnce(1), QList<int>{1002});  // sixth failure: 20 s
  fNow += 10000;
  EXPECT_EQ(tryRightPassword(), 1002);
  fNow += 10000;
  EXPECT_EQ(tryRightPassword(), 0);
}

TEST_F(LogonBruteForce, PasswordsSentAtOnceAreCountedBeforeTheyAreHashed) {
  constexpr int kViewers = 10;
  std::vector<std::unique_ptr<TScriptedViewer>> viewers;
  for (int i = 0; i < kViewers; ++i) {
    viewers.push_back(std::make_unique<TScriptedViewer>());
    ASSERT_TRUE(openLogon(*viewers.back(), newId()));
  }
  // Every viewer sends a wrong password at the same moment.
  std::vector<int> errors(kViewers, 0);
  std::vector<std::thread> threads;
  for (int i = 0; i < kViewers; ++i) {
    threads.emplace_back([&, i] {
      viewers[size_t(i)]->queue(TWireMessage{3, QStringLiteral("guess"), {}, {}, 0, 1, {}});
      TWireMessage error;
      if (viewers[size_t(i)]->waitFor(TAuthProtocol::kMsgError, error)) errors[size_t(i)] = error.int_32_param;
    });
  }
  for (auto& t : threads) t.join();
  for (int e : errors) EXPECT_EQ(e, 1002);
  // Only as many were hashed as the back-off allows; the others were refused unchecked. The first has its own
  // line, the rest are counted into one once the interval has passed.
  EXPECT_EQ(userLog().count(QStringLiteral("Authorization failed (invalid password)")), 1);
  fNow += TLogonRefusals::kLogIntervalMs;
  TAuthProtocol::logCountedRefusals(TLogonThrottle::global().nowMs());
  EXPECT_TRUE(userLog().contains(QStringLiteral("Authorization failed %1 more time(s)")
                                     .arg(TLogonThrottle::kFailuresBeforeBackoff - 1)))
      << qPrintable(userLog());
  EXPECT_TRUE(techLog().contains(QStringLiteral("Logon: check refused for 127.0.0.1")));
}

// Within a back-off a guesser's checks are refused unlooked-at, as fast as it sends them: the first gets a line,
// the others one count line per interval.
TEST_F(LogonBruteForce, ChecksRefusedInTheBackOffAreCountedNotLoggedEach) {
  failOnce(3);
  failOnce(2);
  constexpr int kRefused = 30;
  for (int i = 0; i < kRefused; ++i) ASSERT_EQ(tryPassword(QStringLiteral("guess")), 1002) << i;
  EXPECT_EQ(techLog().count(QStringLiteral("Logon: check refused for 127.0.0.1")), 1) << qPrintable(techLog());
  fNow += TLogonRefusals::kLogIntervalMs;
  TAuthProtocol::logCountedRefusals(TLogonThrottle::global().nowMs());
  EXPECT_TRUE(techLog().contains(
      QStringLiteral("Logon: %1 more check(s) refused after repeated failures (counted per 10 s). From: 127.0.0.1")
          .arg(kRefused - 1)))
      << qPrintable(techLog());
}

// The agent's generated four-digit password, guessed from many sources.
class AgentPassword : public LogonBruteForce {
 protected:
  void SetUp() override {
    LogonBruteForce::SetUp();
    TGlobalHost::fIsAgent = true;
    // The shown copy is kept under the built-in key, which the program entry registers.
    if (TMyEncryption::simpleEncKeyHandle() == 0)
      TMyEncryption::initSimpleEncryption(TMyEncryption::loadSimpleEncryptionKey());
  }
  void storePassword(const QString& password) {
    writeOptions([password](THostOptSecurity& s) {
      s.auth_kind = THostOptSecurity::akSinglePassword;
      s.pwd_hash = THostOptSecurity::makePasswordHash(password);
      s.setAgentPwd(password);
    });
  }
  // Wrong passwords, three a connection, each connection as if from a new source (the per-source back-off
  // never starts).
  void failChecks(int n) {
    while (n > 0) {
      const int k = qMin(n, 3);
      EXPECT_EQ(failOnce(k).size(), k);
      TLogonThrottle::global().clear();
      n -= k;
    }
  }
  static QString shownPassword() {
    THostOpt options;
    options.load();
    return options.security.agentPwd();
  }
};

TEST_F(AgentPassword, TwentyFailedChecksFromAnySourcesMakeANewPassword) {
  storePassword(QStringLiteral("4711"));
  failChecks(TAgentPasswordGuard::kMaxFailuresPerWindow - 1);
  EXPECT_EQ(shownPassword(), QStringLiteral("4711"));
  EXPECT_EQ(tryPassword(QStringLiteral("4711")), 0);
  failChecks(1);
  const QString fresh = shownPassword();
  EXPECT_NE(fresh, QStringLiteral("4711"));
  EXPECT_EQ(fresh.size(), 4);
  EXPECT_TRUE(techLog().contains(QStringLiteral("a new password was generated")));
  EXPECT_FALSE(techLog().contains(fresh));
  // Stored as at first start: the new password logs on, the old one no longer does.
  EXPECT_EQ(tryPassword(QStringLiteral("4711")), 1002);
  EXPECT_EQ(tryPassword(fresh), 0);
}

TEST_F(AgentPassword, APasswordTheUserSetIsNeverReplaced) {
  storePassword(kPassword);
  failChecks(TAgentPasswordGuard::kMaxFailuresPerWindow + 1);
  EXPECT_EQ(shownPassword(), kPassword);
  EXPECT_EQ(tryRightPassword(), 0);
  EXPECT_FALSE(techLog().contains(QStringLiteral("a new password was generated")));
}
