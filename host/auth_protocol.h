#pragma once
// One viewer logon on its connection's thread: a short exchange of plain integers (in which a viewer holding a
// live session may prove it and stop), then TLS with the host's certificate, inside which the viewer offers its
// credentials, the local user may be asked, and viewer and host exchange version records and a fresh session
// key. The session is added once the viewer proves it holds the key.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "foundation/message.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/logon_throttle.h"
#include "host/password_check_pool.h"
#include "host/peer_limits.h"
#include "host/user_access.h"

namespace network {
class TTCPSocket;
}
class TOpenSSLMsgTransportThread;
class ISyncServerConnectContextOfHost;
class TSocketDeadline;

class TAuthProtocol : public QObject {
  Q_OBJECT

 public:
  // Logon message codes.
  static constexpr int kMsgOffer = 2;
  static constexpr int kMsgAuthRequest = 3;
  static constexpr int kMsgError = 4;
  static constexpr int kMsgWaitingForUser = 5;
  static constexpr int kMsgAccepted = 6;
  static constexpr int kMsgProof = 7;
  static constexpr int kMsgVersion = 8;
  static constexpr int kMsgNeedSessionKey = 9;
  static constexpr int kMsgSessionKey = 10;
  static constexpr int kMsgCustomChallenge = 15;
  static constexpr int kMsgCustomPhrase = 16;
  // Custom-server requests.
  static constexpr int kMsgServerPhrase = 140;
  static constexpr int kMsgServerAccessCheck = 150;

  // Error codes of message 4.
  static constexpr int kErrNoSinglePassword = 1001;
  static constexpr int kErrInvalidCredentials = 1002;
  static constexpr int kErrDeniedByUser = 1003;
  static constexpr int kErrCustomServer = 1008;
  static constexpr int kErrCustomServerNoRights = 1009;

  // Plain exchange.
  static constexpr int kHelloVersionExchange = 777;
  static constexpr int kHostProtocolVersion = 8;
  // The encrypted handshake phrase is a few dozen bytes; a longer announcement is not a viewer of ours.
  static constexpr int kMaxPhraseBlockBytes = 1024;
  // Proves a live session at the start of a logon; both ends know it.
  static const QString LogonHandshakePhrase;

  // A logon message is a few hundred bytes, and each is parsed into a tree several times its size: the
  // transport drops a viewer that sends more.
  static constexpr qint64 kMaxLogonMessageBytes = 64 * 1024;
  // The whole logon, from the plain exchange to the proof: room for a viewer whose user types the password
  // after the offer and for the custom server's waits. The local user's dialog adds its own interval.
  static constexpr int kLogonDeadlineMs = 120000;
  // Messages are handled one at a time; at most this many wait for the handler, later ones in the transport.
  static constexpr int kMaxPendingMessages = 64;
  // Guessing passwords on one connection ends after this many failed checks.
  static constexpr int kMaxFailedChecksPerConnection = 3;
  // A last answer (a refusal) gets this long to leave in a write turn before the connection is dropped; an idle
  // turn takes about 0.6 s on each side.
  static constexpr int kFinalFlushWaitMs = 2500;
  // Each custom-server wait.
  static constexpr int kCustomServerWaitMs = 20000;
  static constexpr int kCustomServerDisconnectWaitMs = 5000;

  explicit TAuthProtocol(QObject* parent = nullptr);
  ~TAuthProtocol() override;

  // The whole logon; `session` is the live session the preamble's id names, or null. The caller closes the
  // socket afterwards.
  void processLogon(network::TTCPSocket& socket, THostSession* session, QString sessionId);
  // The plain exchange and the TLS phase, under the deadline processLogon set.
  void processLogonSteps(network::TTCPSocket& socket, THostSession* session, QString sessionId);
  // The TLS phase.
  bool processLogonNextgen(network::TTCPSocket& socket);
  // Dispatches one received message; false ends the logon.
  bool processMessage(TMyMessage& message);
  // Queues a copy for the viewer; any thread may call it.
  void sendMsg(TMyMessage& message);

  bool authKindSinglePasswordHandler(TMyMessage& message);
  bool authKindUsernamePasswordHandler(TMyMessage& message);
  bool authKindCustomServerHandler(TMyMessage& message);
  bool msgAuthCustomPhraseHandler(TMyMessage& message);
  bool msgAuthVersionHandler(TMyMessage& message);
  bool msgAuthNeedSessionKeyHandler(TMyMessage& message);
  bool msgAuthSuccessHandler(TMyMessage& message);

  // True means go on (not asked, or allowed). A refusal, and a default that decided because nobody could be
  // asked, go to the user log with `who` (the logon's "IP: %1" or "IP: %1, user: %2") naming `user`.
  bool doAskPermissionStep(bool ask, bool onlyIfUserLoggedOn, bool allowDefault, int intervalMs, const QString& who,
                           const QString& user = QString());
  // True means allowed. `notAsked`: empty when the dialog gave its own answer, otherwise why nobody was asked.
  bool askUserPermission(bool allowDefault, int intervalMs, bool& timedOut, QString& notAsked);
  // Accepts the credentials: the pending session is made and message 6 queued.
  void doOTPStep();
  void fillSession(THostSession& session);
  void sendAuthError(int code);
  bool waitForCustomServer(std::function<bool()> const& condition, int ms);
  void clearCustomServerAuth();
  // Writes the refusals counted since the last line (wrong credentials to the user log, relayed checks ended
  // unanswered and checks that waited for a checking thread to the technical log) once their interval has passed
  // at `nowMs` (the logon throttle's clock).
  // Each refusal looks, and the host module's timer does, so the last count of a crowd that stopped is logged.
  static void logCountedRefusals(qint64 nowMs);

