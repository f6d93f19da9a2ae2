#include "host/auth_protocol.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QThread>
#include <QUuid>

#include <system_error>
#include <thread>
#include <vector>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/peer_text.h"
#include "foundation/simple_log.h"
#include "foundation/thread_start.h"
#include "foundation/tick_count.h"
#include "foundation/version.h"
#include "host/agent_password_guard.h"
#include "host/custom_server_services.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/interact_dialog.h"
#include "host/logon_refusals.h"
#include "host/logon_throttle.h"
#include "host/password_check_pool.h"
#include "host/peer_limits.h"
#include "transport/descriptor_room.h"
#include "transport/openssl_msg_transport.h"
#include "transport/tcp_socket.h"

const QString TAuthProtocol::LogonHandshakePhrase = QStringLiteral("KelvaneLogonHandshake");

namespace {

// The logon loop's longest wait for a wake-up (arrivals, answers and the handler's steps wake it at once).
constexpr unsigned long kLoopPauseMs = 20;
constexpr unsigned long kTransportPollMs = 10;
constexpr unsigned long kDialogPollMs = 200;
constexpr unsigned long kCustomServerPollMs = 100;
// The TLS role of a socket whose peer starts the handshake.
constexpr int32_t kSocketModeServer = 2;

bool equalTexts(const QString& a, const QString& b) { return TSCrypt::equalConstantTime(a.toUtf8(), b.toUtf8()); }

void logTech(const QString& line) { TSimpleLogTech::log(line.toStdString()); }

// Checks refused for wrong credentials, by the viewer's address (the user log).
TLogonRefusals& wrongCredentials() {
  static TLogonRefusals* tally = new TLogonRefusals();
  return *tally;
}

// Relayed checks ended unanswered because their server's line was full, by that server (the technical log).
TLogonRefusals& unansweredRelayedChecks() {
  static TLogonRefusals* tally = new TLogonRefusals();
  return *tally;
}

// Checks refused unlooked-at within a source's back-off, by that source (the technical log): a guesser repeats
// them at will.
TLogonRefusals& refusedInBackOff() {
  static TLogonRefusals* tally = new TLogonRefusals();
  return *tally;
}

// Password checks that waited for a checking thread, by the viewer's address (the technical log), and the
// longest wait among those counted since the last summary.
TLogonRefusals& checksThatWaited() {
  static TLogonRefusals* tally = new TLogonRefusals();
  return *tally;
}

// Logons ended because no checking thread took their check in time, by the viewer's address (the technical log).
TLogonRefusals& checksWithoutThread() {
  static TLogonRefusals* tally = new TLogonRefusals();
  return *tally;
}

std::atomic<qint64>& longestCountedWaitMs() {
  static std::atomic<qint64> longest{0};
  return longest;
}

// "a, b, c" and a note of the refusals from addresses past those.
QString namedSources(const TLogonRefusals::TSummary& summary) {
  QString text = summary.sources.join(QStringLiteral(", "));
  if (summary.otherSources > 0) text += QStringLiteral(" and %1 from other addresses").arg(summary.otherSources);
  return text;
}

}  // namespace

TAuthProtocol::TAuthProtocol(QObject* parent)
    : QObject(parent), fThrottle(&TLogonThrottle::global()), fLogonId(QUuid::createUuid().toString()) {}

TAuthProtocol::~TAuthProtocol() {
  endRelayedTurn();
  clearCustomServerAuth();
  {
    QMutexLocker locker(&fSessionMutex);
    // A session the list took belongs to the list; any other pending session (and its key) goes with the logon.
    if (fSession && !fSessionAdded) delete fSession;
    fSession = nullptr;
  }
  QMutexLocker locker(&fSendMutex);
  qDeleteAll(fSendList);
  fSendList.clear();
}

// ---- the plain exchange ----

void TAuthProtocol::processLogon(network::TTCPSocket& socket, THostSession* session, QString sessionId) {
  // However slowly the viewer answers its turns, the logon ends here: the socket is closed at the deadline.
  TSocketDeadline deadline(socket, fLogonDeadlineMs);
  fDeadline = &deadline;
  processLogonSteps(socket, session, sessionId);
  fDeadline = nullptr;
  // Ended by the host without a logon, at the deadline or after the peer sat out its turn for most of the read
  // time-out: its source waits before its next connection is let in.
  if (fPlace && !fSessionAdded && (deadline.expired() || fPlace->owedForMs() >= socket.fReadTimeoutMs / 2))
    fPlace->endWithoutLogon();
  if (deadline.expired())
    logTech(QStringLiteral("Logon: connection from %1 ended at its overall deadline").arg(socket.peerIp()));
}

