// The VPX encoder: the picture layout, the refreshed region and its active map, key frames, quality levels, and
// frames that libvpx's own decoder turns back into the input picture.
#include <gtest/gtest.h>

#include <libyuv/convert_argb.h>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "screen/screen_frame.h"
#include "screen/vpx_encoder.h"

namespace {

// The fixed quality bar: screen content at every quality level decodes well above this.
constexpr double kMinPsnr = 30.0;

std::vector<TRect> rectsOf(const TRegion& region) {
  std::vector<TRect> rects;
  for (TRegion::Iterator it(region); !it.isAtEnd(); it.advance()) rects.push_back(it.rect());
  return rects;
}

// A desktop-like picture: a gradient backdrop, a window with a title bar and lines of "text".
void paintDesktop(QImage& image, int seed) {
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, image.width(), image.height());
  gradient.setColorAt(0, QColor(30, 60, 110));
  gradient.setColorAt(1, QColor(90, 140, 190));
  painter.fillRect(image.rect(), gradient);
  // The window sits one eighth of the picture in from the top-left and is half its width and
  // height, so at 320 x 200 it is 160 x 100 at (40, 25), with a 24-pixel title bar across its top.
  const QRect window(image.width() / 8, image.height() / 8, image.width() / 2, image.height() / 2);
  painter.fillRect(window, QColor(240, 240, 240));
  painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 24)), QColor(60, 60, 70));
  // Gives height / 16 - 2 lines of words: 100 / 16 - 2 = 4 lines at 320 x 200, while at 64 x 48
  // the count is 24 / 16 - 2 = -1 and no words are drawn. `seed` shifts each word's width within
  // 6..23, so different seeds paint different pictures.
  for (int line = 0; line < window.height() / 16 - 2; ++line)
    for (int word = 0; word < 12; ++word)
      painter.fillRect(window.left() + 8 + word * 28, window.top() + 32 + line * 16, 6 + (word * 7 + line + seed) % 18,
                       8, QColor(20, 20, 20));
}

// Owns a libvpx decoder context; `ok` records whether it was set up, and the destructor destroys
// the context only in that case.
struct TDecoder {
  vpx_codec_ctx_t codec{};
  bool ok = false;
  explicit TDecoder(bool vp9) {
    ok = vpx_codec_dec_init(&codec, vp9 ? vpx_codec_vp9_dx() : vpx_codec_vp8_dx(), nullptr, 0) == VPX_CODEC_OK;
  }
  ~TDecoder() {
    if (ok) vpx_codec_destroy(&codec);
  }
  // The last picture of `data` as 32-bit ARGB, or a null image.
  QImage decode(const std::vector<unsigned char>& data) {
    // Each call feeds one compressed frame; a decoding error gives a null QImage, which the tests
    // check before comparing pictures.
    if (vpx_codec_decode(&codec, data.data(), unsigned(data.size()), nullptr, 0) != VPX_CODEC_OK) return QImage();
    vpx_codec_iter_t iter = nullptr;
    QImage result;
    // Drains every picture this call produced and keeps the last; when there is none, `result`
    // stays null.
    while (vpx_image_t* picture = vpx_codec_get_frame(&codec, &iter)) {
      result = QImage(int(picture->d_w), int(picture->d_h), QImage::Format_ARGB32);
      // libyuv's ARGB is stored B, G, R, A in memory, which on a little-endian machine is the
      // layout of QImage::Format_ARGB32.
      libyuv::I420ToARGB(picture->planes[0], picture->stride[0], picture->planes[1], picture->stride[1],
                         picture->planes[2], picture->stride[2], result.bits(), int(result.bytesPerLine()),
                         int(picture->d_w), int(picture->d_h));
    }
    return result;
  }
};

// Averages the squared error over the red, green and blue channels and ignores alpha; images of
// different sizes give 0, which is below kMinPsnr and so fails the check.
double psnr(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 0;
  double squared = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) squared += double(d) * d;
    }
  }
  const double mse = squared / (3.0 * a.width() * a.height());
  // Identical images would make mse zero and the division infinite, so they are given 99. For
  // example, an error of 1 in every channel gives mse 1 and 10 * log10(65025) ≈ 48.1.
  return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// The frame's picture as an image of its own (the encoder reads the frame; the test compares images).
