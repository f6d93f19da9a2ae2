#pragma once
// A two-way queue of records (int32 code + payload) over a blocking byte stream. Records queued between two
// rounds of the output thread travel as one frame: big-endian int64 body length, then the batch compressed
// (zlib or zstd) and, with a key handle, encrypted. An input thread undoes both and fills a receive buffer.
#include <QByteArray>
#include <QQueue>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>

#include "foundation/compression.h"
#include "transport/io_handler.h"
#include "transport/io_synchronizer.h"

class TMsgTransportThread : public QThread {
  Q_OBJECT

 public:
  // Reasons in fErrorCode; a closed stream or a body that does not decompress leaves it at 0.
  static constexpr int32_t kErrorCrypto = 10;        // a body did not encrypt or decrypt
  static constexpr int32_t kErrorFrameTooLarge = 20;  // a peer announced a body above fMaxFrameBodyBytes
  static constexpr int32_t kErrorSilence = 30;        // no frame header for fTiming.silenceTimeoutMs

  // No sender of ours makes larger frames; refusing before the read keeps a hostile length from allocating. The
  // ceiling of every channel, and the cap of one whose owner sets no smaller one.
  static constexpr qint64 kMaxFrameBodyBytes = 104857600;
  // Frames refused for their length or their contents are logged as one line and then a count of each kind per
  // this interval: any peer, another local account's included, repeats them as fast as it connects.
  static constexpr qint64 kRefusalLogIntervalMs = 10000;
  // The counts still unlogged once their interval is over; the owner calls it now and then, so the end of a
  // burst is logged too.
  static void logRefusalCounts();
  // What compression (zstd's worst case is the larger: 1/256 more, plus a frame header) and the encrypted block's
  // head and padding can add to a batch; a small allowance over both.
  static constexpr qint64 kFrameBodyOverheadBytes = 4096;
  // The longest body a frame whose records inflate to `inflatedBytes` can honestly have, for an owner that sizes
  // its channel's frame cap from what the channel carries.
  static constexpr qint64 frameBodyBound(qint64 inflatedBytes) {
    return inflatedBytes + inflatedBytes / 256 + kFrameBodyOverheadBytes;
  }
  // int32 code + int64 length in front of every record.
  static constexpr qint64 kRecordHeaderBytes = 12;
  // A record cannot outgrow the decompressed frame it came in, which is capped while inflating.
  static constexpr qint64 kMaxRecordPayloadBytes = kMaxDecompressedBytes;
  // Records per frame, in bytes (a larger single record still goes alone): keeps every frame far below the
  // receiver's caps however much is queued, and lets one end seal the next frame while the other opens this one.
  static constexpr qint64 kMaxBatchBytes = qint64(1) << 20;
  // Bytes each direction may hold for a peer or an owner that does not keep up: records queued for sending (the
  // frame being written included) and received records not yet taken. A user stops making work for the peer
  // while its send queue is over this (sendQueueFull); the input worker stops reading frames while its receive
  // queue is. A single larger record is always accepted.
  static constexpr qint64 kMaxQueuedBytes = qint64(48) << 20;

  // The clocks of the two workers; tests shorten them or drive time by hand.
  struct TTiming {
    int silenceTimeoutMs = 30000;  // the peer keeps alive every ~2.2 s; this much quiet means it is gone
    // A keep-alive goes out once nothing was written for (keepAliveRounds + 1) x outputWaitMs (2.2 s); the
    // output worker sleeps until then unless records or a stop wake it.
    int outputWaitMs = 200;
    int keepAliveRounds = 10;
    std::function<qint64()> clock;  // monotonic milliseconds; empty = TTickCount
  };

  enum class TFrameStatus { Ok, CryptoFailed, CompressionFailed, BadRecords };

  TMsgTransportThread(network::TIOHandlerQt& stream, unsigned int keyHandle);
  ~TMsgTransportThread() override;

