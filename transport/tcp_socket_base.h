#pragma once
// One TCP connection with optional TLS: blocking operations with time-outs for conversation threads, plus an
// asynchronous byte-stream face whose completions run on a strand. Every operation on the asio objects runs on
// the socket's I/O context thread; conversation threads only wait for the results.
#include "transport/proxy_tunnel.h"

#include "transport/asio_setup.h"
#include <asio/ssl.hpp>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace network {

class IExecutor {
 public:
  virtual ~IExecutor() = default;
  virtual void post(std::function<void()> fn) = 0;
};

// Posted functions never run concurrently with each other or with the socket's completion handlers.
class TAsioStrandExecutor : public IExecutor {
 public:
  explicit TAsioStrandExecutor(asio::io_context& ctx) : fStrand(asio::make_strand(ctx)) {}
  void post(std::function<void()> fn) override { asio::post(fStrand, std::move(fn)); }
  asio::strand<asio::io_context::executor_type>& strand() { return fStrand; }

 private:
  asio::strand<asio::io_context::executor_type> fStrand;
};

class IByteStream {
 public:
  using THandler = std::function<void(std::error_code, size_t)>;
  virtual ~IByteStream() = default;
  virtual void asyncReadSome(void* data, size_t n, THandler handler) = 0;
  virtual void asyncWriteAll(const void* data, size_t n, THandler handler) = 0;
  virtual void cancelAndClose() = 0;
  virtual std::shared_ptr<IExecutor> executor() = 0;
  virtual bool isOpen() const = 0;
};

class TTcpSocketBase : public IByteStream {
 public:
  using TSslStream = asio::ssl::stream<asio::ip::tcp::socket>;

  // Counts one asynchronous operation from its start until its handler has run.
  class InFlightGuard {
   public:
    explicit InFlightGuard(TTcpSocketBase* socket);
    ~InFlightGuard();
    InFlightGuard(const InFlightGuard&) = delete;
    InFlightGuard& operator=(const InFlightGuard&) = delete;

   private:
    TTcpSocketBase* fSocket;
  };

  // Outgoing socket with its own I/O context and thread; throws std::system_error when that thread cannot be
  // started.
  TTcpSocketBase();
  // An accepted connection; runs on the context of `s`'s executor (the server's).
  explicit TTcpSocketBase(asio::ip::tcp::socket&& s);
  ~TTcpSocketBase() override;
  TTcpSocketBase(const TTcpSocketBase&) = delete;
  TTcpSocketBase& operator=(const TTcpSocketBase&) = delete;

  // Blocking operations: call them on a conversation thread, never on the socket's I/O thread.
  bool connectToHost(const std::string& host, const std::string& port, int timeoutMs);
  bool doHandshake();
  bool read(std::vector<uint8_t>& data, size_t n);
  bool write(const std::vector<uint8_t>& data);
  // The same straight from and into the caller's memory (exactly n bytes), for large frames.
  bool readInto(void* data, size_t n);
  bool writeFrom(const void* data, size_t n);
  bool isDataOnSource(int ms);
  // Copies up to n bytes that have arrived on a connection without TLS into data, without consuming them or
  // waiting; 0 when none have, with TLS on, or once closed.
  size_t peekPlain(void* data, size_t n);
  // True once the peer has closed its end (seen without taking a byte) or the socket is no longer open. For
  // listeners that only wait for the peer: no data and a live peer look alike to isDataOnSource.
  bool peerClosed();
  // When a byte from the peer last arrived (a blocking read, or the TLS handshake, made progress), on
  // TTickCount's clock; the connection's start before any did. Admission gives way to the quietest peer first.
  int64_t lastReceivedMs() const { return fLastReceivedMs.load(std::memory_order_relaxed); }
  void close();
  // From any thread: ends a pending connect, handshake, read or write at once, and every later one fails. An
  // owner stops a conversation thread this way whatever phase it is in.
  void abort();
  // Client role: accepts every chain and keeps the peer's own certificate as PEM for the caller to pin; with
  // fPeerCertificateCheck set, that certificate's DER must also pass it or the handshake fails.
  bool verifyCertificate(bool preverified, asio::ssl::verify_context& ctx);