void TAuthProtocol::processLogonSteps(network::TTCPSocket& socket, THostSession* session, QString sessionId) {
  constexpr bool bigEndian = true;
  bool resumed = false;
  if (session) {
    if (!socket.writeInt32(1, bigEndian)) return;
    int length = 0;
    if (!socket.readInt32(length, bigEndian)) return;
    if (length < 1 || length > kMaxPhraseBlockBytes) return;
    QByteArray block;
    if (!socket.readData(length, block)) return;
    // Resume proofs are counted per source like the session proof of other channels: within a back-off the
    // block is not even decrypted.
    fPeerIp = socket.peerIp();
    const QString source = sourceKey();
    if (fThrottle->blockedForMs(source) > 0) {
      THostModule::noteEarlyEnd(THostModule::TEarlyEnd::ResumeProofRefused, source);
    } else {
      QString text;
      resumed = TMyEncryptionQt::decryptStrUtf16(session->keyHandle(), block, text) &&
                equalTexts(text, LogonHandshakePhrase);
      if (resumed) {
        fThrottle->recordSuccess(source);
      } else {
        fThrottle->recordFailure(source);
        THostModule::noteEarlyEnd(THostModule::TEarlyEnd::ResumeProofFailed, source);
      }
    }
  } else {
    if (!socket.writeInt32(0, bigEndian)) return;
  }

  int hello = 0;
  if (!socket.readInt32(hello, bigEndian)) return;
  if (hello == kHelloVersionExchange) {
    int ignored = 0;
    if (!socket.writeInt32(kHelloVersionExchange, bigEndian) ||
        !socket.writeInt32(GlobalConst::VersionNumber, bigEndian) ||
        !socket.writeInt32(kHostProtocolVersion, bigEndian) || !socket.writeInt32(resumed ? 1 : 0, bigEndian) ||
        !socket.readInt32(ignored, bigEndian) || !socket.writeInt32(0, bigEndian) ||
        !socket.readInt32(ignored, bigEndian))
      return;
    // The viewer has shown that its session is alive; nothing else changes.
    if (resumed) return;
  } else {
    if (!socket.writeInt32(resumed ? 1 : 0, bigEndian) || resumed) return;
  }
  if (hello == 0) return;

  // A failed resume proof leaves the live session alone: anyone who knows an id could otherwise end it. The
  // new logon cannot take that id while the session lives, so it ends at the add.
  fPeerIp = socket.peerIp();
  fSessionId = sessionId;
  processLogonNextgen(socket);
}

// ---- the TLS phase ----

bool TAuthProtocol::processLogonNextgen(network::TTCPSocket& socket) {
  fLocalMac = network::TIOHandlerQt::getMacAddressByIp(socket.localIp());
  QByteArray certificate;
  QByteArray privateKey;
  {
    THostOpt options;
    options.load();
    fSecurity.assign(options.security);
    certificate = options.certificate.certificate;
    privateKey = options.certificate.private_key;
  }

  socket.fMode = kSocketModeServer;
  if (!network::descriptorRoom(network::channelDescriptorReserve())) {
    logTech(QStringLiteral("Logon: connection from %1 ended: the process is near its descriptor limit").arg(fPeerIp));
    return false;
  }
  auto transport =
      std::make_unique<TOpenSSLMsgTransportThread>(socket, true, certificate, privateKey, kMaxLogonMessageBytes);
  transport->fArrivalSignal = &fLoopWake;
  transport->fHoldTurnForAnswers = true;
  if (fPlace) {
    // In the conversation the viewer may send only in the turns the transport gives it, so its place is judged
    // by the turns it owes (the place outlives the transport).
    TUnauthenticatedConnections::TPlace* place = fPlace;
    transport->fPeerOwesTurn = [place](bool owes) { place->setOwesTurn(owes); };
  }
  if (!threadstart::start(threadstart::TKind::Logon, *transport)) {
    logTech(QStringLiteral("Logon: connection from %1 ended: no thread could be started for it").arg(fPeerIp));
    return false;
  }
  while (!transport->fReady.load()) {
    if (transport->isFinished()) {
      transport->wait();
      transport.reset();
      failureReset();
      return false;
    }
    fLoopWake.tryAcquire(1, int(kTransportPollMs));
  }

  // The offer leaves with the transport's first turn, before anything the handler answers.
  {
    TMyMessage offer;
    offer.code = kMsgOffer;
    offer.int_32_param = fSecurity.auth_kind;
    offer.string_param = fLogonId;
    sendMsg(offer);
  }
  std::thread handler;
  try {
    handler = threadstart::start(threadstart::TKind::Logon, [this] { handlerLoop(); });
  } catch (const std::system_error& error) {
    // Only this logon ends: the transport below is stopped and joined as at any other end.
    logTech(QStringLiteral("Logon: connection from %1 ended: no thread could be started for it (%2)")
                .arg(fPeerIp, QString::fromLocal8Bit(error.what())));
    fStopRequested.store(true);
  }

  while (transport->isRunning() && !transport->isInterruptionRequested() && !fStopRequested.load()) {
    if (fLogonComplete.load()) transport->requestStop();
    QByteArray bytes;
    // Taken from the transport only while the handler has room: a viewer whose batches arrive while a slow
    // step (a password check, the local user's answer) runs is held back by the transport, not dropped.
    while (!fStopRequested.load() && receivedHasRoom() && transport->readMsg(bytes)) {
      if (!enqueueReceived(bytes)) {
        fStopRequested.store(true);
        break;
      }
    }
    // Read before the answers are passed on: a message dealt with since has its answers among them.
    const bool allDealtWith = fUnanswered.load() == 0;
    flushSendList(*transport);
    if (allDealtWith) transport->answered();
    // Woken by the transport's arrivals, the handler's answers and the end of a step; the pause only bounds how
    // soon anything else (a transport that ended) is seen.
    fLoopWake.tryAcquire(1, int(kLoopPauseMs));
  }

  // The handler goes first, so everything it queued (a refusal, the last failed check) can still be sent.
  {
    std::lock_guard<std::mutex> lock(fReceivedMutex);
    fStopRequested.store(true);
  }
  fReceivedSignal.notify_all();
  if (handler.joinable()) handler.join();

  if (transport->isRunning() && !fLogonComplete.load()) {
    // A refusal may still sit in our list or in the transport's queue: wait until a write turn has taken it.
    // The interruption below is only seen between turns, so a turn being written always completes; a viewer
    // that hangs up ends the wait at once.
    flushSendList(*transport);
    const qint64 deadline = TTickCount::getTickCount() + kFinalFlushWaitMs;
    while (transport->isRunning() && transport->hasPendingOutgoing() && TTickCount::getTickCount() < deadline)
      QThread::msleep(kLoopPauseMs);
  }

  transport->requestInterruption();
  transport->wait();
  transport.reset();
  failureReset();
  clearCustomServerAuth();
  QMutexLocker locker(&fSendMutex);
  qDeleteAll(fSendList);
  fSendList.clear();
  return true;
}

