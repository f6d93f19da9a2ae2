/*
 * Runs the host's client link to one custom server and keeps that server's stored settings.
 * connectToServer starts a TSyncServerConnectThread on the entry. Its run reads host and port
 * under the entry's mutex, sends a plain version frame and checks the build in the reply. It then
 * runs the TLS transport, optionally pinning the server certificate by the SHA-256 of its DER
 * inside the handshake. Messages move through two queues the entry owns: the thread appends
 * received ones to fInput and drains fOutput each pass, while the dispatching side calls send and
 * read. Stopping aborts the socket so every blocking phase ends, and stopThread or
 * reapFinishedThread then deletes the thread and marks the entry disconnected.
 */
#include "internetid/sync_server_connect.h"

#include <QCryptographicHash>
#include <QMutexLocker>
#include <QtEndian>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include "foundation/common_utils.h"
#include "foundation/encryption.h"
#include "foundation/hash_utils.h"
#include "foundation/thread_start.h"
#include "transport/openssl_msg_transport.h"

namespace {

// How often the TLS transport's readiness is looked at, and how often messages move each way.
constexpr unsigned long kReadyPollMs = 10;
constexpr unsigned long kMessagePassMs = 150;
constexpr int kMsgCertificateCheck = 45;

}  // namespace

// ---- log hook ----

std::atomic<ISyncServerLogSink*> SyncServerLog::Log{nullptr};

// The sink is loaded atomically, so a line logged while a sink is being attached or removed goes
// to whichever pointer is current, or nowhere when none is.
void SyncServerLog::log(const QString& text, int level) {
  if (ISyncServerLogSink* sink = Log.load()) sink->log(text, level);
}

// ---- connection thread ----

TSyncServerConnectThread::TSyncServerConnectThread(TSyncServerConnect& entry) : fEntry(entry) {}

// A QThread must not be destroyed while it runs; stop aborts the socket so the wait below does not
// hang in a blocking read.
TSyncServerConnectThread::~TSyncServerConnectThread() {
  if (isRunning()) {
    stop();
    wait();
  }
}

void TSyncServerConnectThread::stop() {
  // An interruption request alone would not wake a thread blocked on the socket; the abort ends
  // that read, and the loops then see the request.
  requestInterruption();
  fSocket.abort();
}

QByteArray TSyncServerConnectThread::encodePlainFrame(const QByteArray& body) {
  // Example: a 5-byte body gives 05 00 00 00 00 00 00 00 followed by the 5 bytes, 13 bytes in all.
  QByteArray out(8, '\0');
  qToLittleEndian<qint64>(body.size(), reinterpret_cast<uchar*>(out.data()));
  out.append(body);
  return out;
}

void TSyncServerConnectThread::run() {
  QString host;
  int port = kDefaultPort;
  {
    // Host and port are copied under the mutex so the owner may edit the entry while this thread
    // runs; a stored port of 0 falls back to kDefaultPort.
    QMutexLocker locker(&fEntry.fMutex);
    host = fEntry.host;
    if (fEntry.port != 0) port = fEntry.port;
  }
  const QString where = QStringLiteral("%1:%2").arg(host).arg(port);
  // The guard sets fEnded on every return path below, early failures included, so getConnected and
  // reapFinishedThread see the end wherever run stops.
  struct TEndMark {
    std::atomic<bool>& ended;
    ~TEndMark() { ended.store(true); }
  } endMark{fEnded};

  SyncServerLog::log(QStringLiteral("Sync server connection. Connecting...: %1").arg(where), 0);
  // A stop requested before connecting is reported the same way as a failed connect, with
  // kErrorConnect.
  if (isInterruptionRequested() || !fSocket.connectToHost(host, port, 0)) {
    fEntry.setErrorCode(TSyncServerConnect::kErrorConnect);
    SyncServerLog::log(QStringLiteral("Sync server connection. Error_1 unable to connect: %1").arg(where), 0);
    return;
  }
  SyncServerLog::log(QStringLiteral("Sync server connection. Connected: %1").arg(where), 0);

  TMyMessage hello;
  hello.code = kMsgVersion;
  {
    TVersion mine;
    // The shared current version is copied under its own mutex and only the copy is changed to
    // name the host's kind, so the global record stays as it was.
    TVersion* current = TVersion::current();
    {
      QMutexLocker locker(&current->fMutex);
      mine.assign(*current);
    }
    mine.kind = kVersionKindHost;
    mine.serialize(hello.data);
  }
  QByteArray helloBytes;
  hello.serialize(helloBytes);
  if (!fSocket.writeData(encodePlainFrame(helloBytes))) {
    fEntry.setErrorCode(TSyncServerConnect::kErrorProtocol);
    return;
  }
  SyncServerLog::log(QStringLiteral("Sync server connection. Version sent: %1").arg(where), 0);

  TVersion serverVersion;
  const TVersionReply reply = readVersionReply(fSocket, serverVersion);
  if (reply == TVersionReply::Failed) {
    fEntry.setErrorCode(TSyncServerConnect::kErrorProtocol);
    return;
  }
  // Another message in place of a version ends the run with no error code set.
  if (reply == TVersionReply::NotAVersion) return;
  const int build = serverVersion.version;
  {
    QMutexLocker locker(&fEntry.fMutex);
    // The record is stored even for a build that is too old, so the owner can see which build
    // answered.
    fEntry.server_version.assign(serverVersion);
  }
  // An older server, or a record that does not parse: not one the host can rely on; no error of ours.
  if (reply == TVersionReply::TooOld) return;
  SyncServerLog::log(
      QStringLiteral("Sync server connection. Version received: %1 version: %2").arg(where).arg(build), 0);

  runOpenSSLProcessor(fSocket);
}

