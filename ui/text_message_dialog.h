#pragma once
// The window that shows a viewer's text message: the sender in the title (cut to kMaxPeerTextShown characters),
// the text as plain text (never read as markup), the time of receipt, and an OK button. It stays on top and
// deletes itself when closed. A text longer than kMaxShownChars shows only its beginning, with a note under it
// that the rest was cut.
#include <QDialog>
#include <QString>

class Ui_TTextMessageDialog;

class TTextMessageDialog : public QDialog {
  Q_OBJECT
 public:
  // Laying out one line of text costs more than linearly in its length (a line of 1.5 million characters took
  // minutes); this much shows within a fraction of a second and is far more than any real message.
  static constexpr qsizetype kMaxShownChars = 20000;
  // The text the window shows for `text`: all of it, or its first kMaxShownChars (never half of a surrogate pair).
  static QString shownText(const QString& text);

  TTextMessageDialog(const QString& text, const QString& sender, QWidget* parent = nullptr);
  ~TTextMessageDialog() override;

 private:
  Ui_TTextMessageDialog* ui;
};
