#include "foundation/compression.h"

#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <memory>

namespace {

// Makes room for `extra` more bytes without ever reserving past `maxOut`: a container's own growth could
// otherwise allocate up to twice the cap. The caller has already checked size + extra <= maxOut.
template <typename Container>
void reserveBounded(Container& c, size_t extra, int64_t maxOut) {
  const size_t needed = static_cast<size_t>(c.size()) + extra;
  const size_t capacity = static_cast<size_t>(c.capacity());
  if (needed <= capacity) return;
  const size_t grown = std::max(needed, capacity * 2);
  c.reserve(static_cast<decltype(c.size())>(std::min(grown, static_cast<size_t>(maxOut))));
}

// Streams `input` through a zstd decoder into `sink`; false on error, truncation or output past `maxOut`.
template <typename Sink>
bool zstdDecode(const void* input, size_t inputSize, int64_t maxOut, Sink&& sink) {
  // One decoder per thread, reset for every frame: a fresh one costs its tables and window on every call.
  thread_local std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> ctx(ZSTD_createDCtx(), &ZSTD_freeDCtx);
  if (!ctx || ZSTD_isError(ZSTD_DCtx_reset(ctx.get(), ZSTD_reset_session_and_parameters))) return false;
  std::vector<unsigned char> buffer(ZSTD_DStreamOutSize());
  ZSTD_inBuffer in{input, inputSize, 0};
  int64_t total = 0;
  for (;;) {
    ZSTD_outBuffer out{buffer.data(), buffer.size(), 0};
    const size_t ret = ZSTD_decompressStream(ctx.get(), &out, &in);
    if (ZSTD_isError(ret)) return false;
    total += static_cast<int64_t>(out.pos);
    if (total > maxOut) return false;
    sink(buffer.data(), out.pos);
    if (ret == 0) return true;  // frame complete and flushed; anything after it is ignored
    // The decoder wants more input but there is none: the frame was cut short.
    if (in.pos == in.size && out.pos < out.size) return false;
  }
}

}  // namespace

bool TMyZLibCompressor::gzipCompress(const QByteArray& data, QByteArray& out, int level) {
  if (data.isEmpty()) {
    out.clear();
    return true;
  }
  if (level < -1 || level > 9) level = -1;
  // Straight into the output: compress2 gives the same stream qCompress would, without its length prefix to
  // cut off and the copy that costs.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  QByteArray result(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(result.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                static_cast<uLong>(data.size()), level) != Z_OK) {
    return false;
  }
  result.truncate(static_cast<qsizetype>(size));
  out.swap(result);
  return true;
}

bool TMyZLibCompressor::looksCompressible(const QByteArray& data) {
  const qsizetype whole = qsizetype(kFastSampleSliceBytes) * kFastSampleSlices;
  QByteArray sample;
  if (data.size() <= whole) {
    sample = data;
  } else {
    sample.reserve(whole);
    // Slices at the start and spread evenly after it: a batch is many records, each with its own header.
    const qsizetype step = (data.size() - kFastSampleSliceBytes) / (kFastSampleSlices - 1);
    for (int i = 0; i < kFastSampleSlices; ++i) sample.append(data.constData() + step * i, kFastSampleSliceBytes);
  }
  if (sample.isEmpty()) return false;
  uLongf size = compressBound(static_cast<uLong>(sample.size()));
  std::vector<Bytef> packed(size);
  if (compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(sample.constData()),
                static_cast<uLong>(sample.size()), 1) != Z_OK) {
    return true;  // no verdict: let the real pass decide
  }
  return int64_t(size) * 100 <= int64_t(sample.size()) * (100 - kFastMinGainPercent);
}

bool TMyZLibCompressor::gzipCompressFast(const QByteArray& data, QByteArray& out) {
  return gzipCompress(data, out, looksCompressible(data) ? 1 : 0);
}

