#pragma once
// A read-only viewer of the end-user licence agreement compiled into the program; empty when the text is
// missing. Created on the caller's stack and run with exec().
#include <QDialog>

class Ui_TLicAgreement;

class TLicAgreement : public QDialog {
  Q_OBJECT
 public:
  explicit TLicAgreement(QWidget* parent = nullptr);
  ~TLicAgreement() override;

 private:
  Ui_TLicAgreement* ui;
};