QImage pictureOf(TScreenFrame& frame) {
  // The copy keeps the picture after the frame is loaded again or freed.
  return TGraphicUtils::createImageFromFrame(frame, QImage::Format_ARGB32).copy();
}

void load(TScreenFrame& frame, const QImage& image) {
  QImage view = TGraphicUtils::createImageFromFrame(frame, QImage::Format_ARGB32);
  // The pixels written through `view` are what the later encode call reads through frame.data().
  ASSERT_TRUE(TGraphicUtils::fastCopyQImageRect(image, view, image.rect(), QPoint(0, 0)));
}

TEST(VpxEncoder, PictureLayoutFollowsTheAlignedSize) {
  struct Case {
    TSize size;
    int lumaStride, chromaStride;
    unsigned rows, cols;
  };
  // The expected luma stride is the width rounded up to 16 (1366 → 1376). The chroma stride is
  // half of that, rounded up to 16 (1 → 16 → 8 → 16). Rows and columns count 16-pixel blocks: 768
  // / 16 = 48 and 1376 / 16 = 86, while 1080 / 16 = 67.5 rounds up to 68.
  const Case kCases[] = {
      {TSize(1366, 768), 1376, 688, 48, 86},
      {TSize(1920, 1080), 1920, 960, 68, 120},
      {TSize(17, 1), 32, 16, 1, 2},
      {TSize(1, 1), 16, 16, 1, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.size.width);
    std::unique_ptr<vpx_image> image;
    std::vector<unsigned char> buffer;
    ASSERT_TRUE(TVpxEncoder::createImage(c.size, &image, buffer));
    EXPECT_EQ(image->fmt, 769);
    EXPECT_EQ(image->stride[VPX_PLANE_Y], c.lumaStride);
    EXPECT_EQ(image->stride[VPX_PLANE_U], c.chromaStride);
    EXPECT_EQ(image->stride[VPX_PLANE_V], c.chromaStride);
    EXPECT_EQ(int(image->d_w), c.size.width);
    EXPECT_EQ(int(image->h), c.size.height);
    // The planes lie back to back, Y then U then V, over the height rounded up to 16. For 1366 x
    // 768 that is 1376 * 768 + 2 * 384 * 688 = 1585152 bytes.
    const int alignedHeight = (c.size.height + 15) / 16 * 16;
    const size_t luma = size_t(c.lumaStride) * alignedHeight;
    const size_t chroma = size_t(alignedHeight / 2) * c.chromaStride;
    EXPECT_EQ(buffer.size(), luma + 2 * chroma);
    EXPECT_EQ(image->planes[VPX_PLANE_U], buffer.data() + luma);
    EXPECT_EQ(image->planes[VPX_PLANE_V], buffer.data() + luma + chroma);
    // Every byte of all three planes starts at 128.
    for (unsigned char b : buffer) ASSERT_EQ(b, 128);

    // The encoder's active map for the same size.
    TVpxEncoder encoder(false);
    TScreenFrame frame(c.size, 4);
    TRegion region;
    std::vector<unsigned char> out;
    bool key = false;
    // The region starts empty; this is the encoder's first frame.
    ASSERT_TRUE(encoder.encode(frame.data(), TRect(0, 0, c.size.width, c.size.height), 4, region, out, key));
    EXPECT_EQ(encoder.activeMap().rows, c.rows);
    EXPECT_EQ(encoder.activeMap().cols, c.cols);
  }
  std::unique_ptr<vpx_image> image;
  std::vector<unsigned char> buffer;
  // A zero width, a negative height and a side past kMaxSide are each refused. `image` stays null
  // because none of these calls sets it.
  for (TSize bad : {TSize(0, 10), TSize(10, -1), TSize(TVpxEncoder::kMaxSide + 1, 1)})
    EXPECT_FALSE(TVpxEncoder::createImage(bad, &image, buffer));
  EXPECT_FALSE(image);
}

