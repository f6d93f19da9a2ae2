/*
 * Carries the work process's output to the viewer. run connects with a screen request carrying the
 * token, configuration, viewer version, compression, VPX and clipboard mode, then reads one item
 * at a time, answers it, turns it into viewer commands, and after each handled item sends the
 * messages queued for the viewer. A failure on the work-process side reconnects after a pause,
 * while a failed write to the viewer ends the thread. Frame pacing is shared with the input thread
 * through fSync.fFrames, whose permits the viewer's acknowledgements release.
 */
#include "screen/screen_output_thread.h"

#include <QMutexLocker>

#include "foundation/compression.h"
#include "foundation/encryption.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/host_work_module.h"
#include "screen/screen_wire.h"
#include "transport/io_handler.h"
#include "transport/ipc_channel.h"

namespace {

constexpr bool kBigEndian = true;

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }

}  // namespace

TScreenOutputThread::TScreenOutputThread(TVersion& viewerVersion, network::TIOHandlerQt& viewer, QString sessionId,
                                         TIOSynchronizer& sync, TMsgManager<TMyMessage>& fromWorkProcess,
                                         TMsgManager<TMyMessage>& toViewer, unsigned int token, bool zstd, bool vpx)
    : QThread(nullptr),
      fSessionId(std::move(sessionId)),
      fViewer(viewer),
      fSync(sync),
      fToken(token),
      fZstd(zstd),
      fVpx(vpx),
      fFromWorkProcess(fromWorkProcess),
      fToViewer(toViewer) {
  // The viewer's version is serialised once here and resent on every reconnect.
  viewerVersion.serialize(fViewerVersionDocument);
  fViewerVersionNumber = viewerVersion.version;
}

TScreenOutputThread::~TScreenOutputThread() {
  requestInterruption();
  wait();
}

void TScreenOutputThread::loadConfig(const QByteArray& document) {
  // loadConfig and connectIpc share fConfig under fConfigLock.
  QMutexLocker locker(&fConfigLock);
  fConfig.unSerialize(document);
}

bool TScreenOutputThread::writeToViewer(const QByteArray& bytes) {
  // The write lock keeps the whole block together on the viewer socket.
  QMutexLocker writeLock(&fSync.fWriteLock);
  // Each piece has the socket's write time-out: a large block on a slow link is not cut off.
  for (qsizetype at = 0; at < bytes.size() || at == 0; at += kViewerWritePieceBytes) {
    if (!fViewer.writeData(bytes.mid(at, kViewerWritePieceBytes))) {
      logTech(QStringLiteral("TScreenOutputThread: %1 bytes could not be written to the viewer").arg(bytes.size()));
      return false;
    }
  }
  return true;
}

// Uses its own short connection: asks for the screen size, reads a length-prefixed document of
// 1..kMaxScreenSizeBytes, then answers 0; the socket is stopped whether or not this succeeded.
bool TScreenOutputThread::getTermSessionParameters(QString ipcId, base::TXmlRspConfigMsg& config) {
  std::unique_ptr<TIpcSocket> socket = workipc::connectWorkProcess(ipcId);
  if (!socket) return false;
  int length = 0;
  QByteArray document;
  const bool ok = socket->writeInt32(kRequestScreenSize, kBigEndian) && socket->readInt32(length, kBigEndian) &&
                  length > 0 && length <= kMaxScreenSizeBytes && socket->readData(length, document) &&
                  socket->writeInt32(0, kBigEndian);
  stopIpcSocket(socket);
  if (!ok) return false;
  config.unSerialize(document);
  return true;
}

