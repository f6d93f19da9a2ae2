// Relayed guesses that change their relay key for every try: failed relayed password checks are also counted per
// Internet-ID server, and past a higher threshold every relayed check through it waits a doubling delay first
// (on the test's clock), after which the right password still gets in; guesses sent at once take turns through it.
#include "tests/host/test_logon_fixture.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace logontest;
using viewer::TScriptedViewer;
using viewer::TWireMessage;

TEST(RelayedBackoff, CountedPerServerPastAHigherThresholdDoublingToACap) {
  qint64 now = 0;
  TLogonThrottle t;
  t.setClock([&] { return now; });
  const QString server = QStringLiteral("relay server 10.0.0.9");
  static_assert(TLogonThrottle::kRelayedFailuresBeforeDelay > TLogonThrottle::kFailuresBeforeBackoff);
  for (int i = 1; i < TLogonThrottle::kRelayedFailuresBeforeDelay; ++i) EXPECT_EQ(t.recordRelayedFailure(server), 0);
  EXPECT_EQ(t.relayedDelayMs(server), 0);
  const qint64 expected[] = {1000, 2000, 4000, 8000, 16000, 16000, 16000};
  for (qint64 want : expected) {
    EXPECT_EQ(t.recordRelayedFailure(server), want);
    EXPECT_EQ(t.relayedDelayMs(server), want);
    now += want;
  }
  static_assert(TLogonThrottle::kMaxRelayedDelayMs == 16000);
  // Another server, and a success through this one, change nothing; a long quiet forgets the server.
  EXPECT_EQ(t.relayedDelayMs(QStringLiteral("relay server 10.0.0.10")), 0);
  t.recordSuccess(server);
  EXPECT_EQ(t.relayedDelayMs(server), TLogonThrottle::kMaxRelayedDelayMs);
  now += TLogonThrottle::kRelayedForgetAfterMs + 1;
  EXPECT_EQ(t.relayedDelayMs(server), 0);
  EXPECT_EQ(t.recordRelayedFailure(server), 0);
}

// The logon host with every connection relayed, each under a relay key of its own, as a guesser that asks the ID
// server for a new key each time would be.
class RelayedGuesses : public LogonHost {
 protected:
  void SetUp() override {
    LogonHost::SetUp();
    fServer = std::make_unique<network::TTcpServer>(0, false);
    QObject::connect(fServer.get(), &network::TTcpServer::processConnection,
                     [this](network::TTCPSocket& socket) { serveRelayed(socket); });
    fServer->startServer();
    fPort = fServer->localPort();
  }

  void serveRelayed(network::TTCPSocket& socket) {
    unsigned int version = 0;
    int unused = 0;
    int kind = 0;
    QString line;
    if (!socket.readInt32(version, true) || !socket.readInt32(unused, true) || !socket.readInt32(kind, true)) return;
    if (kind != viewer::kChannelLogon || !socket.readLn(line, QStringLiteral("\r\n"))) return;
    TAuthProtocol auth;
    auth.fIsDirect = false;
    auth.fSourceKey = QStringLiteral("relay:127.0.0.1 key-%1").arg(++fKeys);
    auth.processLogon(socket, nullptr, line.trimmed());
  }

  // One connection, one password; the error (0 when accepted), -1 when the logon ended without an answer.
  int tryOnce(const QString& password) {
    TScriptedViewer v;
    if (!openLogon(v, newId())) return -1;
    QByteArray key;
    int error = 0;
    // The check waits for the test's clock before it hashes; the viewer's patience must not be what ends it.
    constexpr int kPatienceMs = 120000;
    if (v.logon(1, password, QString(), key, error, kPatienceMs)) return 0;
    return error == 0 ? -1 : error;
  }

  // The same on a thread of its own, for a check that waits on the test's clock.
  int tryWhileTheClockMoves(const QString& password, qint64 waitMs, const QString& line) {
    std::atomic<int> result{-2};
    std::thread viewer([&] { result = tryOnce(password); });
    // The check waits for the clock: until the clock moves there is no answer.
    EXPECT_TRUE(eventually([&] { return techLog().contains(line); }, 60000)) << qPrintable(techLog());
    EXPECT_EQ(result.load(), -2);
    fNow += waitMs;
    viewer.join();
    return result.load();
  }

