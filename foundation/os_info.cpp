/*
 * Describes a machine's operating system as four integers: the OS kind, the major and minor
 * version, and the framework. getInfo fills them for this host from the version the platform
 * reports. serializeToNode and unSerializeFromNode write and read the same four elements.
 * isWindowsXP tests the fields under the record's mutex.
 */
#include "foundation/os_info.h"

#include <QMutexLocker>

#include "platform/system_info.h"

TMyOSInfo::TMyOSInfo() { XmlRootName = QStringLiteral("my_os_info"); }

TMyOSInfo::~TMyOSInfo() = default;

void TMyOSInfo::getInfo() {
  const platform::OsVersion version = platform::osVersion();
  client_os = kOsThisHost;
  os_version_major = version.major;
  os_version_minor = version.minor;
  framework = kFrameworkThisHost;
}

bool TMyOSInfo::isWindowsXP() {
  QMutexLocker locker(&fMutex);
  // XP is 5.1, and its 64-bit edition 5.2.
  return client_os == kOsWindows && os_version_major == 5 && (os_version_minor == 1 || os_version_minor == 2);
}

void TMyOSInfo::serializeToNode(QDomElement& el) {
  writeInt32NodeValue(el, QStringLiteral("client_os"), client_os);
  writeInt32NodeValue(el, QStringLiteral("os_version_major"), os_version_major);
  writeInt32NodeValue(el, QStringLiteral("os_version_minor"), os_version_minor);
  writeInt32NodeValue(el, QStringLiteral("framework"), framework);
}

void TMyOSInfo::unSerializeFromNode(QDomElement& el) {
  // Each read falls back to 0, so an absent element leaves the all-zero values of an unknown
  // system.
  client_os = readInt32NodeValue(el, QStringLiteral("client_os"), 0);
  os_version_major = readInt32NodeValue(el, QStringLiteral("os_version_major"), 0);
  os_version_minor = readInt32NodeValue(el, QStringLiteral("os_version_minor"), 0);
  framework = readInt32NodeValue(el, QStringLiteral("framework"), 0);
}
