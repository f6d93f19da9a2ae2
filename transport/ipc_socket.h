#pragma once
// Local (Unix-domain) sockets between the system's own processes. The server only hands out descriptors, so
// each connection is served by a socket made in its own thread.
#include <QLocalServer>
#include <QLocalSocket>

#include <atomic>
#include <memory>

#include "transport/my_socket_base.h"

class TIpcServer : public QLocalServer {
  Q_OBJECT

 public:
  explicit TIpcServer(QObject* parent);
  // Closes, and removes the socket file only while it is still this server's own.
  ~TIpcServer() override;

  // What listen does with something already at the socket's name.
  enum class TStaleName {
    Keep,     // leaves it: listening fails while it is there
    Replace,  // once the folder has passed its checks, takes its place in one step and removes it: in the shared
              // folder root replaces whatever it is (another account's socket, file, link or folder), anyone else
              // only what is its own there
  };

  // Listens on the full socket path (an output of TIpcChannel::prepareIpcName): makes the socket folder when it
  // is missing, and leaves the socket file readable and writable by its owner only. A name is never looked at in
  // a folder that failed its checks.
  bool listen(const QString& path, TStaleName stale = TStaleName::Keep);
  // Stops listening. The socket file goes only while it is this server's: a successor that already listens at
  // the name (after removing ours as stale) keeps its own.
  void close();
  // Why the last listen failed.
  QString errorString() const;
  // The socket file's path while listening.
  QString path() const { return fPath; }

  // Only the daemon's settings socket serves every user (its handler decides what each may do); every other
  // listener refuses peers that are neither root nor the socket's owner before anyone sees the connection.
  bool fAcceptAnyUid = false;

 signals:
  void processNewConnection(quintptr aSocketDescriptor);

 protected:
  void incomingConnection(quintptr socketDescriptor) override;

 private:
  QString fPath;
  QString fListenError;
  quint64 fDevice = 0;
  quint64 fInode = 0;
};

class TIpcSocket : public TMySocketBase {
  Q_OBJECT

 public:
  TIpcSocket();
  // Stops the socket's thread while the whole object still exists: the thread runs this class's run() and the
  // socket's slots, so it must not outlive this part of the object into the base's destructor.
  ~TIpcSocket() override;

  // Client side: the uid that must own the server's socket file and process. Negative: root or our own uid.
  // A root client reaching a user's process sets that user's uid.
  qint64 fExpectedServerUid = -1;

  // What the local socket itself reads ahead of the read buffer, at most.
  static constexpr qint64 kSocketReadBufferBytes = qint64(1) << 20;
  // The smallest read-ahead: below it a busy connection would take many small reads per frame.
  static constexpr qint64 kMinSocketReadBufferBytes = qint64(64) << 10;
  // The read-ahead of a socket whose read buffer holds `bufferedReadBytes`: a quarter of that, within the two
  // bounds above, so what waits unread in both together stays close to the read buffer's bound.
  static constexpr qint64 socketReadBufferBytes(qint64 bufferedReadBytes) {
    const qint64 quarter = bufferedReadBytes / 4;
    return quarter < kMinSocketReadBufferBytes ? kMinSocketReadBufferBytes
           : quarter > kSocketReadBufferBytes  ? kSocketReadBufferBytes
                                               : quarter;
  }

  // Client side: how long the attempts to connect may take in all, so a server that starts a few seconds late
  // is still reached. An owner that waits for a slower server raises it before start.
  static constexpr qint64 kDefaultConnectBudgetMs = 10000;
  qint64 fConnectBudgetMs = kDefaultConnectBudgetMs;

  // Client side: gives up connecting at once (the thread then ends unconnected); an established connection is
  // left as it is. Safe from any thread, also before start.
  void abandonConnect() { fConnectAbandoned.store(true); }

 protected:
  void run() override;

 private:
  bool serverUidAllowed(quint32 uid) const;
  // Client side: connection attempts within the overall budget; true once connected to a server we trust.
  bool connectWithRetries(QLocalSocket& socket);

  std::atomic<bool> fConnectAbandoned{false};
};

// Stops a socket's thread and frees it (interruption, terminate, wait); a null socket is left as it is. Every
// owner of a client socket ends it this way.
void stopIpcSocket(std::unique_ptr<TIpcSocket>& socket);
