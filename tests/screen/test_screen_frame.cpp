// The encoder's input buffer and the row-wise image copy.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include "screen/screen_frame.h"

namespace {

// Each case starts from a frame that already holds a 3 by 3 buffer. A refused request therefore
// has to leave no buffer behind: null data, stride 0 and size 0. The expected sizes show 256 rows
// and 256 columns of padding around the image. For example, 100 by 100 at 4 bytes per pixel gives
// 4 * 356 * 356 bytes, and 10 by 2 at 3 bytes gives 3 * 266 * 258. The stride, though, is the bare
// width times bytes per pixel: 400 and 30.
TEST(ScreenFrame, BufferIsPaddedAndZeroed) {
  struct Case {
    const char* name;
    TSize size;
    int bpp;
    bool ok;
    int stride;
    size_t bytes;
  };
  const Case kCases[] = {
      {"100 x 100", TSize(100, 100), 4, true, 400, 4u * 356 * 356},
      {"one pixel", TSize(1, 1), 4, true, 4, 4u * 257 * 257},
      {"three bytes per pixel", TSize(10, 2), 3, true, 30, 3u * 266 * 258},
      {"zero width", TSize(0, 100), 4, false, 0, 0},
      {"negative height", TSize(100, -1), 4, false, 0, 0},
      {"side too large", TSize(TScreenFrame::kMaxSide + 1, 10), 4, false, 0, 0},
      {"huge both", TSize(0x7fffffff, 0x7fffffff), 4, false, 0, 0},
      {"no bytes per pixel", TSize(10, 10), 0, false, 0, 0},
      {"too many bytes per pixel", TSize(10, 10), 5, false, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TScreenFrame frame(TSize(3, 3), 4);
    EXPECT_EQ(frame.initFrame(c.size, c.bpp), c.ok);
    EXPECT_EQ(frame.stride(), c.stride);
    EXPECT_EQ(frame.bufferSize(), c.bytes);
    if (c.ok) {
      EXPECT_TRUE(frame.size() == c.size);
      // The whole padded buffer is checked, not only the visible rows, so the padding must be
      // zeroed too.
      EXPECT_TRUE(std::all_of(frame.data(), frame.data() + frame.bufferSize(), [](unsigned char b) { return b == 0; }));
    } else {
      EXPECT_EQ(frame.data(), nullptr);
      // A frame without a buffer gives a null image, so callers can check isNull instead of
      // touching the data.
      EXPECT_TRUE(TGraphicUtils::createImageFromFrame(frame, QImage::Format_ARGB32).isNull());
    }
  }
}

// The image wraps the frame's own memory, so a pixel written through the view must show up in the
// frame's bytes.
TEST(ScreenFrame, ImageViewWritesIntoTheFrame) {
  TScreenFrame frame(TSize(20, 10), 4);
  QImage view = TGraphicUtils::createImageFromFrame(frame, QImage::Format_ARGB32);
  ASSERT_EQ(view.size(), QSize(20, 10));
  // 20 pixels at 4 bytes each give 80 bytes per line, which matches the frame's stride with no
  // per-row padding.
  EXPECT_EQ(view.bytesPerLine(), 80);
  view.setPixel(3, 2, 0xff112233u);
  const auto* pixel =
      reinterpret_cast<const quint32*>(TScreenFrame::dataAtPos(frame.data(), 3, 2, frame.stride(), frame.bpp()));
  EXPECT_EQ(*pixel, 0xff112233u);
  // dataAtPos offsets by y * stride + x * bpp: 2 * 80 + 3 * 4 = 172 bytes from the start.
  EXPECT_EQ(TScreenFrame::dataAtPos(frame.data(), 3, 2, 80, 4) - frame.data(), 2 * 80 + 12);
}

// Every pixel gets a colour made from its own coordinates, so a pixel copied from the wrong place
// shows up. For 16 by 12 the channels reach at most 105, 121 and 78, all within 0 to 255.
QImage pattern(int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7, y * 11, (x + y) * 3));
  return image;
}

