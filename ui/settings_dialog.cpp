// The settings window's frame: start-up, the navigation tree, the settings IPC (its own server, the client, the
// status poll) and the OK and Cancel paths. The pages are in settings_pages.cpp, the dashboard and service page
// in settings_service.cpp.
#include "ui/settings_dialog.h"

#include <QDebug>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTreeWidget>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/language_manager.h"
#include "foundation/message.h"
#include "foundation/opt_base.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/internet_id_settings_server.h"
#include "transport/app_instance.h"
#include "ui/about_form.h"
#include "ui/admin_command.h"
#include "ui/bidi_text.h"
#include "ui_settings_dialog.h"

namespace {

// True when `path` may be there but this process cannot read it (no rights to the file or to a folder on its
// way); a missing file is not such a case: the host itself starts from the defaults then. `error` says why.
bool cannotRead(const QString& path, QString& error) {
  // Non-blocking: a pipe in the file's place must not hold the window up waiting for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  if (errno == ENOENT || errno == ENOTDIR) return false;
  error = QString::fromLocal8Bit(std::strerror(errno));
  return true;
}

}  // namespace

TfmSettings::TfmSettings(bool agentMode, QWidget* parent) : QDialog(parent), ui(new Ui_TfmSettings) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  fAgentMode = agentMode;
  init();
}

TfmSettings::~TfmSettings() {
  // No reply may reach a window that is going away; queued ones die with this object.
  fClient.stopSignals();
  fStatusTimer.stop();
  delete ui;
  ui = nullptr;
  delete fSettingsServer;
  fSettingsServer = nullptr;
}

QString TfmSettings::versionText() {
  return tr("Version: %1 (%2)").arg(GlobalConst::VersionText).arg(BuildNumber);
}

void TfmSettings::logTech(const QString& line) {
  // The agent's window leaves no trace in the machine's log.
  if (!fAgentMode) TSimpleLogTech::log(line.toStdString());
}

void TfmSettings::init() {
  const QString folder = TCommonUtils::includeTrailingPathDelimiter(
      fAgentMode ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                 : TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost));
  TGlobalHost::fConfigPath = folder;
  TOptBase::fDefaultFileName = folder + THostOpt::OptionsFileName;

  initNav();

  fOptions.fFileName = TOptBase::fDefaultFileName;
  // Options this user may not read (the daemon's, to a user who is not root) would show as the defaults, as if
  // they were the machine's: such a window shows none and saves nothing.
  fUnreadable = cannotRead(fOptions.fFileName, fReadError);
  fOptions.load();
  // What the file held at start: OK writes only what differs from it, over the file as it is then.
  fLoaded.assign(fOptions);
  fNoRights = !fAgentMode && !TSafeFile::canWrite(fOptions.fFileName);
  fReadOnly = fNoRights || fUnreadable;

  if (!fAgentMode) {
    {
      std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
      // Root's logs only when it runs as root; a user who opened it without rights logs to their own folder.
      TSimpleLogTech::fLogPath = TGlobalHost::logFolderBeside(folder).toStdString();
    }
    TSimpleLogBase::fEnable = true;
    TSimpleLogTech::setEnabled(fOptions.general.use_log_tech);
    logTech(QStringLiteral("Settings dialog: started, options file %1, language in file: '%2'")
                .arg(fOptions.fFileName, fOptions.general.language));
  }

  loadSettings();
  refreshServiceState();

  TGlobalHost::fInternetIdManager.setSettings(fOptions.internet_id);
  // A server over options that could not be read would serve the defaults as the host's.
  if (!fUnreadable) fSettingsServer = new TInternetIdSettingsServer(&fOptions);

  ui->lbVersion->setText(QStringLiteral("<a href=\"#\" style=\"color: black; text-decoration: none;\">") +
                         versionText().toHtmlEscaped() + QStringLiteral("</a>"));
  setWindowIcon(QIcon(QStringLiteral(":/images/blue-32.svg")));
  initIpc();

  // Nothing in this process may open an Internet-ID link; its status documents say so.
  TGlobalHost::fSessionManager.fake_internet_id = true;
  TGlobalHost::fInternetIdManager.setDisabled(true);

  connect(&fStatusTimer, &QTimer::timeout, this, &TfmSettings::updateInternetIdTimerHandler);
  fStatusTimer.start(StatusPeriodMs);

  updateDashboard();
  updateUi();
  showRights();

  QPointer<QPushButton> ok = ui->buttonBox->button(QDialogButtonBox::Ok);
  QTimer::singleShot(FirstConnectDelayMs, this, [ok] {
    if (ok) ok->repaint();
  });
}

