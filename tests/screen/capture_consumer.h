#pragma once
// The consumer side of a capture for tests: takes what the capture publishes the way the work process does,
// acknowledges it, and splits it into records (VPX payloads into their fields).
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QRect>
#include <QtEndian>

#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>
#include <libyuv/convert_argb.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "tests/common/test_support.h"

#include "host/screen_services.h"

namespace testsupport {

struct TCaptureRecord {
  qint32 id = 0;
  qint32 payloadLength = 0;
  qint32 area[4] = {0, 0, 0, 0};
  qint16 width = 0;
  qint16 height = 0;
  qint32 extra = 0;
  quint8 pixelFormat = 0;
  quint8 sourceFormat = 0;
  quint8 kind = 0;
  QByteArray payload;
  // VPX frames.
  bool keyFrame = false;
  qint32 quality = 0;
  QRect imageRect;
  QList<QRect> region;  // right and bottom exclusive, as sent, turned into QRects
  QByteArray vpx;
};

inline qint32 readInt32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

// Splits concatenated records; false on bytes that do not form whole records.
inline bool parseCaptureRecords(const QByteArray& bytes, std::vector<TCaptureRecord>& records) {
  constexpr qsizetype kHeader = 36;
  qsizetype at = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < kHeader) return false;
    TCaptureRecord record;
    record.id = readInt32(bytes, at);
    record.payloadLength = readInt32(bytes, at + 4);
    for (int i = 0; i < 4; ++i) record.area[i] = readInt32(bytes, at + 8 + 4 * i);
    record.width = qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at + 24);
    record.height = qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at + 26);
    record.extra = readInt32(bytes, at + 28);
    record.pixelFormat = quint8(bytes[at + 32]);
    record.sourceFormat = quint8(bytes[at + 33]);
    record.kind = quint8(bytes[at + 34]);
    at += kHeader;
    if (record.kind == 15) {
      auto need = [&](qsizetype n) { return bytes.size() - at >= n; };
      if (!need(5 * 4 + 32 + 4)) return false;
      record.keyFrame = readInt32(bytes, at + 12) != 0;
      record.quality = readInt32(bytes, at + 16);
      record.imageRect = QRect(QPoint(readInt32(bytes, at + 20), readInt32(bytes, at + 24)),
                               QPoint(readInt32(bytes, at + 28) - 1, readInt32(bytes, at + 32) - 1));
      at += 20 + 32;
      const qint32 count = readInt32(bytes, at);
      at += 4;
      if (count < 0 || !need(qsizetype(count) * 16 + 4)) return false;
      for (qint32 i = 0; i < count; ++i, at += 16)
        record.region.append(QRect(QPoint(readInt32(bytes, at), readInt32(bytes, at + 4)),
                                   QPoint(readInt32(bytes, at + 8) - 1, readInt32(bytes, at + 12) - 1)));
      const qint32 size = readInt32(bytes, at);
      at += 4;
      if (size < 0 || !need(size)) return false;
      record.vpx = bytes.mid(at, size);
      at += size;
    } else if (record.payloadLength > 0) {
      if (bytes.size() - at < record.payloadLength) return false;
      record.payload = bytes.mid(at, record.payloadLength);
      at += record.payloadLength;
    }
    records.push_back(record);
  }
  return true;
}

// Takes and acknowledges published output on its own thread until destroyed.
class TCaptureConsumer {
 public:
  explicit TCaptureConsumer(TScreenCapture& capture) : fCapture(capture), fThread([this] { loop(); }) {}
  ~TCaptureConsumer() {
    fStop = true;
    fThread.join();
  }

  std::vector<TCaptureRecord> records() {
    QMutexLocker locker(&fLock);
    return fRecords;
  }
  bool malformed() const { return fMalformed.load(); }

  // Waits (bounded, for a stuck loop) until `done` holds for the records so far.
  // Waits with the suite's generous bound: a 4K picture under the sanitizers on a loaded machine takes a while.
  bool waitFor(const std::function<bool(const std::vector<TCaptureRecord>&)>& done) {
    return testsupport::eventually([&] { return done(records()); });
  }

 private:
  void loop() {
    while (!fStop.load()) {
      if (!fCapture.fFrameReady.tryAcquire(1, 20)) continue;
      QByteArray taken;
      {
        QMutexLocker locker(&fCapture.fOutputLock);
        taken.swap(fCapture.fOutput);
      }
      if (taken.isEmpty()) continue;
      if (fCapture.fAck.available() == 0) fCapture.fAck.release();
      std::vector<TCaptureRecord> parsed;
      if (!parseCaptureRecords(taken, parsed)) fMalformed = true;
      QMutexLocker locker(&fLock);
      fRecords.insert(fRecords.end(), parsed.begin(), parsed.end());
    }
  }

  TScreenCapture& fCapture;
  QMutex fLock;
  std::vector<TCaptureRecord> fRecords;
  std::atomic<bool> fStop{false};
  std::atomic<bool> fMalformed{false};
  std::thread fThread;
};

// A VP8 decoder that keeps its state across frames, as a viewer's does.
class TVp8Decoder {
 public:
  TVp8Decoder(const TVp8Decoder&) = delete;
  TVp8Decoder& operator=(const TVp8Decoder&) = delete;
  TVp8Decoder() { fOk = vpx_codec_dec_init(&fCodec, vpx_codec_vp8_dx(), nullptr, 0) == VPX_CODEC_OK; }
  ~TVp8Decoder() {
    if (fOk) vpx_codec_destroy(&fCodec);
  }
  // The picture after this frame, as 32-bit RGB; null on a decoding failure.
  QImage decode(const QByteArray& data) {
    if (!fOk || vpx_codec_decode(&fCodec, reinterpret_cast<const uint8_t*>(data.constData()),
                                 unsigned(data.size()), nullptr, 0) != VPX_CODEC_OK)
      return QImage();
    vpx_codec_iter_t iter = nullptr;
    vpx_image_t* image = vpx_codec_get_frame(&fCodec, &iter);
    if (!image) return QImage();
    QImage out(int(image->d_w), int(image->d_h), QImage::Format_RGB32);
    libyuv::I420ToARGB(image->planes[0], image->stride[0], image->planes[1], image->stride[1], image->planes[2],
                       image->stride[2], out.bits(), int(out.bytesPerLine()), out.width(), out.height());
    return out;
  }

 private:
  vpx_codec_ctx_t fCodec{};
  bool fOk = false;
};

// Largest difference of any colour channel between `a` in `area` and the colour `expected`.
inline int maxChannelError(const QImage& image, const QRect& area, QRgb expected) {
  int worst = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(pixel) - qRed(expected)), std::abs(qGreen(pixel) - qGreen(expected)),
                        std::abs(qBlue(pixel) - qBlue(expected))});
    }
  return worst;
}

}  // namespace testsupport
