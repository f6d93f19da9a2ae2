/*
 * Two dialogs for the custom-server list: a manager that lists, adds, edits and removes entries,
 * and an editor for one entry. The manager works on its own fServers, filled from the given
 * context in its constructor; every change goes into fServers and is followed by syncList, which
 * rebuilds the tree and finds entries again by the id stored in each row. The editor copies the
 * entry it is given into fEntry, checks the name and then the address on OK, and writes the form
 * back into fEntry only when both pass; the manager then assigns that into a new or the selected
 * entry. The OK and Cancel buttons set fResult to 1 or 0 before closing.
 */
#include "ui/sync_server_list_form.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidgetItem>

#include "ui/bidi_text.h"
#include "ui/server_entry_check.h"
#include "ui_sync_server_edit.h"
#include "ui_sync_server_list_form.h"

namespace {

// The text cursor's room after the last character of a field.
constexpr int kCursorWidthPx = 1;

}  // namespace

// ---- the manager ----

TSyncServerListForm::TSyncServerListForm(TSyncServerConnectContext& servers, QWidget* parent)
    : TMainWindowDialog(parent), ui(new Ui_TSyncServerListForm) {
  ui->setupUi(this);
  // Only the close button remains in the title bar.
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  fServers.assignServers(servers);
  syncList();
  updateUi();
}

TSyncServerListForm::~TSyncServerListForm() { delete ui; }

void TSyncServerListForm::syncList() {
  QString remembered;
  // The current row is remembered by id because clear() deletes every item.
  if (QTreeWidgetItem* current = ui->twServers->currentItem()) remembered = current->data(0, IdRole).toString();
  ui->twServers->clear();
  QTreeWidgetItem* toSelect = nullptr;
  for (TSyncServerConnect* entry : fServers.servers) {
    auto* item = new QTreeWidgetItem(ui->twServers);
    item->setText(0, entry->caption);
    item->setText(1, entry->host + QLatin1Char(':') + QString::number(entry->port));
    item->setData(0, IdRole, entry->fId);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    // A removed entry leaves nothing selected; after an add, the earlier row stays selected.
    if (!remembered.isEmpty() && entry->fId == remembered) toSelect = item;
  }
  if (toSelect) ui->twServers->setCurrentItem(toSelect);
  updateUi();
}

void TSyncServerListForm::updateUi() {
  // Edit and remove need a selected row.
  const bool selected = !ui->twServers->selectedItems().isEmpty();
  ui->actEditServer->setEnabled(selected);
  ui->actRemoveServer->setEnabled(selected);
}

TSyncServerConnect* TSyncServerListForm::getCurrentServer() {
  QTreeWidgetItem* current = ui->twServers->currentItem();
  if (!current) return nullptr;
  const QString id = current->data(0, IdRole).toString();
  // A row without an id, or an id no longer in fServers, gives null, so edit and remove do
  // nothing.
  if (id.isEmpty()) return nullptr;
  return fServers.getServerConnectById(id);
}

void TSyncServerListForm::on_actAddServer_triggered() {
  TSyncServerAddEdit editor(nullptr, this);
  if (editor.exec() != QDialog::Accepted) return;
  // The new entry is owned by fServers.servers; removal deletes it.
  auto* entry = new TSyncServerConnect();
  entry->assign(editor.entry());
  fServers.servers.append(entry);
  syncList();
}

void TSyncServerListForm::on_actEditServer_triggered() {
  TSyncServerConnect* entry = getCurrentServer();
  if (!entry) return;
  TSyncServerAddEdit editor(entry, this);
  if (editor.exec() != QDialog::Accepted) return;
  // The list entry changes only when the editor is accepted.
  entry->assign(editor.entry());
  syncList();
}

void TSyncServerListForm::on_actRemoveServer_triggered() {
  TSyncServerConnect* entry = getCurrentServer();
  if (!entry) return;
  QMessageBox box(QMessageBox::Question, tr("Attention"),
                  tr("Are you sure you want to remove \"%1\" from the list?").arg(::ui::ownDirection(entry->caption)),
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  if (box.exec() != QMessageBox::Yes) return;
  fServers.servers.removeOne(entry);
  // Taken out of the list before being freed, so the list never holds a deleted pointer.
  delete entry;
  syncList();
}

void TSyncServerListForm::on_twServers_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*) { updateUi(); }

