#pragma once
// The screen session's configuration that the viewer, the daemon and the work process pass between them, and the
// plain rectangle of the frame records.
#include <QRect>
#include <cstdint>

#include "foundation/xml_base.h"

namespace base {

// The viewer's screen configuration: a few dozen fields.
constexpr qint64 kMaxRspConfigDocumentBytes = qint64(1) << 20;

class TXmlRspConfigMsg : public TMyXmlBase {
 public:
  // Codec types a viewer may ask for; any other value is read as bitmaps.
  static constexpr uint32_t kCodecBitmap = 0;
  static constexpr uint32_t kCodecVpx = 1;
  // Capture flag: lock the host's screen when the channel ends.
  static constexpr uint32_t kFlagLockAtEnd = 0x40;

  TXmlRspConfigMsg();
  ~TXmlRspConfigMsg() override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  uint8_t pixel_format = 0;  // bits per pixel of bitmap frames
  int32_t cpu_usage = 0;     // carried for the viewer
  int32_t fps = 0;           // carried for the viewer
  uint32_t flags = 0;
  bool use_caching = false;  // carried for the viewer
  bool need_cursor_image = false;
  int64_t terminal_session_id = 0;        // carried for the viewer
  int64_t const_terminal_session_id = 0;  // carried for the viewer
  uint32_t codec_type = 0;                // kCodecBitmap or kCodecVpx
  uint32_t codec_quality = 0;             // 0: the capture adapts it; else the encoder's level
  uint32_t screen_width = 0;              // console screen in capture pixels
  uint32_t screen_height = 0;
};

// A rectangle of the frame records: inclusive right and bottom edges, like the toolkit's.
struct TVclRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  void formQRect(const QRect& r);
};

}  // namespace base
