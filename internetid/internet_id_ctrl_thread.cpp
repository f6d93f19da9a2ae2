#include "internetid/internet_id_ctrl_thread.h"

#include <QElapsedTimer>
#include <QMutexLocker>

#include <memory>
#include <mutex>
#include <system_error>

#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/interval_tally.h"
#include "foundation/message.h"
#include "foundation/peer_text.h"
#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "foundation/tick_count.h"
#include "foundation/version.h"
#include "host/host_opt.h"
#include "internetid/internet_id_wire.h"
#include "internetid/internet_id_work_thread.h"
#include "transport/proxy_settings.h"
#include "transport/tcp_socket.h"

namespace {

std::mutex gTimingsMutex;
TInternetIdCtrlThread::TTimings gTimings;

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }

// Relay requests refused are logged as one count per this interval.
constexpr qint64 kRelayRefusalLogIntervalMs = 10000;

}  // namespace

void TInternetIdCtrlThread::setTimings(const TTimings& timings) {
  std::lock_guard<std::mutex> lock(gTimingsMutex);
  gTimings = timings;
}

TInternetIdCtrlThread::TTimings TInternetIdCtrlThread::timings() {
  std::lock_guard<std::mutex> lock(gTimingsMutex);
  return gTimings;
}

TInternetIdCtrlThread::TInternetIdCtrlThread(TInternetIdManager& manager, QString redirectAddressIn)
    : fRedirectAddressIn(std::move(redirectAddressIn)), fManager(manager) {}

TInternetIdCtrlThread::~TInternetIdCtrlThread() = default;

bool TInternetIdCtrlThread::sleepInterruptibly(int ms) {
  // Slices short enough that a stop is seen well within the loop's promise.
  constexpr int kSliceMs = 50;
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    if (isInterruptionRequested()) return true;
    QThread::msleep(qMin<qint64>(kSliceMs, ms - timer.elapsed()));
  }
  return isInterruptionRequested();
}

