// Tunnels through proxies: byte-exact requests against small fake proxies, then tinyproxy and dante.
#include "transport/tcp_socket.h"

#include "tests/transport/fixtures/peers.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace peers;
using network::TProxyParams;
using network::TTCPSocket;

// Timeout for the failure cases, so a fake proxy that stalls fails the tunnel quickly instead of
// after the 5000 ms default of tunnel().
constexpr int kShortMs = 300;

// Builds proxy settings for a proxy on loopback. In these tests type 0 is used for HTTP CONNECT, 1
// for SOCKS4, 2 for SOCKS4A and 3 for SOCKS5. User and password are stored even when auth is
// false, which lets a test check that they are then not sent.
TProxyParams proxyAt(int type, unsigned short port, bool auth = false, std::string user = {}, std::string pass = {}) {
  TProxyParams p;
  p.type = type;
  p.host = "127.0.0.1";
  p.port = port;
  p.useAuth = auth;
  p.username = std::move(user);
  p.password = std::move(pass);
  return p;
}

// Connects through `p` to host:port; on success checks that bytes reach the target and come back.
bool tunnel(const TProxyParams& p, const std::string& host, unsigned short port, std::string* error = nullptr,
            int timeoutMs = 5000) {
  TTCPSocket socket;
  // The proxy settings must be in place before the connect, which then runs through the proxy
  // instead of straight to host:port.
  socket.fProxy = p;
  // Standard error is captured around the connect, so a failure can be checked to print exactly
  // one line that carries fProxyError.
  testing::internal::CaptureStderr();
  // The qualified call runs TTcpSocketBase's connectToHost, with the port passed as text.
  const bool ok = socket.TTcpSocketBase::connectToHost(host, std::to_string(port), timeoutMs);
  const std::string err = testing::internal::GetCapturedStderr();
  // The error is copied whatever the outcome, so callers can assert its exact text after a failed
  // tunnel.
  if (error) *error = socket.fProxyError;
  if (!ok) {
    EXPECT_EQ(err, "Proxy tunnel failed: " + socket.fProxyError + "\n");
    EXPECT_FALSE(socket.connected());
    return false;
  }
  EXPECT_EQ(socket.peerIp(), "127.0.0.1");
  if (!socket.writeData("through the tunnel")) return false;
  QByteArray back;
  // 18 is the length of "through the tunnel". echoRest on the fake proxies reads the same count.
  if (!socket.readData(18, back)) return false;
  EXPECT_EQ(back, "through the tunnel");
  return true;
}

// Echoes the tunnelled bytes after the proxy's part.
void echoRest(asio::ip::tcp::socket& s) {
  // Reads at most the 18 bytes that tunnel() sends after the handshake and writes them straight
  // back, so the round trip proves the tunnel carries data.
  const Bytes data = readUpTo(s, 18);
  writeBytes(s, data);
}

// ---- fake proxies: exact bytes on the wire ----

struct Recorder {
  std::mutex m;
  Bytes bytes;
  void add(const Bytes& b) {
    std::lock_guard<std::mutex> l(m);
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  std::string text() {
    std::lock_guard<std::mutex> l(m);
    return std::string(bytes.begin(), bytes.end());
  }
  QByteArray hex() {
    std::lock_guard<std::mutex> l(m);
    // Space-separated lowercase hex, the same format as the expected strings in the SOCKS cases.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())).toHex(' ');
  }
};

TEST(ProxyTunnelFake, HttpConnectBytes) {
  struct Case {
    const char* name;
    TProxyParams p;
    std::string host;
    std::string expected;
  };
  Recorder rec;
  // Records the whole CONNECT request up to the blank line. It then answers 200 with one extra
  // header, so the client must consume the full header block before its tunnelled bytes are
  // echoed.
  FakePeer proxy([&](asio::ip::tcp::socket& s) {
    rec.add(bytesOf(readUntil(s, "\r\n\r\n")));
    writeBytes(s, bytesOf("HTTP/1.1 200 Connection established\r\nProxy-Agent: fake\r\n\r\n"));
    echoRest(s);
  });
  const Case cases[] = {
      {"plain", proxyAt(0, proxy.port()), "server1",
       "CONNECT server1:443 HTTP/1.1\r\nHost: server1:443\r\nProxy-Connection: Keep-Alive\r\n\r\n"},
      {"basic auth", proxyAt(0, proxy.port(), true, "alice", "s3cret"), "server1",
       "CONNECT server1:443 HTTP/1.1\r\nHost: server1:443\r\nProxy-Authorization: Basic YWxpY2U6czNjcmV0\r\n"
       "Proxy-Connection: Keep-Alive\r\n\r\n"},
      {"ipv6 target", proxyAt(0, proxy.port()), "::1",
       "CONNECT [::1]:443 HTTP/1.1\r\nHost: [::1]:443\r\nProxy-Connection: Keep-Alive\r\n\r\n"},
  };
  // One fake proxy serves all the cases. Clearing the recorder first means each comparison sees
  // only that case's request.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rec.bytes.clear();
    // The port 443 reappears as host:443 in the expected request line and Host header. An IPv6
    // target must appear in brackets there.
    EXPECT_TRUE(tunnel(c.p, c.host, 443));
    EXPECT_EQ(rec.text(), c.expected);
  }
}

