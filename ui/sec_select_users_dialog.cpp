/*
 * Lists a user context's users, then its groups, leaving out any id the caller already has. It
 * hands back the ids of the selected rows once the dialog is accepted, either through the button
 * box or by a double click.
 */
#include "ui/sec_select_users_dialog.h"

#include "foundation/peer_text.h"
#include "ui_sec_select_users_dialog.h"

TfmSecSelectUsers::TfmSecSelectUsers(TUserAccessContext& context, const QStringList& excludedIds, QWidget* parent)
    : QDialog(parent), fContext(context), fExcludedIds(excludedIds), ui(new Ui_TfmSecSelectUsers) {
  ui->setupUi(this);
  loadList();
}

TfmSecSelectUsers::~TfmSecSelectUsers() { delete ui; }

void TfmSecSelectUsers::loadList() {
  ui->lwObjects->clear();
  auto add = [this](const QString& id, const QString& text) {
    auto* item = new QListWidgetItem(text);
    item->setData(IdRole, id);
    ui->lwObjects->addItem(item);
  };
  for (TUserAccessUser* user : fContext.users) {
    // Excluded ids match without regard to letter case, so a stored SID in capitals still hides
    // the same id that the server reports in lower case.
    if (fExcludedIds.contains(user->id, Qt::CaseInsensitive)) continue;
    // Names and ids come from the custom server: the list shows their beginning.
    add(user->id, peerTextForWindow(user->name.isEmpty() ? user->id : user->name));
  }
  for (TUserAccessGroup* group : fContext.groups) {
    if (fExcludedIds.contains(group->id, Qt::CaseInsensitive)) continue;
    add(group->id, group->name.isEmpty() ? peerTextForWindow(group->id)
                                         : tr("%1 (group)").arg(peerTextForWindow(group->name)));
  }
}

void TfmSecSelectUsers::on_buttonBox_accepted() {
  selectedIds.clear();
  for (QListWidgetItem* item : ui->lwObjects->selectedItems()) selectedIds << item->data(IdRole).toString();
}

void TfmSecSelectUsers::on_lwObjects_itemDoubleClicked(QListWidgetItem*) {
  // A double click collects the selection the same way OK does, then accepts.
  on_buttonBox_accepted();
  accept();
}
