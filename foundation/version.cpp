/*
 * Holds the version record a peer sends about itself: product, version numbers, device name,
 * country, a machine hash and a child OS record. One shared instance describes this host, and
 * current() fills it on first use from the build's constants and the system. Records read from
 * peers are filled by unSerializeFromNode. isVpxSupported and isZstdSupported then decide from
 * their OS and version fields whether those codecs may be used. Reading is capped at
 * kMaxVersionDocumentBytes.
 */
#include "foundation/version.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QMutexLocker>
#include <QSysInfo>

#include "foundation/geo_id.h"
#include "foundation/global_const.h"

TVersion* TVersion::fCurrentVersion = new TVersion();

TVersion::TVersion() : my_os_info(std::make_unique<TMyOSInfo>()) {
  XmlRootName = QStringLiteral("r_version");
  fReadLimits = TXmlReadLimits::forBytes(kMaxVersionDocumentBytes);
}

TVersion::~TVersion() = default;

TVersion* TVersion::current() {
  // The record is filled lazily: the first call runs setCurrent, and later calls return the record
  // as it stands, because fFilled then stays true.
  if (!fCurrentVersion->fFilled) fCurrentVersion->setCurrent();
  return fCurrentVersion;
}

void TVersion::setCurrent() {
  QMutexLocker locker(&fMutex);
  product = GlobalConst::VerAbbr;
  version = GlobalConst::VersionNumber;
  text_version = GlobalConst::VersionText;
  beta_version = 0;
  protocol_version = kProtocolVersion;
  device_name = QSysInfo::machineHostName();
  // The system locale's territory, converted to the geo id the record carries.
  country_code = TGeoId::countryToGeoId(static_cast<int>(QLocale().territory()));
  my_os_info->getInfo();
  // system_hash is the SHA-256, written as 64 hex characters, of the machine's unique id, host
  // name and OS product version joined together; a change to any of the three gives another hash.
  const QString fingerprint =
      QString::fromUtf8(QSysInfo::machineUniqueId()) + QSysInfo::machineHostName() + QSysInfo::productVersion();
  system_hash = QString::fromLatin1(QCryptographicHash::hash(fingerprint.toUtf8(), QCryptographicHash::Sha256).toHex());
  fFilled = true;
}

bool TVersion::isVpxSupported() {
  QMutexLocker locker(&fMutex);  // a session's viewer record is read from several threads
  // A Windows record whose major version is 0, the value an absent OS element leaves, gets no VPX.
  // Other OS kinds with major 0 still go on to the version check.
  if (my_os_info->client_os == TMyOSInfo::kOsWindows && my_os_info->os_version_major == 0) return false;
  if (my_os_info->isWindowsXP()) return false;
  return version >= kZstdVpxMinVersion;
}

bool TVersion::isZstdSupported() {
  QMutexLocker locker(&fMutex);
  // Unlike VPX, a major version of 0 refuses zstd on every OS kind.
  if (my_os_info->os_version_major == 0) return false;
  if (my_os_info->isWindowsXP()) return false;
  return version >= kZstdVpxMinVersion;
}

void TVersion::serializeToNode(QDomElement& el) {
  writeStringNodeValue(el, QStringLiteral("product"), product);
  writeInt32NodeValue(el, QStringLiteral("version"), version);
  writeStringNodeValue(el, QStringLiteral("text_version"), text_version);
  writeInt32NodeValue(el, QStringLiteral("beta_version"), beta_version);
  writeInt32NodeValue(el, QStringLiteral("protocol_version"), protocol_version);
  writeInt32NodeValue(el, QStringLiteral("kind"), kind);
  writeInt32NodeValue(el, QStringLiteral("module"), module);
  writeStringNodeValue(el, QStringLiteral("id"), id);
  writeStringNodeValue(el, QStringLiteral("device_name"), device_name);
  writeInt32NodeValue(el, QStringLiteral("country_code"), country_code);
  writeStringNodeValue(el, QStringLiteral("user_data"), user_data);
  writeStringNodeValue(el, QStringLiteral("system_hash"), system_hash);
  writeBoolNodeValue(el, QStringLiteral("is_agent"), is_agent);
  writeBoolNodeValue(el, QStringLiteral("is_admin"), is_admin);
  // Written as 1 or 0, and read back below as true for any nonzero value.
  writeInt32NodeValue(el, QStringLiteral("bph_version"), bph_version ? 1 : 0);
  my_os_info->serializeToParentNode(el);
}

void TVersion::unSerializeFromNode(QDomElement& el) {
  product = readStringNodeValue(el, QStringLiteral("product"), QString());
  version = readInt32NodeValue(el, QStringLiteral("version"), 0);
  text_version = readStringNodeValue(el, QStringLiteral("text_version"), QString());
  beta_version = readInt32NodeValue(el, QStringLiteral("beta_version"), 0);
  protocol_version = readInt32NodeValue(el, QStringLiteral("protocol_version"), 0);
  kind = readInt32NodeValue(el, QStringLiteral("kind"), 0);
  module = readInt32NodeValue(el, QStringLiteral("module"), 0);
  id = readStringNodeValue(el, QStringLiteral("id"), QString());
  device_name = readStringNodeValue(el, QStringLiteral("device_name"), QString());
  country_code = readInt32NodeValue(el, QStringLiteral("country_code"), 0);
  user_data = readStringNodeValue(el, QStringLiteral("user_data"), QString());
  system_hash = readStringNodeValue(el, QStringLiteral("system_hash"), QString());
  is_agent = readBoolNodeValue(el, QStringLiteral("is_agent"), false);
  is_admin = readBoolNodeValue(el, QStringLiteral("is_admin"), false);
  bph_version = readInt32NodeValue(el, QStringLiteral("bph_version"), 0) != 0;
  // A missing OS element means an unknown system (all zeros), not whatever this object held before.
  my_os_info->resetDefault();
  my_os_info->unSerializeFromParentNode(el);
  // Marks the record filled, so current() on this object does not overwrite the values just read
  // with this host's own.
  fFilled = true;
}