  std::atomic<int> fKeys{0};
};

TEST_F(RelayedGuesses, ANewKeyPerGuessStillMeetsTheServersDoublingWaitAndTheRightPasswordGetsIn) {
  for (int i = 0; i < TLogonThrottle::kRelayedFailuresBeforeDelay; ++i) EXPECT_EQ(tryOnce(QStringLiteral("guess")), 1002);
  EXPECT_FALSE(techLog().contains(QStringLiteral("relayed check for")));
  EXPECT_TRUE(techLog().contains(QStringLiteral("each relayed check now waits 1000 ms")));
  const QString key = QStringLiteral("relay:127.0.0.1 key-%1");
  const int next = fKeys.load() + 1;
  EXPECT_EQ(tryWhileTheClockMoves(QStringLiteral("guess"), 1000,
                                  QStringLiteral("relayed check for %1 waits 1000 ms").arg(key.arg(next))),
            1002);
  // The wait doubled; the right password waits it too, and then gets in.
  EXPECT_EQ(tryWhileTheClockMoves(kPassword, 2000,
                                  QStringLiteral("relayed check for %1 waits 2000 ms").arg(key.arg(next + 1))),
            0)
      << qPrintable(techLog());
}

// Guesses sent at once through one server, while its delay is on, take turns: one check waits the delay while the
// others wait in line, and each starts its own (doubled) delay only when the one before it has been counted.
TEST_F(RelayedGuesses, GuessesSentInParallelAreCheckedOneAtATimeEachAfterTheDelay) {
  for (int i = 0; i < TLogonThrottle::kRelayedFailuresBeforeDelay; ++i) ASSERT_EQ(tryOnce(QStringLiteral("guess")), 1002);
  constexpr int kParallel = 3;
  std::atomic<int> answered{0};
  std::atomic<int> refusedAsWrong{0};
  std::vector<std::thread> viewers;
  for (int i = 0; i < kParallel; ++i) {
    viewers.emplace_back([&] {
      if (tryOnce(QStringLiteral("guess")) == 1002) ++refusedAsWrong;
      ++answered;
    });
  }
  const auto lines = [&](const QString& text) { return int(techLog().count(text)); };
  const QString delayed = QStringLiteral("waits %1 ms after repeated failed relayed checks");
  const QString inLine = QStringLiteral("waits its turn behind");
  // All three are there: one waits the delay, two in line behind it.
  ASSERT_TRUE(eventually([&] { return lines(delayed.arg(1000)) == 1 && lines(inLine) == kParallel - 1; }))
      << qPrintable(techLog());
  // Each move of the clock by the current delay lets exactly one check through; the next then starts the
  // delay its failure doubled.
  const qint64 delays[] = {1000, 2000, 4000};
  for (int step = 0; step < kParallel; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(answered.load(), step);
    fNow += delays[step];
    ASSERT_TRUE(eventually([&] { return answered.load() == step + 1; })) << qPrintable(techLog());
    if (step + 1 < kParallel) {
      ASSERT_TRUE(eventually([&] { return lines(delayed.arg(delays[step + 1])) == 1; })) << qPrintable(techLog());
    }
  }
  for (std::thread& t : viewers) t.join();
  EXPECT_EQ(refusedAsWrong.load(), kParallel);
  EXPECT_EQ(TLogonThrottle::global().relayedChecksInLine(QStringLiteral("relay server 127.0.0.1")), 0);
}

