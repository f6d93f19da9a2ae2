#pragma once
// The 36-byte header of every record the capture hands to the screen channel: bitmaps, VPX frames, the cursor
// and display changes. Little-endian, no padding; the daemon reads it back from the same bytes.
#include <QByteArray>
#include <cstdint>

#include "host/rsp_config_msg.h"

namespace base {

struct TSendRecord {
  static constexpr int kSize = 36;
  enum TKind : uint8_t { kBitmap = 0, kCursor = 10, kDisplayChange = 11, kVpxFrame = 15 };
  // Cursor records carry their state where the width would be.
  static constexpr int16_t kCursorHidden = 888;
  static constexpr int16_t kCursorMoved = 777;

  int32_t id = 0;      // cursor shape id in cursor records
  int32_t length = 0;  // payload bytes of bitmap and cursor records
  TVclRect rc;         // meaning per kind
  int16_t width = 0;   // or the cursor state
  int16_t height = 0;
  int32_t value = 0;  // extra value per kind
  uint8_t pixelFormat = 0;
  uint8_t srcPixelFormat = 0;
  uint8_t kind = 0;
  uint8_t reserved = 0;

  // Appends the 36 header bytes to `out`.
  void appendTo(QByteArray& out) const;
  // Reads a header from the first 36 bytes; false when fewer are given.
  static bool read(const char* data, qsizetype size, TSendRecord& header);
};

}  // namespace base
