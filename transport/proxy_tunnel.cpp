/*
 * Builds the request bytes for HTTP CONNECT, SOCKS4/4A and SOCKS5, parses the proxy's replies, and
 * runs each handshake over an already connected asio socket. Each connect function builds a
 * request and writes it with writeAll. It then hands a parser to readReply, which reads exactly
 * needed() bytes at a time through readExactly and feeds them in until the parser is Done or
 * Failed; reading no further keeps the target's first bytes in the socket. SOCKS5 chains up to
 * three such exchanges in a fixed order: method choice, optional username/password, then connect.
 * Each write and read gets the same time-out, and failures come back as text in `error` with the
 * socket left open.
 */
#include "transport/proxy_tunnel.h"

#include "transport/deadline.h"

#include <QByteArray>

#include <algorithm>

namespace network::proxy {

namespace {

// The deadline helper wants the io_context itself, so this cast requires the socket's executor to
// come from an asio::io_context and not some other execution context.
asio::io_context& contextOf(asio::ip::tcp::socket& socket) {
  return static_cast<asio::io_context&>(socket.get_executor().context());
}

// A CONNECT target goes into the request line verbatim; blanks or control bytes would let whoever supplied
// the host name add lines of their own to the request.
bool isSafeHttpHost(const std::string& host) {
  return !host.empty() && std::none_of(host.begin(), host.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    // Covers space, tab, CR, LF and every other control byte, plus DEL; bytes from 0x80 up, such
    // as UTF-8 names, pass.
    return b <= 0x20 || b == 0x7F;
  });
}

// The longest name or credential a SOCKS5 length byte can carry.
constexpr size_t kMaxSocks5Field = 255;

}  // namespace

size_t TReplyParser::feed(const uint8_t* data, size_t n) {
  size_t used = 0;
  while (used < n && fStatus == Status::NeedMore) {
    // Example, a SOCKS5 IPv4 connect reply fed as 10 bytes at once: the first chunk is 4 (needed()
    // with fTotal 4); take() then raises fTotal to 10, so the second chunk is 6 and the parser
    // finishes.
    const size_t chunk = std::min(needed(), n - used);
    take(data + used, chunk);
    used += chunk;
  }
  // Less than `n` once the parser has decided; readReply passes exactly needed() bytes, so it
  // ignores this count.
  return used;
}

// ---- HTTP CONNECT ----

void THttpConnectReplyParser::take(const uint8_t* data, size_t n) {
  fReply.append(reinterpret_cast<const char*>(data), n);
  // needed() is 1, so each call adds a single byte and the blank line is seen on the exact byte
  // that ends it; the size cap ends a reply that never sends one.
  if (fReply.size() >= kMaxReplyBytes || (fReply.size() >= 4 && fReply.compare(fReply.size() - 4, 4, "\r\n\r\n") == 0))
    decide();
}

std::string THttpConnectReplyParser::statusLine() const {
  const size_t end = fReply.find("\r\n");
  // With no CR LF, for instance a reply cut off at kMaxReplyBytes, the whole text counts as the
  // status line.
  return end == std::string::npos ? fReply : fReply.substr(0, end);
}

void THttpConnectReplyParser::decide() {
  const std::string line = statusLine();
  const size_t blank = line.find(' ');
  // Example "HTTP/1.1 200 Connection established": the blank is at index 8 and three or more
  // characters follow it, so the code is read.
  if (line.rfind("HTTP/", 0) == 0 && blank != std::string::npos && line.size() - blank - 1 >= 3) {
    // Leading digits only; a status code has three, so a dozen can never overflow.
    long code = 0;
    // At most nine digits after the blank are read and reading stops at the first non-digit, so
    // "2000" becomes 2000, not 200, and falls through to the refusal below.
    for (size_t i = blank + 1; i < line.size() && i < blank + 10 && line[i] >= '0' && line[i] <= '9'; ++i)
      code = code * 10 + (line[i] - '0');
    if (code == 200) return succeed();
    if (code == 407) return fail("proxy authentication required (407)");
  }
  // Any other code, or a line that is not an HTTP status line, fails; "no response" only when the
  // status line is empty, for example when the reply starts with a bare CR LF.
  fail("proxy refused CONNECT: " + (line.empty() ? std::string("no response") : line));
}

// ---- SOCKS4 ----

void TSocks4ReplyParser::take(const uint8_t* data, size_t n) {
  fHave.insert(fHave.end(), data, data + n);
  // The SOCKS4 reply is always 8 bytes; only the second, the result code, is looked at, and the
  // rest is dropped.
  if (fHave.size() < 8) return;
  const uint8_t code = fHave[1];
  if (code == 0x5A) return succeed();
  if (code == 92 || code == 93) return fail("SOCKS4 proxy rejected the user id");
  fail("SOCKS4 connect rejected by proxy");
}

