// The TCP server: a thread per connection, the connection signal, the cap, floods and shutdown.
#include "transport/tcp_server.h"

#include "tests/transport/fixtures/peers.h"

#include <gtest/gtest.h>

#include <QSet>

#include <condition_variable>
#include <mutex>

namespace {

using namespace peers;
using network::TTCPSocket;
using network::TTcpServer;

// Clients connect over IPv4 loopback, matching servers built with false as the second constructor
// argument.
asio::ip::tcp::endpoint loopback(unsigned short port) {
  return asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port);
}

// A gate the handlers wait at until the test opens it.
struct Gate {
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  int waiting = 0;
  void wait() {
    std::unique_lock<std::mutex> l(m);
    ++waiting;
    cv.notify_all();
    cv.wait(l, [this] { return open; });
  }
  bool waitForWaiting(int n) {
    std::unique_lock<std::mutex> l(m);
    return cv.wait_for(l, std::chrono::seconds(60), [&] { return waiting >= n; });
  }
  void release() {
    std::lock_guard<std::mutex> l(m);
    open = true;
    cv.notify_all();
  }
};

TEST(TcpServer, EachConnectionGetsItsOwnThreadAndOneSignal) {
  // Port 0 lets the system pick the port, which localPort() then reports.
  TTcpServer server(0, false);
  std::mutex m;
  QSet<QThread*> threads;
  QStringList peers;
  Gate gate;
  // A direct connection runs the handler on the thread the server emits from, which is what the
  // thread set records.
  QObject::connect(&server, &TTcpServer::processConnection, &server, [&](TTCPSocket& s) {
    {
      std::lock_guard<std::mutex> l(m);
      threads.insert(QThread::currentThread());
      peers << s.peerIp() + "/" + s.localIp() + (s.fAccepted ? "/accepted" : "");
    }
    gate.wait();
    s.writeData("bye");
  }, Qt::DirectConnection);
  server.startServer();

  asio::io_context ctx;
  asio::ip::tcp::socket a(ctx), b(ctx);
  a.connect(loopback(server.localPort()));
  b.connect(loopback(server.localPort()));
  // Both handlers must be parked at once, which shows neither connection waited for the other to
  // finish.
  ASSERT_TRUE(gate.waitForWaiting(2));
  gate.release();
  // readUpTo returns only the three bytes because the server closes the connection once the
  // handler returns.
  EXPECT_EQ(readUpTo(a, 16), bytesOf("bye"));  // then the server closed it
  EXPECT_EQ(readUpTo(b, 16), bytesOf("bye"));
  ASSERT_TRUE(pumpUntil([&] { return server.activeConnections() == 0; }));
  EXPECT_EQ(threads.size(), 2);
  // No handler ran on the test's own thread.
  EXPECT_FALSE(threads.contains(QThread::currentThread()));
  EXPECT_EQ(peers, QStringList({"127.0.0.1/127.0.0.1/accepted", "127.0.0.1/127.0.0.1/accepted"}));
}

TEST(TcpServer, HandlerThatReturnsAtOnceClosesAndReaps) {
  TTcpServer server(0, false);
  std::atomic<int> calls{0};
  QObject::connect(&server, &TTcpServer::processConnection, &server, [&](TTCPSocket&) { ++calls; },
                   Qt::DirectConnection);
  server.startServer();
  asio::io_context ctx;
  asio::ip::tcp::socket a(ctx);
  a.connect(loopback(server.localPort()));
  // An empty read means end of stream: the server closed the connection as soon as the handler
  // returned.
  EXPECT_TRUE(readUpTo(a, 1).empty());  // closed by the server
  ASSERT_TRUE(pumpUntil([&] { return calls == 1 && server.activeConnections() == 0; }));
}

