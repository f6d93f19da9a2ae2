// The TCP socket with TLS and its byte-stream handle, against fake loopback peers and OpenSSL's own tools.
#include "transport/tcp_socket.h"

#include "tests/common/test_support.h"
#include "tests/transport/fixtures/peers.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace peers;
using network::TTCPSocket;

// Short time-outs for peers that stall, so failures come quickly.
constexpr int kShortMs = 300;

// Accepts on loopback into sockets served by a running I/O context, as the server does.
class Acceptor {
 public:
  // Port 0 lets the system pick a free loopback port, which port() reads back. The work guard
  // keeps run() from returning while nothing is pending, so sockets made on fCtx have a running
  // context from the start.
  explicit Acceptor(bool v6 = false)
      : fGuard(asio::make_work_guard(fCtx)),
        fAcceptor(fCtx, asio::ip::tcp::endpoint(asio::ip::make_address(v6 ? "::1" : "127.0.0.1"), 0)) {
    // The context runs on its own thread for the acceptor's whole life; handlers of sockets made
    // on fCtx run there, not on the test's thread.
    fThread = std::thread([this] { fCtx.run(); });
  }
  // The guard is dropped and the context stopped before the join; without both, run() would never
  // return and the join would block for good. Every test declares its accepted sockets after the
  // Acceptor, so they are destroyed before this context.
  ~Acceptor() {
    fGuard.reset();
    fCtx.stop();
    fThread.join();
  }
  unsigned short port() const { return fAcceptor.local_endpoint().port(); }
  // The accept blocks on the calling thread, not the context's. A client that connected earlier is
  // taken at once, because its connection already waits in the listen queue.
  std::unique_ptr<TTCPSocket> accept() {
    asio::ip::tcp::socket s(fCtx);
    fAcceptor.accept(s);
    // Sockets built from an accepted asio socket are the ones tests expect to report fAccepted as
    // true.
    return std::make_unique<TTCPSocket>(std::move(s));
  }

 private:
  asio::io_context fCtx;
  asio::executor_work_guard<asio::io_context::executor_type> fGuard;
  asio::ip::tcp::acceptor fAcceptor;
  std::thread fThread;
};

// Returns all that fn wrote to stderr, so a test can check both that a failure is printed and that
// another is silent.
std::string captured(const std::function<void()>& fn) {
  testing::internal::CaptureStderr();
  fn();
  return testing::internal::GetCapturedStderr();
}

// Holds the connection open until the client goes away.
void idle(asio::ip::tcp::socket& s) { readUpTo(s, 1 << 20); }

// ---- connecting ----

TEST(TcpSocketConnect, PortWithoutListenerFailsClosed) {
  // No one listens on this port, so the connect is refused at once whatever the time-out.
  const unsigned short port = freeLoopbackPort();
  TTCPSocket socket;
  bool ok = true;
  // A time-out of 0 selects the default one; the refusal is expected on stderr after "Error
  // connecting: ".
  const std::string err = captured([&] { ok = socket.connectToHost(QString("127.0.0.1"), port, 0); });
  EXPECT_FALSE(ok);
  EXPECT_NE(err.find("Error connecting: "), std::string::npos) << err;
  EXPECT_FALSE(socket.connected());
  // With no connection there is nothing to poll, so even a zero wait reports no data.
  EXPECT_FALSE(socket.checkForDataOnSource(0));
}

