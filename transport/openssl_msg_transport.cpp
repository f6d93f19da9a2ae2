#include "transport/openssl_msg_transport.h"

#include <QMutexLocker>
#include <QtEndian>

#include <chrono>
#include <string>

#include "foundation/global_const.h"
#include "foundation/interval_tally.h"
#include "foundation/simple_log.h"
#include "foundation/tick_count.h"
#include "transport/tcp_socket.h"

namespace {

// Every round has a short pause, between the peer's turn and ours; an idle conversation slows down to spare both
// ends.
constexpr unsigned long kRoundPauseMs = 10;
constexpr unsigned long kIdlePauseMs = 300;
constexpr qint64 kIdleAfterMs = 1000;
constexpr qint64 kVeryIdleAfterMs = 2000;

// Conversations dropped for a message over its cap or a batch over kMaxBatchMessages, in that order: anyone who
// gets through the handshake can repeat either at will, so each is one line and then a count per interval.
TIntervalTally& droppedConversations(TOpenSSLMsgTransportThread::TTurnStatus status) {
  static TIntervalTally counts[] = {TIntervalTally(TOpenSSLMsgTransportThread::kDropLogIntervalMs),
                                    TIntervalTally(TOpenSSLMsgTransportThread::kDropLogIntervalMs)};
  return counts[status == TOpenSSLMsgTransportThread::TTurnStatus::TooLarge ? 0 : 1];
}

// What the peer sent; `maxMessageBytes` below 0 when the cap is not known here.
std::string dropReason(TOpenSSLMsgTransportThread::TTurnStatus status, qint64 maxMessageBytes) {
  if (status != TOpenSSLMsgTransportThread::TTurnStatus::TooLarge)
    return "a batch over " + std::to_string(TOpenSSLMsgTransportThread::kMaxBatchMessages) + " messages";
  return maxMessageBytes < 0 ? std::string("a message over its size cap")
                             : "a message over " + std::to_string(maxMessageBytes) + " bytes";
}

// Counts one dropped conversation; `line` is written when its count is due.
void countDroppedConversation(TOpenSSLMsgTransportThread::TTurnStatus status, const std::string& line) {
  TIntervalTally& dropped = droppedConversations(status);
  dropped.add();
  const qint64 due = dropped.takeDue(TTickCount::getTickCount());
  if (due > 0) TSimpleLogTech::log(dropped.lineFor(line, due));
}

void appendLe32(QByteArray& out, qint32 v) {
  char b[4];
  qToLittleEndian<qint32>(v, b);
  out.append(b, 4);
}

void appendLe64(QByteArray& out, qint64 v) {
  char b[8];
  qToLittleEndian<qint64>(v, b);
  out.append(b, 8);
}

}  // namespace

// ---- turns as bytes ----

QByteArray TOpenSSLMsgTransportThread::encodeTurn(const QList<QByteArray>& messages) {
  QByteArray out;
  if (messages.isEmpty()) {
    appendLe32(out, kCmdNothing);
    return out;
  }
  appendLe32(out, kCmdBatch);
  for (const QByteArray& m : messages) {
    appendLe64(out, m.size());
    out.append(m);
  }
  appendLe64(out, 0);
  return out;
}

TOpenSSLMsgTransportThread::TTurnStatus TOpenSSLMsgTransportThread::readTurn(network::TIOHandlerQt& stream,
                                                                             int& command,
                                                                             QList<QByteArray>& messages,
                                                                             qint64 maxMessageBytes) {
  messages.clear();
  int cmd = 0;
  if (!stream.readInt32(cmd, false)) return TTurnStatus::ReadFailed;
  command = cmd;
  if (cmd != kCmdBatch) return TTurnStatus::Ok;
  for (;;) {
    long long length = 0;
    if (!stream.readInt64(length, false)) return TTurnStatus::ReadFailed;
    if (length < 1) return TTurnStatus::Ok;
    if (length > maxMessageBytes) return TTurnStatus::TooLarge;
    if (messages.size() >= kMaxBatchMessages) return TTurnStatus::TooMany;
    QByteArray message;
    if (!stream.readData(length, message) || message.size() != length) return TTurnStatus::ReadFailed;
    messages.append(message);
  }
}

// ---- the conversation ----

TOpenSSLMsgTransportThread::TOpenSSLMsgTransportThread(network::TTCPSocket& socket, bool server,
                                                       QByteArray& certificatePem, QByteArray& keyPem,
                                                       qint64 maxMessageBytes)
    : fSocket(socket), fServer(server), fMaxMessageBytes(maxMessageBytes) {
  if (!certificatePem.isEmpty()) fCertificate = certificatePem;
  if (!keyPem.isEmpty()) fPrivateKey = keyPem;
}

TOpenSSLMsgTransportThread::~TOpenSSLMsgTransportThread() {
  if (isRunning()) {
    requestInterruption();
    quit();
    wait();
  }
}

