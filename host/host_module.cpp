#include "host/host_module.h"

#include <QDir>
#include <QMutexLocker>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <openssl/crypto.h>
#include <unistd.h>

#include "foundation/certificate.h"
#include "foundation/common_utils.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/interval_tally.h"
#include "foundation/message.h"
#include "foundation/peer_text.h"
#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "foundation/tick_count.h"
#include "host/auth_protocol.h"
#include "host/connection_preamble.h"
#include "host/global_host.h"
#include "host/host_cmd_processor_thread.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/host_tray_module.h"
#include "host/logon_throttle.h"
#include "host/peer_limits.h"
#include "host/internet_id_settings_server.h"
#include "host/mac_session_change_thread.h"
#include "host/transport_ftp.h"
#include "host/transport_screen.h"
#include "host/user_access.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/listen_addresses.h"
#include "transport/msg_transport.h"
#include "transport/openssl_msg_transport.h"
#include "transport/tcp_server.h"
#include "transport/tcp_socket.h"

namespace {

constexpr bool kBigEndian = true;
// Modes of an options folder the host makes itself.
constexpr unsigned int kAgentFolderMode = 0700;
constexpr unsigned int kDaemonFolderMode = 0755;

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }
void logUser(const QString& text) { TSimpleLogUser::log(text.toStdString()); }
void logBoth(const QString& text) {
  logTech(text);
  logUser(text);
}

}  // namespace

THostModule::THostModule(QObject* parent) : QObject(parent), fThrottle(&TLogonThrottle::global()) {}

THostModule::~THostModule() {
  // Tray-supervising threads use this module until they end.
  stopTraySupervision();
  // Its requests start and stop the Internet-ID link: they end before the link does.
  delete fInternetIdSettingsServer;
  fInternetIdSettingsServer = nullptr;
  // Relayed connections run this module's handler like direct ones: none is handed over any more, the control
  // link that starts them ends, and those running are ended and waited for.
  TInternetIdManager& internetId = TGlobalHost::fInternetIdManager;
  disconnect(&internetId, nullptr, this, nullptr);
  internetId.stopIdConnection();
  internetId.endRelayedConnections();
  // Connection threads run this module's handlers: the servers (which wait for them) go before the members.
  for (network::TTcpServer* server : std::as_const(fTcpServers)) server->stopListening();
  {
    const TIntervalTally::TAllDue allDue;
    for (network::TTcpServer* server : std::as_const(fTcpServers)) server->logRefusals();
  }
  qDeleteAll(fTcpServers);
  fTcpServers.clear();
  // No connection is left to add to them: the counts of the last interval go to the log now, not with the process.
  {
    const TIntervalTally::TAllDue allDue;
    logCounts();
  }
  QMutexLocker locker(&fTrayLaunchMutex);
  fTrayLaunchPending.clear();
}

// ---- start-up ----

