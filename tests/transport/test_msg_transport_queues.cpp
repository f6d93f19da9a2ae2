// The framed transport's queues are bounded in bytes: records an owner does not take stop the input worker
// reading (so the peer's writes wait), and a send queue over its bound says so until the peer drains it.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSemaphore>

#include <atomic>
#include <thread>

#include "tests/common/test_support.h"
#include "tests/transport/ipc_test_support.h"
#include "tests/transport/socket_pair_stream.h"
#include "transport/ipc_socket.h"
#include "transport/msg_transport.h"

namespace {

using testsupport::TSocketPairStream;

constexpr qint64 kRecordBytes = qint64(1) << 20;

QByteArray noise(qint64 bytes, quint32 seed) {
  QByteArray out(qsizetype(bytes), Qt::Uninitialized);
  QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(out.data()), out.size() / 4);
  return out;
}

// One frame of one record, as a peer writes it.
QByteArray frame(int code, QByteArray payload) {
  QByteArray records;
  TMsgTransportThread::writeMessage(code, &payload, records);
  QByteArray body;
  EXPECT_EQ(TMsgTransportThread::encodeFrameBody(records, false, 0, body), TMsgTransportThread::TFrameStatus::Ok);
  return TMsgTransportThread::encodeFrameHeader(body.size()) + body;
}

TEST(MsgTransportQueues, AnOwnerThatTakesNothingStopsTheReadingAndThePeersWritesWait) {
  // The default bound, and the small read-ahead of an owner that only passes records on.
  for (const qint64 bound : {TMsgTransportThread::kMaxQueuedBytes, 4 * kRecordBytes}) {
    SCOPED_TRACE(bound);
    auto ends = TSocketPairStream::makePair();
    ends.first->fTimeoutMs = 60000;
    // The peer gives up once its writes have waited this long without progress.
    ends.second->fTimeoutMs = 3000;
    TMsgTransportThread transport(*ends.first, 0);
    transport.fMaxReceivedBytes = bound;
    transport.start();
    ASSERT_TRUE(transport.waitForInit());

    const QByteArray oneFrame = frame(7, noise(kRecordBytes, 1));
    // Far more than the bound: without one the peer writes all of it.
    const qint64 limit = 4 * TMsgTransportThread::kMaxQueuedBytes;
    qint64 written = 0;
    while (written < limit && ends.second->writeData(oneFrame)) written += kRecordBytes;
    EXPECT_LT(written, limit);
    // Socket buffers and the frame being read hold a few records beyond the bound.
    EXPECT_LE(written, bound + 16 * kRecordBytes);
    EXPECT_LE(transport.queuedReceivedBytes(), bound + kRecordBytes);

    // What was read stays whole and readable in order.
    int code = 0;
    QByteArray payload;
    qint64 taken = 0;
    while (transport.read(code, payload)) {
      EXPECT_EQ(code, 7);
      EXPECT_EQ(payload.size(), kRecordBytes);
      taken += payload.size();
    }
    EXPECT_GE(taken, bound);
    EXPECT_EQ(transport.queuedReceivedBytes(), 0);
    // The peer gave up inside a frame, which the input worker waits for: closing its end ends that wait.
    ends.second->closeFd();
    transport.requestInterruption();
    transport.wait();
  }
}

TEST(MsgTransportQueues, ASendQueueOverItsBoundSaysSoUntilThePeerReadsAndThenSignals) {
  auto ends = TSocketPairStream::makePair();
  ends.first->fTimeoutMs = 60000;
  ends.second->fTimeoutMs = 60000;
  QSemaphore signal(0);
  TMsgTransportThread sender(*ends.first, 0);
  sender.fArrivalSignal = &signal;
  sender.start();
  ASSERT_TRUE(sender.waitForInit());

  // A record larger than the bound is still queued whole, and counted while its write waits for the peer.
  QByteArray large = noise(TMsgTransportThread::kMaxQueuedBytes + kRecordBytes, 2);
  sender.send(3, large);
  EXPECT_TRUE(sender.sendQueueFull());
  EXPECT_GE(sender.queuedSendBytes(), TMsgTransportThread::kMaxQueuedBytes);

  while (signal.tryAcquire()) {
  }
  TMsgTransportThread receiver(*ends.second, 0);
  receiver.start();
  ASSERT_TRUE(receiver.waitForInit());
  int code = 0;
  QByteArray payload;
  ASSERT_TRUE(testsupport::eventually([&] { return receiver.read(code, payload); }, 60000));
  EXPECT_EQ(code, 3);
  EXPECT_EQ(payload.size(), large.size());
  ASSERT_TRUE(testsupport::eventually([&] { return !sender.sendQueueFull(); }, 60000));
  EXPECT_EQ(sender.queuedSendBytes(), 0);
  EXPECT_TRUE(signal.tryAcquire(1, 60000));
  sender.requestInterruption();
  receiver.requestInterruption();
  sender.wait();
  receiver.wait();
}