TEST(TcpSocketConnect, ListenerThatNeverCompletesTheConnectGivesUpAtTheTimeOut) {
  // A listener that never accepts, with its queue filled: further handshakes get no answer.
  asio::io_context ctx;
  // The backlog of 0 plus four more connects begun below fill the accept queue. ctx is never run,
  // so the fillers' handlers never fire; the connects only need to be under way.
  asio::ip::tcp::acceptor full(ctx);
  full.open(asio::ip::tcp::v4());
  full.bind(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  full.listen(0);
  std::vector<std::unique_ptr<asio::ip::tcp::socket>> fillers;
  for (int i = 0; i < 4; ++i) {
    auto s = std::make_unique<asio::ip::tcp::socket>(ctx);
    s->async_connect(full.local_endpoint(), [](std::error_code) {});  // started, never waited for
    fillers.push_back(std::move(s));
  }
  TTCPSocket socket;
  // The connect neither succeeds nor is refused, so only the 300 ms time-out can end it.
  EXPECT_FALSE(socket.connectToHost(QString("127.0.0.1"), full.local_endpoint().port(), kShortMs));
  EXPECT_FALSE(socket.connected());
}

TEST(TcpSocketConnect, Ipv6LoopbackWithDefaultTimeOut) {
  std::unique_ptr<FakePeer> peer;
  try {
    // The second argument puts the peer on ::1; its constructor throws where that address can't be
    // bound, and the test then becomes a skip.
    peer = std::make_unique<FakePeer>(idle, true);
  } catch (const std::exception&) {
    GTEST_SKIP() << "no IPv6 loopback here";
  }
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("::1"), peer->port(), 0));
  EXPECT_TRUE(socket.connected());
  // Both ends report the bare address "::1", with no brackets and no port.
  EXPECT_EQ(socket.peerIp(), "::1");
  EXPECT_EQ(socket.localIp(), "::1");
  // Sockets made by connectToHost are not marked as accepted.
  EXPECT_FALSE(socket.fAccepted);
}

TEST(TcpSocketConnect, ReconnectsAfterAFailure) {
  EchoServer echo;
  TTCPSocket socket;
  // The first connect is refused; the same object must still connect afterwards and carry a
  // four-byte echo round trip.
  EXPECT_FALSE(socket.connectToHost(QString("127.0.0.1"), freeLoopbackPort(), kShortMs));
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), echo.port(), kShortMs));
  ASSERT_TRUE(socket.writeData("ping"));
  QByteArray out;
  ASSERT_TRUE(socket.readData(4, out));
  EXPECT_EQ(out, "ping");
}

// The proxy accepts and then stays silent, so each failure below must come from the socket's own
// checks of the parameters.
TEST(TcpSocketConnect, ProxyParameterErrors) {
  FakePeer proxy(idle);
  struct Case {
    const char* name;
    int type;
    std::string port;
    std::string error;
  };
  // Ports 0 and 70000 lie outside 1 to 65535, and "80x" is not all digits. Types 0, 1 and 3 get as
  // far as the port check, while type 4 is refused before it.
  const Case cases[] = {
      {"port 0", 0, "0", "bad target port"},
      {"port 70000", 3, "70000", "bad target port"},
      {"port text", 1, "80x", "bad target port"},
      {"type 4", 4, "80", "unknown proxy type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTCPSocket socket;
    network::TProxyParams p;
    p.type = c.type;
    p.host = "127.0.0.1";
    p.port = proxy.port();
    socket.fProxy = p;
    bool ok = true;
    // The qualified call reaches the base class's overload, which takes the port as a string, so
    // unparsed text such as "80x" reaches the check.
    const std::string err = captured([&] { ok = socket.TTcpSocketBase::connectToHost("127.0.0.1", c.port, kShortMs); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(socket.fProxyError, c.error);
    // The reason is both kept in fProxyError and printed after "Proxy tunnel failed: ".
    EXPECT_NE(err.find("Proxy tunnel failed: " + c.error), std::string::npos) << err;
    EXPECT_FALSE(socket.connected());
  }
}

TEST(TcpSocketConnect, ProxyWithoutHostConnectsDirectly) {
  EchoServer echo;
  TTCPSocket socket;
  network::TProxyParams p;
  p.type = 0;
  // A proxy entry with no host set is passed over: the socket goes straight to the echo server,
  // and no proxy error is recorded.
  socket.fProxy = p;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), echo.port(), kShortMs));
  EXPECT_TRUE(socket.fProxyError.empty());
  ASSERT_TRUE(socket.writeData("x"));
  QByteArray out;
  EXPECT_TRUE(socket.readData(1, out));
}

// ---- blocking reads and writes ----

TEST(TcpSocketIo, ReadAfterPeerClosedFailsAndDisconnects) {
  // The script returns at once, so the peer closes right after the accept.
  FakePeer peer([](asio::ip::tcp::socket&) {});
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), peer.port(), 0));
  // out is seeded, so the test can see that a failed read leaves it as it was.
  QByteArray out = "kept";
  bool ok = true;
  const std::string err = captured([&] { ok = socket.readData(4, out); });
  EXPECT_FALSE(ok);
  // Any peer can make a read fail at will: nothing is printed for it.
  EXPECT_EQ(err, "");
  EXPECT_EQ(out, "kept");
  EXPECT_FALSE(socket.connected());
  // Once the failed read marks the socket disconnected, writes are refused as well.
  EXPECT_FALSE(socket.writeData("x"));
}

