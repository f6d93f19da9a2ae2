#pragma once
// A Qt socket served by its own thread and event loop, while other threads talk over it with blocking calls:
// readers wait on a buffer the socket's thread fills, writers only queue their bytes to that thread. The same
// object also offers the asynchronous byte stream, so local and TCP sockets answer alike.
#include <QElapsedTimer>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <system_error>

#include "transport/io_handler.h"
#include "transport/tcp_socket_base.h"

namespace network {

// Runs posted functions in the thread of one Qt object; once the object is gone they are dropped.
class TQtThreadExecutor : public IExecutor {
 public:
  explicit TQtThreadExecutor(QObject* target) : fTarget(target) {}
  void post(std::function<void()> fn) override;

 private:
  QPointer<QObject> fTarget;
};

}  // namespace network

class TInvokeHelperSocketBase;

class TMySocketBase : public QThread, public network::TIOHandlerQt, public network::IByteStream {
  Q_OBJECT

 public:
  struct PendingRead {
    void* buffer = nullptr;
    size_t size = 0;
    std::function<void(std::error_code, size_t)> handler;
    bool active = false;
  };

  TMySocketBase();
  ~TMySocketBase() override;
  TMySocketBase(const TMySocketBase&) = delete;
  TMySocketBase& operator=(const TMySocketBase&) = delete;

  // Socket-thread side, reached through the invoke helper.
  virtual bool internalWriteData(QByteArray& data);
  virtual void internalDoHandshake();
  virtual void internalFlush();

  // Blocking side: any thread but the socket's own.
  bool checkForDataOnSource(int ms) override;
  bool canWakeWaitingReader() const override { return true; }
  void wakeWaitingReader() override;
  virtual void flush();
  bool readData(long long n, QByteArray& out) override;
  // Queues `data` for the socket's thread. While kMaxQueuedWriteBytes or more are queued and not yet taken by the
  // peer, it first waits for them to drain; when the peer takes no byte for fWriteTimeoutMs meanwhile, the write
  // fails and the connection ends. Bytes below the bound are always accepted, however many this write adds.
  bool writeData(QByteArray data) override;
  // Waits, as writeData does at the bound, until at most kMaxQueuedWriteBytes - `bytes` are queued toward the
  // peer (none, for `bytes` at the bound or more): a writer that makes its next block only then never holds it
  // beside a buffered one that together pass the bound.
  bool waitForWriteRoom(qint64 bytes) override;
  bool connected() override;
  QString peerIp() override;
  // Polls every 100 ms until the socket is connected (true) or its thread stops; ms <= 0 waits without limit.
  bool waitConnected(int ms);
  // One-way: quits the socket's event loop; every later read and write fails.
  void myTerminate();

  // Asynchronous side.
  void asyncReadSome(void* buffer, size_t size, THandler handler) override;
  void asyncWriteAll(const void* data, size_t size, THandler handler) override;
  void cancelAndClose() override;
  std::shared_ptr<network::IExecutor> executor() override;
  bool isOpen() const override;

  bool isTerminated() const { return fTerminated.load(); }
  // Bytes handed to the socket that the peer has not taken yet (queued to the socket's thread or in its buffer).
  qint64 queuedWriteBytes() const { return fQueuedWriteBytes.load(); }
  // Received bytes held for the readers.
  qint64 bufferedReadBytes();

  // What one connection may hold for a peer or a reader that does not keep up. Writers wait while this much is
  // queued toward the peer; the socket's thread stops taking received bytes while fMaxBufferedReadBytes (at most
  // this) wait for a reader (more only while a reader waits for a larger count in one read), so a stalled peer's
  // writes wait in turn.
  static constexpr qint64 kMaxQueuedWriteBytes = qint64(8) << 20;
  static constexpr qint64 kMaxBufferedReadBytes = qint64(8) << 20;

  QString fServerName;  // client side: the full path of the local server
  QString fPeerIp;      // local sockets have no address; stays empty
  int32_t fReadTimeoutMs = 15000;
  int32_t fConnectTimeoutMs = 10000;
  // How long a writer waits at the bound without the peer taking a byte (also the final flush's patience).
  int32_t fWriteTimeoutMs = 15000;
  int32_t fSocketDescriptor = 0;  // an accepted connection; 0 = client side
  // Set before start: received bytes the socket's thread holds for the readers before it leaves the rest with the
  // socket. A connection whose frames are small lowers it to its frame cap, so a peer that writes faster than its
  // frames are taken costs about one frame here, not a buffer sized for screen frames.
  qint64 fMaxBufferedReadBytes = kMaxBufferedReadBytes;