TSyncServerConnectThread::TVersionReply TSyncServerConnectThread::readVersionReply(network::TIOHandlerQt& stream,
                                                                                    TVersion& serverVersion) {
  long long length = 0;
  // The length is checked before anything is allocated: 0, negative or above kMaxPlainFrameBytes
  // (1048576) counts as a failed read.
  if (!stream.readInt64(length, false) || length < 1 || length > kMaxPlainFrameBytes) return TVersionReply::Failed;
  QByteArray bytes;
  if (!stream.readData(length, bytes) || bytes.size() != length) return TVersionReply::Failed;
  TMyMessage reply;
  reply.unSerialize(bytes);
  // A matching code with an empty data field is also treated as not a version.
  if (reply.code != kMsgVersion || reply.data.isEmpty()) return TVersionReply::NotAVersion;
  serverVersion.unSerialize(reply.data);
  // Example: a server build of 69159 gives TooOld, 69160 gives Ok.
  return serverVersion.version < kMinServerBuild ? TVersionReply::TooOld : TVersionReply::Ok;
}

bool TSyncServerConnectThread::runOpenSSLProcessor(network::TTCPSocket& socket) {
  int ignored = 0;
  // One int32 precedes the TLS phase; its value is not used, but a failed read of it is a protocol
  // error.
  if (!socket.readInt32(ignored, false)) {
    fEntry.setErrorCode(TSyncServerConnect::kErrorProtocol);
    return false;
  }

  if (fEntry.require_pinned_certificate) {
    // The pin is checked inside the handshake, so nothing is read from or sent to a server that is not it.
    QByteArray pinned;
    {
      QMutexLocker locker(&fEntry.fMutex);
      // The pin is reduced to its digest once, before the handshake; the callback then compares
      // each presented certificate's DER digest with it.
      pinned = TSyncServerConnect::certificateDigest(fEntry.certificate);
    }
    socket.fPeerCertificateCheck = [pinned](const std::vector<uint8_t>& der) {
      // A pinned certificate that is missing or does not parse gives an empty digest, and every
      // server is then refused.
      if (pinned.isEmpty()) return false;
      const QByteArray got = QCryptographicHash::hash(
          QByteArrayView(reinterpret_cast<const char*>(der.data()), qsizetype(der.size())),
          QCryptographicHash::Sha256);
      const bool same = TCommonUtils::isByteArrayEqual(got, pinned);
      if (!same) SyncServerLog::log(QStringLiteral("Custom server security: server public key mismatch"), 1);
      return same;
    };
  }

  QByteArray noCertificate;
  QByteArray noKey;
  // The host is the client here, so it offers no certificate or key of its own; server messages
  // are bounded by kMaxServerMessageBytes (10 MiB).
  TOpenSSLMsgTransportThread transport(socket, false, noCertificate, noKey, kMaxServerMessageBytes);
  if (!threadstart::start(threadstart::TKind::Server, transport)) {
    // This attempt ends like one that could not connect; the viewer's logon is refused, the next one tries again.
    SyncServerLog::log(QStringLiteral("Custom server security: no thread could be started for the connection"), 1);
    fEntry.setErrorCode(TSyncServerConnect::kErrorConnect);
    return false;
  }
  // Polls every 10 ms until the handshake is ready. A transport that finished first, for instance
  // on a refused certificate, or a stop request tears everything down and reports kErrorProtocol.
  while (!transport.fReady.load()) {
    if (transport.isFinished() || isInterruptionRequested()) {
      transport.requestInterruption();
      socket.abort();
      // The abort wakes the transport's pending read so this wait returns.
      transport.wait();
      fEntry.setErrorCode(TSyncServerConnect::kErrorProtocol);
      return false;
    }
    QThread::msleep(kReadyPollMs);
  }

  {
    const QByteArray peer = transport.realCertificate();
    QMutexLocker locker(&fEntry.fMutex);
    // Stored before any message moves, so the dispatcher's certificate check reads the certificate
    // of this connection.
    fEntry.received_certificate = peer;
  }
  TMyMessage check;
  check.code = kMsgCertificateCheck;
  // send queues a copy in fOutput; it goes to the server on the loop's first pass.
  fEntry.send(&check);

  // Every 150 ms all received messages go to fInput, then the whole of fOutput is sent. The loop
  // ends when the transport stops or a stop is requested.
  while (transport.isRunning() && !isInterruptionRequested()) {
    QThread::msleep(kMessagePassMs);
    QByteArray bytes;
    while (transport.readMsg(bytes)) {
      auto* message = new TMyMessage();
      message->unSerialize(bytes);
      // The lock is taken per message so the dispatcher's read can interleave.
      QMutexLocker locker(&fEntry.fMutex);
      fEntry.fInput.append(message);
    }
    // A dispatcher holding the entry delays sending by one pass instead of blocking this thread.
    if (fEntry.fMutex.tryLock()) {
      // The list is taken out under the lock and serialized after unlocking, so sending never
      // holds the entry's mutex; each copy is deleted once sent, since the queue owned it.
      const QList<TMyMessage*> out = fEntry.fOutput;
      fEntry.fOutput.clear();
      fEntry.fMutex.unlock();
      for (TMyMessage* message : out) {
        QByteArray serialized;
        message->serialize(serialized);
        transport.sendMsg(serialized);
        delete message;
      }
    }
  }

  // A failure of the connection, not the end the owner asked for (which closes the socket under the transport).
  if (!isInterruptionRequested() && !transport.isRunning() && transport.fErrorCode.load() != 0 &&
      fEntry.errorCode() == TSyncServerConnect::kErrorNone) {
    // Only the first error is kept: a code already set, for instance by the dispatcher, is not
    // overwritten.
    fEntry.setErrorCode(TSyncServerConnect::kErrorProtocol);
  }
  if (transport.isRunning()) {
    // The owner asked to stop: the socket is closed, so the transport's pending read ends at once.
    transport.requestInterruption();
    socket.abort();
    transport.wait();
  }
  // True means the message loop was reached, whatever ended it.
  return true;
}