TEST(VpxEncoder, RefreshedRegionAndActiveMapCoverExactlyTheAlignedBlocks) {
  struct Case {
    const char* name;
    bool vp9;
    std::vector<TRect> changed;
    std::vector<TRect> refreshed;
  };
  const TSize size(200, 100);  // 13 x 7 blocks, the last column and row partial
  // Traced cases: (0,0,1,1) lies in block 0 and becomes (0,0,16,16). (195,10,200,12) lies in the
  // block from x = 192, cut at the frame's right edge of 200. (-40,40,5,41) is first cut to x = 0,
  // then grown to the block 0..16 on rows 32..48. A rectangle wholly outside the frame, or no
  // rectangle at all, refreshes nothing.
  const Case kCases[] = {
      {"vp8 one pixel", false, {TRect(100, 100 - 50, 101, 101 - 50)}, {TRect(96, 32, 112, 64)}},
      {"vp8 centre pixel", false, {TRect(100, 60, 101, 61)}, {TRect(96, 48, 112, 64)}},
      {"vp9 centre pixel", true, {TRect(100, 60, 101, 61)}, {TRect(80, 48, 112, 80)}},
      {"vp8 top-left corner", false, {TRect(0, 0, 1, 1)}, {TRect(0, 0, 16, 16)}},
      {"vp8 touching the right edge", false, {TRect(195, 10, 200, 12)}, {TRect(192, 0, 200, 16)}},
      {"vp9 bottom-right corner", true, {TRect(199, 99, 200, 100)}, {TRect(176, 80, 200, 100)}},
      {"vp8 two apart", false, {TRect(20, 20, 21, 21), TRect(150, 80, 160, 85)},
       {TRect(16, 16, 32, 32), TRect(144, 64, 176, 96)}},
      {"vp8 nothing", false, {}, {}},
      {"vp8 wholly outside", false, {TRect(300, 300, 310, 310)}, {}},
      {"vp8 partly left of the frame", false, {TRect(-40, 40, 5, 41)}, {TRect(0, 32, 16, 48)}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TVpxEncoder encoder(c.vp9);
    TScreenFrame frame(size, 4);
    const TRect whole(0, 0, size.width, size.height);
    TRegion region;
    std::vector<unsigned char> out;
    bool key = false;
    // The first frame is a key frame, so only the second call shows how a delta frame grows the
    // changed region.
    ASSERT_TRUE(encoder.encode(frame.data(), whole, 4, region, out, key));
    ASSERT_TRUE(key);

    TRegion changed;
    for (const TRect& r : c.changed) changed.addRect(r);
    out.clear();
    // `changed` is both input and output: on return it holds the refreshed region that the
    // expectations below compare.
    ASSERT_TRUE(encoder.encode(frame.data(), whole, 4, changed, out, key));
    EXPECT_FALSE(key);
    TRegion expectedRegion;
    for (const TRect& r : c.refreshed) expectedRegion.addRect(r);
    EXPECT_EQ(rectsOf(changed), rectsOf(expectedRegion));

    const vpx_active_map_t& map = encoder.activeMap();
    ASSERT_EQ(map.rows, 7u);
    ASSERT_EQ(map.cols, 13u);
    for (unsigned row = 0; row < map.rows; ++row) {
      for (unsigned col = 0; col < map.cols; ++col) {
        bool expected = false;
        // A block counts as active when its 16-pixel square overlaps any refreshed rectangle. For
        // (192,0,200,16) only row 0, column 12 qualifies: 12 * 16 = 192 < 200 and 13 * 16 = 208 >
        // 192.
        for (const TRect& r : c.refreshed)
          expected = expected || (int(col) * 16 < r.right && int(col + 1) * 16 > r.left && int(row) * 16 < r.bottom &&
                                  int(row + 1) * 16 > r.top);
        EXPECT_EQ(map.active_map[row * map.cols + col], expected ? 1 : 0) << row << "," << col;
      }
    }
  }
}

TEST(VpxEncoder, KeyFramesOnStartQualityChangeAndNewSize) {
  enum class Ahead { NotAsked, Refused, Made };  // what prepareCodec does before the step's frame
  struct Step {
    const char* name;
    TSize size;
    int quality;  // 0: leave
    bool reinitialise;
    Ahead ahead;
    bool key;
  };
  const Step kSteps[] = {
      {"first frame, no codec to make ahead", TSize(64, 48), 0, false, Ahead::Refused, true},
      {"same size", TSize(64, 48), 0, false, Ahead::Refused, false},
      {"quality without reinitialise", TSize(64, 48), 1, false, Ahead::NotAsked, false},
      {"quality with reinitialise", TSize(64, 48), 3, true, Ahead::NotAsked, true},
      {"again", TSize(64, 48), 0, false, Ahead::NotAsked, false},
      {"quality with the codec made ahead", TSize(64, 48), 1, true, Ahead::Made, true},
      {"after it", TSize(64, 48), 0, false, Ahead::Refused, false},
      {"new size", TSize(80, 48), 0, false, Ahead::NotAsked, true},
      {"after it", TSize(80, 48), 0, false, Ahead::NotAsked, false},
      {"refresh asked", TSize(80, 48), 0, true, Ahead::NotAsked, true},
      {"made ahead, then a new size", TSize(96, 64), 2, true, Ahead::Made, true},
      {"after it", TSize(96, 64), 0, false, Ahead::NotAsked, false},
  };
  for (bool vp9 : {false, true}) {
    SCOPED_TRACE(vp9 ? "vp9" : "vp8");
    TVpxEncoder encoder(vp9);
    TScreenFrame frame(TSize(1, 1), 4);
    for (const Step& s : kSteps) {
      SCOPED_TRACE(s.name);
      // The frame is rebuilt only when the step's size differs, so repeated steps encode the same
      // buffer.
      if (!(frame.size() == s.size)) frame.initFrame(s.size, 4);
      if (s.quality) {
        EXPECT_TRUE(encoder.setQuality(unsigned(s.quality)));
      }
      if (s.reinitialise) encoder.fReinitialise = true;
      if (s.ahead != Ahead::NotAsked) {
        const TSize before = encoder.size();
        // prepareCodec returns true only when it makes a codec, and it leaves size() as it was;
        // the new size shows only after the step's encode.
        EXPECT_EQ(encoder.prepareCodec(), s.ahead == Ahead::Made);
        EXPECT_TRUE(encoder.size() == before);
      }
      TRegion region(TRect(0, 0, 1, 1));
      std::vector<unsigned char> out;
      // `key` starts opposite to the expected value, so a flag that encode left unwritten cannot
      // pass.
      bool key = !s.key;
      ASSERT_TRUE(encoder.encode(frame.data(), TRect(0, 0, s.size.width, s.size.height), 4, region, out, key));
      EXPECT_EQ(key, s.key);
      // Each encode clears the request, whether or not it produced a key frame.
      EXPECT_FALSE(encoder.fReinitialise);
      // No look-ahead: every call returns its frame.
      EXPECT_FALSE(out.empty());
      if (s.key) {
        // A key frame widens the one-pixel region to the whole frame.
        EXPECT_EQ(rectsOf(region), std::vector<TRect>({TRect(0, 0, s.size.width, s.size.height)}));
      }
      EXPECT_TRUE(encoder.size() == s.size);
    }
  }
}

TEST(VpxEncoder, QualityLevelPicksTheQuantisers) {
  struct Case {
    bool vp9;
    unsigned level;
    unsigned stored;
    unsigned minQ, maxQ;
  };
  // Levels 0 and 9 fall back to the stored level 2 and its quantisers. For vp9 the expected
  // quantisers are 10..30 at every level.
  const Case kCases[] = {
      {false, 1, 1, 5, 18},  {false, 2, 2, 10, 30}, {false, 3, 3, 20, 45}, {false, 0, 2, 10, 30},
      {false, 9, 2, 10, 30}, {true, 1, 1, 10, 30},  {true, 3, 3, 10, 30},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.vp9 ? "vp9 " : "vp8 ") << c.level);
    TVpxEncoder encoder(c.vp9);
    EXPECT_TRUE(encoder.setQuality(c.level));
    EXPECT_EQ(encoder.quality(), c.stored);
    ASSERT_TRUE(encoder.initCodec(TSize(32, 32)));
    EXPECT_EQ(encoder.config().rc_min_quantizer, c.minQ);
    EXPECT_EQ(encoder.config().rc_max_quantizer, c.maxQ);
    EXPECT_EQ(encoder.config().g_profile, c.vp9 ? 0u : 2u);
    EXPECT_EQ(encoder.config().kf_max_dist, 10000u);
    EXPECT_EQ(encoder.config().rc_end_usage, VPX_VBR);
    EXPECT_EQ(encoder.config().rc_target_bitrate, 1000u);
    EXPECT_EQ(encoder.config().g_threads, 1u);
    if (c.vp9) {
      EXPECT_EQ(encoder.config().g_lag_in_frames, 0u);
    }
    EXPECT_TRUE(encoder.uninitCodec());
    // The second call has no codec left to release and reports false.
    EXPECT_FALSE(encoder.uninitCodec());
  }
}

