#pragma once
// The host's side of one file-transfer task: browse, download, upload and delete requests answered against the
// host's file system, in the service process with the session's key or in the console user's work process.
#include <QThread>

#include "filetransfer/ftp_summary.h"
#include "filetransfer/ftp_task_base.h"

class THostSession;
class THostSessionMode;
class TMyFtpFileHeader;
class TMyFtpTaskHost;

// Drains the task's log entries every 30 s and once more at its end; the entries are collected for a reader of
// the task but written nowhere (they hold the names of the user's files).
class TMyFtpTaskHostLogThread : public QThread {
  Q_OBJECT

 public:
  explicit TMyFtpTaskHostLogThread(TMyFtpTaskHost* task) : fTask(task) {}
  void printLog(const QString& sessionId, const QString& text);

 protected:
  void run() override;

 private:
  TMyFtpTaskHost* const fTask;
};

class TMyFtpTaskHost : public TMyFtpTaskBase {
 public:
  // Task kinds, set by the start request (10).
  enum : unsigned { Kind_Download = 1, Kind_Upload = 2, Kind_Delete = 3, Kind_Browse = 4 };

  // A viewer reads chunks of a few MiB; a larger request is answered with error 30 rather than read.
  static constexpr qint64 kMaxChunkBytes = qint64(32) << 20;
  // A tree reply (listing, lookup, refresh) goes base64 inside a message record that must fit one frame; a
  // listing larger than this is cut at its end and says so in the technical log.
  static constexpr qint64 kMaxTreeReplyBytes = qint64(32) << 20;

  // Either may be null (the work process passes neither).
  TMyFtpTaskHost(THostSession* session, THostSessionMode* mode);
  ~TMyFtpTaskHost() override;

  bool processor(unsigned int code, const QByteArray& bytes) override;
  void checkNeedClose() override;

  bool processBrowse(unsigned int code, const QByteArray& bytes);
  bool processDownload(unsigned int code, const QByteArray& bytes);
  bool processUpload(unsigned int code, const QByteArray& bytes);
  bool processDelete(unsigned int code, const QByteArray& bytes);
  // Adds "[yy-MM-dd_HH:mm:ss]: text" (UTC) to the task's log.
  void logHost(const QString& text);

  THostSessionMode* const fMode;
  const QString fSessionId;
  // Chunk bytes travel in the binary payload of the message record, never base64 in its data field.
  const bool fBinaryChunkMode = true;
  // What one summary request (50) may cost; tests narrow it.
  ftpsummary::TBudget fSummaryBudget;

 private:
  // The item's document, cut to kMaxTreeReplyBytes by dropping children from the end.
  QByteArray treeReply(TMyFtpFileHeader& item);
  bool sendChunk(const QByteArray& bytes);
  bool openTarget(const QByteArray& bytes);
  bool writeChunk(const QByteArray& bytes);
  bool finishUpload(const QByteArray& bytes);

  TMyFtpTaskHostLogThread* fLogThread = nullptr;
};