// ---- entry ----

TSyncServerConnect::TSyncServerConnect() { XmlRootName = QStringLiteral("server_connect"); }

// stopThread(-1) waits without limit; the queues are then freed with any unsent or unread messages
// in them.
TSyncServerConnect::~TSyncServerConnect() {
  // Owners stop the connection first; this only keeps a forgotten one from outliving its entry.
  stopThread(-1);
  clearMsgInputQueues();
}

void TSyncServerConnect::assign(TMyXmlBase& other) {
  // Only another TSyncServerConnect is copied from; anything else, or the entry itself, leaves
  // this one unchanged. Besides what the base assign copies, only the login and the password are
  // taken.
  auto* source = dynamic_cast<TSyncServerConnect*>(&other);
  if (!source || source == this) return;
  TMyXmlBaseWithId::assign(other);
  QString otherLogin;
  {
    // The source's login is read under its own lock and written under ours, never with both held
    // at once.
    QMutexLocker locker(&source->fMutex);
    otherLogin = source->login;
  }
  const QString otherPassword = source->password();
  QMutexLocker locker(&fMutex);
  login = otherLogin;
  setPassword(otherPassword);
}

// The password is written in its stored encrypted, Base64 form; login and live state are not
// saved.
void TSyncServerConnect::serializeToNode(QDomElement& el) {
  TMyXmlBaseWithId::serializeToNode(el);
  writeStringNodeValue(el, QStringLiteral("caption"), caption);
  writeStringNodeValue(el, QStringLiteral("host"), host);
  writeInt32NodeValue(el, QStringLiteral("port"), port);
  writeBoolNodeValue(el, QStringLiteral("use_ip_v_6"), use_ip_v_6);
  writeStringNodeValue(el, QStringLiteral("pwd"), pwd);
  writeStringNodeValue(el, QStringLiteral("sid"), sid);
  writeDataNodeValue(el, QStringLiteral("certificate"), certificate);
}

