// The command channel after its session proof: a request block behind its length, sealed with the session key,
// served as the host serves it (the command runs, keep-alives and the reply go out, the acknowledgement is read).
// The first byte's bit 0 instead hands the rest straight to the payload parser, which a sealed block only
// reaches with the key; its bit 1 narrows the shared inflation budget to 64 KiB, as if other connections held
// the rest. Whatever happens, the request gives all of its share back.
#include <cstdlib>

#include "host/global_host.h"
#include "host/host_cmd_processor_thread.h"
#include "host/host_session.h"
#include "host/peer_limits.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

THostSession* gSession = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  gSession = new THostSession();
  gSession->setKeyHandle(fuzzsupport::keyHandle());
  gSession->r_version.version = THostCmdProcessorThread::kAckViewerVersion;
  // Requests are served only for a session still listed.
  gSession->fId = QStringLiteral("{fuzz-session}");
  TGlobalHost::fSessionManager.addSession(*gSession);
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
  TByteBudget& budget = THostCmdProcessorThread::inflateBudget();
  budget.setCapacity((data[0] & 2) ? 64 * 1024 : THostCmdProcessorThread::kMaxInflatedBytesTogether);
  THostCmdProcessorThread::serve(stream, gSession, timings);
  if (budget.used() != 0) abort();
  return 0;
}
