#include "transport/msg_transport.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "foundation/encryption.h"
#include "foundation/interval_tally.h"
#include "foundation/simple_log.h"
#include "foundation/thread_start.h"
#include "foundation/tick_count.h"

namespace {

// Releases a wake-up semaphore that needs no more than one permit.
void wake(QSemaphore* signal) {
  if (signal && signal->available() == 0) signal->release();
}

// Marks a worker done and wakes the supervisor, however the worker's run ends.
struct TEndNotice {
  std::atomic<bool>& done;
  QSemaphore* signal;
  ~TEndNotice() {
    done.store(true);
    wake(signal);
  }
};

std::string peerText(network::TIOHandlerQt& stream) { return stream.peerIp().toStdString(); }

// Frames that end their connection, by what was wrong with them; what the count line says of each.
enum class TFrameRefusal { NegativeLength, OverCap, NotInflated, BadRecords, Kinds };
const char* const kFrameRefusalText[] = {"of negative length", "over their channel's cap",
                                         "that did not inflate within their cap", "holding a record with a bad length"};
static_assert(std::size(kFrameRefusalText) == size_t(TFrameRefusal::Kinds));

// Any peer of a local socket (another account's included) or of a channel repeats these as fast as it connects:
// each kind is one line and then a count per interval.
TIntervalTally& frameRefusals(TFrameRefusal kind) {
  static TIntervalTally counts[] = {TIntervalTally(TMsgTransportThread::kRefusalLogIntervalMs),
                                    TIntervalTally(TMsgTransportThread::kRefusalLogIntervalMs),
                                    TIntervalTally(TMsgTransportThread::kRefusalLogIntervalMs),
                                    TIntervalTally(TMsgTransportThread::kRefusalLogIntervalMs)};
  static_assert(std::size(counts) == size_t(TFrameRefusal::Kinds));
  return counts[int(kind)];
}

// Counts one refused frame; `line` is written when its count is due.
void countFrameRefusal(TFrameRefusal kind, const std::string& line) {
  TIntervalTally& refusals = frameRefusals(kind);
  refusals.add();
  const qint64 due = refusals.takeDue(TTickCount::getTickCount());
  if (due > 0) TSimpleLogTech::log(refusals.lineFor(line, due));
}

}  // namespace

// ---- records and frames as bytes ----

void TMsgTransportThread::writeMessage(int code, QByteArray* payload, QByteArray& buffer) {
  const qint64 length = payload ? payload->size() : 0;
  char header[kRecordHeaderBytes];
  qToLittleEndian<qint32>(code, header);
  qToLittleEndian<qint64>(length, header + 4);
  buffer.append(header, kRecordHeaderBytes);
  if (length > 0) buffer.append(*payload);
}

bool TMsgTransportThread::readMessage(int& code, QByteArray& payload, QByteArray& buffer) {
  payload.clear();
  if (buffer.size() < kRecordHeaderBytes) return false;
  code = qFromLittleEndian<qint32>(buffer.constData());
  const qint64 length = qFromLittleEndian<qint64>(buffer.constData() + 4);
  if (length < 0 || length > buffer.size() - kRecordHeaderBytes) return false;
  payload = buffer.mid(kRecordHeaderBytes, length);
  buffer.remove(0, kRecordHeaderBytes + length);
  return true;
}

bool TMsgTransportThread::checkRecords(const QByteArray& records) {
  qint64 offset = 0;
  const qint64 size = records.size();
  while (offset < size) {
    if (size - offset < kRecordHeaderBytes) return false;
    const qint64 length = qFromLittleEndian<qint64>(records.constData() + offset + 4);
    if (length < 0 || length > kMaxRecordPayloadBytes || length > size - offset - kRecordHeaderBytes) return false;
    offset += kRecordHeaderBytes + length;
  }
  return true;
}

QByteArray TMsgTransportThread::takeBatch(QQueue<QByteArray>& records, qint64 limit) {
  if (records.isEmpty()) return QByteArray();
  QByteArray batch = records.dequeue();
  if (records.isEmpty() || batch.size() + records.head().size() > limit) return batch;  // the common large case
  qint64 total = batch.size();
  for (qsizetype i = 0; i < records.size() && total + records.at(i).size() <= limit; ++i) total += records.at(i).size();
  batch.reserve(total);
  while (!records.isEmpty() && batch.size() + records.head().size() <= total) batch.append(records.dequeue());
  return batch;
}