 public slots:
  virtual void readyReadHandler();
  virtual void disconnectedHandler();
  virtual void encryptedHandler();
  virtual void bytesWrittenHandler(qint64 bytes);

 protected:
  void run() override;

  // For the subclass's run: publish or withdraw the helper that carries writes into the socket's thread.
  void setInvokeHelper(TInvokeHelperSocketBase* helper);
  // Moves whatever the socket holds into the read buffer while the buffer is below its bound (socket thread
  // only); over it, the bytes stay with the socket until a reader takes some.
  void drainSocket();
  void setConnected(bool value) { fConnected.store(value); }
  void setTerminatedAndQuit();
  // Completes the pending asynchronous read and write, if any, with `error` (their handlers run outside the lock).
  void failPendingAsync(std::errc error);

  QIODevice* fSocket = nullptr;  // made and destroyed by the subclass's run; used only in the socket's thread
  std::atomic<bool> fAccepted{false};
  // A writer gave up on a peer that took nothing for fWriteTimeoutMs: the final flush does not wait for it again.
  std::atomic<bool> fWriteStalled{false};

 private:
  friend class TInvokeHelperSocketBase;

  using Completion = std::function<void(std::error_code, size_t)>;
  bool asyncMode() const { return fAsyncUsed.load() != 0; }
  // Completes the pending asynchronous write, if any, with `error` and 0 bytes.
  void failPendingWrite(std::errc error);
  // Runs `handler` through the executor when there is one, else at once.
  void postCompletion(Completion handler, std::error_code error, size_t bytes);
  // Queues a call of one invoke-helper slot; false when there is no helper.
  bool queueToHelper(const char* slot, const QByteArray* data);
  // Moves the socket's bytes into the read buffer while it is below its bound, else marks reading paused.
  void takeFromSocket();
  // How many more received bytes the socket's thread may take now (read mutex held); 0 when none.
  qint64 readRoomLocked() const;
  // A reader took bytes or wants `wanted` in one read: when the socket's thread stopped taking bytes at the
  // bound and there is room again, it is asked to go on.
  void resumeReadingIfRoom(qint64 wanted);
  // Waits while `limit` or more bytes are queued toward the peer; false when the connection ended or the peer took
  // nothing for fWriteTimeoutMs.
  bool waitForQueuedBelow(qint64 limit);

  QRecursiveMutex fReadMutex;
  QSemaphore fReadSignal{0};
  // Longest single wait for bytes in checkForDataOnSource. Arrivals, the end of the connection and
  // wakeWaitingReader all end the wait at once; the step only bounds a wake-up that never came.
  static constexpr int kDataWaitStepMs = 1000;
  // Set by wakeWaitingReader, taken by the wait it ends.
  std::atomic<bool> fReaderWakeUp{false};
  std::atomic<bool> fConnected{false};
  std::atomic<bool> fTerminated{false};
  QElapsedTimer fElapsed;
  QByteArray fReadBuffer;
  qint64 fReadWanted = 0;     // the count a blocked reader waits for (read mutex)
  bool fReadPaused = false;   // the socket's thread left bytes in the socket at the bound (read mutex)
  std::atomic<qint64> fQueuedWriteBytes{0};
  std::atomic<qint64> fWrittenTotal{0};  // bytes the peer took so far: a waiting writer's sign of progress
  QSemaphore fWriteSignal{0};
  // Guards fInvokeHelper: other threads queue to it while the socket's thread may be destroying it.
  QRecursiveMutex fHelperMutex;
  TInvokeHelperSocketBase* fInvokeHelper = nullptr;

  std::atomic<int32_t> fAsyncUsed{0};
  std::atomic<int32_t> fClosing{0};
  QRecursiveMutex fAsyncMutex;
  PendingRead fPendingRead;
  size_t fWriteTotal = 0;
  size_t fWriteDone = 0;
  Completion fWriteHandler;
  bool fWritePending = false;
  std::shared_ptr<network::IExecutor> fExecutor;
};

// Lives in the socket's thread and carries queued calls into it.
class TInvokeHelperSocketBase : public QObject {
  Q_OBJECT

 public:
  explicit TInvokeHelperSocketBase(TMySocketBase* socket) : QObject(nullptr), fSocket(socket) {}

 public slots:
  bool writeData(QByteArray aData);
  void doHandshake();
  void flush();
  void resumeReading();

 private:
  TMySocketBase* fSocket;
};
