/*
 * Maps the host's settings to and from XML and merges edited copies of them. Each section class
 * (general with its nested notification panel, security, certificate, Internet ID with its server
 * list) writes its fields as named child elements and reads them back with a default for any that
 * are missing. THostOpt combines the sections chosen by fSectionMask and keeps the last document
 * it read, so elements it does not know survive a save. takeChanges merges one copy's edits into
 * another by comparing their XML. A process-wide held identity (certificate, Internet ID, single
 * password) is filled into a loaded object's gaps until a save is found to contain all of it.
 */
#include "host/host_opt.h"

#include <QMutexLocker>
#include <QSet>

#include <optional>

#include "foundation/certificate.h"
#include "foundation/encryption.h"
#include "foundation/hash_utils.h"

// ---------------------------------------------------------------------------------------------------------------
// THostOptNotificationPanel

THostOptNotificationPanel::THostOptNotificationPanel() {
  // The section is written under its own element, and reading it is bounded by
  // kMaxSettingsSectionBytes through fReadLimits.
  XmlRootName = QStringLiteral("notification_panel");
  fReadLimits = TXmlReadLimits::forBytes(kMaxSettingsSectionBytes);
}

THostOptNotificationPanel::~THostOptNotificationPanel() = default;

// The element names here must match those in unSerializeFromNode; a renamed key reads back as its
// default.
void THostOptNotificationPanel::serializeToNode(QDomElement& el) {
  writeInt32NodeValue(el, QStringLiteral("notification_panel_x"), notification_panel_x);
  writeInt32NodeValue(el, QStringLiteral("notification_panel_y"), notification_panel_y);
  writeBoolNodeValue(el, QStringLiteral("notification_panel_mini"), notification_panel_mini);
  writeBoolNodeValue(el, QStringLiteral("do_not_show_x11_permissions"), do_not_show_x11_permissions);
}

// A missing element gives 0 or false, so a file without this section reads as position 0,0, not
// mini, with the X11 notice allowed.
void THostOptNotificationPanel::unSerializeFromNode(QDomElement& el) {
  notification_panel_x = readInt32NodeValue(el, QStringLiteral("notification_panel_x"), 0);
  notification_panel_y = readInt32NodeValue(el, QStringLiteral("notification_panel_y"), 0);
  notification_panel_mini = readBoolNodeValue(el, QStringLiteral("notification_panel_mini"), false);
  do_not_show_x11_permissions = readBoolNodeValue(el, QStringLiteral("do_not_show_x11_permissions"), false);
}

// ---------------------------------------------------------------------------------------------------------------
// THostOptGeneral

THostOptGeneral::THostOptGeneral() { XmlRootName = QStringLiteral("host_general"); }

THostOptGeneral::~THostOptGeneral() = default;

// The notification panel is nested as its own child element, written after the plain values
// through serializeToParentNode.
void THostOptGeneral::serializeToNode(QDomElement& el) {
  writeInt32NodeValue(el, QStringLiteral("port"), port);
  writeBoolNodeValue(el, QStringLiteral("use_ipv6"), use_ipv6);
  writeBoolNodeValue(el, QStringLiteral("use_log_tech"), use_log_tech);
  writeBoolNodeValue(el, QStringLiteral("use_log_user"), use_log_user);
  writeInt32NodeValue(el, QStringLiteral("clipboard_transfer_mode"), clipboard_transfer_mode);
  writeInt32NodeValue(el, QStringLiteral("linux_input_backend"), linux_input_backend);
  writeInt32NodeValue(el, QStringLiteral("linux_capture_backend"), linux_capture_backend);
  writeInt32NodeValue(el, QStringLiteral("mac_capture_resolution"), mac_capture_resolution);
  writeStringNodeValue(el, QStringLiteral("proxy_settings"), proxy_settings);
  writeStringNodeValue(el, QStringLiteral("language"), language);
  notification_panel.serializeToParentNode(el);
}

