#pragma once
// The host's listening TCP socket: every accepted connection gets a thread of its own, on which the connection
// signal runs the whole conversation with blocking reads and writes.
#include "transport/tcp_socket.h"

#include "foundation/interval_tally.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThread>

#include "transport/asio_setup.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace network {

class TTcpServer : public QObject {
  Q_OBJECT
 public:
  // Connection threads alive at once; a flood past this is closed on accept instead of exhausting threads.
  static constexpr int kMaxConnectionThreads = 256;
  // Pending connections the kernel queues before we accept them.
  static constexpr int kListenBacklog = 128;

  // Opens, binds (SO_REUSEADDR) and listens; throws what asio throws after a critical log line.
  TTcpServer(short port, bool ipv6, QObject* parent = nullptr);
  // Closes the listener and every connection, waits for every connection thread. Runs on the server's thread.
  ~TTcpServer() override;

  // Starts accepting on the server's I/O thread.
  void startServer();
  // Closes the listener, so the port is free for whoever comes next; connections already made go on.
  void stopListening();

  // The bound port (useful when constructed with port 0).
  unsigned short localPort() const;
  // Connection threads started and not yet reaped on the server's thread.
  int activeConnections() const { return fActiveConnections.load(); }
  // Connections closed at once because the process was near its descriptor limit or every connection thread was
  // taken, each as one count per kRefusalLogIntervalMs: logged after such a refusal and whenever the owner calls
  // this.
  void logRefusals();
  // Asked on the I/O thread with each new connection's peer address (as the socket's peerIp gives it) before a
  // thread is started for it: false closes the connection at once, so a refused crowd costs no thread. The
  // owner counts what it refuses. Set before startServer.
  void setAcceptFilter(std::function<bool(const std::string& peerIp)> filter) { fAcceptFilter = std::move(filter); }
  // A flood refused for want of descriptors would write a line per connection; one count per interval instead.
  static constexpr qint64 kRefusalLogIntervalMs = 10000;

 signals:
  // Emitted on the connection's own thread; connect it directly. The socket is closed when the handler returns.
  void processConnection(network::TTCPSocket& socket);

 private:
  void startAccept();
  void onAccepted(const std::error_code& ec, std::shared_ptr<asio::ip::tcp::socket> s);
  void handleConnection(std::shared_ptr<asio::ip::tcp::socket> s);
  void onThreadFinished(QThread* thread);
  // Takes the pending connection and closes it at once (the kernel would offer it again and again): the
  // process is out of descriptors, so the spare one is given up for the accept and taken again after.
  void shedPendingConnection();
  void noteRefusal();

  std::atomic<int32_t> fActiveConnections{0};
  std::atomic<bool> fStopping{false};
  // Threads whose handler has not returned yet; what the cap counts.
  std::atomic<int32_t> fLiveConnectionThreads{0};
  QMutex fConnMutex;
  QSet<QThread*> fThreads;
  QSet<TTCPSocket*> fSockets;
  asio::io_context fIoContext;
  asio::ip::tcp::acceptor fAcceptor;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> fWorkGuard;
  std::thread fIoThread;
  // Held open for shedPendingConnection.
  int fSpareDescriptor = -1;
  // Connection threads started whose event loop's wake-up may not exist yet: the descriptors they are about to
  // take count as taken when the next connection is admitted.
  std::atomic<int32_t> fThreadsStarting{0};
  TIntervalTally fRefusals{kRefusalLogIntervalMs};
  // A crowd past the thread cap is refused thousands of times a minute: one count per interval on standard error.
  TIntervalTally fThreadCapRefusals{kRefusalLogIntervalMs};
  std::function<bool(const std::string& peerIp)> fAcceptFilter;
};

}  // namespace network