QString TfmSettings::noRightsText() {
  return tr("Only an administrator can change the machine-wide settings, so nothing can be saved here. Open this "
            "window as root (%1), or with Settings in the tray icon's menu, which asks for an administrator's "
            "password.")
      .arg(::ui::leftToRight(::ui::adminSettingsCommand()));
}

QString TfmSettings::unreadableText(const QString& file, const QString& reason) {
  return tr("The settings could not be read from \"%1\" (%2), so this window shows none of them and saves "
            "nothing.")
      .arg(::ui::leftToRight(file), ::ui::ownDirection(reason));
}

QString TfmSettings::readOnlyText() const {
  if (!fUnreadable) return noRightsText();
  const QString text = unreadableText(fOptions.fFileName, fReadError);
  return fNoRights ? text + QStringLiteral("\n\n") + noRightsText() : text;
}

void TfmSettings::showRights() {
  ui->lbNoRights->setText(readOnlyText());
  // The command it gives is to be copied into a terminal.
  ui->lbNoRights->setTextInteractionFlags(Qt::TextSelectableByMouse);
  ui->lbNoRights->setVisible(fReadOnly);
  if (!fReadOnly) return;
  if (fUnreadable) {
    logTech(QStringLiteral("Settings dialog: %1 could not be read (%2); the window shows no options.")
                .arg(fOptions.fFileName, fReadError));
    // The option pages are left blank: each value there would be a default, not the machine's.
    for (QWidget* page : {ui->pagePort, ui->pageAuthKind, ui->pagePermission, ui->pageOther, ui->pageModes,
                          ui->pageLanguage}) {
      for (QWidget* part : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) part->hide();
    }
    ui->gbEventLog->hide();
  } else {
    logTech(QStringLiteral("Settings dialog: no rights to save %1; the window only shows the options.")
                .arg(fOptions.fFileName));
  }
  // Nothing is offered that could not be kept: the option pages and the service's commands need the rights too.
  for (QWidget* page : {ui->pagePort, ui->pageAuthKind, ui->pagePermission, ui->pageOther, ui->pageModes,
                        ui->pageLanguage, static_cast<QWidget*>(ui->gbEventLog), static_cast<QWidget*>(ui->gbService),
                        static_cast<QWidget*>(ui->gbStartupMode)})
    page->setEnabled(false);
}

bool TfmSettings::writeOptions(QString& error) {
  // Under the lock every writer of the file takes: the file as it is now, with this window's changes on it.
  TOptFileLock lock(fOptions.fFileName);
  THostOpt current(fOptions.fFileName);
  current.load();
  current.takeChanges(fLoaded, fOptions);
  if (!current.save(true)) {
    error = current.fSaveError;
    return false;
  }
  return true;
}

void TfmSettings::reportSaveFailure(const QString& error) {
  logTech(QStringLiteral("Settings dialog: options NOT SAVED to %1: %2; the window stays open.")
              .arg(fOptions.fFileName, error));
  ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
  // The machine-wide options that became unwritable meanwhile need the same administrator as at start.
  const QString text = !fAgentMode && (fReadOnly || !TSafeFile::canWrite(fOptions.fFileName))
                           ? noRightsText()
                           : tr("The settings could not be saved to \"%1\": %2")
                                 .arg(::ui::leftToRight(fOptions.fFileName), ::ui::ownDirection(error));
  QMessageBox::warning(this, windowTitle(), text, QMessageBox::Ok);
}

