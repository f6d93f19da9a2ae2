/*
 * Implements the viewer's end of the file-transfer channel. Messages are XML documents with fixed
 * fields, optionally zlib-compressed and optionally wrapped in a binary envelope with a payload.
 * Frames hold lists of code-and-length records, compressed with zlib or zstd and then encrypted.
 * TFtpViewer sends the configuration and reads its confirmation first, then exchanges framed
 * records over a TScriptedViewer. Records from one received frame are queued in fPending and
 * handed out one per receive call, so later calls drain the queue before reading the connection
 * again.
 */
#include "tests/viewer/ftp_wire.h"

#include <QDomDocument>
#include <QDomElement>
#include <QtEndian>

#include <zlib.h>
#include <zstd.h>

#include "tests/viewer/viewer_wire.h"

namespace viewer {

namespace {

// A 4-byte code and an 8-byte length.
constexpr qint64 kRecordHeader = 12;
// Frames above 100 MiB are refused before reading, and inflated output is capped at 256 MiB.
constexpr qint64 kMaxBody = 104857600;
constexpr qint64 kMaxInflated = qint64(256) << 20;

void addField(QDomDocument& doc, const QString& tag, const QString& value) {
  QDomElement el = doc.createElement(tag);
  el.appendChild(doc.createTextNode(value));
  doc.documentElement().appendChild(el);
}

void appendLe32(QByteArray& out, qint32 v) {
  char b[4];
  qToLittleEndian<qint32>(v, b);
  out.append(b, 4);
}

void appendLe64(QByteArray& out, qint64 v) {
  char b[8];
  qToLittleEndian<qint64>(v, b);
  out.append(b, 8);
}

QByteArray deflateBytes(const QByteArray& in) {
  uLongf size = compressBound(uLong(in.size()));
  QByteArray out(qsizetype(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.constData()),
                uLong(in.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return {};
  out.resize(qsizetype(size));
  return out;
}

bool inflateBytes(const QByteArray& in, QByteArray& out) {
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
  zs.avail_in = uInt(in.size());
  QByteArray chunk(1 << 16, Qt::Uninitialized);
  int rc = Z_OK;
  out.clear();
  // Output grows in 64 KiB pieces. Passing the cap forces Z_DATA_ERROR, and input that ends before
  // the stream's end breaks out with Z_BUF_ERROR, so only a complete stream within the cap
  // succeeds.
  while (rc == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
    zs.avail_out = uInt(chunk.size());
    rc = inflate(&zs, Z_NO_FLUSH);
    out.append(chunk.constData(), chunk.size() - qsizetype(zs.avail_out));
    if (out.size() > kMaxInflated) rc = Z_DATA_ERROR;
    if (rc == Z_BUF_ERROR && zs.avail_in == 0) break;
  }
  inflateEnd(&zs);
  return rc == Z_STREAM_END;
}

QByteArray zstdBytes(const QByteArray& in) {
  QByteArray out(qsizetype(ZSTD_compressBound(size_t(in.size()))), Qt::Uninitialized);
  // Level 3. An error yields an empty array, which send treats as failure.
  const size_t n = ZSTD_compress(out.data(), size_t(out.size()), in.constData(), size_t(in.size()), 3);
  if (ZSTD_isError(n)) return {};
  out.resize(qsizetype(n));
  return out;
}

bool unzstdBytes(const QByteArray& in, QByteArray& out) {
  ZSTD_DStream* stream = ZSTD_createDStream();
  ZSTD_inBuffer input{in.constData(), size_t(in.size()), 0};
  QByteArray chunk(qsizetype(ZSTD_DStreamOutSize()), Qt::Uninitialized);
  out.clear();
  bool ok = false;
  // A return of 0 marks a completed frame, and only that counts as success. Running out of input
  // while the output buffer still had room means no further progress, so the loop gives up; the
  // 256 MiB cap stops it too.
  for (;;) {
    ZSTD_outBuffer output{chunk.data(), size_t(chunk.size()), 0};
    const size_t rc = ZSTD_decompressStream(stream, &output, &input);
    if (ZSTD_isError(rc)) break;
    out.append(chunk.constData(), qsizetype(output.pos));
    if (out.size() > kMaxInflated) break;
    if (rc == 0) {
      ok = true;
      break;
    }
    if (input.pos == input.size && output.pos < output.size) break;
  }
  ZSTD_freeDStream(stream);
  return ok;
}

}  // namespace

QByteArray encodeFtpMessage(const TWireFtpMessage& m) {
  QDomDocument doc;
  // The root carries the version word as an attribute. The seven fixed fields always appear in
  // this order, the second and third string parameters empty and data in Base64, followed by extra
  // in key order.
  doc.setContent(QStringLiteral("<?xml version='1.0'?><%1 version='%2'></%1>").arg(m.root).arg(kVersionWord));
  addField(doc, QStringLiteral("code"), QString::number(m.code));
  addField(doc, QStringLiteral("string_param"), m.string_param);
  addField(doc, QStringLiteral("string_param_2"), QString());
  addField(doc, QStringLiteral("string_param_3"), QString());
  addField(doc, QStringLiteral("int_param"), QString::number(m.int_param));
  addField(doc, QStringLiteral("int_32_param"), QString::number(m.int_32_param));
  addField(doc, QStringLiteral("data"), QString::fromLatin1(m.data.toBase64()));
  for (auto it = m.extra.constBegin(); it != m.extra.constEnd(); ++it) addField(doc, it.key(), it.value());
  // With compressed set, the document bytes are deflated; without binary, these bytes are the
  // whole message.
  const QByteArray xml = m.compressed ? deflateBytes(doc.toByteArray(1)) : doc.toByteArray(1);
  if (!m.binary) return xml;
  QByteArray out;
  appendLe32(out, kVersionWord);
  appendLe64(out, xml.size());
  out.append(xml);
  appendLe64(out, m.payload.size());
  out.append(m.payload);
  return out;
}

bool decodeFtpMessage(const QByteArray& bytes, TWireFtpMessage& m) {
  QByteArray xml = bytes;
  // A leading version word marks the envelope form; otherwise the whole input is the document.
  m.binary = bytes.size() >= 4 && qFromLittleEndian<qint32>(bytes.constData()) == kVersionWord;
  if (m.binary) {
    if (bytes.size() < 12) return false;
    const qint64 xmlSize = qFromLittleEndian<qint64>(bytes.constData() + 4);
    // The envelope's words take 20 bytes. With 30 bytes in all, the document may take at most 10,
    // which leaves room for the 8-byte payload length after it.
    if (xmlSize < 0 || xmlSize > bytes.size() - 20) return false;
    xml = bytes.mid(12, xmlSize);
    const qint64 payloadSize = qFromLittleEndian<qint64>(bytes.constData() + 12 + xmlSize);
    if (payloadSize < 0 || payloadSize > bytes.size() - 20 - xmlSize) return false;
    m.payload = bytes.mid(20 + xmlSize, payloadSize);
  }
  QDomDocument doc;
  // A document that does not parse is taken as zlib-compressed and parsed again after inflating;
  // compressed reports which form arrived.
  m.compressed = !doc.setContent(xml);
  if (m.compressed) {
    QByteArray plain;
    if (!inflateBytes(xml, plain) || !doc.setContent(plain)) return false;
  }
  const QDomElement root = doc.documentElement();
  m.root = root.tagName();
  m.extra.clear();
  // Known tags fill their fields and the rest go into extra. Fields the document lacks keep the
  // values m already had.
  for (QDomElement el = root.firstChildElement(); !el.isNull(); el = el.nextSiblingElement()) {
    const QString tag = el.tagName();
    if (tag == QLatin1String("code")) {
      m.code = el.text().toInt();
    } else if (tag == QLatin1String("string_param")) {
      m.string_param = el.text();
    } else if (tag == QLatin1String("int_param")) {
      m.int_param = el.text().toLongLong();
    } else if (tag == QLatin1String("int_32_param")) {
      m.int_32_param = el.text().toInt();
    } else if (tag == QLatin1String("data")) {
      m.data = QByteArray::fromBase64(el.text().toLatin1());
    } else {
      m.extra.insert(tag, el.text());
    }
  }
  return true;
}

QByteArray encodeRecords(const QList<std::pair<int, QByteArray>>& records) {
  QByteArray out;
  for (const auto& [code, bytes] : records) {
    appendLe32(out, code);
    appendLe64(out, bytes.size());
    out.append(bytes);
  }
  return out;
}

bool decodeRecords(const QByteArray& bytes, QList<std::pair<int, QByteArray>>& records) {
  qint64 offset = 0;
  while (offset < bytes.size()) {
    // Each record needs its full 12-byte header and its stated length within the remaining bytes.
    // Records are appended to what the list already holds, which lets fPending accumulate.
    if (bytes.size() - offset < kRecordHeader) return false;
    const int code = qFromLittleEndian<qint32>(bytes.constData() + offset);
    const qint64 length = qFromLittleEndian<qint64>(bytes.constData() + offset + 4);
    if (length < 0 || length > bytes.size() - offset - kRecordHeader) return false;
    records.append({code, bytes.mid(offset + kRecordHeader, length)});
    offset += kRecordHeader + length;
  }
  return true;
}

TFtpViewer::TFtpViewer(TScriptedViewer& connection, const QByteArray& key, bool zstd)
    : fConnection(connection), fKey(key), fZstd(zstd) {}

bool TFtpViewer::sendConfig(int userAccess) {
  // The configuration is its own document. It is carried as the data field, and so in Base64, of
  // an otherwise default message, which is then encrypted without framing.
  QDomDocument config;
  config.setContent(QStringLiteral("<?xml version='1.0'?><file_transfer_config version='%1'></file_transfer_config>")
                        .arg(kVersionWord));
  addField(config, QStringLiteral("user_access"), QString::number(userAccess));
  TWireFtpMessage message;
  message.data = config.toByteArray(1);
  const QByteArray block = encryptBlock(fKey, encodeFtpMessage(message));
  return sendRawConfig(block.size(), block);
}

bool TFtpViewer::sendRawConfig(qint64 length, const QByteArray& block) {
  // The length goes first as an int64; an empty block sends only the length.
  return fConnection.writeInt64(length, true) && (block.isEmpty() || fConnection.writeBytes(block));
}

bool TFtpViewer::readConfirmation(int& code) {
  qint64 length = 0;
  QByteArray block;
  QByteArray plain;
  TWireFtpMessage message;
  // The confirmation is one encrypted message, with no records and no frame compression; its
  // length must be from 1 to kMaxBody.
  if (!fConnection.readInt64(length, true) || length <= 0 || length > kMaxBody) return false;
  if (!fConnection.readBytes(length, block) || !decryptBlock(fKey, block, plain)) return false;
  if (!decodeFtpMessage(plain, message)) return false;
  code = message.code;
  return true;
}

bool TFtpViewer::send(int code, const QByteArray& bytes) {
  const QByteArray records = encodeRecords({{code, bytes}});
  // Each send is one frame holding one record, compressed by the codec chosen at construction.
  const QByteArray packed = fZstd ? zstdBytes(records) : deflateBytes(records);
  if (packed.isEmpty()) return false;
  const QByteArray body = encryptBlock(fKey, packed);
  return fConnection.writeInt64(body.size(), true) && fConnection.writeBytes(body);
}

bool TFtpViewer::receive(int& code, QByteArray& bytes) {
  // Reads frames until at least one record is queued. A zero length is a keep-alive, and one frame
  // may queue several records that later calls return without reading.
  while (fPending.isEmpty()) {
    qint64 length = 0;
    if (!fConnection.readInt64(length, true)) return false;
    if (length == 0) continue;  // keep-alive
    if (length < 0 || length > kMaxBody) return false;
    QByteArray body;
    QByteArray packed;
    QByteArray records;
    if (!fConnection.readBytes(length, body) || !decryptBlock(fKey, body, packed)) return false;
    if (!(fZstd ? unzstdBytes(packed, records) : inflateBytes(packed, records))) return false;
    if (!decodeRecords(records, fPending)) return false;
  }
  code = fPending.first().first;
  bytes = fPending.takeFirst().second;
  return true;
}

bool TFtpViewer::receiveCode(int code, TWireFtpMessage& out) {
  int got = 0;
  QByteArray bytes;
  while (receive(got, bytes)) {
    // Records with other codes are discarded, and a failed receive ends the search.
    if (got == code) return decodeFtpMessage(bytes, out);
  }
  return false;
}

}  // namespace viewer
