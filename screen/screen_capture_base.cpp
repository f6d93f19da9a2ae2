/*
 * Turns one captured image into frame records appended to a byte array, in the session's codec.
 * writeFrame reads the codec under fConfigLock, falls back to bitmaps when VPX is not allowed, and
 * clips the changed rectangles. It then calls writeVpxFrame, which copies the changed areas into
 * the shared frame buffer, encodes them and writes one record through writeVpxSendRecord, or
 * writeLegacyFrame, which writes one compressed BMP record per rectangle. publishFrame appends the
 * records to fOutput under fOutputLock and hands them on. applyQuality and takeRefreshRequest set
 * fReinitialise, so the encoder restarts on its next encode.
 */
#include "screen/screen_capture_base.h"

#include <QDebug>
#include <QtEndian>

#include "foundation/compression.h"
#include "foundation/version.h"

namespace {

// Bitmap records are zstd-compressed at this level when both sides support zstd.
constexpr int kZstdLevel = 3;

// Writes the value as sizeof(T) bytes in little-endian order whatever the host order, so int32_t 1
// goes out as 01 00 00 00.
template <typename T>
void putLittleEndian(QIODevice& device, T value) {
  char bytes[sizeof(T)];
  qToLittleEndian(value, bytes);
  device.write(bytes, qint64(sizeof(T)));
}

// Sixteen bytes in the order left, top, right, bottom; callers decide whether right and bottom are
// inclusive or exclusive.
void putRect(QIODevice& device, const TRect& r) {
  putLittleEndian<int32_t>(device, r.left);
  putLittleEndian<int32_t>(device, r.top);
  putLittleEndian<int32_t>(device, r.right);
  putLittleEndian<int32_t>(device, r.bottom);
}

// A capture rectangle that is not valid means the whole image.
QRect effectiveCaptureRect(const QRect& captureRect, const QRect& imageRect) {
  // Only the ordering of the edges is checked: QRect() has left 0 and right -1, so the empty
  // rectangle that writeFrame passes selects the whole image.
  return captureRect.left() <= captureRect.right() && captureRect.top() <= captureRect.bottom() ? captureRect
                                                                                                : imageRect;
}

}  // namespace

TScreenCaptureBase::TScreenCaptureBase(QObject* parent)
    : TScreenCapture(parent),
      fFrame(std::make_unique<TScreenFrame>(TSize(kInitialFrameSide, kInitialFrameSide), 4)),
      fEncoder(std::make_unique<TVpxEncoder>(false)) {}

TScreenCaptureBase::~TScreenCaptureBase() = default;

// Record layout: the header bytes, then version, two zero ints, the key-frame flag, the quality,
// the image and capture rectangles, the count and list of refreshed rectangles, and finally the
// payload length and payload.
void TScreenCaptureBase::writeVpxSendRecord(QBuffer& device, std::vector<unsigned char>& vpxData,
                                            base::TSendRecord& header, std::vector<TRect>& rects, TRect imageRect,
                                            TRect captureRect, bool keyFrame, unsigned quality) {
  QByteArray headerBytes;
  header.appendTo(headerBytes);
  device.write(headerBytes);
  putLittleEndian<int32_t>(device, TVersion::current()->version);
  putLittleEndian<int32_t>(device, 0);
  putLittleEndian<int32_t>(device, 0);
  putLittleEndian<int32_t>(device, keyFrame ? 1 : 0);
  putLittleEndian<int32_t>(device, int32_t(quality));
  putRect(device, imageRect);
  putRect(device, captureRect);
  putLittleEndian<int32_t>(device, int32_t(rects.size()));
  for (const TRect& r : rects) putRect(device, r);
  putLittleEndian<int32_t>(device, int32_t(vpxData.size()));
  device.write(reinterpret_cast<const char*>(vpxData.data()), qint64(vpxData.size()));
}

