// The settings window's pages: how each control is bound to one option (load at start, save on OK), and the
// actions of the authentication page (single password, built-in users, custom servers and their access list).
// Every action edits the window's options copy only; the file is written by OK.
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMutexLocker>
#include <QProgressDialog>
#include <QThread>
#include <QUrl>

#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "internetid/sync_server_connect.h"
#include "internetid/sync_server_connect_context_of_host.h"
#include "ui/bidi_text.h"
#include "ui/sec_custom_server_dialog.h"
#include "ui/sec_server_sign_in_dialog.h"
#include "ui/sec_users_dialog.h"
#include "ui/set_password_dialog.h"
#include "ui/settings_dialog.h"
#include "ui_settings_dialog.h"

namespace {

// The connection modes page: one box per bit of the disabled-modes mask; a checked box is an allowed mode.
struct TModeBox {
  // The object name of the check box, looked up under wModesList; a name with no matching box is
  // skipped on load and on save.
  const char* name;
  // The one bit of security.disabled_modes this box stands for; a set bit disables the mode.
  uint32_t bit;
};
// Nineteen boxes, each with its own single bit from 0x1 to 0x40000, so bits above 0x40000 in the
// mask are never read or written by this page.
constexpr TModeBox kModeBoxes[] = {
    {"cbAllowRemoteControl", 0x1},       {"cbAllowRemoteScreen", 0x2},      {"cbAllowFileTransfer", 0x4},
    {"cbAllowRedirect", 0x8},            {"cbAllowTelnet", 0x10},           {"cbAllowRemoteExecute", 0x20},
    {"cbAllowTaskManager", 0x40},        {"cbAllowShutdown", 0x80},         {"cbAllowRemoteUpgrade", 0x100},
    {"cbAllowPreviewCapture", 0x200},    {"cbAllowDeviceManager", 0x400},   {"cbAllowChat", 0x800},
    {"cbAllowScreenRecorder", 0x1000},   {"cbAllowSendMessage", 0x2000},    {"cbAllowRemoteRegistry", 0x4000},
    {"cbAllowAVChat", 0x8000},           {"cbAllowRemoteSettings", 0x10000}, {"cbAllowRemotePrinting", 0x20000},
    {"cbAllowRdp", 0x40000},
};

// The options keep the confirmation interval in milliseconds while its spin box shows seconds.
constexpr int kMsPerSecond = 1000;
// The clipboard modes of "clipboard_transfer_mode".
constexpr int kClipboardAllowed = 0;
constexpr int kClipboardDisabledBoth = 1;
constexpr int kClipboardDisabledFromHost = 2;

// The custom-server list stored in the option (Base64 of its document) read into `context`.
void readServerList(const QString& option, TSyncServerConnectContext& context) {
  // When the decoded document is empty, the context is left as its constructor made it.
  const QByteArray document = THashUtils::Base64ToData(option);
  if (!document.isEmpty()) context.unSerialize(document);
}

// Entries with no caption are shown and named by their host instead.
QString serverCaption(const TSyncServerConnect& entry) {
  return entry.caption.isEmpty() ? entry.host : entry.caption;
}

}  // namespace

