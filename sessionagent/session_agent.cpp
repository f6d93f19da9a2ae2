/*
 * Serves a per-user local endpoint through which the daemon asks for the host program to be
 * started in this session. listen checks any socket file already there, its owner and whether
 * something listens on it, before taking the endpoint. Each accepted descriptor becomes a
 * TSessionAgentRequest that owns its socket. The request reads one run-program request, starts the
 * host executable only if the asked path resolves to it, answers each 4-byte poll word with a
 * running or ended reply, and terminates and then kills the program if the requester leaves. A
 * request deletes itself once the requester is gone, the program is not running and the socket is
 * unconnected.
 */
#include "sessionagent/session_agent.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QtEndian>

#include <cerrno>

#include "platform/local_peer.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/my_process_ipc.h"
#include "transport/run_program_request.h"

namespace {

// A requester has one poll outstanding; a pile of unread polls or unread answers is not a requester of ours.
constexpr qsizetype kMaxPendingPollBytes = 64;
// Beyond this many queued but unread reply bytes the requester is dropped; the 64-byte poll limit
// allows at most 16 poll words at once.
constexpr qint64 kMaxUnsentReplyBytes = 4096;

}  // namespace

// ---- agent ----

TSessionAgent::TSessionAgent(QString hostProgram, QObject* parent)
    : QObject(parent), fServer(this), fHostProgram(std::move(hostProgram)) {
  // A direct connection runs onNewConnection in the emitting thread as soon as a descriptor is
  // accepted.
  connect(&fServer, &TIpcServer::processNewConnection, this, &TSessionAgent::onNewConnection, Qt::DirectConnection);
}

TSessionAgent::TListenResult TSessionAgent::listen(const QString& userName, QString& message) {
  fEndpoint = TIpcChannel::prepareIpcName(TMyProcessIpc::sessionAgentIpcName(userName));
  // Nothing in a folder someone else can write to is looked at, let alone replaced.
  if (fEndpoint.isEmpty() || TRoleLock::folder().isEmpty()) {
    message = QStringLiteral("no folder of this user alone for its sockets (%1)")
                  .arg(TRoleLock::placeOf(platform::effectiveUid()));
    return TListenResult::Failed;
  }
  quint32 owner = 0;
  // Only a missing file, or a socket of this user with no listener, lets listening go ahead.
  switch (platform::localSocketFile(fEndpoint, owner)) {
    case platform::LocalSocketFile::Missing:
      break;
    case platform::LocalSocketFile::NotASocket:
      message = QStringLiteral("%1 exists and is not a socket; not replacing it").arg(fEndpoint);
      return TListenResult::Failed;
    case platform::LocalSocketFile::Socket: {
      if (owner != platform::effectiveUid()) {
        message = QStringLiteral("%1 belongs to uid %2, not to this user").arg(fEndpoint).arg(owner);
        return TListenResult::Failed;
      }
      int failure = 0;
      const int probe = platform::connectLocalSocket(fEndpoint, failure);
      // A connect that succeeds, or fails with EAGAIN because the listener's queue is full, means
      // a live agent holds the endpoint.
      if (probe >= 0 || failure == EAGAIN) {
        platform::closeLocalSocket(probe);
        message = QStringLiteral("another session agent already serves %1").arg(fEndpoint);
        return TListenResult::AlreadyServed;
      }
      // Reached only for this user's own socket with nobody listening, so removing it takes no
      // live agent's endpoint.
      QLocalServer::removeServer(fEndpoint);
      break;
    }
  }
  if (!fServer.listen(fEndpoint)) {
    message = QStringLiteral("cannot listen on %1: %2").arg(fEndpoint, fServer.errorString());
    return TListenResult::Failed;
  }
  message = QStringLiteral("listening on %1").arg(fEndpoint);
  return TListenResult::Listening;
}