bool TAuthProtocol::enqueueReceived(QByteArray bytes) {
  if (bytes.size() > kMaxLogonMessageBytes) {
    logTech(QStringLiteral("Logon: message of %1 bytes from %2; connection dropped").arg(bytes.size()).arg(fPeerIp));
    return false;
  }
  {
    std::lock_guard<std::mutex> lock(fReceivedMutex);
    if (fReceived.size() >= size_t(kMaxPendingMessages)) {
      logTech(QStringLiteral("Logon: more than %1 messages waiting from %2; connection dropped")
                  .arg(kMaxPendingMessages)
                  .arg(fPeerIp));
      return false;
    }
    fReceived.push_back(std::move(bytes));
    ++fUnanswered;
  }
  fReceivedSignal.notify_all();
  return true;
}

bool TAuthProtocol::receivedHasRoom() {
  std::lock_guard<std::mutex> lock(fReceivedMutex);
  return fReceived.size() < size_t(kMaxPendingMessages);
}

void TAuthProtocol::handlerLoop() {
  for (;;) {
    QByteArray bytes;
    {
      std::unique_lock<std::mutex> lock(fReceivedMutex);
      fReceivedSignal.wait(lock, [this] { return fStopRequested.load() || !fReceived.empty(); });
      if (fStopRequested.load()) return;
      bytes = std::move(fReceived.front());
      fReceived.pop_front();
    }
    // From here until the message is handled the logon waits on the host (a parse slot, a password check, the
    // local user), not on the viewer.
    TUnauthenticatedConnections::THostWait hostWait(fPlace);
    TMyMessage message;
    {
      // The tree of a message is several times its size: only a few are built at once in the whole process.
      TFairGate::TPass parse(TPeerGates::untrustedParses(), TPeerGates::kSlotWaitMs,
                             [this] { return fStopRequested.load(); });
      if (!parse.entered()) {
        if (!fStopRequested.load())
          logTech(QStringLiteral("Logon: no parse slot for a message from %1 in time; logon ended").arg(fPeerIp));
        fStopRequested.store(true);
        return;
      }
      message.unSerialize(bytes);
    }
    const bool goOn = processMessage(message);
    if (!goOn) fStopRequested.store(true);
    // Its answers are queued by now.
    --fUnanswered;
    // The logon loop passes on what this message queued, or ends the logon, at once.
    wakeLoop();
    if (!goOn) return;
  }
}

void TAuthProtocol::wakeLoop() {
  if (fLoopWake.available() == 0) fLoopWake.release();
}

void TAuthProtocol::flushSendList(TOpenSSLMsgTransportThread& transport) {
  QMutexLocker locker(&fSendMutex);
  for (TMyMessage* message : fSendList) {
    QByteArray bytes;
    if (message->serialize(bytes)) transport.sendMsg(bytes);
    delete message;
  }
  fSendList.clear();
}

void TAuthProtocol::sendMsg(TMyMessage& message) {
  auto* copy = new TMyMessage();
  {
    QMutexLocker messageLocker(&message.fMutex);
    copy->code = message.code;
    copy->string_param = message.string_param;
    copy->string_param_2 = message.string_param_2;
    copy->string_param_3 = message.string_param_3;
    copy->int_param = message.int_param;
    copy->int_32_param = message.int_32_param;
    copy->data = message.data;
  }
  copy->fBinaryData = message.fBinaryData;
  copy->fBinaryEnvelope = message.fBinaryEnvelope;
  {
    QMutexLocker locker(&fSendMutex);
    fSendList.append(copy);
  }
  wakeLoop();
}

