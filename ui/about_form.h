#pragma once
// The host's about box: picture, title, version (a link that lists the TLS library versions), the web site, the
// rights notice and a button that opens the licence agreement. Created on the caller's stack and run with exec().
#include <QDialog>
#include <QString>

class Ui_TAboutForm;

class TAboutForm : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutForm(QWidget* parent = nullptr);
  ~TAboutForm() override;

  // "Version: 2.0.1.0 (70884)", translated; what lbVersion shows as its link.
  static QString versionText();
  // The three lines of the "Libraries" box, each ended by "\n".
  static QString librariesText();

 private slots:
  void on_lbVersion_linkActivated(const QString& link);
  void on_pbLicAgreement_clicked();

 private:
  Ui_TAboutForm* ui;
};
