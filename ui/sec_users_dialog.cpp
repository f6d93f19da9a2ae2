/*
 * Edits the user list held in fList. lwUsers shows one checkable row per entry, keyed by its sid
 * under SidRole. For the current row, lwRights shows one checkable row per access-map entry, with
 * its bits under RightBitsRole. Ticking a user sets its active flag, and ticking a right sets or
 * clears those bits in access_mask. Rebuilding either list sets check states in code, so
 * fLoadingUsers and fUpdatingRights make the itemChanged slots ignore those changes. fCurrentUser
 * points into fList and is cleared whenever the user list is rebuilt.
 */
#include "ui/sec_users_dialog.h"

#include <QMessageBox>

#include "ui/add_edit_user_pwd_dialog.h"
#include "ui_sec_users_dialog.h"

namespace {
constexpr Qt::ItemFlags kCheckItemFlags = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

// Raises a flag for one scope and then restores its earlier value rather than false. Both
// selectUser and updateRightsCheck raise fUpdatingRights, so the flag stays up until the outer
// scope ends.
class TFlagRaiser {
 public:
  explicit TFlagRaiser(bool& flag) : fFlag(flag), fOld(flag) { fFlag = true; }
  ~TFlagRaiser() { fFlag = fOld; }

 private:
  bool& fFlag;
  bool fOld;
};
}  // namespace

TfmSecUsers::TfmSecUsers(TUserPwdAccessList& list, QWidget* parent) : QDialog(parent), ui(new Ui_TfmSecUsers) {
  ui->setupUi(this);
  ui->lwUsers->addAction(ui->actAddUser);
  ui->lwUsers->addAction(ui->actEditUser);
  ui->lwUsers->addAction(ui->actRemoveUser);
  fList.assign(list);
  TUserPwdAccessMap::correctAccessMap();
  loadUsers(QString());
  updateButtons();
}

TfmSecUsers::~TfmSecUsers() { delete ui; }

// The push buttons only mirror their actions, so this must run after any change to an action's
// enabled state.
void TfmSecUsers::updateButtons() {
  ui->pbAddUser->setEnabled(ui->actAddUser->isEnabled());
  ui->pbEditUser->setEnabled(ui->actEditUser->isEnabled());
  ui->pbRemoveUser->setEnabled(ui->actRemoveUser->isEnabled());
}

void TfmSecUsers::loadUsers(const QString& sid) {
  TFlagRaiser loading(fLoadingUsers);
  // Cleared before the rows go; selectUser sets it again once a row is current.
  fCurrentUser = nullptr;
  ui->lwUsers->clear();
  QListWidgetItem* toSelect = nullptr;
  for (TUserPwdAccessItem* entry : fList.fList) {
    auto* item = new QListWidgetItem(entry->user_name);
    item->setFlags(kCheckItemFlags);
    item->setData(SidRole, entry->sid);
    item->setCheckState(entry->active ? Qt::Checked : Qt::Unchecked);
    ui->lwUsers->addItem(item);
    // Only the first row with that sid is chosen, and an empty sid selects none.
    if (!toSelect && !sid.isEmpty() && entry->sid == sid) toSelect = item;
  }
  if (toSelect) ui->lwUsers->setCurrentItem(toSelect);
}

void TfmSecUsers::selectUser() {
  const bool has = ui->lwUsers->currentRow() >= 0;
  ui->actRemoveUser->setEnabled(has);
  ui->actEditUser->setEnabled(has);
  ui->lwRights->setEnabled(has);
  TFlagRaiser updating(fUpdatingRights);
  ui->lwRights->clear();
  updateButtons();
  fCurrentUser = nullptr;
  if (!has) return;
  TUserPwdAccessItem* entry = fList.getUserAccessBySid(ui->lwUsers->currentItem()->data(SidRole).toString());
  if (!entry) return;
  fCurrentUser = entry;
  for (int i = 0; i < TUserPwdAccessMap::AccessMapCount; ++i) {
    const auto& row = TUserPwdAccessMap::AccessMap[i];
    auto* item = new QListWidgetItem(TUserPwdAccessMap::displayName(i));
    item->setFlags(kCheckItemFlags);
    item->setData(RightBitsRole, static_cast<uint>(row.bit));
    item->setCheckState(Qt::Unchecked);
    ui->lwRights->addItem(item);
  }
  updateRightsCheck();
}