// Missing values fall back to DefaultPort, logging on, and 0, false or empty for everything else.
// An empty language is what trayArguments turns into "auto" when it starts a tray.
void THostOptGeneral::unSerializeFromNode(QDomElement& el) {
  port = readInt32NodeValue(el, QStringLiteral("port"), DefaultPort);
  use_ipv6 = readBoolNodeValue(el, QStringLiteral("use_ipv6"), false);
  use_log_tech = readBoolNodeValue(el, QStringLiteral("use_log_tech"), true);
  use_log_user = readBoolNodeValue(el, QStringLiteral("use_log_user"), true);
  clipboard_transfer_mode = readInt32NodeValue(el, QStringLiteral("clipboard_transfer_mode"), 0);
  linux_input_backend = readInt32NodeValue(el, QStringLiteral("linux_input_backend"), 0);
  linux_capture_backend = readInt32NodeValue(el, QStringLiteral("linux_capture_backend"), 0);
  mac_capture_resolution = readInt32NodeValue(el, QStringLiteral("mac_capture_resolution"), 0);
  proxy_settings = readStringNodeValue(el, QStringLiteral("proxy_settings"), QString());
  language = readStringNodeValue(el, QStringLiteral("language"), QString());
  notification_panel.unSerializeFromParentNode(el);
}

// ---------------------------------------------------------------------------------------------------------------
// THostOptSecurity

const THostOptSecurity::TDisabledModeItem THostOptSecurity::DisabledModeMap[DisabledModeCount] = {
    {0x1, "disable_remote_control"},     {0x2, "disable_remote_screen"},    {0x4, "disable_file_transfer"},
    {0x8, "disable_redirect"},           {0x10, "disable_telnet"},          {0x20, "disable_remote_execute"},
    {0x40, "disable_task_manager"},      {0x80, "disable_shutdown"},        {0x100, "disable_remote_upgrade"},
    {0x200, "disable_preview_capture"},  {0x400, "disable_device_manager"}, {0x800, "disable_chat"},
    {0x1000, "disable_screen_record"},   {0x2000, "disable_send_message"},  {0x4000, "disable_registry"},
    {0x8000, "disable_av_chat"},         {0x10000, "disable_remote_settings"},
    {0x20000, "disable_remote_printing"}, {0x40000, "disable_rdp"},
};

THostOptSecurity::THostOptSecurity() { XmlRootName = QStringLiteral("host_security"); }

THostOptSecurity::~THostOptSecurity() = default;

void THostOptSecurity::serializeToNode(QDomElement& el) {
  writeInt32NodeValue(el, QStringLiteral("auth_kind"), auth_kind);
  writeStringNodeValue(el, QStringLiteral("pwd_hash"), pwd_hash);
  writeStringNodeValue(el, QStringLiteral("ap"), ap);
  writeBoolNodeValue(el, QStringLiteral("user_permissions_ask"), user_permissions_ask);
  writeInt32NodeValue(el, QStringLiteral("user_permissions_interval"), user_permissions_interval);
  writeBoolNodeValue(el, QStringLiteral("user_permissions_allow_default"), user_permissions_allow_default);
  writeBoolNodeValue(el, QStringLiteral("user_permissions_only_if_user_logged_on"),
                     user_permissions_only_if_user_logged_on);
  // Each row of DisabledModeMap becomes one boolean element named by its key. For example,
  // disabled_modes 0x5 writes disable_remote_control and disable_file_transfer as true and every
  // other key as false.
  for (const TDisabledModeItem& row : DisabledModeMap)
    writeBoolNodeValue(el, QString::fromLatin1(row.key), (disabled_modes & row.bit) != 0);
  writeStringNodeValue(el, QStringLiteral("custom_server_list"), custom_server_list);
  writeStringNodeValue(el, QStringLiteral("selected_custom_server_id"), selected_custom_server_id);
  writeDataNodeValue(el, QStringLiteral("custom_server_access"), custom_server_access);
  my_user_access_list.serializeToParentNode(el);
}