bool TAuthProtocol::processMessage(TMyMessage& message) {
  // Once listed, the session belongs to the list and other connections use it: whatever still arrives in the
  // proof's turn (another password, key or version) must neither change it nor start a new pending one.
  if (fSessionAdded) return true;
  switch (message.code) {
    case kMsgAuthRequest: {
      const int kind = message.int_32_param;
      // A new request ends any custom-server check still open, so a phrase sent after it finds none to finish
      // (whatever became of the new request). A second custom-server request is the exception: its handler
      // refuses it and leaves the open check exactly as it was.
      if (kind != int(THostOptSecurity::akCustomServer)) clearCustomServerAuth();
      fAuthKind.store(kind);
      if (!fSecurity.isAuthKindActive(unsigned(kind))) return false;
      if (kind != int(THostOptSecurity::akSinglePassword) && kind != int(THostOptSecurity::akUserList) &&
          kind != int(THostOptSecurity::akCustomServer))
        return true;
      // Password kinds reserve their check before hashing, so checks sent at once are counted at once; the
      // custom server does the checking of kind 8 itself.
      const bool passwordKind = kind != int(THostOptSecurity::akCustomServer);
      qint64 waitMs = 0;
      const bool mayCheck =
          passwordKind ? fThrottle->tryReserve(sourceKey(), waitMs) : (waitMs = fThrottle->blockedForMs(sourceKey())) == 0;
      if (!mayCheck) {
        // Within a back-off the credentials are not even looked at.
        failureReset();
        // Logged before the answer, like every refusal: once the viewer has it, the record is there. The first
        // of an interval gets its line, the others are counted.
        const qint64 now = fThrottle->nowMs();
        logCountedRefusals(now);
        const bool ownLine = refusedInBackOff().note(sourceKey(), now);
        if (ownLine && waitMs > 0) {
          logTech(QStringLiteral("Logon: check refused for %1 after repeated failures; %2 s to wait")
                      .arg(sourceKey())
                      .arg((waitMs + 999) / 1000));
        } else if (ownLine) {
          logTech(QStringLiteral("Logon: check refused for %1 after repeated failures; its last checks are still "
                                 "under way")
                      .arg(sourceKey()));
        }
        sendAuthError(passwordKind ? kErrInvalidCredentials : kErrCustomServer);
        return ++fFailedChecks < kMaxFailedChecksPerConnection;
      }
      if (passwordKind) {
        const TLogonThrottle::TRelayedTurn turn = waitRelayedTurn();
        if (turn == TLogonThrottle::TRelayedTurn::Stopped) {
          fThrottle->cancelReservation(sourceKey());
          return false;
        }
        if (turn == TLogonThrottle::TRelayedTurn::Refused) {
          // No check was made, so nothing may say the password was wrong: the connection ends unanswered and
          // the viewer sees a busy host.
          fThrottle->cancelReservation(sourceKey());
          failureReset();
          noteUnansweredRelayedCheck();
          return false;
        }
      }
      bool goOn = true;
      if (kind == int(THostOptSecurity::akSinglePassword))
        goOn = authKindSinglePasswordHandler(message);
      else if (kind == int(THostOptSecurity::akUserList))
        goOn = authKindUsernamePasswordHandler(message);
      else
        goOn = authKindCustomServerHandler(message);
      endRelayedTurn();
      return goOn;
    }
    case kMsgProof:
      return msgAuthSuccessHandler(message);
    case kMsgVersion:
      return msgAuthVersionHandler(message);
    case kMsgNeedSessionKey:
      return msgAuthNeedSessionKeyHandler(message);
    case kMsgCustomPhrase:
      return msgAuthCustomPhraseHandler(message);
    default:
      return true;
  }
}

// ---- authentication kinds ----

bool TAuthProtocol::authKindSinglePasswordHandler(TMyMessage& message) {
  if (fSecurity.pwd_hash.isEmpty()) {
    fThrottle->cancelReservation(sourceKey());
    failureReset();
    sendAuthError(kErrNoSinglePassword);
    return true;
  }
  bool matched = false;
  if (!checkOnPool(
          [this, &message](const THostOptSecurity::TPasswordHasher& hasher) {
            return fSecurity.checkSinglePassword(message.string_param, hasher);
          },
          matched))
    return false;
  if (!matched) {
    failureReset();
    // Before the answer: the viewer that made the last allowed guess finds the new password in place.
    noteFailedGeneratedPassword();
    // Counted before the answer: the viewer's next try, on any connection, already meets the wait.
    logRefusal(QStringLiteral("Authorization failed (invalid password). IP: %1"));
    const bool keepConnection = noteFailedCheck();
    sendAuthError(kErrInvalidCredentials);
    return keepConnection;
  }
  {
    // The single password gives every right; set only now that it has been shown.
    QMutexLocker locker(&fSessionMutex);
    fRights = 0;
    fCheckRights = false;
  }
  fThrottle->recordSuccess(sourceKey());
  // The next relayed check need not wait for the local user's answer.
  endRelayedTurn();
  if (!doAskPermissionStep(fSecurity.user_permissions_ask, fSecurity.user_permissions_only_if_user_logged_on,
                           fSecurity.user_permissions_allow_default, fSecurity.user_permissions_interval,
                           QStringLiteral("IP: %1")))
    return false;
  fAuthorized.store(true);
  doOTPStep();
  return true;
}

bool TAuthProtocol::authKindUsernamePasswordHandler(TMyMessage& message) {
  const QString user = message.string_param_2;
  TUserPwdAccessItem item;
  bool ok = false;
  if (!checkOnPool(
          [&](const THostOptSecurity::TPasswordHasher& hasher) {
            return fSecurity.checkUserPassword(user, message.string_param, item, hasher);
          },
          ok))
    return false;
  if (!ok) {
    failureReset();
    // Counted before the answer: the viewer's next try, on any connection, already meets the wait.
    logRefusal(QStringLiteral("Authorization failed (invalid credentials). IP: %1, user: %2"), user);
    const bool keepConnection = noteFailedCheck();
    sendAuthError(kErrInvalidCredentials);
    return keepConnection;
  }
  {
    QMutexLocker locker(&fSessionMutex);
    fCheckRights = true;
    fRights = item.access_mask;
  }
  fThrottle->recordSuccess(sourceKey());
  endRelayedTurn();
  if (!doAskPermissionStep(item.user_permissions_ask, item.user_permissions_only_if_user_logged_on,
                           item.user_permissions_allow_default, item.user_permissions_interval,
                           QStringLiteral("IP: %1, user: %2"), user))
    return false;
  fAuthorized.store(true);
  doOTPStep();
  return true;
}

