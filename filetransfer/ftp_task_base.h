#pragma once
// The base of a file-transfer task: its state (kind, configuration, the one open file, queues, log entries) and
// its message loop over one connection. The loop takes records from a framed message transport, hands each to
// `processor` and then sends the replies the task queued, backing off while idle.
#include <QByteArray>
#include <QList>
#include <QQueue>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <utility>

#include "filetransfer/ftp_records.h"
#include "transport/msg_transport.h"

namespace network {
class TIOHandlerQt;
}

// The file a task has open: one at a time, by its descriptor, so every step on it (ranges, writes, the cut at
// the end, attributes, the close) is checked against the file that was opened, whatever the path names later.
struct TFtpOpenFile {
  int fd = -1;
  qint64 position = 0;  // where the last verified or written range ended
  bool created = false;  // made by this task
  // The mode the finish gives when the viewer names none: a new file's usual mode, or the overwritten file's own.
  // The file is owner-only until then.
  unsigned finalMode = 0600;
};

class TMyFtpTaskBase {
 public:
  explicit TMyFtpTaskBase(unsigned int taskKind);
  virtual ~TMyFtpTaskBase();
  TMyFtpTaskBase(const TMyFtpTaskBase&) = delete;
  TMyFtpTaskBase& operator=(const TMyFtpTaskBase&) = delete;

  // One received record (code, bytes); false ends the loop at once, unsent replies included.
  virtual bool processor(unsigned int code, const QByteArray& bytes);
  virtual bool mainThreadProcessor(unsigned int code, const QByteArray& bytes);
  // Once, when the transport is up, before the first record.
  virtual void postInitMessage();
  // Queues the error record (code 30) carrying `error`.
  virtual void postErrorMessage(unsigned int error);
  virtual void fileOperationFinished();
  // Level 2 is an error and counts.
  virtual void log(const QString& text, int level);
  // Called by the loop at most every kCloseCheckMs; sets the stop flag when the task must end.
  virtual void checkNeedClose();
  // Every log entry so far; the list is left empty.
  virtual QList<std::pair<QString, int>> drainLog();

  // Clears the file id and closes the file; the result of the close is not looked at.
  void closeCurrentFile();
  void clearMsgQueues();
  // Takes ownership; any thread. A null message is ignored.
  void sendMessage(TMyFtpMessageBase* message);
  void callMainThreadProcessor();
  // Runs the loop on the calling thread until it ends; `keyHandle` 0 is an unencrypted connection.
  void handler(network::TIOHandlerQt& stream, unsigned int keyHandle);

  // The pause after an idle round: 1 ms from the first idle round, 11 from the 5th, 31 from the 50th, 131 from
  // the 500th. The counter wraps back to 5 before it can overflow.
  static int idleSleepMs(qint64 idleRounds);
  static constexpr qint64 kCloseCheckMs = 200;

  std::atomic<bool> fStop{false};
  TMyFileTransferConfig* const fConfig;
  unsigned int fTaskKind;
  std::atomic<bool> fStarted{false};
  std::atomic<int> fErrorCount{0};
  TFtpOpenFile fCurrentFile;
  QString fCurrentFileId;
  std::atomic<bool> fRunning{false};
  QString fPeerAddress;
  bool fZstd = false;
  // The file channel's frame cap, on every leg: reply batches are split just below the transport's ceiling, and a
  // viewer's queued upload chunks (32 MiB each) may fill a frame as large.
  static constexpr qint64 kMaxFrameBodyBytes = TMsgTransportThread::kMaxFrameBodyBytes;
  // Queued reply bytes past which no new request is taken (see TMsgTransportThread::fMaxQueuedSendBytes).
  qint64 fMaxQueuedSendBytes = TMsgTransportThread::kMaxQueuedBytes;
  std::function<void(TMyFtpTaskBase*)> fFileOperationCallback;
  std::function<void(unsigned int, const QByteArray&)> fMessageCallback;

 private:
  // Serializes and sends every queued reply; true when there was one.
  bool flushOutgoing(TMsgTransportThread& transport);

  QRecursiveMutex fByteQueueMutex;
  QRecursiveMutex fOutgoingMutex;
  QRecursiveMutex fMainThreadMutex;
  QQueue<QByteArray> fByteQueue;
  QQueue<TMyFtpMessageBase*> fOutgoing;
  QQueue<std::pair<unsigned int, QByteArray>> fMainThreadQueue;
  QRecursiveMutex fLogMutex;
  QList<std::pair<QString, int>> fLog;
};