void TSyncServerListForm::on_twServers_itemSelectionChanged() { updateUi(); }

void TSyncServerListForm::on_buttonBox_accepted() {
  fResult = 1;
  close();
}

void TSyncServerListForm::on_buttonBox_rejected() {
  fResult = 0;
  close();
}

// Activating a row opens it in the editor.
void TSyncServerListForm::on_twServers_itemActivated(QTreeWidgetItem*, int) { ui->actEditServer->trigger(); }

// ---- the editor ----

TSyncServerAddEdit::TSyncServerAddEdit(TSyncServerConnect* entry, QWidget* parent)
    : QDialog(parent), ui(new Ui_TSyncServerAddEdit) {
  ui->setupUi(this);
  if (entry) {
    // The editor works on a copy; the given entry is not changed here.
    fEntry.assign(*entry);
    setWindowTitle(tr("Edit server: %1").arg(::ui::ownDirection(fEntry.caption)));
  } else {
    fNew = true;
    setWindowTitle(tr("New server"));
  }
  load();
}

TSyncServerAddEdit::~TSyncServerAddEdit() { delete ui; }

void TSyncServerAddEdit::load() {
  ui->leName->setText(fEntry.caption);
  ui->leAddress->setText(fEntry.host);
  // The spin box shows a stored port outside its range as the nearest bound.
  ui->sbPort->setValue(fEntry.port);
  ui->cbUseIPv6->setChecked(fEntry.use_ip_v_6);
  // The digest the logons check, so it can be compared with the one shown when the certificate was accepted.
  const QString fingerprint = TSyncServerConnect::certificateFingerprint(fEntry.certificate);
  ui->leFingerprint->setText(fingerprint);
  ui->leFingerprint->setCursorPosition(0);  // from its first pair, as it is read out and compared
  // Wide enough for the whole value (95 characters), so no pair is compared unseen; the field's frame and margins
  // are what its default width adds to the 17 characters it is made for.
  const QFontMetrics metrics = ui->leFingerprint->fontMetrics();
  // Example: a size hint of 150 px and an 'x' of 7 px give 150 - 119 = 31 px of frame; a 600 px
  // fingerprint then needs at least 600 + 31 + 1 = 632 px.
  const int chrome = ui->leFingerprint->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
  ui->leFingerprint->setMinimumWidth(metrics.horizontalAdvance(fingerprint) + chrome + kCursorWidthPx);
  updateUi();
}

void TSyncServerAddEdit::updateUi() {
  if (QPushButton* ok = ui->buttonBox->button(QDialogButtonBox::Ok))
    ok->setEnabled(!ui->leName->text().trimmed().isEmpty());
}

void TSyncServerAddEdit::save() {
  // Only these four fields come from the form; the id and certificate stay as copied.
  fEntry.caption = ui->leName->text();
  fEntry.host = ui->leAddress->text();
  fEntry.port = ui->sbPort->value();
  fEntry.use_ip_v_6 = ui->cbUseIPv6->isChecked();
}

void TSyncServerAddEdit::on_buttonBox_accepted() {
  // The name is checked first and the address only when the name passes, so one message and one
  // focused field at a time.
  QString problem = serverentry::nameProblem(ui->leName->text(), kMaxNameLength);
  QLineEdit* field = ui->leName;
  if (problem.isEmpty()) {
    problem = serverentry::addressProblem(ui->leAddress->text(), kMaxAddressLength);
    field = ui->leAddress;
  }
  if (!problem.isEmpty()) {
    QMessageBox::warning(this, windowTitle(), problem, QMessageBox::Ok);
    field->setFocus();
    // The dialog stays open with the offending field focused.
    return;
  }
  save();
  accept();
}

void TSyncServerAddEdit::on_leName_textEdited(const QString&) { updateUi(); }

void TSyncServerAddEdit::on_leAddress_textEdited(const QString& text) {
  // The name follows the address until the user types in the name field; setText does not mark it
  // modified, so an entry loaded for editing follows too, as load fills the name with setText.
  if (!ui->leName->isModified()) ui->leName->setText(text);
  updateUi();
}

// Only the spin box changes; fEntry takes the port on OK.
void TSyncServerAddEdit::on_pbReset_clicked() { ui->sbPort->setValue(TSyncServerConnect::kDefaultPort); }