bool TScreenCaptureBase::writeVpxFrame(QByteArray& out, QImage& image, TScreenFrame& frame, QPainter* painter,
                                       QList<QRect>& rects, unsigned value, const QRect& captureRect) {
  // Held for the whole call; publishFrame takes the same lock before appending to fOutput.
  QMutexLocker locker(&fOutputLock);
  if (image.isNull()) return false;
  QBuffer device(&out);
  device.open(QIODevice::ReadWrite);
  // Starting at the end makes records append after bytes already in out instead of overwriting
  // them.
  device.seek(out.size());
  const QRect imageRect = image.rect();
  const QRect capture = effectiveCaptureRect(captureRect, imageRect);

  QList<QRect> copyRects = rects;
  const TSize imageSize(image.width(), image.height());
  if (!(frame.size() == imageSize)) {
    // On refusal nothing is written to out and the frame keeps its old size.
    if (!frame.initFrame(imageSize, 4)) {
      qDebug() << "Screen frame of" << image.width() << "x" << image.height() << "refused.";
      return false;
    }
    // A new buffer is all black: the encoder restarts on the whole picture, so it must hold the whole image.
    copyRects = {imageRect};
  }
  // The row copy needs equal depths; captures keep 32-bit images, anything else is converted once here.
  const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32);
  QImage view = TGraphicUtils::createImageFromFrame(frame, QImage::Format_ARGB32);
  TRegion region;
  for (const QRect& rect : copyRects) {
    const QRect area = rect.intersected(imageRect);
    if (area.isEmpty()) continue;
    if (painter) painter->drawImage(area.topLeft(), source, area);
    // view is built from frame, and the encoder below reads frame.data(). A failed copy aborts the
    // pass before anything is encoded.
    if (!TGraphicUtils::fastCopyQImageRect(source, view, area, area.topLeft())) {
      qDebug() << "fastCopyQImageRect() error.";
      return false;
    }
    // TRegion takes exclusive right and bottom edges: an area at (10,20) sized 30x40 has right()
    // 39 and becomes TRect(10,20,40,60).
    region.addRect(TRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1));
  }

  std::vector<unsigned char> data;
  bool keyFrame = false;
  // The whole frame is passed, with the region telling the encoder what changed; the encoder
  // reports whether it produced a key frame.
  if (!fEncoder->encode(frame.data(), TRect(0, 0, imageSize.width, imageSize.height), frame.bpp(), region, data,
                        keyFrame)) {
    qDebug() << "Vpx encode() error.";
    return false;
  }
  // A frame the codec chose not to emit is not an error; the next one carries the changes.
  if (data.empty()) return true;

  base::TSendRecord header;
  // The header carries the capture size, while the record's image rectangle carries the full frame
  // size.
  header.width = int16_t(capture.width());
  header.height = int16_t(capture.height());
  header.value = int32_t(value);
  header.pixelFormat = TCommonUtils::pf32bit;
  header.srcPixelFormat = uint8_t(TCommonUtils::intToPixelFormat(image.depth()));
  header.kind = base::TSendRecord::kVpxFrame;
  std::vector<TRect> refreshed;
  // The region may have merged or split the copied areas, so the record lists the region's own
  // rectangles.
  for (TRegion::Iterator it(region); !it.isAtEnd(); it.advance()) refreshed.push_back(it.rect());
  writeVpxSendRecord(device, data, header, refreshed, TRect(0, 0, imageSize.width, imageSize.height),
                     TRect(capture.left(), capture.top(), capture.right() + 1, capture.bottom() + 1), keyFrame,
                     fEncoder->quality());
  return true;
}

bool TScreenCaptureBase::writeLegacyFrame(QByteArray& out, QImage& image, QPainter* painter, QList<QRect>& rects,
                                          TCommonUtils::TVclPixelFormat format, const QRect& captureRect) {
  QMutexLocker locker(&fOutputLock);
  QBuffer device(&out);
  device.open(QIODevice::ReadWrite);
  device.seek(out.size());
  const QRect imageRect = image.rect();
  const QRect capture = effectiveCaptureRect(captureRect, imageRect);
  // Checked after the device is opened but before anything is written, so out is unchanged.
  if (rects.isEmpty()) return false;

  bool written = false;
  for (const QRect& rect : rects) {
    // Unlike the VPX path, areas are also clipped to the capture rectangle.
    const QRect area = rect.intersected(imageRect).intersected(capture);
    if (area.isEmpty()) continue;
    const QImage part = image.copy(area);
    if (painter) painter->drawImage(area, part);
    const QImage converted = part.convertToFormat(TCommonUtils::vclPixelFormatToQImageFormat(format));
    QByteArray bmp;
    {
      QBuffer bmpDevice(&bmp);
      bmpDevice.open(QIODevice::WriteOnly);
      // A failure here returns false, but records already written for earlier rectangles stay in
      // out.
      if (!converted.save(&bmpDevice, "BMP")) return false;
    }
    QByteArray packed;
    // fZstd chooses zstd at kZstdLevel; otherwise gzip. An empty zstd result counts as failure.
    if (fZstd) {
      packed = TZstdCompressionQt::compressData(bmp, kZstdLevel);
      if (packed.isEmpty()) return false;
    } else if (!TMyZLibCompressor::gzipCompress(bmp, packed)) {
      return false;
    }

    base::TSendRecord header;
    header.length = int32_t(packed.size());
    // Coordinates are relative to the capture origin, with inclusive right and bottom. For a
    // capture at (100,50) and an area at (110,60) sized 20x10, rc is 10,10,29,19.
    header.rc.left = area.left() - capture.left();
    header.rc.top = area.top() - capture.top();
    header.rc.right = area.right() - capture.left();
    header.rc.bottom = area.bottom() - capture.top();
    header.width = int16_t(capture.width());
    header.height = int16_t(capture.height());
    header.pixelFormat = uint8_t(format);
    header.srcPixelFormat = uint8_t(TCommonUtils::intToPixelFormat(image.depth()));
    header.kind = base::TSendRecord::kBitmap;
    QByteArray headerBytes;
    header.appendTo(headerBytes);
    device.write(headerBytes);
    device.write(packed);
    written = true;
  }
  return written;
}

