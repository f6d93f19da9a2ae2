// The scripted viewer's frame decoder fed VP8 frame records made here with libvpx alone: after every record its
// picture must show the screen that was encoded, though it converts only the areas a record says were refreshed.
#include <gtest/gtest.h>

#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cmath>
#include <vector>

#include "tests/viewer/frame_decoder.h"

namespace {

// At 320x240 every 16-pixel block is whole, so cols() is 20 and rows() is 15, with no partial
// block at the right or bottom edge.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kBlock = 16;

// Every integer field after the 36-byte header is written through here as four little-endian
// bytes.
void putLe32(QByteArray& out, qint32 v) {
  char bytes[4];
  qToLittleEndian(v, bytes);
  out.append(bytes, 4);
}

// QRect's right() and bottom() are inclusive, so one is added to each: QRect(0, 0, 320, 240) goes
// out as 0, 0, 320, 240.
void putRect(QByteArray& out, const QRect& r) {
  putLe32(out, r.left());
  putLe32(out, r.top());
  putLe32(out, r.right() + 1);
  putLe32(out, r.bottom() + 1);
}

// One video record: the 36-byte header (kind 15 at +34), then the payload in its order.
QByteArray vpxRecord(const QByteArray& data, bool keyFlag, const QList<QRect>& refreshed) {
  // Width and height go in as 16-bit values at +24 and +26; every header byte not set here stays
  // zero.
  QByteArray header(36, '\0');
  qToLittleEndian<qint16>(kWidth, header.data() + 24);
  qToLittleEndian<qint16>(kHeight, header.data() + 26);
  header[32] = 7;
  header[33] = 7;
  header[34] = 15;
  QByteArray out = header;
  // The key flag sits in the fourth field. Two full-picture rectangles follow, then the count and
  // list of refreshed rectangles, then the VP8 data's length and the data itself.
  putLe32(out, 1);
  putLe32(out, 0);
  putLe32(out, 0);
  putLe32(out, keyFlag ? 1 : 0);
  putLe32(out, 2);
  putRect(out, QRect(0, 0, kWidth, kHeight));
  putRect(out, QRect(0, 0, kWidth, kHeight));
  putLe32(out, qint32(refreshed.size()));
  for (const QRect& r : refreshed) putRect(out, r);
  putLe32(out, qint32(data.size()));
  out += data;
  return out;
}

// A small VP8 encoder that codes only the blocks it is told about, as a screen host does.
class TTestEncoder {
 public:
  // A lag of zero lets each encode() call return its frame's packet at once, so the caller gets
  // one record per step.
  TTestEncoder() {
    vpx_codec_enc_config_default(vpx_codec_vp8_cx(), &fConfig, 0);
    fConfig.g_w = kWidth;
    fConfig.g_h = kHeight;
    fConfig.g_timebase = {1, 1000};
    fConfig.g_threads = 1;
    fConfig.g_lag_in_frames = 0;
    fConfig.rc_end_usage = VPX_CBR;
    fConfig.rc_target_bitrate = 4000;
    fConfig.rc_min_quantizer = 4;
    fConfig.rc_max_quantizer = 20;
    // When initialisation fails, fCodec is left untouched, and the destructor destroys it only
    // when fOk is true.
    fOk = vpx_codec_enc_init(&fCodec, vpx_codec_vp8_cx(), &fConfig, 0) == VPX_CODEC_OK;
    vpx_img_alloc(&fImage, VPX_IMG_FMT_I420, kWidth, kHeight, 16);
    // The active map has one byte per 16x16 block in row-major order, 300 bytes in all.
    fMap.assign(size_t(cols() * rows()), 0);
  }
  ~TTestEncoder() {
    vpx_img_free(&fImage);
    if (fOk) vpx_codec_destroy(&fCodec);
  }
  bool ok() const { return fOk; }
  static int cols() { return (kWidth + kBlock - 1) / kBlock; }
  static int rows() { return (kHeight + kBlock - 1) / kBlock; }

  // Encodes `picture`, marking `blocks` (16-aligned) active, or every block with `forceKey`.
  QByteArray encode(const QImage& picture, const QList<QRect>& blocks, bool forceKey) {
    toI420(picture);
    // Without forceKey, only the listed blocks are coded. For the area QRect(96, 96, 16, 32), rows
    // 6 to 7 of column 6 are set, which are entries 126 and 146.
    std::fill(fMap.begin(), fMap.end(), forceKey ? 1 : 0);
    for (const QRect& r : blocks)
      for (int y = r.top() / kBlock; y <= r.bottom() / kBlock; ++y)
        for (int x = r.left() / kBlock; x <= r.right() / kBlock; ++x) fMap[size_t(y * cols() + x)] = 1;
    // The active map's fields run pointer, rows, cols, in that order. The control's result is not
    // checked.
    vpx_active_map_t map{fMap.data(), unsigned(rows()), unsigned(cols())};
    vpx_codec_control(&fCodec, VP8E_SET_ACTIVEMAP, &map);
    QByteArray out;
    // Each frame gets the next timestamp and a duration of one 1 ms tick. On failure the array is
    // empty, which the test asserts against.
    if (vpx_codec_encode(&fCodec, &fImage, fPts++, 1, forceKey ? VPX_EFLAG_FORCE_KF : 0, VPX_DL_REALTIME) !=
        VPX_CODEC_OK)
      return out;
    vpx_codec_iter_t iter = nullptr;
    // A call may yield several packets; only frame packets are appended, and statistics or other
    // kinds are skipped.
    while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(&fCodec, &iter))
      if (packet->kind == VPX_CODEC_CX_FRAME_PKT)
        out.append(static_cast<const char*>(packet->data.frame.buf), qsizetype(packet->data.frame.sz));
    return out;
  }

