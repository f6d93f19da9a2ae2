// The logon messages inside the TLS transport: the peer's turns are read as the transport reads them for a
// logon (its own message cap) and each message goes, in order, through the logon's dispatch until the logon
// ends; no password check may be left reserved when it does, and a logon that would be let in carries the rights
// of the check that passed for the user it named (logon_rights_witness.h). The host accepts the single
// password, the user list and a custom server that answers at once; the user is never asked. A phrase "@latest"
// or "@earlier" stands for a phrase the server was given. Passwords are hashed by a cheap stand-in of the same
// form (128 hex digits), so the time goes to the logon's parsing and dispatch rather than to scrypt.
#include <cstdio>
#include <cstdlib>

#include "foundation/message.h"
#include "foundation/simple_log.h"
#include "host/auth_protocol.h"
#include "host/custom_server_services.h"
#include "host/host_opt.h"
#include "host/logon_throttle.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/host/logon_rights_witness.h"
#include "transport/openssl_msg_transport.h"

namespace {

constexpr uint32_t kKinds =
    THostOptSecurity::akSinglePassword | THostOptSecurity::akUserList | THostOptSecurity::akCustomServer;

TLogonThrottle* gThrottle = nullptr;
THostOptSecurity* gSecurity = nullptr;
logonrights::TServerRecord* gServer = nullptr;

bool standInHash(const QString& password, QString& hash) {
  hash = logonrights::standInHash(password);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  gThrottle = new TLogonThrottle();
  gThrottle->setClock([] { return qint64(1000000); });
  gSecurity = new THostOptSecurity();
  logonrights::setUpSecurity(*gSecurity, kKinds);
  gServer = new logonrights::TServerRecord();
  TCustomServerServices::setContextFactory(
      [](bool) { return std::make_unique<logonrights::TInstantContext>(*gServer); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TFeedStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  gThrottle->clear();
  *gServer = logonrights::TServerRecord();
  TAuthProtocol logon;
  logon.fThrottle = gThrottle;
  logon.fPeerIp = QStringLiteral("fuzz");
  logon.fSessionId = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
  logon.fSecurity.assign(*gSecurity);
  // The custom server here answers at once: the wait is never used up.
  logon.fCustomServerWaitMs = 60000;
  logon.fHashPassword = standInHash;
  logonrights::TWitness witness(logon, *gServer, kKinds);
  bool ended = false;
  for (;;) {
    int command = 0;
    QList<QByteArray> messages;
    const auto status =
        TOpenSSLMsgTransportThread::readTurn(stream, command, messages, TAuthProtocol::kMaxLogonMessageBytes);
    for (const QByteArray& bytes : messages) {
      if (bytes.size() > TAuthProtocol::kMaxLogonMessageBytes) abort();
      TMyMessage message;
      message.unSerialize(bytes);
      if (!witness.give(message)) {
        ended = true;
        break;
      }
    }
    if (ended || status != TOpenSSLMsgTransportThread::TTurnStatus::Ok || !stream.connected()) break;
  }
  witness.judgeEnd();
  if (!witness.fault.isEmpty()) {
    std::fprintf(stderr, "logon rights: %s\n", witness.fault.toUtf8().constData());
    abort();
  }
  if (ended) return 0;
  // The logon ends after three failed checks, below the back-off: with every reservation ended (failure,
  // success or cancelled) the source may check again at once.
  qint64 waitMs = 0;
  if (!gThrottle->tryReserve(QStringLiteral("fuzz"), waitMs)) abort();
  return 0;
}
