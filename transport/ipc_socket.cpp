#include "transport/ipc_socket.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/simple_log.h"
#include "platform/local_peer.h"
#include "platform/sysroot.h"
#include "transport/app_instance.h"

// ---- server ----

TIpcServer::TIpcServer(QObject* parent) : QLocalServer(parent) {
  // The socket file is created with owner-only access and moved into place, so there is no moment in which
  // another user could reach it.
  setSocketOptions(QLocalServer::UserAccessOption);
}

TIpcServer::~TIpcServer() { close(); }

void TIpcServer::close() {
  if (!fPath.isEmpty()) {
    quint64 device = 0;
    quint64 inode = 0;
    // Removed before the listener closes, so the file (and its inode number) is still ours when we look.
    if (platform::fileIdentity(fPath, device, inode) && device == fDevice && inode == fInode) {
      QFile::remove(fPath);
    }
    fPath.clear();
  }
  // What the server removes itself is only the passing name it was bound under, long gone.
  QLocalServer::close();
}

QString TIpcServer::errorString() const {
  return fListenError.isEmpty() ? QLocalServer::errorString() : fListenError;
}

bool TIpcServer::listen(const QString& path, TStaleName stale) {
  fListenError.clear();
  if (isListening()) {
    fListenError = QStringLiteral("already listening");
    return false;
  }
  const QString folder = QFileInfo(path).absolutePath();
  // The shared socket folder stands in for the system's temporary folder: sticky and open to all, as that one
  // is (only the sysroot of tests lacks it).
  const QString sharedFolder = platform::sysrootPath(QStringLiteral("/tmp"));
  if (!QDir(sharedFolder).exists() && !TCommonUtils::makeFolderPath(sharedFolder, 01777)) {
    qWarning("TIpcServer: cannot make the socket folder %s", qPrintable(sharedFolder));
    return false;
  }
  // A user's own socket goes only into a folder nobody else can write to: a name there cannot be taken first.
  const quint32 own = platform::effectiveUid();
  if (path.isEmpty()) {
    const QString line = QString("TIpcServer: uid %1 has no home in its account entry to keep its sockets in").arg(own);
    qWarning("%s", qPrintable(line));
    TSimpleLogTech::log(line.toStdString());
    fListenError = QStringLiteral("no socket folder");
    return false;
  }
  if (QDir(folder) != QDir(sharedFolder)) {
    const QString place = TRoleLock::placeOf(own);
    const bool instanceFolder = !place.isEmpty() && QDir(place) == QDir(folder);
    if (!instanceFolder && !QDir(folder).exists()) TCommonUtils::makeFolderPath(folder, 0700);
    // The instance folder is made and judged as the account's locks do it, every step from the home down.
    const bool ownFolder =
        instanceFolder ? !TRoleLock::folder().isEmpty() && platform::folderOnlyOf(folder, own) : platform::folderOnlyOf(folder, own);
    if (!ownFolder) {
      const QString line = QString("TIpcServer: %1 is not a socket folder of uid %2 alone").arg(folder).arg(own);
      fListenError = QStringLiteral("%1 is missing or others can write to it").arg(folder);
      qWarning("%s", qPrintable(line));
      TSimpleLogTech::log(line.toStdString());
      return false;
    }
  }
  // Bound in place by us rather than by the server: its own close removes the file by name, whoever's it is by
  // then, and ours is removed only while it is ours. A stale name is replaced in one step, whatever stands there:
  // any account can put something at a name in the shared folder and make it again as soon as the name is free,
  // so a name removed first and taken after could keep the service from ever listening. Elsewhere the folder is
  // ours alone, and anyone else but root may only exchange what is its own.
  constexpr int kListenBacklog = 50;  // as the server's default: connections queue only for a moment
  const int fd =
      platform::listenLocalSocketAt(path, kListenBacklog, fListenError, stale == TStaleName::Replace);
  if (fd < 0) return false;
  const bool placed = platform::fileIdentity(path, fDevice, fInode);
  if (placed) fPath = path;
  if (!placed || !QLocalServer::listen(qintptr(fd))) {
    if (!isListening()) ::close(fd);
    close();
    if (!placed) fListenError = QStringLiteral("the socket file went away");
    return false;
  }
  if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
    qWarning("TIpcServer: cannot restrict %s to its owner", qPrintable(path));
    close();
    return false;
  }
  return true;
}

void TIpcServer::incomingConnection(quintptr socketDescriptor) {
  if (!fAcceptAnyUid) {
    quint32 uid = 0;
    const quint32 own = platform::effectiveUid();
    if (!platform::localPeerUid(qintptr(socketDescriptor), uid) || (uid != 0 && uid != own)) {
      const QString line =
          QString("Local IPC: refused a connection from uid %1 on %2").arg(uid).arg(fPath);
      qWarning("%s", qPrintable(line));
      TSimpleLogTech::log(line.toStdString());
      platform::closeLocalSocket(qintptr(socketDescriptor));
      return;
    }
  }
  emit processNewConnection(socketDescriptor);
}

// ---- socket ----

TIpcSocket::TIpcSocket() {
  fReadTimeoutMs = 4000;
  fConnectTimeoutMs = 2000;
}

TIpcSocket::~TIpcSocket() {
  if (isRunning()) {
    requestInterruption();
    exit(0);
    wait();
  }
}

void stopIpcSocket(std::unique_ptr<TIpcSocket>& socket) {
  if (!socket) return;
  socket->requestInterruption();
  socket->myTerminate();
  socket->wait();
  socket.reset();
}

