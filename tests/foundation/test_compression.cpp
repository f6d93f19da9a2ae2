#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>
#include <zstd.h>

#include <QRandomGenerator>

#include "foundation/compression.h"
#include "tests/common/test_support.h"

namespace {

QByteArray sampleText() {
  QByteArray text;
  for (int i = 0; i < 400; ++i) text += "line " + QByteArray::number(i) + " of a fairly repetitive record\n";
  return text;
}

QByteArray randomBytes(qsizetype size, quint32 seed) {
  QRandomGenerator random(seed);
  QByteArray out(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) out[i] = static_cast<char>(random.bounded(256));
  return out;
}

std::vector<unsigned char> toVector(const QByteArray& a) { return std::vector<unsigned char>(a.begin(), a.end()); }

long peakRssKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A valid zlib stream of `mebibytes` MiB plus `extra` bytes of zeros, built cheaply: after a full flush the
// compressor forgets its history, so every further MiB of zeros compresses to the same bytes and can simply be
// repeated; the trailer's checksum is then recomputed for the whole content.
QByteArray zlibZeros(int mebibytes, int extra = 0) {
  const std::vector<unsigned char> zeros(1 << 20, 0);
  z_stream zs{};
  EXPECT_EQ(deflateInit(&zs, 9), Z_OK);
  auto deflateOnce = [&](int flush, uInt inputSize) {
    std::vector<unsigned char> out(deflateBound(&zs, 1 << 20) + 64);
    zs.next_in = const_cast<unsigned char*>(zeros.data());
    zs.avail_in = inputSize;
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_NE(deflate(&zs, flush), Z_STREAM_ERROR);
    return QByteArray(reinterpret_cast<const char*>(out.data()), static_cast<qsizetype>(out.size() - zs.avail_out));
  };
  const QByteArray first = deflateOnce(Z_FULL_FLUSH, 1 << 20);  // carries the 2-byte header
  const QByteArray repeated = deflateOnce(Z_FULL_FLUSH, 1 << 20);
  const QByteArray finish = deflateOnce(Z_FINISH, static_cast<uInt>(extra));
  deflateEnd(&zs);
  QByteArray stream = first;
  for (int i = 2; i <= mebibytes; ++i) stream += repeated;
  stream += finish.left(finish.size() - 4);
  const uLong adlerMiB = adler32(adler32(0L, Z_NULL, 0), zeros.data(), static_cast<uInt>(zeros.size()));
  uLong adler = adler32(0L, Z_NULL, 0);
  for (int i = 0; i < mebibytes; ++i) adler = adler32_combine(adler, adlerMiB, 1 << 20);
  adler = adler32(adler, zeros.data(), static_cast<uInt>(extra));
  for (int shift = 24; shift >= 0; shift -= 8) stream += static_cast<char>((adler >> shift) & 0xFF);
  return stream;
}

// One zstd frame of `size` zero bytes, compressed a MiB at a time.
QByteArray zstdZeros(qint64 size) {
  const std::vector<unsigned char> zeros(1 << 20, 0);
  ZSTD_CCtx* ctx = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(ctx, ZSTD_c_compressionLevel, 1);
  std::vector<unsigned char> buffer(ZSTD_CStreamOutSize());
  QByteArray frame;
  for (qint64 done = 0;;) {
    const size_t piece = static_cast<size_t>(std::min<qint64>(size - done, 1 << 20));
    done += static_cast<qint64>(piece);
    const ZSTD_EndDirective directive = done == size ? ZSTD_e_end : ZSTD_e_continue;
    ZSTD_inBuffer in{zeros.data(), piece, 0};
    for (;;) {
      ZSTD_outBuffer out{buffer.data(), buffer.size(), 0};
      const size_t remaining = ZSTD_compressStream2(ctx, &out, &in, directive);
      EXPECT_FALSE(ZSTD_isError(remaining));
      frame.append(reinterpret_cast<const char*>(buffer.data()), static_cast<qsizetype>(out.pos));
      if (ZSTD_isError(remaining)) break;
      if (directive == ZSTD_e_end ? remaining == 0 : in.pos == in.size) break;
    }
    if (done == size) break;
  }
  ZSTD_freeCCtx(ctx);
  return frame;
}

// --- zlib ---

TEST(ZlibCompression, RoundTripsAtEveryLevel) {
  const QByteArray inputs[] = {QByteArray("x"), sampleText(), randomBytes(200000, 7), QByteArray(3 << 20, 'z')};
  for (const QByteArray& input : inputs) {
    for (int level = -1; level <= 9; ++level) {
      SCOPED_TRACE(testing::Message() << "size " << input.size() << " level " << level);
      QByteArray compressed;
      ASSERT_TRUE(TMyZLibCompressor::gzipCompress(input, compressed, level));
      EXPECT_EQ(static_cast<unsigned char>(compressed.at(0)), 0x78);  // plain zlib header, no length prefix
      QByteArray restored;
      ASSERT_TRUE(TMyZLibCompressor::gzipDecompress(compressed, restored));
      EXPECT_EQ(restored, input);
    }
  }
}

TEST(ZlibCompression, IsAPlainZlibStream) {
  QByteArray compressed;
  ASSERT_TRUE(TMyZLibCompressor::gzipCompress(sampleText(), compressed));
  QByteArray inflated(sampleText().size(), Qt::Uninitialized);
  uLongf size = static_cast<uLongf>(inflated.size());
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                       reinterpret_cast<const Bytef*>(compressed.constData()), static_cast<uLong>(compressed.size())),
            Z_OK);
  EXPECT_EQ(inflated.left(static_cast<qsizetype>(size)), sampleText());
}

