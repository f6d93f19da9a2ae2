#pragma once
// The window that shows a viewer's text message: the sender in the title, the text as plain text (never read as
// markup), the time of receipt, and an OK button. It stays on top and deletes itself when closed.
#include <QDialog>
#include <QString>

class Ui_TTextMessageDialog;

class TTextMessageDialog : public QDialog {
  Q_OBJECT
 public:
  TTextMessageDialog(const QString& text, const QString& sender, QWidget* parent = nullptr);
  ~TTextMessageDialog() override;

 private:
  Ui_TTextMessageDialog* ui;
};