TMsgTransportThread::TFrameStatus TMsgTransportThread::encodeFrameBody(const QByteArray& records, bool useZstd,
                                                                       unsigned keyHandle, QByteArray& body) {
  body.clear();
  if (useZstd) {
    body = TZstdCompressionQt::compressData(records, 3);
    // The zstd routine reports a failure only as an empty result; a real frame is never empty.
    if (body.isEmpty()) return TFrameStatus::CompressionFailed;
  } else if (keyHandle == 0) {
    // No key: a link between our own processes on this machine. Speed wins over size there; the stream stays
    // zlib, so the reader needs nothing new.
    if (!TMyZLibCompressor::gzipCompressFast(records, body)) return TFrameStatus::CompressionFailed;
  } else if (!TMyZLibCompressor::gzipCompress(records, body, -1)) {
    return TFrameStatus::CompressionFailed;
  }
  if (keyHandle != 0 && !TMyEncryptionQt::encryptData(keyHandle, body)) return TFrameStatus::CryptoFailed;
  return TFrameStatus::Ok;
}

TMsgTransportThread::TFrameStatus TMsgTransportThread::decodeFrameBody(const QByteArray& body, bool useZstd,
                                                                       unsigned keyHandle, QByteArray& records,
                                                                       qint64 maxRecords) {
  records.clear();
  QByteArray plain = body;
  if (keyHandle != 0 && !TMyEncryptionQt::decryptData(keyHandle, plain)) return TFrameStatus::CryptoFailed;
  const bool inflated = useZstd ? TZstdCompressionQt::decompressData(plain, records, maxRecords)
                                : TMyZLibCompressor::gzipDecompress(plain, records, maxRecords);
  if (!inflated) {
    records.clear();
    return TFrameStatus::CompressionFailed;
  }
  if (!checkRecords(records)) {
    records.clear();
    return TFrameStatus::BadRecords;
  }
  return TFrameStatus::Ok;
}

QByteArray TMsgTransportThread::encodeFrameHeader(qint64 bodyLength) {
  QByteArray header(8, Qt::Uninitialized);
  qToBigEndian<qint64>(bodyLength, header.data());
  return header;
}

// ---- the transport ----

TMsgTransportThread::TMsgTransportThread(network::TIOHandlerQt& stream, unsigned int keyHandle)
    : fIOHandler(stream), fKeyHandle(keyHandle) {}

TMsgTransportThread::~TMsgTransportThread() {
  stop();
  wait();
}

void TMsgTransportThread::stop() {
  requestInterruption();
  wake(&fSupervisorWake);
}

bool TMsgTransportThread::waitForInit() {
  while (!fInited.load() && isRunning() && !isInterruptionRequested()) QThread::msleep(10);
  return fInited.load();
}

void TMsgTransportThread::send(int code, QByteArray& payload) {
  QMutexLocker locker(&fWorkersMutex);
  if (isInterruptionRequested() || !isRunning() || fOutput == nullptr) return;
  fOutput->queueRecord(code, payload);
}

void TMsgTransportThread::send(int code, QByteArray&& payload) {
  QMutexLocker locker(&fWorkersMutex);
  if (isInterruptionRequested() || !isRunning() || fOutput == nullptr) return;
  fOutput->queueRecord(code, std::move(payload));
}

bool TMsgTransportThread::read(int& code, QByteArray& payload) {
  QMutexLocker locker(&fWorkersMutex);
  if (isInterruptionRequested() || !isRunning() || fInput == nullptr) return false;
  return fInput->takeRecord(code, payload);
}

bool TMsgTransportThread::peekRecordBytes(qint64& bytes) {
  QMutexLocker locker(&fWorkersMutex);
  if (isInterruptionRequested() || !isRunning() || fInput == nullptr) return false;
  return fInput->peekRecord(bytes);
}

qint64 TMsgTransportThread::queuedSendBytes() {
  QMutexLocker locker(&fWorkersMutex);
  return fOutput == nullptr ? 0 : fOutput->queuedBytes();
}

qint64 TMsgTransportThread::queuedReceivedBytes() {
  QMutexLocker locker(&fWorkersMutex);
  return fInput == nullptr ? 0 : fInput->queuedBytes();
}

bool TMsgTransportThread::sendQueueFull() { return queuedSendBytes() >= fMaxQueuedSendBytes; }

