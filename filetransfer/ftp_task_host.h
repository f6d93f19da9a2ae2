#pragma once
// The host's side of one file-transfer task: browse, download, upload and delete requests answered against the
// host's file system, in the service process with the session's key or in the console user's work process.
#include <QThread>

#include <atomic>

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

  // A viewer reads and writes chunks of a few MiB; a larger request or upload chunk is answered with error 30
  // rather than read or written.
  static constexpr qint64 kMaxChunkBytes = qint64(32) << 20;
  // A tree reply (listing, lookup, refresh) goes base64 (4/3 of its size) inside a message record, which must stay
  // below the reply record cap (96 MiB, under the framed transport's 100 MiB frame). A larger listing is never
  // cut: the folder's item comes back without children and with "e" kFtpErrorTooLarge, the error record (30)
  // follows, and the technical log says so.
  static constexpr qint64 kMaxTreeReplyBytes = qint64(70) << 20;

  // Either may be null (the work process passes neither).
  TMyFtpTaskHost(THostSession* session, THostSessionMode* mode);
  ~TMyFtpTaskHost() override;

  bool processor(unsigned int code, const QByteArray& bytes) override;
  void checkNeedClose() override;

  // The record TMyFtpMessageBase::serialize makes for the plain reply `code` whose only other field is `data`,
  // written without the document tree and the text copies of the base64 field that writer builds.
  static QByteArray plainReplyRecord(int code, const QByteArray& data);
  // The same record for `item`'s document of `documentBytes` bytes (its documentBytes()), written in one pass into
  // a buffer of exactly the record's size, the document going straight into the base64 without being held whole;
  // `frontRoom` spare bytes stay in front of the record's start. Empty when the tree's document was not that long.
  static QByteArray treeReplyRecord(int code, TMyFtpFileHeader& item, qint64 documentBytes, qsizetype frontRoom);

  bool processBrowse(unsigned int code, const QByteArray& bytes);
  bool processDownload(unsigned int code, const QByteArray& bytes);
  bool processUpload(unsigned int code, const QByteArray& bytes);
  bool processDelete(unsigned int code, const QByteArray& bytes);
  // Adds "[yy-MM-dd_HH:mm:ss]: text" (UTC) to the task's log.
  void logHost(const QString& text);

  THostSessionMode* const fMode;
  // The tree reply cap in use; tests lower it so a folder past it stays small.
  std::atomic<qint64> fMaxTreeReplyBytes{kMaxTreeReplyBytes};
  const QString fSessionId;
  // Chunk bytes travel in the binary payload of the message record, never base64 in its data field.
  const bool fBinaryChunkMode = true;
  // What one summary request (50) may cost; tests narrow it.
  ftpsummary::TBudget fSummaryBudget;

 private:
  // The length of the item's document for a tree reply. Past fMaxTreeReplyBytes the item loses its children and
  // takes "e" kFtpErrorTooLarge, `tooLarge` is set, the technical log says so, and the length is the short one's.
  qint64 fitTreeReply(unsigned code, TMyFtpFileHeader& item, bool& tooLarge);
  // The item's document for a tree reply (fitted as above), its children released once written.
  QByteArray treeDocument(unsigned code, TMyFtpFileHeader& item, bool& tooLarge);
  // Queues the plain reply `code` holding the item's document, and the error record (30) after it when the
  // document was too large.
  void sendTreeReply(unsigned code, TMyFtpFileHeader& item);
  bool sendChunk(const QByteArray& bytes);
  bool openTarget(const QByteArray& bytes);
  bool writeChunk(const QByteArray& bytes);
  bool finishUpload(const QByteArray& bytes);

  TMyFtpTaskHostLogThread* fLogThread = nullptr;
};
