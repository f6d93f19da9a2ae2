#include "ui/text_message_dialog.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>

#include "foundation/peer_text.h"
#include "ui/bidi_text.h"
#include "ui_text_message_dialog.h"

QString TTextMessageDialog::shownText(const QString& text) {
  if (text.size() <= kMaxShownChars) return text;
  qsizetype end = kMaxShownChars;
  if (text.at(end - 1).isHighSurrogate()) --end;
  return text.left(end);
}

TTextMessageDialog::TTextMessageDialog(const QString& text, const QString& sender, QWidget* parent)
    : QDialog(parent), ui(new Ui_TTextMessageDialog) {
  ui->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  // The title goes to the X server as one request: a sender of megabytes would be refused and end the process.
  // Its line breaks and direction marks are replaced, so the name cannot reorder or hide the rest of the title.
  QString shownSender = peerTextForWindow(sender);
  // A title holding "[*]" would lose it to the modified-marker: the doubled form shows it as sent.
  shownSender.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  // In a right-to-left language a Latin sender would take the title's direction, its stops and brackets moving to
  // the other end: it is set in its own. A left-to-right title keeps the plain text that window lists match.
  if (QGuiApplication::isRightToLeft()) shownSender = ::ui::ownDirection(shownSender);
  setWindowTitle(tr("Message from %1").arg(shownSender));
  const QString shown = shownText(text);
  // The body keeps its lines; its direction marks and other control characters are replaced like the title's.
  ui->meText->setPlainText(peerLinesForWindow(shown));
  ui->lbCut->setVisible(shown.size() < text.size());
  ui->lbReceived->setText(
      tr("Received: %1").arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
  connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::close);
}

TTextMessageDialog::~TTextMessageDialog() { delete ui; }