// ---- SOCKS5 ----

void TSocks5MethodReplyParser::take(const uint8_t* data, size_t n) {
  fHave.insert(fHave.end(), data, data + n);
  if (fHave.size() < 2) return;
  if (fHave[0] != 0x05) return fail("not a SOCKS5 proxy");
  // The second byte is the method the proxy picked.
  switch (fHave[1]) {
    case 0x00:
      return succeed();
    case 0x02:
      // Credentials go only to a proxy that was offered them.
      if (!fOffered) return fail("SOCKS5 unsupported auth method");
      // connectSocks5 reads this through authenticationChosen() to decide whether to send the
      // username/password exchange.
      fAuth = true;
      return succeed();
    case 0xFF:
      return fail("SOCKS5 proxy requires authentication");
    default:
      return fail("SOCKS5 unsupported auth method");
  }
}

void TSocks5AuthReplyParser::take(const uint8_t* data, size_t n) {
  fHave.insert(fHave.end(), data, data + n);
  if (fHave.size() < 2) return;
  // Only the status byte is checked; zero accepts the credentials.
  if (fHave[1] != 0) return fail("SOCKS5 authentication rejected");
  succeed();
}

// fTotal grows as the header reveals the reply's length, so this stays above zero until the last
// byte is in.
size_t TSocks5ConnectReplyParser::needed() const { return fTotal - fHave.size(); }

void TSocks5ConnectReplyParser::take(const uint8_t* data, size_t n) {
  fHave.insert(fHave.end(), data, data + n);
  // Byte 1 is the reply code and byte 3 the address type; fTotal then covers the address plus the
  // 2 port bytes.
  if (fHave.size() == 4) {
    if (fHave[1] != 0) return fail("SOCKS5 connect failed: " + socks5ReplyText(fHave[1]));
    switch (fHave[3]) {
      case 0x01:
        fTotal = 4 + 6;
        return;
      case 0x04:
        fTotal = 4 + 18;
        return;
      case 0x03:
        fTotal = 5;  // the name's length byte comes next
        return;
      default:
        return fail("SOCKS5: bad address type in reply");
    }
  }
  if (fHave.size() == 5 && fHave[3] == 0x03) {
    // Example: a name of length 11 gives 5 + 11 + 2 = 18 bytes in all.
    fTotal = 5 + size_t(fHave[4]) + 2;
    return;
  }
  // The bound address and port are read only so that no reply bytes stay in the socket; they are
  // not kept.
  if (fHave.size() == fTotal) succeed();
}

std::string socks5ReplyText(uint8_t code) {
  static const char* const kTexts[] = {"succeeded",          "general failure",       "connection not allowed",
                                       "network unreachable", "host unreachable",      "connection refused",
                                       "TTL expired",         "command not supported", "address type not supported"};
  // Codes 0 to 8 index the table; anything larger gives text such as "reply 9".
  if (code < sizeof(kTexts) / sizeof(kTexts[0])) return kTexts[code];
  return "reply " + std::to_string(code);
}

// ---- request writers ----

std::string base64Encode(const std::string& text) {
  // Qt's default base64: standard alphabet with padding.
  return QByteArray(text.data(), qsizetype(text.size())).toBase64().toStdString();
}

void putPort(std::vector<uint8_t>& out, uint16_t port) {
  // Network byte order, high byte first: 8080 (0x1F90) becomes 0x1F, 0x90.
  out.push_back(uint8_t(port >> 8));
  out.push_back(uint8_t(port & 0xFF));
}

std::string httpAuthority(const std::string& host, uint16_t port) {
  // Any colon counts as an IPv6 literal: "::1" with port 443 gives "[::1]:443".
  const std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return h + ":" + std::to_string(port);
}

bool buildHttpConnectRequest(const TProxyParams& p, const std::string& targetHost, uint16_t targetPort,
                             std::vector<uint8_t>& out, std::string& error) {
  if (!isSafeHttpHost(targetHost)) {
    error = "bad target host";
    return false;
  }
  const std::string authority = httpAuthority(targetHost, targetPort);
  // The same authority goes in the request line and in the Host header.
  std::string text = "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n";
  // Credentials go as "user:password" in base64, and only when useAuth is set.
  if (p.useAuth) text += "Proxy-Authorization: Basic " + base64Encode(p.username + ":" + p.password) + "\r\n";
  text += "Proxy-Connection: Keep-Alive\r\n\r\n";
  out.assign(text.begin(), text.end());
  return true;
}