bool TAuthProtocol::authKindCustomServerHandler(TMyMessage& message) {
  ISyncServerConnect* server = nullptr;
  {
    QMutexLocker locker(&fSessionMutex);
    // A request refused here leaves an open check exactly as it was: its phrase stays bound to the user it was
    // issued for, so a second request cannot lend another user's name to it.
    if (fCustomContext) {
      sendAuthError(kErrCustomServer);
      return true;
    }
    failureReset();
    if (message.string_param.isEmpty()) {
      sendAuthError(kErrCustomServer);
      return true;
    }
    fCustomUser = message.string_param;
    fCustomContext = TCustomServerServices::createContextOfHost(false);
    fCustomContext->unSerializeServerList(THashUtils::Base64ToData(fSecurity.custom_server_list));
    fCustomContext->unSerializeAccessList(fSecurity.custom_server_access);
    fCustomServerId = fSecurity.selected_custom_server_id;
    server = fCustomContext->getServerConnectById(fCustomServerId);
    if (!server) {
      sendAuthError(kErrCustomServer);
      failureReset();
      clearCustomServerAuth();
      logTech(QStringLiteral("Custom server security: server is not configured"));
      return true;
    }
    // An unpinned server could be anyone; it never vouches for a viewer.
    if (!server->hasPinnedCertificate()) {
      sendAuthError(kErrCustomServer);
      failureReset();
      clearCustomServerAuth();
      logTech(QStringLiteral("Custom server security: no certificate is pinned for the server"));
      return true;
    }
    server->connectToServer(QString(), QString());
  }

  const bool connected = waitForCustomServer(
      [server] { return server->certificateAccepted() || !server->getConnected(); }, fCustomServerWaitMs);
  if (fStopRequested.load()) return false;
  if (!connected || !server->certificateAccepted()) {
    sendAuthError(kErrCustomServer);
    failureReset();
    clearCustomServerAuth();
    logTech(QStringLiteral("Custom server security: unable to connect to server"));
    return true;
  }

  QMutexLocker locker(&fSessionMutex);
  const quint64 r = QRandomGenerator::system()->generate();
  const int requestNumber = int(1 + ((r * 2147483646ULL) >> 32));
  fCustomPhrase = QUuid::createUuid().toString();
  TMyMessage challenge;
  challenge.code = kMsgCustomChallenge;
  challenge.int_32_param = requestNumber;
  sendMsg(challenge);
  auto* request = new TMyMessage();
  request->code = kMsgServerPhrase;
  request->string_param = fCustomUser;
  request->string_param_2 = fCustomPhrase;
  request->int_param = requestNumber;
  server->send(request);
  return true;
}

bool TAuthProtocol::msgAuthCustomPhraseHandler(TMyMessage& message) {
  ISyncServerConnect* server = nullptr;
  {
    QMutexLocker locker(&fSessionMutex);
    if (!fCustomContext || fCustomPhrase.isEmpty() || fCustomUser.isEmpty() ||
        !equalTexts(message.string_param, fCustomPhrase)) {
      failureReset();
      clearCustomServerAuth();
      logRefusal(QStringLiteral("Authorization failed (custom server security check). IP: %1"));
      const bool keepConnection = noteFailedCheck();
      sendAuthError(kErrCustomServer);
      return keepConnection;
    }
    server = fCustomContext->getServerConnectById(fCustomServerId);
    if (!server) {
      sendAuthError(kErrCustomServer);
      failureReset();
      clearCustomServerAuth();
      return true;
    }
    fCustomContext->resetSidAccess();
    auto* request = new TMyMessage();
    request->code = kMsgServerAccessCheck;
    request->string_param = fCustomUser;
    request->data = fCustomContext->serializeAccessList();
    server->send(request);
  }

  const bool answered = waitForCustomServer(
      [this, server] { return (fCustomContext && fCustomContext->sidAccessChecked()) || !server->getConnected(); },
      fCustomServerWaitMs);
  if (fStopRequested.load()) return false;
  unsigned int rights = 0;
  QString name;
  bool haveAnswer = false;
  {
    QMutexLocker locker(&fSessionMutex);
    haveAnswer = answered && fCustomContext && fCustomContext->sidAccessResult(rights, name);
  }
  if (!haveAnswer) {
    sendAuthError(kErrCustomServer);
    failureReset();
    clearCustomServerAuth();
    logTech(QStringLiteral("Custom server security: no access answer from server"));
    return true;
  }
  if (rights == 0) {
    sendAuthError(kErrCustomServerNoRights);
    failureReset();
    clearCustomServerAuth();
    logUser(QStringLiteral("Access denied by server. IP: %1, user: %2"), name);
    return true;
  }
  clearCustomServerAuth();
  {
    // Only the server's mask for the user the phrase was issued for, and checked at every request.
    QMutexLocker locker(&fSessionMutex);
    fRights = rights;
    fCheckRights = true;
  }
  fThrottle->recordSuccess(sourceKey());
  logUser(QStringLiteral("Authorized by server. IP: %1, user: %2"), name);
  if (!doAskPermissionStep(fSecurity.user_permissions_ask, fSecurity.user_permissions_only_if_user_logged_on,
                           fSecurity.user_permissions_allow_default, fSecurity.user_permissions_interval,
                           QStringLiteral("IP: %1, user: %2"), name))
    return false;
  fAuthorized.store(true);
  doOTPStep();
  return true;
}

bool TAuthProtocol::waitForCustomServer(std::function<bool()> const& condition, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms && !fStopRequested.load()) {
    {
      QMutexLocker locker(&fSessionMutex);
      if (fCustomContext) fCustomContext->processTimerHandler();
      if (condition()) return true;
    }
    QThread::msleep(kCustomServerPollMs);
  }
  return false;
}

void TAuthProtocol::clearCustomServerAuth() {
  QMutexLocker locker(&fSessionMutex);
  if (fCustomContext) {
    for (ISyncServerConnect* server : fCustomContext->serverConnects()) {
      server->disconnectAndWait(kCustomServerDisconnectWaitMs);
    }
    fCustomContext.reset();
  }
  fCustomServerId.clear();
  fCustomUser.clear();
  fCustomPhrase.clear();
}

// ---- permission step and acceptance ----

