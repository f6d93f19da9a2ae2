#include "transport/tcp_socket_base.h"

#include "transport/deadline.h"

#include "foundation/thread_start.h"
#include "foundation/tick_count.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <sys/socket.h>
#include <iostream>

namespace network {

namespace {

using std::chrono::milliseconds;

std::error_code cancelledError() { return std::make_error_code(std::errc::operation_canceled); }

}  // namespace

// ---- in-flight accounting ----

TTcpSocketBase::InFlightGuard::InFlightGuard(TTcpSocketBase* socket) : fSocket(socket) { ++fSocket->fInFlightCount; }

TTcpSocketBase::InFlightGuard::~InFlightGuard() {
  if (--fSocket->fInFlightCount == 0) {
    std::lock_guard<std::mutex> lock(fSocket->fInFlightMutex);
    fSocket->fInFlightDone.notify_all();
  }
}

// ---- construction ----

asio::ssl::context TTcpSocketBase::makeSslContext() {
  asio::ssl::context ctx(asio::ssl::context::tls);
  // Only TLS 1.2 and 1.3 are negotiated; ciphers, curves and session cache stay at OpenSSL's defaults.
  SSL_CTX_set_options(ctx.native_handle(), SSL_OP_ALL | SSL_OP_NO_SSLv3 | SSL_OP_NO_TLSv1 | SSL_OP_NO_TLSv1_1);
  return ctx;
}

TTcpSocketBase::TTcpSocketBase()
    : fOwnIoContext(std::make_unique<asio::io_context>()),
      fIoContext(fOwnIoContext.get()),
      fSocket(*fIoContext) {
  noteReceived();
  initStrand();
  startIoContext();
}

TTcpSocketBase::TTcpSocketBase(asio::ip::tcp::socket&& s)
    : fIoContext(&static_cast<asio::io_context&>(s.get_executor().context())),
      fSocket(std::move(s)) {
  fAccepted = true;
  fConnected = true;
  noteReceived();
  initStrand();
  recordAddresses();
  // As for outgoing connections: a short write (a frame start before its block) must not wait for the peer's
  // delayed acknowledgement.
  std::error_code nodelayError;
  fSocket.set_option(asio::ip::tcp::no_delay(true), nodelayError);
  if (nodelayError) std::cerr << "Error setting TCP_NODELAY: " << nodelayError.message() << std::endl;
}

TTcpSocketBase::~TTcpSocketBase() {
  fClosing = true;
  close();
  // Whatever still holds a descriptor (a stream left by a failed handshake, a socket whose read failed) goes now,
  // on the context that owns it.
  runOnContext(*fIoContext, [this] {
    closeOnContext();
    fSslStream.reset();
  });
  if (fOwnIoContext) {
    fWorkGuard.reset();
    if (fIoThread.joinable()) fIoThread.join();
  }
  if (fOwnIoContext || fAsyncUsed.load()) {
    std::unique_lock<std::mutex> lock(fInFlightMutex);
    fInFlightDone.wait(lock, [this] { return fInFlightCount.load() == 0; });
  }
}

void TTcpSocketBase::startIoContext() {
  fWorkGuard.emplace(asio::make_work_guard(*fIoContext));
  asio::io_context* ctx = fIoContext;
  // Throws std::system_error when no thread can be started: the socket is then never made, and its maker ends
  // its connection or link.
  fIoThread = threadstart::start(threadstart::TKind::Socket, [ctx] {
    try {
      ctx->run();
    } catch (const std::exception& e) {
      std::cerr << "io_context.run() exception: " << e.what() << std::endl;
    } catch (...) {
      std::cerr << "io_context.run() unknown exception" << std::endl;
    }
  });
}

void TTcpSocketBase::initStrand() {
  if (!fStrandExecutor) fStrandExecutor = std::make_shared<TAsioStrandExecutor>(*fIoContext);
}

void TTcpSocketBase::recordAddresses() {
  // Runs where fSocket may be touched: the constructor, or the I/O thread.
  std::error_code ec;
  const auto remote = fSocket.remote_endpoint(ec);
  if (!ec) fPeerIp = remote.address().to_string();
  const auto local = fSocket.local_endpoint(ec);
  if (!ec) fLocalIp = local.address().to_string();
}

std::string TTcpSocketBase::peerIpText() {
  std::lock_guard<std::mutex> lock(fStateMutex);
  return fPeerIp;
}

std::string TTcpSocketBase::localIpText() {
  std::lock_guard<std::mutex> lock(fStateMutex);
  return fLocalIp;
}

// ---- connect ----

bool TTcpSocketBase::connectToHost(const std::string& host, const std::string& port, int timeoutMs) {
  if (fAsyncUsed.load()) return false;
  std::scoped_lock lock(fStateMutex, fWriteMutex, fReadMutex);
  fProxyError.clear();
  const bool useProxy = fProxy.has_value() && !fProxy->host.empty();
  const std::string resolveHost = useProxy ? fProxy->host : host;
  const std::string resolvePort = useProxy ? std::to_string(fProxy->port) : port;

  asio::ip::tcp::resolver resolver(*fIoContext);
  std::error_code ec;
  const auto endpoints = resolver.resolve(resolveHost, resolvePort, ec);
  if (ec) {
    std::cerr << "Error resolving address: " << ec.message() << std::endl;
    return false;
  }

  const milliseconds timeout(timeoutMs >= 1 ? timeoutMs : fConnectTimeoutMs);
  auto dropSocket = [this] {
    runOnContext(*fIoContext, [this] {
      std::error_code ignored;
      fSocket.cancel(ignored);
      fSocket.close(ignored);
    });
  };

  const TDeadlineResult connected = runWithDeadline(
      *fIoContext, timeout,
      [this, &endpoints](TDeadlineHandler done) {
        // An abort that came first is not undone by a connect that opens a new descriptor.
        if (fAborted.load()) {
          done(asio::error::operation_aborted, 0);
          return;
        }
        // A socket from an earlier connection (and its TLS stream) is replaced by this one.
        fTlsActive = false;
        fSslStream.reset();
        asio::async_connect(fSocket, endpoints, [this, done](std::error_code e, const asio::ip::tcp::endpoint&) {
          // Programs this process starts (tray, work process) must not inherit the connection: a link a child
          // still holds never looks closed to the peer when we close it.
          if (!e) ::fcntl(fSocket.native_handle(), F_SETFD, FD_CLOEXEC);
          done(e, 0);
        });
      },
      [this] {
        // Closing (not just cancelling) stops the range connect from trying the next endpoint.
        std::error_code ignored;
        fSocket.close(ignored);
      });
  if (connected.error) {
    fConnected = false;
    dropSocket();
    std::cerr << "Error connecting: " << connected.error.message() << std::endl;
    return false;
  }

  if (useProxy) {
    bool tunnelled = false;
    unsigned long targetPort = 0;
    const auto parsed = std::from_chars(port.data(), port.data() + port.size(), targetPort, 10);
    if (parsed.ec != std::errc() || parsed.ptr != port.data() + port.size() || targetPort < 1 || targetPort > 65535) {
      fProxyError = "bad target port";
    } else {
      const auto target = static_cast<uint16_t>(targetPort);
      switch (fProxy->type) {
        case proxy::kHttp:
          tunnelled = proxy::connectHttp(fSocket, *fProxy, host, target, timeout, fProxyError);
          break;
        case proxy::kSocks4:
        case proxy::kSocks4a:
          tunnelled = proxy::connectSocks4(fSocket, *fProxy, host, target, timeout, fProxyError);
          break;
        case proxy::kSocks5:
          tunnelled = proxy::connectSocks5(fSocket, *fProxy, host, target, timeout, fProxyError);
          break;
        default:
          fProxyError = "unknown proxy type";
      }
    }
    if (!tunnelled) {
      std::cerr << "Proxy tunnel failed: " << fProxyError << std::endl;
      fConnected = false;
      dropSocket();
      return false;
    }
  }

  std::error_code nodelayError;
  bool aborted = false;
  runOnContext(*fIoContext, [this, &nodelayError, &aborted] {
    // An abort during the proxy tunnel closed the descriptor already; the connection never counts as made.
    if (fAborted.load()) {
      aborted = true;
      closeOnContext();
      return;
    }
    fConnected = true;
    recordAddresses();
    fSocket.set_option(asio::ip::tcp::no_delay(true), nodelayError);
  });
  // A failed TCP_NODELAY on an accepted connection (its peer already gone) is not worth a line: any peer could
  // have one printed per connection.
  return !aborted;
}

// ---- TLS ----

bool TTcpSocketBase::runHandshake(asio::ssl::stream_base::handshake_type role, milliseconds timeout,
                                  std::error_code& error) {
  const TDeadlineResult r = runWithDeadline(
      *fIoContext, timeout,
      [this, role](TDeadlineHandler done) {
        fSslStream = std::make_unique<TSslStream>(std::move(fSocket), *fSslContext);
        if (role == asio::ssl::stream_base::server) {
          fSslStream->set_verify_mode(asio::ssl::verify_none);
        } else {
          fSslStream->set_verify_mode(asio::ssl::verify_peer);
          fSslStream->set_verify_callback(
              [this](bool preverified, asio::ssl::verify_context& ctx) { return verifyCertificate(preverified, ctx); });
        }
        fSslStream->async_handshake(role, [done](std::error_code e) { done(e, 0); });
      },
      [this] {
        std::error_code ignored;
        if (fSslStream) fSslStream->lowest_layer().cancel(ignored);
      });
  error = r.error;
  return !r.error;
}

namespace {

// Server contexts by identity, most recently used last.
struct TServerContext {
  std::vector<uint8_t> certificate;
  std::vector<uint8_t> key;
  std::vector<uint8_t> chain;
  std::shared_ptr<asio::ssl::context> context;
};
std::mutex gServerContextsMutex;
std::vector<TServerContext> gServerContexts;
std::atomic<int> gServerContextsLoaded{0};

// A ticket a client brings back is never taken: each connection had a context of its own before they were
// shared, so no session was ever resumed, and a resumed one would skip the certificate a viewer pins.
SSL_TICKET_RETURN ignoreTicket(SSL*, SSL_SESSION*, const unsigned char*, size_t, SSL_TICKET_STATUS, void*) {
  return SSL_TICKET_RETURN_IGNORE_RENEW;
}

}  // namespace

int TTcpSocketBase::serverContextsLoaded() { return gServerContextsLoaded.load(); }

std::shared_ptr<asio::ssl::context> TTcpSocketBase::serverContext() {
  {
    std::lock_guard<std::mutex> lock(gServerContextsMutex);
    for (auto it = gServerContexts.begin(); it != gServerContexts.end(); ++it) {
      if (it->certificate == fCertificatePem && it->key == fPrivateKeyPem && it->chain == fCertificateChainPem) {
        std::rotate(it, it + 1, gServerContexts.end());
        return gServerContexts.back().context;
      }
    }
  }
  // Loading a key and certificate costs more than the handshake itself: once per identity, outside the lock.
  auto context = std::make_shared<asio::ssl::context>(makeSslContext());
  SSL_CTX_set_session_cache_mode(context->native_handle(), SSL_SESS_CACHE_OFF);
  SSL_CTX_set_session_ticket_cb(context->native_handle(), nullptr, ignoreTicket, nullptr);
  std::error_code ec;
  context->use_certificate(asio::buffer(fCertificatePem), asio::ssl::context::pem, ec);
  if (ec) {
    std::cerr << "Error loading server certificate: " << ec.message() << std::endl;
    return nullptr;
  }
  context->use_private_key(asio::buffer(fPrivateKeyPem), asio::ssl::context::pem, ec);
  // OpenSSL already compares a key with the loaded certificate while loading it.
  if (ec && ec.category() == asio::error::get_ssl_category() && ERR_GET_REASON(ec.value()) == X509_R_KEY_VALUES_MISMATCH) {
    std::cerr << "Server key does not match the certificate" << std::endl;
    return nullptr;
  }
  if (ec) {
    std::cerr << "Error loading server private key: " << ec.message() << std::endl;
    return nullptr;
  }
  if (!fCertificateChainPem.empty()) {
    // Further certificates sent after ours; the leaf loaded above stays in place.
    BIO* bio = BIO_new_mem_buf(fCertificateChainPem.data(), int(fCertificateChainPem.size()));
    int added = 0;
    while (bio) {
      X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
      if (!cert) break;
      if (SSL_CTX_add0_chain_cert(context->native_handle(), cert) != 1) {
        X509_free(cert);
        added = -1;
        break;
      }
      ++added;
    }
    if (bio) BIO_free(bio);
    if (added <= 0) {
      std::cerr << "Error loading server certificate chain: "
                << asio::error_code(int(ERR_get_error()), asio::error::get_ssl_category()).message() << std::endl;
      ERR_clear_error();
      return nullptr;
    }
    ERR_clear_error();  // the end-of-data marker of the PEM loop
  }
  if (SSL_CTX_check_private_key(context->native_handle()) != 1) {
    ERR_clear_error();
    std::cerr << "Server key does not match the certificate" << std::endl;
    return nullptr;
  }
  ++gServerContextsLoaded;
  std::lock_guard<std::mutex> lock(gServerContextsMutex);
  if (gServerContexts.size() >= kMaxServerContexts) gServerContexts.erase(gServerContexts.begin());
  gServerContexts.push_back({fCertificatePem, fPrivateKeyPem, fCertificateChainPem, context});
  return context;
}

bool TTcpSocketBase::serverHandshake(milliseconds timeout) {
  if (fCertificatePem.empty() || fPrivateKeyPem.empty()) {
    std::cerr << "Server certificate or key not set" << std::endl;
    return false;
  }
  fSslContext = serverContext();
  if (!fSslContext) return false;
  std::error_code ec;
  if (!runHandshake(asio::ssl::stream_base::server, timeout, ec)) {
    fHandshakeError = ec.message();
    return false;
  }
  fHandshakeError.clear();
  fTlsActive = true;
  noteReceived();
  return true;
}

bool TTcpSocketBase::clientHandshake(milliseconds timeout) {
  fSslContext = std::make_shared<asio::ssl::context>(makeSslContext());
  std::error_code ec;
  if (!runHandshake(asio::ssl::stream_base::client, timeout, ec)) {
    std::cerr << "Client handshake failed: " << ec.message() << std::endl;
    return false;
  }
  fTlsActive = true;
  return true;
}

bool TTcpSocketBase::doHandshake() {
  std::scoped_lock lock(fStateMutex, fReadMutex, fWriteMutex);
  // A peer that closed before its handshake ends here, silently like any other early end.
  if (!fConnected.load()) {
    fHandshakeError = "not connected";
    return false;
  }
  const bool server = fMode == 2 || (fMode != 1 && fAccepted.load());
  const milliseconds timeout(fReadTimeoutMs);
  return server ? serverHandshake(timeout) : clientHandshake(timeout);
}

bool TTcpSocketBase::verifyCertificate(bool /*preverified*/, asio::ssl::verify_context& ctx) {
  X509_STORE_CTX* store = ctx.native_handle();
  if (X509_STORE_CTX_get_error_depth(store) != 0) return true;
  X509* cert = X509_STORE_CTX_get_current_cert(store);
  if (!cert) return true;
  BIO* bio = BIO_new(BIO_s_mem());
  if (!bio) {
    std::cerr << "Failed to create BIO for certificate" << std::endl;
    return false;
  }
  if (PEM_write_bio_X509(bio, cert) != 1) {
    BIO_free(bio);
    std::cerr << "Failed to write certificate in PEM format" << std::endl;
    return false;
  }
  char* bytes = nullptr;
  const long length = BIO_get_mem_data(bio, &bytes);
  fPeerCertificatePem.assign(bytes, bytes + length);
  BIO_free(bio);
  if (!fPeerCertificateCheck) return true;
  const int derLength = i2d_X509(cert, nullptr);
  if (derLength <= 0) return false;
  std::vector<uint8_t> der(size_t(derLength), 0);
  unsigned char* out = der.data();
  if (i2d_X509(cert, &out) != derLength) return false;
  return fPeerCertificateCheck(der);
}

// ---- blocking I/O ----

void TTcpSocketBase::noteReceived() { fLastReceivedMs.store(TTickCount::getTickCount(), std::memory_order_relaxed); }

bool TTcpSocketBase::read(std::vector<uint8_t>& data, size_t n) {
  data.resize(n);
  if (!readInto(data.data(), n)) {
    data.clear();
    return false;
  }
  return true;
}

bool TTcpSocketBase::readInto(void* data, size_t n) {
  if (fAsyncUsed.load()) return false;
  std::lock_guard<std::mutex> lock(fReadMutex);
  if (n == 0 || !fConnected.load()) return false;
  // Every part of the block that arrives counts as the peer being heard, not only a complete one.
  auto untilComplete = [this, n, seen = size_t(0)](const std::error_code& error, size_t transferred) mutable {
    if (transferred != seen) {
      seen = transferred;
      noteReceived();
    }
    return error ? size_t(0) : n - transferred;
  };
  const TDeadlineResult r = runWithDeadline(
      *fIoContext, milliseconds(fReadTimeoutMs),
      [this, data, n, untilComplete](TDeadlineHandler done) {
        if (hasTlsStream())
          asio::async_read(*fSslStream, asio::buffer(data, n), untilComplete, done);
        else
          asio::async_read(fSocket, asio::buffer(data, n), untilComplete, done);
      },
      [this] { closeOnContextCancelOnly(); });
  if (r.error || r.bytes != n) {
    fConnected = false;
    return false;
  }
  return true;
}

bool TTcpSocketBase::write(const std::vector<uint8_t>& data) { return writeFrom(data.data(), data.size()); }

bool TTcpSocketBase::writeFrom(const void* data, size_t n) {
  if (fAsyncUsed.load()) return false;
  std::lock_guard<std::mutex> lock(fWriteMutex);
  if (!fConnected.load() || n == 0) return false;
  const TDeadlineResult r = runWithDeadline(
      *fIoContext, milliseconds(fWriteTimeoutMs),
      [this, data, n](TDeadlineHandler done) {
        if (hasTlsStream())
          asio::async_write(*fSslStream, asio::buffer(data, n), done);
        else
          asio::async_write(fSocket, asio::buffer(data, n), done);
      },
      [this] { closeOnContextCancelOnly(); });
  if (r.error) {
    fConnected = false;
    return false;
  }
  return true;
}

size_t TTcpSocketBase::peekPlain(void* data, size_t n) {
  if (fAsyncUsed.load() || n == 0) return 0;
  std::lock_guard<std::mutex> lock(fReadMutex);
  if (!fConnected.load() || fTlsActive.load()) return 0;
  ssize_t got = 0;
  // On the I/O thread, where the descriptor is closed, so it is never one that was reused meanwhile.
  runOnContext(*fIoContext, [this, data, n, &got] {
    if (!hasTlsStream() && fSocket.is_open())
      got = ::recv(int(fSocket.native_handle()), data, n, MSG_PEEK | MSG_DONTWAIT);
  });
  return got > 0 ? size_t(got) : 0;
}

bool TTcpSocketBase::isDataOnSource(int ms) {
  if (fAsyncUsed.load()) return false;
  const auto start = std::chrono::steady_clock::now();
  // Longest single wait for the socket to become readable: a connection marked ended without being closed (a
  // read that failed on another thread) is noticed after it; the peer's close, arriving bytes and a close here
  // end it at once. A reader that waits long for an idle viewer wakes this often.
  constexpr auto kWaitStep = milliseconds(500);
  constexpr auto kPollStep = milliseconds(10);
  bool open = false;
  bool woken = false;
  // Waits on the I/O thread, on the socket object itself and never on a descriptor number: a close here ends it
  // at once, and a number the system has given to another connection meanwhile is never watched. Only this wait
  // is cancelled when its time is up, not a read or write another thread has pending on the same socket. True
  // once the socket is readable (bytes or the peer's close).
  auto waitReadable = [this](milliseconds timeout) {
    auto cancel = std::make_shared<asio::cancellation_signal>();
    const TDeadlineResult r = runWithDeadline(
        *fIoContext, timeout,
        [this, cancel](TDeadlineHandler done) {
          asio::basic_socket<asio::ip::tcp>& lowest = hasTlsStream() ? fSslStream->lowest_layer() : fSocket;
          if (!lowest.is_open()) {
            done(asio::error::bad_descriptor, 0);
            return;
          }
          lowest.async_wait(asio::socket_base::wait_read,
                            asio::bind_cancellation_slot(cancel->slot(), [done, cancel](std::error_code ec) {
                              done(ec, 0);
                            }));
        },
        [cancel] { cancel->emit(asio::cancellation_type::all); });
    return !r.error;
  };
  auto checkOnce = [this, &open] {
    bool readable = false;
    runOnContext(*fIoContext, [this, &readable, &open] {
      std::error_code ec;
      open = false;
      if (hasTlsStream()) {
        readable = SSL_pending(fSslStream->native_handle()) > 0 || fSslStream->lowest_layer().available(ec) > 0;
        open = fSslStream->lowest_layer().is_open();
      } else if (fSocket.is_open()) {
        readable = fSocket.available(ec) > 0;
        open = true;
      }
    });
    return readable;
  };
  std::unique_lock<std::mutex> lock(fReadMutex);
  if (!fConnected.load()) return false;
  if (ms <= 0) return checkOnce();
  bool look = true;
  for (;;) {
    if (look && checkOnce()) return true;
    lock.unlock();
    const auto waited = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
    if (waited >= milliseconds(ms)) return false;
    // Sleep until bytes arrive instead of looking every few milliseconds: an idle viewer costs no wake-ups, and
    // a byte that arrives is seen at once. Readable here only means "look again": the check above decides.
    // A socket that stays readable without bytes (the peer closed) is looked at in short sleeps, as before.
    const auto step = std::min(milliseconds(ms) - waited, milliseconds(kWaitStep));
    if (open && !woken) {
      woken = waitReadable(std::max(milliseconds(1), step));
      // A time-out brought nothing new: the next step only looks at the connection state, not at the socket
      // through its I/O thread, so a long wait costs that thread no extra wake-ups.
      look = woken;
    } else {
      std::this_thread::sleep_for(std::min(std::max(milliseconds(1), step), milliseconds(kPollStep)));
    }
    lock.lock();
    if (!fConnected.load()) return false;
  }
}

bool TTcpSocketBase::peerClosed() {
  if (!fConnected.load()) return true;
  bool closed = false;
  runOnContext(*fIoContext, [this, &closed] {
    auto& lowest = fSslStream ? fSslStream->lowest_layer() : fSocket;
    if (!lowest.is_open()) {
      closed = true;
      return;
    }
    char byte = 0;
    const ssize_t n = ::recv(lowest.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    closed = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
  });
  return closed;
}

// ---- closing ----

void TTcpSocketBase::closeOnContextCancelOnly() {
  std::error_code ignored;
  if (fSslStream)
    fSslStream->lowest_layer().cancel(ignored);
  else if (fSocket.is_open())
    fSocket.cancel(ignored);
}

void TTcpSocketBase::closeOnContext() {
  // No close-notify: the TCP connection simply ends. After a failed handshake the descriptor belongs to the
  // stream although TLS is not active, so whichever object holds it is closed.
  std::error_code ignored;
  fTlsActive = false;
  if (fSslStream && fSslStream->lowest_layer().is_open()) {
    fSslStream->lowest_layer().cancel(ignored);
    fSslStream->lowest_layer().close(ignored);
  }
  if (fSocket.is_open()) {
    fSocket.cancel(ignored);
    fSocket.close(ignored);
  }
}

void TTcpSocketBase::close() {
  bool expected = true;
  if (!fConnected.compare_exchange_strong(expected, false)) return;
  runOnContext(*fIoContext, [this] { closeOnContext(); });
}

void TTcpSocketBase::abort() {
  fAborted = true;
  fConnected = false;
  // On the I/O thread, so it is ordered with a connect or handshake that is just starting there.
  runOnContext(*fIoContext, [this] { closeOnContext(); });
}

// ---- asynchronous face ----

void TTcpSocketBase::asyncReadSome(void* data, size_t n, THandler handler) {
  fAsyncUsed = 1;
  initStrand();
  auto guard = std::make_shared<InFlightGuard>(this);
  auto& strand = fStrandExecutor->strand();
  if (fClosing.load() || !fConnected.load()) {
    asio::post(strand, [handler, guard] { handler(cancelledError(), 0); });
    return;
  }
  asio::dispatch(strand, [this, data, n, handler, guard, &strand] {
    auto completion = asio::bind_executor(strand, [this, handler, guard](std::error_code ec, size_t bytes) {
      if (bytes > 0) noteReceived();
      handler(ec, bytes);
    });
    if (hasTlsStream())
      fSslStream->async_read_some(asio::buffer(data, n), completion);
    else
      fSocket.async_read_some(asio::buffer(data, n), completion);
  });
}

void TTcpSocketBase::asyncWriteAll(const void* data, size_t n, THandler handler) {
  fAsyncUsed = 1;
  initStrand();
  auto guard = std::make_shared<InFlightGuard>(this);
  auto& strand = fStrandExecutor->strand();
  if (n == 0 || fClosing.load() || !fConnected.load()) {
    asio::post(strand, [handler, guard] { handler(cancelledError(), 0); });
    return;
  }
  asio::dispatch(strand, [this, data, n, handler, guard, &strand] {
    auto completion = asio::bind_executor(strand, [handler, guard](std::error_code ec, size_t bytes) {
      handler(ec, bytes);
    });
    if (hasTlsStream())
      asio::async_write(*fSslStream, asio::buffer(data, n), completion);
    else
      asio::async_write(fSocket, asio::buffer(data, n), completion);
  });
}

void TTcpSocketBase::cancelAndClose() {
  fClosing = true;
  if (fAsyncUsed.load() && fStrandExecutor) {
    // Queued behind running completions; counted so the destructor never outruns it.
    auto guard = std::make_shared<InFlightGuard>(this);
    asio::dispatch(fStrandExecutor->strand(), [this, guard] { close(); });
  } else {
    close();
  }
}

std::shared_ptr<IExecutor> TTcpSocketBase::executor() {
  initStrand();
  return fStrandExecutor;
}

bool TTcpSocketBase::isOpen() const { return fConnected.load() && !fClosing.load(); }

}  // namespace network
