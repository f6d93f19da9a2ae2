#pragma once
// The host service's end of a request to a work process, played by a test: raw big-endian words on a
// Unix-domain connection, with a read time-out so a silent peer fails the test instead of hanging it.
#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/local_peer.h"

namespace viewer {

class TLocalClient {
 public:
  static constexpr int kReadTimeoutMs = 10000;

  TLocalClient() = default;
  TLocalClient(const TLocalClient&) = delete;
  TLocalClient& operator=(const TLocalClient&) = delete;
  ~TLocalClient() { close(); }

  // As the host service connects: a socket deeper than an address holds is reached through its folder.
  bool connectTo(const QString& path) {
    close();
    int error = 0;
    fFd = platform::connectLocalSocket(path, error);
    if (fFd < 0) return false;
    // Blocking from here on: reads wait through poll with their own time-out.
    const int flags = ::fcntl(fFd, F_GETFL);
    if (flags < 0 || ::fcntl(fFd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      close();
      return false;
    }
    return true;
  }
  void close() {
    if (fFd >= 0) ::close(fFd);
    fFd = -1;
  }
  // No more bytes from us; the other side sees the end of the stream.
  void shutdownWrite() { ::shutdown(fFd, SHUT_WR); }

  bool write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::send(fFd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += n;
    }
    return true;
  }
  bool writeInt(qint32 v) {
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
    return write(out);
  }
  bool writeBlob(const QByteArray& bytes) { return writeInt(qint32(bytes.size())) && write(bytes); }

  // Exactly n bytes; false at the end of the stream or after the time-out (timedOut() says which).
  bool read(qsizetype n, QByteArray& out, int timeoutMs = kReadTimeoutMs) {
    out.clear();
    fTimedOut = false;
    while (out.size() < n) {
      pollfd p{fFd, POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0) {
        fTimedOut = true;
        return false;
      }
      char buffer[4096];
      const ssize_t got = ::recv(fFd, buffer, size_t(qMin<qsizetype>(n - out.size(), qsizetype(sizeof(buffer)))), 0);
      if (got <= 0) return false;
      out.append(buffer, got);
    }
    return true;
  }
  bool readInt(qint32& v, int timeoutMs = kReadTimeoutMs) {
    QByteArray bytes;
    if (!read(4, bytes, timeoutMs)) return false;
    v = qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData()));
    return true;
  }
  // The other side closed without writing a byte.
  bool closedSilently() {
    QByteArray bytes;
    return !read(1, bytes) && !fTimedOut;
  }
  bool timedOut() const { return fTimedOut; }
  int fd() const { return fFd; }

 private:
  int fFd = -1;
  bool fTimedOut = false;
};

}  // namespace viewer