bool TAuthProtocol::doAskPermissionStep(bool ask, bool onlyIfUserLoggedOn, bool allowDefault, int intervalMs,
                                        const QString& who, const QString& user) {
  if (!ask) return true;
  if (onlyIfUserLoggedOn) {
    TTermSessionManager& terminals = TGlobalHost::fTermSessionManager;
    QMutexLocker locker(&terminals.fMutex);
    TTermSessionManager::TTermSession* current = terminals.getCurrentSession();
    if (!current || current->login_screen) return true;
  }
  TMyMessage waiting;
  waiting.code = kMsgWaitingForUser;
  sendMsg(waiting);
  // The local user may take the whole interval, and the dialog as long as its work process needs to come up:
  // the logon waits too.
  constexpr qint64 kDialogStartMarginMs =
      qint64(TInteractDialogThread::kWorkStartWaitMs) + TInteractDialogThread::kWorkConnectWaitMs;
  if (fDeadline) fDeadline->extend(qint64(qMax(0, intervalMs)) + kDialogStartMarginMs);
  bool timedOut = false;
  QString notAsked;
  const bool allowed = askUserPermission(allowDefault, intervalMs, timedOut, notAsked);
  // Nobody could be asked (no session agent, nobody at the console): the default decided, as at the end of a
  // count-down, and that is what the viewer and the log are told, never a refusal the person did not make.
  if (!allowed) {
    TMyMessage error;
    error.code = kMsgError;
    error.int_32_param = kErrDeniedByUser;
    error.int_param = timedOut || !notAsked.isEmpty() ? 1 : 0;
    sendMsg(error);
    if (fStopRequested.load()) return false;
    if (notAsked.isEmpty()) {
      logUser(QStringLiteral("Access denied by user. ") + who, user);
    } else {
      logUser(QStringLiteral("Access denied without asking: the person at the computer could not be asked (%3), "
                             "and the default answer refuses. ")
                      .replace(QStringLiteral("%3"), notAsked) +
                  who,
              user);
    }
  } else if (!notAsked.isEmpty()) {
    logUser(QStringLiteral("Access allowed without asking: the person at the computer could not be asked (%3), "
                           "and the default answer allows. ")
                    .replace(QStringLiteral("%3"), notAsked) +
                who,
            user);
  }
  return allowed;
}

bool TAuthProtocol::askUserPermission(bool allowDefault, int intervalMs, bool& timedOut, QString& notAsked) {
  const int defaultAnswer = allowDefault ? TInteractDialogMessage::kAnswerAllow : TInteractDialogMessage::kAnswerRefuse;
  std::unique_ptr<TInteractDialogThread> dialog = TInteractDialogThread::create(false);
  dialog->fRequest.mode = TInteractDialogMessage::kModeAskPermission;
  dialog->fRequest.int_param_1 = defaultAnswer;
  dialog->fRequest.time_out = intervalMs;
  dialog->fAnswer.int_param_1 = defaultAnswer;
  dialog->start(QThread::InheritPriority);
  // The question is withdrawn (which closes the dialog and ends its work process) when the viewer's transport
  // ends, since nobody is left to let in, and at the logon's overall deadline, which also bounds a dialog without
  // a count-down. Either way the logon ends without access.
  while (!dialog->wait(kDialogPollMs)) {
    if (fStopRequested.load() || (fDeadline && fDeadline->expired())) dialog->requestInterruption();
  }
  if (fStopRequested.load()) {
    logTech(QStringLiteral("Logon: the viewer at %1 left while the person at the computer was asked; the question "
                           "was withdrawn")
                .arg(fPeerIp));
    timedOut = false;
    return false;
  }
  if (fDeadline && fDeadline->expired()) {
    timedOut = false;
    return false;
  }
  timedOut = dialog->fAnswer.time_out > 0;
  notAsked = dialog->fNotAsked;
  return dialog->fAnswer.int_param_1 == TInteractDialogMessage::kAnswerAllow;
}

void TAuthProtocol::doOTPStep() {
  // The viewer has shown it holds the credentials: it is no longer an unauthenticated peer, and its place goes to
  // the next connection. Its last steps (version, key, proof) come at the pace of the transport's turns, which
  // may be slower than a crowd turns the places over.
  if (fPlace) fPlace->release();
  fSessionCreated.store(true);
  {
    QMutexLocker locker(&fSessionMutex);
    // A second acceptance replaces the pending session; the old one was never listed.
    if (fSession && !fSessionAdded) delete fSession;
    fSession = new THostSession();
    fillSession(*fSession);
  }
  TMyMessage accepted;
  accepted.code = kMsgAccepted;
  sendMsg(accepted);
}

void TAuthProtocol::fillSession(THostSession& session) {
  QMutexLocker locker(&session.fMutex);
  session.fId = fSessionId;
  session.ip = fPeerIp;
  session.source = sourceKey();
  session.allowed_rights = fRights;
  session.check_rights = fCheckRights;
}

void TAuthProtocol::sendAuthError(int code) {
  TMyMessage error;
  error.code = kMsgError;
  error.int_32_param = code;
  sendMsg(error);
}

// ---- version, key and proof ----

bool TAuthProtocol::msgAuthVersionHandler(TMyMessage& message) {
  if (!fAuthorized.load() || !fSessionCreated.load()) {
    failureReset();
    return false;
  }
  {
    QMutexLocker locker(&fSessionMutex);
    if (!fSession) return false;
    QMutexLocker sessionLocker(&fSession->fMutex);
    fSession->r_version.unSerialize(message.data);
    THostSession::cutViewerTexts(fSession->r_version);
  }
  TVersion copy;
  copy.assign(*TVersion::current());
  TMyMessage reply;
  reply.code = kMsgVersion;
  copy.serialize(reply.data);
  reply.string_param = fLocalMac;
  // Set before the reply can leave, so a proof that follows the reply at once finds it.
  fVersionExchanged.store(true);
  sendMsg(reply);
  return true;
}

