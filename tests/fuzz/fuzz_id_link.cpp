// The Internet-ID server's bytes: the first byte picks the control link's message frames (fed in pieces to the
// frame parser, each body read as a message record) or the relay's exchange as the relay plays it to the host.
#include <cstdlib>

#include "foundation/message.h"
#include "host/internet_id_manager.h"
#include "internetid/internet_id_wire.h"
#include "internetid/internet_id_work_thread.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  if (data[0] & 1) {
    static TInternetIdManager manager;
    {
      QMutexLocker locker(&manager.fMutex);
      manager.fIpCheckMap.insert(QStringLiteral("k"), QStringLiteral("v"));
    }
    fuzzsupport::TFeedStream stream(QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1)));
    QString key;
    TInternetIdWorkThread::exchange(stream, manager, QStringLiteral("fuzz"), key);
    if (key.size() * 2 > internetid::kMaxRelayKeyBytes + 1) abort();
    return 0;
  }
  fuzzsupport::TChunker chunks(data + 1, size - 1);
  internetid::TIdFrameParser parser;
  while (!chunks.done()) {
    const QByteArray piece = chunks.next();
    qsizetype pos = 0;
    while (pos < piece.size()) {
      const qsizetype took = parser.feed(piece.constData() + pos, piece.size() - pos);
      pos += took;
      if (parser.state() == internetid::TIdFrameParser::TState::LengthRefused) return 0;
      if (parser.state() == internetid::TIdFrameParser::TState::Complete) {
        if (parser.body().size() != parser.length() || parser.length() > internetid::kMaxIdFrameBytes) abort();
        TMyMessage message;
        message.unSerialize(parser.body());
        parser = internetid::TIdFrameParser();
      } else if (took == 0) {
        abort();
      }
    }
  }
  return 0;
}
