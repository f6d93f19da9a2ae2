#include "host/host_work_module.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QScreen>
#include <QThread>

#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>

#include "foundation/global_const.h"
#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "host/command_line_processor.h"
#include "host/ftp_task_entry.h"
#include "host/interact_dialog_front_end.h"
#include "host/objc_utils.h"
#include "host/power_control.h"
#include "host/screen_services.h"
#include "host/text_message.h"
#include "host/work_process_link.h"
#include "platform/local_peer.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"

namespace {

// The message windows this process opened and has not seen closed, by the id their request was answered with.
struct TMessageWindows {
  std::mutex mutex;
  qint32 lastId = 0;
  QSet<qint32> open;
};
TMessageWindows gMessageWindows;

constexpr bool kBigEndian = true;

}  // namespace

THostWorkModule::THostWorkModule(QObject* parent)
    : QObject(parent),
      fIpcServer(nullptr),
      fChangeCount([] { return TObjCUtils::pasteboardChangeCount(); }),
      fLeave([](int status) { leaveProcess(status); }) {}

THostWorkModule::~THostWorkModule() {
  fIpcServer.close();
  fIpcManager.closeAllChannelsAndWait();
}

void THostWorkModule::init() {
  TObjCUtils::hideTaskbarIconMac();
  initIPC(fIpcId);
  fLastChangeCount = fChangeCount();
  fClipboardTimer.setInterval(kClipboardPollMs);
  connect(&fClipboardTimer, &QTimer::timeout, this, &THostWorkModule::pollClipboard);
  fClipboardTimer.start();
  if (QCoreApplication* app = QCoreApplication::instance()) {
    connect(app, &QCoreApplication::aboutToQuit, this, [this] {
      fControlSessions.stopScreenEvents();
      fControlSessions.stopScreenCaptures();
    });
  }
  startInstanceControlThread();
}

bool THostWorkModule::initIPC(QString id) {
  const QString path = TIpcChannel::prepareIpcName(GlobalConst::VerAbbr.toLower() + QStringLiteral("_ipc_") + id);
  connect(&fIpcServer, &TIpcServer::processNewConnection, this, &THostWorkModule::newIpcConnectionHandler,
          Qt::DirectConnection);
  connect(&fIpcManager, &TIpcManager::process, this, &THostWorkModule::processIpcHandler, Qt::DirectConnection);
  // A socket file a previous process of this id left goes, but only once its folder has passed the checks.
  if (!fIpcServer.listen(path, TIpcServer::TStaleName::Replace)) return false;
  fSocketPath = path;
  return true;
}

void THostWorkModule::endScreenSessions(int waitMs) {
  fControlSessions.stopScreenEvents();
  fControlSessions.stopScreenCaptures();
  if (!fControlSessions.waitUntilNoSessions(waitMs))
    TSimpleLogTech::log("THostWorkModule: a screen session had not ended when the process left");
}

void THostWorkModule::removeSocketFile() { platform::removeOwnSocketFile(fSocketPath); }

void THostWorkModule::newIpcConnectionHandler(quintptr descriptor) {
  auto* channel = new TIpcChannel(descriptor, QString(), nullptr);
  connect(channel, &TIpcChannel::disconnectEvent, this, &THostWorkModule::disconnectChannelHandler,
          Qt::DirectConnection);
  connect(channel, &TIpcChannel::process, &fIpcManager, &TIpcManager::process, Qt::DirectConnection);
  if (!fIpcManager.addChannel(channel)) {
    delete channel;
    return;
  }
  channel->start();
}

void THostWorkModule::disconnectChannelHandler(TIpcChannel& channel) { fIpcManager.removeChannel(&channel); }

void THostWorkModule::processIpcHandler(TIpcChannel& channel) {
  std::shared_ptr<TIpcSocket> socket = channel.fSocket;
  if (!socket) return;
  // One request per connection: however the handler ends, the connection closes.
  TScopeExit closer([&socket] { socket->myTerminate(); });
  unsigned int kind = 0;
  if (!socket->readInt32(kind, kBigEndian)) return;
  switch (kind) {
    case kRequestScreen:
      processIpcScreen(channel);
      break;
    case kRequestInput:
      processIpcInput(channel);
      break;
    case kRequestScreenSize:
      processIpcTeminalSessionInfo(channel);
      break;
    case kRequestDialog:
      processIpcShowDialog(channel);
      break;
    case kRequestExit:
      processIpcExitProcess(channel);
      break;
    case kRequestFileTransfer:
      processIpcFtp(channel);
      break;
    case kRequestPowerControl:
      processIpcPowerControl(channel);
      break;
    case kRequestTextMessage:
      processIpcTextMessage(channel);
      break;
    case kRequestOpenMessageWindows:
      processIpcOpenMessageWindows(channel);
      break;
    default:
      break;
  }
}

