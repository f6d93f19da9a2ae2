#pragma once
// Asking the person at the computer whether a viewer may connect. The daemon's side starts a work process in the
// console user's session and hands it the request over IPC request kind 8; the work process's side shows the
// incoming-connection dialog on its GUI thread, keeps the connection alive while it is open and writes the
// answer back. Both are handed to the host through its dialog factories by ui::registerServices().
#include <memory>

#include "host/interact_dialog.h"
#include "host/interact_dialog_front_end.h"

namespace ui {

// Bounds on the request and answer documents, in bytes.
inline constexpr int kMinDialogDocumentBytes = 1;
inline constexpr int kMaxDialogDocumentBytes = 1048576;
// The work process's keep-alive period while the dialog is open; well inside the IPC read time-out.
inline constexpr int kKeepAliveMs = 200;

// Daemon side. Anything that keeps the question from being asked or answered (no console user, the login
// window, a work process that does not start or dies, a length out of bounds, interruption) leaves fAnswer as
// preset. Interrupting it ends the work process, and with it the dialog.
class TInteractDialogSessionThread : public TInteractDialogThread {
  Q_OBJECT
 public:
  static constexpr int kRequestKind = 8;

  explicit TInteractDialogSessionThread(bool noAnswer, QObject* parent = nullptr);

  // The exchange with the work process; leaves the answer in fAnswer.
  void showDialog();

  // Before the work process is asked.
  int fStartDelayMs = 0;

 protected:
  void run() override;
};

// Work-process side, one per IPC connection. When the daemon goes away (or the thread is interrupted) while the
// dialog is open, the dialog is closed and a later click can no longer answer anything.
class TInteractDialogFrontEnd : public TInteractDialogFrontEndThread {
  Q_OBJECT
 public:
  explicit TInteractDialogFrontEnd(std::shared_ptr<TIpcSocket> socket, QObject* parent = nullptr);

 protected:
  void run() override;

 private:
  void showAskUserPermissionsDialog();
  bool writeAnswer();

  TInteractDialogMessage fRequest;
  TInteractDialogMessage fAnswer;
  bool fNoAnswer = false;
};

}  // namespace ui
