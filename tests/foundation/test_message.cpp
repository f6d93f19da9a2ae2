// The message record: its XML bytes, the binary envelope's layout, and the envelope reader on hostile input.
#include <gtest/gtest.h>

#include <QtEndian>
#include <climits>

#include "foundation/message.h"
#include "tests/common/test_support.h"

namespace {

// Subclass whose only change is turning on fCompress, so the envelope tests can cover a compressed
// XML part.
class TPackedMessage : public TMyMessage {
 public:
  TPackedMessage() { fCompress = true; }
};

// Sets every field away from its default. That includes a 64-bit int beyond the 32-bit range,
// non-ASCII and markup characters in strings, and a payload with an embedded NUL that only the
// explicit length of 13 keeps.
void fill(TMyMessage& m) {
  m.code = 42;
  m.string_param = "first";
  m.string_param_2 = QString::fromUtf8("zweite ü");
  m.string_param_3 = "<third>";
  m.int_param = -1234567890123LL;
  m.int_32_param = -7;
  m.data = QByteArray("\x01\x02\x03", 3);
  m.fBinaryData = QByteArray("payload\0bytes", 13);
}

// A message whose every field differs from the defaults and from fill().
void fillOther(TMyMessage& m) {
  // A field still holding these values after a failed read shows the reader left it alone.
  m.code = 9;
  m.string_param = "old";
  m.int_param = 5;
  m.fBinaryData = "old payload";
}

// Compares only the fields carried in the XML; fBinaryData is left out because only the envelope
// carries it.
bool xmlFieldsEqual(const TMyMessage& a, const TMyMessage& b) {
  return a.code == b.code && a.string_param == b.string_param && a.string_param_2 == b.string_param_2 &&
         a.string_param_3 == b.string_param_3 && a.int_param == b.int_param && a.int_32_param == b.int_32_param &&
         a.data == b.data;
}

// True when every XML field equals that of a freshly constructed message.
bool xmlFieldsDefault(const TMyMessage& m) {
  TMyMessage fresh;
  return xmlFieldsEqual(m, fresh);
}

// Little-endian encoding, matching the envelope's number fields.
QByteArray le32(qint32 v) {
  QByteArray b(4, 0);
  qToLittleEndian(v, b.data());
  return b;
}

QByteArray le64(qint64 v) {
  QByteArray b(8, 0);
  qToLittleEndian(v, b.data());
  return b;
}

// The envelope flag stays set on m afterwards; the Layout test clears it again by hand.
QByteArray envelopeOf(TMyMessage& m) {
  m.fBinaryEnvelope = true;
  QByteArray out;
  EXPECT_TRUE(m.serialize(out));
  return out;
}

}  // namespace

TEST(Message, DefaultXmlBytes) {
  TMyMessage m;
  QByteArray out;
  ASSERT_TRUE(m.serialize(out));
  // Fields appear in a fixed order with one-space indentation and the version attribute, so any
  // change to the format breaks this comparison.
  EXPECT_EQ(out,
            "<?xml version='1.0'?>\n"
            "<kvor_message version=\"70884\">\n"
            " <code>0</code>\n"
            " <string_param></string_param>\n"
            " <string_param_2></string_param_2>\n"
            " <string_param_3></string_param_3>\n"
            " <int_param>0</int_param>\n"
            " <int_32_param>0</int_32_param>\n"
            " <data></data>\n"
            "</kvor_message>\n");
}

TEST(Message, XmlRoundTripLeavesBinaryDataAside) {
  TMyMessage m;
  fill(m);
  QByteArray out;
  ASSERT_TRUE(m.serialize(out));
  // int_param is written as a full 64-bit decimal and data as Base64, while fBinaryData stays out
  // of the XML.
  EXPECT_TRUE(out.contains("<int_param>-1234567890123</int_param>"));
  EXPECT_TRUE(out.contains("<data>AQID</data>"));
  EXPECT_FALSE(out.contains("payload"));
  TMyMessage back;
  EXPECT_TRUE(back.unSerialize(out));
  EXPECT_TRUE(xmlFieldsEqual(back, m));
  // The plain form never carries fBinaryData, so it stays empty after reading.
  EXPECT_TRUE(back.fBinaryData.isEmpty());
}

