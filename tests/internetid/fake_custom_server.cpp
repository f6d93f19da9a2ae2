/*
 * Serves host connections on loopback for the tests, with behaviour taken from TScript. One accept
 * thread hands each connection to a thread of its own. That thread runs a plain phase (a
 * length-framed version message with code 1, answered by a scripted reply and a 32-bit word) and
 * then a TLS phase of alternating turns. The script, the received and pushed messages, the
 * counters and the open descriptors are shared under fMutex, and fChanged wakes the waiting
 * methods when messages arrive or a connection closes. stop joins the accept thread before the
 * connection threads, so no thread is added while they are being joined.
 */
#include "tests/internetid/fake_custom_server.h"

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

namespace fakeserver {

namespace {

// A host's messages are small; a larger length means the stream is out of step.
constexpr qint64 kMaxFrameBytes = qint64(16) << 20;
// Send and receive timeout of every accepted socket: if a host stalls longer, the blocked read or
// write fails and its connection thread ends.
constexpr int kIoTimeoutMs = 30000;
// Poll slice of the accept loop, which bounds how long the loop takes to see fStopping.
constexpr int kAcceptPollMs = 100;
// The host's turn commands: a batch of frames, an empty turn, and the end of the conversation.
constexpr int kTurnBatch = 10;
constexpr int kTurnNothing = 20;
constexpr int kTurnClosing = 30;

void setSocketTimeouts(int fd, int ms) {
  // Splits milliseconds into a timeval, e.g. 30000 gives 30 s and 0 µs, and 1500 gives 1 s and
  // 500000 µs.
  timeval tv{};
  tv.tv_sec = ms / 1000;
  tv.tv_usec = (ms % 1000) * 1000;
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Reads or writes exactly n bytes, through TLS when `ssl` is set.
bool readExact(int fd, SSL* ssl, char* data, qint64 n) {
  // A partial transfer only advances `done`, and the loop goes on until all n bytes have moved. An
  // interrupted plain call is retried, while a socket timeout, a closed peer or a TLS error
  // returns false.
  qint64 done = 0;
  while (done < n) {
    long rc;
    if (ssl) {
      rc = SSL_read(ssl, data + done, int(n - done));
    } else {
      rc = ::recv(fd, data + done, size_t(n - done), 0);
      if (rc < 0 && errno == EINTR) continue;
    }
    if (rc <= 0) {
      // Clearing OpenSSL's error queue keeps this failure from showing up in a later TLS call on
      // the same thread.
      ERR_clear_error();
      return false;
    }
    done += rc;
  }
  return true;
}

bool writeExact(int fd, SSL* ssl, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    long rc;
    if (ssl) {
      rc = SSL_write(ssl, bytes.constData() + done, int(bytes.size() - done));
    } else {
      // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE; TLS writes
      // have no such flag and rely on the signal being ignored in the constructor.
      rc = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
      if (rc < 0 && errno == EINTR) continue;
    }
    if (rc <= 0) {
      ERR_clear_error();
      return false;
    }
    done += rc;
  }
  return true;
}

bool readLe32(int fd, SSL* ssl, qint32& v) {
  char b[4];
  if (!readExact(fd, ssl, b, 4)) return false;
  v = qFromLittleEndian<qint32>(b);
  return true;
}

bool readLe64(int fd, SSL* ssl, qint64& v) {
  char b[8];
  if (!readExact(fd, ssl, b, 8)) return false;
  v = qFromLittleEndian<qint64>(b);
  return true;
}

QByteArray le32(qint32 v) {
  QByteArray out(4, '\0');
  qToLittleEndian<qint32>(v, out.data());
  return out;
}

QByteArray le64(qint64 v) {
  QByteArray out(8, '\0');
  qToLittleEndian<qint64>(v, out.data());
  return out;
}

// Builds a fresh server context from the PEM texts; returns null when either text fails to parse
// or to load.
SSL_CTX* makeServerContext(const QByteArray& certificatePem, const QByteArray& keyPem) {
  SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
  if (!ctx) return nullptr;
  BIO* certBio = BIO_new_mem_buf(certificatePem.constData(), int(certificatePem.size()));
  X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
  BIO_free(certBio);
  BIO* keyBio = BIO_new_mem_buf(keyPem.constData(), int(keyPem.size()));
  EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
  BIO_free(keyBio);
  // The context keeps its own references, so the certificate and key are freed here whether or not
  // loading worked; both free functions accept null.
  const bool ok = cert && key && SSL_CTX_use_certificate(ctx, cert) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
  X509_free(cert);
  EVP_PKEY_free(key);
  if (!ok) {
    SSL_CTX_free(ctx);
    return nullptr;
  }
  return ctx;
}

}  // namespace

TFakeCustomServer::TFakeCustomServer(QByteArray certificatePem, QByteArray keyPem)
    : fCertificatePem(std::move(certificatePem)), fKeyPem(std::move(keyPem)) {
  // Ignored for the whole process, so a host that closes during a TLS write makes that write fail
  // instead of ending the test process.
  std::signal(SIGPIPE, SIG_IGN);
}

TFakeCustomServer::~TFakeCustomServer() { stop(); }

bool TFakeCustomServer::start() {
  // Binding port 0 lets the kernel pick a free port, which getsockname then reads into fPort. On
  // failure the socket stays in fListenFd for stop to close.
  fListenFd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fListenFd < 0) return false;
  const int one = 1;
  setsockopt(fListenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(fListenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fListenFd, 16) != 0)
    return false;
  socklen_t length = sizeof address;
  getsockname(fListenFd, reinterpret_cast<sockaddr*>(&address), &length);
  fPort = ntohs(address.sin_port);
  fAcceptThread = std::thread([this] { acceptLoop(); });
  return true;
}

