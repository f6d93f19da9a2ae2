/*
 * Sizes and zero-fills the padded pixel buffer of a screen frame under its lock, wraps a frame's
 * pixels in a QImage without copying them, and copies a rectangle between two images of equal
 * depth row by row.
 */
#include "screen/screen_frame.h"

#include <cstring>
#include <limits>

TScreenFrame::TScreenFrame(TSize size, int bytesPerPixel) { initFrame(size, bytesPerPixel); }

TScreenFrame::~TScreenFrame() = default;

// Every limit is checked before multiplying, so the product is only formed for sides in
// 1..kMaxSide and depths in 1..kMaxBytesPerPixel; for example 1920 x 1080 at 4 bytes gives 4 x
// 2176 x 1336 = 11628544 bytes.
size_t TScreenFrame::bufferBytes(TSize size, int bytesPerPixel) {
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxSide || size.height > kMaxSide) return 0;
  if (bytesPerPixel < 1 || bytesPerPixel > kMaxBytesPerPixel) return 0;
  // At most 4 x 16640 x 16640, well inside 64 bits.
  return size_t(bytesPerPixel) * size_t(size.width + kPadding) * size_t(size.height + kPadding);
}

bool TScreenFrame::initFrame(TSize size, int bytesPerPixel) {
  QMutexLocker locker(&fLock);
  const size_t bytes = bufferBytes(size, bytesPerPixel);
  // A refused size still leaves a consistent frame: the depth is kept when it was valid, and the
  // buffer is emptied and asked to give back its memory, so data() returns null.
  if (bytes == 0) {
    fSize = TSize();
    fBytesPerPixel = bytesPerPixel >= 1 && bytesPerPixel <= kMaxBytesPerPixel ? bytesPerPixel : 0;
    fBuffer.clear();
    fBuffer.shrink_to_fit();
    return false;
  }
  fSize = size;
  fBytesPerPixel = bytesPerPixel;
  // assign zeroes the whole padded buffer, so the padding the encoder reads past the picture holds
  // no pixels left from an earlier size.
  fBuffer.assign(bytes, 0);
  return true;
}

QImage TGraphicUtils::createImageFromFrame(TScreenFrame& frame, QImage::Format format) {
  unsigned char* data = frame.data();
  // An empty frame yields a null image instead of one over a null pointer.
  if (!data) return QImage();
  const TSize size = frame.size();
  return QImage(data, size.width, size.height, frame.stride(), format);
}

bool TGraphicUtils::fastCopyQImageRect(const QImage& source, QImage& target, QRect rect, QPoint to) {
  if (rect.width() < 0 || rect.height() < 0) return false;
  auto inside = [](const QImage& image, int left, int top, int width, int height) {
    // 64-bit sums: a rectangle near INT_MAX must not wrap into the image.
    return left >= 0 && top >= 0 && qint64(left) + width <= image.width() && qint64(top) + height <= image.height();
  };
  if (!inside(source, rect.left(), rect.top(), rect.width(), rect.height())) return false;
  if (!inside(target, to.x(), to.y(), rect.width(), rect.height())) return false;
  // Depth is compared in bits and the pixel formats themselves are not compared; images below 8
  // bits are refused because their pixels are not whole bytes.
  if (source.depth() != target.depth() || source.depth() < 8) return false;
  const int bytesPerPixel = source.depth() / 8;
  // An empty rectangle that lies inside both images succeeds without touching either.
  if (rect.height() == 0 || rect.width() == 0) return true;
  const size_t rowBytes = size_t(bytesPerPixel) * size_t(rect.width());
  for (int row = 0; row < rect.height(); ++row) {
    // Each row is addressed through its own scan line, so the two images may have different
    // strides; a 32-bit source at left 10 starts 40 bytes into its row.
    const uchar* from = source.constScanLine(rect.top() + row) + size_t(bytesPerPixel) * rect.left();
    uchar* into = target.scanLine(to.y() + row) + size_t(bytesPerPixel) * to.x();
    std::memcpy(into, from, rowBytes);
  }
  return true;
}