bool THostModule::init() {
  QString folder = TGlobalHost::fIsAgent ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                         : TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost);
  folder = TCommonUtils::includeTrailingPathDelimiter(folder);
  // The user's options are the user's alone; the machine-wide folder must stay reachable for the work
  // processes' log lines (the options file itself is owner-only either way).
  TCommonUtils::makeFolderPath(folder, TGlobalHost::fIsAgent ? kAgentFolderMode : kDaemonFolderMode);
  TGlobalHost::fConfigPath = folder;
  TOptBase::fDefaultFileName = folder + THostOpt::OptionsFileName;
  {
    // Options that are there but cannot be read would only read as defaults: a host on a new port, ID and password,
    // whose first save would replace them. Nothing starts; the person is told which file and why.
    THostOpt options;
    TOptBase::TUnreadable cause = TOptBase::TUnreadable::None;
    const QString unreadable = options.unreadableFile(nullptr, &cause);
    if (!unreadable.isEmpty()) {
      // What helps depends on the cause: a right only where a right is missing.
      const QString text =
          cause == TOptBase::TUnreadable::NoRight
              ? tr("kelvane-host: the options cannot be read (%1); they are left as they are and the host does not "
                   "start. Give this account the right to read them, or move them away.")
              : tr("kelvane-host: the options cannot be read (%1); they are left as they are and the host does not "
                   "start. Put back a good copy of them, or move them away to start with new options.");
      std::fprintf(stderr, "%s\n", qPrintable(text.arg(unreadable)));
      return false;
    }
    // A save killed before its renames left its temporaries; whatever runs now has its own.
    TSafeFile::removeLeftovers(options.fFileName);
  }

  TGlobalHost::fGlobalHostId = TCommonUtils::generateInternetId(QString()).toLatin1();

  fInternetIdSettingsServer = new TInternetIdSettingsServer(nullptr);
  if (!TGlobalHost::fIsAgent) {
    connect(fInternetIdSettingsServer, &TInternetIdSettingsServer::sessionAgentReady, this,
            &THostModule::sessionAgentReadyHandler, Qt::QueuedConnection);
  }

  fIpCheckClearTimer.setInterval(kIpCheckClearMs);
  connect(&fIpCheckClearTimer, &QTimer::timeout, this, &THostModule::clearIpCheckMap);
  fIpCheckClearTimer.start();
  fSessionExpireTimer.setInterval(kSessionExpireTimerMs);
  connect(&fSessionExpireTimer, &QTimer::timeout, this, &THostModule::sessionExpireTimerHandler);
  fSessionExpireTimer.start();

  THostOpt options;
  options.load();

  const std::string logFolder = (folder + GlobalConst::LogDir + "/").toStdString();
  {
    std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
    TSimpleLogTech::fLogPath = logFolder;
  }
  {
    std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
    TSimpleLogUser::fLogPath = logFolder;
  }
  TSimpleLogTech::setEnabled(options.general.use_log_tech);
  TSimpleLogUser::setEnabled(options.general.use_log_user);
  logBoth(QStringLiteral("Host started. Version: %1 [%2]").arg(GlobalConst::VersionNumber).arg(GlobalConst::VersionText));

  if (TGlobalHost::fIsAgent) {
    initAgentTermSessionManager();
    // Decided again on the file as it is under the writers' lock, so nothing saved meanwhile is written over.
    TOptFileLock lock(options.fFileName);
    options.load();
    THostOptInternetId& id = options.internet_id;
    if (!id.use_internet_id) {
      id.internet_id = TCommonUtils::generateInternetId(QString());
      id.use_internet_id = true;
      if (options.security.pwd_hash.isEmpty()) {
        const QString password = TCommonUtils::generateNewPassword(false);
        options.security.pwd_hash = THostOptSecurity::makePasswordHash(password);
        options.security.setAgentPwd(password);
        options.security.setAuthKindActive(THostOptSecurity::akSinglePassword, true);
      }
      if (!options.save(true)) {
        logTech(QStringLiteral("THostModule::init: Failed to save the options: %1").arg(options.fSaveError));
        fUnsavedError = options.fSaveError;
        THostOpt::holdUnsaved(options);
      }
    }
  }

  // Every logon needs the certificate: no viewer, direct or relayed, may reach the host before it exists.
  checkCertificate();
  if (THostOpt::hasUnsaved(TOptBase::fDefaultFileName)) {
    std::fprintf(stderr, "%s\n",
                 qPrintable(tr("kelvane-host: the options could not be saved to \"%1\" (%2). This host runs on what "
                               "it made now (its certificate, and on a first start its ID and password) from memory "
                               "and saves them as soon as it can; until then a restart makes new ones.")
                                .arg(TOptBase::fDefaultFileName, fUnsavedError)));
    std::fflush(stderr);
    fUnsavedSaveTimer.setInterval(kUnsavedSaveRetryMs);
    connect(&fUnsavedSaveTimer, &QTimer::timeout, this, &THostModule::saveUnsaved);
    fUnsavedSaveTimer.start();
  }

  // Relayed connections are handled from the moment the client can deliver one.
  connect(&TGlobalHost::fInternetIdManager, &TInternetIdManager::processConnection, this,
          &THostModule::processTcpServerHandler, Qt::DirectConnection);
  TGlobalHost::fInternetIdManager.setSettings(options.internet_id);
  if (options.internet_id.use_internet_id) TGlobalHost::fInternetIdManager.startIdConnection();

  initTcpServers();

  initIPC();

  if (TGlobalHost::fIsAgent) {
    startTrayModuleAgent();
  } else {
    fTrayWatchdogTimer.setInterval(kTrayWatchdogMs);
    connect(&fTrayWatchdogTimer, &QTimer::timeout, this, &THostModule::trayWatchdogHandler);
    fTrayWatchdogTimer.start();
  }
  return true;
}

