#pragma once
// Where a viewer can reach this host directly: the addresses the windows offer the person to pass on.
#include <QStringList>

namespace network {

// The host's listener takes IPv4 connections on every address of the machine, and no IPv6 ones.
inline constexpr bool kListenOnIPv6 = false;

// This machine's IPv4 addresses, loopback left out (of no use to a viewer elsewhere): the addresses the listener
// answers on, and no other.
QStringList listenAddresses();

}  // namespace network
