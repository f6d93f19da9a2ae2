#include "host/transport_screen.h"

#include <utility>

#include "foundation/simple_log.h"

TTransportScreen::TChannel& TTransportScreen::channel() {
  static TChannel value;
  return value;
}

void TTransportScreen::setChannel(TChannel value) { channel() = std::move(value); }

TTransportScreen::TTransportScreen() = default;

void TTransportScreen::process(network::TTCPSocket& socket, THostSession* session) {
  if (!channel()) {
    TSimpleLogTech::log("TTransportScreen::process: the remote screen is not available in this build");
    return;
  }
  channel()(socket, session);
}