namespace {

// A hello record: a document of 1..cap bytes.
bool readRecordBlob(network::TIOHandlerQt& stream, qint32 cap, QByteArray& out) {
  int size = 0;
  if (!stream.readInt32(size, kBigEndian) || size <= 0 || size > cap) return false;
  return stream.readData(size, out);
}

// The host service's acknowledgement; after `grace` bytes of messages it has still to pass on to the viewer,
// it may come that much later.
bool readAck(TIpcSocket& stream, qsizetype& grace) {
  int unused = 0;
  const bool ok = THostWorkModule::readAnswer(stream, grace, unused);
  grace = 0;
  return ok;
}

// Sends every message queued on the send side, one at a time; the queue's lock is held only for the removal.
// A message over `cap`, which the host service would refuse by ending the link, is dropped alone.
bool drainQueue(TIpcSocket& stream, TMsgManager<TMyMessage>& queues, int recordKind, qint32 cap, qsizetype& sent) {
  while (TMyMessage* taken = queues.sendMessageTake()) {
    std::unique_ptr<TMyMessage> message(taken);
    QByteArray bytes;
    // A clipboard reply's document takes a while to write; the host service hears keep-alives meanwhile, as it
    // would while no frame is ready.
    const bool alive = workipc::runBeside([&message, &bytes] { message->serialize(bytes); },
                                          THostWorkModule::kFrameWaitMs, [&stream] {
                                            return stream.writeInt32(THostWorkModule::kOutputKeepAlive, kBigEndian);
                                          });
    if (!alive) return false;
    if (bytes.size() > cap) {
      TSimpleLogTech::log(QStringLiteral("THostWorkModule: a message (code %1) of %2 bytes, more than %3, was dropped")
                              .arg(message->code)
                              .arg(bytes.size())
                              .arg(cap)
                              .toStdString());
      continue;
    }
    int answer = 0;
    if (!stream.writeInt32(recordKind, kBigEndian) || !stream.writeInt32(int(bytes.size()), kBigEndian) ||
        !stream.writeData(bytes) || !THostWorkModule::readAnswer(stream, bytes.size(), answer)) {
      return false;
    }
    sent += bytes.size();
  }
  return true;
}

}  // namespace

bool THostWorkModule::readAnswer(TIpcSocket& socket, qsizetype recordBytes, int& answer) {
  // Only the reading thread uses the time-out, so it may be widened for this one read.
  const int32_t normal = socket.fReadTimeoutMs;
  socket.fReadTimeoutMs = int32_t(qMin<qint64>(normal + qint64(recordBytes >> 20) * kAnswerWaitMsPerMiB, INT32_MAX));
  bool ok = false;
  do {
    ok = socket.readInt32(answer, kBigEndian);
  } while (ok && answer == kAnswerPending);
  socket.fReadTimeoutMs = normal;
  return ok;
}

bool THostWorkModule::parseWhileAnswerPends(TIpcSocket& socket, const std::function<void()>& parse) {
  return workipc::runBeside(parse, kAnswerPendingStepMs,
                            [&socket] { return socket.writeInt32(kAnswerPending, kBigEndian); });
}