void TOpenSSLMsgTransportThread::sendMsg(QByteArray& message) {
  if (message.isEmpty()) return;
  if (message.size() > fMaxMessageBytes) {
    // The peer would refuse it and drop the connection; keep the conversation instead.
    TSimpleLogTech::log("TLS transport: dropped an outgoing message of " + std::to_string(message.size()) +
                        " bytes");
    return;
  }
  {
    QMutexLocker locker(&fOutgoingMutex);
    fOutgoing.append(message);
  }
  // An answer should not sit out an idle pause: the peer is waiting for it.
  {
    std::lock_guard<std::mutex> lock(fWakeMutex);
    fWakeRequested = true;
  }
  fWake.notify_all();
}

bool TOpenSSLMsgTransportThread::readMsg(QByteArray& message) {
  message.clear();
  QMutexLocker locker(&fIncomingMutex);
  if (fIncoming.isEmpty()) return false;
  message = fIncoming.takeFirst();
  return true;
}

QByteArray TOpenSSLMsgTransportThread::realCertificate() {
  QMutexLocker locker(&fIncomingMutex);
  return fPeerCertificate;
}

bool TOpenSSLMsgTransportThread::versionExchange() {
  int peerVersion = 0;
  // Any version word is accepted; it only proves the peer speaks this conversation.
  if (fServer) return fSocket.readInt32(peerVersion, false) && fSocket.writeInt32(GlobalConst::VersionNumber, false);
  return fSocket.writeInt32(GlobalConst::VersionNumber, false) && fSocket.readInt32(peerVersion, false);
}

bool TOpenSSLMsgTransportThread::readTurnAndQueue(qint64& lastBatch) {
  int command = 0;
  QList<QByteArray> messages;
  const TTurnStatus status = readTurn(fSocket, command, messages, fMaxMessageBytes);
  if (!messages.isEmpty()) {
    {
      QMutexLocker locker(&fIncomingMutex);
      fIncoming.append(messages);
    }
    // Held once the messages are there to take: an owner's answered() before that cannot release it early.
    if (fHoldTurnForAnswers) {
      std::lock_guard<std::mutex> lock(fWakeMutex);
      fTurnHeld = true;
    }
    signalArrival();
  }
  switch (status) {
    case TTurnStatus::Ok:
      break;
    case TTurnStatus::ReadFailed:
      fErrorCode.store(kErrorExchange);
      return false;
    case TTurnStatus::TooLarge:
    case TTurnStatus::TooMany:
      fErrorCode.store(kErrorExchange);
      countDroppedConversation(status, "TLS transport: " + dropReason(status, fMaxMessageBytes) + " from " +
                                           fSocket.peerIp().toStdString() + "; connection dropped");
      return false;
  }
  if (command == kCmdBatch) lastBatch = TTickCount::getTickCount();
  if (command == kCmdClosing) {
    requestInterruption();
    return false;
  }
  return true;
}

void TOpenSSLMsgTransportThread::logDropCounts() {
  for (TTurnStatus status : {TTurnStatus::TooLarge, TTurnStatus::TooMany}) {
    const qint64 due = droppedConversations(status).takeDue(TTickCount::getTickCount());
    if (due == 0) continue;
    TSimpleLogTech::log("TLS transport: " + std::to_string(due) + " more connection(s) dropped for " +
                        dropReason(status, -1) + " (counted per " + std::to_string(kDropLogIntervalMs / 1000) +
                        " s)");
  }
}

qsizetype TOpenSSLMsgTransportThread::incomingBacklog() {
  QMutexLocker locker(&fIncomingMutex);
  return fIncoming.size();
}

bool TOpenSSLMsgTransportThread::hasPendingOutgoing() {
  QMutexLocker locker(&fOutgoingMutex);
  return !fOutgoing.isEmpty();
}

void TOpenSSLMsgTransportThread::answered() {
  {
    std::lock_guard<std::mutex> lock(fWakeMutex);
    if (!fTurnHeld) return;
    {
      QMutexLocker locker(&fIncomingMutex);
      if (!fIncoming.isEmpty()) return;
    }
    fTurnHeld = false;
  }
  fWake.notify_all();
}

void TOpenSSLMsgTransportThread::requestStop() {
  {
    std::lock_guard<std::mutex> lock(fWakeMutex);
    fStop.store(true);
  }
  fWake.notify_all();
}

void TOpenSSLMsgTransportThread::signalArrival() {
  if (fArrivalSignal && fArrivalSignal->available() == 0) fArrivalSignal->release();
}

void TOpenSSLMsgTransportThread::pauseRound(unsigned long ms) {
  std::unique_lock<std::mutex> lock(fWakeMutex);
  fWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return fWakeRequested || fStop.load(); });
  fWakeRequested = false;
}

