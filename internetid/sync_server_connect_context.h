#pragma once
// The list of configured custom servers and the place where what they send is acted on. Its owner loads the
// stored list, connects one entry and calls processTimerHandler repeatedly; each call empties the input queue
// of every connected entry and dispatches each message by its code. Subclasses decide what the access,
// address-book and logon messages do beyond the common part.
#include <QHash>
#include <QList>
#include <QString>

#include "foundation/message.h"
#include "foundation/xml_base.h"
#include "internetid/sync_server_connect.h"

class TSyncServerConnectContext : public TMyXmlBase {
 public:
  // Message codes over TLS.
  static constexpr int kMsgServerEnd1 = 10;
  static constexpr int kMsgServerEnd2 = 20;
  static constexpr int kMsgServerEnd3 = 30;
  static constexpr int kMsgServerEnd4 = 40;
  static constexpr int kMsgCertificateCheck = 45;
  static constexpr int kMsgLogon = 50;
  static constexpr int kMsgAddressBooks = 100;
  static constexpr int kMsgAddressBooksChanged = 110;
  static constexpr int kMsgUserContext = 130;
  static constexpr int kMsgCheckSid = 140;
  static constexpr int kMsgCheckSidAccess = 150;
  static constexpr int kMsgSetAddressBookContent = 500;
  static constexpr int kMsgAddressBookListRequest = 510;
  // The logon result's int_param for an accepted logon.
  static constexpr qint64 kLogonAccepted = 1;

  TSyncServerConnectContext();
  ~TSyncServerConnectContext() override;

  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // What the servers sent since the last call, dispatched entry by entry.
  void processTimerHandler();
  // Messages 45 and 50.
  bool processAuth(TSyncServerConnect& entry, TMyMessage& message);
  // The first entry whose id equals `id` ignoring letter case; null when none.
  TSyncServerConnect* getServerConnectById(QString id);
  void clearServers();
  // Makes this list equal to `other`'s by id (compared exactly), keeping the entries that already exist.
  void assignServers(TSyncServerConnectContext& other);
  // The administrator accepted the certificate the server presented: it becomes the pin and the sign-in goes
  // on. False when the entry is not waiting for such an acceptance.
  bool acceptReceivedCertificate(TSyncServerConnect& entry);

  virtual bool processABCheckSIDAccess(TSyncServerConnect& entry, TMyMessage& message);
  virtual bool processABCheckSID(TSyncServerConnect& entry, TMyMessage& message);
  virtual bool processAccessGranted(TSyncServerConnect& entry);
  virtual bool processAuthResult(TSyncServerConnect& entry, TMyMessage& message);
  virtual bool processGetABList(TSyncServerConnect& entry, TMyMessage& message);
  virtual bool processSetABContent(TSyncServerConnect& entry, TMyMessage& message);
  virtual bool processABChangedNotify(TSyncServerConnect& entry, TMyMessage& message);
  virtual bool processABGetUserContext(TSyncServerConnect& entry, TMyMessage& message);
  virtual void disconnectServerHandler(TSyncServerConnect& entry);
  virtual bool invalidPublicKeyHandler(TSyncServerConnect& entry);
  virtual void requestABList(QString serverId, QList<QString>& items);
  virtual void requestABList(QString serverId, QString item);

  const QString ListName = QStringLiteral("vyx_servers");
  QList<TSyncServerConnect*> servers;
  // Answers to the SID checks, by request number.
  QHash<qint32, QString> sidCheck;

 private:
  void dispatch(TSyncServerConnect& entry, TMyMessage& message);
  // Queues the logon with the entry's credentials once the certificate is accepted, when the subclass wants it.
  void certificateAccepted(TSyncServerConnect& entry);
};
