#include "transport/my_socket_base.h"

#include <QMetaObject>
#include <QMutexLocker>

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/simple_log.h"

namespace network {

void TQtThreadExecutor::post(std::function<void()> fn) {
  QObject* target = fTarget.data();
  if (!target) return;
  QMetaObject::invokeMethod(target, std::move(fn), Qt::QueuedConnection);
}

}  // namespace network

namespace {

std::error_code genericError(std::errc e) { return std::make_error_code(e); }
std::error_code success() { return std::error_code(0, std::system_category()); }

}  // namespace

TMySocketBase::TMySocketBase() { fElapsed.start(); }

TMySocketBase::~TMySocketBase() {
  if (isRunning()) {
    requestInterruption();
    exit(0);
    wait();
  }
}

void TMySocketBase::run() {}

void TMySocketBase::setInvokeHelper(TInvokeHelperSocketBase* helper) {
  QMutexLocker lock(&fHelperMutex);
  fInvokeHelper = helper;
  if (!helper) fExecutor.reset();
}

bool TMySocketBase::queueToHelper(const char* slot, const QByteArray* data) {
  QMutexLocker lock(&fHelperMutex);
  TInvokeHelperSocketBase* helper = fInvokeHelper;
  if (!helper) return false;
  // The helper is the context object: a call still queued when it is destroyed is dropped, never run.
  if (qstrcmp(slot, "writeData") == 0) {
    QByteArray bytes = *data;
    QMetaObject::invokeMethod(helper, [helper, bytes]() { helper->writeData(bytes); }, Qt::QueuedConnection);
  } else if (qstrcmp(slot, "flush") == 0) {
    QMetaObject::invokeMethod(helper, [helper]() { helper->flush(); }, Qt::QueuedConnection);
  } else if (qstrcmp(slot, "resumeReading") == 0) {
    QMetaObject::invokeMethod(helper, [helper]() { helper->resumeReading(); }, Qt::QueuedConnection);
  } else {
    QMetaObject::invokeMethod(helper, [helper]() { helper->doHandshake(); }, Qt::QueuedConnection);
  }
  return true;
}

void TMySocketBase::setTerminatedAndQuit() {
  bool expected = false;
  if (fTerminated.compare_exchange_strong(expected, true)) quit();
  // A writer waiting for room learns at once that none will come.
  if (fWriteSignal.available() == 0) fWriteSignal.release();
  // A reader waiting for bytes learns at once that none will come.
  QMutexLocker lock(&fReadMutex);
  if (fReadSignal.available() == 0) fReadSignal.release();
}

void TMySocketBase::myTerminate() {
  {
    // Whatever was buffered belongs to a conversation its owner has ended.
    QMutexLocker lock(&fReadMutex);
    fReadBuffer.clear();
  }
  setTerminatedAndQuit();
}

bool TMySocketBase::connected() { return fConnected.load(); }

QString TMySocketBase::peerIp() { return fPeerIp; }

bool TMySocketBase::isOpen() const { return fConnected.load() && fClosing.load() == 0; }

qint64 TMySocketBase::bufferedReadBytes() {
  QMutexLocker lock(&fReadMutex);
  return fReadBuffer.size();
}

qint64 TMySocketBase::readRoomLocked() const {
  const qint64 bound = std::max(std::clamp<qint64>(fMaxBufferedReadBytes, 1, kMaxBufferedReadBytes), fReadWanted);
  return std::max<qint64>(bound - fReadBuffer.size(), 0);
}

void TMySocketBase::resumeReadingIfRoom(qint64 wanted) {
  bool resume = false;
  {
    QMutexLocker lock(&fReadMutex);
    fReadWanted = wanted;
    if (fReadPaused && readRoomLocked() > 0) {
      fReadPaused = false;
      resume = true;
    }
  }
  if (resume) queueToHelper("resumeReading", nullptr);
}

// ---- blocking side ----

