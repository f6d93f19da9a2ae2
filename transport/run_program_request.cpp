/*
 * Turns a program and its arguments into the length-prefixed request the agent reads, parses that
 * request back from a receive buffer, and builds the agent's poll answers. requestBytes wraps
 * requestRecord's TMyMessage record in the kind and length words. takeRequest checks those words,
 * then the record's code, program and argument text, before it fills a TRequest. Every integer on
 * the wire goes through the two big-endian helpers.
 */
#include "transport/run_program_request.h"

#include <QtEndian>

#include "foundation/message.h"

namespace runprogram {

namespace {

constexpr char kArgumentSeparator = 0x1F;
constexpr int kHeaderBytes = 8;  // kind and length

QByteArray bigEndian32(qint32 value) {
  QByteArray bytes(4, Qt::Uninitialized);
  // Example: 150 becomes the bytes 00 00 00 96.
  qToBigEndian<qint32>(value, bytes.data());
  return bytes;
}

qint32 readBigEndian32(const QByteArray& bytes, int offset) {
  // Callers make sure offset + 4 bytes are present.
  return qFromBigEndian<qint32>(bytes.constData() + offset);
}

void fail(QString* why, const QString& text) {
  // `why` may be null when the caller wants no reason.
  if (why) *why = text;
}

}  // namespace

QString encodeArguments(const QList<QString>& arguments) {
  if (arguments.isEmpty()) return QString();
  QByteArray joined;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    if (i > 0) joined.append(kArgumentSeparator);
    joined.append(arguments[i].toUtf8());
  }
  return QString::fromLatin1(joined.toBase64());
}

std::optional<QList<QString>> decodeArguments(const QString& text) {
  if (text.isEmpty()) return QList<QString>();
  // AbortOnBase64DecodingErrors makes any character outside base64 a failure rather than being
  // skipped.
  const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  QList<QString> arguments;
  // Example: bytes 'a' 0x1F 'b' split into "a" and "b"; text with no separator gives one argument.
  for (const QByteArray& part : decoded.decoded.split(kArgumentSeparator)) arguments.append(QString::fromUtf8(part));
  return arguments;
}

QByteArray requestRecord(const QString& program, const QList<QString>& arguments) {
  TMyMessage message;
  message.code = kRequestKind;
  message.string_param = program;
  message.string_param_2 = encodeArguments(arguments);
  QByteArray record;
  message.serialize(record);
  return record;
}

QByteArray requestBytes(const QString& program, const QList<QString>& arguments) {
  const QByteArray record = requestRecord(program, arguments);
  // The length word counts only the record, not the 8 header bytes.
  return bigEndian32(kRequestKind) + bigEndian32(qint32(record.size())) + record;
}

TReadResult takeRequest(QByteArray& buffer, TRequest& request, QString* why) {
  // The kind is checked as soon as 4 bytes are in, so a wrong stream is refused before its length
  // arrives.
  if (buffer.size() >= 4 && readBigEndian32(buffer, 0) != kRequestKind) {
    fail(why, QStringLiteral("request kind %1 instead of %2").arg(readBigEndian32(buffer, 0)).arg(kRequestKind));
    return TReadResult::Bad;
  }
  if (buffer.size() < kHeaderBytes) return TReadResult::NeedMore;
  const qint32 length = readBigEndian32(buffer, 4);
  // A zero, negative or oversized length is refused before waiting on a body that might never
  // come.
  if (length <= 0 || length > kMaxRecordBytes) {
    fail(why, QStringLiteral("record length %1 outside 1..%2").arg(length).arg(kMaxRecordBytes));
    return TReadResult::Bad;
  }
  // Example: length 300 with 108 bytes buffered gives NeedMore until at least 308 are in.
  if (buffer.size() - kHeaderBytes < length) return TReadResult::NeedMore;

  TMyMessage message;
  message.unSerialize(buffer.mid(kHeaderBytes, length));
  if (message.code != kRequestKind) {
    fail(why, QStringLiteral("record code %1 instead of %2").arg(message.code).arg(kRequestKind));
    return TReadResult::Bad;
  }
  if (message.string_param.isEmpty()) {
    fail(why, QStringLiteral("no program named"));
    return TReadResult::Bad;
  }
  std::optional<QList<QString>> arguments = decodeArguments(message.string_param_2);
  if (!arguments) {
    fail(why, QStringLiteral("arguments are not base64"));
    return TReadResult::Bad;
  }
  request.program = message.string_param;
  request.arguments = *arguments;
  // Only this request's bytes go; anything after it, such as poll words, stays in the buffer.
  buffer.remove(0, kHeaderBytes + length);
  return TReadResult::Ready;
}

QByteArray runningReply() { return bigEndian32(kStatusRunning); }

QByteArray endedReply(qint32 exitCode, qint32 exitStatus) {
  // Twelve bytes: status, exit code, exit status.
  return bigEndian32(kStatusEnded) + bigEndian32(exitCode) + bigEndian32(exitStatus);
}

}  // namespace runprogram