// The fast form between our own processes: level 1 where a sample shrinks, stored blocks where it does not, and
// in both cases a zlib stream that a plain inflater (the reader at the other end) restores.
TEST(ZlibCompression, FastFormPicksLevelOneOrStoredAndStaysPlainZlib) {
  struct Case {
    const char* name;
    QByteArray input;
    int expectedLevel;
  };
  const Case kCases[] = {
      {"text", sampleText(), 1},
      {"zeros, several MiB", QByteArray(3 << 20, '\0'), 1},
      {"random, one MiB", randomBytes(1 << 20, 3), 0},
      {"random, smaller than the sample", randomBytes(5000, 4), 0},
      {"one byte", QByteArray("x"), 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QByteArray fast;
    ASSERT_TRUE(TMyZLibCompressor::gzipCompressFast(c.input, fast));
    QByteArray reference;
    ASSERT_TRUE(TMyZLibCompressor::gzipCompress(c.input, reference, c.expectedLevel));
    EXPECT_EQ(fast, reference);
    QByteArray inflated(c.input.size(), Qt::Uninitialized);
    uLongf size = static_cast<uLongf>(inflated.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                         reinterpret_cast<const Bytef*>(fast.constData()), static_cast<uLong>(fast.size())),
              Z_OK);
    EXPECT_EQ(inflated.left(static_cast<qsizetype>(size)), c.input);
    QByteArray restored;
    ASSERT_TRUE(TMyZLibCompressor::gzipDecompress(fast, restored));
    EXPECT_EQ(restored, c.input);
  }
}

// The default level is what peers on the network have always read: byte for byte zlib's own compress2.
TEST(ZlibCompression, DefaultLevelIsZlibsOwnStream) {
  for (const QByteArray& input : {sampleText(), randomBytes(300000, 9)}) {
    uLongf size = compressBound(static_cast<uLong>(input.size()));
    QByteArray expected(static_cast<qsizetype>(size), Qt::Uninitialized);
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(expected.data()), &size,
                        reinterpret_cast<const Bytef*>(input.constData()), static_cast<uLong>(input.size()),
                        Z_DEFAULT_COMPRESSION),
              Z_OK);
    expected.truncate(static_cast<qsizetype>(size));
    QByteArray compressed;
    ASSERT_TRUE(TMyZLibCompressor::gzipCompress(input, compressed));
    EXPECT_EQ(compressed, expected);
  }
}

TEST(ZlibCompression, EmptyAndNullInputs) {
  QByteArray out = "stale";
  EXPECT_TRUE(TMyZLibCompressor::gzipCompress(QByteArray(""), out));
  EXPECT_TRUE(out.isEmpty());
  QByteArray restored = "stale";
  EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(out, restored));
  EXPECT_TRUE(restored.isEmpty());
  restored = "stale";
  EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(QByteArray(), restored));
  EXPECT_TRUE(restored.isEmpty());
}

TEST(ZlibCompression, StreamOfNothingIsAFailure) {
  const QByteArray emptyStream = QByteArray::fromHex("789c030000000001");
  QByteArray out = "stale";
  EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(emptyStream, out));
  EXPECT_TRUE(out.isEmpty());
}

TEST(ZlibCompression, EveryTruncationFails) {
  QByteArray compressed;
  ASSERT_TRUE(TMyZLibCompressor::gzipCompress(sampleText(), compressed));
  testsupport::forEachTruncation(compressed, [](const QByteArray& cut) {
    QByteArray out = "stale";
    EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(cut, out)) << "length " << cut.size();
    EXPECT_TRUE(out.isEmpty());
  });
}

