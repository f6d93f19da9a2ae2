#pragma once
// zlib and zstd compression of byte buffers. Decompression is bounded: a small input that would inflate
// past the cap fails instead of exhausting memory.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <vector>

// Peers send compressed frames and records; no legitimate one inflates beyond this.
constexpr int64_t kMaxDecompressedBytes = int64_t(256) << 20;

class TMyZLibCompressor {
 public:
  // Plain zlib stream (RFC 1950) without Qt's length prefix; empty input gives empty output and true.
  static bool gzipCompress(const QByteArray& data, QByteArray& out, int level = -1);
  // The same format for links between our own processes, where speed matters more than size: level 1, or stored
  // blocks (level 0, still a zlib stream any inflater reads) when a sample of the input does not shrink.
  static bool gzipCompressFast(const QByteArray& data, QByteArray& out);
  // Whether `data` looks compressible: a few slices of it spread over its length, deflated at level 1, shrink by
  // at least kFastMinGainPercent. Small inputs are sampled whole.
  static bool looksCompressible(const QByteArray& data);
  static constexpr int kFastSampleSliceBytes = 4096;
  static constexpr int kFastSampleSlices = 4;
  static constexpr int kFastMinGainPercent = 5;
  // True only for a complete stream that inflates to at least one byte and at most `maxOut` bytes.
  static bool gzipDecompress(const QByteArray& data, QByteArray& out, int64_t maxOut = kMaxDecompressedBytes);
  // Asked before the output buffer grows to hold `total` bytes; false stops the inflation (the call then fails). Lets a
  // caller hold many concurrent inflations to one memory budget.
  using TGrowthCheck = std::function<bool(int64_t total)>;
  static bool gzipDecompress(const QByteArray& data, QByteArray& out, int64_t maxOut, const TGrowthCheck& mayGrow);
};

class TZstdCompression {
 public:
  // One complete zstd frame; empty vector on error. Empty input gives a valid empty frame.
  static std::vector<unsigned char> compressData(const std::vector<unsigned char>& data, int level = 3);
  // True when the first frame decoded completely within `maxOut` bytes.
  static bool decompressData(const std::vector<unsigned char>& data, std::vector<unsigned char>& out,
                             int64_t maxOut = kMaxDecompressedBytes);
};

class TZstdCompressionQt {
 public:
  static QByteArray compressData(const QByteArray& data, int level = 3);
  // Replaces `out` only on success.
  static bool decompressData(const QByteArray& data, QByteArray& out, int64_t maxOut = kMaxDecompressedBytes);
};