TEST(TcpSocketIo, StalledPeerTimesOutWithNothingRead) {
  FakePeer peer([](asio::ip::tcp::socket& s) {
    // Five bytes arrive, but the read below asks for ten; the rest never comes.
    writeBytes(s, bytesOf("12345"));
    idle(s);
  });
  TTCPSocket socket;
  socket.fReadTimeoutMs = kShortMs;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), peer.port(), 0));
  // Seeded with one element, so the test can see the failed read clear it: the five bytes already
  // received are dropped along with the connection.
  std::vector<uint8_t> data{9};
  EXPECT_FALSE(socket.read(data, 10));
  EXPECT_TRUE(data.empty());
  EXPECT_FALSE(socket.connected());
}

TEST(TcpSocketIo, EmptyReadsAndWritesAreRefusedWithoutTouchingTheConnection) {
  EchoServer echo;
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), echo.port(), 0));
  QByteArray out;
  // The empty write and the zero and negative read counts all fail. The read refusals are captured
  // and thrown away; the echo round trip afterwards shows the connection is still usable.
  EXPECT_FALSE(socket.writeData(QByteArray()));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(socket.readData(0, out));
  EXPECT_FALSE(socket.readData(-5, out));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(socket.connected());
  ASSERT_TRUE(socket.writeData("ok"));
  ASSERT_TRUE(socket.readData(2, out));
  EXPECT_EQ(out, "ok");
}

TEST(TcpSocketIo, ReaderAndWriterThreadsShareOneSocket) {
  EchoServer echo;
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), echo.port(), 0));
  constexpr int kRounds = 200;
  std::thread writer([&] {
    // This thread writes while the main thread reads the echoes; every value must come back in
    // order, so a read and a write on one socket from two threads must not disturb each other.
    for (int i = 0; i < kRounds; ++i) socket.writeInt32(i, true);
  });
  bool inOrder = true;
  for (int i = 0; i < kRounds; ++i) {
    int v = -1;
    if (!socket.readInt32(v, true) || v != i) inOrder = false;
  }
  writer.join();
  EXPECT_TRUE(inOrder);
}

TEST(TcpSocketIo, DataOnSource) {
  std::promise<void> sendNow;
  auto sendSignal = sendNow.get_future().share();
  std::promise<void> sendLater;
  auto laterSignal = sendLater.get_future().share();
  // The two promises gate the peer: "z" is sent only after sendNow, and "y" is sent 350 ms after
  // sendLater.
  FakePeer peer([sendSignal, laterSignal](asio::ip::tcp::socket& s) {
    sendSignal.wait();
    writeBytes(s, bytesOf("z"));
    laterSignal.wait();
    // Well into the host's wait, after some of its steps have ended with nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    writeBytes(s, bytesOf("y"));
    idle(s);
  });
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), peer.port(), 0));
  // Nothing has been sent yet, so both a zero wait and a 50 ms wait report no data.
  EXPECT_FALSE(socket.checkForDataOnSource(0));
  EXPECT_FALSE(socket.checkForDataOnSource(50));
  sendNow.set_value();
  // 10000 ms is only a bound; the check returns as soon as "z" is there.
  EXPECT_TRUE(socket.checkForDataOnSource(10000));
  QByteArray out;
  ASSERT_TRUE(socket.readData(1, out));  // nothing was consumed by the check
  EXPECT_EQ(out, "z");
  sendLater.set_value();
  // This passes only if the wait carries on past its empty steps during the peer's 350 ms sleep,
  // rather than giving up after the first one.
  EXPECT_TRUE(socket.checkForDataOnSource(10000));
  ASSERT_TRUE(socket.readData(1, out));
  EXPECT_EQ(out, "y");
  socket.close();
  // After close, the check answers false both at once and with a wait.
  EXPECT_FALSE(socket.checkForDataOnSource(0));
  EXPECT_FALSE(socket.checkForDataOnSource(50));
  socket.close();  // again: nothing happens
}

