#pragma once
// The Internet-ID client as the host service reaches it: the options it is given, the start of its control
// connection, the relayed viewer sockets it hands over and the IP-check map. This build has no ID-server client
// yet: the manager keeps its options and map, and startIdConnection connects nowhere.
#include <QMap>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include "host/host_opt.h"

namespace network {
class TTCPSocket;
}

class TInternetIdManager : public QObject {
  Q_OBJECT
 public:
  explicit TInternetIdManager(QObject* parent = nullptr);
  ~TInternetIdManager() override;

  // Copies the Internet-ID section of the options into the manager.
  void setSettings(THostOptInternetId& options);
  // Starts the control connection to the current ID server unless one runs or the manager is stopped.
  void startIdConnection();

  // Guards the IP-check map (and the copied options).
  QRecursiveMutex fMutex;
  // Filled by IP-check connections, emptied by the host module's timer; relay connections look keys up here.
  QMap<QString, QString> fIpCheckMap;
  THostOptInternetId fSettings;

 signals:
  // A relayed viewer socket is ready; emitted on the relay connection's own thread.
  void processConnection(network::TTCPSocket& socket);
};
