// The settings window's dashboard (how the host is reached: directly and through the Internet-ID) and its
// service page (the launchd jobs of the host: state, install, remove, start, stop, automatic start).
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHostInfo>
#include <QMessageBox>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/command_line_processor.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "macos/service_manager.h"
#include "transport/listen_addresses.h"
#include "ui/settings_dialog.h"
#include "ui_settings_dialog.h"

namespace {
// Ports equal to this are shown with a "(default)" suffix.
constexpr int kIdServerDefaultPort = THostOptInternetIdServerEntity::DefaultPort;
// Shown in a label that has no value to show.
const QString kNoValue = QStringLiteral("-");
}  // namespace

void TfmSettings::updateDashboard() {
  ui->lbDBCompName->setText(QHostInfo::localHostName());
  // Every listening address, comma-separated.
  ui->lbDBAddress->setText(network::listenAddresses().join(QStringLiteral(", ")));
  QString port = QString::number(fOptions.general.port);
  // Example: DefaultPort reads as the number followed by " (default)"; any other port is shown
  // bare.
  if (fOptions.general.port == DefaultPort) port += tr(" (default)");
  // Options that could not be read have no port to show.
  ui->lbDBPort->setText(fUnreadable ? kNoValue : port);
}

void TfmSettings::showInternetIdStatus(const QByteArray& data) {
  TMyMessage reply;
  // data is a serialized message whose payload is itself a serialized session registry; the status
  // text and the Internet-ID section both come from that registry.
  reply.unSerialize(data);
  THostSessionManager registry;
  registry.unSerialize(reply.data);
  ui->lbDBIDStatus->setText(registry.getStatusText());
  THostOptInternetId& section = registry.fInternetIdSettings;
  // Without an Internet-ID the four detail labels show "-" and nothing else is read.
  if (section.internet_id.isEmpty()) {
    for (QLabel* label : {ui->lbDBIDInternetId, ui->lbDBIDServer, ui->lbDBIDPort, ui->lbDBIDPin})
      label->setText(kNoValue);
    return;
  }
  ui->lbDBIDInternetId->setText(TCommonUtils::decorateInternetId(section.internet_id));
  const QString defaultPort = tr("%1 (default)").arg(kIdServerDefaultPort);
  // No current server means the public default: its port is shown as the default one and the PIN
  // state as "-".
  if (THostOptInternetIdServerEntity* server = section.getCurrentServer()) {
    ui->lbDBIDServer->setText(server->host_address);
    ui->lbDBIDPort->setText(server->port == kIdServerDefaultPort ? defaultPort : QString::number(server->port));
    ui->lbDBIDPin->setText(server->use_pin ? tr("Turned on") : tr("Turned off"));
  } else {
    ui->lbDBIDServer->setText(tr("Public (default)"));
    ui->lbDBIDPort->setText(defaultPort);
    ui->lbDBIDPin->setText(kNoValue);
  }
}

void TfmSettings::refreshServiceState() {
  // Does nothing while there is no service page.
  if (!fServicePage) return;
  QString executable;
  const bool installed = TMacOSServiceManager::installedServiceExecutable(GlobalConst::BundleId, true, &executable);
  // Running is queried only for an installed job; a missing one counts as stopped.
  const bool running = installed && TMacOSServiceManager::isLaunchDaemonRunning(GlobalConst::BundleId);
  fDaemonRunning = running;
  ui->lbSvcInstalled->setText(installed ? tr("Installed") : tr("Not installed"));
  ui->lbSvcState->setText(running ? tr("Running") : tr("Stopped"));
  // Example: installed and stopped enables Uninstall and Start only; installed and running enables
  // Uninstall and Stop.
  ui->pbSvcInstall->setEnabled(!installed);
  ui->pbSvcUninstall->setEnabled(installed);
  ui->pbSvcStart->setEnabled(installed && !running);
  ui->pbSvcStop->setEnabled(running);
  // A read-only window never enables the startup-mode group.
  ui->gbStartupMode->setEnabled(installed && !fReadOnly);
  // Once the user has chosen a startup mode, refreshes leave the radios alone so the choice
  // survives until OK.
  if (fStartupModeChanged) return;
  // Raised while the radios are set from the system, so on_rbStartupAuto_toggled does not take
  // those toggles for the user's choice.
  fSettingStartupMode = true;
  const bool automatic = installed && TMacOSServiceManager::isLaunchDaemonAutostart(GlobalConst::BundleId);
  ui->rbStartupAuto->setChecked(automatic);
  ui->rbStartupManual->setChecked(!automatic);
  fSettingStartupMode = false;
}

void TfmSettings::on_rbStartupAuto_toggled(bool) {
  // Only a toggle made while fSettingStartupMode is down marks the mode as chosen by the user.
  if (!fSettingStartupMode) fStartupModeChanged = true;
}

void TfmSettings::applyStartupMode() {
  // Acts only on a user-chosen mode, for an installed job, and only when it differs from the
  // current setting.
  if (!fServicePage || !fStartupModeChanged) return;
  QString executable;
  if (!TMacOSServiceManager::installedServiceExecutable(GlobalConst::BundleId, true, &executable)) return;
  const bool wanted = ui->rbStartupAuto->isChecked();
  if (TMacOSServiceManager::isLaunchDaemonAutostart(GlobalConst::BundleId) == wanted) return;
  QString error;
  // A failure is only logged; the rest of the save goes on.
  if (!TMacOSServiceManager::setLaunchDaemonAutostart(GlobalConst::BundleId, wanted, &error))
    logTech(QStringLiteral("Settings dialog: the startup mode could not be applied: %1").arg(error));
}

void TfmSettings::runServiceCommand(const std::function<int()>& command, const QString& failure,
                                    bool resetStartupMode) {
  // The command runs synchronously on this thread, so the wait cursor covers its whole run.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const int result = command();
  QGuiApplication::restoreOverrideCursor();
  // Install and uninstall pass true: the pending choice is dropped so the refresh rereads the
  // setting of the new state.
  if (resetStartupMode) fStartupModeChanged = false;
  refreshServiceState();
  // The warning comes after the refresh, so the page already shows the real state.
  if (result != 0) QMessageBox::warning(this, tr("Service"), failure, QMessageBox::Ok);
}

void TfmSettings::on_pbSvcInstall_clicked() {
  // Captured by value into the command.
  const QString executable = QCoreApplication::applicationFilePath();
  runServiceCommand([executable] { return TCommandLineProcessor::installMacOSHost(executable); },
                    tr("Failed to install the service."), true);
}

void TfmSettings::on_pbSvcUninstall_clicked() {
  // No is the default button, so Enter does not uninstall.
  if (QMessageBox::question(this, tr("Service"), tr("Uninstall the service?"), QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No) != QMessageBox::Yes)
    return;
  runServiceCommand([] { return TCommandLineProcessor::uninstallMacOSHost(); },
                    tr("Failed to uninstall the service."), true);
}

void TfmSettings::on_pbSvcStart_clicked() {
  runServiceCommand([] { return TCommandLineProcessor::startMacOSHost(); }, tr("Failed to start the service."),
                    false);
}

void TfmSettings::on_pbSvcStop_clicked() {
  runServiceCommand([] { return TCommandLineProcessor::stopMacOSHost(); }, tr("Failed to stop the service."),
                    false);
}
