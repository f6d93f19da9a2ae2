/*
 * Builds the work process's dialog front-end thread from the registered factory, or else from this
 * class, whose run only logs and never touches the socket. The asking side therefore keeps its
 * preset answer.
 */
#include "host/interact_dialog_front_end.h"

#include "host/service_hook.h"

#include <mutex>
#include <utility>

#include "foundation/simple_log.h"
#include "transport/ipc_socket.h"

namespace {

TServiceHook<TInteractDialogFrontEndThread::TFactory> gFactory;

}  // namespace

TInteractDialogFrontEndThread::TInteractDialogFrontEndThread(std::shared_ptr<TIpcSocket> socket, QObject* parent)
    : QThread(parent), fSocket(std::move(socket)) {}

// Runs even when the thread never started, since wait() then returns at once.
TInteractDialogFrontEndThread::~TInteractDialogFrontEndThread() {
  requestInterruption();
  wait();
}

// The shared socket stays alive for as long as the thread holds it; a null result from the factory
// falls back to this class.
std::unique_ptr<TInteractDialogFrontEndThread> TInteractDialogFrontEndThread::create(
    std::shared_ptr<TIpcSocket> socket) {
  const TFactory factory = gFactory.get();
  if (factory) {
    if (TInteractDialogFrontEndThread* thread = factory(socket))
      return std::unique_ptr<TInteractDialogFrontEndThread>(thread);
  }
  return std::make_unique<TInteractDialogFrontEndThread>(std::move(socket), nullptr);
}

void TInteractDialogFrontEndThread::setFactory(TFactory factory) {
  gFactory.set(std::move(factory));
}

// Reads no request and writes no keep-alive or answer on fSocket.
void TInteractDialogFrontEndThread::run() {
  TSimpleLogTech::log("TInteractDialogFrontEndThread: dialogs are not available in this build; the request is "
                      "left unanswered");
}
