/*
 * Proxy settings held as XML: resetDefault sets the defaults under the mutex, serializeToNode and
 * unSerializeFromNode write and read each field, and loadFromBase64 parses a whole settings text.
 * The password never goes out in clear text; it is encrypted with the simple key and encoded
 * through DataToBase64 into password_enc. applyProxySettingsToSocket loads a text, copies the
 * result into the socket's proxy parameters and returns a short label for it.
 */
#include "transport/proxy_settings.h"

#include "foundation/encryption.h"
#include "foundation/hash_utils.h"
#include "transport/tcp_socket_base.h"

namespace {

constexpr int kDefaultPort = 8080;
// Valid proxy types are 0 to 3, one for each name in kTypeNames.
constexpr int kMaxProxyType = 3;

}  // namespace

TProxySettings::TProxySettings() { XmlRootName = QStringLiteral("proxy_settings"); }

void TProxySettings::resetDefault() {
  QMutexLocker locker(&fMutex);
  use_proxy = false;
  proxy_type = 0;
  host.clear();
  port = kDefaultPort;
  need_auth = false;
  ntml_auth = false;
  username.clear();
  password.clear();
  domain.clear();
}

void TProxySettings::serializeToNode(QDomElement& el) {
  writeBoolNodeValue(el, QStringLiteral("use_proxy"), use_proxy);
  writeInt32NodeValue(el, QStringLiteral("proxy_type"), proxy_type);
  writeStringNodeValue(el, QStringLiteral("host"), host);
  writeInt32NodeValue(el, QStringLiteral("port"), port);
  writeBoolNodeValue(el, QStringLiteral("need_auth"), need_auth);
  writeBoolNodeValue(el, QStringLiteral("ntml_auth"), ntml_auth);
  writeStringNodeValue(el, QStringLiteral("username"), username);
  // The clear-text element stays for readers that expect it, always empty.
  writeStringNodeValue(el, QStringLiteral("password"), QString());
  QString sealed;
  if (!password.isEmpty()) {
    QByteArray block;
    if (TMyEncryptionQt::encryptStrUtf16(TMyEncryption::simpleEncKeyHandle(), password, block))
      sealed = THashUtils::DataToBase64(block);
  }
  writeStringNodeValue(el, QStringLiteral("password_enc"), sealed);
  writeStringNodeValue(el, QStringLiteral("domain"), domain);
}

void TProxySettings::unSerializeFromNode(QDomElement& el) {
  use_proxy = readBoolNodeValue(el, QStringLiteral("use_proxy"), false);
  proxy_type = readInt32NodeValue(el, QStringLiteral("proxy_type"), 0);
  // An out-of-range type, such as 7 or -1, falls back to 0.
  if (proxy_type < 0 || proxy_type > kMaxProxyType) proxy_type = 0;
  host = readStringNodeValue(el, QStringLiteral("host"), QString()).trimmed();
  port = readInt32NodeValue(el, QStringLiteral("port"), kDefaultPort);
  // A port such as 0 or 70000 falls back to 8080.
  if (port < 1 || port > 65535) port = kDefaultPort;
  need_auth = readBoolNodeValue(el, QStringLiteral("need_auth"), false);
  ntml_auth = readBoolNodeValue(el, QStringLiteral("ntml_auth"), false);
  username = readStringNodeValue(el, QStringLiteral("username"), QString());
  // Cleared first, so a missing password_enc, or one that fails to decrypt, leaves the password
  // empty instead of keeping an earlier value.
  password.clear();
  const QString sealed = readStringNodeValue(el, QStringLiteral("password_enc"), QString()).trimmed();
  if (!sealed.isEmpty()) {
    QByteArray block = THashUtils::Base64ToData(sealed);
    QString plain;
    if (TMyEncryptionQt::decryptStrUtf16(TMyEncryption::simpleEncKeyHandle(), block, plain)) password = plain;
  }
  domain = readStringNodeValue(el, QStringLiteral("domain"), QString());
}

bool TProxySettings::loadFromBase64(const QString& text) {
  // Resetting first means an empty text leaves only defaults; the second reset also drops whatever
  // a failed parse may have set.
  resetDefault();
  QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  if (!unSerializeFromBase64(trimmed)) {
    resetDefault();
    return false;
  }
  return true;
}

QString applyProxySettingsToSocket(network::TTcpSocketBase& socket, const QString& text) {
  TProxySettings settings;
  // A failed load or a disabled proxy clears the socket's proxy and returns an empty label.
  if (!settings.loadFromBase64(text) || !settings.use_proxy) {
    socket.fProxy.reset();
    return QString();
  }
  network::TProxyParams params;
  params.type = settings.proxy_type;
  params.host = settings.host.toUtf8().toStdString();
  params.port = static_cast<uint16_t>(settings.port);
  // Authentication is used only when it is asked for and a username is present.
  params.useAuth = settings.need_auth && !settings.username.isEmpty();
  params.username = settings.username.toUtf8().toStdString();
  params.password = settings.password.toUtf8().toStdString();
  socket.fProxy = params;

  static const char* const kTypeNames[] = {"HTTP", "SOCKS4", "SOCKS4A", "SOCKS5"};
  // This check keeps the array index in range.
  const QString typeName = (settings.proxy_type >= 0 && settings.proxy_type <= kMaxProxyType)
                               ? QString::fromLatin1(kTypeNames[settings.proxy_type])
                               : QStringLiteral("?");
  // For example, type 3 with host h and port 1080 gives "SOCKS5 h:1080".
  return typeName + QLatin1Char(' ') + settings.host + QLatin1Char(':') + QString::number(settings.port);
}