void TSyncServerConnect::unSerializeFromNode(QDomElement& el) {
  TMyXmlBaseWithId::unSerializeFromNode(el);
  caption = readStringNodeValue(el, QStringLiteral("caption"), QString());
  host = readStringNodeValue(el, QStringLiteral("host"), QString());
  // A missing port reads as kDefaultPort (5655); a missing certificate reads as empty, meaning no
  // pin.
  port = readInt32NodeValue(el, QStringLiteral("port"), kDefaultPort);
  use_ip_v_6 = readBoolNodeValue(el, QStringLiteral("use_ip_v_6"), false);
  pwd = readStringNodeValue(el, QStringLiteral("pwd"), QString());
  sid = readStringNodeValue(el, QStringLiteral("sid"), QString());
  certificate = readDataNodeValue(el, QStringLiteral("certificate"));
}

void TSyncServerConnect::setPassword(QString password) {
  QMutexLocker locker(&fMutex);
  // An empty password clears the stored form, and so does a failed encryption, instead of keeping
  // the text unencrypted.
  if (password.isEmpty()) {
    pwd.clear();
    return;
  }
  // The text becomes UTF-16 bytes, is encrypted in place with the built-in key and is stored as
  // Base64.
  QByteArray data = TCommonUtils::stringToUtf16ByteArray(password);
  if (!TMyEncryptionQt::encryptData(TMyEncryption::simpleEncKeyHandle(), data)) {
    pwd.clear();
    return;
  }
  pwd = THashUtils::DataToBase64(data);
}

QString TSyncServerConnect::password() const {
  // The const_cast is needed because locking changes the mutex inside a const method.
  QMutexLocker locker(&const_cast<TSyncServerConnect*>(this)->fMutex);
  if (pwd.isEmpty()) return QString();
  QByteArray data = THashUtils::Base64ToData(pwd);
  // Bad Base64 and a failed decryption both read as an empty password.
  if (data.isEmpty() || !TMyEncryptionQt::decryptData(TMyEncryption::simpleEncKeyHandle(), data)) return QString();
  return TCommonUtils::utf16ByteArrayToString(data);
}

bool TSyncServerConnect::connectToServer(QString newLogin, QString newPassword) {
  QMutexLocker locker(&fMutex);
  // One connection thread per entry: another call fails until stopThread or reapFinishedThread
  // clears fThread.
  if (fThread) return false;
  // The previous connection's flags, error, certificate and queued messages are reset before the
  // new thread starts, so none of them carries over.
  clearMsgInputQueues();
  login = newLogin;
  setPassword(newPassword);
  certificate_accepted = false;
  logged_on = false;
  certificate_pending = false;
  error_code = kErrorNone;
  received_certificate.clear();
  fThread = new TSyncServerConnectThread(*this);
  if (!threadstart::start(threadstart::TKind::Server, *fThread)) {
    // Seen as a server that could not be reached; the next connect tries again.
    delete fThread;
    fThread = nullptr;
    error_code = kErrorConnect;
    return false;
  }
  return true;
}

void TSyncServerConnect::send(TMyMessage* message) {
  if (!message) return;
  // The caller keeps its message; the queue owns the copy until the thread sends and deletes it.
  auto* copy = new TMyMessage();
  copy->assign(*message);
  QMutexLocker locker(&fMutex);
  fOutput.append(copy);
}

bool TSyncServerConnect::read(TMyMessage*& message) {
  QMutexLocker locker(&fMutex);
  message = nullptr;
  if (fInput.isEmpty()) return false;
  // Ownership passes to the caller, which must delete the message.
  message = fInput.takeFirst();
  return true;
}

