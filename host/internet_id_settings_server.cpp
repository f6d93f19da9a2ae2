#include "host/internet_id_settings_server.h"

#include <QFile>
#include <QLocalServer>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

#include "foundation/common_utils.h"
#include "foundation/message.h"
#include "foundation/simple_log.h"
#include "foundation/xml_shape.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "platform/local_peer.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_socket.h"

namespace {

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }

// Peers without the right to read secrets see the servers' PINs as empty texts.
void blankPins(THostOptInternetId& section) {
  QMutexLocker locker(&section.fMutex);
  for (THostOptInternetIdServerEntity* entry : section.server_list) entry->pin.clear();
}

}  // namespace

TInternetIdSettingsServer::TInternetIdSettingsServer(THostOpt* options, QObject* parent)
    : QObject(parent), fPeerUidSource(&platform::localPeerUid), fOptions(options) {
  fManager.fMaxInflatedFrameBytes = kMaxSettingsFrameBytes;
  // Checked on the announced length: a peer of any account cannot make the daemon read more than a request's worth.
  fManager.fMaxFrameBodyBytes = TMsgTransportThread::frameBodyBound(kMaxSettingsFrameBytes);
  // A peer that writes requests faster than they are handled waits in its own writes once one request's worth
  // is waiting here: eight connections flooding large requests used to hold a 48 MiB queue each.
  fManager.fMaxReceivedBytes = kMaxSettingsFrameBytes;
  fClock.start();
  fRefusalLogTimer.setSingleShot(true);
  connect(&fRefusalLogTimer, &QTimer::timeout, this, &TInternetIdSettingsServer::logRefusals);
  connect(&fManager, &TIpcManager::process, &fManager, &TIpcManager::defProcessXmlMsgServer, Qt::DirectConnection);
  connect(&fManager, &TIpcManager::processXmlMsg, this, &TInternetIdSettingsServer::processXmlMsg,
          Qt::DirectConnection);
}

TInternetIdSettingsServer::~TInternetIdSettingsServer() {
  // Closing removes the socket file, so a stopped host leaves no stale name behind.
  if (fServer) fServer->close();
  // Requests run on the channels' threads and use this object: they end before it goes.
  fManager.closeAllChannelsAndWait();
}

bool TInternetIdSettingsServer::startListen() {
  if (fIpcName.isEmpty()) return false;
  // Only the daemon's service is for every user; a per-user agent's stays private to its user.
  fMachineWide = fIpcName == TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host);
  if (!fServer) {
    fServer = new TIpcServer(this);
    connect(fServer, &TIpcServer::processNewConnection, this, &TInternetIdSettingsServer::newIpcConnectionHandler,
            Qt::DirectConnection);
    fListenRetryTimer.setSingleShot(true);
    connect(&fListenRetryTimer, &QTimer::timeout, this, &TInternetIdSettingsServer::retryListen);
  }
  fServer->fAcceptAnyUid = fMachineWide;
  fManager.fIdleCloseMs = fIdleCloseMs;
  if (!fRefusals) fRefusals = std::make_unique<TIntervalTally>(fRefusalLogIntervalMs);
  if (!fRequestRefusals) fRequestRefusals = std::make_unique<TIntervalTally>(fRefusalLogIntervalMs);
  if (!fClosingNotes) fClosingNotes = std::make_unique<TIntervalTally>(fRefusalLogIntervalMs);
  fListenRetryTimer.stop();
  fListenAttempts = 1;
  QString error;
  if (tryListen(error)) return true;
  // Trays, settings windows and session agents find the host only here: it keeps trying, and says so once.
  logTech(QStringLiteral("TInternetIdSettingsServer::startListen: cannot listen on %1 (%2); trying again until it "
                         "can")
              .arg(TIpcChannel::prepareIpcName(fIpcName), error));
  fListenRetryMs = fListenRetryFirstMs;
  fListenRetryTimer.start(fListenRetryMs);
  return false;
}

void TInternetIdSettingsServer::stopListening() {
  fListenRetryTimer.stop();
  if (fServer) fServer->close();
}

bool TInternetIdSettingsServer::isListening() const { return fServer && fServer->isListening(); }

bool TInternetIdSettingsServer::tryListen(QString& error) {
  const QString path = TIpcChannel::prepareIpcName(fIpcName);
  if (!fServer->listen(path, TIpcServer::TStaleName::Replace)) {
    error = fServer->errorString();
    return false;
  }
  // Every user's settings dialog and tray looks for the daemon here.
  if (fMachineWide && !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                      QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) {
    logTech(QStringLiteral("TInternetIdSettingsServer::startListen: Error setting permissions for socket file: ") + path);
  }
  return true;
}

