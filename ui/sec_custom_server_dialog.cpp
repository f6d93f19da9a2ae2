/*
 * Edits an access control list through two lists. One holds the principals, each backed by an ACE
 * with a rights mask. The other holds checkable rights, one per access map row. fillRights builds
 * the rights once; fillPrincipals rebuilds the principals from fAcl.aces after each add or remove;
 * updateRightsCheck then mirrors the selected principal's mask into the check boxes. fUpdating
 * marks those programmatic check changes, so on_lwRights_itemChanged writes only the person's
 * clicks back into a mask.
 */
#include "ui/sec_custom_server_dialog.h"

#include <QUuid>

#include "foundation/peer_text.h"
#include "host/user_access.h"
#include "ui/sec_select_users_dialog.h"
#include "ui_sec_custom_server_dialog.h"

namespace {
// The context's name for an id, the way nameBySid finds it but without letter case: stored SIDs are in capitals,
// while a server may report its ids in another case.
QString nameOf(const TUserAccessContext& context, const QString& sid) {
  for (const TUserAccessUser* user : context.users)
    if (user->id.compare(sid, Qt::CaseInsensitive) == 0) return user->name;
  for (const TUserAccessGroup* group : context.groups)
    if (group->id.compare(sid, Qt::CaseInsensitive) == 0) return group->name;
  return QString();
}
}  // namespace

TfmSecCustomServer::TfmSecCustomServer(TUserAccessContext& context, const QByteArray& acl, QWidget* parent)
    : QDialog(parent), fContext(context), ui(new Ui_TfmSecCustomServer) {
  ui->setupUi(this);
  TUserPwdAccessMap::correctAccessMap();
  if (!acl.isEmpty() && !fAcl.unSerialize(acl)) fAcl.clearAces();
  fillRights();
  fillPrincipals(QString());
  updateRightsCheck();
  updateUI();
}

TfmSecCustomServer::~TfmSecCustomServer() { delete ui; }

QByteArray TfmSecCustomServer::aclData() {
  QByteArray out;
  fAcl.serialize(out);
  return out;
}

void TfmSecCustomServer::fillRights() {
  // Setting check states fires itemChanged; fUpdating keeps those signals from being written into
  // an ACE.
  fUpdating = true;
  ui->lwRights->clear();
  for (int i = 0; i < TUserPwdAccessMap::AccessMapCount; ++i) {
    const auto& row = TUserPwdAccessMap::AccessMap[i];
    auto* item = new QListWidgetItem(TUserPwdAccessMap::displayName(i));
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setData(RightBitRole, QVariant::fromValue<quint64>(row.bit));
    item->setCheckState(Qt::Unchecked);
    ui->lwRights->addItem(item);
  }
  fUpdating = false;
}

void TfmSecCustomServer::fillPrincipals(const QString& sidToSelect) {
  ui->lwPrincipals->clear();
  for (TMyACE* ace : fAcl.aces) {
    const QString name = nameOf(fContext, ace->sid);
    // Names and ids come from the custom server: the list shows their beginning.
    auto* item = new QListWidgetItem(peerTextForWindow(name.isEmpty() ? ace->sid : name));
    item->setData(SidRole, ace->sid);
    ui->lwPrincipals->addItem(item);
  }
  // With no SID asked for, or none that matches, the first row is selected; an empty list gets -1,
  // which means no selection.
  int row = ui->lwPrincipals->count() > 0 ? 0 : -1;
  if (!sidToSelect.isEmpty()) {
    // Stored SIDs are in capitals while the server may report another case.
    for (int i = 0; i < ui->lwPrincipals->count(); ++i) {
      if (ui->lwPrincipals->item(i)->data(SidRole).toString().compare(sidToSelect, Qt::CaseInsensitive) == 0) {
        row = i;
        break;
      }
    }
  }
  ui->lwPrincipals->setCurrentRow(row);
}