TEST(MessageEnvelope, Layout) {
  TMyMessage m;
  fill(m);
  QByteArray xml;
  ASSERT_TRUE(m.serialize(xml));
  const QByteArray env = envelopeOf(m);
  // The layout is a 4-byte version word, an 8-byte XML length, the XML, an 8-byte payload length
  // and the payload, making 4 + 8 + 8 = 20 fixed bytes.
  EXPECT_EQ(env, le32(70884) + le64(xml.size()) + xml + le64(13) + QByteArray("payload\0bytes", 13));
  EXPECT_EQ(env.left(4), QByteArray("\xe4\x14\x01\x00", 4));  // 70884, little-endian

  TMyMessage empty;
  const QByteArray bare = envelopeOf(empty);
  // With no payload the envelope ends in a zero payload length.
  EXPECT_TRUE(bare.endsWith(QByteArray(8, '\0')));
  QByteArray emptyXml;
  empty.fBinaryEnvelope = false;
  ASSERT_TRUE(empty.serialize(emptyXml));
  // 20 fixed bytes plus the plain XML, as derived above.
  EXPECT_EQ(bare.size(), 20 + emptyXml.size());
}

TEST(MessageEnvelope, RoundTripIncludingCompressedXml) {
  TMyMessage m;
  fill(m);
  TMyMessage back;
  back.fBinaryEnvelope = true;
  ASSERT_TRUE(back.unSerialize(envelopeOf(m)));
  EXPECT_TRUE(xmlFieldsEqual(back, m));
  EXPECT_EQ(back.fBinaryData, m.fBinaryData);

  TPackedMessage packed;
  fill(packed);
  const QByteArray env = envelopeOf(packed);
  // Offset 12 = 4 + 8 is the first byte of the XML part.
  EXPECT_EQ(uchar(env[12]), 0x78);  // the XML part is the zlib stream itself
  TPackedMessage packedBack;
  packedBack.fBinaryEnvelope = true;
  ASSERT_TRUE(packedBack.unSerialize(env));
  EXPECT_TRUE(xmlFieldsEqual(packedBack, packed));
  EXPECT_EQ(packedBack.fBinaryData, packed.fBinaryData);
}

TEST(MessageEnvelope, OtherVersionWordAndTrailingBytesAreRead) {
  TMyMessage m;
  fill(m);
  QByteArray env = envelopeOf(m);
  // The reader must accept another version word and trailing junk, taking its lengths from the
  // length fields alone.
  env.replace(0, 4, le32(12345));
  env.append("trailing junk");
  TMyMessage back;
  back.fBinaryEnvelope = true;
  ASSERT_TRUE(back.unSerialize(env));
  EXPECT_TRUE(xmlFieldsEqual(back, m));
  EXPECT_EQ(back.fBinaryData, m.fBinaryData);
}

TEST(MessageEnvelope, FormMismatch) {
  TMyMessage m;
  fill(m);
  const QByteArray env = envelopeOf(m);
  TMyMessage plainReader;
  fillOther(plainReader);
  // A plain reader given envelope bytes still returns true, but every XML field ends at its
  // default rather than fillOther's values.
  EXPECT_TRUE(plainReader.unSerialize(env));
  EXPECT_TRUE(xmlFieldsDefault(plainReader));

  m.fBinaryEnvelope = false;
  QByteArray plain;
  ASSERT_TRUE(m.serialize(plain));
  TMyMessage envelopeReader;
  fillOther(envelopeReader);
  envelopeReader.fBinaryEnvelope = true;
  // An envelope reader given plain XML fails and leaves its fields untouched, so code stays 9.
  EXPECT_FALSE(envelopeReader.unSerialize(plain));
  EXPECT_EQ(envelopeReader.code, 9);
}

TEST(MessageEnvelope, EmptyTagCannotBeSent) {
  TMyMessage m;
  // With no root name serialize fails, and out must keep its previous content.
  m.XmlRootName.clear();
  m.fBinaryEnvelope = true;
  QByteArray out("keep");
  EXPECT_FALSE(m.serialize(out));
  EXPECT_EQ(out, "keep");
}

