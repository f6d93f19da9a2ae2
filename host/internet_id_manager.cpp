#include "host/internet_id_manager.h"

#include <QMutexLocker>
#include <QTimer>

#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "foundation/thread_start.h"
#include "host/service_hook.h"
#include "transport/tcp_socket.h"

namespace {

TServiceHook<TInternetIdManager::TCtrlThreadFactory>& ctrlThreadFactory() {
  static TServiceHook<TInternetIdManager::TCtrlThreadFactory> hook;
  return hook;
}

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }

}  // namespace

// ---- TInternetIdLinkThread ----

TInternetIdLinkThread::TInternetIdLinkThread(QObject* parent) : QThread(parent) {}

TInternetIdLinkThread::~TInternetIdLinkThread() = default;

void TInternetIdLinkThread::endLink() {
  requestInterruption();
  QMutexLocker locker(&fSocketMutex);
  fEnded = true;
  if (fSocket) fSocket->abort();
}

qint64 TInternetIdLinkThread::linkLastReceivedMs() {
  QMutexLocker locker(&fSocketMutex);
  return fSocket ? qint64(fSocket->lastReceivedMs()) : 0;
}

void TInternetIdLinkThread::setLinkSocket(network::TTCPSocket* socket) {
  QMutexLocker locker(&fSocketMutex);
  fSocket = socket;
  if (fSocket && fEnded) fSocket->abort();
}

// ---- TInternetIdCtrlLink ----

TInternetIdCtrlLink::TInternetIdCtrlLink(QObject* parent) : TInternetIdLinkThread(parent) {}

TInternetIdCtrlLink::~TInternetIdCtrlLink() = default;

QString TInternetIdCtrlLink::redirectAddressOut() {
  QMutexLocker locker(&fRedirectMutex);
  return fRedirectAddressOut;
}

void TInternetIdCtrlLink::setRedirectAddressOut(const QString& address) {
  QMutexLocker locker(&fRedirectMutex);
  fRedirectAddressOut = address;
}

// ---- TInternetIdManager ----

TInternetIdManager::TInternetIdManager(QObject* parent) : QObject(parent) {}

TInternetIdManager::~TInternetIdManager() {
  QList<TInternetIdLinkThread*> links;
  {
    QMutexLocker locker(&fMutex);
    fStopped = true;
    fRestartPending = false;
    for (TInternetIdCtrlLink* link : std::as_const(fCtrlThreads)) links.append(link);
    fCtrlThreads.clear();
    links += fRelayThreads;
    fRelayThreads.clear();
  }
  endAndJoin(links);
}

void TInternetIdManager::setCtrlThreadFactory(TCtrlThreadFactory factory) { ctrlThreadFactory().set(std::move(factory)); }

void TInternetIdManager::setSettings(THostOptInternetId& options) {
  QMutexLocker locker(&fMutex);
  fSettings.assign(options);
}

void TInternetIdManager::copySettings(THostOptInternetId& out) {
  QMutexLocker locker(&fMutex);
  out.assign(fSettings);
}

void TInternetIdManager::setDisabled(bool disabled) {
  QMutexLocker locker(&fMutex);
  fDisabled = disabled;
}

void TInternetIdManager::setBackoffLimits(int firstMs, int maxMs) {
  QMutexLocker locker(&fMutex);
  fBackoffFirstMs = firstMs;
  fBackoffMaxMs = maxMs;
  fBackoffMs = firstMs;
}

int TInternetIdManager::currentBackoffMs() {
  QMutexLocker locker(&fMutex);
  return fBackoffMs;
}

void TInternetIdManager::startIdConnection() {
  QMutexLocker locker(&fMutex);
  if (fDisabled || !fCtrlThreads.isEmpty()) return;
  fStopped = false;
  // A user's start does not wait out the back-off of an earlier failure.
  fRestartPending = false;
  ++fRestartGeneration;
  fBackoffMs = fBackoffFirstMs;
  fRedirectsInRow = 0;
  initCtrlThread(QString());
}

