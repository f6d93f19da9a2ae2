// What a local process sends on an IPC channel: the one-word handshake, then frames of message records (zlib,
// no key) read by the framed transport's input worker. The first byte's bit 0 instead hands the rest to the
// run-program request reader of the session agent, request after request as they follow each other.
#include <QtEndian>

#include <cstdlib>

#include "foundation/message.h"
#include "tests/fuzz/fuzz_support.h"
#include "transport/io_synchronizer.h"
#include "transport/ipc_manager.h"
#include "transport/msg_transport.h"
#include "transport/run_program_request.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

namespace {

class TInputPass : public TMsgTransportThread::TInputDataThread {
 public:
  using TInputDataThread::TInputDataThread;
  void runHere() { run(); }
};

void runProgramRequests(QByteArray buffer) {
  for (;;) {
    const qsizetype before = buffer.size();
    runprogram::TRequest request;
    QString why;
    const auto result = runprogram::takeRequest(buffer, request, &why);
    if (result != runprogram::TReadResult::Ready) {
      // A request not taken leaves the buffer alone.
      if (buffer.size() != before) abort();
      return;
    }
    if (buffer.size() >= before) abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  if (data[0] & 1) {
    runProgramRequests(rest);
    return 0;
  }
  fuzzsupport::TFeedStream stream(rest);
  int word = 0;
  if (!stream.readInt32(word, true) || word != TIpcManager::kHandshakeValue) return 0;
  TIOSynchronizer sync;
  TMsgTransportThread::TTiming timing;
  TInputPass input(stream, sync, 0, false, timing, nullptr);
  input.runHere();
  int code = 0;
  QByteArray payload;
  while (input.takeRecord(code, payload)) {
    TMyMessage message;
    message.unSerialize(payload);
  }
  return 0;
}