// A reader handed a prefix of an envelope must refuse it; the fields it may already have read are exactly
// the XML ones, and only once the whole XML part is present.
TEST(MessageEnvelope, EveryTruncationFailsCleanly) {
  TMyMessage m;
  fill(m);
  const QByteArray env = envelopeOf(m);
  // xmlEnd is where the XML part ends: 12 header bytes plus the XML length read from offset 4.
  const qint64 xmlEnd = 12 + qFromLittleEndian<qint64>(env.constData() + 4);
  testsupport::forEachTruncation(env, [&](const QByteArray& prefix) {
    SCOPED_TRACE(prefix.size());
    TMyMessage r;
    fillOther(r);
    r.fBinaryEnvelope = true;
    EXPECT_FALSE(r.unSerialize(prefix));
    // The payload is never assigned on failure, whatever the prefix length.
    EXPECT_EQ(r.fBinaryData, "old payload");
    // Before xmlEnd no field changes; from xmlEnd on, the XML fields are already set even though
    // the read fails.
    if (prefix.size() < xmlEnd) {
      EXPECT_EQ(r.code, 9);
    } else {
      EXPECT_TRUE(xmlFieldsEqual(r, m));
    }
  });
}

TEST(MessageEnvelope, EverySplitReassemblesToTheWhole) {
  TMyMessage m;
  fill(m);
  const QByteArray env = envelopeOf(m);
  testsupport::forEachSplit(env, [&](const QByteArray& head, const QByteArray& tail) {
    SCOPED_TRACE(head.size());
    TMyMessage early;
    early.fBinaryEnvelope = true;
    // The head alone succeeds only when it is the whole envelope.
    EXPECT_EQ(early.unSerialize(head), tail.isEmpty());
    TMyMessage whole;
    whole.fBinaryEnvelope = true;
    ASSERT_TRUE(whole.unSerialize(head + tail));
    EXPECT_TRUE(xmlFieldsEqual(whole, m));
    EXPECT_EQ(whole.fBinaryData, m.fBinaryData);
  });
}

