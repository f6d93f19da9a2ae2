/*
 * Builds command-channel requests and parses their replies as a viewer sees them. A request is a
 * string list in UTF-16LE behind a byte-order mark, preceded by its little-endian length and
 * followed by raw data; this payload is deflated, encrypted by encryptBlock and framed by a
 * big-endian size. readCommandReply reverses the path: it reads status words, then a sized block
 * that is decrypted, inflated and split back into strings and data.
 */
#include "tests/viewer/command_wire.h"

#include <QtEndian>

#include <zlib.h>

#include "tests/viewer/scripted_viewer.h"
#include "tests/viewer/viewer_wire.h"

namespace viewer {

namespace {

// A result block of the command channel is a few strings; anything near this is a broken host.
constexpr qint32 kMaxReplyBlockBytes = 16 << 20;

QByteArray le32(qint32 v) {
  QByteArray out(4, '\0');
  qToLittleEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
  return out;
}

}  // namespace

QByteArray zlibDeflate(const QByteArray& data) {
  uLongf size = compressBound(uLong(data.size()));
  QByteArray out(qsizetype(size), '\0');
  // compressBound sizes the buffer for the worst case, and compress2 writes the real size back so
  // out can be trimmed. Failure yields an empty array.
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                uLong(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return {};
  out.resize(qsizetype(size));
  return out;
}

bool zlibInflate(const QByteArray& stream, QByteArray& out) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.constData()));
  z.avail_in = uInt(stream.size());
  QByteArray result;
  char buffer[16384];
  int rc = Z_OK;
  // Inflates in 16 KiB pieces while zlib returns Z_OK. A Z_BUF_ERROR with all input used means the
  // stream stopped short, and the check after the loop turns that into failure.
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof(buffer);
    rc = inflate(&z, Z_NO_FLUSH);
    result.append(buffer, qsizetype(sizeof(buffer) - z.avail_out));
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  inflateEnd(&z);
  // Success needs the stream's end and no bytes left over, so truncated input and trailing data
  // both fail and leave out untouched.
  if (rc != Z_STREAM_END || z.avail_in != 0) return false;
  out = result;
  return true;
}

QByteArray encodeStringList(const QStringList& lines) {
  // Each character is written low byte first, and every line ends in CR LF, the last one included.
  // For example, {"ab"} becomes FF FE 61 00 62 00 0D 00 0A 00.
  QByteArray out("\xFF\xFE", 2);
  for (const QString& line : lines) {
    for (QChar c : line + QStringLiteral("\r\n")) {
      out.append(char(c.unicode() & 0xFF));
      out.append(char(c.unicode() >> 8));
    }
  }
  return out;
}

bool decodeStringList(const QByteArray& bytes, QStringList& lines) {
  if (bytes.size() < 2 || bytes.size() % 2 != 0 || uchar(bytes[0]) != 0xFF || uchar(bytes[1]) != 0xFE) return false;
  QString text;
  for (qsizetype i = 2; i < bytes.size(); i += 2) text.append(QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
  // Bytes holding only the mark split into one empty item, which the next step removes, so an
  // empty list round-trips.
  lines = text.split(QStringLiteral("\r\n"));
  // The last line's terminator leaves an empty item behind.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return true;
}

QByteArray commandPayload(const QStringList& strings, const QByteArray& data) {
  const QByteArray list = encodeStringList(strings);
  // For {"x"} the list is 2 + 3 × 2 = 8 bytes, so the payload starts 08 00 00 00, then the list,
  // then data unchanged.
  return le32(qint32(list.size())) + list + data;
}

QByteArray commandBlock(const QByteArray& key, const QByteArray& payload) {
  return encryptBlock(key, zlibDeflate(payload));
}

QByteArray commandRequest(const QByteArray& key, const QStringList& strings, const QByteArray& data) {
  const QByteArray block = commandBlock(key, commandPayload(strings, data));
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(qint32(block.size()), reinterpret_cast<uchar*>(out.data()));
  return out + block;
}

bool readCommandReply(TScriptedViewer& v, const QByteArray& key, TCommandReply& reply) {
  qint32 word = 0;
  // Zero words are counted as keep-alives. A 1 ends the wait. Any other value is kept in badWord
  // and stops the read.
  for (;;) {
    if (!v.readInt32(word, true)) return false;
    if (word == 0) {
      ++reply.keepAlives;
      continue;
    }
    if (word != 1) {
      reply.badWord = word;
      return false;
    }
    break;
  }
  reply.finished = true;
  if (!v.readInt32(word, true)) return false;
  if (word == -1) return true;
  if (word != 1) {
    reply.badWord = word;
    return false;
  }
  qint32 size = 0;
  if (!v.readInt32(size, true)) return false;
  // A size must be from 1 to 16 MiB; a rejected size is kept in badWord.
  if (size <= 0 || size > kMaxReplyBlockBytes) {
    reply.badWord = size;
    return false;
  }
  QByteArray block;
  QByteArray packed;
  QByteArray plain;
  // The first four plaintext bytes give the list's length, which must fit in what follows. Every
  // byte after the list becomes data. hasResult is set only when every step succeeded.
  if (!v.readBytes(size, block) || !decryptBlock(key, block, packed) || !zlibInflate(packed, plain)) return false;
  if (plain.size() < 4) return false;
  const qint32 listBytes = qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(plain.constData()));
  if (listBytes < 0 || listBytes > plain.size() - 4) return false;
  if (!decodeStringList(plain.mid(4, listBytes), reply.strings)) return false;
  reply.data = plain.mid(4 + listBytes);
  reply.hasResult = true;
  return true;
}

}  // namespace viewer
