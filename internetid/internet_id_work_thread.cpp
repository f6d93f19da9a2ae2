/*
 * Runs one relay link from its connection to the server up to the hand-over of its socket to the
 * manager. create reserves a slot in a process-wide thread count capped at kMaxRelayThreads and a
 * place among the manager's relay link places. run connects, retrying on the alternate port for
 * the public server, sends the logon and lets exchange perform the handshake. The scope guard in
 * run gives up the socket, the place and the slot however run ends; the destructor also releases
 * the slot for a thread that was created but never run.
 */
#include "internetid/internet_id_work_thread.h"

#include <QCryptographicHash>
#include <QMutexLocker>

#include <memory>
#include <system_error>

#include "foundation/common_utils.h"
#include "foundation/message.h"
#include "foundation/peer_text.h"
#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "foundation/version.h"
#include "host/connection_preamble.h"
#include "host/internet_id_manager.h"
#include "internetid/internet_id_wire.h"
#include "transport/listen_addresses.h"
#include "transport/proxy_settings.h"
#include "transport/tcp_socket.h"

namespace {

std::atomic<int> gRelayThreads{0};
constexpr bool kBigEndian = true;

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }

}  // namespace

TInternetIdWorkThread* TInternetIdWorkThread::create(TInternetIdManager& manager, bool publicServer,
                                                     QString relayAddress, int port, QString pinHash) {
  // The slot is reserved without a lock. When compare_exchange_weak fails it reloads `now`, so a
  // competing increment is checked against the cap again. If two callers both see one below the
  // cap, only one succeeds and the other gets nullptr.
  int now = gRelayThreads.load();
  do {
    if (now >= kMaxRelayThreads) return nullptr;
  } while (!gRelayThreads.compare_exchange_weak(now, now + 1));
  auto* relay = new TInternetIdWorkThread(manager, publicServer, std::move(relayAddress), port, std::move(pinHash));
  // The requester names the relay key: no per-source count would bind, so the links count in the total only.
  // A link whose place goes to a newer one is ended like any link the host stops.
  relay->fPlace.emplace(
      TInternetIdManager::relayLinkPlaces(), QString(), [relay] { relay->endLink(); }, [relay] { return relay->linkLastReceivedMs(); });
  // If no place was granted, deleting the relay releases its slot through the destructor, and the
  // caller sees the same nullptr as when the cap is reached.
  if (!relay->fPlace->held()) {
    delete relay;
    return nullptr;
  }
  return relay;
}

// Counts reserved slots, including threads that were created but have not finished yet.
int TInternetIdWorkThread::runningCount() { return gRelayThreads.load(); }

TInternetIdWorkThread::TInternetIdWorkThread(TInternetIdManager& manager, bool publicServer, QString relayAddress,
                                             int port, QString pinHash)
    : fPublicServer(publicServer),
      fRelayAddress(std::move(relayAddress)),
      fPort(port),
      fPinHash(std::move(pinHash)),
      fManager(manager) {}

TInternetIdWorkThread::~TInternetIdWorkThread() { releaseSlot(); }

void TInternetIdWorkThread::releaseSlot() {
  // The fCounted guard lets the destructor and run's scope guard both call this while the counter
  // is decremented at most once per thread.
  if (!fCounted) return;
  fCounted = false;
  gRelayThreads.fetch_sub(1);
}

QStringList TInternetIdWorkThread::getLocalIpAddressList() {
  // The server hands these to viewers as the host's direct addresses: only the ones the listener answers on.
  return network::listenAddresses();
}

QString TInternetIdWorkThread::relaySourceKey(const QString& relayAddress, const QString& lookupKey) {
  // The brute-force table keeps its keys for hours: a long key from the server is kept as its digest.
  constexpr qsizetype kMaxKeptKeyChars = 64;
  // A key of 64 characters is kept as it is. A 65-character key becomes "sha256:" plus 64 hex
  // digits. The result is the relay address, a space, and the key.
  const QString key = lookupKey.size() <= kMaxKeptKeyChars
                          ? lookupKey
                          : QStringLiteral("sha256:") + QString::fromLatin1(QCryptographicHash::hash(
                                                            lookupKey.toUtf8(), QCryptographicHash::Sha256)
                                                            .toHex());
  return QStringLiteral("%1 %2").arg(relayAddress, key);
}

bool TInternetIdWorkThread::makeSocket(std::unique_ptr<network::TTCPSocket>& socket) {
  try {
    socket = std::make_unique<network::TTCPSocket>();
    return true;
  } catch (const std::system_error& error) {
    // No thread for the socket: only this relayed connection is lost; the viewer may ask again.
    logTech(QStringLiteral("Internet-ID: relay %1 dropped: no thread could be started for its socket (%2)")
                .arg(peerTextForLog(fRelayAddress), QString::fromLocal8Bit(error.what())));
    // The thread is marked as interrupted, so it ends like a link that the host stopped.
    requestInterruption();
    return false;
  }
}

