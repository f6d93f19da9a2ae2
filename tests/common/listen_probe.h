#pragma once
// Whether the addresses a host offers a viewer (its windows, or what it tells the Internet-ID server) are ones the
// host really answers on. Header only: the includer links the transport layer.
#include <QString>
#include <QStringList>
#include <QTcpSocket>

#include "transport/listen_addresses.h"
#include "transport/tcp_server.h"

namespace testsupport {

// The addresses of `offered` on which a listener made as the host makes its own does not take a connection. Each is
// one of this machine's own addresses, so the tries never leave it.
inline QStringList addressesNobodyListensOn(const QStringList& offered) {
  // The kernel completes a connection to a listening socket by itself: nothing needs to accept it.
  constexpr int kConnectWaitMs = 20000;
  network::TTcpServer listener(0, network::kListenOnIPv6);
  QStringList nobody;
  for (const QString& address : offered) {
    QTcpSocket probe;
    probe.connectToHost(address, listener.localPort());
    if (!probe.waitForConnected(kConnectWaitMs)) nobody << address;
  }
  return nobody;
}

}  // namespace testsupport