bool TMySocketBase::readData(long long n, QByteArray& out) {
  if (asyncMode()) {
    out.clear();
    return false;
  }
  if (n < 0) return false;
  out.clear();
  qint64 t0 = 0;
  qint64 b0 = 0;
  {
    QMutexLocker lock(&fReadMutex);
    t0 = fElapsed.elapsed();
    b0 = fReadBuffer.size();
    // Room for the whole count at once (within the buffer's bound), so the arrivals are not moved again as it
    // grows.
    const qint64 room = std::min<qint64>(n, std::clamp<qint64>(fMaxBufferedReadBytes, 1, kMaxBufferedReadBytes));
    if (fReadBuffer.capacity() < room) fReadBuffer.reserve(qsizetype(room));
  }
  // A count above the buffer's bound is still read whole: the socket's thread takes bytes up to it meanwhile.
  resumeReadingIfRoom(n);
  bool taken = false;
  for (;;) {
    qint64 t = 0;
    {
      QMutexLocker lock(&fReadMutex);
      // Read before looking at the buffer: the socket's thread moves the last bytes in before it marks the
      // connection over, so "over" seen here means the buffer is final.
      const bool over = fTerminated.load() || !fConnected.load() || !isRunning();
      t = fElapsed.elapsed();
      const qint64 s = fReadBuffer.size();
      if (s >= n) {
        if (s == n) {
          out.swap(fReadBuffer);
          fReadBuffer.clear();
        } else {
          out = fReadBuffer.left(n);
          fReadBuffer.remove(0, n);
        }
        taken = true;
        break;
      }
      if (over) {
        fReadWanted = 0;
        return false;
      }
      if (s > b0) {
        b0 = s;
        t0 = t;
      }
    }
    fReadSignal.tryAcquire(1, 500);
    if (t - t0 >= fReadTimeoutMs) break;
  }
  if (taken) {
    // Room again for bytes the socket's thread left with the socket at the bound.
    resumeReadingIfRoom(0);
    return true;
  }
  // No byte for the whole time-out: the peer is gone or stuck; end the connection so nobody waits on it again.
  {
    QMutexLocker lock(&fReadMutex);
    fReadBuffer.clear();
    fReadWanted = 0;
  }
  setTerminatedAndQuit();
  requestInterruption();
  return false;
}

bool TMySocketBase::writeData(QByteArray data) {
  if (asyncMode() || fTerminated.load() || !fConnected.load()) return false;
  if (!waitForQueuedBelow(kMaxQueuedWriteBytes)) return false;
  const qint64 size = data.size();
  fQueuedWriteBytes += size;
  if (queueToHelper("writeData", &data)) return true;
  fQueuedWriteBytes -= size;
  return false;
}

bool TMySocketBase::waitForWriteRoom(qint64 bytes) {
  if (asyncMode() || fTerminated.load()) return false;
  return waitForQueuedBelow(std::max<qint64>(1, kMaxQueuedWriteBytes - std::max<qint64>(bytes, 0)));
}

bool TMySocketBase::waitForQueuedBelow(qint64 limit) {
  // The socket's own thread cannot wait for itself to write.
  if (fQueuedWriteBytes.load() < limit || QThread::currentThread() == this) return true;
  QElapsedTimer stalled;
  stalled.start();
  qint64 seen = fWrittenTotal.load();
  QThread* const writer = QThread::currentThread();
  while (fQueuedWriteBytes.load() >= limit) {
    // A writer whose own thread is asked to stop (a transport's worker being ended) stops waiting too.
    if (fTerminated.load() || !fConnected.load() || !isRunning() || writer->isInterruptionRequested()) return false;
    const qint64 written = fWrittenTotal.load();
    if (written != seen) {
      seen = written;
      stalled.restart();
    } else if (stalled.elapsed() >= fWriteTimeoutMs) {
      // The peer reads nothing: end the connection instead of holding its bytes for ever.
      TSimpleLogTech::log("Local socket: the peer took no byte for " + std::to_string(fWriteTimeoutMs) +
                          " ms with " + std::to_string(fQueuedWriteBytes.load()) +
                          " bytes queued toward it; connection ended");
      fWriteStalled.store(true);
      setTerminatedAndQuit();
      requestInterruption();
      return false;
    }
    fWriteSignal.tryAcquire(1, kDataWaitStepMs);
  }
  return true;
}

void TMySocketBase::flush() {
  if (fTerminated.load() || !fConnected.load()) return;
  queueToHelper("flush", nullptr);
}

bool TMySocketBase::checkForDataOnSource(int ms) {
  if (asyncMode()) return false;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    {
      QMutexLocker lock(&fReadMutex);
      const bool over = fTerminated.load() || !isRunning();
      if (!fReadBuffer.isEmpty()) return true;
      if (over) return false;
    }
    if (fReaderWakeUp.exchange(false)) return false;
    if (ms >= 1 && waited.elapsed() >= ms) return false;
    // Woken by the socket's thread as soon as bytes arrive or the connection ends, instead of looking every
    // 10 ms (an idle connection cost 100 wake-ups a second at each end); the step bounds a missed wake-up.
    const qint64 left = ms >= 1 ? ms - waited.elapsed() : kDataWaitStepMs;
    fReadSignal.tryAcquire(1, int(qBound(qint64(1), left, qint64(kDataWaitStepMs))));
  }
}

void TMySocketBase::wakeWaitingReader() {
  fReaderWakeUp.store(true);
  QMutexLocker lock(&fReadMutex);
  if (fReadSignal.available() == 0) fReadSignal.release();
}