void THostModule::saveUnsaved() {
  THostOpt options;
  if (!THostOpt::hasUnsaved(options.fFileName)) {
    fUnsavedSaveTimer.stop();
    return;
  }
  TOptFileLock lock(options.fFileName);
  // The load takes what is held where the file lacks it; the save writes it and ends the hold.
  options.load();
  if (!options.save(true) || THostOpt::hasUnsaved(options.fFileName)) return;
  fUnsavedSaveTimer.stop();
  logTech(QStringLiteral("THostModule: the options made at start are saved now"));
}

void THostModule::initAgentTermSessionManager() {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QString user = TCommonUtils::getCurrentUserName();
  if (user.isEmpty()) user = QStringLiteral("root");
  QMutexLocker locker(&list.fMutex);
  list.clearSessions();
  auto* session = new TTermSessionManager::TTermSession();
  session->session_id = user;
  session->user_name = user;
  session->active = true;
  session->login_screen = false;
  session->uid = ::getuid();
  list.sessions.append(session);
}

void THostModule::initTcpServers() {
  qDeleteAll(fTcpServers);
  fTcpServers.clear();
  THostOpt options;
  options.load();
  const int storedPort = options.general.port;
  // Only the low 16 bits name a port; a stored number above 65535 still shows as stored in the failure line.
  const auto port = static_cast<short>(static_cast<quint16>(storedPort & 0xFFFF));
  network::TTcpServer* server = nullptr;
  QString failure;
  try {
    server = new network::TTcpServer(port, network::kListenOnIPv6, this);
  } catch (const std::exception& e) {
    failure = QString::fromLocal8Bit(e.what());
    if (failure.isEmpty()) failure = QStringLiteral("unknown error");
  } catch (...) {
    failure = QStringLiteral("unknown error");
  }
  ++fTcpListenAttempts;
  if (!server) {
    // A host that cannot be reached must not look like one that runs: it keeps trying (a predecessor that is
    // still stopping lets go of the port soon), and says so once.
    if (fTcpListenAttempts == 1) {
      logBoth(QStringLiteral("THostModule::initTcpServers: Failed to listen on TCP port %1: %2; trying again until "
                             "it can")
                  .arg(storedPort)
                  .arg(failure));
      fTcpListenRetryMs = kTcpListenRetryFirstMs;
      fTcpListenRetryTimer.setSingleShot(true);
      connect(&fTcpListenRetryTimer, &QTimer::timeout, this, &THostModule::initTcpServers, Qt::UniqueConnection);
    } else {
      fTcpListenRetryMs = std::min(fTcpListenRetryMs * 2, kTcpListenRetryMaxMs);
    }
    if (!fExiting.load()) fTcpListenRetryTimer.start(fTcpListenRetryMs);
    return;
  }
  if (fTcpListenAttempts > 1) {
    logTech(QStringLiteral("THostModule::initTcpServers: listening on TCP port %1 after %2 attempts")
                .arg(storedPort)
                .arg(fTcpListenAttempts));
  }
  fTcpServers.append(server);
  // A source whose connections were lately ended without a logon is turned away before it costs a thread.
  server->setAcceptFilter([](const std::string& peerIp) {
    return !TSourcePenalties::global().refuses(QString::fromStdString(peerIp));
  });
  server->startServer();
  connect(server, &network::TTcpServer::processConnection, this, &THostModule::processTcpServerHandler,
          Qt::DirectConnection);
  emit listening(server->localPort());
}

void THostModule::stopListening() {
  fTcpListenRetryTimer.stop();
  for (network::TTcpServer* server : std::as_const(fTcpServers)) server->stopListening();
  if (fInternetIdSettingsServer) fInternetIdSettingsServer->stopListening();
}

void THostModule::initIPC() {
  fIpcManager.fMaxInflatedFrameBytes = THostTrayModule::kMaxTrayFrameBytes;
  fIpcManager.fMaxFrameBodyBytes = THostTrayModule::kMaxTrayFrameBytes;
  connect(&fIpcManager, &TIpcManager::process, &fIpcManager, &TIpcManager::defProcessXmlMsgClient,
          Qt::DirectConnection);
  connect(&fIpcManager, &TIpcManager::processXmlMsg, this, &THostModule::processXmlMsgTray, Qt::DirectConnection);
  const QString name = TGlobalHost::fIsAgent
                           ? TAppInstanceThread::Ipc_VYX_User_Agent + TAppInstanceThread::getCurrentUserName()
                           : TAppInstanceThread::Ipc_VYX_Host;
  fInternetIdSettingsServer->fIpcName = TAppInstanceThread::correctMutexName(name);
  if (!fInternetIdSettingsServer->startListen()) qDebug("Error fInternetIdSettingsServer startListen");
}

