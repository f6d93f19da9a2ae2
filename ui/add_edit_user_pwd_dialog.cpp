/*
 * Edits a copy of one user entry: the constructor fills it from the given item or from the saved
 * options, load() moves it into the widgets, each edit re-runs updateUI() to enable OK, and OK
 * runs checkPassword() and then save() before accepting. The password fields' modified flags
 * decide both whether OK needs a new password and whether save() hashes one, so load() must clear
 * them.
 */
#include "ui/add_edit_user_pwd_dialog.h"

#include <QMessageBox>
#include <QPushButton>

#include "foundation/common_utils.h"
#include "host/host_opt.h"
#include "ui_add_edit_user_pwd_dialog.h"

namespace {
constexpr int kMinPasswordLength = 4;
// The waiting time shown is kept within these seconds; a stored value outside is pulled in on opening.
constexpr int kMinIntervalSec = 5;
constexpr int kMaxShownIntervalSec = 1800;
}  // namespace

TfmAddEditUserPwd::TfmAddEditUserPwd(TUserPwdAccessItem* item, QWidget* parent)
    : QDialog(parent), ui(new Ui_TfmAddEditUserPwd) {
  ui->setupUi(this);
  if (item) {
    fUser.assign(*item);
    fEditMode = true;
  } else {
    // The saved options, not the settings dialog's unsaved state.
    THostOpt opt;
    opt.load();
    fUser.access_mask = 0;
    fUser.active = true;
    fUser.user_permissions_ask = opt.security.user_permissions_ask;
    fUser.user_permissions_allow_default = opt.security.user_permissions_allow_default;
    fUser.user_permissions_only_if_user_logged_on = opt.security.user_permissions_only_if_user_logged_on;
    fUser.user_permissions_interval = opt.security.user_permissions_interval;
  }
  load();
  updateUI();
}

TfmAddEditUserPwd::~TfmAddEditUserPwd() { delete ui; }

void TfmAddEditUserPwd::load() {
  ui->leUserName->setText(fUser.user_name);
  // The stored hash is never put into the fields; a placeholder only signals that a password
  // exists, and stays empty for an entry without one.
  const QString placeholder = fUser.password.isEmpty() ? QString() : tr("<Password>");
  ui->lePassword->setPlaceholderText(placeholder);
  ui->leConfirmPassword->setPlaceholderText(placeholder);
  // Clearing the flags makes an untouched field count as unchanged, so keepsStoredPassword() holds
  // and the stored hash survives save().
  ui->lePassword->setModified(false);
  ui->leConfirmPassword->setModified(false);
  ui->gbAskUserPermission->setChecked(fUser.user_permissions_ask);
  ui->rbAutoAllowConnection->setChecked(fUser.user_permissions_allow_default);
  ui->rbAutoDenyConnection->setChecked(!fUser.user_permissions_allow_default);
  ui->cbOnlyIfUserLoggedOn->setChecked(fUser.user_permissions_only_if_user_logged_on);
  // Stored as milliseconds, shown as seconds: 2000 ms shows as 5, 3600000 ms as 1800.
  ui->sbInterval->setValue(qBound(kMinIntervalSec, fUser.user_permissions_interval / 1000, kMaxShownIntervalSec));
}

void TfmAddEditUserPwd::save() {
  fUser.user_name = ui->leUserName->text();
  // Only a typed password is hashed; otherwise fUser.password keeps the hash copied from the
  // entry.
  if (ui->lePassword->isModified()) fUser.password = THostOptSecurity::makePasswordHash(ui->lePassword->text());
  fUser.user_permissions_ask = ui->gbAskUserPermission->isChecked();
  fUser.user_permissions_allow_default = ui->rbAutoAllowConnection->isChecked();
  fUser.user_permissions_only_if_user_logged_on = ui->cbOnlyIfUserLoggedOn->isChecked();
  // The spin box value goes back to milliseconds, never below 5 seconds: 30 becomes 30000.
  fUser.user_permissions_interval = qMax(ui->sbInterval->value(), kMinIntervalSec) * 1000;
}

bool TfmAddEditUserPwd::keepsStoredPassword() const {
  return fEditMode && !ui->lePassword->isModified() && !ui->leConfirmPassword->isModified();
}

// Rules run in order and the first failure wins: "ab" with confirmation "abc" reports the
// mismatch, not the length.
QString TfmAddEditUserPwd::ruleMessage(const QString& password, const QString& confirmation) {
  if (password != confirmation) return tr("Passwords do not match!");
  if (password.isEmpty()) return tr("Empty password is not allowed!");
  if (password.size() < kMinPasswordLength) return tr("Password must be at least 4 characters long!");
  if (!TCommonUtils::isPasswordSecure(password)) return tr("Password is not secure enough!");
  return QString();
}

bool TfmAddEditUserPwd::checkPassword() {
  if (keepsStoredPassword()) return true;
  const QString message = ruleMessage(ui->lePassword->text(), ui->leConfirmPassword->text());
  if (message.isEmpty()) return true;
  QMessageBox::warning(this, tr("Error"), message, QMessageBox::Ok);
  return false;
}

void TfmAddEditUserPwd::updateUI() {
  bool ok;
  if (keepsStoredPassword()) {
    ok = true;
  } else {
    // OK is enabled on a quick check (name not blank, password not empty, both fields equal); the
    // full rules run only on OK, in checkPassword().
    ok = !ui->leUserName->text().trimmed().isEmpty() && !ui->lePassword->text().isEmpty() &&
         ui->lePassword->text() == ui->leConfirmPassword->text();
  }
  ui->dbxFooter->button(QDialogButtonBox::Ok)->setEnabled(ok);
}

// Once either field is typed in, the placeholder no longer claims that a stored password stays.
void TfmAddEditUserPwd::clearPlaceholders() {
  ui->lePassword->setPlaceholderText(QString());
  ui->leConfirmPassword->setPlaceholderText(QString());
}

void TfmAddEditUserPwd::on_dbxFooter_accepted() {
  if (!checkPassword()) return;
  save();
  accept();
}

void TfmAddEditUserPwd::on_dbxFooter_rejected() { reject(); }

void TfmAddEditUserPwd::on_lePassword_textEdited(const QString&) {
  clearPlaceholders();
  updateUI();
}

void TfmAddEditUserPwd::on_leConfirmPassword_textEdited(const QString&) {
  clearPlaceholders();
  updateUI();
}

void TfmAddEditUserPwd::on_leUserName_textEdited(const QString&) { updateUI(); }
