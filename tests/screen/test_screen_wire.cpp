// The screen channel's byte forms: viewer commands and work-process items read in any pieces, refused lengths,
// whole-record chunks for older viewers, and the view-only filtering of input events.
#include <gtest/gtest.h>

#include <QtEndian>

#include <utility>

#include "foundation/encryption.h"
#include "foundation/message.h"
#include "host/clipboard_data.h"
#include "screen/screen_wire.h"
#include "tests/common/test_support.h"

using namespace screenwire;

namespace {

// Writes the value as four bytes, most significant first, which is the order of viewer commands
// and work-process items; for example, be(13) gives 00 00 00 0d, as the HostCommands test
// confirms.
QByteArray be(qint32 v) {
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(v, out.data());
  return out;
}

// Writes the value as four bytes, least significant first, which is the order of frame record
// headers and input event records.
QByteArray le(qint32 v) {
  QByteArray out(4, '\0');
  qToLittleEndian<qint32>(v, out.data());
  return out;
}

// A frame record: the 36-byte header with the payload length at offset 4, then the payload.
QByteArray record(qint32 kind, qint32 payloadBytes, char fill = 'p') {
  // The kind goes at offset 0 and the length at kRecordLengthOffset. A negative length is still
  // written into the header, but qMax gives no payload bytes, so record(11, -4) is the 36-byte
  // header alone.
  QByteArray header(kRecordHeaderBytes, '\0');
  qToLittleEndian<qint32>(kind, header.data());
  qToLittleEndian<qint32>(payloadBytes, header.data() + kRecordLengthOffset);
  return header + QByteArray(qMax(0, payloadBytes), fill);
}

// Builds one 20-byte event of five little-endian words, with the type first and `fifth` last; the
// filter test puts the flag bits in that last word.
QByteArray event(qint32 type, qint32 fifth = 0) {
  return le(type) + le(1) + le(2) + le(3) + le(fifth);
}

// Feeds the pieces in order; returns the bytes taken in all.
template <class Parser>
qsizetype feedAll(Parser& parser, const QList<QByteArray>& pieces) {
  // Every piece is fed even after the parser finishes. A total equal to the command's size
  // therefore shows that the parser took nothing of the bytes that follow it.
  qsizetype taken = 0;
  for (const QByteArray& piece : pieces) taken += parser.feed(piece);
  return taken;
}

// `code` and `value` are the first and second words of the command. `value` keeps the length even
// when the command is refused, and `payload` is empty for refused or payload-less commands.
struct ViewerCase {
  const char* name;
  QByteArray bytes;
  bool refused;
  int code;
  int value;
  QByteArray payload;
};

// The table is built once, and the megabyte cases are built with it.
const QList<ViewerCase>& viewerCases() {
  // Codes 5, 12 and unknown ones stop after one word; 6 and 8 read one more word; 4, 13 and 14
  // read a length and then that many bytes. A zero or negative length ends the command with no
  // payload. Message code 13 is checked against kMaxViewerSkippedBytes rather than
  // kMaxViewerPayloadBytes, because larger messages are passed over instead of refused.
  static const QList<ViewerCase> cases = {
      {"stop", be(5), false, 5, 0, {}},
      {"acknowledgement", be(12), false, 12, 0, {}},
      {"unknown code reads nothing more", be(9), false, 9, 0, {}},
      {"negative code", be(-3), false, -3, 0, {}},
      {"pause on", be(6) + be(1), false, 6, 1, {}},
      {"ignored word", be(8) + be(-7), false, 8, -7, {}},
      {"events", be(4) + be(3) + "abc", false, 4, 3, "abc"},
      {"message", be(13) + be(5) + "hello", false, 13, 5, "hello"},
      {"data", be(14) + be(1) + "x", false, 14, 1, "x"},
      {"zero length skips", be(13) + be(0), false, 13, 0, {}},
      {"negative length skips", be(4) + be(-1), false, 4, -1, {}},
      {"at the cap", be(14) + be(kMaxViewerPayloadBytes) + QByteArray(kMaxViewerPayloadBytes, 'd'), false, 14,
       kMaxViewerPayloadBytes, QByteArray(kMaxViewerPayloadBytes, 'd')},
      {"past the cap", be(14) + be(kMaxViewerPayloadBytes + 1), true, 14, kMaxViewerPayloadBytes + 1, {}},
      {"events past their cap", be(4) + be(kMaxViewerPayloadBytes + 1), true, 4, kMaxViewerPayloadBytes + 1, {}},
      {"message past the hard cap", be(13) + be(kMaxViewerSkippedBytes + 1), true, 13, kMaxViewerSkippedBytes + 1,
       {}},
      {"huge", be(4) + be(0x7fffffff), true, 4, 0x7fffffff, {}},
  };
  return cases;
}

}  // namespace

