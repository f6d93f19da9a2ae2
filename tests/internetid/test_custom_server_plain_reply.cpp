// The server's answer in the plain phase, read from bytes: its length field's bounds, answers cut short at every
// length and fed in two pieces at every offset, and what each kind of answer means for the connection.
#include <gtest/gtest.h>

#include <QtEndian>

#include "foundation/message.h"
#include "foundation/version.h"
#include "internetid/sync_server_connect.h"
#include "tests/common/bytes_stream.h"
#include "tests/common/entity_documents.h"
#include "tests/common/test_support.h"

using TReply = TSyncServerConnectThread::TVersionReply;
using testsupport::TBytesStream;

namespace {

QByteArray versionAnswer(int code, int build, bool withRecord = true) {
  TMyMessage m;
  m.code = code;
  if (withRecord) {
    TVersion v;
    v.version = build;
    v.product = QStringLiteral("server");
    v.serialize(m.data);
  }
  QByteArray body;
  m.serialize(body);
  return body;
}

QByteArray frame(qint64 declared, const QByteArray& body) {
  QByteArray out(8, '\0');
  qToLittleEndian<qint64>(declared, out.data());
  return out + body;
}

TReply readReply(const QByteArray& bytes, TVersion& version) {
  TBytesStream stream(bytes);
  return TSyncServerConnectThread::readVersionReply(stream, version);
}

}  // namespace

TEST(CustomServerPlainReply, AnswersAndTheirMeaning) {
  const QByteArray good = versionAnswer(1, 70884);
  struct Case {
    const char* name;
    QByteArray bytes;
    TReply expected;
    int build;
  };
  const Case kCases[] = {
      {"current server", frame(good.size(), good), TReply::Ok, 70884},
      {"oldest build served", TSyncServerConnectThread::encodePlainFrame(versionAnswer(1, 69160)), TReply::Ok, 69160},
      {"build one too old", TSyncServerConnectThread::encodePlainFrame(versionAnswer(1, 69159)), TReply::TooOld, 69159},
      {"another message code", TSyncServerConnectThread::encodePlainFrame(versionAnswer(2, 70884)), TReply::NotAVersion, 0},
      {"version message without a record", TSyncServerConnectThread::encodePlainFrame(versionAnswer(1, 0, false)),
       TReply::NotAVersion, 0},
      {"not a document", TSyncServerConnectThread::encodePlainFrame("garbage"), TReply::NotAVersion, 0},
      {"record that does not parse",
       TSyncServerConnectThread::encodePlainFrame("<kvor_message><code>1</code><data>bm90IHhtbA==</data></kvor_message>"),
       TReply::TooOld, 0},
      {"length 0", frame(0, good), TReply::Failed, 0},
      {"length -1", frame(-1, good), TReply::Failed, 0},
      {"length past the cap", frame(TSyncServerConnectThread::kMaxPlainFrameBytes + 1, good), TReply::Failed, 0},
      {"huge length", frame(qint64(1) << 62, good), TReply::Failed, 0},
      {"length longer than what follows", frame(good.size() + 1, good), TReply::Failed, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TVersion version;
    EXPECT_EQ(readReply(c.bytes, version), c.expected);
    EXPECT_EQ(version.version, c.build);
  }
}

TEST(CustomServerPlainReply, AnswerOfExactlyTheCapIsRead) {
  QByteArray body = versionAnswer(1, 70884);
  // Whitespace after the document keeps it a document.
  body.append(QByteArray(TSyncServerConnectThread::kMaxPlainFrameBytes - body.size(), ' '));
  TVersion version;
  EXPECT_EQ(readReply(TSyncServerConnectThread::encodePlainFrame(body), version), TReply::Ok);
  EXPECT_EQ(version.version, 70884);
}

TEST(CustomServerPlainReply, CutShortOrInPieces) {
  const QByteArray whole = TSyncServerConnectThread::encodePlainFrame(versionAnswer(1, 70884));
  testsupport::forEachTruncation(whole, [](const QByteArray& prefix) {
    TVersion version;
    EXPECT_EQ(readReply(prefix, version), TReply::Failed) << prefix.size();
  });
  testsupport::forEachSplit(whole, [](const QByteArray& a, const QByteArray& b) {
    TVersion version;
    EXPECT_EQ(readReply(a + b, version), TReply::Ok);
    EXPECT_EQ(version.version, 70884);
  });
}

TEST(CustomServerPlainReply, HostileDocumentsWithinTheCapAreNotBuiltIntoATree) {
  // Answers anyone on the path can give before any certificate is looked at: an element nested 150,000 deep,
  // which the tree parser recursed into until the thread's stack ran out, and a flat flood of empty elements;
  // both fit the plain frame's 1 MiB. Each reads as an answer that is not a version, at once.
  const qint64 depth = (TSyncServerConnectThread::kMaxPlainFrameBytes - 64) / 7;
  const QByteArray deep = "<kvor_message><code>1</code>" + QByteArray("<a>").repeated(depth) +
                          QByteArray("</a>").repeated(depth) + "</kvor_message>";
  TVersion server;
  server.version = 70884;
  QByteArray record;
  server.serialize(record);
  const QByteArray data = "<data>" + record.toBase64() + "</data>";
  const QByteArray wide =
      "<kvor_message><code>1</code>" + data +
      QByteArray("<a/>").repeated((TSyncServerConnectThread::kMaxPlainFrameBytes - 64 - data.size()) / 4) +
      "</kvor_message>";
  // And a version answer with an entity declared and referenced 10,000 times: 60 KB standing for 40 MB of text.
  const QByteArray entity =
      testsupport::entityDocument("kvor_message", "string_param", 10000, "<code>1</code>" + data);
  for (const QByteArray& body : {deep, wide, entity}) {
    ASSERT_LE(body.size(), TSyncServerConnectThread::kMaxPlainFrameBytes);
    TVersion version;
    EXPECT_EQ(readReply(TSyncServerConnectThread::encodePlainFrame(body), version), TReply::NotAVersion);
  }
}
