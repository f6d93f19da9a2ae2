#pragma once
// A main window that can also be shown as a modal dialog: showModal() wraps it in a QDialog centred on its parent
// and returns the result that the subclass set before closing itself (OK 1, Cancel 0 in the server lists).
#include <QMainWindow>

class QCloseEvent;
class QDialog;

class TMainWindowDialog : public QMainWindow {
  Q_OBJECT
 public:
  // The window needs a parent: the wrapping dialog is centred on it.
  explicit TMainWindowDialog(QWidget* parent);
  ~TMainWindowDialog() override;

  // Runs the window modally and returns its result; a window is shown this way once, later calls return 0.
  int showModal();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Set by a subclass before close(); what showModal() returns.
  int fResult = 0;

 private:
  QDialog* fDialog = nullptr;
};