void THostOptSecurity::unSerializeFromNode(QDomElement& el) {
  auth_kind = readInt32NodeValue(el, QStringLiteral("auth_kind"), 0);
  pwd_hash = readStringNodeValue(el, QStringLiteral("pwd_hash"), QString());
  ap = readStringNodeValue(el, QStringLiteral("ap"), QString());
  user_permissions_ask = readBoolNodeValue(el, QStringLiteral("user_permissions_ask"), false);
  // With no stored interval, 10000 is used.
  user_permissions_interval = readInt32NodeValue(el, QStringLiteral("user_permissions_interval"), 10000);
  user_permissions_allow_default = readBoolNodeValue(el, QStringLiteral("user_permissions_allow_default"), false);
  user_permissions_only_if_user_logged_on =
      readBoolNodeValue(el, QStringLiteral("user_permissions_only_if_user_logged_on"), false);
  // The mask is rebuilt from zero, so only bits listed in DisabledModeMap can come back from a
  // file, and a missing key counts as not disabled.
  disabled_modes = 0;
  for (const TDisabledModeItem& row : DisabledModeMap) {
    if (readBoolNodeValue(el, QString::fromLatin1(row.key), false))
      disabled_modes |= row.bit;
    else
      disabled_modes &= ~row.bit;
  }
  custom_server_list = readStringNodeValue(el, QStringLiteral("custom_server_list"), QString());
  selected_custom_server_id = readStringNodeValue(el, QStringLiteral("selected_custom_server_id"), QString());
  custom_server_access = readDataNodeValue(el, QStringLiteral("custom_server_access"));
  my_user_access_list.unSerializeFromParentNode(el);
}

// An empty password gives an empty string, which is how "no password" is stored. A failing scrypt
// gives an empty string too. Otherwise the result is the digest in hex, two characters per byte.
QString THostOptSecurity::makePasswordHash(QString password) {
  if (password.isEmpty()) return QString();
  QByteArray digest;
  if (!TSCrypt::scrypt(password, digest)) return QString();
  return QString::fromLatin1(digest.toHex());
}

// Both hex strings are compared as UTF-8 bytes through TSCrypt::equalConstantTime.
bool THostOptSecurity::passwordHashEquals(const QString& a, const QString& b) {
  return TSCrypt::equalConstantTime(a.toUtf8(), b.toUtf8());
}

// True only when every bit in `bits` is set. For example, auth_kind 3 gives true for bits 2 and
// false for bits 4, and bits 0 always gives true.
bool THostOptSecurity::isAuthKindActive(unsigned bits) {
  QMutexLocker locker(&fMutex);
  return (static_cast<unsigned>(auth_kind) & bits) == bits;
}

// Only the given bits change; the casts through unsigned do the bit operations on an unsigned
// value and store the result back as int.
void THostOptSecurity::setAuthKindActive(unsigned bits, bool on) {
  QMutexLocker locker(&fMutex);
  if (on)
    auth_kind = static_cast<int>(static_cast<unsigned>(auth_kind) | bits);
  else
    auth_kind = static_cast<int>(static_cast<unsigned>(auth_kind) & ~bits);
}

namespace {

// What an offered password's hash is compared with when there is no stored one: the form of a hash (128 hex
// digits) that scrypt gives for no password in practice.
const QString kNoStoredHash = QString(128, QLatin1Char('0'));

}  // namespace

// A TPasswordHasher that runs scrypt on the calling thread. On failure it returns false and leaves
// `hash` as it was.
bool THostOptSecurity::hashHere(const QString& password, QString& hash) {
  QByteArray digest;
  if (!TSCrypt::scrypt(password, digest)) return false;
  hash = QString::fromLatin1(digest.toHex());
  return true;
}

