// Admission of connections that have not proved anything yet, against the host module's connection handler
// over loopback: one deadline for the preamble and proof however slowly the bytes come, and a limit on
// unauthenticated connections per source that a proven channel no longer counts against.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <QUuid>

#include <QDir>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

#include "foundation/certificate.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/opt_base.h"
#include "foundation/simple_log.h"
#include "host/auth_protocol.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/logon_refusals.h"
#include "host/logon_throttle.h"
#include "host/peer_limits.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/scripted_viewer.h"
#include "transport/tcp_server.h"
#include "transport/tcp_socket.h"

using hosttest::be32;
using hosttest::fromBe32;

namespace {

class Admission : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testsupport::sysroot() + "/config/";
    QDir().mkpath(folder);
    TOptBase::fDefaultFileName = folder + THostOpt::OptionsFileName;
    TSimpleLogTech::setLogPath((folder + "log/").toStdString());
    {
      std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
      TSimpleLogUser::fLogPath = (folder + "log/").toStdString();
    }
    THostOpt options;
    ASSERT_TRUE(options.save(true));
    throttle.setClock([] { return qint64(1000000); });
    TSourcePenalties::global().clear();
    module.fThrottle = &throttle;
    // Both loopback addresses, so a second source is at hand.
    server = std::make_unique<network::TTcpServer>(0, true);
    QObject::connect(server.get(), &network::TTcpServer::processConnection, &module,
                     &THostModule::processTcpServerHandler, Qt::DirectConnection);
    server->startServer();
  }
  void TearDown() override {
    server.reset();
    TSourcePenalties::global().setClock(nullptr);
    TUnauthenticatedConnections::global().setLimits(TUnauthenticatedConnections::kMaxPerSource,
                                                    TUnauthenticatedConnections::kMaxTotal);
  }

  QString techLog() { return hosttest::readLog(folder + "log", "tech"); }
  QString userLog() { return hosttest::readLog(folder + "log", "user"); }
  bool techLogEventually(const QString& text) {
    for (int waited = 0; waited < 10000; waited += 20) {
      if (techLog().contains(text)) return true;
      QThread::msleep(20);
    }
    return false;
  }

  THostSession* addSession(const QString& id) {
    auto* session = new THostSession();
    session->fId = id;
    session->ip = QStringLiteral("1.2.3.4");
    session->r_version.version = GlobalConst::VersionNumber;
    session->setKeyHandle(TMyEncryption::generateOpenSSLKey());
    session->updateLastActivity();
    EXPECT_TRUE(TGlobalHost::fSessionManager.addSession(*session));
    return session;
  }

  static QByteArray preamble(int kind, const QByteArray& id) { return be32(8) + be32(0) + be32(kind) + id + "\r\n"; }
  static qint32 readWord(network::TTCPSocket& socket) {
    QByteArray bytes;
    return socket.readData(4, bytes) && bytes.size() == 4 ? fromBe32(bytes) : -999;
  }

  // A connection the host let in: it answered "session found" and waits for the proof.
  std::unique_ptr<network::TTCPSocket> admitted(const QString& address) {
    auto socket = std::make_unique<network::TTCPSocket>();
    EXPECT_TRUE(socket->connectToHost(address, server->localPort(), 5000));
    socket->writeData(preamble(2, "{s}"));
    EXPECT_EQ(readWord(*socket), 1) << qPrintable(address);
    return socket;
  }
  // Closed at the door: nothing written back.
  bool refused(const QString& address) {
    network::TTCPSocket socket;
    if (!socket.connectToHost(address, server->localPort(), 5000)) return false;
    socket.writeData(preamble(2, "{s}"));
    QByteArray bytes;
    return !socket.readData(1, bytes);
  }
  // A connection from 127.0.0.1 that sends its preamble's id line a byte now and then (each would restart a
  // time-out of its own read); true once the host closed it.
  bool trickledUntilClosed() {
    viewer::TScriptedViewer v;
    if (!v.connectTo(QStringLiteral("127.0.0.1"), server->localPort()) ||
        !v.writeBytes(be32(8) + be32(0) + be32(2)))
      return false;
    for (int i = 0; i < 200; ++i) {
      v.writeBytes("a");
      if (v.waitForHostClose(25)) return true;
    }
    return false;
  }
  // The rest of the proof on an admitted connection.
  static bool finishProof(network::TTCPSocket& socket, THostSession* session) {
    QByteArray block;
    if (!TMyEncryptionQt::encryptStrUtf16(session->keyHandle(), GlobalConst::R_AUTH_TEST_PHRASE, block)) return false;
    socket.writeData(be32(77) + be32(block.size()) + block);
    const qint32 m = readWord(socket);
    QByteArray reply;
    if (m <= 0 || !socket.readData(m, reply)) return false;
    return socket.writeData(be32(1));
  }

  QString folder;
  // The penalties' clock in the tests that step it: a member, since the host's threads may still count an end
  // while the test's own connections close at its end.
  std::atomic<qint64> now{1000000};
  TLogonThrottle throttle;
  THostModule module;
  std::unique_ptr<network::TTcpServer> server;
};

}  // namespace