TEST(TcpServer, ListensOnIpv6) {
  std::unique_ptr<TTcpServer> server;
  try {
    // The constructor throws where an IPv6 listener cannot be set up, and the test is skipped
    // there.
    server = std::make_unique<TTcpServer>(0, true);
  } catch (const std::exception&) {
    GTEST_SKIP() << "no IPv6 here";
  }
  QString seen;
  QObject::connect(server.get(), &TTcpServer::processConnection, server.get(), [&](TTCPSocket& s) { seen = s.peerIp(); },
                   Qt::DirectConnection);
  server->startServer();
  TTCPSocket client;
  ASSERT_TRUE(client.connectToHost(QString("::1"), server->localPort(), 0));
  ASSERT_TRUE(pumpUntil([&] { return server->activeConnections() == 0 && !seen.isEmpty(); }));
  EXPECT_EQ(seen, "::1");
}

QString gCritical;
void recordCritical(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg) gCritical += text;
}

std::mutex gWarningsMutex;
QStringList gWarnings;
// Warnings come from the server's I/O thread.
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtWarningMsg) return;
  std::lock_guard<std::mutex> lock(gWarningsMutex);
  gWarnings << text;
}

TEST(TcpServer, PortInUseLogsAndThrows) {
  asio::io_context ctx;
  // This acceptor keeps the port bound, so the server's own bind on it must fail.
  asio::ip::tcp::acceptor other(ctx, asio::ip::tcp::endpoint(asio::ip::tcp::v4(), 0));
  const unsigned short port = other.local_endpoint().port();
  gCritical.clear();
  qInstallMessageHandler(recordCritical);
  EXPECT_ANY_THROW(TTcpServer(short(port), false));
  qInstallMessageHandler(nullptr);
  // The port as the number it is, also above 32767 (where a kernel-chosen port like this one usually lies).
  EXPECT_TRUE(gCritical.startsWith(QString("TTcpServer: Failed to bind/listen on port %1 : ").arg(port)))
      << gCritical.toStdString();
}

TEST(TcpServer, DestroyingEndsBlockedHandlers) {
  // Three handlers block in readData because their clients never send anything.
  auto server = std::make_unique<TTcpServer>(0, false);
  std::atomic<int> entered{0};
  std::atomic<int> failedReads{0};
  QObject::connect(server.get(), &TTcpServer::processConnection, server.get(), [&](TTCPSocket& s) {
    ++entered;
    QByteArray out;
    if (!s.readData(4, out)) ++failedReads;  // blocks: the client never sends
  }, Qt::DirectConnection);
  server->startServer();
  asio::io_context ctx;
  std::vector<std::unique_ptr<asio::ip::tcp::socket>> clients;
  for (int i = 0; i < 3; ++i) {
    clients.push_back(std::make_unique<asio::ip::tcp::socket>(ctx));
    clients.back()->connect(loopback(server->localPort()));
  }
  ASSERT_TRUE(pumpUntil([&] { return entered == 3; }));
  server.reset();
  // Destruction returned only after each blocked read had failed, and each client then sees end of
  // stream.
  EXPECT_EQ(failedReads, 3);
  for (auto& c : clients) EXPECT_TRUE(readUpTo(*c, 1).empty());
}

TEST(TcpServer, DestroyingBeforeStartingOrWithoutConnections) {
  { TTcpServer idle(0, false); }
  TTcpServer started(0, false);
  started.startServer();
}

