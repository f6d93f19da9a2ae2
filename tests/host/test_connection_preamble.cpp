// The connection preamble and the length-prefixed blocks as byte parsers: whole, split at every offset and
// truncated, with the version floor, the id-line cap and the block bounds at their edges. A parser must never
// take a byte that belongs to what follows the preamble.
#include <gtest/gtest.h>

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cstring>

#include "host/connection_preamble.h"
#include "transport/io_handler.h"
#include "tests/common/test_support.h"

namespace {

QByteArray be32(qint32 v) {
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
  return out;
}

QByteArray preamble(quint32 version, qint32 kind, const QByteArray& idLine) {
  return be32(qint32(version)) + be32(12345) + be32(kind) + idLine;
}

using State = TConnectionPreambleParser::TState;

// Feeds the pieces one after the other and returns how many bytes the parser took in all.
qsizetype feedPieces(TConnectionPreambleParser& parser, const QList<QByteArray>& pieces) {
  qsizetype taken = 0;
  for (const QByteArray& piece : pieces) taken += parser.feed(piece);
  return taken;
}

struct PreambleCase {
  const char* name;
  QByteArray bytes;
  State state;
  qsizetype consumed;  // bytes the parser takes; the rest belongs to the channel
  quint32 version;
  int kind;
  const char* sessionId;
};

QList<PreambleCase> preambleCases() {
  const QByteArray id = "{6F9619FF-8B86-D011-B42D-00CF4FC964FF}";
  const QByteArray tail = QByteArray("\x00\x00\x00\x01proof", 9);
  return {
      {"screen with trailing channel bytes", preamble(8, 1, id + "\r\n") + tail, State::Complete, 12 + id.size() + 2, 8,
       1, "{6F9619FF-8B86-D011-B42D-00CF4FC964FF}"},
      {"white space around the id is dropped", preamble(7, 2, "  abc \t\r\n"), State::Complete, 12 + 9, 7, 2, "abc"},
      {"empty id line", preamble(8, 3, "\r\n"), State::Complete, 14, 8, 3, ""},
      {"a lone LF does not end the line", preamble(8, 3, "a\nb\r\n"), State::Complete, 12 + 5, 8, 3, "a\nb"},
      {"ip check has no id line", preamble(8, 22, "") + tail, State::Complete, 12, 8, 22, ""},
      {"version 6 is the oldest accepted", preamble(6, 21, "x\r\n"), State::Complete, 15, 6, 21, "x"},
      {"version 5 is refused after its own four bytes", preamble(5, 1, "x\r\n"), State::VersionRefused, 4, 5, 0, ""},
      {"version 0 is refused", preamble(0, 1, "x\r\n"), State::VersionRefused, 4, 0, 0, ""},
      {"a huge unsigned version is accepted", preamble(0xFFFFFFFFu, 4, "x\r\n"), State::Complete, 15, 0xFFFFFFFFu, 4,
       "x"},
      {"line of 256 bytes with its terminator", preamble(8, 1, QByteArray(254, 'a') + "\r\n"), State::Complete, 12 + 256,
       8, 1, ""},
      {"line of 257 bytes is refused at the cap", preamble(8, 1, QByteArray(255, 'a') + "\r\n"), State::IdLineTooLong,
       12 + 256, 8, 1, ""},
      {"terminator split by the cap", preamble(8, 1, QByteArray(255, 'a') + "\r"), State::IdLineTooLong, 12 + 256, 8, 1,
       ""},
  };
}

TEST(ConnectionPreamble, WholeSplitAndTruncated) {
  for (const PreambleCase& c : preambleCases()) {
    SCOPED_TRACE(c.name);
    TConnectionPreambleParser whole;
    EXPECT_EQ(whole.feed(c.bytes), c.consumed);
    EXPECT_EQ(whole.state(), c.state);
    EXPECT_EQ(whole.protocolVersion(), c.version);
    if (c.state == State::Complete) {
      EXPECT_EQ(whole.channelKind(), c.kind);
      if (c.kind != 22 && QByteArray(c.sessionId).size() > 0) {
        EXPECT_EQ(whole.sessionId(), QString::fromUtf8(c.sessionId));
      }
      EXPECT_EQ(whole.hasIdLine(), c.kind != 22);
      EXPECT_EQ(whole.bytesWanted(), 0);
    }

    testsupport::forEachSplit(c.bytes, [&](const QByteArray& a, const QByteArray& b) {
      TConnectionPreambleParser split;
      EXPECT_EQ(feedPieces(split, {a, b}), c.consumed);
      EXPECT_EQ(split.state(), c.state);
      EXPECT_EQ(split.channelKind(), whole.channelKind());
      EXPECT_EQ(split.sessionId(), whole.sessionId());
    });

    testsupport::forEachTruncation(c.bytes.left(c.consumed), [&](const QByteArray& prefix) {
      TConnectionPreambleParser cut;
      EXPECT_EQ(cut.feed(prefix), prefix.size());
      EXPECT_EQ(cut.state(), State::NeedMore) << prefix.size();
      EXPECT_GT(cut.bytesWanted(), 0);
    });
  }
}

// Reading exactly bytesWanted() at a time from a stream never reads into the channel's own bytes.
TEST(ConnectionPreamble, BytesWantedNeverPassesThePreamble) {
  for (const PreambleCase& c : preambleCases()) {
    SCOPED_TRACE(c.name);
    TConnectionPreambleParser parser;
    qsizetype offset = 0;
    while (parser.state() == State::NeedMore) {
      const int want = parser.bytesWanted();
      ASSERT_GT(want, 0);
      ASSERT_LE(offset + want, c.bytes.size());
      EXPECT_EQ(parser.feed(c.bytes.mid(offset, want)), want);
      offset += want;
    }
    EXPECT_EQ(offset, c.consumed);
  }
}

// A blocking stream whose bytes arrive in two parts: the first is there from the start, the second only once a
// read needs more than the first holds. Counts the reads.
class TArrivingStream : public network::TIOHandlerQt {
 public:
  TArrivingStream(const QByteArray& first, const QByteArray& second) : fArrived(first), fLater(second) {}
  bool readData(long long n, QByteArray& out) override {
    ++fReads;
    if (n > fArrived.size() - fRead) {
      fArrived += fLater;
      fLater.clear();
    }
    if (n <= 0 || n > fArrived.size() - fRead) return false;
    out = fArrived.mid(fRead, qsizetype(n));
    fRead += qsizetype(n);
    return true;
  }
  qsizetype peekArrived(char* out, qsizetype max) override {
    const qsizetype n = std::min(max, fArrived.size() - fRead);
    std::memcpy(out, fArrived.constData() + fRead, size_t(n));
    return n;
  }
  bool writeData(QByteArray) override { return false; }
  bool connected() override { return true; }
  bool checkForDataOnSource(int) override { return fRead < fArrived.size() + fLater.size(); }
  QString peerIp() override { return QString(); }

