#pragma once
// A viewer driven step by step by a test: a plain TCP socket (POSIX), TLS as a client straight on OpenSSL, the
// turn-taking message transport, the logon conversation and the session proof of later channels. Every step
// returns false instead of throwing, so a test can also play a viewer that breaks the rules.
#include <QByteArray>
#include <QList>
#include <QString>

#include <openssl/ssl.h>

#include "tests/viewer/viewer_wire.h"

namespace viewer {

// Channel kinds of the connection preamble.
inline constexpr int kChannelScreen = 1;
inline constexpr int kChannelCommand = 2;
inline constexpr int kChannelLogon = 3;
inline constexpr int kChannelLogOff = 21;
inline constexpr int kChannelIpCheck = 22;
inline constexpr int kChannelFileTransfer = 23;

// Commands of the TLS message transport.
inline constexpr int kTurnBatch = 10;
inline constexpr int kTurnNothing = 20;
inline constexpr int kTurnClosing = 30;

// What the host wrote in the logon's plain exchange; -1 for what it did not write.
struct TPlainReply {
  int sessionFound = -1;
  int helloEcho = -1;
  int hostVersion = -1;
  int protocolVersion = -1;
  int resumed = -1;
  int middle = -1;
};

class TScriptedViewer {
 public:
  TScriptedViewer();
  ~TScriptedViewer();
  TScriptedViewer(const TScriptedViewer&) = delete;
  TScriptedViewer& operator=(const TScriptedViewer&) = delete;

  bool connectTo(const QString& host, quint16 port, int timeoutMs = 5000);
  // The same from a given local IPv4 address (one of the loopback range), so one machine can play viewers at
  // many addresses.
  bool connectFrom(const QString& localIpv4, const QString& host, quint16 port, int timeoutMs = 5000);
  void close();
  bool isOpen() const { return fFd >= 0; }
  // Time-out of every later read and write (plain and TLS).
  void setTimeoutMs(int ms);
  // A pause before every write, as a viewer on a slow link or a busy machine takes for each step.
  void setStepPauseMs(int ms) { fStepPauseMs = ms; }

  // Bytes on the connection; through TLS once it runs.
  bool writeBytes(const QByteArray& bytes);
  bool readBytes(qint64 n, QByteArray& out);
  bool writeInt32(qint32 v, bool bigEndian);
  bool readInt32(qint32& v, bool bigEndian);
  bool writeInt64(qint64 v, bool bigEndian);
  bool readInt64(qint64& v, bool bigEndian);
  // True when the host closes the connection within `ms` (bytes it still sends are read and dropped).
  bool waitForHostClose(int ms);
  // The last read failed because its time ran out rather than because the connection ended.
  bool lastReadTimedOut() const { return fLastReadTimedOut; }

  // protocol version, an unused int32, the kind and (except for kind 22) the id line, all big-endian.
  bool sendPreamble(int kind, const QString& sessionId, quint32 protocolVersion = 8);

  // The logon's plain exchange after a kind-3 preamble. With `resumeKey` set and a session found, the handshake
  // phrase goes encrypted under that key (or `phraseBlock` as given, when not empty).
  bool logonPlainExchange(int hello, TPlainReply& reply, const QByteArray& resumeKey = QByteArray(),
                          const QByteArray& phraseBlock = QByteArray());

  // TLS client handshake (no verification: the host's certificate is self-signed) and the transport's version
  // words (the client writes first).
  bool startTls();
  bool tlsActive() const { return fSsl != nullptr; }
  QByteArray hostCertificatePem() const { return fHostCertificatePem; }
  int hostTransportVersion() const { return fHostTransportVersion; }

  // One turn each way. The client writes first; every later write follows a read of the host's turn.
  bool writeTurn(const QList<QByteArray>& messages);
  // Reads the host's turn: its command and, after 10, the messages of its batch.
  bool readTurn(int& command, QList<QByteArray>& messages);

  // The logon conversation on top of the turns: queued messages go out on the next turn; received ones
  // collect in the inbox.
  void queue(const TWireMessage& message);
  void queueRaw(const QByteArray& bytes);
  // Writes one turn (the queue, or nothing) and reads the host's answer turn.
  bool turn();
  // Turns until a message with `code` is in the inbox (taken out into `out`); false when the host closes or
  // the time runs out first.
  bool waitFor(int code, TWireMessage& out, int timeoutMs = 15000);
  // Turns until the host ends the conversation (command 30 or a closed connection); false when time runs out.
  bool waitForEnd(int timeoutMs = 15000);
  // Sends command 30 and closes.
  void closeTransport();

  QList<TWireMessage> fInbox;
  QList<QByteArray> fRawInbox;
  // The host sent command 30.
  bool fHostClosing = false;
  // The last turn's answer carried messages.
  bool fLastTurnReceived = false;

  // A logon to the end: message 3 (kind, password, user), 6, then 8 and 9, 10 and 8, then the proof 7. The
  // session key lands in `sessionKey`; `lastError` gets the code of any message 4. Stops at the first
  // unexpected answer.
  bool logon(int kind, const QString& password, const QString& user, QByteArray& sessionKey, int& lastError,
             int timeoutMs = 15000);
  // The version record the logon sends.
  TWireVersion fVersion;
  // The last logon's message 4, whole (its int_param tells a refusal by the count-down from one by a person).
  TWireMessage fLogonError;
  // The session key and the host's version record of the last logon.
  QByteArray fHostVersionRecord;
  QString fHostMac;
  // When the last logon's acceptance (message 6) arrived, in std::chrono::steady_clock nanoseconds (0: none
  // yet), so a caller can split the logon's time at the password check.
  qint64 fLogonAcceptedAtNs = 0;

  // The session proof of a channel after a preamble of that kind with protocol version 8: the host's "found"
  // word, the phrase under `key`, the host's phrase back and the acknowledgement. `found` and `hostProved` tell
  // how far it went.
  bool proveSession(const QByteArray& key, int& found, bool& hostProved);

 private:
  bool rawWrite(const char* data, qint64 n);
  bool rawRead(char* data, qint64 n);

  int fFd = -1;
  QString fLocalIpv4;  // where connectTo binds, when set
  SSL_CTX* fCtx = nullptr;
  SSL* fSsl = nullptr;
  int fTimeoutMs = 10000;
  int fStepPauseMs = 0;
  bool fLastReadTimedOut = false;
  bool fFirstTurnWritten = false;
  QByteArray fHostCertificatePem;
  int fHostTransportVersion = 0;
  QList<QByteArray> fOutQueue;
};

}  // namespace viewer
