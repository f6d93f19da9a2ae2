/*
 * Plays the ID server on loopback with two listeners: host links on the given port, and viewer
 * connections on a free one. Each host link begins with a logon frame. An int_param of 1 makes it
 * the control link, which is recorded and held open so the test can write to it; any other value
 * makes it a relay link, served as fRelayMode says. A normal relay sends a hello, a code-3 message
 * and a key, reads an address list, sends 7 and reads an answer, then pairs with the oldest
 * waiting viewer and copies bytes both ways. Records, descriptors and threads are under fMutex;
 * fChanged wakes the wait methods and takeViewer.
 */
#include "tests/internetid/fake_id_server.h"

#include <QDomDocument>
#include <QFile>
#include <QtEndian>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/viewer/command_wire.h"

namespace fakeid {

namespace {

// Every wait of the fake server; a host that keeps it waiting longer has failed the test anyway.
constexpr int kIoTimeoutMs = 20000;
// Poll slice of every loop, so fStopping is seen within this time.
constexpr int kPollSliceMs = 100;
// Largest frame, list or answer the fake reads; a larger length fails the read.
constexpr qint64 kRelayFrameCap = 10 * 1024 * 1024;

// Port 0 asks the kernel for a free port, and the chosen one goes to bound. On a failed bind or
// listen the socket is closed and -1 returned.
int listenLoopback(quint16 port, quint16& bound) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, 16) != 0) {
    ::close(fd);
    return -1;
  }
  socklen_t len = sizeof(addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  bound = ntohs(addr.sin_port);
  return fd;
}

// Returns the text of the root's id child, or an empty string when the document does not parse or
// has no such child.
QString versionId(const QByteArray& document) {
  QDomDocument doc;
  if (!doc.setContent(document)) return QString();
  return doc.documentElement().firstChildElement(QStringLiteral("id")).text();
}

// The relay's key, list and answer lengths are 32-bit big-endian, unlike the 64-bit little-endian
// frames.
QByteArray be32(qint32 v) {
  QByteArray out(4, '\0');
  qToBigEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
  return out;
}

// Writes each UTF-16 unit as its low byte then its high byte, e.g. "ab" gives 61 00 62 00.
QByteArray utf16Le(const QString& text) {
  QByteArray out;
  for (QChar c : text) {
    out.append(char(c.unicode() & 0xFF));
    out.append(char(c.unicode() >> 8));
  }
  return out;
}

}  // namespace

TFakeIdServer::TFakeIdServer() = default;

TFakeIdServer::~TFakeIdServer() { stop(); }

// Example: a 3-byte body gets the prefix 03 followed by seven zero bytes.
QByteArray TFakeIdServer::frame(const QByteArray& body) {
  QByteArray out(8, '\0');
  qToLittleEndian<qint64>(body.size(), reinterpret_cast<uchar*>(out.data()));
  return out + body;
}

bool TFakeIdServer::start(quint16 port) {
  // Stops any earlier run and clears its records first. If either listener fails, the other is
  // left open for stop to close.
  stop();
  fStopping = false;
  {
    std::lock_guard<std::mutex> lock(fMutex);
    fControlLogons.clear();
    fRelays.clear();
    fControlEnds = 0;
  }
  fListener = listenLoopback(port, fPort);
  fViewerListener = listenLoopback(0, fViewerPort);
  if (fListener < 0 || fViewerListener < 0) return false;
  std::lock_guard<std::mutex> lock(fMutex);
  fThreads.emplace_back([this] { acceptLoop(fListener, false); });
  fThreads.emplace_back([this] { acceptLoop(fViewerListener, true); });
  return true;
}

void TFakeIdServer::stop() {
  // Each pass shuts down every tracked socket, which wakes blocked reads, polls and bridges, and
  // notifies takeViewer. It then takes the threads out under the lock and joins them outside it,
  // because they need the lock to finish.
  fStopping = true;
  // The accept loops may add a link's thread until they have ended themselves: join until none is left.
  for (;;) {
    std::vector<std::thread> threads;
    {
      std::lock_guard<std::mutex> lock(fMutex);
      for (int fd : fOpenFds) ::shutdown(fd, SHUT_RDWR);
      fChanged.notify_all();
      threads.swap(fThreads);
    }
    if (threads.empty()) break;
    for (std::thread& t : threads) t.join();
  }
  std::lock_guard<std::mutex> lock(fMutex);
  // Descriptors are closed only here, after every thread is gone, so no thread can touch a closed
  // or reused number.
  for (int fd : fOpenFds) ::close(fd);
  fOpenFds.clear();
  fWaitingViewers.clear();
  fControlFd = -1;
  if (fListener >= 0) ::close(fListener);
  if (fViewerListener >= 0) ::close(fViewerListener);
  fListener = fViewerListener = -1;
}