void TMsgTransportThread::run() {
  TIOSynchronizer sync;
  uint32_t key = fKeyHandle.load();
  auto input = std::make_unique<TInputDataThread>(fIOHandler, sync, key, fUseZstd, fTiming, fArrivalSignal,
                                                  &fSupervisorWake);
  auto output = std::make_unique<TOutputDataThread>(fIOHandler, sync, key, fUseZstd, fTiming, fArrivalSignal,
                                                    &fSupervisorWake);
  {
    QMutexLocker locker(&fWorkersMutex);
    fInput = input.get();
    fOutput = output.get();
  }
  input->fMaxInflatedFrameBytes = fMaxInflatedFrameBytes;
  input->fMaxFrameBodyBytes = qBound(qint64(1), fMaxFrameBodyBytes, kMaxFrameBodyBytes);
  input->fMaxReceivedBytes = fMaxReceivedBytes;
  input->fKeySource = &fKeyHandle;
  output->fKeySource = &fKeyHandle;
  // A worker that cannot be started ends this transport (and its connection) at once.
  const bool started = threadstart::start(threadstart::TKind::Channel, *input) &&
                       threadstart::start(threadstart::TKind::Channel, *output);
  if (!started) TSimpleLogTech::log("TMsgTransportThread: the transport ended: no thread could be started for it");
  fInited.store(true);

  // Nothing to do while both workers run: they take a new key themselves and end when the stream closes, and
  // a worker that ends or a stop wakes this at once.
  while (started) {
    if (isInterruptionRequested() || !fIOHandler.connected()) break;
    if (input->done() || output->done()) break;
    if (input->isInterruptionRequested() || output->isInterruptionRequested()) break;
    fSupervisorWake.tryAcquire(1, kSupervisorRoundMs);
  }

  input->stop();
  output->stop();
  input->wait();
  output->wait();
  if (output->fErrorCode.load() != 0)
    fErrorCode.store(output->fErrorCode.load());
  else if (input->fErrorCode.load() != 0)
    fErrorCode.store(input->fErrorCode.load());

  {
    QMutexLocker locker(&fWorkersMutex);
    fInput = nullptr;
    fOutput = nullptr;
  }
  // An owner waiting for records learns that none will come.
  fEnded.store(true);
  wake(fArrivalSignal);
}

void TMsgTransportThread::logRefusalCounts() {
  for (int i = 0; i < int(TFrameRefusal::Kinds); ++i) {
    const qint64 due = frameRefusals(TFrameRefusal(i)).takeDue(TTickCount::getTickCount());
    if (due == 0) continue;
    TSimpleLogTech::log("Framed transport: refused " + std::to_string(due) + " more frame(s) " +
                        kFrameRefusalText[i] + " (counted per " + std::to_string(kRefusalLogIntervalMs / 1000) +
                        " s)");
  }
}

// ---- input worker ----

TMsgTransportThread::TInputDataThread::TInputDataThread(network::TIOHandlerQt& stream, TIOSynchronizer& sync,
                                                        unsigned keyHandle, bool useZstd, const TTiming& timing,
                                                        QSemaphore* arrival, QSemaphore* ended)
    : fKeyHandle(keyHandle),
      fStream(stream),
      fSync(sync),
      fUseZstd(useZstd),
      fTiming(timing),
      fArrival(arrival),
      fEnded(ended) {}

void TMsgTransportThread::TInputDataThread::stop() {
  requestInterruption();
  fStream.wakeWaitingReader();
}

uint32_t TMsgTransportThread::TInputDataThread::currentKey() {
  if (fKeySource) fKeyHandle.store(fKeySource->load());
  return fKeyHandle.load();
}

qint64 TMsgTransportThread::TInputDataThread::now() const {
  return fTiming.clock ? fTiming.clock() : TTickCount::getTickCount();
}

bool TMsgTransportThread::TInputDataThread::peekRecord(qint64& bytes) {
  QMutexLocker locker(&fBufferMutex);
  while (!fReceivedFrames.isEmpty() && fReceiveOffset >= fReceivedFrames.head().size()) {
    fReceivedFrames.dequeue();
    fReceiveOffset = 0;
  }
  if (fReceivedFrames.isEmpty()) return false;
  bytes = kRecordHeaderBytes + qFromLittleEndian<qint64>(fReceivedFrames.head().constData() + fReceiveOffset + 4);
  return true;
}

