#pragma once
// What a viewer does with the host's frames: walks the frame records (36-byte headers in little-endian order),
// decodes VP8 or VP9 frames with libvpx and paints bitmap records, into one picture of the host's screen. Built
// from the record description alone, never from the host's capture or encoder classes.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>

#include <memory>

struct vpx_image;

namespace viewer {

inline constexpr int kRecordBitmap = 0;
inline constexpr int kRecordCursor = 10;
inline constexpr int kRecordDisplayChange = 11;
inline constexpr int kRecordVpx = 15;

// A video frame's payload: the sender's build, the key-frame flag, the quality, the image and capture
// rectangles (exclusive right and bottom), the refreshed rectangles and the VPX data.
struct TVpxPayload {
  qint32 senderBuild = 0;
  bool keyFrame = false;
  qint32 quality = 0;
  QRect image;
  QRect capture;
  QList<QRect> refreshed;
  QByteArray data;
};

class TFrameDecoder {
 public:
  // A frame never holds more rectangles than a 8K screen has 16-pixel blocks.
  static constexpr qint32 kMaxRectangles = 1 << 20;
  static constexpr qint32 kMaxVpxBytes = 64 << 20;

  TFrameDecoder();
  ~TFrameDecoder();
  TFrameDecoder(const TFrameDecoder&) = delete;
  TFrameDecoder& operator=(const TFrameDecoder&) = delete;

  // Applies every record of one frame; false (with `error` set) when a record is malformed or does not decode.
  bool apply(const QByteArray& frame);
  // The host's screen as decoded so far (32-bit RGB).
  const QImage& image() const { return fImage; }

  int fVpxFrames = 0;
  int fKeyFrames = 0;
  int fBitmapRecords = 0;
  int fCursorRecords = 0;
  int fDisplayChanges = 0;
  bool fVp9 = false;
  // The capture rectangle of the last video frame (the display it shows, in desktop coordinates).
  QRect fLastCapture;
  QString error;

 private:
  bool decodeVpx(const TVpxPayload& payload);
  bool paintBitmap(const QByteArray& header, const QByteArray& payload);
  // Converts `area` of the decoded picture into the RGB picture.
  void convertArea(const vpx_image& img, const QRect& area);

  struct TCodec;
  std::unique_ptr<TCodec> fCodec;
  QImage fImage;
};

// Reads a video payload at `at`, advancing it; false when it runs past the frame or a count is out of range.
bool readVpxPayload(const QByteArray& frame, qsizetype& at, TVpxPayload& out);

}  // namespace viewer
