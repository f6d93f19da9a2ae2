#include "transport/tcp_socket.h"

#include <iostream>

namespace network {

bool TTCPSocket::connectToHost(QString host, int port, int timeoutMs) {
  return TTcpSocketBase::connectToHost(host.toUtf8().toStdString(), std::to_string(port), timeoutMs);
}

bool TTCPSocket::readData(long long n, QByteArray& out) {
  std::vector<uint8_t> bytes;
  // A negative count is refused like an empty one.
  if (n <= 0 || !read(bytes, size_t(n))) {
    std::cerr << "Error: Failed to read data from socket." << std::endl;
    return false;
  }
  out = QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
  return true;
}

bool TTCPSocket::writeData(QByteArray data) {
  return write(std::vector<uint8_t>(data.constBegin(), data.constEnd()));
}

bool TTCPSocket::connected() { return fConnected.load(); }

bool TTCPSocket::checkForDataOnSource(int ms) { return isDataOnSource(ms); }

QString TTCPSocket::peerIp() { return QString::fromStdString(peerIpText()); }

QString TTCPSocket::localIp() { return QString::fromStdString(localIpText()); }

}  // namespace network