bool TAuthProtocol::msgAuthNeedSessionKeyHandler(TMyMessage& message) {
  if (!fAuthorized.load()) {
    failureReset();
    return false;
  }
  QMutexLocker locker(&fSessionMutex);
  if (!fSession) return false;
  QMutexLocker sessionLocker(&fSession->fMutex);
  const uint32_t handle = TMyEncryption::generateOpenSSLKey();
  if (handle == 0) return false;
  std::vector<unsigned char> key;
  if (!TMyEncryption::getOpenSSLKey(handle, key)) {
    TMyEncryption::removeOpenSSLKey(handle);
    return false;
  }
  // Replaces (and unregisters) the key of an earlier request.
  fSession->setKeyHandle(handle);
  TMyMessage reply;
  reply.code = kMsgSessionKey;
  reply.data = QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
  std::fill(key.begin(), key.end(), 0);
  sendMsg(reply);
  reply.data.fill('\0');
  return true;
}

bool TAuthProtocol::msgAuthSuccessHandler(TMyMessage& message) {
  QMutexLocker locker(&fSessionMutex);
  if (!fSession || !fAuthorized.load() || !fSessionCreated.load() || !fVersionExchanged.load() ||
      fSession->keyHandle() == 0) {
    failureReset();
    return false;
  }
  QString text;
  if (!TMyEncryptionQt::decryptStrUtf16(fSession->keyHandle(), message.data, text) ||
      !equalTexts(text, message.string_param)) {
    failureReset();
    return false;
  }
  fSession->is_direct_connection = fIsDirect;
  // Filled before the session is listed: from then on other connections read it.
  fSession->started_time = TTickCount::msecSinceEpoch();
  fSession->updateLastActivity();
  if (!TGlobalHost::fSessionManager.addSession(*fSession)) {
    logTech(QStringLiteral("Logon: session id %1 from %2 is already in use; logon refused")
                .arg(peerTextForLog(fSessionId), fPeerIp));
    failureReset();
    return false;
  }
  fSessionAdded = true;
  logUser(QStringLiteral("Authorization successful. IP: %1, version: %2"), QString::number(fSession->r_version.version));
  fLogonComplete.store(true);
  return true;
}

// ---- helpers ----

void TAuthProtocol::failureReset() {
  fAuthKind.store(0);
  fAuthorized.store(false);
  fSessionCreated.store(false);
  fVersionExchanged.store(false);
}

QString TAuthProtocol::sourceKey() const { return fSourceKey.isEmpty() ? fPeerIp : fSourceKey; }

bool TAuthProtocol::noteFailedCheck() {
  ++fFailedChecks;
  const QString server = relayServerKey();
  if (!server.isEmpty()) {
    const qint64 delayMs = fThrottle->recordRelayedFailure(server);
    if (delayMs > 0) {
      logTech(QStringLiteral("Logon: repeated failed relayed checks through %1; each relayed check now waits %2 ms")
                  .arg(server)
                  .arg(delayMs));
    }
    // Counted: the next relayed check in line starts its (now longer) delay.
    endRelayedTurn();
  }
  const qint64 backoffMs = fThrottle->recordFailure(sourceKey());
  if (backoffMs > 0) {
    logTech(QStringLiteral("Logon: repeated failed checks from %1; the next check waits %2 s")
                .arg(sourceKey())
                .arg(backoffMs / 1000));
  }
  if (fFailedChecks < kMaxFailedChecksPerConnection) return true;
  logTech(QStringLiteral("Logon: connection from %1 closed after %2 failed checks")
              .arg(fPeerIp)
              .arg(kMaxFailedChecksPerConnection));
  return false;
}

bool TAuthProtocol::checkOnPool(const std::function<bool(const THostOptSecurity::TPasswordHasher&)>& check,
                                bool& matched) {
  bool tookThread = true;
  const THostOptSecurity::TPasswordHasher hasher = [this, &tookThread](const QString& password, QString& hash) {
    if (fHashPassword && !fCheckPool) return fHashPassword(password, hash);
    bool hashed = false;
    TPasswordCheckPool::TTimes times;
    TPasswordCheckPool& pool = fCheckPool ? *fCheckPool : TPasswordCheckPool::global();
    tookThread = pool.run(
        [&] {
          if (fHashPassword) {
            hashed = fHashPassword(password, hash);
            return;
          }
          QByteArray digest;
          hashed = TSCrypt::scrypt(password, digest);
          if (hashed) hash = QString::fromLatin1(digest.toHex());
        },
        TPasswordCheckPool::kWaitMs, [this] { return fStopRequested.load(); }, &times);
    if (tookThread && times.queued) noteWaitForCheckingThread(times);
    return tookThread && hashed;
  };
  matched = check(hasher);
  if (!tookThread) {
    matched = false;
    fThrottle->cancelReservation(sourceKey());
    if (!fStopRequested.load()) {
      // A crowd keeping every checking thread busy ends logons like this one at will: counted like the waits.
      const qint64 now = fThrottle->nowMs();
      logCountedRefusals(now);
      if (checksWithoutThread().note(fPeerIp, now))
        logTech(QStringLiteral("Logon: no password check thread for %1 in time; logon ended").arg(fPeerIp));
    }
    return false;
  }
  return true;
}

QString TAuthProtocol::relayServerKey() const {
  // Relayed viewers all reach us from their server's relay address; the key of each is theirs to choose.
  if (fIsDirect || fSourceKey.isEmpty()) return QString();
  return QStringLiteral("relay server ") + fPeerIp;
}

