// Relayed guesses that change their relay key for every try: failed relayed password checks are also counted per
// Internet-ID server, and past a higher threshold every relayed check through it waits a doubling delay first
// (on the test's clock), after which the right password still gets in.
#include "tests/host/test_logon_fixture.h"

#include <atomic>
#include <thread>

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
