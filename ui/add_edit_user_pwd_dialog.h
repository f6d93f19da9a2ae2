#pragma once
// Creates or edits one built-in user of the user-name-and-password logon: name, password and the user's own
// ask-permission settings. A password is kept only as its stored hash; a stored hash is never shown again.
#include <QDialog>
#include <QString>

#include "host/user_access.h"

class Ui_TfmAddEditUserPwd;

class TfmAddEditUserPwd : public QDialog {
  Q_OBJECT
 public:
  // With an entry the dialog edits a copy of it; without one it makes a new entry whose ask-permission settings
  // come from the options file as last saved.
  explicit TfmAddEditUserPwd(TUserPwdAccessItem* item, QWidget* parent = nullptr);
  ~TfmAddEditUserPwd() override;

  // The edited copy; read it after exec() returned accepted.
  TUserPwdAccessItem& user() { return fUser; }

  // The message of the first rule the two texts break, or empty when they pass.
  static QString ruleMessage(const QString& password, const QString& confirmation);

 private slots:
  void on_dbxFooter_accepted();
  void on_dbxFooter_rejected();
  void on_lePassword_textEdited(const QString& text);
  void on_leConfirmPassword_textEdited(const QString& text);
  void on_leUserName_textEdited(const QString& text);

 private:
  void load();
  void save();
  bool checkPassword();
  void updateUI();
  // In edit mode, neither password field touched: the stored hash stays.
  bool keepsStoredPassword() const;
  void clearPlaceholders();

  TUserPwdAccessItem fUser;
  bool fEditMode = false;
  Ui_TfmAddEditUserPwd* ui;
};
