#pragma once
// Asks for the name and password with which the settings sign in to a custom server. The texts are handed to the
// caller for that one sign-in; the dialog keeps and logs nothing.
#include <QDialog>
#include <QString>

class Ui_TfmSecServerSignIn;

class TfmSecServerSignIn : public QDialog {
  Q_OBJECT
 public:
  // `serverName`: the server entry's caption, or its host when the caption is empty.
  explicit TfmSecServerSignIn(const QString& serverName, QWidget* parent = nullptr);
  ~TfmSecServerSignIn() override;

  QString userName() const;
  QString password() const;

 private:
  Ui_TfmSecServerSignIn* ui;
};
