#include "host/custom_server_services.h"

#include <mutex>
#include <vector>

#include "foundation/message.h"
#include "host/access_control_list.h"

namespace {

// A server that is listed (any non-empty id) but never answers: the client that could reach it is not here.
class TUnreachableServerConnect : public ISyncServerConnect {
 public:
  explicit TUnreachableServerConnect(QString id) : fId(std::move(id)) {}
  void connectToServer(QString, QString) override {}
  void disconnectAndWait(int) override {}
  bool getConnected() override { return false; }
  // Takes ownership as the interface requires; with no connection, the message is simply freed.
  void send(TMyMessage* message) override { delete message; }
  bool certificateAccepted() override { return false; }
  // The pin lives in the client's server list, which only the client reads; the failure to connect is what
  // refuses the logon here.
  bool hasPinnedCertificate() override { return true; }

  QString fId;
};

class TStandInContextOfHost : public ISyncServerConnectContextOfHost {
 public:
  void unSerializeServerList(const QByteArray&) override {}
  void unSerializeAccessList(const QByteArray& document) override { fAccessList.unSerialize(document); }
  QByteArray serializeAccessList() override {
    QByteArray out;
    fAccessList.serialize(out);
    return out;
  }
  ISyncServerConnect* getServerConnectById(QString id) override {
    // Any non-empty id gets a server, made on first ask and reused for later asks with the same
    // id; serverConnects() lists only the servers asked for so far.
    if (id.isEmpty()) return nullptr;
    for (auto& server : fServers) {
      if (server->fId == id) return server.get();
    }
    fServers.push_back(std::make_unique<TUnreachableServerConnect>(id));
    return fServers.back().get();
  }
  QList<ISyncServerConnect*> serverConnects() override {
    QList<ISyncServerConnect*> list;
    for (auto& server : fServers) list.append(server.get());
    return list;
  }
  void processTimerHandler() override {}
  void resetSidAccess() override {}
  bool sidAccessChecked() override { return false; }
  bool sidAccessResult(unsigned int&, QString&) override { return false; }

 private:
  TMyACL fAccessList;
  std::vector<std::unique_ptr<TUnreachableServerConnect>> fServers;
};

std::mutex gFactoryMutex;
TCustomServerServices::TContextFactory gFactory;

}  // namespace

std::unique_ptr<ISyncServerConnectContextOfHost> TCustomServerServices::createContextOfHost(bool flag) {
  TContextFactory factory;
  {
    std::lock_guard<std::mutex> lock(gFactoryMutex);
    factory = gFactory;
  }
  if (factory) {
    if (auto context = factory(flag)) return context;
  }
  return std::make_unique<TStandInContextOfHost>();
}

void TCustomServerServices::setContextFactory(TContextFactory factory) {
  std::lock_guard<std::mutex> lock(gFactoryMutex);
  gFactory = std::move(factory);
}
