// A settings client in a process of its own, so a test can run it as another user: connects to the settings
// server named on the command line, sends the requests given as codes (130 asks without the log line), then
// request 130 with int_param 7777 as an end mark, and prints one line per reply ("<code> <int_param> <base64 of
// data>"), then "done"; "ended" when the server closed the channel first, "timeout" when nothing more came. A code
// written "<code>:<n>" carries a text parameter of n letters.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cstdio>

#include "foundation/message.h"
#include "internetid/internet_id_settings_client.h"
#include "transport/ipc_channel.h"

namespace {
constexpr qint64 kEndMark = 7777;
constexpr int kWaitMs = 20000;
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  TInternetIdSettingsClient client;
  QMutex mutex;
  QList<TMyMessage*> replies;
  bool ended = false;
  QObject::connect(
      &client, &TInternetIdSettingsClient::processXmlMsg, &client,
      [&](TIpcChannel&, int, QByteArray& payload) {
        auto* m = new TMyMessage();
        m->unSerialize(payload);
        QMutexLocker locker(&mutex);
        replies.append(m);
      },
      Qt::DirectConnection);
  if (!client.connectIpc(QString::fromLocal8Bit(argv[1]))) return 3;
  for (int i = 2; i < argc; ++i) {
    const QList<QByteArray> parts = QByteArray(argv[i]).split(':');
    TMyMessage request;
    request.code = parts[0].toInt();
    if (parts.size() > 1) request.string_param = QString(parts[1].toInt(), QLatin1Char('a'));
    client.sendMsg(&request);
  }
  TMyMessage end;
  end.code = 130;
  end.int_param = kEndMark;
  client.sendMsg(&end);

  QElapsedTimer timer;
  timer.start();
  bool done = false;
  while (!done && timer.elapsed() < kWaitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
    QMutexLocker locker(&mutex);
    while (!replies.isEmpty()) {
      TMyMessage* m = replies.takeFirst();
      std::printf("%d %lld %s\n", m->code, static_cast<long long>(m->int_param), m->data.toBase64().constData());
      done = done || (m->code == 130 && m->int_param == kEndMark);
      delete m;
    }
    if (!done && client.fManager.getActiveChannelCount() == 0) {
      ended = true;
      break;
    }
  }
  std::printf("%s\n", done ? "done" : ended ? "ended" : "timeout");
  std::fflush(stdout);
  client.stopSignals();
  return done ? 0 : 1;
}
