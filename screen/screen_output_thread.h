#pragma once
// The daemon thread of one screen channel that carries everything from the work process to the viewer: frames
// (paced by the channel's two frame permits, which the viewer's acknowledgements refill), display lists, data,
// messages and idle notices. It keeps its own IPC connection to the work process (request kind 3), opened with
// a hello that hands over the channel's configuration, and also sends the messages queued for the viewer.
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

#include <memory>

#include "foundation/message.h"
#include "foundation/version.h"
#include "host/msg_manager.h"
#include "host/rsp_config_msg.h"
#include "host/work_process_link.h"
#include "transport/io_synchronizer.h"

namespace network {
class TIOHandlerQt;
}

class TScreenOutputThread : public QThread {
 public:
  static constexpr int kRequestScreen = 3;
  static constexpr int kRequestScreenSize = 5;
  // Viewers from this build on get the display list; from the second one on, a frame as one block.
  static constexpr int kMonitorListViewerVersion = 69110;
  static constexpr int kWholeFrameViewerVersion = 70250;
  // A viewer that stops acknowledging still gets a frame about this often.
  static constexpr int kFramePermitWaitMs = 1000;
  // A block for the viewer is written in pieces of at most this, each with the socket's own write time-out.
  static constexpr int kViewerWritePieceBytes = 64 << 10;
  // The screen-size answer is one small document.
  static constexpr int kMaxScreenSizeBytes = 1 << 20;
  static constexpr int kZstdLevel = 3;

  TScreenOutputThread(TVersion& viewerVersion, network::TIOHandlerQt& viewer, QString sessionId,
                      TIOSynchronizer& sync, TMsgManager<TMyMessage>& fromWorkProcess,
                      TMsgManager<TMyMessage>& toViewer, unsigned int token, bool zstd, bool vpx);
  ~TScreenOutputThread() override;

  // Writes one frame to the viewer: the frame start, then the frame as one block or in chunks.
  bool sendFrameData(QByteArray& frame);
  // The session-parameters request to the work process listening under `name`'s id.
  static bool getTermSessionParameters(QString ipcId, base::TXmlRspConfigMsg& config);

  void setIpcId(const QString& id) { fIpcId.set(id); }
  // The configuration the work process gets in every hello.
  void loadConfig(const QByteArray& document);
  base::TXmlRspConfigMsg& config() { return fConfig; }
  QMutex& configLock() { return fConfigLock; }

 protected:
  void run() override;

 private:
  enum class TStep { Next, Reconnect, End };
  bool connectIpc(std::unique_ptr<TIpcSocket>& ipc);
  TStep handleItem(TIpcSocket& ipc);
  // Under the write lock, one whole command.
  bool writeToViewer(const QByteArray& bytes);
  bool sendViewerMessages();

  const QString fSessionId;
  workipc::TSharedText fIpcId;
  network::TIOHandlerQt& fViewer;
  TIOSynchronizer& fSync;
  QMutex fConfigLock;
  base::TXmlRspConfigMsg fConfig;  // guarded by fConfigLock
  unsigned int fKeyHandle = 0;
  const unsigned int fToken;
  QByteArray fViewerVersionDocument;
  int fViewerVersionNumber = 0;
  const bool fZstd;
  const bool fVpx;
  TMsgManager<TMyMessage>& fFromWorkProcess;
  TMsgManager<TMyMessage>& fToViewer;
};
