#pragma once
// Whole messages over one TLS connection in strict turns: after the handshake and a version word each side,
// on its turn, sends a batch (10), says it has nothing (20) or says it is closing (30). The server reads
// first, the client writes first. The owner only touches two queues and two flags.
#include <QByteArray>
#include <QList>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdint>
#include <functional>

#include "transport/io_handler.h"

namespace network {
class TTCPSocket;
}

class TOpenSSLMsgTransportThread : public QThread {
  Q_OBJECT

 public:
  static constexpr int32_t kCmdBatch = 10;
  static constexpr int32_t kCmdNothing = 20;
  static constexpr int32_t kCmdClosing = 30;

  // Reasons in fErrorCode.
  static constexpr int32_t kErrorExchange = 10;   // version word, command, length, message or a write failed
  static constexpr int32_t kErrorHandshake = 20;  // the TLS handshake failed

  // The per-message cap when the owner names none; each owner passes its own (a viewer's logon takes far less,
  // a custom server's lists far more). A longer batch is a flood, not a peer of ours.
  static constexpr qint64 kMaxMessageBytes = qint64(1) << 20;
  static constexpr int kMaxBatchMessages = 64;
  // How long a closing side waits for its peer to hang up before it closes the connection itself.
  static constexpr int kCloseWaitMs = 2000;

  enum class TTurnStatus { Ok, ReadFailed, TooLarge, TooMany };

  // Conversations dropped for an oversized message or batch are logged as one count of each per this interval
  // (the first at once): a peer repeats them as fast as it can connect.
  static constexpr qint64 kDropLogIntervalMs = 10000;
  // The counts still unlogged once their interval is over; the owner calls it now and then, so the end of a
  // burst is logged too.
  static void logDropCounts();

  TOpenSSLMsgTransportThread(network::TTCPSocket& socket, bool server, QByteArray& certificatePem,
                             QByteArray& keyPem, qint64 maxMessageBytes = kMaxMessageBytes);
  ~TOpenSSLMsgTransportThread() override;

  // Queues a non-empty message for the next write turn; empty and oversized ones are dropped.
  void sendMsg(QByteArray& message);
  // True while queued messages still wait for a write turn.
  bool hasPendingOutgoing();
  // The oldest received message; false when none is waiting.
  bool readMsg(QByteArray& message);
  // The peer's certificate (PEM) as the handshake saw it.
  QByteArray realCertificate();

  // One write turn as bytes: command 20 when `messages` is empty, else command 10, each message as int64
  // length + bytes, and an int64 0.
  static QByteArray encodeTurn(const QList<QByteArray>& messages);
  // Reads one turn of the peer: its command and, after 10, its batch. Messages read before a failure are in
  // `messages`; nothing is allocated for a length past the bounds.
  static TTurnStatus readTurn(network::TIOHandlerQt& stream, int& command, QList<QByteArray>& messages,
                              qint64 maxMessageBytes = kMaxMessageBytes);

  network::TTCPSocket& fSocket;
  const bool fServer;
  // Messages longer than this, either way, are refused (incoming: the connection is dropped).
  const qint64 fMaxMessageBytes;
  std::atomic<bool> fReady{false};
  // Set by the owner to end the conversation politely (command 30, then wait for the peer to hang up);
  // requestStop also ends the pause of the current round.
  std::atomic<bool> fStop{false};
  void requestStop();
  // Set before start, optional: released (up to one permit) when the conversation is ready, when received
  // messages become readable and when it ends, so an owner can wait on it instead of polling blind.
  QSemaphore* fArrivalSignal = nullptr;
  QByteArray fCertificate;
  QByteArray fPrivateKey;
  QByteArray fPeerCertificate;  // guarded by the incoming mutex
  std::atomic<int32_t> fErrorCode{0};
  // A test seam; the conversation waits kCloseWaitMs.
  int fCloseWaitMs = kCloseWaitMs;

  // The longest our turn waits for the owner's answer: no longer than an idle conversation's pause, which every
  // peer already sits out.
  static constexpr int kMaxTurnHoldMs = 300;
  // Set before start, optional: after a batch from the peer our turn waits (up to fMaxTurnHoldMs) until the owner
  // queues an answer or says with answered() that it has dealt with everything it was given, instead of going
  // out empty after the round's pause: an answer that takes longer than a round (a password check) then leaves
  // at once rather than a whole round of the peer's later, and the two sides do not trade empty turns
  // meanwhile.
  bool fHoldTurnForAnswers = false;
  int fMaxTurnHoldMs = kMaxTurnHoldMs;  // a test seam
  // The owner has taken and dealt with every message it was given: a held turn goes out. Messages still waiting
  // to be taken keep it held.
  void answered();
  // Set before start, optional: told (on the conversation's thread) true when the peer comes to owe a turn (once
  // the conversation is ready, for a client peer, and after each of our turns went out) and false once its whole
  // turn has arrived, so an owner can judge a peer by the turns it leaves unanswered rather than by its bytes.
  std::function<void(bool peerOwes)> fPeerOwesTurn;

 protected:
  void run() override;

 private:
  bool versionExchange();
  // Read turn; false when the conversation is over (fErrorCode says whether by failure).
  bool readTurnAndQueue(qint64& lastBatch);
  // `sentBatch`: the turn carried messages.
  bool writeTurn(bool& sentBatch);
  void closePolitely();
  // Received messages the user has not taken yet.
  qsizetype incomingBacklog();
  // The pause of a round; it ends early when the owner queues a message or asks to stop.
  void pauseRound(unsigned long ms);
  // After the pause: waits while the turn is held for an answer (see fHoldTurnForAnswers).
  void waitForHeldAnswer();
  void signalArrival();

  QRecursiveMutex fIncomingMutex;
  QRecursiveMutex fOutgoingMutex;
  QList<QByteArray> fIncoming;
  QList<QByteArray> fOutgoing;
  std::mutex fWakeMutex;
  std::condition_variable fWake;
  bool fWakeRequested = false;  // under fWakeMutex
  bool fTurnHeld = false;       // under fWakeMutex
};
