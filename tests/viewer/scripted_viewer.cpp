/*
 * Plays a viewer against the host over TCP: a bounded connect, a big-endian preamble and plain
 * logon exchange, then TLS with a little-endian version swap and a turn transport in which each
 * round writes every queued message and reads one batch back. turn() moves decoded replies into
 * fInbox and raw ones into fRawInbox, and sets fHostClosing on the host's closing word; waitFor,
 * waitForEnd and logon poll that inbox, turning again with a short pause after empty rounds. Read
 * failures record in fLastReadTimedOut whether the socket time-out or the peer ended them.
 * proveSession runs the key proof that later channels use.
 */
#include "tests/viewer/scripted_viewer.h"

#include <QElapsedTimer>
#include <QThread>
#include <QUuid>
#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>

namespace viewer {

namespace {

// The host never sends a logon message anywhere near this; a larger length means the stream is out of step.
constexpr qint64 kMaxTurnMessageBytes = qint64(16) << 20;
// readTurn fails once a batch holds this many messages and another length follows.
constexpr int kMaxTurnMessages = 1024;
// Pause after a turn that brought nothing, like the host's own round pause; a turn that brought messages is
// answered at once, and the host's closing word ends the wait without one.
constexpr unsigned long kTurnPauseMs = 10;
// A proof block is a few dozen bytes; the host caps it at 1024.
constexpr int kMaxProofBlockBytes = 1024;

// 2500 ms becomes 2 s and 500000 µs; with these set, a blocked recv or send returns -1 with EAGAIN
// instead of waiting forever.
void setSocketTimeouts(int fd, int ms) {
  timeval tv{};
  tv.tv_sec = ms / 1000;
  tv.tv_usec = (ms % 1000) * 1000;
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

}  // namespace

// Ignoring SIGPIPE applies to the whole test process, not only to this viewer.
TScriptedViewer::TScriptedViewer() {
  // OpenSSL writes with write(), which raises SIGPIPE on a connection the host has dropped; a test viewer wants
  // the failed write instead.
  std::signal(SIGPIPE, SIG_IGN);
}

TScriptedViewer::~TScriptedViewer() { close(); }

// Tries each resolved address in turn and stops at the first that connects, since the loop ends
// once fFd is set.
bool TScriptedViewer::connectTo(const QString& host, quint16 port, int timeoutMs) {
  close();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0) return false;
  for (addrinfo* ai = found; ai && fFd < 0; ai = ai->ai_next) {
    const int fd = ::socket(ai->ai_family, ai->ai_socktype, ai->ai_protocol);
    if (fd < 0) continue;
    // With a local address set, only IPv4 addresses are tried, each bound to that address first;
    // any other address is skipped.
    if (!fLocalIpv4.isEmpty()) {
      sockaddr_in local{};
      local.sin_family = AF_INET;
      if (ai->ai_family != AF_INET || inet_pton(AF_INET, fLocalIpv4.toLatin1().constData(), &local.sin_addr) != 1 ||
          ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        ::close(fd);
        continue;
      }
    }
    // Non-blocking only for the connect, so poll can bound it by timeoutMs.
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, ai->ai_addr, ai->ai_addrlen);
    if (rc != 0 && errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      int err = 0;
      socklen_t len = sizeof err;
      // Success needs the socket to become writable within the time and SO_ERROR to report no
      // error.
      rc = (poll(&p, 1, timeoutMs) == 1 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) ? 0 : -1;
    }
    if (rc != 0) {
      ::close(fd);
      continue;
    }
    // Restores the original flags so later reads and writes block, limited by the socket
    // time-outs.
    fcntl(fd, F_SETFL, flags);
    const int one = 1;
    // Turns off Nagle so each small word leaves at once instead of waiting to be merged.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fFd = fd;
  }
  freeaddrinfo(found);
  if (fFd < 0) return false;
  // These time-outs govern every later read and write, including those inside TLS.
  setSocketTimeouts(fFd, fTimeoutMs);
  return true;
}

