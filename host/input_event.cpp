/*
 * Converts 20-byte input-event records to and from TMyInputEvent, with each field a little-endian
 * int32 in the order type, a, x, y, value; the same offsets are used in both directions, so
 * toBytes output read back by fromBytes gives the same event.
 */
#include "host/input_event.h"

#include <QtEndian>

#include <cstring>

namespace base {

TMyInputEvent TMyInputEvent::fromBytes(const char* data, qsizetype available) {
  unsigned char bytes[kSize] = {};
  // A null pointer or a non-positive size leaves every field zero; a short tail is zero-filled, so
  // 7 bytes give a full type and an `a` whose top byte is zero.
  if (data && available > 0) std::memcpy(bytes, data, size_t(qMin<qsizetype>(available, kSize)));
  TMyInputEvent event;
  event.type = qFromLittleEndian<qint32>(bytes);
  event.a = qFromLittleEndian<qint32>(bytes + 4);
  event.x = qFromLittleEndian<qint32>(bytes + 8);
  event.y = qFromLittleEndian<qint32>(bytes + 12);
  event.value = qFromLittleEndian<qint32>(bytes + 16);
  return event;
}

QList<TMyInputEvent> TMyInputEvent::listFromBytes(const QByteArray& block) {
  QList<TMyInputEvent> events;
  // Rounds up, so a 45-byte block yields three events, the third built from 5 bytes.
  events.reserve((block.size() + kSize - 1) / kSize);
  for (qsizetype offset = 0; offset < block.size(); offset += kSize)
    events.append(fromBytes(block.constData() + offset, block.size() - offset));
  return events;
}

QByteArray TMyInputEvent::toBytes() const {
  QByteArray bytes(kSize, '\0');
  auto* out = reinterpret_cast<uchar*>(bytes.data());
  qToLittleEndian<qint32>(type, out);
  qToLittleEndian<qint32>(a, out + 4);
  qToLittleEndian<qint32>(x, out + 8);
  qToLittleEndian<qint32>(y, out + 12);
  qToLittleEndian<qint32>(value, out + 16);
  return bytes;
}

}  // namespace base