  // IByteStream
  void asyncReadSome(void* data, size_t n, THandler handler) override;
  void asyncWriteAll(const void* data, size_t n, THandler handler) override;
  void cancelAndClose() override;
  std::shared_ptr<IExecutor> executor() override;
  bool isOpen() const override;

  // Set and read directly by the owning code (TLS role, server identity, pinned peer certificate, origin).
  int32_t fMode = 0;  // 0 by origin, 1 client, 2 server
  std::vector<uint8_t> fCertificatePem;
  std::vector<uint8_t> fPrivateKeyPem;
  std::vector<uint8_t> fCertificateChainPem;
  std::vector<uint8_t> fPeerCertificatePem;
  // Set before the handshake by an owner that pins its peer; called on the I/O thread.
  std::function<bool(const std::vector<uint8_t>& der)> fPeerCertificateCheck;
  std::atomic<bool> fAccepted{false};
  // Time-outs; set before the socket is used.
  int32_t fConnectTimeoutMs = 10000;
  int32_t fReadTimeoutMs = 15000;  // also the TLS handshake's
  int32_t fWriteTimeoutMs = 15000;
  // The proxy that connectToHost tunnels through (none or an empty host: direct), and why it last failed.
  std::optional<TProxyParams> fProxy;
  std::string fProxyError;
  // Why the last server-role handshake failed. A peer can make that happen on every connection it opens, so it is
  // never printed here; the owner logs it as it counts such ends.
  std::string fHandshakeError;

 protected:
  void startIoContext();
  void initStrand();
  static asio::ssl::context makeSslContext();

 public:
  // Server identities loaded into a TLS context so far (each distinct certificate, key and chain once while it
  // stays among the last kMaxServerContexts used).
  static int serverContextsLoaded();
  // Server contexts kept for reuse: a host serves with one identity; a few cover a change of identity.
  static constexpr size_t kMaxServerContexts = 4;

 protected:
  // Reads the address texts under the state mutex.
  std::string peerIpText();
  std::string localIpText();
  std::atomic<bool> fConnected{false};

 private:
  bool hasTlsStream() const { return fTlsActive.load() && fSslStream != nullptr; }
  bool serverHandshake(std::chrono::milliseconds timeout);
  // The context for serving with this socket's identity: loaded (and checked) once per identity, then shared;
  // null, with the reason on stderr, when the identity does not load.
  std::shared_ptr<asio::ssl::context> serverContext();
  bool clientHandshake(std::chrono::milliseconds timeout);
  bool runHandshake(asio::ssl::stream_base::handshake_type role, std::chrono::milliseconds timeout,
                    std::error_code& error);
  // On the I/O thread: drop the connection's descriptor.
  void closeOnContext();
  // On the I/O thread: a time-out's cancel of the pending read or write.
  void closeOnContextCancelOnly();
  void recordAddresses();

  std::unique_ptr<asio::io_context> fOwnIoContext;
  asio::io_context* fIoContext = nullptr;
  std::thread fIoThread;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> fWorkGuard;
  // Made by the handshake: a client's own, a server's shared by every connection served with its identity.
  std::shared_ptr<asio::ssl::context> fSslContext;
  asio::ip::tcp::socket fSocket;
  std::unique_ptr<TSslStream> fSslStream;
  std::shared_ptr<TAsioStrandExecutor> fStrandExecutor;
  std::mutex fStateMutex;
  std::mutex fReadMutex;
  std::mutex fWriteMutex;
  std::string fPeerIp;
  std::string fLocalIp;
  std::atomic<bool> fTlsActive{false};
  std::atomic<int64_t> fLastReceivedMs{0};
  void noteReceived();
  std::atomic<int32_t> fAsyncUsed{0};
  std::atomic<bool> fClosing{false};
  std::atomic<bool> fAborted{false};
  std::atomic<int32_t> fInFlightCount{0};
  std::mutex fInFlightMutex;
  std::condition_variable fInFlightDone;
};

}  // namespace network
