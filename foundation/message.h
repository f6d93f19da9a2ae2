#pragma once
// The general message of the system: a numeric code with a fixed set of parameters. Each channel decides
// what its codes mean. Bulk bytes may travel beside the XML in a binary envelope instead of as base64.
#include <QByteArray>
#include <QString>

#include "foundation/compression.h"
#include "foundation/xml_base.h"

// A message is a fixed set of fields whatever its size (its bulk is one text or the binary payload): this leaves
// room for the fields of newer peers, and none for a flood of elements.
constexpr qint64 kMaxMessageNodes = 1024;
// The fields and the data of any message; each channel's frame cap is the smaller bound that really applies.
constexpr TXmlReadLimits kMessageReadLimits{kMaxDecompressedBytes, kMaxMessageNodes};

class TMyMessage : public TMyXmlBase {
 public:
  TMyMessage();
  ~TMyMessage() override;

  // With fBinaryEnvelope set: [int32 version][int64 X][X bytes of XML][int64 P][P payload bytes],
  // little-endian. Otherwise exactly the record base's document.
  bool serialize(QByteArray& out) override;
  // The same bytes, for a message about to be dropped: the envelope form takes fBinaryData (left empty) rather than
  // copying it, and writes the envelope's head in front of it, in place when its array has that room in front.
  bool serializeTakingPayload(QByteArray& out);
  // In envelope form false when a length does not fit the input; in either form false for a document past
  // fReadLimits (see the record base).
  bool unSerialize(const QByteArray& in) override;
  void serializeToNode(QDomElement& el) override;
  void unSerializeFromNode(QDomElement& el) override;

  int code = 0;
  QString string_param;
  QString string_param_2;
  QString string_param_3;
  qint64 int_param = 0;
  int int_32_param = 0;
  QByteArray data;

  // Not part of either form and not guarded: a message is built by one thread and handed over whole.
  QByteArray fBinaryData;
  // Both ends of a channel agree on it; set before serializing or reading.
  bool fBinaryEnvelope = false;

 private:
  // The envelope up to the payload (version, XML length, XML, payload length) into `out`, with room reserved for
  // `reserveAfter` more bytes.
  bool writeEnvelopeHead(QByteArray& out, qsizetype reserveAfter);
};
