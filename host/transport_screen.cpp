/*
 * Keeps the installed channel entries in function-local statics and routes clipboard messages
 * between the viewer's and the work process's queue pairs. Work-process messages pass by code
 * alone. Viewer messages pass by code, by the clipboard mode read from the options for each
 * message, and by the session's rights. They wait on the receive list until setRights has run.
 */
#include "host/transport_screen.h"

#include <memory>
#include <utility>

#include "foundation/simple_log.h"
#include "host/host_opt.h"

TTransportScreen::TChannel& TTransportScreen::channel() {
  static TChannel value;
  return value;
}

TTransportScreen::TSessionChannel& TTransportScreen::sessionChannel() {
  static TSessionChannel value;
  return value;
}

void TTransportScreen::setChannel(TChannel value) { channel() = std::move(value); }

void TTransportScreen::setSessionChannel(TSessionChannel value) { sessionChannel() = std::move(value); }

TTransportScreen::TTransportScreen() = default;

void TTransportScreen::process(network::TTCPSocket& socket, THostSession* session) {
  if (sessionChannel()) {
    // A session channel, when set, wins, and the plain channel is not consulted.
    sessionChannel()(*this, socket, session);
    return;
  }
  if (!channel()) {
    TSimpleLogTech::log("TTransportScreen::process: the remote screen is not available in this build");
    return;
  }
  channel()(socket, session);
}

bool TTransportScreen::processFusMsg(TMyMessage& message, TMsgManager<TMyMessage>& queues) {
  Q_UNUSED(queues);
  // The result is true in every case, whether the message is forwarded or dropped.
  if (message.code != kMsgClipboardRequest && message.code != kMsgClipboardSet) return true;
  auto* copy = new TMyMessage();
  copy->assign(message);
  fViewerQueues.sendMessageAdd(copy);
  return true;
}

bool TTransportScreen::viewerMessagePasses(int code, int mode, bool viewOnly) {
  // Example: mode 2 with control drops 6 and passes 7, mode 1 drops both, and a view-only session
  // drops 7 in any mode.
  if (code == kMsgClipboardRequest) return mode == kClipboardBoth;
  if (code == kMsgClipboardSet) return !viewOnly && (mode == kClipboardBoth || mode == kClipboardNotToViewer);
  return false;
}

bool TTransportScreen::processViewerMsg(TMyMessage& message, TMsgManager<TMyMessage>& queues) {
  Q_UNUSED(queues);
  THostOpt options;
  options.load();
  if (!viewerMessagePasses(message.code, options.general.clipboard_transfer_mode, fViewOnly.load())) return true;
  auto* copy = new TMyMessage();
  copy->assign(message);
  fWorkQueues.sendMessageAdd(copy);
  return true;
}

void TTransportScreen::setRights(bool viewOnly) {
  // Stored before fRightsKnown, so routing that sees the rights as known also sees this value.
  fViewOnly.store(viewOnly);
  fRightsKnown.store(true);
}

int TTransportScreen::routeViewerMessages() {
  // A message taken before the rights are known would pass as if the session had control.
  if (!fRightsKnown.load()) return 0;
  int taken = 0;
  while (TMyMessage* message = fViewerQueues.receiveMessageTake()) {
    // A dropped message is deleted with owned, and a passing one is released to the work queue
    // instead.
    std::unique_ptr<TMyMessage> owned(message);
    ++taken;
    // The options are reloaded for each message, so a mode change takes effect partway through a
    // batch.
    THostOpt options;
    options.load();
    if (viewerMessagePasses(owned->code, options.general.clipboard_transfer_mode, fViewOnly.load()))
      fWorkQueues.sendMessageAdd(owned.release());
  }
  return taken;
}

void TTransportScreen::passFusMsg(std::unique_ptr<TMyMessage> message) {
  // A null or non-clipboard message is deleted when the pointer goes out of scope.
  if (!message || (message->code != kMsgClipboardRequest && message->code != kMsgClipboardSet)) return;
  fViewerQueues.sendMessageAdd(message.release());
}
