/*
 * Rebuilds the host's screen from frame records into one 32-bit RGB QImage. apply walks 36-byte
 * headers in order. Video records are parsed by readVpxPayload and decoded by decodeVpx, which
 * keeps a libvpx decoder across frames and converts either the whole picture or only the refreshed
 * areas. Bitmap records are inflated BMP files painted at the header's position, and cursor and
 * display-change records are only counted. The decoder, picture and counters persist between
 * calls, so frames must be applied in the order they were sent.
 */
#include "tests/viewer/frame_decoder.h"

#include <QRegion>
#include <QtEndian>

#include <libyuv/convert_argb.h>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include "tests/viewer/command_wire.h"

namespace viewer {

namespace {

constexpr int kHeaderBytes = 36;
// How far the VP8 and VP9 loop filters reach into blocks next to a coded one, rounded up to a whole block.
constexpr int kFilterReach = 16;

// Reads one little-endian int32 at at and advances it; fails without moving when fewer than four
// bytes remain.
bool readLe32(const QByteArray& bytes, qsizetype& at, qint32& v) {
  if (bytes.size() - at < 4) return false;
  v = qFromLittleEndian<qint32>(bytes.constData() + at);
  at += 4;
  return true;
}

bool readRect(const QByteArray& bytes, qsizetype& at, QRect& r) {
  qint32 l = 0, t = 0, rr = 0, b = 0;
  if (!readLe32(bytes, at, l) || !readLe32(bytes, at, t) || !readLe32(bytes, at, rr) || !readLe32(bytes, at, b))
    return false;
  // The wire's right and bottom are exclusive, so 0, 0, 16, 16 becomes a 16×16 QRect ending at
  // (15,15).
  r = QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
  return true;
}


}  // namespace

// Owns the libvpx context; open is set only after a successful init, so the destructor frees only
// a context that was set up.
struct TFrameDecoder::TCodec {
  vpx_codec_ctx_t ctx{};
  bool open = false;
  ~TCodec() {
    if (open) vpx_codec_destroy(&ctx);
  }
};

TFrameDecoder::TFrameDecoder() = default;
TFrameDecoder::~TFrameDecoder() = default;

bool readVpxPayload(const QByteArray& frame, qsizetype& at, TVpxPayload& out) {
  // Two words after the sender's build are read and dropped.
  qint32 key = 0, unused = 0, count = 0, size = 0;
  if (!readLe32(frame, at, out.senderBuild) || !readLe32(frame, at, unused) || !readLe32(frame, at, unused) ||
      !readLe32(frame, at, key) || !readLe32(frame, at, out.quality) || !readRect(frame, at, out.image) ||
      !readRect(frame, at, out.capture) || !readLe32(frame, at, count))
    return false;
  out.keyFrame = key != 0;
  // Dividing the remaining bytes by 16, the size of one rectangle, rejects a count the data cannot
  // hold before any rectangle is read.
  if (count < 0 || count > TFrameDecoder::kMaxRectangles || (frame.size() - at) / 16 < count) return false;
  out.refreshed.clear();
  for (qint32 i = 0; i < count; ++i) {
    QRect r;
    if (!readRect(frame, at, r)) return false;
    out.refreshed.append(r);
  }
  if (!readLe32(frame, at, size) || size < 0 || size > TFrameDecoder::kMaxVpxBytes || frame.size() - at < size)
    return false;
  out.data = frame.mid(at, size);
  at += size;
  return true;
}

bool TFrameDecoder::apply(const QByteArray& frame) {
  qsizetype at = 0;
  while (at < frame.size()) {
    if (frame.size() - at < kHeaderBytes) {
      error = QStringLiteral("a record header is cut short");
      return false;
    }
    const QByteArray header = frame.mid(at, kHeaderBytes);
    at += kHeaderBytes;
    // The length word is at offset 4 and the kind byte at 34. A video record does not use length,
    // because readVpxPayload moves at past its own sized fields.
    const qint32 length = qFromLittleEndian<qint32>(header.constData() + 4);
    const int kind = uchar(header.at(34));
    if (kind == kRecordVpx) {
      TVpxPayload payload;
      if (!readVpxPayload(frame, at, payload)) {
        error = QStringLiteral("a video payload is malformed");
        return false;
      }
      if (!decodeVpx(payload)) return false;
      continue;
    }
    QByteArray payload;
    // Other kinds consume exactly length bytes, and a length of zero or less leaves the payload
    // empty. Unknown kinds are skipped without error.
    if (length > 0) {
      if (frame.size() - at < length) {
        error = QStringLiteral("a record payload runs past the frame");
        return false;
      }
      payload = frame.mid(at, length);
      at += length;
    }
    if (kind == kRecordBitmap) {
      if (!paintBitmap(header, payload)) return false;
    } else if (kind == kRecordCursor) {
      ++fCursorRecords;
    } else if (kind == kRecordDisplayChange) {
      ++fDisplayChanges;
    }
  }
  return true;
}

bool TFrameDecoder::decodeVpx(const TVpxPayload& payload) {
  ++fVpxFrames;
  if (payload.keyFrame) ++fKeyFrames;
  fLastCapture = payload.capture;
  const auto* data = reinterpret_cast<const uint8_t*>(payload.data.constData());
  // The codec is chosen only on a key frame or when none exists yet. A change between VP8 and VP9
  // replaces the decoder and its state.
  if (payload.keyFrame || !fCodec) {
    // A VP8 key frame carries the start code 9d 01 2a after its 3-byte tag; anything else is VP9 here.
    const bool vp9 = !(payload.data.size() >= 6 && data[3] == 0x9d && data[4] == 0x01 && data[5] == 0x2a);
    if (!fCodec || vp9 != fVp9) {
      fCodec = std::make_unique<TCodec>();
      fVp9 = vp9;
      if (vpx_codec_dec_init(&fCodec->ctx, vp9 ? vpx_codec_vp9_dx() : vpx_codec_vp8_dx(), nullptr, 0) !=
          VPX_CODEC_OK) {
        error = QStringLiteral("the decoder could not be set up");
        fCodec.reset();
        return false;
      }
      fCodec->open = true;
    }
  }
  // An empty payload still counts as a frame and may set up the codec, but decodes nothing.
  if (payload.data.isEmpty()) return true;
  if (vpx_codec_decode(&fCodec->ctx, data, unsigned(payload.data.size()), nullptr, 0) != VPX_CODEC_OK) {
    error = QStringLiteral("a video frame does not decode: %1").arg(QString::fromUtf8(vpx_codec_error(&fCodec->ctx)));
    return false;
  }
  vpx_codec_iter_t iter = nullptr;
  while (vpx_image_t* img = vpx_codec_get_frame(&fCodec->ctx, &iter)) {
    if (img->fmt != VPX_IMG_FMT_I420) {
      error = QStringLiteral("an unexpected picture format %1").arg(int(img->fmt));
      return false;
    }
    const int w = int(img->d_w);
    const int h = int(img->d_h);
    // A VP8 frame tag with its lowest bit clear starts a key frame, whatever the record says.
    const bool codecKey = !fVp9 && (data[0] & 1) == 0;
    // The whole picture is converted on a key frame by either test, or when the size changed;
    // otherwise only the changed region is converted.
    const bool whole = payload.keyFrame || codecKey || fImage.size() != QSize(w, h);
    if (fImage.size() != QSize(w, h)) fImage = QImage(w, h, QImage::Format_RGB32);
    if (whole) {
      convertArea(*img, fImage.rect());
      continue;
    }
    // Only the refreshed blocks can differ from the picture before, apart from what the codec's loop filter
    // touches across their edges: a block's width around them covers that.
    QRegion changed;
    // Each refreshed rectangle grows by 16 pixels on every side and is clipped to the picture.
    // QRegion merges the overlaps, so no pixel is converted twice.
    for (const QRect& r : payload.refreshed)
      changed += r.adjusted(-kFilterReach, -kFilterReach, kFilterReach, kFilterReach) & fImage.rect();
    for (const QRect& r : changed) convertArea(*img, r);
  }
  return true;
}

void TFrameDecoder::convertArea(const vpx_image& img, const QRect& area) {
  // From an even corner, so each pixel pairs with its own chroma sample.
  const int left = area.left() & ~1;
  const int top = area.top() & ~1;
  const int width = area.right() + 1 - left;
  const int height = area.bottom() + 1 - top;
  // libyuv's ARGB is the bytes B, G, R, A: the 32-bit RGB picture's pixels on this little-endian host.
  libyuv::I420ToARGB(img.planes[0] + ptrdiff_t(top) * img.stride[0] + left, img.stride[0],
                     img.planes[1] + ptrdiff_t(top / 2) * img.stride[1] + left / 2, img.stride[1],
                     img.planes[2] + ptrdiff_t(top / 2) * img.stride[2] + left / 2, img.stride[2],
                     fImage.scanLine(top) + ptrdiff_t(left) * 4, int(fImage.bytesPerLine()), width, height);
}

bool TFrameDecoder::paintBitmap(const QByteArray& header, const QByteArray& payload) {
  ++fBitmapRecords;
  QByteArray bmp;
  if (!zlibInflate(payload, bmp)) {
    error = QStringLiteral("a bitmap record does not inflate");
    return false;
  }
  QImage part;
  if (!part.loadFromData(bmp, "BMP")) {
    error = QStringLiteral("a bitmap record is no BMP file");
    return false;
  }
  // Left and top come from header offsets 8 and 12, and the screen size from 16-bit words at 24
  // and 26. A new positive size restarts the picture in black.
  const qint32 left = qFromLittleEndian<qint32>(header.constData() + 8);
  const qint32 top = qFromLittleEndian<qint32>(header.constData() + 12);
  const qint16 width = qFromLittleEndian<qint16>(header.constData() + 24);
  const qint16 height = qFromLittleEndian<qint16>(header.constData() + 26);
  if (width > 0 && height > 0 && fImage.size() != QSize(width, height)) {
    fImage = QImage(width, height, QImage::Format_RGB32);
    fImage.fill(Qt::black);
  }
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) {
      // Pixels outside the picture are dropped, and alpha is forced to opaque.
      if (fImage.rect().contains(left + x, top + y)) fImage.setPixel(left + x, top + y, part.pixel(x, y) | 0xff000000u);
    }
  }
  return true;
}

}  // namespace viewer
