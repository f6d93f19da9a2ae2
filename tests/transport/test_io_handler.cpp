// The blocking byte stream's integer, size and line helpers over an in-memory stream.
#include "transport/io_handler.h"

#include "tests/common/test_support.h"

#include <gtest/gtest.h>

namespace {

// Reads come from `input` (a read past its end fails, as a closed stream does); writes are recorded.
class MemoryStream : public network::TIOHandlerQt {
 public:
  explicit MemoryStream(QByteArray input = {}) : fInput(std::move(input)) {}
  bool readData(long long n, QByteArray& out) override {
    // A read succeeds only when all n bytes are left, so a short read consumes nothing: with 3
    // bytes of input and fPos 0, asking for 4 returns false and fPos stays 0.
    if (n <= 0 || fPos + n > fInput.size()) return false;
    out = fInput.mid(fPos, n);
    fPos += n;
    return true;
  }
  bool writeData(QByteArray bytes) override {
    // Counts calls rather than bytes, so a test can tell whether a whole value left in a single
    // write.
    ++fWrites;
    fOutput += bytes;
    return true;
  }
  bool connected() override { return true; }
  // The wait argument is ignored; data counts as ready while any input byte is unread.
  bool checkForDataOnSource(int) override { return fPos < fInput.size(); }
  QString peerIp() override { return "127.0.0.1"; }