TScreenCaptureBase::TFrameResult TScreenCaptureBase::writeFrame(QImage& image, QList<QRect>& rects,
                                                                QByteArray& out) {
  uint32_t codec = base::TXmlRspConfigMsg::kCodecBitmap;
  uint8_t pixelFormat = 0;
  bool fellBack = false;
  {
    QMutexLocker locker(&fConfigLock);
    // The fall-back rewrites the stored config, so every later pass also stays on bitmaps.
    if (fConfig.codec_type == base::TXmlRspConfigMsg::kCodecVpx && !fVpxAllowed) {
      fConfig.codec_type = base::TXmlRspConfigMsg::kCodecBitmap;
      fellBack = true;
    }
    codec = fConfig.codec_type;
    pixelFormat = fConfig.pixel_format;
  }
  // Returning here leaves fLastCodec untouched, so a pending switch is still noticed on the next
  // non-null image.
  if (image.isNull()) return TFrameResult::Nothing;
  const bool switchedToVpx = codec == base::TXmlRspConfigMsg::kCodecVpx && fLastCodec != codec;
  fLastCodec = codec;
  if (fellBack || switchedToVpx) {
    // A codec change resends the whole image and restarts the encoder, so the viewer is not left
    // with a stale picture.
    rects = {image.rect()};
    fEncoder->fReinitialise = true;
  }
  // Rectangles off the image are dropped here, so an empty pass is not mistaken for a failed one.
  QList<QRect> clipped;
  for (const QRect& rect : rects) {
    const QRect area = rect.intersected(image.rect());
    if (!area.isEmpty()) clipped.append(area);
  }
  if (clipped.isEmpty()) return TFrameResult::Nothing;

  // Comparing sizes afterwards separates a VPX pass where the encoder emitted nothing (reported as
  // Nothing) from a written one.
  const qsizetype before = out.size();
  switch (codec) {
    case base::TXmlRspConfigMsg::kCodecBitmap:
      // QRect() makes the capture rectangle the whole image; the config's pixel format byte is
      // converted to the bitmap format.
      if (!writeLegacyFrame(out, image, nullptr, clipped, TCommonUtils::intToPixelFormat(pixelFormat), QRect())) {
        qDebug() << "writeLegacyFrame error.";
        return TFrameResult::Failed;
      }
      break;
    case base::TXmlRspConfigMsg::kCodecVpx:
      if (!writeVpxFrame(out, image, *fFrame, nullptr, clipped, 0, QRect())) {
        qDebug() << "writeVpxFrame failed.";
        return TFrameResult::Failed;
      }
      break;
    default:
      qDebug() << "Unknown codec type:" << codec;
      return TFrameResult::UnknownCodec;
  }
  return out.size() > before ? TFrameResult::Written : TFrameResult::Nothing;
}

bool TScreenCaptureBase::publishFrame(const QByteArray& records, TVideoQoS& qos) {
  // Empty records skip both the publish and the QoS timing.
  if (records.isEmpty()) return true;
  {
    QMutexLocker locker(&fOutputLock);
    fOutput += records;
  }
  // The QoS measurement brackets the wait for the consumer. endFrame is skipped when publishing
  // fails.
  qos.startFrame();
  if (!publishScreenData()) return false;
  qos.endFrame();
  return true;
}

void TScreenCaptureBase::applyQuality(const TVideoQoS& qos) {
  unsigned codecQuality = 0;
  {
    QMutexLocker locker(&fConfigLock);
    codecQuality = fConfig.codec_quality;
  }
  // Both applied values are stored even when VPX is not allowed, so an unchanged level is not
  // applied again later.
  if (qos.fQuality == fAppliedQoSQuality && codecQuality == fAppliedCodecQuality) return;
  fAppliedQoSQuality = qos.fQuality;
  fAppliedCodecQuality = codecQuality;
  if (!fVpxAllowed) return;
  // The level is read when the codec is created, so a new one starts a fresh codec (and a key frame).
  const unsigned level = codecQuality != 0 ? codecQuality : unsigned(qos.fQuality);
  fEncoder->setQuality(level);
  fEncoder->fReinitialise = true;
  // The frame that just went out is acknowledged: the new codec is made while nothing waits for it, and the next
  // change waits only for its key frame.
  fEncoder->prepareCodec();
}

bool TScreenCaptureBase::takeRefreshRequest() {
  // exchange(0) consumes the request atomically, so several requests made before one take collapse
  // into a single restart.
  if (fRefreshRequest.exchange(0) == 0) return false;
  fEncoder->fReinitialise = true;
  return true;
}
