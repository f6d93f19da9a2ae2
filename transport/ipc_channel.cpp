#include "transport/ipc_channel.h"

#include <QMutexLocker>

#include "platform/local_peer.h"
#include "platform/sysroot.h"
#include "transport/app_instance.h"

namespace {

std::atomic<int> gChannelCount{0};

// Waited for by the channel's thread before it gives up on a connection.
constexpr int kConnectWaitMs = 10000;

}  // namespace

TIpcChannel::TIpcChannel(quintptr socketDescriptor, QString name, QObject* parent)
    : QThread(parent), fSocketDescriptor(int32_t(quint32(socketDescriptor & 0xFFFFFFFFu))), fName(std::move(name)) {
  gChannelCount.fetch_add(1);
}

TIpcChannel::~TIpcChannel() {
  // An accepted connection that never got a socket (the channel was refused or never started).
  if (fSocketDescriptor != 0 && !fDescriptorTaken) platform::closeLocalSocket(qintptr(fSocketDescriptor));
  gChannelCount.fetch_sub(1);
}

int TIpcChannel::instanceCount() { return gChannelCount.load(); }

QString TIpcChannel::prepareIpcName(QString name, qint64 ownerUid) {
  name.remove(QLatin1Char(' '), Qt::CaseSensitive);
  const QString folder = QStringLiteral("/tmp/");
  const QString rootedFolder = platform::sysrootPath(folder);
  if (name.startsWith(rootedFolder, Qt::CaseSensitive)) return name;
  if (name == TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host)) return rootedFolder + name;
  const quint32 owner = ownerUid >= 0 ? quint32(ownerUid) : platform::effectiveUid();
  // Beside the account's locks: one fixed place that only the account can write, found the same way by each of
  // its processes (and root) whatever the runtime folder does meanwhile.
  const QString userFolder = TRoleLock::placeOf(owner);
  // Looked at before the shared folder's names: a test's sysroot, and so the folder, may lie in the shared one.
  if (!userFolder.isEmpty() && name.startsWith(userFolder, Qt::CaseSensitive)) return name;
  // A name already in the socket folder is moved below the sysroot with it (the same path when none is set).
  if (name.startsWith(folder, Qt::CaseSensitive)) return platform::sysrootPath(name);
  if (userFolder.isEmpty()) return QString();
  return userFolder + name;
}

void TIpcChannel::sendMsg(TMyMessage* message) {
  if (!message) return;
  QByteArray bytes;
  message->serialize(bytes);
  QMutexLocker lock(&fSendMutex);
  fSendQueue.emplace_back(int32_t(message->code), std::move(bytes));
  if (fWake.available() == 0) fWake.release();
}

void TIpcChannel::myTerminate() {
  fTerminated.store(true);
  {
    // Without this the socket would go on trying for its whole connect budget while the channel's owner
    // waits for the channel to end.
    QMutexLocker lock(&fSocketMutex);
    if (fSocket) fSocket->abandonConnect();
  }
  if (fWake.available() == 0) fWake.release();
}

void TIpcChannel::run() {
  auto socket = std::make_shared<TIpcSocket>();
  socket->fMaxBufferedReadBytes = fMaxBufferedReadBytes;
  if (fSocketDescriptor != 0) {
    socket->fSocketDescriptor = fSocketDescriptor;
    fDescriptorTaken = true;
  } else {
    socket->fServerName = prepareIpcName(fName, fExpectedServerUid);
    socket->fExpectedServerUid = fExpectedServerUid;
  }
  {
    QMutexLocker lock(&fSocketMutex);
    fSocket = socket;
  }
  // Ended before the socket was there for myTerminate to reach.
  if (fTerminated.load()) socket->abandonConnect();
  socket->start(QThread::InheritPriority);
  if (socket->waitConnected(kConnectWaitMs)) emit process(*this);
  emit disconnectEvent(*this);
  // The last holder's release ends the socket's thread (outside the lock, which myTerminate takes).
  {
    QMutexLocker lock(&fSocketMutex);
    fSocket.reset();
  }
  socket.reset();
}
