#pragma once
// A port nobody listens on right now and no other test has been given, for a program under test to listen on.
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

#include "tests/common/reservation.h"

namespace testsupport {

// Taken below the kernel's ephemeral range (32768 and up): a port the kernel hands out is also the source port of
// other outgoing loopback connections (other tests', or a benchmark's own viewers still in TIME_WAIT), which then
// kept the program from binding it.
inline int freePort() {
  constexpr int kFirst = 20000;
  constexpr int kCount = 12000;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const int port = kFirst + int(QRandomGenerator::global()->bounded(kCount));
    // Reserved first: two tests probing at once would both find the same port free.
    if (!reservePortForThisProcess(port)) continue;
    QTcpServer probe;
    if (probe.listen(QHostAddress::AnyIPv4, quint16(port))) return port;
  }
  return 0;
}

}  // namespace testsupport
