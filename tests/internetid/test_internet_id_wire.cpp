// The Internet-ID links' byte forms: the message frame parser fed whole, in two pieces at every offset and cut
// short, with the length word at and around its bounds; the text helpers; the host's logon message as an
// independent decoder reads it; the relay's exchange over a byte stream, whole, cut short and with bad lengths.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QMutexLocker>
#include <QtEndian>

#include "foundation/message.h"
#include "host/internet_id_manager.h"
#include "internetid/internet_id_wire.h"
#include "internetid/internet_id_work_thread.h"
#include "transport/io_handler.h"
#include "tests/common/bytes_stream.h"
#include "tests/common/entity_documents.h"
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

TEST(IdWire, AMessageWithAnEntityIsReadAsOneThatDoesNotParse) {
  // What a hostile ID server sends on a control or relay link: 60 KB standing for 40 MB of text once expanded.
  const QByteArray entity = testsupport::entityDocument("kvor_message", "string_param", 10000, "<code>5</code>");
  testsupport::TBytesStream stream(le64(entity.size()) + entity);
  TMyMessage message;
  ASSERT_TRUE(internetid::readIdMessage(stream, message, "test"));
  EXPECT_EQ(message.code, 0);
  EXPECT_TRUE(message.string_param.isEmpty());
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

namespace {

// The relay's bytes as a blocking stream that ends after them; what the host writes is kept.
class TMemoryStream : public network::TIOHandlerQt {
 public:
  explicit TMemoryStream(QByteArray input) : fInput(std::move(input)) {}
  bool readData(long long n, QByteArray& out) override {
    if (n < 0 || fPos + n > fInput.size()) return false;
    out = fInput.mid(fPos, qsizetype(n));
    fPos += qsizetype(n);
    return true;
  }
  bool writeData(QByteArray bytes) override {
    fWritten += bytes;
    return true;
  }
  bool connected() override { return fPos < fInput.size(); }
  bool checkForDataOnSource(int) override { return true; }
  QString peerIp() override { return QStringLiteral("relay"); }
  QByteArray fWritten;

 private:
  QByteArray fInput;
  qsizetype fPos = 0;
};

QByteArray be32(qint32 v) {
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
  return out;
}

// Steps 2 to 6 as a relay sends them: the viewer's logon, one more message, the key, the word.
QByteArray relayBytes(int viewerVersion, const QByteArray& keyFrame) {
  viewer::TWireVersion version;
  version.version = viewerVersion;
  viewer::TWireMessage hello;
  hello.code = 1;
  hello.data = viewer::encodeVersion(version);
  viewer::TWireMessage second;
  second.code = 3;
  return internetid::idFrame(viewer::encodeMessage(hello)) + internetid::idFrame(viewer::encodeMessage(second)) +
         keyFrame + be32(7);
}

}  // namespace

TEST(RelayExchange, KeysLengthsAndViewerBuilds) {
  struct Case {
    const char* name;
    int viewerVersion;
    QByteArray keyFrame;
    bool handedOver;
  };
  const QByteArray key = internetid::utf16LeBytes(QStringLiteral("k1"));
  const Case kCases[] = {
      {"stored key", 70884, internetid::textFrame(key), true},
      {"oldest served build", 70000, internetid::textFrame(key), true},
      {"build too old", 69999, internetid::textFrame(key), false},
      {"empty key", 70884, be32(0), false},
      {"negative key length", 70884, be32(-1), false},
      {"key length past the cap", 70884, be32(internetid::kMaxRelayKeyBytes + 1), false},
  };
  TInternetIdManager manager;
  {
    QMutexLocker locker(&manager.fMutex);
    manager.fIpCheckMap.insert(QStringLiteral("k1"), QStringLiteral("v"));
  }
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMemoryStream stream(relayBytes(c.viewerVersion, c.keyFrame));
    QString lookupKey;
    EXPECT_EQ(TInternetIdWorkThread::exchange(stream, manager, QStringLiteral("relay"), lookupKey), c.handedOver);
    if (c.handedOver) {
      EXPECT_EQ(lookupKey, QStringLiteral("k1"));
      // The address list behind its length, then the stored value's UTF-16LE bytes behind theirs.
      EXPECT_TRUE(stream.fWritten.endsWith(internetid::textFrame(internetid::utf16LeBytes(QStringLiteral("v")))));
    }
  }
}

TEST(RelayExchange, CutShortAnywhereNeverHandsOver) {
  TInternetIdManager manager;
  const QByteArray whole = relayBytes(70884, internetid::textFrame(internetid::utf16LeBytes(QStringLiteral("k"))));
  testsupport::forEachTruncation(whole, [&](const QByteArray& prefix) {
    TMemoryStream stream(prefix);
    QString lookupKey;
    EXPECT_FALSE(TInternetIdWorkThread::exchange(stream, manager, QStringLiteral("relay"), lookupKey));
  });
  // Not stored: the answer is the int32 0 alone, and the hand-over still happens.
  TMemoryStream stream(whole);
  QString lookupKey;
  EXPECT_TRUE(TInternetIdWorkThread::exchange(stream, manager, QStringLiteral("relay"), lookupKey));
  EXPECT_TRUE(stream.fWritten.endsWith(be32(0)));
}

TEST(RelayExchange, SourceKeyNamesTheRelayAndItsViewer) {
  const QString a = TInternetIdWorkThread::relaySourceKey(QStringLiteral("10.0.0.1"), QStringLiteral("viewer-a"));
  EXPECT_EQ(a, QStringLiteral("10.0.0.1 viewer-a"));
  EXPECT_NE(a, TInternetIdWorkThread::relaySourceKey(QStringLiteral("10.0.0.1"), QStringLiteral("viewer-b")));
  // A long key is kept as a digest of bounded length, still told apart from its neighbours.
  const QString longKey(100000, QLatin1Char('x'));
  const QString digest = TInternetIdWorkThread::relaySourceKey(QStringLiteral("10.0.0.1"), longKey);
  EXPECT_LT(digest.size(), 100);
  EXPECT_NE(digest, TInternetIdWorkThread::relaySourceKey(QStringLiteral("10.0.0.1"), longKey + QLatin1Char('y')));
}