// A check that finds the server's line full was never made: its connection ends without an answer (the viewer
// sees a busy host), never with 1002, which would call the owner's right password wrong. The checks in line are
// still made, each after its delay, and the unanswered ones are counted in the technical log.
TEST_F(RelayedGuesses, ACheckRefusedBecauseTheLineIsFullIsNeverAnsweredWrongPassword) {
  for (int i = 0; i < TLogonThrottle::kRelayedFailuresBeforeDelay; ++i)
    ASSERT_EQ(tryOnce(QStringLiteral("guess")), 1002);
  const QString server = QStringLiteral("relay server 127.0.0.1");
  // One check waits its delay, the line behind it is full.
  constexpr int kWaiting = TLogonThrottle::kMaxRelayedChecksInLine + 1;
  std::vector<std::atomic<int>> results(kWaiting);
  std::vector<std::thread> viewers;
  for (int i = 0; i < kWaiting; ++i) {
    results[size_t(i)] = -2;
    viewers.emplace_back([&, i] { results[size_t(i)] = tryOnce(QStringLiteral("guess")); });
    ASSERT_TRUE(eventually([&] { return TLogonThrottle::global().relayedChecksInLine(server) == i + 1; }, 60000));
  }
  // The owner, with the right password, and a guesser arrive at the full line.
  for (const QString& password : {kPassword, QStringLiteral("guess")}) {
    SCOPED_TRACE(qPrintable(password));
    EXPECT_EQ(tryOnce(password), -1);
  }
  EXPECT_TRUE(eventually([&] { return techLog().contains(QStringLiteral("ended without an answer")); }))
      << qPrintable(techLog());
  // The ones in line are checked in turn as the clock moves past each delay, and answered.
  EXPECT_TRUE(eventually(
      [&] {
        fNow += TLogonThrottle::kMaxRelayedDelayMs;
        return std::all_of(results.begin(), results.end(), [](const std::atomic<int>& r) { return r.load() != -2; });
      },
      120000));
  for (std::thread& t : viewers) t.join();
  for (const std::atomic<int>& r : results) EXPECT_EQ(r.load(), 1002);
  // The second unanswered one is counted, not logged on its own.
  TAuthProtocol::logCountedRefusals(TLogonThrottle::global().nowMs());
  EXPECT_EQ(techLog().count(QStringLiteral("ended without an answer")), 2) << qPrintable(techLog());
  EXPECT_TRUE(techLog().contains(QStringLiteral("1 more relayed check(s) ended without an answer")))
      << qPrintable(techLog());
}

// The line through one server is bounded: past it a check is refused at once, and checks that stop waiting
// (their logon ended) leave the line.
TEST(RelayedTurns, TheLineIsBoundedAndThoseThatStopLeaveIt) {
  std::atomic<qint64> now{0};
  TLogonThrottle t;
  t.setClock([&] { return now.load(); });
  const QString server = QStringLiteral("relay server 10.0.0.9");
  EXPECT_EQ(t.takeRelayedTurn(server, {}, {}), TLogonThrottle::TRelayedTurn::NotNeeded);
  for (int i = 0; i < TLogonThrottle::kRelayedFailuresBeforeDelay; ++i) t.recordRelayedFailure(server);
  std::atomic<bool> stop{false};
  std::atomic<int> stopped{0};
  std::vector<std::thread> waiting;
  // One waits its delay, the rest fill the line.
  for (int i = 0; i <= TLogonThrottle::kMaxRelayedChecksInLine; ++i) {
    waiting.emplace_back([&] {
      if (t.takeRelayedTurn(server, [&] { return stop.load(); }, {}) == TLogonThrottle::TRelayedTurn::Stopped) ++stopped;
    });
    ASSERT_TRUE(testsupport::eventually([&] { return t.relayedChecksInLine(server) == i + 1; }));
  }
  EXPECT_EQ(t.takeRelayedTurn(server, {}, {}), TLogonThrottle::TRelayedTurn::Refused);
  // Another server is not held up.
  EXPECT_EQ(t.takeRelayedTurn(QStringLiteral("relay server 10.0.0.10"), {}, {}),
            TLogonThrottle::TRelayedTurn::NotNeeded);
  stop.store(true);
  for (std::thread& w : waiting) w.join();
  EXPECT_EQ(stopped.load(), TLogonThrottle::kMaxRelayedChecksInLine + 1);
  EXPECT_EQ(t.relayedChecksInLine(server), 0);
}