// The local address applies to this connect only and is cleared afterwards, so a later connectTo
// is unbound.
bool TScriptedViewer::connectFrom(const QString& localIpv4, const QString& host, quint16 port, int timeoutMs) {
  fLocalIpv4 = localIpv4;
  const bool ok = connectTo(host, port, timeoutMs);
  fLocalIpv4.clear();
  return ok;
}

// The SSL object is freed before its context, and both before the socket is closed.
void TScriptedViewer::close() {
  if (fSsl) {
    SSL_free(fSsl);
    fSsl = nullptr;
  }
  if (fCtx) {
    SSL_CTX_free(fCtx);
    fCtx = nullptr;
  }
  if (fFd >= 0) {
    ::close(fFd);
    fFd = -1;
  }
  fFirstTurnWritten = false;
}

// Stored for the next connect and, when a socket is open, applied to it at once.
void TScriptedViewer::setTimeoutMs(int ms) {
  fTimeoutMs = ms;
  if (fFd >= 0) setSocketTimeouts(fFd, ms);
}

// ---- bytes ----

bool TScriptedViewer::rawWrite(const char* data, qint64 n) {
  if (fFd < 0) return false;
  // A test can slow the conversation by pausing before each write.
  if (fStepPauseMs > 0) QThread::msleep(unsigned(fStepPauseMs));
  qint64 done = 0;
  while (done < n) {
    long rc;
    if (fSsl) {
      rc = SSL_write(fSsl, data + done, int(n - done));
    } else {
      rc = ::send(fFd, data + done, size_t(n - done), MSG_NOSIGNAL);
      // Only the plain path retries on EINTR; a TLS write that returns 0 or less fails.
      if (rc < 0 && errno == EINTR) continue;
    }
    if (rc <= 0) return false;
    done += rc;
  }
  return true;
}

bool TScriptedViewer::rawRead(char* data, qint64 n) {
  fLastReadTimedOut = false;
  if (fFd < 0) return false;
  qint64 done = 0;
  while (done < n) {
    long rc;
    // Cleared so an errno left from earlier cannot be taken for a time-out.
    errno = 0;
    if (fSsl) {
      rc = SSL_read(fSsl, data + done, int(n - done));
    } else {
      rc = ::recv(fFd, data + done, size_t(n - done), 0);
      if (rc < 0 && errno == EINTR) continue;
    }
    if (rc <= 0) {
      // EAGAIN or EWOULDBLOCK here comes from SO_RCVTIMEO and means a time-out; 0 or any other
      // error means the host closed or the read failed.
      fLastReadTimedOut = rc < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
      // Clears OpenSSL's error queue so a failed read leaves nothing queued for later TLS calls.
      ERR_clear_error();
      return false;
    }
    done += rc;
  }
  return true;
}

bool TScriptedViewer::writeBytes(const QByteArray& bytes) { return rawWrite(bytes.constData(), bytes.size()); }

bool TScriptedViewer::readBytes(qint64 n, QByteArray& out) {
  // A zero count gives an empty array without touching the socket; on failure the array is left
  // empty.
  out.resize(n);
  if (n == 0) return true;
  if (!rawRead(out.data(), n)) {
    out.clear();
    return false;
  }
  return true;
}

// The flag picks the byte order: the preamble and plain exchange use big-endian, the TLS transport
// little-endian.
bool TScriptedViewer::writeInt32(qint32 v, bool bigEndian) {
  char b[4];
  if (bigEndian)
    qToBigEndian<qint32>(v, b);
  else
    qToLittleEndian<qint32>(v, b);
  return rawWrite(b, 4);
}

bool TScriptedViewer::readInt32(qint32& v, bool bigEndian) {
  char b[4];
  if (!rawRead(b, 4)) return false;
  v = bigEndian ? qFromBigEndian<qint32>(b) : qFromLittleEndian<qint32>(b);
  return true;
}

