#include "host/clipboard_manager.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QMutexLocker>
#include <QPixmap>
#include <QSemaphore>
#include <QThread>
#include <QVariant>
#include <QtDebug>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <memory>
#include <utility>

#include "foundation/common_utils.h"
#include "foundation/simple_log.h"

namespace {

// One format's bytes, copied out of or into a record, so the GUI thread never touches the caller's record.
using TFormatBytes = QList<std::pair<QString, QByteArray>>;

QClipboard* systemClipboard() {
  // Without a GUI application there is no clipboard to reach.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  return QGuiApplication::clipboard();
}

// Work handed to the GUI thread, under a lock of our own, so the hand-over is ordered by it and not only by the
// toolkit's event queue.
std::mutex gGuiWorkLock;
std::deque<std::function<void()>> gGuiWork;

void runPendingGuiWork() {
  std::deque<std::function<void()>> pending;
  {
    std::lock_guard<std::mutex> guard(gGuiWorkLock);
    pending.swap(gGuiWork);
  }
  for (auto& work : pending) work();
}

// Runs `work` on the application's thread and returns its result. A caller on another thread waits, but
// gives up when it is asked to stop: the GUI thread may itself be waiting for that caller to end, and a
// plain blocking call would then never return. Work given up on still runs later, on its own copies.
template <class Work>
bool runOnGuiThread(const char* what, Work work) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) return work();
  struct TState {
    QSemaphore wake;
    std::atomic<bool> finished{false};
    bool result = false;  // written before `finished` is set
  };
  auto state = std::make_shared<TState>();
  {
    std::lock_guard<std::mutex> guard(gGuiWorkLock);
    gGuiWork.push_back([state, work]() mutable {
      state->result = work();
      state->finished.store(true, std::memory_order_release);
      state->wake.release();
    });
  }
  QMetaObject::invokeMethod(app, [] { runPendingGuiWork(); }, Qt::QueuedConnection);
  while (!state->finished.load(std::memory_order_acquire)) {
    state->wake.tryAcquire(1, TClipboardManager::kGuiWaitSliceMs);
    if (state->finished.load(std::memory_order_acquire)) break;
    if (QThread::currentThread()->isInterruptionRequested()) {
      TSimpleLogTech::log(std::string("TClipboardManager: ") + what + " given up, the thread is stopping");
      return false;
    }
  }
  return state->result;
}

qsizetype totalBytes(const TFormatBytes& items) {
  qsizetype total = 0;
  for (const auto& item : items) total += item.second.size();
  return total;
}

// On the GUI thread: the clipboard's formats as this host sends them.
bool readClipboard(TFormatBytes& items) {
  QClipboard* clipboard = systemClipboard();
  if (!clipboard) return false;
  const QMimeData* mime = clipboard->mimeData(QClipboard::Clipboard);
  if (!mime) return false;
  if (mime->hasText())
    items.append({TRspClipboardFormats::Text, TCommonUtils::stringToUtf16ByteArray(mime->text())});
  if (mime->hasHtml()) items.append({TRspClipboardFormats::Html, mime->html().toUtf8()});
  if (mime->hasImage() && items.isEmpty()) {
    QByteArray bytes;
    if (TClipboardManager::extractClipboardImage(mime, bytes, "BMP"))
      items.append({TRspClipboardFormats::Bitmap, bytes});
  }
  return !items.isEmpty();
}

// A BMP from the viewer, decoded only when its claimed size is sane.
QImage decodeBitmap(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "BMP");
  const QSize size = reader.size();
  if (!size.isValid() || qint64(size.width()) * size.height() > TClipboardManager::kMaxClipboardImagePixels) {
    TSimpleLogTech::log("TClipboardManager: a bitmap item of unreadable or excessive size was skipped");
    return QImage();
  }
  QImage image = reader.read();
  if (image.isNull()) TSimpleLogTech::log("TClipboardManager: a bitmap item did not decode and was skipped");
  return image;
}

// On the GUI thread: a new clipboard content from the items, later items of a format replacing earlier ones.
bool writeClipboard(const TFormatBytes& items) {
  QClipboard* clipboard = systemClipboard();
  if (!clipboard) return false;
  auto* mime = new QMimeData();
  for (const auto& [format, bytes] : items) {
    if (format == TRspClipboardFormats::Text) {
      mime->setText(TCommonUtils::utf16ByteArrayToString(bytes));
    } else if (format == TRspClipboardFormats::Html) {
      mime->setHtml(QString::fromUtf8(bytes));
    } else if (format == TRspClipboardFormats::Bitmap) {
      const QImage image = decodeBitmap(bytes);
      if (!image.isNull()) mime->setImageData(image);
    }
  }
  clipboard->setMimeData(mime, QClipboard::Clipboard);
  return true;
}

}  // namespace

bool TClipboardManager::getClipboardContent(TClipboardDataXml& content) {
  QMutexLocker locker(&content.fMutex);
  content.clearDataItems();
  auto items = std::make_shared<TFormatBytes>();
  if (!runOnGuiThread("reading the clipboard", [items] { return readClipboard(*items); })) return false;
  if (totalBytes(*items) > kMaxClipboardBytes) {
    TSimpleLogTech::log(QStringLiteral("TClipboardManager: the host clipboard holds %1 bytes, more than %2; not sent")
                            .arg(totalBytes(*items))
                            .arg(kMaxClipboardBytes)
                            .toStdString());
    return false;
  }
  for (const auto& [format, bytes] : *items) {
    auto* item = new TClipboardDataItemXml();
    item->format = format;
    item->data = bytes;
    content.addItem(item);
  }
  return !content.isEmpty();
}

bool TClipboardManager::setClipboardContent(TClipboardDataXml& content) {
  TFormatBytes items;
  {
    QMutexLocker locker(&content.fMutex);
    if (content.items.isEmpty()) return false;
    for (TClipboardDataItemXml* item : content.items) {
      QMutexLocker itemLocker(&item->fMutex);
      items.append({item->format, item->data});
    }
  }
  if (totalBytes(items) > kMaxClipboardBytes) {
    TSimpleLogTech::log(QStringLiteral("TClipboardManager: a clipboard content of %1 bytes, more than %2, was refused")
                            .arg(totalBytes(items))
                            .arg(kMaxClipboardBytes)
                            .toStdString());
    return false;
  }
  return runOnGuiThread("setting the clipboard", [items = std::move(items)] { return writeClipboard(items); });
}

bool TClipboardManager::extractClipboardImage(const QMimeData* mime, QByteArray& out, const char* format) {
  if (!mime || !mime->hasImage()) {
    qWarning() << "Clipboard: no image data";
    return false;
  }
  const QVariant data = mime->imageData();
  QImage image;
  if (data.canConvert<QImage>()) {
    image = qvariant_cast<QImage>(data);
  } else if (data.canConvert<QPixmap>()) {
    image = qvariant_cast<QPixmap>(data).toImage();
  } else {
    qWarning() << "Clipboard image: unsupported QVariant type";
    return false;
  }
  if (image.isNull()) {
    qWarning() << "Clipboard image: QImage is null";
    return false;
  }
  out.clear();
  QBuffer buffer(&out);
  if (!buffer.open(QIODevice::WriteOnly)) {
    qWarning() << "Clipboard image: cannot open QBuffer";
    return false;
  }
  if (!image.save(&buffer, format)) {
    qWarning() << "Clipboard image: failed to encode image as" << format;
    return false;
  }
  return true;
}