 private:
  // The chroma of each 2x2 group is taken from its top-left pixel, not averaged. As a worked case,
  // white gives Y = ((220 * 255 + 128) >> 8) + 16 = 235.
  void toI420(const QImage& picture) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const QRgb p = picture.pixel(x, y);
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        fImage.planes[0][y * fImage.stride[0] + x] = uchar(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
        if (x % 2 == 0 && y % 2 == 0) {
          fImage.planes[1][(y / 2) * fImage.stride[1] + x / 2] = uchar(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
          fImage.planes[2][(y / 2) * fImage.stride[2] + x / 2] = uchar(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
        }
      }
    }
  }

  vpx_codec_enc_cfg_t fConfig{};
  vpx_codec_ctx_t fCodec{};
  vpx_image_t fImage{};
  std::vector<unsigned char> fMap;
  vpx_codec_pts_t fPts = 0;
  bool fOk = false;
};

QImage desktop() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(QColor(32, 36, 42));
  QPainter painter(&image);
  painter.fillRect(QRect(40, 30, 200, 150), QColor(240, 240, 240));
  painter.fillRect(QRect(40, 30, 200, 20), QColor(60, 90, 150));
  return image;
}

// Whole 16-pixel blocks around `area`, with a few pixels of margin, inside the picture.
QRect blocksAround(const QRect& area) {
  // Take the corner area QRect(290, 220, 30, 20). Left is 286 / 16 * 16 = 272 and top is 208.
  // Right 339 / 16 * 16 = 336 is clamped to 320, and bottom 256 is clamped to 240. The result is
  // (272, 208) to (319, 239).
  const int left = std::max(0, (area.left() - 4) / kBlock * kBlock);
  const int top = std::max(0, (area.top() - 4) / kBlock * kBlock);
  const int right = std::min(kWidth, (area.right() + 1 + 4 + kBlock - 1) / kBlock * kBlock);
  const int bottom = std::min(kHeight, (area.bottom() + 1 + 4 + kBlock - 1) / kBlock * kBlock);
  return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// All three channels count. Identical pictures return 99 rather than dividing by zero. `b` must be
// at least as large as `a`.
double psnr(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) sum += double(d * d);
    }
  const double mse = sum / (3.0 * a.width() * a.height());
  return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

bool near(QRgb a, QColor b) {
  constexpr int kTolerance = 24;
  return std::abs(qRed(a) - b.red()) <= kTolerance && std::abs(qGreen(a) - b.green()) <= kTolerance &&
         std::abs(qBlue(a) - b.blue()) <= kTolerance;
}

// `screen` keeps every earlier change, so each record is checked against the whole accumulated
// picture, not only the latest area.
TEST(ViewerFrameDecoder, PictureFollowsTheScreenThroughRefreshedAreasAndKeyFrames) {
  constexpr double kMinPsnr = 30.0;
  TTestEncoder encoder;
  ASSERT_TRUE(encoder.ok());
  viewer::TFrameDecoder decoder;
  QImage screen = desktop();

  struct Step {
    const char* name;
    QRect change;     // painted on the screen before the frame; null for none
    QColor colour;
    bool codecKey;    // the codec makes a key frame
    bool recordKey;   // the record says so
    bool listBlocks;  // the record lists the coded blocks
  };
  const Step kSteps[] = {
      {"first frame, a key frame", QRect(), QColor(), true, true, false},
      {"a glyph inside one block", QRect(100, 100, 6, 10), QColor(220, 40, 40), false, false, true},
      {"a glyph across block edges", QRect(140, 60, 12, 14), QColor(40, 200, 40), false, false, true},
      {"an area at the bottom right corner", QRect(290, 220, 30, 20), QColor(40, 40, 220), false, false, true},
      {"nothing changed", QRect(), QColor(), false, false, false},
      // A codec restarted on its own: the picture is whole again, whatever the record lists.
      {"a key frame the record does not flag", QRect(0, 0, kWidth, kHeight), QColor(200, 200, 40), true, false,
       false},
      {"a change after it", QRect(10, 10, 40, 40), QColor(200, 40, 200), false, false, true},
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.name);
    if (!s.change.isNull()) QPainter(&screen).fillRect(s.change, s.colour);
    QList<QRect> blocks;
    // Steps without listBlocks pass an empty list. The encoder then codes no block unless it makes
    // a key frame, and the record lists no refreshed area.
    if (s.listBlocks) blocks.append(blocksAround(s.change));
    const QByteArray data = encoder.encode(screen, blocks, s.codecKey);
    ASSERT_FALSE(data.isEmpty());
    // The record lists exactly the blocks the encoder was told were active, so the areas the
    // decoder converts match the areas coded.
    ASSERT_TRUE(decoder.apply(vpxRecord(data, s.recordKey, blocks))) << qPrintable(decoder.error);
    ASSERT_EQ(decoder.image().size(), QSize(kWidth, kHeight));
    EXPECT_GT(psnr(decoder.image(), screen), kMinPsnr);
    if (!s.change.isNull()) {
      // The centre pixel must take the new colour as well. A small stale area could otherwise pass
      // the overall PSNR bound.
      EXPECT_TRUE(near(decoder.image().pixel(s.change.center()), s.colour));
    }
  }
}

}  // namespace