void TInternetIdSettingsServer::retryListen() {
  ++fListenAttempts;
  QString error;
  if (tryListen(error)) {
    logTech(QStringLiteral("TInternetIdSettingsServer: listening on %1 after %2 attempts")
                .arg(TIpcChannel::prepareIpcName(fIpcName))
                .arg(fListenAttempts));
    return;
  }
  fListenRetryMs = std::min(fListenRetryMs * 2, kListenRetryMaxMs);
  fListenRetryTimer.start(fListenRetryMs);
}

bool TInternetIdSettingsServer::privilegedUid(quint32 uid) {
  if (uid == 0 || uid == platform::effectiveUid()) return true;
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  const TTermSessionManager::TTermSession* console = list.getCurrentSession();
  return console && !console->login_screen && !console->user_name.isEmpty() && console->uid == uid;
}

void TInternetIdSettingsServer::newIpcConnectionHandler(quintptr socketDescriptor) {
  // Every connection holds threads here until it ends: each uid gets only so many, and all users together; root
  // and the console user draw on places the others cannot take.
  quint32 uid = 0;
  const bool known = fPeerUidSource && fPeerUidSource(qintptr(socketDescriptor), uid);
  const bool reserved = known && privilegedUid(uid);
  auto* channel = new TIpcChannel(socketDescriptor, QString());
  {
    QMutexLocker locker(&fChannelMutex);
    const int fromUid = known ? fChannelsPerUid.value(uid, 0) : 0;
    const bool othersFull = fUnreservedChannels.size() >= kMaxChannels - kReservedChannels;
    if (!known || fromUid >= kMaxChannelsPerUid || (!reserved && othersFull)) {
      locker.unlock();
      delete channel;  // closes the descriptor nobody adopted
      countRefusal();
      return;
    }
    fChannelUids.insert(channel, uid);
    fChannelsPerUid[uid] = fromUid + 1;
    if (!reserved) fUnreservedChannels.insert(channel);
  }
  connect(channel, &TIpcChannel::disconnectEvent, this, &TInternetIdSettingsServer::disconnectChannelHandler,
          Qt::DirectConnection);
  connect(channel, &TIpcChannel::process, &fManager, &TIpcManager::process, Qt::DirectConnection);
  if (!fManager.addChannel(channel)) {
    forgetChannel(channel);
    delete channel;
    return;
  }
  channel->start();
}

namespace {

QString connectionRefusals(qint64 count, double intervalSeconds) {
  return QStringLiteral("TInternetIdSettingsServer: refused %1 connection(s): peer unknown, or its account's or all "
                        "other accounts' places taken (counted per %2 s)")
      .arg(count)
      .arg(intervalSeconds);
}

}  // namespace

void TInternetIdSettingsServer::countRefusal() {
  if (!fRefusals) return;
  fRefusals->add();
  const qint64 due = fRefusals->takeDue(fClock.elapsed());
  if (due > 0) logTech(connectionRefusals(due, fRefusalLogIntervalMs / 1000.0));
  armRefusalLog(due > 0);
}

void TInternetIdSettingsServer::countLine(TIntervalTally* tally, const QString& line) {
  if (!tally) {
    logTech(line);
    return;
  }
  tally->add();
  const qint64 due = tally->takeDue(fClock.elapsed());
  if (due == 1) logTech(line);
  if (due > 1) {
    logTech(QStringLiteral("%1 (and %2 more before it, counted per %3 s)")
                .arg(line)
                .arg(due - 1)
                .arg(fRefusalLogIntervalMs / 1000.0));
  }
  armRefusalLog(due > 0);
}

void TInternetIdSettingsServer::armRefusalLog(bool logged) {
  // After a line the timer starts afresh, so the count of what follows is due when it fires; otherwise one
  // already running will do.
  if (fRefusalLogArmed.exchange(true) && !logged) return;
  QMetaObject::invokeMethod(
      this,
      [this, logged] {
        // A little longer than the interval, so the count is due when it fires.
        if (logged || !fRefusalLogTimer.isActive())
          fRefusalLogTimer.start(fRefusalLogIntervalMs + fRefusalLogIntervalMs / 8 + 1);
      },
      Qt::QueuedConnection);
}

