/*
 * Converts the rsp_config_msg document's screen and codec settings to and from an XML element.
 * Reads are capped at kMaxRspConfigDocumentBytes. Both directions hold fMutex, so a write never
 * sees fields half-filled by a concurrent read. unSerializeFromNode gives each field the default
 * passed to its reader call, and narrows two fields: pixel_format to its low byte, and codec_type
 * to a codec this host handles. TVclRect::formQRect copies a QRect's edges into left, top, right
 * and bottom.
 */
#include "host/rsp_config_msg.h"

namespace base {

TXmlRspConfigMsg::TXmlRspConfigMsg() {
  XmlRootName = QStringLiteral("rsp_config_msg");
  // Set in the constructor so that every read of this message is bounded by the same byte limit.
  fReadLimits = TXmlReadLimits::forBytes(kMaxRspConfigDocumentBytes);
}

TXmlRspConfigMsg::~TXmlRspConfigMsg() = default;

// Element names here must match those read in unSerializeFromNode, or values are silently replaced
// by defaults.
void TXmlRspConfigMsg::serializeToNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  writeInt32NodeValue(el, QStringLiteral("pixel_format"), pixel_format);
  writeInt32NodeValue(el, QStringLiteral("cpu_usage"), cpu_usage);
  writeInt32NodeValue(el, QStringLiteral("fps"), fps);
  writeUInt32NodeValue(el, QStringLiteral("flags"), flags);
  writeBoolNodeValue(el, QStringLiteral("use_caching"), use_caching);
  writeBoolNodeValue(el, QStringLiteral("need_cursor_image"), need_cursor_image);
  writeInt64NodeValue(el, QStringLiteral("terminal_session_id"), terminal_session_id);
  writeInt64NodeValue(el, QStringLiteral("const_terminal_session_id"), const_terminal_session_id);
  writeUInt32NodeValue(el, QStringLiteral("screen_width"), screen_width);
  writeUInt32NodeValue(el, QStringLiteral("screen_height"), screen_height);
  writeUInt32NodeValue(el, QStringLiteral("codec_type"), codec_type);
  writeUInt32NodeValue(el, QStringLiteral("codec_quality"), codec_quality);
}

void TXmlRspConfigMsg::unSerializeFromNode(QDomElement& el) {
  QMutexLocker locker(&fMutex);
  // The wire carries an int32; only its low byte is a pixel format.
  pixel_format = uint8_t(uint32_t(readInt32NodeValue(el, QStringLiteral("pixel_format"), 0)) & 0xFFu);
  cpu_usage = readInt32NodeValue(el, QStringLiteral("cpu_usage"), 0);
  fps = readInt32NodeValue(el, QStringLiteral("fps"), 0);
  flags = readUInt32NodeValue(el, QStringLiteral("flags"), 0);
  use_caching = readBoolNodeValue(el, QStringLiteral("use_caching"), false);
  need_cursor_image = readBoolNodeValue(el, QStringLiteral("need_cursor_image"), false);
  terminal_session_id = readInt64NodeValue(el, QStringLiteral("terminal_session_id"), 0);
  const_terminal_session_id = readInt64NodeValue(el, QStringLiteral("const_terminal_session_id"), 0);
  screen_width = readUInt32NodeValue(el, QStringLiteral("screen_width"), 0);
  screen_height = readUInt32NodeValue(el, QStringLiteral("screen_height"), 0);
  // A missing node gives kCodecBitmap; the check below also turns any other unknown value, such as
  // 7, into kCodecBitmap.
  codec_type = readUInt32NodeValue(el, QStringLiteral("codec_type"), kCodecBitmap);
  // A codec this host does not know would leave the viewer without frames; bitmaps always work.
  if (codec_type != kCodecBitmap && codec_type != kCodecVpx) codec_type = kCodecBitmap;
  codec_quality = readUInt32NodeValue(el, QStringLiteral("codec_quality"), 0);
}

// QRect's right() and bottom() are inclusive (left + width - 1), so QRect(0, 0, 10, 5) gives right
// 9 and bottom 4.
void TVclRect::formQRect(const QRect& r) {
  left = r.left();
  top = r.top();
  right = r.right();
  bottom = r.bottom();
}

}  // namespace base
