// Writes the seed corpora of the fuzz targets: real messages as the scripted viewer and the host's own encoders
// make them, each target's selector byte in front where it has one. Usage: make_fuzz_seeds <corpus folder>.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>

#include "foundation/message.h"
#include "host/host_cmd_processor_thread.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"
#include "tests/viewer/viewer_wire.h"
#include "transport/msg_transport.h"
#include "transport/openssl_msg_transport.h"
#include "transport/run_program_request.h"

namespace {

QString gRoot;

void write(const QString& target, const QString& name, const QByteArray& bytes) {
  QDir().mkpath(gRoot + "/" + target);
  QFile file(gRoot + "/" + target + "/" + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    std::exit(1);
  }
}

QByteArray be32(qint32 v) {
  char b[4];
  qToBigEndian<qint32>(v, b);
  return QByteArray(b, 4);
}

QByteArray selector(int bits, const QByteArray& rest) { return QByteArray(1, char(bits)) + rest; }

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
  const QString phrase = QStringLiteral("proof phrase");
  viewer::TWireMessage proof = wire(7, phrase);
  proof.data = viewer::encryptText(key, phrase);
  return {viewer::encodeMessage(wire(3, QStringLiteral("correct horse"), QString(), 1)),
          viewer::encodeMessage(wire(3, QStringLiteral("secret"), QStringLiteral("alice"), 2)),
          viewer::encodeMessage(wire(8, QString(), QString(), 0, viewer::encodeVersion(viewer::TWireVersion()))),
          viewer::encodeMessage(wire(9)), viewer::encodeMessage(proof),
          viewer::encodeMessage(wire(16, QStringLiteral("{phrase}")))};
}

QByteArray records(const QList<QByteArray>& payloads) {
  QByteArray buffer;
  int code = 100;
  for (QByteArray p : payloads) TMsgTransportThread::writeMessage(code++, &p, buffer);
  return buffer;
}

