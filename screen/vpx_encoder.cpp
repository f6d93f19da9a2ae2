/*
 * Encodes 32-bit screen frames with libvpx VP8 or VP9, converting only the areas that changed.
 * encode checks the frame and rebuilds the picture, active map and codec through createCodec when
 * the size changes, when fReinitialise is set or when no codec is running.
 * prepareImageAndActiveMap then widens the changed region to whole 16-pixel blocks, converts it
 * into the reused I420 picture and marks those blocks active. The codec's packets are appended to
 * the caller's buffer. prepareCodec can build the next codec ahead of time, and the public entries
 * share fLock, a recursive mutex, because they call each other while holding it.
 */
#include "screen/vpx_encoder.h"

#include <libyuv/convert.h>

#include <QtGlobal>

#include "screen/screen_frame.h"
#include "screen/stage_trace.h"

#include <algorithm>
#include <cstring>
#include <iostream>

namespace {

// The picture buffer is reused across frames; reserving up front avoids regrowing it for the first screens.
constexpr size_t kPictureReserve = size_t(1) << 20;
// Picture alignment and active-map cells are both 16 pixels, so a refreshed rectangle aligned to
// this covers whole map cells.
constexpr int kBlock = 16;

// Rounds up to a multiple of `to`, e.g. alignUp(1000, 16) = 1008.
int alignUp(int value, int to) { return (value + to - 1) / to * to; }
// Truncates toward zero, e.g. alignDown(35, 16) = 32, which is why callers clamp negatives to 0
// first.
int alignDown(int value, int to) { return value / to * to; }

void logCode(const char* message, long code) { std::cerr << message << code << std::endl; }

}  // namespace

TVpxEncoder::TVpxEncoder(bool vp9) : fVp9(vp9) { fPicture.reserve(kPictureReserve); }

TVpxEncoder::~TVpxEncoder() { uninitCodec(); }

bool TVpxEncoder::setQuality(unsigned level) {
  QMutexLocker locker(&fLock);
  // Only setVp8Quantisers reads this; e.g. 0 or 4 is stored as 2.
  fQuality = level >= 1 && level <= 3 ? level : kDefaultQuality;
  return true;
}

// A lower level gives lower quantisers, so a finer picture and more bytes; any value other than 1
// or 3 gets the middle range. Called only while initCodec builds fConfig.
void TVpxEncoder::setVp8Quantisers() {
  switch (fQuality) {
    case 1: fConfig.rc_min_quantizer = 5; fConfig.rc_max_quantizer = 18; break;
    case 3: fConfig.rc_min_quantizer = 20; fConfig.rc_max_quantizer = 45; break;
    default: fConfig.rc_min_quantizer = 10; fConfig.rc_max_quantizer = 30; break;
  }
}

unsigned TVpxEncoder::quality() {
  QMutexLocker locker(&fLock);
  return fQuality;
}

bool TVpxEncoder::uninitCodec() {
  QMutexLocker locker(&fLock);
  // Both flags are cleared before destroy, so even a failed destroy leaves the object marked as
  // having no codec.
  if (!fInitialised) return false;
  fInitialised = false;
  fPrepared = false;
  const vpx_codec_err_t result = vpx_codec_destroy(&fCodec);
  if (result != VPX_CODEC_OK) {
    logCode("vpx_codec_destroy failed: ", result);
    return false;
  }
  return true;
}

unsigned TVpxEncoder::encoderThreads() {
  bool ok = false;
  // An unset or non-numeric variable fails toUInt and gives kEncoderThreads; "8" gives 8, while
  // "0" or "65" gives 1.
  const unsigned chosen = qEnvironmentVariable(kThreadsVariable).toUInt(&ok);
  return ok && chosen >= 1 && chosen <= kMaxEncoderThreads ? chosen : kEncoderThreads;
}