void TOpenSSLMsgTransportThread::waitForHeldAnswer() {
  // An answer queued during the round's pause is already there to go.
  if (!fHoldTurnForAnswers || hasPendingOutgoing()) return;
  std::unique_lock<std::mutex> lock(fWakeMutex);
  fWake.wait_for(lock, std::chrono::milliseconds(fMaxTurnHoldMs),
                 [this] { return !fTurnHeld || fWakeRequested || fStop.load(); });
  fWakeRequested = false;
}

bool TOpenSSLMsgTransportThread::writeTurn(bool& sentBatch) {
  QList<QByteArray> batch;
  {
    QMutexLocker locker(&fOutgoingMutex);
    // The peer takes at most kMaxBatchMessages a turn; the rest wait for the next one.
    const qsizetype count = std::min<qsizetype>(fOutgoing.size(), kMaxBatchMessages);
    batch = fOutgoing.mid(0, count);
    fOutgoing.remove(0, count);
  }
  sentBatch = !batch.isEmpty();
  if (!fSocket.writeData(encodeTurn(batch))) {
    fErrorCode.store(kErrorExchange);
    return false;
  }
  return true;
}

void TOpenSSLMsgTransportThread::closePolitely() {
  if (!fSocket.writeInt32(kCmdClosing, false)) {
    fErrorCode.store(kErrorExchange);
    return;
  }
  // Wait for the peer to hang up. A read returns at once on its close (connected() alone would only change
  // after a failed read), so read whatever it still sends until the close or the deadline.
  const qint64 deadline = TTickCount::getTickCount() + fCloseWaitMs;
  const int savedTimeout = fSocket.fReadTimeoutMs;
  bool peerClosed = false;
  while (fSocket.connected()) {
    const qint64 left = deadline - TTickCount::getTickCount();
    if (left <= 0) break;
    fSocket.fReadTimeoutMs = int(left);
    QByteArray drained;
    if (!fSocket.readData(1, drained)) peerClosed = TTickCount::getTickCount() < deadline;
  }
  fSocket.fReadTimeoutMs = savedTimeout;
  if (!peerClosed) fSocket.close();
}

void TOpenSSLMsgTransportThread::run() {
  // However the conversation ends, an owner waiting for arrivals sees it at once.
  struct TEndSignal {
    TOpenSSLMsgTransportThread* transport;
    ~TEndSignal() { transport->signalArrival(); }
  } endSignal{this};
  if (!fCertificate.isEmpty()) fSocket.fCertificatePem.assign(fCertificate.begin(), fCertificate.end());
  if (!fPrivateKey.isEmpty()) fSocket.fPrivateKeyPem.assign(fPrivateKey.begin(), fPrivateKey.end());
  if (!fSocket.doHandshake()) {
    fErrorCode.store(kErrorHandshake);
    return;
  }
  {
    QMutexLocker locker(&fIncomingMutex);
    fPeerCertificate = QByteArray(reinterpret_cast<const char*>(fSocket.fPeerCertificatePem.data()),
                                  qsizetype(fSocket.fPeerCertificatePem.size()));
  }
  if (!versionExchange()) {
    fErrorCode.store(kErrorExchange);
    return;
  }
  qint64 lastBatch = TTickCount::getTickCount();
  fReady.store(true);
  signalArrival();
  // The client writes first.
  if (fServer && fPeerOwesTurn) fPeerOwesTurn(true);

  // The client opens the conversation with a write; from then on both sides read, then write.
  bool readDue = fServer;
  while (!isInterruptionRequested() && fSocket.connected()) {
    if (readDue) {
      // A user that falls behind holds the peer back instead of losing it: while a whole batch waits unread no
      // turn is read (nor written: the peer waits for ours), so what waits stays below two batches and no
      // message is dropped.
      if (incomingBacklog() >= kMaxBatchMessages) {
        pauseRound(kRoundPauseMs);
        if (fStop.load()) {
          closePolitely();
          return;
        }
        continue;
      }
      if (!readTurnAndQueue(lastBatch)) return;
      if (fPeerOwesTurn) fPeerOwesTurn(false);
    }
    readDue = true;
    // The pause sits between the peer's turn and ours: an answer the owner makes at once leaves in this very
    // turn instead of a round later, and the pause ends as soon as one is queued.
    const qint64 idle = TTickCount::getTickCount() - lastBatch;
    if (idle > kVeryIdleAfterMs)
      pauseRound(2 * kIdlePauseMs);
    else if (idle > kIdleAfterMs)
      pauseRound(kIdlePauseMs);
    else
      pauseRound(kRoundPauseMs);
    waitForHeldAnswer();

    if (fStop.load()) {
      closePolitely();
      return;
    }
    bool sentBatch = false;
    if (!writeTurn(sentBatch)) return;
    if (fPeerOwesTurn) fPeerOwesTurn(true);
    // A batch either way is activity: the answer to it should not wait out an idle pause.
    if (sentBatch) lastBatch = TTickCount::getTickCount();
  }
}
