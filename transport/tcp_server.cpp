#include "transport/tcp_server.h"

#include "transport/deadline.h"
#include "transport/descriptor_room.h"

#include "foundation/simple_log.h"
#include "foundation/tick_count.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace network {

TTcpServer::TTcpServer(short port, bool ipv6, QObject* parent) : QObject(parent), fAcceptor(fIoContext) {
  try {
    const auto protocol = ipv6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4();
    fAcceptor.open(protocol);
    fAcceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
    fAcceptor.bind(asio::ip::tcp::endpoint(protocol, static_cast<unsigned short>(port)));
    fAcceptor.listen(kListenBacklog);
    // Programs the host starts (tray, work process) must not inherit the listener or a viewer's connection: a
    // connection a child still holds never looks closed to the viewer. Accepts go through accept4 below.
    ::fcntl(fAcceptor.native_handle(), F_SETFD, FD_CLOEXEC);
    fAcceptor.native_non_blocking(true);
    fSpareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  } catch (const std::exception& e) {
    // The port travels as a short; ports above 32767 are meant as the unsigned number.
    qCritical() << "TTcpServer: Failed to bind/listen on port" << static_cast<unsigned short>(port) << ":" << e.what();
    throw;
  }
}

unsigned short TTcpServer::localPort() const {
  std::error_code ec;
  const auto endpoint = fAcceptor.local_endpoint(ec);
  return ec ? 0 : endpoint.port();
}

void TTcpServer::startServer() {
  startAccept();
  // The guard keeps the context alive while no accept is pending (after a failed start, or during shutdown
  // while connection threads still wait for completions).
  fWorkGuard.emplace(asio::make_work_guard(fIoContext));
  fIoThread = std::thread([this] {
    try {
      fIoContext.run();
    } catch (const std::exception& e) {
      qWarning() << "TTcpServer: I/O thread ended:" << e.what();
    }
  });
}

void TTcpServer::startAccept() {
  try {
    // Waits for a pending connection and takes it with close-on-exec set by the kernel, so no program started in
    // between can inherit it (asio's own accept leaves the flag off).
    fAcceptor.async_wait(asio::ip::tcp::acceptor::wait_read, [this](const std::error_code& waitError) {
      auto s = std::make_shared<asio::ip::tcp::socket>(fIoContext);
      if (waitError || fStopping.load() || !fAcceptor.is_open()) {
        onAccepted(waitError ? waitError : asio::error::operation_aborted, s);
        return;
      }
      const int fd = ::accept4(fAcceptor.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) {
        const int error = errno;
        // Out of descriptors: the connection stays pending and the listener readable, so it is taken and
        // closed, or this would spin.
        if (error == EMFILE || error == ENFILE) shedPendingConnection();
        // Nothing to take after all (another wake-up, a peer that left): wait again.
        onAccepted(std::error_code(error, asio::error::get_system_category()), s);
        return;
      }
      // Near the limit a new connection is closed at once: its thread's wake-up, or what the connections
      // already admitted open next, would find no descriptor left.
      if (!descriptorRoom(connectionDescriptorReserve() + fThreadsStarting.load())) {
        ::close(fd);
        noteRefusal();
        onAccepted(asio::error::no_descriptors, s);
        return;
      }
      std::error_code ec;
      s->assign(fAcceptor.local_endpoint(ec).protocol(), fd, ec);
      if (ec) {
        ::close(fd);
      } else if (fAcceptFilter) {
        std::error_code peerError;
        const auto remote = s->remote_endpoint(peerError);
        if (!peerError && !fAcceptFilter(remote.address().to_string())) {
          std::error_code ignored;
          s->close(ignored);
          ec = asio::error::connection_refused;
        }
      }
      onAccepted(ec, s);
    });
  } catch (...) {
    qDebug() << "Fatal exception in startAccept, server may not function properly.";
  }
}

void TTcpServer::onAccepted(const std::error_code& ec, std::shared_ptr<asio::ip::tcp::socket> s) {
  // Once stopping, nothing is accepted or restarted, so the destructor never races a new thread.
  if (fStopping.load() || !fAcceptor.is_open()) {
    std::error_code ignored;
    s->close(ignored);
    return;
  }
  if (!ec) {
    if (fLiveConnectionThreads.load() >= kMaxConnectionThreads) {
      std::error_code ignored;
      s->close(ignored);
      fThreadCapRefusals.add();
      logRefusals();
    } else {
      ++fActiveConnections;
      ++fLiveConnectionThreads;
      ++fThreadsStarting;
      QThread* thread = QThread::create([this, s] {
        // Qt made this thread's event dispatcher, and its wake-up, before running this.
        --fThreadsStarting;
        try {
          handleConnection(s);
        } catch (...) {
          qDebug() << "...";
        }
        --fLiveConnectionThreads;
      });
      // Its finished signal and its deletion belong to the server's thread.
      thread->moveToThread(this->thread());
      {
        QMutexLocker lock(&fConnMutex);
        fThreads.insert(thread);
      }
      connect(thread, &QThread::finished, this, [this, thread] { onThreadFinished(thread); }, Qt::QueuedConnection);
      thread->start(QThread::InheritPriority);
      if (!thread->isRunning() && !thread->isFinished()) {
        // No thread could be made (out of memory or threads): only this connection ends; the socket goes with
        // the thread's function.
        qWarning() << "TTcpServer: connection closed, no thread could be started for it";
        {
          QMutexLocker lock(&fConnMutex);
          fThreads.remove(thread);
        }
        delete thread;
        --fThreadsStarting;
        --fLiveConnectionThreads;
        --fActiveConnections;
      }
    }
  }
  startAccept();
}

