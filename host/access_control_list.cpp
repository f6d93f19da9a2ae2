/*
 * Reads and writes access-control entries, access-control lists, access users and groups, and the
 * context that holds users and groups, as XML elements through the read and write helpers of
 * TMyXmlBase. Each constructor sets the element name, serializeToNode writes each field as a named
 * value, and unSerializeFromNode reads them back with a default for each one that is absent.
 * TMyACL and TUserAccessContext own the objects in their pointer lists: loading deletes the old
 * objects first, and the destructors delete them too. Identifiers are kept in capitals, so lookups
 * by SID upper-case only the SID they are given.
 */
#include "host/access_control_list.h"

#include <QMutexLocker>

TMyACE::TMyACE() { XmlRootName = QStringLiteral("vyx_ace"); }

TMyACE::~TMyACE() = default;

void TMyACE::serializeToNode(QDomElement& el) {
  el.setAttribute(QStringLiteral("id"), id.toUpper());
  writeStringNodeValue(el, QStringLiteral("sid"), sid.toUpper());
  writeUInt64NodeValue(el, QStringLiteral("access_mask"), access_mask);
  writeBoolNodeValue(el, QStringLiteral("allowed"), allowed);
  writeBoolNodeValue(el, QStringLiteral("inherited_ace"), inherited_ace);
  writeStringNodeValue(el, QStringLiteral("inherited_object_id"), inherited_object_id.toUpper());
  writeInt32NodeValue(el, QStringLiteral("applies_to"), applies_to);
}

void TMyACE::unSerializeFromNode(QDomElement& el) {
  // A null element gives an empty id instead of reading an attribute; the other fields take their
  // defaults through the read helpers.
  id = el.isNull() ? QString() : el.attribute(QStringLiteral("id")).toUpper();
  sid = readStringNodeValue(el, QStringLiteral("sid"), QString()).toUpper();
  access_mask = readUInt64NodeValue(el, QStringLiteral("access_mask"), 0);
  // The default is true, so an entry stored without "allowed" reads back as an allowing entry.
  allowed = readBoolNodeValue(el, QStringLiteral("allowed"), true);
  inherited_ace = readBoolNodeValue(el, QStringLiteral("inherited_ace"), false);
  inherited_object_id = readStringNodeValue(el, QStringLiteral("inherited_object_id"), QString()).toUpper();
  applies_to = readInt32NodeValue(el, QStringLiteral("applies_to"), 0);
}

TMyACL::TMyACL() { XmlRootName = QStringLiteral("vyx_acl"); }

// The list owns its entries, so they are deleted here.
TMyACL::~TMyACL() { clearAces(); }

void TMyACL::serializeToNode(QDomElement& el) {
  saveList(QStringLiteral("vyx_aces"), aces, el);
  writeBoolNodeValue(el, QStringLiteral("enable_inherit"), enable_inherit);
}

void TMyACL::unSerializeFromNode(QDomElement& el) {
  // Clearing first means a second load replaces the entries instead of adding to them. A null
  // element then leaves the list empty.
  clearAces();
  if (!el.isNull()) loadList(QStringLiteral("vyx_aces"), aces, el);
  // This is read even for a null element, which gives false.
  enable_inherit = readBoolNodeValue(el, QStringLiteral("enable_inherit"), false);
}

TMyACE* TMyACL::addAce(TMyACE* ace) {
  if (!ace) return nullptr;
  aces.append(ace);
  return ace;
}

TMyACE* TMyACL::getFirstAceBySid(const QString& sid, bool includeInherited) {
  // Loaded SIDs are already in capitals, but an entry added through addAce matches only if its SID
  // was stored in capitals.
  const QString wanted = sid.toUpper();
  for (TMyACE* ace : aces) {
    // The inherited test comes before the SID test, so when includeInherited is false an inherited
    // entry is never returned, even if it is first.
    if (!includeInherited && ace->inherited_ace) continue;
    if (ace->sid == wanted) return ace;
  }
  return nullptr;
}

void TMyACL::clearAces() {
  // Each pointer is deleted and then the list is emptied, so no dangling pointer is left for a
  // later call.
  qDeleteAll(aces);
  aces.clear();
}

