#pragma once
// The daemon thread of one screen channel that reads everything the viewer sends after the configuration
// exchange (input events, pause and stop, frame acknowledgements, messages and data) and forwards it to the
// work process over its own IPC connection (request kind 4), dropping injected input for view-only sessions.
// It also keeps that connection alive on its own timer and carries the channel's capture-flags word.
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

#include "foundation/message.h"
#include "host/msg_manager.h"
#include "host/work_process_link.h"
#include "transport/io_synchronizer.h"

namespace network {
class TIOHandlerQt;
}

class TScreenInputThread : public QThread {
 public:
  // The work process's request kind and the sub-messages of this connection.
  static constexpr int kRequestInput = 4;
  static constexpr int kSubEvents = 1;
  static constexpr int kSubData = 2;
  static constexpr int kSubMessage = 3;
  static constexpr int kSubKeepAlive = 7;
  // The work process ends an input connection that stays silent for its read time-out; this keeps it busy.
  static constexpr int kKeepAliveMs = 1001;
  // The wait for the viewer's next command, after which the thread looks at its queue, stop request and
  // keep-alive: kViewerPollMs for kViewerActiveMs after a command (a message the viewer sent reaches the queue
  // through the channel a little later), and while the viewer stays quiet, until the next keep-alive is due.
  static constexpr int kViewerPollMs = 100;
  static constexpr int kViewerActiveMs = 1000;
  // The work process takes no event batch above this; a packet that inflates past it ends the channel.
  static constexpr int kMaxEventBytes = 1 << 20;
  // A viewer command's payload is read in pieces of at most this, each with the socket's own read time-out: a
  // large message on a slow link is not cut off, and the work process's link gets its keep-alives meanwhile.
  static constexpr int kViewerReadPieceBytes = 64 << 10;
  // How often a large document being read or written on a helper thread lets this thread look at the keep-alive.
  static constexpr int kKeepAliveStepMs = 100;
  // A message, or a batch of input events, for the work process whose link broke under it goes again on the next
  // link, this often at most: a work process that takes none does not keep the thread from the viewer.
  static constexpr int kMessageSendAttempts = 2;

  TScreenInputThread(network::TIOHandlerQt& viewer, QString sessionId, TIOSynchronizer& sync,
                     TMsgManager<TMyMessage>& toWorkProcess, TMsgManager<TMyMessage>& fromViewer, unsigned int token,
                     bool zstd);
  ~TScreenInputThread() override;

  // The filtered copy of an event packet; updates the capture-flags word.
  QByteArray processEventsPacket(const QByteArray& events);

  void setIpcId(const QString& id) { fIpcId.set(id); }

  // Set before start.
  unsigned int fInitialCaptureFlags = 0;
  // Read by the channel after the thread has ended.
  std::atomic<unsigned int> fCaptureFlags{0};
  // Known once run has looked at the session's rights.
  std::atomic<bool> fViewOnly{false};
  std::atomic<bool> fRightsKnown{false};

 protected:
  void run() override;

 private:
  enum class TStep { Next, Reconnect, End };
  bool connectIpc(std::unique_ptr<TIpcSocket>& ipc);
  // Queued messages to the work process, then a keep-alive when one is due; false when the link broke.
  bool sendQueued(TIpcSocket& ipc);
  // A keep-alive when one is due; false when the link broke (or there is none).
  bool keepAlive(TIpcSocket* ipc);
  // Runs `work` on a helper thread while this thread keeps the link alive; false when the link broke.
  bool keepAliveDuring(TIpcSocket* ipc, const std::function<void()>& work);
  // How long to wait for the viewer now.
  static int viewerWaitMs(qint64 now, qint64 lastCommand, qint64 lastKeepAlive);
  TStep readViewerCommand(std::unique_ptr<TIpcSocket>& ipc, bool& paused);
  bool sendSub(TIpcSocket& ipc, int kind, const QByteArray& bytes);
  // Sends input events; those the link broke under are kept for the next link, unless they have already failed
  // as often as a message may. False when it broke.
  bool sendEvents(TIpcSocket* ipc, const QByteArray& events);

  const QString fSessionId;
  workipc::TSharedText fIpcId;
  network::TIOHandlerQt& fViewer;
  TIOSynchronizer& fSync;
  unsigned int fKeyHandle = 0;
  const unsigned int fToken;
  const bool fZstd;
  QString fAddress;
  TMsgManager<TMyMessage>& fToWorkProcess;
  TMsgManager<TMyMessage>& fFromViewer;
  qint64 fLastKeepAlive = 0;
  // The message being handed to the work process, its bytes and how often a link broke under it.
  std::unique_ptr<TMyMessage> fUnsent;
  QByteArray fUnsentBytes;
  int fUnsentAttempts = 0;
  // Input events the link to the work process broke under, or read while it was found broken; they go first on
  // the next link.
  QByteArray fPendingEvents;
  int fPendingEventsAttempts = 0;
};
