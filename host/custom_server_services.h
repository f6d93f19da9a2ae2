#pragma once
// What the logon needs of the custom-server client: a context holding the configured servers and the access
// list, one connection per server, and the access answer the server gives for a user. The client itself lives
// above the host; it registers a factory for its context at start-up. Until it does, a stand-in context is used
// whose servers are never reachable, so a custom-server logon is refused.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TMyMessage;

// One configured custom server and the connection to it.
class ISyncServerConnect {
 public:
  virtual ~ISyncServerConnect() = default;
  // Starts the connection when none exists; the logon passes an empty login and password.
  virtual void connectToServer(QString login, QString password) = 0;
  // Closes the connection and waits up to `ms` for it to end.
  virtual void disconnectAndWait(int ms) = 0;
  // True while the connection exists (connecting or connected).
  virtual bool getConnected() = 0;
  // Queues a message for the server and takes ownership of it.
  virtual void send(TMyMessage* message) = 0;
  // Set once the server's certificate matched the stored pin.
  virtual bool certificateAccepted() = 0;
  // Whether a certificate pin is stored for this server; without one the server is never trusted.
  virtual bool hasPinnedCertificate() = 0;
};

// The host's custom-server context of one logon.
class ISyncServerConnectContextOfHost {
 public:
  virtual ~ISyncServerConnectContextOfHost() = default;
  // The server-list document (the decoded base64 text of "custom_server_list").
  virtual void unSerializeServerList(const QByteArray& document) = 0;
  // The access-control list document of "custom_server_access".
  virtual void unSerializeAccessList(const QByteArray& document) = 0;
  // The access-control list as sent to the server with the access question.
  virtual QByteArray serializeAccessList() = 0;
  // The listed server with that id, or null; owned by the context.
  virtual ISyncServerConnect* getServerConnectById(QString id) = 0;
  // Every listed server; owned by the context.
  virtual QList<ISyncServerConnect*> serverConnects() = 0;
  // Handles whatever the servers sent since the last call (certificate check, logon, access answers).
  virtual void processTimerHandler() = 0;
  // Forgets the previous access answer.
  virtual void resetSidAccess() = 0;
  virtual bool sidAccessChecked() = 0;
  // False when no answer is held; otherwise the rights the server granted (0 = none) and the user's name.
  virtual bool sidAccessResult(unsigned int& rights, QString& name) = 0;
};

class TCustomServerServices {
 public:
  using TContextFactory = std::function<std::unique_ptr<ISyncServerConnectContextOfHost>(bool flag)>;

  TCustomServerServices() = delete;
  // The registered client's context, or the stand-in while none is registered.
  static std::unique_ptr<ISyncServerConnectContextOfHost> createContextOfHost(bool flag);
  // An empty function restores the stand-in.
  static void setContextFactory(TContextFactory factory);
};
