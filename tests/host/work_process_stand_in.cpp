// Plays the work process for the launcher tests. It takes the work role's command line, writes its pid and its
// arguments to "<sysroot>/work_<ipc id>" and serves exit requests on the process's IPC name: it answers each
// and exits, unless its IPC id starts with "stubborn", in which case it answers, stays and ignores SIGTERM.
// Each exit request it receives also leaves "<sysroot>/work_<ipc id>.exit". With WORK_STAND_IN_SILENT set it plays
// a work process still on its way up: it leaves "<sysroot>/work_<ipc id>.silent" and runs without ever listening.
#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>
#include <csignal>
#include <unistd.h>

#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"
#include "transport/ipc_socket.h"

namespace {
constexpr qint32 kExitRequestKind = 9;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const int ipcAt = args.indexOf(QStringLiteral("-ipc"));
  if (args.value(0) != QStringLiteral("-work") || ipcAt < 0 || ipcAt + 1 >= args.size()) return 64;
  const QString ipcId = args.at(ipcAt + 1);
  const bool stubborn = ipcId.startsWith(QStringLiteral("stubborn"));
  if (stubborn) std::signal(SIGTERM, SIG_IGN);

  const QString base = qEnvironmentVariable("KELVANE_SYSROOT") + "/work_" + ipcId;
  if (qEnvironmentVariableIsSet("WORK_STAND_IN_SILENT")) {
    QFile silent(base + ".silent");
    if (!silent.open(QIODevice::WriteOnly)) return 2;
    silent.close();
    return app.exec();
  }
  TIpcServer server(nullptr);
  if (!server.listen(TIpcChannel::prepareIpcName(TIpcManager::processIpcName(ipcId)))) return 2;
  QObject::connect(&server, &TIpcServer::processNewConnection, &app, [&](quintptr descriptor) {
    auto* socket = new QLocalSocket(&app);
    socket->setSocketDescriptor(qintptr(descriptor));
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [&, socket] {
      if (socket->bytesAvailable() < 4) return;
      const QByteArray word = socket->read(4);
      if (qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(word.constData())) != kExitRequestKind) return;
      QFile marker(base + ".exit");
      marker.open(QIODevice::WriteOnly);
      marker.close();
      QByteArray answer(4, '\0');
      socket->write(answer);
      socket->waitForBytesWritten(1000);
      if (!stubborn) app.quit();
    });
  });

  // Written once the server listens, so a reader of the file may talk to us at once.
  QSaveFile out(base);
  if (!out.open(QIODevice::WriteOnly)) return 2;
  out.write(QByteArray::number(::getpid()) + "\n" + args.join('\n').toUtf8());
  if (!out.commit()) return 2;
  return app.exec();
}
