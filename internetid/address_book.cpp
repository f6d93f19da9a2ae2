/*
 * Saves and reads the address-book tree as XML: a list of address books, each holding its
 * connections and its groups as two separate lists, and every connection and group carrying a
 * parent_id attribute. Each level writes the base class's fields first, then its own, then its
 * child lists. Reading clears the child lists before loading them, so a read replaces rather than
 * adds. Three connection fields pass through encodeText on the way out and decodeText on the way
 * back, so in memory they hold plain text. Every container deletes the children it owns.
 */
#include "internetid/address_book.h"

#include <QMutexLocker>

#include "foundation/common_utils.h"
#include "foundation/hash_utils.h"

namespace {

// Secret-looking fields travel as the base64 text of their UTF-16LE bytes: the server's own form, no key.
QString encodeText(const QString& text) {
  // For example "A" becomes the bytes 41 00 and is written as "QQA=".
  return THashUtils::DataToBase64(TCommonUtils::stringToUtf16ByteArray(text));
}

QString decodeText(const QString& text) {
  // The exact reverse of encodeText, so a value written and then read back is unchanged.
  return TCommonUtils::utf16ByteArrayToString(THashUtils::Base64ToData(text));
}

// parent_id is kept as an attribute of the element rather than a child element like the other
// fields; a missing attribute reads back as an empty text.
const QString kParentId = QStringLiteral("parent_id");

}  // namespace

// ---- connection ----

TMyABConnectionEntity::TMyABConnectionEntity() { XmlRootName = QStringLiteral("vyx_ab_connection"); }

TMyABConnectionEntity::~TMyABConnectionEntity() = default;

void TMyABConnectionEntity::serializeToNode(QDomElement& el) {
  TMyXmlBaseWithId::serializeToNode(el);
  el.setAttribute(kParentId, parent_id);
  writeStringNodeValue(el, QStringLiteral("ab_id"), ab_id);
  writeStringNodeValue(el, QStringLiteral("caption"), caption);
  writeBoolNodeValue(el, QStringLiteral("read_only"), read_only);
  writeBoolNodeValue(el, QStringLiteral("sync_disabled"), sync_disabled);
  writeStringNodeValue(el, QStringLiteral("comment"), comment);
  writeInt32NodeValue(el, QStringLiteral("sort_order"), sort_order);
  writeStringNodeValue(el, QStringLiteral("peer_host"), peer_host);
  writeInt32NodeValue(el, QStringLiteral("port"), port);
  writeBoolNodeValue(el, QStringLiteral("use_ip_v6"), use_ip_v6);
  writeBoolNodeValue(el, QStringLiteral("use_cascade_connect"), use_cascade_connect);
  writeStringNodeValue(el, QStringLiteral("cascade_host"), cascade_host);
  writeBoolNodeValue(el, QStringLiteral("allow_callback"), allow_callback);
  writeBoolNodeValue(el, QStringLiteral("use_internet_id"), use_internet_id);
  writeStringNodeValue(el, QStringLiteral("peer_id"), peer_id);
  writeBoolNodeValue(el, QStringLiteral("use_custom_server"), use_custom_server);
  writeStringNodeValue(el, QStringLiteral("custom_server_address"), custom_server_address);
  writeInt32NodeValue(el, QStringLiteral("custom_server_port"), custom_server_port);
  writeBoolNodeValue(el, QStringLiteral("use_inet_id_ip_v6"), use_inet_id_ip_v6);
  writeBoolNodeValue(el, QStringLiteral("inet_id_use_pin"), inet_id_use_pin);
  // Only the PIN, enc_pwd and my_user_password go through encodeText; every other field is written
  // as it stands.
  writeStringNodeValue(el, QStringLiteral("inet_id_pin"), encodeText(inet_id_pin));
  writeStringNodeValue(el, QStringLiteral("proxy_settings"), proxy_settings);
  writeBoolNodeValue(el, QStringLiteral("auto_logon"), auto_logon);
  writeBoolNodeValue(el, QStringLiteral("save_password"), save_password);
  writeStringNodeValue(el, QStringLiteral("enc_pwd"), encodeText(enc_pwd));
  writeBoolNodeValue(el, QStringLiteral("need_my_user_name"), need_my_user_name);
  writeStringNodeValue(el, QStringLiteral("my_user_name"), my_user_name);
  writeStringNodeValue(el, QStringLiteral("my_user_password"), encodeText(my_user_password));
  writeBoolNodeValue(el, QStringLiteral("my_user_save_password"), my_user_save_password);
}