  // Polls every 10 ms until both workers run (true), or the transport stopped or was asked to (false).
  bool waitForInit();
  // Asks the transport to stop and wakes its threads, so it ends at once. (A bare requestInterruption is
  // noticed too, within kSupervisorRoundMs.)
  void stop();
  // True once the transport has stopped working (set before the arrival signal is released for the last time),
  // even while its thread is still finishing.
  bool ended() const { return fEnded.load(); }
  // Queues one record for the next frame; ignored once the transport stops.
  void send(int code, QByteArray& payload);
  // The same, taking the payload: one made with kRecordHeaderBytes of room in front of its start (an array whose
  // leading bytes were removed) gets the record header there, so a large record is never copied.
  void send(int code, QByteArray&& payload);
  // Takes the first complete record from the receive buffer; never blocks on the stream.
  bool read(int& code, QByteArray& payload);
  // The bytes (header and payload) of the record read() would take next; false when none is readable.
  bool peekRecordBytes(qint64& bytes);
  // True while the records queued for sending, the frame being written included, hold fMaxQueuedSendBytes or more:
  // the owner takes no new request until they drain (or the write time-out ends the transport). The arrival
  // signal is released after every written frame, so an owner waiting for room looks again.
  bool sendQueueFull();
  // Bytes queued for sending, the frame being written included.
  qint64 queuedSendBytes();
  // Bytes of received records not yet taken.
  qint64 queuedReceivedBytes();

  // Record buffers: append one record (a null payload is length 0) / take the first complete one. A record
  // with a negative length is never taken (the input worker refuses frames holding one).
  static void writeMessage(int code, QByteArray* payload, QByteArray& buffer);
  static bool readMessage(int& code, QByteArray& payload, QByteArray& buffer);
  // True when `records` is a sequence of whole records with non-negative lengths, nothing left over.
  static bool checkRecords(const QByteArray& records);
  // Takes the leading records of a send queue whose bytes together fit in `limit` (at least the first one) and
  // returns them as one batch.
  static QByteArray takeBatch(QQueue<QByteArray>& records, qint64 limit);

  // Frame bodies: the batch compressed and, with a non-zero key handle, encrypted; and back. zlib frames without a
  // key (our own processes talking locally) are packed at level 1, or stored when they would not shrink; keyed
  // zlib frames use the default level.
  static TFrameStatus encodeFrameBody(const QByteArray& records, bool useZstd, unsigned keyHandle, QByteArray& body);
  // `maxRecords` caps the inflated batch (a frame past it fails as CompressionFailed).
  static TFrameStatus decodeFrameBody(const QByteArray& body, bool useZstd, unsigned keyHandle, QByteArray& records,
                                      qint64 maxRecords = kMaxDecompressedBytes);
  // The whole frame as it goes on the stream (length then body); a keep-alive is encodeFrameHeader(0).
  static QByteArray encodeFrameHeader(qint64 bodyLength);

  class TInputDataThread;
  class TOutputDataThread;

  network::TIOHandlerQt& fIOHandler;
  // May change while running; the workers pick it up within one supervisor round.
  std::atomic<uint32_t> fKeyHandle;
  std::atomic<int32_t> fErrorCode{0};
  // zstd instead of zlib; both ends must agree. Set before start.
  bool fUseZstd = false;
  std::atomic<bool> fInited{false};
  // Set before start.
  TTiming fTiming;
  // Set before start: what one received frame may inflate to. A user whose peer only ever sends small records
  // (a settings request) lowers it, so a small frame cannot cost it the full cap.
  qint64 fMaxInflatedFrameBytes = kMaxDecompressedBytes;
  // Set before start: the longest frame body the peer may announce, checked on the length before any of the body
  // is read; a longer one ends the transport (kErrorFrameTooLarge) with a technical-log line. Each owner sizes it
  // to what its channel carries, so a peer of a small-record channel cannot make it read up to the ceiling first.
  qint64 fMaxFrameBodyBytes = kMaxFrameBodyBytes;
  // Set before start: received records not yet taken past which the input worker stops reading frames. An owner
  // that only passes records on to another transport lowers it, so what the far side's queue cannot take yet
  // waits in the peer's own bounded send queue instead of being held here as well.
  qint64 fMaxReceivedBytes = kMaxQueuedBytes;
  // Set before start: queued send bytes past which sendQueueFull says so. An owner whose records go to a bridge
  // that keeps its own bounded queue towards the peer lowers it, so the records waiting for a slow peer are held
  // once, there, and not again here.
  qint64 fMaxQueuedSendBytes = kMaxQueuedBytes;
  // Set before start, optional: released (up to one permit) whenever received records become readable, a frame
  // has been written (the send queue shrank) or the transport ends, so an owner that polls can wait on it instead
  // of sleeping blind. One signal may serve several transports.
  QSemaphore* fArrivalSignal = nullptr;

  // The supervisor's longest sleep. Everything it watches wakes it (stop, a worker's end, which is how a closed
  // stream shows); only a bare requestInterruption waits for this.
  static constexpr int kSupervisorRoundMs = 1000;
  // The input worker's wait for a frame on a stream that cannot be woken (see TIOHandlerQt::wakeWaitingReader):
  // how soon it notices a stop request there.
  static constexpr int kInputPollMs = 100;

