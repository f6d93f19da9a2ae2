#pragma once
// The IPC channels of one component and the standard conversation on them: a one-word handshake, then framed
// records (no encryption, zlib) in both directions. Every received record is one processXmlMsg signal; messages
// queued with sendMsg leave when no received record is waiting.
//
// The system's IPC names (each becomes a socket path through TIpcChannel::prepareIpcName):
//   processIpcName(id)              tray and work processes listen, with the id from their command line; the
//                                   daemon or agent (tray: standard conversation) and the host's request threads
//                                   (work: raw requests, no handshake) connect
//   hostSettingsIpcName()           the daemon's settings server; standard conversation, server role
//   userAgentSettingsIpcName(user)  the per-user agent's settings server; standard, server role
//   configSettingsIpcName(user)     the settings dialog's settings server; standard, server role
//   sessionAgentIpcName(user)       the session agent's run-program requests; no process of ours listens
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <cstdint>

#include "foundation/compression.h"
#include "foundation/message.h"
#include "transport/ipc_channel.h"
#include "transport/msg_transport.h"

class TIpcManager : public QObject {
  Q_OBJECT

 public:
  // The word each side sends first, big-endian.
  static constexpr int32_t kHandshakeValue = 1;
  // The conversation's longest sleep: received records, queued messages, a terminate request and the
  // transport's end all wake it before; only a closed socket nobody told it about waits for this.
  static constexpr int kIdlePassMs = 5000;

  TIpcManager();
  ~TIpcManager() override;

  // Lists the channel; false for null, a channel already listed, or once closing. A channel added here
  // belongs to the manager from then on: it is freed once its thread has ended. Added before it starts, the
  // channel's socket holds at most one frame of this manager's (fMaxFrameBodyBytes) unread.
  bool addChannel(TIpcChannel* channel);
  bool removeChannel(TIpcChannel* channel);
  int getActiveChannelCount();
  // Queues the message on every listed channel; the caller keeps it.
  void sendMsg(TMyMessage* message);
  // Terminates every channel and waits until the owners' disconnect handlers have removed them all; one-way.
  void closeAllChannelsAndWait();
  // Frees the channels whose threads have ended (also done on the manager's thread as they end).
  void releaseFinishedChannels();

  // Runs the standard conversation on the channel's socket; returns when it ends.
  void defProcessXmlMsg(TIpcChannel& channel, bool client);

  // What one received frame may inflate to in the standard conversation; set before channels start. A server
  // whose requests are small lowers it.
  qint64 fMaxInflatedFrameBytes = kMaxDecompressedBytes;
  // The longest frame body a peer may announce in the standard conversation (see
  // TMsgTransportThread::fMaxFrameBodyBytes); set before channels are added, with the cap above. Also what a
  // channel's socket reads ahead for its conversation, within TMySocketBase::kMaxBufferedReadBytes.
  qint64 fMaxFrameBodyBytes = TMsgTransportThread::kMaxFrameBodyBytes;
  // Received records not yet handled past which a channel's transport stops reading from its peer (see
  // TMsgTransportThread::fMaxReceivedBytes); set before channels start. A server whose requests are small lowers it
  // to one request's worth, so a peer that writes faster than its requests are handled waits in its own writes.
  qint64 fMaxReceivedBytes = TMsgTransportThread::kMaxQueuedBytes;
  // A server's conversation ends when the peer has sent no message for this long (0: never), so a peer that
  // only holds connections open does not hold their threads. Set before channels start.
  std::atomic<int> fIdleCloseMs{0};

  static QString processIpcName(const QString& id);
  static QString hostSettingsIpcName();
  static QString userAgentSettingsIpcName(const QString& user);
  static QString configSettingsIpcName(const QString& user);
  static QString sessionAgentIpcName(const QString& user);

 signals:
  void process(TIpcChannel& aChannel);
  void processXmlMsg(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData);

 public slots:
  void defProcessXmlMsgClient(TIpcChannel& aChannel);
  void defProcessXmlMsgServer(TIpcChannel& aChannel);

 private:
  void channelFinished(TIpcChannel* channel);

  QList<TIpcChannel*> fChannels;
  QRecursiveMutex fMutex;
  std::atomic<bool> fClosing{false};
  // Every channel added and not yet freed, and those among them whose threads have ended.
  QList<TIpcChannel*> fOwned;
  QList<TIpcChannel*> fFinished;
};