bool TMySocketBase::waitConnected(int ms) {
  if (!isRunning() || fTerminated.load() || isFinished()) return false;
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    if (fConnected.load()) return true;
    if (!isRunning() || fTerminated.load() || isFinished()) return false;
    if (ms >= 1 && waited.elapsed() >= ms) return false;
    QThread::msleep(100);
  }
}

// ---- socket thread ----

void TMySocketBase::takeFromSocket() {
  if (!fSocket) return;
  // One hold of the lock from the room check to the append: a reader that sees the connection over also sees
  // every byte the socket gave, and a reader that takes bytes after the check sees the pause it must lift.
  QMutexLocker lock(&fReadMutex);
  const qint64 room = readRoomLocked();
  const qint64 available = fSocket->bytesAvailable();
  // Only up to the bound: what is left stays with the socket, whose own buffer is bounded too, so the peer's
  // writes wait; a reader that takes bytes asks for the rest (resumeReadingIfRoom).
  fReadPaused = available > room;
  const qint64 take = std::min(available, room);
  if (take <= 0) return;
  // Straight onto the end of the read buffer: a temporary array per arrival would copy every byte once more,
  // into freshly faulted pages each time.
  const qsizetype at = fReadBuffer.size();
  fReadBuffer.resize(at + qsizetype(take));
  const qint64 got = fSocket->read(fReadBuffer.data() + at, take);
  fReadBuffer.resize(at + qsizetype(std::max<qint64>(got, 0)));
}

void TMySocketBase::drainSocket() {
  takeFromSocket();
  QMutexLocker lock(&fReadMutex);
  if (fReadSignal.available() == 0) fReadSignal.release();
}

void TMySocketBase::readyReadHandler() {
  if (isInterruptionRequested() || !fConnected.load() || fTerminated.load() || !fSocket) return;
  if (!asyncMode()) {
    drainSocket();
    return;
  }
  takeFromSocket();
  Completion handler;
  size_t taken = 0;
  {
    QMutexLocker asyncLock(&fAsyncMutex);
    QMutexLocker readLock(&fReadMutex);
    if (fPendingRead.active && !fReadBuffer.isEmpty()) {
      taken = std::min(size_t(fReadBuffer.size()), fPendingRead.size);
      memcpy(fPendingRead.buffer, fReadBuffer.constData(), taken);
      fReadBuffer.remove(0, qsizetype(taken));
      handler = std::move(fPendingRead.handler);
      fPendingRead = PendingRead{};
    }
  }
  if (handler) handler(success(), taken);
}

void TMySocketBase::disconnectedHandler() {
  // Bytes that came just before the close stay readable.
  if (fSocket && fConnected.load()) {
    const QByteArray data = fSocket->readAll();
    if (!data.isEmpty()) {
      QMutexLocker lock(&fReadMutex);
      fReadBuffer.append(data);
    }
  }
  fConnected.store(false);
  if (asyncMode()) failPendingAsync(std::errc::connection_aborted);
  setTerminatedAndQuit();
  exit(0);
}

void TMySocketBase::encryptedHandler() {}

void TMySocketBase::bytesWrittenHandler(qint64 bytes) {
  if (bytes > 0) {
    fQueuedWriteBytes -= bytes;
    fWrittenTotal += bytes;
    if (fWriteSignal.available() == 0) fWriteSignal.release();
  }
  if (!asyncMode()) return;
  Completion handler;
  size_t confirmed = 0;
  {
    QMutexLocker lock(&fAsyncMutex);
    if (!fWritePending) return;
    fWriteDone += size_t(std::max<qint64>(bytes, 0));
    if (fWriteDone < fWriteTotal) return;
    confirmed = fWriteDone;
    handler = std::move(fWriteHandler);
    fWriteHandler = nullptr;
    fWritePending = false;
    fWriteTotal = fWriteDone = 0;
  }
  if (handler) handler(success(), confirmed);
}

void TMySocketBase::failPendingWrite(std::errc error) {
  if (!asyncMode()) return;
  Completion handler;
  {
    QMutexLocker lock(&fAsyncMutex);
    if (!fWritePending) return;
    handler = std::move(fWriteHandler);
    fWriteHandler = nullptr;
    fWritePending = false;
    fWriteTotal = fWriteDone = 0;
  }
  if (handler) handler(genericError(error), 0);
}

bool TMySocketBase::internalWriteData(QByteArray& data) {
  // Bytes a blocking writer queued before the end still go out (a last reply written just before its handler
  // ends the socket); writeData refuses new ones once terminated. The asynchronous side ends its pending write.
  const bool ending = isInterruptionRequested() || fTerminated.load();
  if (!fConnected.load() || !fSocket || (asyncMode() && ending)) {
    fQueuedWriteBytes -= data.size();
    failPendingWrite(std::errc::not_connected);
    return false;
  }
  if (data.isEmpty()) {
    failPendingWrite(std::errc::invalid_argument);
    return false;
  }
  const qint64 written = fSocket->write(data);
  // Bytes the socket took stay counted until the peer takes them (bytesWrittenHandler).
  fQueuedWriteBytes -= data.size() - std::max<qint64>(written, 0);
  if (written < 0) {
    failPendingWrite(std::errc::io_error);
    return false;
  }
  return written != 0;
}