 protected:
  void run() override;

 private:
  // Guards the worker pointers; taken before a worker's buffer mutex.
  QRecursiveMutex fWorkersMutex;
  TInputDataThread* fInput = nullptr;
  TOutputDataThread* fOutput = nullptr;
  // Released by stop and by a worker that ends.
  QSemaphore fSupervisorWake{0};
  std::atomic<bool> fEnded{false};
};

class TMsgTransportThread::TInputDataThread : public QThread {
 public:
  TInputDataThread(network::TIOHandlerQt& stream, TIOSynchronizer& sync, unsigned keyHandle, bool useZstd,
                   const TTiming& timing, QSemaphore* arrival, QSemaphore* ended = nullptr);
  // Takes the first complete record out of the receive buffer.
  bool takeRecord(int& code, QByteArray& payload);
  // The size of the record takeRecord would take, header included.
  bool peekRecord(qint64& bytes);
  // Bytes of received frames not yet wholly taken.
  qint64 queuedBytes() const { return fQueuedBytes.load(); }

  std::atomic<uint32_t> fKeyHandle;
  std::atomic<int32_t> fErrorCode{0};
  // Set before start (see TMsgTransportThread::fMaxInflatedFrameBytes, fMaxFrameBodyBytes and fMaxReceivedBytes).
  qint64 fMaxInflatedFrameBytes = kMaxDecompressedBytes;
  qint64 fMaxFrameBodyBytes = kMaxFrameBodyBytes;
  qint64 fMaxReceivedBytes = kMaxQueuedBytes;
  // Set before start, optional: the owner's key, taken for every frame instead of fKeyHandle, so a new key
  // applies from the next frame without anybody handing it on.
  const std::atomic<uint32_t>* fKeySource = nullptr;
  // Asks the worker to stop and ends its wait for data when the stream can.
  void stop();
  // True once run has ended or is ending.
  bool done() const { return fDone.load(); }

 protected:
  void run() override;

 private:
  enum class TReadResult { Frame, Idle, KeepAlive, End };
  // One frame header (and body) under the read lock.
  TReadResult readFrame(QByteArray& body, qint64& lastHeader);
  qint64 now() const;

  uint32_t currentKey();

  network::TIOHandlerQt& fStream;
  TIOSynchronizer& fSync;
  const bool fUseZstd;
  const TTiming fTiming;
  QSemaphore* const fArrival;
  QSemaphore* const fEnded;
  std::atomic<bool> fDone{false};
  QRecursiveMutex fBufferMutex;
  // Decoded frames (whole records each) in arrival order, and where the next record starts in the first one:
  // taking a record copies only its payload, never what is still queued behind it.
  QQueue<QByteArray> fReceivedFrames;
  qint64 fReceiveOffset = 0;
  std::atomic<qint64> fQueuedBytes{0};
  // Released when a taken record emptied a frame, so a worker waiting for room reads on at once.
  QSemaphore fRoom{0};
};

class TMsgTransportThread::TOutputDataThread : public QThread {
 public:
  TOutputDataThread(network::TIOHandlerQt& stream, TIOSynchronizer& sync, unsigned keyHandle, bool useZstd,
                    const TTiming& timing, QSemaphore* drained, QSemaphore* ended = nullptr);
  // Appends one record to the send buffer and wakes the worker.
  void queueRecord(int code, QByteArray& payload);
  void queueRecord(int code, QByteArray&& payload);
  // Bytes of queued records, the batch being written included.
  qint64 queuedBytes() const { return fQueuedBytes.load(); }

  std::atomic<uint32_t> fKeyHandle;
  std::atomic<int32_t> fErrorCode{0};
  // As the input worker's.
  const std::atomic<uint32_t>* fKeySource = nullptr;
  // Asks the worker to stop and wakes it.
  void stop();
  bool done() const { return fDone.load(); }

 protected:
  void run() override;

 private:
  void enqueue(QByteArray&& record);

  network::TIOHandlerQt& fStream;
  TIOSynchronizer& fSync;
  const bool fUseZstd;
  const TTiming fTiming;
  QSemaphore* const fDrained;
  QSemaphore* const fEnded;
  std::atomic<bool> fDone{false};
  QRecursiveMutex fBufferMutex;
  // Encoded records (header and payload each) waiting for the next frame; a frame of one record sends that
  // record's bytes as they are.
  QQueue<QByteArray> fSendQueue;
  std::atomic<qint64> fQueuedBytes{0};
  // Holds at most one permit: many sends between two rounds cost one wake-up.
  QSemaphore fWake{1};
};