bool TScriptedViewer::writeInt64(qint64 v, bool bigEndian) {
  char b[8];
  if (bigEndian)
    qToBigEndian<qint64>(v, b);
  else
    qToLittleEndian<qint64>(v, b);
  return rawWrite(b, 8);
}

bool TScriptedViewer::readInt64(qint64& v, bool bigEndian) {
  char b[8];
  if (!rawRead(b, 8)) return false;
  v = bigEndian ? qFromBigEndian<qint64>(b) : qFromLittleEndian<qint64>(b);
  return true;
}

// Each read waits only for the time left, at least 1 ms because a zero socket time-out means no
// limit; with ms 3000 and 1200 gone the next read waits up to 1800 ms.
bool TScriptedViewer::waitForHostClose(int ms) {
  QElapsedTimer timer;
  timer.start();
  const int saved = fTimeoutMs;
  bool closed = false;
  while (!closed && timer.elapsed() < ms) {
    setTimeoutMs(int(qMax<qint64>(1, ms - timer.elapsed())));
    char c;
    // Bytes that still arrive are discarded; only a read that fails without a time-out counts as
    // the host closing.
    if (!rawRead(&c, 1)) closed = !fLastReadTimedOut;
  }
  // The caller's time-out is restored whatever happened.
  setTimeoutMs(saved);
  return closed;
}

// ---- preamble and plain exchange ----

bool TScriptedViewer::sendPreamble(int kind, const QString& sessionId, quint32 protocolVersion) {
  QByteArray bytes;
  char b[4];
  qToBigEndian<quint32>(protocolVersion, b);
  bytes.append(b, 4);
  qToBigEndian<qint32>(0, b);
  bytes.append(b, 4);
  qToBigEndian<qint32>(kind, b);
  bytes.append(b, 4);
  if (kind != kChannelIpCheck) bytes.append(sessionId.toUtf8() + "\r\n");
  return writeBytes(bytes);
}

bool TScriptedViewer::logonPlainExchange(int hello, TPlainReply& reply, const QByteArray& resumeKey,
                                         const QByteArray& phraseBlock) {
  reply = TPlainReply();
  // Only when the host reports the session as found does the viewer send a length-prefixed resume
  // block.
  if (!readInt32(reply.sessionFound, true)) return false;
  if (reply.sessionFound == 1) {
    QByteArray block = phraseBlock;
    if (block.isEmpty()) {
      // No key to resume with: something that will not decrypt.
      block = resumeKey.isEmpty() ? QByteArray(48, 'x') : encryptText(resumeKey, kLogonHandshakePhrase);
    }
    if (!writeInt32(qint32(block.size()), true) || !writeBytes(block)) return false;
  }
  // With hello 777 the host answers with four words and the exchange takes two more confirmations;
  // any other hello gets just the resumed word back.
  if (!writeInt32(hello, true)) return false;
  if (hello == 777) {
    if (!readInt32(reply.helloEcho, true) || !readInt32(reply.hostVersion, true) ||
        !readInt32(reply.protocolVersion, true) || !readInt32(reply.resumed, true))
      return false;
    if (!writeInt32(1, true) || !readInt32(reply.middle, true) || !writeInt32(1, true)) return false;
    return true;
  }
  return readInt32(reply.resumed, true);
}

// ---- TLS and the turn transport ----