void TMySocketBase::internalDoHandshake() {}

void TMySocketBase::internalFlush() {}

// ---- asynchronous side ----

void TMySocketBase::postCompletion(Completion handler, std::error_code error, size_t bytes) {
  if (!handler) return;
  std::shared_ptr<network::IExecutor> ex = executor();
  if (ex) {
    ex->post([handler = std::move(handler), error, bytes]() { handler(error, bytes); });
  } else {
    handler(error, bytes);
  }
}

void TMySocketBase::asyncReadSome(void* buffer, size_t size, THandler handler) {
  fAsyncUsed.exchange(1);
  bool haveHelper = false;
  {
    QMutexLocker lock(&fHelperMutex);
    haveHelper = fInvokeHelper != nullptr;
  }
  if (fClosing.load() || !fConnected.load() || !haveHelper) {
    postCompletion(std::move(handler), genericError(std::errc::operation_canceled), 0);
    return;
  }
  bool stored = false;
  {
    QMutexLocker lock(&fAsyncMutex);
    if (fPendingRead.active) {
      lock.unlock();
      postCompletion(std::move(handler), genericError(std::errc::operation_in_progress), 0);
      return;
    }
    fPendingRead.buffer = buffer;
    fPendingRead.size = size;
    fPendingRead.handler = std::move(handler);
    fPendingRead.active = true;
    stored = true;
  }
  bool buffered = false;
  {
    QMutexLocker lock(&fReadMutex);
    // Bytes left with the socket at the bound count too: the handler takes them once there is room.
    buffered = !fReadBuffer.isEmpty() || fReadPaused;
  }
  if (stored && buffered) {
    std::shared_ptr<network::IExecutor> ex = executor();
    if (ex) ex->post([this]() { readyReadHandler(); });
  }
}

void TMySocketBase::asyncWriteAll(const void* data, size_t size, THandler handler) {
  fAsyncUsed.exchange(1);
  bool haveHelper = false;
  {
    QMutexLocker lock(&fHelperMutex);
    haveHelper = fInvokeHelper != nullptr;
  }
  if (fClosing.load() || !fConnected.load() || size == 0 || !haveHelper) {
    postCompletion(std::move(handler), genericError(std::errc::operation_canceled), 0);
    return;
  }
  {
    QMutexLocker lock(&fAsyncMutex);
    if (fWritePending) {
      lock.unlock();
      postCompletion(std::move(handler), genericError(std::errc::operation_in_progress), 0);
      return;
    }
    fWriteTotal = size;
    fWriteDone = 0;
    fWriteHandler = std::move(handler);
    fWritePending = true;
  }
  const QByteArray bytes(static_cast<const char*>(data), qsizetype(size));
  fQueuedWriteBytes += qint64(size);
  if (!queueToHelper("writeData", &bytes)) fQueuedWriteBytes -= qint64(size);
}

void TMySocketBase::cancelAndClose() {
  fClosing.exchange(1);
  failPendingAsync(std::errc::operation_canceled);
  setTerminatedAndQuit();
}

void TMySocketBase::failPendingAsync(std::errc error) {
  Completion readHandler;
  Completion writeHandler;
  {
    QMutexLocker lock(&fAsyncMutex);
    if (fPendingRead.active) readHandler = std::move(fPendingRead.handler);
    fPendingRead = PendingRead{};
    if (fWritePending) writeHandler = std::move(fWriteHandler);
    fWriteHandler = nullptr;
    fWritePending = false;
    fWriteTotal = fWriteDone = 0;
  }
  if (readHandler) readHandler(genericError(error), 0);
  if (writeHandler) writeHandler(genericError(error), 0);
}

std::shared_ptr<network::IExecutor> TMySocketBase::executor() {
  QMutexLocker lock(&fHelperMutex);
  if (!fExecutor && fInvokeHelper) fExecutor = std::make_shared<network::TQtThreadExecutor>(fInvokeHelper);
  return fExecutor;
}

// ---- invoke helper ----

bool TInvokeHelperSocketBase::writeData(QByteArray aData) { return fSocket->internalWriteData(aData); }

void TInvokeHelperSocketBase::doHandshake() {
  if (!fSocket->isTerminated()) fSocket->internalDoHandshake();
}

void TInvokeHelperSocketBase::flush() {
  if (!fSocket->isTerminated()) fSocket->internalFlush();
}

void TInvokeHelperSocketBase::resumeReading() { fSocket->readyReadHandler(); }
