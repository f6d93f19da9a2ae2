#include "host/screen_services.h"

#include "host/service_hook.h"

#include <mutex>
#include <utility>

namespace {

// Pause of the stand-ins between looks at their stop request.
constexpr int kStandInPollMs = 50;

TServiceHook<TScreenCapture::TFactory> gCaptureFactory;
TServiceHook<TScreenEvent::TFactory> gEventFactory;

}  // namespace

TXmlMonitorInfo::TXmlMonitorInfo() { XmlRootName = QStringLiteral("monitor_info"); }
TXmlMonitorInfo::~TXmlMonitorInfo() = default;
void TXmlMonitorInfo::serializeToNode(QDomElement& el) { Q_UNUSED(el); }
void TXmlMonitorInfo::unSerializeFromNode(QDomElement& el) { Q_UNUSED(el); }

TXmlMonitorInfoList::TXmlMonitorInfoList() { XmlRootName = QStringLiteral("monitor_info_list"); }

TXmlMonitorInfoList::~TXmlMonitorInfoList() { qDeleteAll(monitors); }

void TXmlMonitorInfoList::serializeToNode(QDomElement& el) { saveList(QStringLiteral("monitors"), monitors, el); }

void TXmlMonitorInfoList::unSerializeFromNode(QDomElement& el) {
  qDeleteAll(monitors);
  monitors.clear();
  loadList(QStringLiteral("monitors"), monitors, el);
}

TScreenCapture::TScreenCapture(QObject* parent) : QThread(parent) {}

TScreenCapture::~TScreenCapture() = default;

TScreenCapture* TScreenCapture::create() {
  const TFactory factory = gCaptureFactory.get();
  if (factory) {
    if (TScreenCapture* capture = factory()) return capture;
  }
  return new TScreenCapture(nullptr);
}

void TScreenCapture::setFactory(TFactory factory) {
  gCaptureFactory.set(std::move(factory));
}

bool TScreenCapture::fillMonitorsInfo(TXmlMonitorInfoList& list) {
  Q_UNUSED(list);
  return false;
}

void TScreenCapture::run() {
  while (!isInterruptionRequested()) QThread::msleep(kStandInPollMs);
}

TScreenEvent::TScreenEvent(QObject* parent) : QThread(parent) {}

TScreenEvent::~TScreenEvent() = default;

TScreenEvent* TScreenEvent::create(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
                                   TMsgManager<TMyMessage>& messageQueues) {
  const TFactory factory = gEventFactory.get();
  if (factory) {
    if (TScreenEvent* event = factory(viewer, capture, dataQueues, messageQueues)) return event;
  }
  return new TScreenEvent(nullptr);
}

void TScreenEvent::setFactory(TFactory factory) {
  gEventFactory.set(std::move(factory));
}

void TScreenEvent::run() {
  while (!isInterruptionRequested()) {
    fSemaphore.tryAcquire(1, kStandInPollMs);
    QMutexLocker locker(&fEventLock);
    fEvents.clear();
  }
}
