// Proxy request writers and reply parsers, on bytes only.
#include "transport/proxy_tunnel.h"

#include "tests/common/test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace network;
using namespace network::proxy;
using Bytes = std::vector<uint8_t>;
using Status = TReplyParser::Status;

// Wraps the bytes without a terminator so that hex() can render them space-separated, as the
// expected strings below are written.
QByteArray q(const Bytes& b) { return QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())); }
QByteArray hex(const Bytes& b) { return q(b).toHex(' '); }

// The host is always the loopback literal and the port stays at the TProxyParams default, which
// the next test pins at 8080; user and password count only when auth is true.
TProxyParams params(int type, bool auth = false, std::string user = {}, std::string pass = {}) {
  TProxyParams p;
  p.type = type;
  p.host = "127.0.0.1";
  p.useAuth = auth;
  p.username = std::move(user);
  p.password = std::move(pass);
  return p;
}

// Base64 pads to a multiple of four characters: one input byte gives two characters and two '=',
// two bytes give three and one '=', three bytes give four with none.
TEST(ProxyRequests, Base64AndPort) {
  EXPECT_EQ(base64Encode("a"), "YQ==");
  EXPECT_EQ(base64Encode("ab"), "YWI=");
  EXPECT_EQ(base64Encode("abc"), "YWJj");
  EXPECT_EQ(base64Encode(""), "");
  Bytes port;
  // Ports go out big-endian: 5650 is 0x1612, so the high byte 0x16 comes first.
  putPort(port, 5650);
  EXPECT_EQ(hex(port), "16 12");
  EXPECT_EQ(TProxyParams().port, 8080);
}