void THostModule::checkCertificate() {
  THostOpt options;
  TOptFileLock lock(options.fFileName);
  options.load();
  const std::string certificate = options.certificate.certificate.toStdString();
  const std::string privateKey = options.certificate.private_key.toStdString();
  if (TMyOpenSSLRSA::checkCertificateAndPrivateKey(certificate, privateKey)) return;
  std::string newCertificate;
  std::string newKey;
  const std::string name = GlobalConst::ProductName.toStdString();
  if (!TMyOpenSSLRSA::generateCertificate(newCertificate, newKey, name, name)) {
    logTech(QStringLiteral("THostModule::checkCertificate: Failed to generate the host certificate"));
    return;
  }
  options.certificate.certificate = QByteArray::fromStdString(newCertificate);
  options.certificate.private_key = QByteArray::fromStdString(newKey);
  if (!options.save(true)) {
    logTech(QStringLiteral("THostModule::checkCertificate: Failed to save the options: %1").arg(options.fSaveError));
    fUnsavedError = options.fSaveError;
    // Held from memory for this run: every logon's load takes it, so the certificate the TLS handshake uses is
    // there, and the next save that works writes it.
    THostOpt::holdUnsaved(options);
  }
}

void THostModule::initMacOSSessionTracker() {
  auto* tracker = new TMacSessionChangeThread(TGlobalHost::fTermSessionManager);
  connect(tracker, &QThread::finished, tracker, &QObject::deleteLater);
  connect(tracker, &TMacSessionChangeThread::sessionChanged, this, &THostModule::sessionChangedHandlerMacOS);
  tracker->start();
  while (!tracker->fReady.load() && tracker->isRunning()) QThread::msleep(100);
}

// ---- timers and IPC ----

void THostModule::clearIpCheckMap() {
  TInternetIdManager& manager = TGlobalHost::fInternetIdManager;
  QMutexLocker locker(&manager.fMutex);
  manager.fIpCheckMap.clear();
}

void THostModule::sessionExpireTimerHandler() {
  TGlobalHost::fSessionManager.expireSessions();
  // A live session may open or reopen a channel at any hour: its address stays proved while it lives, whatever
  // others behind the same address earn.
  for (const QString& address : TGlobalHost::fSessionManager.liveDirectAddresses())
    TSourcePenalties::global().noteProof(address);
  // The last counts of a churn that has stopped are logged here.
  logCounts();
  for (network::TTcpServer* server : std::as_const(fTcpServers)) server->logRefusals();
}

void THostModule::logCounts() {
  logEvictions();
  logConnectionCounts();
  TAuthProtocol::logCountedRefusals(TLogonThrottle::global().nowMs());
  TOpenSSLMsgTransportThread::logDropCounts();
  TMsgTransportThread::logRefusalCounts();
}

void THostModule::logEvictions() {
  const qint64 refused = TSourcePenalties::global().refusalsToLog();
  if (refused != 0) {
    logTech(QStringLiteral("THostModule: %1 connection(s) refused at once: their source's connections were lately "
                           "ended without a logon (counted per %2 s)")
                .arg(refused)
                .arg(TSourcePenalties::kRefusalLogIntervalMs / 1000));
  }
  const qint64 evicted = TUnauthenticatedConnections::global().evictionsToLog();
  if (evicted != 0) {
    logTech(QStringLiteral("THostModule: unauthenticated places full; %1 connection(s) stalled or conversing without "
                           "a logon closed for newer ones (counted per %2 s)")
                .arg(evicted)
                .arg(TUnauthenticatedConnections::kEvictionLogIntervalMs / 1000));
  }
  const qint64 relays = TInternetIdManager::relayLinkPlaces().evictionsToLog();
  if (relays != 0) {
    logTech(QStringLiteral("THostModule: relay links full; %1 relay link(s) whose viewer had not logged on closed "
                           "for newer ones (counted per %2 s)")
                .arg(relays)
                .arg(TUnauthenticatedConnections::kEvictionLogIntervalMs / 1000));
  }
}