void TfmSettings::loadSettings() {
  // Held for the whole load, so the options cannot change between the fields read here.
  QMutexLocker locker(&fOptions.fMutex);
  THostOptGeneral& general = fOptions.general;
  THostOptSecurity& security = fOptions.security;

  ui->sbPort->setValue(general.port);
  ui->cbUseIPv6->setChecked(general.use_ipv6);
  // The proxy form edits fProxy, not the options; saveSettings writes it back as Base64.
  fProxy.loadFromBase64(general.proxy_settings);
  updateProxyLabel();

  ui->gbAuthKindSinglePassword->setChecked(security.isAuthKindActive(THostOptSecurity::akSinglePassword));
  ui->gbAuthKindUserPwd->setChecked(security.isAuthKindActive(THostOptSecurity::akUserList));
  ui->gbAuthKindCustomServer->setChecked(security.isAuthKindActive(THostOptSecurity::akCustomServer));
  // It reads the options without locking, so calling it under the mutex held here does not lock it
  // twice.
  fillCustomServerList();

  ui->gbAskUserPermission->setChecked(security.user_permissions_ask);
  ui->rbAutoAllowConnection->setChecked(security.user_permissions_allow_default);
  ui->rbAutoDenyConnection->setChecked(!security.user_permissions_allow_default);
  ui->cbOnlyIfUserLoggedOn->setChecked(security.user_permissions_only_if_user_logged_on);
  // Example: 45000 ms shows as 45; 1500 ms truncates to 1; anything below MinConfirmSeconds
  // seconds, such as 0, shows as MinConfirmSeconds.
  ui->sbConfirmIntervalGloabal->setValue(
      qMax(security.user_permissions_interval / kMsPerSecond, MinConfirmSeconds));

  const int clipboard = general.clipboard_transfer_mode;
  // Any mode other than 0 ticks the box; only 2 picks "from host" and every other value picks
  // "both", so "both" is preselected even while transfer is allowed.
  ui->cbClipboardDisableTransfer->setChecked(clipboard != kClipboardAllowed);
  ui->rbClipboardDisableFromHost->setChecked(clipboard == kClipboardDisabledFromHost);
  ui->rbClipboardDisableBoth->setChecked(clipboard != kClipboardDisabledFromHost);
  // The radios are usable only while transfer is disabled; on_cbClipboardDisableTransfer_toggled
  // keeps this in step afterwards.
  ui->wClipboardModes->setEnabled(ui->cbClipboardDisableTransfer->isChecked());

  for (const TModeBox& box : kModeBoxes) {
    // A ticked box is an allowed mode, so it is ticked when its bit is clear: with disabled_modes
    // 0x12, the remote-screen (0x2) and Telnet (0x10) boxes are unticked.
    if (auto* check = ui->wModesList->findChild<QCheckBox*>(QLatin1String(box.name)))
      check->setChecked((security.disabled_modes & box.bit) == 0);
  }

  ui->cbLogUseTech->setChecked(general.use_log_tech);
  ui->cbLogUseUser->setChecked(general.use_log_user);

  // Index 0 is the fallback: it is chosen when no language is stored or when none of items 1
  // onward carries the stored value as data, so the loop never compares item 0.
  int language = 0;
  if (!general.language.isEmpty()) {
    for (int i = 1; i < ui->cbLanguage->count(); ++i) {
      if (ui->cbLanguage->itemData(i).toString() == general.language) {
        language = i;
        break;
      }
    }
  }
  ui->cbLanguage->setCurrentIndex(language);
}

void TfmSettings::saveSettings() {
  // Runs before the options mutex is taken; it uses the service manager and the startup-mode
  // state, not fOptions.
  applyStartupMode();
  QMutexLocker locker(&fOptions.fMutex);
  THostOptGeneral& general = fOptions.general;
  THostOptSecurity& security = fOptions.security;

  general.port = ui->sbPort->value();
  general.use_ipv6 = ui->cbUseIPv6->isChecked();
  // fProxy holds what the proxy form last accepted, or what loadSettings read if the form was
  // never accepted.
  general.proxy_settings = fProxy.serializeToBase64();

  security.setAuthKindActive(THostOptSecurity::akSinglePassword, ui->gbAuthKindSinglePassword->isChecked());
  security.setAuthKindActive(THostOptSecurity::akUserList, ui->gbAuthKindUserPwd->isChecked());
  security.setAuthKindActive(THostOptSecurity::akCustomServer, ui->gbAuthKindCustomServer->isChecked());

  security.user_permissions_ask = ui->gbAskUserPermission->isChecked();
  security.user_permissions_allow_default = ui->rbAutoAllowConnection->isChecked();
  security.user_permissions_only_if_user_logged_on = ui->cbOnlyIfUserLoggedOn->isChecked();
  // Seconds back to milliseconds with the same floor, so a loaded 1500 ms is saved as 1000 ms.
  security.user_permissions_interval = qMax(ui->sbConfirmIntervalGloabal->value(), MinConfirmSeconds) * kMsPerSecond;

  // An unticked box writes 0 whatever the radios show; a ticked one writes 2 for "from host" and 1
  // otherwise.
  if (!ui->cbClipboardDisableTransfer->isChecked())
    general.clipboard_transfer_mode = kClipboardAllowed;
  else
    general.clipboard_transfer_mode =
        ui->rbClipboardDisableFromHost->isChecked() ? kClipboardDisabledFromHost : kClipboardDisabledBoth;

  // Only the bits of boxes that exist are changed, so every other bit of disabled_modes keeps its
  // loaded value.
  for (const TModeBox& box : kModeBoxes) {
    auto* check = ui->wModesList->findChild<QCheckBox*>(QLatin1String(box.name));
    if (!check) continue;
    // Example: an unticked Telnet box sets 0x10, a ticked one clears it.
    if (check->isChecked())
      security.disabled_modes &= ~box.bit;
    else
      security.disabled_modes |= box.bit;
  }

  general.use_log_tech = ui->cbLogUseTech->isChecked();
  general.use_log_user = ui->cbLogUseUser->isChecked();

  const QString before = general.language;
  const QString after = ui->cbLanguage->currentData().toString();
  // Compared before the new value is written, so the notice appears only for a real change.
  const bool changed = after != before;
  logTech(QStringLiteral("Settings dialog: language '%1' -> '%2' (combo index %3)%4")
              .arg(before, after)
              .arg(ui->cbLanguage->currentIndex())
              .arg(changed ? QStringLiteral(", showing restart notice") : QString()));
  general.language = after;
  // Released before the modal notice, so the options stay lockable while the box waits for the
  // user.
  locker.unlock();
  if (changed) {
    QMessageBox::information(this, tr("Language"),
                             tr("The language change will take effect after the application is restarted."),
                             QMessageBox::Ok);
    logTech(QStringLiteral("Settings dialog: restart notice closed."));
  }
}

