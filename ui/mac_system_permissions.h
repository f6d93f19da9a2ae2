#pragma once
// The dialog that shows whether the host may capture the screen and inject input, with a check mark each,
// refreshed every second, and one button per permission that starts the request and opens its settings pane.
#include <QDialog>
#include <QTimer>

class Ui_TfmMacSystemPermissions;

class TfmMacSystemPermissions : public QDialog {
  Q_OBJECT
 public:
  explicit TfmMacSystemPermissions(QWidget* parent = nullptr);
  ~TfmMacSystemPermissions() override;

  // Sets both indicators from the current permission state.
  void updateView();

  static constexpr int kRefreshMs = 1000;
  static const char* const kGrantedStyle;
  static const char* const kMissingStyle;

 private slots:
  void on_pbClose_clicked();
  void on_pbSetupAccessibility_clicked();
  void on_pbSetupScreenRecording_clicked();

 private:
  Ui_TfmMacSystemPermissions* ui;
  QTimer fRefreshTimer;
  // Until the user asks for screen recording, its state is read with the silent check only, so opening the
  // dialog never prompts.
  bool fCaptureRequested = false;
};