bool TSyncServerConnect::getConnected() {
  QMutexLocker locker(&fMutex);
  // A thread that has ended but has not been reaped already counts as disconnected.
  return fThread && !fThread->ended();
}

void TSyncServerConnect::disconnectAsync() {
  QMutexLocker locker(&fMutex);
  // Does not wait; reapFinishedThread collects the thread once its run has returned.
  if (fThread) fThread->stop();
}

void TSyncServerConnect::disconnectAndWait(int ms) { stopThread(ms); }

void TSyncServerConnect::stopThread(int ms) {
  TSyncServerConnectThread* thread = nullptr;
  {
    QMutexLocker locker(&fMutex);
    if (!fThread) return;
    thread = fThread;
    // fThread is cleared under the lock, but stop and wait happen outside it, because the thread
    // takes the same mutex and would otherwise block.
    fThread = nullptr;
  }
  thread->stop();
  // With ms of -1 the wait is unbounded; otherwise it first waits ms with a coarse timer and then
  // waits on regardless.
  if (ms < 0 || !thread->wait(QDeadlineTimer(ms, Qt::CoarseTimer))) {
    // Every phase ends once the socket is aborted; waiting on is safe where terminating is not.
    thread->wait();
  }
  delete thread;
  // Tells processTimerHandler to run disconnectServerHandler on its next pass.
  disconnected = true;
  certificate_accepted = false;
  logged_on = false;
  certificate_pending = false;
}

bool TSyncServerConnect::reapFinishedThread() {
  TSyncServerConnectThread* thread = nullptr;
  {
    QMutexLocker locker(&fMutex);
    // Only a thread whose run has finished is taken, so the wait returns at once.
    if (!fThread || !fThread->ended()) return false;
    thread = fThread;
    fThread = nullptr;
  }
  thread->wait();
  delete thread;
  // processTimerHandler clears this flag itself after handling the ended thread, so the disconnect
  // handler runs once for it.
  disconnected = true;
  certificate_accepted = false;
  logged_on = false;
  certificate_pending = false;
  return true;
}

void TSyncServerConnect::clearMsgInputQueues() {
  QMutexLocker locker(&fMutex);
  // Both queues own their messages, so they are deleted, not just emptied.
  qDeleteAll(fInput);
  fInput.clear();
  qDeleteAll(fOutput);
  fOutput.clear();
}

QByteArray TSyncServerConnect::certificateDigest(const QByteArray& pem) {
  if (pem.isEmpty()) return QByteArray();
  // Only the first PEM certificate is read; any later ones in the buffer are ignored.
  BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
  if (!bio) return QByteArray();
  X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  if (!cert) return QByteArray();
  QByteArray der;
  // With a null output i2d_X509 returns the needed length; the second call writes and advances
  // `out`, and a length mismatch clears der so the digest comes back empty.
  const int length = i2d_X509(cert, nullptr);
  if (length > 0) {
    der.resize(length);
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    if (i2d_X509(cert, &out) != length) der.clear();
  }
  X509_free(cert);
  if (der.isEmpty()) return QByteArray();
  return QCryptographicHash::hash(der, QCryptographicHash::Sha256);
}

QString TSyncServerConnect::certificateFingerprint(const QByteArray& pem) {
  // Example: digest bytes 0xab and 0xcd give "AB:CD".
  return QString::fromLatin1(certificateDigest(pem).toHex(':').toUpper());
}

bool TSyncServerConnect::receivedCertificateMatchesPin() {
  QMutexLocker locker(&fMutex);
  // Both digests are computed under the entry's lock; PEM that does not parse on either side gives
  // false.
  const QByteArray pinned = certificateDigest(certificate);
  const QByteArray received = certificateDigest(received_certificate);
  return !pinned.isEmpty() && !received.isEmpty() && TCommonUtils::isByteArrayEqual(pinned, received);
}

QByteArray TSyncServerConnect::receivedCertificate() {
  QMutexLocker locker(&fMutex);
  return received_certificate;
}

// error_code is atomic, so no mutex is taken.
int TSyncServerConnect::errorCode() { return error_code.load(); }

void TSyncServerConnect::setErrorCode(int code) { error_code.store(code); }
