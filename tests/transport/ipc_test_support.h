#pragma once
// Fixtures of the local IPC tests: event pumping for the listening side, a connected pair of socket threads,
// and a manager wired the way every owner wires one.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "transport/ipc_manager.h"

namespace ipctest {

// Runs the test thread's events (accepting connections, freeing channels) until `done` or a generous limit,
// which only keeps a broken build from hanging; no test measures time with it.
inline bool pumpUntil(const std::function<bool()>& done, int limitMs = 30000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

inline int threadCount() { return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

// A listening server plus the descriptors it accepted.
class TAcceptor {
 public:
  explicit TAcceptor(const QString& ipcName) : fPath(TIpcChannel::prepareIpcName(ipcName)), fServer(nullptr) {
    QObject::connect(&fServer, &TIpcServer::processNewConnection, &fServer,
                     [this](quintptr fd) { fAccepted.push_back(fd); }, Qt::DirectConnection);
  }
  bool listen() { return fServer.listen(fPath); }
  // The next accepted connection, as a started server-side socket thread holding at most `maxBufferedReadBytes`
  // received bytes for its readers.
  std::unique_ptr<TIpcSocket> accept(qint64 maxBufferedReadBytes = TMySocketBase::kMaxBufferedReadBytes) {
    const size_t before = fAccepted.size();
    if (!pumpUntil([&] {
          fServer.waitForNewConnection(5);
          return fAccepted.size() > before;
        }))
      return nullptr;
    auto socket = std::make_unique<TIpcSocket>();
    socket->fSocketDescriptor = int32_t(fAccepted.back());
    socket->fMaxBufferedReadBytes = maxBufferedReadBytes;
    socket->start();
    if (!socket->waitConnected(10000)) return nullptr;
    return socket;
  }

  QString fPath;
  TIpcServer fServer;
  std::vector<quintptr> fAccepted;
};

inline std::unique_ptr<TIpcSocket> startClient(const QString& path, int readTimeoutMs = 4000) {
  auto socket = std::make_unique<TIpcSocket>();
  socket->fServerName = path;
  socket->fReadTimeoutMs = readTimeoutMs;
  socket->start();
  return socket;
}

struct TReceived {
  TIpcChannel* channel;
  int code;
  QByteArray data;
};

// A manager wired as an owner wires it, recording what arrives; a server-side one answers every message
// (c, t) with (c + 1000, "echo:" + t).
class TManagerSide {
 public:
  explicit TManagerSide(bool client, bool echo = false) : fClient(client) {
    if (client)
      QObject::connect(&fManager, &TIpcManager::process, &fManager, &TIpcManager::defProcessXmlMsgClient,
                       Qt::DirectConnection);
    else
      QObject::connect(&fManager, &TIpcManager::process, &fManager, &TIpcManager::defProcessXmlMsgServer,
                       Qt::DirectConnection);
    QObject::connect(
        &fManager, &TIpcManager::processXmlMsg, &fManager,
        [this, echo](TIpcChannel& channel, int code, QByteArray& data) {
          {
            QMutexLocker lock(&fMutex);
            fReceived.push_back({&channel, code, data});
          }
          if (onMessage) onMessage(channel, code, data);
          if (echo) {
            TMyMessage in;
            in.unSerialize(data);
            TMyMessage reply;
            reply.code = code + 1000;
            reply.string_param = "echo:" + in.string_param;
            channel.sendMsg(&reply);
          }
        },
        Qt::DirectConnection);
  }

  // Makes, wires, adds and starts a channel; null when the manager refused it.
  TIpcChannel* startChannel(quintptr descriptor, const QString& name, qint64 expectedServerUid = -1,
                            const std::vector<TMyMessage*>& queued = {}) {
    auto* channel = new TIpcChannel(descriptor, name);
    channel->fExpectedServerUid = expectedServerUid;
    QObject::connect(channel, &TIpcChannel::disconnectEvent, &fManager,
                     [this](TIpcChannel& c) {
                       fManager.removeChannel(&c);
                       fDisconnects.fetch_add(1);
                     },
                     Qt::DirectConnection);
    QObject::connect(channel, &TIpcChannel::process, &fManager, [this](TIpcChannel&) { fProcessed.fetch_add(1); },
                     Qt::DirectConnection);
    QObject::connect(channel, &TIpcChannel::process, &fManager, &TIpcManager::process, Qt::DirectConnection);
    for (TMyMessage* message : queued) channel->sendMsg(message);
    if (!fManager.addChannel(channel)) {
      delete channel;
      return nullptr;
    }
    channel->start(QThread::InheritPriority);
    return channel;
  }

  // Serves every connection `server` accepts.
  void serve(TIpcServer& server) {
    QObject::connect(&server, &TIpcServer::processNewConnection, &fManager,
                     [this](quintptr fd) { startChannel(fd, QString()); }, Qt::DirectConnection);
  }

  std::vector<TReceived> received() {
    QMutexLocker lock(&fMutex);
    return fReceived;
  }
  size_t receivedCount() {
    QMutexLocker lock(&fMutex);
    return fReceived.size();
  }

  bool fClient;
  std::atomic<int> fDisconnects{0};
  std::atomic<int> fProcessed{0};
  // Set before any channel starts.
  std::function<void(TIpcChannel&, int, QByteArray&)> onMessage;

 private:
  QMutex fMutex;
  std::vector<TReceived> fReceived;

 public:
  // Last, so it is destroyed first: its destructor ends the conversations that still use the members above.
  TIpcManager fManager;
};

inline std::unique_ptr<TMyMessage> makeMessage(int code, const QString& text) {
  auto message = std::make_unique<TMyMessage>();
  message->code = code;
  message->string_param = text;
  return message;
}

}  // namespace ipctest