void TFakeCustomServer::stop() {
  // Runs only once, so the destructor's call after an explicit stop returns here.
  if (fStopping.exchange(true)) return;
  // Once the accept thread has ended, fConnections stops growing. Shutting down the open sockets
  // then wakes every connection thread blocked in a read, so the joins return.
  if (fAcceptThread.joinable()) fAcceptThread.join();
  {
    std::lock_guard<std::mutex> lock(fMutex);
    for (int fd : fOpenFds) ::shutdown(fd, SHUT_RDWR);
  }
  for (std::thread& t : fConnections) t.join();
  if (fListenFd >= 0) ::close(fListenFd);
  fListenFd = -1;
}

void TFakeCustomServer::setScript(const TScript& script) {
  std::lock_guard<std::mutex> lock(fMutex);
  fScript = script;
}

void TFakeCustomServer::push(const TWireMessage& message) {
  std::lock_guard<std::mutex> lock(fMutex);
  fPushed.append(message);
}

QList<TWireMessage> TFakeCustomServer::received() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fReceived;
}

void TFakeCustomServer::clearReceived() {
  std::lock_guard<std::mutex> lock(fMutex);
  fReceived.clear();
}

bool TFakeCustomServer::receivedCode(int code) {
  std::lock_guard<std::mutex> lock(fMutex);
  return std::any_of(fReceived.begin(), fReceived.end(), [code](const TWireMessage& m) { return m.code == code; });
}

bool TFakeCustomServer::waitForReceived(int code, TWireMessage& out, int timeoutMs) {
  std::unique_lock<std::mutex> lock(fMutex);
  // Waits until any received message has the code, then copies the last such message into out; out
  // is left untouched on timeout.
  const bool found = fChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    return std::any_of(fReceived.begin(), fReceived.end(), [code](const TWireMessage& m) { return m.code == code; });
  });
  if (!found) return false;
  for (const TWireMessage& m : fReceived) {
    if (m.code == code) out = m;
  }
  return true;
}

int TFakeCustomServer::connections() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fAccepted;
}

QList<int> TFakeCustomServer::hostVersionKinds() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fHostKinds;
}

int TFakeCustomServer::tlsConversations() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fTlsConversations;
}