namespace {

// Connections of one kind since the last count line, and the address of the latest.
class TConnectionCount {
 public:
  explicit TConnectionCount(const char* what) : fWhat(what) {}

  void note(const QString& peer) {
    {
      QMutexLocker locker(&fLastLock);
      fLast = peer;
    }
    fTally.add();
  }

  // The count line when one is due.
  void log() {
    const qint64 count = fTally.takeDue(TTickCount::getTickCount());
    if (count == 0) return;
    QString last;
    {
      QMutexLocker locker(&fLastLock);
      last = fLast;
    }
    TSimpleLogTech::log(QStringLiteral("THostModule: %1 connection(s) %2, the last from %3 (counted per %4 s)")
                            .arg(count)
                            .arg(QLatin1String(fWhat), peerTextForLog(last))
                            .arg(THostModule::kConnectionCountLogIntervalMs / 1000)
                            .toStdString());
  }

 private:
  const char* const fWhat;
  TIntervalTally fTally{THostModule::kConnectionCountLogIntervalMs};
  QMutex fLastLock;
  QString fLast;
};

// One count for each way a connection ends before any logon; what each line says, in the order of the kinds.
TConnectionCount& connectionCount(THostModule::TEarlyEnd end) {
  static TConnectionCount counts[] = {
      TConnectionCount("ended before their protocol version"),
      TConnectionCount("refused: too many unauthenticated connections"),
      TConnectionCount("refused for their protocol version"),
      TConnectionCount("ended inside their preamble"),
      TConnectionCount("ended at the preamble's deadline"),
      TConnectionCount("sent a session id line longer than the preamble allows"),
      TConnectionCount("named no session"),
      TConnectionCount("ended inside their IP check"),
      TConnectionCount("announced an IP check over its size cap"),
      TConnectionCount("had their IP check dropped: no parse slot in time"),
      TConnectionCount("had their IP check dropped: the IP check map is full"),
      TConnectionCount("ended inside their session proof"),
      TConnectionCount("failed their session proof"),
      TConnectionCount("refused their session proof: too many failed proofs from their source"),
      TConnectionCount("failed their resume proof"),
      TConnectionCount("refused their resume proof: too many failed proofs from their source"),
  };
  static_assert(std::size(counts) == size_t(THostModule::TEarlyEnd::Kinds));
  return counts[int(end)];
}

}  // namespace

void THostModule::noteEarlyEnd(TEarlyEnd end, const QString& peer) {
  connectionCount(end).note(peer);
  connectionCount(end).log();
}

void THostModule::logConnectionCounts() {
  for (int i = 0; i < int(TEarlyEnd::Kinds); ++i) connectionCount(TEarlyEnd(i)).log();
}

void THostModule::sessionAgentReadyHandler(QString aUser) {
  logTech(QStringLiteral("THostModule::sessionAgentReadyHandler: Session agent ready (user: %1)")
              .arg(peerTextForLog(aUser)));
  trayWatchdogHandler();
}

void THostModule::disconnectChannelHandler(TIpcChannel& aChannel) { fIpcManager.removeChannel(&aChannel); }

// ---- connections ----

struct THostModule::TAdmission {
  // A direct connection's own place; a relayed one has its relay link's.
  std::optional<TUnauthenticatedConnections::TPlace> own;
  TUnauthenticatedConnections::TPlace* place = nullptr;
  std::optional<TSocketDeadline> deadline;
};

QString THostModule::sourceKeyOf(network::TTCPSocket& socket, bool direct) {
  if (direct) return socket.peerIp();
  return socket.fRelayKey.isEmpty() ? QString() : QStringLiteral("relay:") + socket.fRelayKey;
}

