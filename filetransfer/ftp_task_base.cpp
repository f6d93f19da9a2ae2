#include "filetransfer/ftp_task_base.h"

#include <unistd.h>

#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>
#include <limits>
#include <memory>

#include "foundation/simple_log.h"
#include "foundation/tick_count.h"
#include "transport/msg_transport.h"

namespace {

// A reply record must fit the framed transport's frame (100 MiB compressed) and record caps even when it does
// not compress; the handlers keep their documents below this (a tree reply's base64 is at most 4/3 of 70 MiB),
// so only a fault reaches it.
constexpr qint64 kMaxReplyRecordBytes = qint64(96) << 20;

}  // namespace

TMyFtpTaskBase::TMyFtpTaskBase(unsigned int taskKind) : fConfig(new TMyFileTransferConfig()), fTaskKind(taskKind) {}

TMyFtpTaskBase::~TMyFtpTaskBase() {
  closeCurrentFile();
  clearMsgQueues();
  delete fConfig;
}

bool TMyFtpTaskBase::processor(unsigned int, const QByteArray&) { return true; }

bool TMyFtpTaskBase::mainThreadProcessor(unsigned int, const QByteArray&) { return true; }

void TMyFtpTaskBase::postInitMessage() {}

void TMyFtpTaskBase::postErrorMessage(unsigned int error) {
  auto* message = new TMyFtpMessageBase();
  message->code = 30;
  message->int_32_param = int(error);
  sendMessage(message);
}

void TMyFtpTaskBase::fileOperationFinished() {
  if (fFileOperationCallback) fFileOperationCallback(this);
}

void TMyFtpTaskBase::log(const QString& text, int level) {
  QMutexLocker locker(&fLogMutex);
  fLog.append({text, level});
  if (level == 2) ++fErrorCount;
}

void TMyFtpTaskBase::checkNeedClose() {}

QList<std::pair<QString, int>> TMyFtpTaskBase::drainLog() {
  QMutexLocker locker(&fLogMutex);
  QList<std::pair<QString, int>> entries;
  entries.swap(fLog);
  return entries;
}

void TMyFtpTaskBase::closeCurrentFile() {
  fCurrentFileId.clear();
  if (fCurrentFile.fd >= 0) ::close(fCurrentFile.fd);
  fCurrentFile = TFtpOpenFile();
}

void TMyFtpTaskBase::clearMsgQueues() {
  {
    QMutexLocker locker(&fByteQueueMutex);
    fByteQueue.clear();
  }
  {
    QMutexLocker locker(&fOutgoingMutex);
    qDeleteAll(fOutgoing);
    fOutgoing.clear();
  }
  {
    QMutexLocker locker(&fMainThreadMutex);
    fMainThreadQueue.clear();
  }
}

void TMyFtpTaskBase::sendMessage(TMyFtpMessageBase* message) {
  if (!message) return;
  QMutexLocker locker(&fOutgoingMutex);
  fOutgoing.enqueue(message);
}

void TMyFtpTaskBase::callMainThreadProcessor() {
  while (!fStop) {
    std::pair<unsigned int, QByteArray> item;
    {
      QMutexLocker locker(&fMainThreadMutex);
      if (fMainThreadQueue.isEmpty()) return;
      item = fMainThreadQueue.dequeue();
    }
    if (item.first != 0) mainThreadProcessor(item.first, item.second);
  }
}

int TMyFtpTaskBase::idleSleepMs(qint64 idleRounds) {
  int ms = 0;
  if (idleRounds >= 1) ms += 1;
  if (idleRounds >= 5) ms += 10;
  if (idleRounds >= 50) ms += 20;
  if (idleRounds >= 500) ms += 100;
  return ms;
}

bool TMyFtpTaskBase::flushOutgoing(TMsgTransportThread& transport) {
  QMutexLocker locker(&fOutgoingMutex);
  if (fOutgoing.isEmpty()) return false;
  while (!fOutgoing.isEmpty()) {
    std::unique_ptr<TMyFtpMessageBase> message(fOutgoing.dequeue());
    QByteArray bytes;
    // The message is dropped next: a download chunk's bytes become the record itself instead of being copied.
    if (!message->serializeTakingPayload(bytes) || bytes.size() > kMaxReplyRecordBytes) {
      TSimpleLogTech::log("TMyFtpTaskBase: reply " + std::to_string(message->code) +
                          " cannot be sent (" + std::to_string(bytes.size()) + " bytes); the task ends");
      fStop = true;
      return true;
    }
    // Taken, not lent: a large reply written with room in front goes out without a copy.
    transport.send(message->code, std::move(bytes));
  }
  return true;
}

void TMyFtpTaskBase::handler(network::TIOHandlerQt& stream, unsigned int keyHandle) {
  // The idle back-off waits on this, so a record that arrives meanwhile is taken at once.
  QSemaphore arrival(0);
  auto transport = std::make_unique<TMsgTransportThread>(stream, keyHandle);
  transport->fUseZstd = fZstd;
  transport->fMaxQueuedSendBytes = fMaxQueuedSendBytes;
  transport->fMaxFrameBodyBytes = kMaxFrameBodyBytes;
  transport->fArrivalSignal = &arrival;
  transport->start();
  auto stopTransport = [&transport] {
    transport->stop();
    transport->wait();
  };
  if (!transport->waitForInit()) {
    fStop = true;
    stopTransport();
    return;
  }
  postInitMessage();
  fStarted = true;
  fRunning = true;
  fPeerAddress = stream.peerIp();

  qint64 idleRounds = 1;
  qint64 lastCheck = TTickCount::getTickCount();
  for (;;) {
    if (transport->isInterruptionRequested() || transport->isFinished() || fStop) break;
    if (TTickCount::getTickCount() - lastCheck > kCloseCheckMs) {
      checkNeedClose();
      lastCheck = TTickCount::getTickCount();
    }
    int code = 0;
    QByteArray bytes;
    bool leave = false;
    bool worked = false;
    // One request at a time, its replies handed to the transport before the next is taken: a peer that does not
    // read its replies stops being served once they fill the send queue, and ends at the write time-out.
    while (!transport->sendQueueFull() && transport->read(code, bytes)) {
      worked = true;
      if (!processor(unsigned(code), bytes) || fStop) {
        leave = true;
        break;
      }
      if (fMessageCallback) fMessageCallback(unsigned(code), bytes);
      bool mainThreadWork = false;
      {
        QMutexLocker locker(&fMainThreadMutex);
        mainThreadWork = !fMainThreadQueue.isEmpty();
      }
      if (mainThreadWork) callMainThreadProcessor();
      flushOutgoing(*transport);
      if (fStop) {
        leave = true;
        break;
      }
    }
    if (leave) break;
    if (flushOutgoing(*transport)) worked = true;
    if (worked) {
      idleRounds = 0;
    } else {
      ++idleRounds;
      if (idleRounds == std::numeric_limits<qint64>::max()) idleRounds = 5;
      arrival.tryAcquire(1, idleSleepMs(idleRounds));
    }
  }
  fRunning = false;
  fStop = true;
  stopTransport();
}