bool TFakeCustomServer::waitForAllClosed(int timeoutMs) {
  std::unique_lock<std::mutex> lock(fMutex);
  // Compares all connections ever accepted with those closed, so a server that accepted none is
  // already done.
  return fChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return fClosed == fAccepted; });
}

void TFakeCustomServer::acceptLoop() {
  while (!fStopping.load()) {
    pollfd p{fListenFd, POLLIN, 0};
    if (::poll(&p, 1, kAcceptPollMs) <= 0) continue;
    const int fd = ::accept(fListenFd, nullptr, nullptr);
    if (fd < 0) continue;
    setSocketTimeouts(fd, kIoTimeoutMs);
    std::lock_guard<std::mutex> lock(fMutex);
    ++fAccepted;
    fOpenFds.push_back(fd);
    fConnections.emplace_back([this, fd] { serve(fd); });
  }
}

void TFakeCustomServer::serve(int fd) {
  // The silent flag is read once when the connection arrives; a later setScript does not change it
  // for this connection.
  bool silent = false;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    silent = fScript.silent;
  }
  if (silent) {
    // Take what the host writes and never answer, until it gives up and closes.
    char sink[256];
    while (::recv(fd, sink, sizeof sink, 0) > 0) {
    }
  } else if (plainPhase(fd)) {
    tlsPhase(fd);
  }
  std::lock_guard<std::mutex> lock(fMutex);
  // The descriptor leaves fOpenFds before it is closed, so stop never shuts down a number the
  // system may hand out again.
  fOpenFds.erase(std::remove(fOpenFds.begin(), fOpenFds.end(), fd), fOpenFds.end());
  ::close(fd);
  ++fClosed;
  fChanged.notify_all();
}

bool TFakeCustomServer::plainPhase(int fd) {
  qint64 length = 0;
  // The plain frame is an 8-byte little-endian length from 1 byte to 16 MiB, then the body. The
  // body must be a code-1 message whose data decodes as a version; otherwise the connection closes
  // without a reply.
  if (!readLe64(fd, nullptr, length) || length < 1 || length > kMaxFrameBytes) return false;
  QByteArray body(length, '\0');
  if (!readExact(fd, nullptr, body.data(), length)) return false;
  TWireMessage hello;
  viewer::TWireVersion hostVersion;
  if (!viewer::decodeMessage(body, hello) || hello.code != 1 || !viewer::decodeVersion(hello.data, hostVersion))
    return false;
  // Copying the script under the lock gives the rest of the phase one consistent snapshot.
  TScript script;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    fHostKinds.append(hostVersion.kind);
    script = fScript;
  }

  TWireMessage reply;
  reply.code = script.replyCode;
  if (!script.replyWithoutData) {
    viewer::TWireVersion mine;
    mine.product = QStringLiteral("fake custom server");
    mine.version = script.build;
    reply.data = viewer::encodeVersion(mine);
  }
  QByteArray replyBytes = viewer::encodeMessage(reply);
  // Example: a 120-byte reply with replyPadTo 200 gets 80 spaces, and with replyFrameLength -1 the
  // declared length is 200; any other replyFrameLength is written as given, whether or not it
  // matches the body.
  if (script.replyPadTo > replyBytes.size()) replyBytes.append(QByteArray(script.replyPadTo - replyBytes.size(), ' '));
  const qint64 declared = script.replyFrameLength >= 0 ? script.replyFrameLength : replyBytes.size();
  if (!writeExact(fd, nullptr, le64(declared) + replyBytes)) return false;
  // Returning false on closeBeforeTls makes serve close the socket right after this word instead
  // of starting TLS.
  if (!writeExact(fd, nullptr, le32(script.wordBeforeTls))) return false;
  return !script.closeBeforeTls;
}

