/*
 * Defines the named access-rights table, the rule that decides whether a host feature may be used,
 * and the saved form of the password-logon user list. Row 0 of the table gets its mask only when
 * correctAccessMap runs. isFeatureAllowed turns a feature into right bits and a disabled-mode bit
 * through ruleOf, then lets isAllowed weigh them against the session's rights. The list owns its
 * entries and guards its QList with fMutex; a read replaces every entry.
 */
#include "host/user_access.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QUuid>

// Array order is the row index used by displayName and isRowGranted; the names are only marked for
// translation here.
TUserPwdAccessMap::TUserPwdAccessMapItem TUserPwdAccessMap::AccessMap[TUserPwdAccessMap::AccessMapCount] = {
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "All Access"), 0},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "Remote Control"), arRemoteControl},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "View Only"), arViewOnly},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "File Transfer"), arFileTransfer},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "Redirect"), arRedirect},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "Remote Access Features"), arRemoteAccessFeatures},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "Communication Features"), arCommunicationFeatures},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "Power Control"), arPowerControl},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "Remote Upgrade"), arRemoteUpgrade},
    {QT_TRANSLATE_NOOP("TUserPwdAccessMap", "Remote Settings"), arRemoteSettings},
};

void TUserPwdAccessMap::correctAccessMap() {
  uint32_t all = 0;
  // Starts at 1 so row 0's own bit stays out of the OR; with the rows above the result is 0x3BF,
  // equal to arAllAccess, and a second run gives the same value.
  for (int i = 1; i < AccessMapCount; ++i) all |= AccessMap[i].bit;
  AccessMap[0].bit = all;
}

QString TUserPwdAccessMap::displayName(int row) {
  if (row < 0 || row >= AccessMapCount) return {};
  return QCoreApplication::translate("TUserPwdAccessMap", AccessMap[row].name);
}

bool TUserPwdAccessMap::isRowGranted(int row, uint32_t mask) {
  if (row < 0 || row >= AccessMapCount) return false;
  const uint32_t bits = AccessMap[row].bit;
  // Every bit of the row must be in the mask: row 0 after correctAccessMap needs 0x3BF, so a mask
  // of 0x1BF (no Remote Settings) does not grant it, while before correctAccessMap row 0's bit is
  // 0 and any mask grants it.
  return (mask & bits) == bits;
}

THostAccessRule::TFeatureRule THostAccessRule::ruleOf(THostFeature feature) {
  switch (feature) {
    case THostFeature::ScreenChannel:
      // Either right grants the screen channel, so a view-only session (rights 0x2) opens it,
      // while RemoteControl, which needs 0x1, is refused to it.
      return {TUserPwdAccessMap::arRemoteControl | TUserPwdAccessMap::arViewOnly, 0x2};
    case THostFeature::RemoteControl:
      return {TUserPwdAccessMap::arRemoteControl, 0x1};
    case THostFeature::FileTransferChannel:
      return {TUserPwdAccessMap::arFileTransfer, 0x4};
    case THostFeature::PowerCommand:
      return {TUserPwdAccessMap::arPowerControl, 0x80};
    case THostFeature::TextMessage:
      return {TUserPwdAccessMap::arCommunicationFeatures, 0x2000};
  }
  // A feature not listed gets no bits at all: no disabled mode blocks it, and with rights checked
  // it is refused because rights & 0 is 0.
  return {0, 0};
}

bool THostAccessRule::isAllowed(uint32_t rightBits, uint32_t disabledBit, uint32_t disabledModes, bool checkRights,
                                uint32_t rights) {
  if (disabledModes & disabledBit) return false;
  return !checkRights || (rights & rightBits) != 0;
}

bool THostAccessRule::isFeatureAllowed(THostFeature feature, uint32_t disabledModes, bool checkRights,
                                       uint32_t rights) {
  const TFeatureRule rule = ruleOf(feature);
  return isAllowed(rule.rightBits, rule.disabledBit, disabledModes, checkRights, rights);
}

