// The command channel after its session proof: a request block behind its length, sealed with the session key,
// served as the host serves it (the command runs, keep-alives and the reply go out, the acknowledgement is read).
// The first byte's bit 0 instead hands the rest straight to the payload parser, which a sealed block only
// reaches with the key.
#include <cstdlib>

#include "host/host_cmd_processor_thread.h"
#include "host/host_session.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

THostSession* gSession = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  gSession = new THostSession();
  gSession->setKeyHandle(fuzzsupport::keyHandle());
  gSession->r_version.version = THostCmdProcessorThread::kAckViewerVersion;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  if (data[0] & 1) {
    THostCmdProcessorThread::TRequest request;
    THostCmdProcessorThread::parsePayload(rest, request);
    return 0;
  }
  fuzzsupport::TFeedStream stream(rest);
  THostCmdProcessorThread::TTimings timings;
  timings.keepAliveMs = 1;
  timings.oldViewerWaitMs = 0;
  THostCmdProcessorThread::serve(stream, gSession, timings);
  return 0;
}
