#pragma once
// A blocking byte stream over one end of a socketpair(2), and an in-memory stream over a fixed buffer: the
// two peers the framed protocols are tested against without a network.
#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <utility>

#include "transport/io_handler.h"

namespace testsupport {

class TSocketPairStream : public network::TIOHandlerQt {
 public:
  explicit TSocketPairStream(int fd) : fFd(fd) {}
  ~TSocketPairStream() { closeFd(); }

  // Two connected ends.
  static std::pair<std::unique_ptr<TSocketPairStream>, std::unique_ptr<TSocketPairStream>> makePair() {
    int fds[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return {};
    return {std::make_unique<TSocketPairStream>(fds[0]), std::make_unique<TSocketPairStream>(fds[1])};
  }

  bool readData(long long n, QByteArray& out) override {
    if (n <= 0 || !fConnected.load()) return false;
    QByteArray bytes(qsizetype(n), Qt::Uninitialized);
    qsizetype got = 0;
    std::lock_guard<std::mutex> lock(fReadMutex);
    while (got < n) {
      if (!waitFor(POLLIN, fTimeoutMs)) return fail();
      const ssize_t r = ::recv(fFd, bytes.data() + got, size_t(n - got), 0);
      if (r == 0) return fail();
      if (r < 0) {
        if (errno == EINTR || errno == EAGAIN) continue;
        return fail();
      }
      got += r;
    }
    out = bytes;
    return true;
  }

  bool writeData(QByteArray bytes) override {
    if (bytes.isEmpty() || !fConnected.load()) return false;
    qsizetype sent = 0;
    std::lock_guard<std::mutex> lock(fWriteMutex);
    while (sent < bytes.size()) {
      if (!waitFor(POLLOUT, fTimeoutMs)) return fail();
      // Never blocking inside send: a peer that stops reading then meets the inactivity limit above, as a TCP
      // socket's write time-out would end it.
      const ssize_t w =
          ::send(fFd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (w < 0) {
        if (errno == EINTR || errno == EAGAIN) continue;
        return fail();
      }
      sent += w;
    }
    return true;
  }

  bool connected() override { return fConnected.load(); }

  // A closed peer counts as "no data" and marks the stream disconnected, as a socket noticing EOF would.
  bool checkForDataOnSource(int ms) override {
    if (!fConnected.load()) return false;
    if (!waitFor(POLLIN, ms)) return false;
    char probe;
    const ssize_t r = ::recv(fFd, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    if (r > 0) return true;
    if (r == 0 || (errno != EAGAIN && errno != EINTR)) fConnected.store(false);
    return false;
  }

  QString peerIp() override { return QStringLiteral("socketpair"); }

  // Kernel buffers of `bytes` each way, as a TCP connection tunes its own (past the default limit when
  // allowed); false when the kernel refuses.
  bool setBufferBytes(int bytes) {
    bool ok = true;
    for (int option : {SO_SNDBUF, SO_RCVBUF}) {
      const int forced = option == SO_SNDBUF ? SO_SNDBUFFORCE : SO_RCVBUFFORCE;
      if (::setsockopt(fFd, SOL_SOCKET, forced, &bytes, sizeof bytes) != 0 &&
          ::setsockopt(fFd, SOL_SOCKET, option, &bytes, sizeof bytes) != 0)
        ok = false;
    }
    return ok;
  }

  // The peer sees end of stream; this side can still be read.
  void shutdownWrite() { ::shutdown(fFd, SHUT_WR); }
  void closeFd() {
    fConnected.store(false);
    const int fd = fFd.exchange(-1);
    if (fd >= 0) ::close(fd);
  }

  int fTimeoutMs = 15000;  // each read's and write's inactivity limit, like a TCP socket's

 private:
  bool waitFor(short events, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    for (;;) {
      const int fd = fFd.load();
      if (fd < 0) return false;
      pollfd p{fd, events, 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      // Short slices so that a closeFd from another thread is seen promptly.
      const int slice = int(std::clamp<long long>(left.count(), 0, 50));
      const int r = ::poll(&p, 1, slice);
      if (r > 0) return true;
      if (r < 0 && errno != EINTR) return false;
      if (std::chrono::steady_clock::now() >= deadline) return false;
    }
  }
  bool fail() {
    fConnected.store(false);
    return false;
  }

  std::atomic<int> fFd;
  std::atomic<bool> fConnected{true};
  std::mutex fReadMutex;
  std::mutex fWriteMutex;
};

// Reads from a fixed buffer (failing, as a closed stream, once it runs out) and collects what is written.
class TMemoryStream : public network::TIOHandlerQt {
 public:
  explicit TMemoryStream(QByteArray input = QByteArray()) : fInput(std::move(input)) {}

  bool readData(long long n, QByteArray& out) override {
    if (n <= 0 || n > fInput.size() - fPos) {
      fConnected = false;
      return false;
    }
    out = fInput.mid(fPos, n);
    fPos += n;
    return true;
  }
  bool writeData(QByteArray bytes) override {
    if (bytes.isEmpty() || !fConnected) return false;
    fWritten.append(bytes);
    return true;
  }
  bool connected() override { return fConnected; }
  bool checkForDataOnSource(int) override { return fPos < fInput.size(); }
  QString peerIp() override { return QStringLiteral("memory"); }

  QByteArray fInput;
  qsizetype fPos = 0;
  QByteArray fWritten;
  bool fConnected = true;
};

}  // namespace testsupport