bool TScreenOutputThread::sendFrameData(QByteArray& frame) {
  // Viewers from kWholeFrameViewerVersion on get the frame as one encrypted block; older ones get
  // the start word and then each chunk from splitFrame encrypted as its own data block.
  if (fViewerVersionNumber >= kWholeFrameViewerVersion) {
    // Encryption works on a copy, so the caller's frame keeps its plain bytes.
    QByteArray block = frame;
    if (!TMyEncryptionQt::encryptData(fKeyHandle, block)) return false;
    // The start word and the block's head go out together, the block itself as it is: a whole screen's frame
    // is not copied once more just to put eight bytes in front of it.
    return writeToViewer(screenwire::commandWord(screenwire::kHostFrameStart) +
                         screenwire::commandBlockHead(screenwire::kHostFrameData, block.size())) &&
           writeToViewer(block);
  }
  if (!writeToViewer(screenwire::commandWord(screenwire::kHostFrameStart))) return false;
  for (QByteArray& chunk : screenwire::splitFrame(frame)) {
    if (!TMyEncryptionQt::encryptData(fKeyHandle, chunk)) return false;
    if (!writeToViewer(screenwire::commandBlock(screenwire::kHostFrameData, chunk))) return false;
  }
  return true;
}

bool TScreenOutputThread::connectIpc(std::unique_ptr<TIpcSocket>& ipc) {
  stopIpcSocket(ipc);
  const QString id = fIpcId.get();
  ipc = workipc::connectWorkProcess(id);
  if (!ipc) {
    logTech(QStringLiteral("TScreenOutputThread::run: Error connecting to IPC socket: %1")
                .arg(TIpcChannel::prepareIpcName(workipc::workIpcName(id))));
    return false;
  }
  QByteArray config;
  {
    QMutexLocker locker(&fConfigLock);
    fConfig.serialize(config);
  }
  // Options are loaded on every connect, so a changed clipboard mode applies from the next
  // reconnect.
  THostOpt options;
  options.load();
  const bool sent = ipc->writeInt32(kRequestScreen, kBigEndian) && ipc->writeInt32(fToken, kBigEndian) &&
                    ipc->writeSize32(config.size(), kBigEndian) && ipc->writeData(config) &&
                    ipc->writeSize32(fViewerVersionDocument.size(), kBigEndian) &&
                    ipc->writeData(fViewerVersionDocument) && ipc->writeInt32(fZstd ? 1 : 0, kBigEndian) &&
                    ipc->writeInt32(fVpx ? 1 : 0, kBigEndian) &&
                    ipc->writeInt32(options.general.clipboard_transfer_mode, kBigEndian);
  if (!sent) stopIpcSocket(ipc);
  return sent;
}

void TScreenOutputThread::run() {
  THostSession* session = TGlobalHost::fSessionManager.getSessionById(fSessionId, false);
  if (!session) {
    requestInterruption();
    return;
  }
  fKeyHandle = session->keyHandle();
  std::unique_ptr<TIpcSocket> ipc;
  bool needConnect = true;
  bool firstConnect = true;
  while (!isInterruptionRequested()) {
    if (needConnect) {
      if (!firstConnect) QThread::msleep(workipc::kIpcReconnectPauseMs);
      firstConnect = false;
      if (!connectIpc(ipc)) continue;
      needConnect = false;
    }
    // A reconnect skips the viewer's messages, so they wait in fToViewer until an item has been
    // handled on the new link.
    const TStep step = handleItem(*ipc);
    if (step == TStep::End) break;
    if (step == TStep::Reconnect) {
      needConnect = true;
      continue;
    }
    if (!sendViewerMessages()) break;
  }
  stopIpcSocket(ipc);
}