bool TMsgTransportThread::TInputDataThread::takeRecord(int& code, QByteArray& payload) {
  payload.clear();
  QMutexLocker locker(&fBufferMutex);
  while (!fReceivedFrames.isEmpty() && fReceiveOffset >= fReceivedFrames.head().size()) {
    fReceivedFrames.dequeue();
    fReceiveOffset = 0;
  }
  if (fReceivedFrames.isEmpty()) return false;
  // Every queued frame passed checkRecords: it holds whole records only; a frame leaves the count when its last
  // record is taken.
  const QByteArray& frame = fReceivedFrames.head();
  const char* const record = frame.constData() + fReceiveOffset;
  code = qFromLittleEndian<qint32>(record);
  const qint64 length = qFromLittleEndian<qint64>(record + 4);
  if (fReceiveOffset == 0 && kRecordHeaderBytes + length == frame.size()) {
    // A frame of one record: its bytes become the payload without a second buffer.
    payload = fReceivedFrames.dequeue();
    fQueuedBytes -= payload.size();
    payload.remove(0, kRecordHeaderBytes);
    if (fRoom.available() == 0) fRoom.release();
    return true;
  }
  payload = QByteArray(record + kRecordHeaderBytes, length);
  fReceiveOffset += kRecordHeaderBytes + length;
  if (fReceiveOffset >= frame.size()) {
    fQueuedBytes -= frame.size();
    fReceivedFrames.dequeue();
    fReceiveOffset = 0;
    if (fRoom.available() == 0) fRoom.release();
  }
  return true;
}

TMsgTransportThread::TInputDataThread::TReadResult TMsgTransportThread::TInputDataThread::readFrame(
    QByteArray& body, qint64& lastHeader) {
  QMutexLocker locker(&fSync.fReadLock);
  // A stream that wakes its reader on a stop is waited on until the peer's silence would end the transport;
  // another (or one whose clock a test drives) is looked at in short steps.
  const int waitMs =
      fStream.canWakeWaitingReader() && !fTiming.clock
          ? int(qBound(qint64(1), fTiming.silenceTimeoutMs - (now() - lastHeader) + 1, qint64(fTiming.silenceTimeoutMs)))
          : kInputPollMs;
  if (!fStream.checkForDataOnSource(waitMs)) return TReadResult::Idle;
  long long length = 0;
  if (!fStream.readInt64(length, true)) {
    requestInterruption();
    return TReadResult::End;
  }
  lastHeader = now();
  if (length == 0) return TReadResult::KeepAlive;
  if (length < 0) {
    // Senders only ever write 0 for a keep-alive; a negative length is a broken or hostile peer.
    countFrameRefusal(TFrameRefusal::NegativeLength,
                      "Framed transport: refused a frame of negative length from " + peerText(fStream));
    return TReadResult::End;
  }
  if (length > fMaxFrameBodyBytes) {
    fErrorCode.store(kErrorFrameTooLarge);
    countFrameRefusal(TFrameRefusal::OverCap, "Framed transport: refused a frame of " + std::to_string(length) +
                                                  " bytes (this channel's cap " + std::to_string(fMaxFrameBodyBytes) +
                                                  ") from " + peerText(fStream) + "; connection dropped");
    return TReadResult::End;
  }
  if (!fStream.readData(length, body) || body.size() != length) return TReadResult::End;
  return TReadResult::Frame;
}

void TMsgTransportThread::TInputDataThread::run() {
  const TEndNotice notice{fDone, fEnded};
  qint64 lastHeader = now();
  while (fStream.connected() && !isInterruptionRequested()) {
    if (fQueuedBytes.load() >= fMaxReceivedBytes) {
      // The owner has not taken what came: leave the rest on the stream, so the peer's own writes wait. The
      // quiet meanwhile is ours, not the peer's.
      fRoom.tryAcquire(1, kInputPollMs);
      lastHeader = now();
      continue;
    }
    if (now() - lastHeader > fTiming.silenceTimeoutMs) {
      fErrorCode.store(kErrorSilence);
      requestInterruption();
      return;
    }
    QByteArray body;
    const TReadResult result = readFrame(body, lastHeader);
    if (result == TReadResult::End) return;
    if (result != TReadResult::Frame) continue;

    QByteArray records;
    switch (decodeFrameBody(body, fUseZstd, currentKey(), records, fMaxInflatedFrameBytes)) {
      case TFrameStatus::Ok:
        break;
      case TFrameStatus::CryptoFailed:
        fErrorCode.store(kErrorCrypto);
        return;
      case TFrameStatus::CompressionFailed:
        countFrameRefusal(TFrameRefusal::NotInflated, "Framed transport: a frame from " + peerText(fStream) +
                                                          " did not inflate within " +
                                                          std::to_string(fMaxInflatedFrameBytes) +
                                                          " bytes; connection dropped");
        return;
      case TFrameStatus::BadRecords:
        countFrameRefusal(TFrameRefusal::BadRecords, "Framed transport: a frame from " + peerText(fStream) +
                                                         " held a record with a bad length; connection dropped");
        return;
    }
    {
      QMutexLocker locker(&fBufferMutex);
      fQueuedBytes += records.size();
      // Moved in, not enqueued: enqueue takes a reference to copy from, so the frame would stay shared with this
      // variable until the loop comes round, and a reader that takes it and drops its record header meanwhile
      // copied the whole frame (a second 255 MiB for a record at the inflation cap).
      fReceivedFrames.append(std::move(records));
    }
    if (fArrival && fArrival->available() == 0) fArrival->release();
  }
}