// The stored hash is copied under the lock and the hasher runs outside it. The hasher and one
// comparison run on every path, even when nothing can match; only the three conditions together
// give true.
bool THostOptSecurity::checkSinglePassword(const QString& password, const TPasswordHasher& hasher) {
  QString stored;
  {
    QMutexLocker locker(&fMutex);
    stored = pwd_hash;
  }
  // An empty offered password never matches, and neither does anything while no hash is stored.
  const bool comparable = !stored.isEmpty() && !password.isEmpty();
  QString offered;
  const bool hashed = hasher(password, offered);
  // A failed hash is compared as an empty string. When there is nothing to compare against, the
  // 128-zero string is used instead, so an empty stored hash never takes part.
  const bool equal = passwordHashEquals(hashed ? offered : QString(), comparable ? stored : kNoStoredHash);
  return comparable && hashed && equal;
}

// Only an active entry with the given name, checked with a non-empty password, can match. It is
// copied out under the lock so the hash outside the lock reads no entry the list may change
// meanwhile.
bool THostOptSecurity::checkUserPassword(const QString& userName, const QString& password,
                                         TUserPwdAccessItem& entry, const TPasswordHasher& hasher) {
  TUserPwdAccessItem found;
  bool comparable = false;
  {
    QMutexLocker locker(&fMutex);
    // An empty user name skips the lookup and leads to false.
    TUserPwdAccessItem* item = userName.isEmpty() ? nullptr : my_user_access_list.getUserAccessByName(userName);
    if (item && item->active && !password.isEmpty()) {
      found.assign(*item);
      comparable = true;
    }
  }
  // Hashed outside the lock: the hash may wait for a checking thread.
  QString offered;
  const bool hashed = hasher(password, offered);
  const bool equal = passwordHashEquals(hashed ? offered : QString(), comparable ? found.password : kNoStoredHash);
  if (!comparable || !hashed || !equal) return false;
  // `entry` is written only on success; every failure leaves it as the caller passed it.
  entry.assign(found);
  return true;
}

// An empty password clears ap and counts as success. Otherwise the UTF-8 bytes are encrypted with
// the simple key handle and stored as Base64. When encryption fails, ap is cleared instead of
// keeping the previous value.
bool THostOptSecurity::setAgentPwd(QString password) {
  QMutexLocker locker(&fMutex);
  if (password.isEmpty()) {
    ap.clear();
    return true;
  }
  QByteArray block = password.toUtf8();
  if (!TMyEncryptionQt::encryptData(TMyEncryption::simpleEncKeyHandle(), block)) {
    ap.clear();
    return false;
  }
  ap = THashUtils::DataToBase64(block);
  return true;
}

// Reverses setAgentPwd: Base64, then decryption, then UTF-8. An empty ap, a failed decode or a
// failed decryption all give an empty string, the same as no password.
QString THostOptSecurity::agentPwd() {
  QMutexLocker locker(&fMutex);
  if (ap.isEmpty()) return QString();
  QByteArray block = THashUtils::Base64ToData(ap);
  if (block.isEmpty()) return QString();
  if (!TMyEncryptionQt::decryptData(TMyEncryption::simpleEncKeyHandle(), block)) return QString();
  return QString::fromUtf8(block);
}

// ---------------------------------------------------------------------------------------------------------------
// THostOptCertificte

THostOptCertificte::THostOptCertificte() { XmlRootName = QStringLiteral("host_certificte"); }

THostOptCertificte::~THostOptCertificte() = default;

// Both values are written as data elements and read back without a default, so a missing one reads
// as whatever readDataNodeValue gives for absence.
void THostOptCertificte::serializeToNode(QDomElement& el) {
  writeDataNodeValue(el, QStringLiteral("certificate"), certificate);
  writeDataNodeValue(el, QStringLiteral("private_key"), private_key);
}

void THostOptCertificte::unSerializeFromNode(QDomElement& el) {
  certificate = readDataNodeValue(el, QStringLiteral("certificate"));
  private_key = readDataNodeValue(el, QStringLiteral("private_key"));
}

// ---------------------------------------------------------------------------------------------------------------
// THostOptInternetIdServerEntity

