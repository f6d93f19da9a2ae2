/*
 * Polls the Internet-ID settings service through an IPC client and shows what it reports. A timer
 * sends a status request every kPollMs, and replies come in on the client's channel thread through
 * a direct connection. That thread passes each reply to the window's thread with a blocking queued
 * call and waits. The UI handler then either reports a change that failed or refreshes the labels,
 * the ID panel and the menu from the status. Menu and button commands go through sendCode, and the
 * destructor uses fClosing and fInFlight to settle any hand-over still under way.
 */
#include "ui/internet_id_dialog.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include "foundation/common_utils.h"
#include "foundation/message.h"
#include "host/host_opt.h"
#include "host/internet_id_settings_server.h"
#include "ui/bidi_text.h"
#include "ui/internet_id_server_list.h"
#include "ui_internet_id_dialog.h"

using TSettingsServer = TInternetIdSettingsServer;

TfmInternetId::TfmInternetId(QWidget* parent, std::function<QString()> findService, bool readOnly)
    : QDialog(parent), ui(new Ui_TfmInternetId), fReadOnly(readOnly) {
  // Without a look-up the client uses findHostIpc; the connect lambda below captures findService
  // by value, so the look-up survives this constructor.
  if (!findService) findService = &TInternetIdSettingsClient::findHostIpc;
  ui->setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  fMenu = new QMenu(this);
  fMenu->addAction(ui->actTurnOn);
  fMenu->addAction(ui->actTurnOff);
  fMenu->addAction(ui->actGetNewId);
  fMenu->addAction(ui->actSelectIdServer);
  ui->tbAdvanced->setMenu(fMenu);

  connect(&fPollTimer, &QTimer::timeout, this, &TfmInternetId::updateInternetIdTimerHandler);
  fPollTimer.start(kPollMs);
  // A direct connection is used because processXmlMsgIpcClient runs on the channel thread and does
  // its own hand-over to this window's thread.
  connect(&client, &TInternetIdSettingsClient::processXmlMsg, this, &TfmInternetId::processXmlMsgIpcClient,
          Qt::DirectConnection);
  // Both run from this window's event loop and go with the window.
  QTimer::singleShot(kConnectDelayMs, this, [this, findService] { client.connectIpc(findService()); });
  QTimer::singleShot(kFirstStatusDelayMs, this, [this] { sendCode(TSettingsServer::kMsgStatus); });

  ui->pbGetNewId->hide();
  ui->pnIdText->show();
  ui->leId->setText(QStringLiteral("-"));
  ui->pnCopy->show();
  ui->pnState->show();
  ui->tbAdvanced->setEnabled(false);
  // Every command here changes the host's options: none is offered where the window that opened this one
  // may not save them.
  if (fReadOnly) {
    for (QAction* action : {ui->actTurnOn, ui->actTurnOff, ui->actGetNewId, ui->actSelectIdServer})
      action->setEnabled(false);
    ui->tbAdvanced->hide();
  }
  adjustSize();
}

TfmInternetId::~TfmInternetId() {
  client.stopSignals();
  fPollTimer.stop();
  // A channel thread may be handing a status over right now and waits for this thread to show it. Its call is
  // dropped (which releases the waiting thread) until no hand-over is left; only then may the client stop its
  // channel threads.
  fClosing.store(true);
  // A sender that read fClosing as false just before it was set can still post after the first
  // sweep, so the sweep repeats until the count reaches zero.
  while (fInFlight.load() > 0) {
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    QThread::yieldCurrentThread();
  }
  delete ui;
}

void TfmInternetId::sendCode(int code, const QByteArray& data) {
  // A read-only window may still poll; every other request is dropped here, whoever calls it.
  if (fReadOnly && code != TSettingsServer::kMsgStatus) return;
  TMyMessage message;
  message.code = code;
  message.data = data;
  client.sendMsg(&message);
}

