/*
 * Tests the run-program request and its replies. A request is framed as a big-endian kind of 150
 * and a byte length, followed by a serialized TMyMessage holding the program path and its
 * arguments. The arguments are joined with the 0x1f byte and base64-encoded. takeRequest consumes
 * a request from an accumulating buffer and reports NeedMore, Ready or Bad, leaving any following
 * bytes in place. The replies are built from big-endian 32-bit fields.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "foundation/message.h"
#include "tests/common/test_support.h"
#include "transport/run_program_request.h"

using runprogram::TReadResult;
using runprogram::TRequest;

namespace {

// Big-endian 4-byte integer, the encoding of every header and reply field checked here.
QByteArray be32(qint32 v) {
  QByteArray b(4, Qt::Uninitialized);
  qToBigEndian<qint32>(v, b.data());
  return b;
}

// Serializes a message with any code and strings, so tests can forge records that requestBytes
// would never produce.
QByteArray recordWith(int code, const QString& program, const QString& arguments) {
  TMyMessage message;
  message.code = code;
  message.string_param = program;
  message.string_param_2 = arguments;
  QByteArray bytes;
  message.serialize(bytes);
  return bytes;
}

// Wraps a record in a kind-150 header and its true length, so only the record's content can make
// it bad.
QByteArray framed(const QByteArray& record) { return be32(150) + be32(qint32(record.size())) + record; }

}  // namespace

TEST(RunProgramRequest, ArgumentEncoding) {
  EXPECT_EQ(runprogram::encodeArguments({"a", "b c"}), QString::fromLatin1(QByteArray("a\x1f" "b c").toBase64()));
  // The empty list encodes to an empty string. Lists containing one empty item, as below, must
  // still round-trip, so the two are told apart.
  EXPECT_EQ(runprogram::encodeArguments({}), "");

  const QList<QList<QString>> lists = {
      {"-work", "-ipc", "12"}, {"ünïcödé", "日本"}, {"a", ""}, {"", "b"}, {"with space", "-x=1"}};
  for (const QList<QString>& list : lists) {
    SCOPED_TRACE(list.join('|').toStdString());
    const std::optional<QList<QString>> back = runprogram::decodeArguments(runprogram::encodeArguments(list));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, list);
  }
  EXPECT_EQ(runprogram::decodeArguments(""), QList<QString>());
  // Text that is not valid base64 yields no value, not an empty list.
  EXPECT_FALSE(runprogram::decodeArguments("not base64!").has_value());
}

TEST(RunProgramRequest, RequestBytes) {
  const QByteArray bytes = runprogram::requestBytes("/opt/host", {"a", "b c"});
  ASSERT_GE(bytes.size(), 8);
  EXPECT_EQ(bytes.left(4), be32(150));
  // The length field counts only the record after the 8 header bytes.
  EXPECT_EQ(qFromBigEndian<qint32>(bytes.constData() + 4), bytes.size() - 8);
  TMyMessage message;
  message.unSerialize(bytes.mid(8));
  EXPECT_EQ(message.code, 150);
  EXPECT_EQ(message.string_param, "/opt/host");
  EXPECT_EQ(message.string_param_2, runprogram::encodeArguments({"a", "b c"}));
  EXPECT_TRUE(message.string_param_3.isEmpty());
  EXPECT_EQ(message.int_param, 0);
  EXPECT_TRUE(message.data.isEmpty());
}

// However the request arrives in pieces, the agent reads the same request, and leaves what follows it.
TEST(RunProgramRequest, ReadWholeSplitAndTruncated) {
  const QByteArray request = runprogram::requestBytes("/opt/host", {"-work", "ä b"});
  // Four trailing bytes stand for whatever the peer sends next. They must survive the read
  // untouched.
  const QByteArray input = request + be32(0);
  testsupport::forEachSplit(input, [&](const QByteArray& first, const QByteArray& second) {
    QByteArray buffer = first;
    TRequest got;
    TReadResult result = runprogram::takeRequest(buffer, got);
    // While the request is incomplete nothing may be consumed. The second piece is then appended
    // and the read retried on the same buffer.
    if (result == TReadResult::NeedMore) {
      EXPECT_EQ(buffer, first) << "nothing is taken before the request is whole";
      buffer += second;
      result = runprogram::takeRequest(buffer, got);
    } else {
      buffer += second;
    }
    ASSERT_EQ(result, TReadResult::Ready) << first.size();
    EXPECT_EQ(got.program, "/opt/host");
    EXPECT_EQ(got.arguments, QList<QString>({"-work", "ä b"}));
    EXPECT_EQ(buffer, be32(0)) << "the poll after the request stays";
  });
  // Each truncated request must only ask for more bytes, never be judged bad.
  testsupport::forEachTruncation(request, [&](const QByteArray& part) {
    QByteArray buffer = part;
    TRequest got;
    EXPECT_EQ(runprogram::takeRequest(buffer, got), TReadResult::NeedMore) << part.size();
  });
}

TEST(RunProgramRequest, BadRequests) {
  const QByteArray good = recordWith(150, "/opt/host", "");
  struct Case {
    const char* name;
    QByteArray input;
  };
  // The cases cover a wrong kind (rejected from its first four bytes alone), lengths of zero,
  // negative, or above kMaxRecordBytes, and complete frames whose record has the wrong code, no
  // program, bad arguments or unparseable content.
  const Case cases[] = {
      {"another kind", be32(151) + be32(qint32(good.size())) + good},
      {"another kind, seen early", be32(3)},
      {"length 0", be32(150) + be32(0)},
      {"length -1", be32(150) + be32(-1)},
      {"length past the cap", be32(150) + be32(qint32(runprogram::kMaxRecordBytes + 1))},
      {"huge length", be32(150) + be32(0x7fffffff)},
      {"record of another code", framed(recordWith(40, "/opt/host", ""))},
      {"no program", framed(recordWith(150, "", ""))},
      {"arguments not base64", framed(recordWith(150, "/opt/host", "%%%"))},
      {"record not XML", framed("garbage bytes")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray buffer = c.input;
    TRequest got;
    QString why;
    EXPECT_EQ(runprogram::takeRequest(buffer, got, &why), TReadResult::Bad);
    EXPECT_FALSE(why.isEmpty());
  }

  // The cap itself is still a length the reader waits for.
  QByteArray atCap = be32(150) + be32(qint32(runprogram::kMaxRecordBytes));
  TRequest got;
  // A length exactly at the cap is accepted: the reader waits for its body, while one more byte is
  // Bad above.
  EXPECT_EQ(runprogram::takeRequest(atCap, got), TReadResult::NeedMore);
}

TEST(RunProgramRequest, Replies) {
  EXPECT_EQ(runprogram::runningReply(), be32(0));
  // The ended reply is kind 1 followed by its two arguments as big-endian ints, with negative
  // values kept as is.
  EXPECT_EQ(runprogram::endedReply(3, 0), be32(1) + be32(3) + be32(0));
  EXPECT_EQ(runprogram::endedReply(-7, 1), be32(1) + be32(-7) + be32(1));
}
