// One turn of the TLS message conversation as bytes: what a write turn sends, and how a read turn takes a
// peer's command and batch, whole, truncated and with lengths past the bounds.
#include <gtest/gtest.h>

#include <QtEndian>

#include "tests/common/test_support.h"
#include "tests/transport/socket_pair_stream.h"
#include "transport/openssl_msg_transport.h"

namespace {

using T = TOpenSSLMsgTransportThread;
using Status = T::TTurnStatus;
using testsupport::TMemoryStream;

// Builds a little-endian 32-bit field, as the turn's command is framed; le64 below does the same
// for the 64-bit message lengths.
QByteArray le32(qint32 v) {
  QByteArray b(4, Qt::Uninitialized);
  qToLittleEndian<qint32>(v, b.data());
  return b;
}
QByteArray le64(qint64 v) {
  QByteArray b(8, Qt::Uninitialized);
  qToLittleEndian<qint64>(v, b.data());
  return b;
}

Status readTurnOf(const QByteArray& bytes, int& command, QList<QByteArray>& messages) {
  TMemoryStream stream(bytes);
  return T::readTurn(stream, command, messages);
}

TEST(OpenSSLMsgTransportTurns, WriteTurnBytes) {
  // An empty batch encodes as the command alone, and 0x14 read little-endian is 20, so an empty
  // write turn is command 20 with no length fields after it.
  EXPECT_EQ(T::encodeTurn({}).toHex(), QByteArray("14000000"));
  // A non-empty batch uses command 10, then each message as its 64-bit length and its bytes,
  // closed by a zero length.
  EXPECT_EQ(T::encodeTurn({"ab", "c"}), le32(10) + le64(2) + "ab" + le64(1) + "c" + le64(0));
}

TEST(OpenSSLMsgTransportTurns, BatchOfTwoArrivesInOrder) {
  int command = 0;
  QList<QByteArray> messages;
  ASSERT_EQ(readTurnOf(T::encodeTurn({"first", "second"}), command, messages), Status::Ok);
  EXPECT_EQ(command, 10);
  EXPECT_EQ(messages, QList<QByteArray>({"first", "second"}));
}

TEST(OpenSSLMsgTransportTurns, OtherCommandsCarryNothing) {
  for (int cmd : {20, 30, 77, -1}) {
    SCOPED_TRACE(cmd);
    int command = 0;
    QList<QByteArray> messages;
    // Bytes after a command other than 10 are not read as a batch, so the trailing text must not
    // turn into messages.
    ASSERT_EQ(readTurnOf(le32(cmd) + "trailing", command, messages), Status::Ok);
    EXPECT_EQ(command, cmd);
    EXPECT_TRUE(messages.isEmpty());
  }
}

TEST(OpenSSLMsgTransportTurns, TruncatedTurnFailsKeepingWholeMessages) {
  const QByteArray whole = T::encodeTurn({"one", "two"});
  testsupport::forEachTruncation(whole, [&](const QByteArray& prefix) {
    int command = 0;
    QList<QByteArray> messages;
    EXPECT_EQ(readTurnOf(prefix, command, messages), Status::ReadFailed) << prefix.size();
    // Only messages that arrived whole are handed on.
    const qsizetype firstEnd = 4 + 8 + 3;
    // The first message is whole after 15 bytes (4 command, 8 length, 3 payload) and the second
    // after 26, so prefixes of 26 to 33 bytes still fail for lack of the closing length but keep
    // both.
    EXPECT_EQ(messages.size(), prefix.size() >= firstEnd + 8 + 3 ? 2 : prefix.size() >= firstEnd ? 1 : 0);
  });
}

TEST(OpenSSLMsgTransportTurns, LengthsAndCountsAgainstTheBounds) {
  struct Case {
    const char* name;
    QByteArray bytes;
    Status status;
    int messages;
  };
  // sixtyFour is the command, 64 one-byte messages and the closing zero; sixtyFive puts a 65th
  // message before the close, so the reader must stop there and keep the first 64.
  QByteArray sixtyFour = le32(10), sixtyFive = le32(10);
  for (int i = 0; i < 64; ++i) sixtyFour += le64(1) + "m";
  sixtyFive = sixtyFour + le64(1) + "m" + le64(0);
  sixtyFour += le64(0);
  const QByteArray oneMiB(T::kMaxMessageBytes, 'x');
  // The oversize cases carry no payload after the length, so TooLarge rather than ReadFailed shows
  // the length is checked before any payload is read; a length of -1 ends the batch just as 0
  // does.
  const Case kCases[] = {
      {"length 0 ends the batch", le32(10) + le64(0), Status::Ok, 0},
      {"length -1 ends the batch", le32(10) + le64(1) + "a" + le64(-1), Status::Ok, 1},
      {"1 MiB is taken", le32(10) + le64(T::kMaxMessageBytes) + oneMiB + le64(0), Status::Ok, 1},
      {"1 MiB + 1 is refused", le32(10) + le64(T::kMaxMessageBytes + 1), Status::TooLarge, 0},
      {"2^62 is refused", le32(10) + le64(qint64(1) << 62), Status::TooLarge, 0},
      {"64 messages", sixtyFour, Status::Ok, 64},
      {"65 messages", sixtyFive, Status::TooMany, 64},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    int command = 0;
    QList<QByteArray> messages;
    EXPECT_EQ(readTurnOf(c.bytes, command, messages), c.status);
    EXPECT_EQ(messages.size(), c.messages);
  }
}

}  // namespace