bool TScriptedViewer::startTls() {
  if (fFd < 0 || fSsl) return false;
  fCtx = SSL_CTX_new(TLS_client_method());
  if (!fCtx) return false;
  // The host's certificate is not checked; it is kept as PEM in fHostCertificatePem for tests to
  // inspect.
  SSL_CTX_set_verify(fCtx, SSL_VERIFY_NONE, nullptr);
  fSsl = SSL_new(fCtx);
  if (!fSsl || SSL_set_fd(fSsl, fFd) != 1 || SSL_connect(fSsl) != 1) {
    ERR_clear_error();
    if (fSsl) SSL_free(fSsl);
    fSsl = nullptr;
    return false;
  }
  // The get1 call returns a counted reference, hence the X509_free below.
  if (X509* cert = SSL_get1_peer_certificate(fSsl)) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    fHostCertificatePem = QByteArray(data, n);
    BIO_free(bio);
    X509_free(cert);
  }
  qint32 peerVersion = 0;
  // Our version word goes first, then the host's is read, both little-endian and inside TLS.
  if (!writeInt32(kVersionWord, false) || !readInt32(peerVersion, false)) return false;
  fHostTransportVersion = peerVersion;
  return true;
}

bool TScriptedViewer::writeTurn(const QList<QByteArray>& messages) {
  // Set even when the write fails; close() resets it.
  fFirstTurnWritten = true;
  return writeBytes(encodeTurn(messages));
}

bool TScriptedViewer::readTurn(int& command, QList<QByteArray>& messages) {
  messages.clear();
  qint32 cmd = 0;
  if (!readInt32(cmd, false)) return false;
  command = cmd;
  // Only a batch command is followed by messages; any other command word is the whole reply.
  if (cmd != kTurnBatch) return true;
  for (;;) {
    qint64 length = 0;
    if (!readInt64(length, false)) return false;
    // Each message is a little-endian int64 length then its bytes; a length below 1 ends the
    // batch.
    if (length < 1) return true;
    if (length > kMaxTurnMessageBytes || messages.size() >= kMaxTurnMessages) return false;
    QByteArray m;
    if (!readBytes(length, m)) return false;
    messages.append(m);
  }
}

void TScriptedViewer::queue(const TWireMessage& message) { fOutQueue.append(encodeMessage(message)); }

void TScriptedViewer::queueRaw(const QByteArray& bytes) { fOutQueue.append(bytes); }

// Once the host has sent its closing word no further round is attempted.
bool TScriptedViewer::turn() {
  if (fHostClosing) return false;
  const QList<QByteArray> out = fOutQueue;
  // The queue is emptied before the write, so if the write fails those messages are not sent
  // again.
  fOutQueue.clear();
  fLastTurnReceived = false;
  if (!writeTurn(out)) return false;
  int command = 0;
  QList<QByteArray> received;
  if (!readTurn(command, received)) return false;
  fLastTurnReceived = !received.isEmpty();
  for (const QByteArray& bytes : received) {
    fRawInbox.append(bytes);
    TWireMessage m;
    // Every received message lands in fRawInbox; only those that decode also reach fInbox.
    if (decodeMessage(bytes, m)) fInbox.append(m);
  }
  if (command == kTurnClosing) fHostClosing = true;
  return true;
}

bool TScriptedViewer::waitFor(int code, TWireMessage& out, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    // Messages already in the inbox are checked first; the first match is taken and the others
    // stay for later waits.
    for (qsizetype i = 0; i < fInbox.size(); ++i) {
      if (fInbox[i].code == code) {
        out = fInbox.takeAt(i);
        return true;
      }
    }
    if (fHostClosing || timer.elapsed() > timeoutMs) return false;
    if (!turn()) return false;
    // Pauses only after a round that brought nothing, so a busy host is answered at once.
    if (!fLastTurnReceived && !fHostClosing) QThread::msleep(kTurnPauseMs);
  }
}

bool TScriptedViewer::waitForEnd(int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() <= timeoutMs) {
    if (fHostClosing) return true;
    // A failed round still counts as the end when the host had sent its closing word or the
    // connection dropped rather than timed out.
    if (!turn()) return fHostClosing || !fLastReadTimedOut;
    if (!fLastTurnReceived && !fHostClosing) QThread::msleep(kTurnPauseMs);
  }
  return false;
}