void THostWorkModule::processIpcScreen(TIpcChannel& channel) {
  TIpcSocket& socket = *channel.fSocket;
  unsigned int id = 0;
  QByteArray configDocument;
  QByteArray versionDocument;
  int zstdChoice = 0;
  int vpxAllowed = 0;
  int clipboardMode = 0;
  if (!socket.readInt32(id, kBigEndian) || !readRecordBlob(socket, kMaxHelloRecordBytes, configDocument) ||
      !readRecordBlob(socket, kMaxHelloRecordBytes, versionDocument) || !socket.readInt32(zstdChoice, kBigEndian) ||
      !socket.readInt32(vpxAllowed, kBigEndian) || !socket.readInt32(clipboardMode, kBigEndian))
    return;
  Q_UNUSED(zstdChoice);  // this process decides from both versions

  const int sessionId = int(id);
  TScreenCapture* capture = TScreenCapture::create();
  capture->fCaptureResMode = fCaptureResMode;
  TControlSession* session = nullptr;
  {
    QMutexLocker registryLock(&fControlSessions.fLock);
    // The host service draws a fresh id per screen channel; a live id again would take over that session.
    if (fControlSessions.getControlSession(sessionId)) {
      delete capture;
      return;
    }
    session = fControlSessions.createControlSession(sessionId);
    QMutexLocker sessionLock(&session->fLock);
    session->fCapture = capture;
    session->fClipboardTransferMode.store(clipboardMode);
    session->fViewerVersion.unSerialize(versionDocument);
  }
  capture->fZstd = TVersion::current()->isZstdSupported() && session->fViewerVersion.isZstdSupported();
  capture->fVpxAllowed = vpxAllowed != 0;
  {
    QMutexLocker configLock(&capture->fConfigLock);
    capture->fConfig.unSerialize(configDocument);
  }

  // However the loop ends, the session's threads stop and the session goes.
  struct TSessionEnd {
    THostWorkModule& module;
    TControlSession& session;
    TScreenCapture& capture;
    int id;
    ~TSessionEnd() {
      session.fStop.store(true);
      {
        // The input stops at once, not only once the capture has.
        QMutexLocker sessionLock(&session.fLock);
        if (session.fScreenEvent) session.fScreenEvent->requestInterruption();
      }
      capture.requestInterruption();
      capture.wait();
      // Taken off the session first: its end may wait (an injector gives its spare keycodes back once no client
      // can still be reading them), and no input request has to wait for the session's lock meanwhile.
      TScreenEvent* input = nullptr;
      {
        QMutexLocker sessionLock(&session.fLock);
        input = std::exchange(session.fScreenEvent, nullptr);
      }
      if (input) {
        input->requestInterruption();
        input->wait();
        delete input;
      }
      {
        QMutexLocker sessionLock(&session.fLock);
        delete session.fCapture;
        session.fCapture = nullptr;
      }
      module.fControlSessions.deleteControlSession(id);
    }
  } end{*this, *session, *capture, sessionId};

  capture->start();
  QThread::msleep(kCaptureStartPauseMs);
  const int viewerVersion = session->fViewerVersion.version;
  QElapsedTimer clock;
  clock.start();
  int timedSendsLeft = kMonitorTimedSends;
  int lastMonitorVersion = 0;
  qint64 lastMonitorSend = -qint64(fMonitorResendMs);

  // Why the loop ended, for the technical log: the session's end also ends its input request.
  QString brokenStream;
  // Bytes of messages sent since the last acknowledgement (see readAck).
  qsizetype ackGrace = 0;
  while (capture->isRunning() && channel.isRunning() && !session->fStop.load()) {
    if (viewerVersion >= kMonitorListViewerVersion) {
      // Any change of the display list (a display added, removed or resized) raises the capture's list version.
      const int version = capture->fMonitorCount.load();
      const bool dueByVersion = version != lastMonitorVersion && version > 0;
      const bool dueByTime = timedSendsLeft > 0 && clock.elapsed() - lastMonitorSend >= fMonitorResendMs;
      if (dueByVersion || dueByTime) {
        TXmlMonitorInfoList list;
        if (capture->fillMonitorsInfo(list)) {
          QByteArray document;
          list.serialize(document);
          if (!socket.writeInt32(kOutputMonitors, kBigEndian) ||
              !socket.writeInt32(int(document.size()), kBigEndian) || !socket.writeData(document) ||
              !readAck(socket, ackGrace)) {
            brokenStream = QStringLiteral("the display list was not taken");
            break;
          }
          lastMonitorSend = clock.elapsed();
          if (dueByTime) --timedSendsLeft;
          lastMonitorVersion = version;
        }
      }
    }

    if (capture->fConfigChanged.load()) {
      QMutexLocker configLock(&capture->fConfigLock);
      capture->fConfigChanged.store(false);
      auto* message = new TMyMessage();
      message->code = kConfigChangedCode;
      capture->fConfig.serialize(message->data);
      session->fMessageQueues.sendMessageAdd(message);
    }

    if (!drainQueue(socket, session->fMessageQueues, kOutputMessage, kMaxMessageRecordBytes, ackGrace) ||
        !drainQueue(socket, session->fDataQueues, kOutputData, kMaxInputRecordBytes, ackGrace)) {
      brokenStream = QStringLiteral("a message was not taken");
      break;
    }

    if (!capture->fFrameReady.tryAcquire(1, kFrameWaitMs)) {
      if (!socket.writeInt32(kOutputKeepAlive, kBigEndian)) {
        brokenStream = QStringLiteral("a keep-alive could not be written");
        break;
      }
      continue;
    }
    QByteArray frame;
    {
      QMutexLocker outputLock(&capture->fOutputLock);
      frame.swap(capture->fOutput);
    }
    if (frame.isEmpty()) continue;
    // The capture may prepare its next frame while this one goes out.
    if (capture->fAck.available() == 0) capture->fAck.release();
    if (!socket.writeInt32(kOutputFrame, kBigEndian) || !socket.writeSize32(frame.size(), kBigEndian) ||
        !socket.writeData(frame) || !readAck(socket, ackGrace)) {
      brokenStream = QStringLiteral("a frame was not taken");
      break;
    }
  }

  QString reason;
  if (!brokenStream.isEmpty()) {
    reason = QStringLiteral("the host service's connection ended (%1)").arg(brokenStream);
  } else if (session->fStop.load() || capture->isInterruptionRequested()) {
    reason = QStringLiteral("the work process stops");
  } else if (!capture->isRunning()) {
    // A capture that cannot go on (display gone, a frame it could not write) says why only in the debug log;
    // without this line the viewer's picture would just stop.
    reason = QStringLiteral("its capture stopped");
  } else {
    reason = QStringLiteral("the host service's connection ended");
  }
  TSimpleLogTech::log(
      QStringLiteral("THostWorkModule: screen session %1 ends: %2").arg(sessionId).arg(reason).toStdString());
}

