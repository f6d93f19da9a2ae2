#pragma once
// The window in which the person at the computer lets an incoming connection in or refuses it. It counts the
// confirmation interval down on the button of the default answer and gives that answer when the count runs out.
// Enter answers No whatever the default, so a key pressed by chance never lets anyone in.
#include <QDialog>
#include <QTimer>

class Ui_TConfirmConnectionDialog;

class TConfirmConnectionDialog : public QDialog {
  Q_OBJECT
 public:
  // Below one whole second no count-down runs: the dialog waits for a click.
  TConfirmConnectionDialog(int intervalMs, bool allowByDefault, QWidget* parent = nullptr);
  ~TConfirmConnectionDialog() override;

  // Set when the count-down closed the dialog.
  bool timedOut() const { return fTimedOut; }

 private slots:
  // One count-down step (once a second).
  void closeTimerHandler();
  void on_pbYes_clicked();
  void on_pbNo_clicked();

 private:
  int fRemainingSeconds;
  const bool fAllowByDefault;
  bool fTimedOut = false;
  QTimer fTimer;
  Ui_TConfirmConnectionDialog* ui;
};