void TSessionAgent::onNewConnection(quintptr descriptor) {
  auto* socket = new QLocalSocket();
  // A descriptor that cannot be adopted is closed here, so it does not stay open with no owner.
  if (!socket->setSocketDescriptor(qintptr(descriptor), QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
    platform::closeLocalSocket(qintptr(descriptor));
    delete socket;
    return;
  }
  // The request is a child of the agent and deletes itself when done.
  new TSessionAgentRequest(socket, fHostProgram, this);
}

// ---- one request ----

TSessionAgentRequest::TSessionAgentRequest(QLocalSocket* socket, QString hostProgram, QObject* parent)
    : QObject(parent), fSocket(socket), fHostProgram(std::move(hostProgram)) {
  // Reparenting ties the socket's lifetime to the request.
  fSocket->setParent(this);
  fKillTimer.setSingleShot(true);
  fKillTimer.setInterval(KillAfterTerminateMs);
  connect(&fKillTimer, &QTimer::timeout, this, [this] {
    // Kills only a program still running KillAfterTerminateMs after terminate.
    if (programRunning()) fProcess->kill();
  });
  connect(fSocket, &QLocalSocket::readyRead, this, &TSessionAgentRequest::onReadyRead);
  connect(fSocket, &QLocalSocket::disconnected, this, &TSessionAgentRequest::onDisconnected);
  // Bytes may have arrived before the notification was connected.
  if (fSocket->bytesAvailable() > 0) QMetaObject::invokeMethod(this, &TSessionAgentRequest::onReadyRead, Qt::QueuedConnection);
}

bool TSessionAgentRequest::programRunning() const {
  return fProcess && fProcess->state() != QProcess::NotRunning;
}

void TSessionAgentRequest::onReadyRead() {
  // After a drop or the ended reply, late bytes are ignored.
  if (fRequesterGone) return;
  fBuffer.append(fSocket->readAll());
  // The request is parsed once; whatever takeRequest leaves in fBuffer is then read as polls.
  if (!fRequestRead) {
    runprogram::TRequest request;
    QString why;
    switch (runprogram::takeRequest(fBuffer, request, &why)) {
      case runprogram::TReadResult::NeedMore:
        return;
      case runprogram::TReadResult::Bad:
        return dropRequester(QStringLiteral("malformed run-program request: ") + why);
      case runprogram::TReadResult::Ready:
        fRequestRead = true;
        startProgram(request.program, request.arguments);
        break;
    }
  }
  answerPolls();
}

void TSessionAgentRequest::startProgram(const QString& program, const QList<QString>& arguments) {
  const QString host = QFileInfo(fHostProgram).canonicalFilePath();
  const QString asked = QFileInfo(program).canonicalFilePath();
  // Canonical paths resolve links and relative parts and are empty for a missing file, so a
  // missing host refuses every request. A refusal is a result at once: the next poll gets an ended
  // reply with 126.
  if (host.isEmpty() || asked != host) {
    qWarning("session agent: refused to start %s: only the host program is started", qPrintable(program));
    fHasResult = true;
    fExitCode = ExitRefusedProgram;
    fExitStatus = runprogram::kExitStatusCrashed;
    return;
  }
  fProcess = new QProcess(this);
  // The program reads and writes the agent's own standard channels, not the socket.
  fProcess->setProcessChannelMode(QProcess::ForwardedChannels);
  fProcess->setInputChannelMode(QProcess::ForwardedInputChannel);
  connect(fProcess, &QProcess::finished, this, &TSessionAgentRequest::onProgramFinished);
  connect(fProcess, &QProcess::errorOccurred, this, &TSessionAgentRequest::onProgramError);
  // The checked path is started, not the text of the request.
  fProcess->start(host, arguments);
}

void TSessionAgentRequest::onProgramFinished(int exitCode, QProcess::ExitStatus status) {
  fHasResult = true;
  fExitCode = exitCode;
  fExitStatus = status == QProcess::NormalExit ? runprogram::kExitStatusNormal : runprogram::kExitStatusCrashed;
  // Cancels a pending kill for a program that ended after terminate.
  fKillTimer.stop();
  endWhenIdle();
}

void TSessionAgentRequest::onProgramError(QProcess::ProcessError error) {
  // Other errors are left to the finished signal; only a failed start yields a result here.
  if (error != QProcess::FailedToStart) return;
  qWarning("session agent: cannot start %s: %s", qPrintable(fProcess->program()),
           qPrintable(fProcess->errorString()));
  fHasResult = true;
  fExitCode = ExitCannotStart;
  fExitStatus = runprogram::kExitStatusCrashed;
  endWhenIdle();
}

void TSessionAgentRequest::answerPolls() {
  // Checked before any word is read, so a flood is refused whole.
  if (fBuffer.size() > kMaxPendingPollBytes) return dropRequester(QStringLiteral("too many polls at once"));
  while (fBuffer.size() >= 4) {
    const qint32 word = qFromBigEndian<qint32>(fBuffer.constData());
    fBuffer.remove(0, 4);
    if (word != runprogram::kPollWord) return dropRequester(QStringLiteral("unexpected poll word %1").arg(word));
    if (fSocket->bytesToWrite() > kMaxUnsentReplyBytes) return dropRequester(QStringLiteral("answers not read"));
    // Until the program has a result, each poll gets a running reply.
    if (!fHasResult) {
      fSocket->write(runprogram::runningReply());
      continue;
    }
    fSocket->write(runprogram::endedReply(fExitCode, fExitStatus));
    // The exchange is over: the requester reads the result and leaves.
    fRequesterGone = true;
    fSocket->disconnectFromServer();
    endWhenIdle();
    return;
  }
}

void TSessionAgentRequest::dropRequester(const QString& why) {
  qWarning("session agent: %s", qPrintable(why));
  // abort closes at once without flushing, and onDisconnected then handles it as a departure.
  fSocket->abort();
  onDisconnected();
}

void TSessionAgentRequest::onDisconnected() {
  // The guard makes a drop followed by the socket's own disconnected signal terminate the program
  // only once.
  if (!fRequesterGone) {
    fRequesterGone = true;
    // Nobody waits for the program any more; the daemon's stop must reach it.
    if (programRunning()) {
      fProcess->terminate();
      fKillTimer.start();
    }
  }
  endWhenIdle();
}

void TSessionAgentRequest::endWhenIdle() {
  // Called from every path that can finish the request; whichever of program end, requester
  // departure and socket close comes last deletes it.
  if (fRequesterGone && !programRunning() && fSocket->state() == QLocalSocket::UnconnectedState) deleteLater();
}