void THostWorkModule::processIpcInput(TIpcChannel& channel) {
  TIpcSocket& socket = *channel.fSocket;
  unsigned int unsignedId = 0;
  if (!socket.readInt32(unsignedId, kBigEndian)) return;
  const int id = int(unsignedId);
  // The screen request registers the session at about the same time, and starts its capture just after: an
  // input thread started before the capture runs would end at once and leave the session without input.
  // Called under the registry's lock; the capture goes under the session's.
  const auto ready = [](TControlSession* session) {
    if (!session) return false;
    QMutexLocker sessionLock(&session->fLock);
    return session->fCapture && session->fCapture->isRunning();
  };
  bool found = false;
  for (int attempt = 0; attempt < kInputLookups && !found; ++attempt) {
    {
      QMutexLocker registryLock(&fControlSessions.fLock);
      found = ready(fControlSessions.getControlSession(id));
    }
    if (!found) QThread::msleep(kInputLookupPauseMs);
  }
  if (!found) return;
  {
    QMutexLocker registryLock(&fControlSessions.fLock);
    TControlSession* session = fControlSessions.getControlSession(id);
    if (!ready(session) || session->fStop.load()) return;
    QMutexLocker sessionLock(&session->fLock);
    // Looked at again under the session's lock: a session that began to end meanwhile has taken its input
    // thread off already and would never stop a new one.
    if (session->fStop.load()) return;
    if (!session->fScreenEvent) {
      session->fScreenEvent = TScreenEvent::create(session->fViewerVersion, *session->fCapture,
                                                   session->fDataQueues, session->fMessageQueues);
      session->fScreenEvent->start();
    }
  }

  // Runs `use` on the session's running input thread under the registry's and the session's locks; false
  // when the session has gone, is stopping or has no running input thread.
  auto withInputThread = [this, id](const std::function<void(TControlSession&, TScreenEvent&)>& use) {
    QMutexLocker registryLock(&fControlSessions.fLock);
    TControlSession* session = fControlSessions.getControlSession(id);
    if (!session || session->fStop.load()) return false;
    QMutexLocker sessionLock(&session->fLock);
    if (!session->fScreenEvent || !session->fScreenEvent->isRunning()) return false;
    if (use) use(*session, *session->fScreenEvent);
    return true;
  };

  while (channel.isRunning()) {
    if (!withInputThread(nullptr)) return;
    int kind = 0;
    if (!socket.readInt32(kind, kBigEndian)) return;
    switch (kind) {
      case kInputEvents: {
        int size = 0;
        if (!socket.readInt32(size, kBigEndian)) return;
        if (size == 0) break;
        if (size < 0 || size > kMaxInputRecordBytes) return;
        QByteArray events;
        if (!socket.readData(size, events) || !socket.writeInt32(size, kBigEndian)) return;
        const bool added = withInputThread([&events](TControlSession&, TScreenEvent& input) {
          {
            QMutexLocker eventLock(&input.fEventLock);
            input.fEvents.append(events);
          }
          if (input.fSemaphore.available() == 0) input.fSemaphore.release();
        });
        if (!added) return;
        break;
      }
      case kInputData:
      case kInputMessage: {
        int size = 0;
        if (!socket.readInt32(size, kBigEndian)) return;
        if (size < 1) break;
        if (size > (kind == kInputMessage ? kMaxMessageRecordBytes : kMaxInputRecordBytes)) return;
        QByteArray bytes;
        if (!socket.readData(size, bytes)) return;
        auto message = std::make_unique<TMyMessage>();
        // The answer comes once the document has been read: the host service waits for it as long as a record
        // of this size needs, and on while pending words say the reading goes on.
        if (!parseWhileAnswerPends(socket, [&message, &bytes] { message->unSerialize(bytes); })) return;
        if (!socket.writeInt32(size, kBigEndian)) return;
        const bool added = withInputThread([&message, kind](TControlSession& session, TScreenEvent&) {
          TMsgManager<TMyMessage>& queues = kind == kInputData ? session.fDataQueues : session.fMessageQueues;
          queues.receiveMessageAdd(message.release());
        });
        if (!added) return;
        break;
      }
      case kInputKeepAlive:
        if (!socket.writeInt32(kInputKeepAlive, kBigEndian)) return;
        break;
      default:
        break;
    }
  }
}

