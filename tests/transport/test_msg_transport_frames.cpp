// Records and frame bodies of the framed transport as plain bytes: layout, pieces, truncation, bad lengths.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QtEndian>

#include <vector>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "tests/common/test_support.h"
#include "transport/msg_transport.h"

namespace {

using Status = TMsgTransportThread::TFrameStatus;

struct TRecord {
  int code;
  QByteArray payload;
};

// Builds a record by hand with any length field, including ones writeMessage never writes: a
// 4-byte little-endian code, an 8-byte little-endian length, then the payload appended whatever
// the length says. For example, (1, -1, "abc") gives 15 bytes.
QByteArray recordBytes(int code, qint64 length, const QByteArray& payload) {
  // Leaving the bytes uninitialized is fine because the two writes below cover all 12 header bytes
  // (4 + 8).
  QByteArray bytes(12, Qt::Uninitialized);
  qToLittleEndian<qint32>(code, bytes.data());
  qToLittleEndian<qint64>(length, bytes.data() + 4);
  return bytes + payload;
}

QByteArray streamOf(const std::vector<TRecord>& records) {
  QByteArray buffer;
  // Iterating by copy makes &r.payload point at a mutable local rather than at an element of the
  // const vector.
  for (auto r : records) TMsgTransportThread::writeMessage(r.code, &r.payload, buffer);
  return buffer;
}

// Calls readMessage until it returns false. Whatever is left in buffer is a partial or refused
// record, which the callers then inspect.
std::vector<TRecord> drain(QByteArray& buffer) {
  std::vector<TRecord> out;
  int code = 0;
  QByteArray payload;
  while (TMsgTransportThread::readMessage(code, payload, buffer)) out.push_back({code, payload});
  return out;
}

// Registers a 32-byte key made of one repeated byte and returns its handle for encodeFrameBody and
// decodeFrameBody. Different fill bytes give different keys, as the wrong-key case relies on.
unsigned registeredKey(char fill) {
  return TMyEncryption::addOpenSSLKey(std::vector<unsigned char>(32, static_cast<unsigned char>(fill)));
}

// Covers a negative code, an empty payload, a payload longer than 255 bytes and a single NUL byte.
// As a stream that is 4 × 12 header bytes plus 5 + 0 + 300 + 1 payload bytes, 354 in all.
const std::vector<TRecord> kSample = {{7, "hello"}, {-3, ""}, {150, QByteArray(300, 'x')}, {0, QByteArray(1, '\0')}};

TEST(MsgTransportRecords, LayoutIsLittleEndianCodeThenLengthThenBytes) {
  QByteArray payload("ab");
  QByteArray buffer;
  // A code with four distinct bytes makes the byte order visible: 04030201 is little-endian, then
  // length 2 as eight little-endian bytes, then "ab".
  TMsgTransportThread::writeMessage(0x01020304, &payload, buffer);
  EXPECT_EQ(buffer.toHex(), QByteArray("04030201" "0200000000000000" "6162"));

  QByteArray empty;
  // A null payload pointer writes a record with an empty payload, which reads back as empty.
  TMsgTransportThread::writeMessage(5, nullptr, empty);
  TMsgTransportThread::writeMessage(6, &payload, empty);
  const auto records = drain(empty);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].code, 5);
  EXPECT_TRUE(records[0].payload.isEmpty());
  EXPECT_EQ(records[1].payload, payload);
}

TEST(MsgTransportRecords, PartialRecordStaysBuffered) {
  QByteArray buffer = streamOf(kSample);
  // Eleven bytes are one short of the 12-byte header, so not even the length can be read.
  QByteArray eleven = buffer.left(11);
  int code = 99;
  QByteArray payload("stale");
  // On failure the payload is cleared (no "stale" left) and the buffer keeps all 11 bytes.
  EXPECT_FALSE(TMsgTransportThread::readMessage(code, payload, eleven));
  EXPECT_TRUE(payload.isEmpty());
  EXPECT_EQ(eleven.size(), 11);

  // 17 bytes are the first record ("hello"), 12 more are the whole empty second record, and 1 byte
  // starts the third header. After one read, bytes 17 to 29 must remain.
  QByteArray firstAndPart = buffer.left(12 + 5 + 13);
  ASSERT_TRUE(TMsgTransportThread::readMessage(code, payload, firstAndPart));
  EXPECT_EQ(code, 7);
  EXPECT_EQ(payload, "hello");
  EXPECT_EQ(firstAndPart, buffer.mid(17, 13));
}

