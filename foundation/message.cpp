/*
 * Frames a message either as plain XML or, when fBinaryEnvelope is set, as a binary envelope. The
 * envelope is [int32 version][int64 XML length][XML][int64 payload length][payload], all
 * little-endian. serialize copies the payload into the output, while serializeTakingPayload moves
 * it out of the message, leaving fBinaryData empty. unSerialize bounds every length by the bytes
 * present before reading. The node methods map the message's fields to child elements in both
 * directions.
 */
#include "foundation/message.h"

#include <QtEndian>

#include <utility>

#include "foundation/global_const.h"

namespace {

constexpr qint64 kVersionWordBytes = 4;
constexpr qint64 kLengthBytes = 8;
// The XML starts 12 bytes into an envelope, after the version word and its length.
constexpr qint64 kXmlOffset = kVersionWordBytes + kLengthBytes;

void appendInt32(QByteArray& out, qint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, sizeof bytes);
}

void appendInt64(QByteArray& out, qint64 value) {
  char bytes[8];
  qToLittleEndian(value, bytes);
  out.append(bytes, sizeof bytes);
}

// The caller must ensure offset + 8 does not exceed the array's size; the read has no alignment
// requirement.
qint64 int64At(const QByteArray& in, qint64 offset) { return qFromLittleEndian<qint64>(in.constData() + offset); }

}  // namespace

TMyMessage::TMyMessage() {
  XmlRootName = QStringLiteral("kvor_message");
  fReadLimits = kMessageReadLimits;
}

TMyMessage::~TMyMessage() = default;

bool TMyMessage::writeEnvelopeHead(QByteArray& out, qsizetype reserveAfter) {
  QByteArray xml;
  // The XML is built first, so a serialisation failure returns before `out` is cleared.
  if (!TMyXmlBase::serialize(xml)) return false;
  out.clear();
  // This reserves the exact final size; serializeTakingPayload passes 0 because its payload is not
  // appended to this buffer.
  out.reserve(kXmlOffset + xml.size() + kLengthBytes + reserveAfter);
  appendInt32(out, GlobalConst::VersionNumber);
  appendInt64(out, xml.size());
  out.append(xml);
  appendInt64(out, fBinaryData.size());
  return true;
}

bool TMyMessage::serialize(QByteArray& out) {
  if (!fBinaryEnvelope) return TMyXmlBase::serialize(out);
  if (!writeEnvelopeHead(out, fBinaryData.size())) return false;
  out.append(fBinaryData);
  return true;
}

bool TMyMessage::serializeTakingPayload(QByteArray& out) {
  if (!fBinaryEnvelope) return serialize(out);
  QByteArray head;
  if (!writeEnvelopeHead(head, 0)) return false;
  // After this call fBinaryData is empty, so serialising the same message again sends an empty
  // payload.
  out = std::exchange(fBinaryData, QByteArray());
  out.prepend(head);
  return true;
}

bool TMyMessage::unSerialize(const QByteArray& in) {
  if (!fBinaryEnvelope) return TMyXmlBase::unSerialize(in);
  // Every length is checked against the bytes actually present before anything is copied, so a forged
  // length can never make us allocate more than the input already holds.
  const qint64 n = in.size();
  if (n < kXmlOffset) return false;  // the version word is not checked: older and newer peers are read alike
  const qint64 xmlSize = int64At(in, kVersionWordBytes);
  // Take n = 28 with xmlSize 5: 5 ≤ 28 − 12 = 16, so the XML is accepted. Comparing against the
  // remaining bytes, rather than summing offsets, avoids overflow on huge forged lengths.
  if (xmlSize < 0 || xmlSize > n - kXmlOffset) return false;
  // fromRawData wraps the input without copying; the wrapper is valid only while `in` is, which
  // covers this call.
  if (!TMyXmlBase::unSerialize(QByteArray::fromRawData(in.constData() + kXmlOffset, xmlSize))) return false;
  const qint64 payloadOffset = kXmlOffset + xmlSize + kLengthBytes;
  // The XML has already been parsed at this point, so a truncated tail returns false after the
  // fields have been overwritten. With n = 17 and xmlSize 5, no bytes remain for the length word.
  if (n - kXmlOffset - xmlSize < kLengthBytes) return false;
  const qint64 payloadSize = int64At(in, kXmlOffset + xmlSize);
  // In the n = 28 example, payloadOffset is 25, so a payload of up to 3 bytes is accepted. Bytes
  // after the payload are ignored.
  if (payloadSize < 0 || payloadSize > n - payloadOffset) return false;
  // mid copies the payload, so the message does not depend on `in` after return.
  fBinaryData = in.mid(payloadOffset, payloadSize);
  return true;
}

void TMyMessage::serializeToNode(QDomElement& el) {
  // These element names must match those read back in unSerializeFromNode.
  writeInt32NodeValue(el, QStringLiteral("code"), code);
  writeStringNodeValue(el, QStringLiteral("string_param"), string_param);
  writeStringNodeValue(el, QStringLiteral("string_param_2"), string_param_2);
  writeStringNodeValue(el, QStringLiteral("string_param_3"), string_param_3);
  writeInt64NodeValue(el, QStringLiteral("int_param"), int_param);
  writeInt32NodeValue(el, QStringLiteral("int_32_param"), int_32_param);
  writeDataNodeValue(el, QStringLiteral("data"), data);
}

void TMyMessage::unSerializeFromNode(QDomElement& el) {
  // Each missing element falls back to 0, a null string, or whatever readDataNodeValue returns for
  // a missing node, so a partial message still loads.
  code = readInt32NodeValue(el, QStringLiteral("code"), 0);
  string_param = readStringNodeValue(el, QStringLiteral("string_param"), QString());
  string_param_2 = readStringNodeValue(el, QStringLiteral("string_param_2"), QString());
  string_param_3 = readStringNodeValue(el, QStringLiteral("string_param_3"), QString());
  int_param = readInt64NodeValue(el, QStringLiteral("int_param"), 0);
  int_32_param = readInt32NodeValue(el, QStringLiteral("int_32_param"), 0);
  data = readDataNodeValue(el, QStringLiteral("data"));
}
