// The screen channel's byte parsers: viewer commands (selector bit 0 clear) and work-process items (set), read
// as a stream of commands cut into pieces at the offset the second byte gives, checked against the whole read.
// Also the whole-record chunking of a frame and the input-event filter on the same bytes.
#include <cstdlib>

#include "screen/screen_wire.h"

namespace {

template <class Parser>
void compareWholeAndSplit(const QByteArray& input, qsizetype split) {
  Parser whole;
  Parser pieces;
  const qsizetype wholeTaken = whole.feed(input);
  qsizetype taken = pieces.feed(input.left(split));
  if (taken == split) taken += pieces.feed(input.mid(split));
  if (whole.done() != pieces.done() || whole.refused() != pieces.refused()) std::abort();
  if (whole.done() && (wholeTaken != taken || whole.payload() != pieces.payload())) std::abort();
  if (whole.bytesWanted() != pieces.bytesWanted()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const QByteArray rest(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
  const qsizetype split = rest.isEmpty() ? 0 : qsizetype(data[1]) % (rest.size() + 1);
  if (data[0] & 1) {
    compareWholeAndSplit<screenwire::TWorkItemParser>(rest, split);
  } else {
    compareWholeAndSplit<screenwire::TViewerCommandParser>(rest, split);
  }
  QByteArray joined;
  for (const QByteArray& chunk : screenwire::splitFrame(rest, 64)) joined += chunk;
  if (joined != rest) std::abort();
  unsigned flags = 0;
  screenwire::filterEvents(rest, (data[0] & 2) != 0, flags);
  return 0;
}