QByteArray frames(const QByteArray& recs, bool zstd, unsigned key) {
  QByteArray body;
  TMsgTransportThread::encodeFrameBody(recs, zstd, key, body);
  return TMsgTransportThread::encodeFrameHeader(0) + TMsgTransportThread::encodeFrameHeader(body.size()) + body;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  gRoot = QString::fromLocal8Bit(argv[1]);
  const QByteArray key = fuzzsupport::keyBytes();
  const unsigned handle = fuzzsupport::keyHandle();
  const QList<QByteArray> messages = logonMessages(key);

  // Message records in each form.
  for (int i = 0; i < messages.size(); ++i) write("fuzz_xml_message", QString("logon_%1").arg(i), messages[i]);
  {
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
    m.fBinaryEnvelope = false;
    m.fCompress = true;
    m.serialize(out);
    write("fuzz_xml_message", "compressed", out);
    write("fuzz_xml_message", "base64", m.serializeToBase64().toLatin1());
  }

  // Frame bodies and whole frames, for every codec and with and without the key.
  const QByteArray recs = records(messages);
  for (int bits = 0; bits < 4; ++bits) {
    const bool zstd = bits & 1;
    const unsigned k = (bits & 2) ? handle : 0;
    QByteArray body;
    TMsgTransportThread::encodeFrameBody(recs, zstd, k, body);
    write("fuzz_frame_body", QString("body_%1").arg(bits), selector(bits, body));
    write("fuzz_frame_stream", QString("frames_%1").arg(bits),
          selector(bits, frames(recs, zstd, k) + frames(records({messages[0]}), zstd, k)));
  }
  write("fuzz_frame_body", "records", selector(0, recs));

  // Turns of the TLS transport: a batch, nothing, closing.
  write("fuzz_tls_turn", "turns",
        viewer::encodeTurn(messages.mid(0, 2)) + viewer::encodeTurn({}) + viewer::encodeTurn(messages.mid(2)));

  // A whole logon: the password, then version and key request, then a proof.
  write("fuzz_logon", "single_password",
        viewer::encodeTurn({messages[0]}) + viewer::encodeTurn({messages[2], messages[3]}) +
            viewer::encodeTurn({messages[4]}));
  write("fuzz_logon", "user_list", viewer::encodeTurn({messages[1]}) + viewer::encodeTurn({messages[5]}));
  write("fuzz_logon", "wrong_then_right",
        viewer::encodeTurn({viewer::encodeMessage(wire(3, QStringLiteral("wrong"), QString(), 1))}) +
            viewer::encodeTurn({}) + viewer::encodeTurn({messages[0]}));

  // Preambles: a command channel with its session proof, and an IP check.
  const QByteArray id = "{6f1c2a9e-0d3b-4c1e-9a57-2b8f0e4d7c31}\r\n";
  for (int version : {6, 8}) {
    QByteArray proof = viewer::encryptText(key, viewer::kSessionTestPhrase);
    QByteArray bytes = be32(version) + be32(0) + be32(viewer::kChannelCommand) + id;
    if (version >= 8) bytes += be32(0);
    bytes += be32(proof.size()) + proof + be32(1);
    write("fuzz_preamble_proof", QString("proof_v%1").arg(version), selector(3, bytes));
  }
  {
    const QByteArray check = viewer::encodeMessage(wire(0, QStringLiteral("internet-id"), QStringLiteral("10.0.0.7")));
    write("fuzz_preamble_proof", "ip_check",
          selector(0, be32(8) + be32(0) + be32(viewer::kChannelIpCheck) + be32(check.size()) + check));
  }

  // Command requests: echo and keep-alive through the channel, a payload straight to its parser.
  write("fuzz_cmd_block", "echo",
        selector(0, viewer::commandRequest(key, {QStringLiteral("hello"), QStringLiteral("1")}) + be32(1)));
  write("fuzz_cmd_block", "keep_alive", selector(0, viewer::commandRequest(key, {QStringLiteral("5")}) + be32(1)));
  write("fuzz_cmd_block", "payload",
        selector(1, viewer::commandPayload({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("16")},
                                           QByteArray("data"))));

  // IPC: the handshake and frames of message records; run-program requests.
  {
    TMyMessage m;
    m.code = 3;
    m.string_param = QStringLiteral("tray");
    QByteArray xml;
    m.serialize(xml);
    write("fuzz_ipc", "conversation", selector(0, be32(1) + frames(records({xml, xml}), false, 0)));
    write("fuzz_ipc", "run_program",
          selector(1, runprogram::requestBytes(QStringLiteral("/usr/bin/kelvane-host"),
                                               {QStringLiteral("-work"), QStringLiteral("id with space")}) +
                          runprogram::requestBytes(QStringLiteral("/bin/true"), {})));
  }

  // Proxy replies.
  write("fuzz_proxy_reply", "http", selector(0, "HTTP/1.1 200 Connection established\r\nVia: x\r\n\r\n"));
  write("fuzz_proxy_reply", "socks4", selector(1, QByteArray("\x00\x5a\x00\x00\x00\x00\x00\x00", 8)));
  write("fuzz_proxy_reply", "socks5_method", selector(2 | 8, QByteArray("\x05\x02", 2)));
  write("fuzz_proxy_reply", "socks5_auth", selector(3, QByteArray("\x01\x00", 2)));
  write("fuzz_proxy_reply", "socks5_connect_ipv4", selector(4, QByteArray("\x05\x00\x00\x01\x7f\x00\x00\x01\x1f\x90", 10)));
  write("fuzz_proxy_reply", "socks5_connect_name", selector(4, QByteArray("\x05\x00\x00\x03\x04host\x00\x50", 11)));

  // The Internet-ID server's bytes: control-link frames cut into pieces, and a relay's side of the exchange.
  {
    auto le64 = [](qint64 v) {
      char b[8];
      qToLittleEndian<qint64>(v, b);
      return QByteArray(b, 8);
    };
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
    const QByteArray key("k\0", 2);
    write("fuzz_id_link", "relay_exchange",
          selector(1, idFrame(hello) + idFrame(second) + be32(qint32(key.size())) + key + be32(7)));
  }
  return 0;
}
