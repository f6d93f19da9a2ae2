#pragma once
// Shared pieces of the tray tests: the scripted host program as a process under this test's sysroot, the host's
// side of a tray channel, the scripted panel's records, and an owner of a single-instance mutex.
#include <QDir>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>

#include "foundation/message.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"

namespace traytest {

using testsupport::eventually;

inline QString sysrootFile(const QString& name) { return testsupport::sysroot() + "/" + name; }

inline QString readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The scripted panel's title; null when it never changed.
inline QString panelTitle() {
  QFile file(sysrootFile("panel_title"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
inline bool panelTitleIs(const QString& title) {
  return QFile::exists(sysrootFile("panel_title")) && panelTitle() == title;
}

// The pids of the trays started so far, in order.
inline QList<qint64> trayPids() {
  QList<qint64> pids;
  for (const QString& line : readFile(sysrootFile("panel_started")).split('\n', Qt::SkipEmptyParts)) {
    pids.append(line.section(' ', 0, 0).toLongLong());
  }
  return pids;
}

inline bool processGone(qint64 pid) { return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

using testsupport::hostEnvironment;

class TProgram {
 public:
  // `asUser`, when set, runs in the child before the program starts (switching it to another user).
  TProgram(const QString& program, const QStringList& args, const QProcessEnvironment& env = hostEnvironment(),
           const std::function<void()>& asUser = {}) {
    fProcess.setProcessEnvironment(env);
    if (asUser) fProcess.setChildProcessModifier(asUser);
    fProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    fProcess.start(program, args);
    fProcess.waitForStarted(10000);
  }
  ~TProgram() {
    if (fProcess.state() != QProcess::NotRunning) {
      // A terminate stops a host in order (its records, sockets and tray go with it); a kill only if that hangs.
      fProcess.terminate();
      if (!fProcess.waitForFinished(20000)) fProcess.kill();
      fProcess.waitForFinished(10000);
    }
  }
  bool running() { return fProcess.state() != QProcess::NotRunning; }
  // True when the process ended (of itself) with `status` within the wait.
  bool endsWith(int status, int ms = 60000) {
    return fProcess.waitForFinished(ms) && fProcess.exitStatus() == QProcess::NormalExit &&
           fProcess.exitCode() == status;
  }

  QProcess fProcess;
};

// The host's end of tray channels: client channels with the standard conversation, recording what arrives.
class THostSide {
 public:
  THostSide() {
    QObject::connect(&fManager, &TIpcManager::process, &fManager, &TIpcManager::defProcessXmlMsgClient,
                     Qt::DirectConnection);
    QObject::connect(
        &fManager, &TIpcManager::processXmlMsg, &fManager,
        [this](TIpcChannel&, int code, QByteArray&) {
          QMutexLocker locker(&fMutex);
          fCodes.append(code);
        },
        Qt::DirectConnection);
  }

  TIpcChannel* connectTo(const QString& ipcId) {
    auto* channel = new TIpcChannel(0, TIpcManager::processIpcName(ipcId));
    QObject::connect(
        channel, &TIpcChannel::disconnectEvent, &fManager,
        [this](TIpcChannel& ended) { fManager.removeChannel(&ended); }, Qt::DirectConnection);
    QObject::connect(channel, &TIpcChannel::process, &fManager, &TIpcManager::process, Qt::DirectConnection);
    fManager.addChannel(channel);
    channel->start(QThread::InheritPriority);
    return channel;
  }

  static void send(TIpcChannel* channel, int code, const QString& text = QString()) {
    TMyMessage message;
    message.code = code;
    message.string_param = text;
    channel->sendMsg(&message);
  }

  QList<int> codes() {
    QMutexLocker locker(&fMutex);
    return fCodes;
  }

  TIpcManager fManager;
  QMutex fMutex;
  QList<int> fCodes;
};

// Keeps one single-instance mutex alive from this test process, as a running host or settings dialog does.
class TMutexOwner {
 public:
  explicit TMutexOwner(const QString& name)
      : fName(name), fThread(std::make_unique<TAppInstanceThread>(name, TAppInstanceThread::kMarker)) {
    fThread->start();
  }
  ~TMutexOwner() { release(); }
  // The owner goes as a host does: its record, then its lock (a host whose lock is held still runs).
  void release() {
    if (!fThread) return;
    fThread->requestInterruption();
    fThread->wait();
    fThread.reset();
    TAppInstanceThread::killMutex(fName);
  }

 private:
  QString fName;
  std::unique_ptr<TAppInstanceThread> fThread;
};

inline QString hostMutexName() {
  return TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent);
}
inline QString userMutexName(const QString& prefix) {
  return TAppInstanceThread::correctMutexName(prefix + TAppInstanceThread::getCurrentUserName());
}

}  // namespace traytest