QString TfmSecCustomServer::currentSid() const {
  QListWidgetItem* item = ui->lwPrincipals->currentItem();
  return item ? item->data(SidRole).toString() : QString();
}

void TfmSecCustomServer::updateRightsCheck() {
  fUpdating = true;
  quint64 mask = 0;
  const QString sid = currentSid();
  if (!sid.isEmpty()) {
    if (TMyACE* ace = fAcl.getFirstAceBySid(sid, true)) mask = ace->access_mask;
  }
  for (int i = 0; i < ui->lwRights->count(); ++i) {
    QListWidgetItem* item = ui->lwRights->item(i);
    const quint64 bits = item->data(RightBitRole).toULongLong();
    // A right shows as checked only when all of its bits are in the mask. With mask 0b0110, a
    // right of 0b0010 is checked, but one of 0b0011 is not, because bit 0b0001 is missing.
    item->setCheckState((bits & ~mask) == 0 ? Qt::Checked : Qt::Unchecked);
  }
  fUpdating = false;
}

void TfmSecCustomServer::updateUI() {
  const bool has = !currentSid().isEmpty();
  ui->pbRemove->setEnabled(has);
  ui->lwRights->setEnabled(has);
}

void TfmSecCustomServer::on_lwPrincipals_currentItemChanged(QListWidgetItem*, QListWidgetItem*) {
  updateRightsCheck();
  updateUI();
}

void TfmSecCustomServer::on_lwRights_itemChanged(QListWidgetItem* item) {
  if (!item || fUpdating) return;
  const QString sid = currentSid();
  if (sid.isEmpty()) return;
  const quint64 bit = item->data(RightBitRole).toULongLong();
  if (TMyACE* ace = fAcl.getFirstAceBySid(sid, true)) {
    if (item->checkState() == Qt::Checked)
      ace->access_mask |= bit;
    else
      ace->access_mask &= ~bit;
  }
  // Rights can share bits, so every box is recomputed from the new mask, not only the one that was
  // clicked.
  updateRightsCheck();
}

void TfmSecCustomServer::on_pbAdd_clicked() {
  QStringList present;
  for (TMyACE* ace : fAcl.aces) present << ace->sid;
  TfmSecSelectUsers picker(fContext, present, this);
  if (picker.exec() != QDialog::Accepted || picker.selectedIds.isEmpty()) return;
  TUserPwdAccessMap::correctAccessMap();
  // Each new entry starts with the first access map row's bit as its whole mask.
  const quint64 allAccess = TUserPwdAccessMap::AccessMap[0].bit;
  QString lastAdded;
  for (const QString& id : picker.selectedIds) {
    // Empty ids and ids that already have an entry are skipped, so picking the same principal
    // twice adds only one ACE.
    if (id.isEmpty() || fAcl.getFirstAceBySid(id, true)) continue;
    auto* ace = new TMyACE;
    // Ids and SIDs are stored in capitals, which the case-insensitive lookups in nameOf and
    // fillPrincipals expect.
    ace->id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    ace->sid = id.toUpper();
    ace->allowed = true;
    ace->access_mask = allAccess;
    fAcl.addAce(ace);
    lastAdded = id;
  }
  // The last new principal becomes selected; if none was added, lastAdded is empty and the first
  // row is selected.
  fillPrincipals(lastAdded);
  updateRightsCheck();
  updateUI();
}

void TfmSecCustomServer::on_pbRemove_clicked() {
  const QString sid = currentSid();
  if (!sid.isEmpty()) {
    if (TMyACE* ace = fAcl.getFirstAceBySid(sid, true)) {
      // The entry is taken out of the list before it is deleted, so aces never holds the freed
      // pointer.
      fAcl.aces.removeOne(ace);
      delete ace;
    }
  }
  // After a removal the selection goes back to the first remaining principal.
  fillPrincipals(QString());
  updateRightsCheck();
  updateUI();
}
