#pragma once
// The input-event record the work process gets from the screen channel: five int32 in host byte order
// (little-endian here), no padding. The screen input request appends batches of them to the input thread.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace base {

#pragma pack(push, 1)
struct TMyInputEvent {
  // Event types; a record of any other type is skipped.
  static constexpr qint32 Mouse = 1;
  static constexpr qint32 Key = 2;
  static constexpr qint32 PixelFormat = 3;
  static constexpr qint32 Refresh = 4;
  static constexpr qint32 Wheel = 6;
  static constexpr qint32 CaptureFlags = 7;
  static constexpr qint32 CtrlAltDel = 8;
  static constexpr qint32 Monitor = 11;
  static constexpr qint32 CharKey = 13;
  static constexpr qint32 Codec = 15;

  // Mouse button flags in `value`.
  static constexpr qint32 MouseMove = 0x01;
  static constexpr qint32 LeftDown = 0x02;
  static constexpr qint32 LeftUp = 0x04;
  static constexpr qint32 RightDown = 0x08;
  static constexpr qint32 RightUp = 0x10;
  static constexpr qint32 MiddleDown = 0x20;
  static constexpr qint32 MiddleUp = 0x40;
  // Key flags in `value`.
  static constexpr qint32 KeyUp = 0x02;
  static constexpr qint32 KeyIsCharacter = 0x04;

  // Positions span 0..65535 across the captured display.
  static constexpr qint32 kMaxPosition = 65535;
  static constexpr int kSize = 20;

  qint32 type = 0;
  qint32 a = 0;      // key code, character or quality, by type
  qint32 x = 0;
  qint32 y = 0;
  qint32 value = 0;  // flags, delta or argument, by type

  // The record at `data`; bytes past `available` (a short tail of a block) read as zero.
  static TMyInputEvent fromBytes(const char* data, qsizetype available);
  // Consecutive records of a block, the short tail included.
  static QList<TMyInputEvent> listFromBytes(const QByteArray& block);
  QByteArray toBytes() const;
};
#pragma pack(pop)

static_assert(sizeof(TMyInputEvent) == TMyInputEvent::kSize, "the input-event record is 20 bytes on the wire");

}  // namespace base