void TfmSecUsers::updateRightsCheck() {
  if (!fCurrentUser) return;
  TFlagRaiser updating(fUpdatingRights);
  for (int i = 0; i < ui->lwRights->count(); ++i) {
    QListWidgetItem* item = ui->lwRights->item(i);
    const uint32_t bits = item->data(RightBitsRole).toUInt();
    // A row counts as checked only when every one of its bits is in the mask: bits 0b0110 with
    // mask 0b0010 leave 0b0100, so the row is unchecked.
    item->setCheckState((bits & ~fCurrentUser->access_mask) == 0 ? Qt::Checked : Qt::Unchecked);
  }
}

void TfmSecUsers::on_lwRights_itemChanged(QListWidgetItem* item) {
  if (fUpdatingRights || !fCurrentUser || !item) return;
  const uint32_t bits = item->data(RightBitsRole).toUInt();
  if (item->checkState() == Qt::Checked)
    fCurrentUser->access_mask |= bits;
  else
    fCurrentUser->access_mask &= ~bits;
  // Rows may share bits, so every row is rechecked: clearing a row of 0b0011 also unchecks a row
  // of 0b0001.
  updateRightsCheck();
}

void TfmSecUsers::on_lwUsers_itemChanged(QListWidgetItem* item) {
  if (fLoadingUsers || !item) return;
  if (TUserPwdAccessItem* entry = fList.getUserAccessBySid(item->data(SidRole).toString()))
    entry->active = item->checkState() == Qt::Checked;
}

void TfmSecUsers::on_actAddUser_triggered() {
  TfmAddEditUserPwd dialog(nullptr, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // Names must be unique; on a clash the entered data is dropped with a warning.
  if (fList.getUserAccessByName(dialog.user().user_name)) {
    QMessageBox::warning(this, tr("Error"), tr("User with this name already exists."), QMessageBox::Ok);
    return;
  }
  auto* entry = new TUserPwdAccessItem;
  entry->assign(dialog.user());
  entry->active = true;
  // A new user starts active with only the first access-map row's bits.
  entry->access_mask = TUserPwdAccessMap::AccessMap[0].bit;
  fList.addItem(entry);
  loadUsers(entry->sid);
  updateButtons();
}

void TfmSecUsers::on_actEditUser_triggered() {
  if (!fCurrentUser) return;
  const QString sid = fCurrentUser->sid;
  TfmAddEditUserPwd dialog(fCurrentUser, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (TUserPwdAccessItem* entry = fList.getUserAccessBySid(sid)) entry->assign(dialog.user());
  loadUsers(sid);
  updateButtons();
}

void TfmSecUsers::on_actRemoveUser_triggered() {
  if (!fCurrentUser) return;
  TUserPwdAccessItem* entry = fList.getUserAccessBySid(fCurrentUser->sid);
  if (!entry) return;
  if (QMessageBox::question(this, tr("Remove user"),
                            tr("Are you sure you want to remove user '%1'?").arg(entry->user_name),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  // Cleared before the entry is freed, so no pointer to it remains; the dialog deletes the entries
  // it removes.
  fCurrentUser = nullptr;
  fList.fList.removeOne(entry);
  delete entry;
  loadUsers(QString());
  // An empty list emits no change of row: show the empty state here.
  selectUser();
  updateButtons();
}

void TfmSecUsers::on_pbAddUser_clicked() { ui->actAddUser->trigger(); }
void TfmSecUsers::on_pbEditUser_clicked() { ui->actEditUser->trigger(); }
void TfmSecUsers::on_pbRemoveUser_clicked() { ui->actRemoveUser->trigger(); }
void TfmSecUsers::on_lwUsers_itemDoubleClicked(QListWidgetItem*) { ui->actEditUser->trigger(); }
// Both signals lead to selectUser, which rebuilds the rights list from scratch, so a second call
// only repeats the same work.
void TfmSecUsers::on_lwUsers_currentItemChanged(QListWidgetItem*, QListWidgetItem*) { selectUser(); }
void TfmSecUsers::on_lwUsers_itemSelectionChanged() { selectUser(); }
void TfmSecUsers::on_buttonBox_accepted() { accept(); }
void TfmSecUsers::on_buttonBox_rejected() { reject(); }