TEST(ZlibCompression, DamagedStreamsNeverYieldWrongData) {
  const QByteArray input = sampleText();
  QByteArray compressed;
  ASSERT_TRUE(TMyZLibCompressor::gzipCompress(input, compressed));
  for (qsizetype i = 0; i < compressed.size(); ++i) {
    for (unsigned char mask : {0x01, 0x80, 0xFF}) {
      QByteArray damaged = compressed;
      damaged[i] = static_cast<char>(damaged[i] ^ mask);
      QByteArray out;
      if (TMyZLibCompressor::gzipDecompress(damaged, out)) {
        EXPECT_EQ(out, input) << "byte " << i;  // only a change zlib ignores may pass
      } else {
        EXPECT_TRUE(out.isEmpty());
      }
    }
  }
  QByteArray out;
  EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(randomBytes(1000, 3), out));
  EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(QByteArray("\x78\x9c", 2), out));
}

TEST(ZlibCompression, OutputCapIsExact) {
  const QByteArray input(100000, 'a');
  QByteArray compressed;
  ASSERT_TRUE(TMyZLibCompressor::gzipCompress(input, compressed));
  QByteArray out;
  ASSERT_TRUE(TMyZLibCompressor::gzipDecompress(compressed, out, input.size()));
  EXPECT_EQ(out, input);
  EXPECT_LE(out.capacity(), input.size());  // never reserves past the cap
  EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(compressed, out, input.size() - 1));
  EXPECT_TRUE(out.isEmpty());
}

TEST(ZlibCompression, BombStopsAtTheCap) {
  QByteArray out;
  ASSERT_TRUE(TMyZLibCompressor::gzipDecompress(zlibZeros(4, 5), out));  // the construction is a valid stream
  EXPECT_EQ(out, QByteArray((4 << 20) + 5, '\0'));
  out.clear();
  out.squeeze();

  const QByteArray bomb = zlibZeros(1024);  // about 1 MiB that inflates to 1 GiB
  const long before = peakRssKiB();
  EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(bomb, out, 1 << 20));
  EXPECT_TRUE(out.isEmpty());
  EXPECT_LT(peakRssKiB() - before, 64 * 1024);
}

TEST(ZlibCompression, DefaultCapRefusesOneBytePastIt) {
  const int mebibytes = static_cast<int>(kMaxDecompressedBytes >> 20);
  QByteArray out;
  ASSERT_TRUE(TMyZLibCompressor::gzipDecompress(zlibZeros(mebibytes), out));
  EXPECT_EQ(out.size(), kMaxDecompressedBytes);
  out = QByteArray();
  EXPECT_FALSE(TMyZLibCompressor::gzipDecompress(zlibZeros(mebibytes, 1), out));
  EXPECT_TRUE(out.isEmpty());
}

// --- zstd ---

TEST(ZstdCompression, RoundTripsAtSeveralLevels) {
  const QByteArray inputs[] = {QByteArray(), QByteArray("x"), sampleText(), randomBytes(300000, 11),
                               QByteArray(3 << 20, 'z')};
  for (const QByteArray& input : inputs) {
    for (int level : {1, 3, 19, -5}) {
      SCOPED_TRACE(testing::Message() << "size " << input.size() << " level " << level);
      const QByteArray frame = TZstdCompressionQt::compressData(input, level);
      ASSERT_FALSE(frame.isEmpty());  // even empty content makes a frame
      EXPECT_EQ(frame.left(4), QByteArray::fromHex("28b52ffd"));
      QByteArray restored = "stale";
      ASSERT_TRUE(TZstdCompressionQt::decompressData(frame, restored));
      EXPECT_EQ(restored, input);

      const std::vector<unsigned char> vectorFrame = TZstdCompression::compressData(toVector(input), level);
      std::vector<unsigned char> vectorOut = {1, 2, 3};
      ASSERT_TRUE(TZstdCompression::decompressData(vectorFrame, vectorOut));
      EXPECT_EQ(vectorOut, toVector(input));
    }
  }
}

// Frames toward viewers keep their bytes: the byte-array form makes exactly the frame of the byte-vector form.
TEST(ZstdCompression, ByteArrayFormMakesTheVectorFormsFrame) {
  for (const QByteArray& input : {QByteArray(), QByteArray("x"), sampleText(), randomBytes(1 << 20, 21),
                                  QByteArray(3 << 20, 'z') + randomBytes(300000, 22)}) {
    SCOPED_TRACE(input.size());
    for (const int level : {3, 1}) {
      const std::vector<unsigned char> expected = TZstdCompression::compressData(toVector(input), level);
      ASSERT_FALSE(expected.empty());
      EXPECT_TRUE(toVector(TZstdCompressionQt::compressData(input, level)) == expected) << "level " << level;
    }
  }
}

TEST(ZstdCompression, StandardFrameReadableByTheLibrary) {
  const QByteArray frame = TZstdCompressionQt::compressData(sampleText());
  std::vector<char> out(sampleText().size() + 16);
  const size_t n = ZSTD_decompress(out.data(), out.size(), frame.constData(), static_cast<size_t>(frame.size()));
  ASSERT_FALSE(ZSTD_isError(n));
  EXPECT_EQ(QByteArray(out.data(), static_cast<qsizetype>(n)), sampleText());
}

