#pragma once
// A crowd of logon connections that go as far as a viewer does without a password: the plain exchange, TLS and
// the transport's version words, then an empty turn for every turn of the host's, never a logon request. One the
// host closes is opened again from the same address at once (one the host turns away before its offer after a
// short pause, which changes nothing of what the host decides and spares the machine a busy loop). Each
// connection has a thread of its own.
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <thread>
#include <vector>

namespace viewer {

class TConversingCrowd {
 public:
  // `addresses` loopback sources 127.0.0.<firstHost> on, `perAddress` connections from each, to `port`.
  TConversingCrowd(quint16 port, int addresses, int perAddress, int firstHost);
  ~TConversingCrowd();
  TConversingCrowd(const TConversingCrowd&) = delete;
  TConversingCrowd& operator=(const TConversingCrowd&) = delete;

  void start();
  // Stops every connection (each ends within one of the host's turns).
  void stop();

  int size() const { return int(fAddresses.size()); }
  // Connections in the conversation now (past the host's offer).
  int conversing() const { return fConversing.load(); }
  // Connections that reached the host's offer so far.
  int offered() const { return fOffered.load(); }
  // Conversations the host ended so far.
  int endedByHost() const { return fEndedByHost.load(); }
  // Attempts that ended before the host's offer (refused at once, say).
  int turnedAway() const { return fTurnedAway.load(); }

 private:
  void run(const QString& address);

  const quint16 fPort;
  std::vector<QString> fAddresses;
  std::vector<std::thread> fThreads;
  std::atomic<bool> fStop{false};
  std::atomic<int> fConversing{0};
  std::atomic<int> fOffered{0};
  std::atomic<int> fEndedByHost{0};
  std::atomic<int> fTurnedAway{0};
};

}  // namespace viewer