// The wait for bytes is the socket's own: steps of it that end with nothing leave a write another thread has
// pending on the same connection alone, and a close here ends a long wait.
TEST(TcpSocketIo, WaitingForBytesLeavesAPendingWriteAloneAndEndsWithAClose) {
  // Far more than loopback's buffers hold, so the write is still pending while the wait runs.
  constexpr size_t kBlockBytes = size_t(64) << 20;
  std::promise<void> readNow;
  // The peer does not read until this signal, so the 64 MiB write, 67,108,864 bytes, stays blocked
  // for the whole 1200 ms wait.
  auto readSignal = readNow.get_future().share();
  std::atomic<size_t> received{0};
  FakePeer peer([readSignal, &received](asio::ip::tcp::socket& s) {
    readSignal.wait();
    received = readUpTo(s, kBlockBytes).size();
    idle(s);
  });
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), peer.port(), 0));
  std::atomic<bool> written{false};
  std::thread writer([&] { written = socket.writeData(QByteArray(qsizetype(kBlockBytes), 'w')); });
  // The peer sends nothing: several steps of this wait end with nothing while the write waits for the peer.
  EXPECT_FALSE(socket.checkForDataOnSource(1200));
  readNow.set_value();
  writer.join();
  EXPECT_TRUE(written);
  // This polls until the peer has read every byte that was written.
  EXPECT_TRUE(testsupport::eventually([&] { return received == kBlockBytes; }));

  std::atomic<bool> waitEnded{false};
  std::atomic<bool> found{true};
  std::thread reader([&] {
    // 600000 ms is ten minutes, so only the close can end this wait within the polling bound.
    found = socket.checkForDataOnSource(600000);
    waitEnded = true;
  });
  // The close may come before the reader's wait begins; either way the check must return false, as
  // it does on a closed socket.
  socket.close();
  EXPECT_TRUE(testsupport::eventually([&] { return waitEnded.load(); }));
  reader.join();
  EXPECT_FALSE(found);
}

// Looking at what has arrived takes nothing: the reads after it still get every byte, in order.
TEST(TcpSocketIo, PeekingAtArrivedBytesConsumesNothing) {
  FakePeer peer([](asio::ip::tcp::socket& s) {
    writeBytes(s, bytesOf("id\r\nrest"));
    idle(s);
  });
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), peer.port(), 0));
  char seen[64];
  // peekArrived returns how many bytes are already there, without waiting. The loop polls until
  // all eight have arrived, since they may come in pieces.
  ASSERT_TRUE(testsupport::eventually([&] { return socket.peekArrived(seen, sizeof seen) == 8; }));
  EXPECT_EQ(QByteArray(seen, 8), "id\r\nrest");
  // The count is capped by the buffer size given: asking for 3 returns 3.
  EXPECT_EQ(socket.peekArrived(seen, 3), 3);
  QByteArray in;
  ASSERT_TRUE(socket.readData(4, in));
  EXPECT_EQ(in, "id\r\n");
  ASSERT_EQ(socket.peekArrived(seen, sizeof seen), 4);
  EXPECT_EQ(QByteArray(seen, 4), "rest");
  ASSERT_TRUE(socket.readData(4, in));
  EXPECT_EQ(in, "rest");
  // With nothing left to read, peek returns 0 instead of waiting.
  EXPECT_EQ(socket.peekArrived(seen, sizeof seen), 0);
}

TEST(TcpSocketIo, AcceptedSocketKnowsBothAddresses) {
  Acceptor acceptor;
  TTCPSocket client;
  std::unique_ptr<TTCPSocket> served;
  std::thread t([&] { served = acceptor.accept(); });
  ASSERT_TRUE(client.connectToHost(QString("127.0.0.1"), acceptor.port(), 0));
  t.join();
  EXPECT_TRUE(served->fAccepted);
  EXPECT_TRUE(served->connected());
  EXPECT_EQ(served->peerIp(), "127.0.0.1");
  EXPECT_EQ(served->localIp(), "127.0.0.1");
  // 70884 needs more than 16 bits, so its round trip shows that all four bytes are carried.
  ASSERT_TRUE(client.writeInt32(70884, true));
  int v = 0;
  ASSERT_TRUE(served->readInt32(v, true));
  EXPECT_EQ(v, 70884);
  // Destroying the served socket closes its end; the client's next read then fails, and what it
  // prints is captured and dropped.
  served.reset();  // the peer sees the end of the stream
  QByteArray out;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(client.readData(1, out));
  testing::internal::GetCapturedStderr();
}

// ---- asynchronous face ----