bool buildSocks4Request(const TProxyParams& p, const std::string& targetHost, uint16_t targetPort,
                        const TResolveV4& resolveV4, std::vector<uint8_t>& out, std::string& error) {
  // Version 4, command connect, then port, address, user id and a NUL terminator.
  out = {0x04, 0x01};
  putPort(out, targetPort);
  bool sendName = false;
  std::error_code ec;
  asio::ip::address_v4 v4 = asio::ip::make_address_v4(targetHost, ec);
  if (ec) {
    // Only SOCKS4A hands the name to the proxy; every other type resolves it here, and an empty
    // resolveV4 counts as a failed lookup.
    if (p.type == kSocks4a) {
      sendName = true;
      v4 = asio::ip::address_v4(1);  // 0.0.0.1: the name follows
    } else {
      std::optional<asio::ip::address_v4> resolved = resolveV4 ? resolveV4(targetHost) : std::nullopt;
      if (!resolved) {
        error = "SOCKS4: cannot resolve target host";
        return false;
      }
      v4 = *resolved;
    }
  }
  const auto bytes = v4.to_bytes();
  out.insert(out.end(), bytes.begin(), bytes.end());
  // The user id is the username only with useAuth; otherwise it is empty, leaving just the NUL.
  if (p.useAuth) out.insert(out.end(), p.username.begin(), p.username.end());
  out.push_back(0x00);
  if (sendName) {
    // The SOCKS4A name follows the user id's NUL and has a NUL of its own.
    out.insert(out.end(), targetHost.begin(), targetHost.end());
    out.push_back(0x00);
  }
  return true;
}

std::vector<uint8_t> buildSocks5Greeting(const TProxyParams& p) {
  // With credentials both methods are offered, so the proxy may still choose no authentication.
  if (p.useAuth) return {0x05, 0x02, 0x00, 0x02};
  return {0x05, 0x01, 0x00};
}

bool buildSocks5AuthRequest(const TProxyParams& p, std::vector<uint8_t>& out, std::string& error) {
  // Each length travels in one byte, so longer fields are refused instead of being cut short by
  // the uint8_t casts below.
  if (p.username.size() > kMaxSocks5Field || p.password.size() > kMaxSocks5Field) {
    error = "SOCKS5 username/password too long";
    return false;
  }
  // Example "bob"/"pw": 01 03 'b' 'o' 'b' 02 'p' 'w'.
  out = {0x01, uint8_t(p.username.size())};
  out.insert(out.end(), p.username.begin(), p.username.end());
  out.push_back(uint8_t(p.password.size()));
  out.insert(out.end(), p.password.begin(), p.password.end());
  return true;
}

bool buildSocks5ConnectRequest(const std::string& targetHost, uint16_t targetPort, std::vector<uint8_t>& out,
                               std::string& error) {
  out = {0x05, 0x01, 0x00};
  std::error_code ec6, ec4;
  const asio::ip::address_v6 v6 = asio::ip::make_address_v6(targetHost, ec6);
  // IPv6 is tried first and IPv4 only when that fails; a host that is neither is sent as a name
  // for the proxy to resolve.
  const asio::ip::address_v4 v4 = ec6 ? asio::ip::make_address_v4(targetHost, ec4) : asio::ip::address_v4();
  if (!ec6) {
    out.push_back(0x04);
    const auto bytes = v6.to_bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
  } else if (!ec4) {
    out.push_back(0x01);
    const auto bytes = v4.to_bytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
  } else {
    if (targetHost.empty() || targetHost.size() > kMaxSocks5Field) {
      error = "SOCKS5: bad target host";
      return false;
    }
    out.push_back(0x03);
    // Example "host.lan": 0x03, 0x08, then the 8 name bytes, then the port.
    out.push_back(uint8_t(targetHost.size()));
    out.insert(out.end(), targetHost.begin(), targetHost.end());
  }
  putPort(out, targetPort);
  return true;
}

// ---- socket I/O ----

bool writeAll(asio::ip::tcp::socket& socket, const std::vector<uint8_t>& bytes, std::chrono::milliseconds timeout,
              std::string& error) {
  // async_write completes only when all bytes are sent or an error occurs; the second lambda is
  // the cancel step handed to runWithDeadline, and its own error is dropped because the write's
  // completion carries the outcome.
  const TDeadlineResult r = runWithDeadline(
      contextOf(socket), timeout,
      [&](TDeadlineHandler done) { asio::async_write(socket, asio::buffer(bytes), done); },
      [&] {
        std::error_code ignored;
        socket.cancel(ignored);
      });
  if (r.error) {
    error = "proxy write failed: " + r.error.message();
    return false;
  }
  return true;
}