TEST(ViewerCommandParser, ReadsEveryCommandWholeAndSplitAtEveryOffset) {
  for (const ViewerCase& c : viewerCases()) {
    SCOPED_TRACE(c.name);
    // The trailing bytes stand for the next command on the stream, and no case may consume them.
    const QByteArray trailing = "NEXT";
    const QByteArray input = c.bytes + trailing;
    // Splitting a megabyte at every offset adds nothing over the small cases.
    if (c.bytes.size() > 4096) {
      // A single feed of the whole input is enough here.
      TViewerCommandParser parser;
      EXPECT_EQ(parser.feed(input), c.bytes.size());
      EXPECT_TRUE(parser.done());
      EXPECT_EQ(parser.payload(), c.payload);
      continue;
    }
    // Each pair of pieces, a then b, must give the same outcome as one whole feed, wherever the
    // cut falls.
    testsupport::forEachSplit(input, [&](const QByteArray& a, const QByteArray& b) {
      TViewerCommandParser parser;
      const qsizetype taken = feedAll(parser, {a, b});
      // Refused and done never hold together, so a refused command is not reported as finished.
      EXPECT_EQ(parser.refused(), c.refused);
      EXPECT_EQ(parser.done(), !c.refused);
      EXPECT_EQ(parser.code(), c.code);
      EXPECT_EQ(parser.value(), c.value);
      EXPECT_EQ(parser.payload(), c.payload);
      // Never reads into the next command.
      if (!c.refused) {
        EXPECT_EQ(taken, c.bytes.size());
      }
      // Once finished or refused, the parser asks for nothing more.
      EXPECT_EQ(parser.bytesWanted(), 0);
    });
    // A command cut short must leave the parser waiting with a positive byte count.
    testsupport::forEachTruncation(c.bytes, [&](const QByteArray& prefix) {
      TViewerCommandParser parser;
      parser.feed(prefix);
      if (parser.refused()) return;  // the refusal comes with the length, before its payload
      EXPECT_FALSE(parser.done());
      EXPECT_GT(parser.bytesWanted(), 0);
    });
  }
}