void TInternetIdCtrlThread::run() {
  const TTimings t = timings();
  THostOpt options;
  options.load();
  fProxyText = options.general.proxy_settings;
  const QString internetId = options.internet_id.internet_id;
  if (internetId.isEmpty()) {
    sleepInterruptibly(kNoIdPauseMs);
    requestInterruption();
    return;
  }

  QByteArray versionBytes;
  {
    TVersion* version = TVersion::current();
    QMutexLocker locker(&version->fMutex);
    version->id = internetId;
    version->serialize(versionBytes);
  }

  if (THostOptInternetIdServerEntity* entry = options.internet_id.getCurrentServer()) {
    fPublicServer = false;
    fServerAddress = entry->host_address;
    fPort = entry->connectPort();
    if (entry->use_pin) fPinHash = THashUtils::sha512(entry->pin);
  } else {
    fPublicServer = true;
    fServerAddress = fRedirectAddressIn.isEmpty() ? GlobalConst::IdServerAddress : fRedirectAddressIn;
    fPort = kDefaultPort;
  }
  const QByteArray logon = internetid::logonMessageBytes(fPinHash, internetid::kLogonControlLink, versionBytes);

  std::unique_ptr<network::TTCPSocket> socket;
  // A stop aborts the socket in use, whichever attempt or read it is in; it is given up before it goes.
  TScopeExit closer([this, &socket] {
    setLinkSocket(nullptr);
    if (socket) socket->close();
  });
  bool connected = false;
  for (int attempt = 1; attempt <= kMaxAttempts && !connected; ++attempt) {
    if (isInterruptionRequested()) return;
    setLinkSocket(nullptr);
    if (socket) socket->close();
    try {
      socket = std::make_unique<network::TTCPSocket>();
    } catch (const std::system_error& error) {
      // No thread for the socket (the process is short of memory or threads): this link ends, and the manager
      // dials again after its pause.
      logTech(QStringLiteral("Internet-ID: the link ended: no thread could be started for its socket (%1)")
                  .arg(QString::fromLocal8Bit(error.what())));
      return;
    }
    setLinkSocket(socket.get());
    const int port = (fPublicServer && attempt % 2 == 0) ? kAlternatePort : fPort;
    const QString proxy = applyProxySettingsToSocket(*socket, fProxyText);
    if (!proxy.isEmpty() && !fProxyLogged) {
      fProxyLogged = true;
      logTech(QStringLiteral("Internet-ID: connecting via proxy ") + proxy);
    }
    if (sleepInterruptibly(t.attemptPauseMs)) return;
    connected = socket->connectToHost(fServerAddress, port, t.connectTimeoutMs);
  }
  if (!connected) {
    if (!isInterruptionRequested()) {
      logTech(QStringLiteral("Internet-ID: no connection to %1 after %2 attempts").arg(fServerAddress).arg(kMaxAttempts));
    }
    return;
  }

  if (!internetid::writeIdFrame(*socket, logon)) return;
  fConnected = true;
  fConnecting = false;
  qint64 lastTraffic = TTickCount::getTickCount();
  for (;;) {
    if (isInterruptionRequested() || !socket->connected()) break;
    // The server never has to write, so an idle link and a closed one look alike until we ask.
    if (!socket->checkForDataOnSource(0) && socket->peerClosed()) {
      logTech(QStringLiteral("Internet-ID: %1 closed the link").arg(fServerAddress));
      break;
    }
    if (TTickCount::getTickCount() - lastTraffic > t.silenceLimitMs) {
      logTech(QStringLiteral("Internet-ID: no word from %1 for %2 ms; the link is dropped")
                  .arg(fServerAddress)
                  .arg(t.silenceLimitMs));
      break;
    }
    if (socket->checkForDataOnSource(kDataWaitMs)) {
      TMyMessage message;
      if (!internetid::readIdMessage(*socket, message, "control link")) break;
      lastTraffic = TTickCount::getTickCount();
      fHadTraffic = true;
      processMsg(*socket, message);
    }
    if (sleepInterruptibly(t.receivePauseMs)) break;
  }
}

void TInternetIdCtrlThread::processMsg(network::TTCPSocket&, TMyMessage& message) {
  switch (message.code) {
    case internetid::kMsgRedirect:
      logTech(QStringLiteral("Internet-ID: redirected to %1").arg(peerTextForLog(message.string_param)));
      setRedirectAddressOut(message.string_param);
      fEndedByServer = true;
      requestInterruption();
      break;
    case internetid::kMsgRelayRequest:
      startRelay(message.string_param.isEmpty() ? fServerAddress : message.string_param);
      break;
    case internetid::kMsgDisconnect:
      fEndedByServer = true;
      requestInterruption();
      break;
    default:
      break;
  }
}

void TInternetIdCtrlThread::startRelay(const QString& address) {
  auto* relay = TInternetIdWorkThread::create(fManager, fPublicServer, address, fPort, fPinHash);
  if (!relay) {
    // A server that asks without end would write a line each: one count per interval.
    static TIntervalTally refusals(kRelayRefusalLogIntervalMs);
    refusals.add();
    if (const qint64 count = refusals.takeDue(TTickCount::getTickCount()); count != 0) {
      logTech(QStringLiteral("Internet-ID: %1 relay request(s) refused: every relay link is in use by a viewer that "
                             "logged on or is being served, or %2 relay threads run (counted per %3 s)")
                  .arg(count)
                  .arg(TInternetIdWorkThread::kMaxRelayThreads)
                  .arg(kRelayRefusalLogIntervalMs / 1000));
    }
    return;
  }
  relay->fProxyText = fProxyText;
  // The manager owns the relay, so the host can end and wait for it like a direct connection.
  // The manager says why when it could not start it.
  if (!fManager.startRelay(relay)) delete relay;
}
