// The Internet-ID links' byte forms: the message frame parser fed whole, in two pieces at every offset and cut
// short, with the length word at and around its bounds; the text helpers; the host's logon message as an
// independent decoder reads it.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QtEndian>

#include "internetid/internet_id_wire.h"
#include "tests/common/test_support.h"
#include "tests/viewer/viewer_wire.h"

using internetid::TIdFrameParser;

namespace {

QByteArray le64(qint64 v) {
  QByteArray out(8, '\0');
  qToLittleEndian<qint64>(v, reinterpret_cast<uchar*>(out.data()));
  return out;
}

TIdFrameParser parseAll(const QByteArray& bytes, qsizetype* taken = nullptr) {
  TIdFrameParser parser;
  const qsizetype n = parser.feed(bytes);
  if (taken) *taken = n;
  return parser;
}

}  // namespace

TEST(IdFrameParser, LengthBounds) {
  struct Case {
    const char* name;
    qint64 length;
    bool accepted;
  };
  const qint64 cap = internetid::kMaxIdFrameBytes;
  const Case kCases[] = {
      {"zero", 0, false},        {"minus one", -1, false}, {"one", 1, true},
      {"cap", cap, true},        {"cap plus one", cap + 1, false},
      {"huge", qint64(1) << 62, false}, {"most negative", std::numeric_limits<qint64>::min(), false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TIdFrameParser parser = parseAll(le64(c.length));
    EXPECT_EQ(parser.length(), c.length);
    if (c.accepted) {
      EXPECT_EQ(parser.state(), TIdFrameParser::TState::NeedMore);
      EXPECT_EQ(parser.bytesWanted(), c.length);
    } else {
      EXPECT_EQ(parser.state(), TIdFrameParser::TState::LengthRefused);
      EXPECT_EQ(parser.bytesWanted(), 0);
    }
  }
}

TEST(IdFrameParser, SplitAtEveryOffsetGivesTheWholeResult) {
  const QByteArray body = QByteArrayLiteral("<kvor_message version='70884'><code>5</code></kvor_message>");
  const QByteArray guard = QByteArrayLiteral("NEXT");
  const QByteArray wire = internetid::idFrame(body) + guard;
  testsupport::forEachSplit(wire, [&](const QByteArray& a, const QByteArray& b) {
    TIdFrameParser parser;
    qsizetype taken = parser.feed(a);
    taken += parser.feed(b.left(qMax<qsizetype>(0, wire.size() - guard.size() - taken)));
    ASSERT_EQ(parser.state(), TIdFrameParser::TState::Complete);
    EXPECT_EQ(parser.body(), body);
    // The bytes after the frame are never taken.
    EXPECT_EQ(parser.feed(guard), 0);
  });
}

TEST(IdFrameParser, TruncatedNeverCompletes) {
  const QByteArray wire = internetid::idFrame(QByteArrayLiteral("abcdef"));
  testsupport::forEachTruncation(wire, [&](const QByteArray& prefix) {
    TIdFrameParser parser = parseAll(prefix);
    EXPECT_EQ(parser.state(), TIdFrameParser::TState::NeedMore);
    // Until the length word is whole only its rest is asked for.
    EXPECT_EQ(parser.bytesWanted(), prefix.size() < 8 ? 8 - prefix.size() : wire.size() - prefix.size());
  });
}

TEST(IdFrameParser, StopsAtTheRefusedLengthWord) {
  qsizetype taken = 0;
  const TIdFrameParser parser = parseAll(le64(-5) + QByteArray(32, 'x'), &taken);
  EXPECT_EQ(parser.state(), TIdFrameParser::TState::LengthRefused);
  EXPECT_EQ(taken, 8);
}

TEST(IdWire, Utf16TextRoundTripsWithoutByteOrderMark) {
  struct Case {
    const char* name;
    QString text;
    QByteArray bytes;
  };
  const Case kCases[] = {
      {"empty", QString(), QByteArray()},
      {"ascii", QStringLiteral("ab"), QByteArray("a\0b\0", 4)},
      {"beyond latin-1", QString(QChar(0x20AC)), QByteArray("\xAC\x20", 2)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(internetid::utf16LeBytes(c.text), c.bytes);
    EXPECT_EQ(internetid::fromUtf16LeBytes(c.bytes), c.text);
  }
  // A trailing odd byte is no code unit.
  EXPECT_EQ(internetid::fromUtf16LeBytes(QByteArray("a\0b", 3)), QStringLiteral("a"));
}

TEST(IdWire, TextFrameIsBigEndianLengthThenBytes) {
  EXPECT_EQ(internetid::textFrame(QByteArray("xyz")), QByteArray("\0\0\0\3xyz", 7));
  EXPECT_EQ(internetid::textFrame(QByteArray()), QByteArray(4, '\0'));
}

TEST(IdWire, LogonMessageAsAnIndependentReaderSeesIt) {
  struct Case {
    const char* name;
    QString pinHash;
    qint64 link;
  };
  const Case kCases[] = {
      {"control link, no pin", QString(), internetid::kLogonControlLink},
      {"relay link with pin", QString(128, QLatin1Char('a')), internetid::kLogonRelayLink},
  };
  const QByteArray version = QByteArrayLiteral("<r_version version='70884'><id>123456789</id></r_version>");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    viewer::TWireMessage decoded;
    ASSERT_TRUE(viewer::decodeMessage(internetid::logonMessageBytes(c.pinHash, c.link, version), decoded));
    EXPECT_EQ(decoded.code, 1);
    EXPECT_EQ(decoded.string_param, QString());
    EXPECT_EQ(decoded.string_param_2, c.pinHash);
    EXPECT_EQ(decoded.int_param, c.link);
    EXPECT_EQ(decoded.data, version);
  }
}
