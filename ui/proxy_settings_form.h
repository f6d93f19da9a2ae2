#pragma once
// Edits the proxy of the host's outgoing Internet-ID connections on a copy of the record; the caller takes the
// copy back only after OK. The password stays in the record, which stores it sealed.
#include <QDialog>

#include "transport/proxy_settings.h"

class Ui_TProxySettingsForm;

class TProxySettingsForm : public QDialog {
  Q_OBJECT
 public:
  // Longest proxy host name taken (the longest DNS name).
  static constexpr int kMaxHostLength = 253;

  TProxySettingsForm(TProxySettings& settings, QWidget* parent = nullptr);
  ~TProxySettingsForm() override;

  // The working copy; what the caller reads after acceptance.
  TProxySettings& settings() { return fSettings; }

  void load();
  void save();
  void updateUi();
  // Checks the fields; stores them into the copy and accepts, or warns and stays open.
  void tryAccept();

 private slots:
  void on_cbUseProxy_clicked();
  void on_cbNeedAuth_clicked();

 private:
  TProxySettings fSettings;
  Ui_TProxySettingsForm* ui;
};