TLogonThrottle::TRelayedTurn TAuthProtocol::waitRelayedTurn() {
  const QString server = relayServerKey();
  if (server.isEmpty()) return TLogonThrottle::TRelayedTurn::NotNeeded;
  const TLogonThrottle::TRelayedTurn turn = fThrottle->takeRelayedTurn(
      server, [this] { return fStopRequested.load(); },
      [this, &server](qint64 delayMs) {
        logTech(QStringLiteral("Logon: relayed check for %1 waits %2 ms after repeated failed relayed checks through %3")
                    .arg(sourceKey())
                    .arg(delayMs)
                    .arg(server));
      },
      [this, &server](int ahead) {
        logTech(QStringLiteral("Logon: relayed check for %1 waits its turn behind %2 through %3")
                    .arg(sourceKey())
                    .arg(ahead)
                    .arg(server));
      });
  if (turn == TLogonThrottle::TRelayedTurn::Taken) fRelayedTurnServer = server;
  if (turn == TLogonThrottle::TRelayedTurn::Taken && fStopRequested.load()) {
    endRelayedTurn();
    return TLogonThrottle::TRelayedTurn::Stopped;
  }
  return turn;
}

void TAuthProtocol::endRelayedTurn() {
  if (fRelayedTurnServer.isEmpty()) return;
  fThrottle->endRelayedTurn(fRelayedTurnServer);
  fRelayedTurnServer.clear();
}

void TAuthProtocol::noteFailedGeneratedPassword() {
  if (!TGlobalHost::fIsAgent || !TAgentPasswordGuard::isGeneratedPassword(fSecurity)) return;
  if (TAgentPasswordGuard::global().recordFailure()) TAgentPasswordGuard::rotatePassword();
}

void TAuthProtocol::logUser(const QString& format, const QString& user) {
  const QString line =
      format.contains(QStringLiteral("%2")) ? format.arg(fPeerIp, peerTextForLog(user)) : format.arg(fPeerIp);
  TSimpleLogUser::log(line.toStdString());
}

void TAuthProtocol::logRefusal(const QString& format, const QString& user) {
  const qint64 now = fThrottle->nowMs();
  // An earlier interval's count goes before this refusal.
  logCountedRefusals(now);
  if (wrongCredentials().note(fPeerIp, now)) logUser(format, user);
}

void TAuthProtocol::noteWaitForCheckingThread(const TPasswordCheckPool::TTimes& times) {
  // Only when every checking thread was busy: a burst of logons, and where its time went. Guessers from many
  // addresses make such bursts at will, so the first of an interval gets its line and the rest are counted.
  const qint64 now = fThrottle->nowMs();
  logCountedRefusals(now);
  if (!checksThatWaited().note(fPeerIp, now)) {
    qint64 longest = longestCountedWaitMs().load();
    while (times.waitedMs > longest && !longestCountedWaitMs().compare_exchange_weak(longest, times.waitedMs)) {
    }
    return;
  }
  logTech(QStringLiteral("Logon: password check for %1 waited %2 ms for a checking thread, took %3 ms")
              .arg(fPeerIp)
              .arg(times.waitedMs)
              .arg(times.checkMs));
}

void TAuthProtocol::noteUnansweredRelayedCheck() {
  const qint64 now = fThrottle->nowMs();
  logCountedRefusals(now);
  if (!unansweredRelayedChecks().note(relayServerKey(), now)) return;
  logTech(QStringLiteral("Logon: relayed check for %1 ended without an answer: %2 relayed checks through %3 are "
                         "in line")
              .arg(sourceKey())
              .arg(TLogonThrottle::kMaxRelayedChecksInLine)
              .arg(relayServerKey()));
}

void TAuthProtocol::logCountedRefusals(qint64 nowMs) {
  TLogonRefusals::TSummary summary;
  if (wrongCredentials().takeDue(nowMs, summary)) {
    TSimpleLogUser::log(QStringLiteral("Authorization failed %1 more time(s) (counted per %2 s). IP: %3")
                            .arg(summary.count)
                            .arg(TLogonRefusals::kLogIntervalMs / 1000)
                            .arg(namedSources(summary))
                            .toStdString());
  }
  if (refusedInBackOff().takeDue(nowMs, summary)) {
    logTech(QStringLiteral("Logon: %1 more check(s) refused after repeated failures (counted per %2 s). From: %3")
                .arg(summary.count)
                .arg(TLogonRefusals::kLogIntervalMs / 1000)
                .arg(namedSources(summary)));
  }
  if (checksThatWaited().takeDue(nowMs, summary)) {
    logTech(QStringLiteral("Logon: %1 more password check(s) waited for a checking thread, the longest %2 ms "
                           "(counted per %3 s). For: %4")
                .arg(summary.count)
                .arg(longestCountedWaitMs().exchange(0))
                .arg(TLogonRefusals::kLogIntervalMs / 1000)
                .arg(namedSources(summary)));
  }
  if (checksWithoutThread().takeDue(nowMs, summary)) {
    logTech(QStringLiteral("Logon: %1 more logon(s) ended with no password check thread in time (counted per %2 s). "
                           "From: %3")
                .arg(summary.count)
                .arg(TLogonRefusals::kLogIntervalMs / 1000)
                .arg(namedSources(summary)));
  }
  if (unansweredRelayedChecks().takeDue(nowMs, summary)) {
    logTech(QStringLiteral("Logon: %1 more relayed check(s) ended without an answer: the line of relayed checks "
                           "through %2 was full (counted per %3 s)")
                .arg(summary.count)
                .arg(namedSources(summary))
                .arg(TLogonRefusals::kLogIntervalMs / 1000));
  }
}