void TfmSettings::initNav() {
  QTreeWidget* tree = ui->twNavigation;
  tree->clear();
  fLastNavItem = nullptr;
  fServicePage = false;
  auto group = [tree](const QString& text) {
    auto* item = new QTreeWidgetItem(tree, QStringList{text});
    item->setData(0, PageRole, -1);
    return item;
  };
  auto page = [](QTreeWidgetItem* parent, const QString& text, int index) {
    auto* item = new QTreeWidgetItem(parent, QStringList{text});
    item->setData(0, PageRole, index);
    return item;
  };
  QTreeWidgetItem* general = group(tr("General"));
  QTreeWidgetItem* dashboard = page(general, tr("Dashboard"), pgDashboard);
  if (!fAgentMode) {
    page(general, tr("Service state"), pgService);
    fServicePage = true;
  }
  page(general, tr("Logs"), pgLogs);
  page(general, tr("Other"), pgOther);
  page(general, tr("Language"), pgLanguage);
  QTreeWidgetItem* network = group(tr("Network"));
  page(network, tr("Port"), pgPort);
  QTreeWidgetItem* security = group(tr("Security"));
  page(security, tr("Authentication"), pgAuthKind);
  page(security, tr("Confirmation"), pgPermission);
  page(security, tr("Modes"), pgModes);
  tree->setCurrentItem(dashboard);

  ui->cbLanguage->clear();
  ui->cbLanguage->addItem(tr("System default"), QString());
  for (const TLanguageInfo& language : TLanguageManager::availableLanguages())
    ui->cbLanguage->addItem(language.name, language.code);
  tree->expandAll();
}

void TfmSettings::initIpc() {
  if (fSettingsServer) {
    fSettingsServer->fIpcName = TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Config_Settings +
                                                                     TAppInstanceThread::getCurrentUserName());
    fSettingsServer->startListen();
  }
  connect(&fClient, &TInternetIdSettingsClient::processXmlMsg, this, &TfmSettings::processXmlMsgIpcClient,
          Qt::DirectConnection);
  QTimer::singleShot(FirstConnectDelayMs, this, [this] {
    const QString name = serviceIpc();
    qDebug().noquote() << "TfmSettings::initIpc: Connecting to IPC:" << name;
    const bool connected = fClient.connectIpc(name);
    qDebug().noquote() << "TfmSettings::initIpc: connectIpc result:" << (connected ? "true" : "false");
  });
}

QString TfmSettings::serviceIpc() const {
  return TInternetIdSettingsClient::findSettingsWindowIpc(fAgentMode, fSettingsServer != nullptr);
}

void TfmSettings::updateInternetIdTimerHandler() {
  TMyMessage request;
  request.code = TInternetIdSettingsServer::kMsgStatus;
  fClient.sendMsg(&request);
  if (!fServicePage) return;
  refreshServiceState();
  if (fClient.fManager.getActiveChannelCount() == 0 && fDaemonRunning)
    fClient.connectIpc(serviceIpc());
}