void TFakeIdServer::track(int fd) {
  std::lock_guard<std::mutex> lock(fMutex);
  fOpenFds.append(fd);
}

void TFakeIdServer::acceptLoop(int listener, bool viewerSide) {
  while (!fStopping) {
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, kPollSliceMs) <= 0) continue;
    const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    track(fd);
    std::lock_guard<std::mutex> lock(fMutex);
    // Viewer connections get no thread; they wait in fWaitingViewers until a relay takes one.
    if (viewerSide) {
      fWaitingViewers.append(fd);
      fChanged.notify_all();
    } else {
      fThreads.emplace_back([this, fd] { serveLink(fd); });
    }
  }
}

bool TFakeIdServer::readExact(int fd, qsizetype n, QByteArray& out, int timeoutMs) {
  out.clear();
  int waited = 0;
  // Only idle slices count toward timeoutMs, so it limits total waiting; e.g. 20000 allows 200
  // empty polls. Each recv asks for no more than is still missing, so bytes beyond n stay in the
  // socket.
  while (out.size() < n) {
    if (fStopping) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, kPollSliceMs);
    if (ready == 0) {
      waited += kPollSliceMs;
      if (waited >= timeoutMs) return false;
      continue;
    }
    if (ready < 0) return false;
    char buffer[65536];
    const ssize_t got = ::recv(fd, buffer, size_t(qMin<qsizetype>(n - out.size(), qsizetype(sizeof(buffer)))), 0);
    if (got <= 0) return false;
    out.append(buffer, got);
  }
  return true;
}

bool TFakeIdServer::readFrame(int fd, QByteArray& body, int timeoutMs) {
  QByteArray word;
  if (!readExact(fd, 8, word, timeoutMs)) return false;
  const qint64 n = qFromLittleEndian<qint64>(reinterpret_cast<const uchar*>(word.constData()));
  // A length outside 1 byte to 10 MiB fails before any body is read.
  if (n < 1 || n > kRelayFrameCap) return false;
  return readExact(fd, qsizetype(n), body, timeoutMs);
}

bool TFakeIdServer::writeAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL makes a write to a closed peer fail instead of raising SIGPIPE; the send itself
    // has no timeout.
    const ssize_t n = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

void TFakeIdServer::serveLink(int fd) {
  QByteArray body;
  // A link without a decodable logon within 20 s gets no more service; its socket stays open until
  // stop.
  if (!readFrame(fd, body, kIoTimeoutMs)) return;
  TLogon logon;
  if (!viewer::decodeMessage(body, logon.message)) return;
  logon.internetId = versionId(logon.message.data);
  if (logon.message.int_param == 1) {
    serveControl(fd, logon);
  } else {
    serveRelay(fd, logon);
  }
}

void TFakeIdServer::serveControl(int fd, const TLogon& logon) {
  {
    std::lock_guard<std::mutex> lock(fMutex);
    fControlLogons.append(logon);
    // A newer control link replaces the older one as the target of sendToControl and dropControl.
    fControlFd = fd;
    fChanged.notify_all();
  }
  // The host writes nothing more; the link lives until either side closes it.
  while (!fStopping) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kPollSliceMs) == 0) continue;
    char byte;
    // Bytes from the host are read and dropped; a result of 0 or an error ends the link.
    if (::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0) break;
  }
  std::lock_guard<std::mutex> lock(fMutex);
  // Cleared only if it still names this link, so an older link ending does not hide a newer one.
  if (fControlFd == fd) fControlFd = -1;
  ++fControlEnds;
  fChanged.notify_all();
}

