#pragma once
// Opening a tunnel through an HTTP (CONNECT), SOCKS4/4A or SOCKS5 proxy on an already connected TCP socket.
// The request bytes come from small writers and the replies go through small parsers, both plain byte code;
// the tunnel functions only move those bytes over the socket, each read and write bounded by the time-out.
#include "transport/asio_setup.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace network {

struct TProxyParams {
  int32_t type = 0;  // 0 HTTP, 1 SOCKS4, 2 SOCKS4A, 3 SOCKS5
  std::string host;
  uint16_t port = 8080;
  bool useAuth = false;
  std::string username;  // UTF-8
  std::string password;  // UTF-8, plain text only in memory
};

namespace proxy {

enum ProxyType : int32_t { kHttp = 0, kSocks4 = 1, kSocks4a = 2, kSocks5 = 3 };

// A reply read in exact pieces: the tunnel reads needed() bytes and feeds them until the parser has decided.
class TReplyParser {
 public:
  enum class Status { NeedMore, Done, Failed };
  virtual ~TReplyParser() = default;
  // Bytes still wanted before the parser can decide (never 0 while NeedMore).
  virtual size_t needed() const = 0;
  // Consumes at most needed() bytes at a time, in a loop; returns how many were consumed. Bytes past the
  // reply are left alone.
  size_t feed(const uint8_t* data, size_t n);
  Status status() const { return fStatus; }
  const std::string& error() const { return fError; }

 protected:
  // Takes exactly `n` <= needed() bytes.
  virtual void take(const uint8_t* data, size_t n) = 0;
  void fail(std::string text) {
    fStatus = Status::Failed;
    fError = std::move(text);
  }
  void succeed() { fStatus = Status::Done; }

 private:
  Status fStatus = Status::NeedMore;
  std::string fError;
};

// HTTP CONNECT reply: read byte by byte up to the blank line, so nothing of the tunnel's data is taken.
class THttpConnectReplyParser : public TReplyParser {
 public:
  // A CONNECT reply's headers are a few hundred bytes; stop reading a proxy that never ends them.
  static constexpr size_t kMaxReplyBytes = 16384;
  size_t needed() const override { return 1; }
  // The status line as read (up to the first CR LF).
  std::string statusLine() const;

 protected:
  void take(const uint8_t* data, size_t n) override;

 private:
  void decide();
  std::string fReply;
};

class TSocks4ReplyParser : public TReplyParser {
 public:
  size_t needed() const override { return 8 - fHave.size(); }

 protected:
  void take(const uint8_t* data, size_t n) override;

 private:
  std::vector<uint8_t> fHave;
};

// The SOCKS5 method choice. `credentialsOffered` is whether user/password was offered in the greeting; a proxy
// that picks it anyway gets no credentials.
class TSocks5MethodReplyParser : public TReplyParser {
 public:
  explicit TSocks5MethodReplyParser(bool credentialsOffered) : fOffered(credentialsOffered) {}
  size_t needed() const override { return 2 - fHave.size(); }
  bool authenticationChosen() const { return fAuth; }

 protected:
  void take(const uint8_t* data, size_t n) override;

 private:
  bool fOffered;
  bool fAuth = false;
  std::vector<uint8_t> fHave;
};

class TSocks5AuthReplyParser : public TReplyParser {
 public:
  size_t needed() const override { return 2 - fHave.size(); }

 protected:
  void take(const uint8_t* data, size_t n) override;

 private:
  std::vector<uint8_t> fHave;
};

// The SOCKS5 connect reply: 4 header bytes, then the bound address (dropped) whose length the header gives.
class TSocks5ConnectReplyParser : public TReplyParser {
 public:
  size_t needed() const override;

 protected:
  void take(const uint8_t* data, size_t n) override;

 private:
  std::vector<uint8_t> fHave;
  size_t fTotal = 4;  // known once the header (and for names the length byte) is in
};

// Request writers. Each fills `out` (or sets `error` and returns false).
std::string base64Encode(const std::string& text);
void putPort(std::vector<uint8_t>& out, uint16_t port);
// host:port, IPv6 literals in brackets.
std::string httpAuthority(const std::string& host, uint16_t port);
bool buildHttpConnectRequest(const TProxyParams& p, const std::string& targetHost, uint16_t targetPort,
                             std::vector<uint8_t>& out, std::string& error);
// `resolveV4` is asked for a SOCKS4 (not 4A) target that is not an IPv4 literal.
using TResolveV4 = std::function<std::optional<asio::ip::address_v4>(const std::string& host)>;
bool buildSocks4Request(const TProxyParams& p, const std::string& targetHost, uint16_t targetPort,
                        const TResolveV4& resolveV4, std::vector<uint8_t>& out, std::string& error);
std::vector<uint8_t> buildSocks5Greeting(const TProxyParams& p);
bool buildSocks5AuthRequest(const TProxyParams& p, std::vector<uint8_t>& out, std::string& error);
bool buildSocks5ConnectRequest(const std::string& targetHost, uint16_t targetPort, std::vector<uint8_t>& out,
                               std::string& error);
// "SOCKS5 connect failed: " + this text for a non-zero reply code.
std::string socks5ReplyText(uint8_t code);

// Socket I/O, each one operation cancelled when `timeout` passes.
bool writeAll(asio::ip::tcp::socket& socket, const std::vector<uint8_t>& bytes, std::chrono::milliseconds timeout,
              std::string& error);
bool readExactly(asio::ip::tcp::socket& socket, std::vector<uint8_t>& out, size_t n,
                 std::chrono::milliseconds timeout, std::string& error);
// Reads what `parser` needs until it decides; the parser's text on refusal.
bool readReply(asio::ip::tcp::socket& socket, TReplyParser& parser, std::chrono::milliseconds timeout,
               std::string& error);

// The tunnels: true when the next byte on `socket` belongs to the target. Never close the socket.
bool connectHttp(asio::ip::tcp::socket& socket, const TProxyParams& p, const std::string& targetHost,
                 uint16_t targetPort, std::chrono::milliseconds timeout, std::string& error);
bool connectSocks4(asio::ip::tcp::socket& socket, const TProxyParams& p, const std::string& targetHost,
                   uint16_t targetPort, std::chrono::milliseconds timeout, std::string& error);
bool connectSocks5(asio::ip::tcp::socket& socket, const TProxyParams& p, const std::string& targetHost,
                   uint16_t targetPort, std::chrono::milliseconds timeout, std::string& error);

}  // namespace proxy
}  // namespace network