bool TMyZLibCompressor::gzipDecompress(const QByteArray& data, QByteArray& out, int64_t maxOut) {
  return gzipDecompress(data, out, maxOut, TGrowthCheck());
}

bool TMyZLibCompressor::gzipDecompress(const QByteArray& data, QByteArray& out, int64_t maxOut,
                                       const TGrowthCheck& mayGrow) {
  out.clear();
  if (data.isEmpty()) return false;
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  zs.avail_in = static_cast<uInt>(data.size());
  std::vector<unsigned char> chunk(64 * 1024);
  // Room for about the input's size at once: frames of data that did not compress (stored blocks) inflate to
  // little more than they are, and then need no doubling and copying on the way.
  const int64_t guess = std::min<int64_t>(maxOut, int64_t(data.size()) + int64_t(data.size()) / 8 + int64_t(chunk.size()));
  if (!mayGrow || mayGrow(guess)) out.reserve(static_cast<qsizetype>(guess));
  int rc = Z_OK;
  while (rc == Z_OK) {
    zs.next_out = chunk.data();
    zs.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&zs, Z_NO_FLUSH);
    const size_t produced = chunk.size() - zs.avail_out;
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    if (static_cast<int64_t>(out.size()) + static_cast<int64_t>(produced) > maxOut) {
      rc = Z_MEM_ERROR;
      break;
    }
    if (mayGrow && static_cast<size_t>(out.size()) + produced > static_cast<size_t>(out.capacity())) {
      // The buffer is about to grow: the new capacity is what the memory costs.
      const int64_t grown = std::min<int64_t>(
          std::max<int64_t>(int64_t(out.size()) + int64_t(produced), int64_t(out.capacity()) * 2), maxOut);
      if (!mayGrow(grown)) {
        rc = Z_MEM_ERROR;
        break;
      }
    }
    reserveBounded(out, produced, maxOut);
    out.append(reinterpret_cast<const char*>(chunk.data()), static_cast<qsizetype>(produced));
    // Input used up while the output still had room: the stream was cut short.
    if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) rc = Z_DATA_ERROR;
  }
  inflateEnd(&zs);
  if (rc != Z_STREAM_END || out.isEmpty()) {
    out = QByteArray();
    return false;
  }
  return true;
}

std::vector<unsigned char> TZstdCompression::compressData(const std::vector<unsigned char>& data, int level) {
  std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> ctx(ZSTD_createCCtx(), &ZSTD_freeCCtx);
  if (!ctx) return {};
  if (level != 3 && ZSTD_isError(ZSTD_CCtx_setParameter(ctx.get(), ZSTD_c_compressionLevel, level))) return {};
  std::vector<unsigned char> result;
  std::vector<unsigned char> buffer(ZSTD_CStreamOutSize());
  ZSTD_inBuffer in{data.data(), data.size(), 0};
  while (in.pos < in.size) {
    ZSTD_outBuffer out{buffer.data(), buffer.size(), 0};
    if (ZSTD_isError(ZSTD_compressStream2(ctx.get(), &out, &in, ZSTD_e_continue))) return {};
    result.insert(result.end(), buffer.data(), buffer.data() + out.pos);
  }
  for (;;) {
    ZSTD_outBuffer out{buffer.data(), buffer.size(), 0};
    const size_t remaining = ZSTD_compressStream2(ctx.get(), &out, &in, ZSTD_e_end);
    if (ZSTD_isError(remaining)) return {};
    result.insert(result.end(), buffer.data(), buffer.data() + out.pos);
    if (remaining == 0) break;
  }
  return result;
}

bool TZstdCompression::decompressData(const std::vector<unsigned char>& data, std::vector<unsigned char>& out,
                                      int64_t maxOut) {
  out.clear();
  return zstdDecode(data.data(), data.size(), maxOut, [&out, maxOut](const unsigned char* p, size_t n) {
    reserveBounded(out, n, maxOut);
    out.insert(out.end(), p, p + n);
  });
}

