#pragma once
// A crowd of logon connections that go as far as a viewer does without a password: the plain exchange, TLS and
// the transport's version words, then an empty turn for every turn of the host's, never a logon request. One the
// host closes is opened again from the same address at once (one the host turns away before its offer after a
// short pause, which changes nothing of what the host decides and spares the machine a busy loop). Each
// connection has a thread of its own. A round-robin crowd comes back from the next address of its pool instead,
// so no address keeps what the host remembers of it.
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace viewer {

class TConversingCrowd {
 public:
  // `addresses` loopback sources 127.0.0.<firstHost> on (past .255 into 127.0.1.x and on), `perAddress`
  // connections from each, to `port`; with `connections`, that many instead, one an address in turn.
  TConversingCrowd(quint16 port, int addresses, int perAddress, int firstHost, bool roundRobin = false,
                   int connections = 0);
  ~TConversingCrowd();
  TConversingCrowd(const TConversingCrowd&) = delete;
  TConversingCrowd& operator=(const TConversingCrowd&) = delete;

  // Each connection goes silent once it has the host's offer (TLS done, its turn owed) instead of answering the
  // turns. Set before start.
  void setSilentAfterOffer(bool silent) { fSilent = silent; }
  // Called before each connection (asking a relay for it, say); false counts as turned away. Set before start.
  void setBeforeEachConnection(std::function<bool()> before) { fBefore = std::move(before); }

  void start();
  // Stops every connection (each ends within one of the host's turns).
  void stop();

  int size() const { return int(fFirst.size()); }
  // Connections in the conversation now (past the host's offer).
  int conversing() const { return fConversing.load(); }
  // Connections that reached the host's offer so far.
  int offered() const { return fOffered.load(); }
  // Conversations the host ended so far.
  int endedByHost() const { return fEndedByHost.load(); }
  // Attempts that ended before the host's offer (refused at once, say).
  int turnedAway() const { return fTurnedAway.load(); }

 private:
  void run(size_t first);

  const quint16 fPort;
  // The crowd's addresses, and each connection's first one (an index into them); a round-robin connection moves
  // on by one each time.
  std::vector<QString> fPool;
  std::vector<size_t> fFirst;
  const bool fRoundRobin;
  bool fSilent = false;
  std::function<bool()> fBefore;
  std::vector<std::thread> fThreads;
  std::atomic<bool> fStop{false};
  std::atomic<int> fConversing{0};
  std::atomic<int> fOffered{0};
  std::atomic<int> fEndedByHost{0};
  std::atomic<int> fTurnedAway{0};
};

}  // namespace viewer