// Mirrors serializeToNode field by field; a missing element gives false, 0 or an empty text.
void TMyABConnectionEntity::unSerializeFromNode(QDomElement& el) {
  TMyXmlBaseWithId::unSerializeFromNode(el);
  parent_id = el.attribute(kParentId);
  ab_id = readStringNodeValue(el, QStringLiteral("ab_id"), QString());
  caption = readStringNodeValue(el, QStringLiteral("caption"), QString());
  read_only = readBoolNodeValue(el, QStringLiteral("read_only"), false);
  sync_disabled = readBoolNodeValue(el, QStringLiteral("sync_disabled"), false);
  comment = readStringNodeValue(el, QStringLiteral("comment"), QString());
  sort_order = readInt32NodeValue(el, QStringLiteral("sort_order"), 0);
  peer_host = readStringNodeValue(el, QStringLiteral("peer_host"), QString());
  port = readInt32NodeValue(el, QStringLiteral("port"), 0);
  use_ip_v6 = readBoolNodeValue(el, QStringLiteral("use_ip_v6"), false);
  use_cascade_connect = readBoolNodeValue(el, QStringLiteral("use_cascade_connect"), false);
  cascade_host = readStringNodeValue(el, QStringLiteral("cascade_host"), QString());
  allow_callback = readBoolNodeValue(el, QStringLiteral("allow_callback"), false);
  use_internet_id = readBoolNodeValue(el, QStringLiteral("use_internet_id"), false);
  peer_id = readStringNodeValue(el, QStringLiteral("peer_id"), QString());
  use_custom_server = readBoolNodeValue(el, QStringLiteral("use_custom_server"), false);
  custom_server_address = readStringNodeValue(el, QStringLiteral("custom_server_address"), QString());
  custom_server_port = readInt32NodeValue(el, QStringLiteral("custom_server_port"), 0);
  use_inet_id_ip_v6 = readBoolNodeValue(el, QStringLiteral("use_inet_id_ip_v6"), false);
  inet_id_use_pin = readBoolNodeValue(el, QStringLiteral("inet_id_use_pin"), false);
  inet_id_pin = decodeText(readStringNodeValue(el, QStringLiteral("inet_id_pin"), QString()));
  proxy_settings = readStringNodeValue(el, QStringLiteral("proxy_settings"), QString());
  auto_logon = readBoolNodeValue(el, QStringLiteral("auto_logon"), false);
  save_password = readBoolNodeValue(el, QStringLiteral("save_password"), false);
  enc_pwd = decodeText(readStringNodeValue(el, QStringLiteral("enc_pwd"), QString()));
  need_my_user_name = readBoolNodeValue(el, QStringLiteral("need_my_user_name"), false);
  my_user_name = readStringNodeValue(el, QStringLiteral("my_user_name"), QString());
  my_user_password = decodeText(readStringNodeValue(el, QStringLiteral("my_user_password"), QString()));
  my_user_save_password = readBoolNodeValue(el, QStringLiteral("my_user_save_password"), false);
}

// ---- group ----

TMyABGroupEntity::TMyABGroupEntity() { XmlRootName = QStringLiteral("vyx_ab_group"); }

TMyABGroupEntity::~TMyABGroupEntity() = default;

void TMyABGroupEntity::serializeToNode(QDomElement& el) {
  TMyXmlBaseWithId::serializeToNode(el);
  el.setAttribute(kParentId, parent_id);
  writeStringNodeValue(el, QStringLiteral("ab_id"), ab_id);
  writeStringNodeValue(el, QStringLiteral("caption"), caption);
  writeBoolNodeValue(el, QStringLiteral("read_only"), read_only);
  // flags is written as an unsigned 32-bit value and read back as 0 when missing.
  writeUInt32NodeValue(el, QStringLiteral("flags"), flags);
}

