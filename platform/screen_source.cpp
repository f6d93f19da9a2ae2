/*
 * Gives cursor shapes a 32-bit id by FNV-1a hashing, so the same image and hot spot always give
 * the same id.
 */
#include "platform/screen_source.h"

namespace platform {

namespace {

constexpr quint32 kFnvOffsetBasis = 2166136261u;
constexpr quint32 kFnvPrime = 16777619u;

quint32 fnvBytes(quint32 hash, const uchar* data, qsizetype size) {
  for (qsizetype i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= kFnvPrime;
  }
  return hash;
}

quint32 fnvInt32(quint32 hash, qint32 value) {
  const quint32 bits = quint32(value);
  const uchar bytes[4] = {uchar(bits), uchar(bits >> 8), uchar(bits >> 16), uchar(bits >> 24)};
  return fnvBytes(hash, bytes, 4);
}

}  // namespace

TScreenSource::~TScreenSource() = default;

quint32 cursorShapeId(const QImage& image, const QPoint& hotspot) {
  // Other formats are converted first, so the bytes hashed are always premultiplied ARGB, whatever
  // format the image came in.
  const QImage pixels = image.format() == QImage::Format_ARGB32_Premultiplied
                            ? image
                            : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  quint32 hash = kFnvOffsetBasis;
  for (int y = 0; y < pixels.height(); ++y) hash = fnvBytes(hash, pixels.constScanLine(y), qsizetype(pixels.width()) * 4);
  hash = fnvInt32(hash, pixels.width());
  hash = fnvInt32(hash, pixels.height());
  hash = fnvInt32(hash, hotspot.x());
  hash = fnvInt32(hash, hotspot.y());
  // 0 is kept free for "no shape"; a hash that comes out 0 becomes 1.
  return hash == 0 ? 1 : hash;
}

}  // namespace platform