void TFakeIdServer::serveRelay(int fd, const TLogon& logon) {
  TRelayExchange exchange;
  exchange.hello = logon;
  // Records the exchange as far as it got. Every path below calls it once, so waitForRelays also
  // counts relays that failed part way, with answered false.
  auto finish = [&] {
    std::lock_guard<std::mutex> lock(fMutex);
    fRelays.append(exchange);
    fChanged.notify_all();
  };
  auto waitForHostToClose = [&] {
    while (!fStopping) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, kPollSliceMs) == 0) continue;
      char byte;
      if (::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0) break;
    }
  };
  switch (fRelayMode) {
    case TRelayMode::NeverComes:
      waitForHostToClose();
      finish();
      return;
    case TRelayMode::OversizedHello: {
      QByteArray word(8, '\0');
      // A length one past the cap, with no body after it.
      qToLittleEndian<qint64>(kRelayFrameCap + 1, reinterpret_cast<uchar*>(word.data()));
      writeAll(fd, word);
      waitForHostToClose();
      finish();
      return;
    }
    case TRelayMode::WrongCode: {
      viewer::TWireMessage wrong;
      // A well-formed frame whose code is 2, where the normal hello has 1.
      wrong.code = 2;
      writeAll(fd, frame(viewer::encodeMessage(wrong)));
      waitForHostToClose();
      finish();
      return;
    }
    case TRelayMode::SentAsIs:
      writeAll(fd, fRelayBytes);
      waitForHostToClose();
      finish();
      return;
    case TRelayMode::Normal:
      break;
  }
  viewer::TWireVersion version;
  version.version = fViewerVersion;
  viewer::TWireMessage hello;
  hello.code = 1;
  hello.data = viewer::encodeVersion(version);
  viewer::TWireMessage second;
  second.code = 3;
  const QByteArray key =
      utf16Le(fFreshRelayKeys ? fRelayKey + QStringLiteral("-%1").arg(++fRelayKeysGiven) : fRelayKey);
  if (!writeAll(fd, frame(viewer::encodeMessage(hello))) || !writeAll(fd, frame(viewer::encodeMessage(second))) ||
      !writeAll(fd, be32(qint32(key.size())) + key)) {
    finish();
    return;
  }
  QByteArray word;
  QByteArray list;
  if (!readExact(fd, 4, word, kIoTimeoutMs)) {
    finish();
    return;
  }
  const qint32 listBytes = qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(word.constData()));
  // An empty list is accepted, because reading 0 bytes succeeds at once.
  if (listBytes < 0 || listBytes > kRelayFrameCap || !readExact(fd, listBytes, list, kIoTimeoutMs)) {
    finish();
    return;
  }
  viewer::decodeStringList(list, exchange.addresses);
  if (!writeAll(fd, be32(7)) || !readExact(fd, 4, word, kIoTimeoutMs)) {
    finish();
    return;
  }
  const qint32 answerBytes = qFromBigEndian<qint32>(reinterpret_cast<const uchar*>(word.constData()));
  if (answerBytes < 0 || answerBytes > kRelayFrameCap ||
      (answerBytes > 0 && !readExact(fd, answerBytes, exchange.answer, kIoTimeoutMs))) {
    finish();
    return;
  }
  exchange.answered = true;
  // The exchange is recorded before bridging, so a test waiting on relays sees it while bytes
  // flow.
  finish();
  const int viewerFd = takeViewer(kIoTimeoutMs);
  if (viewerFd >= 0) bridge(fd, viewerFd);
}

int TFakeIdServer::takeViewer(int timeoutMs) {
  std::unique_lock<std::mutex> lock(fMutex);
  // Takes the oldest waiting viewer; returns -1 when none arrives in time, or when stop wakes it
  // with none queued.
  fChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return fStopping || !fWaitingViewers.isEmpty(); });
  if (fWaitingViewers.isEmpty()) return -1;
  return fWaitingViewers.takeFirst();
}

void TFakeIdServer::bridge(int relayFd, int viewerFd) {
  char buffer[65536];
  while (!fStopping) {
    pollfd p[2] = {{relayFd, POLLIN, 0}, {viewerFd, POLLIN, 0}};
    if (::poll(p, 2, kPollSliceMs) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      // POLLHUP and POLLERR count as readable, so a closed side makes recv return 0 or fail, and
      // the bridge ends.
      if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t got = ::recv(p[i].fd, buffer, sizeof(buffer), 0);
      if (got <= 0 || !writeAll(p[1 - i].fd, QByteArray(buffer, int(got)))) {
        ::shutdown(relayFd, SHUT_RDWR);
        ::shutdown(viewerFd, SHUT_RDWR);
        return;
      }
    }
  }
}

bool TFakeIdServer::sendToControl(const viewer::TWireMessage& message) {
  return sendRawToControl(frame(viewer::encodeMessage(message)));
}

