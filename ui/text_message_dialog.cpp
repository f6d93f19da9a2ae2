#include "ui/text_message_dialog.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>

#include "foundation/peer_text.h"
#include "ui_text_message_dialog.h"

namespace {

// Marks that reorder the text around them (embeddings, overrides, isolates, directional marks): in a sender's name
// they could make the rest of the title read backwards, so the name is shown without them.
bool isBidiControl(char16_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

}  // namespace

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
  QString shownSender = sender;
  shownSender.removeIf([](QChar c) { return isBidiControl(c.unicode()); });
  // The title goes to the X server as one request: a sender of megabytes would be refused and end the process.
  shownSender = peerTextForDisplay(shownSender);
  // A title holding "[*]" would lose it to the modified-marker: the doubled form shows it as sent.
  shownSender.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
  setWindowTitle(tr("Message from %1").arg(shownSender));
  const QString shown = shownText(text);
  ui->meText->setPlainText(shown);
  ui->lbCut->setVisible(shown.size() < text.size());
  ui->lbReceived->setText(
      tr("Received: %1").arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)));
  connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::close);
}

TTextMessageDialog::~TTextMessageDialog() { delete ui; }
