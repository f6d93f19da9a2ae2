// The message record in every form a peer can hand us: the plain document, the binary envelope, the
// compressed document and base64 text.
#include <QString>

#include "foundation/message.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray in(reinterpret_cast<const char*>(data), qsizetype(size));
  {
    TMyMessage plain;
    plain.unSerialize(in);
    QByteArray again;
    plain.serialize(again);
  }
  {
    TMyMessage envelope;
    envelope.fBinaryEnvelope = true;
    envelope.unSerialize(in);
  }
  {
    TMyMessage compressed;
    compressed.fCompress = true;
    compressed.unSerialize(in);
  }
  {
    TMyMessage text;
    QString base64 = QString::fromLatin1(in);
    text.unSerializeFromBase64(base64);
  }
  return 0;
}