void TTcpServer::shedPendingConnection() {
  if (fSpareDescriptor >= 0) {
    ::close(fSpareDescriptor);
    fSpareDescriptor = -1;
  }
  const int fd = ::accept4(fAcceptor.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    noteRefusal();
  }
  fSpareDescriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void TTcpServer::noteRefusal() {
  fRefusals.add();
  logRefusals();
}

void TTcpServer::logRefusals() {
  const qint64 now = TTickCount::getTickCount();
  if (const qint64 busy = fThreadCapRefusals.takeDue(now); busy != 0) {
    qWarning().noquote() << QStringLiteral("TTcpServer: %1 connection(s) refused, already %2 connection threads "
                                           "(counted per %3 s)")
                                .arg(busy)
                                .arg(kMaxConnectionThreads)
                                .arg(kRefusalLogIntervalMs / 1000);
  }
  const qint64 refused = fRefusals.takeDue(now);
  if (refused == 0) return;
  int open = 0;
  long limit = 0;
  descriptorUse(open, limit);
  TSimpleLogTech::log(QStringLiteral("TTcpServer: %1 connection(s) closed at once: the process is near its "
                                     "descriptor limit (%2 open of %3, %4 kept free; counted per %5 s)")
                          .arg(refused)
                          .arg(open)
                          .arg(limit)
                          .arg(connectionDescriptorReserve(limit))
                          .arg(kRefusalLogIntervalMs / 1000)
                          .toStdString());
}

void TTcpServer::handleConnection(std::shared_ptr<asio::ip::tcp::socket> s) {
  TTCPSocket socket(std::move(*s));
  bool stopping = false;
  {
    QMutexLocker lock(&fConnMutex);
    fSockets.insert(&socket);
    // A connection that arrives while the server is going away is not served: nobody would close it.
    stopping = fStopping.load();
  }
  struct Unregister {
    TTcpServer* server;
    TTCPSocket* socket;
    ~Unregister() {
      QMutexLocker lock(&server->fConnMutex);
      server->fSockets.remove(socket);
    }
  };
  {
    Unregister unregister{this, &socket};
    if (!stopping) emit processConnection(socket);
  }
  socket.close();
}

void TTcpServer::onThreadFinished(QThread* thread) {
  if (!fStopping.load()) {
    {
      QMutexLocker lock(&fConnMutex);
      fThreads.remove(thread);
    }
    thread->wait();
    delete thread;
  }
  --fActiveConnections;
}

void TTcpServer::stopListening() {
  auto closeAcceptor = [this] {
    std::error_code ignored;
    fAcceptor.close(ignored);
  };
  if (fIoThread.joinable())
    runOnContext(fIoContext, closeAcceptor);
  else
    closeAcceptor();
}

TTcpServer::~TTcpServer() {
  fStopping = true;
  // The listener closes on the I/O thread; once this has run, no accept handler touches fConnMutex again.
  stopListening();
  {
    QMutexLocker lock(&fConnMutex);
    for (TTCPSocket* socket : std::as_const(fSockets)) socket->close();
  }
  // The I/O context keeps running until every connection thread is gone, so every cancelled operation's
  // completion reaches the thread waiting for it.
  for (;;) {
    QThread* thread = nullptr;
    {
      QMutexLocker lock(&fConnMutex);
      if (fThreads.isEmpty()) break;
      thread = *fThreads.begin();
    }
    while (!thread->wait(QDeadlineTimer(50))) QCoreApplication::processEvents();
    {
      QMutexLocker lock(&fConnMutex);
      fThreads.remove(thread);
    }
    delete thread;
  }
  while (fActiveConnections.load() > 0) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  fWorkGuard.reset();
  fIoContext.stop();
  if (fIoThread.joinable()) fIoThread.join();
  if (fSpareDescriptor >= 0) ::close(fSpareDescriptor);
}

}  // namespace network
