#pragma once
// The Internet-ID server list: the public server ("Default server") followed by the custom servers, with add,
// edit, remove and the choice of the server to use; and the editor of one custom server. Both edit copies: the
// caller sends the list's section to the settings service only after OK with something changed.
#include <QDialog>
#include <QString>

#include "host/host_opt.h"
#include "ui/main_window_dialog.h"

class QTreeWidgetItem;
class Ui_TfmServerList;
class Ui_TfmServerAddEdit;

class TfmServerList : public TMainWindowDialog {
  Q_OBJECT
 public:
  // Item data role of the entry id.
  static constexpr int IdRole = Qt::UserRole + 10;

  TfmServerList(THostOptInternetId& section, QWidget* parent);
  ~TfmServerList() override;

  // The edited copy and whether anything was added, edited, removed or selected since the window opened.
  THostOptInternetId& section() { return fSection; }
  bool changed() const { return fChanged; }

  void syncList();
  void updateUi();
  // The list entry of the current row; null for the default row or none.
  THostOptInternetIdServerEntity* getCurrentServer();

 private slots:
  void on_actAddServer_triggered();
  void on_actEditServer_triggered();
  void on_actRemoveServer_triggered();
  void on_twServers_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void on_twServers_itemSelectionChanged();
  void on_twServers_itemActivated(QTreeWidgetItem* item, int column);
  void on_buttonBox_accepted();
  void on_buttonBox_rejected();

 private:
  THostOptInternetId fSection;
  // Stands for the public server; never part of the list.
  THostOptInternetIdServerEntity fDefaultEntry;
  // The id to make current at the next rebuild, consumed by it.
  QString fPendingSelection;
  bool fChanged = false;
  Ui_TfmServerList* ui;
};

class TfmServerAddEdit : public QDialog {
  Q_OBJECT
 public:
  // Longest name and address taken.
  static constexpr int kMaxNameLength = 255;
  static constexpr int kMaxAddressLength = 253;

  // Null: a new entry with the record's defaults.
  TfmServerAddEdit(THostOptInternetIdServerEntity* entry, QWidget* parent = nullptr);
  ~TfmServerAddEdit() override;

  // The working copy; the caller copies it after acceptance.
  THostOptInternetIdServerEntity& entry() { return fEntry; }
  bool isNew() const { return fNew; }

  void load();
  void save();
  void updateUi();

 private slots:
  void on_leAddress_textEdited(const QString& text);
  void on_leName_textEdited(const QString& text);
  void on_pbReset_clicked();
  void on_buttonBox_accepted();
  void on_buttonBox_rejected();

 private:
  THostOptInternetIdServerEntity fEntry;
  bool fNew = false;
  Ui_TfmServerAddEdit* ui;
};
