#include "platform/system_info.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QDir>
#include <vector>

#include "platform/sysroot.h"

// Last: its macros (None, Bool, Status) clash with names in the headers above.
#include <X11/Xlib.h>

namespace platform {

std::string executablePath() {
  // Grow the buffer until the link fits; readlink does not say how long the target is.
  for (std::size_t size = 1024; size <= 1024 * 64; size *= 4) {
    std::vector<char> buffer(size);
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
  }
  return {};
}

QString machineOptionsDir(const QString& applicationName) {
  QString name = applicationName.toLower();
  name.replace(' ', '-');
  return QDir::cleanPath(sysrootPath("/var/lib/" + name));
}

QString passwordDatabaseUserName() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
    return {};
  return QString::fromLocal8Bit(found->pw_name);
}

OsVersion osVersion() {
  OsVersion v;
  utsname u{};
  if (::uname(&u) == 0) {
    // "6.1.0-18-amd64" -> 6.1
    const QStringList parts = QString::fromLatin1(u.release).split('.');
    if (!parts.isEmpty()) v.major = parts.value(0).toInt();
    if (parts.size() > 1) {
      QString minor = parts.value(1);
      int end = 0;
      while (end < minor.size() && minor.at(end).isDigit()) ++end;
      v.minor = minor.left(end).toInt();
    }
  }
  if (v.major == 0 && v.minor == 0) v.major = 1;  // peers treat 0.0 as unknown; never report it
  return v;
}

namespace {

// One platform's display server, as Qt's plugin of that name would look for it.
bool platformReachesDisplay(const QString& platformName, QString& missing, Display** held = nullptr) {
  if (platformName == QLatin1String("xcb")) {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
      missing = QStringLiteral("DISPLAY is not set");
      return false;
    }
    Display* connection = XOpenDisplay(display.constData());
    if (connection == nullptr) {
      missing = QStringLiteral("the X display \"%1\" cannot be opened").arg(QString::fromLocal8Bit(display));
      return false;
    }
    if (held) {
      *held = connection;
    } else {
      XCloseDisplay(connection);
    }
    return true;
  }
  if (platformName.startsWith(QLatin1String("wayland"))) {
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
      missing = QStringLiteral("WAYLAND_DISPLAY is not set");
      return false;
    }
    return true;
  }
  // offscreen, minimal, vnc, the framebuffer ones: no display server to reach, or nothing known to look at.
  return true;
}

}  // namespace

bool guiDisplayAvailable(QString* reason) { return holdGuiDisplay(reason) != nullptr; }

std::shared_ptr<void> holdGuiDisplay(QString* reason) {
  QStringList platforms;
  // "name:options;name2" as Qt reads it.
  for (const QString& entry : qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts))
    platforms << entry.section(QLatin1Char(':'), 0, 0).trimmed();
  if (platforms.isEmpty()) {
    // Qt's choice without the variable: the session type's platform first, X otherwise.
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")) platforms << QStringLiteral("wayland");
    platforms << QStringLiteral("xcb");
  }
  QStringList missing;
  for (const QString& name : platforms) {
    QString why;
    Display* held = nullptr;
    if (platformReachesDisplay(name, why, &held)) {
      if (!held) return std::make_shared<int>(0);
      return std::shared_ptr<void>(held, [](void* display) { XCloseDisplay(static_cast<Display*>(display)); });
    }
    missing << why;
  }
  if (reason) *reason = missing.join(QStringLiteral("; "));
  return nullptr;
}

}  // namespace platform