void TfmInternetId::processXmlMsgIpcClient(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {
  if ((aMsgCode != TSettingsServer::kMsgStatus && aMsgCode != TSettingsServer::kMsgFailed) || signalsBlocked())
    return;
  // The count rises before fClosing is read, and the destructor sets fClosing before it waits for
  // zero, so it cannot miss a sender that is still handing over.
  fInFlight.fetch_add(1);
  if (!fClosing.load()) {
    // The lambda captures the arguments by reference; this holds only because the blocking call
    // waits until the UI slot has returned.
    QMetaObject::invokeMethod(
        this, [&] { processXmlMsgIpcClientUI(aChannel, aMsgCode, aMsgData); }, Qt::BlockingQueuedConnection);
  }
  fInFlight.fetch_sub(1);
}

void TfmInternetId::processXmlMsgIpcClientUI(TIpcChannel&, int aMsgCode, QByteArray& aMsgData) {
  if (aMsgCode != TSettingsServer::kMsgStatus && aMsgCode != TSettingsServer::kMsgFailed) return;
  TMyMessage message;
  if (!message.unSerialize(aMsgData)) return;
  // In a failure reply, int_param carries the code of the request that failed.
  if (aMsgCode == TSettingsServer::kMsgFailed) {
    showChangeNotSaved(message.int_param);
    return;
  }
  status.unSerialize(message.data);

  ui->lbStatus->setText(tr("Status: %1").arg(status.getStatusText()));

  THostOptInternetId& section = status.fInternetIdSettings;
  QString serverText = tr("Default");
  if (!section.selected_server_id.isEmpty()) {
    if (THostOptInternetIdServerEntity* server = section.getCurrentServer())
      serverText = ::ui::leftToRight(server->host_address + QLatin1Char(':') + QString::number(server->port));
  }
  ui->lbServer->setText(tr("Server: %1").arg(serverText));

  if (!section.internet_id.isEmpty()) {
    ui->leId->setText(TCommonUtils::decorateInternetId(section.internet_id));
    ui->pbGetNewId->hide();
    ui->pnIdText->show();
    ui->pnCopy->show();
    ui->tbAdvanced->setEnabled(true);
  } else {
    // Without an ID the read-only window shows "-" where the ID would be.
    ui->pbGetNewId->setVisible(!fReadOnly);
    ui->pbGetNewId->setEnabled(!fReadOnly);
    ui->pnIdText->setVisible(fReadOnly);
    if (fReadOnly) ui->leId->setText(QStringLiteral("-"));
    ui->pnCopy->hide();
  }
  if (fReadOnly) return;
  // This re-enables Get new ID after on_actGetNewId_triggered disabled it. Turn on and Turn off
  // each offer only the opposite of the current state.
  ui->actGetNewId->setEnabled(true);
  ui->actTurnOn->setEnabled(!section.use_internet_id);
  ui->actTurnOff->setEnabled(section.use_internet_id);
}

void TfmInternetId::showChangeNotSaved(qint64 request) {
  QString text;
  switch (request) {
    case TSettingsServer::kMsgNewInternetId:
      text = tr("The new ID could not be saved. The ID has not changed.");
      break;
    case TSettingsServer::kMsgTurnOn:
    case TSettingsServer::kMsgTurnOff:
    case TSettingsServer::kMsgSetServers:
      text = tr("The change could not be saved. Nothing has changed.");
      break;
    default:
      return;  // not a change this window asks for
  }
  // The buttons come back with the next status; the person hears now why nothing changed.
  ui->actGetNewId->setEnabled(!fReadOnly);
  ui->pbGetNewId->setEnabled(!fReadOnly);
  if (auto* shown = findChild<QMessageBox*>(QStringLiteral("changeNotSaved"))) shown->close();
  auto* box = new QMessageBox(QMessageBox::Warning, tr("Internet-ID"), text, QMessageBox::Ok, this);
  box->setObjectName(QStringLiteral("changeNotSaved"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // open() returns at once, so the channel thread waiting on this hand-over is not held until the
  // person closes the warning.
  box->open();
}

void TfmInternetId::updateInternetIdTimerHandler() { sendCode(TSettingsServer::kMsgStatus); }

void TfmInternetId::on_actTurnOn_triggered() { sendCode(TSettingsServer::kMsgTurnOn); }

void TfmInternetId::on_actTurnOff_triggered() { sendCode(TSettingsServer::kMsgTurnOff); }

void TfmInternetId::on_actGetNewId_triggered() {
  // The action stays disabled until the next status or a failure report enables it again, so one
  // click sends one request.
  ui->actGetNewId->setEnabled(false);
  sendCode(TSettingsServer::kMsgNewInternetId);
}

void TfmInternetId::on_actSelectIdServer_triggered() {
  if (fReadOnly) return;
  TfmServerList list(status.fInternetIdSettings, this);
  // fResult 1 means OK. The whole edited section is sent as kMsgSetServers only when OK was
  // pressed and something changed.
  if (list.showModal() != 1 || !list.changed()) return;
  QByteArray document;
  list.section().serialize(document);
  sendCode(TSettingsServer::kMsgSetServers, document);
}

void TfmInternetId::on_pbGetNewId_clicked() {
  ui->pbGetNewId->setEnabled(false);
  // The button goes through the action, so the request is sent from one place.
  ui->actGetNewId->trigger();
}

void TfmInternetId::on_lbCopy_linkActivated(const QString&) {
  // The ID as shown, with its separators, as users read it out.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(ui->leId->text());
}

void TfmInternetId::closeEvent(QCloseEvent* event) {
  qDebug() << "closeEvent";
  QDialog::closeEvent(event);
}