QByteArray TZstdCompressionQt::compressData(const QByteArray& data, int level) {
  // The same calls as the byte-vector form, so the frame is the same byte for byte, but read from and written to
  // the arrays themselves: one output buffer, sized for the worst case up front. The encoder is kept per thread
  // and reset for every frame (a fresh one costs its tables on every call).
  thread_local std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> ctx(ZSTD_createCCtx(), &ZSTD_freeCCtx);
  if (!ctx || ZSTD_isError(ZSTD_CCtx_reset(ctx.get(), ZSTD_reset_session_and_parameters))) return {};
  if (ZSTD_isError(ZSTD_CCtx_setParameter(ctx.get(), ZSTD_c_compressionLevel, level))) return {};
  QByteArray result(static_cast<qsizetype>(ZSTD_compressBound(static_cast<size_t>(data.size())) +
                                           ZSTD_CStreamOutSize()),
                    Qt::Uninitialized);
  ZSTD_outBuffer out{result.data(), static_cast<size_t>(result.size()), 0};
  ZSTD_inBuffer in{data.constData(), static_cast<size_t>(data.size()), 0};
  while (in.pos < in.size) {
    if (ZSTD_isError(ZSTD_compressStream2(ctx.get(), &out, &in, ZSTD_e_continue))) return {};
  }
  for (;;) {
    const size_t remaining = ZSTD_compressStream2(ctx.get(), &out, &in, ZSTD_e_end);
    if (ZSTD_isError(remaining)) return {};
    if (remaining == 0) break;
    if (out.pos == out.size) return {};  // cannot happen within the bound; never loop on a full buffer
  }
  result.truncate(static_cast<qsizetype>(out.pos));
  return result;
}

bool TZstdCompressionQt::decompressData(const QByteArray& data, QByteArray& out, int64_t maxOut) {
  thread_local std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> ctx(ZSTD_createDCtx(), &ZSTD_freeDCtx);
  if (!ctx || ZSTD_isError(ZSTD_DCtx_reset(ctx.get(), ZSTD_reset_session_and_parameters))) return false;
  // Decoded straight into the result, which starts at about the input's size (what a frame of raw blocks needs)
  // and doubles when full, never past the cap; reserve before resize keeps its allocation exact.
  auto setSize = [](QByteArray& buffer, int64_t size) {
    buffer.reserve(static_cast<qsizetype>(size));
    buffer.resize(static_cast<qsizetype>(size));
  };
  QByteArray result;
  setSize(result, std::min<int64_t>(maxOut, int64_t(data.size()) + int64_t(data.size()) / 8 +
                                                int64_t(ZSTD_DStreamOutSize())));
  ZSTD_inBuffer in{data.constData(), static_cast<size_t>(data.size()), 0};
  size_t produced = 0;
  for (;;) {
    ZSTD_outBuffer dst{result.data(), static_cast<size_t>(result.size()), produced};
    const size_t consumed = in.pos;
    const size_t ret = ZSTD_decompressStream(ctx.get(), &dst, &in);
    if (ZSTD_isError(ret)) return false;
    const bool progress = in.pos != consumed || dst.pos != produced;
    produced = dst.pos;
    if (ret == 0) break;  // frame complete and flushed; anything after it is ignored
    if (dst.pos < dst.size) {
      // The decoder wants more input but there is none: the frame was cut short.
      if (in.pos == in.size || !progress) return false;
      continue;
    }
    if (int64_t(result.size()) >= maxOut) {
      // Full at the cap: the frame may still end here, or would need one byte more.
      char probe = 0;
      ZSTD_outBuffer one{&probe, 1, 0};
      const size_t last = ZSTD_decompressStream(ctx.get(), &one, &in);
      if (ZSTD_isError(last) || one.pos != 0 || last != 0) return false;
      break;
    }
    setSize(result, std::min<int64_t>(maxOut, int64_t(result.size()) * 2));
  }
  result.truncate(static_cast<qsizetype>(produced));
  out.swap(result);
  return true;
}
