#pragma once
// The records of a file-transfer channel besides the file tree: the channel configuration that opens it and the
// three message records of the task protocol (plain, summary, file chunk).
#include <QString>

#include "foundation/message.h"
#include "foundation/xml_base.h"

// Result codes of the task's replies ("error" of a file chunk); kFtpErrorNotFound is also an item's "e".
enum TFtpError : unsigned {
  kFtpErrorNone = 0,
  kFtpErrorNotFound = 10,        // the path does not exist, or is not a folder where one is needed
  kFtpErrorOpen = 20,            // the file cannot be opened or created
  kFtpErrorRange = 30,           // the range lies outside the file, positioning failed, the chunk is too big, or
                                 // (in the error record) a summary ran out of its budget
  kFtpErrorUploadFolder = 40,    // creating a folder of an upload failed
  kFtpErrorExists = 50,          // the target already exists
  kFtpErrorDelete = 60,          // deletion failed
  kFtpErrorBadName = 70,         // a new name that is empty or holds "/" or NUL
  kFtpErrorRename = 80,          // renaming failed, or the item is neither a file nor a folder
  kFtpErrorBrowseFolder = 90,    // creating a folder while browsing failed
  kFtpErrorTooLarge = 100,       // a folder's listing larger than one reply carries (an item's "e" and error record 30)
};

// The configuration is one number.
constexpr qint64 kMaxTransferConfigDocumentBytes = 64 * 1024;
// A file record's (compressed) document holds a path, a hash and at most one item's attributes: a few kilobytes.
constexpr TXmlReadLimits kFileRecordReadLimits{qint64(1) << 20, kMaxMessageNodes};

// Where a channel's task runs: 0 in the service process, 1 in the console user's work process.
class TMyFileTransferConfig : public TMyXmlBase {
 public:
  TMyFileTransferConfig();
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int user_access = -1;
};

// A task message that carries no fields beyond the message record's own.
class TMyFtpMessageBase : public TMyMessage {
 public:
  TMyFtpMessageBase();
};

// Totals of a selection: bytes and files counted, folders counted.
class TMyFtpMessageSummary : public TMyFtpMessageBase {
 public:
  TMyFtpMessageSummary();
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  qint64 size = 0;
  qint64 file_count = 0;
  qint64 dir_count = 0;
};

// One range of one file, asked for or carried; the bytes travel in the binary payload or in data, never as a
// field of the (compressed) document.
class TMyFtpMessageFile : public TMyFtpMessageBase {
 public:
  TMyFtpMessageFile();
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  qint64 size = 0;
  qint64 position = 0;
  QString file_id;
  QString hash;  // lower-case hex MD5 of the range when written by us; compared without regard to case
  QString file_name;
  unsigned error = kFtpErrorNone;
};
