/*
 * Shows whether the accessibility and screen-recording permissions are granted, with a checked or
 * unchecked image for each, and refreshes both every kRefreshMs. The setup buttons ask the system
 * for a permission and open its settings. Once capture has been found allowed or has been
 * requested, fCaptureRequested makes each later capture check pass true.
 */
#include "ui/mac_system_permissions.h"

#include "host/objc_utils.h"
#include "ui_mac_system_permissions.h"

const char* const TfmMacSystemPermissions::kGrantedStyle = "image: url(:/images/sys-access-checked.svg);";
const char* const TfmMacSystemPermissions::kMissingStyle = "image: url(:/images/sys-access-unchecked.svg);";

TfmMacSystemPermissions::TfmMacSystemPermissions(QWidget* parent)
    : QDialog(parent), ui(new Ui_TfmMacSystemPermissions) {
  ui->setupUi(this);
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  if (TObjCUtils::permScreenCaptureIsAllowed(false)) fCaptureRequested = true;
  updateView();
  connect(&fRefreshTimer, &QTimer::timeout, this, &TfmMacSystemPermissions::updateView);
  fRefreshTimer.setInterval(kRefreshMs);
  fRefreshTimer.start();
}

TfmMacSystemPermissions::~TfmMacSystemPermissions() {
  fRefreshTimer.stop();
  delete ui;
}

void TfmMacSystemPermissions::updateView() {
  const auto style = [](bool granted) { return QString::fromLatin1(granted ? kGrantedStyle : kMissingStyle); };
  ui->lbAccessibilityIndicator->setStyleSheet(style(TObjCUtils::permCheckAndReqAccessibility(false)));
  ui->lbCaptureIndicator->setStyleSheet(style(TObjCUtils::permScreenCaptureIsAllowed(fCaptureRequested)));
}

void TfmMacSystemPermissions::on_pbClose_clicked() {
  accept();
}

void TfmMacSystemPermissions::on_pbSetupAccessibility_clicked() {
  // The view refreshes at once instead of waiting for the next timer tick.
  TObjCUtils::permCheckAndReqAccessibility(false);
  TObjCUtils::permShowAccessibilityDialog();
  updateView();
}

void TfmMacSystemPermissions::on_pbSetupScreenRecording_clicked() {
  fCaptureRequested = true;
  // No refresh happens here; the timer picks up the new state.
  TObjCUtils::permCheckAndReqScreenCapture();
  TObjCUtils::permShowScreenCaptureDialog();
}