TScreenOutputThread::TStep TScreenOutputThread::handleItem(TIpcSocket& ipc) {
  screenwire::TWorkItemParser item;
  if (!workipc::readParsed(ipc, item)) {
    // The work process is silent or gone: the viewer hears that nothing changed while we reconnect.
    return writeToViewer(screenwire::commandWord(screenwire::kHostIdle)) ? TStep::Reconnect : TStep::End;
  }
  // A refused item drops the link to the work process, not the viewer.
  if (item.refused()) {
    logTech(QStringLiteral("TScreenOutputThread: item %1 of %2 bytes from the work process refused")
                .arg(item.kind())
                .arg(item.length()));
    return TStep::Reconnect;
  }
  // A message is answered once its document has been read (the work process waits for that as long as its
  // size needs); everything else at once.
  if (item.hasPayload() && item.kind() != screenwire::kItemMessage && !ipc.writeInt32(1, kBigEndian))
    return TStep::Reconnect;
  switch (item.kind()) {
    case screenwire::kItemIdle:
      return writeToViewer(screenwire::commandWord(screenwire::kHostIdle)) ? TStep::Next : TStep::End;
    case screenwire::kItemFrame: {
      // A frame item without a payload reaches the viewer as idle.
      if (!item.hasPayload()) {
        return writeToViewer(screenwire::commandWord(screenwire::kHostIdle)) ? TStep::Next : TStep::End;
      }
      QByteArray frame = item.payload();
      if (!sendFrameData(frame)) return TStep::End;
      // At most two frames unacknowledged; a viewer that stops acknowledging is paced to one a second.
      fSync.fFrames.tryAcquire(1, kFramePermitWaitMs);
      return TStep::Next;
    }
    case screenwire::kItemData: {
      if (!item.hasPayload()) return TStep::Next;
      // With zstd an empty result counts as a failure; a compression failure of either kind ends
      // the channel.
      const QByteArray packed = fZstd ? TZstdCompressionQt::compressData(item.payload(), kZstdLevel) : QByteArray();
      QByteArray block;
      if (fZstd) {
        if (packed.isEmpty()) return TStep::End;
        block = packed;
      } else if (!TMyZLibCompressor::gzipCompress(item.payload(), block, -1)) {
        return TStep::End;
      }
      if (!TMyEncryptionQt::encryptData(fKeyHandle, block)) return TStep::End;
      return writeToViewer(screenwire::commandBlock(screenwire::kHostData, block)) ? TStep::Next : TStep::End;
    }
    case screenwire::kItemMessage: {
      if (!item.hasPayload()) return TStep::Next;
      auto message = std::make_unique<TMyMessage>();
      bool parsed = false;
      // The work process hears that the reading goes on, however long a document of tens of megabytes takes.
      const bool pending = THostWorkModule::parseWhileAnswerPends(
          ipc, [&message, &parsed, &item] { parsed = message->unSerialize(item.payload()); });
      // A message that fails to parse is dropped, but it is still answered when the pending answer
      // held.
      if (parsed) fFromWorkProcess.receiveMessageAdd(message.release());
      return pending && ipc.writeInt32(1, kBigEndian) ? TStep::Next : TStep::Reconnect;
    }
    case screenwire::kItemMonitors: {
      // Viewers older than kMonitorListViewerVersion get no monitor list; the item was already
      // answered above.
      if (fViewerVersionNumber < kMonitorListViewerVersion) return TStep::Next;
      QByteArray block = item.payload();
      if (!TMyEncryptionQt::encryptData(fKeyHandle, block)) return TStep::End;
      return writeToViewer(screenwire::commandBlock(screenwire::kHostMonitors, block)) ? TStep::Next : TStep::End;
    }
    // Unknown kinds are skipped; any that carried a payload were already answered.
    default:
      return TStep::Next;
  }
}

bool TScreenOutputThread::sendViewerMessages() {
  // Each message is owned here once taken, so it is freed even when a write fails and the thread
  // ends.
  while (TMyMessage* taken = fToViewer.sendMessageTake()) {
    std::unique_ptr<TMyMessage> message(taken);
    QByteArray block;
    message->serialize(block);
    if (!TMyEncryptionQt::encryptData(fKeyHandle, block)) return false;
    if (!writeToViewer(screenwire::commandBlock(screenwire::kHostMessage, block))) return false;
  }
  return true;
}