  qsizetype fRead = 0;
  int fReads = 0;

 private:
  QByteArray fArrived;
  QByteArray fLater;
};

// From a stream, whatever has arrived: the id line is taken as far as it is there, never past its end, and an
// id line that is all there takes one read, not one per byte.
TEST(ConnectionPreamble, ReadFromAStreamTakesTheArrivedLineAtOnceAndNothingAfterIt) {
  for (const PreambleCase& c : preambleCases()) {
    SCOPED_TRACE(c.name);
    TConnectionPreambleParser whole;
    whole.feed(c.bytes);
    testsupport::forEachSplit(c.bytes, [&](const QByteArray& a, const QByteArray& b) {
      TArrivingStream stream(a, b);
      TConnectionPreambleParser parser;
      EXPECT_TRUE(parser.readFrom(stream)) << a.size();
      EXPECT_EQ(stream.fRead, c.consumed) << a.size();
      EXPECT_EQ(parser.state(), c.state) << a.size();
      EXPECT_EQ(parser.sessionId(), whole.sessionId()) << a.size();
    });
    if (c.state != State::Complete || !whole.hasIdLine()) continue;
    TArrivingStream stream(c.bytes, QByteArray());
    TConnectionPreambleParser parser;
    ASSERT_TRUE(parser.readFrom(stream));
    // The three words, then the line.
    EXPECT_EQ(stream.fReads, 4);
  }
}

TEST(ConnectionPreamble, StartingAtTheKindKeepsTheGivenVersion) {
  const QByteArray bytes = be32(23) + "id\r\n";
  testsupport::forEachSplit(bytes, [&](const QByteArray& a, const QByteArray& b) {
    TConnectionPreambleParser parser(TConnectionPreambleParser::TStage::Kind, 7);
    EXPECT_EQ(feedPieces(parser, {a, b}), bytes.size());
    EXPECT_EQ(parser.state(), State::Complete);
    EXPECT_EQ(parser.protocolVersion(), 7u);
    EXPECT_EQ(parser.channelKind(), 23);
    EXPECT_EQ(parser.sessionId(), "id");
  });
}

using BlockState = TLengthBlockParser::TState;

TEST(LengthBlock, BoundsAtTheirEdges) {
  struct Case {
    const char* name;
    qint32 length;
    BlockState state;
  };
  const Case kCases[] = {
      {"zero below a minimum of one", 0, BlockState::LengthRefused},
      {"one", 1, BlockState::Complete},
      {"the cap", 1024, BlockState::Complete},
      {"the cap plus one", 1025, BlockState::LengthRefused},
      {"minus one", -1, BlockState::LengthRefused},
      {"huge", 0x7FFFFFFF, BlockState::LengthRefused},
      {"most negative", qint32(0x80000000), BlockState::LengthRefused},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QByteArray payload(c.length > 0 && c.length <= 1024 ? c.length : 0, 'p');
    const QByteArray bytes = be32(c.length) + payload + "NEXT";
    TLengthBlockParser parser(1, 1024);
    const qsizetype taken = parser.feed(bytes);
    EXPECT_EQ(parser.state(), c.state);
    EXPECT_EQ(parser.length(), c.length);
    if (c.state == BlockState::Complete) {
      EXPECT_EQ(taken, 4 + c.length);
      EXPECT_EQ(parser.block(), payload);
    } else {
      EXPECT_EQ(taken, 4);  // refused on the length word, before anything is allocated or read
      EXPECT_TRUE(parser.block().isEmpty());
    }
  }
}

TEST(LengthBlock, SplitAndTruncated) {
  const QByteArray payload = "a block of some bytes";
  const QByteArray bytes = be32(payload.size()) + payload;
  testsupport::forEachSplit(bytes + "after", [&](const QByteArray& a, const QByteArray& b) {
    TLengthBlockParser parser(0, 64 * 1024);
    qsizetype taken = parser.feed(a);
    taken += parser.feed(b);
    EXPECT_EQ(taken, bytes.size());
    EXPECT_EQ(parser.state(), BlockState::Complete);
    EXPECT_EQ(parser.block(), payload);
  });
  testsupport::forEachTruncation(bytes, [&](const QByteArray& prefix) {
    TLengthBlockParser parser(0, 64 * 1024);
    EXPECT_EQ(parser.feed(prefix), prefix.size());
    EXPECT_EQ(parser.state(), BlockState::NeedMore);
    // The length word first, then exactly the rest of the block.
    EXPECT_EQ(parser.bytesWanted(), prefix.size() < 4 ? 4 - prefix.size() : bytes.size() - prefix.size());
  });
}

TEST(LengthBlock, ZeroLengthIsCompleteWithoutPayload) {
  TLengthBlockParser parser(0, 16);
  EXPECT_EQ(parser.feed(be32(0) + "rest"), 4);
  EXPECT_EQ(parser.state(), BlockState::Complete);
  EXPECT_TRUE(parser.block().isEmpty());
}

}  // namespace