void TMyABGroupEntity::unSerializeFromNode(QDomElement& el) {
  TMyXmlBaseWithId::unSerializeFromNode(el);
  // Groups read parent_id the same way as connections.
  parent_id = el.attribute(kParentId);
  ab_id = readStringNodeValue(el, QStringLiteral("ab_id"), QString());
  caption = readStringNodeValue(el, QStringLiteral("caption"), QString());
  read_only = readBoolNodeValue(el, QStringLiteral("read_only"), false);
  flags = readUInt32NodeValue(el, QStringLiteral("flags"), 0);
}

// ---- address book ----

TMyABEntity::TMyABEntity() { XmlRootName = QStringLiteral("ab_entity"); }

// Destroying an address book deletes all of its connections and groups.
TMyABEntity::~TMyABEntity() {
  QMutexLocker locker(&fMutex);
  clearConnections();
  clearGroups();
}

void TMyABEntity::serializeToNode(QDomElement& el) {
  TMyXmlBaseWithId::serializeToNode(el);
  writeStringNodeValue(el, QStringLiteral("caption"), caption);
  writeStringNodeValue(el, QStringLiteral("description"), description);
  writeBoolNodeValue(el, QStringLiteral("read_only"), read_only);
  writeUInt32NodeValue(el, QStringLiteral("flags"), flags);
  // Connections are written before groups, each under its own child name; unSerializeFromNode
  // loads them in the same order.
  saveList(QStringLiteral("vyx_ab_connections"), connections, el);
  saveList(QStringLiteral("vyx_ab_groups"), groups, el);
}

void TMyABEntity::unSerializeFromNode(QDomElement& el) {
  TMyXmlBaseWithId::unSerializeFromNode(el);
  caption = readStringNodeValue(el, QStringLiteral("caption"), QString());
  description = readStringNodeValue(el, QStringLiteral("description"), QString());
  read_only = readBoolNodeValue(el, QStringLiteral("read_only"), false);
  flags = readUInt32NodeValue(el, QStringLiteral("flags"), 0);
  // Both lists are emptied before loading, so entries from an earlier read are deleted rather than
  // kept next to the new ones.
  clearConnections();
  clearGroups();
  // A null element keeps the defaults read above and leaves both lists empty.
  if (el.isNull()) return;
  loadList(QStringLiteral("vyx_ab_connections"), connections, el);
  loadList(QStringLiteral("vyx_ab_groups"), groups, el);
}

void TMyABEntity::clearConnections() {
  QMutexLocker locker(&fMutex);
  // The entries are deleted first, then the list is emptied, so no pointer to a freed entry stays
  // in it.
  qDeleteAll(connections);
  connections.clear();
}

void TMyABEntity::clearGroups() {
  QMutexLocker locker(&fMutex);
  // Groups are freed the same way as connections.
  qDeleteAll(groups);
  groups.clear();
}

// ---- list ----

TMyABList::TMyABList() {
  XmlRootName = QStringLiteral("ab_list");
  // Reads of the whole tree go through read limits built from kMaxAddressBookDocumentBytes.
  fReadLimits = TXmlReadLimits::forBytes(kMaxAddressBookDocumentBytes);
}

// Destroying the list deletes every address book, and each of those deletes its connections and
// groups.
TMyABList::~TMyABList() { clearAddressBookList(); }

void TMyABList::serializeToNode(QDomElement& el) {
  TMyXmlBaseWithId::serializeToNode(el);
  // Each address book writes its own connections and groups inside this list, so one call saves
  // the whole tree.
  saveList(QStringLiteral("ab_entities"), address_books, el);
}

void TMyABList::unSerializeFromNode(QDomElement& el) {
  TMyXmlBaseWithId::unSerializeFromNode(el);
  // Old address books are deleted before the new ones load; with a null element the list stays
  // empty.
  clearAddressBookList();
  if (!el.isNull()) loadList(QStringLiteral("ab_entities"), address_books, el);
}

void TMyABList::clearAddressBookList() {
  QMutexLocker locker(&fMutex);
  // Same ownership rule as the entity's lists: delete the books, then empty the list.
  qDeleteAll(address_books);
  address_books.clear();
}
