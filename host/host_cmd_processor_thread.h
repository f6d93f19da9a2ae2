#pragma once
// The command channel as the connection dispatch reaches it. This build serves no commands yet: a command
// connection is logged and closed.
class THostSession;
namespace network {
class TTCPSocket;
}

class THostCmdProcessorThread {
 public:
  // Serves one command on the connection's thread; returns when the connection is done (the caller closes it).
  static void doTransportCmd(network::TTCPSocket& socket, THostSession* session);
};
