#include "host/objc_utils.h"

#include <QClipboard>
#include <QGuiApplication>

#include <atomic>

void TObjCUtils::hideTaskbarIconMac() {}

qint64 TObjCUtils::pasteboardChangeCount() {
  static std::atomic<qint64> count{0};
  static std::atomic<bool> watching{false};
  if (!watching.load() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
      watching.store(true);
      QObject::connect(clipboard, &QClipboard::dataChanged, [] { count.fetch_add(1); });
    }
  }
  return count.load();
}
