// Writes the seed corpora of the fuzz targets: real messages as the scripted viewer and the host's own encoders
// make them, each target's selector byte in front where it has one. Usage: make_fuzz_seeds <corpus folder>.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_records.h"
#include "foundation/compression.h"
#include "foundation/message.h"
#include "host/auth_protocol.h"
#include "host/clipboard_data.h"
#include "host/input_event.h"
#include "host/host_cmd_processor_thread.h"
#include "host/rsp_config_msg.h"
#include "host/screen_services.h"
#include "host/send_record.h"
#include "macos/service_manager.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"
#include "tests/viewer/viewer_wire.h"
#include "transport/msg_transport.h"
#include "transport/openssl_msg_transport.h"
#include "transport/run_program_request.h"

namespace {

// The corpus folder from the command line. main sets it before the first write, and every seed
// lands in gRoot/<target>/<name>.
QString gRoot;

// Makes the target's folder, then writes the whole seed, replacing any file of the same name. A
// failed open or a short write ends the program with status 1, so a run never finishes normally
// with a partial seed.
void write(const QString& target, const QString& name, const QByteArray& bytes) {
  QDir().mkpath(gRoot + "/" + target);
  QFile file(gRoot + "/" + target + "/" + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    std::exit(1);
  }
}

// Four bytes, most significant first. For example, be32(8) gives 00 00 00 08, and be32(-1) gives
// four 0xff bytes.
QByteArray be32(qint32 v) {
  char b[4];
  qToBigEndian<qint32>(v, b);
  return QByteArray(b, 4);
}

// Puts one byte holding `bits` in front of the payload, so selector(3, x) is the byte 0x03
// followed by x. The bit pattern is whatever the receiving target expects for that seed.
QByteArray selector(int bits, const QByteArray& rest) { return QByteArray(1, char(bits)) + rest; }

// Fields not passed stay empty or zero, so wire(9) is a message with only its code set.
viewer::TWireMessage wire(int code, const QString& s1 = QString(), const QString& s2 = QString(), int i32 = 0,
                          const QByteArray& data = QByteArray()) {
  viewer::TWireMessage m;
  m.code = code;
  m.string_param = s1;
  m.string_param_2 = s2;
  m.int_32_param = i32;
  m.data = data;
  return m;
}

// The messages a viewer sends during a logon.
QList<QByteArray> logonMessages(const QByteArray& key) {
  // The same phrase goes in clear in the string parameter and, encrypted with the key, in the
  // data.
  const QString phrase = QStringLiteral("proof phrase");
  viewer::TWireMessage proof = wire(7, phrase);
  proof.data = viewer::encryptText(key, phrase);
  // The order is relied on below: 0 is the single password, 1 the user and password, 2 the
  // version, 3 the code-9 message, 4 the proof, 5 the code-16 phrase message.
  return {viewer::encodeMessage(wire(3, QStringLiteral("correct horse"), QString(), 1)),
          viewer::encodeMessage(wire(3, QStringLiteral("secret"), QStringLiteral("alice"), 2)),
          viewer::encodeMessage(wire(8, QString(), QString(), 0, viewer::encodeVersion(viewer::TWireVersion()))),
          viewer::encodeMessage(wire(9)), viewer::encodeMessage(proof),
          viewer::encodeMessage(wire(16, QStringLiteral("{phrase}")))};
}

// Codes count up from 100, one per payload, so three payloads get 100, 101 and 102. Each payload
// is taken by copy because writeMessage takes a non-const pointer.
QByteArray records(const QList<QByteArray>& payloads) {
  QByteArray buffer;
  int code = 100;
  for (QByteArray p : payloads) TMsgTransportThread::writeMessage(code++, &p, buffer);
  return buffer;
}

// The stream holds a header of length zero, then the header of the real body, then the body
// itself, in that order.
QByteArray frames(const QByteArray& recs, bool zstd, unsigned key) {
  QByteArray body;
  TMsgTransportThread::encodeFrameBody(recs, zstd, key, body);
  return TMsgTransportThread::encodeFrameHeader(0) + TMsgTransportThread::encodeFrameHeader(body.size()) + body;
}

}  // namespace