TEST(TcpSocketAsync, AfterFirstAsyncUseBlockingOperationsRefuse) {
  // The first asynchronous call changes the socket for good: afterwards blocking reads, writes,
  // data checks and connects all refuse, yet the connection stays open.
  EchoServer echo;
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), echo.port(), 0));
  std::vector<uint8_t> buffer(4);
  std::promise<std::pair<std::error_code, size_t>> readDone;
  // The read is started before the write, so it is already waiting when the echo returns. It may
  // return fewer than four bytes, hence the comparison with the first n characters of "echo".
  socket.asyncReadSome(buffer.data(), buffer.size(), [&](std::error_code ec, size_t n) { readDone.set_value({ec, n}); });
  std::promise<std::error_code> writeDone;
  const char text[] = "echo";
  socket.asyncWriteAll(text, 4, [&](std::error_code ec, size_t) { writeDone.set_value(ec); });
  EXPECT_FALSE(writeDone.get_future().get());
  auto [ec, n] = readDone.get_future().get();
  EXPECT_FALSE(ec);
  EXPECT_GT(n, 0u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.data()), n), std::string("echo", n));

  std::vector<uint8_t> data;
  EXPECT_FALSE(socket.read(data, 1));
  EXPECT_FALSE(socket.write({1}));
  EXPECT_FALSE(socket.isDataOnSource(0));
  EXPECT_FALSE(socket.connectToHost(QString("127.0.0.1"), echo.port(), 0));
  EXPECT_TRUE(socket.connected());
  EXPECT_TRUE(socket.isOpen());
}

TEST(TcpSocketAsync, CancelledPathsCallTheHandlerOnceOnTheStrand) {
  EchoServer echo;
  TTCPSocket socket;
  ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), echo.port(), 0));
  // The executor is cast to its strand type, so the handlers can check they run on its strand.
  auto strandExecutor = std::static_pointer_cast<network::TAsioStrandExecutor>(socket.executor());
  std::atomic<int> calls{0};
  std::atomic<bool> onStrand{true};
  std::promise<std::error_code> first;
  // A zero-length asyncWriteAll is not sent: its handler gets operation_canceled with n == 0, on
  // the strand.
  socket.asyncWriteAll("x", 0, [&](std::error_code ec, size_t n) {
    ++calls;
    onStrand = onStrand && strandExecutor->strand().running_in_this_thread() && n == 0;
    first.set_value(ec);
  });
  EXPECT_EQ(first.get_future().get(), std::make_error_code(std::errc::operation_canceled));

  socket.cancelAndClose();
  EXPECT_FALSE(socket.isOpen());
  std::promise<std::error_code> second;
  char b;
  // After cancelAndClose, a new read gets operation_canceled the same way. The count of 2 at the
  // end shows that each handler ran exactly once.
  socket.asyncReadSome(&b, 1, [&](std::error_code ec, size_t n) {
    ++calls;
    onStrand = onStrand && strandExecutor->strand().running_in_this_thread() && n == 0;
    second.set_value(ec);
  });
  EXPECT_EQ(second.get_future().get(), std::make_error_code(std::errc::operation_canceled));
  // Functions posted through the executor run on the same strand.
  std::promise<bool> posted;
  socket.executor()->post([&] { posted.set_value(strandExecutor->strand().running_in_this_thread()); });
  EXPECT_TRUE(posted.get_future().get());
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(onStrand);
}

// The socket is destroyed with a read still pending against a silent peer; its destructor must not
// return before that handler has run with operation_aborted.
TEST(TcpSocketAsync, DestructionWaitsForThePendingReadsHandler) {
  FakePeer peer(idle);
  std::atomic<bool> handled{false};
  std::error_code seen;
  {
    TTCPSocket socket;
    ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), peer.port(), 0));
    // The byte is static, so the read's buffer outlives the scope, whenever the handler runs.
    static char byte;
    socket.asyncReadSome(&byte, 1, [&](std::error_code ec, size_t) {
      seen = ec;
      handled = true;
    });
  }
  EXPECT_TRUE(handled);
  EXPECT_EQ(seen, asio::error::operation_aborted);
}

// ---- TLS against fake peers ----