THostOptInternetIdServerEntity::THostOptInternetIdServerEntity() {
  XmlRootName = QStringLiteral("host_internet_id_server_entity");
}

THostOptInternetIdServerEntity::~THostOptInternetIdServerEntity() = default;

// The base part is written first here and read first in unSerializeFromNode, so the two stay in
// the same order.
void THostOptInternetIdServerEntity::serializeToNode(QDomElement& el) {
  TMyXmlBaseWithId::serializeToNode(el);
  writeStringNodeValue(el, QStringLiteral("host_name"), host_name);
  writeStringNodeValue(el, QStringLiteral("host_address"), host_address);
  writeInt32NodeValue(el, QStringLiteral("port"), port);
  writeBoolNodeValue(el, QStringLiteral("use_ipv6"), use_ipv6);
  writeBoolNodeValue(el, QStringLiteral("use_pin"), use_pin);
  writeStringNodeValue(el, QStringLiteral("pin"), pin);
}

void THostOptInternetIdServerEntity::unSerializeFromNode(QDomElement& el) {
  TMyXmlBaseWithId::unSerializeFromNode(el);
  host_name = readStringNodeValue(el, QStringLiteral("host_name"), QString());
  host_address = readStringNodeValue(el, QStringLiteral("host_address"), QString());
  port = readInt32NodeValue(el, QStringLiteral("port"), DefaultPort);
  use_ipv6 = readBoolNodeValue(el, QStringLiteral("use_ipv6"), false);
  use_pin = readBoolNodeValue(el, QStringLiteral("use_pin"), false);
  pin = readStringNodeValue(el, QStringLiteral("pin"), QString());
}

// A port of 0 means the default: 0 gives DefaultPort, while 7000 stays 7000.
int THostOptInternetIdServerEntity::connectPort() const { return port == 0 ? DefaultPort : port; }

// ---------------------------------------------------------------------------------------------------------------
// THostOptInternetId

THostOptInternetId::THostOptInternetId() {
  XmlRootName = QStringLiteral("host_internet_id_settings");
  fReadLimits = TXmlReadLimits::forBytes(kMaxSettingsSectionBytes);
}

// The list owns its entries, so they are freed here.
THostOptInternetId::~THostOptInternetId() { clearServerList(); }

void THostOptInternetId::serializeToNode(QDomElement& el) {
  writeBoolNodeValue(el, QStringLiteral("use_internet_id"), use_internet_id);
  writeStringNodeValue(el, QStringLiteral("internet_id"), internet_id);
  writeStringNodeValue(el, QStringLiteral("selected_server_id"), selected_server_id);
  saveList(QStringLiteral("server_list"), server_list, el);
}

// The old entries are freed first so a second read does not append to them. The list is loaded
// only from a non-null element.
void THostOptInternetId::unSerializeFromNode(QDomElement& el) {
  clearServerList();
  use_internet_id = readBoolNodeValue(el, QStringLiteral("use_internet_id"), false);
  internet_id = readStringNodeValue(el, QStringLiteral("internet_id"), QString());
  selected_server_id = readStringNodeValue(el, QStringLiteral("selected_server_id"), QString());
  if (!el.isNull()) loadList(QStringLiteral("server_list"), server_list, el);
}

// The match ignores letter case through toLower on both sides. The pointer returned points into
// server_list and is valid only until clearServerList or a new read frees the entries.
THostOptInternetIdServerEntity* THostOptInternetId::getServerById(QString id) {
  QMutexLocker locker(&fMutex);
  const QString wanted = id.toLower();
  for (THostOptInternetIdServerEntity* entry : server_list) {
    if (entry->fId.toLower() == wanted) return entry;
  }
  return nullptr;
}

// Null when the list is empty or when no entry has selected_server_id.
THostOptInternetIdServerEntity* THostOptInternetId::getCurrentServer() {
  QMutexLocker locker(&fMutex);
  if (server_list.isEmpty()) return nullptr;
  return getServerById(selected_server_id);
}

