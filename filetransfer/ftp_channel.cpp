#include "filetransfer/ftp_channel.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSemaphore>
#include <QThread>

#include <limits>
#include <memory>

#include "filetransfer/ftp_records.h"
#include "filetransfer/ftp_task_base.h"
#include "filetransfer/ftp_task_host.h"
#include "foundation/common_utils.h"
#include "foundation/encryption.h"
#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "host/host_session.h"
#include "host/session_proccess_control_thread.h"
#include "host/transport_ftp.h"
#include "host/work_process_link.h"
#include "transport/descriptor_room.h"
#include "transport/ipc_channel.h"
#include "transport/msg_transport.h"
#include "transport/tcp_socket.h"

namespace filetransfer {

namespace {

constexpr bool kBigEndian = true;

// The work process's control thread; releasing it interrupts the thread, which stops the process.
using TControlThreadHolder = std::unique_ptr<TSessionProccessControlThread, TThreadStop>;

// A transport pump stopped and waited for on release.
struct TPumpRelease {
  void operator()(TMsgTransportThread* pump) const {
    pump->stop();
    pump->wait();
    delete pump;
  }
};
using TPumpHolder = std::unique_ptr<TMsgTransportThread, TPumpRelease>;

bool pumpEnded(TMsgTransportThread& pump) { return pump.isInterruptionRequested() || pump.isFinished(); }

// Moves the records the source has received to the destination's send queue while they fit under its bound (a
// record larger than the bound goes alone into an empty queue, so a reply already built always goes on); true when
// one moved. What stays behind waits in the source's receive queue, whose small bound stops its reading, so the
// peer's own bounded send queue holds the rest rather than this process.
bool forward(TMsgTransportThread& from, TMsgTransportThread& to) {
  bool any = false;
  int code = 0;
  qint64 next = 0;
  QByteArray payload;
  while (from.peekRecordBytes(next)) {
    const qint64 queued = to.queuedSendBytes();
    if (queued > 0 && queued + next > to.fMaxQueuedSendBytes) break;
    if (!from.read(code, payload)) break;
    to.send(code, std::move(payload));
    any = true;
  }
  return any;
}

}  // namespace

bool TFtpChannel::readConfig(network::TIOHandlerQt& stream, unsigned keyHandle, int& userAccess) {
  long long length = 0;
  if (!stream.readInt64(length, kBigEndian)) return false;
  if (length < kMinConfigBytes || length > kMaxConfigBytes) {
    // A length no viewer of ours sends: refused before anything is allocated, and said so.
    TSimpleLogTech::log(QStringLiteral("TTransportFtp::process: configuration of %1 bytes refused").arg(length).toStdString());
    return false;
  }
  QByteArray block;
  if (!stream.readData(length, block)) return false;
  if (!TMyEncryptionQt::decryptData(keyHandle, block)) return false;
  TMyFtpMessageBase message;
  message.unSerialize(block);
  TMyFileTransferConfig config;
  config.unSerialize(message.data);
  // A document that does not parse leaves the mark of construction: it reads as the service, like one without
  // the field.
  userAccess = config.user_access < 0 ? kInService : config.user_access;
  return true;
}

bool TFtpChannel::writeConfirmation(network::TIOHandlerQt& stream, unsigned keyHandle) {
  TMyFtpMessageBase confirmation;
  confirmation.code = kConfirmCode;
  QByteArray block;
  confirmation.serialize(block);
  if (!TMyEncryptionQt::encryptData(keyHandle, block)) return false;
  return stream.writeSize64(block.size(), kBigEndian) && stream.writeData(block);
}

void TFtpChannel::process(network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode) {
  processStream(socket, session, &mode);
}

void TFtpChannel::processStream(network::TIOHandlerQt& stream, THostSession* session, THostSessionMode* listed) {
  if (!session) return;
  const unsigned keyHandle = session->keyHandle();
  int userAccess = kInService;
  if (!readConfig(stream, keyHandle, userAccess)) return;
  if (!writeConfirmation(stream, keyHandle)) return;

  // One listed mode per channel: the dispatch's when it gave one (it lists and removes it), else our own.
  THostSessionMode own;
  THostSessionMode& mode = listed ? *listed : own;
  if (!listed) {
    own.mode = kFileTransferMode;
    own.started_mark = QDateTime::currentMSecsSinceEpoch();
    session->addSessionMode(own);
  }
  TScopeExit removeMode([&] {
    if (!listed) session->deleteSessionMode(own.fId);
  });
  if (!network::descriptorRoom(network::channelDescriptorReserve())) {
    TSimpleLogTech::log(QStringLiteral("TTransportFtp::process: the channel ends: the process is near its descriptor "
                                       "limit")
                            .toStdString());
    return;
  }

  if (userAccess == kInService) {
    TMyFtpTaskHost task(session, &mode);
    task.fZstd = session->r_version.version >= kFirstZstdVersion;
    task.handler(stream, keyHandle);
  } else if (userAccess == kInWorkProcess) {
    bridge(stream, session, mode);
  }
}

void TFtpChannel::bridge(network::TIOHandlerQt& stream, THostSession* session, THostSessionMode& mode) {
  const QString ipcId = TCommonUtils::generateIpcIdWork();
  std::unique_ptr<TTermSessionManager::TTermSession> console = workipc::currentConsole();
  if (!console) {
    qWarning("transportFtp: termSession is nullptr");
    return;
  }
  // Released last: the pumps and the socket below go first.
  TControlThreadHolder control(new TSessionProccessControlThread(ipcId, console.get()));
  control->start(QThread::InheritPriority);
  control->waitForProcessStarted(kWorkStartWaitMs);

  std::unique_ptr<TIpcSocket> ipc;
  TScopeExit stopIpc([&] { stopIpcSocket(ipc); });
  for (int attempt = 0; attempt < kIpcConnectAttempts && !ipc; ++attempt) {
    if (control->isFinished() || control->isInterruptionRequested()) return;
    ipc = workipc::connectWorkProcess(ipcId);
  }
  if (!ipc) {
    TSimpleLogTech::log(QStringLiteral("TTransportFtp::process: Error connecting to IPC socket: %1")
                            .arg(TIpcChannel::prepareIpcName(workipc::workIpcName(ipcId)))
                            .toStdString());
    return;
  }
  if (!ipc->writeInt32(kFtpRequestKind, kBigEndian)) return;

  // Both pumps signal arrivals here; the bridge's idle back-off waits on it. Declared before the pumps, which
  // release it until they are stopped.
  QSemaphore arrival(0);
  TPumpHolder viewer(new TMsgTransportThread(stream, session->keyHandle()));
  viewer->fUseZstd = session->r_version.isZstdSupported();
  prepareLeg(*viewer, &arrival);
  TPumpHolder work(new TMsgTransportThread(*ipc, 0));
  work->fUseZstd = false;
  prepareLeg(*work, &arrival);
  viewer->start(QThread::InheritPriority);
  work->start(QThread::InheritPriority);
  if (!viewer->waitForInit() || !work->waitForInit()) return;
  pump(*viewer, *work, mode, &arrival);
}

void TFtpChannel::prepareLeg(TMsgTransportThread& leg, QSemaphore* arrival) {
  leg.fArrivalSignal = arrival;
  leg.fMaxReceivedBytes = kBridgeReadAheadBytes;
  leg.fMaxFrameBodyBytes = TMyFtpTaskBase::kMaxFrameBodyBytes;
}

void TFtpChannel::pump(TMsgTransportThread& viewer, TMsgTransportThread& work, THostSessionMode& mode,
                       QSemaphore* arrival) {
  qint64 idle = 1;
  QElapsedTimer sinceCheck;
  sinceCheck.start();
  for (;;) {
    if (pumpEnded(viewer) || pumpEnded(work)) return;
    if (sinceCheck.elapsed() > kModeCheckMs) {
      if (mode.closed.load()) return;
      sinceCheck.restart();
    }
    if (forward(viewer, work)) {
      idle = 0;
    } else {
      ++idle;
    }
    if (forward(work, viewer)) {
      idle = 0;
      continue;
    }
    if (const int ms = TMyFtpTaskBase::idleSleepMs(idle)) {
      if (arrival) {
        arrival->tryAcquire(1, ms);
      } else {
        QThread::msleep(ms);
      }
    }
    if (idle == std::numeric_limits<qint64>::max()) idle = 5;
  }
}

void registerFtpChannel() {
  TTransportFtp::setChannel(
      [](network::TTCPSocket& socket, THostSession* session, THostSessionMode& mode) {
        TFtpChannel::process(socket, session, mode);
      });
}

}  // namespace filetransfer