struct TlsFixture : testing::Test {
  // Both key pairs are made on first use and never deleted, so every test in the suite shares the
  // one "host" pair and the one "other" pair.
  static void SetUpTestSuite() {
    if (!sCert) {
      sCert = new CertPair(makeCertificate("host"));
      sOther = new CertPair(makeCertificate("other"));
    }
  }
  static CertPair* sCert;
  static CertPair* sOther;
};
CertPair* TlsFixture::sCert = nullptr;
CertPair* TlsFixture::sOther = nullptr;

TEST_F(TlsFixture, ServerRoleNeedsAMatchingCertificateAndKey) {
  struct Case {
    const char* name;
    QByteArray cert;
    QByteArray key;
    std::string line;
  };
  const Case cases[] = {
      {"no key", sCert->certPem, "", "Server certificate or key not set"},
      {"no certificate", "", sCert->keyPem, "Server certificate or key not set"},
      {"certificate not PEM", "garbage", sCert->keyPem, "Error loading server certificate: "},
      {"key not PEM", sCert->certPem, "garbage", "Error loading server private key: "},
      {"key of another certificate", sCert->certPem, sOther->keyPem, "Server key does not match the certificate"},
  };
  FakePeer peer(idle);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TTCPSocket socket;
    ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), peer.port(), 0));
    // Mode 2 is the server role, as the failure names in the tests below pair it with "server",
    // and mode 1 with "client".
    socket.fMode = 2;
    socket.fCertificatePem = toBytes(c.cert);
    socket.fPrivateKeyPem = toBytes(c.key);
    bool ok = true;
    const std::string err = captured([&] { ok = socket.doHandshake(); });
    EXPECT_FALSE(ok);
    // rfind at position 0 checks that stderr starts with the expected text; loading errors carry
    // more detail after the colon. Unlike failures a peer causes, a bad local identity is printed.
    EXPECT_EQ(err.rfind(c.line, 0), 0u) << err;
  }
}

TEST_F(TlsFixture, HandshakeNeedsAConnection) {
  TTCPSocket socket;
  bool ok = true;
  const std::string err = captured([&] { ok = socket.doHandshake(); });
  EXPECT_FALSE(ok);
  // A peer gone before its handshake is nothing to print; the reason is kept for the owner.
  EXPECT_EQ(err, "");
  // The reason "not connected" is kept in fHandshakeError instead of being printed.
  EXPECT_EQ(socket.fHandshakeError, "not connected");
}

TEST_F(TlsFixture, BadPeersFailTheHandshakeCleanly) {
  struct Case {
    const char* name;
    int mode;
    FakePeer::Script script;
  };
  // No peer speaks TLS: each sends an HTTP line, stays silent, or closes. The "mid-handshake" one
  // first takes five bytes, a TLS record header's length, of what the client sent.
  const Case cases[] = {
      {"client gets garbage", 1, [](asio::ip::tcp::socket& s) { writeBytes(s, bytesOf("HTTP/1.1 400 Bad Request\r\n\r\n")); idle(s); }},
      {"client gets silence", 1, idle},
      {"client sees close mid-handshake", 1, [](asio::ip::tcp::socket& s) { readUpTo(s, 5); }},
      {"server gets garbage", 2, [](asio::ip::tcp::socket& s) { writeBytes(s, bytesOf("GET / HTTP/1.0\r\n\r\n")); idle(s); }},
      {"server gets silence", 2, idle},
      {"server sees close", 2, [](asio::ip::tcp::socket&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakePeer peer(c.script);
    TTCPSocket socket;
    // kShortMs ends the silent cases after 300 ms instead of the default time-out.
    socket.fReadTimeoutMs = kShortMs;
    ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), peer.port(), 0));
    socket.fMode = c.mode;
    socket.fCertificatePem = toBytes(sCert->certPem);
    socket.fPrivateKeyPem = toBytes(sCert->keyPem);
    bool ok = true;
    const std::string err = captured([&] { ok = socket.doHandshake(); });
    EXPECT_FALSE(ok);
    // A server-role failure is any peer's to cause on each connection: it is kept for the owner, never printed.
    if (c.mode == 1) {
      EXPECT_NE(err.find("Client handshake failed: "), std::string::npos) << err;
    } else {
      EXPECT_EQ(err, "");
      EXPECT_FALSE(socket.fHandshakeError.empty());
    }
    // A failed handshake stores no peer certificate, leaves reads failing, and still allows
    // close().
    EXPECT_TRUE(socket.fPeerCertificatePem.empty());
    std::vector<uint8_t> data;
    EXPECT_FALSE(socket.read(data, 1));
    socket.close();
    EXPECT_FALSE(socket.connected());
  }
}

