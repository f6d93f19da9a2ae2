/*
 * Writes and reads the record header one field at a time in little-endian order, so the bytes
 * depend neither on the struct's layout nor on the host. appendTo and read must list the same
 * fields in the same order and widths: six 32-bit values, two 16-bit values, one 32-bit value,
 * then four single bytes (24 + 4 + 4 + 4 = 36).
 */
#include "host/send_record.h"

#include <QtEndian>

namespace base {

namespace {

template <typename T>
void put(QByteArray& out, T value) {
  char bytes[sizeof(T)];
  qToLittleEndian(value, bytes);
  out.append(bytes, qsizetype(sizeof(T)));
}

template <typename T>
T take(const char*& data) {
  const T value = qFromLittleEndian<T>(data);
  // Moves the caller's pointer past the value, so successive take calls walk through the header.
  data += sizeof(T);
  return value;
}

}  // namespace

void TSendRecord::appendTo(QByteArray& out) const {
  out.reserve(out.size() + kSize);
  put(out, id);
  put(out, length);
  put(out, rc.left);
  put(out, rc.top);
  put(out, rc.right);
  put(out, rc.bottom);
  put(out, width);
  put(out, height);
  put(out, value);
  put(out, pixelFormat);
  put(out, srcPixelFormat);
  put(out, kind);
  put(out, reserved);
}

bool TSendRecord::read(const char* data, qsizetype size, TSendRecord& header) {
  if (!data || size < kSize) return false;
  header.id = take<int32_t>(data);
  header.length = take<int32_t>(data);
  header.rc.left = take<int32_t>(data);
  header.rc.top = take<int32_t>(data);
  header.rc.right = take<int32_t>(data);
  header.rc.bottom = take<int32_t>(data);
  header.width = take<int16_t>(data);
  header.height = take<int16_t>(data);
  header.value = take<int32_t>(data);
  header.pixelFormat = take<uint8_t>(data);
  header.srcPixelFormat = take<uint8_t>(data);
  header.kind = take<uint8_t>(data);
  header.reserved = take<uint8_t>(data);
  return true;
}

}  // namespace base
