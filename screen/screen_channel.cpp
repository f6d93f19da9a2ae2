#include "screen/screen_channel.h"

#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>
#include <QtGlobal>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "foundation/thread_start.h"
#include "foundation/version.h"
#include "host/global_host.h"
#include "host/host_session.h"
#include "host/power_control.h"
#include "host/rsp_config_msg.h"
#include "host/transport_screen.h"
#include "host/work_process_link.h"
#include "screen/screen_input_thread.h"
#include "screen/screen_output_thread.h"
#include "screen/screen_wire.h"
#include "transport/descriptor_room.h"
#include "transport/io_synchronizer.h"
#include "transport/tcp_socket.h"

namespace screen {

namespace {

constexpr bool kBigEndian = true;
constexpr bool kLittleEndian = false;

}  // namespace

TScreenChannel::TWorkProcess::TWorkProcess(const QString& ipcId, TTermSessionManager::TTermSession& console)
    : fIpcId(ipcId), fThread(ipcId, &fConsole) {
  fConsole.assign(console);
}

TScreenChannel::TWorkProcess::~TWorkProcess() {
  // The interrupted control thread asks the process to exit and waits for it before anything is killed.
  fThread.requestInterruption();
  fThread.wait();
}

void TScreenChannel::process(TTransportScreen& screen, network::TTCPSocket& socket, THostSession* session) {
  processStream(screen, socket, session);
}

void TScreenChannel::processStream(TTransportScreen& screen, network::TIOHandlerQt& stream, THostSession* session) {
  if (!session) return;
  TIOSynchronizer sync;
  {
    QMutexLocker writeLock(&sync.fWriteLock);
    if (!stream.writeInt32(screenwire::kHostReady, kBigEndian)) return;
  }

  // One listed mode per channel: the dispatch's when it gave one (it lists and removes it), else our own.
  THostSessionMode own;
  own.mode = kScreenMode;
  THostSessionMode& mode = screen.fMode ? *screen.fMode : own;
  const bool zstd = session->r_version.isZstdSupported() && TVersion::current()->isZstdSupported();
  const bool vpx = session->r_version.isVpxSupported() && TVersion::current()->isVpxSupported();
  const unsigned int token = TRandomGenerator::next();
  // Wakes the supervision below: a message from either side, or the end of one of its threads.
  QSemaphore wake{0};
  const auto wakeUp = [&wake] {
    if (wake.available() == 0) wake.release();
  };
  TScreenInputThread input(stream, session->fId, sync, screen.fWorkQueues, screen.fViewerQueues, token, zstd);
  TScreenOutputThread output(session->r_version, stream, session->fId, sync, screen.fWorkQueues,
                             screen.fViewerQueues, token, zstd, vpx);

  QString ipcId = TCommonUtils::generateIpcIdWork();
  std::unique_ptr<TTermSessionManager::TTermSession> console = workipc::currentConsole();
  if (!console) {
    qWarning("transportScreen: termSession is nullptr");
    return;
  }
  if (!network::descriptorRoom(network::channelDescriptorReserve())) {
    TSimpleLogTech::log(QStringLiteral("TScreenChannel: the channel ends: the process is near its descriptor limit")
                            .toStdString());
    return;
  }
  QObject::connect(&input, &QThread::finished, &input, wakeUp, Qt::DirectConnection);
  QObject::connect(&output, &QThread::finished, &output, wakeUp, Qt::DirectConnection);
  screen.fWorkQueues.fReceiveSignal.store(&wake);
  screen.fViewerQueues.fReceiveSignal.store(&wake);
  auto work = std::make_unique<TWorkProcess>(ipcId, *console);
  QObject::connect(&work->fThread, &QThread::finished, &work->fThread, wakeUp, Qt::DirectConnection);
  work->fThread.start(QThread::InheritPriority);
  work->fThread.waitForProcessStarted(kFirstStartWaitMs);

  // Runs once, however the channel is left.
  TScopeExit guard([&] {
    if (&mode == &own) session->deleteSessionMode(own.fId);
    input.requestInterruption();
    output.requestInterruption();
    input.wait();
    output.wait();
    // The threads that queue messages have ended.
    screen.fWorkQueues.fReceiveSignal.store(nullptr);
    screen.fViewerQueues.fReceiveSignal.store(nullptr);
    if ((input.fCaptureFlags.load() & screenwire::kLockAtEndFlag) != 0) {
      TPowerControl::perform(TPowerControl::kActionLock, 0);
    }
    work.reset();
  });

  if (&mode == &own) session->addSessionMode(own);

  base::TXmlRspConfigMsg hostConfig;
  if (!work->fThread.isFinished() || work->fThread.fStarted.load()) {
    TScreenOutputThread::getTermSessionParameters(ipcId, hostConfig);
  }
  QByteArray document;
  hostConfig.serialize(document);
  QByteArray viewerConfig;
  {
    QMutexLocker writeLock(&sync.fWriteLock);
    if (!stream.writeInt64(document.size(), kLittleEndian) || !stream.writeData(document)) return;
  }
  {
    QMutexLocker readLock(&sync.fReadLock);
    long long length = 0;
    if (!stream.readInt64(length, kLittleEndian)) return;
    if (quint64(length) > quint64(kMaxViewerConfigBytes)) {
      qWarning("transportScreen unexpected size: %llu", static_cast<unsigned long long>(length));
      return;
    }
    if (length > 0 && !stream.readData(length, viewerConfig)) return;
  }

  output.loadConfig(viewerConfig);
  {
    QMutexLocker locker(&output.configLock());
    if (output.config().pixel_format == kOldPixelFormat) output.config().pixel_format = kPixelFormatForOld;
    input.fInitialCaptureFlags = unsigned(output.config().flags);
  }
  input.setIpcId(ipcId);
  output.setIpcId(ipcId);
  if (!threadstart::start(threadstart::TKind::Channel, input) ||
      !threadstart::start(threadstart::TKind::Channel, output)) {
    // Only this channel ends; what was started is stopped and waited for on the way out.
    TSimpleLogTech::log("TScreenChannel: the channel ends: no thread could be started for it");
    return;
  }

  QString consoleId = TGlobalHost::fTermSessionManager.getCurrentSessionId();
  for (;;) {
    if (input.isFinished() || output.isFinished() || mode.closed.load()) {
      TSimpleLogTech::log(QStringLiteral("TScreenChannel: the channel ends (%1)")
                              .arg(input.isFinished()    ? QStringLiteral("the viewer's side ended")
                                   : output.isFinished() ? QStringLiteral("the side towards the viewer ended")
                                                         : QStringLiteral("the session was closed or expired"))
                              .toStdString());
      break;
    }
    const QString nowId = TGlobalHost::fTermSessionManager.getCurrentSessionId();
    if (nowId != consoleId) {
      if (work) work->fThread.requestInterruption();
      consoleId = nowId;
    }
    if (!work) {
      console = workipc::currentConsole();
      if (!console) {
        qWarning("transportScreen: termSession is nullptr");
        break;
      }
      ipcId = TCommonUtils::generateIpcIdWork();
      work = std::make_unique<TWorkProcess>(ipcId, *console);
      QObject::connect(&work->fThread, &QThread::finished, &work->fThread, wakeUp, Qt::DirectConnection);
      work->fThread.start(QThread::InheritPriority);
      work->fThread.waitForProcessStarted(kRestartStartWaitMs);
      input.setIpcId(ipcId);
      output.setIpcId(ipcId);
    }
    if (work->fThread.isFinished()) {
      work.reset();
      QThread::msleep(kRestartPauseMs);
      continue;
    }
    if (work->fThread.isInterruptionRequested()) {
      // Winding down after a console change; it finishes on its own within a second or two.
      QThread::msleep(kSuperviseMs);
      continue;
    }

    bool viewerGone = false;
    while (TMyMessage* taken = screen.fWorkQueues.receiveMessageTake()) {
      std::unique_ptr<TMyMessage> message(taken);
      if (message->code == TTransportScreen::kMsgConfigChanged) {
        output.loadConfig(message->data);
      } else if (message->code == TTransportScreen::kMsgClipboardChanged) {
        QMutexLocker writeLock(&sync.fWriteLock);
        if (!stream.writeInt32(screenwire::kHostClipboardChanged, kBigEndian)) {
          TSimpleLogTech::log("TScreenChannel: the viewer took no clipboard notice; the channel ends");
          viewerGone = true;
          break;
        }
      } else {
        screen.passFusMsg(std::move(message));
      }
    }
    if (viewerGone) break;
    // The input thread stores view-only before it says the rights are known.
    if (input.fRightsKnown.load()) screen.setRights(input.fViewOnly.load());
    screen.routeViewerMessages();
    // Until the rights are known the viewer's messages stay queued: look again soon.
    wake.tryAcquire(1, input.fRightsKnown.load() ? kSuperviseWaitMs : kSuperviseMs);
  }
}

void registerScreenChannel() {
  TTransportScreen::setSessionChannel([](TTransportScreen& screen, network::TTCPSocket& socket, THostSession* session) {
    TScreenChannel::process(screen, socket, session);
  });
}

}  // namespace screen