bool readExactly(asio::ip::tcp::socket& socket, std::vector<uint8_t>& out, size_t n,
                 std::chrono::milliseconds timeout, std::string& error) {
  // Sized to exactly `n` so async_read fills it completely; with `n` zero the socket is not
  // touched.
  out.assign(n, 0);
  if (n == 0) return true;
  const TDeadlineResult r = runWithDeadline(
      contextOf(socket), timeout,
      [&](TDeadlineHandler done) { asio::async_read(socket, asio::buffer(out), done); },
      [&] {
        std::error_code ignored;
        socket.cancel(ignored);
      });
  if (r.error) {
    error = "proxy read failed: " + r.error.message();
    return false;
  }
  return true;
}

bool readReply(asio::ip::tcp::socket& socket, TReplyParser& parser, std::chrono::milliseconds timeout,
               std::string& error) {
  std::vector<uint8_t> piece;
  while (parser.status() == TReplyParser::Status::NeedMore) {
    // Reading exactly needed() means no byte past the reply is consumed, so after success the
    // socket's next byte belongs to the target.
    if (!readExactly(socket, piece, parser.needed(), timeout, error)) return false;
    parser.feed(piece.data(), piece.size());
  }
  // A Failed parser hands its own text to the caller; Done returns true.
  if (parser.status() == TReplyParser::Status::Failed) {
    error = parser.error();
    return false;
  }
  return true;
}

// ---- tunnels ----

bool connectHttp(asio::ip::tcp::socket& socket, const TProxyParams& p, const std::string& targetHost,
                 uint16_t targetPort, std::chrono::milliseconds timeout, std::string& error) {
  std::vector<uint8_t> request;
  // A request that cannot be built is never written, so the socket sees nothing.
  if (!buildHttpConnectRequest(p, targetHost, targetPort, request, error)) return false;
  if (!writeAll(socket, request, timeout, error)) return false;
  THttpConnectReplyParser reply;
  return readReply(socket, reply, timeout, error);
}

bool connectSocks4(asio::ip::tcp::socket& socket, const TProxyParams& p, const std::string& targetHost,
                   uint16_t targetPort, std::chrono::milliseconds timeout, std::string& error) {
  // SOCKS4 carries IPv4 only, so the name is resolved here rather than by the proxy.
  TResolveV4 resolveV4 = [&socket](const std::string& host) -> std::optional<asio::ip::address_v4> {
    // This lookup is synchronous and outside runWithDeadline, so the time-out does not bound it.
    asio::ip::tcp::resolver resolver(socket.get_executor());
    std::error_code ec;
    // Service "0" because only the address is wanted; the first IPv4 entry is returned.
    const auto results = resolver.resolve(asio::ip::tcp::v4(), host, "0", ec);
    if (ec) return std::nullopt;
    for (const auto& entry : results)
      if (entry.endpoint().address().is_v4()) return entry.endpoint().address().to_v4();
    return std::nullopt;
  };
  std::vector<uint8_t> request;
  if (!buildSocks4Request(p, targetHost, targetPort, resolveV4, request, error)) return false;
  if (!writeAll(socket, request, timeout, error)) return false;
  TSocks4ReplyParser reply;
  return readReply(socket, reply, timeout, error);
}

bool connectSocks5(asio::ip::tcp::socket& socket, const TProxyParams& p, const std::string& targetHost,
                   uint16_t targetPort, std::chrono::milliseconds timeout, std::string& error) {
  if (!writeAll(socket, buildSocks5Greeting(p), timeout, error)) return false;
  // Passing useAuth means credentials are sent only to a proxy that was offered them.
  TSocks5MethodReplyParser method(p.useAuth);
  if (!readReply(socket, method, timeout, error)) return false;
  // The username/password exchange runs only when the proxy picked it, and must finish before the
  // connect request.
  if (method.authenticationChosen()) {
    std::vector<uint8_t> auth;
    if (!buildSocks5AuthRequest(p, auth, error)) return false;
    if (!writeAll(socket, auth, timeout, error)) return false;
    TSocks5AuthReplyParser authReply;
    if (!readReply(socket, authReply, timeout, error)) return false;
  }
  std::vector<uint8_t> request;
  // A bad target host is caught only here, after the method exchange has already taken place.
  if (!buildSocks5ConnectRequest(targetHost, targetPort, request, error)) return false;
  if (!writeAll(socket, request, timeout, error)) return false;
  TSocks5ConnectReplyParser reply;
  return readReply(socket, reply, timeout, error);
}

}  // namespace network::proxy
