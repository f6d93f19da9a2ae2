#pragma once
// Asks twice for the host's single access password. The caller reads the accepted text once and stores only its
// hash; the dialog itself stores and logs nothing.
#include <QDialog>
#include <QString>

class Ui_TfmSetPassword;

class TfmSetPassword : public QDialog {
  Q_OBJECT
 public:
  explicit TfmSetPassword(QWidget* parent = nullptr);
  ~TfmSetPassword() override;

  // Empty until OK passed every rule.
  QString password() const { return fPassword; }

  // The message of the first rule the two texts break, or empty when they pass (`typed` is the first field,
  // `retyped` the second).
  static QString ruleMessage(const QString& typed, const QString& retyped);

 private slots:
  void on_buttonBox_accepted();
  void on_buttonBox_rejected();

 private:
  QString fPassword;
  Ui_TfmSetPassword* ui;
};