bool TVpxEncoder::initCodec(TSize size) {
  QMutexLocker locker(&fLock);
  // A running codec is destroyed first; the recursive lock lets uninitCodec take fLock again. If
  // that destroy fails, nothing is rebuilt.
  if (fInitialised && !uninitCodec()) return false;
  fSize = size;
  vpx_codec_iface_t* iface = fVp9 ? vpx_codec_vp9_cx() : vpx_codec_vp8_cx();
  vpx_codec_err_t result = vpx_codec_enc_config_default(iface, &fConfig, 0);
  if (result != VPX_CODEC_OK) {
    logCode("vpx_codec_enc_config_default failed: ", result);
    return false;
  }
  // Timestamps and durations count microseconds, so encode's duration of kFrameDurationMs * 1000
  // is 80000 ticks.
  fConfig.g_timebase.num = 1;
  fConfig.g_timebase.den = 1000000;
  fConfig.g_w = unsigned(size.width);
  fConfig.g_h = unsigned(size.height);
  fConfig.g_pass = VPX_RC_ONE_PASS;
  // Equal minimum and maximum key-frame distances keep the codec from placing key frames of its
  // own for 10000 frames; key frames otherwise come from re-creating the codec.
  fConfig.kf_min_dist = 10000;
  fConfig.kf_max_dist = 10000;
  fConfig.g_threads = encoderThreads();
  // A threshold of 0 never lets rate control drop a frame.
  fConfig.rc_dropframe_thresh = 0;
  fConfig.rc_end_usage = VPX_VBR;
  fConfig.rc_undershoot_pct = 100;
  fConfig.rc_overshoot_pct = 15;
  fConfig.rc_target_bitrate = 1000;
  // VP9 uses fixed quantisers; only VP8 follows fQuality.
  if (fVp9) {
    fConfig.g_profile = 0;
    fConfig.rc_min_quantizer = 10;
    fConfig.rc_max_quantizer = 30;
    // Every encode call must return its frame: a look-ahead would hold screens back.
    fConfig.g_lag_in_frames = 0;
  } else {
    fConfig.g_profile = 2;
    setVp8Quantisers();
  }
  result = vpx_codec_enc_init(&fCodec, iface, &fConfig, 0);
  if (result != VPX_CODEC_OK) {
    logCode("vpx_codec_enc_init failed: ", result);
    return false;
  }
  // Set right after a successful init and before the controls, so a control failure below still
  // leaves a codec that uninitCodec will destroy.
  fInitialised = true;

  struct Control {
    int id;
    int value;
    const char* message;
  };
  static const Control kVp9Controls[] = {
      {VP8E_SET_CPUUSED, 6, "vpx_codec_control(VP8E_SET_CPUUSED) failed: "},
      {VP9E_SET_TUNE_CONTENT, VP9E_CONTENT_SCREEN, "vpx_codec_control(VP9E_SET_TUNE_CONTENT) failed: "},
      {VP9E_SET_NOISE_SENSITIVITY, 0, "vpx_codec_control(VP9E_SET_NOISE_SENSITIVITY) failed: "},
      {VP9E_SET_AQ_MODE, 3, "vpx_codec_control(VP9E_SET_AQ_MODE) failed: "},
  };
  static const Control kVp8Controls[] = {
      {VP8E_SET_CPUUSED, 16, "vpx_codec_control(VP8E_SET_CPUUSED) failed: "},
      {VP8E_SET_SCREEN_CONTENT_MODE, 1, "vpx_codec_control(VP8E_SET_SCREEN_CONTENT_MODE) failed: "},
      {VP8E_SET_NOISE_SENSITIVITY, 0, "vpx_codec_control(VP8E_SET_NOISE_SENSITIVITY) failed: "},
      {VP8E_SET_TOKEN_PARTITIONS, VP8_EIGHT_TOKENPARTITION, "vpx_codec_control(VP8E_SET_TOKEN_PARTITIONS) failed: "},
  };
  const Control* controls = fVp9 ? kVp9Controls : kVp8Controls;
  // Both tables hold exactly four entries; the first failing control ends with false while the
  // codec stays initialised.
  for (int i = 0; i < 4; ++i) {
    // The typed wrappers check each control's argument type; the ids here all take an int.
    result = vpx_codec_control_(&fCodec, controls[i].id, controls[i].value);
    if (result != VPX_CODEC_OK) {
      logCode(controls[i].message, result);
      return false;
    }
  }
  return true;
}

bool TVpxEncoder::createImage(TSize size, std::unique_ptr<vpx_image>* image, std::vector<unsigned char>& buffer) {
  // Rejected sizes return before the buffer or the image is touched.
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxSide || size.height > kMaxSide) return false;
  const int alignedWidth = alignUp(size.width, kBlock);
  const int alignedHeight = alignUp(size.height, kBlock);
  // Chroma is half width with its stride realigned to 16: for 1920 x 1080, luma is 1920 x 1088 =
  // 2088960 bytes and each chroma plane is 544 rows of 960 = 522240, so 3133440 bytes in all.
  const int chromaStride = alignUp(alignedWidth / 2, kBlock);
  // Sides are at most 16384, so every product below fits comfortably in size_t.
  const size_t lumaBytes = size_t(alignedWidth) * size_t(alignedHeight);
  const size_t chromaBytes = size_t(alignedHeight / 2) * size_t(chromaStride);
  // Every byte starts at 128, so areas never converted hold mid-grey luma and neutral chroma.
  buffer.assign(lumaBytes + 2 * chromaBytes, 128);

  auto descriptor = std::make_unique<vpx_image>();
  // Zeroing leaves every field not set below empty; the descriptor only points into `buffer`,
  // which must outlive it.
  std::memset(descriptor.get(), 0, sizeof(vpx_image));
  descriptor->fmt = VPX_IMG_FMT_YV12;
  descriptor->w = descriptor->d_w = unsigned(size.width);
  descriptor->h = descriptor->d_h = unsigned(size.height);
  descriptor->x_chroma_shift = 1;
  descriptor->y_chroma_shift = 1;
  descriptor->bps = 12;
  // The planes sit in one block in the order Y, U, V.
  descriptor->planes[VPX_PLANE_Y] = buffer.data();
  descriptor->planes[VPX_PLANE_U] = buffer.data() + lumaBytes;
  descriptor->planes[VPX_PLANE_V] = buffer.data() + lumaBytes + chromaBytes;
  descriptor->stride[VPX_PLANE_Y] = alignedWidth;
  descriptor->stride[VPX_PLANE_U] = chromaStride;
  descriptor->stride[VPX_PLANE_V] = chromaStride;
  *image = std::move(descriptor);
  return true;
}