void TFakeCustomServer::tlsPhase(int fd) {
  SSL_CTX* ctx = makeServerContext(fCertificatePem, fKeyPem);
  if (!ctx) return;
  SSL* ssl = SSL_new(ctx);
  SSL_set_fd(ssl, fd);
  // Only the arrival of the host's four bytes matters; their value is never checked.
  qint32 hostWord = 0;
  // The transport's version words: the server reads the client's first.
  if (SSL_accept(ssl) == 1 && readLe32(fd, ssl, hostWord) && writeExact(fd, ssl, le32(viewer::kVersionWord))) {
    {
      std::lock_guard<std::mutex> lock(fMutex);
      ++fTlsConversations;
    }
    QList<TWireMessage> answers;
    QList<QByteArray> rawAnswers;
    bool loggedOn = false;
    for (;;) {
      // The host writes first: read its turn, then answer with ours.
      qint32 command = 0;
      // A failed read or command 30 ends the conversation.
      if (!readLe32(fd, ssl, command) || command == kTurnClosing) break;
      QList<TWireMessage> batch;
      bool ok = true;
      if (command == kTurnBatch) {
        for (;;) {
          qint64 length = 0;
          // Frames keep coming until a length below 1 ends the batch; a length over the cap or an
          // undecodable body ends the connection.
          if (!readLe64(fd, ssl, length) || length > kMaxFrameBytes) {
            ok = false;
            break;
          }
          if (length < 1) break;
          QByteArray bytes(length, '\0');
          TWireMessage m;
          if (!readExact(fd, ssl, bytes.data(), length) || !viewer::decodeMessage(bytes, m)) {
            ok = false;
            break;
          }
          batch.append(m);
        }
      } else if (command != kTurnNothing) {
        ok = false;
      }
      if (!ok) break;

      TScript script;
      {
        std::lock_guard<std::mutex> lock(fMutex);
        // Pushed messages are moved into this connection's answers and cleared, so the connection
        // whose turn comes first sends them, ahead of the replies to its batch.
        fReceived.append(batch);
        script = fScript;
        answers.append(fPushed);
        fPushed.clear();
      }
      fChanged.notify_all();
      for (const TWireMessage& m : batch) {
        TWireMessage a;
        a.code = m.code;
        switch (m.code) {
          // The certificate check is echoed with its code, followed by the scripted extras; raw
          // documents are held back and go out after every encoded answer of this turn.
          case 45:
            answers.append(a);
            answers.append(script.afterCertificateCheck);
            rawAnswers.append(script.rawAfterCertificateCheck);
            break;
          case 50:
            // The login is string_param and the password string_param_2. For example, accounts
            // {"ann":"pw"} accepts ("ann","pw"), answering int_param 1 with the sid and logonText,
            // while ("ann","x") gets int_param 0.
            loggedOn = script.accounts.contains(m.string_param) &&
                       script.accounts.value(m.string_param) == m.string_param_2;
            a.int_param = loggedOn ? 1 : 0;
            if (loggedOn) {
              a.string_param = script.sid;
              a.string_param_2 = script.logonText;
            }
            answers.append(a);
            // Address books follow as a code-100 message only after an accepted logon with
            // non-empty books.
            if (loggedOn && !script.addressBooks.isEmpty()) {
              TWireMessage books;
              books.code = 100;
              books.data = script.addressBooks;
              answers.append(books);
            }
            break;
          case 130:
            a.data = script.userContext;
            answers.append(a);
            break;
          case 150:
            // Answered only for users the script knows; the others wait for the host to give up.
            if (script.accessMasks.contains(m.string_param)) {
              a.string_param = script.accessName;
              a.int_param = script.accessMasks.value(m.string_param);
              answers.append(a);
            }
            break;
          default:
            break;  // 140: kept for the test, which hands its phrase to the viewer; never answered
        }
      }

      QList<QByteArray> out;
      for (const TWireMessage& m : answers) out.append(viewer::encodeMessage(m));
      out.append(rawAnswers);
      answers.clear();
      rawAnswers.clear();
      // A turn is written every round, and it is empty when there is nothing to send.
      if (!writeExact(fd, ssl, viewer::encodeTurn(out))) break;
    }
  }
  // Freeing the session leaves the socket open; serve closes it.
  SSL_free(ssl);
  SSL_CTX_free(ctx);
}

}  // namespace fakeserver
