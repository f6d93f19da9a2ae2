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

void TXmlMonitorInfo::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  writeInt64NodeValue(el, QStringLiteral("monitor_handle"), monitor_handle);
  writeStringNodeValue(el, QStringLiteral("device_name"), device_name);
  writeInt32NodeValue(el, QStringLiteral("rc_monitor_left"), rc_monitor_left);
  writeInt32NodeValue(el, QStringLiteral("rc_monitor_top"), rc_monitor_top);
  writeInt32NodeValue(el, QStringLiteral("rc_monitor_right"), rc_monitor_right);
  writeInt32NodeValue(el, QStringLiteral("rc_monitor_bottom"), rc_monitor_bottom);
  writeInt32NodeValue(el, QStringLiteral("rc_work_left"), rc_work_left);
  writeInt32NodeValue(el, QStringLiteral("rc_work_top"), rc_work_top);
  writeInt32NodeValue(el, QStringLiteral("rc_work_right"), rc_work_right);
  writeInt32NodeValue(el, QStringLiteral("rc_work_bottom"), rc_work_bottom);
  writeUInt32NodeValue(el, QStringLiteral("flags"), flags);
}

void TXmlMonitorInfo::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  monitor_handle = readInt64NodeValue(el, QStringLiteral("monitor_handle"), 0);
  device_name = readStringNodeValue(el, QStringLiteral("device_name"), QString());
  rc_monitor_left = readInt32NodeValue(el, QStringLiteral("rc_monitor_left"), 0);
  rc_monitor_top = readInt32NodeValue(el, QStringLiteral("rc_monitor_top"), 0);
  rc_monitor_right = readInt32NodeValue(el, QStringLiteral("rc_monitor_right"), 0);
  rc_monitor_bottom = readInt32NodeValue(el, QStringLiteral("rc_monitor_bottom"), 0);
  rc_work_left = readInt32NodeValue(el, QStringLiteral("rc_work_left"), 0);
  rc_work_top = readInt32NodeValue(el, QStringLiteral("rc_work_top"), 0);
  rc_work_right = readInt32NodeValue(el, QStringLiteral("rc_work_right"), 0);
  rc_work_bottom = readInt32NodeValue(el, QStringLiteral("rc_work_bottom"), 0);
  flags = readUInt32NodeValue(el, QStringLiteral("flags"), 0);
}

TXmlMonitorInfoList::TXmlMonitorInfoList() { XmlRootName = QStringLiteral("monitor_info_list"); }

TXmlMonitorInfoList::~TXmlMonitorInfoList() { clearMonitorInfoList(); }

void TXmlMonitorInfoList::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  saveList(QStringLiteral("monitors"), monitors, el);
}

void TXmlMonitorInfoList::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  clearMonitorInfoList();
  loadList(QStringLiteral("monitors"), monitors, el);
}

void TXmlMonitorInfoList::addMonitorInfo(TXmlMonitorInfo* item) {
  if (!item) return;
  QMutexLocker locker(&fMutex);
  monitors.append(item);
}

void TXmlMonitorInfoList::clearMonitorInfoList() {
  QMutexLocker locker(&fMutex);
  qDeleteAll(monitors);
  monitors.clear();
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