TEST(ViewerCommandParser, MessagesUpToTheClipboardLimitAreKeptLargerOnesPassedOverInBoundedPieces) {
  // A 16 MiB clipboard content travels in a message block of nearly 29 MiB.
  EXPECT_GT(kMaxViewerMessageBytes, 28 << 20);
  struct Case {
    const char* name;
    int length;
    bool skipped;
  };
  // Three lengths are tried: up to kMaxViewerMessageBytes the payload is kept; one byte more and
  // up to kMaxViewerSkippedBytes it is still consumed but dropped, and the command is not refused.
  const Case cases[] = {{"at the clipboard limit: kept", kMaxViewerMessageBytes, false},
                        {"just past it: read and dropped", kMaxViewerMessageBytes + 1, true},
                        {"at the hard cap: read and dropped", kMaxViewerSkippedBytes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray command = be(13) + be(c.length) + QByteArray(c.length, 'm');
    const QByteArray input = command + be(12);
    // As a blocking reader takes it: never more than asked, never past the command, and a dropped payload in
    // pieces of at most kSkipPieceBytes.
    TViewerCommandParser parser;
    // `at` is the read position in the input. The loop feeds exactly what bytesWanted asks for
    // each time, using the pointer-and-length feed.
    qsizetype at = 0;
    qsizetype largestWant = 0;
    while (!parser.done() && !parser.refused()) {
      const qsizetype want = parser.bytesWanted();
      ASSERT_GT(want, 0);
      // Only wants after the 8-byte code and length are recorded, so largestWant measures the
      // payload reads alone.
      if (at >= 8) largestWant = qMax(largestWant, want);
      at += parser.feed(input.constData() + at, want);
    }
    EXPECT_TRUE(parser.done());
    EXPECT_EQ(parser.skipped(), c.skipped);
    EXPECT_EQ(at, command.size());
    EXPECT_EQ(parser.code(), 13);
    EXPECT_EQ(parser.value(), c.length);
    // A skipped payload is consumed but leaves payload() empty.
    EXPECT_EQ(parser.payload().size(), c.skipped ? 0 : c.length);
    if (c.skipped) {
      EXPECT_LE(largestWant, kSkipPieceBytes);
    }
    EXPECT_EQ(parser.bytesWanted(), 0);
    // Split at the offsets around the header and the end: the same result, nothing of the next command taken.
    QList<qsizetype> splits;
    // The splits cover every cut within the first 12 bytes, and every cut from 4 bytes before the
    // command's end through the whole input with the trailing acknowledgement.
    for (qsizetype i = 0; i <= 12; ++i) splits.append(i);
    for (qsizetype i = command.size() - 4; i <= input.size(); ++i) splits.append(i);
    for (qsizetype split : splits) {
      TViewerCommandParser pieces;
      qsizetype taken = pieces.feed(input.constData(), split);
      // The second feed offers all the remaining bytes; the total must still stop at the command's
      // end.
      taken += pieces.feed(input.constData() + taken, input.size() - taken);
      EXPECT_TRUE(pieces.done()) << split;
      EXPECT_EQ(pieces.skipped(), c.skipped) << split;
      EXPECT_EQ(taken, command.size()) << split;
    }
    // Cut short: still waiting for more.
    TViewerCommandParser truncated;
    // One byte short of the end, the parser wants exactly that last byte.
    truncated.feed(command.constData(), command.size() - 1);
    EXPECT_FALSE(truncated.done());
    EXPECT_EQ(truncated.bytesWanted(), 1);
  }
}

TEST(ViewerCommandParser, BytesWantedNeverReadsPastTheCommand) {
  // A 5-byte message is followed by an acknowledgement.
  const QByteArray input = be(13) + be(5) + "hello" + be(12);
  TViewerCommandParser parser;
  qsizetype at = 0;
  while (!parser.done()) {
    const qsizetype n = parser.bytesWanted();
    ASSERT_GT(n, 0);
    at += parser.feed(input.mid(at, n));
  }
  // The loop stops after 4 + 4 + 5 = 13 bytes, before the acknowledgement.
  EXPECT_EQ(at, 4 + 4 + 5);
  // The parser is reset before the next command is read from the rest of the input.
  parser.reset();
  parser.feed(input.mid(at));
  EXPECT_TRUE(parser.done());
  EXPECT_EQ(parser.code(), 12);
}

// `kind` is the first word. `hasPayload` is true only when a positive-length payload was read.
struct ItemCase {
  const char* name;
  QByteArray bytes;
  bool refused;
  int kind;
  bool hasPayload;
  QByteArray payload;
};

TEST(WorkItemParser, ReadsEveryItemWholeAndSplitAtEveryOffset) {
  // Kind 0 and unknown kinds read one word; 1 to 4 read a length and a payload. Frames accept a
  // zero or negative length without a payload, while display lists refuse them. Each kind has its
  // own cap: frames kMaxFrameItemBytes, messages kMaxMessageItemBytes, and data and display lists
  // kMaxRecordItemBytes.
  const QList<ItemCase> cases = {
      {"idle", be(0), false, 0, false, {}},
      {"frame", be(1) + be(4) + "fram", false, 1, true, "fram"},
      {"empty frame", be(1) + be(0), false, 1, false, {}},
      {"negative frame", be(1) + be(-5), false, 1, false, {}},
      {"frame past its cap", be(1) + be(kMaxFrameItemBytes + 1), true, 1, false, {}},
      {"data", be(2) + be(2) + "dd", false, 2, true, "dd"},
      {"message", be(3) + be(3) + "msg", false, 3, true, "msg"},
      {"a clipboard reply of 2 MiB", be(3) + be(2 << 20) + QByteArray(2 << 20, 'c'), false, 3, true,
       QByteArray(2 << 20, 'c')},
      {"message past its cap", be(3) + be(kMaxMessageItemBytes + 1), true, 3, false, {}},
      {"data past its cap", be(2) + be(kMaxRecordItemBytes + 1), true, 2, false, {}},
      {"displays", be(4) + be(1) + "m", false, 4, true, "m"},
      {"empty display list", be(4) + be(0), true, 4, false, {}},
      {"negative display list", be(4) + be(-1), true, 4, false, {}},
      {"display list past its cap", be(4) + be(kMaxRecordItemBytes + 1), true, 4, false, {}},
      {"unknown kind reads nothing more", be(77), false, 77, false, {}},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Splitting megabytes at every offset adds nothing over the small cases.
    if (c.bytes.size() > 4096) {
      TWorkItemParser parser;
      // The four bytes of "tail" are left untaken.
      EXPECT_EQ(parser.feed(c.bytes + "tail"), c.bytes.size());
      EXPECT_TRUE(parser.done());
      EXPECT_EQ(parser.payload(), c.payload);
      continue;
    }
    testsupport::forEachSplit(c.bytes + "tail", [&](const QByteArray& a, const QByteArray& b) {
      TWorkItemParser parser;
      const qsizetype taken = feedAll(parser, {a, b});
      EXPECT_EQ(parser.refused(), c.refused);
      EXPECT_EQ(parser.kind(), c.kind);
      EXPECT_EQ(parser.hasPayload(), c.hasPayload);
      EXPECT_EQ(parser.payload(), c.payload);
      if (!c.refused) {
        EXPECT_EQ(taken, c.bytes.size());
      }
    });
    testsupport::forEachTruncation(c.bytes, [&](const QByteArray& prefix) {
      TWorkItemParser parser;
      parser.feed(prefix);
      // Unless the length was refused, a cut-off item is never reported done.
      if (!parser.refused()) {
        EXPECT_FALSE(parser.done());
      }
    });
  }
}

// The output thread reads a payload with one read of exactly its length and hands that array over: the parser
// keeps it instead of copying a whole screen's frame; any other array is read as bytes.
TEST(WorkItemParser, TakesOverAWholePayloadHandedToIt) {
  // The 300000-byte body is fed after its 8-byte head, which leaves the parser in the Payload
  // state.
  const QByteArray body(300000, 'f');
  TWorkItemParser parser;
  parser.feed(be(1) + be(int(body.size())));
  ASSERT_EQ(parser.state(), TWorkItemParser::TState::Payload);
  QByteArray whole = body;
  // The copy shares body's buffer until detach gives it its own storage. The pointer comparison
  // below then shows the moved array itself was kept, and not a copy or body's buffer.
  whole.detach();
  const char* const storage = whole.constData();
  // The move overload reports only payload bytes as taken.
  EXPECT_EQ(parser.feed(std::move(whole)), body.size());
  EXPECT_TRUE(parser.hasPayload());
  EXPECT_EQ(parser.payload().constData(), storage);
  EXPECT_EQ(parser.payload(), body);

  struct Case {
    const char* name;
    QList<QByteArray> pieces;
  };
  // An empty piece list means that the head and payload arrive in one array.
  const QList<Case> cases = {
      {"the payload in two arrays", {body.left(1000), body.mid(1000)}},
      {"the payload with the next item's first bytes", {body + be(0)}},
      {"the head and payload in one array", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWorkItemParser split;
    qsizetype taken = 0;
    if (c.pieces.isEmpty()) {
      // The 8 head bytes are counted by feed, so they are subtracted to compare with the payload
      // size.
      taken = split.feed(QByteArray(be(1) + be(int(body.size())) + body)) - 8;
    } else {
      split.feed(be(1) + be(int(body.size())));
      for (QByteArray piece : c.pieces) taken += split.feed(std::move(piece));
    }
    // With the next item's four bytes attached, the count still stops at the body, leaving be(0)
    // untaken.
    EXPECT_EQ(taken, body.size());
    EXPECT_TRUE(split.hasPayload());
    EXPECT_EQ(split.payload(), body);
  }
}

// The clipboard's whole content, with the encodings around it, fits every link that carries it: the work
// process's message item, and the viewer's message block once encrypted.
TEST(ClipboardLimit, AWholeClipboardFitsEveryLink) {
  const QByteArray html = "<b>x</b>";
  TClipboardDataXml content;
  auto* text = new TClipboardDataItemXml();
  text->format = QStringLiteral("text");
  // Sizes the text so that its data plus the html item's data total exactly
  // kMaxClipboardContentBytes.
  text->data = QByteArray(kMaxClipboardContentBytes - html.size(), 'a');
  content.addItem(text);
  auto* markup = new TClipboardDataItemXml();
  markup->format = QStringLiteral("html");
  markup->data = html;
  content.addItem(markup);
  TMyMessage message;
  message.code = 6;
  content.serialize(message.data);
  QByteArray bytes;
  ASSERT_TRUE(message.serialize(bytes));
  // The serialized message is more than 16/9 times the content, so the limits below are checked
  // against the grown size and not the raw bytes.
  EXPECT_GT(bytes.size(), kMaxClipboardContentBytes * 16 / 9);
  EXPECT_LE(bytes.size(), kMaxClipboardMessageBytes);
  EXPECT_LE(bytes.size(), kMaxMessageItemBytes);
  // The encryption key is created for this check alone and removed at the end; a zero key fails
  // the test.
  const unsigned key = TMyEncryption::generateOpenSSLKey();
  ASSERT_NE(key, 0u);
  ASSERT_TRUE(TMyEncryptionQt::encryptData(key, bytes));
  // The encrypted bytes must still fit the viewer's message block.
  EXPECT_LE(bytes.size(), kMaxViewerMessageBytes);
  TMyEncryption::removeOpenSSLKey(key);
}

TEST(HostCommands, WordsAndBlocksAreBigEndian) {
  EXPECT_EQ(commandWord(9), QByteArray::fromHex("00000009"));
  // A block is the code word, the payload length word, and then the payload; an empty payload
  // gives a zero length and no further bytes.
  EXPECT_EQ(commandBlock(13, "ab"), QByteArray::fromHex("0000000d00000002") + "ab");
  EXPECT_EQ(commandBlock(2, QByteArray()), QByteArray::fromHex("0000000200000000"));
  // commandBlockHead gives the same 8 bytes that start commandBlock, so a head followed by its
  // payload equals the whole block.
  EXPECT_EQ(commandBlockHead(2, 300000) + QByteArray(300000, 'x'), commandBlock(2, QByteArray(300000, 'x')));
}

TEST(SplitFrame, ChunksHoldWholeRecords) {
  QByteArray twelve;
  // Each record is 10000 bytes in all, a 36-byte header and 9964 payload bytes filled with 'a'
  // through 'l', so that a misplaced chunk boundary shows in the data.
  for (int i = 0; i < 12; ++i) twelve += record(0, 10000 - kRecordHeaderBytes, char('a' + i));
  ASSERT_EQ(twelve.size(), 120000);

  struct Case {
    const char* name;
    QByteArray frame;
    QList<int> chunkSizes;
  };
  const QByteArray header0 = record(15, 0);
  // The twelve records come out five, five and two per chunk. The other cases keep malformed tails
  // inside the last chunk rather than dropping them: a negative length counts as no payload (36 +
  // 40), a payload cut off at 60 bytes stays, and 10 stray bytes after a record join it (40 + 10).
  const QList<Case> cases = {
      {"twelve records of 10000 bytes: five, five and two", twelve, {50000, 50000, 20000}},
      {"one small record", record(10, 100), {136}},
      {"headers without payload (video records)", header0 + header0 + header0, {108}},
      {"negative payload length", record(11, -4) + record(0, 4), {36 + 40}},
      {"payload running past the frame keeps what is there", record(0, 50).left(60), {60}},
      {"a short header at the end", record(0, 4) + QByteArray(10, 'z'), {50}},
      {"empty", QByteArray(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QList<QByteArray> chunks = splitFrame(c.frame);
    QList<int> sizes;
    QByteArray joined;
    for (const QByteArray& chunk : chunks) {
      sizes.append(int(chunk.size()));
      joined += chunk;
    }
    EXPECT_EQ(sizes, c.chunkSizes);
    // Joining the chunks must give back the frame byte for byte.
    EXPECT_EQ(joined, c.frame);
  }
}

TEST(FilterEvents, ViewOnlyDropsInjectionAndKeepsTheRest) {
  const QByteArray move = event(1);
  const QByteArray key = event(2);
  const QByteArray wheel = event(6);
  const QByteArray cad = event(8);
  const QByteArray text = event(13);
  const QByteArray refresh = event(3);
  // Events of types 1, 2, 6, 8 and 13 are dropped in view-only mode, while 3 and 7 are kept; the
  // flags event carries 0x41.
  const QByteArray flags = event(7, 0x41);
  const QByteArray all = move + key + wheel + cad + text + refresh + flags;

  struct Case {
    const char* name;
    bool viewOnly;
    QByteArray input;
    QByteArray output;
    unsigned flags;
    int ctrlAltDel;
  };
  // In view-only mode the flags become 0x01, so the 0x40 bit is cleared. A type-8 event is still
  // counted as a request even though it is dropped.
  const QList<Case> cases = {
      {"full control passes everything", false, all, all, 0x41, 1},
      {"view only keeps the refresh and the flags, without the lock", true, all, refresh + flags, 0x01, 1},
      {"a partial record is dropped", false, move + key + QByteArray(5, 'x'), move + key, 0xAA, 0},
      {"nothing", true, QByteArray(), QByteArray(), 0xAA, 0},
      {"an unknown type passes even view only", true, event(40) + event(-1), event(40) + event(-1), 0xAA, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The word starts at 0xAA. Cases with no flags event expect 0xAA back, so only a passing
    // type-7 event writes it.
    unsigned word = 0xAA;
    const TEventFilterResult result = filterEvents(c.input, c.viewOnly, word);
    EXPECT_EQ(result.events, c.output);
    EXPECT_EQ(word, c.flags);
    EXPECT_EQ(result.ctrlAltDelRequests, c.ctrlAltDel);
  }
}