TEST(ProxyRequests, HttpConnectText) {
  struct Case {
    const char* name;
    TProxyParams p;
    std::string host;
    uint16_t port;
    std::string expected;
  };
  // An IPv6 literal is bracketed in both the request line and the Host header, so its colons are
  // not read as the port separator; the Proxy-Authorization header appears only when auth is set,
  // even with an empty password.
  const Case cases[] = {
      {"plain", params(kHttp), "server1", 443,
       "CONNECT server1:443 HTTP/1.1\r\nHost: server1:443\r\nProxy-Connection: Keep-Alive\r\n\r\n"},
      {"auth", params(kHttp, true, "user", "pass"), "server1", 443,
       "CONNECT server1:443 HTTP/1.1\r\nHost: server1:443\r\nProxy-Authorization: Basic dXNlcjpwYXNz\r\n"
       "Proxy-Connection: Keep-Alive\r\n\r\n"},
      {"auth empty password", params(kHttp, true, "user", ""), "h", 1,
       "CONNECT h:1 HTTP/1.1\r\nHost: h:1\r\nProxy-Authorization: Basic dXNlcjo=\r\nProxy-Connection: Keep-Alive\r\n\r\n"},
      {"credentials unused without auth", params(kHttp, false, "user", "pass"), "h", 1,
       "CONNECT h:1 HTTP/1.1\r\nHost: h:1\r\nProxy-Connection: Keep-Alive\r\n\r\n"},
      {"ipv6 literal", params(kHttp), "::1", 5650,
       "CONNECT [::1]:5650 HTTP/1.1\r\nHost: [::1]:5650\r\nProxy-Connection: Keep-Alive\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes out;
    std::string error;
    ASSERT_TRUE(buildHttpConnectRequest(c.p, c.host, c.port, out, error));
    EXPECT_EQ(std::string(out.begin(), out.end()), c.expected);
  }
}

TEST(ProxyRequests, HttpTargetThatWouldAddRequestLinesIsRefused) {
  // A CR LF would start a new header line and a space would split the request line; NUL and an
  // empty host are refused too, all with the same message.
  for (const std::string& host : std::vector<std::string>{"evil\r\nX-Injected: 1", "a b", std::string("a\0b", 3), ""}) {
    Bytes out;
    std::string error;
    EXPECT_FALSE(buildHttpConnectRequest(params(kHttp), host, 80, out, error));
    EXPECT_EQ(error, "bad target host");
  }
}

TEST(ProxyRequests, Socks4Bytes) {
  // noResolver always fails, so a case using it that succeeds must have built the address without
  // resolving; resolver maps every name to one fixed address.
  const TResolveV4 noResolver = [](const std::string&) { return std::nullopt; };
  const TResolveV4 resolver = [](const std::string&) { return asio::ip::make_address_v4("192.0.2.7"); };
  struct Case {
    const char* name;
    TProxyParams p;
    std::string host;
    TResolveV4 resolve;
    const char* expectedHex;  // empty: fails with `error`
    const char* error;
  };
  const Case cases[] = {
      {"v4 with user id", params(kSocks4, true, "ab", "secret"), "10.0.0.1", noResolver, "04 01 00 50 0a 00 00 01 61 62 00", ""},
      {"4a name no user", params(kSocks4a), "h", noResolver, "04 01 00 50 00 00 00 01 00 68 00", ""},
      {"4a literal stays literal", params(kSocks4a), "10.0.0.1", noResolver, "04 01 00 50 0a 00 00 01 00", ""},
      {"4 name resolved locally", params(kSocks4), "example", resolver, "04 01 00 50 c0 00 02 07 00", ""},
      {"4 name unresolvable", params(kSocks4), "example", noResolver, "", "SOCKS4: cannot resolve target host"},
      {"4 ipv6 literal", params(kSocks4), "::1", noResolver, "", "SOCKS4: cannot resolve target host"},
      {"4a ipv6 literal as name", params(kSocks4a), "::1", noResolver, "04 01 00 50 00 00 00 01 00 3a 3a 31 00", ""},
      {"user id without auth not sent", params(kSocks4, false, "ab"), "10.0.0.1", noResolver, "04 01 00 50 0a 00 00 01 00", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes out;
    std::string error;
    const bool ok = buildSocks4Request(c.p, c.host, 80, c.resolve, out, error);
    // An empty expected hex marks a case that must fail, and then only the error text is checked.
    EXPECT_EQ(ok, std::string(c.expectedHex) != "");
    if (ok)
      EXPECT_EQ(hex(out), QByteArray(c.expectedHex));
    else
      EXPECT_EQ(error, c.error);
  }
}

TEST(ProxyRequests, Socks5Bytes) {
  // Offering credentials adds a second method to the greeting, so its count byte goes from 1 to 2.
  EXPECT_EQ(hex(buildSocks5Greeting(params(kSocks5))), "05 01 00");
  EXPECT_EQ(hex(buildSocks5Greeting(params(kSocks5, true, "u", "p"))), "05 02 00 02");

  struct Case {
    const char* name;
    std::string host;
    const char* expectedHex;
  };
  // A 255-byte name is the longest the single length byte can hold; its request is 3 header bytes,
  // the address type and length byte, the name, and 2 port bytes.
  const Case cases[] = {
      {"v4", "10.0.0.1", "05 01 00 01 0a 00 00 01 00 50"},
      {"name", "server1", "05 01 00 03 07 73 65 72 76 65 72 31 00 50"},
      {"v6", "::1", "05 01 00 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 00 50"},
      {"name of 255", std::string(255, 'n'), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes out;
    std::string error;
    ASSERT_TRUE(buildSocks5ConnectRequest(c.host, 80, out, error));
    if (c.expectedHex) EXPECT_EQ(hex(out), QByteArray(c.expectedHex));
    else EXPECT_EQ(out.size(), 3u + 2u + 255u + 2u);
  }
  // An empty name and a 256-byte name are both refused, the latter because its length does not fit
  // in one byte.
  for (const std::string& bad : {std::string(), std::string(256, 'n')}) {
    Bytes out;
    std::string error;
    EXPECT_FALSE(buildSocks5ConnectRequest(bad, 80, out, error));
    EXPECT_EQ(error, "SOCKS5: bad target host");
  }
}

TEST(ProxyRequests, Socks5Credentials) {
  Bytes out;
  std::string error;
  ASSERT_TRUE(buildSocks5AuthRequest(params(kSocks5, true, "user", "pw"), out, error));
  EXPECT_EQ(hex(out), "01 04 75 73 65 72 02 70 77");
  // The longest user name still fits: version byte, length byte, 255 bytes, then the empty
  // password's length byte.
  ASSERT_TRUE(buildSocks5AuthRequest(params(kSocks5, true, std::string(255, 'u'), ""), out, error));
  EXPECT_EQ(out.size(), 1u + 1u + 255u + 1u);
  // A 256-byte user name or password is refused and nothing is appended; out is cleared first so
  // that can be seen.
  for (const auto& p : {params(kSocks5, true, std::string(256, 'u'), "pw"), params(kSocks5, true, "u", std::string(256, 'p'))}) {
    out.clear();
    EXPECT_FALSE(buildSocks5AuthRequest(p, out, error));
    EXPECT_EQ(error, "SOCKS5 username/password too long");
    EXPECT_TRUE(out.empty());
  }
}

// ---- reply parsers ----

using Factory = std::function<std::unique_ptr<TReplyParser>()>;

// One expected outcome per parser; error is empty in every case where ok is true.
struct ReplyCase {
  const char* name;
  Factory make;
  QByteArray reply;       // the whole reply as a proxy sends it
  bool ok;
  std::string error;
};

// Feeds `input` as the tunnel does: needed() bytes at a time, never more.
std::unique_ptr<TReplyParser> feedExactly(const Factory& make, const QByteArray& input, size_t* consumed) {
  auto parser = make();
  size_t pos = 0;
  // The loop ends as soon as the parser decides or the input runs out, so consumed is exactly what
  // the parser took and bytes past the reply stay unread for the tunnel.
  while (parser->status() == Status::NeedMore && pos < size_t(input.size())) {
    const size_t want = std::min(parser->needed(), size_t(input.size()) - pos);
    // A parser still waiting must ask for at least one byte, or this loop would make no progress.
    EXPECT_GT(want, 0u);
    pos += parser->feed(reinterpret_cast<const uint8_t*>(input.constData()) + pos, want);
  }
  *consumed = pos;
  return parser;
}

Factory http() { return [] { return std::make_unique<THttpConnectReplyParser>(); }; }
Factory socks4() { return [] { return std::make_unique<TSocks4ReplyParser>(); }; }
Factory method(bool offered) { return [offered] { return std::make_unique<TSocks5MethodReplyParser>(offered); }; }
Factory auth() { return [] { return std::make_unique<TSocks5AuthReplyParser>(); }; }
Factory socks5() { return [] { return std::make_unique<TSocks5ConnectReplyParser>(); }; }

const std::vector<ReplyCase>& replyCases() {
  // Built once and shared by the tests below; each case holds the whole reply so the tests can cut
  // it themselves. HTTP succeeds only on status 200, and a bare 200 is enough; other codes, short
  // codes and non-HTTP lines fail with the status line quoted. SOCKS4 ignores the version byte,
  // SOCKS5 turns known reply codes into text and otherwise reports the number, and its failing
  // replies are decided after four bytes, before any bound address.
  static const std::vector<ReplyCase> cases = {
      {"http 200", http(), "HTTP/1.1 200 Connection established\r\n\r\n", true, ""},
      {"http 200 with headers", http(), "HTTP/1.0 200 OK\r\nProxy-Agent: x\r\nVia: y\r\n\r\n", true, ""},
      {"http 407", http(), "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic\r\n\r\n", false,
       "proxy authentication required (407)"},
      {"http 403", http(), "HTTP/1.0 403 Forbidden\r\n\r\n", false, "proxy refused CONNECT: HTTP/1.0 403 Forbidden"},
      {"http 204 is no success", http(), "HTTP/1.1 204 No Content\r\n\r\n", false,
       "proxy refused CONNECT: HTTP/1.1 204 No Content"},
      {"http short code", http(), "HTTP/1.1 20\r\n\r\n", false, "proxy refused CONNECT: HTTP/1.1 20"},
      {"http not http", http(), "SSH-2.0-x 200 ok\r\n\r\n", false, "proxy refused CONNECT: SSH-2.0-x 200 ok"},
      {"http bare 200", http(), "HTTP/1.1 200\r\n\r\n", true, ""},
      {"http empty", http(), "\r\n\r\n", false, "proxy refused CONNECT: no response"},
      {"socks4 granted", socks4(), QByteArray::fromHex("005a000000000000"), true, ""},
      {"socks4 granted any version byte", socks4(), QByteArray::fromHex("045a1f9001020304"), true, ""},
      {"socks4 rejected", socks4(), QByteArray::fromHex("005b000000000000"), false, "SOCKS4 connect rejected by proxy"},
      {"socks4 identd", socks4(), QByteArray::fromHex("005c000000000000"), false, "SOCKS4 proxy rejected the user id"},
      {"socks4 user id", socks4(), QByteArray::fromHex("005d000000000000"), false, "SOCKS4 proxy rejected the user id"},
      {"socks5 no auth", method(false), QByteArray::fromHex("0500"), true, ""},
      {"socks5 auth offered", method(true), QByteArray::fromHex("0502"), true, ""},
      {"socks5 auth not offered", method(false), QByteArray::fromHex("0502"), false, "SOCKS5 unsupported auth method"},
      {"socks5 nothing acceptable", method(true), QByteArray::fromHex("05ff"), false, "SOCKS5 proxy requires authentication"},
      {"socks5 gssapi", method(true), QByteArray::fromHex("0501"), false, "SOCKS5 unsupported auth method"},
      {"socks5 wrong version", method(false), QByteArray::fromHex("0400"), false, "not a SOCKS5 proxy"},
      {"socks5 auth ok", auth(), QByteArray::fromHex("0100"), true, ""},
      {"socks5 auth ok any version", auth(), QByteArray::fromHex("0500"), true, ""},
      {"socks5 auth rejected", auth(), QByteArray::fromHex("0101"), false, "SOCKS5 authentication rejected"},
      {"socks5 v4 bound", socks5(), QByteArray::fromHex("050000017f0000011f90"), true, ""},
      {"socks5 v6 bound", socks5(), QByteArray::fromHex("05000004" "00000000000000000000000000000001" "1f90"), true, ""},
      {"socks5 name bound", socks5(), QByteArray::fromHex("0500000303616263" "0050"), true, ""},
      {"socks5 empty name bound", socks5(), QByteArray::fromHex("05000003000050"), true, ""},
      {"socks5 refused", socks5(), QByteArray::fromHex("05050001"), false, "SOCKS5 connect failed: connection refused"},
      {"socks5 general", socks5(), QByteArray::fromHex("05010001"), false, "SOCKS5 connect failed: general failure"},
      {"socks5 code 8", socks5(), QByteArray::fromHex("05080001"), false, "SOCKS5 connect failed: address type not supported"},
      {"socks5 code 10", socks5(), QByteArray::fromHex("050a0001"), false, "SOCKS5 connect failed: reply 10"},
      {"socks5 code 255", socks5(), QByteArray::fromHex("05ff0001"), false, "SOCKS5 connect failed: reply 255"},
      {"socks5 bad type", socks5(), QByteArray::fromHex("05000002"), false, "SOCKS5: bad address type in reply"},
  };
  return cases;
}

TEST(ProxyReplies, DecideOnTheWholeReplyAndConsumeNothingPastIt) {
  const QByteArray tunnelData = "TUNNEL";
  for (const auto& c : replyCases()) {
    SCOPED_TRACE(c.name);
    size_t consumed = 0;
    // TUNNEL stands for data the proxy sends right after its reply: on success the parser must
    // take exactly the reply, and on failure it may stop earlier but never reach past it.
    auto parser = feedExactly(c.make, c.reply + tunnelData, &consumed);
    EXPECT_EQ(parser->status(), c.ok ? Status::Done : Status::Failed);
    EXPECT_EQ(parser->error(), c.error);
    if (c.ok) {
      EXPECT_EQ(consumed, size_t(c.reply.size()));
    }
    EXPECT_LE(consumed, size_t(c.reply.size()));
  }
}

TEST(ProxyReplies, SplitAtEveryOffsetGivesTheSameResult) {
  for (const auto& c : replyCases()) {
    SCOPED_TRACE(c.name);
    testsupport::forEachSplit(c.reply, [&](const QByteArray& first, const QByteArray& second) {
      auto parser = c.make();
      // Unlike feedExactly, the first part is fed whole here; a parser that already decided may
      // leave some of it, but one still waiting must have taken all of it before the second part
      // arrives.
      const size_t used = parser->feed(reinterpret_cast<const uint8_t*>(first.constData()), size_t(first.size()));
      if (parser->status() == Status::NeedMore) {
        EXPECT_EQ(used, size_t(first.size()));
        parser->feed(reinterpret_cast<const uint8_t*>(second.constData()), size_t(second.size()));
      }
      EXPECT_EQ(parser->status(), c.ok ? Status::Done : Status::Failed) << first.size();
      EXPECT_EQ(parser->error(), c.error);
    });
  }
}

TEST(ProxyReplies, TruncatedRepliesNeverDecideSuccess) {
  for (const auto& c : replyCases()) {
    SCOPED_TRACE(c.name);
    testsupport::forEachTruncation(c.reply, [&](const QByteArray& prefix) {
      size_t consumed = 0;
      auto parser = feedExactly(c.make, prefix, &consumed);
      // No prefix may succeed, even where a failure can already be seen; a parser still waiting
      // must say how many more bytes it wants.
      EXPECT_NE(parser->status(), Status::Done) << prefix.size();
      if (parser->status() == Status::NeedMore) {
        EXPECT_GT(parser->needed(), 0u);
      }
    });
  }
}

TEST(ProxyReplies, HttpReplyWithoutBlankLineStopsAtTheCap) {
  THttpConnectReplyParser parser;
  // The status line is complete but the header block never ends, so, fed one byte at a time, the
  // parser must stop taking input at exactly kMaxReplyBytes.
  const QByteArray endless = "HTTP/1.1 200 OK\r\n" + QByteArray(int(THttpConnectReplyParser::kMaxReplyBytes), 'h');
  size_t used = 0;
  while (parser.status() == Status::NeedMore && used < size_t(endless.size()))
    used += parser.feed(reinterpret_cast<const uint8_t*>(endless.constData()) + used, 1);
  EXPECT_EQ(used, THttpConnectReplyParser::kMaxReplyBytes);
  // Decided on the status line when the cap is reached.
  EXPECT_EQ(parser.status(), Status::Done);
  EXPECT_EQ(parser.statusLine(), "HTTP/1.1 200 OK");
}

}  // namespace
