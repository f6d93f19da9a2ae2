#pragma once
// The TCP socket the rest of the system holds: the TLS-capable socket plus the blocking byte-stream face that
// every framed protocol is written against.
#include "transport/io_handler.h"
#include "transport/tcp_socket_base.h"

#include <QString>

namespace network {

class TTCPSocket : public TTcpSocketBase, public TIOHandlerQt {
 public:
  TTCPSocket() = default;
  explicit TTCPSocket(asio::ip::tcp::socket&& s) : TTcpSocketBase(std::move(s)) {}
  ~TTCPSocket() override = default;

  using TTcpSocketBase::connectToHost;
  // timeoutMs < 1 means the 10000 ms default.
  bool connectToHost(QString host, int port, int timeoutMs);

  bool readData(long long n, QByteArray& out) override;
  bool writeData(QByteArray data) override;
  bool connected() override;
  bool checkForDataOnSource(int ms) override;
  // Before TLS only (TLS records cannot be looked into without taking them): 0 once TLS is on.
  qsizetype peekArrived(char* out, qsizetype max) override;
  QString peerIp() override;
  // The host's own address on this connection.
  QString localIp();

  // Set by the Internet-ID client on a relayed socket: the relay's key of that viewer. Relayed viewers all
  // come from the ID server's address, so limits and failure counts go by this key instead.
  QString fRelayKey;
};

}  // namespace network
