#pragma once
// The pixel buffer the capture copies changed areas into and the VPX encoder reads from, and the image helpers
// that move pixels in and out of it.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRecursiveMutex>
#include <cstddef>
#include <vector>

#include "foundation/geometry.h"

class TScreenFrame {
 public:
  // Padding in pixels right of and below the picture: the encoder rounds changed blocks outward to multiples of
  // 16 (plus its margin) and reads them without bounds checks.
  static constexpr int kPadding = 256;
  // Largest picture side accepted; the region arithmetic of the encoder is 16-bit, and no display is larger.
  static constexpr int kMaxSide = 16384;
  static constexpr int kMaxBytesPerPixel = 4;

  TScreenFrame(TSize size, int bytesPerPixel);
  virtual ~TScreenFrame();
  TScreenFrame(const TScreenFrame&) = delete;
  TScreenFrame& operator=(const TScreenFrame&) = delete;

  // Zeroed buffer of bytesPerPixel x (width + padding) x (height + padding) bytes. A negative or zero size,
  // a side above kMaxSide or a depth outside 1..kMaxBytesPerPixel leaves an empty 0 x 0 frame and returns false.
  bool initFrame(TSize size, int bytesPerPixel);

  int stride() const { return fBytesPerPixel * fSize.width; }
  int bpp() const { return fBytesPerPixel; }
  TSize size() const { return fSize; }
  unsigned char* data() { return fBuffer.empty() ? nullptr : fBuffer.data(); }
  size_t bufferSize() const { return fBuffer.size(); }

  static unsigned char* dataAtPos(unsigned char* data, int x, int y, int stride, int bytesPerPixel) {
    return data + ptrdiff_t(y) * stride + ptrdiff_t(x) * bytesPerPixel;
  }

  // The bytes a frame of this size needs, or 0 when it is refused (see initFrame).
  static size_t bufferBytes(TSize size, int bytesPerPixel);

 private:
  std::vector<unsigned char> fBuffer;
  int fBytesPerPixel = 0;
  TSize fSize;
  QRecursiveMutex fLock;
};

class TGraphicUtils {
 public:
  // An image over the frame's own pixels (no copy); valid while the frame is neither re-initialised nor freed.
  // A null image for an empty frame.
  static QImage createImageFromFrame(TScreenFrame& frame, QImage::Format format);
  // Copies `rect` of `source` to `target` at `to`, row by row, without converting pixels. False, and nothing
  // copied, when either area is not wholly inside its image or the depths differ or are below 8 bits.
  static bool fastCopyQImageRect(const QImage& source, QImage& target, QRect rect, QPoint to);
};
