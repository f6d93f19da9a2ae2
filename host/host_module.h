#pragma once
// The central object of the host service in its two long-running roles, the root daemon and the per-user
// agent: it starts the options, logs, timers, the TCP server, the settings service and the certificate, and
// runs every viewer connection (preamble, session proof, access check, hand-over to the channel's owner) on
// that connection's own thread.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "host/peer_limits.h"
#include "transport/ipc_manager.h"

class THostSession;
class THostSessionMode;
class TInternetIdSettingsServer;
class TLogonThrottle;
class TIpcChannel;
namespace network {
class TIOHandlerQt;
class TTCPSocket;
class TTcpServer;
}  // namespace network

class THostModule : public QObject {
  Q_OBJECT
 public:
  // The session-proof block is the 13-character test phrase under AES: under a hundred bytes. Bounded so a
  // forged length cannot make us allocate.
  static constexpr qint32 kMaxProofBlockBytes = 1024;
  // An IP-check message is one small record of two texts.
  static constexpr qint32 kMaxIpCheckMessageBytes = 64 * 1024;
  // Entries the IP-check map holds between two clearings (every 20 s); a flood must not grow it further.
  static constexpr int kMaxIpCheckEntries = 4096;
  // Text the IP-check map holds (keys and values, two bytes a character): anyone may fill it, and real
  // entries are an id and an address of a few dozen characters each.
  static constexpr qint64 kMaxIpCheckMapBytes = 1 << 20;
  // The preamble and, where there is one, the session proof: a few dozen bytes each way, however slowly the
  // peer sends them. The logon has its own deadline from its start.
  static constexpr int kPreambleDeadlineMs = 30000;
  // Viewers from this protocol version on are told whether their session was found.
  static constexpr quint32 kSessionAnswerProtocolVersion = 8;
  // Viewer builds from this number on read the screen channel's access verdict.
  static constexpr int kScreenVerdictViewerVersion = 51300;
  // Viewer builds up to this number speak an older file-transfer protocol.
  static constexpr int kLastOldFtpViewerVersion = 70809;
  // A flood of bare or refused connections comes at thousands a second; the log gets one count per this interval
  // instead of a line per connection.
  static constexpr qint64 kConnectionCountLogIntervalMs = 10000;

  static constexpr int kIpCheckClearMs = 20000;
  static constexpr int kSessionExpireTimerMs = 10000;
  static constexpr int kTrayWatchdogMs = 5000;

  explicit THostModule(QObject* parent = nullptr);
  ~THostModule() override;

  // The start-up sequence; every failure inside is logged and start-up goes on. False, with nothing started, when
  // the options are there but cannot be read (said on the standard error): the role ends with an error then.
  bool init();
  // Daemon only: the console-user tracker, started before the event loop.
  void initMacOSSessionTracker();
  void initAgentTermSessionManager();
  void initTcpServers();
  // Closes the TCP listeners and the settings socket (no new viewer or window gets in; those inside go on), so
  // the next host can listen the moment this one gives its records up.
  void stopListening();
  // A port another program holds is tried again: first after kTcpListenRetryFirstMs, doubling up to
  // kTcpListenRetryMaxMs: soon after a predecessor lets go, rarely once it looks like for good.
  static constexpr int kTcpListenRetryFirstMs = 500;
  static constexpr int kTcpListenRetryMaxMs = 60000;
  void initIPC();
  void checkCertificate();
  // What the start generated and could not save is tried again this often, until a save writes it.
  static constexpr int kUnsavedSaveRetryMs = 5000;
  void saveUnsaved();
  // Agent only: the agent's own tray.
  void startTrayModuleAgent();

  // Tray messages.
  static constexpr int kTrayMsgEcho = 2;
  static constexpr int kTrayMsgClose = 10;
  static constexpr int kTrayMsgRestart = 15;
  static constexpr int kTrayMsgDeleteSession = 110;
  static constexpr int kTrayMsgModeClosed = 120;
  static constexpr int kTrayMsgSettings = 140;
  // After a tray's close or restart request the event loop ends this much later.
  static constexpr int kClosingQuitDelayMs = 2000;

  // Daemon: starts a tray for that terminal session when it has a user (not the login window, not root) whose
  // tray neither runs nor is being launched.
  void reconcileTrayMacOS(QString sessionId);
  // A process of this program with "-tray" among its arguments runs as `uid`.
  bool isTrayProcessRunning(unsigned int uid);
  // Marks a launch for `uid`; false when one is under way already.
  bool beginTrayLaunch(unsigned long long uid);
  // The supervising thread of one daemon tray launch, started; null when none could be made.
  QThread* startTrayModuleHost(std::string sessionId);
  // A channel to the tray's server `ipcId` (owned by `serverUid`, -1 for ours); `ended` is set when it ends.
  void connectToTray(const QString& ipcId, qint64 serverUid, const std::shared_ptr<std::atomic<bool>>& ended);
  // Connects to the tray and gives the supervising loop's step, which connects again (with a pause) whenever
  // the channel ended while the tray runs.
  std::function<void()> trayReconnector(const QString& ipcId, qint64 serverUid);
  // Message 140's two texts; nothing is done with them.
  void openConfig(QString, QString);
  // Sets fExiting, waits for every tray-supervising thread (each ends its tray first) and closes the tray
  // channels; one-way.
  void stopTraySupervision();

