#pragma once
// The host's side of one remote-screen channel as the connection dispatch sees it: the two queue pairs that
// carry messages between the channel's threads and the message routing with the clipboard policy. The channel
// itself (its threads, the work process) lives in a library above the host service, which hands its entry in
// through setSessionChannel (or the plain setChannel) before connections arrive; the executable does this at
// start. Without one the channel is not available and closes at once.
#include <atomic>
#include <functional>
#include <memory>

#include "foundation/message.h"
#include "host/msg_manager.h"

class THostSession;
class THostSessionMode;
namespace network {
class TTCPSocket;
}

class TTransportScreen {
 public:
  // Runs one whole screen channel on the calling thread and returns when it has ended.
  using TChannel = std::function<void(network::TTCPSocket& socket, THostSession* session)>;
  // The same, with this object's queue pairs and routing.
  using TSessionChannel =
      std::function<void(TTransportScreen& screen, network::TTCPSocket& socket, THostSession* session)>;
  // Set once, before any connection is accepted; a session channel is preferred when both are set.
  static void setChannel(TChannel channel);
  static void setSessionChannel(TSessionChannel channel);

  // Message codes the routing acts on.
  static constexpr int kMsgConfigChanged = 1;
  static constexpr int kMsgClipboardRequest = 6;
  static constexpr int kMsgClipboardSet = 7;
  static constexpr int kMsgClipboardChanged = 8;
  // "clipboard_transfer_mode": both ways, none, none from the host to the viewer.
  static constexpr int kClipboardBoth = 0;
  static constexpr int kClipboardNone = 1;
  static constexpr int kClipboardNotToViewer = 2;

  TTransportScreen();
  // Runs the channel to its end; the caller then closes the socket.
  void process(network::TTCPSocket& socket, THostSession* session);

  // A message from the work process: clipboard requests, replies and contents (6, 7) go to the viewer's send
  // list; everything else is dropped. The queue-pair argument is not consulted.
  bool processFusMsg(TMyMessage& message, TMsgManager<TMyMessage>& queues);
  // A message from the viewer, under the clipboard policy read from the options file now: 6 passes only in
  // mode 0, 7 in modes 0 and 2 and never for a view-only session; everything else is dropped. A passing copy
  // goes to the work process's send list.
  bool processViewerMsg(TMyMessage& message, TMsgManager<TMyMessage>& queues);
  // The same as processFusMsg for a message the caller owns and gives up: it is passed on itself, not copied
  // (a clipboard message can be tens of megabytes).
  void passFusMsg(std::unique_ptr<TMyMessage> message);
  // Whether processViewerMsg lets a message through under `mode`.
  static bool viewerMessagePasses(int code, int mode, bool viewOnly);
  // The session's rights, once known: from then on the viewer's messages are routed under them.
  void setRights(bool viewOnly);
  // Takes the viewer's messages off the receive list, oldest first, under the rules of processViewerMsg (a
  // passing message goes on itself, not a copy); takes none while the rights are unknown (they wait, and pass
  // or drop by the rights once known). How many were taken.
  int routeViewerMessages();

  // Receive list: from the work process; send list: to the work process.
  TMsgManager<TMyMessage> fWorkQueues;
  // Receive list: from the viewer; send list: to the viewer.
  TMsgManager<TMyMessage> fViewerQueues;
  // The channel's session mode, listed by the dispatch's hold for the whole connection: a session channel ends
  // when it closes and registers no mode of its own. Null for a channel run without the dispatch.
  THostSessionMode* fMode = nullptr;
  // Set through setRights: fViewOnly before fRightsKnown.
  std::atomic<bool> fViewOnly{false};
  std::atomic<bool> fRightsKnown{false};

 private:
  static TChannel& channel();
  static TSessionChannel& sessionChannel();
};