// Each new entry gets the lower-case text form of a new QUuid as its identifier.
TUserPwdAccessItem::TUserPwdAccessItem() : sid(QUuid::createUuid().toString().toLower()) {
  XmlRootName = QStringLiteral("user_access");
}

TUserPwdAccessItem::~TUserPwdAccessItem() = default;

void TUserPwdAccessItem::serializeToNode(QDomElement& el) {
  writeStringNodeValue(el, QStringLiteral("sid"), sid);
  writeStringNodeValue(el, QStringLiteral("user_name"), user_name);
  writeStringNodeValue(el, QStringLiteral("password"), password);
  writeUInt32NodeValue(el, QStringLiteral("access_mask"), access_mask);
  writeBoolNodeValue(el, QStringLiteral("active"), active);
  writeBoolNodeValue(el, QStringLiteral("user_permissions_ask"), user_permissions_ask);
  writeInt32NodeValue(el, QStringLiteral("user_permissions_interval"), user_permissions_interval);
  writeBoolNodeValue(el, QStringLiteral("user_permissions_allow_default"), user_permissions_allow_default);
  writeBoolNodeValue(el, QStringLiteral("user_permissions_only_if_user_logged_on"),
                     user_permissions_only_if_user_logged_on);
}

// Reading overwrites the identifier the constructor made, so a stored entry keeps its saved one.
void TUserPwdAccessItem::unSerializeFromNode(QDomElement& el) {
  sid = readStringNodeValue(el, QStringLiteral("sid"), QString());
  user_name = readStringNodeValue(el, QStringLiteral("user_name"), QString());
  password = readStringNodeValue(el, QStringLiteral("password"), QString());
  access_mask = readUInt32NodeValue(el, QStringLiteral("access_mask"), 0);
  active = readBoolNodeValue(el, QStringLiteral("active"), false);
  user_permissions_ask = readBoolNodeValue(el, QStringLiteral("user_permissions_ask"), false);
  user_permissions_interval = readInt32NodeValue(el, QStringLiteral("user_permissions_interval"), 15000);
  user_permissions_allow_default = readBoolNodeValue(el, QStringLiteral("user_permissions_allow_default"), false);
  user_permissions_only_if_user_logged_on =
      readBoolNodeValue(el, QStringLiteral("user_permissions_only_if_user_logged_on"), false);
}

TUserPwdAccessList::TUserPwdAccessList() { XmlRootName = QStringLiteral("my_user_access_list"); }

TUserPwdAccessList::~TUserPwdAccessList() { clearList(); }

void TUserPwdAccessList::serializeToNode(QDomElement& el) {
  // The lock is held while every entry is written, so an add or clear on another thread waits
  // until the write is done.
  QMutexLocker locker(&fMutex);
  saveList(QStringLiteral("user_access_list"), fList, el);
}

void TUserPwdAccessList::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  clearList();
  if (el.isNull()) return;
  loadList(QStringLiteral("user_access_list"), fList, el);
}

TUserPwdAccessItem* TUserPwdAccessList::getUserAccessByName(QString name) {
  // Checked before locking, so an empty name returns at once; the lock covers only the scan, and
  // the entry returned stays owned by the list.
  if (name.isEmpty()) return nullptr;
  QMutexLocker locker(&fMutex);
  for (TUserPwdAccessItem* item : fList) {
    if (item->user_name == name) return item;
  }
  return nullptr;
}

TUserPwdAccessItem* TUserPwdAccessList::getUserAccessBySid(QString sid) {
  if (sid.isEmpty()) return nullptr;
  QMutexLocker locker(&fMutex);
  for (TUserPwdAccessItem* item : fList) {
    if (item->sid == sid) return item;
  }
  return nullptr;
}

void TUserPwdAccessList::addItem(TUserPwdAccessItem* item) {
  // A null pointer is ignored; nothing checks for a name or identifier already in the list, and
  // look-ups return the first match.
  if (!item) return;
  QMutexLocker locker(&fMutex);
  fList.append(item);
}

void TUserPwdAccessList::clearList() {
  QMutexLocker locker(&fMutex);
  // Entries are deleted before the list is emptied, since the list owns them.
  qDeleteAll(fList);
  fList.clear();
}
