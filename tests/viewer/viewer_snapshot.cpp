// kelvane-viewer-snapshot: the scripted viewer as a command. It logs on to a running host with its single
// password, opens the remote screen asking for video, decodes frames until it has a picture of the host's screen
// and saves it as a PNG file. Usage:
//   kelvane-viewer-snapshot --port 5650 --password <password> [--host 127.0.0.1] [--out screen.png]
//                           [--timeout-ms 30000]
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QUuid>

#include "tests/viewer/frame_decoder.h"
#include "tests/viewer/screen_wire.h"
#include "tests/viewer/scripted_viewer.h"

namespace {

QTextStream& err() {
  static QTextStream stream(stderr);
  return stream;
}

int fail(const QString& why) {
  err() << "kelvane-viewer-snapshot: " << why << "\n";
  err().flush();
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"host", "The host's address.", "address", "127.0.0.1"});
  parser.addOption({"port", "The host's TCP port.", "port", "5650"});
  parser.addOption({"password", "The host's single password.", "password"});
  parser.addOption({"out", "Where the PNG goes.", "file", "screen.png"});
  parser.addOption({"timeout-ms", "How long to wait for a picture.", "ms", "30000"});
  parser.process(app);
  if (!parser.isSet("password")) return fail("--password is required");
  const QString host = parser.value("host");
  const auto port = quint16(parser.value("port").toUInt());
  const int timeoutMs = parser.value("timeout-ms").toInt();

  // The logon: a plain exchange, TLS, the password, the version records and the session key.
  const QString sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  viewer::TScriptedViewer logon;
  viewer::TPlainReply reply;
  viewer::TWireMessage offer;
  QByteArray key;
  int error = 0;
  if (!logon.connectTo(host, port)) return fail(QStringLiteral("cannot connect to %1:%2").arg(host).arg(port));
  if (!logon.sendPreamble(viewer::kChannelLogon, sessionId) || !logon.logonPlainExchange(777, reply) ||
      !logon.startTls() || !logon.waitFor(2, offer))
    return fail("the logon did not start");
  if (!logon.logon(1, parser.value("password"), QString(), key, error))
    return fail(QStringLiteral("the logon was refused (error %1)").arg(error));

  // The screen channel, asking for video.
  viewer::TScriptedViewer v;
  v.setTimeoutMs(timeoutMs);
  viewer::TScreenViewer screen(v, key);
  int found = -1;
  bool hostProved = false;
  int verdict = -1;
  if (!v.connectTo(host, port) || !v.sendPreamble(viewer::kChannelScreen, sessionId) ||
      !v.proveSession(key, found, hostProved) || !screen.readVerdict(verdict))
    return fail("the screen channel did not open");
  if (verdict != 1) return fail("the host refused the remote screen");
  viewer::TWireScreenConfig hostConfig;
  viewer::TWireScreenConfig ours;
  ours.codec_type = 1;
  ours.pixel_format = 32;
  if (!screen.exchangeConfig(hostConfig, ours)) return fail("the configuration exchange failed");

  viewer::TFrameDecoder decoder;
  QElapsedTimer timer;
  timer.start();
  while (decoder.image().isNull() && timer.elapsed() < timeoutMs) {
    QByteArray frame;
    if (!screen.readFrame(frame, int(qMax<qint64>(1, timeoutMs - timer.elapsed())))) {
      return fail("no frame arrived");
    }
    if (!decoder.apply(frame)) return fail(decoder.error);
  }
  screen.sendStop();
  if (decoder.image().isNull()) return fail("no picture within the time");
  const QString out = parser.value("out");
  if (!decoder.image().save(out, "PNG")) return fail(QStringLiteral("cannot write %1").arg(out));
  QTextStream(stdout) << "Saved " << decoder.image().width() << "x" << decoder.image().height() << " ("
                      << (decoder.fVpxFrames > 0 ? (decoder.fVp9 ? "VP9" : "VP8") : "bitmaps") << ") to " << out
                      << "\n";
  return 0;
}