void TInternetIdManager::stopIdConnection() {
  QList<TInternetIdLinkThread*> links;
  {
    QMutexLocker locker(&fMutex);
    if (fDisabled) return;
    fStopped = true;
    fRestartPending = false;
    ++fRestartGeneration;
    // Taken off the list here rather than by the finished handler: that one runs on the manager's thread, which
    // may be the one waiting for this stop (the settings service's end at exit) or may have left its loop.
    for (TInternetIdCtrlLink* link : std::as_const(fCtrlThreads)) links.append(link);
    fCtrlThreads.clear();
  }
  if (!links.isEmpty()) logTech(QStringLiteral("Internet-ID: ending the control link"));
  endAndJoin(links);
}

bool TInternetIdManager::startRelay(TInternetIdLinkThread* relay) {
  QMutexLocker locker(&fMutex);
  // A link being stopped starts nothing the stop would not see.
  if (fStopped) {
    logTech(QStringLiteral("Internet-ID: relay request dropped: the link is being stopped"));
    return false;
  }
  // Freed on the manager's thread, which outlives the control link that made it.
  relay->moveToThread(thread());
  connect(relay, &QThread::finished, this, &TInternetIdManager::relayFinishedHandler, Qt::QueuedConnection);
  fRelayThreads.append(relay);
  if (!threadstart::start(threadstart::TKind::Relay, *relay)) {
    // Only this relayed connection is lost; the viewer may ask again.
    fRelayThreads.removeOne(relay);
    logTech(QStringLiteral("Internet-ID: relay request dropped: no thread could be started for it"));
    return false;
  }
  return true;
}

void TInternetIdManager::endRelayedConnections() {
  QList<TInternetIdLinkThread*> relays;
  {
    QMutexLocker locker(&fMutex);
    relays.swap(fRelayThreads);
  }
  if (!relays.isEmpty()) logTech(QStringLiteral("Internet-ID: ending %1 relayed connections").arg(relays.size()));
  endAndJoin(relays);
}

int TInternetIdManager::relayCount() {
  QMutexLocker locker(&fMutex);
  return int(fRelayThreads.size());
}

void TInternetIdManager::relayFinishedHandler() {
  QList<TInternetIdLinkThread*> ended;
  {
    QMutexLocker locker(&fMutex);
    for (TInternetIdLinkThread* relay : std::as_const(fRelayThreads)) {
      if (relay->isFinished()) ended.append(relay);
    }
    for (TInternetIdLinkThread* relay : std::as_const(ended)) fRelayThreads.removeOne(relay);
  }
  endAndJoin(ended);
}

void TInternetIdManager::endAndJoin(const QList<TInternetIdLinkThread*>& links) {
  // Each thread's way out is its own endLink; all are asked first, so they end side by side.
  for (TInternetIdLinkThread* link : links) link->endLink();
  for (TInternetIdLinkThread* link : links) {
    link->wait();
    delete link;
  }
}

bool TInternetIdManager::getActive() {
  QMutexLocker locker(&fMutex);
  return !fCtrlThreads.isEmpty() || fRestartPending;
}

bool TInternetIdManager::getEnabled() {
  QMutexLocker locker(&fMutex);
  return fSettings.use_internet_id;
}

bool TInternetIdManager::getConnected() {
  QMutexLocker locker(&fMutex);
  for (TInternetIdCtrlLink* link : fCtrlThreads) {
    if (link->fConnected.load()) return true;
  }
  return false;
}

bool TInternetIdManager::getConnecting() {
  QMutexLocker locker(&fMutex);
  for (TInternetIdCtrlLink* link : fCtrlThreads) {
    if (link->fConnecting.load()) return true;
  }
  return false;
}

QString TInternetIdManager::getInternetId() {
  QMutexLocker locker(&fMutex);
  return fSettings.internet_id;
}

namespace {
// Set while a relayed connection's handler runs on this thread (the signal is connected directly).
thread_local TUnauthenticatedConnections::TPlace* tRelayedPlace = nullptr;
}  // namespace

void TInternetIdManager::handOverRelayedConnection(network::TTCPSocket& socket,
                                                   TUnauthenticatedConnections::TPlace* place) {
  tRelayedPlace = place;
  TScopeExit clear([] { tRelayedPlace = nullptr; });
  emit processConnection(socket);
}