TEST(ProxyTunnelFake, Socks4Bytes) {
  Recorder rec;
  FakePeer proxy([&](asio::ip::tcp::socket& s) {
    // Fixed part, then the user id and (4A) the name, each up to its zero byte.
    Bytes head = readUpTo(s, 8);
    rec.add(head);
    rec.add(bytesOf(readUntil(s, std::string(1, '\0'))));
    // Under SOCKS4A an address of 0.0.0.x with x nonzero means a host name follows the user id, so
    // a second zero-terminated field is read.
    if (head.size() == 8 && head[4] == 0 && head[5] == 0 && head[6] == 0 && head[7] != 0)
      rec.add(bytesOf(readUntil(s, std::string(1, '\0'))));
    // A reply with 0x5A in the second byte grants the request. The refusal test below sends 0x5B
    // instead and expects a rejection.
    writeBytes(s, {0x00, 0x5A, 0, 0, 0, 0, 0, 0});
    echoRest(s);
  });
  struct Case {
    const char* name;
    TProxyParams p;
    std::string host;
    QByteArray hex;
  };
  // The first case shows SOCKS4 carries only the user id: the record ends at its zero byte, and
  // the password never appears. The third case shows "localhost" is resolved by the client and
  // sent as an address, with an empty user id.
  const Case cases[] = {
      {"socks4 user id", proxyAt(1, proxy.port(), true, "ab", "never-sent"), "10.0.0.1", "04 01 00 50 0a 00 00 01 61 62 00"},
      {"socks4a name", proxyAt(2, proxy.port()), "h", "04 01 00 50 00 00 00 01 00 68 00"},
      {"socks4 loopback name resolved here", proxyAt(1, proxy.port()), "localhost", "04 01 00 50 7f 00 00 01 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rec.bytes.clear();
    EXPECT_TRUE(tunnel(c.p, c.host, 80));
    EXPECT_EQ(rec.hex(), c.hex);
  }
}

TEST(ProxyTunnelFake, Socks5Bytes) {
  Recorder rec;
  FakePeer proxy([&](asio::ip::tcp::socket& s) {
    Bytes greeting = readUpTo(s, 2);
    // The second greeting byte is the number of method bytes that follow. A short greeting reads
    // none.
    Bytes methods = readUpTo(s, greeting.size() == 2 ? greeting[1] : 0);
    rec.add(greeting);
    rec.add(methods);
    // In these cases a client with credentials offers two methods. The fake then chooses
    // user/password (0x02), and otherwise chooses no authentication (0x00).
    const bool auth = methods.size() == 2;
    writeBytes(s, {0x05, uint8_t(auth ? 0x02 : 0x00)});
    if (auth) {
      // The user/password sub-negotiation is a version byte plus the user length, the user, one
      // password-length byte, and then the password. The reply 01 00 accepts it.
      Bytes a = readUpTo(s, 2);
      Bytes user = readUpTo(s, a.size() == 2 ? a[1] : 0);
      Bytes plen = readUpTo(s, 1);
      Bytes pass = readUpTo(s, plen.size() == 1 ? plen[0] : 0);
      for (const Bytes* b : {&a, &user, &plen, &pass}) rec.add(*b);
      writeBytes(s, {0x01, 0x00});
    }
    Bytes head = readUpTo(s, 4);
    rec.add(head);
    // The fourth byte of the request is the address type. Type 1 leaves 6 bytes (4 address + 2
    // port) and type 4 leaves 18 (16 + 2). Any other type reads nothing more unless it is a name.
    size_t rest = head.size() == 4 && head[3] == 1 ? 6 : head.size() == 4 && head[3] == 4 ? 18 : 0;
    // For a name (type 3), one length byte precedes it. For example, a 7-character name leaves 7 +
    // 2 = 9 bytes, port included.
    if (head.size() == 4 && head[3] == 3) {
      Bytes len = readUpTo(s, 1);
      rec.add(len);
      rest = len.empty() ? 0 : len[0] + 2;
    }
    rec.add(readUpTo(s, rest));
    // A bound address given as a name, to check the reply's variable part is read and dropped.
    writeBytes(s, {0x05, 0x00, 0x00, 0x03, 0x04, 'b', 'n', 'd', 'x', 0x1F, 0x90});
    echoRest(s);
  });
  struct Case {
    const char* name;
    TProxyParams p;
    std::string host;
    QByteArray hex;
  };
  // The v6 case shows the whole sequence in order: greeting with two methods, the user/password
  // exchange, then a request carrying the 16-byte loopback address.
  const Case cases[] = {
      {"v4 no auth", proxyAt(3, proxy.port()), "10.0.0.1", "05 01 00 05 01 00 01 0a 00 00 01 00 50"},
      {"name no auth", proxyAt(3, proxy.port()), "server1", "05 01 00 05 01 00 03 07 73 65 72 76 65 72 31 00 50"},
      {"v6 with auth", proxyAt(3, proxy.port(), true, "u", "pw"), "::1",
       "05 02 00 02 01 01 75 02 70 77 05 01 00 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rec.bytes.clear();
    EXPECT_TRUE(tunnel(c.p, c.host, 80));
    EXPECT_EQ(rec.hex(), c.hex);
  }
}

// The fake always demands user/password. The client must stop before sending anything further when
// authentication is not enabled, or when a name or password exceeds the 255 bytes its one length
// byte can hold (256 here).
TEST(ProxyTunnelFake, CredentialsGoOnlyWhereOfferedAndOnlyWhenTheyFit) {
  Recorder afterChoice;
  FakePeer proxy([&](asio::ip::tcp::socket& s) {
    Bytes greeting = readUpTo(s, 2);
    readUpTo(s, greeting.size() == 2 ? greeting[1] : 0);
    writeBytes(s, {0x05, 0x02});        // asks for user/password regardless
    // Reads until the client closes, or up to 600 bytes. Anything recorded after the method choice
    // counts as leaked.
    afterChoice.add(readUpTo(s, 600));  // whatever comes until the client gives up
  });
  struct Case {
    const char* name;
    TProxyParams p;
    std::string error;
  };
  const Case cases[] = {
      {"not offered", proxyAt(3, proxy.port(), false, "user", "password"), "SOCKS5 unsupported auth method"},
      {"user name of 256", proxyAt(3, proxy.port(), true, std::string(256, 'u'), "pw"), "SOCKS5 username/password too long"},
      {"password of 256", proxyAt(3, proxy.port(), true, "u", std::string(256, 'p')), "SOCKS5 username/password too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    afterChoice.bytes.clear();
    std::string error;
    EXPECT_FALSE(tunnel(c.p, "10.0.0.1", 80, &error));
    EXPECT_EQ(error, c.error);
    // Waits until the fake has finished with the connection, so afterChoice holds everything the
    // client sent before it is checked to be empty.
    ASSERT_TRUE(pumpUntil([&] { return proxy.served() > 0; }));
    EXPECT_EQ(afterChoice.hex(), "");
  }
}

TEST(ProxyTunnelFake, RefusalsStallsAndClosesFailCleanly) {
  struct Case {
    const char* name;
    int type;
    FakePeer::Script script;
    std::string errorPrefix;
  };
  // Builds a script that consumes the request, sends a fixed reply, then keeps reading until the
  // client closes. This way the failure comes from the reply itself, not from an early close.
  const auto replyWith = [](size_t requestBytes, Bytes reply) {
    return [requestBytes, reply](asio::ip::tcp::socket& s) {
      readUpTo(s, requestBytes);
      writeBytes(s, reply);
      readUpTo(s, 1 << 16);
    };
  };
  const auto httpReply = [](std::string reply) {
    return [reply](asio::ip::tcp::socket& s) {
      readUntil(s, "\r\n\r\n");
      writeBytes(s, bytesOf(reply));
      readUpTo(s, 1 << 16);
    };
  };
  // Request sizes used by replyWith: 9 for SOCKS4 is the 8-byte fixed part plus the zero that ends
  // an empty user id. 3 for SOCKS5 is a greeting offering one method.
  const Case cases[] = {
      {"http 407", 0, httpReply("HTTP/1.1 407 Proxy Authentication Required\r\n\r\n"), "proxy authentication required (407)"},
      {"http 403", 0, httpReply("HTTP/1.0 403 Forbidden\r\nX: y\r\n\r\n"), "proxy refused CONNECT: HTTP/1.0 403 Forbidden"},
      {"http closes at once", 0, [](asio::ip::tcp::socket&) {}, "proxy read failed: "},
      {"http closes mid-reply", 0, [](asio::ip::tcp::socket& s) { readUntil(s, "\r\n\r\n"); writeBytes(s, bytesOf("HTTP/1.1 200 Conn")); },
       "proxy read failed: "},
      {"http stalls", 0, [](asio::ip::tcp::socket& s) { readUpTo(s, 1 << 16); }, "proxy read failed: "},
      {"socks4 rejected", 1, replyWith(9, {0x00, 0x5B, 0, 0, 0, 0, 0, 0}), "SOCKS4 connect rejected by proxy"},
      {"socks4 short reply", 1, [](asio::ip::tcp::socket& s) { readUpTo(s, 9); writeBytes(s, {0x00, 0x5A, 0}); },
       "proxy read failed: "},
      {"socks5 garbage", 3, replyWith(3, bytesOf("HTTP/1.1 400 Bad\r\n\r\n")), "not a SOCKS5 proxy"},
      {"socks5 no acceptable method", 3, replyWith(3, {0x05, 0xFF}), "SOCKS5 proxy requires authentication"},
      {"socks5 connection refused", 3, [](asio::ip::tcp::socket& s) {
         // Greeting of 3 bytes, then no-authentication is chosen. The 10-byte request is the
         // 4-byte head, an IPv4 address and a 2-byte port.
         readUpTo(s, 3);
         writeBytes(s, {0x05, 0x00});
         readUpTo(s, 10);
         // The reply field value 5 is SOCKS5's "connection refused", which the client turns into
         // the expected message.
         writeBytes(s, {0x05, 0x05, 0x00, 0x01, 0, 0, 0, 0, 0, 0});
         readUpTo(s, 1 << 16);
       }, "SOCKS5 connect failed: connection refused"},
      {"socks5 stalls after greeting", 3, [](asio::ip::tcp::socket& s) { readUpTo(s, 1 << 16); }, "proxy read failed: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakePeer proxy(c.script);
    std::string error;
    EXPECT_FALSE(tunnel(proxyAt(c.type, proxy.port()), "10.0.0.1", 80, &error, kShortMs));
    // rfind at position 0 is a starts-with test. Read failures append further text after "proxy
    // read failed: ".
    EXPECT_EQ(error.rfind(c.errorPrefix, 0), 0u) << error;
  }
}

// ---- real proxies ----

bool runningAsRoot() { return ::geteuid() == 0; }

struct RealProxy {
  Child process;
  unsigned short port = 0;
};

// tinyproxy in the foreground on a free port; Basic authentication when `user` is given.
bool startTinyproxy(RealProxy& proxy, const QString& user = {}, const QString& password = {}) {
  // Without the program this returns false and the test skips rather than fails.
  const QString program = findProgram("tinyproxy");
  if (program.isEmpty()) return false;
  // The port is picked before the proxy starts, and waitForListener confirms the proxy is
  // accepting before any test connects.
  proxy.port = freeLoopbackPort();
  QByteArray conf = QString("Port %1\nListen 127.0.0.1\nTimeout 30\nAllow 127.0.0.1\nMaxClients 20\nLogLevel Info\n")
                        .arg(proxy.port)
                        .toUtf8();
  // As root it must be told whom to run as.
  if (runningAsRoot()) conf += "User nobody\nGroup nogroup\n";
  // Adds Basic authentication for a single user only when a name is given. With no name the proxy
  // is open to loopback clients.
  if (!user.isEmpty()) conf += QString("BasicAuth %1 %2\n").arg(user, password).toUtf8();
  const QString path = sysrootFile("proxy/tinyproxy.conf", conf);
  return proxy.process.start(program, {"-d", "-c", path}) && waitForListener(proxy.port);
}

// dante's sockd in the foreground; with `user`, SOCKS5 user/password checked against a private password file
// seen only by the proxy (its own mount namespace), so the machine's accounts are never touched.
bool startDante(RealProxy& proxy, const QString& user = {}, const QString& password = {}) {
  const QString program = findProgram("danted");
  if (program.isEmpty()) return false;
  proxy.port = freeLoopbackPort();
  QByteArray conf = QString("logoutput: stderr\ninternal: 127.0.0.1 port = %1\nexternal: 127.0.0.1\n").arg(proxy.port).toUtf8();
  // With a user, SOCKS clients must authenticate by name and password. Without one, no method is
  // required.
  conf += user.isEmpty() ? "socksmethod: none\n" : "socksmethod: username\n";
  conf += "clientmethod: none\n";
  if (runningAsRoot()) conf += "user.privileged: root\nuser.unprivileged: nobody\n";
  // These rules admit only loopback clients, to any destination, for TCP connect only.
  conf += "client pass {\n  from: 127.0.0.0/8 to: 0.0.0.0/0\n}\n";
  conf += "socks pass {\n  from: 127.0.0.0/8 to: 0.0.0.0/0\n  command: connect\n  protocol: tcp\n}\n";
  const QString path = sysrootFile("proxy/danted.conf", conf);
  const QString pid = testsupport::sysroot() + "/proxy/danted.pid";
  // Without a user, the proxy runs directly and needs no private password files.
  if (user.isEmpty()) return proxy.process.start(program, {"-f", path, "-p", pid}) && waitForListener(proxy.port);

  // The authenticated variant needs root and unshare for its private mount namespace. Otherwise it
  // returns false and the test skips.
  if (!runningAsRoot() || findProgram("unshare").isEmpty()) return false;
  QProcess hash;
  // openssl's -6 gives a SHA-512 crypt hash, with a fixed salt so the output is repeatable. The
  // trailing newline is trimmed before the hash goes into the shadow line.
  hash.start("openssl", {"passwd", "-6", "-salt", "kelvanetest", password});
  hash.waitForFinished(10000);
  const QByteArray hashed = hash.readAllStandardOutput().trimmed();
  // Copies of the system passwd and shadow files, each with the test user appended as uid and gid
  // 64999 with no login shell.
  const QString passwd = sysrootFile("proxy/passwd", readFile("/etc/passwd") + user.toUtf8() + ":x:64999:64999::/nonexistent:/usr/sbin/nologin\n");
  const QString shadow = sysrootFile("proxy/shadow", readFile("/etc/shadow") + user.toUtf8() + ":" + hashed + ":19000:0:99999:7:::\n");
  // Inside the new namespace the copies are bind-mounted over /etc/passwd and /etc/shadow. exec
  // then replaces the shell, so the started process ends up running danted itself.
  const QString script = QString("mount --bind '%1' /etc/passwd && mount --bind '%2' /etc/shadow && exec '%3' -f '%4' -p '%5'")
                             .arg(passwd, shadow, program, path, pid);
  // Private propagation keeps the bind mounts from appearing in the host's mount namespace.
  return proxy.process.start(findProgram("unshare"), {"--mount", "--propagation", "private", "sh", "-c", script}) &&
         waitForListener(proxy.port);
}

TEST(ProxyTunnelReal, TinyproxyConnect) {
  RealProxy proxy;
  if (!startTinyproxy(proxy)) GTEST_SKIP() << "tinyproxy not available: " << proxy.process.errors().constData();
  EchoServer target;
  // Reaches the echo target once by address and once by name, which the proxy has to resolve.
  EXPECT_TRUE(tunnel(proxyAt(0, proxy.port), "127.0.0.1", target.port()));
  EXPECT_TRUE(tunnel(proxyAt(0, proxy.port), "localhost", target.port()));
  std::string error;
  // A fresh free port has no listener, so the proxy's own connect fails and it answers CONNECT
  // with an HTTP/1.x error status.
  EXPECT_FALSE(tunnel(proxyAt(0, proxy.port), "127.0.0.1", freeLoopbackPort(), &error));
  EXPECT_EQ(error.rfind("proxy refused CONNECT: HTTP/1.", 0), 0u) << error;
}

TEST(ProxyTunnelReal, TinyproxyBasicAuthentication) {
  RealProxy proxy;
  if (!startTinyproxy(proxy, "viewer", "pa55word")) GTEST_SKIP() << "tinyproxy not available";
  EchoServer target;
  EXPECT_TRUE(tunnel(proxyAt(0, proxy.port, true, "viewer", "pa55word"), "127.0.0.1", target.port()));
  // tinyproxy answers a bad or missing login with 401 rather than 407; either way the tunnel is refused.
  const auto refusedLogin = [](const std::string& error) {
    return error == "proxy authentication required (407)" ||
           error.rfind("proxy refused CONNECT: HTTP/1.0 401", 0) == 0;
  };
  std::string error;
  EXPECT_FALSE(tunnel(proxyAt(0, proxy.port, true, "viewer", "wrong"), "127.0.0.1", target.port(), &error));
  EXPECT_TRUE(refusedLogin(error)) << error;
  // Leaving out the credentials altogether must be refused the same way as wrong ones.
  EXPECT_FALSE(tunnel(proxyAt(0, proxy.port), "127.0.0.1", target.port(), &error));
  EXPECT_TRUE(refusedLogin(error)) << error;
}

TEST(ProxyTunnelReal, DanteSocks4AndSocks5) {
  RealProxy proxy;
  if (!startDante(proxy)) GTEST_SKIP() << "danted not available: " << proxy.process.errors().constData();
  EchoServer target;
  struct Case {
    const char* name;
    int type;
    std::string host;
  };
  // dante serves no SOCKS4A names (the 4A bytes are checked against the fake proxy above).
  const Case cases[] = {
      {"socks4 address", 1, "127.0.0.1"},
      {"socks4 name resolved here", 1, "localhost"},
      {"socks4a address", 2, "127.0.0.1"},
      {"socks5 address", 3, "127.0.0.1"},
      {"socks5 name", 3, "localhost"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_TRUE(tunnel(proxyAt(c.type, proxy.port), c.host, target.port(), &error)) << error << proxy.process.errors().constData();
  }
  // Nothing listens on this port, so each SOCKS version reports its own refusal text.
  const unsigned short closed = freeLoopbackPort();
  std::string error;
  EXPECT_FALSE(tunnel(proxyAt(1, proxy.port), "127.0.0.1", closed, &error));
  EXPECT_EQ(error, "SOCKS4 connect rejected by proxy");
  EXPECT_FALSE(tunnel(proxyAt(3, proxy.port), "127.0.0.1", closed, &error));
  EXPECT_EQ(error.rfind("SOCKS5 connect failed: ", 0), 0u) << error;
}

TEST(ProxyTunnelReal, DanteSocks5UserAndPassword) {
  RealProxy proxy;
  if (!startDante(proxy, "kvproxy", "pa55word"))
    GTEST_SKIP() << "needs root and unshare for a private password file: " << proxy.process.errors().constData();
  EchoServer target;
  EXPECT_TRUE(tunnel(proxyAt(3, proxy.port, true, "kvproxy", "pa55word"), "127.0.0.1", target.port()));
  std::string error;
  // A wrong password gets past method selection but fails the user/password exchange.
  EXPECT_FALSE(tunnel(proxyAt(3, proxy.port, true, "kvproxy", "wrong"), "127.0.0.1", target.port(), &error));
  EXPECT_EQ(error, "SOCKS5 authentication rejected");
  // Without credentials the client offers only no-authentication, which this proxy does not
  // accept.
  EXPECT_FALSE(tunnel(proxyAt(3, proxy.port), "127.0.0.1", target.port(), &error));
  EXPECT_EQ(error, "SOCKS5 proxy requires authentication");
}

}  // namespace
