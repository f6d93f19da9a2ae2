/*
 * TfmServerList works on its own copy of an Internet-ID section. Each add, edit, remove or
 * selection changes that copy and rebuilds the tree through syncList, and OK stores the chosen
 * server id in it. Every row carries its entry id under IdRole, and the first row stands for the
 * public server. TfmServerAddEdit edits a copy of one entry and checks the name, then the address,
 * before accepting; the list copies the result back.
 */
#include "ui/internet_id_server_list.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidgetItem>

#include "ui/bidi_text.h"
#include "ui/server_entry_check.h"
#include "ui_internet_id_server_edit.h"
#include "ui_internet_id_server_list.h"

// ---- the list ----

TfmServerList::TfmServerList(THostOptInternetId& section, QWidget* parent)
    : TMainWindowDialog(parent), ui(new Ui_TfmServerList) {
  fSection.assign(section);
  fDefaultEntry.built_in = true;
  ui->setupUi(this);
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // The caller keeps the list on its stack and reads changed() and section() after close(), so
  // closing must not delete it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  fPendingSelection = fSection.selected_server_id;
  syncList();
  // Building the list selects a row, which fires itemSelectionChanged and sets fChanged; resetting
  // it here means opening the window alone counts as no change.
  fChanged = false;
}

TfmServerList::~TfmServerList() { delete ui; }

void TfmServerList::syncList() {
  QString idToSelect;
  if (QTreeWidgetItem* current = ui->twServers->currentItem()) idToSelect = current->data(0, IdRole).toString();
  // A pending id, set at opening or after an add, wins over the current row; otherwise the current
  // row's id is kept across the rebuild.
  if (!fPendingSelection.isEmpty()) {
    idToSelect = fPendingSelection;
    fPendingSelection.clear();
  }

  ui->twServers->clear();
  auto* defaultItem = new QTreeWidgetItem(ui->twServers);
  defaultItem->setText(0, tr("Default server"));
  defaultItem->setText(1, tr("default"));
  defaultItem->setData(0, IdRole, fDefaultEntry.fId);
  defaultItem->setFlags(defaultItem->flags() & ~Qt::ItemIsEditable);

  QTreeWidgetItem* remembered = nullptr;
  for (THostOptInternetIdServerEntity* entry : fSection.server_list) {
    auto* item = new QTreeWidgetItem(ui->twServers);
    item->setText(0, entry->host_name);
    item->setText(1, entry->host_address + QLatin1Char(':') + QString::number(entry->port));
    item->setData(0, IdRole, entry->fId);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // With no id to keep, the last built-in entry is chosen; with an id, the row holding that id
    // is chosen. If nothing matches, the default row is current.
    if (idToSelect.isEmpty() ? entry->built_in : entry->fId == idToSelect) remembered = item;
  }
  ui->twServers->setCurrentItem(remembered ? remembered : defaultItem);
  updateUi();
}

THostOptInternetIdServerEntity* TfmServerList::getCurrentServer() {
  QTreeWidgetItem* current = ui->twServers->currentItem();
  if (!current) return nullptr;
  const QString id = current->data(0, IdRole).toString();
  // A row without an id gives null without any look-up.
  if (id.isEmpty()) return nullptr;
  return fSection.getServerById(id);
}

void TfmServerList::updateUi() {
  THostOptInternetIdServerEntity* server = getCurrentServer();
  // Built-in entries and the default row cannot be edited or removed, and both actions also need a
  // selected row.
  const bool editable =
      !ui->twServers->selectedItems().isEmpty() && server && server->fId != fDefaultEntry.fId && !server->built_in;
  ui->actEditServer->setEnabled(editable);
  ui->actRemoveServer->setEnabled(editable);
}

void TfmServerList::on_actAddServer_triggered() {
  TfmServerAddEdit editor(nullptr, this);
  if (editor.exec() != QDialog::Accepted) return;
  auto* entry = new THostOptInternetIdServerEntity();
  entry->assign(editor.entry());
  fSection.server_list.append(entry);
  fPendingSelection = entry->fId;
  fChanged = true;
  syncList();
}

void TfmServerList::on_actEditServer_triggered() {
  THostOptInternetIdServerEntity* server = getCurrentServer();
  if (!server || server->built_in) return;
  TfmServerAddEdit editor(server, this);
  if (editor.exec() != QDialog::Accepted) return;
  server->assign(editor.entry());
  fChanged = true;
  syncList();
}