TEST(GraphicUtils, CopiesOnlyWhenBothAreasFitAndDepthsMatch) {
  struct Case {
    const char* name;
    QImage::Format targetFormat;
    QRect rect;
    QPoint to;
    bool ok;
  };
  // Each rectangle edge is one step past the limit. A source at x 1, 16 wide, ends at column 16 of
  // a 16-wide image, and a target at x 13, 4 wide, ends at 17. An RGB32 target is accepted from an
  // ARGB32 source, but 24-bit and 16-bit targets are refused. A rectangle with no rows succeeds
  // and changes nothing.
  const Case kCases[] = {
      {"whole image", QImage::Format_ARGB32, QRect(0, 0, 16, 12), QPoint(0, 0), true},
      {"one pixel", QImage::Format_ARGB32, QRect(5, 6, 1, 1), QPoint(9, 3), true},
      {"inner block moved", QImage::Format_RGB32, QRect(2, 3, 4, 5), QPoint(10, 6), true},
      {"no rows", QImage::Format_ARGB32, QRect(2, 3, 4, 0), QPoint(0, 0), true},
      {"source one pixel too wide", QImage::Format_ARGB32, QRect(1, 0, 16, 1), QPoint(0, 0), false},
      {"source one pixel too tall", QImage::Format_ARGB32, QRect(0, 1, 1, 12), QPoint(0, 0), false},
      {"negative source", QImage::Format_ARGB32, QRect(-1, 0, 2, 2), QPoint(0, 0), false},
      {"target overflow", QImage::Format_ARGB32, QRect(0, 0, 4, 4), QPoint(13, 0), false},
      {"target far away", QImage::Format_ARGB32, QRect(0, 0, 4, 4), QPoint(0x7ffffff0, 0), false},
      {"negative target", QImage::Format_ARGB32, QRect(0, 0, 4, 4), QPoint(0, -1), false},
      {"24-bit target", QImage::Format_RGB888, QRect(0, 0, 2, 2), QPoint(0, 0), false},
      {"16-bit target", QImage::Format_RGB16, QRect(0, 0, 2, 2), QPoint(0, 0), false},
  };
  const QImage source = pattern(16, 12, QImage::Format_ARGB32);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QImage target(16, 12, c.targetFormat);
    target.fill(0);
    // The zero-filled copy taken before the call is what every untouched pixel, and every pixel
    // after a refused copy, must still equal.
    const QImage before = target.copy();
    EXPECT_EQ(TGraphicUtils::fastCopyQImageRect(source, target, c.rect, c.to), c.ok);
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        const QPoint p(x, y);
        const QRect placed(c.to, c.rect.size());
        if (c.ok && placed.contains(p)) {
          // A target point maps back to p - to + rect.topLeft. In "inner block moved", target (10,
          // 6) reads source (2, 3).
          EXPECT_EQ(target.pixel(p), source.pixel(p - c.to + c.rect.topLeft())) << x << "," << y;
        } else {
          EXPECT_EQ(target.pixel(p), before.pixel(p)) << x << "," << y;
        }
      }
    }
  }
}

// The target's data is shared with another image, so the copy has to detach it before writing. The
// shared image keeps its zeros.
TEST(GraphicUtils, CopyIntoSharedTargetLeavesTheOtherCopyAlone) {
  const QImage source = pattern(8, 8, QImage::Format_ARGB32);
  QImage target(8, 8, QImage::Format_ARGB32);
  target.fill(0);
  const QImage shared = target;
  ASSERT_TRUE(TGraphicUtils::fastCopyQImageRect(source, target, QRect(0, 0, 8, 8), QPoint(0, 0)));
  EXPECT_EQ(shared.pixel(1, 1), 0u);
  EXPECT_EQ(target.pixel(1, 1), source.pixel(1, 1));
}

}  // namespace