// ---- TLS against OpenSSL's own tools ----

struct TlsVersion {
  const char* name;
  QStringList args;
  bool accepted;
};
// TLS 1.1 is offered at security level 0, so the OpenSSL tools will try it at all; the socket is
// expected to refuse it in both roles, and to accept 1.2 and 1.3.
const TlsVersion kVersions[] = {
    {"tls1.1", {"-tls1_1", "-cipher", "DEFAULT@SECLEVEL=0"}, false},
    {"tls1.2", {"-tls1_2"}, true},
    {"tls1.3", {"-tls1_3"}, true},
};

TEST_F(TlsFixture, ClientRoleAgainstOpensslServer) {
  const QString cert = sysrootFile("tls/server.crt", sCert->certPem);
  const QString key = sysrootFile("tls/server.key", sCert->keyPem);
  for (const auto& v : kVersions) {
    SCOPED_TRACE(v.name);
    const unsigned short port = freeLoopbackPort();
    Child server;
    // -rev makes s_server send back each line reversed, so "hello\n" returns as "olleh\n".
    // -naccept 1 makes it exit after one connection.
    ASSERT_TRUE(server.start("openssl", QStringList{"s_server", "-accept", QString("127.0.0.1:%1").arg(port), "-cert", cert,
                                                   "-key", key, "-rev", "-naccept", "1"} + v.args));
    // Waiting for "ACCEPT" keeps the connect from racing the server's start.
    ASSERT_TRUE(server.waitForOutput("ACCEPT")) << server.errors().constData();
    TTCPSocket socket;
    ASSERT_TRUE(socket.connectToHost(QString("127.0.0.1"), port, 0));
    testing::internal::CaptureStderr();
    const bool ok = socket.doHandshake();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(ok, v.accepted);
    if (!v.accepted) continue;
    // In the client role, the server's certificate is kept as PEM.
    EXPECT_EQ(socket.fPeerCertificatePem, toBytes(sCert->certPem));
    ASSERT_TRUE(socket.writeData("hello\n"));
    QByteArray out;
    ASSERT_TRUE(socket.readData(6, out));
    EXPECT_EQ(out, "olleh\n");
  }
}

TEST_F(TlsFixture, ServerRoleAgainstOpensslClient) {
  for (const auto& v : kVersions) {
    SCOPED_TRACE(v.name);
    Acceptor acceptor;
    Child client;
    ASSERT_TRUE(client.start("openssl", QStringList{"s_client", "-connect", QString("127.0.0.1:%1").arg(acceptor.port()),
                                                   "-quiet"} + v.args));
    std::unique_ptr<TTCPSocket> served = acceptor.accept();
    served->fCertificatePem = toBytes(sCert->certPem);
    served->fPrivateKeyPem = toBytes(sCert->keyPem);
    bool ok = false;
    const std::string err = captured([&] {
      testing::internal::CaptureStdout();
      ok = served->doHandshake();
      const std::string out = testing::internal::GetCapturedStdout();
      // Nothing per connection on the terminal, success or failure.
      EXPECT_EQ(out, "");
    });
    // The served socket prints nothing, success or failure. On refusal the reason is kept, and
    // s_client exits with a non-zero code within 30 s.
    EXPECT_EQ(ok, v.accepted) << err;
    EXPECT_EQ(err, "");
    if (!v.accepted) {
      EXPECT_FALSE(served->fHandshakeError.empty());
      EXPECT_TRUE(client.waitForExit(30000));
      EXPECT_NE(client.process().exitCode(), 0);
      continue;
    }
    // What is written to s_client's stdin crosses the TLS link, and the reply shows up in its
    // output.
    client.process().write("ping\n");
    client.process().waitForBytesWritten(5000);
    QByteArray in;
    ASSERT_TRUE(served->readData(5, in));
    EXPECT_EQ(in, "ping\n");
    ASSERT_TRUE(served->writeData("pong\n"));
    EXPECT_TRUE(client.waitForOutput("pong\n"));
  }
}