// A local socket keeps what it was handed until its peer takes it. A frame counts as queued until the socket has
// passed on enough of it that another as large fits under its bound, so an owner that hands over records only while
// the send queue has room (as the file task does) never holds a second large record beside one the socket still
// buffers: with a peer that never reads, what it handed over is one frame beyond what the peer's side takes in, and
// the connection ends at the write time-out; a peer that reads late still gets every record in order. Before, the
// frame counted as written once the socket had taken it, and the owner made two more 16 MiB records meanwhile.
TEST(MsgTransportQueues, AFrameOnALocalSocketCountsUntilThePeerHasTakenIt) {
  struct Case {
    const char* name;
    bool peerReadsLate;
    int writeTimeoutMs;
  };
  const Case kCases[] = {{"never reads", false, 2000}, {"reads late", true, 120000}};
  // Each record is larger than the socket's bound, so its frame stays counted until the socket holds none of it.
  constexpr qint64 kLargeRecordBytes = qint64(16) << 20;
  constexpr int kRecords = 4;
  // What the reading side takes in while its owner takes nothing: its buffer, its socket's, the kernel's.
  constexpr qint64 kPeerTakesAtMost =
      TMySocketBase::kMaxBufferedReadBytes + TIpcSocket::kSocketReadBufferBytes + (qint64(2) << 20);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ipctest::TAcceptor acceptor(QStringLiteral("queues_%1").arg(c.peerReadsLate));
    ASSERT_TRUE(acceptor.listen());
    std::unique_ptr<TIpcSocket> peerEnd = ipctest::startClient(acceptor.fPath, 120000);
    std::unique_ptr<TIpcSocket> ownEnd = acceptor.accept();
    ASSERT_TRUE(peerEnd && ownEnd && peerEnd->waitConnected(10000));
    ownEnd->fWriteTimeoutMs = c.writeTimeoutMs;

    QSemaphore drained(0);
    TMsgTransportThread sender(*ownEnd, 0);
    // As the work process's file task: only a little queued beyond the frame being written.
    sender.fMaxQueuedSendBytes = kLargeRecordBytes / 2;
    sender.fArrivalSignal = &drained;
    sender.start();
    ASSERT_TRUE(sender.waitForInit());
    std::atomic<int> handed{0};
    std::atomic<bool> stop{false};
    std::thread owner([&] {
      while (!stop.load() && !sender.ended() && handed.load() < kRecords) {
        if (sender.sendQueueFull()) {
          drained.tryAcquire(1, 100);  // released after every written frame
          continue;
        }
        sender.send(10 + handed.load(), noise(kLargeRecordBytes, quint32(handed.load())));
        handed.fetch_add(1);
      }
    });

    if (!c.peerReadsLate) {
      const bool ended = testsupport::eventually([&] { return sender.ended(); }, 120000);
      stop.store(true);
      owner.join();
      EXPECT_TRUE(ended);
      EXPECT_TRUE(ownEnd->isTerminated());
      EXPECT_LE(handed.load() * kLargeRecordBytes, kPeerTakesAtMost + kLargeRecordBytes);
      sender.stop();
      sender.wait();
      continue;
    }

    // The owner stops at the queue's bound; then the peer reads everything, in order.
    ASSERT_TRUE(testsupport::eventually(
        [&] { return sender.sendQueueFull() && peerEnd->bufferedReadBytes() >= TMySocketBase::kMaxBufferedReadBytes; },
        120000));
    EXPECT_LE(handed.load() * kLargeRecordBytes, kPeerTakesAtMost + kLargeRecordBytes);
    TMsgTransportThread receiver(*peerEnd, 0);
    receiver.start();
    ASSERT_TRUE(receiver.waitForInit());
    int next = 0;
    ASSERT_TRUE(testsupport::eventually(
        [&] {
          int code = 0;
          QByteArray payload;
          while (receiver.read(code, payload)) {
            EXPECT_EQ(code, 10 + next);
            EXPECT_EQ(payload, noise(kLargeRecordBytes, quint32(next)));
            ++next;
          }
          return next == kRecords;
        },
        120000));
    stop.store(true);
    owner.join();
    sender.stop();
    receiver.stop();
    sender.wait();
    receiver.wait();
  }
}

}  // namespace
