/*
 * Implements the display-list documents and the base capture and input threads. The capture keeps
 * its display snapshot under fMonitorLock and appends cursor and display-change records to fOutput
 * under fOutputLock. It hands them over by releasing fFrameReady and then waiting on fAck. The
 * input thread takes the queued event bytes on each pass, applies configuration events to the
 * capture's fConfig under fConfigLock, and serves clipboard messages from the message queue. Each
 * create() uses the registered factory when one is set and returns non-null; otherwise it builds
 * the base class.
 */
#include "host/screen_services.h"

#include "foundation/simple_log.h"
#include "host/clipboard_data.h"
#include "host/clipboard_manager.h"
#include "host/service_hook.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/common_utils.h"

namespace {

// Pause of the stand-ins between looks at their stop request.
constexpr int kStandInPollMs = 50;

// Set by setFactory and read again on every create() call, so a factory registered later takes
// effect for the next thread built.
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

// Reads the same element names that serializeToNode writes; a missing element gives zero or an
// empty name.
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

TXmlMonitorInfoList::TXmlMonitorInfoList() {
  XmlRootName = QStringLiteral("monitor_info_list");
  // A list document larger than kMaxMonitorListDocumentBytes (1 MiB) is not read.
  fReadLimits = TXmlReadLimits::forBytes(kMaxMonitorListDocumentBytes);
}

TXmlMonitorInfoList::~TXmlMonitorInfoList() { clearMonitorInfoList(); }

void TXmlMonitorInfoList::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  saveList(QStringLiteral("monitors"), monitors, el);
}

void TXmlMonitorInfoList::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  // Frees the previous items first, so reading replaces the list instead of appending to it.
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
  // qDeleteAll frees the owned items, and clear() then drops the dangling pointers.
  qDeleteAll(monitors);
  monitors.clear();
}

const QString TScreenCapture::Full_Desktop_Monitor_Name = QStringLiteral("DISPLAY");

TScreenCapture::TScreenCapture(QObject* parent) : QThread(parent) {
  fFrameReady.release();
  fAck.release();
  fFrameSemaphore.release();
}

TScreenCapture::~TScreenCapture() = default;

// A factory that returns null also falls back to the base class, which captures nothing.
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

void TScreenCapture::notifyUpdateRspConfig() { fConfigChanged.store(true); }

void TScreenCapture::updateMonitorsSnapshot(const QList<TMonitorDesc>& list, const QRect& desktop) {
  QMutexLocker locker(&fMonitorLock);
  // An unchanged snapshot is ignored, so fMonitorCount moves only when a display or the desktop
  // rectangle really changed; a reader can compare two counts to see whether there is a new list.
  if (list == fMonitors && desktop == fDesktopRect) return;
  fMonitors = list;
  fDesktopRect = desktop;
  fMonitorCount.fetch_add(1);
}

void TScreenCapture::selectMonitorByIndex(int index) {
  QMutexLocker locker(&fMonitorLock);
  // With two displays, index 0 or 1 selects that display's name, and index 2 or -1 selects
  // Full_Desktop_Monitor_Name.
  fSelectedMonitor = index >= 0 && index < fMonitors.size() ? fMonitors[index].name : Full_Desktop_Monitor_Name;
}

QString TScreenCapture::selectedMonitor() {
  QMutexLocker locker(&fMonitorLock);
  return fSelectedMonitor;
}

QRect TScreenCapture::currentCaptureRect() {
  QMutexLocker locker(&fMonitorLock);
  return fCaptureRect;
}

void TScreenCapture::setCurrentCaptureRect(const QRect& rect) {
  QMutexLocker locker(&fMonitorLock);
  fCaptureRect = rect;
}

QRect TScreenCapture::desktopRect() {
  QMutexLocker locker(&fMonitorLock);
  return fDesktopRect;
}

QList<TScreenCapture::TMonitorDesc> TScreenCapture::monitors() {
  QMutexLocker locker(&fMonitorLock);
  return fMonitors;
}

// A linear search by name in which the first match wins; when nothing matches, `handle` is left as
// it was.
bool TScreenCapture::findMonitorHandle(const QString& name, qint64& handle) {
  QMutexLocker locker(&fMonitorLock);
  for (const TMonitorDesc& monitor : fMonitors) {
    if (monitor.name == name) {
      handle = monitor.handle;
      return true;
    }
  }
  return false;
}

bool TScreenCapture::fillMonitorsInfo(TXmlMonitorInfoList& list) {
  QMutexLocker locker(&fMonitorLock);
  if (fMonitors.isEmpty()) return false;
  list.clearMonitorInfoList();
  for (const TMonitorDesc& monitor : fMonitors) {
    auto* item = new TXmlMonitorInfo();
    item->monitor_handle = monitor.handle;
    item->device_name = monitor.name;
    // The list's right and bottom edges are exclusive, the toolkit's inclusive.
    item->rc_monitor_left = monitor.monitorRect.left();
    item->rc_monitor_top = monitor.monitorRect.top();
    // A 1920-wide display at left 0 has a toolkit right() of 1919, which is written as 1920.
    item->rc_monitor_right = monitor.monitorRect.right() + 1;
    item->rc_monitor_bottom = monitor.monitorRect.bottom() + 1;
    item->rc_work_left = monitor.workRect.left();
    item->rc_work_top = monitor.workRect.top();
    item->rc_work_right = monitor.workRect.right() + 1;
    item->rc_work_bottom = monitor.workRect.bottom() + 1;
    // No other flag bits are set.
    item->flags = monitor.primary ? TXmlMonitorInfo::kFlagPrimary : 0;
    list.addMonitorInfo(item);
  }
  return true;
}