TEST(MessageEnvelope, LengthFields) {
  TMyMessage m;
  fill(m);
  const QByteArray trailing("12345");
  const QByteArray env = envelopeOf(m) + trailing;  // trailing bytes raise the payload cap above its length
  const qint64 n = env.size();
  const qint64 x = qFromLittleEndian<qint64>(env.constData() + 4);
  const qint64 p = m.fBinaryData.size();
  // xCap is the largest XML length that fits after the 12 leading bytes; pCap is the room left for
  // the payload after the 20 fixed bytes and x bytes of XML.
  const qint64 xCap = n - 12;
  const qint64 pCap = n - 20 - x;
  // kUnchanged means rejected before any field was set. kXmlDefaultsOnly means an XML part was
  // taken but yielded default fields. kXmlOnly means the XML fields were read but the payload was
  // refused. kOk means everything was read.
  enum Outcome { kUnchanged, kXmlOnly, kXmlDefaultsOnly, kOk };
  struct Case {
    const char* name;
    bool xmlLength;  // which field is rewritten
    qint64 value;
    Outcome outcome;
    QByteArray payload;
  };
  // An XML length of 0 or exactly xCap is taken, but the XML parses to defaults and no valid
  // payload length follows; negative or above xCap is refused outright. A payload length from 0 to
  // pCap is accepted, and at pCap it also takes the 5 trailing bytes.
  const Case kCases[] = {
      {"xml 0", true, 0, kXmlDefaultsOnly, {}},
      {"xml -1", true, -1, kUnchanged, {}},
      {"xml cap", true, xCap, kXmlDefaultsOnly, {}},
      {"xml cap+1", true, xCap + 1, kUnchanged, {}},
      {"xml huge", true, LLONG_MAX, kUnchanged, {}},
      {"xml most negative", true, LLONG_MIN, kUnchanged, {}},
      {"payload 0", false, 0, kOk, QByteArray()},
      {"payload -1", false, -1, kXmlOnly, {}},
      {"payload exact", false, p, kOk, m.fBinaryData},
      {"payload cap", false, pCap, kOk, m.fBinaryData + trailing},
      {"payload cap+1", false, pCap + 1, kXmlOnly, {}},
      {"payload huge", false, LLONG_MAX, kXmlOnly, {}},
      {"payload most negative", false, LLONG_MIN, kXmlOnly, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QByteArray input = env;
    // The XML length sits at offset 4; the payload length sits at 12 + x, right after the XML.
    input.replace(c.xmlLength ? 4 : 12 + x, 8, le64(c.value));
    TMyMessage r;
    fillOther(r);
    r.fBinaryEnvelope = true;
    EXPECT_EQ(r.unSerialize(input), c.outcome == kOk);
    switch (c.outcome) {
      case kUnchanged:
        EXPECT_EQ(r.code, 9);
        EXPECT_EQ(r.fBinaryData, "old payload");
        break;
      case kXmlDefaultsOnly:
        EXPECT_TRUE(xmlFieldsDefault(r));
        EXPECT_EQ(r.fBinaryData, "old payload");
        break;
      case kXmlOnly:
        EXPECT_TRUE(xmlFieldsEqual(r, m));
        EXPECT_EQ(r.fBinaryData, "old payload");
        break;
      case kOk:
        EXPECT_TRUE(xmlFieldsEqual(r, m));
        EXPECT_EQ(r.fBinaryData, c.payload);
        break;
    }
  }
}

TEST(MessageEnvelope, ShortInputs) {
  // Each input is shorter than the 20 fixed bytes: empty, 3 bytes, the version word alone, and the
  // version word plus 7 bytes.
  const QByteArray kInputs[] = {QByteArray(), QByteArray(3, '\0'), le32(70884), le32(70884) + QByteArray(7, '\0')};
  for (const auto& input : kInputs) {
    SCOPED_TRACE(input.size());
    TMyMessage r;
    fillOther(r);
    r.fBinaryEnvelope = true;
    EXPECT_FALSE(r.unSerialize(input));
    EXPECT_EQ(r.code, 9);
  }
  // The smallest envelope: no XML at all and no payload.
  TMyMessage r;
  fillOther(r);
  r.fBinaryEnvelope = true;
  EXPECT_TRUE(r.unSerialize(le32(70884) + le64(0) + le64(0)));
  EXPECT_TRUE(xmlFieldsDefault(r));
  EXPECT_TRUE(r.fBinaryData.isEmpty());
}

// A message about to be dropped gives up its payload to the record: the same bytes as serialize, and a payload
// read with room in front is not copied (a 32 MiB download chunk was copied into its reply before).
TEST(MessageEnvelope, SerializingTakingThePayloadGivesTheSameBytesWithoutACopy) {
  struct Case {
    const char* name;
    bool envelope;
    qsizetype payloadBytes;
    qsizetype roomInFront;
    bool inPlace;  // the payload's bytes stay where they were
  };
  // Reuse in place needs an envelope form, a non-empty payload and enough free space in front for
  // everything written ahead of the payload; 16 bytes is less than that head.
  const Case kCases[] = {
      {"room in front", true, 1 << 20, 4096, true},
      {"no room in front", true, 1 << 20, 0, false},
      {"room too small for the head", true, 1 << 20, 16, false},
      {"empty payload", true, 0, 4096, false},
      {"plain document", false, 1 << 10, 4096, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Allocates the room together with the payload and removes it from the front; the in-place
    // cases rely on that free space staying ahead of the payload's data.
    QByteArray payload(c.roomInFront + c.payloadBytes, 'p');
    payload.remove(0, c.roomInFront);
    // start records where the payload bytes live, for the later check that the output reuses them.
    const char* const start = payload.constData();
    TMyMessage expected;
    fill(expected);
    expected.fBinaryEnvelope = c.envelope;
    expected.fBinaryData = QByteArray(c.payloadBytes, 'p');
    QByteArray wanted;
    // The plain serialize of an equal message gives the bytes the taking variant must reproduce.
    ASSERT_TRUE(expected.serialize(wanted));

    TMyMessage m;
    fill(m);
    m.fBinaryEnvelope = c.envelope;
    m.fBinaryData = std::move(payload);
    QByteArray out;
    // In envelope form the message's payload is empty afterwards, having been given up to out.
    ASSERT_TRUE(m.serializeTakingPayload(out));
    EXPECT_EQ(out, wanted);
    if (c.envelope) {
      EXPECT_TRUE(m.fBinaryData.isEmpty());
    }
    if (c.inPlace) {
      // In place means the payload's bytes end out at their old address, with everything before
      // them written into the free space.
      EXPECT_EQ(out.constData() + out.size() - c.payloadBytes, start);
    }
  }
}