void TfmSettings::updateUi() {
  // The create button is shown when there is no hash and change and remove when there is, so only
  // one path is offered at a time.
  const bool hasPassword = !fOptions.security.pwd_hash.isEmpty();
  ui->pbCreateSinglePassword->setVisible(!hasPassword);
  ui->pbChangeSinglePassword->setVisible(hasPassword);
  ui->pbRemoveSinglePassword->setVisible(hasPassword);
}

void TfmSettings::updateProxyLabel() {
  // Example: port 8080 and host h read "h [8080]"; with use_proxy off the label says "none"
  // whatever host and port hold.
  ui->lbProxy->setText(fProxy.use_proxy ? fProxy.host + QStringLiteral(" [") + QString::number(fProxy.port) +
                                              QStringLiteral("]")
                                        : tr("none"));
}

void TfmSettings::fillCustomServerList() {
  // Built from the stored option, so it shows what on_pbCustomServers_clicked or
  // storeCustomServerPin last wrote.
  TSyncServerConnectContextOfHost context(false);
  readServerList(fOptions.security.custom_server_list, context);
  QComboBox* combo = ui->cbCustomServerList;
  // clear() and addItem() would otherwise emit currentIndexChanged, and the handler would
  // overwrite selected_custom_server_id (clear reports -1 and empties it) before the loop could
  // match it; the earlier blocked state is restored afterwards.
  const bool blocked = combo->blockSignals(true);
  combo->clear();
  int selected = -1;
  for (TSyncServerConnect* entry : context.servers) {
    combo->addItem(serverCaption(*entry), entry->fId);
    // The entry whose id equals the stored selection is picked; if several share it, the last one
    // wins.
    if (entry->fId == fOptions.security.selected_custom_server_id) selected = combo->count() - 1;
  }
  // A stored id that is no longer in the list falls back to the first server; an empty list leaves
  // -1.
  if (selected < 0 && combo->count() > 0) selected = 0;
  combo->setCurrentIndex(selected);
  combo->blockSignals(blocked);
  // Written back so the option names the server the combo shows, or is empty when the list is
  // empty.
  fOptions.security.selected_custom_server_id = selected >= 0 ? combo->itemData(selected).toString() : QString();
  ui->pbChangeCustomServer->setEnabled(selected >= 0);
}

void TfmSettings::on_cbCustomServerList_currentIndexChanged(int index) {
  // Keeps the stored selection in step with the user's picks; -1, from an emptied combo, clears
  // it.
  fOptions.security.selected_custom_server_id =
      index >= 0 ? ui->cbCustomServerList->itemData(index).toString() : QString();
  ui->pbChangeCustomServer->setEnabled(index >= 0);
}

