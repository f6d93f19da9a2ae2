// The logon messages inside the TLS transport: the peer's turns are read as the transport reads them for a
// logon (its own message cap) and each message goes, in order, through the logon's dispatch until the logon
// ends; no password check may be left reserved when it does. The host accepts the single
// password and the user list; the user is never asked. Passwords are hashed by a cheap stand-in of the same
// form (128 hex digits), so the time goes to the logon's parsing and dispatch rather than to scrypt.
#include <QCryptographicHash>

#include <cstdlib>

#include "foundation/message.h"
#include "host/auth_protocol.h"
#include "host/host_opt.h"
#include "host/logon_throttle.h"
#include "tests/fuzz/fuzz_support.h"
#include "transport/openssl_msg_transport.h"

namespace {

TLogonThrottle* gThrottle = nullptr;
THostOptSecurity* gSecurity = nullptr;

bool standInHash(const QString& password, QString& hash) {
  hash = QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha512).toHex());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  gThrottle = new TLogonThrottle();
  gThrottle->setClock([] { return qint64(1000000); });
  gSecurity = new THostOptSecurity();
  gSecurity->auth_kind = int(THostOptSecurity::akSinglePassword | THostOptSecurity::akUserList);
  standInHash(QStringLiteral("correct horse"), gSecurity->pwd_hash);
  gSecurity->user_permissions_ask = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::TFeedStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  gThrottle->clear();
  TAuthProtocol logon;
  logon.fThrottle = gThrottle;
  logon.fPeerIp = QStringLiteral("fuzz");
  logon.fSessionId = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
  logon.fSecurity.assign(*gSecurity);
  logon.fCustomServerWaitMs = 0;
  logon.fHashPassword = standInHash;
  for (;;) {
    int command = 0;
    QList<QByteArray> messages;
    const auto status =
        TOpenSSLMsgTransportThread::readTurn(stream, command, messages, TAuthProtocol::kMaxLogonMessageBytes);
    for (const QByteArray& bytes : messages) {
      if (bytes.size() > TAuthProtocol::kMaxLogonMessageBytes) abort();
      TMyMessage message;
      message.unSerialize(bytes);
      if (!logon.processMessage(message)) return 0;
    }
    if (status != TOpenSSLMsgTransportThread::TTurnStatus::Ok || !stream.connected()) break;
  }
  // The logon ends after three failed checks, below the back-off: with every reservation ended (failure,
  // success or cancelled) the source may check again at once.
  qint64 waitMs = 0;
  if (!gThrottle->tryReserve(QStringLiteral("fuzz"), waitMs)) abort();
  return 0;
}
