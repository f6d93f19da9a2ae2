// The first bytes of a viewer connection and what follows them before a channel opens: the preamble (version,
// unused word, kind, id line), then the session proof for a channel of a live session, or the IP-check record
// for kind 22. The first byte is the piece size the preamble parser is fed in; the rest is the stream.
#include <cstdlib>

#include "host/connection_preamble.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/host_session.h"
#include "host/internet_id_manager.h"
#include "host/logon_throttle.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

THostModule* gModule = nullptr;
THostSession* gSession = nullptr;
TLogonThrottle* gThrottle = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  gThrottle = new TLogonThrottle();
  gThrottle->setClock([] { return qint64(1000000); });
  gModule = new THostModule();
  gModule->fThrottle = gThrottle;
  gSession = new THostSession();
  gSession->setKeyHandle(fuzzsupport::keyHandle());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const qsizetype step = data[0] % 16 + 1;
  const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

  // Fed in pieces: the parser never takes more than offered, never stalls while it needs more, and never reads
  // past its part.
  TConnectionPreambleParser pieces;
  qsizetype pos = 0;
  while (pos < stream.size() && pieces.state() == TConnectionPreambleParser::TState::NeedMore) {
    const qsizetype offered = std::min(step, stream.size() - pos);
    const qsizetype took = pieces.feed(stream.constData() + pos, offered);
    if (took < 0 || took > offered) abort();
    if (took == 0 && pieces.state() == TConnectionPreambleParser::TState::NeedMore) abort();
    pos += took;
  }

  // From a blocking stream the same bytes give the same preamble and leave the same bytes for the channel.
  fuzzsupport::TFeedStream socket(stream);
  TConnectionPreambleParser blocking;
  const bool read = blocking.readFrom(socket);
  if (read) {
    if (blocking.state() != pieces.state() || stream.size() - socket.remaining() != pos) abort();
    if (blocking.channelKind() != pieces.channelKind() || blocking.sessionId() != pieces.sessionId()) abort();
  }
  if (!read || blocking.state() != TConnectionPreambleParser::TState::Complete) return 0;

  gThrottle->clear();
  if (blocking.channelKind() == TChannelKind::IpCheck) {
    gModule->transportCheckIp(socket);
    TInternetIdManager& manager = TGlobalHost::fInternetIdManager;
    QMutexLocker locker(&manager.fMutex);
    if (manager.fIpCheckMap.size() > THostModule::kMaxIpCheckEntries) abort();
    qint64 textBytes = 0;
    for (auto it = manager.fIpCheckMap.cbegin(); it != manager.fIpCheckMap.cend(); ++it)
      textBytes += qint64(it.key().size() + it.value().size()) * 2;
    if (textBytes > THostModule::kMaxIpCheckMapBytes) abort();
    return 0;
  }
  gModule->proveSession(socket, gSession, blocking.protocolVersion(), QStringLiteral("fuzz-source"));
  return 0;
}
