// The TLS message transport's receive side: the peer's turns (command, then a batch of length-prefixed
// messages) read from a stream that holds the input, turn after turn until one fails or the stream ends. An odd
// input length reads with the logon's own message cap, an even one with the transport's default.
#include <cstdlib>

#include "foundation/message.h"
#include "host/auth_protocol.h"
#include "tests/fuzz/fuzz_support.h"
#include "transport/openssl_msg_transport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TFeedStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  const qint64 cap =
      size % 2 ? TAuthProtocol::kMaxLogonMessageBytes : TOpenSSLMsgTransportThread::kMaxMessageBytes;
  for (;;) {
    int command = 0;
    QList<QByteArray> messages;
    const auto status = TOpenSSLMsgTransportThread::readTurn(stream, command, messages, cap);
    if (messages.size() > TOpenSSLMsgTransportThread::kMaxBatchMessages) abort();
    for (const QByteArray& bytes : messages) {
      if (bytes.size() > cap) abort();
      TMyMessage message;
      message.unSerialize(bytes);
    }
    if (status != TOpenSSLMsgTransportThread::TTurnStatus::Ok || !stream.connected()) break;
  }
  return 0;
}