TUserAccessUser::TUserAccessUser() { XmlRootName = QStringLiteral("vyx_user_access_user"); }

TUserAccessUser::~TUserAccessUser() = default;

void TUserAccessUser::serializeToNode(QDomElement& el) {
  writeStringNodeValue(el, QStringLiteral("id"), id.toUpper());
  writeBoolNodeValue(el, QStringLiteral("active"), active);
  writeStringNodeValue(el, QStringLiteral("name"), name);
  writeStringNodeValue(el, QStringLiteral("description"), description);
  writeBoolNodeValue(el, QStringLiteral("force_custom_server_sec"), force_custom_server_sec);
}

void TUserAccessUser::unSerializeFromNode(QDomElement& el) {
  id = readStringNodeValue(el, QStringLiteral("id"), QString()).toUpper();
  active = readBoolNodeValue(el, QStringLiteral("active"), true);
  name = readStringNodeValue(el, QStringLiteral("name"), QString());
  description = readStringNodeValue(el, QStringLiteral("description"), QString());
  force_custom_server_sec = readBoolNodeValue(el, QStringLiteral("force_custom_server_sec"), false);
}

TUserAccessGroup::TUserAccessGroup() { XmlRootName = QStringLiteral("vyx_user_access_group"); }

TUserAccessGroup::~TUserAccessGroup() = default;

void TUserAccessGroup::serializeToNode(QDomElement& el) {
  writeStringNodeValue(el, QStringLiteral("id"), id.toUpper());
  writeBoolNodeValue(el, QStringLiteral("active"), active);
  writeStringNodeValue(el, QStringLiteral("name"), name);
  writeStringNodeValue(el, QStringLiteral("description"), description);
  // The members are joined with commas; for example "S-1" and "S-2" become "S-1,S-2", which
  // unSerializeFromNode splits again.
  writeStringNodeValue(el, QStringLiteral("members"), members.join(QLatin1Char(',')));
}

void TUserAccessGroup::unSerializeFromNode(QDomElement& el) {
  id = readStringNodeValue(el, QStringLiteral("id"), QString()).toUpper();
  active = readBoolNodeValue(el, QStringLiteral("active"), true);
  name = readStringNodeValue(el, QStringLiteral("name"), QString());
  description = readStringNodeValue(el, QStringLiteral("description"), QString());
  // Emptied first so that repeated loads do not add to the members.
  members.clear();
  const QStringList parts =
      readStringNodeValue(el, QStringLiteral("members"), QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
  // For example, ' "s-1" ,,s-2' gives "S-1" and "S-2". A part holding only blanks or quotes is not
  // dropped by the split and becomes an empty member.
  for (const QString& part : parts) {
    QString member = part.trimmed();
    member.remove(QLatin1Char('"'));
    members.append(member.toUpper());
  }
}

TUserAccessContext::TUserAccessContext() { XmlRootName = QStringLiteral("vyx_user_access_context"); }

TUserAccessContext::~TUserAccessContext() { clearContext(); }

void TUserAccessContext::serializeToNode(QDomElement& el) {
  saveList(QStringLiteral("vyx_user_access_users"), users, el);
  saveList(QStringLiteral("vyx_user_access_groups"), groups, el);
}

void TUserAccessContext::unSerializeFromNode(QDomElement& el) {
  // The context is cleared before the null check, so a null element leaves both lists empty.
  clearContext();
  if (el.isNull()) return;
  loadList(QStringLiteral("vyx_user_access_users"), users, el);
  loadList(QStringLiteral("vyx_user_access_groups"), groups, el);
}

void TUserAccessContext::clearContext() {
  qDeleteAll(users);
  users.clear();
  qDeleteAll(groups);
  groups.clear();
}

QString TUserAccessContext::nameBySid(const QString& sid) {
  // Users are searched before groups, so when a user and a group share an id, the user's name is
  // returned.
  const QString wanted = sid.toUpper();
  for (TUserAccessUser* user : users) {
    if (user->id == wanted) return user->name;
  }
  for (TUserAccessGroup* group : groups) {
    if (group->id == wanted) return group->name;
  }
  return QString();
}