void TInternetIdSettingsServer::logRefusals() {
  // From here on an event starts the timer again.
  fRefusalLogArmed.store(false);
  const qint64 now = fClock.elapsed();
  const double intervalSeconds = fRefusalLogIntervalMs / 1000.0;
  if (const qint64 refused = fRefusals ? fRefusals->takeDue(now) : 0)
    logTech(connectionRefusals(refused, intervalSeconds));
  if (const qint64 refused = fRequestRefusals ? fRequestRefusals->takeDue(now) : 0) {
    logTech(QStringLiteral("TInternetIdSettingsServer: refused %1 more request(s) the peer may not make, or not read "
                           "past a request's bounds (counted per %2 s)")
                .arg(refused)
                .arg(intervalSeconds));
  }
  if (const qint64 notes = fClosingNotes ? fClosingNotes->takeDue(now) : 0) {
    logTech(QStringLiteral("SettingsServer: GetInternetIdOptions(close) %1 more time(s) (counted per %2 s)")
                .arg(notes)
                .arg(intervalSeconds));
  }
}

void TInternetIdSettingsServer::forgetChannel(TIpcChannel* channel) {
  QMutexLocker locker(&fChannelMutex);
  fUnreservedChannels.remove(channel);
  const auto found = fChannelUids.constFind(channel);
  if (found == fChannelUids.constEnd()) return;
  const quint32 uid = found.value();
  fChannelUids.erase(found);
  if (--fChannelsPerUid[uid] <= 0) fChannelsPerUid.remove(uid);
}

void TInternetIdSettingsServer::disconnectChannelHandler(TIpcChannel& aChannel) {
  forgetChannel(&aChannel);
  fManager.removeChannel(&aChannel);
}

quint32 TInternetIdSettingsServer::peerUid(TIpcChannel& channel) {
  QMutexLocker locker(&fChannelMutex);
  return fChannelUids.value(&channel, 0);
}

bool TInternetIdSettingsServer::isPrivileged(TIpcChannel& channel) {
  quint32 uid = 0;
  {
    QMutexLocker locker(&fChannelMutex);
    const auto found = fChannelUids.constFind(&channel);
    if (found == fChannelUids.constEnd()) return false;
    uid = found.value();
  }
  // Per-user sockets only ever let root and their owner in. On the daemon's, who may act is whoever is at the
  // console now, not whoever was when the peer connected.
  return !fMachineWide || privilegedUid(uid);
}

void TInternetIdSettingsServer::readOptions(THostOpt& options) {
  if (fOptions) {
    options.assign(*fOptions);
  } else {
    options.load();
  }
}

bool TInternetIdSettingsServer::changeOptions(const std::function<void(THostOpt& options)>& edit) {
  if (fOptions) {
    {
      // The owner edits its object under this lock; sections are locked inside it.
      QMutexLocker locker(&fOptions->fMutex);
      edit(*fOptions);
    }
    TGlobalHost::fInternetIdManager.setSettings(fOptions->internet_id);
    return true;
  }
  THostOpt options;
  TOptFileLock lock(options.fFileName);
  options.load();
  edit(options);
  if (!options.save(true)) {
    logTech(QStringLiteral("TInternetIdSettingsServer: the options could not be saved"));
    return false;
  }
  TGlobalHost::fInternetIdManager.setSettings(options.internet_id);
  return true;
}

void TInternetIdSettingsServer::reply(TIpcChannel& channel, int code, qint64 intParam, const QByteArray& data,
                                      const QString& text) {
  TMyMessage message;
  message.code = code;
  message.int_param = intParam;
  message.data = data;
  message.string_param = text;
  channel.sendMsg(&message);
}

