#pragma once
// A host file task on one end of a socket pair, run as a connection thread runs it, and a viewer on the other end
// speaking through its own framed transport: records in, records out, and the end of the connection.
#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_records.h"
#include "filetransfer/ftp_task_host.h"
#include "foundation/global_const.h"
#include "tests/transport/socket_pair_stream.h"
#include "transport/msg_transport.h"

namespace ftptest {

// Waits are bounded only so that a broken build fails instead of hanging; no test depends on their length.
constexpr int kPatienceMs = 60000;

class TTaskHarness {
 public:
  // `onHostThread` runs first on the task's thread (e.g. to take another account's file-system ids there).
  explicit TTaskHarness(THostSessionMode* mode = nullptr, bool zstd = true,
                        const std::function<void()>& onHostThread = {}) {
    auto ends = testsupport::TSocketPairStream::makePair();
    fHostEnd = std::move(ends.first);
    fViewerEnd = std::move(ends.second);
    fHostEnd->fTimeoutMs = kPatienceMs;
    fViewerEnd->fTimeoutMs = kPatienceMs;
    fTask = std::make_unique<TMyFtpTaskHost>(nullptr, mode);
    fTask->fZstd = zstd;
    fHost = std::thread([this, onHostThread] {
      if (onHostThread) onHostThread();
      fTask->handler(*fHostEnd, 0);
      fHostEnd->closeFd();  // the connection thread closes the socket when the task ends
      fEnded = true;
    });
    fViewer = std::make_unique<TMsgTransportThread>(*fViewerEnd, 0);
    fViewer->fUseZstd = zstd;
    fViewer->start();
    fViewer->waitForInit();
  }
  ~TTaskHarness() {
    fViewer->requestInterruption();
    fViewer->wait();
    fViewerEnd->closeFd();
    fHost.join();
  }

  void send(TMyMessage& message, int transportCode = -1) {
    QByteArray bytes;
    message.serialize(bytes);
    fViewer->send(transportCode < 0 ? message.code : transportCode, bytes);
  }
  // The next reply; false once the host has ended the task and nothing more arrives.
  bool receive(int& code, QByteArray& bytes) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kPatienceMs) {
      if (fViewer->read(code, bytes)) return true;
      if (fEnded && (fViewer->isFinished() || timer.elapsed() > 200)) return fViewer->read(code, bytes);
      QThread::msleep(1);
    }
    return false;
  }
  // Waits for the host to end the task on its own.
  bool endsAlone() {
    QElapsedTimer timer;
    timer.start();
    while (!fEnded && timer.elapsed() < kPatienceMs) QThread::msleep(5);
    return fEnded;
  }

  std::unique_ptr<TMyFtpTaskHost> fTask;
  std::atomic<bool> fEnded{false};

 private:
  std::unique_ptr<testsupport::TSocketPairStream> fHostEnd;
  std::unique_ptr<testsupport::TSocketPairStream> fViewerEnd;
  std::unique_ptr<TMsgTransportThread> fViewer;
  std::thread fHost;
};

inline std::unique_ptr<TMyFtpMessageBase> base(int code, const QString& text = QString(), int i32 = 0,
                                               const QByteArray& data = QByteArray()) {
  auto m = std::make_unique<TMyFtpMessageBase>();
  m->code = code;
  m->string_param = text;
  m->int_32_param = i32;
  m->data = data;
  return m;
}

inline std::unique_ptr<TMyFtpMessageFile> chunk(int code, const QString& fileId, const QString& fileName,
                                                qint64 position = 0, qint64 size = 0, const QString& hash = QString(),
                                                int i32 = 0) {
  auto m = std::make_unique<TMyFtpMessageFile>();
  m->code = code;
  m->file_id = fileId;
  m->file_name = fileName;
  m->position = position;
  m->size = size;
  m->hash = hash;
  m->int_32_param = i32;
  return m;
}

inline QByteArray document(TMyFtpFileHeader& item) {
  QByteArray out;
  item.serialize(out);
  return out;
}

inline QByteArray treeDoc(const QString& fn, unsigned kind, const QList<std::pair<QString, unsigned>>& children = {}) {
  TMyFtpFileHeader item;
  item.fFileName = fn;
  item.fItemKind = kind;
  for (const auto& [childFn, childKind] : children) {
    auto* child = new TMyFtpFileHeader();
    child->fFileName = childFn;
    child->fItemKind = childKind;
    item.addItem(child, false);
  }
  return document(item);
}

// A file chunk reply in whichever form it came: the binary envelope starts with the version word.
inline std::unique_ptr<TMyFtpMessageFile> fileReply(const QByteArray& bytes) {
  auto m = std::make_unique<TMyFtpMessageFile>();
  m->fBinaryEnvelope = bytes.size() >= 4 && qFromLittleEndian<qint32>(bytes.constData()) == GlobalConst::VersionNumber;
  m->unSerialize(bytes);
  return m;
}

inline std::unique_ptr<TMyFtpFileHeader> treeReply(const QByteArray& bytes) {
  TMyFtpMessageBase m;
  m.unSerialize(bytes);
  auto tree = std::make_unique<TMyFtpFileHeader>();
  tree->unSerialize(m.data);
  return tree;
}

}  // namespace ftptest