bool TVpxEncoder::createCodec(TSize size) {
  // The picture is built first, so a too large size fails without touching the running codec; the
  // active map is resized before initCodec.
  if (!createImage(size, &fImage, fPicture)) return false;
  resizeActiveMap(size);
  if (!initCodec(size)) {
    std::cerr << "initCodec failed" << std::endl;
    return false;
  }
  return true;
}

bool TVpxEncoder::prepareCodec() {
  QMutexLocker locker(&fLock);
  // Runs only when a key frame is pending, a codec exists (so fSize is a real frame size) and no
  // prepared codec is already waiting.
  if (!fReinitialise || !fInitialised || fPrepared) return false;
  if (!createCodec(fSize)) return false;
  fPrepared = true;
  return true;
}

void TVpxEncoder::resizeActiveMap(TSize size) {
  // One byte per 16 x 16 block, row-major, with both sides rounded up: 1920 x 1080 gives 68 rows
  // of 120 columns, all inactive.
  fActiveMapBuffer.assign(size_t((size.height + kBlock - 1) / kBlock) * size_t((size.width + kBlock - 1) / kBlock), 0);
  fActiveMap.active_map = fActiveMapBuffer.data();
  fActiveMap.rows = unsigned((size.height + kBlock - 1) / kBlock);
  fActiveMap.cols = unsigned((size.width + kBlock - 1) / kBlock);
}

void TVpxEncoder::prepareImageAndActiveMap(unsigned char* data, TRect rect, int bytesPerPixel, bool full,
                                           TRegion& region) {
  QMutexLocker locker(&fLock);
  // There is nothing to fill before createImage has run.
  if (!fImage) return;
  const TRect frameRect(0, 0, int32_t(fImage->d_w), int32_t(fImage->d_h));
  TRegion refreshed;
  // A full refresh converts the whole frame, whatever `region` held.
  if (full) {
    refreshed.addRect(frameRect);
  } else {
    const int before = fVp9 ? kVp9MarginBefore : kVp8MarginBefore;
    const int after = fVp9 ? kVp9MarginAfter : kVp8MarginAfter;
    for (TRegion::Iterator it(region); !it.isAtEnd(); it.advance()) {
      const TRect r = it.rect();
      // Even coordinates first (chroma is subsampled by two), then whole blocks; the clip below keeps the
      // rounded-up edges inside the frame.
      int x1 = (r.left - before) & ~1;
      int y1 = (r.top - before) & ~1;
      int x2 = (r.right + after) & ~1;
      int y2 = (r.bottom + after) & ~1;
      // For VP8 (margins 3 and 4), a change at (37, 20)-(50, 30) becomes (34, 16)-(54, 34) once
      // made even, then (32, 16)-(64, 48) once aligned to blocks.
      x1 = std::max(0, alignDown(std::max(0, x1), kBlock));
      y1 = std::max(0, alignDown(std::max(0, y1), kBlock));
      x2 = alignUp(std::max(0, x2), kBlock);
      y2 = alignUp(std::max(0, y2), kBlock);
      TRect aligned(x1, y1, x2, y2);
      aligned.intersectWith(frameRect);
      refreshed.addRect(aligned);
    }
    // The union is clipped again, so the caller's `region` never reaches past the frame.
    refreshed.intersectWith(frameRect);
  }
  region = refreshed;

  const qint64 conversionStart = TStageTrace::nowUs();
  // Every block starts inactive each frame, so only the blocks refreshed now are marked changed.
  std::fill(fActiveMapBuffer.begin(), fActiveMapBuffer.end(), 0);
  const int lumaStride = fImage->stride[VPX_PLANE_Y];
  const int chromaStride = fImage->stride[VPX_PLANE_U];
  // Source rows are packed at the frame's width; rect starts at 0, so frame and picture
  // coordinates match.
  const int sourceStride = (rect.right - rect.left) * bytesPerPixel;
  for (TRegion::Iterator it(region); !it.isAtEnd(); it.advance()) {
    const TRect r = it.rect();
    if (r.isEmpty()) continue;
    // Chroma offsets halve both coordinates; the rectangles start on even coordinates (the whole
    // frame or block-aligned), so they land on the matching chroma sample.
    const int result = libyuv::ARGBToI420(
        TScreenFrame::dataAtPos(data, r.left, r.top, sourceStride, bytesPerPixel), sourceStride,
        fImage->planes[VPX_PLANE_Y] + ptrdiff_t(r.top) * lumaStride + r.left, lumaStride,
        fImage->planes[VPX_PLANE_U] + ptrdiff_t(r.top) * chromaStride / 2 + r.left / 2, chromaStride,
        fImage->planes[VPX_PLANE_V] + ptrdiff_t(r.top) * chromaStride / 2 + r.left / 2, chromaStride,
        r.right - r.left, r.bottom - r.top);
    // A failed conversion is only logged, and its blocks are still marked active.
    if (result != 0) logCode("libyuv::ARGBToI420 failed: ", result);
    // Marks every block the rectangle touches: (32, 16)-(64, 48) sets rows 1 and 2, columns 2 and
    // 3.
    for (int row = r.top / kBlock; row <= (r.bottom - 1) / kBlock; ++row)
      std::memset(fActiveMapBuffer.data() + size_t(row) * fActiveMap.cols + r.left / kBlock, 1,
                  size_t((r.right - 1) / kBlock - r.left / kBlock + 1));
  }
  // Covers conversion and map filling only; read back through lastConversionUs.
  fLastConversionUs = TStageTrace::nowUs() - conversionStart;
}

