// The settings window's buttons that open the Internet-ID window, the proxy form and the custom-server list.
#include <QMutexLocker>

#include "foundation/hash_utils.h"
#include "internetid/sync_server_connect_context_of_host.h"
#include "ui/internet_id_dialog.h"
#include "ui/proxy_settings_form.h"
#include "ui/settings_dialog.h"
#include "ui/sync_server_list_form.h"

void TfmSettings::on_pbProxy_clicked() {
  TProxySettingsForm form(fProxy, this);
  if (form.exec() != QDialog::Accepted) return;
  fProxy.assign(form.settings());
  updateProxyLabel();
}

void TfmSettings::on_pbCustomServers_clicked() {
  TSyncServerConnectContextOfHost context(false);
  const QByteArray stored = THashUtils::Base64ToData(fOptions.security.custom_server_list);
  if (!stored.isEmpty()) context.unSerialize(stored);
  TSyncServerListForm form(context, this);
  if (form.showModal() != 1) return;
  QByteArray document;
  form.servers().serialize(document);
  {
    QMutexLocker locker(&fOptions.fMutex);
    fOptions.security.custom_server_list = THashUtils::DataToBase64(document);
  }
  fillCustomServerList();
}

void TfmSettings::on_pbDBIDConfigure_clicked() {
  // It talks to the service this window talks to: this window's host, or the window's own server when that host
  // does not run; never the other host, whose options are not this window's.
  // A window that may not save the options opens it read-only: its commands would change them.
  TfmInternetId dialog(this, [this] { return serviceIpc(); }, fReadOnly);
  dialog.exec();
}