  QByteArray fInput;
  qsizetype fPos = 0;
  QByteArray fOutput;
  int fWrites = 0;
};

// Each row checks the exact bytes and that they went out in one write. For example, 70884 is
// 0x000114E4, so little-endian gives e4 14 01 00.
TEST(IoHandlerIntegers, WritesInTheChosenByteOrderInOneWrite) {
  struct Case {
    const char* name;
    std::function<bool(MemoryStream&)> write;
    QByteArray expected;
  };
  const Case cases[] = {
      {"int32 big", [](MemoryStream& s) { return s.writeInt32(1, true); }, QByteArray::fromHex("00000001")},
      {"int32 little", [](MemoryStream& s) { return s.writeInt32(1, false); }, QByteArray::fromHex("01000000")},
      {"uint32 big", [](MemoryStream& s) { return s.writeInt32(0xA1B2C3D4u, true); }, QByteArray::fromHex("a1b2c3d4")},
      {"int32 negative", [](MemoryStream& s) { return s.writeInt32(-2, true); }, QByteArray::fromHex("fffffffe")},
      {"int64 big", [](MemoryStream& s) { return s.writeInt64(256, true); }, QByteArray::fromHex("0000000000000100")},
      {"int64 little", [](MemoryStream& s) { return s.writeInt64(256, false); }, QByteArray::fromHex("0001000000000000")},
      {"size32 max", [](MemoryStream& s) { return s.writeSize32(4294967295LL, true); }, QByteArray::fromHex("ffffffff")},
      {"size32 little", [](MemoryStream& s) { return s.writeSize32(70884, false); }, QByteArray::fromHex("e4140100")},
      {"size64", [](MemoryStream& s) { return s.writeSize64(1, true); }, QByteArray::fromHex("0000000000000001")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStream s;
    EXPECT_TRUE(c.write(s));
    EXPECT_EQ(s.fOutput.toHex(), c.expected.toHex());
    // One write per value means a reader on the other end never sees half of an integer.
    EXPECT_EQ(s.fWrites, 1);
  }
}

TEST(IoHandlerIntegers, Size32OutOfRangeWritesNothing) {
  // These are just outside 0..4294967295: one below, one above (2^32), and -2^32, whose low 32
  // bits are all zero, so only a full range check turns it away.
  for (long long v : {-1LL, 4294967296LL, -4294967296LL}) {
    SCOPED_TRACE(v);
    MemoryStream s;
    EXPECT_FALSE(s.writeSize32(v, true));
    EXPECT_EQ(s.fWrites, 0);
  }
}

TEST(IoHandlerIntegers, ReadsDecodeBothOrders) {
  // Five fields are read back in order from one stream: two int64 values and three int32 values.
  MemoryStream s(QByteArray::fromHex("0000000000000100" "0001000000000000" "fffffffe" "feffffff" "a1b2c3d4"));
  long long v64 = 0;
  ASSERT_TRUE(s.readInt64(v64, true));
  EXPECT_EQ(v64, 256);
  ASSERT_TRUE(s.readInt64(v64, false));
  EXPECT_EQ(v64, 256);
  int v32 = 0;
  ASSERT_TRUE(s.readInt32(v32, true));
  EXPECT_EQ(v32, -2);
  // feffffff read little-endian is 0xfffffffe, the same -2 as the big-endian field before it.
  ASSERT_TRUE(s.readInt32(v32, false));
  EXPECT_EQ(v32, -2);
  unsigned int u32 = 0;
  ASSERT_TRUE(s.readInt32(u32, true));
  EXPECT_EQ(u32, 0xA1B2C3D4u);
}

TEST(IoHandlerIntegers, ShortInputFailsAndLeavesTheValueUntouched) {
  const QByteArray whole = QByteArray::fromHex("0102030405060708");
  // readInt64 must fail on every prefix given. readInt32 is checked only on prefixes under 4
  // bytes, since 4 to 7 bytes hold a whole int32.
  testsupport::forEachTruncation(whole, [](const QByteArray& prefix) {
    SCOPED_TRACE(prefix.size());
    MemoryStream s64(prefix);
    long long v64 = 77;
    EXPECT_FALSE(s64.readInt64(v64, true));
    EXPECT_EQ(v64, 77);
    if (prefix.size() < 4) {
      MemoryStream s32(prefix);
      int v32 = 77;
      EXPECT_FALSE(s32.readInt32(v32, true));
      EXPECT_EQ(v32, 77);
    }
  });
}

TEST(IoHandlerReadLn, ReturnsTheLineWithItsTerminator) {
  struct Case {
    const char* name;
    QByteArray input;
    QString terminator;
    bool ok;
    QString line;
  };
  // A lone \n does not end a "\r\n" line, so that row runs out of input and fails with the line
  // emptied.
  const Case cases[] = {
      {"crlf", "abc\r\n", "\r\n", true, "abc\r\n"},
      {"lf only keeps reading", "abc\n", "\r\n", false, ""},
      {"stops at first terminator", "ab\r\ncd\r\n", "\r\n", true, "ab\r\n"},
      {"utf8 decoded", "gr\xc3\xbc\xc3\x9f\r\n", "\r\n", true, QString::fromUtf8("gr\xc3\xbc\xc3\x9f\r\n")},
      {"empty line", "\r\n", "\r\n", true, "\r\n"},
      {"closed at once", "", "\r\n", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStream s(c.input);
    // The stale text shows that readLn replaces the output on failure as well as on success.
    QString line = "stale";
    EXPECT_EQ(s.readLn(line, c.terminator), c.ok);
    EXPECT_EQ(line, c.line);
  }
}

TEST(IoHandlerReadLn, EveryTruncationFails) {
  // Every prefix of a terminated line lacks at least part of the terminator, including the one
  // that ends in \r.
  testsupport::forEachTruncation("session-id-1234\r\n", [](const QByteArray& prefix) {
    MemoryStream s(prefix);
    QString line;
    EXPECT_FALSE(s.readLn(line, "\r\n")) << prefix.constData();
  });
}

TEST(IoHandlerReadLn, LineIsBoundedBeforeItGrows) {
  // The cap counts the terminator's bytes too.
  const int cap = network::TIOHandlerQt::kMaxLineBytes;
  // Exactly at the cap (terminator included) still reads.
  MemoryStream atCap(QByteArray(cap - 2, 'x') + "\r\n");
  QString line;
  EXPECT_TRUE(atCap.readLn(line, "\r\n"));
  EXPECT_EQ(line.size(), cap);
  // One byte more, or an endless stream without a terminator, stops at the cap without reading on.
  MemoryStream over(QByteArray(cap - 1, 'x') + "\r\n");
  EXPECT_FALSE(over.readLn(line, "\r\n"));
  EXPECT_EQ(over.fPos, cap);
  // A 1 MiB stream with no terminator is read only up to the cap, and the line is left empty.
  MemoryStream flood(QByteArray(1 << 20, 'x'));
  EXPECT_FALSE(flood.readLn(line, "\r\n"));
  EXPECT_EQ(flood.fPos, cap);
  EXPECT_TRUE(line.isEmpty());
}

TEST(IoHandlerMac, BlankAddressGivesNothing) {
  // An empty or whitespace-only address gives an empty string.
  EXPECT_EQ(network::TIOHandlerQt::getMacAddressByIp(""), "");
  EXPECT_EQ(network::TIOHandlerQt::getMacAddressByIp("  \t "), "");
}

// The spaces around the address are trimmed before lookup. A documentation-range address that no
// interface here is expected to carry gives an empty string.
TEST(IoHandlerMac, LoopbackAddressFindsTheLoopbackInterface) {
  // The loopback interface is up everywhere and its hardware address is all zeros.
  EXPECT_EQ(network::TIOHandlerQt::getMacAddressByIp(" 127.0.0.1 "), "00:00:00:00:00:00");
  EXPECT_EQ(network::TIOHandlerQt::getMacAddressByIp("203.0.113.254"), "");
}

}  // namespace
