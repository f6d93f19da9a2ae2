/*
 * Backs the about box: the constructor fills the version label as a link, and activating it opens
 * a box with the TLS library versions from librariesText; the licence button runs the agreement
 * dialog modally.
 */
#include "ui/about_form.h"

#include <openssl/crypto.h>

#include <QMessageBox>
#include <QSslSocket>

#include "foundation/global_const.h"
#include "ui/lic_agreement.h"
#include "ui_about_form.h"

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent), ui(new Ui_TAboutForm) {
  ui->setupUi(this);
  // The version looks like plain text but is a link: clicking it tells which TLS libraries are in use.
  ui->lbVersion->setText(QStringLiteral("<a href=\"#\" style=\"color: black; text-decoration: none;\">") +
                         versionText().toHtmlEscaped() + QStringLiteral("</a>"));
}

TAboutForm::~TAboutForm() { delete ui; }

QString TAboutForm::versionText() {
  return tr("Version: ") + GlobalConst::VersionText + QStringLiteral(" (") +
         QString::number(GlobalConst::VersionNumber) + QStringLiteral(")");
}

// Three sources side by side: the version Qt was built against, the one Qt's sockets loaded at run
// time, and the one reported by the OpenSSL library this program calls directly.
QString TAboutForm::librariesText() {
  return QStringLiteral("Qt OpenSSL build version: ") + QSslSocket::sslLibraryBuildVersionString() +
         QStringLiteral("\n") + QStringLiteral("Qt OpenSSL version: ") + QSslSocket::sslLibraryVersionString() +
         QStringLiteral("\n") + QStringLiteral("External OpenSSL version: ") +
         QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)) + QStringLiteral("\n");
}

// The link target is ignored, so the "#" href only makes the label clickable.
void TAboutForm::on_lbVersion_linkActivated(const QString&) {
  QMessageBox box(QMessageBox::Information, tr("Libraries"), librariesText(), QMessageBox::Ok, this);
  box.exec();
}

void TAboutForm::on_pbLicAgreement_clicked() {
  TLicAgreement agreement(this);
  agreement.exec();
}
