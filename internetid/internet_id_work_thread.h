#pragma once
// One relay link for one viewer the Internet-ID server announced: the host identifies itself to the relay, reads
// the viewer's version record and lookup key, answers with its local addresses and the IP-check value stored for
// the key, and then hands the socket to the host service's connection handler, which runs on this thread exactly
// as for a viewer that connected directly.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class TInternetIdManager;
namespace network {
class TTCPSocket;
}

class TInternetIdWorkThread : public QThread {
  Q_OBJECT
 public:
  // Each relay holds a thread and a connection for the viewer's whole visit; a server that announces viewers
  // without end must not exhaust the host.
  static constexpr int kMaxRelayThreads = 32;
  static constexpr int kConnectTimeoutMs = 7000;
  static constexpr int kAlternatePort = 443;
  // Viewers older than this build are not served through a relay.
  static constexpr int kMinViewerVersion = 70000;

  // A new relay thread, counted against kMaxRelayThreads until its run ends; null when the cap is reached.
  static TInternetIdWorkThread* create(TInternetIdManager& manager, bool publicServer, QString relayAddress,
                                       int port, QString pinHash);
  // Relay threads counted now.
  static int runningCount();

  ~TInternetIdWorkThread() override;

  // Every address of this machine but loopback: IPv4 first, then IPv6 without scope, in interface order.
  static QStringList getLocalIpAddressList();
  // Whom a relayed viewer's failed logons are counted under: the relay's own key for that viewer.
  static QString relaySourceKey(const QString& relayAddress, const QString& lookupKey);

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
  // Steps 5 to 12 of the exchange; true when the socket may be handed over.
  bool exchange(network::TTCPSocket& socket, QString& lookupKey);
  void releaseSlot();

  TInternetIdManager& fManager;
  bool fCounted = true;
};