// Entries are deleted and the list emptied together, so no freed pointer stays in the list.
void THostOptInternetId::clearServerList() {
  QMutexLocker locker(&fMutex);
  qDeleteAll(server_list);
  server_list.clear();
}

// ---------------------------------------------------------------------------------------------------------------
// THostOpt

const QString THostOpt::OptionsFileName = QStringLiteral("host_settings.xml");

namespace {

// Records whose element holds named values of its own: their unknown children are merged one level further
// down. List containers are not among them, so an entry removed from a list stays removed.
const QSet<QString>& recordTags() {
  // A tag that is not listed here is treated as a single value and is copied or kept whole.
  static const QSet<QString> tags = {
      QStringLiteral("host_general"),      QStringLiteral("notification_panel"),
      QStringLiteral("host_security"),     QStringLiteral("my_user_access_list"),
      QStringLiteral("host_certificte"),   QStringLiteral("host_internet_id_settings"),
  };
  return tags;
}

// Appends to `written` a copy of every child of `read` whose name `written` does not use.
void keepUnknownChildren(QDomElement& written, const QDomElement& read) {
  // The written tags are collected first. A read child with an unknown name is copied in deep; a
  // known record is merged one level down. For example, a read host_general holding a newer value,
  // plus a top-level section unknown to this code, gives the written host_general that value and
  // the root that section.
  QSet<QString> writtenTags;
  for (QDomElement c = written.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
    writtenTags.insert(c.tagName());
  QDomDocument doc = written.ownerDocument();
  for (QDomElement c = read.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
    if (!writtenTags.contains(c.tagName())) {
      // importNode with deep set copies the whole subtree into the written document, since the
      // read element belongs to another document.
      written.appendChild(doc.importNode(c, true));
    } else if (recordTags().contains(c.tagName())) {
      // Only the first written element of that name receives the merge.
      QDomElement target = written.firstChildElement(c.tagName());
      keepUnknownChildren(target, c);
    }
  }
}

// Same tag, attributes, text and children, in the same order.
bool sameNode(const QDomNode& a, const QDomNode& b) {
  // Type, name and value are compared first. Attributes are matched by name whatever their order,
  // and children are compared in order, recursively.
  if (a.nodeType() != b.nodeType() || a.nodeName() != b.nodeName() || a.nodeValue() != b.nodeValue()) return false;
  const QDomNamedNodeMap aAttributes = a.attributes();
  const QDomNamedNodeMap bAttributes = b.attributes();
  if (aAttributes.count() != bAttributes.count()) return false;
  for (int i = 0; i < aAttributes.count(); ++i) {
    const QDomNode attribute = aAttributes.item(i);
    const QDomNode other = bAttributes.namedItem(attribute.nodeName());
    if (other.isNull() || other.nodeValue() != attribute.nodeValue()) return false;
  }
  QDomNode aChild = a.firstChild();
  QDomNode bChild = b.firstChild();
  for (; !aChild.isNull() && !bChild.isNull(); aChild = aChild.nextSibling(), bChild = bChild.nextSibling()) {
    if (!sameNode(aChild, bChild)) return false;
  }
  // When one node has more children than the other, one side is still not null here, so the nodes
  // differ.
  return aChild.isNull() && bChild.isNull();
}

// Puts into `target` each child of `edited` that differs from its namesake in `original`, one value at a time
// inside the records.
void takeChangedChildren(QDomElement& target, const QDomElement& original, const QDomElement& edited) {
  // A record present in the original, the edit and the target is merged value by value. Any other
  // child is skipped when the edit left it equal to the original, and otherwise it replaces the
  // target's namesake or is appended. A child the edit removed stays in the target. For example,
  // with original port 1 and target port 3, an edit to 2 gives 2, while an edit that kept 1 leaves
  // 3.
  QDomDocument doc = target.ownerDocument();
  for (QDomElement e = edited.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
    const QDomElement before = original.firstChildElement(e.tagName());
    QDomElement now = target.firstChildElement(e.tagName());
    if (recordTags().contains(e.tagName()) && !before.isNull() && !now.isNull()) {
      takeChangedChildren(now, before, e);
      continue;
    }
    if (!before.isNull() && sameNode(before, e)) continue;
    const QDomNode copy = doc.importNode(e, true);
    if (now.isNull())
      target.appendChild(copy);
    else
      target.replaceChild(copy, now);
  }
}

// The options object is serialized under its own mutex into a new document whose root is named by
// XmlRootName.
QDomDocument documentOf(THostOpt& options) {
  QDomDocument doc;
  QDomElement root = doc.createElement(options.XmlRootName);
  doc.appendChild(root);
  QMutexLocker locker(&options.fMutex);
  options.serializeToNode(root);
  return doc;
}

}  // namespace

// `original` and `edited` are snapshots from before and after an edit; only their differences are
// applied on top of this object's current values. A value changed here by someone else survives
// unless the edit changed the same value.
void THostOpt::takeChanges(THostOpt& original, THostOpt& edited) {
  const QDomDocument before = documentOf(original);
  const QDomDocument after = documentOf(edited);
  QDomDocument merged = documentOf(*this);
  QDomElement root = merged.documentElement();
  takeChangedChildren(root, before.documentElement(), after.documentElement());
  QMutexLocker locker(&fMutex);
  // Reading the merged root also replaces fReadDocument with it, so the next save keeps its
  // unknown elements.
  unSerializeFromNode(root);
}

namespace {

// What a start generated for one options file and could not save.
struct TUnsavedIdentity {
  // The options file these values belong to; only an object with the same fFileName takes them.
  QString fileName;
  QByteArray certificate;
  QByteArray privateKey;
  bool useInternetId = false;
  QString internetId;
  QString pwdHash;
  QString ap;
};

// A single held identity for the whole process, guarded by gUnsavedMutex; a later holdUnsaved
// replaces the earlier one.
QMutex gUnsavedMutex;
std::optional<TUnsavedIdentity> gUnsaved;

// Takes, with `apply`, each held value that `options` lacks; true when there was one to take. Only what a start
// itself would make again is taken: a certificate where none is usable, the Internet ID where none is in use, the
// single password where none is set.
bool takeUnsaved(THostOpt& options, const TUnsavedIdentity& held, bool apply) {
  // Only sections in the object's fSectionMask are looked at, and each one is read and changed
  // under its own mutex.
  bool taken = false;
  if ((options.fSectionMask & THostOpt::smCertificate) && !held.certificate.isEmpty()) {
    THostOptCertificte& c = options.certificate;
    QMutexLocker locker(&c.fMutex);
    // The held pair is taken only when it differs from the current pair and the current pair fails
    // checkCertificateAndPrivateKey; a valid different pair is left alone.
    const bool same = c.certificate == held.certificate && c.private_key == held.privateKey;
    if (!same &&
        !TMyOpenSSLRSA::checkCertificateAndPrivateKey(c.certificate.toStdString(), c.private_key.toStdString())) {
      taken = true;
      if (apply) {
        c.certificate = held.certificate;
        c.private_key = held.privateKey;
      }
    }
  }
  // The held Internet ID is taken only when the object does not use one yet.
  if ((options.fSectionMask & THostOpt::smInternetId) && held.useInternetId) {
    THostOptInternetId& id = options.internet_id;
    QMutexLocker locker(&id.fMutex);
    if (!id.use_internet_id) {
      taken = true;
      if (apply) {
        id.use_internet_id = true;
        id.internet_id = held.internetId;
      }
    }
  }
  // The held hash is taken only where no password hash is set. Its ap goes with it, and the
  // single-password auth bit is turned on.
  if ((options.fSectionMask & THostOpt::smSecurity) && !held.pwdHash.isEmpty()) {
    THostOptSecurity& security = options.security;
    QMutexLocker locker(&security.fMutex);
    if (security.pwd_hash.isEmpty()) {
      taken = true;
      if (apply) {
        security.pwd_hash = held.pwdHash;
        security.ap = held.ap;
        security.setAuthKindActive(THostOptSecurity::akSinglePassword, true);
      }
    }
  }
  // When apply is false nothing changes, so this serves as a test of whether the object still
  // lacks any held value.
  return taken;
}

}  // namespace

// The values are copied under the object's lock and each section's lock. gUnsavedMutex is taken
// only after those are released, and the copy then replaces any earlier hold.
void THostOpt::holdUnsaved(THostOpt& generated) {
  TUnsavedIdentity held;
  {
    QMutexLocker locker(&generated.fMutex);
    held.fileName = generated.fFileName;
    {
      QMutexLocker section(&generated.certificate.fMutex);
      held.certificate = generated.certificate.certificate;
      held.privateKey = generated.certificate.private_key;
    }
    {
      QMutexLocker section(&generated.internet_id.fMutex);
      held.useInternetId = generated.internet_id.use_internet_id;
      held.internetId = generated.internet_id.internet_id;
    }
    {
      QMutexLocker section(&generated.security.fMutex);
      held.pwdHash = generated.security.pwd_hash;
      held.ap = generated.security.ap;
    }
  }
  QMutexLocker locker(&gUnsavedMutex);
  gUnsaved = std::move(held);
}

// True only while a hold exists for exactly this file name.
bool THostOpt::hasUnsaved(const QString& fileName) {
  QMutexLocker locker(&gUnsavedMutex);
  return gUnsaved && gUnsaved->fileName == fileName;
}

// Fills this object's gaps from the hold for its file; the hold itself stays in place.
void THostOpt::loaded() {
  QMutexLocker locker(&gUnsavedMutex);
  if (gUnsaved && gUnsaved->fileName == fFileName) takeUnsaved(*this, *gUnsaved, true);
}

// The test is takeUnsaved with apply false: the hold is dropped only when there is nothing left to
// take.
void THostOpt::saved() {
  QMutexLocker locker(&gUnsavedMutex);
  // Written only when this save held every value; one made from an object loaded before the hold was not.
  if (gUnsaved && gUnsaved->fileName == fFileName && !takeUnsaved(*this, *gUnsaved, false)) gUnsaved.reset();
}

// XmlRootName names the file's root element.
THostOpt::THostOpt(QString path) : TOptBase(path) {
  XmlRootName = QStringLiteral("host_settings");
  // What every save writes, a first one included: a file with none of these holds no options.
  fSections = {general.XmlRootName, security.XmlRootName, certificate.XmlRootName, internet_id.XmlRootName};
}

THostOpt::~THostOpt() = default;

// Only the sections in the mask are written. A section left out of the mask but present in the
// last read document is copied back unchanged by keepUnknownChildren, since its tag was not
// written.
void THostOpt::serializeToNode(QDomElement& el) {
  if (fSectionMask & smGeneral) general.serializeToParentNode(el);
  if (fSectionMask & smSecurity) security.serializeToParentNode(el);
  if (fSectionMask & smCertificate) certificate.serializeToParentNode(el);
  if (fSectionMask & smInternetId) internet_id.serializeToParentNode(el);
  const QDomElement read = fReadDocument.documentElement();
  if (!read.isNull()) keepUnknownChildren(el, read);
}

// Only the sections in the mask are read.
void THostOpt::unSerializeFromNode(QDomElement& el) {
  if (fSectionMask & smGeneral) general.unSerializeFromParentNode(el);
  if (fSectionMask & smSecurity) security.unSerializeFromParentNode(el);
  if (fSectionMask & smCertificate) certificate.unSerializeFromParentNode(el);
  if (fSectionMask & smInternetId) internet_id.unSerializeFromParentNode(el);
  fReadDocument = QDomDocument();
  // A deep copy of the element is kept for the next save. An element with no children leaves
  // fReadDocument empty, so nothing is carried over.
  if (!el.isNull() && el.hasChildNodes()) fReadDocument.appendChild(fReadDocument.importNode(el, true));
}
