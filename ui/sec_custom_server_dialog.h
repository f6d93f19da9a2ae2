#pragma once
// "Users and access control": which users and groups of a custom server may connect to this host, and with
// which rights. Edits a copy of the stored list; the caller stores aclData() only when the dialog is accepted.
#include <QByteArray>
#include <QDialog>
#include <QString>

#include "host/access_control_list.h"

class QListWidgetItem;
class Ui_TfmSecCustomServer;

class TfmSecCustomServer : public QDialog {
  Q_OBJECT
 public:
  static constexpr int SidRole = Qt::UserRole + 10;
  static constexpr int RightBitRole = Qt::UserRole + 20;

  // `acl`: the stored list document; empty or unreadable bytes give an empty list.
  TfmSecCustomServer(TUserAccessContext& context, const QByteArray& acl, QWidget* parent = nullptr);
  ~TfmSecCustomServer() override;

  // The edited list as its document.
  QByteArray aclData();

 private slots:
  void on_pbAdd_clicked();
  void on_pbRemove_clicked();
  void on_lwPrincipals_currentItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
  void on_lwRights_itemChanged(QListWidgetItem* item);

 private:
  void fillRights();
  void fillPrincipals(const QString& sidToSelect);
  void updateRightsCheck();
  void updateUI();
  // The current principal's SID, or empty.
  QString currentSid() const;

  TUserAccessContext& fContext;
  TMyACL fAcl;
  bool fUpdating = false;
  Ui_TfmSecCustomServer* ui;
};