void TfmSettings::processXmlMsgIpcClient(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {
  Q_UNUSED(aChannel);
  if (aMsgCode != TInternetIdSettingsServer::kMsgStatus && aMsgCode != TInternetIdSettingsServer::kMsgGetInternetIdOptions)
    return;
  if (aMsgCode == TInternetIdSettingsServer::kMsgGetInternetIdOptions) {
    qInfo().noquote() << "TfmSettings: IPC GetInternetIdOptions received in thread" << QThread::currentThread()
                      << "(UI thread:" << thread() << ")";
  }
  // The record is handed to the window's thread as a copy: the channel thread never waits for the window, so a
  // window closing while a reply arrives cannot stall either side, and a record queued for a window that is
  // gone is dropped with it.
  QMetaObject::invokeMethod(
      this,
      [this, &aChannel, aMsgCode, data = aMsgData]() mutable { processXmlMsgIpcClientUI(aChannel, aMsgCode, data); },
      Qt::QueuedConnection);
}

void TfmSettings::processXmlMsgIpcClientUI(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {
  Q_UNUSED(aChannel);  // only named, never used: the channel may be gone by now
  if (aMsgCode == TInternetIdSettingsServer::kMsgStatus) showInternetIdStatus(aMsgData);
  if (aMsgCode == TInternetIdSettingsServer::kMsgGetInternetIdOptions) finishSave(aMsgData);
}

void TfmSettings::finishSave(const QByteArray& data) {
  TMyMessage reply;
  reply.unSerialize(data);
  qInfo().noquote() << "TfmSettings: daemon reply GetInternetIdOptions, code" << reply.code << "intParam"
                    << reply.int_param;
  if (reply.code != TInternetIdSettingsServer::kMsgGetInternetIdOptions || reply.int_param != 1) return;
  // A second answer (two channels were open) finds the options already saved.
  if (fSaved) return;
  fSaved = true;
  logTech(QStringLiteral("Settings dialog: daemon reply received, saving."));
  saveSettings();
  fOptions.internet_id.unSerialize(reply.data);
  QString error;
  if (!writeOptions(error)) {
    // A later OK asks again.
    fSaved = false;
    reportSaveFailure(error);
    return;
  }
  logTech(QStringLiteral("Settings dialog: options saved to %1 (language '%2'), closing.")
              .arg(fOptions.fFileName, fOptions.general.language));
  accept();
}

void TfmSettings::on_buttonBox_accepted() {
  if (fReadOnly) {
    logTech(QStringLiteral("Settings dialog: OK pressed without the rights to save; the window stays open."));
    QMessageBox::warning(this, windowTitle(), readOnlyText(), QMessageBox::Ok);
    return;
  }
  const int channels = fClient.fManager.getActiveChannelCount();
  if (channels <= 0) {
    logTech(QStringLiteral("Settings dialog: OK pressed without daemon channel, saving directly."));
    saveSettings();
    QString error;
    if (!writeOptions(error)) {
      reportSaveFailure(error);
      return;
    }
    logTech(QStringLiteral("Settings dialog: options saved (language '%1'), closing.").arg(fOptions.general.language));
    accept();
    return;
  }
  TMyMessage request;
  request.code = TInternetIdSettingsServer::kMsgGetInternetIdOptions;
  request.int_param = 1;
  fClient.sendMsg(&request);
  logTech(QStringLiteral("Settings dialog: OK pressed, waiting for daemon reply (channels: %1).")
              .arg(fClient.fManager.getActiveChannelCount()));
  ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

void TfmSettings::on_buttonBox_rejected() {
  logTech(QStringLiteral("Settings dialog: cancelled, nothing saved."));
  reject();
}

void TfmSettings::on_twNavigation_itemSelectionChanged() {
  QTreeWidget* tree = ui->twNavigation;
  const QList<QTreeWidgetItem*> selected = tree->selectedItems();
  if (!selected.isEmpty()) {
    QTreeWidgetItem* item = selected.first();
    fLastNavItem = item;
    const int index = item->data(0, PageRole).toInt();
    if (index >= 0) {
      ui->stackedWidget->setCurrentIndex(index);
      if (QLayout* layout = ui->stackedWidget->currentWidget()->layout()) {
        layout->setAlignment(Qt::AlignTop);
        layout->update();
      }
    }
    return;
  }
  if (!fLastNavItem) return;
  const QList<QTreeWidgetItem*> all =
      tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive | Qt::MatchWrap, 0);
  if (all.contains(fLastNavItem)) fLastNavItem->setSelected(true);
}

void TfmSettings::on_lbVersion_linkActivated(const QString&) {
  TAboutForm about(this);
  about.exec();
}