TEST(ZstdCompression, EveryTruncationFailsAndLeavesOutputUntouched) {
  const QByteArray frame = TZstdCompressionQt::compressData(sampleText());
  testsupport::forEachTruncation(frame, [](const QByteArray& cut) {
    QByteArray out = "untouched";
    EXPECT_FALSE(TZstdCompressionQt::decompressData(cut, out)) << "length " << cut.size();
    EXPECT_EQ(out, "untouched");
    std::vector<unsigned char> vectorOut;
    EXPECT_FALSE(TZstdCompression::decompressData(toVector(cut), vectorOut)) << "length " << cut.size();
  });
}

TEST(ZstdCompression, InputAfterTheFirstFrameIsIgnored) {
  const QByteArray first = TZstdCompressionQt::compressData("first");
  const QByteArray second = TZstdCompressionQt::compressData("second");
  QByteArray out;
  ASSERT_TRUE(TZstdCompressionQt::decompressData(first + second, out));
  EXPECT_EQ(out, "first");
  ASSERT_TRUE(TZstdCompressionQt::decompressData(first + "trailing junk", out));
  EXPECT_EQ(out, "first");
}

TEST(ZstdCompression, DamagedFramesFailOrStayBounded) {
  const QByteArray input = sampleText();
  const QByteArray frame = TZstdCompressionQt::compressData(input);
  for (qsizetype i = 0; i < frame.size(); ++i) {
    QByteArray damaged = frame;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    QByteArray out = "untouched";
    // Frames carry no checksum, so a changed literal may decode to changed text; it must still end cleanly.
    if (TZstdCompressionQt::decompressData(damaged, out, 1 << 20)) {
      EXPECT_LE(out.size(), 1 << 20);
    } else {
      EXPECT_EQ(out, "untouched");
    }
  }
  QByteArray out = "untouched";
  EXPECT_FALSE(TZstdCompressionQt::decompressData(randomBytes(1000, 5), out));
  EXPECT_FALSE(TZstdCompressionQt::decompressData(QByteArray(), out));
  EXPECT_FALSE(TZstdCompressionQt::decompressData(QByteArray::fromHex("28b52ffd"), out));
  EXPECT_EQ(out, "untouched");
}

TEST(ZstdCompression, OutputCapIsExact) {
  const QByteArray input(200000, 'b');
  const QByteArray frame = TZstdCompressionQt::compressData(input);
  QByteArray out;
  ASSERT_TRUE(TZstdCompressionQt::decompressData(frame, out, input.size()));
  EXPECT_EQ(out, input);
  EXPECT_LE(out.capacity(), input.size());
  out = "untouched";
  EXPECT_FALSE(TZstdCompressionQt::decompressData(frame, out, input.size() - 1));
  EXPECT_EQ(out, "untouched");
  std::vector<unsigned char> vectorOut;
  ASSERT_TRUE(TZstdCompression::decompressData(toVector(frame), vectorOut, input.size()));
  EXPECT_LE(vectorOut.capacity(), static_cast<size_t>(input.size()));
  EXPECT_FALSE(TZstdCompression::decompressData(toVector(frame), vectorOut, input.size() - 1));
  EXPECT_LE(vectorOut.size(), static_cast<size_t>(input.size() - 1));
}

TEST(ZstdCompression, BombStopsAtTheCap) {
  const QByteArray bomb = zstdZeros(qint64(1) << 30);  // a few KiB that decode to 1 GiB
  const long before = peakRssKiB();
  QByteArray out = "untouched";
  EXPECT_FALSE(TZstdCompressionQt::decompressData(bomb, out, 1 << 20));
  EXPECT_EQ(out, "untouched");
  std::vector<unsigned char> vectorOut;
  EXPECT_FALSE(TZstdCompression::decompressData(toVector(bomb), vectorOut, 1 << 20));
  EXPECT_LE(vectorOut.capacity(), static_cast<size_t>(1 << 20));
  EXPECT_LT(peakRssKiB() - before, 64 * 1024);
}

TEST(ZstdCompression, DefaultCapRefusesOneBytePastIt) {
  QByteArray out;
  ASSERT_TRUE(TZstdCompressionQt::decompressData(zstdZeros(kMaxDecompressedBytes), out));
  EXPECT_EQ(out.size(), kMaxDecompressedBytes);
  out = "untouched";
  EXPECT_FALSE(TZstdCompressionQt::decompressData(zstdZeros(kMaxDecompressedBytes + 1), out));
  EXPECT_EQ(out, "untouched");
}

}  // namespace
