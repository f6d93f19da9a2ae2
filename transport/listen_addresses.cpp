#include "transport/listen_addresses.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace network {

QStringList listenAddresses() {
  // An IPv6 address offered while nothing listens on it sends the viewer nowhere.
  static_assert(!kListenOnIPv6, "a listener on IPv6 makes its addresses (with their scope) worth offering too");
  QStringList addresses;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) addresses << address.toString();
  }
  return addresses;
}

}  // namespace network
