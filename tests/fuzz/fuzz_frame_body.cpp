// The framed transport's frame bodies and record buffers. The first byte picks the codec (bit 0: zstd) and
// whether the body is sealed with the session key (bit 1); the rest is the body.
#include <cstdlib>

#include "foundation/message.h"
#include "tests/fuzz/fuzz_support.h"
#include "transport/msg_transport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

namespace {

// Takes every whole record; a buffer that checks out must be used up to its last byte.
void drainRecords(QByteArray buffer) {
  const bool whole = TMsgTransportThread::checkRecords(buffer);
  int code = 0;
  QByteArray payload;
  while (TMsgTransportThread::readMessage(code, payload, buffer)) {
    if (payload.size() > TMsgTransportThread::kMaxRecordPayloadBytes) abort();
    TMyMessage message;
    message.unSerialize(payload);
  }
  if (whole && !buffer.isEmpty()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool zstd = data[0] & 1;
  const unsigned key = (data[0] & 2) ? fuzzsupport::keyHandle() : 0;
  const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  QByteArray records;
  const auto status = TMsgTransportThread::decodeFrameBody(body, zstd, key, records);
  if (status == TMsgTransportThread::TFrameStatus::Ok) {
    // An opened frame is only handed on when it holds whole records.
    if (!TMsgTransportThread::checkRecords(records)) abort();
    drainRecords(records);
  }
  drainRecords(body);
  return 0;
}
