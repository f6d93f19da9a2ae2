// A proxy's replies while a tunnel is opened: HTTP CONNECT and the SOCKS 4 and 5 replies, fed in the exact
// pieces the tunnel reads. The first byte picks the parser.
#include <cstdlib>
#include <memory>

#include "tests/fuzz/fuzz_support.h"
#include "transport/proxy_tunnel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::unique_ptr<network::proxy::TReplyParser> parser;
  switch (data[0] % 5) {
    case 0: parser = std::make_unique<network::proxy::THttpConnectReplyParser>(); break;
    case 1: parser = std::make_unique<network::proxy::TSocks4ReplyParser>(); break;
    case 2: parser = std::make_unique<network::proxy::TSocks5MethodReplyParser>(data[0] & 8); break;
    case 3: parser = std::make_unique<network::proxy::TSocks5AuthReplyParser>(); break;
    default: parser = std::make_unique<network::proxy::TSocks5ConnectReplyParser>(); break;
  }
  size_t pos = 1;
  size_t fed = 0;
  while (pos < size && parser->status() == network::proxy::TReplyParser::Status::NeedMore) {
    const size_t want = parser->needed();
    if (want == 0) abort();
    const size_t n = std::min(want, size - pos);
    const size_t took = parser->feed(data + pos, n);
    if (took != n) abort();
    pos += took;
    // A reply of unbounded length is a proxy that never ends it.
    if ((fed += took) > network::proxy::THttpConnectReplyParser::kMaxReplyBytes + 1024) abort();
  }
  return 0;
}