// A hidden cursor gets id 0 and kCursorHidden in both width and value. A moved cursor, or one
// whose shape changed but has no image, gets kCursorMoved in width and no payload, so length stays
// 0. Only a visible cursor with a changed shape and an image carries the BMP.
QByteArray TScreenCapture::cursorRecord(const TCursorInfo& info) {
  base::TSendRecord header;
  header.id = info.shapeId;
  header.srcPixelFormat = TCommonUtils::pf32bit;
  header.kind = base::TSendRecord::kCursor;
  QByteArray payload;
  if (!info.visible) {
    header.id = 0;
    header.width = base::TSendRecord::kCursorHidden;
    header.value = base::TSendRecord::kCursorHidden;
  } else {
    // The square's side is the larger of width and height, at least 1 and at most kMaxCursorSide:
    // a 32x24 cursor gives 32, a 0x0 cursor gives 1, and a 2000x10 cursor gives 1024.
    int size = std::max(info.width, info.height);
    if (size < 2) size = 1;
    size = std::min(size, kMaxCursorSide);
    header.value = size;
    // Here rc is not a rectangle: left and top carry the hotspot, and right and bottom carry the
    // image position.
    header.rc.left = info.hotspotX;
    header.rc.top = info.hotspotY;
    header.rc.right = info.x;
    header.rc.bottom = info.y;
    if (!info.shapeChanged || info.image.isNull()) {
      header.width = base::TSendRecord::kCursorMoved;
    } else {
      // A square 32-bit bottom-up BMP, written by hand so that every viewer gets the same layout.
      QImage square(size, size, QImage::Format_ARGB32);
      // A transparent fill followed by Source composition copies the image, alpha included, into
      // the top-left corner. Whatever lies beyond the square is clipped, and the rest of the
      // square stays transparent.
      square.fill(Qt::transparent);
      {
        QPainter painter(&square);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, info.image);
      }
      constexpr int kFileHeader = 14;
      constexpr int kInfoHeader = 40;
      constexpr int32_t kPixelsPerMetre = 2835;  // 72 dpi
      // At the largest side, 1024 * 1024 * 4 = 4194304, so neither this value nor the
      // 54-byte-larger length overflows.
      const uint32_t pixelBytes = uint32_t(size) * uint32_t(size) * 4;  // at most 4 MiB
      payload.reserve(kFileHeader + kInfoHeader + qsizetype(pixelBytes));
      auto put32 = [&payload](uint32_t v) {
        char bytes[4];
        qToLittleEndian(v, bytes);
        payload.append(bytes, 4);
      };
      auto put16 = [&payload](uint16_t v) {
        char bytes[2];
        qToLittleEndian(v, bytes);
        payload.append(bytes, 2);
      };
      // File header: the signature, the total size, two reserved 16-bit zeros written as one
      // 32-bit zero, and the pixel offset 54.
      payload.append("BM", 2);
      put32(kFileHeader + kInfoHeader + pixelBytes);
      put32(0);
      put32(kFileHeader + kInfoHeader);
      // Info header: size 40, width, height, one plane, 32 bits per pixel, compression 0, image
      // size, both resolutions, and zero palette counts.
      put32(kInfoHeader);
      put32(uint32_t(size));
      put32(uint32_t(size));  // positive: rows bottom-up
      put16(1);
      put16(32);
      put32(0);
      put32(pixelBytes);
      put32(uint32_t(kPixelsPerMetre));
      put32(uint32_t(kPixelsPerMetre));
      put32(0);
      put32(0);
      // Rows go out from the last scanline up to the first, which is what the positive height
      // announces.
      for (int row = size - 1; row >= 0; --row) {
        // Format_ARGB32 rows hold B, G, R, A bytes on this little-endian host.
        const uchar* line = square.constScanLine(row);
        for (int x = 0; x < size; ++x) {
          // The channels are written one by one, so the byte order in the payload comes from this
          // code rather than from the image's memory layout.
          const QRgb pixel = reinterpret_cast<const QRgb*>(line)[x];
          const char bgra[4] = {char(qBlue(pixel)), char(qGreen(pixel)), char(qRed(pixel)), char(qAlpha(pixel))};
          payload.append(bgra, 4);
        }
      }
      // The length counts the payload only, without the 36-byte header: a 32x32 cursor gives 54 +
      // 4096 = 4150.
      header.length = int32_t(payload.size());
    }
  }
  QByteArray record;
  header.appendTo(record);
  record += payload;
  return record;
}