TUnauthenticatedConnections::TPlace* TInternetIdManager::relayedPlace() { return tRelayedPlace; }

TUnauthenticatedConnections& TInternetIdManager::relayLinkPlaces() {
  static TUnauthenticatedConnections* places = [] {
    auto* made = new TUnauthenticatedConnections();
    // The requester names the relay key: no per-source count would bind, so the links count in the total only.
    made->setLimits(kMaxRelayLinks, kMaxRelayLinks);
    return made;
  }();
  return *places;
}

bool TInternetIdManager::initCtrlThread(const QString& redirectAddress) {
  const TCtrlThreadFactory factory = ctrlThreadFactory().get();
  if (!factory) return false;
  TInternetIdCtrlLink* link = factory(*this, redirectAddress);
  if (!link) return false;
  connect(link, &QThread::finished, this, &TInternetIdManager::ctrlThreadFinishedHandler, Qt::QueuedConnection);
  fCtrlThreads.append(link);
  if (!threadstart::start(threadstart::TKind::Link, *link)) {
    // As a link that failed: dialled again after the back-off, which grows while the starts keep failing.
    fCtrlThreads.removeOne(link);
    delete link;
    const int delayMs = fBackoffMs;
    fBackoffMs = qMin(fBackoffMs * 2, fBackoffMaxMs);
    logTech(QStringLiteral("Internet-ID: no thread could be started for the control link"));
    startAfterDelay(delayMs, redirectAddress);
  }
  return true;
}

int TInternetIdManager::nextDelayLocked(TInternetIdCtrlLink& link, QString& redirect) {
  redirect = link.redirectAddressOut();
  if (!redirect.isEmpty()) {
    if (++fRedirectsInRow <= kMaxRedirectsInRow) {
      fBackoffMs = fBackoffFirstMs;
      return 0;
    }
    logTech(QStringLiteral("Internet-ID: %1 redirects in a row; back to the default server").arg(fRedirectsInRow));
    redirect.clear();
  } else {
    fRedirectsInRow = 0;
    if (link.fEndedByServer.load()) {
      fBackoffMs = fBackoffFirstMs;
      return 0;
    }
  }
  fRedirectsInRow = 0;
  // A link that worked before it failed starts the back-off afresh.
  if (link.fHadTraffic.load()) fBackoffMs = fBackoffFirstMs;
  const int delay = fBackoffMs;
  fBackoffMs = qMin(fBackoffMs * 2, fBackoffMaxMs);
  return delay;
}

void TInternetIdManager::ctrlThreadFinishedHandler() {
  // Every listed thread that has ended, whichever signal brought us here (a thread ended by a stop on this
  // thread is gone from the list already).
  QList<TInternetIdCtrlLink*> ended;
  int delayMs = 0;
  QString redirect;
  {
    QMutexLocker locker(&fMutex);
    for (TInternetIdCtrlLink* link : fCtrlThreads) {
      if (link->isFinished()) ended.append(link);
    }
    for (TInternetIdCtrlLink* link : ended) {
      fCtrlThreads.removeOne(link);
      delayMs = nextDelayLocked(*link, redirect);
    }
  }
  for (TInternetIdCtrlLink* link : ended) {
    link->wait();
    delete link;
  }
  if (ended.isEmpty()) return;
  startAfterDelay(delayMs, redirect);
}

void TInternetIdManager::startAfterDelay(int delayMs, const QString& redirect) {
  QMutexLocker locker(&fMutex);
  if (fStopped || !fCtrlThreads.isEmpty()) return;
  if (delayMs <= 0) {
    initCtrlThread(redirect);
    return;
  }
  logTech(QStringLiteral("Internet-ID: dialling again in %1 ms").arg(delayMs));
  fRestartPending = true;
  const quint64 generation = ++fRestartGeneration;
  QTimer::singleShot(delayMs, this, [this, generation, redirect] {
    QMutexLocker locker(&fMutex);
    if (generation != fRestartGeneration || !fRestartPending) return;
    fRestartPending = false;
    if (fStopped || !fCtrlThreads.isEmpty()) return;
    initCtrlThread(redirect);
  });
}
