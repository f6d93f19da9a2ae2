#pragma once
// The custom-server manager and the editor of one custom server. The manager works on its own copy of the list
// and the editor on its own copy of the entry; the caller takes the manager's list only after it closed with
// result 1. Neither window connects to a server.
#include <QDialog>
#include <QString>

#include "internetid/sync_server_connect.h"
#include "internetid/sync_server_connect_context.h"
#include "ui/main_window_dialog.h"

class QTreeWidgetItem;
class Ui_TSyncServerListForm;
class Ui_TSyncServerAddEdit;

class TSyncServerListForm : public TMainWindowDialog {
  Q_OBJECT
 public:
  // Item data role of the entry id.
  static constexpr int IdRole = Qt::UserRole + 10;

  TSyncServerListForm(TSyncServerConnectContext& servers, QWidget* parent);
  ~TSyncServerListForm() override;

  // The working list; the caller reads it after the window closed with result 1.
  TSyncServerConnectContext& servers() { return fServers; }

  void syncList();
  void updateUi();
  // The entry of the current row, or null.
  TSyncServerConnect* getCurrentServer();

 private slots:
  void on_actAddServer_triggered();
  void on_actEditServer_triggered();
  void on_actRemoveServer_triggered();
  void on_twServers_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void on_twServers_itemSelectionChanged();
  void on_buttonBox_accepted();
  void on_buttonBox_rejected();
  void on_twServers_itemActivated(QTreeWidgetItem* item, int column);

 private:
  TSyncServerConnectContext fServers;
  Ui_TSyncServerListForm* ui;
};

class TSyncServerAddEdit : public QDialog {
  Q_OBJECT
 public:
  // Longest name and address taken.
  static constexpr int kMaxNameLength = 255;
  static constexpr int kMaxAddressLength = 253;

  // Null: a new entry with a new id.
  TSyncServerAddEdit(TSyncServerConnect* entry, QWidget* parent = nullptr);
  ~TSyncServerAddEdit() override;

  // The working copy; the caller copies it after acceptance.
  TSyncServerConnect& entry() { return fEntry; }
  bool isNew() const { return fNew; }

  void load();
  void updateUi();
  void save();

 private slots:
  void on_buttonBox_accepted();
  void on_leName_textEdited(const QString& text);
  void on_leAddress_textEdited(const QString& text);
  // Puts the default port back.
  void on_pbReset_clicked();

 private:
  TSyncServerConnect fEntry;
  bool fNew = false;
  Ui_TSyncServerAddEdit* ui;
};
