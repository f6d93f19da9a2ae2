#pragma once
// The proxy of the outgoing Internet-ID connections as one stored record, and its hand-over to a socket.
#include <QDomElement>
#include <QString>

#include "foundation/xml_base.h"

namespace network {
class TTcpSocketBase;
}

class TProxySettings : public TMyXmlBase {
 public:
  TProxySettings();

  void resetDefault() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;
  // Defaults first; false (defaults kept) for an empty text.
  bool loadFromBase64(const QString& text);

  bool use_proxy = false;
  int proxy_type = 0;  // 0 HTTP, 1 SOCKS4, 2 SOCKS4A, 3 SOCKS5
  QString host;
  int port = 8080;
  bool need_auth = false;
  bool ntml_auth = false;  // carried through, used by nothing
  QString username;
  // Plain text in memory only; stored encrypted with the built-in key as "password_enc".
  QString password;
  QString domain;  // carried through, used by nothing
};

// Sets (or clears) the socket's proxy from a stored record's Base64 text; returns "TYPE host:port" when a proxy
// is set, else an empty string.
QString applyProxySettingsToSocket(network::TTcpSocketBase& socket, const QString& text);