void TScreenCapture::appendCursorRecord(const TCursorInfo& info) {
  // The record is built before the lock is taken, so the image work does not hold fOutputLock.
  // Unlike a display change, appending a cursor record does not wake the consumer.
  const QByteArray record = cursorRecord(info);
  QMutexLocker locker(&fOutputLock);
  fOutput += record;
}

void TScreenCapture::appendDisplayChangeRecord() {
  base::TSendRecord header;
  header.srcPixelFormat = TCommonUtils::pf32bit;
  header.kind = base::TSendRecord::kDisplayChange;
  {
    QMutexLocker locker(&fOutputLock);
    header.appendTo(fOutput);
  }
  // The consumer is woken after the lock is released; a permit is added only when none is waiting.
  releaseOnce(fFrameReady);
}

void TScreenCapture::releaseOnce(QSemaphore& semaphore) {
  if (semaphore.available() == 0) semaphore.release();
}

// Waits in steps of kAckWaitMs so that a stop request is seen within about half a second. Returns
// true as soon as the consumer's acknowledgement is taken.
bool TScreenCapture::publishScreenData() {
  releaseOnce(fFrameReady);
  for (;;) {
    if (fAck.tryAcquire(1, kAckWaitMs)) return true;
    if (isInterruptionRequested()) return false;
  }
}

// Sleeps kStandInPollMs at a time until an interruption is requested, and produces no output.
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

// These base hooks do nothing and report success; an injecting thread overrides them.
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
  // Copied once at start-up, so a later change on the capture does not reach this thread.
  fVpxAllowed = fCapture.fVpxAllowed;
  // The loop also ends when the capture thread stops, so input is not applied to a capture that is
  // no longer running.
  while (!isInterruptionRequested() && isRunning() && fCapture.isRunning()) {
    // The result is ignored: the block is taken and the queues are served either way, so clipboard
    // messages keep moving even when no input arrives.
    fSemaphore.tryAcquire(1, kEventWaitMs);
    QByteArray block;
    {
      QMutexLocker locker(&fEventLock);
      // The swap takes every queued byte and leaves fEvents empty in one step; appends made during
      // processing wait for the next pass.
      block.swap(fEvents);
    }
    processEvents(block);
    processQueues();
  }
}

void TScreenEvent::processEvents(const QByteArray& block) {
  using base::TMyInputEvent;
  const QList<TMyInputEvent> events = TMyInputEvent::listFromBytes(block);
  for (qsizetype i = 0; i < events.size(); ++i) {
    // The session's end stops its input at once: a queued block is not typed on after the viewer has gone.
    if (isInterruptionRequested()) {
      TSimpleLogTech::log(QStringLiteral("TScreenEvent: the session ended with %1 input events not carried out")
                              .arg(events.size() - i)
                              .toStdString());
      return;
    }
    TMyInputEvent event = events[i];
    switch (event.type) {
      case TMyInputEvent::Mouse:
      case TMyInputEvent::Key:
      case TMyInputEvent::Wheel:
      case TMyInputEvent::CharKey:
        processInput(event);
        break;
      case TMyInputEvent::PixelFormat: {
        QMutexLocker locker(&fCapture.fConfigLock);
        // A 15-bit request is stored as 16. Every other value is stored as sent.
        fCapture.fConfig.pixel_format = event.value == 15 ? 16 : event.value;
        break;
      }
      case TMyInputEvent::Refresh:
        // Asks for the whole screen and wakes the capture loop, adding a permit only when none is
        // waiting.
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
          // The quality is taken as sent whichever codec is chosen.
          fCapture.fConfig.codec_quality = event.a;
        }
        // Raised after the lock is released so that the capture loads the new codec settings.
        fCapture.notifyUpdateRspConfig();
        break;
      }
      // Consumed here without being logged.
      case TMyInputEvent::CtrlAltDel:
        break;
      default:
        // Each unknown type is logged once. At most kMaxLoggedTypes distinct types are remembered,
        // so neither the set nor the log grows without bound.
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
    // The unique_ptr frees each message even if handling it throws.
    std::unique_ptr<TMyMessage> message(taken);
    processMsgHostFus(*message);
  }
}

bool TScreenEvent::processMsgHostFus(TMyMessage& message) {
  if (message.code == kClipboardSetCode) {
    TClipboardDataXml content;
    // A body that does not parse leaves the content empty, and the message is only logged.
    content.unSerialize(message.data);
    if (content.isEmpty()) {
      TSimpleLogTech::log("TScreenEvent: a clipboard message without readable content was ignored");
    } else {
      TClipboardManager::setClipboardContent(content);
    }
  } else if (message.code == kClipboardRequestCode) {
    TClipboardDataXml content;
    // A reply is sent only when the clipboard can be read and holds something; otherwise the
    // request gets no answer.
    if (TClipboardManager::getClipboardContent(content) && !content.isEmpty()) {
      auto* reply = new TMyMessage();
      reply->code = kClipboardRequestCode;
      content.serialize(reply->data);
      fMessageQueues.sendMessageAdd(reply);
    }
  }
  // Always true, whatever the code; messages with other codes are dropped.
  return true;
}
