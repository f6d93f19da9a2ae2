#include "filetransfer/ftp_task_host.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_special_folders.h"
#include "filetransfer/ftp_summary.h"
#include "filetransfer/ftp_upload_record.h"
#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/hash_utils.h"
#include "foundation/simple_log.h"
#include "foundation/tick_count.h"
#include "host/host_session.h"
#include "platform/process_list.h"
#include "transport/msg_transport.h"

namespace {

constexpr int kLogPassMs = 30000;     // how often the log thread drains the task's entries
constexpr int kLogSleepStepMs = 100;  // the log thread looks at its interruption this often

// Codes of the task protocol.
enum : unsigned {
  kStart = 10,
  kBrowse = 20,
  kLookup = 40,
  kSummary = 50,
  kChunk = 60,
  kAbort = 70,
  kPrepare = 80,
  kUploadFolder = 90,
  kOpenTarget = 100,
  kFinish = 110,
  kWrite = 120,
  kDeleteFile = 130,
  kDeleteFolder = 140,
  kRename = 150,
  kRefresh = 160,
  kMakeFolder = 170,
};

QByteArray native(const QString& path) { return QFile::encodeName(path); }

bool isAbsolute(const QString& path) { return !path.isEmpty() && QDir::isAbsolutePath(path); }

bool lstatPath(const QString& path, struct stat& st) {
  return isAbsolute(path) && ::lstat(native(path).constData(), &st) == 0;
}

// Parses `bytes` as the record T and checks that it carries the code it came with.
template <class T>
bool parse(unsigned code, const QByteArray& bytes, T& record) {
  return record.unSerialize(bytes) && unsigned(record.code) == code;
}

qint64 fileLength(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : -1;
}

// Exactly `size` bytes from `position`, or false. With `roomInFront`, the array keeps that much free space before
// its start, so a header can be put there without copying the bytes.
bool readRange(int fd, qint64 position, qint64 size, QByteArray& out, qint64 roomInFront = 0) {
  out = QByteArray(qsizetype(roomInFront + size), Qt::Uninitialized);
  qint64 got = 0;
  while (got < size) {
    const ssize_t n = ::pread(fd, out.data() + roomInFront + got, size_t(size - got), off_t(position + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += n;
  }
  // Removing from the start only moves the array's start: the room stays allocated in front.
  if (roomInFront > 0) out.remove(0, qsizetype(roomInFront));
  return true;
}

// Room read in front of a download chunk for its reply's envelope head and the framed transport's record header:
// the reply's document holds ids and numbers, a few hundred bytes; a longer one costs one copy of the chunk.
constexpr qint64 kChunkReplyHeadRoom = 4096;

// A new upload target's mode until its finish.
constexpr mode_t kNewTargetMode = 0600;

// All of `bytes` at `position`; a short or failed write (a full disk, a size limit) is a failure.
bool writeRange(int fd, qint64 position, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(position + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// An existing upload target, opened for writing only when it is a regular file and never through a link. The
// owner's write bit is added only when the file cannot be opened for writing without it.
int openExistingTarget(const QByteArray& path) {
  constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.constData(), kFlags);
  if (fd < 0 && errno == EACCES) {
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::fchmodat(AT_FDCWD, path.constData(), (st.st_mode & 0777) | S_IWUSR, AT_SYMLINK_NOFOLLOW) == 0) {
      fd = ::open(path.constData(), kFlags);
    }
  }
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// What a new file gets where the viewer names no mode of its own: what creating it with 0666 would have given
// under this process's umask; owner-only when the kernel's record of the mask cannot be read.
mode_t defaultNewFileMode() {
  const std::optional<unsigned> mask = platform::ownFileCreationMask();
  return mask ? mode_t(0666 & ~*mask) : mode_t(0600);
}

TMyFtpMessageFile* fileReply(unsigned code) {
  auto* reply = new TMyFtpMessageFile();
  reply->code = int(code);
  return reply;
}

}  // namespace

// ----- Log thread -----

void TMyFtpTaskHostLogThread::run() {
  const QString sessionId = fTask->fSessionId;
  qint64 lastPass = TTickCount::getTickCount();
  while (!isInterruptionRequested()) {
    for (int slept = 0; slept < 1000 && !isInterruptionRequested(); slept += kLogSleepStepMs) {
      QThread::msleep(kLogSleepStepMs);
    }
    if (TTickCount::getTickCount() - lastPass >= kLogPassMs) {
      printLog(sessionId, QString());
      lastPass = TTickCount::getTickCount();
    }
  }
  printLog(sessionId, QString());
}

void TMyFtpTaskHostLogThread::printLog(const QString&, const QString&) { fTask->drainLog(); }

// ----- Task -----

TMyFtpTaskHost::TMyFtpTaskHost(THostSession* session, THostSessionMode* mode)
    : TMyFtpTaskBase(0), fMode(mode), fSessionId(session ? session->fId : QString()) {
  fZstd = true;
  fLogThread = new TMyFtpTaskHostLogThread(this);
  fLogThread->start();
}

TMyFtpTaskHost::~TMyFtpTaskHost() {
  closeCurrentFile();
  fLogThread->requestInterruption();
  fLogThread->wait();
  delete fLogThread;
}

void TMyFtpTaskHost::checkNeedClose() {
  TMyFtpTaskBase::checkNeedClose();
  if (fMode && fMode->closed.load()) fStop = true;
}

void TMyFtpTaskHost::logHost(const QString& text) {
  log(QStringLiteral("[%1]: %2").arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yy-MM-dd_HH:mm:ss")),
                                      text),
      0);
}

bool TMyFtpTaskHost::processor(unsigned int code, const QByteArray& bytes) {
  if (code == kAbort) {
    closeCurrentFile();
    auto* reply = new TMyFtpMessageBase();
    reply->code = kAbort;
    reply->int_32_param = int(fTaskKind);
    sendMessage(reply);
    return true;
  }
  if (code == kStart) {
    TMyFtpMessageBase request;
    if (!parse(code, bytes, request)) return false;
    fTaskKind = unsigned(request.int_32_param);
    fConfig->unSerialize(request.data);
    fStarted = true;
    auto* reply = new TMyFtpMessageBase();
    reply->code = kStart;
    reply->int_32_param = int(fTaskKind);
    sendMessage(reply);
    return true;
  }
  switch (fTaskKind) {
    case Kind_Download:
      return processDownload(code, bytes);
    case Kind_Upload:
      return processUpload(code, bytes);
    case Kind_Delete:
      return processDelete(code, bytes);
    case Kind_Browse:
      return processBrowse(code, bytes);
    default:
      return true;  // no kind yet, or one this host does not know: ignored
  }
}

namespace {

// The plain reply record around its data field, as TMyFtpMessageBase::serialize writes it for a reply whose only
// other field is the code.
QByteArray replyRecordHead(int code) {
  QByteArray head("<?xml version='1.0'?>\n<ftp_message_base version=\"");
  head.append(QByteArray::number(GlobalConst::VersionNumber)).append("\">\n <code>");
  head.append(QByteArray::number(code)).append("</code>\n");
  head.append(" <string_param></string_param>\n <string_param_2></string_param_2>\n");
  head.append(" <string_param_3></string_param_3>\n <int_param>0</int_param>\n <int_32_param>0</int_32_param>\n");
  head.append(" <data>");
  return head;
}

constexpr char kReplyRecordTail[] = "</data>\n</ftp_message_base>\n";

qint64 base64Bytes(qint64 bytes) { return (bytes + 2) / 3 * 4; }

// Base64 (the standard alphabet, "=" padding, no line breaks) written straight to `at`, the bytes coming in pieces
// of any length: a group cut between two pieces is carried over. Its letters need no escaping in the record.
class TBase64Writer {
 public:
  explicit TBase64Writer(char* at) : fAt(at) {}
  void put(const char* p, qsizetype n) {
    auto* in = reinterpret_cast<const unsigned char*>(p);
    while (n > 0 && fCarried > 0 && fCarried < 3) {
      fCarry[fCarried++] = *in++;
      --n;
      if (fCarried == 3) {
        group(fCarry);
        fCarried = 0;
        break;
      }
    }
    for (; n >= 3; n -= 3, in += 3) group(in);
    for (; n > 0; --n) fCarry[fCarried++] = *in++;
  }
  // Writes the last, padded group; returns where the text ends.
  char* finish() {
    if (fCarried == 1) {
      *fAt++ = kAlphabet[fCarry[0] >> 2];
      *fAt++ = kAlphabet[(fCarry[0] & 0x03) << 4];
      *fAt++ = '=';
      *fAt++ = '=';
    } else if (fCarried == 2) {
      *fAt++ = kAlphabet[fCarry[0] >> 2];
      *fAt++ = kAlphabet[((fCarry[0] & 0x03) << 4) | (fCarry[1] >> 4)];
      *fAt++ = kAlphabet[(fCarry[1] & 0x0f) << 2];
      *fAt++ = '=';
    }
    fCarried = 0;
    return fAt;
  }

 private:
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  void group(const unsigned char* g) {
    fAt[0] = kAlphabet[g[0] >> 2];
    fAt[1] = kAlphabet[((g[0] & 0x03) << 4) | (g[1] >> 4)];
    fAt[2] = kAlphabet[((g[1] & 0x0f) << 2) | (g[2] >> 6)];
    fAt[3] = kAlphabet[g[2] & 0x3f];
    fAt += 4;
  }
  char* fAt;
  unsigned char fCarry[3] = {};
  int fCarried = 0;
};

// A record of `documentBytes` bytes of data, the data written by `writeData` into a TBase64Writer, in one buffer
// of exactly the record's size with `frontRoom` spare bytes before it (the transport puts its record header there
// without copying the record). Empty when `writeData` gave a different number of bytes.
QByteArray writeReplyRecord(int code, qint64 documentBytes, qsizetype frontRoom,
                            const std::function<qint64(TBase64Writer&)>& writeData) {
  const QByteArray head = replyRecordHead(code);
  const qsizetype tail = qsizetype(sizeof kReplyRecordTail - 1);
  const qsizetype size = head.size() + qsizetype(base64Bytes(documentBytes)) + tail;
  QByteArray record(frontRoom + size, Qt::Uninitialized);
  char* at = record.data() + frontRoom;
  std::memcpy(at, head.constData(), size_t(head.size()));
  TBase64Writer base64(at + head.size());
  const qint64 written = writeData(base64);
  at = base64.finish();
  if (written != documentBytes || at + tail != record.data() + record.size()) return {};
  std::memcpy(at, kReplyRecordTail, size_t(tail));
  // Qt moves the array's start forward here, so the room stays in front of it for a later prepend.
  if (frontRoom > 0) record.remove(0, frontRoom);
  return record;
}

}  // namespace

QByteArray TMyFtpTaskHost::plainReplyRecord(int code, const QByteArray& data) {
  return writeReplyRecord(code, data.size(), 0, [&data](TBase64Writer& out) {
    out.put(data.constData(), data.size());
    return qint64(data.size());
  });
}

QByteArray TMyFtpTaskHost::treeReplyRecord(int code, TMyFtpFileHeader& item, qint64 documentBytes,
                                           qsizetype frontRoom) {
  return writeReplyRecord(code, documentBytes, frontRoom, [&item, documentBytes](TBase64Writer& out) {
    qint64 written = 0;
    item.writeDocumentPieces([&](const char* piece, qsizetype n) {
      // Never past the buffer, should the tree have changed since it was counted.
      if (written + n <= documentBytes) out.put(piece, n);
      written += n;
    });
    return written;
  });
}

qint64 TMyFtpTaskHost::fitTreeReply(unsigned code, TMyFtpFileHeader& item, bool& tooLarge) {
  const qint64 cap = fMaxTreeReplyBytes.load();
  const qint64 bytes = item.documentBytes(cap);
  tooLarge = bytes > cap;
  if (!tooLarge) return bytes;
  // Never a part presented as the whole: the viewer is told, and a download of the folder does not go ahead
  // with some of its files missing.
  const qsizetype listed = item.items().size();
  item.clearItems();
  item.fError = kFtpErrorTooLarge;
  TSimpleLogTech::log("TMyFtpTaskHost: reply " + std::to_string(code) + " for " + item.fFileName.toStdString() +
                      " with " + std::to_string(listed) + " items is larger than " + std::to_string(cap) +
                      " bytes; sent without its items, with error " + std::to_string(unsigned(kFtpErrorTooLarge)));
  return item.documentBytes();
}

QByteArray TMyFtpTaskHost::treeDocument(unsigned code, TMyFtpFileHeader& item, bool& tooLarge) {
  fitTreeReply(code, item, tooLarge);
  QByteArray document;
  item.writeDocument(document);
  item.clearItems();
  return document;
}

namespace {

// A reply whose record is written already; handed over once.
class TWrittenReply : public TMyFtpMessageBase {
 public:
  bool serialize(QByteArray& out) override {
    out = std::move(fRecord);
    fRecord = QByteArray();
    return true;
  }
  QByteArray fRecord;
};

}  // namespace

void TMyFtpTaskHost::sendTreeReply(unsigned code, TMyFtpFileHeader& item) {
  bool tooLarge = false;
  const qint64 documentBytes = fitTreeReply(code, item, tooLarge);
  auto* reply = new TWrittenReply();
  reply->code = int(code);
  // The document goes straight into the record's base64, never held whole; room is left for the transport's
  // record header.
  reply->fRecord = treeReplyRecord(int(code), item, documentBytes, TMsgTransportThread::kRecordHeaderBytes);
  // The items are not needed any more.
  item.clearItems();
  if (reply->fRecord.isEmpty()) {
    // Only a tree that changed between its count and its writing gets here: never an empty record as a reply.
    delete reply;
    TSimpleLogTech::log("TMyFtpTaskHost: reply " + std::to_string(code) + " changed while written; not sent");
    postErrorMessage(kFtpErrorTooLarge);
    return;
  }
  sendMessage(reply);
  if (tooLarge) postErrorMessage(kFtpErrorTooLarge);
}

// ----- Browse -----

bool TMyFtpTaskHost::processBrowse(unsigned int code, const QByteArray& bytes) {
  if (code == kBrowse) {
    TMyFtpMessageBase request;
    if (!parse(code, bytes, request)) return false;
    fConfig->unSerialize(request.data);
    QString path = TMyFtpFileHeader::normalizeIncomingPath(request.string_param);
    const QHash<QString, QString> table = TFtpSpecialFolders::listAll();
    if (TFtpSpecialFolders::isSpecialMarker(path)) path = TFtpSpecialFolders::resolve(path, &table);
    const QString marker = TFtpSpecialFolders::getMarkerByPath(path, &table);
    logHost(QStringLiteral("Browse path: ") + path);
    TMyFtpFileHeader item;
    item.fItemKind = TMyFtpFileHeader::Item_Kind_Folder;
    item.fFileName = path;
    TMyFtpFileHeader::listPath(&item);
    item.fSpecialFolder = marker;
    sendTreeReply(kBrowse, item);
    return true;
  }
  if (code == kRename) {
    TMyFtpMessageFile request;
    if (!parse(code, bytes, request)) return false;
    TMyFtpFileHeader item;
    item.unSerialize(request.data);
    const QString source = TMyFtpFileHeader::normalizeIncomingPath(item.fFileName);
    const QString parent = TCommonUtils::includeTrailingPathDelimiter(QFileInfo(source).absolutePath());
    const QString target = parent + request.file_name;
    unsigned error = kFtpErrorNone;
    struct stat st {};
    if (!lstatPath(source, st)) {
      error = kFtpErrorNotFound;
    } else if (item.fItemKind != TMyFtpFileHeader::Item_Kind_File &&
               item.fItemKind != TMyFtpFileHeader::Item_Kind_Folder) {
      error = kFtpErrorRename;
    } else if (request.file_name.isEmpty() || request.file_name.contains(QLatin1Char('/')) ||
               request.file_name.contains(QChar(0))) {
      error = kFtpErrorBadName;
    } else {
      logHost(QStringLiteral("Rename: \"") + source + QStringLiteral("\" -> \"") + target + QStringLiteral("\""));
      // Never onto an existing name: a rename that replaced a file would lose it.
      error = ::renameat2(AT_FDCWD, native(source).constData(), AT_FDCWD, native(target).constData(),
                          RENAME_NOREPLACE) == 0
                  ? kFtpErrorNone
                  : kFtpErrorRename;
    }
    TMyFtpMessageFile* reply = fileReply(kRename);
    reply->file_name = target;
    reply->string_param = request.string_param;
    reply->file_id = item.fId;
    reply->error = error;
    sendMessage(reply);
    return true;
  }
  if (code == kMakeFolder) {
    TMyFtpMessageFile request;
    if (!parse(code, bytes, request)) return false;
    const QString path =
        TCommonUtils::excludeTrailingPathDelimiter(TMyFtpFileHeader::normalizeIncomingPath(request.file_name));
    struct stat st {};
    unsigned error = kFtpErrorNone;
    if (lstatPath(path, st)) {
      error = kFtpErrorExists;
    } else if (!isAbsolute(path) || !QDir().mkpath(path) || !lstatPath(path, st)) {
      error = kFtpErrorBrowseFolder;
    }
    TMyFtpMessageFile* reply = fileReply(kMakeFolder);
    reply->file_name = path;
    reply->error = error;
    sendMessage(reply);
    return true;
  }
  return true;
}

// ----- Download -----

bool TMyFtpTaskHost::processDownload(unsigned int code, const QByteArray& bytes) {
  if (code == kLookup) {
    TMyFtpMessageBase request;
    if (!parse(code, bytes, request)) return false;
    TMyFtpFileHeader item;
    item.unSerialize(request.data);
    item.fFileName = TMyFtpFileHeader::normalizeIncomingPath(item.fFileName);
    item.searchAndFillContent(false);
    logHost(QStringLiteral("Lookup path: ") + item.fFileName);
    sendTreeReply(kLookup, item);
    return true;
  }
  if (code == kSummary) {
    TMyFtpMessageBase request;
    if (!parse(code, bytes, request)) return false;
    TMyFtpFileHeader root;
    root.unSerialize(request.data);
    for (TMyFtpFileHeader* child : root.items())
      child->fFileName = TMyFtpFileHeader::normalizeIncomingPath(child->fFileName);
    auto reply = std::make_unique<TMyFtpMessageSummary>();
    reply->code = kSummary;
    const ftpsummary::TResult result = ftpsummary::summarize(root, *reply, fSummaryBudget);
    if (result != ftpsummary::TResult::Complete) {
      // Partial totals would read as the real ones: the viewer gets the error record instead.
      const bool items = result == ftpsummary::TResult::OutOfItems;
      TSimpleLogTech::log("TMyFtpTaskHost: summary of " + std::to_string(root.items().size()) +
                          " selected items stopped: " +
                          (items ? "more than " + std::to_string(fSummaryBudget.items) + " items"
                                 : "longer than " + std::to_string(fSummaryBudget.ms) + " ms") +
                          "; answered with an error");
      postErrorMessage(kFtpErrorRange);
      return true;
    }
    sendMessage(reply.release());
    return true;
  }
  if (code == kRefresh) {
    TMyFtpMessageBase request;
    if (!parse(code, bytes, request)) return false;
    TMyFtpFileHeader root;
    root.unSerialize(request.data);
    const QList<TMyFtpFileHeader*> children = root.items();
    for (qsizetype i = children.size() - 1; i >= 0; --i) {
      TMyFtpFileHeader* child = children.at(i);
      child->fFileName = TMyFtpFileHeader::normalizeIncomingPath(child->fFileName);
      if (!child->fillCurrentItem()) root.deleteItemAt(i);
    }
    sendTreeReply(kRefresh, root);
    return true;
  }
  if (code == kChunk) return sendChunk(bytes);
  return true;
}

bool TMyFtpTaskHost::sendChunk(const QByteArray& bytes) {
  TMyFtpMessageFile request;
  if (!parse(kChunk, bytes, request) || request.file_id.isEmpty()) return false;
  const QString path = TMyFtpFileHeader::normalizeIncomingPath(request.file_name);
  auto error = [&](unsigned code) {
    TMyFtpMessageFile* reply = fileReply(kChunk);
    reply->file_id = request.file_id;
    reply->error = code;
    sendMessage(reply);
    return true;
  };
  if (request.file_id != fCurrentFileId) {
    closeCurrentFile();
    logHost(QStringLiteral("Send file: ") + path);
    struct stat st {};
    if (!isAbsolute(path) || ::stat(native(path).constData(), &st) != 0) {
      logHost(QStringLiteral("File not found: ") + path);
      return error(kFtpErrorNotFound);
    }
    // Only regular files are read; the non-blocking open keeps a FIFO swapped in after the check from stalling.
    const int fd = S_ISREG(st.st_mode)
                       ? ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                       : -1;
    struct stat opened {};
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
      if (fd >= 0) ::close(fd);
      logHost(QStringLiteral("Unable to create/open file: ") + path);
      return error(kFtpErrorOpen);
    }
    fCurrentFile.fd = fd;
    fCurrentFileId = request.file_id;
  }
  const qint64 length = fileLength(fCurrentFile.fd);
  if (request.position < 0 || request.size < 0 || request.size > kMaxChunkBytes || length < request.position ||
      length - request.position < request.size) {
    return error(kFtpErrorRange);
  }
  QByteArray chunk;
  if (!readRange(fCurrentFile.fd, request.position, request.size, chunk, kChunkReplyHeadRoom))
    return error(kFtpErrorRange);
  fCurrentFile.position = request.position + chunk.size();
  TMyFtpMessageFile* reply = fileReply(kChunk);
  reply->file_id = request.file_id;
  reply->position = request.position;
  reply->size = chunk.size();
  reply->fBinaryEnvelope = fBinaryChunkMode;
  // Hashed only when the viewer offers a hash to compare with: a plain download need not pay for it.
  const QString md5 = request.hash.isEmpty() ? QString() : THashUtils::md5fromData(chunk);
  if (!md5.isEmpty() && md5 == request.hash.toLower()) {
    reply->hash = md5;  // the viewer holds these bytes already
  } else if (fBinaryChunkMode) {
    reply->fBinaryData = chunk;
  } else {
    reply->data = chunk;
  }
  sendMessage(reply);
  return true;
}

// ----- Upload -----

bool TMyFtpTaskHost::processUpload(unsigned int code, const QByteArray& bytes) {
  if (code == kPrepare) {
    TMyFtpMessageBase request;
    if (!parse(code, bytes, request)) return false;
    const QString path = TMyFtpFileHeader::normalizeIncomingPath(request.string_param);
    auto* reply = new TMyFtpMessageBase();
    reply->code = kPrepare;
    reply->string_param = isAbsolute(path) && QFileInfo(path).isDir() ? path : QString();
    sendMessage(reply);
    return true;
  }
  if (code == kUploadFolder) {
    TMyFtpMessageBase request;
    if (!parse(code, bytes, request)) return false;
    TMyFtpFileHeader item;
    item.unSerialize(request.data);
    if (item.fItemKind != TMyFtpFileHeader::Item_Kind_Folder) return false;
    const QString path = TMyFtpFileHeader::normalizeIncomingPath(item.fFileName);
    item.fFileName = path;
    struct stat st {};
    unsigned error = kFtpErrorNone;
    if (!lstatPath(path, st)) {
      if (isAbsolute(path)) QDir().mkpath(path);
      if (lstatPath(path, st)) logHost(QStringLiteral("Create dir: ") + path);
    }
    if (lstatPath(path, st) && S_ISDIR(st.st_mode)) {
      // A folder made without the mode or owner asked for is not done either.
      if (!item.applyAttrs()) error = kFtpErrorUploadFolder;
    } else {
      error = kFtpErrorUploadFolder;  // missing, or something that is not a folder stands there
    }
    TMyFtpMessageFile* reply = fileReply(kUploadFolder);
    reply->file_id = item.fId;
    reply->file_name = path;
    reply->error = error;
    sendMessage(reply);
    return true;
  }
  if (code == kOpenTarget) return openTarget(bytes);
  if (code == kWrite) return writeChunk(bytes);
  if (code == kFinish) return finishUpload(bytes);
  return true;
}

bool TMyFtpTaskHost::openTarget(const QByteArray& bytes) {
  TMyFtpMessageFile request;
  if (!parse(kOpenTarget, bytes, request) || request.file_id.isEmpty()) return false;
  const QString path = TMyFtpFileHeader::normalizeIncomingPath(request.file_name);
  auto error = [&](unsigned code) {
    TMyFtpMessageFile* reply = fileReply(kOpenTarget);
    reply->file_id = request.file_id;
    reply->file_name = path;
    reply->error = code;
    sendMessage(reply);
    return true;
  };
  if (request.file_id != fCurrentFileId) {
    closeCurrentFile();
    struct stat st {};
    const bool exists = lstatPath(path, st);  // a link counts as something in the way, dangling or not
    if (exists && !(request.int_32_param & 1)) return error(kFtpErrorExists);
    int fd = -1;
    mode_t finalMode = kNewTargetMode;
    if (exists) {
      fd = openExistingTarget(native(path));
      // Owner-only while it arrives, like a new file: the bytes coming may be private, whatever the old file
      // was. The finish gives the old mode back unless the viewer names one; an upload stopped on the way, and
      // resumed later, ends with what this host recorded for it, while the file is as that upload left it.
      struct stat opened {};
      if (fd >= 0 && ::fstat(fd, &opened) != 0) {
        ::close(fd);
        fd = -1;
      }
      if (fd >= 0) {
        const std::optional<mode_t> recorded = ftpupload::recordedMode(fd);
        finalMode = recorded ? *recorded : mode_t(opened.st_mode & 0777);
        if ((opened.st_mode & 077) != 0 && ::fchmod(fd, opened.st_mode & 0700) != 0) {
          // Another account's file this one may only write: the bytes would arrive where others read them.
          TSimpleLogTech::log("TMyFtpTaskHost: an upload target could not be made its owner's alone (" +
                              std::string(strerror(errno)) + "); nothing is written to it");
          ::close(fd);
          fd = -1;
        }
      }
    } else if (isAbsolute(path)) {
      // Owner-only while it arrives: the file may be private, and its mode comes with the finish.
      fd = ::open(native(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                  kNewTargetMode);
      finalMode = defaultNewFileMode();
    }
    if (fd < 0) {
      logHost(QStringLiteral("Unable to create/open file: ") + path);
      return error(kFtpErrorOpen);
    }
    ftpupload::record(fd, finalMode);
    logHost(QStringLiteral("Receive file: ") + path);
    fCurrentFile.fd = fd;
    fCurrentFile.position = 0;
    fCurrentFile.created = !exists;
    fCurrentFile.finalMode = unsigned(finalMode);
    fCurrentFileId = request.file_id;
  }
  const qint64 length = fileLength(fCurrentFile.fd);
  QString md5;
  if (request.position >= 0 && request.size >= 0 && request.size <= kMaxChunkBytes && request.position < length &&
      request.size <= length - request.position) {
    QByteArray held;
    if (readRange(fCurrentFile.fd, request.position, request.size, held)) {
      md5 = THashUtils::md5fromData(held);
      fCurrentFile.position = request.position + request.size;
    }
  }
  TMyFtpMessageFile* reply = fileReply(kOpenTarget);
  reply->file_id = request.file_id;
  reply->size = request.size;
  reply->position = request.position;
  if (!md5.isEmpty() && md5 == request.hash.toLower()) reply->hash = md5;
  sendMessage(reply);
  return true;
}

bool TMyFtpTaskHost::writeChunk(const QByteArray& bytes) {
  TMyFtpMessageFile request;
  request.fBinaryEnvelope = fBinaryChunkMode;
  if (!parse(kWrite, bytes, request)) return false;
  if (request.file_id != fCurrentFileId || fCurrentFile.fd < 0) return false;
  const QByteArray& chunk = fBinaryChunkMode ? request.fBinaryData : request.data;
  if (chunk.size() > kMaxChunkBytes) {
    // The same cap as a download's chunk; the file keeps what was written before.
    TMyFtpMessageFile* reply = fileReply(kWrite);
    reply->file_id = request.file_id;
    reply->error = kFtpErrorRange;
    sendMessage(reply);
    return true;
  }
  const qint64 length = fileLength(fCurrentFile.fd);
  if (request.position < 0 || length < 0 || request.position > length) return false;
  if (!writeRange(fCurrentFile.fd, request.position, chunk)) {
    TSimpleLogTech::log("TMyFtpTaskHost: writing an upload failed (" + std::string(strerror(errno)) +
                        "); the task ends");
    return false;
  }
  fCurrentFile.position = request.position + chunk.size();
  // Every write moves the file's change time; the record follows it, so a resume finds it still matching.
  ftpupload::record(fCurrentFile.fd, mode_t(fCurrentFile.finalMode));
  TMyFtpMessageFile* reply = fileReply(kWrite);
  reply->file_id = request.file_id;
  sendMessage(reply);
  return true;
}

bool TMyFtpTaskHost::finishUpload(const QByteArray& bytes) {
  TMyFtpMessageFile request;
  if (!parse(kFinish, bytes, request)) return false;
  if (request.file_id.isEmpty() || request.file_id != fCurrentFileId || fCurrentFile.fd < 0) return false;
  const QString fileName = TMyFtpFileHeader::normalizeIncomingPath(request.file_name);
  // Cut after the last verified or written range: an overwritten longer file loses its old tail.
  if (::ftruncate(fCurrentFile.fd, off_t(fCurrentFile.position)) != 0) {
    TSimpleLogTech::log("TMyFtpTaskHost: cutting an upload failed; the task ends");
    return false;
  }
  TMyFtpFileHeader attributes;
  attributes.unSerialize(request.data);
  // Without a mode from the viewer a new file opens up as any new file of this process would, and an overwritten
  // one gets its old mode back, as if the upload had never been stopped on the way.
  ftpupload::forget(fCurrentFile.fd);
  bool given = attributes.fPosixValid || ::fchmod(fCurrentFile.fd, mode_t(fCurrentFile.finalMode)) == 0;
  given = attributes.applyAttrsToOpenFile(fCurrentFile.fd) && given;  // to the file written, whatever the path names now
  const int fd = fCurrentFile.fd;
  fCurrentFile = TFtpOpenFile();
  fCurrentFileId.clear();
  if (::close(fd) != 0) {
    TSimpleLogTech::log("TMyFtpTaskHost: closing an upload failed; the task ends");
    return false;
  }
  TMyFtpMessageFile* reply = fileReply(kFinish);
  reply->file_id = request.file_id;
  reply->file_name = fileName;
  if (given) {
    logHost(QStringLiteral("File received: ") + fileName);
  } else {
    // The bytes are there, but not with the mode or owner asked for: the viewer must not take it for done.
    logHost(QStringLiteral("File received without the mode or owner asked for: ") + fileName);
    TSimpleLogTech::log("TMyFtpTaskHost: an upload's mode or owner could not be given; its finish is an error");
    reply->error = kFtpErrorOpen;
  }
  sendMessage(reply);
  return true;
}

// ----- Delete -----

bool TMyFtpTaskHost::processDelete(unsigned int code, const QByteArray& bytes) {
  if (code != kLookup && code != kDeleteFile && code != kDeleteFolder) return true;
  TMyFtpMessageFile request;
  if (!parse(code, bytes, request)) return false;
  const QString path = TMyFtpFileHeader::normalizeIncomingPath(request.file_name);
  if (code == kLookup) {
    TMyFtpFileHeader item;
    item.fId = request.file_id;
    item.fItemKind = TMyFtpFileHeader::Item_Kind_Folder;
    item.fFileName = path;
    item.searchAndFillContent(false);
    TMyFtpMessageFile* reply = fileReply(kLookup);
    reply->file_id = request.file_id;
    reply->file_name = path;
    bool tooLarge = false;
    reply->data = treeDocument(kLookup, item, tooLarge);
    sendMessage(reply);
    if (tooLarge) postErrorMessage(kFtpErrorTooLarge);
    logHost(QStringLiteral("Lookup path: ") + path);
    return true;
  }
  // No permission change before removing: removal needs only the folder's rights, and a mode change would land
  // on whatever a link in the item's place names.
  struct stat st {};
  unsigned error = kFtpErrorNone;
  const bool exists = lstatPath(path, st);
  const bool isFolder = exists && S_ISDIR(st.st_mode);
  if (!exists || (code == kDeleteFolder && !isFolder)) {
    error = kFtpErrorNotFound;
  } else {
    const QByteArray p = native(path);
    const bool removed = isFolder ? ::rmdir(p.constData()) == 0 : ::unlink(p.constData()) == 0;
    if (removed) {
      logHost((code == kDeleteFolder ? QStringLiteral("Delete directory: ") : QStringLiteral("Delete file: ")) +
              path);
    } else {
      error = kFtpErrorDelete;
    }
  }
  TMyFtpMessageFile* reply = fileReply(code);
  reply->file_name = path;
  reply->file_id = request.file_id;
  reply->error = error;
  sendMessage(reply);
  return true;
}
