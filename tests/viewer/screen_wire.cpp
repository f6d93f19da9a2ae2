/*
 * Encodes and decodes the screen channel's XML records (configuration, clipboard, monitor list),
 * builds input events and splits frames into records, and drives the channel through TScreenViewer
 * on top of a TScriptedViewer connection. Control words and block lengths go big-endian; each
 * block is encrypted with fKey, and data commands are also zlib-packed. A session reads the
 * verdict, exchanges configurations, then alternates readCommand or readFrame with the send calls.
 * fPending carries a command read past a chunked frame to the next readCommand, and fSeen keeps
 * every command waitForCommand skipped.
 */
#include "tests/viewer/screen_wire.h"

#include <QDomDocument>
#include <QElapsedTimer>
#include <QtEndian>

#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"

namespace viewer {

namespace {

// Each frame record starts with this many header bytes; splitFrameRecords reads the kind as a
// little-endian int32 at offset 0 and the payload length at offset 4.
constexpr int kRecordHeaderBytes = 36;
// The host's configuration document is a few hundred bytes.
constexpr qint64 kMaxConfigBytes = 1 << 20;

// Appends <tag>value</tag> under the root, so the order of calls sets the order of the elements.
void addField(QDomDocument& doc, const QString& tag, const QString& value) {
  QDomElement el = doc.createElement(tag);
  el.appendChild(doc.createTextNode(value));
  doc.documentElement().appendChild(el);
}

// A missing child gives an empty string, which toInt and toUInt turn into 0 and the boolean checks
// into false.
QString field(const QDomElement& root, const QString& tag) { return root.firstChildElement(tag).text(); }

// The decoder accepts exactly "true"; any other text, including "True" or "1", reads as false.
QString boolText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

QByteArray encodeScreenConfig(const TWireScreenConfig& c) {
  QDomDocument doc;
  // The root carries kVersionWord as its version attribute; the fields are appended after it in a
  // fixed order.
  doc.setContent(QStringLiteral("<?xml version='1.0'?><rsp_config_msg version='%1'></rsp_config_msg>").arg(kVersionWord));
  addField(doc, QStringLiteral("pixel_format"), QString::number(c.pixel_format));
  addField(doc, QStringLiteral("cpu_usage"), QString::number(c.cpu_usage));
  addField(doc, QStringLiteral("fps"), QString::number(c.fps));
  addField(doc, QStringLiteral("flags"), QString::number(c.flags));
  addField(doc, QStringLiteral("use_caching"), boolText(c.use_caching));
  addField(doc, QStringLiteral("need_cursor_image"), boolText(c.need_cursor_image));
  addField(doc, QStringLiteral("terminal_session_id"), QString::number(c.terminal_session_id));
  addField(doc, QStringLiteral("const_terminal_session_id"), QString::number(c.const_terminal_session_id));
  addField(doc, QStringLiteral("screen_width"), QString::number(c.screen_width));
  addField(doc, QStringLiteral("screen_height"), QString::number(c.screen_height));
  addField(doc, QStringLiteral("codec_type"), QString::number(c.codec_type));
  addField(doc, QStringLiteral("codec_quality"), QString::number(c.codec_quality));
  // The argument 1 indents each nesting level by one space.
  return doc.toByteArray(1);
}

// Fails only on text that does not parse or on a root other than rsp_config_msg; missing or
// non-numeric fields come out as 0.
bool decodeScreenConfig(const QByteArray& bytes, TWireScreenConfig& c) {
  QDomDocument doc;
  if (!doc.setContent(bytes)) return false;
  const QDomElement root = doc.documentElement();
  if (root.tagName() != QStringLiteral("rsp_config_msg")) return false;
  // Reset first so nothing from the caller's previous contents survives a field the document
  // lacks.
  c = TWireScreenConfig();
  c.pixel_format = field(root, QStringLiteral("pixel_format")).toInt();
  c.cpu_usage = field(root, QStringLiteral("cpu_usage")).toInt();
  c.fps = field(root, QStringLiteral("fps")).toInt();
  c.flags = field(root, QStringLiteral("flags")).toInt();
  c.use_caching = field(root, QStringLiteral("use_caching")) == QStringLiteral("true");
  c.need_cursor_image = field(root, QStringLiteral("need_cursor_image")) == QStringLiteral("true");
  c.terminal_session_id = field(root, QStringLiteral("terminal_session_id")).toInt();
  c.const_terminal_session_id = field(root, QStringLiteral("const_terminal_session_id")).toInt();
  c.screen_width = field(root, QStringLiteral("screen_width")).toUInt();
  c.screen_height = field(root, QStringLiteral("screen_height")).toUInt();
  c.codec_type = field(root, QStringLiteral("codec_type")).toInt();
  c.codec_quality = field(root, QStringLiteral("codec_quality")).toInt();
  return true;
}

// Each QChar goes out as its own 16-bit unit, low byte first, so "Hi" becomes 48 00 69 00 and a
// character outside the basic plane travels as its two surrogates.
QByteArray encodeClipboardText(const QString& text) {
  QByteArray units;
  for (QChar c : text) {
    char b[2];
    qToLittleEndian<quint16>(c.unicode(), b);
    units.append(b, 2);
  }
  return encodeClipboardItem(QStringLiteral("text"), units);
}

// With no clipboard_data_items element the list is null and the loop does not run, giving false;
// only the first matching item is used.
bool decodeClipboardItem(const QByteArray& bytes, const QString& format, QByteArray& data) {
  QDomDocument doc;
  if (!doc.setContent(bytes)) return false;
  const QDomElement list = doc.documentElement().firstChildElement(QStringLiteral("clipboard_data_items"));
  for (QDomElement item = list.firstChildElement(QStringLiteral("clipboard_data_item")); !item.isNull();
       item = item.nextSiblingElement(QStringLiteral("clipboard_data_item"))) {
    if (field(item, QStringLiteral("format")) != format) continue;
    data = QByteArray::fromBase64(field(item, QStringLiteral("data")).toLatin1());
    return true;
  }
  return false;
}

// The bytes are base64 encoded so binary formats survive as XML text.
QByteArray encodeClipboardItem(const QString& formatName, const QByteArray& bytes) {
  QDomDocument doc;
  doc.setContent(QStringLiteral("<?xml version='1.0'?><clipboard_data version='%1'></clipboard_data>").arg(kVersionWord));
  QDomElement list = doc.createElement(QStringLiteral("clipboard_data_items"));
  QDomElement item = doc.createElement(QStringLiteral("clipboard_data_item"));
  QDomElement format = doc.createElement(QStringLiteral("format"));
  format.appendChild(doc.createTextNode(formatName));
  QDomElement data = doc.createElement(QStringLiteral("data"));
  data.appendChild(doc.createTextNode(QString::fromLatin1(bytes.toBase64())));
  item.appendChild(format);
  item.appendChild(data);
  list.appendChild(item);
  doc.documentElement().appendChild(list);
  return doc.toByteArray(1);
}

// text is cleared only once a text item is found, so on false it keeps what it held.
bool decodeClipboardText(const QByteArray& bytes, QString& text) {
  QDomDocument doc;
  if (!doc.setContent(bytes)) return false;
  const QDomElement list = doc.documentElement().firstChildElement(QStringLiteral("clipboard_data_items"));
  for (QDomElement item = list.firstChildElement(QStringLiteral("clipboard_data_item")); !item.isNull();
       item = item.nextSiblingElement(QStringLiteral("clipboard_data_item"))) {
    if (field(item, QStringLiteral("format")) != QStringLiteral("text")) continue;
    const QByteArray units = QByteArray::fromBase64(field(item, QStringLiteral("data")).toLatin1());
    text.clear();
    // Pairs of bytes are read little-endian; an odd trailing byte is dropped, so 5 bytes give 2
    // characters.
    for (qsizetype i = 0; i + 1 < units.size(); i += 2) text.append(QChar(qFromLittleEndian<quint16>(units.constData() + i)));
    return true;
  }
  return false;
}

bool decodeMonitorList(const QByteArray& bytes, QList<TWireMonitor>& monitors) {
  QDomDocument doc;
  // The list is cleared only after the root check, so on false the caller's list is untouched; a
  // document with no monitors gives true and an empty list.
  if (!doc.setContent(bytes) || doc.documentElement().tagName() != QStringLiteral("monitor_info_list")) return false;
  monitors.clear();
  const QDomElement list = doc.documentElement().firstChildElement(QStringLiteral("monitors"));
  for (QDomElement item = list.firstChildElement(QStringLiteral("monitor_info")); !item.isNull();
       item = item.nextSiblingElement(QStringLiteral("monitor_info"))) {
    TWireMonitor m;
    m.name = field(item, QStringLiteral("device_name"));
    const int l = field(item, QStringLiteral("rc_monitor_left")).toInt();
    const int t = field(item, QStringLiteral("rc_monitor_top")).toInt();
    const int r = field(item, QStringLiteral("rc_monitor_right")).toInt();
    const int b = field(item, QStringLiteral("rc_monitor_bottom")).toInt();
    // The host's right and bottom are exclusive while QRect's corner is inclusive: left 0, right
    // 1920 gives right() 1919 and width 1920.
    m.monitor = QRect(QPoint(l, t), QPoint(r - 1, b - 1));
    // Only bit 0 of flags marks the primary display.
    m.primary = (field(item, QStringLiteral("flags")).toUInt() & 1) != 0;
    monitors.append(m);
  }
  return true;
}

// Five int32 fields, little-endian, at offsets 0, 4, 8, 12 and 16.
QByteArray inputEvent(qint32 type, qint32 a, qint32 b, qint32 c, qint32 d) {
  QByteArray out(20, '\0');
  const qint32 fields[5] = {type, a, b, c, d};
  for (int i = 0; i < 5; ++i) qToLittleEndian<qint32>(fields[i], out.data() + 4 * i);
  return out;
}

// A frame of 36 + 10 bytes whose header says 10 gives one record; a frame of 50 bytes whose header
// says 20 leaves 14 bytes after the header and fails.
bool splitFrameRecords(const QByteArray& frame, QList<TFrameRecord>& records) {
  records.clear();
  qsizetype at = 0;
  while (at < frame.size()) {
    if (frame.size() - at < kRecordHeaderBytes) return false;
    TFrameRecord r;
    r.header = frame.mid(at, kRecordHeaderBytes);
    r.kind = qFromLittleEndian<qint32>(r.header.constData());
    const qint32 length = qFromLittleEndian<qint32>(r.header.constData() + 4);
    at += kRecordHeaderBytes;
    // A zero or negative length means a header with no payload; the walk goes on at the next
    // header.
    if (length > 0) {
      if (frame.size() - at < length) return false;
      r.payload = frame.mid(at, length);
      at += length;
    }
    records.append(r);
  }
  return true;
}

// One big-endian word, with no block after it.
bool TScreenViewer::readVerdict(int& verdict) { return fV.readInt32(verdict, true); }

bool TScreenViewer::exchangeConfig(TWireScreenConfig& hostConfig, const TWireScreenConfig& ours) {
  qint32 ready = -1;
  // The host's ready word must be 0 before anything else is read.
  if (!fV.readInt32(ready, true) || ready != 0) return false;
  qint64 length = 0;
  // Unlike the control words, the configuration length is a little-endian int64.
  if (!fV.readInt64(length, false) || length < 0 || length > kMaxConfigBytes) return false;
  QByteArray document;
  if (!fV.readBytes(length, document) || !decodeScreenConfig(document, hostConfig)) return false;
  const QByteArray mine = encodeScreenConfig(ours);
  // Our document goes back with its true length; sendRawConfig lets a test announce a different
  // one.
  return sendRawConfig(mine.size(), mine);
}

bool TScreenViewer::sendRawConfig(qint64 announcedLength, const QByteArray& bytes) {
  // The bytes go unencrypted, after the little-endian length.
  return fV.writeInt64(announcedLength, false) && fV.writeBytes(bytes);
}

bool TScreenViewer::readBlock(QByteArray& block) {
  qint32 length = 0;
  // The block length is big-endian and capped at kMaxBlockBytes, so a stray word cannot make this
  // read an arbitrary amount.
  if (!fV.readInt32(length, true) || length < 0 || length > kMaxBlockBytes) return false;
  QByteArray encrypted;
  if (!fV.readBytes(length, encrypted)) return false;
  // Fails when the bytes do not decrypt under the channel key.
  return decryptBlock(fKey, encrypted, block);
}

bool TScreenViewer::readCommand(THostCommand& command) {
  // A command held back by readFrame is handed out before the socket is read again.
  if (!fPending.isEmpty()) {
    command = fPending.takeFirst();
    return true;
  }
  command = THostCommand();
  qint32 code = 0;
  if (!fV.readInt32(code, true)) return false;
  command.code = code;
  // Codes 2, 11 and 13 carry one encrypted block, 14 carries a block that is then inflated, and
  // every other code is the bare word.
  switch (code) {
    case kScreenFrameData:
    case kScreenMonitors:
    case kScreenMessage:
      return readBlock(command.plain);
    case kScreenData: {
      QByteArray packed;
      return readBlock(packed) && zlibInflate(packed, command.plain);
    }
    default:
      return true;
  }
}

// The time is checked only between commands; a single read can still block for the connection's
// own socket time-out.
bool TScreenViewer::waitForCommand(int code, THostCommand& command, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < timeoutMs) {
    if (!readCommand(command)) return false;
    if (command.code == code) return true;
    // Skipped commands are kept so a test can inspect what arrived before the one it wanted.
    fSeen.append(command);
  }
  return false;
}

bool TScreenViewer::readFrame(QByteArray& frame, int timeoutMs, bool ack, bool chunked) {
  THostCommand command;
  if (!waitForCommand(kScreenFrameStart, command, timeoutMs)) return false;
  frame.clear();
  if (!chunked) {
    // A frame in the current form is exactly one data command after the start command; anything
    // else fails.
    if (!readCommand(command) || command.code != kScreenFrameData) return false;
    frame = command.plain;
    return !ack || sendAck();
  }
  for (;;) {
    // Blocks are appended until the first non-data command, which is parked in fPending for the
    // next readCommand.
    if (!readCommand(command)) return false;
    if (command.code != kScreenFrameData) {
      fPending.append(command);
      break;
    }
    frame += command.plain;
  }
  // The acknowledgement is sent only after the whole frame has been read.
  return !ack || sendAck();
}

// A bare big-endian command word; sendWordValue follows it with one big-endian value.
bool TScreenViewer::sendWord(int code) { return fV.writeInt32(code, true); }

bool TScreenViewer::sendWordValue(int code, qint32 value) {
  return fV.writeInt32(code, true) && fV.writeInt32(value, true);
}

bool TScreenViewer::sendBlock(int code, const QByteArray& plain) {
  const QByteArray block = encryptBlock(fKey, plain);
  // Code, encrypted length and encrypted bytes, each step only if the previous write succeeded.
  return fV.writeInt32(code, true) && fV.writeInt32(qint32(block.size()), true) && fV.writeBytes(block);
}

// The event records are deflated, then encrypted as one block.
bool TScreenViewer::sendEvents(const QByteArray& records) { return sendBlock(kViewerEvents, zlibDeflate(records)); }

bool TScreenViewer::sendMessage(const TWireMessage& message) {
  return sendBlock(kViewerMessage, encodeMessage(message));
}

bool TScreenViewer::sendData(const QByteArray& bytes) { return sendBlock(kViewerData, bytes); }

}  // namespace viewer
