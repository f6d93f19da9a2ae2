#pragma once
// The work process's side of a dialog the host service asks it to show: it reads the request from the local
// connection, shows the dialog on the GUI thread and writes keep-alives and the answer. The dialog belongs to
// the desktop interface above the host service, which registers a factory at start-up. Until it does, a
// stand-in notes the request in the technical log and ends, so the asking side keeps its preset answer.
#include <QThread>

#include <functional>
#include <memory>

class TIpcSocket;

class TInteractDialogFrontEndThread : public QThread {
  Q_OBJECT

 public:
  using TFactory = std::function<TInteractDialogFrontEndThread*(std::shared_ptr<TIpcSocket> socket)>;

  TInteractDialogFrontEndThread(std::shared_ptr<TIpcSocket> socket, QObject* parent);
  // Asks the thread to stop and waits for it.
  ~TInteractDialogFrontEndThread() override;

  // The registered front end, or the stand-in while none is registered.
  static std::unique_ptr<TInteractDialogFrontEndThread> create(std::shared_ptr<TIpcSocket> socket);
  // An empty function restores the stand-in.
  static void setFactory(TFactory factory);

 protected:
  void run() override;

  std::shared_ptr<TIpcSocket> fSocket;
};
