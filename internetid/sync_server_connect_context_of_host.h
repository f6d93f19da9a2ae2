#pragma once
// The form of the server list the host uses. The logon (access not granted) has the selected server confirm
// who the viewer's user is and which rights the host's access list gives that user, without signing in to the
// server itself; the settings dialog (access granted) signs in with the administrator's credentials and fetches
// the server's users and groups.
#include <QMutexLocker>
#include <QString>

#include <memory>
#include <vector>

#include "host/access_control_list.h"
#include "host/custom_server_services.h"
#include "internetid/sync_server_connect_context.h"

class TSyncServerConnectContextOfHost : public TSyncServerConnectContext {
 public:
  explicit TSyncServerConnectContextOfHost(bool accessGranted);
  ~TSyncServerConnectContextOfHost() override;

  bool processABCheckSIDAccess(TSyncServerConnect& entry, TMyMessage& message) override;
  bool processAccessGranted(TSyncServerConnect& entry) override;
  bool processAuthResult(TSyncServerConnect& entry, TMyMessage& message) override;
  bool processABGetUserContext(TSyncServerConnect& entry, TMyMessage& message) override;
  bool invalidPublicKeyHandler(TSyncServerConnect& entry) override;

  bool userContextReceived();
  bool sidAccessChecked();
  // Copies the answer; false while none has arrived.
  bool sidAccessResult(unsigned int& mask, QString& user);
  void resetSidAccess();
  bool accessGranted() const { return fAccessGranted; }

  // Filled by the owner before the connection starts; the data of the access question.
  TMyACL accessList;
  // The server's users and groups, once received.
  TUserAccessContext userContext;

 private:
  const bool fAccessGranted;
  bool fSidAccessChecked = false;
  QString fSidAccessUser;
  unsigned int fSidAccessMask = 0;
  bool fUserContextReceived = false;
};

// The host's logon sees the context through the host library's interface; this adapter is what the factory
// registered at start-up hands it.
class TCustomServerContextOfHostAdapter : public ISyncServerConnectContextOfHost {
 public:
  explicit TCustomServerContextOfHostAdapter(bool accessGranted);
  ~TCustomServerContextOfHostAdapter() override;

  void unSerializeServerList(const QByteArray& document) override;
  void unSerializeAccessList(const QByteArray& document) override;
  QByteArray serializeAccessList() override;
  ISyncServerConnect* getServerConnectById(QString id) override;
  QList<ISyncServerConnect*> serverConnects() override;
  void processTimerHandler() override;
  void resetSidAccess() override;
  bool sidAccessChecked() override;
  bool sidAccessResult(unsigned int& rights, QString& name) override;

  TSyncServerConnectContextOfHost& context() { return fContext; }

 private:
  class TEntry;
  ISyncServerConnect* handleFor(TSyncServerConnect* entry);

  TSyncServerConnectContextOfHost fContext;
  std::vector<std::unique_ptr<TEntry>> fHandles;
};

namespace internetid {
// Installs the factory the host's logon takes its custom-server context from, and sends the client's progress
// lines to the technical log.
void registerCustomServerClient();
}  // namespace internetid
