/*
 * Implements the desktop helpers for Linux. The Dock and activation calls do nothing. The
 * clipboard count comes from counting QClipboard's change signal. Both permission checks read one
 * permissions file under the sysroot through permissionState.
 */
#include "host/objc_utils.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>

#include <atomic>

#include "platform/sysroot.h"

namespace {

// The stand-in file is a few short lines; anything longer is not read past this.
constexpr qint64 kMaxPermissionFileBytes = 4096;

enum class TPermState { Granted, Denied, Undecided };

// Reads at most 4096 bytes, skips lines without '=', and the first line whose trimmed key matches
// decides. For example, "accessibility = denied" gives Denied, and "screen_capture=maybe" gives
// Granted. A missing file, or no matching line, also gives Granted.
TPermState permissionState(const QByteArray& name) {
  QFile file(platform::sysrootPath(QStringLiteral("/run/kelvane/permissions")));
  if (!file.open(QIODevice::ReadOnly)) return TPermState::Granted;
  const QByteArray content = file.read(kMaxPermissionFileBytes);
  for (const QByteArray& rawLine : content.split('\n')) {
    const QByteArray line = rawLine.trimmed();
    const int eq = line.indexOf('=');
    if (eq < 0 || line.left(eq).trimmed() != name) continue;
    const QByteArray state = line.mid(eq + 1).trimmed();
    if (state == "denied") return TPermState::Denied;
    if (state == "undecided") return TPermState::Undecided;
    return TPermState::Granted;
  }
  return TPermState::Granted;
}

}  // namespace

const char* const TObjCUtils::kAccessibilityPaneUrl =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility";
const char* const TObjCUtils::kScreenCapturePaneUrl =
    "x-apple.systempreferences:com.apple.preference.security?Privacy_ScreenCapture";

void TObjCUtils::hideTaskbarIconMac() {}

void TObjCUtils::activateAppMac() {}

qint64 TObjCUtils::pasteboardChangeCount() {
  static std::atomic<qint64> count{0};
  static std::atomic<bool> watching{false};
  // The QGuiApplication check comes first because QGuiApplication::clipboard needs one. Once
  // connected, watching stays true, so later calls only read the count. Changes made before the
  // first call are not counted.
  if (!watching.load() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
      watching.store(true);
      QObject::connect(clipboard, &QClipboard::dataChanged, [] { count.fetch_add(1); });
    }
  }
  return count.load();
}

bool TObjCUtils::permScreenCaptureIsAllowed(bool request) {
  // A request and a silent check read the same file and give the same answer.
  Q_UNUSED(request);
  return permissionState("screen_capture") == TPermState::Granted;
}

bool TObjCUtils::permCheckAndReqScreenCapture() {
  return permScreenCaptureIsAllowed(true);
}

bool TObjCUtils::permCheckAndReqAccessibility(bool prompt) {
  Q_UNUSED(prompt);
  return permissionState("accessibility") == TPermState::Granted;
}

void TObjCUtils::permShowAccessibilityDialog() {
  QDesktopServices::openUrl(QUrl(QString::fromLatin1(kAccessibilityPaneUrl)));
}

void TObjCUtils::permShowScreenCaptureDialog() {
  QDesktopServices::openUrl(QUrl(QString::fromLatin1(kScreenCapturePaneUrl)));
}