void TfmServerList::on_actRemoveServer_triggered() {
  THostOptInternetIdServerEntity* server = getCurrentServer();
  if (!server || server->built_in) return;
  const QMessageBox::StandardButton answer =
      QMessageBox::question(this, tr("Attention"),
                            tr("Are you sure you want to remove \"%1\" from the list?").arg(::ui::leftToRight(server->host_name)),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  // The entry leaves the list before it is freed, and the rebuild that follows drops the row that
  // pointed at it.
  fSection.server_list.removeOne(server);
  fChanged = true;
  delete server;
  syncList();
}

void TfmServerList::on_twServers_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*) { updateUi(); }

void TfmServerList::on_twServers_itemSelectionChanged() {
  // Any selection change counts as a change, so picking another server is enough for OK to send
  // the list.
  fChanged = true;
  updateUi();
}

void TfmServerList::on_twServers_itemActivated(QTreeWidgetItem*, int) { ui->actEditServer->trigger(); }

void TfmServerList::on_buttonBox_accepted() {
  THostOptInternetIdServerEntity* server = getCurrentServer();
  // Choosing the default row or a built-in entry stores an empty id, which the Internet-ID window
  // shows as "Default".
  fSection.selected_server_id = (server && !server->built_in) ? server->fId : QString();
  fResult = 1;
  close();
}

void TfmServerList::on_buttonBox_rejected() {
  fResult = 0;
  close();
}

// ---- the editor ----

TfmServerAddEdit::TfmServerAddEdit(THostOptInternetIdServerEntity* entry, QWidget* parent)
    : QDialog(parent), ui(new Ui_TfmServerAddEdit) {
  ui->setupUi(this);
  if (entry) {
    fEntry.assign(*entry);
    setWindowTitle(tr("Edit server: %1").arg(::ui::leftToRight(fEntry.host_name)));
  } else {
    fNew = true;
    setWindowTitle(tr("New server"));
  }
  load();
}

TfmServerAddEdit::~TfmServerAddEdit() { delete ui; }

void TfmServerAddEdit::load() {
  ui->leName->setText(fEntry.host_name);
  ui->leAddress->setText(fEntry.host_address);
  ui->sbPort->setValue(fEntry.port);
  ui->cbUseIPv6->setChecked(fEntry.use_ipv6);
  ui->gbUsePin->setChecked(fEntry.use_pin);
  ui->lePinCode->setText(fEntry.pin);
  updateUi();
}

void TfmServerAddEdit::save() {
  fEntry.host_name = ui->leName->text();
  fEntry.host_address = ui->leAddress->text();
  fEntry.port = ui->sbPort->value();
  fEntry.use_ipv6 = ui->cbUseIPv6->isChecked();
  fEntry.use_pin = ui->gbUsePin->isChecked();
  fEntry.pin = ui->lePinCode->text();
}

void TfmServerAddEdit::updateUi() {
  if (QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok))
    ok->setEnabled(!ui->leName->text().trimmed().isEmpty());
}

void TfmServerAddEdit::on_leAddress_textEdited(const QString& text) {
  // While the name has not been typed into, it copies the address, so a new entry takes its name
  // from the address.
  if (!ui->leName->isModified()) ui->leName->setText(text);
  updateUi();
}

void TfmServerAddEdit::on_leName_textEdited(const QString&) { updateUi(); }

void TfmServerAddEdit::on_pbReset_clicked() { ui->sbPort->setValue(THostOptInternetIdServerEntity::DefaultPort); }

void TfmServerAddEdit::on_buttonBox_accepted() {
  // The name is checked first and the address only if the name passes; focus goes to the field
  // that failed its check.
  QString problem = serverentry::nameProblem(ui->leName->text(), kMaxNameLength);
  QLineEdit* field = ui->leName;
  if (problem.isEmpty()) {
    problem = serverentry::addressProblem(ui->leAddress->text(), kMaxAddressLength);
    field = ui->leAddress;
  }
  if (!problem.isEmpty()) {
    QMessageBox::warning(this, windowTitle(), problem, QMessageBox::Ok);
    field->setFocus();
    return;
  }
  // The working copy changes only on a valid OK; Cancel leaves it as it was loaded.
  save();
  accept();
}

void TfmServerAddEdit::on_buttonBox_rejected() { reject(); }
