#pragma once
// One configured custom server and the state of its connection: what the administrator stores (name, address,
// port, the pinned server certificate, the password in stored form), what the last sign-in gave (SID, user
// record, address books), the two message queues between the connection thread and the dispatching context,
// and the flags of the logon.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

#include "foundation/message.h"
#include "foundation/version.h"
#include "foundation/xml_base.h"
#include "host/access_control_list.h"
#include "internetid/address_book.h"
#include "transport/tcp_socket.h"

class TSyncServerConnect;

// Where the progress lines of the custom-server client go; none unless a sink is attached.
class ISyncServerLogSink {
 public:
  virtual ~ISyncServerLogSink() = default;
  // level 0: progress; 1: a server that did not match its pinned certificate.
  virtual void log(const QString& text, int level) = 0;
};

class SyncServerLog {
 public:
  static std::atomic<ISyncServerLogSink*> Log;
  static void log(const QString& text, int level);
};

// The connection to one server: plain version exchange, then the turn-taking TLS message transport as client,
// moving messages between the entry's queues and the transport. Every blocking phase ends at once when the
// owner aborts the socket (`stop`); the thread is never terminated.
class TSyncServerConnectThread : public QThread {
 public:
  explicit TSyncServerConnectThread(TSyncServerConnect& entry);
  ~TSyncServerConnectThread() override;

  // From the owner's thread: interruption request and an abort of the socket, whatever phase runs.
  void stop();
  // True from the moment run() has finished its work; the entry then reads as disconnected.
  bool ended() const { return fEnded.load(); }

  // The TLS phase on the connected socket; true when it reached the message loop.
  bool runOpenSSLProcessor(network::TTCPSocket& socket);

  // Plain-phase frames and messages. A larger reply is refused before anything is allocated for it.
  static constexpr qint64 kMaxPlainFrameBytes = 1048576;
  // Server builds older than this do not speak the message set the host relies on.
  static constexpr int kMinServerBuild = 69160;
  // Server messages carry whole address books and user lists; larger is not a server of ours.
  static constexpr qint64 kMaxServerMessageBytes = qint64(10) << 20;
  static constexpr int kDefaultPort = 5655;
  // The kind the version record names the host by towards a custom server.
  static constexpr int kVersionKindHost = 6;
  static constexpr int kMsgVersion = 1;

  // The plain-phase frame: int64 length (little-endian) and the bytes.
  static QByteArray encodePlainFrame(const QByteArray& body);

  enum class TVersionReply {
    Ok,           // a version record of a build new enough
    Failed,       // a read failed or the length is out of bounds: a protocol error
    NotAVersion,  // another message, or one without a record: the peer is not a server of ours
    TooOld,       // a build older than kMinServerBuild (also a record that does not parse)
  };
  // Reads the server's answer to the version message from `stream` into `serverVersion`.
  static TVersionReply readVersionReply(network::TIOHandlerQt& stream, TVersion& serverVersion);

 protected:
  void run() override;

 private:
  TSyncServerConnect& fEntry;
  network::TTCPSocket fSocket;
  std::atomic<bool> fEnded{false};
};

class TSyncServerConnect : public TMyXmlBaseWithId {
 public:
  // Error codes left by the last connection.
  static constexpr int kErrorNone = 0;
  static constexpr int kErrorLogonRefused = 20;
  static constexpr int kErrorNoCertificate = 50;
  static constexpr int kErrorConnect = 70;
  static constexpr int kErrorProtocol = 80;
  static constexpr int kDefaultPort = 5655;

  TSyncServerConnect();
  ~TSyncServerConnect() override;

  void assign(TMyXmlBase& other) override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  // The password is kept encrypted with the built-in key; an undecryptable one reads as empty.
  void setPassword(QString password);
  QString password() const;

  // False while a connection thread exists.
  bool connectToServer(QString login, QString password);
  // Queues a copy; null is ignored.
  void send(TMyMessage* message);
  // The oldest received message, now the caller's; false (and null) when none waits.
  bool read(TMyMessage*& message);
  // A connection thread exists and has not finished.
  bool getConnected();
  void disconnectAsync();
  // Stops the connection: the socket is aborted, so the thread ends whatever it is doing. `ms` (-1: no
  // limit) only bounds the wait for a prompt end; a thread that still runs after it is waited for, never
  // terminated.
  void disconnectAndWait(int ms);
  void clearMsgInputQueues();
  // On the owner's thread: a connection thread that has finished is waited for and deleted, and the entry
  // marked disconnected. True when one was.
  bool reapFinishedThread();

  // SHA-256 of the DER of the first certificate in `pem`; empty when it holds none.
  static QByteArray certificateDigest(const QByteArray& pem);
  // That digest as every window shows it, "AB:CD:..." in upper-case hex; empty when `pem` holds no certificate.
  static QString certificateFingerprint(const QByteArray& pem);
  // Whether the received certificate is the pinned one (compared by digest); false when either is missing.
  bool receivedCertificateMatchesPin();

  // Accessors under the entry's mutex for fields the connection thread writes.
  QByteArray receivedCertificate();
  int errorCode();
  void setErrorCode(int code);

  // Stored.
  QString caption;
  QString host;
  int port = kDefaultPort;
  bool use_ip_v_6 = false;
  QString pwd;
  QString sid;
  QByteArray certificate;  // the pinned server certificate (PEM of the leaf)

  // Live state; the flags are read across threads.
  QString login;
  QString logon_text;
  std::atomic<int> error_code{kErrorNone};
  std::atomic<bool> certificate_accepted{false};
  std::atomic<bool> logged_on{false};
  std::atomic<bool> disconnected{false};
  // Set when the administrator still has to accept a server certificate before the sign-in goes on.
  std::atomic<bool> certificate_pending{false};
  // The handshake itself refuses a server whose certificate is not the pinned one (and any server when none is
  // pinned): the host's logon, which must not send anything to an unverified server.
  bool require_pinned_certificate = false;
  TVersion server_version;
  TUserAccessUser user_record;
  TMyABList address_books;
  QByteArray received_certificate;

 private:
  friend class TSyncServerConnectThread;
  void stopThread(int ms);

  TSyncServerConnectThread* fThread = nullptr;
  QList<TMyMessage*> fInput;
  QList<TMyMessage*> fOutput;
};