void THostModule::processTcpServerHandler(network::TTCPSocket& aSocket) {
  // Closes the connection whichever way its handler returns.
  TScopeExit closer([&aSocket] { aSocket.close(); });
  const bool direct = aSocket.fAccepted.load();
  const QString source = sourceKeyOf(aSocket, direct);
  // Relayed connections meet the penalty here (the server's own ones already did at accept).
  if (TSourcePenalties::global().refuses(source)) {
    logEvictions();
    return;
  }
  // Silent or trickling peers must not hold every connection: they get a place among the unauthenticated
  // ones (per source and in total) and one deadline for the preamble and proof. When all places are taken, a
  // stalled peer, or one that conversed without logging on, gives up its place (its socket is closed). A relayed
  // connection has the place its relay link took among the relay links, which compete the same way.
  TAdmission admission;
  admission.place = direct ? nullptr : TInternetIdManager::relayedPlace();
  if (!admission.place) {
    admission.own.emplace(TUnauthenticatedConnections::global(), source, [&aSocket] { aSocket.close(); },
                          [&aSocket] { return qint64(aSocket.lastReceivedMs()); });
    admission.place = &*admission.own;
  }
  logEvictions();
  if (!admission.place->held()) {
    noteEarlyEnd(TEarlyEnd::Refused, source.isEmpty() ? aSocket.peerIp() : source);
    return;
  }
  admission.deadline.emplace(aSocket, fPreambleDeadlineMs);
  TConnectionPreambleParser preamble;
  if (!preamble.readFrom(aSocket, TConnectionPreambleParser::TStage::Kind)) {
    if (admission.deadline->expired()) admission.place->endWithoutLogon();
    // One closed for a newer connection is in the count of those.
    if (!admission.place->givenAway()) noteEarlyEnd(TEarlyEnd::Bare, aSocket.peerIp());
    return;
  }
  if (preamble.state() == TConnectionPreambleParser::TState::VersionRefused) {
    noteEarlyEnd(TEarlyEnd::VersionRefused, aSocket.peerIp());
    return;
  }
  processConnectionChannel(aSocket, direct, int(preamble.protocolVersion()), &admission);
  if (admission.deadline && admission.deadline->expired()) {
    admission.place->endWithoutLogon();
    noteEarlyEnd(TEarlyEnd::AtPreambleDeadline, aSocket.peerIp());
  }
}

void THostModule::processConnectionChannel(network::TTCPSocket& socket, bool direct, int protocolVersion) {
  processConnectionChannel(socket, direct, protocolVersion, nullptr);
}

void THostModule::processConnectionChannel(network::TTCPSocket& socket, bool direct, int protocolVersion,
                                           TAdmission* admission) {
  const auto version = quint32(protocolVersion);
  TConnectionPreambleParser preamble(TConnectionPreambleParser::TStage::Kind, version);
  const QString peer = socket.peerIp();
  if (!preamble.readFrom(socket)) {
    if (!admission || !admission->place->givenAway()) noteEarlyEnd(TEarlyEnd::InsidePreamble, peer);
    return;
  }
  if (preamble.state() == TConnectionPreambleParser::TState::IdLineTooLong) {
    noteEarlyEnd(TEarlyEnd::IdLineTooLong, peer);
    return;
  }
  const int kind = preamble.channelKind();
  if (kind == TChannelKind::IpCheck) {
    transportCheckIp(socket);
    return;
  }
  const QString sessionId = preamble.sessionId();
  // Held from here to the channel's end: a session in use is never purged with its key. The hold's mode is the
  // channel's one listed mode, listed once the session is proved; the screen and file-transfer channels end when
  // it is closed.
  THostSessionHold hold(TGlobalHost::fSessionManager, sessionId, kind);
  THostSession* session = hold.session();

  if (kind == TChannelKind::Logon) {
    // The logon runs under its own deadline; it stays unauthenticated to its end.
    if (admission) admission->deadline.reset();
    if (sendAccessRights(socket, kind, session))
      transportAuth(socket, sessionId, session, direct, admission ? admission->place : nullptr);
    // Let go of (not given away): the logon went through, and its address is let in at accept for its session's
    // channels.
    if (direct && admission && !admission->place->held()) TSourcePenalties::global().noteProof(socket.peerIp());
    return;
  }
  if (!session) {
    noteEarlyEnd(TEarlyEnd::NoSession, peer);
    if (version >= kSessionAnswerProtocolVersion && socket.writeInt32(0, kBigEndian)) {
      int unused = 0;
      socket.readInt32(unused, kBigEndian);
    }
    return;
  }
  // Naming a session proves nothing (its id travels in clear): until the proof is in, the host waits on the peer,
  // so the place gives way like any other and an end here is the peer's own conduct.
  if (admission) admission->place->setOwesTurn(true);
  // Relayed connections all come from the ID server's address; counting them under it would let one viewer's
  // failures block every relayed viewer, so they are counted under the relay's key of that viewer.
  if (!proveSession(socket, session, version, sourceKeyOf(socket, direct))) {
    // One ended at the preamble's deadline is counted by the caller.
    if (admission && !(admission->deadline && admission->deadline->expired())) admission->place->endWithoutLogon();
    return;
  }
  // Proven: the channel is shown with its session, may run as long as it needs and no longer counts against its
  // source.
  hold.listMode();
  // Its address is let in at accept from now on, whatever others from there earned (penalties work at accept).
  if (direct) TSourcePenalties::global().noteProof(peer);
  if (admission) {
    admission->deadline.reset();
    admission->place->release();
  }
  if (!sendAccessRights(socket, kind, session)) {
    if (kind != TChannelKind::Screen && kind != TChannelKind::FileTransfer) {
      logTech(QStringLiteral("THostModule: unknown channel kind %1 from %2").arg(kind).arg(peer));
    }
    return;
  }
  switch (kind) {
    case TChannelKind::Screen:
      transportScreen(socket, session, hold.mode());
      break;
    case TChannelKind::Command:
      transportCmd(socket, session);
      break;
    case TChannelKind::LogOff:
      transportLogOff(socket, session);
      break;
    case TChannelKind::FileTransfer:
      transportFtp(socket, session, hold.mode());
      break;
    default:
      break;
  }
}

