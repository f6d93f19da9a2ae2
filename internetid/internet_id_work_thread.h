#pragma once
// One relay link for one viewer the Internet-ID server announced: the host identifies itself to the relay, reads
// the viewer's version record and lookup key, answers with its local addresses and the IP-check value stored for
// the key, and then hands the socket to the host service's connection handler, which runs on this thread exactly
// as for a viewer that connected directly.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

#include "host/internet_id_manager.h"
#include "host/peer_limits.h"

namespace network {
class TIOHandlerQt;
class TTCPSocket;
}

class TInternetIdWorkThread : public TInternetIdLinkThread {
  Q_OBJECT
 public:
  // Each relay holds a thread and a connection for the viewer's whole visit; a server that announces viewers
  // without end must not exhaust the host. Above TInternetIdManager::kMaxRelayLinks: the links whose viewers
  // proved themselves and those closed for newer ones that are still ending.
  static constexpr int kMaxRelayThreads = 48;
  static constexpr int kConnectTimeoutMs = 7000;
  static constexpr int kAlternatePort = 443;
  // Viewers older than this build are not served through a relay.
  static constexpr int kMinViewerVersion = 70000;

  // A new relay thread, counted against kMaxRelayThreads until its run ends, with a place among the relay links
  // (which may be taken from a link that has not logged on: that one is ended); null when the cap is reached or
  // no place can be had. It is started through TInternetIdManager::startRelay, which owns it from then on.
  static TInternetIdWorkThread* create(TInternetIdManager& manager, bool publicServer, QString relayAddress,
                                       int port, QString pinHash);
  // Relay threads counted now.
  static int runningCount();

  ~TInternetIdWorkThread() override;

  // The addresses the host listens on, told to the server to pass to viewers as the direct ones.
  static QStringList getLocalIpAddressList();
  // The relay's key of a viewer as the relayed socket carries it (the relay's address and its lookup key): the
  // host counts that viewer's connections and failures under it, never under the relay's address alone.
  static QString relaySourceKey(const QString& relayAddress, const QString& lookupKey);
  // What the relay sends after the host's first frame, up to the host's IP-check answer: the viewer's logon
  // (refused below kMinViewerVersion), one more message, the lookup key; then our addresses, the relay's word
  // and the value `manager` holds for the key. True when the stream may be handed over.
  static bool exchange(network::TIOHandlerQt& stream, TInternetIdManager& manager, const QString& relayAddress,
                       QString& lookupKey);

  bool fPublicServer = false;
  QString fRelayAddress;
  int fPort = 0;
  QString fPinHash;
  // Set by the creator before the start.
  QString fProxyText;
  // Tests shorten the connection limit.
  int fConnectTimeoutMs = kConnectTimeoutMs;

 protected:
  void run() override;

 private:
  TInternetIdWorkThread(TInternetIdManager& manager, bool publicServer, QString relayAddress, int port,
                        QString pinHash);
  void releaseSlot();
  // A new socket in `socket`; false, with one log line, when its thread could not be started.
  bool makeSocket(std::unique_ptr<network::TTCPSocket>& socket);

  TInternetIdManager& fManager;
  bool fCounted = true;
  // Given up when the relayed viewer proves itself (by the connection handler) or the run ends.
  std::optional<TUnauthenticatedConnections::TPlace> fPlace;
};
