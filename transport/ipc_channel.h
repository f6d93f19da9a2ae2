#pragma once
// One local connection between two of the system's processes, served by a thread of its own. Its thread
// connects the socket and hands the whole conversation to whoever listens to `process`; other threads queue
// outgoing messages, which the conversation sends.
#include <QByteArray>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "foundation/message.h"
#include "transport/ipc_socket.h"

class TIpcManager;

class TIpcChannel : public QThread {
  Q_OBJECT

 public:
  // Server side: the accepted descriptor and an empty name. Client side: 0 and the IPC name.
  TIpcChannel(quintptr socketDescriptor, QString name, QObject* parent = nullptr);
  ~TIpcChannel() override;

  // The socket path of an IPC name: spaces removed, the socket folder in front unless already there. The daemon's
  // settings socket serves every user from the shared folder; every other socket lives in the instance folder of
  // the account it belongs to (TRoleLock::placeOf), `ownerUid`'s or, when negative, our own. Empty for an account
  // with no such folder (no home in its entry).
  static QString prepareIpcName(QString name, qint64 ownerUid = -1);

  // Serializes and queues; never touches the socket, but wakes the conversation. Messages still queued when
  // the conversation ends are never sent.
  void sendMsg(TMyMessage* message);
  // The conversation notices at once, and a socket still connecting gives up at once.
  void myTerminate();
  bool isTerminated() const { return fTerminated.load(); }

  // Channel objects alive in this process.
  static int instanceCount();

  // Client side, set before start: passed on to the socket (see TIpcSocket::fExpectedServerUid).
  qint64 fExpectedServerUid = -1;
  // Set before start: passed on to the socket (see TMySocketBase::fMaxBufferedReadBytes); a manager sets it from
  // its frame cap when the channel is added.
  qint64 fMaxBufferedReadBytes = TMySocketBase::kMaxBufferedReadBytes;
  // The connection while run is active; `process` handlers talk over it. Set and cleared by run under
  // fSocketMutex, which myTerminate holds while it reaches the socket from another thread.
  std::shared_ptr<TIpcSocket> fSocket;

 signals:
  void process(TIpcChannel& aChannel);
  void disconnectEvent(TIpcChannel& aChannel);

 protected:
  void run() override;

 private:
  friend class TIpcManager;

  QRecursiveMutex fSendMutex;
  QMutex fSocketMutex;
  int32_t fSocketDescriptor = 0;
  QString fName;
  std::deque<std::pair<int32_t, QByteArray>> fSendQueue;
  std::atomic<bool> fTerminated{false};
  // Released (up to one permit) by sendMsg, myTerminate and the conversation's transport, so the conversation
  // sleeps while none of them has anything for it.
  QSemaphore fWake{0};
  // Set once run has handed the accepted descriptor to a socket; until then the channel must close it.
  bool fDescriptorTaken = false;
};