void THostWorkModule::fillScreenSize(int captureResMode, base::TXmlRspConfigMsg& record) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  auto measure = [&record, captureResMode] {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect geometry = screen->geometry();
    const double scale = captureResMode == 2 ? 1.0 : screen->devicePixelRatio();
    record.screen_width = unsigned(std::lround(geometry.width() * scale));
    record.screen_height = unsigned(std::lround(geometry.height() * scale));
  };
  // Screens belong to the GUI thread.
  if (QThread::currentThread() == app->thread()) {
    measure();
  } else {
    QMetaObject::invokeMethod(app, measure, Qt::BlockingQueuedConnection);
  }
}

void THostWorkModule::processIpcTeminalSessionInfo(TIpcChannel& channel) {
  TIpcSocket& socket = *channel.fSocket;
  base::TXmlRspConfigMsg record;
  fillScreenSize(fCaptureResMode, record);
  QByteArray document;
  record.serialize(document);
  if (!socket.writeSize32(document.size(), kBigEndian) || !socket.writeData(document)) return;
  int unused = 0;
  socket.readInt32(unused, kBigEndian);
}

void THostWorkModule::processIpcShowDialog(TIpcChannel& channel) {
  std::unique_ptr<TInteractDialogFrontEndThread> dialog = TInteractDialogFrontEndThread::create(channel.fSocket);
  dialog->start();
  while (dialog->isRunning() && !dialog->isInterruptionRequested() && channel.isRunning() &&
         !channel.isTerminated()) {
    QThread::msleep(100);
  }
  dialog->requestInterruption();
  dialog->wait();
}

void THostWorkModule::processIpcFtp(TIpcChannel& channel) {
  TFtpTaskEntry task(nullptr, nullptr);
  task.fZstd = false;
  task.handler(*channel.fSocket, 0);
}

void THostWorkModule::processIpcExitProcess(TIpcChannel& channel) {
  // The main thread leaves as soon as its event loop quits: the reply must be out before that. Ending the
  // socket hands it over; its thread ends once the bytes are with the peer (or the peer is gone).
  TIpcSocket& socket = *channel.fSocket;
  // The sessions' ends are waited for from the request on: the host service's patience runs from then too.
  const QDeadlineTimer sessionsEnd(kSessionEndWaitMs);
  if (!socket.writeInt32(0, kBigEndian)) return;
  socket.myTerminate();
  socket.wait(QDeadlineTimer(kReplyHandOverMs));
  const QDeadlineTimer pause(kExitPauseMs);
  endScreenSessions(int(qMax<qint64>(0, sessionsEnd.remainingTime())));
  if (QCoreApplication* app = QCoreApplication::instance()) QMetaObject::invokeMethod(app, "quit", Qt::QueuedConnection);
  if (!pause.hasExpired()) QThread::msleep(ulong(pause.remainingTime()));
  removeSocketFile();
  fLeave(0);
}

