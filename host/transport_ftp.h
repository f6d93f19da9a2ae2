#pragma once
// The host's side of one file-transfer channel as the connection dispatch sees it. The channel itself lives in
// a library above the host service, which hands its entry in through setChannel before connections arrive (the
// executable does this at start). Without one the channel is not available and closes at once.
#include <functional>

class THostSession;
class THostSessionMode;
namespace network {
class TTCPSocket;
}

class TTransportFtp {
 public:
  // Runs one whole file-transfer channel on the calling thread and returns when it has ended. `mode` is the
  // channel's session mode, listed by the dispatch's hold for the whole connection: the channel ends when it
  // closes and registers no mode of its own.
  using TChannel = std::function<void(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode)>;
  // Set once, before any connection is accepted.
  static void setChannel(TChannel channel);

  TTransportFtp();
  // Runs the channel to its end; the caller then closes the socket.
  void process(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode);

 private:
  static TChannel& channel();
};