  // Reads the channel kind and the id line, proves the session and dispatches. `direct`: accepted by our own
  // server rather than relayed.
  void processConnectionChannel(network::TTCPSocket& socket, bool direct, int protocolVersion);
  // What an unauthenticated connection holds until it proves a session or ends: its place among the
  // unauthenticated connections and the preamble's deadline.
  struct TAdmission;
  void processConnectionChannel(network::TTCPSocket& socket, bool direct, int protocolVersion,
                                TAdmission* admission);
  // Whose connection this is for limits and failure counts: the viewer's address, or the relay's key of that
  // viewer for a relayed one (empty when the relay gave none).
  static QString sourceKeyOf(network::TTCPSocket& socket, bool direct);
  // The preamble's deadline; tests shorten it.
  int fPreambleDeadlineMs = kPreambleDeadlineMs;
  // Kind 22: one message record storing a pair in the IP-check map; nothing is written back.
  void transportCheckIp(network::TIOHandlerQt& socket);
  // The access check; true lets the channel open. Writes the screen verdict to viewers that read it.
  bool sendAccessRights(network::TIOHandlerQt& socket, int kind, THostSession* session);
  // `place`: the connection's place among the unauthenticated ones, if it holds one.
  void transportAuth(network::TTCPSocket& socket, QString sessionId, THostSession* session, bool direct,
                     TUnauthenticatedConnections::TPlace* place = nullptr);
  // The screen and file-transfer channels run under `mode`, the hold's: one listed mode per channel.
  void transportScreen(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode);
  void transportCmd(network::TTCPSocket& socket, THostSession* session);
  void transportLogOff(network::TIOHandlerQt& socket, THostSession* session);
  void transportFtp(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode);

  // The session proof on a stream whose preamble named `session`: true when the viewer proved it holds the
  // session key and acknowledged our proof. `source` is what failures are counted under (empty: not counted).
  bool proveSession(network::TIOHandlerQt& socket, THostSession* session, quint32 protocolVersion,
                    const QString& source);
  // Same length and characters, compared in constant time.
  static bool isTestPhrase(const QString& text);

  QList<network::TTcpServer*> fTcpServers;
  TIpcManager fIpcManager;
  TInternetIdSettingsServer* fInternetIdSettingsServer = nullptr;
  QTimer fIpCheckClearTimer;
  QTimer fSessionExpireTimer;
  QTimer fTrayWatchdogTimer;
  QTimer fTcpListenRetryTimer;
  QTimer fUnsavedSaveTimer;
  // Why the start's save failed, for the terminal.
  QString fUnsavedError;
  int fTcpListenRetryMs = 0;
  int fTcpListenAttempts = 0;
  std::atomic<bool> fClosing{false};
  QMutex fTrayLaunchMutex;
  QSet<quint64> fTrayLaunchPending;
  std::atomic<bool> fExiting{false};
  std::atomic<bool> fRestartRequested{false};
  // The tray-supervising threads not yet ended; under fTrayLaunchMutex.
  QList<QPointer<QThread>> fTrayThreads;
  // Where failed session proofs are counted: the table the logon also charges, unless a test gives its own.
  TLogonThrottle* fThrottle;
  // Connections closed for newer ones, as one count per interval.
  static void logEvictions();
  // Ways a connection ends before any logon, which anyone can repeat at will (a port scan, a bare connect and
  // close, a refusal for want of an unauthenticated place, a preamble cut off or overlong, a channel naming no
  // session, an IP check cut off, oversized or dropped, a session or resume proof cut off, failed or refused in
  // its source's back-off: a live session's id travels in clear): each kind is one count per
  // kConnectionCountLogIntervalMs, the first at once, then the count with the latest peer's address.
  enum class TEarlyEnd {
    Bare,
    Refused,
    VersionRefused,
    InsidePreamble,
    AtPreambleDeadline,
    IdLineTooLong,
    NoSession,
    InsideIpCheck,
    IpCheckTooLong,
    IpCheckNoParseSlot,
    IpCheckMapFull,
    InsideSessionProof,
    SessionProofFailed,
    SessionProofRefused,
    ResumeProofFailed,
    ResumeProofRefused,
    Kinds
  };
  static void noteEarlyEnd(TEarlyEnd end, const QString& peer);
  static void logConnectionCounts();
  // Every count due now but the servers' own (logEvictions, logConnectionCounts and the transports' and logons').
  static void logCounts();

 signals:
  // The TCP listener is up on `port`: at start, or once a port another program held has come free.
  void listening(quint16 port);

 public slots:
  // The entry of every connection, on that connection's own thread; the socket is closed on return.
  void processTcpServerHandler(network::TTCPSocket& aSocket);
  void sessionExpireTimerHandler();
  void trayWatchdogHandler();
  void sessionAgentReadyHandler(QString aUser);
  void disconnectChannelHandler(TIpcChannel& aChannel);
  // The console user changed (daemon).
  void sessionChangedHandlerMacOS(QString sessionId);
  // A message from a tray, on the IPC channel's thread.
  void processXmlMsgTray(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);

 private:
  void clearIpCheckMap();
};