bool THostModule::isTestPhrase(const QString& text) {
  const QString& phrase = GlobalConst::R_AUTH_TEST_PHRASE;
  if (text.size() != phrase.size()) return false;
  return CRYPTO_memcmp(text.utf16(), phrase.utf16(), size_t(phrase.size()) * sizeof(char16_t)) == 0;
}

bool THostModule::proveSession(network::TIOHandlerQt& socket, THostSession* session, quint32 protocolVersion,
                               const QString& source) {
  const QString from = source.isEmpty() ? socket.peerIp() : source;
  if (!source.isEmpty() && fThrottle->blockedForMs(source) > 0) {
    noteEarlyEnd(TEarlyEnd::SessionProofRefused, source);
    return false;
  }
  if (protocolVersion >= kSessionAnswerProtocolVersion) {
    int unused = 0;
    if (!socket.writeInt32(1, kBigEndian) || !socket.readInt32(unused, kBigEndian)) return false;
  }
  TLengthBlockParser block(1, kMaxProofBlockBytes);
  if (!block.readFrom(socket)) {
    noteEarlyEnd(TEarlyEnd::InsideSessionProof, from);
    return false;
  }
  QString text;
  bool proven = false;
  // A block over its cap is a failed proof like one that does not decrypt.
  if (block.state() != TLengthBlockParser::TState::LengthRefused) {
    QByteArray bytes = block.block();
    proven = TMyEncryptionQt::decryptStrUtf16(session->keyHandle(), bytes, text) && isTestPhrase(text);
  }
  if (!proven) {
    noteEarlyEnd(TEarlyEnd::SessionProofFailed, from);
    // One answer for every failure (the connection closes, nothing written), so a prober learns nothing.
    if (!source.isEmpty()) fThrottle->recordFailure(source);
    return false;
  }
  if (!source.isEmpty()) fThrottle->recordSuccess(source);

  QByteArray reply;
  if (!TMyEncryptionQt::encryptStrUtf16(session->keyHandle(), GlobalConst::R_AUTH_TEST_PHRASE, reply)) return false;
  if (!socket.writeSize32(reply.size(), kBigEndian) || !socket.writeData(reply)) return false;
  int acknowledgement = 0;
  if (!socket.readInt32(acknowledgement, kBigEndian)) return false;
  return acknowledgement != 0;
}

bool THostModule::sendAccessRights(network::TIOHandlerQt& socket, int kind, THostSession* session) {
  if (!session) return kind == TChannelKind::Logon;
  THostOpt options;
  options.load();
  const uint32_t disabled = options.security.disabled_modes;
  switch (kind) {
    case TChannelKind::Screen: {
      const bool allowed = THostAccessRule::isFeatureAllowed(THostFeature::ScreenChannel, disabled,
                                                             session->check_rights, session->allowed_rights);
      if (!allowed) logUser(QStringLiteral("Remote screen denied. IP: %1").arg(session->ip));
      if (session->r_version.version >= kScreenVerdictViewerVersion &&
          !socket.writeInt32(allowed ? 1 : 0, kBigEndian)) {
        return false;
      }
      return allowed;
    }
    case TChannelKind::FileTransfer: {
      const bool allowed = THostAccessRule::isFeatureAllowed(THostFeature::FileTransferChannel, disabled,
                                                             session->check_rights, session->allowed_rights);
      if (!allowed) logUser(QStringLiteral("File transfer denied. IP: %1").arg(session->ip));
      return allowed;
    }
    case TChannelKind::Command:
    case TChannelKind::Logon:
    case TChannelKind::LogOff:
      return true;
    default:
      return false;
  }
}