TEST(MsgTransportRecords, StreamCutAnywhereGivesTheSameRecords) {
  const QByteArray whole = streamOf(kSample);
  // For every split the helper yields, drains the first part, then appends the rest and drains
  // again. The records must come out the same and nothing may be left over.
  testsupport::forEachSplit(whole, [&](const QByteArray& a, const QByteArray& b) {
    QByteArray buffer = a;
    auto got = drain(buffer);
    buffer.append(b);
    for (auto& r : drain(buffer)) got.push_back(r);
    EXPECT_TRUE(buffer.isEmpty());
    ASSERT_EQ(got.size(), kSample.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].code, kSample[i].code);
      EXPECT_EQ(got[i].payload, kSample[i].payload);
    }
  });
}

TEST(MsgTransportRecords, NegativeLengthIsNeverTaken) {
  QByteArray buffer = recordBytes(1, -1, "abc");
  const QByteArray before = buffer;
  int code = 0;
  QByteArray payload;
  EXPECT_FALSE(TMsgTransportThread::readMessage(code, payload, buffer));
  // A negative length is neither consumed nor skipped: the buffer stays byte for byte as it was.
  EXPECT_EQ(buffer, before);
}

TEST(MsgTransportRecords, CheckRecordsAcceptsOnlyWholeRecords) {
  const QByteArray whole = streamOf(kSample);
  EXPECT_TRUE(TMsgTransportThread::checkRecords(whole));
  EXPECT_TRUE(TMsgTransportThread::checkRecords(QByteArray()));
  std::vector<qsizetype> boundaries = {0};
  // Record ends of kSample: 0, 17, 29, 341, 354. A prefix passes checkRecords exactly when its
  // size is one of these.
  for (const auto& r : kSample) boundaries.push_back(boundaries.back() + 12 + r.payload.size());
  testsupport::forEachTruncation(whole, [&](const QByteArray& prefix) {
    const bool atBoundary = std::find(boundaries.begin(), boundaries.end(), prefix.size()) != boundaries.end();
    EXPECT_EQ(TMsgTransportThread::checkRecords(prefix), atBoundary) << prefix.size();
  });

  struct Case {
    const char* name;
    qint64 length;
  };
  // Each case is appended after a valid stream with a 3-byte payload. "past the end" claims 4
  // bytes where only 3 follow, and the last case is one over the cap.
  const Case kCases[] = {{"negative", -1},         {"most negative", std::numeric_limits<qint64>::min()},
                         {"past the end", 4},      {"2^62", qint64(1) << 62},
                         {"over the cap", TMsgTransportThread::kMaxRecordPayloadBytes + 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(TMsgTransportThread::checkRecords(whole + recordBytes(1, c.length, "abc")));
  }
}

TEST(MsgTransportRecords, BatchTakesWholeRecordsUpToTheLimit) {
  const QByteArray a = recordBytes(1, 8, "12345678");  // 20 bytes
  const QByteArray b = recordBytes(3, 8, "abcdefgh");  // 20 bytes
  const QByteArray big = recordBytes(2, 100, QByteArray(100, 'b'));  // 112 bytes
  struct Case {
    const char* name;
    QList<QByteArray> queue;
    qint64 limit;
    QByteArray batch;
    qsizetype left;
  };
  // Expected batches are whole records concatenated from the front. A first record over the limit
  // is taken alone (big, 112 > 50); otherwise a record that would pass the limit stops the batch.
  // For example a + b + a = 60 > 50 leaves one record. Later records are not pulled past a large
  // one, so order holds.
  const Case kCases[] = {
      {"empty", {}, 50, QByteArray(), 0},
      {"all fit", {a, b}, 40, a + b, 0},
      {"limit inside the third", {a, b, a}, 50, a + b, 1},
      {"a first record over the limit goes alone", {big, a}, 50, big, 1},
      {"stops before a large one", {a, big, b}, 50, a, 2},
      {"one record alone", {b}, 50, b, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QQueue<QByteArray> queue;
    for (const QByteArray& r : c.queue) queue.enqueue(r);
    EXPECT_EQ(TMsgTransportThread::takeBatch(queue, c.limit), c.batch);
    EXPECT_EQ(queue.size(), c.left);
  }
}

TEST(MsgTransportFrames, HeaderIsBigEndian) {
  // The frame header is an 8-byte big-endian length, unlike the little-endian record fields.
  EXPECT_EQ(TMsgTransportThread::encodeFrameHeader(1).toHex(), QByteArray("0000000000000001"));
  EXPECT_EQ(TMsgTransportThread::encodeFrameHeader(0).toHex(), QByteArray("0000000000000000"));
}

struct TCodec {
  const char* name;
  bool zstd;
  bool encrypted;
};
const TCodec kCodecs[] = {{"zlib", false, false}, {"zstd", true, false}, {"zlib+aes", false, true},
                          {"zstd+aes", true, true}};

TEST(MsgTransportFrames, BodiesRoundTripInEveryCodec) {
  const unsigned key = registeredKey('k');
  const QByteArray records = streamOf(kSample);
  for (const auto& c : kCodecs) {
    SCOPED_TRACE(c.name);
    // Handle 0 means no encryption in every call of these tests.
    const unsigned handle = c.encrypted ? key : 0;
    QByteArray body;
    ASSERT_EQ(TMsgTransportThread::encodeFrameBody(records, c.zstd, handle, body), Status::Ok);
    if (c.encrypted) {
      // An encrypted body begins with the program's version number as a little-endian int32. A
      // plain zstd body begins with the zstd frame magic.
      EXPECT_EQ(qFromLittleEndian<qint32>(body.constData()), GlobalConst::VersionNumber);
    } else if (c.zstd) {
      EXPECT_EQ(body.left(4).toHex(), QByteArray("28b52ffd"));
    } else {
      EXPECT_EQ(quint8(body[0]), 0x78);  // a bare zlib stream, no length prefix
    }
    QByteArray back;
    ASSERT_EQ(TMsgTransportThread::decodeFrameBody(body, c.zstd, handle, back), Status::Ok);
    EXPECT_EQ(back, records);
  }
}

// Without a key (our own processes on one machine) zlib bodies are packed fast: level 1, or stored blocks when
// the batch does not shrink. With a key they stay at the default level, byte for byte. The reader, our own
// frame decoder, takes every form unchanged.
TEST(MsgTransportFrames, ZlibLevelFollowsTheKey) {
  const unsigned key = registeredKey('k');
  QByteArray noise(1 << 20, Qt::Uninitialized);
  // One MiB of seeded random bytes, which deflate cannot shrink; the keyless case expects level 0
  // for it.
  QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
  QByteArray text;
  for (int i = 0; i < 20000; ++i) text += "<item n=\"" + QByteArray::number(i) + "\"/>";
  struct Case {
    const char* name;
    QByteArray records;
    unsigned key;
    int level;
  };
  // Expected levels: 0 for incompressible keyless data, 1 for compressible keyless data, and -1
  // (zlib's default) whenever a key is set. The packed body is compared byte for byte against
  // gzipCompress at that level.
  const Case kCases[] = {
      {"keyless, random chunk", streamOf({{110, noise}}), 0, 0},
      {"keyless, text", streamOf({{110, text}}), 0, 1},
      {"keyless, zeros", streamOf({{110, QByteArray(1 << 20, '\0')}}), 0, 1},
      {"keyed, random chunk", streamOf({{110, noise}}), key, -1},
      {"keyed, text", streamOf({{110, text}}), key, -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QByteArray body;
    ASSERT_EQ(TMsgTransportThread::encodeFrameBody(c.records, false, c.key, body), Status::Ok);
    QByteArray packed = body;
    if (c.key != 0) {
      // A keyed body is decrypted first so that the comparison sees the bare zlib bytes.
      ASSERT_TRUE(TMyEncryptionQt::decryptData(c.key, packed));
    }
    QByteArray expected;
    ASSERT_TRUE(TMyZLibCompressor::gzipCompress(c.records, expected, c.level));
    EXPECT_EQ(packed, expected);
    QByteArray back;
    ASSERT_EQ(TMsgTransportThread::decodeFrameBody(body, false, c.key, back), Status::Ok);
    EXPECT_EQ(back, c.records);
  }
}

TEST(MsgTransportFrames, BadBodiesAreRefusedWithTheirReason) {
  const unsigned key = registeredKey('k');
  const unsigned otherKey = registeredKey('o');
  const QByteArray records = streamOf(kSample);
  QByteArray zlibBody, zstdBody, sealed;
  ASSERT_EQ(TMsgTransportThread::encodeFrameBody(records, false, 0, zlibBody), Status::Ok);
  ASSERT_EQ(TMsgTransportThread::encodeFrameBody(records, true, 0, zstdBody), Status::Ok);
  ASSERT_EQ(TMsgTransportThread::encodeFrameBody(records, false, key, sealed), Status::Ok);
  QByteArray badRecords;
  // Encoding does not check the records, so a record with length -5 only shows up at decode as
  // BadRecords.
  ASSERT_EQ(TMsgTransportThread::encodeFrameBody(records + recordBytes(1, -5, ""), false, 0, badRecords), Status::Ok);

  struct Case {
    const char* name;
    QByteArray body;
    bool zstd;
    unsigned key;
    Status expected;
  };
  // A wrong key still passes the padding check about once in 256 tries; the inflate behind it then fails.
  {
    QByteArray out("stale");
    // Checks only "not Ok", because the failure can come from either the decrypt step or the
    // inflate step.
    EXPECT_NE(TMsgTransportThread::decodeFrameBody(sealed, false, otherKey, out), Status::Ok);
    EXPECT_TRUE(out.isEmpty());
  }
  // chopped(1) leaves a partial cipher block; 0x7fffffff is a handle that was never registered;
  // "abc" is shorter than any block header.
  const Case kCases[] = {
      {"ciphertext cut off a block", sealed.chopped(1), false, key, Status::CryptoFailed},
      {"unregistered handle", sealed, false, 0x7fffffff, Status::CryptoFailed},
      {"shorter than a block header", QByteArray("abc"), false, key, Status::CryptoFailed},
      {"zlib read as zstd", zlibBody, true, 0, Status::CompressionFailed},
      {"zstd read as zlib", zstdBody, false, 0, Status::CompressionFailed},
      {"garbage", QByteArray("not a compressed stream"), false, 0, Status::CompressionFailed},
      {"negative record length", badRecords, false, 0, Status::BadRecords},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QByteArray out("stale");
    EXPECT_EQ(TMsgTransportThread::decodeFrameBody(c.body, c.zstd, c.key, out), c.expected);
    EXPECT_TRUE(out.isEmpty());
  }
}

TEST(MsgTransportFrames, TruncatedBodiesNeverDecode) {
  const unsigned key = registeredKey('k');
  const QByteArray records = streamOf(kSample);
  for (const auto& c : kCodecs) {
    SCOPED_TRACE(c.name);
    QByteArray body;
    ASSERT_EQ(TMsgTransportThread::encodeFrameBody(records, c.zstd, c.encrypted ? key : 0, body), Status::Ok);
    // Every prefix the helper yields, in every codec, must fail to decode; none may pass as a
    // shorter valid body.
    testsupport::forEachTruncation(body, [&](const QByteArray& prefix) {
      QByteArray out;
      EXPECT_NE(TMsgTransportThread::decodeFrameBody(prefix, c.zstd, c.encrypted ? key : 0, out), Status::Ok)
          << prefix.size();
    });
  }
}

TEST(MsgTransportFrames, UnregisteredKeyFailsToEncrypt) {
  QByteArray body;
  // A non-zero handle that was never registered makes encryption fail, not fall back to plain
  // zlib.
  EXPECT_EQ(TMsgTransportThread::encodeFrameBody(streamOf(kSample), false, 0x7ffffffe, body), Status::CryptoFailed);
}

}  // namespace