bool TVpxEncoder::encode(unsigned char* data, TRect rect, int bytesPerPixel, TRegion& region,
                         std::vector<unsigned char>& out, bool& keyFrame) {
  keyFrame = false;
  // Rejected input leaves keyFrame false and the codec untouched.
  if (rect.isEmpty() || !data) return false;
  // Wider spans could not be held by the 16-bit regions; other depths are not what the conversion reads.
  if (rect.left != 0 || rect.top != 0 || rect.right > kMaxSide || rect.bottom > kMaxSide || bytesPerPixel != 4)
    return false;
  QMutexLocker locker(&fLock);
  const TSize frameSize(rect.width(), rect.height());
  // A new screen size needs a new codec; that also restarts with a key frame.
  if (fInitialised && !(frameSize == fSize)) fReinitialise = true;
  // Captured before fReinitialise is cleared: a pending key frame means the whole picture is
  // converted.
  const bool full = fReinitialise;
  if (fReinitialise || !fInitialised) {
    fReinitialise = false;
    // A codec made ahead for this size is as new as one made here: its first frame is a key frame.
    const bool prepared = fPrepared && frameSize == fSize;
    fPrepared = false;
    if (!prepared && !createCodec(frameSize)) return false;
    // After re-creation the whole frame counts as changed, and the caller's region says so.
    region = TRegion(rect);
    keyFrame = true;
    fFramesSinceKey = 0;
    if (!fInitialised) {
      std::cerr << "VPX codec is not inited" << std::endl;
      return false;
    }
  }
  prepareImageAndActiveMap(data, rect, bytesPerPixel, full || keyFrame, region);

  // The map goes to the codec before each encode, so blocks outside the refreshed region are
  // skipped.
  vpx_codec_err_t result = vpx_codec_control(&fCodec, VP8E_SET_ACTIVEMAP, &fActiveMap);
  if (result != VPX_CODEC_OK) {
    logCode("vpx_codec_control(VP8E_SET_ACTIVEMAP) failed: ", result);
    return false;
  }
  // Frames are submitted at timestamp 0 with an 80000 µs duration under the real-time deadline; no
  // flag forces a key frame here.
  result = vpx_codec_encode(&fCodec, fImage.get(), 0, kFrameDurationMs * 1000, 0, VPX_DL_REALTIME);
  if (result != VPX_CODEC_OK) {
    logCode("vpx_codec_encode failed: ", result);
    return false;
  }
  vpx_codec_iter_t iter = nullptr;
  // Only compressed frame packets are kept, appended after whatever `out` already holds.
  while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(&fCodec, &iter)) {
    if (packet->kind != VPX_CODEC_CX_FRAME_PKT) continue;
    const auto* bytes = static_cast<const unsigned char*>(packet->data.frame.buf);
    out.insert(out.end(), bytes, bytes + packet->data.frame.sz);
  }
  fReinitialise = false;
  // Counts the key frame too, giving 1 right after re-creation.
  ++fFramesSinceKey;
  return true;
}