// One codec thread on any machine; only the benchmark's variable picks another count, and a value the codec
// could not take leaves one thread.
TEST(VpxEncoder, TheCodecRunsOnOneThreadUnlessTheBenchmarkAsksForMore) {
  struct Case {
    const char* variable;  // null: unset
    unsigned threads;
  };
  // Counts 1 to 64 are taken as given. 0, 65, negative numbers, words, trailing letters and a
  // number past the int range all leave one thread.
  const Case kCases[] = {
      {nullptr, 1}, {"", 1},    {"1", 1},  {"2", 2},   {"4", 4},    {"64", 64},
      {"0", 1},     {"65", 1},  {"-3", 1}, {"many", 1}, {"2x", 1},  {"99999999999", 1},
  };
  // The variable's value and whether it was set are both saved, so the end of the test puts back
  // exactly what it found.
  const QByteArray saved = qgetenv(TVpxEncoder::kThreadsVariable);
  const bool wasSet = qEnvironmentVariableIsSet(TVpxEncoder::kThreadsVariable);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.variable ? c.variable : "(unset)");
    // The variable is set before the encoders are made, because the thread count is expected to
    // follow whatever it holds when initCodec runs.
    if (c.variable) qputenv(TVpxEncoder::kThreadsVariable, c.variable);
    else qunsetenv(TVpxEncoder::kThreadsVariable);
    for (const bool vp9 : {false, true}) {
      TVpxEncoder encoder(vp9);
      ASSERT_TRUE(encoder.initCodec(TSize(64, 48)));
      EXPECT_EQ(encoder.config().g_threads, c.threads);
    }
  }
  if (wasSet) qputenv(TVpxEncoder::kThreadsVariable, saved);
  else qunsetenv(TVpxEncoder::kThreadsVariable);
}