bool TFakeIdServer::sendRawToControl(const QByteArray& bytes) {
  std::lock_guard<std::mutex> lock(fMutex);
  // Writing under the lock keeps this from racing serveControl clearing fControlFd or stop closing
  // it; returns false when no control link is open.
  return fControlFd >= 0 && writeAll(fControlFd, bytes);
}

void TFakeIdServer::dropControl() {
  std::lock_guard<std::mutex> lock(fMutex);
  // The shutdown makes serveControl's read return 0, which ends that link and raises fControlEnds.
  if (fControlFd >= 0) ::shutdown(fControlFd, SHUT_RDWR);
}

bool TFakeIdServer::waitForControlLogons(int n, int ms, QList<TLogon>* out) {
  std::unique_lock<std::mutex> lock(fMutex);
  const bool ok = fChanged.wait_for(lock, std::chrono::milliseconds(ms), [&] { return fControlLogons.size() >= n; });
  // out receives the logons seen so far, even when the wait times out.
  if (out) *out = fControlLogons;
  return ok;
}

bool TFakeIdServer::waitForRelays(int n, int ms, QList<TRelayExchange>* out) {
  std::unique_lock<std::mutex> lock(fMutex);
  const bool ok = fChanged.wait_for(lock, std::chrono::milliseconds(ms), [&] { return fRelays.size() >= n; });
  if (out) *out = fRelays;
  return ok;
}

bool TFakeIdServer::waitForControlEnds(int n, int ms) {
  std::unique_lock<std::mutex> lock(fMutex);
  return fChanged.wait_for(lock, std::chrono::milliseconds(ms), [&] { return fControlEnds >= n; });
}

int TFakeIdServer::controlLogonCount() {
  std::lock_guard<std::mutex> lock(fMutex);
  return int(fControlLogons.size());
}

int TFakeIdServer::controlEndCount() {
  std::lock_guard<std::mutex> lock(fMutex);
  return fControlEnds;
}

// ---- TFullListener ----

TFullListener::~TFullListener() {
  // Closing the fillers and the listener releases the queue they held full.
  for (int fd : std::as_const(fFillers)) ::close(fd);
  if (fListener >= 0) ::close(fListener);
}

bool TFullListener::start() {
  fListener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fListener < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A queue of one: the first connection fills it, and the kernel drops the requests after it.
  if (::bind(fListener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fListener, 0) != 0) return false;
  socklen_t len = sizeof(addr);
  ::getsockname(fListener, reinterpret_cast<sockaddr*>(&addr), &len);
  fPort = ntohs(addr.sin_port);
  // The first filler is waited for until it is in the queue; the two after it only knock, so the queue stays
  // full even where the kernel allows one more than asked.
  constexpr int kFillers = 3;
  for (int i = 0; i < kFillers; ++i) {
    // Non-blocking, so connect returns EINPROGRESS instead of waiting for a queue slot that may
    // never come.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    fFillers.append(fd);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 && errno != EINPROGRESS) return false;
    if (i > 0) continue;
    pollfd p{fd, POLLOUT, 0};
    // The first filler must be fully connected, meaning writable with SO_ERROR 0, within 20 s, so
    // it is in the queue before the others knock.
    if (::poll(&p, 1, kIoTimeoutMs) != 1) return false;
    int error = 0;
    socklen_t errorLen = sizeof(error);
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &errorLen) != 0 || error != 0) return false;
  }
  return true;
}

int TFullListener::waitingConnects() const {
  QFile table(QStringLiteral("/proc/net/tcp"));
  if (!table.open(QIODevice::ReadOnly)) return 0;
  // "sl local_address rem_address st ...": a connect still waiting for its answer is in state 02 (SYN_SENT).
  constexpr int kSynSent = 0x02;
  int waiting = 0;
  const QList<QByteArray> lines = table.readAll().split('\n');
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QList<QByteArray> fields = lines.at(i).simplified().split(' ');
    if (fields.size() < 4) continue;
    const QList<QByteArray> remote = fields.at(2).split(':');
    // Counts every SYN_SENT connect to fPort from any process; the return then removes the two
    // later fillers, e.g. 3 such rows give 1.
    if (remote.size() == 2 && remote.at(1).toInt(nullptr, 16) == fPort && fields.at(3).toInt(nullptr, 16) == kSynSent)
      ++waiting;
  }
  // Every filler but the first, which is in the queue, waits too.
  return waiting - int(fFillers.size() - 1);
}

}  // namespace fakeid