void TfmSettings::setAllModesChecked(bool checked) {
  // Touches every check box under wModesList, including any not in kModeBoxes, which saveSettings
  // does not read.
  for (QCheckBox* box : ui->wModesList->findChildren<QCheckBox*>()) box->setChecked(checked);
}

void TfmSettings::on_btnModesCheckAll_clicked() { setAllModesChecked(true); }
void TfmSettings::on_btnModesUncheckAll_clicked() { setAllModesChecked(false); }

// Only the spin box changes; the option is written on OK.
void TfmSettings::on_pbPortReset_clicked() { ui->sbPort->setValue(DefaultPort); }

void TfmSettings::on_cbClipboardDisableTransfer_toggled(bool on) { ui->wClipboardModes->setEnabled(on); }

void TfmSettings::on_lbShowLogsFolder_linkActivated(const QString&) {
  const QString folder = TGlobalHost::fConfigPath + GlobalConst::LogDir + QStringLiteral("/");
  // Created first, so the file manager is given a folder that exists.
  QDir().mkpath(folder);
  QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

// ---- authentication actions ----

void TfmSettings::on_gbAuthKindSinglePassword_toggled(bool) { updateUi(); }

void TfmSettings::askSinglePassword() {
  TfmSetPassword dialog;
  if (dialog.exec() != QDialog::Accepted) return;
  const QString password = dialog.password();
  {
    QMutexLocker locker(&fOptions.fMutex);
    // Only the hash of the password is kept in the options.
    fOptions.security.pwd_hash = THostOptSecurity::makePasswordHash(password);
    // The agent shows its password to the person at the computer; a password set here is the one to show.
    if (fAgentMode) fOptions.security.setAgentPwd(password);
  }
  // Switches the buttons from create to change and remove.
  updateUi();
}

void TfmSettings::on_pbCreateSinglePassword_clicked() { askSinglePassword(); }

void TfmSettings::on_pbChangeSinglePassword_clicked() {
  // Answering No keeps the current password without opening the dialog.
  if (QMessageBox::question(this, tr("Question"), tr("Are you sure you want to change the password?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  askSinglePassword();
}

void TfmSettings::on_pbRemoveSinglePassword_clicked() {
  // Nothing to remove; updateUi hides this button in that case.
  if (fOptions.security.pwd_hash.isEmpty()) return;
  if (QMessageBox::question(this, tr("Question"), tr("Are you sure you want to remove the password?"),
                            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  {
    QMutexLocker locker(&fOptions.fMutex);
    fOptions.security.pwd_hash.clear();
    // The agent's shown password is cleared together with the hash, so neither survives the
    // removal.
    fOptions.security.setAgentPwd(QString());
  }
  updateUi();
}

void TfmSettings::on_pbChangeUserPwd_clicked() {
  // The dialog starts from the current list; the list is replaced only when the dialog is
  // accepted.
  TfmSecUsers dialog(fOptions.security.my_user_access_list, this);
  if (dialog.exec() != QDialog::Accepted) return;
  QMutexLocker locker(&fOptions.fMutex);
  fOptions.security.my_user_access_list.assign(dialog.users());
}

bool TfmSettings::acceptServerCertificate(TSyncServerConnect& entry) {
  const QString fingerprint = TSyncServerConnect::certificateFingerprint(entry.receivedCertificate());
  // An empty fingerprint refuses without asking the administrator.
  if (fingerprint.isEmpty()) return false;
  const QString question =
      tr("The server \"%1\" presented a certificate that this host does not know yet.\n\nSHA-256 fingerprint:\n%2\n\n"
         "Trust this certificate for this server?")
          .arg(::ui::ownDirection(serverCaption(entry)), ::ui::leftToRight(fingerprint));
  // No is the default button, so pressing Enter does not trust the certificate.
  return QMessageBox::question(this, tr("Custom server security"), question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

bool TfmSettings::fetchCustomServerUsers(TSyncServerConnectContextOfHost& context, TSyncServerConnect& entry,
                                         const QString& user, const QString& password) {
  // A 0 to 0 range makes the bar a busy indicator; with minimum duration 0 it appears at once, and
  // processEvents paints it before the connect call.
  QProgressDialog progress(tr("Getting users from the server\u2026"), tr("Cancel"), 0, 0, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  progress.setValue(0);
  QApplication::processEvents(QEventLoop::AllEvents, 20);

  bool ok = false;
  // If the connect call fails, the loop is skipped and ok stays false, but the servers are still
  // disconnected below.
  if (entry.connectToServer(user, password)) {
    QElapsedTimer elapsed;
    elapsed.start();
    bool asked = false;
    // Each pass lets the UI and the cancel button run, drives the context's timer work, then stops
    // on received users, a dropped connection, cancel or timeout.
    while (elapsed.elapsed() < CustomServerWaitMs) {
      QApplication::processEvents(QEventLoop::AllEvents, CustomServerStepMs);
      if (progress.wasCanceled()) break;
      context.processTimerHandler();
      if (context.userContextReceived()) {
        ok = true;
        break;
      }
      if (!entry.getConnected()) break;
      // A server whose certificate is not pinned waits for the administrator, who sees its fingerprint first;
      // the time spent answering does not count against the server.
      if (entry.certificate_pending.load() && !asked) {
        // The prompt appears at most once per call; if it is declined, or the context refuses the
        // received certificate, the wait ends with false.
        asked = true;
        if (!acceptServerCertificate(entry) || !context.acceptReceivedCertificate(entry)) break;
        // The clock restarts after the answer, so the server gets the full CustomServerWaitMs from
        // then on.
        elapsed.restart();
        continue;
      }
      QThread::msleep(CustomServerStepMs);
    }
  }
  progress.close();
  // Every server in the context is disconnected, not only entry, whatever the outcome, each with
  // up to CustomServerDisconnectMs.
  for (TSyncServerConnect* server : context.servers) server->disconnectAndWait(CustomServerDisconnectMs);
  return ok;
}

void TfmSettings::storeCustomServerPin(const QString& id, const QByteArray& certificate) {
  // Held across read, change and write, so the list cannot be replaced in between.
  QMutexLocker locker(&fOptions.fMutex);
  // A fresh copy of the stored list, separate from the context used to connect, so only one
  // entry's certificate changes.
  TSyncServerConnectContextOfHost stored(false);
  readServerList(fOptions.security.custom_server_list, stored);
  TSyncServerConnect* entry = stored.getServerConnectById(id);
  // An id no longer in the stored list, or an unchanged certificate, leaves the option untouched.
  if (!entry || entry->certificate == certificate) return;
  entry->certificate = certificate;
  QByteArray document;
  // The option is rewritten only when serialization succeeds.
  if (stored.serialize(document)) fOptions.security.custom_server_list = THashUtils::DataToBase64(document);
}

void TfmSettings::on_pbChangeCustomServer_clicked() {
  const QString id = fOptions.security.selected_custom_server_id;
  // Empty when the combo is empty; fillCustomServerList and the combo handler keep this id.
  if (id.isEmpty()) return;
  TSyncServerConnectContextOfHost context(true);
  readServerList(fOptions.security.custom_server_list, context);
  TSyncServerConnect* entry = context.getServerConnectById(id);
  // The entry may be missing from the stored list; then nothing happens.
  if (!entry) return;

  TfmSecServerSignIn signIn(serverCaption(*entry));
  if (signIn.exec() != QDialog::Accepted) return;

  if (!fetchCustomServerUsers(context, *entry, signIn.userName(), signIn.password())) {
    QMessageBox::warning(this, tr("Custom server security"),
                         tr("Unable to get the user list from the server. Check the server address and your "
                            "credentials."),
                         QMessageBox::Ok);
    return;
  }
  // The server proved itself with the certificate the administrator accepted (or the one already pinned):
  // kept as its pin, so the host's own logons through this server can check it.
  QByteArray pinned;
  {
    // Copied out under the entry's own mutex before being stored.
    QMutexLocker locker(&entry->fMutex);
    pinned = entry->certificate;
  }
  // An empty certificate is not stored, so it never overwrites a pin.
  if (!pinned.isEmpty()) storeCustomServerPin(entry->fId, pinned);

  // The editor gets the user list the server sent and the current access list; the pin above is
  // kept even if this editor is cancelled.
  TfmSecCustomServer editor(context.userContext, fOptions.security.custom_server_access, this);
  if (editor.exec() != QDialog::Accepted) return;
  QMutexLocker locker(&fOptions.fMutex);
  // The access list is replaced only on accept.
  fOptions.security.custom_server_access = editor.aclData();
}
