/*
 * Drives the count-down: the constructor turns the interval into whole seconds and starts a
 * one-second timer, each tick relabels the default answer's button, and the last tick closes the
 * dialog with the default answer and sets fTimedOut.
 */
#include "ui/confirm_connection_dialog.h"

#include "ui_confirm_connection_dialog.h"

namespace {
constexpr int kStepMs = 1000;
}  // namespace

TConfirmConnectionDialog::TConfirmConnectionDialog(int intervalMs, bool allowByDefault, QWidget* parent)
    : QDialog(parent),
      fRemainingSeconds(intervalMs / kStepMs),
      fAllowByDefault(allowByDefault),
      ui(new Ui_TConfirmConnectionDialog) {
  ui->setupUi(this);
  fTimer.setInterval(kStepMs);
  if (fRemainingSeconds > 0) {
    connect(&fTimer, &QTimer::timeout, this, &TConfirmConnectionDialog::closeTimerHandler);
    fTimer.start();
  }
}

TConfirmConnectionDialog::~TConfirmConnectionDialog() {
  fTimer.stop();
  delete ui;
}

void TConfirmConnectionDialog::closeTimerHandler() {
  // The answer comes when the count at the start of the tick is 1 or less: with 3 seconds the
  // ticks show [2] and [1], then the dialog closes on the third tick.
  const int before = fRemainingSeconds--;
  if (before <= 1) {
    fTimedOut = true;
    fTimer.stop();
    if (fAllowByDefault)
      accept();
    else
      reject();
    return;
  }
  if (fAllowByDefault)
    ui->pbYes->setText(tr("Yes [%1]").arg(fRemainingSeconds));
  else
    ui->pbNo->setText(tr("No [%1]").arg(fRemainingSeconds));
}

void TConfirmConnectionDialog::on_pbYes_clicked() {
  fTimer.stop();
  accept();
}

void TConfirmConnectionDialog::on_pbNo_clicked() {
  fTimer.stop();
  reject();
}
