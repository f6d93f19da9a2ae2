#pragma once
// What every platform capture shares above the host's capture seam: the frame buffer and the VPX encoder it
// owns, the writers of the VPX and bitmap frame records, and the per-pass steps of a capture loop (codec choice
// with the fall-back to bitmaps, publishing with one frame in flight, quality adaptation). A platform capture
// derives from this class, keeps the current screen in an image and calls these from its run().
#include <QBuffer>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <memory>
#include <vector>

#include "foundation/common_utils.h"
#include "foundation/geometry.h"
#include "host/screen_services.h"
#include "screen/screen_frame.h"
#include "screen/video_qos.h"
#include "screen/vpx_encoder.h"

class TScreenCaptureBase : public TScreenCapture {
 public:
  // Size of the frame buffer before the first screen arrives.
  static constexpr int kInitialFrameSide = 100;

  enum class TFrameResult { Written, Nothing, Failed, UnknownCodec };

  explicit TScreenCaptureBase(QObject* parent = nullptr);
  ~TScreenCaptureBase() override;

  // Appends one VPX frame record of the changed `rects` of `image` to `out`. Nothing is appended, and the
  // result is still true, when the encoder returned no bytes for this frame.
  bool writeVpxFrame(QByteArray& out, QImage& image, TScreenFrame& frame, QPainter* painter, QList<QRect>& rects,
                     unsigned value, const QRect& captureRect);
  // Appends one bitmap record per changed rectangle; false when none was written or compression failed.
  bool writeLegacyFrame(QByteArray& out, QImage& image, QPainter* painter, QList<QRect>& rects,
                        TCommonUtils::TVclPixelFormat format, const QRect& captureRect);
  // One VPX frame record (header and payload) at the device's position.
  static void writeVpxSendRecord(QBuffer& device, std::vector<unsigned char>& vpxData, base::TSendRecord& header,
                                 std::vector<TRect>& rects, TRect imageRect, TRect captureRect, bool keyFrame,
                                 unsigned quality);

  // The records of one capture pass in the session's codec. A VPX session the module did not allow falls back to
  // bitmaps for good; like a switch to VPX it refreshes the whole image (which stays as captured), so the viewer
  // never keeps a stale picture. `rects` may be changed accordingly.
  TFrameResult writeFrame(QImage& image, QList<QRect>& rects, QByteArray& out);
  // Hands `records` to the consumer and waits for its acknowledgement, timing the wait for `qos`; false when the
  // thread was asked to stop meanwhile. Empty records publish nothing and return true.
  bool publishFrame(const QByteArray& records, TVideoQoS& qos);
  // After each acknowledged frame: a new level (the viewer's fixed one, else the measured one) re-creates the
  // codec at the next frame.
  void applyQuality(const TVideoQoS& qos);
  // True once per refresh request of the input thread; the encoder then starts with a key frame.
  bool takeRefreshRequest();

  std::unique_ptr<TScreenFrame> fFrame;
  std::unique_ptr<TVpxEncoder> fEncoder;

 protected:
  // Level last handed to the encoder, from the viewer's setting and from the measurements.
  unsigned fAppliedCodecQuality = 0;
  int fAppliedQoSQuality = 2;  // TVideoQoS starts at this level
  // Codec of the last pass, to notice a switch to VPX.
  uint32_t fLastCodec = base::TXmlRspConfigMsg::kCodecBitmap;
};
