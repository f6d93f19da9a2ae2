#include "platform/system_info.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <QDir>
#include <vector>

#include "platform/sysroot.h"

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

}  // namespace platform