TEST(TcpServer, ConnectionsPastTheCapAreClosedAtOnce) {
  TTcpServer server(0, false);
  Gate gate;
  QObject::connect(&server, &TTcpServer::processConnection, &server, [&](TTCPSocket&) { gate.wait(); },
                   Qt::DirectConnection);
  server.startServer();
  asio::io_context ctx;
  std::vector<std::unique_ptr<asio::ip::tcp::socket>> held;
  for (int i = 0; i < TTcpServer::kMaxConnectionThreads; ++i) {
    held.push_back(std::make_unique<asio::ip::tcp::socket>(ctx));
    held.back()->connect(loopback(server.localPort()));
  }
  // Once all the capped handlers are parked, every further connection is over the limit.
  ASSERT_TRUE(gate.waitForWaiting(TTcpServer::kMaxConnectionThreads));
  {
    std::lock_guard<std::mutex> lock(gWarningsMutex);
    gWarnings.clear();
  }
  qInstallMessageHandler(recordWarning);
  // A crowd past the cap: each is closed without a handler, and standard error gets one count, not a line each.
  constexpr int kPastTheCap = 30;
  for (int i = 0; i < kPastTheCap; ++i) {
    asio::ip::tcp::socket extra(ctx);
    extra.connect(loopback(server.localPort()));
    EXPECT_TRUE(readUpTo(extra, 1).empty());
  }
  qInstallMessageHandler(nullptr);
  {
    std::lock_guard<std::mutex> lock(gWarningsMutex);
    // Exactly one warning line mentions the cap across all 30 refused connections, and it must
    // carry the text below.
    const QStringList lines = gWarnings.filter(QStringLiteral("connection threads"));
    ASSERT_EQ(lines.size(), 1) << gWarnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("1 connection(s) refused, already %1 connection threads")
                                      .arg(TTcpServer::kMaxConnectionThreads)))
        << lines[0].toStdString();
  }
  // The refusals took no slot: the count stays at the cap.
  EXPECT_EQ(server.activeConnections(), TTcpServer::kMaxConnectionThreads);
  gate.release();
  // Up to 60 seconds for all capped handlers to return and be reaped.
  ASSERT_TRUE(pumpUntil([&] { return server.activeConnections() == 0; }, 60000));
  // Room again once the handlers are done.
  std::atomic<bool> served{false};
  // The earlier handler stays connected but returns at once because the gate is open. The new slot
  // is shown by this second handler running.
  QObject::connect(&server, &TTcpServer::processConnection, &server, [&](TTCPSocket&) { served = true; },
                   Qt::DirectConnection);
  asio::ip::tcp::socket later(ctx);
  later.connect(loopback(server.localPort()));
  ASSERT_TRUE(pumpUntil([&] { return served.load(); }));
}

TEST(TcpServer, SurvivesABurstOfGarbageConnections) {
  TTcpServer server(0, false);
  std::atomic<int> goodPreambles{0};
  QObject::connect(&server, &TTcpServer::processConnection, &server, [&](TTCPSocket& s) {
    // A preamble-like conversation: a big-endian int32 and a line.
    s.fReadTimeoutMs = 2000;
    int kind = 0;
    QString line;
    // The preamble passes only for a big-endian int32 equal to 3 followed by the line "id", and
    // the read line includes its "\r\n".
    if (s.readInt32(kind, true) && kind == 3 && s.readLn(line, "\r\n") && line == "id\r\n") {
      ++goodPreambles;
      s.writeData("ok");
    }
  }, Qt::DirectConnection);
  server.startServer();

  constexpr int kBurst = 500;
  std::vector<std::thread> senders;
  for (int t = 0; t < 4; ++t) {
    // Four sender threads each take every fourth index, covering all 500 connections between them.
    senders.emplace_back([&, t] {
      asio::io_context ctx;
      for (int i = t; i < kBurst; i += 4) {
        asio::ip::tcp::socket s(ctx);
        std::error_code ec;
        s.connect(loopback(server.localPort()), ec);
        if (ec) continue;
        // Lengths run from 1 to 700 bytes. For example, i = 20 gives 1 + 740 % 700 = 41 bytes of
        // 'U'.
        std::string garbage(size_t(1 + (i * 37) % 700), char('A' + i % 26));
        // Every third connection sends 300 bare newlines, which never form a "\r\n" line.
        if (i % 3 == 0) garbage = std::string(300, '\n');
        asio::write(s, asio::buffer(garbage), ec);
        s.close(ec);
      }
    });
  }
  for (auto& t : senders) t.join();

  // Still serving: a proper conversation gets its answer.
  asio::io_context ctx;
  asio::ip::tcp::socket good(ctx);
  good.connect(loopback(server.localPort()));
  // The explicit length of 8 keeps the leading zero bytes, which spell kind 3 as a big-endian
  // int32.
  asio::write(good, asio::buffer(std::string("\x00\x00\x00\x03id\r\n", 8)));
  EXPECT_EQ(readUpTo(good, 2), bytesOf("ok"));
  // Up to 120 seconds for every garbage handler to time out or fail and be reaped.
  ASSERT_TRUE(pumpUntil([&] { return server.activeConnections() == 0; }, 120000));
  // Only the proper conversation passed the preamble; no garbage connection did.
  EXPECT_EQ(goodPreambles, 1);
}

}  // namespace
