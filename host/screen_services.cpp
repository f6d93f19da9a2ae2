#include "host/screen_services.h"

#include "foundation/simple_log.h"
#include "host/clipboard_data.h"
#include "host/clipboard_manager.h"
#include "host/service_hook.h"

#include <memory>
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

void TScreenCapture::notifyUpdateRspConfig() { fConfigChanged.store(true); }

void TScreenCapture::selectMonitorByIndex(int index) { Q_UNUSED(index); }

QRect TScreenCapture::currentCaptureRect() { return QRect(); }

void TScreenCapture::run() {
  while (!isInterruptionRequested()) QThread::msleep(kStandInPollMs);
}

TScreenEvent::TScreenEvent(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
                           TMsgManager<TMyMessage>& messageQueues)
    : QThread(nullptr), fDataQueues(dataQueues), fMessageQueues(messageQueues), fCapture(capture) {
  fViewerVersion.assign(viewer);
}

TScreenEvent::~TScreenEvent() = default;

TScreenEvent* TScreenEvent::create(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
                                   TMsgManager<TMyMessage>& messageQueues) {
  const TFactory factory = gEventFactory.get();
  if (factory) {
    if (TScreenEvent* event = factory(viewer, capture, dataQueues, messageQueues)) return event;
  }
  return new TScreenEvent(viewer, capture, dataQueues, messageQueues);
}

void TScreenEvent::setFactory(TFactory factory) {
  gEventFactory.set(std::move(factory));
}

bool TScreenEvent::initContext() { return true; }

bool TScreenEvent::unInitContext() { return true; }

void TScreenEvent::processInput(base::TMyInputEvent& event) { Q_UNUSED(event); }

void TScreenEvent::run() {
  initContext();
  // The context is undone on every way out of the loop, an exception included (which then goes on).
  struct TUnInit {
    TScreenEvent& thread;
    ~TUnInit() { thread.unInitContext(); }
  } unInit{*this};
  fVpxAllowed = fCapture.fVpxAllowed;
  while (!isInterruptionRequested() && isRunning() && fCapture.isRunning()) {
    fSemaphore.tryAcquire(1, kEventWaitMs);
    QByteArray block;
    {
      QMutexLocker locker(&fEventLock);
      block.swap(fEvents);
    }
    processEvents(block);
    processQueues();
  }
}

void TScreenEvent::processEvents(const QByteArray& block) {
  using base::TMyInputEvent;
  for (TMyInputEvent event : TMyInputEvent::listFromBytes(block)) {
    switch (event.type) {
      case TMyInputEvent::Mouse:
      case TMyInputEvent::Key:
      case TMyInputEvent::Wheel:
      case TMyInputEvent::CharKey:
        processInput(event);
        break;
      case TMyInputEvent::PixelFormat: {
        QMutexLocker locker(&fCapture.fConfigLock);
        fCapture.fConfig.pixel_format = event.value == 15 ? 16 : event.value;
        break;
      }
      case TMyInputEvent::Refresh:
        fCapture.fRefreshRequest.store(1);
        if (fCapture.fFrameSemaphore.available() == 0) fCapture.fFrameSemaphore.release();
        break;
      case TMyInputEvent::CaptureFlags: {
        QMutexLocker locker(&fCapture.fConfigLock);
        fCapture.fConfig.flags = event.value;
        break;
      }
      case TMyInputEvent::Monitor:
        fCapture.selectMonitorByIndex(event.value);
        break;
      case TMyInputEvent::Codec: {
        // VPX only when the viewer asked for it; an unknown codec is taken as bitmaps.
        const bool vpx = event.value == 1 && fVpxAllowed;
        {
          QMutexLocker locker(&fCapture.fConfigLock);
          fCapture.fConfig.codec_type = vpx ? 1 : 0;
          fCapture.fConfig.codec_quality = event.a;
        }
        fCapture.notifyUpdateRspConfig();
        break;
      }
      case TMyInputEvent::CtrlAltDel:
        break;
      default:
        if (!fLoggedTypes.contains(event.type) && fLoggedTypes.size() < kMaxLoggedTypes) {
          fLoggedTypes.insert(event.type);
          TSimpleLogTech::log(QStringLiteral("TScreenEvent: input events of type %1 are ignored")
                                  .arg(event.type)
                                  .toStdString());
        }
        break;
    }
  }
}

void TScreenEvent::processQueues() {
  while (TMyMessage* message = fDataQueues.receiveMessageTake()) delete message;
  while (TMyMessage* taken = fMessageQueues.receiveMessageTake()) {
    std::unique_ptr<TMyMessage> message(taken);
    processMsgHostFus(*message);
  }
}

bool TScreenEvent::processMsgHostFus(TMyMessage& message) {
  if (message.code == kClipboardSetCode) {
    TClipboardDataXml content;
    content.unSerialize(message.data);
    if (content.isEmpty()) {
      TSimpleLogTech::log("TScreenEvent: a clipboard message without readable content was ignored");
    } else {
      TClipboardManager::setClipboardContent(content);
    }
  } else if (message.code == kClipboardRequestCode) {
    TClipboardDataXml content;
    if (TClipboardManager::getClipboardContent(content) && !content.isEmpty()) {
      auto* reply = new TMyMessage();
      reply->code = kClipboardRequestCode;
      content.serialize(reply->data);
      fMessageQueues.sendMessageAdd(reply);
    }
  }
  return true;
}
