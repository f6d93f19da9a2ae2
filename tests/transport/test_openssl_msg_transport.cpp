// The TLS message conversation over loopback TCP: a server and a client transport talking, and each role
// facing a scripted peer that runs the handshake itself and then sends exactly the bytes a test wants.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThread>
#include <QtEndian>

#include "transport/asio_setup.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "foundation/certificate.h"
#include "tests/common/test_support.h"
#include "transport/openssl_msg_transport.h"
#include "transport/tcp_socket.h"

namespace {

using T = TOpenSSLMsgTransportThread;

// Waits are bounded only so that a broken build fails instead of hanging; no test depends on their length.
constexpr int kPatienceMs = 20000;
// Longer than the patience: a test that passes with it set did not wait for a time-out.
constexpr int kNeverMs = 60000;

bool eventually(const std::function<bool()>& condition) {
  return testsupport::eventually(condition, kPatienceMs, 5);
}

QByteArray le32(qint32 v) {
  QByteArray b(4, Qt::Uninitialized);
  qToLittleEndian<qint32>(v, b.data());
  return b;
}
QByteArray le64(qint64 v) {
  QByteArray b(8, Qt::Uninitialized);
  qToLittleEndian<qint64>(v, b.data());
  return b;
}

struct TIdentity {
  QByteArray cert;
  QByteArray key;
};

const TIdentity& hostIdentity() {
  static const TIdentity identity = [] {
    std::string cert, key;
    EXPECT_TRUE(TMyOpenSSLRSA::generateCertificate(cert, key, "host", "Kelvane"));
    return TIdentity{QByteArray::fromStdString(cert), QByteArray::fromStdString(key)};
  }();
  return identity;
}

// One loopback TCP connection: `accepted` is the server's end (on a context run here), `outgoing` the client's.
class TlsPair : public ::testing::Test {
 protected:
  void SetUp() override {
    fWork.emplace(fCtx.get_executor());
    fIoThread = std::thread([this] { fCtx.run(); });
    asio::ip::tcp::acceptor acceptor(fCtx, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    const int port = acceptor.local_endpoint().port();
    fOutgoing = std::make_unique<network::TTCPSocket>();
    bool connected = false;
    std::thread connector([&] { connected = fOutgoing->connectToHost(QStringLiteral("127.0.0.1"), port, 5000); });
    asio::ip::tcp::socket s(fCtx);
    acceptor.accept(s);
    connector.join();
    ASSERT_TRUE(connected);
    fAccepted = std::make_unique<network::TTCPSocket>(std::move(s));
  }
  void TearDown() override {
    // Hanging up first wakes a transport blocked in a read turn, as an owner closing its socket would.
    if (fAccepted) fAccepted->close();
    if (fOutgoing) fOutgoing->close();
    fServer.reset();
    fClient.reset();
    fAccepted.reset();
    fOutgoing.reset();
    fWork.reset();
    fCtx.stop();
    fIoThread.join();
  }

  // A fresh connection for the next case of a table.
  void reconnect() {
    TearDown();
    fCtx.restart();
    SetUp();
  }
  // `configure` sets what an owner sets before the start.
  T& startServer(const std::function<void(T&)>& configure = {}) {
    QByteArray cert = hostIdentity().cert, key = hostIdentity().key;
    fServer = std::make_unique<T>(*fAccepted, true, cert, key);
    if (configure) configure(*fServer);
    fServer->start();
    return *fServer;
  }
  T& startClient() {
    QByteArray none;
    fClient = std::make_unique<T>(*fOutgoing, false, none, none);
    fClient->start();
    return *fClient;
  }
  static bool ready(T& t) { return eventually([&] { return t.fReady.load() || t.isFinished(); }) && t.fReady; }
  static bool finished(T& t) { return t.wait(kPatienceMs); }

  // A scripted peer on `socket`: TLS handshake in the socket's own role, then its side of the version words.
  static bool scriptedHello(network::TTCPSocket& socket, bool asServer) {
    if (asServer) {
      socket.fCertificatePem.assign(hostIdentity().cert.begin(), hostIdentity().cert.end());
      socket.fPrivateKeyPem.assign(hostIdentity().key.begin(), hostIdentity().key.end());
    }
    if (!socket.doHandshake()) return false;
    int version = 0;
    if (asServer) return socket.readInt32(version, false) && socket.writeInt32(70884, false);
    return socket.writeInt32(70884, false) && socket.readInt32(version, false);
  }

  asio::io_context fCtx;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> fWork;
  std::thread fIoThread;
  std::unique_ptr<network::TTCPSocket> fAccepted;
  std::unique_ptr<network::TTCPSocket> fOutgoing;
  std::unique_ptr<T> fServer;
  std::unique_ptr<T> fClient;
};

TEST_F(TlsPair, MessagesTravelBothWaysAndTheClientKeepsTheServerCertificate) {
  T& server = startServer();
  T& client = startClient();
  ASSERT_TRUE(ready(server));
  ASSERT_TRUE(ready(client));

  QByteArray one("one"), two("two"), empty, reply("reply");
  client.sendMsg(one);
  client.sendMsg(empty);  // ignored
  client.sendMsg(two);
  server.sendMsg(reply);
  QByteArray got;
  ASSERT_TRUE(eventually([&] { return server.readMsg(got); }));
  EXPECT_EQ(got, "one");
  ASSERT_TRUE(eventually([&] { return server.readMsg(got); }));
  EXPECT_EQ(got, "two");
  ASSERT_TRUE(eventually([&] { return client.readMsg(got); }));
  EXPECT_EQ(got, "reply");
  EXPECT_FALSE(server.readMsg(got));
  EXPECT_TRUE(got.isEmpty());

  EXPECT_EQ(client.realCertificate().trimmed(), hostIdentity().cert.trimmed());
  EXPECT_TRUE(server.realCertificate().isEmpty());
}

TEST_F(TlsPair, MoreThanOneBatchOfMessagesGoesOutOverSeveralTurns) {
  T& server = startServer();
  T& client = startClient();
  ASSERT_TRUE(ready(server) && ready(client));
  const int count = T::kMaxBatchMessages * 2 + 5;
  for (int i = 0; i < count; ++i) {
    QByteArray m = QByteArray::number(i);
    client.sendMsg(m);
  }
  QByteArray big(T::kMaxMessageBytes, 'b'), tooBig(T::kMaxMessageBytes + 1, 'B');
  client.sendMsg(tooBig);  // dropped on our side rather than breaking the conversation
  client.sendMsg(big);
  for (int i = 0; i < count; ++i) {
    QByteArray got;
    ASSERT_TRUE(eventually([&] { return server.readMsg(got); }));
    ASSERT_EQ(got, QByteArray::number(i));
  }
  QByteArray got;
  ASSERT_TRUE(eventually([&] { return server.readMsg(got); }));
  EXPECT_EQ(got.size(), big.size());
  EXPECT_EQ(server.fErrorCode.load(), 0);
  EXPECT_TRUE(server.isRunning());
}

TEST_F(TlsPair, PoliteStopEndsBothWithoutErrorAndTheCloseIsNoticedAtOnce) {
  struct Case {
    const char* name;
    bool serverStops;
  };
  const Case kCases[] = {{"server stops", true}, {"client stops", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (fServer) reconnect();
    T& server = startServer();
    T& client = startClient();
    ASSERT_TRUE(ready(server) && ready(client));
    T& stopper = c.serverStops ? server : client;
    T& other = c.serverStops ? client : server;
    network::TTCPSocket& otherSocket = c.serverStops ? *fOutgoing : *fAccepted;
    stopper.fCloseWaitMs = kNeverMs;
    QByteArray last("last words");
    other.sendMsg(last);
    QByteArray got;
    ASSERT_TRUE(eventually([&] { return stopper.readMsg(got); }));
    stopper.fStop = true;
    ASSERT_TRUE(finished(other));  // command 30 received
    EXPECT_EQ(other.fErrorCode.load(), 0);
    otherSocket.close();           // the owner hangs up
    ASSERT_TRUE(finished(stopper));
    EXPECT_EQ(stopper.fErrorCode.load(), 0);
  }
}

TEST_F(TlsPair, HandshakeFailureEndsWith20InBothRoles) {
  // The client side writes plain bytes where a TLS hello belongs.
  T& server = startServer();
  ASSERT_TRUE(fOutgoing->writeData("this is not TLS\r\n\r\n"));
  fOutgoing->close();
  ASSERT_TRUE(finished(server));
  EXPECT_EQ(server.fErrorCode.load(), 20);
  EXPECT_FALSE(server.fReady.load());

  reconnect();
  T& client = startClient();
  fAccepted->close();
  ASSERT_TRUE(finished(client));
  EXPECT_EQ(client.fErrorCode.load(), 20);
  EXPECT_FALSE(client.fReady.load());
}

TEST_F(TlsPair, PeerThatLeavesDuringTheVersionExchangeEndsWith10) {
  T& server = startServer();
  ASSERT_TRUE(fOutgoing->doHandshake());
  fOutgoing->close();
  ASSERT_TRUE(finished(server));
  EXPECT_EQ(server.fErrorCode.load(), 10);
  EXPECT_FALSE(server.fReady.load());
}

TEST_F(TlsPair, SilentPeerFailsTheReadTurnAtTheSocketTimeOut) {
  // Well under the patience, so only the time-out can end it in time; long enough for the handshake (bounded by
  // the same time-out) on a loaded machine under the sanitizers.
  fAccepted->fReadTimeoutMs = kPatienceMs / 4;
  T& server = startServer();
  ASSERT_TRUE(scriptedHello(*fOutgoing, false));
  ASSERT_TRUE(ready(server));
  ASSERT_TRUE(finished(server));  // the client never takes its turn
  EXPECT_EQ(server.fErrorCode.load(), 10);
}

TEST_F(TlsPair, PeerCloseDuringTheConversationIsNoticedAtOnce) {
  // Read time-outs far beyond the patience: only a close seen at once lets these end in time.
  fAccepted->fReadTimeoutMs = kNeverMs;
  fOutgoing->fReadTimeoutMs = kNeverMs;
  T& server = startServer();
  ASSERT_TRUE(scriptedHello(*fOutgoing, false));
  ASSERT_TRUE(ready(server));
  ASSERT_TRUE(fOutgoing->writeData(le32(20)));
  fOutgoing->close();
  ASSERT_TRUE(finished(server));
  EXPECT_EQ(server.fErrorCode.load(), 10);

  reconnect();
  fOutgoing->fReadTimeoutMs = kNeverMs;
  T& client = startClient();
  ASSERT_TRUE(scriptedHello(*fAccepted, true));
  ASSERT_TRUE(ready(client));
  fAccepted->close();
  ASSERT_TRUE(finished(client));
  EXPECT_EQ(client.fErrorCode.load(), 10);
}

// A scripted client sends one turn to a server transport; the case says how that ends.
TEST_F(TlsPair, ScriptedTurnsAgainstTheServer) {
  QByteArray sixtyFive = le32(10);
  for (int i = 0; i < 65; ++i) sixtyFive += le64(1) + "m";
  sixtyFive += le64(0);
  struct Case {
    const char* name;
    QByteArray turn;
    bool keepsRunning;  // else: ends with the code below
    int code;
    int delivered;
    bool hangUp = false;  // the peer leaves right after its bytes
  };
  const Case kCases[] = {
      {"batch with length 0", le32(10) + le64(0), true, 0, 0},
      {"batch ended by -1", le32(10) + le64(2) + "ok" + le64(-1), true, 0, 1},
      {"unknown command as nothing", le32(77), true, 0, 0},
      {"closing", le32(30), false, 0, 0},
      {"length 2^62", le32(10) + le64(qint64(1) << 62), false, 10, 0},
      {"length 1 MiB + 1", le32(10) + le64(T::kMaxMessageBytes + 1), false, 10, 0},
      {"65 messages", sixtyFive, false, 10, 64},
      {"message cut short", le32(10) + le64(5) + "ab", false, 10, 0, true},
      {"command cut short", le32(10).left(2), false, 10, 0, true},
  };
  bool first = true;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (!first) reconnect();
    first = false;
    fAccepted->fReadTimeoutMs = kNeverMs;
    T& server = startServer();
    ASSERT_TRUE(scriptedHello(*fOutgoing, false));
    ASSERT_TRUE(fOutgoing->writeData(c.turn));
    if (c.hangUp) fOutgoing->close();
    if (c.keepsRunning) {
      // The server answers the turn (nothing to send) and waits for the next; a batch then still arrives.
      QByteArray answer;
      ASSERT_TRUE(fOutgoing->readData(4, answer));
      EXPECT_EQ(answer, le32(20));
      ASSERT_TRUE(fOutgoing->writeData(le32(10) + le64(4) + "next" + le64(0)));
      QByteArray got;
      for (int i = 0; i < c.delivered; ++i) ASSERT_TRUE(eventually([&] { return server.readMsg(got); }));
      ASSERT_TRUE(eventually([&] { return server.readMsg(got); }));
      EXPECT_EQ(got, "next");
      EXPECT_TRUE(server.isRunning());
    } else {
      ASSERT_TRUE(finished(server));
      EXPECT_EQ(server.fErrorCode.load(), c.code);
      int delivered = 0;
      QByteArray got;
      while (server.readMsg(got)) ++delivered;
      EXPECT_EQ(delivered, c.delivered);
    }
  }
}

// The client writes first: its opening turn reaches a scripted server before the server says anything.
TEST_F(TlsPair, ClientOpensWithItsTurnAndAnswersEveryTurn) {
  fOutgoing->fReadTimeoutMs = kNeverMs;
  T& client = startClient();
  ASSERT_TRUE(scriptedHello(*fAccepted, true));
  ASSERT_TRUE(ready(client));
  QByteArray cmd;
  ASSERT_TRUE(fAccepted->readData(4, cmd));
  EXPECT_EQ(cmd, le32(20));
  QByteArray hello("hello");
  client.sendMsg(hello);
  ASSERT_TRUE(fAccepted->writeData(le32(10) + le64(3) + "hi!" + le64(0)));
  QByteArray turn;
  ASSERT_TRUE(fAccepted->readData(4 + 8 + 5 + 8, turn));
  EXPECT_EQ(turn, le32(10) + le64(5) + "hello" + le64(0));
  QByteArray got;
  ASSERT_TRUE(client.readMsg(got) || eventually([&] { return client.readMsg(got); }));
  EXPECT_EQ(got, "hi!");
  ASSERT_TRUE(fAccepted->writeData(le32(30)));
  ASSERT_TRUE(finished(client));
  EXPECT_EQ(client.fErrorCode.load(), 0);
}

// A server whose owner asks it to hold its turn for answers, facing a scripted client: the turn after the
// client's batch waits for the owner's answer or its word that there is none, and never longer than the hold.
TEST_F(TlsPair, AHeldTurnWaitsForTheOwnersAnswer) {
  enum class Owner { SlowAnswer, NoAnswer, WordBeforeTaking, Silent };
  struct Case {
    const char* name;
    Owner owner;
    int holdMs;
    QByteArray firstTurn;  // the server's turn right after the client's batch
  };
  const QByteArray answerTurn = le32(10) + le64(1) + "a" + le64(0);
  const Case kCases[] = {
      {"an answer slower than a round leaves in the next turn", Owner::SlowAnswer, kNeverMs, answerTurn},
      {"no answer: the owner's word lets the empty turn go", Owner::NoAnswer, kNeverMs, le32(20)},
      {"a word given before the message was taken keeps the turn", Owner::WordBeforeTaking, kNeverMs, answerTurn},
      {"a silent owner holds the turn only so long", Owner::Silent, 1, le32(20)},
  };
  bool first = true;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (!first) reconnect();
    first = false;
    fAccepted->fReadTimeoutMs = kNeverMs;
    fOutgoing->fReadTimeoutMs = kPatienceMs;
    QSemaphore arrival;
    T& server = startServer([&](T& t) {
      t.fHoldTurnForAnswers = true;
      t.fMaxTurnHoldMs = c.holdMs;
      t.fArrivalSignal = &arrival;
    });
    ASSERT_TRUE(scriptedHello(*fOutgoing, false));
    ASSERT_TRUE(arrival.tryAcquire(1, kPatienceMs));  // ready
    ASSERT_TRUE(fOutgoing->writeData(le32(10) + le64(1) + "q" + le64(0)));
    QByteArray got;
    QByteArray answer("a");
    switch (c.owner) {
      case Owner::SlowAnswer:
        ASSERT_TRUE(eventually([&] { return server.readMsg(got); }));
        QThread::msleep(50);  // a check that takes several rounds
        server.sendMsg(answer);
        server.answered();
        break;
      case Owner::NoAnswer:
        ASSERT_TRUE(eventually([&] { return server.readMsg(got); }));
        server.answered();
        break;
      case Owner::WordBeforeTaking:
        ASSERT_TRUE(arrival.tryAcquire(1, kPatienceMs));  // the batch is there, not taken
        server.answered();
        QThread::msleep(50);  // room for a turn that wrongly went out
        ASSERT_TRUE(server.readMsg(got));
        server.sendMsg(answer);
        server.answered();
        break;
      case Owner::Silent:
        break;
    }
    int command = 0;
    QList<QByteArray> messages;
    ASSERT_EQ(T::readTurn(*fOutgoing, command, messages), T::TTurnStatus::Ok);
    EXPECT_EQ(T::encodeTurn(messages), c.firstTurn);
    if (c.owner == Owner::Silent) {
      // The owner answers late: it goes out in a later turn, after empty ones while the client keeps turning.
      ASSERT_TRUE(server.readMsg(got));
      server.sendMsg(answer);
      messages.clear();
      while (messages.isEmpty()) {
        ASSERT_TRUE(fOutgoing->writeData(le32(20)));
        ASSERT_EQ(T::readTurn(*fOutgoing, command, messages), T::TTurnStatus::Ok);
      }
      EXPECT_EQ(T::encodeTurn(messages), answerTurn);
    }
    EXPECT_EQ(got, "q");
    ASSERT_TRUE(fOutgoing->writeData(le32(30)));
    ASSERT_TRUE(finished(server));
    EXPECT_EQ(server.fErrorCode.load(), 0);
  }
}

}  // namespace
