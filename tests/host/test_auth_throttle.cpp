// Brute-force limits: the per-source back-off table on its own, then across logon connections with the
// test's clock.
#include "tests/host/test_logon_fixture.h"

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
  int tryRightPassword() {
    TScriptedViewer v;
    if (!openLogon(v, newId())) return -1;
    QByteArray key;
    int error = 0;
    if (v.logon(1, kPassword, QString(), key, error)) return 0;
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