TEST(VpxEncoder, ANewLevelStartsAFreshCodecWithAKeyFrame) {
  struct Case {
    unsigned level;
    unsigned minQ, maxQ;
  };
  const Case kCases[] = {{1, 5, 18}, {3, 20, 45}, {2, 10, 30}};
  // Made when the frame needs it, or ahead of it (while the screen is still): the stream is the same to a viewer.
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "codec made ahead" : "codec made with the frame");
    TVpxEncoder encoder(false);
    TDecoder decoder(false);
    ASSERT_TRUE(decoder.ok);
    QImage desktop(64, 48, QImage::Format_ARGB32);
    paintDesktop(desktop, 0);
    TScreenFrame frame(TSize(64, 48), 4);
    load(frame, desktop);
    // The first frame is a key frame, which widens this one-pixel region.
    TRegion region(TRect(0, 0, 1, 1));
    std::vector<unsigned char> out;
    bool key = false;
    ASSERT_TRUE(encoder.encode(frame.data(), TRect(0, 0, 64, 48), 4, region, out, key));
    ASSERT_TRUE(key);
    ASSERT_FALSE(decoder.decode(out).isNull());
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << "level " << c.level);
      // The quantiser of the running codec, which setQuality must not change.
      const unsigned runningMinQ = encoder.config().rc_min_quantizer;
      ASSERT_TRUE(encoder.setQuality(c.level));
      // The running codec keeps its quantisers until it is created again.
      EXPECT_EQ(encoder.config().rc_min_quantizer, runningMinQ);
      // setQuality alone does not restart the codec (see the key-frame test), so the restart is
      // requested here.
      encoder.fReinitialise = true;
      if (ahead) {
        ASSERT_TRUE(encoder.prepareCodec());
        EXPECT_EQ(encoder.config().rc_min_quantizer, c.minQ);
        // Once made, it is not made again before its first frame.
        EXPECT_FALSE(encoder.prepareCodec());
      }
      paintDesktop(desktop, int(c.level));  // a changed picture
      load(frame, desktop);
      // A one-pixel region at a different column for each level; the key frame has to widen it to
      // the whole picture.
      region = TRegion(TRect(int(c.level), 0, int(c.level) + 1, 1));
      out.clear();
      key = false;
      ASSERT_TRUE(encoder.encode(frame.data(), TRect(0, 0, 64, 48), 4, region, out, key));
      EXPECT_TRUE(key);
      EXPECT_EQ(rectsOf(region), std::vector<TRect>({TRect(0, 0, 64, 48)}));
      // The key frame itself is counted, so the count restarts at one.
      EXPECT_EQ(encoder.framesSinceKeyFrame(), 1);
      EXPECT_EQ(encoder.config().rc_min_quantizer, c.minQ);
      EXPECT_EQ(encoder.config().rc_max_quantizer, c.maxQ);
      EXPECT_FALSE(out.empty());
      EXPECT_EQ(encoder.quality(), c.level);
      // The whole new picture arrives, whichever way the codec was made.
      EXPECT_GT(psnr(decoder.decode(out), pictureOf(frame)), kMinPsnr);
    }
  }
}