// The server's context (key and certificate loaded and checked) is made once per identity and shared by every
// connection served with it; loading it per connection cost more than the handshake.
TEST_F(TlsFixture, ServerHandshakesWithOneIdentityLoadItOnce) {
  struct Step {
    const char* name;
    const CertPair* identity;
    int loaded;  // identities loaded by this handshake
  };
  // -1 allows 0 or 1 for the first step. Loading "other" and then finding the host's context still
  // cached shows that more than one identity is kept, not just the latest.
  const Step steps[] = {
      {"first with the host's identity", sCert, -1},  // -1: 0 or 1, an earlier test may have loaded it
      {"again", sCert, 0},
      {"and again", sCert, 0},
      {"another identity", sOther, 1},
      {"the first identity again", sCert, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Acceptor acceptor;
    TTCPSocket client;
    ASSERT_TRUE(client.connectToHost(QString("127.0.0.1"), acceptor.port(), 0));
    std::unique_ptr<TTCPSocket> served = acceptor.accept();
    served->fCertificatePem = toBytes(step.identity->certPem);
    served->fPrivateKeyPem = toBytes(step.identity->keyPem);
    // The count of contexts built is global, so each step measures only its own difference.
    const int before = TTCPSocket::serverContextsLoaded();
    testing::internal::CaptureStdout();
    // Both ends are in this process and each handshake blocks until the other answers, so the
    // server side runs on another thread.
    auto serving = std::async(std::launch::async, [&] { return served->doHandshake(); });
    const bool clientOk = client.doHandshake();
    const bool serverOk = serving.get();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(clientOk);
    ASSERT_TRUE(serverOk);
    EXPECT_EQ(client.fPeerCertificatePem, toBytes(step.identity->certPem));
    const int loaded = TTCPSocket::serverContextsLoaded() - before;
    if (step.loaded < 0) {
      EXPECT_LE(loaded, 1);
    } else {
      EXPECT_EQ(loaded, step.loaded);
    }
    ASSERT_TRUE(client.writeData("ping"));
    QByteArray in;
    ASSERT_TRUE(served->readData(4, in));
    EXPECT_EQ(in, "ping");
  }
}

// A shared context must not start resuming sessions: every handshake stays a full one, with the certificate.
TEST_F(TlsFixture, ServerNeverResumesAClientsSession) {
  constexpr int kConnections = 6;  // s_client's first connection and its five reconnects
  for (const auto& v : kVersions) {
    if (!v.accepted) continue;
    SCOPED_TRACE(v.name);
    Acceptor acceptor;
    Child client;
    ASSERT_TRUE(client.start("openssl", QStringList{"s_client", "-connect", QString("127.0.0.1:%1").arg(acceptor.port()),
                                                   "-reconnect"} + v.args));
    for (int i = 0; i < kConnections; ++i) {
      std::unique_ptr<TTCPSocket> served = acceptor.accept();
      served->fCertificatePem = toBytes(sCert->certPem);
      served->fPrivateKeyPem = toBytes(sCert->keyPem);
      testing::internal::CaptureStdout();
      testing::internal::CaptureStderr();
      const bool ok = served->doHandshake();
      testing::internal::GetCapturedStdout();
      testing::internal::GetCapturedStderr();
      EXPECT_TRUE(ok) << i;
      // Sessions and tickets reach the client after the handshake: give it a moment's worth of reads, which
      // end when it drops the connection to reconnect.
      if (i + 1 < kConnections) {
        QByteArray ignored;
        served->fReadTimeoutMs = 2000;
        // The read's outcome is ignored: both the 2 s time-out and the client's drop are fine.
        served->readData(1, ignored);
      }
    }
    // Each connection's outcome is printed once its handshake is over.
    const auto handshakes = [&client] {
      const QByteArray out = client.output();
      return out.count("New, ") + out.count("Reused, ");
    };
    // The timer starts on the first pass. The loop then waits in 50 ms steps, for at most 30 s,
    // until all six outcomes are printed.
    for (QElapsedTimer waited; !waited.isValid() || (handshakes() < kConnections && waited.elapsed() < 30000);) {
      if (!waited.isValid()) waited.start();
      client.process().waitForReadyRead(50);
    }
    // The client is stopped before its full output is counted.
    client.stop();
    const QByteArray out = client.output();
    // Six "New, " lines and no "Reused, " line show that every connection had a full handshake.
    EXPECT_EQ(out.count("New, "), kConnections) << out.constData();
    EXPECT_FALSE(out.contains("Reused, ")) << out.constData();
  }
}

}  // namespace
