#pragma once
// An Internet-ID server played by a test, written from the wire description alone (POSIX sockets and the
// scripted viewer's own message and version encoders), never from the host's classes. It listens on 127.0.0.1
// only. A control link logs on with message 1 (int_param 1) and then only listens; the test sends it messages.
// A relay link (int_param 0) gets the scripted relay exchange and is then bridged to a viewer that connects to
// the server's viewer port.
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/viewer/viewer_wire.h"

namespace fakeid {

// What a host wrote as the first frame of a link.
struct TLogon {
  viewer::TWireMessage message;
  QString internetId;  // the id field of the version record in data
};

// What a host answered on one relay link.
struct TRelayExchange {
  TLogon hello;
  QStringList addresses;
  bool answered = false;
  QByteArray answer;  // the IP-check value's bytes, empty for the int32 0
};

class TFakeIdServer {
 public:
  // How the relay side behaves after the host's first frame.
  enum class TRelayMode { Normal, NeverComes, OversizedHello, WrongCode, SentAsIs };

  TFakeIdServer();
  ~TFakeIdServer();
  TFakeIdServer(const TFakeIdServer&) = delete;
  TFakeIdServer& operator=(const TFakeIdServer&) = delete;

  // Listens on 127.0.0.1:`port` (0: any free port) for links and on another free port for viewers.
  bool start(quint16 port = 0);
  // Closes every socket and ends every thread; start may be called again.
  void stop();
  quint16 port() const { return fPort; }
  quint16 viewerPort() const { return fViewerPort; }

  // Set before the relay link arrives.
  TRelayMode fRelayMode = TRelayMode::Normal;
  int fViewerVersion = 70884;
  QString fRelayKey = QStringLiteral("viewer-key-1");
  // Each relay link gets fRelayKey with its own number after it, as viewers that each ask under a new key.
  std::atomic<bool> fFreshRelayKeys{false};
  // SentAsIs: what the relay side writes after the host's first frame (a hostile server's bytes, framed by the
  // caller), before it waits for the host to close.
  QByteArray fRelayBytes;

  // Frames for the newest control link.
  bool sendToControl(const viewer::TWireMessage& message);
  bool sendRawToControl(const QByteArray& bytes);
  // Closes the newest control link from our side.
  void dropControl();

  // Waits (up to `ms`) until `n` control logons have arrived; copies them out.
  bool waitForControlLogons(int n, int ms, QList<TLogon>* out = nullptr);
  // Waits until `n` relay exchanges have ended (answered or not).
  bool waitForRelays(int n, int ms, QList<TRelayExchange>* out = nullptr);
  // Waits until `n` control links have ended (closed by the host or by us).
  bool waitForControlEnds(int n, int ms);
  int controlLogonCount();
  int controlEndCount();

  static QByteArray frame(const QByteArray& body);

 private:
  void acceptLoop(int listener, bool viewerSide);
  void serveLink(int fd);
  void serveControl(int fd, const TLogon& logon);
  void serveRelay(int fd, const TLogon& logon);
  void bridge(int relayFd, int viewerFd);
  bool readExact(int fd, qsizetype n, QByteArray& out, int timeoutMs);
  bool readFrame(int fd, QByteArray& body, int timeoutMs);
  bool writeAll(int fd, const QByteArray& bytes);
  int takeViewer(int timeoutMs);
  void track(int fd);

  std::atomic<bool> fStopping{false};
  int fListener = -1;
  int fViewerListener = -1;
  quint16 fPort = 0;
  quint16 fViewerPort = 0;
  std::vector<std::thread> fThreads;
  std::mutex fMutex;
  std::condition_variable fChanged;
  QList<TLogon> fControlLogons;
  QList<TRelayExchange> fRelays;
  int fControlEnds = 0;
  int fControlFd = -1;
  QList<int> fOpenFds;
  QList<int> fWaitingViewers;
  std::atomic<int> fRelayKeysGiven{0};
};

// A loopback listener that never accepts and whose accept queue is full, so the kernel drops every new connection
// request: a connect to it waits for its own time-out, as with a server too busy to answer.
class TFullListener {
 public:
  TFullListener() = default;
  ~TFullListener();
  TFullListener(const TFullListener&) = delete;
  TFullListener& operator=(const TFullListener&) = delete;

  // Listens and fills the queue; false when either failed.
  bool start();
  quint16 port() const { return fPort; }
  // Connects of others (not the fillers) the kernel holds for this listener now, as /proc/net/tcp lists them.
  int waitingConnects() const;

 private:
  int fListener = -1;
  QList<int> fFillers;
  quint16 fPort = 0;
};

}  // namespace fakeid