bool TIpcSocket::serverUidAllowed(quint32 uid) const {
  if (fExpectedServerUid >= 0) return qint64(uid) == fExpectedServerUid;
  return uid == 0 || uid == platform::effectiveUid();
}

bool TIpcSocket::connectWithRetries(QLocalSocket& socket) {
  // One budget for all attempts: a server that starts a few seconds late is still reached.
  const qint64 budgetMs = std::max<qint64>(fConnectBudgetMs, 1);
  constexpr int kRetryPauseMs = 200;
  QElapsedTimer budget;
  budget.start();
  const auto givenUp = [&] { return isInterruptionRequested() || isTerminated() || fConnectAbandoned.load(); };
  for (;;) {
    if (givenUp() || budget.elapsed() > budgetMs - 1) return false;
    if (socket.state() != QLocalSocket::UnconnectedState) {
      socket.disconnectFromServer();
      if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(100);
      socket.close();
    }
    // Before talking, make sure the file was made by whom we mean to reach; a missing file is only a server
    // that has not started yet.
    quint32 owner = 0;
    const platform::LocalSocketFile file = platform::localSocketFile(fServerName, owner);
    if (file == platform::LocalSocketFile::NotASocket ||
        (file == platform::LocalSocketFile::Socket && !serverUidAllowed(owner))) {
      const QString line = QString("Local IPC: %1 is not a socket of the expected owner").arg(fServerName);
      qWarning("%s", qPrintable(line));
      TSimpleLogTech::log(line.toStdString());
      return false;
    }
    // Connected by us rather than by the socket, which cannot name a socket in a folder deeper than an address
    // holds; a listener connects at once or not at all (none there yet, or its queue full for a moment).
    int failure = 0;
    const int fd = platform::connectLocalSocket(fServerName, failure);
    if (fd >= 0) {
      // The file could have been swapped after the check; the listener's own credentials settle it.
      quint32 serverUid = 0;
      if (!platform::localPeerUid(fd, serverUid) || !serverUidAllowed(serverUid)) {
        const QString line =
            QString("Local IPC: the server of %1 runs as uid %2, not as expected").arg(fServerName).arg(serverUid);
        qWarning("%s", qPrintable(line));
        TSimpleLogTech::log(line.toStdString());
        platform::closeLocalSocket(fd);
        return false;
      }
      if (socket.setSocketDescriptor(fd, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) return true;
      platform::closeLocalSocket(fd);
    }
    if (givenUp() || budget.elapsed() > budgetMs - 200 - 1) return false;
    QThread::msleep(kRetryPauseMs);
  }
}

void TIpcSocket::run() {
  fAccepted.store(fSocketDescriptor != 0);
  auto* helper = new TInvokeHelperSocketBase(this);
  auto* socket = new QLocalSocket();
  setInvokeHelper(helper);
  fSocket = socket;
  const auto release = [&]() {
    fSocket = nullptr;
    delete socket;
    setInvokeHelper(nullptr);
    delete helper;
  };

  if (fAccepted.load() &&
      !socket->setSocketDescriptor(qintptr(fSocketDescriptor), QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
    platform::closeLocalSocket(qintptr(fSocketDescriptor));
    requestInterruption();
    release();
    return;
  }

  // The socket's own buffer of received bytes is bounded as well: with the read buffer at its bound the peer's
  // bytes wait in the kernel, and then in the peer.
  socket->setReadBufferSize(socketReadBufferBytes(fMaxBufferedReadBytes));
  connect(socket, SIGNAL(readyRead()), this, SLOT(readyReadHandler()), Qt::DirectConnection);
  connect(socket, SIGNAL(bytesWritten(qint64)), this, SLOT(bytesWrittenHandler(qint64)), Qt::DirectConnection);
  connect(socket, &QLocalSocket::errorOccurred, socket, [](QLocalSocket::LocalSocketError) {});

  if (!fAccepted.load() && !connectWithRetries(*socket)) {
    requestInterruption();
    release();
    return;
  }
  // Direct, and only once connected (the attempts above disconnect on purpose): the thread that made this
  // object runs no event loop while it talks over the socket, so a queued notice would arrive only after the
  // conversation had waited out its time-outs.
  connect(socket, SIGNAL(disconnected()), this, SLOT(disconnectedHandler()), Qt::DirectConnection);

  setConnected(true);
  // Bytes that arrived while connecting raised no notification we could act on.
  drainSocket();
  // A peer that left before the notice was connected.
  if (socket->state() != QLocalSocket::ConnectedState) disconnectedHandler();
  exec();
  // Writes queued before the loop ended (however it ended) are handed to the socket, in order.
  QCoreApplication::sendPostedEvents(helper, QEvent::MetaCall);
  setConnected(false);

  socket->disconnect();
  // Hand over what is still queued in the socket before it closes, as long as the peer keeps taking it (the queue
  // is bounded, so this is too); a gone peer makes this fail at once, and one that takes no byte for the write
  // time-out (or already did so while a writer waited) is left.
  constexpr int kFinalFlushStepMs = 100;
  QElapsedTimer stalled;
  stalled.start();
  while (!fWriteStalled.load() && socket->state() == QLocalSocket::ConnectedState && socket->bytesToWrite() > 0 &&
         stalled.elapsed() < fWriteTimeoutMs) {
    if (socket->waitForBytesWritten(kFinalFlushStepMs)) stalled.restart();
  }
  socket->close();
  release();
}
