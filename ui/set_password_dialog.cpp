/*
 * Checks two typed passwords with ruleMessage and keeps the text in fPassword only when OK finds
 * no rule broken.
 */
#include "ui/set_password_dialog.h"

#include <QMessageBox>

#include "foundation/common_utils.h"
#include "ui_set_password_dialog.h"

namespace {
// Shorter passwords are refused.
constexpr int kMinPasswordLength = 4;
}  // namespace

TfmSetPassword::TfmSetPassword(QWidget* parent) : QDialog(parent), ui(new Ui_TfmSetPassword) {
  ui->setupUi(this);
}

TfmSetPassword::~TfmSetPassword() { delete ui; }

QString TfmSetPassword::ruleMessage(const QString& typed, const QString& retyped) {
  // Lengths are UTF-16 units and nothing is trimmed: the password is what was typed.
  const QString& a = retyped;
  // Equality comes first, so the later rules see a single text: "abc" typed twice fails on length,
  // and two empty fields fail on emptiness.
  if (a != typed) return tr("Passwords do not match.");
  if (a.isEmpty()) return tr("Empty password is not allowed.");
  if (a.size() < kMinPasswordLength) return tr("Password must be at least 4 characters long.");
  if (!TCommonUtils::isPasswordSecure(a))
    return tr("Password cannot consist of the same symbol (e.g. \"1111\") or a simple sequence (e.g. \"1234\").");
  return QString();
}

void TfmSetPassword::on_buttonBox_accepted() {
  // Once the fields match, the order of the arguments does not change the message.
  const QString message = ruleMessage(ui->lePass2->text(), ui->lePass1->text());
  if (!message.isEmpty()) {
    QMessageBox::warning(this, tr("Error"), message, QMessageBox::Ok);
    // The window stays open after the warning so the fields can be corrected.
    return;
  }
  fPassword = ui->lePass1->text();
  accept();
}

void TfmSetPassword::on_buttonBox_rejected() { reject(); }