void THostModule::transportAuth(network::TTCPSocket& socket, QString sessionId, THostSession* session, bool direct,
                                TUnauthenticatedConnections::TPlace* place) {
  TAuthProtocol logon(nullptr);
  logon.fIsDirect = direct;
  logon.fPlace = place;
  if (!direct) logon.fSourceKey = sourceKeyOf(socket, direct);
  logon.processLogon(socket, session, sessionId);
}

void THostModule::transportScreen(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode) {
  logUser(QStringLiteral("Remote screen session started. IP: %1").arg(session->ip));
  TTransportScreen screen;
  screen.fMode = &mode;
  screen.process(socket, session);
}

void THostModule::transportCmd(network::TTCPSocket& socket, THostSession* session) {
  logUser(QStringLiteral("Command session started. IP: %1").arg(session->ip));
  THostCmdProcessorThread::doTransportCmd(socket, session);
}

void THostModule::transportLogOff(network::TIOHandlerQt& socket, THostSession* session) {
  int unused = 0;
  if (!socket.readInt32(unused, kBigEndian)) return;
  TGlobalHost::fSessionManager.deleteSession(session->fId, false);
  socket.writeInt32(1, kBigEndian);
}

void THostModule::transportFtp(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode) {
  const int viewerVersion = session->r_version.version;
  if (viewerVersion <= kLastOldFtpViewerVersion) {
    logUser(QStringLiteral("FTP connection rejected due to incompatible client version. Client Version: %1")
                .arg(viewerVersion));
    return;
  }
  logUser(QStringLiteral("File transfer session started. IP: %1").arg(session->ip));
  TTransportFtp ftp;
  ftp.process(socket, session, mode);
}

void THostModule::transportCheckIp(network::TIOHandlerQt& socket) {
  TLengthBlockParser block(0, kMaxIpCheckMessageBytes);
  if (!block.readFrom(socket)) {
    noteEarlyEnd(TEarlyEnd::InsideIpCheck, socket.peerIp());
    return;
  }
  if (block.state() == TLengthBlockParser::TState::LengthRefused) {
    noteEarlyEnd(TEarlyEnd::IpCheckTooLong, socket.peerIp());
    return;
  }
  TMyMessage message;
  {
    // Anyone may send this; its tree is several times its size, so only a few are built at once.
    TFairGate::TPass parse(TPeerGates::untrustedParses(), TPeerGates::kSlotWaitMs);
    if (!parse.entered()) {
      noteEarlyEnd(TEarlyEnd::IpCheckNoParseSlot, socket.peerIp());
      return;
    }
    message.unSerialize(block.block());
  }
  const QString key = message.string_param;
  const QString value = message.string_param_2;
  if (key.isEmpty() || value.isEmpty() || key.contains(QLatin1Char('=')) || value.contains(QLatin1Char('='))) return;
  TInternetIdManager& manager = TGlobalHost::fInternetIdManager;
  QMutexLocker locker(&manager.fMutex);
  if (!manager.fIpCheckMap.contains(key) && manager.fIpCheckMap.size() >= kMaxIpCheckEntries) {
    noteEarlyEnd(TEarlyEnd::IpCheckMapFull, socket.peerIp());
    return;
  }
  // The map's text with this pair in place of any entry under the same key.
  auto textBytes = [](const QString& a, const QString& b) { return qint64(a.size() + b.size()) * 2; };
  qint64 total = textBytes(key, value);
  for (auto it = manager.fIpCheckMap.cbegin(); it != manager.fIpCheckMap.cend(); ++it) {
    if (it.key() != key) total += textBytes(it.key(), it.value());
  }
  if (total > kMaxIpCheckMapBytes) {
    noteEarlyEnd(TEarlyEnd::IpCheckMapFull, socket.peerIp());
    return;
  }
  manager.fIpCheckMap.insert(key, value);
}