void TInternetIdWorkThread::run() {
  std::unique_ptr<network::TTCPSocket> socket;
  // This runs on every return, including after hand-over. The link socket is detached before it is
  // closed, then the place and the slot are given up.
  TScopeExit end([this, &socket] {
    setLinkSocket(nullptr);
    if (socket) socket->close();
    socket.reset();
    fPlace.reset();
    releaseSlot();
  });
  if (!makeSocket(socket)) return;
  // A stop aborts it in whatever phase: the connect, the exchange or the relayed viewer's channel.
  setLinkSocket(socket.get());

  QByteArray versionBytes;
  {
    TVersion* version = TVersion::current();
    QMutexLocker locker(&version->fMutex);
    // Only the host's current version record is sent; the relay link does not set its id.
    version->serialize(versionBytes);
  }
  const QByteArray hello = internetid::logonMessageBytes(fPinHash, internetid::kLogonRelayLink, versionBytes);

  applyProxySettingsToSocket(*socket, fProxyText);
  if (!socket->connectToHost(fRelayAddress, fPort, fConnectTimeoutMs)) {
    bool retried = false;
    // Only the public server gets a second attempt, on a new socket using kAlternatePort; a custom
    // server gets one connect attempt, and a stop skips the retry.
    if (fPublicServer && !isInterruptionRequested()) {
      setLinkSocket(nullptr);
      socket->close();
      socket.reset();
      if (!makeSocket(socket)) return;
      setLinkSocket(socket.get());
      applyProxySettingsToSocket(*socket, fProxyText);
      retried = socket->connectToHost(fRelayAddress, kAlternatePort, fConnectTimeoutMs);
    }
    if (!retried) {
      logTech(QStringLiteral("Internet-ID: relay %1 not reachable").arg(peerTextForLog(fRelayAddress)));
      requestInterruption();
      return;
    }
  }
  // The logon is written first because the server's side of exchange starts with the viewer's
  // hello message.
  if (!internetid::writeIdFrame(*socket, hello)) return;
  QString lookupKey;
  if (!exchange(*socket, fManager, fRelayAddress, lookupKey)) {
    requestInterruption();
    return;
  }
  // The source key is set on the socket before the manager takes it, together with this link's
  // place.
  socket->fRelayKey = relaySourceKey(fRelayAddress, lookupKey);
  fManager.handOverRelayedConnection(*socket, &*fPlace);
}

bool TInternetIdWorkThread::exchange(network::TIOHandlerQt& socket, TInternetIdManager& manager,
                                     const QString& relayAddress, QString& lookupKey) {
  // The handshake runs in this order: the viewer's logon message, the version check, a second
  // message that is discarded, the key frame, the host's address list, one ignored int32, then the
  // answer for the key. Any failure returns false, and the caller stops the thread.
  TMyMessage viewerHello;
  if (!internetid::readIdMessage(socket, viewerHello, "relay link")) return false;
  if (viewerHello.code != internetid::kMsgLogon) {
    logTech(QStringLiteral("Internet-ID: relay %1 opened with message %2; link dropped")
                .arg(peerTextForLog(relayAddress))
                .arg(viewerHello.code));
    return false;
  }
  TVersion viewer;
  viewer.unSerialize(viewerHello.data);
  if (viewer.version < kMinViewerVersion) {
    logTech(QStringLiteral("Internet-ID: relayed viewer build %1 is too old").arg(viewer.version));
    return false;
  }
  // This message is read only so that the stream stays aligned on the key frame that follows.
  TMyMessage unused;
  if (!internetid::readIdMessage(socket, unused, "relay link")) return false;

  // The key frame uses a big-endian int32 length of 1..kMaxRelayKeyBytes followed by UTF-16LE code
  // units, so an empty key is refused.
  TLengthBlockParser key(internetid::kMinRelayKeyBytes, internetid::kMaxRelayKeyBytes);
  if (!key.readFrom(socket)) return false;
  if (key.state() == TLengthBlockParser::TState::LengthRefused) {
    logTech(QStringLiteral("Internet-ID: relay key of %1 bytes refused").arg(key.length()));
    return false;
  }
  lookupKey = internetid::fromUtf16LeBytes(key.block());

  const QByteArray addresses = TCommonUtils::saveTextAsStringListUtf16(getLocalIpAddressList());
  if (!socket.writeSize32(addresses.size(), kBigEndian) || !socket.writeData(addresses)) return false;
  int ignored = 0;
  if (!socket.readInt32(ignored, kBigEndian)) return false;

  QString value;
  {
    // The manager's mutex is held only for the lookup, not during the writes that follow.
    QMutexLocker locker(&manager.fMutex);
    value = manager.fIpCheckMap.value(lookupKey);
  }
  // A zero length tells the relay that there is no value for this key.
  if (value.isEmpty()) return socket.writeInt32(0, kBigEndian);
  const QByteArray bytes = internetid::utf16LeBytes(value);
  return socket.writeSize32(bytes.size(), kBigEndian) && socket.writeData(bytes);
}