void TInternetIdSettingsServer::processXmlMsg(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {
  const bool privileged = isPrivileged(aChannel);
  // A request the peer may not make is refused unread: a flood of them with large texts would otherwise cost a
  // parse of each, on every connection at once.
  if (aMsgCode == kMsgSessionAgentReady && !privileged) {
    refuseAgentReady(aChannel);
    return;
  }
  const bool changes = aMsgCode == kMsgNewInternetId || aMsgCode == kMsgTurnOn || aMsgCode == kMsgTurnOff ||
                       aMsgCode == kMsgSetServers || aMsgCode == kMsgSetPanel ||
                       (aMsgCode == kMsgNewAgentPassword && TGlobalHost::fIsAgent);
  if (changes && !privileged) {
    countLine(fRequestRefusals.get(),
              QStringLiteral("TInternetIdSettingsServer: request %1 from uid %2 refused: the peer may not change options")
                  .arg(aMsgCode)
                  .arg(peerUid(aChannel)));
    reply(aChannel, kMsgFailed, aMsgCode, QByteArray(), QStringLiteral("not allowed"));
    return;
  }
  TMyMessage request;
  // Reading a document past the request's bounds logs its refusal; another account could repeat that at will, so
  // its request is looked at first and counted instead, and handled as one that did not parse.
  const TXmlShape shape = privileged ? TXmlShape::Fits : checkXmlShape(aMsgData, request.fReadLimits);
  if (shape == TXmlShape::Fits || shape == TXmlShape::Malformed) {
    request.unSerialize(aMsgData);
  } else {
    countLine(fRequestRefusals.get(),
              QStringLiteral("TInternetIdSettingsServer: request %1 from uid %2 not read: its document %3")
                  .arg(aMsgCode)
                  .arg(peerUid(aChannel))
                  .arg(QString::fromLatin1(xmlShapeText(shape))));
  }
  switch (aMsgCode) {
    case kMsgStatus:
      replyStatus(aChannel, privileged);
      break;
    case kMsgNewInternetId:
      turnOn(aChannel, true);
      break;
    case kMsgTurnOn:
      turnOn(aChannel, false);
      break;
    case kMsgTurnOff:
      turnOff(aChannel);
      break;
    case kMsgSetServers:
      setServers(aChannel, request.data);
      break;
    case kMsgNewAgentPassword:
      if (TGlobalHost::fIsAgent) newAgentPassword(aChannel);
      break;
    case kMsgGetPanel: {
      THostOpt options;
      readOptions(options);
      QByteArray panel;
      options.general.notification_panel.serialize(panel);
      reply(aChannel, kMsgGetPanel, 0, panel);
      break;
    }
    case kMsgSetPanel:
      if (request.code == kMsgSetPanel) setPanel(aChannel, request.data);
      break;
    case kMsgGetInternetIdOptions: {
      if (request.code != kMsgGetInternetIdOptions) break;
      THostOpt options;
      readOptions(options);
      if (request.int_param == 1) {
        countLine(fClosingNotes.get(),
                  QStringLiteral("SettingsServer: GetInternetIdOptions(close) from settings dialog, replying."));
      }
      if (!privileged) blankPins(options.internet_id);
      QByteArray section;
      options.internet_id.serialize(section);
      reply(aChannel, kMsgGetInternetIdOptions, request.int_param, section);
      break;
    }
    case kMsgSessionAgentReady:
      emit sessionAgentReady(request.string_param);  // only a peer that may announce one gets here
      break;
    default:
      break;
  }
}

void TInternetIdSettingsServer::refuseAgentReady(TIpcChannel& channel) {
  const quint32 uid = peerUid(channel);
  // Counted with the other requests a peer may not make: a peer repeating it, on one connection or many, must not
  // fill the log.
  countLine(fRequestRefusals.get(),
            QStringLiteral("TInternetIdSettingsServer: session-agent announcement (160) from uid %1 ignored: only "
                           "root and the console user announce one")
                .arg(uid));
}

void TInternetIdSettingsServer::replyStatus(TIpcChannel& channel, bool privileged) {
  TInternetIdManager& manager = TGlobalHost::fInternetIdManager;
  QString agentPassword;
  if (TGlobalHost::fIsAgent && privileged) {
    THostOpt options;
    readOptions(options);
    agentPassword = options.security.agentPwd();
  }
  THostOptInternetId section;
  manager.copySettings(section);
  if (!privileged) blankPins(section);
  const bool connected = manager.getConnected();
  const bool connecting = manager.getConnecting();
  const bool enabled = manager.getEnabled();

  QMutexLocker statusLocker(&fStatusMutex);
  THostSessionManager& registry = TGlobalHost::fSessionManager;
  QByteArray document;
  {
    QMutexLocker locker(&registry.fMutex);
    registry.connected = connected;
    registry.connecting = connecting;
    registry.enabled = enabled;
    registry.setInternetIdSettings(section);
    registry.agent_pwd = agentPassword;
    // Who is connected from where (session ids, addresses, device names) is for those who may read secrets.
    registry.fWriteSessions = privileged;
    registry.serialize(document);
    registry.fWriteSessions = true;
  }
  reply(channel, kMsgStatus, 0, document);
}

void TInternetIdSettingsServer::turnOn(TIpcChannel& channel, bool fresh) {
  TInternetIdManager& manager = TGlobalHost::fInternetIdManager;
  const bool wasActive = manager.getActive();
  manager.stopIdConnection();
  bool stored = false;
  {
    QMutexLocker locker(&fOptionsMutex);
    stored = changeOptions([fresh](THostOpt& options) {
      THostOptInternetId& section = options.internet_id;
      QMutexLocker sectionLocker(&section.fMutex);
      if (fresh || section.internet_id.isEmpty()) section.internet_id = TCommonUtils::generateInternetId(QString());
      section.use_internet_id = true;
    });
  }
  if (!stored) {
    // Not saved, so not made: a link that ran goes on as the stored options still say.
    if (wasActive) manager.startIdConnection();
    reply(channel, kMsgFailed, fresh ? kMsgNewInternetId : kMsgTurnOn, QByteArray(), QStringLiteral("save failed"));
    return;
  }
  manager.startIdConnection();
  reply(channel, kMsgDone);
}

void TInternetIdSettingsServer::turnOff(TIpcChannel& channel) {
  TInternetIdManager& manager = TGlobalHost::fInternetIdManager;
  const bool wasActive = manager.getActive();
  manager.stopIdConnection();
  QMutexLocker locker(&fOptionsMutex);
  const bool stored = changeOptions([](THostOpt& options) {
    QMutexLocker sectionLocker(&options.internet_id.fMutex);
    options.internet_id.use_internet_id = false;
  });
  // Success is answered by silence; only a failure is worth a word, and the link it stopped runs again.
  if (stored) return;
  if (wasActive) manager.startIdConnection();
  reply(channel, kMsgFailed, kMsgTurnOff, QByteArray(), QStringLiteral("save failed"));
}

void TInternetIdSettingsServer::setServers(TIpcChannel& channel, const QByteArray& sectionDocument) {
  TInternetIdManager& manager = TGlobalHost::fInternetIdManager;
  const bool wasActive = manager.getActive();
  manager.stopIdConnection();
  THostOptInternetId received;
  received.unSerialize(sectionDocument);
  THostOptInternetId previous;
  manager.copySettings(previous);
  bool stored = false;
  {
    QMutexLocker locker(&fOptionsMutex);
    manager.setSettings(received);
    stored = changeOptions([&received](THostOpt& options) {
      QMutexLocker sectionLocker(&options.internet_id.fMutex);
      options.internet_id.assign(received);
    });
  }
  if (!stored) {
    // Not saved, so not made: the link goes on with the servers it had.
    manager.setSettings(previous);
    if (wasActive) manager.startIdConnection();
    reply(channel, kMsgFailed, kMsgSetServers, QByteArray(), QStringLiteral("save failed"));
    return;
  }
  if (wasActive) {
    QThread::msleep(quint64(fRestartAfterServersMs));
    manager.startIdConnection();
  }
  reply(channel, kMsgDone);
}

void TInternetIdSettingsServer::newAgentPassword(TIpcChannel& channel) {
  // Hashing is slow: done before the owner's object is locked.
  const QString password = TCommonUtils::generateNewPassword(false);
  const QString hash = THostOptSecurity::makePasswordHash(password);
  bool stored = false;
  {
    QMutexLocker locker(&fOptionsMutex);
    stored = changeOptions([&](THostOpt& options) {
      THostOptSecurity& security = options.security;
      QMutexLocker sectionLocker(&security.fMutex);
      security.pwd_hash = hash;
      security.setAgentPwd(password);
      security.setAuthKindActive(THostOptSecurity::akSinglePassword, true);
    });
  }
  if (!stored) {
    reply(channel, kMsgFailed, kMsgNewAgentPassword, QByteArray(), QStringLiteral("save failed"));
    return;
  }
  reply(channel, kMsgDone);
}

void TInternetIdSettingsServer::setPanel(TIpcChannel& channel, const QByteArray& panelDocument) {
  QMutexLocker locker(&fOptionsMutex);
  const bool stored = changeOptions([&panelDocument](THostOpt& options) {
    // unSerialize takes the panel record's own lock.
    options.general.notification_panel.unSerialize(panelDocument);
  });
  if (!stored) reply(channel, kMsgFailed, kMsgSetPanel, QByteArray(), QStringLiteral("save failed"));
}
