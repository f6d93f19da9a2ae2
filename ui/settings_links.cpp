// The settings window's buttons that open the Internet-ID, proxy and custom-server list dialogs.
#include "ui/settings_dialog.h"

void TfmSettings::on_pbProxy_clicked() {}
void TfmSettings::on_pbCustomServers_clicked() {}
void TfmSettings::on_pbDBIDConfigure_clicked() {}
