#include "transport/tcp_socket.h"

namespace network {

bool TTCPSocket::connectToHost(QString host, int port, int timeoutMs) {
  return TTcpSocketBase::connectToHost(host.toUtf8().toStdString(), std::to_string(port), timeoutMs);
}

bool TTCPSocket::readData(long long n, QByteArray& out) {
  // A negative count is refused like an empty one. The bytes land in the result directly: frames are large.
  // A read that fails says nothing here: any peer can make one fail at will, and the caller logs what it means.
  QByteArray bytes;
  if (n > 0) bytes.resize(qsizetype(n));
  if (n <= 0 || !readInto(bytes.data(), size_t(n))) return false;
  out.swap(bytes);
  return true;
}

qsizetype TTCPSocket::peekArrived(char* out, qsizetype max) {
  return max > 0 ? qsizetype(peekPlain(out, size_t(max))) : 0;
}

bool TTCPSocket::writeData(QByteArray data) { return writeFrom(data.constData(), size_t(data.size())); }

bool TTCPSocket::connected() { return fConnected.load(); }

bool TTCPSocket::checkForDataOnSource(int ms) { return isDataOnSource(ms); }

QString TTCPSocket::peerIp() { return QString::fromStdString(peerIpText()); }

QString TTCPSocket::localIp() { return QString::fromStdString(localIpText()); }

}  // namespace network