// Exactly one argument, the corpus folder, is accepted. Anything else prints the usage and returns
// 2 before any file is written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  gRoot = QString::fromLocal8Bit(argv[1]);
  // The key encrypts the proof phrase, the session proof and the command requests. The handle is
  // only given to frame encoding when selector bit 2 is set.
  const QByteArray key = fuzzsupport::keyBytes();
  const unsigned handle = fuzzsupport::keyHandle();
  const QList<QByteArray> messages = logonMessages(key);

  // Message records in each form.
  for (int i = 0; i < messages.size(); ++i) write("fuzz_xml_message", QString("logon_%1").arg(i), messages[i]);
  {
    // One record serves all three forms: it is serialized enveloped, then compressed, then as
    // base64 with fCompress still set.
    TMyMessage m;
    m.code = 42;
    m.string_param = QStringLiteral("text with <markup> & ünïcode");
    m.int_param = -5;
    m.data = QByteArray("\x00\x01\x02", 3);
    m.fBinaryData = QByteArray(64, 'b');
    QByteArray out;
    m.fBinaryEnvelope = true;
    m.serialize(out);
    write("fuzz_xml_message", "envelope", out);
    // The envelope flag is cleared first, so the compressed seed is not also enveloped.
    m.fBinaryEnvelope = false;
    m.fCompress = true;
    m.serialize(out);
    write("fuzz_xml_message", "compressed", out);
    write("fuzz_xml_message", "base64", m.serializeToBase64().toLatin1());
    // Past the streaming check's caps: nested past the depth cap, and more elements than a message has fields.
    write("fuzz_xml_message", "nested",
          "<kvor_message><code>5</code>" + QByteArray("<a>").repeated(200) + QByteArray("</a>").repeated(200) +
              "</kvor_message>");
    // There are 1100 sibling elements, each with an attribute, under a single message.
    write("fuzz_xml_message", "flat",
          "<kvor_message><code>5</code>" + QByteArray("<a b='1'/>").repeated(1100) + "</kvor_message>");
  }

  // Frame bodies and whole frames, for every codec and with and without the key.
  const QByteArray recs = records(messages);
  // The two bits choose the codec and the key. Bit 0 turns on zstd and bit 1 adds the key handle,
  // so bits 3 means zstd with the key. The same value is the seed's selector byte, so the target
  // decodes with the settings the seed was made with.
  for (int bits = 0; bits < 4; ++bits) {
    const bool zstd = bits & 1;
    const unsigned k = (bits & 2) ? handle : 0;
    QByteArray body;
    TMsgTransportThread::encodeFrameBody(recs, zstd, k, body);
    write("fuzz_frame_body", QString("body_%1").arg(bits), selector(bits, body));
    // The stream seed holds two frames back to back: one carrying all six logon records and one
    // carrying only the first.
    write("fuzz_frame_stream", QString("frames_%1").arg(bits),
          selector(bits, frames(recs, zstd, k) + frames(records({messages[0]}), zstd, k)));
  }
  // The raw records, not put through encodeFrameBody, sit behind selector 0 (no zstd, no key).
  write("fuzz_frame_body", "records", selector(0, recs));

  // Turns of the TLS transport: a batch, nothing, closing.
  write("fuzz_tls_turn", "turns",
        viewer::encodeTurn(messages.mid(0, 2)) + viewer::encodeTurn({}) + viewer::encodeTurn(messages.mid(2)));
  // An odd length reads with the logon's cap: one message just over it.
  {
    // A single message of kMaxLogonMessageBytes + 1 bytes, which is one byte more than the logon's
    // cap allows.
    QByteArray over = viewer::encodeTurn({QByteArray(TAuthProtocol::kMaxLogonMessageBytes + 1, 'a')});
    // fuzz_tls_turn picks the logon cap only for an odd input length. If encodeTurn gives an even
    // length N, one zero byte makes it N + 1, and that trailing byte is left over for the next
    // turn's read.
    if (over.size() % 2 == 0) over.append('\0');
    write("fuzz_tls_turn", "over_logon_cap", over);
  }

  // A whole logon: the password, then version and key request, then a proof.
  write("fuzz_logon", "single_password",
        viewer::encodeTurn({messages[0]}) + viewer::encodeTurn({messages[2], messages[3]}) +
            viewer::encodeTurn({messages[4]}));
  // The user and password logon is followed by the code-16 phrase message, each in its own turn.
  write("fuzz_logon", "user_list", viewer::encodeTurn({messages[1]}) + viewer::encodeTurn({messages[5]}));
  // A message at the logon's cap (read and ignored), then the password.
  write("fuzz_logon", "message_at_cap",
        viewer::encodeTurn({QByteArray(TAuthProtocol::kMaxLogonMessageBytes, 'a')}) + viewer::encodeTurn({messages[0]}));
  // A wrong single password, then an empty turn, then the right password, each in its own turn.
  write("fuzz_logon", "wrong_then_right",
        viewer::encodeTurn({viewer::encodeMessage(wire(3, QStringLiteral("wrong"), QString(), 1))}) +
            viewer::encodeTurn({}) + viewer::encodeTurn({messages[0]}));
  // Custom-server logons; "@latest" stands for the phrase the server was given last. Alice's challenge and
  // phrase to the proof, and the same with a failed single password between them, in one turn and in the next.
  {
    // Code 3 with integer 8, naming alice. It is the opening turn of each custom-server seed.
    const QByteArray aliceChallenge = viewer::encodeMessage(wire(3, QStringLiteral("alice"), QString(), 8));
    const QByteArray latestPhrase = viewer::encodeMessage(wire(16, QStringLiteral("@latest")));
    const QByteArray wrongPassword = viewer::encodeMessage(wire(3, QStringLiteral("wrong"), QString(), 1));
    write("fuzz_logon", "custom_server",
          viewer::encodeTurn({aliceChallenge}) + viewer::encodeTurn({latestPhrase}) +
              viewer::encodeTurn({messages[2], messages[3]}) + viewer::encodeTurn({messages[4]}));
    // Here the failed password and the phrase share one turn. In the next seed they are split over
    // two turns.
    write("fuzz_logon", "custom_server_after_failed_password_same_turn",
          viewer::encodeTurn({aliceChallenge}) + viewer::encodeTurn({wrongPassword, latestPhrase}) +
              viewer::encodeTurn({messages[2], messages[3]}));
    write("fuzz_logon", "custom_server_after_failed_password_next_turn",
          viewer::encodeTurn({aliceChallenge}) + viewer::encodeTurn({wrongPassword}) +
              viewer::encodeTurn({latestPhrase}) + viewer::encodeTurn({messages[2], messages[3]}));
  }

  // Preambles: a command channel with its session proof, and an IP check.
  const QByteArray id = "{6f1c2a9e-0d3b-4c1e-9a57-2b8f0e4d7c31}\r\n";
  // Version 8 adds one zero int32 after the id line, so the two seeds differ by those four bytes.
  // Both start with version, zero and the command channel, and end with the length-prefixed proof
  // and an int32 of 1. Selector 3 goes in front.
  for (int version : {6, 8}) {
    QByteArray proof = viewer::encryptText(key, viewer::kSessionTestPhrase);
    QByteArray bytes = be32(version) + be32(0) + be32(viewer::kChannelCommand) + id;
    if (version >= 8) bytes += be32(0);
    bytes += be32(proof.size()) + proof + be32(1);
    write("fuzz_preamble_proof", QString("proof_v%1").arg(version), selector(3, bytes));
  }
  {
    // An IP-check preamble of version 8 carries one length-prefixed message, with no id line and
    // no proof. It sits behind selector 0.
    const QByteArray check = viewer::encodeMessage(wire(0, QStringLiteral("internet-id"), QStringLiteral("10.0.0.7")));
    write("fuzz_preamble_proof", "ip_check",
          selector(0, be32(8) + be32(0) + be32(viewer::kChannelIpCheck) + be32(check.size()) + check));
    // An entry near the message cap: a few of them fill the map's text.
    const QByteArray large =
        viewer::encodeMessage(wire(0, QStringLiteral("internet-id"), QString(30000, QLatin1Char('v'))));
    // Same layout as ip_check, but the second string is 30000 'v' characters long.
    write("fuzz_preamble_proof", "ip_check_large",
          selector(0, be32(8) + be32(0) + be32(viewer::kChannelIpCheck) + be32(large.size()) + large));
  }

  // Command requests: echo and keep-alive through the channel, a payload straight to its parser.
  write("fuzz_cmd_block", "echo",
        selector(0, viewer::commandRequest(key, {QStringLiteral("hello"), QStringLiteral("1")}) + be32(1)));
  // A request with the single string "5", followed by an int32 of 1 like the echo seed.
  write("fuzz_cmd_block", "keep_alive", selector(0, viewer::commandRequest(key, {QStringLiteral("5")}) + be32(1)));
  // An echo whose data inflates past a narrowed budget.
  write("fuzz_cmd_block", "over_budget",
        selector(2, viewer::commandRequest(key, {QStringLiteral("hello"), QStringLiteral("1")},
                                           QByteArray(256 * 1024, 'x')) +
                        be32(1)));
  // Selector 1 carries a bare command payload, three strings and four data bytes, with no request
  // wrapping.
  write("fuzz_cmd_block", "payload",
        selector(1, viewer::commandPayload({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("16")},
                                           QByteArray("data"))));

  // IPC: the handshake and frames of message records; run-program requests.
  {
    // One small record is serialized once and sent twice in the IPC frame.
    TMyMessage m;
    m.code = 3;
    m.string_param = QStringLiteral("tray");
    QByteArray xml;
    m.serialize(xml);
    // An int32 of 1 leads, then one unkeyed, uncompressed frame holding both copies as records 100
    // and 101.
    write("fuzz_ipc", "conversation", selector(0, be32(1) + frames(records({xml, xml}), false, 0)));
    // Two run-program requests back to back: one with two arguments, one of them containing a
    // space, and one with none.
    write("fuzz_ipc", "run_program",
          selector(1, runprogram::requestBytes(QStringLiteral("/usr/bin/kelvane-host"),
                                               {QStringLiteral("-work"), QStringLiteral("id with space")}) +
                          runprogram::requestBytes(QStringLiteral("/bin/true"), {})));
  }

  // Screen channel: viewer commands (selector 0) and work-process items (selector 1).
  write("fuzz_screen_wire", "viewer_commands",
        selector(0, QByteArray(1, '\x05') + be32(12) + be32(6) + be32(1) + be32(13) + be32(3) + "abc" + be32(5)));
  write("fuzz_screen_wire", "work_items",
        selector(1, QByteArray(1, '\x03') + be32(1) + be32(4) + "fram" + be32(0) + be32(4) + be32(1) + "m"));

  // Proxy replies.
  write("fuzz_proxy_reply", "http", selector(0, "HTTP/1.1 200 Connection established\r\nVia: x\r\n\r\n"));
  // The byte strings here and below carry their length explicitly because they contain zero bytes,
  // and a QByteArray built from a bare char pointer stops at the first zero. The 11 in
  // socks5_connect_name counts every byte, its zeros included.
  write("fuzz_proxy_reply", "socks4", selector(1, QByteArray("\x00\x5a\x00\x00\x00\x00\x00\x00", 8)));
  // Bit 8 is set in the selector on top of mode 2.
  write("fuzz_proxy_reply", "socks5_method", selector(2 | 8, QByteArray("\x05\x02", 2)));
  write("fuzz_proxy_reply", "socks5_auth", selector(3, QByteArray("\x01\x00", 2)));
  write("fuzz_proxy_reply", "socks5_connect_ipv4", selector(4, QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x1f\x90", 10)));
  write("fuzz_proxy_reply", "socks5_connect_name", selector(4, QByteArray("\x05\x00\x00\x03\x04host\x00\x50", 11)));

  // Screen records: a viewer's configuration, a display list and a cursor record's header.
  {
    // Each record is serialized into `out`, which is cleared before the next one so each seed
    // holds only its own record.
    base::TXmlRspConfigMsg config;
    config.pixel_format = 16;
    config.need_cursor_image = true;
    config.codec_type = base::TXmlRspConfigMsg::kCodecVpx;
    config.screen_width = 1920;
    config.screen_height = 1080;
    QByteArray out;
    config.serialize(out);
    write("fuzz_screen_records", "rsp_config_msg", out);
    TXmlMonitorInfoList list;
    auto* item = new TXmlMonitorInfo();
    item->device_name = QStringLiteral("Left");
    item->rc_monitor_right = 1920;
    item->rc_monitor_bottom = 1080;
    item->flags = TXmlMonitorInfo::kFlagPrimary;
    // A list with one monitor, flagged primary, with its right and bottom edges at 1920 and 1080.
    list.addMonitorInfo(item);
    out.clear();
    list.serialize(out);
    write("fuzz_screen_records", "monitor_info_list", out);
    // Unlike the others, the send record is written with appendTo rather than serialize.
    base::TSendRecord header;
    header.id = 42;
    header.width = base::TSendRecord::kCursorMoved;
    header.value = 30;
    header.srcPixelFormat = 7;
    header.kind = base::TSendRecord::kCursor;
    out.clear();
    header.appendTo(out);
    write("fuzz_screen_records", "cursor_record", out);
  }
  // Screen input: a block of every event type, and a clipboard document with each format.
  {
    // Twelve events are encoded with toBytes one after another, in this order, into a single block
    // behind selector 0.
    const base::TMyInputEvent events[] = {{1, 0, 100, 200, 0x01 | 0x02}, {1, 0, 65535, 70000, 0x04},
                                          {2, 17, 0, 0, 0},           {2, 67, 0, 0, 0},
                                          {13, 0x263A, 0, 0, 0x04},   {2, 17, 0, 0, 0x02},
                                          {6, 0, 0, 0, -360},         {3, 0, 0, 0, 15},
                                          {4, 0, 0, 0, 0},            {7, 0, 0, 0, 0x40},
                                          {11, 0, 0, 0, 1},           {15, 2, 0, 0, 1}};
    QByteArray block;
    for (const base::TMyInputEvent& e : events) block += e.toBytes();
    write("fuzz_screen_input", "events", selector(0, block));
    TClipboardDataXml content;
    const char* formats[] = {"text", "html", "bitmap"};
    // Explicit lengths keep the embedded zero bytes: the text entry is 4 bytes and the bitmap
    // entry 6.
    const QByteArray bytes[] = {QByteArray("a\0b\0", 4), QByteArray("<b>x</b>"), QByteArray("BM\x3a\0\0\0", 6)};
    // The formats and byte strings are paired by index, giving three items in one clipboard
    // document.
    for (int i = 0; i < 3; ++i) {
      auto* item = new TClipboardDataItemXml();
      item->format = QString::fromLatin1(formats[i]);
      item->data = bytes[i];
      content.addItem(item);
    }
    QByteArray document;
    content.serialize(document);
    write("fuzz_screen_input", "clipboard", selector(1, document));
  }
  // File-transfer records: a small tree, a chunk plain and in its envelope, a summary and a configuration.
  {
    // A root folder holding one file with POSIX attributes and one subfolder with a Windows
    // attribute.
    TMyFtpFileHeader root;
    root.fFileName = QStringLiteral("/home/user");
    root.fItemKind = TMyFtpFileHeader::Item_Kind_Folder;
    auto* file = new TMyFtpFileHeader();
    file->fFileName = QStringLiteral("/home/user/a.txt");
    file->fItemKind = TMyFtpFileHeader::Item_Kind_File;
    file->fSize = 5;
    file->fPosixValid = true;
    file->fPosixMode = 0644;
    file->fPosixUserName = QStringLiteral("user");
    auto* folder = new TMyFtpFileHeader();
    folder->fFileName = QStringLiteral("/home/user/sub");
    folder->fItemKind = TMyFtpFileHeader::Item_Kind_Folder;
    folder->fWinAttrValid = true;
    folder->fWinAttr = 1;
    root.addItem(file, false);
    root.addItem(folder, false);
    QByteArray out;
    root.serialize(out);
    write("fuzz_ftp_records", "tree", out);
    // A hand-written header with attributes under <at> and an empty nested header.
    write("fuzz_ftp_records", "older_attributes",
          "<file_header id='{a}'><fn>/a</fn><i_k>2</i_k><at>33</at><file_header_s><file_header/></file_header_s>"
          "</file_header>");
    // Code 60 with a five-byte size. The same record is written once plain and once enveloped.
    TMyFtpMessageFile chunk;
    chunk.code = 60;
    chunk.file_id = QStringLiteral("{f}");
    chunk.file_name = QStringLiteral("/home/user/a.txt");
    chunk.size = 5;
    chunk.hash = QStringLiteral("827ccb0eea8a706c4c34a16891f84e7b");
    chunk.serialize(out);
    write("fuzz_ftp_records", "chunk", out);
    chunk.fBinaryEnvelope = true;
    // Five bytes of binary data, matching the size field of 5.
    chunk.fBinaryData = QByteArray("12345");
    chunk.serialize(out);
    write("fuzz_ftp_records", "chunk_envelope", out);
    TMyFtpMessageSummary summary;
    summary.code = 50;
    summary.size = 23;
    summary.serialize(out);
    write("fuzz_ftp_records", "summary", out);
    TMyFileTransferConfig config;
    config.user_access = 1;
    config.serialize(out);
    write("fuzz_ftp_records", "config", out);
    // A file record whose compressed document inflates past its cap, and a tree nested past the depth cap.
    QByteArray packed;
    // The gzip form is small, but 300000 empty elements of four bytes each inflate to 1,200,000
    // bytes before the surrounding tags are counted.
    TMyZLibCompressor::gzipCompress(
        "<file_chunk><code>60</code>" + QByteArray("<a/>").repeated(300000) + "</file_chunk>", packed);
    write("fuzz_ftp_records", "chunk_inflating", packed);
    // kMaxFileTreeDepth + 1 opening header pairs, then as many closings, so the tree nests exactly
    // one level past the cap.
    write("fuzz_ftp_records", "tree_nested",
          QByteArray("<file_header id='{n}'><file_header_s>").repeated(kMaxFileTreeDepth + 1) +
              QByteArray("</file_header_s></file_header>").repeated(kMaxFileTreeDepth + 1));
  }

  // Custom server: the plain-phase version answer, the address books, the stored server list and the messages
  // the host's context acts on.
  {
    // The plain-phase answer goes behind an eight-byte little-endian length. A 120-byte body, for
    // example, gets 78 00 00 00 00 00 00 00.
    TMyMessage answer;
    answer.code = 1;
    answer.data = viewer::encodeVersion(viewer::TWireVersion());
    QByteArray body;
    answer.serialize(body);
    QByteArray length(8, '\0');
    qToLittleEndian<qint64>(body.size(), length.data());
    write("fuzz_custom_server", "version_answer", selector(0, length + body));
    // A plain-phase answer nested far past the depth cap, as anyone on the path may send it.
    const QByteArray nested = "<kvor_message><code>1</code>" + QByteArray("<a>").repeated(2000) +
                              QByteArray("</a>").repeated(2000) + "</kvor_message>";
    // The same eight-byte buffer is overwritten with the nested body's length, which covers 2000
    // openings and 2000 closings.
    qToLittleEndian<qint64>(nested.size(), length.data());
    write("fuzz_custom_server", "version_answer_nested", selector(0, length + nested));
    // Selector 1 carries an address-book document, 2 the stored server list, and 3 encoded
    // messages.
    write("fuzz_custom_server", "address_books",
          selector(1, "<ab_list id='{1}'><ab_entities><ab_entity id='{2}'><caption>office</caption><flags>3</flags>"
                      "<vyx_ab_connections><vyx_ab_connection id='{3}' parent_id='{4}'><port>5650</port>"
                      "<enc_pwd>YQBiAA==</enc_pwd></vyx_ab_connection></vyx_ab_connections><vyx_ab_groups>"
                      "<vyx_ab_group id='{4}'><caption>servers</caption></vyx_ab_group></vyx_ab_groups>"
                      "</ab_entity></ab_entities></ab_list>"));
    write("fuzz_custom_server", "server_list",
          selector(2, "<server_connect_context><vyx_servers><server_connect id='{5}'><caption>corp</caption>"
                      "<host>127.0.0.1</host><port>5655</port><pwd></pwd><certificate>LS0t</certificate>"
                      "</server_connect></vyx_servers></server_connect_context>"));
    write("fuzz_custom_server", "access_answer",
          selector(3, viewer::encodeMessage(wire(150, QStringLiteral("CORP\\dave"), QString(), 0))));
    // The logon result carries its user record as XML in the message data, with integer parameter
    // 1.
    viewer::TWireMessage result = wire(50, QStringLiteral("S-1-5"), QStringLiteral("welcome"));
    result.int_param = 1;
    result.data = "<vyx_user_access_user><id>S-1-5</id><name>dave</name></vyx_user_access_user>";
    write("fuzz_custom_server", "logon_result", selector(3, viewer::encodeMessage(result)));
    viewer::TWireMessage users = wire(130);
    users.data = "<vyx_user_access_context><vyx_user_access_users><vyx_user_access_user><id>S-1</id>"
                 "</vyx_user_access_user></vyx_user_access_users></vyx_user_access_context>";
    write("fuzz_custom_server", "user_context", selector(3, viewer::encodeMessage(users)));
  }
  // The Internet-ID server's bytes: control-link frames cut into pieces, and a relay's side of the exchange.
  {
    // An eight-byte little-endian length, the same framing as the plain-phase answer above.
    auto le64 = [](qint64 v) {
      char b[8];
      qToLittleEndian<qint64>(v, b);
      return QByteArray(b, 8);
    };
    // Each frame is the length of the encoded message followed by the message itself.
    auto idFrame = [&](const viewer::TWireMessage& m) {
      const QByteArray body = viewer::encodeMessage(m);
      return le64(body.size()) + body;
    };
    viewer::TWireMessage relayRequest;
    relayRequest.code = 5;
    viewer::TWireMessage redirect;
    redirect.code = 11;
    redirect.string_param = QStringLiteral("127.0.0.1");
    const QByteArray frames = idFrame(relayRequest) + idFrame(redirect);
    QByteArray chunked;
    // The frames are cut into 16-byte pieces, and each piece is preceded by one byte holding its
    // size minus one. A full piece gets 15, and a 5-byte tail gets 4.
    for (qsizetype i = 0; i < frames.size(); i += 16) {
      const QByteArray piece = frames.mid(i, 16);
      chunked += char(piece.size() - 1) + piece;
    }
    write("fuzz_id_link", "control_frames", selector(0, chunked));

    viewer::TWireMessage hello;
    hello.code = 1;
    hello.data = viewer::encodeVersion(viewer::TWireVersion());
    viewer::TWireMessage second;
    second.code = 3;
    // A two-byte key with a zero in it, hiding the outer key inside this block. It goes after the
    // two frames as an int32 length and the bytes, followed by an int32 of 7.
    const QByteArray key("k\0", 2);
    write("fuzz_id_link", "relay_exchange",
          selector(1, idFrame(hello) + idFrame(second) + be32(qint32(key.size())) + key + be32(7)));
  }
  // What the service control reads back: installed lists of both jobs and the tools' listings, a selector byte
  // in front.
  write("fuzz_service_lists", "daemon_list",
        selector(0, TMacOSServiceManager::makeLaunchDaemonPlist("com.kelvane.host", "/opt/Kelvane Host/kelvane-host",
                                                                {"-daemon"}, "com.kelvane.host_daemon", "/var/log/o",
                                                                "/var/log/e", "root")
                        .toUtf8()));
  // Like the daemon list, the agent plist goes behind selector 0; its program path contains an
  // ampersand.
  write("fuzz_service_lists", "agent_list",
        selector(0, TMacOSServiceManager::makeLaunchAgentPlist("com.kelvane.host", "/opt/a&b/kelvane-host",
                                                               {"-session_agent"}, "com.kelvane.host_agent")
                        .toUtf8()));
  // Selector 1 carries a user listing of names and numbers, one negative and one with a leading
  // zero.
  write("fuzz_service_lists", "users", selector(1, "_spotlight 89\nnobody -2\nalice 501\nbob 0502\n"));
  write("fuzz_service_lists", "disabled",
        selector(2, "disabled services = {\n\t\"com.kelvane.host_daemon\" => disabled\n}\n"));
  // Selectors 2 and 3 carry the disabled-services text and a print listing.
  write("fuzz_service_lists", "print", selector(3, "system/com.kelvane.host_daemon = {\n\tstate = running\n}\n"));
  return 0;
}