TEST(VpxEncoder, RefusesWhatItCannotEncodeWithoutTouchingTheCodec) {
  struct Case {
    const char* name;
    bool nullData;
    TRect rect;
    int bytesPerPixel;
  };
  // Each case breaks one precondition: a null buffer, a zero or negative side, a width beyond any
  // frame, or a pixel size other than 4 bytes.
  const Case kCases[] = {
      {"null buffer", true, TRect(0, 0, 16, 16), 4},
      {"empty rectangle", false, TRect(0, 0, 0, 16), 4},
      {"inverted rectangle", false, TRect(0, 0, 16, -16), 4},
      {"huge rectangle", false, TRect(0, 0, 0x7fffffff, 16), 4},
      {"three bytes per pixel", false, TRect(0, 0, 16, 16), 3},
  };
  TScreenFrame frame(TSize(16, 16), 4);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TVpxEncoder encoder(false);
    TRegion region;
    std::vector<unsigned char> out;
    // `key` starts true, so a false result shows that encode wrote it even when it refused.
    bool key = true;
    EXPECT_FALSE(encoder.encode(c.nullData ? nullptr : frame.data(), c.rect, c.bytesPerPixel, region, out, key));
    EXPECT_FALSE(key);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(encoder.isInitialised());
    // The request is still pending, so the next frame that is accepted is handled as one that
    // needs a new codec.
    EXPECT_TRUE(encoder.fReinitialise);
  }
}

TEST(VpxEncoder, DecodedFramesMatchTheInput) {
  const TSize size(320, 200);
  for (bool vp9 : {false, true}) {
    SCOPED_TRACE(vp9 ? "vp9" : "vp8");
    TVpxEncoder encoder(vp9);
    TDecoder decoder(vp9);
    ASSERT_TRUE(decoder.ok);
    TScreenFrame frame(size, 4);
    QImage screen(size.width, size.height, QImage::Format_ARGB32);
    paintDesktop(screen, 0);
    load(frame, screen);

    const TRect whole(0, 0, size.width, size.height);
    TRegion region;
    std::vector<unsigned char> out;
    bool key = false;
    ASSERT_TRUE(encoder.encode(frame.data(), whole, 4, region, out, key));
    ASSERT_TRUE(key);
    QImage decoded = decoder.decode(out);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_GT(psnr(decoded, pictureOf(frame)), kMinPsnr);

    // Later frames: a changed area only; the rest must stay what the decoder already has.
    for (int step = 1; step <= 4; ++step) {
      SCOPED_TRACE(step);
      // The area moves 10 pixels to the right at each step; at step 1 it is QRect(50, 60, 90, 40).
      const QRect changedArea(40 + step * 10, 60, 90, 40);
      {
        QPainter painter(&screen);
        painter.fillRect(changedArea, QColor(200, 40 * step, 30));
        painter.fillRect(changedArea.adjusted(10, 10, -10, -10), QColor(250, 250, 250));
      }
      load(frame, screen);
      // QRect's right() and bottom() are inclusive: 50 + 90 - 1 = 139 becomes TRect's exclusive
      // 140, and 99 becomes 100, the frame's last row plus one.
      TRegion changed(TRect(changedArea.left(), changedArea.top(), changedArea.right() + 1, changedArea.bottom() + 1));
      out.clear();
      ASSERT_TRUE(encoder.encode(frame.data(), whole, 4, changed, out, key));
      EXPECT_FALSE(key);
      ASSERT_FALSE(out.empty());
      decoded = decoder.decode(out);
      ASSERT_FALSE(decoded.isNull());
      // The whole picture is compared, so the area outside the refreshed blocks must also still
      // match what the decoder kept from earlier frames.
      EXPECT_GT(psnr(decoded, pictureOf(frame)), kMinPsnr);
    }
  }
}

}  // namespace