// ---- output worker ----

TMsgTransportThread::TOutputDataThread::TOutputDataThread(network::TIOHandlerQt& stream, TIOSynchronizer& sync,
                                                          unsigned keyHandle, bool useZstd, const TTiming& timing,
                                                          QSemaphore* drained, QSemaphore* ended)
    : fKeyHandle(keyHandle),
      fStream(stream),
      fSync(sync),
      fUseZstd(useZstd),
      fTiming(timing),
      fDrained(drained),
      fEnded(ended) {}

void TMsgTransportThread::TOutputDataThread::stop() {
  requestInterruption();
  wake(&fWake);
}

void TMsgTransportThread::TOutputDataThread::queueRecord(int code, QByteArray& payload) {
  if (isInterruptionRequested() || isFinished()) return;
  QByteArray record;
  record.reserve(kRecordHeaderBytes + payload.size());
  writeMessage(code, &payload, record);
  enqueue(std::move(record));
}

void TMsgTransportThread::TOutputDataThread::queueRecord(int code, QByteArray&& payload) {
  if (isInterruptionRequested() || isFinished()) return;
  char header[kRecordHeaderBytes];
  qToLittleEndian<qint32>(code, header);
  qToLittleEndian<qint64>(payload.size(), header + 4);
  QByteArray record = std::move(payload);
  payload = QByteArray();
  // In place when the array has the room in front (Qt keeps the space a removal from the start left); otherwise
  // one copy, as for a payload that is only lent.
  record.prepend(header, kRecordHeaderBytes);
  enqueue(std::move(record));
}

void TMsgTransportThread::TOutputDataThread::enqueue(QByteArray&& record) {
  QMutexLocker locker(&fBufferMutex);
  fQueuedBytes += record.size();
  // Moved in, as the received frames are: the caller's array would otherwise share it until it goes.
  fSendQueue.append(std::move(record));
  if (fWake.available() == 0) fWake.release();
}

void TMsgTransportThread::TOutputDataThread::run() {
  const TEndNotice notice{fDone, fEnded};
  // Sleeps until the next keep-alive is due; queued records and a stop wake it before.
  const qint64 keepAliveMs = qint64(fTiming.outputWaitMs) * (fTiming.keepAliveRounds + 1);
  QElapsedTimer sinceWrite;
  sinceWrite.start();
  while (fStream.connected()) {
    const qint64 left = keepAliveMs - sinceWrite.elapsed();
    if (left > 0) fWake.tryAcquire(1, int(left));
    if (sinceWrite.elapsed() >= keepAliveMs) {
      bool written;
      {
        QMutexLocker locker(&fSync.fWriteLock);
        written = fStream.writeInt64(0, true);
      }
      sinceWrite.restart();
      if (!written) return;
    }

    QByteArray batch;
    {
      QMutexLocker locker(&fBufferMutex);
      batch = takeBatch(fSendQueue, kMaxBatchBytes);
      // The rest goes out on the next round, without waiting for a wake-up.
      if (!fSendQueue.isEmpty() && fWake.available() == 0) fWake.release();
    }
    if (!batch.isEmpty()) {
      QByteArray body;
      if (fKeySource) fKeyHandle.store(fKeySource->load());
      switch (encodeFrameBody(batch, fUseZstd, fKeyHandle.load(), body)) {
        case TFrameStatus::Ok:
          break;
        case TFrameStatus::CryptoFailed:
          fErrorCode.store(kErrorCrypto);
          return;
        default:
          return;
      }
      // The body stands for the batch from here on: a write that waits for a slow peer holds one copy, not two.
      const qint64 batchBytes = batch.size();
      batch = QByteArray();
      const qint64 frameBytes = body.size() + 8;
      if (!fStream.writeInt64(body.size(), true) || !fStream.writeData(std::exchange(body, QByteArray()))) return;
      sinceWrite.restart();
      // Counted until written, and on a stream that buffers writes until it has passed on enough of them that
      // another frame this large fits beside: a frame the peer does not take still holds its memory there, so
      // neither the owner's next reply nor the next body is made meanwhile.
      if (!fStream.waitForWriteRoom(frameBytes)) return;
      // An owner waiting for room (below the bound, or for one more large record) looks again.
      fQueuedBytes -= batchBytes;
      if (fDrained && fDrained->available() == 0) fDrained->release();
    }
    if (isInterruptionRequested()) return;
  }
}
