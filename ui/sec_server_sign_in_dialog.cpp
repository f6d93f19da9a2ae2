#include "ui/sec_server_sign_in_dialog.h"

#include "ui/bidi_text.h"
#include "ui_sec_server_sign_in_dialog.h"

TfmSecServerSignIn::TfmSecServerSignIn(const QString& serverName, QWidget* parent)
    : QDialog(parent), ui(new Ui_TfmSecServerSignIn) {
  ui->setupUi(this);
  // The name is the administrator's own entry, but shown as text all the same.
  ui->lbServer->setTextFormat(Qt::PlainText);
  ui->lbServer->setText(tr("Server: %1").arg(::ui::ownDirection(serverName)));
  ui->leUser->setFocus();
}

TfmSecServerSignIn::~TfmSecServerSignIn() { delete ui; }

QString TfmSecServerSignIn::userName() const { return ui->leUser->text(); }
QString TfmSecServerSignIn::password() const { return ui->lePassword->text(); }
