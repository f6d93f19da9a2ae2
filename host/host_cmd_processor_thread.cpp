#include "host/host_cmd_processor_thread.h"

#include "foundation/simple_log.h"

void THostCmdProcessorThread::doTransportCmd(network::TTCPSocket& socket, THostSession* session) {
  TSimpleLogTech::log("THostCmdProcessorThread::doTransportCmd: the command channel is not available in this build");
}
