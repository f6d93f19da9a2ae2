// The framed transport's receive side as it runs: the input worker reads frame headers and bodies from a stream
// that holds the input and then ends, and the records it keeps are taken as the owner takes them. The first byte
// picks the codec (bit 0: zstd) and the session key (bit 1).
#include <cstdlib>

#include "foundation/message.h"
#include "tests/fuzz/fuzz_support.h"
#include "transport/io_synchronizer.h"
#include "transport/msg_transport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

namespace {

// Runs the worker's loop on the calling thread, so one input is one deterministic pass.
class TInputPass : public TMsgTransportThread::TInputDataThread {
 public:
  using TInputDataThread::TInputDataThread;
  void runHere() { run(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool zstd = data[0] & 1;
  const unsigned key = (data[0] & 2) ? fuzzsupport::keyHandle() : 0;
  fuzzsupport::TFeedStream stream(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
  TIOSynchronizer sync;
  TMsgTransportThread::TTiming timing;
  TInputPass input(stream, sync, key, zstd, timing, nullptr);
  input.runHere();
  int code = 0;
  QByteArray payload;
  while (input.takeRecord(code, payload)) {
    if (payload.size() > TMsgTransportThread::kMaxRecordPayloadBytes) abort();
    TMyMessage message;
    message.unSerialize(payload);
  }
  return 0;
}