void TScriptedViewer::closeTransport() {
  // Over TLS, the closing word is sent unless the host already sent its own; the result of that
  // write is not checked.
  if (fSsl && !fHostClosing) writeInt32(kTurnClosing, false);
  close();
}

bool TScriptedViewer::logon(int kind, const QString& password, const QString& user, QByteArray& sessionKey,
                            int& lastError, int timeoutMs) {
  lastError = 0;
  fLogonError = TWireMessage();
  TWireMessage request;
  // The logon request carries the kind, password and user, and goes out on the next turn.
  request.code = 3;
  request.int_32_param = kind;
  request.string_param = password;
  request.string_param_2 = user;
  queue(request);
  QElapsedTimer timer;
  timer.start();
  // 6 (accepted) or 4 (error), with 5 (waiting for the local user) possibly before them.
  for (;;) {
    bool accepted = false;
    // Scans in arrival order, so whichever of 4 or 6 came first decides; a 5 matches neither and
    // stays in the inbox.
    for (qsizetype i = 0; i < fInbox.size(); ++i) {
      if (fInbox[i].code == 4) {
        fLogonError = fInbox.takeAt(i);
        lastError = fLogonError.int_32_param;
        return false;
      }
      if (fInbox[i].code == 6) {
        fInbox.removeAt(i);
        accepted = true;
        // Records the acceptance time on the steady clock in nanoseconds for timing checks.
        fLogonAcceptedAtNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
        break;
      }
    }
    if (accepted) break;
    if (fHostClosing || timer.elapsed() > timeoutMs || !turn()) return false;
    if (!fLastTurnReceived && !fHostClosing) QThread::msleep(kTurnPauseMs);
  }

  TWireMessage version;
  version.code = 8;
  version.data = encodeVersion(fVersion);
  // The version record and the key request are queued together and leave in the same turn.
  queue(version);
  TWireMessage keyRequest;
  keyRequest.code = 9;
  queue(keyRequest);
  TWireMessage hostVersion;
  TWireMessage key;
  // Each wait gets the full timeoutMs of its own, so the whole logon can take several times
  // timeoutMs.
  if (!waitFor(8, hostVersion, timeoutMs) || !waitFor(10, key, timeoutMs)) return false;
  fHostVersionRecord = hostVersion.data;
  fHostMac = hostVersion.string_param;
  sessionKey = key.data;

  TWireMessage proof;
  proof.code = 7;
  proof.string_param = QUuid::createUuid().toString();
  // The proof is a fresh UUID string together with its encryption under the session key just
  // received.
  proof.data = encryptText(sessionKey, proof.string_param);
  queue(proof);
  // Succeeds only when the host ended the logon with its closing word, not when the connection
  // merely dropped.
  return waitForEnd(timeoutMs) && fHostClosing;
}

// ---- session proof of later channels ----

bool TScriptedViewer::proveSession(const QByteArray& key, int& found, bool& hostProved) {
  found = -1;
  hostProved = false;
  // found keeps the word read, or -1 when the read failed; anything but 1 stops the proof.
  if (!readInt32(found, true) || found != 1) return false;
  if (!writeInt32(0, true)) return false;
  const QByteArray block = encryptText(key, kSessionTestPhrase);
  if (!writeInt32(qint32(block.size()), true) || !writeBytes(block)) return false;
  qint32 length = 0;
  // The host's answer must be 1 to kMaxProofBlockBytes long before it is read.
  if (!readInt32(length, true) || length < 1 || length > kMaxProofBlockBytes) return false;
  QByteArray answer;
  if (!readBytes(length, answer)) return false;
  QString text;
  hostProved = decryptText(key, answer, text) && text == kSessionTestPhrase;
  // Our verdict word is sent either way; the call returns true only when the host's block
  // decrypted to the test phrase.
  return writeInt32(hostProved ? 1 : 0, true) && hostProved;
}

}  // namespace viewer