TEST_F(Admission, ATricklingPreambleEndsAtItsDeadline) {
  module.fPreambleDeadlineMs = 500;
  EXPECT_TRUE(trickledUntilClosed());
  EXPECT_TRUE(techLogEventually(QStringLiteral("ended at the preamble's deadline")));
}

// A source whose connection the host ended at its deadline is turned away at once for a while; another source is
// served meanwhile, and the first again once its wait is over.
TEST_F(Admission, ASourceEndedAtItsDeadlineIsTurnedAwayForAWhile) {
  TSourcePenalties::global().setClock([this] { return now.load(); });
  module.fPreambleDeadlineMs = 500;
  addSession("{s}");
  ASSERT_TRUE(trickledUntilClosed());
  // The penalty is counted as the connection's thread ends, just after the close.
  EXPECT_TRUE(testsupport::eventually([&] { return refused(QStringLiteral("127.0.0.1")); }));
  auto other = admitted(QStringLiteral("::1"));
  // Past any wait: a look at the door that was let in and then left before its proof counts as an end too.
  now += TSourcePenalties::kMaxPenaltyMs;
  auto again = admitted(QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(techLogEventually(QStringLiteral("refused at once: their source's connections were lately ended "
                                               "without a logon")));
}

// An address whose connection proved a live session is let in at accept even after another connection from it
// (someone else behind the same address) was ended at its deadline: the session's channels keep opening.
TEST_F(Admission, AnAddressThatProvedASessionIsLetInWhateverElseComesFromIt) {
  TSourcePenalties::global().setClock([this] { return now.load(); });
  module.fPreambleDeadlineMs = 500;
  THostSession* session = addSession("{s}");
  auto channel = admitted(QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(finishProof(*channel, session));
  ASSERT_TRUE(trickledUntilClosed());
  // The end at the deadline is counted against the address...
  EXPECT_TRUE(testsupport::eventually([] { return TSourcePenalties::global().hasRecord(QStringLiteral("127.0.0.1")); }));
  // ...and the session's next channel from it is still let in and proved.
  auto next = admitted(QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(finishProof(*next, session));
}

TEST_F(Admission, SilentPeersFillOnlyTheirSourcesPlaces) {
  TUnauthenticatedConnections::global().setLimits(2, 100);
  THostSession* session = addSession("{s}");
  auto first = admitted(QStringLiteral("127.0.0.1"));
  auto second = admitted(QStringLiteral("127.0.0.1"));
  // A third from the same source is closed at the door; another source is served.
  EXPECT_TRUE(refused(QStringLiteral("127.0.0.1")));
  auto other = admitted(QStringLiteral("::1"));
  EXPECT_TRUE(techLogEventually(QStringLiteral("too many unauthenticated connections")));
  // Once a connection proves its session it no longer counts: its place goes to the next one.
  ASSERT_TRUE(finishProof(*first, session));
  // The host gives the place back once it has taken the proof's last word; wait for that, not for a time.
  QElapsedTimer timer;
  timer.start();
  while (TUnauthenticatedConnections::global().total() > 2 && timer.elapsed() < 30000) QThread::msleep(2);
  ASSERT_EQ(TUnauthenticatedConnections::global().total(), 2);
  auto third = admitted(QStringLiteral("127.0.0.1"));
  // The address has proved itself: past its cap its next connection takes the place of one of its own unproved
  // ones (someone behind the same address cannot keep its session out), and it still holds no more than the cap.
  const int held = TUnauthenticatedConnections::global().total();
  auto fourth = admitted(QStringLiteral("127.0.0.1"));
  EXPECT_EQ(TUnauthenticatedConnections::global().total(), held);
  QByteArray unused;
  EXPECT_FALSE(second->readData(1, unused));
}

TEST(AdmissionSource, RelayedConnectionsCountUnderTheRelaysKeyOfThatViewer) {
  network::TTCPSocket relayed;
  relayed.fRelayKey = QStringLiteral("5f2e");
  EXPECT_EQ(THostModule::sourceKeyOf(relayed, false), QStringLiteral("relay:5f2e"));
  // Never under the ID server's address: without a key a relayed connection counts in the total only.
  relayed.fRelayKey.clear();
  EXPECT_EQ(THostModule::sourceKeyOf(relayed, false), QString());
}

namespace {

// Logons through the module's own handler, with a single password and the host's TLS identity.
class AdmissionLogons : public Admission {
 protected:
  void SetUp() override {
    Admission::SetUp();
    THostOpt options;
    options.load();
    options.security.auth_kind = THostOptSecurity::akSinglePassword;
    options.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
    std::string certificate;
    std::string privateKey;
    ASSERT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-admission", "Kelvane"));
    options.certificate.certificate = QByteArray::fromStdString(certificate);
    options.certificate.private_key = QByteArray::fromStdString(privateKey);
    ASSERT_TRUE(options.save(true));
    TLogonThrottle::global().clear();
    TLogonThrottle::global().setClock([this] { return fNow.load(); });
  }
  void TearDown() override {
    Admission::TearDown();
    TLogonThrottle::global().setClock(nullptr);
  }

  // A logon that got as far as the host's offer.
  // `from`: a local IPv4 address of the loopback range to connect from (empty: the system's choice).
  bool openLogon(viewer::TScriptedViewer& v, const QString& from = QString()) {
    viewer::TPlainReply reply;
    viewer::TWireMessage offer;
    return (from.isEmpty() ? v.connectTo(QStringLiteral("127.0.0.1"), server->localPort())
                           : v.connectFrom(from, QStringLiteral("127.0.0.1"), server->localPort())) &&
           v.sendPreamble(viewer::kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)) &&
           v.logonPlainExchange(777, reply) && v.startTls() && v.waitFor(TAuthProtocol::kMsgOffer, offer);
  }
  // Sends one password and returns the host's error (0 when none came).
  static int wrongPassword(viewer::TScriptedViewer& v) {
    viewer::TWireMessage request;
    request.code = TAuthProtocol::kMsgAuthRequest;
    request.int_32_param = 1;
    request.string_param = QStringLiteral("a guess");
    v.queue(request);
    viewer::TWireMessage error;
    return v.waitFor(TAuthProtocol::kMsgError, error) ? error.int_32_param : 0;
  }

  inline static const QString kPassword = QStringLiteral("the right one");
  std::atomic<qint64> fNow{1000000};
};

}  // namespace

// Every place is held by a logon that sent one wrong password, was answered and then went quiet: the host is no
// longer working for any of them, so new connections take their places, quietest first, and the owner with the
// right password gets in. The refusals are one line and then a count, not a line each.
TEST_F(AdmissionLogons, LogonsAnsweredWrongGiveWayToNewConnectionsWhenThePlacesAreFull) {
  constexpr int kPlaces = 4;
  static_assert(kPlaces < TLogonThrottle::kFailuresBeforeBackoff, "the owner's check must not meet the back-off");
  TUnauthenticatedConnections::global().setLimits(TUnauthenticatedConnections::kMaxPerSource, kPlaces);
  std::vector<std::unique_ptr<viewer::TScriptedViewer>> guessers;
  for (int i = 0; i < kPlaces; ++i) {
    guessers.push_back(std::make_unique<viewer::TScriptedViewer>());
    ASSERT_TRUE(openLogon(*guessers.back())) << "guesser " << i;
    ASSERT_EQ(wrongPassword(*guessers.back()), TAuthProtocol::kErrInvalidCredentials) << "guesser " << i;
  }
  ASSERT_EQ(TUnauthenticatedConnections::global().total(), kPlaces);

  // Each new connection takes the place of the guesser that has been quiet longest: the first, then the second.
  // (From addresses of their own: the guessers' address is refused for a while once the host closed one.)
  viewer::TScriptedViewer another;
  ASSERT_TRUE(openLogon(another, QStringLiteral("127.0.0.2"))) << qPrintable(techLog());
  EXPECT_TRUE(guessers[0]->waitForHostClose(30000));
  viewer::TScriptedViewer owner;
  ASSERT_TRUE(openLogon(owner, QStringLiteral("127.0.0.3"))) << qPrintable(techLog());
  EXPECT_TRUE(guessers[1]->waitForHostClose(30000));
  // The owner's right password gets in.
  QByteArray key;
  int error = 0;
  EXPECT_TRUE(owner.logon(1, kPassword, QString(), key, error)) << "error " << error;
  EXPECT_FALSE(key.isEmpty());

  // The first refusal has its line at once; the others are one count once the interval has passed.
  const QString refused = QStringLiteral("Authorization failed (invalid password). IP: ");
  EXPECT_EQ(userLog().count(refused), 1) << qPrintable(userLog());
  fNow += TLogonRefusals::kLogIntervalMs;
  module.sessionExpireTimerHandler();
  EXPECT_EQ(userLog().count(refused), 1) << qPrintable(userLog());
  EXPECT_TRUE(userLog().contains(QStringLiteral("Authorization failed %1 more time(s) (counted per 10 s). IP: ")
                                     .arg(kPlaces - 1)))
      << qPrintable(userLog());
}
