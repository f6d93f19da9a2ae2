#include "ui/text_message_dialog.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>

#include "ui_text_message_dialog.h"

TTextMessageDialog::TTextMessageDialog(const QString& text, const QString& sender, QWidget* parent)
    : QDialog(parent), ui(new Ui_TTextMessageDialog) {
  ui->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  // A title holding "[*]" would lose it to the modified-marker: the doubled form shows it as sent.
  QString shownSender = sender;
  shownSender.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  setWindowTitle(tr("Message from %1").arg(shownSender));
  ui->meText->setPlainText(text);
  ui->lbReceived->setText(
      tr("Received: %1").arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
  connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::close);
}

TTextMessageDialog::~TTextMessageDialog() { delete ui; }
