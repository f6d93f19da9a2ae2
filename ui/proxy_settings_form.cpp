/*
 * Shows a copy of the proxy record in the form's fields, enables only the fields that apply, and
 * checks the address on OK before writing the fields back into the copy. load fills the widgets
 * from fSettings once, at construction. updateUi runs then and again after each click on the two
 * check boxes. tryAccept is the only path that calls save and accept, so Cancel leaves the copy as
 * it was loaded.
 */
#include "ui/proxy_settings_form.h"

#include <QMessageBox>

#include "ui/server_entry_check.h"
#include "ui_proxy_settings_form.h"

TProxySettingsForm::TProxySettingsForm(TProxySettings& settings, QWidget* parent)
    : QDialog(parent), ui(new Ui_TProxySettingsForm) {
  fSettings.assign(settings);
  ui->setupUi(this);
  connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &TProxySettingsForm::tryAccept);
  connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &TProxySettingsForm::reject);
  load();
  updateUi();
}

TProxySettingsForm::~TProxySettingsForm() { delete ui; }

void TProxySettingsForm::load() {
  ui->cbUseProxy->setChecked(fSettings.use_proxy);
  // A type this build does not know shows as the first one.
  const int type = fSettings.proxy_type;
  ui->cbProxyType->setCurrentIndex(type >= 0 && type < ui->cbProxyType->count() ? type : 0);
  ui->leHost->setText(fSettings.host);
  ui->sbPort->setValue(fSettings.port);
  ui->cbNeedAuth->setChecked(fSettings.need_auth);
  ui->leUsername->setText(fSettings.username);
  ui->lePassword->setText(fSettings.password);
}

void TProxySettingsForm::save() {
  fSettings.use_proxy = ui->cbUseProxy->isChecked();
  fSettings.proxy_type = ui->cbProxyType->currentIndex();
  // The host is trimmed here as it is in tryAccept, so the text that was checked is the same text
  // that is stored.
  fSettings.host = ui->leHost->text().trimmed();
  fSettings.port = ui->sbPort->value();
  fSettings.need_auth = ui->cbNeedAuth->isChecked();
  fSettings.username = ui->leUsername->text();
  fSettings.password = ui->lePassword->text();
}

void TProxySettingsForm::updateUi() {
  const bool use = ui->cbUseProxy->isChecked();
  ui->cbProxyType->setEnabled(use);
  ui->leHost->setEnabled(use);
  ui->sbPort->setEnabled(use);
  ui->cbNeedAuth->setEnabled(use);
  // The credentials group needs both boxes ticked: unticking the proxy disables it even while
  // authentication stays ticked.
  ui->gbAuth->setEnabled(use && ui->cbNeedAuth->isChecked());
}

void TProxySettingsForm::tryAccept() {
  const QString host = ui->leHost->text().trimmed();
  QString problem;
  // With the proxy off the fields cannot be edited; what they hold is kept as shown and checked once the proxy
  // is turned on again.
  if (ui->cbUseProxy->isChecked()) {
    problem = host.isEmpty() ? tr("Specify the proxy server address.")
                             : serverentry::addressProblem(host, kMaxHostLength);
  }
  if (!problem.isEmpty()) {
    QMessageBox::warning(this, windowTitle(), problem, QMessageBox::Ok);
    ui->leHost->setFocus();
    return;
  }
  // save runs only after the check passes, so a rejected address never reaches the copy.
  save();
  accept();
}

void TProxySettingsForm::on_cbUseProxy_clicked() { updateUi(); }

void TProxySettingsForm::on_cbNeedAuth_clicked() { updateUi(); }