void THostWorkModule::processIpcPowerControl(TIpcChannel& channel) {
  // Only root and this process's own user reach this far: the IPC server refuses every other peer.
  TIpcSocket& socket = *channel.fSocket;
  int action = 0;
  int param = 0;
  if (!socket.readInt32(action, kBigEndian) || !socket.readInt32(param, kBigEndian)) return;
  // The daemon is told whether it was done and, if not, why: this process may have no log the daemon's line
  // could point to (the machine-wide options are root's alone, or its user turned the log off).
  const QString notDone = TPowerControl::applyAction(action, param);
  if (!socket.writeInt32(notDone.isEmpty() ? TPowerControl::kReplyDone : TPowerControl::kReplyNotDone, kBigEndian))
    return;
  if (notDone.isEmpty()) return;
  const QByteArray why = notDone.toUtf8().left(TPowerControl::kMaxNotDoneReasonBytes);
  if (socket.writeSize32(why.size(), kBigEndian)) socket.writeData(why);
}

void THostWorkModule::processIpcTextMessage(TIpcChannel& channel) {
  TIpcSocket& socket = *channel.fSocket;
  QByteArray text;
  QByteArray sender;
  // A length outside 0..kMaxTextBytes ends the request without a window, and says so.
  auto readField = [&socket](const char* what, QByteArray& out) {
    int size = 0;
    if (!socket.readInt32(size, kBigEndian)) return false;
    if (size < 0 || size > kMaxTextBytes) {
      TSimpleLogTech::log(QStringLiteral("THostWorkModule::processIpcTextMessage: %1 of %2 bytes refused")
                              .arg(QString::fromLatin1(what))
                              .arg(size)
                              .toStdString());
      return false;
    }
    out.clear();
    return size == 0 || socket.readData(size, out);
  };
  if (!readField("text", text) || !readField("sender", sender)) return;
  // The answer is the window's id: the host service asks later which are still open (request 13), so its caps
  // count the windows open, not every one ever shown.
  qint32 id = 0;
  {
    std::lock_guard<std::mutex> lock(gMessageWindows.mutex);
    id = ++gMessageWindows.lastId;
    gMessageWindows.open.insert(id);
  }
  TTextMessage::showInCurrentProcess(QString::fromUtf8(text), QString::fromUtf8(sender), [id] {
    std::lock_guard<std::mutex> lock(gMessageWindows.mutex);
    gMessageWindows.open.remove(id);
  });
  socket.writeInt32(id, kBigEndian);
}

void THostWorkModule::processIpcOpenMessageWindows(TIpcChannel& channel) {
  TIpcSocket& socket = *channel.fSocket;
  QList<qint32> ids;
  {
    std::lock_guard<std::mutex> lock(gMessageWindows.mutex);
    ids = gMessageWindows.open.values();
  }
  std::sort(ids.begin(), ids.end());
  if (ids.size() > kMaxListedMessageWindows) ids.resize(kMaxListedMessageWindows);
  if (!socket.writeInt32(qint32(ids.size()), kBigEndian)) return;
  for (const qint32 id : ids)
    if (!socket.writeInt32(id, kBigEndian)) return;
}

void THostWorkModule::pollClipboard() {
  const qint64 count = fChangeCount();
  if (count == fLastChangeCount) return;
  fLastChangeCount = count;
  onClipboardChanged();
}

void THostWorkModule::onClipboardChanged() {
  const int notified = fControlSessions.notifyClipboardChanged();
  TSimpleLogTech::log(
      QStringLiteral("THostWorkModule: host clipboard changed, notified sessions: %1").arg(notified).toStdString());
}

void THostWorkModule::startInstanceControlThread() {
  const QString userName = TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_User_Config +
                                                                TAppInstanceThread::getCurrentUserName());
  const QString hostName = TAppInstanceThread::Mutex_VYX_Global_Host_Agent;
  QThread* thread = QThread::create([userName, hostName] {
    int misses = 0;
    while (!QThread::currentThread()->isInterruptionRequested()) {
      QThread::msleep(kInstanceCheckMs);
      const bool alive = TAppInstanceThread::isMutexAlive(userName, kMutexAliveMs) ||
                         TAppInstanceThread::isMutexAlive(hostName, kMutexAliveMs);
      misses = alive ? 0 : misses + 1;
      if (misses >= kInstanceMissesToQuit) {
        if (QCoreApplication* app = QCoreApplication::instance())
          QMetaObject::invokeMethod(app, "quit", Qt::QueuedConnection);
        return;
      }
    }
  });
  connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
}
