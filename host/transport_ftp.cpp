/*
 * Keeps the one installed file-transfer entry in a function-local static built on first use. Each
 * channel runs through that entry, or, when none is set, the call logs and returns at once.
 */
#include "host/transport_ftp.h"

#include <utility>

#include "foundation/simple_log.h"

TTransportFtp::TChannel& TTransportFtp::channel() {
  static TChannel value;
  return value;
}

void TTransportFtp::setChannel(TChannel value) { channel() = std::move(value); }

TTransportFtp::TTransportFtp() = default;

void TTransportFtp::process(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode) {
  if (!channel()) {
    TSimpleLogTech::log("TTransportFtp::process: file transfer is not available in this build");
    return;
  }
  channel()(socket, session, mode);
}