  // Given by the caller: accepted by the host's own server (true) or relayed.
  bool fIsDirect = false;
  // Whose failures the brute-force count charges; empty means the viewer's address. The caller sets the relay's
  // key for relayed connections, where every viewer shares the relay's address.
  QString fSourceKey;
  // The brute-force table; the process-wide one unless a test gives its own.
  TLogonThrottle* fThrottle;
  // The connection's place among the unauthenticated ones, given by the caller (may be null): marked as waiting
  // on the host while a message is being handled, so a crowd of slow peers never takes it then, and told the
  // turns of the TLS conversation, where the viewer is judged by the turns it owes. Once its answer is queued the
  // place is a silent peer's like any other.
  TUnauthenticatedConnections::TPlace* fPlace = nullptr;
  // Each custom-server wait; tests shorten it.
  int fCustomServerWaitMs = kCustomServerWaitMs;
  // The logon's overall deadline; tests shorten it.
  int fLogonDeadlineMs = kLogonDeadlineMs;
  // Hashes offered passwords for the checks; empty means on the process's checking threads. Tests and the fuzz
  // target put a cheap stand-in here (which may count the hashes).
  THostOptSecurity::TPasswordHasher fHashPassword;
  // The checking threads; the process's unless a test gives its own, on which fHashPassword (when set) then runs.
  TPasswordCheckPool* fCheckPool = nullptr;

  std::atomic<int32_t> fAuthKind{0};
  std::atomic<bool> fStopRequested{false};
  std::atomic<bool> fAuthorized{false};
  std::atomic<bool> fSessionCreated{false};
  std::atomic<bool> fVersionExchanged{false};
  std::atomic<bool> fLogonComplete{false};
  QString fPeerIp;
  QString fSessionId;
  QString fLocalMac;
  QString fLogonId;
  THostOptSecurity fSecurity;

  QRecursiveMutex fSendMutex;
  QList<TMyMessage*> fSendList;

  QRecursiveMutex fSessionMutex;
  THostSession* fSession = nullptr;
  // The rights of the last check that passed, for the user it named: written by a handler only once its own
  // check has passed, and copied into the pending session at the acceptance.
  uint32_t fRights = 0;
  bool fCheckRights = false;
  std::unique_ptr<ISyncServerConnectContextOfHost> fCustomContext;
  QString fCustomServerId;
  QString fCustomUser;
  QString fCustomPhrase;

 private:
  void failureReset();
  // Counts a failed credential check on this connection and for its source; false once the connection has
  // used up its attempts.
  bool noteFailedCheck();
  QString sourceKey() const;
  // The user-log line with the viewer's address (and a name the viewer or its server supplied).
  void logUser(const QString& format, const QString& user = QString());
  // The same for a refused check: a line of its own for the first of an interval, counted after it.
  void logRefusal(const QString& format, const QString& user = QString());
  // A relayed check that was never made: the connection ends without an answer, counted in the technical log.
  void noteUnansweredRelayedCheck();
  // A check that waited for a checking thread: a line of its own for the first of an interval, counted after it.
  void noteWaitForCheckingThread(const TPasswordCheckPool::TTimes& times);
  // Moves the send list into the transport.
  void flushSendList(TOpenSSLMsgTransportThread& transport);
  // The worker that handles received messages one by one, in arrival order.
  void handlerLoop();
  bool enqueueReceived(QByteArray bytes);
  bool receivedHasRoom();
  // One credential check: `check` gets the hasher (the process's checking threads, or fHashPassword) and hashes
  // once. False when no checking thread took the hash in time (the check was not made).
  bool checkOnPool(const std::function<bool(const THostOptSecurity::TPasswordHasher&)>& check, bool& matched);
  // Ends the logon loop's wait.
  void wakeLoop();
  // A failed check of the single password: the agent's generated password is also guarded across sources.
  void noteFailedGeneratedPassword();
  // The Internet-ID server a relayed logon came through, as its failures are counted; empty for a direct one.
  QString relayServerKey() const;
  // Before a relayed password check: while the server's count of failures imposes a delay, the check waits for
  // the server's turn and then the delay. Taken: the turn is held until endRelayedTurn.
  TLogonThrottle::TRelayedTurn waitRelayedTurn();
  // The check made in the turn has been counted (or was never made); nothing when no turn is held.
  void endRelayedTurn();
  // The server whose relayed turn this logon holds; empty when none.
  QString fRelayedTurnServer;

  // The overall deadline while the logon runs; the dialog step extends it.
  TSocketDeadline* fDeadline = nullptr;

  // Set once the session list owns the pending session.
  bool fSessionAdded = false;
  int fFailedChecks = 0;

  // Released by the transport's arrivals, queued answers and the handler's steps; the logon loop waits on it.
  QSemaphore fLoopWake;

  std::mutex fReceivedMutex;
  std::condition_variable fReceivedSignal;
  std::deque<QByteArray> fReceived;
  // Messages given to the handler that it has not dealt with yet; while there are any, the transport holds its
  // turn for the answer.
  std::atomic<int> fUnanswered{0};
};
