/*
 * At construction the dialog reads the whole agreement from a resource path into its text box; if
 * the file fails to open, the box keeps whatever the form gave it.
 */
#include "ui/lic_agreement.h"

#include <QFile>
#include <QTextStream>

#include "foundation/global_const.h"
#include "ui_lic_agreement.h"

TLicAgreement::TLicAgreement(QWidget* parent) : QDialog(parent), ui(new Ui_TLicAgreement) {
  ui->setupUi(this);
  QFile file(GlobalConst::EulaResPath);
  if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QTextStream stream(&file);
    ui->plainTextEdit->setPlainText(stream.readAll());
  }
}

TLicAgreement::~TLicAgreement() { delete ui; }
