// The other process of the local IPC tests. It speaks the standard conversation through TIpcManager and
// inherits the test's KELVANE_SYSROOT, so its socket paths match the test's. Usage:
//   ipc_peer server <ipc-name>
//       listens; prints "listening"; answers every message (code c, text t) with (c + 1000, "echo:" + t);
//       ends when its standard input closes.
//   ipc_peer client <ipc-name> <count> [<expected-server-uid>]
//       sends messages 1..count with texts "m1".."m<count>" and waits for every echo; prints "echoed <n>" and
//       exits 0 when all came back in order, else prints "ended <n>" and exits 1.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "transport/ipc_manager.h"

namespace {

int say(const QString& text, int status) {
  std::printf("%s\n", qPrintable(text));
  std::fflush(stdout);
  return status;
}

void wire(TIpcManager& manager, TIpcChannel* channel) {
  QObject::connect(channel, &TIpcChannel::disconnectEvent, &manager,
                   [&manager](TIpcChannel& c) { manager.removeChannel(&c); }, Qt::DirectConnection);
  QObject::connect(channel, &TIpcChannel::process, &manager, &TIpcManager::process, Qt::DirectConnection);
}

// Quits the application once standard input reaches its end.
class TStdinWatch : public QThread {
 protected:
  void run() override {
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
  }
};

int serve(const QString& name) {
  TIpcManager manager;
  QObject::connect(&manager, &TIpcManager::process, &manager, &TIpcManager::defProcessXmlMsgServer,
                   Qt::DirectConnection);
  QObject::connect(
      &manager, &TIpcManager::processXmlMsg, &manager,
      [](TIpcChannel& channel, int code, QByteArray& data) {
        TMyMessage in;
        in.unSerialize(data);
        TMyMessage reply;
        reply.code = code + 1000;
        reply.string_param = "echo:" + in.string_param;
        channel.sendMsg(&reply);
      },
      Qt::DirectConnection);
  TIpcServer server(nullptr);
  QObject::connect(
      &server, &TIpcServer::processNewConnection, &manager,
      [&manager](quintptr descriptor) {
        auto* channel = new TIpcChannel(descriptor, QString());
        wire(manager, channel);
        if (!manager.addChannel(channel)) {
          delete channel;
          return;
        }
        channel->start(QThread::InheritPriority);
      },
      Qt::DirectConnection);
  if (!server.listen(TIpcChannel::prepareIpcName(name))) return say("listen failed", 2);
  say("listening", 0);
  TStdinWatch watch;
  watch.start();
  const int status = QCoreApplication::exec();
  server.close();
  manager.closeAllChannelsAndWait();
  watch.wait();
  return status;
}

int talk(const QString& name, int count, qint64 expectedServerUid) {
  TIpcManager manager;
  QObject::connect(&manager, &TIpcManager::process, &manager, &TIpcManager::defProcessXmlMsgClient,
                   Qt::DirectConnection);
  std::atomic<int> echoed{0};
  std::atomic<bool> inOrder{true};
  std::atomic<bool> ended{false};
  QObject::connect(
      &manager, &TIpcManager::processXmlMsg, &manager,
      [&](TIpcChannel& channel, int code, QByteArray& data) {
        TMyMessage in;
        in.unSerialize(data);
        const int n = echoed.load() + 1;
        if (code != 1000 + n || in.string_param != QString("echo:m%1").arg(n)) inOrder.store(false);
        echoed.store(n);
        if (n == count) channel.myTerminate();
      },
      Qt::DirectConnection);
  auto* channel = new TIpcChannel(0, name);
  channel->fExpectedServerUid = expectedServerUid;
  wire(manager, channel);
  QObject::connect(channel, &TIpcChannel::disconnectEvent, &manager, [&ended](TIpcChannel&) { ended.store(true); },
                   Qt::DirectConnection);
  for (int i = 1; i <= count; ++i) {
    TMyMessage message;
    message.code = i;
    message.string_param = QString("m%1").arg(i);
    channel->sendMsg(&message);
  }
  manager.addChannel(channel);
  channel->start(QThread::InheritPriority);
  while (!ended.load()) QThread::msleep(20);
  manager.closeAllChannelsAndWait();
  const int got = echoed.load();
  if (got == count && inOrder.load()) return say(QString("echoed %1").arg(got), 0);
  return say(QString("ended %1").arg(got), 1);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() >= 3 && args[1] == "server") return serve(args[2]);
  if (args.size() >= 4 && args[1] == "client")
    return talk(args[2], args[3].toInt(), args.size() >= 5 ? args[4].toLongLong() : -1);
  return say("usage: ipc_peer server <name> | client <name> <count> [<uid>]", 2);
}
