#pragma once
// VP8 / VP9 encoding of the changed parts of a 32-bit screen buffer. Only the 16 x 16 blocks that cover the
// changed region (plus a margin) are colour-converted and marked active, so an unchanged screen costs almost
// nothing. Tuned for screen content and real time; quality levels 1 (best) to 3 (cheapest) pick the quantisers.
#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>
#include <vpx/vpx_image.h>

#include <QRecursiveMutex>
#include <memory>
#include <vector>

#include "foundation/geometry.h"

class TVpxEncoder {
 public:
  static constexpr unsigned kDefaultQuality = 2;
  // Each frame is submitted with this duration; the viewer paces itself, not the codec.
  static constexpr int64_t kFrameDurationMs = 80;
  // The codec's threads. One: its row workers wait for each other by spinning, so more threads cost several
  // times the CPU per frame and, side by side on the screen benchmark, made every scenario's p99 worse (only a
  // full-screen page's median gained) and every scenario far slower on a busy machine.
  static constexpr unsigned kEncoderThreads = 1;
  // The screen benchmark sets this variable to compare thread counts side by side; nothing else does. A value
  // outside 1..kMaxEncoderThreads is ignored.
  static constexpr const char* kThreadsVariable = "KELVANE_ENCODER_THREADS";
  // The codec's own ceiling on worker threads.
  static constexpr unsigned kMaxEncoderThreads = 64;
  static unsigned encoderThreads();
  // Largest frame side the encoder accepts: regions are 16-bit and no display is larger.
  static constexpr int kMaxSide = 16384;
  // Pixels around each changed rectangle that are refreshed too, so the codec's filters see consistent edges.
  static constexpr int kVp8MarginBefore = 3;
  static constexpr int kVp8MarginAfter = 4;
  static constexpr int kVp9MarginBefore = 8;
  static constexpr int kVp9MarginAfter = 9;

  explicit TVpxEncoder(bool vp9);
  virtual ~TVpxEncoder();
  TVpxEncoder(const TVpxEncoder&) = delete;
  TVpxEncoder& operator=(const TVpxEncoder&) = delete;

  // Takes effect when the codec is next created: the owner sets fReinitialise after it, so the new level starts
  // with a key frame. A level outside 1..3 is stored as the default. Always true.
  bool setQuality(unsigned level);
  unsigned quality();

  bool initCodec(TSize size);
  bool uninitCodec();

  // The I420 picture for `size`: luma rows of the size rounded up to 16, chroma rows of half that rounded up to
  // 16, every byte 128. False (and nothing changed) for an empty or too large size.
  static bool createImage(TSize size, std::unique_ptr<vpx_image>* image, std::vector<unsigned char>& buffer);

  // Widens and aligns `region`, converts it into the picture and marks its blocks active; `region` becomes the
  // area actually refreshed.
  void prepareImageAndActiveMap(unsigned char* data, TRect rect, int bytesPerPixel, bool full, TRegion& region);

  // Encodes one frame of `data` (rect's size, rows of rect.width x bytesPerPixel bytes, padded as TScreenFrame
  // pads) and appends the compressed bytes to `out`. `keyFrame` tells that the codec was (re)created for this
  // frame. A size different from the last frame's re-creates the codec.
  bool encode(unsigned char* data, TRect rect, int bytesPerPixel, TRegion& region, std::vector<unsigned char>& out,
              bool& keyFrame);

  // With a key frame pending (fReinitialise) and a codec running, creates the next codec now, for the last frame's
  // size, so the frame that needs it waits only for its key frame: setting up a codec for a whole screen takes
  // 15 to 40 ms, which the owner can spend while the screen is still. A frame of another size still gets a codec
  // of its own. False, and nothing changed, when no key frame is pending or no frame was encoded yet.
  bool prepareCodec();

  // Set by the owner when a key frame is needed; cleared by encode.
  bool fReinitialise = true;
  // Frames encoded since the codec was last (re)created, that frame included.
  int framesSinceKeyFrame() const { return fFramesSinceKey; }
  // How long the last frame's colour conversion took, in microseconds.
  qint64 lastConversionUs() const { return fLastConversionUs; }

  // What tests and the benchmark look at.
  bool isInitialised() const { return fInitialised; }
  bool isVp9() const { return fVp9; }
  TSize size() const { return fSize; }
  const vpx_codec_enc_cfg_t& config() const { return fConfig; }
  const vpx_image* image() const { return fImage.get(); }
  const vpx_active_map_t& activeMap() const { return fActiveMap; }

 private:
  // A fresh picture, active map and codec for `size`; under fLock.
  bool createCodec(TSize size);
  void resizeActiveMap(TSize size);
  void setVp8Quantisers();

  QRecursiveMutex fLock;
  bool fInitialised = false;
  // The running codec was made by prepareCodec and has encoded nothing yet (so it implies fInitialised: a failed
  // creation and uninitCodec both clear it).
  bool fPrepared = false;
  bool fVp9 = false;
  unsigned fQuality = kDefaultQuality;
  vpx_codec_enc_cfg_t fConfig{};
  vpx_codec_ctx_t fCodec{};
  vpx_active_map_t fActiveMap{};
  std::vector<unsigned char> fActiveMapBuffer;
  std::unique_ptr<vpx_image> fImage;
  std::vector<unsigned char> fPicture;
  TSize fSize;
  int fFramesSinceKey = 0;
  qint64 fLastConversionUs = 0;
};
