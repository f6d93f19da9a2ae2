#pragma once
// Picks users and groups of a custom server's user context; those already in the caller's list are not offered.
#include <QDialog>
#include <QStringList>

#include "host/access_control_list.h"

class QListWidgetItem;
class Ui_TfmSecSelectUsers;

class TfmSecSelectUsers : public QDialog {
  Q_OBJECT
 public:
  static constexpr int IdRole = Qt::UserRole + 10;

  // Ids are compared without letter case: the server's and the stored ones may differ in case.
  TfmSecSelectUsers(TUserAccessContext& context, const QStringList& excludedIds, QWidget* parent = nullptr);
  ~TfmSecSelectUsers() override;

  // Filled when the dialog is accepted, as the list reports its selected items.
  QStringList selectedIds;

 private slots:
  void on_lwObjects_itemDoubleClicked(QListWidgetItem* item);
  void on_buttonBox_accepted();

 private:
  void loadList();

  TUserAccessContext& fContext;
  QStringList fExcludedIds;
  Ui_TfmSecSelectUsers* ui;
};
