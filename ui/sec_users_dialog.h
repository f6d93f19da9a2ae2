#pragma once
// The built-in users of the user-name-and-password logon: add, edit, remove, switch on or off, and each user's
// rights. Works on a copy; the caller takes the copy over only when the dialog is accepted.
#include <QDialog>
#include <QString>

#include "host/user_access.h"

class QListWidgetItem;
class Ui_TfmSecUsers;

class TfmSecUsers : public QDialog {
  Q_OBJECT
 public:
  // Item data: a user's identifier, a right's bit mask.
  static constexpr int SidRole = Qt::UserRole + 10;
  static constexpr int RightBitsRole = Qt::UserRole + 20;

  TfmSecUsers(TUserPwdAccessList& list, QWidget* parent = nullptr);
  ~TfmSecUsers() override;

  // The edited copy; read it after exec() returned accepted.
  TUserPwdAccessList& users() { return fList; }

 private slots:
  void on_actAddUser_triggered();
  void on_actEditUser_triggered();
  void on_actRemoveUser_triggered();
  void on_pbAddUser_clicked();
  void on_pbEditUser_clicked();
  void on_pbRemoveUser_clicked();
  void on_lwUsers_itemDoubleClicked(QListWidgetItem* item);
  void on_lwUsers_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
  void on_lwUsers_itemSelectionChanged();
  void on_lwUsers_itemChanged(QListWidgetItem* item);
  void on_lwRights_itemChanged(QListWidgetItem* item);
  void on_buttonBox_accepted();
  void on_buttonBox_rejected();

 private:
  void loadUsers(const QString& sid);
  void selectUser();
  void updateRightsCheck();
  void updateButtons();

  TUserPwdAccessList fList;
  TUserPwdAccessItem* fCurrentUser = nullptr;
  bool fUpdatingRights = false;
  bool fLoadingUsers = false;
  Ui_TfmSecUsers* ui;
};
