// A viewer that asks for large download chunks and does not read the replies: the task stops taking requests
// once its send queue holds the transport's bound, serves the rest when the viewer reads again, and ends at the
// write time-out when it never does; the same holds behind the daemon's bridge, on the work process's local socket.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <thread>

#include "filetransfer/ftp_channel.h"
#include "tests/common/test_support.h"
#include "tests/filetransfer/ftp_task_harness.h"
#include "tests/transport/ipc_test_support.h"

namespace {

using namespace ftptest;

constexpr qint64 kChunkBytes = qint64(4) << 20;
constexpr int kRequests = 40;

// A download viewer written as raw frames: the task's start (10, kind 1) and the chunk requests, all at once.
QByteArray requests(const QString& path, bool zstd = true) {
  QByteArray records;
  auto append = [&records](TMyMessage& message) {
    QByteArray bytes;
    message.serialize(bytes);
    TMsgTransportThread::writeMessage(message.code, &bytes, records);
  };
  append(*base(10, QString(), 1));
  for (int i = 0; i < kRequests; ++i) append(*chunk(60, "{f}", path, 0, kChunkBytes));
  QByteArray body;
  EXPECT_EQ(TMsgTransportThread::encodeFrameBody(records, zstd, 0, body), TMsgTransportThread::TFrameStatus::Ok);
  return TMsgTransportThread::encodeFrameHeader(body.size()) + body;
}

class FtpSendBound : public ::testing::Test {
 protected:
  void SetUp() override {
    fPath = testsupport::sysroot() + "/files/large.bin";
    QDir().mkpath(QFileInfo(fPath).absolutePath());
    // Incompressible, so every reply costs its size in the queue and on the wire.
    QByteArray content(qsizetype(kChunkBytes), Qt::Uninitialized);
    QRandomGenerator(9).fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
    QFile f(fPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
  }

  // Runs the host task on one end; `writeTimeoutMs` is its socket's inactivity limit, `sendBound` its queue's
  // (the work process's task behind the bridge keeps only the bridge's read-ahead).
  void startTask(int writeTimeoutMs, qint64 sendBound = TMsgTransportThread::kMaxQueuedBytes) {
    auto ends = testsupport::TSocketPairStream::makePair();
    fHostEnd = std::move(ends.first);
    fViewerEnd = std::move(ends.second);
    fHostEnd->fTimeoutMs = writeTimeoutMs;
    fViewerEnd->fTimeoutMs = kPatienceMs;
    fTask = std::make_unique<TMyFtpTaskHost>(nullptr, nullptr);
    fTask->fZstd = true;
    fTask->fMaxQueuedSendBytes = sendBound;
    fTask->fMessageCallback = [this](unsigned, const QByteArray&) { ++fTaken; };
    fHost = std::thread([this] {
      fTask->handler(*fHostEnd, 0);
      fHostEnd->closeFd();
      fEnded = true;
    });
  }

  void TearDown() override {
    if (fViewerEnd) fViewerEnd->closeFd();
    if (fHost.joinable()) fHost.join();
  }

  // Requests a bound of queued replies lets through: what fills the queue, the one being written, the start.
  static int boundedRequests(qint64 bound = TMsgTransportThread::kMaxQueuedBytes) {
    return int(bound / kChunkBytes) + 3;
  }

  QString fPath;
  std::unique_ptr<testsupport::TSocketPairStream> fHostEnd;
  std::unique_ptr<testsupport::TSocketPairStream> fViewerEnd;
  std::unique_ptr<TMyFtpTaskHost> fTask;
  std::thread fHost;
  std::atomic<int> fTaken{0};
  std::atomic<bool> fEnded{false};
};

TEST_F(FtpSendBound, AViewerThatNeverReadsEndsAtTheWriteTimeOutHavingCostOnlyTheBound) {
  for (const qint64 bound :
       {TMsgTransportThread::kMaxQueuedBytes, filetransfer::TFtpChannel::kBridgeReadAheadBytes}) {
    SCOPED_TRACE(bound);
    fTaken = 0;
    fEnded = false;
    startTask(3000, bound);
    ASSERT_TRUE(fViewerEnd->writeData(requests(fPath)));
    ASSERT_TRUE(testsupport::eventually([this] { return fEnded.load(); }, kPatienceMs));
    EXPECT_LE(fTaken.load(), boundedRequests(bound));
    EXPECT_LT(fTaken.load(), kRequests + 1);
    TearDown();
    fViewerEnd.reset();
  }
}

TEST_F(FtpSendBound, AViewerThatReadsLateGetsEveryReplyInOrder) {
  startTask(kPatienceMs);
  ASSERT_TRUE(fViewerEnd->writeData(requests(fPath)));
  // The task fills its queue, then waits for the viewer.
  ASSERT_TRUE(testsupport::eventually([this] { return fTaken.load() >= 3; }, kPatienceMs));
  EXPECT_LE(fTaken.load(), boundedRequests());

  TMsgTransportThread viewer(*fViewerEnd, 0);
  viewer.fUseZstd = true;
  viewer.start();
  ASSERT_TRUE(viewer.waitForInit());
  int chunks = 0;
  bool started = false;
  ASSERT_TRUE(testsupport::eventually(
      [&] {
        int code = 0;
        QByteArray bytes;
        while (viewer.read(code, bytes)) {
          if (code == 10) {
            started = true;
            continue;
          }
          EXPECT_EQ(code, 60);
          const auto reply = fileReply(bytes);
          EXPECT_EQ(reply->error, 0u);
          EXPECT_EQ(reply->size, kChunkBytes);
          ++chunks;
        }
        return chunks == kRequests;
      },
      kPatienceMs));
  EXPECT_TRUE(started);
  EXPECT_EQ(fTaken.load(), kRequests + 1);
  viewer.requestInterruption();
  viewer.wait();
}

// The viewer behind the daemon's bridge: the task runs in the work process, on a local socket whose far end (the
// daemon's, which stops reading while its viewer does not read) takes nothing. The socket holds only its bound, so
// the task still stops taking requests and ends at the write time-out; before, the socket took every reply and the
// far end's socket thread buffered them all.
TEST_F(FtpSendBound, AWorkProcessWhoseLocalPeerNeverReadsIsHeldToTheBound) {
  ipctest::TAcceptor acceptor("ftp_send_bound");
  ASSERT_TRUE(acceptor.listen());
  std::unique_ptr<TIpcSocket> daemonEnd = ipctest::startClient(acceptor.fPath, kPatienceMs);
  std::unique_ptr<TIpcSocket> workEnd = acceptor.accept();
  ASSERT_TRUE(daemonEnd && workEnd && daemonEnd->waitConnected(10000));
  workEnd->fWriteTimeoutMs = 3000;
  TMyFtpTaskHost task(nullptr, nullptr);
  task.fZstd = false;  // the work process's leg: zlib frames without a key
  task.fMessageCallback = [this](unsigned, const QByteArray&) { ++fTaken; };
  std::thread work([&] {
    task.handler(*workEnd, 0);
    fEnded = true;
  });
  ASSERT_TRUE(daemonEnd->writeData(requests(fPath, false)));
  const bool ended = testsupport::eventually([this] { return fEnded.load(); }, kPatienceMs);
  if (!ended) workEnd->myTerminate();
  work.join();
  EXPECT_TRUE(ended);
  const qint64 leg =
      TMySocketBase::kMaxQueuedWriteBytes + TMySocketBase::kMaxBufferedReadBytes + TIpcSocket::kSocketReadBufferBytes;
  EXPECT_LE(fTaken.load(), boundedRequests() + int(leg / kChunkBytes) + 2);
  EXPECT_LT(fTaken.load(), kRequests + 1);
  EXPECT_LE(daemonEnd->bufferedReadBytes(), TMySocketBase::kMaxBufferedReadBytes + TIpcSocket::kSocketReadBufferBytes);
}

}  // namespace
