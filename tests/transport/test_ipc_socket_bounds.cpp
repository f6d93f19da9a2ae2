// A local socket holds a bounded amount for a peer that does not keep up: a reader that takes nothing makes the
// writer wait (and fail once it has waited its limit), without either side buffering what it sends; a read of more
// than the bound still gets its bytes whole.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <atomic>
#include <thread>

#include "ipc_test_support.h"

using ipctest::TAcceptor;

namespace {

constexpr qint64 kBlockBytes = qint64(1) << 20;

QByteArray block(quint32 seed, qint64 bytes = kBlockBytes) {
  QByteArray out(qsizetype(bytes), Qt::Uninitialized);
  QRandomGenerator(seed).fillRange(reinterpret_cast<quint32*>(out.data()), out.size() / 4);
  return out;
}

TEST(IpcSocketBounds, AReaderThatTakesNothingStopsTheWriterAndLosesNothing) {
  TAcceptor acceptor("bounds-stall");
  ASSERT_TRUE(acceptor.listen());
  auto reader = ipctest::startClient(acceptor.fPath, 60000);
  auto writer = acceptor.accept();
  ASSERT_TRUE(reader && writer);
  ASSERT_TRUE(reader->waitConnected(10000));
  writer->fWriteStallMs = 2000;

  // Far more than the bounds: without them every block is buffered at once and every write succeeds.
  constexpr int kBlocks = 200;
  int written = 0;
  while (written < kBlocks && writer->writeData(block(quint32(written)))) ++written;
  EXPECT_LT(written, kBlocks);
  // Both sockets' buffers and the kernel's hold a few blocks beyond the bound each.
  EXPECT_LE(written, 3 * TMySocketBase::kMaxBufferedBytes / kBlockBytes + 16);

  // Every block written arrives whole and in order once the reader reads.
  for (int i = 0; i < written; ++i) {
    QByteArray got;
    ASSERT_TRUE(reader->readData(kBlockBytes, got)) << "block " << i;
    ASSERT_EQ(got, block(quint32(i))) << "block " << i;
  }
}

TEST(IpcSocketBounds, AReadLargerThanTheBoundGetsItsBytesWhole) {
  TAcceptor acceptor("bounds-large");
  ASSERT_TRUE(acceptor.listen());
  auto reader = ipctest::startClient(acceptor.fPath, 60000);
  auto writer = acceptor.accept();
  ASSERT_TRUE(reader && writer);
  ASSERT_TRUE(reader->waitConnected(10000));
  const QByteArray large = block(7, 3 * TMySocketBase::kMaxBufferedBytes);
  std::thread sending([&] {
    EXPECT_TRUE(writer->writeData(large));
    EXPECT_TRUE(writer->writeData(block(8)));
  });
  QByteArray got;
  EXPECT_TRUE(reader->readData(large.size(), got));
  EXPECT_EQ(got, large);
  EXPECT_TRUE(reader->readData(kBlockBytes, got));
  EXPECT_EQ(got, block(8));
  sending.join();
}

}  // namespace
