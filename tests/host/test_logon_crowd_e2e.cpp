// The real kelvane-host and a crowd of slow connections, each from its own loopback address (127.1.x.y), that
// fill every unauthenticated place with a preamble they never finish: a real viewer still logs on, taking the
// place of the oldest of them, and the crowd's later connections close the older ones in turn. A churn of new
// idle connections that keeps every place full: a viewer that takes its time over each step still logs on. And a
// crowd that trickles its id lines a byte at a time: a viewer whose user types the password for seconds, answering
// the host's turns meanwhile, still logs on.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include "foundation/global_const.h"
#include "host/peer_limits.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/host/listening_agent_fixture.h"
#include "tests/viewer/scripted_viewer.h"
#include "tests/viewer/trickle_crowd.h"

namespace {

// More than the unauthenticated places, each from an address of its own, so no per-source cap is met.
constexpr int kCrowd = 300;
const QString kPassword = QStringLiteral("crowd password");

// A connection from 127.1.(i / 250).(i % 250 + 1) that has sent the first byte of a preamble; -1 on failure.
int slowConnection(int i, int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl((127u << 24) | (1u << 16) | (unsigned(i / 250) << 8) | unsigned(i % 250 + 1));
  sockaddr_in host{};
  host.sin_family = AF_INET;
  host.sin_port = htons(quint16(port));
  host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const char first = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&host), sizeof host) != 0 || ::send(fd, &first, 1, MSG_NOSIGNAL) != 1) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// True when the host has closed this connection.
bool closedByHost(int fd) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  char byte = 0;
  return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

class LogonCrowd : public hosttest::TListeningAgentTest {
 protected:
  LogonCrowd() : TListeningAgentTest(kPassword) {}

  void TearDown() override {
    for (int fd : fCrowd) ::close(fd);
    TListeningAgentTest::TearDown();
  }

  int closedCount() {
    int closed = 0;
    for (int fd : fCrowd) closed += closedByHost(fd) ? 1 : 0;
    return closed;
  }

  std::vector<int> fCrowd;
};

TEST_F(LogonCrowd, ARealViewerLogsOnWhileSlowConnectionsFromManyAddressesFillEveryPlace) {
  for (int i = 0; i < kCrowd; ++i) {
    const int fd = slowConnection(i, fPort);
    ASSERT_GE(fd, 0) << "connection " << i;
    fCrowd.push_back(fd);
  }
  // The host has seen them all once as many as exceed the places are closed (refused, or their places taken).
  constexpr int kOverflow = kCrowd - TUnauthenticatedConnections::kMaxTotal;
  ASSERT_TRUE(testsupport::eventually([&] { return closedCount() >= kOverflow; }, 60000)) << closedCount();
  // Every place is still held by the crowd (their preamble deadline is far off).
  ASSERT_EQ(closedCount(), kOverflow);

  viewer::TScriptedViewer v;
  ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  viewer::TPlainReply reply;
  ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, id));
  ASSERT_TRUE(v.logonPlainExchange(777, reply));
  ASSERT_TRUE(v.startTls());
  viewer::TWireMessage offer;
  ASSERT_TRUE(v.waitFor(2, offer));
  QByteArray key;
  int error = 0;
  EXPECT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
  EXPECT_FALSE(key.isEmpty());

  // The viewer took the place of one of the crowd, as the crowd's later connections took those of its first
  // (some of those are closed by the server's thread cap instead, while closed ones are still ending).
  EXPECT_EQ(closedCount(), kOverflow + 1);
  // Closed as a count, not a line each.
  const QString log = hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech"));
  const int lines = int(log.count(QStringLiteral("stalled or conversing without a logon closed for newer ones")));
  EXPECT_GE(lines, 1) << qPrintable(log);
  EXPECT_LT(lines, kOverflow / 2) << qPrintable(log);
  EXPECT_LT(int(log.count(QStringLiteral("ended before its protocol version"))), kOverflow / 2) << qPrintable(log);
}

// New idle connections from this many addresses (127.2.0.1 on): with the per-source cap, more than every
// unauthenticated place.
constexpr int kChurnSources = 30;
// The churn's pace (at most; a busy host takes them slower): 400 a second, so the places turn over about every
// half second.
constexpr auto kChurnInterval = std::chrono::microseconds(2500);

// Opens idle connections until stopped, each source holding at most the host's per-source cap (its oldest is
// closed first), so every place stays taken and the host keeps closing the quietest for the newest.
void churn(int port, const std::atomic<bool>& stop, std::atomic<int>& made) {
  std::vector<std::deque<int>> held(kChurnSources);
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; !stop.load(); ++i) {
    next += kChurnInterval;
    std::this_thread::sleep_until(next);
    std::deque<int>& mine = held[size_t(i % kChurnSources)];
    if (int(mine.size()) >= TUnauthenticatedConnections::kMaxPerSource) {
      ::close(mine.front());
      mine.pop_front();
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) break;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl((127u << 24) | (2u << 16) | unsigned(i % kChurnSources + 1));
    sockaddr_in host{};
    host.sin_family = AF_INET;
    host.sin_port = htons(quint16(port));
    host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&host), sizeof host) != 0) {
      ::close(fd);
      continue;
    }
    mine.push_back(fd);
    ++made;
  }
  for (auto& mine : held)
    for (int fd : mine) ::close(fd);
}

TEST_F(LogonCrowd, AViewerSlowAtEveryStepLogsOnThroughAChurnOfIdleConnections) {
  std::atomic<bool> stop{false};
  std::atomic<int> made{0};
  std::thread churner([&] { churn(fPort, stop, made); });
  // The places are full and the host is closing connections for newer ones.
  const bool full = testsupport::eventually(
      [&] { return made.load() > 2 * TUnauthenticatedConnections::kMaxTotal; }, 120000);
  constexpr int kLogons = 3;
  // Each write of the viewer's waits this long: its whole logon takes longer than the places take to turn over,
  // each of its silences far less.
  constexpr int kStepPauseMs = 100;
  // A connection the host closes before its first answer is tried again, as a viewer would: while the
  // connections closed for newer ones are still ending, the server's thread cap closes new ones at once.
  constexpr int kTriesBeforeAnAnswer = 5;
  int in = 0;
  for (int i = 0; full && i < kLogons; ++i) {
    bool logged = false;
    for (int attempt = 0; attempt < kTriesBeforeAnAnswer; ++attempt) {
      viewer::TScriptedViewer v;
      v.setStepPauseMs(kStepPauseMs);
      const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
      viewer::TPlainReply reply;
      viewer::TWireMessage offer;
      QByteArray key;
      int error = 0;
      if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) || !v.sendPreamble(viewer::kChannelLogon, id) ||
          !v.logonPlainExchange(777, reply))
        continue;
      logged = v.startTls() && v.waitFor(2, offer) && v.logon(1, kPassword, QString(), key, error);
      break;
    }
    in += logged ? 1 : 0;
  }
  stop.store(true);
  churner.join();
  ASSERT_TRUE(full) << made.load();
  // What the host said about the viewer's address, for a logon that did not get in.
  QStringList viewerLines;
  for (const QString& line :
       hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech")).split(QLatin1Char('\n')))
    if (line.contains(QStringLiteral("127.0.0.1")) || line.contains(QStringLiteral("closed for newer")))
      viewerLines << line;
  EXPECT_EQ(in, kLogons) << qPrintable(viewerLines.join(QLatin1Char('\n')));
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

// The trickling crowd: 56 addresses (127.0.0.2 on; the viewer comes from 127.0.0.1), 4 connections each (inside
// the per-address cap), as many as the unauthenticated places, a byte to each every 20 ms.
constexpr int kTrickleAddresses = 56;
constexpr int kTricklePerAddress = 4;
constexpr int kTrickleIntervalMs = 20;
static_assert(kTrickleAddresses * kTricklePerAddress == TUnauthenticatedConnections::kMaxTotal);
static_assert(kTricklePerAddress < TUnauthenticatedConnections::kMaxPerSource);

TEST_F(LogonCrowd, AViewerAnsweringItsTurnsWhileItsUserTypesLogsOnThroughATricklingCrowd) {
  viewer::TTrickleCrowd crowd(quint16(fPort), kTrickleAddresses, kTricklePerAddress, 2, kTrickleIntervalMs);
  crowd.start();
  // Every connection has been read to its id line's cap and closed at least once on average: the host has them
  // all, and they keep coming back.
  const bool pressing = testsupport::eventually([&] { return crowd.closedByHost() >= crowd.size(); }, 180000);
  constexpr int kLogons = 2;
  // The user takes this long to type the password after the offer; the viewer answers the host's turns meanwhile,
  // which is all it may send.
  constexpr int kTypingMs = 8000;
  // A connection the host closes before the offer is tried again, as a viewer would: before the logon
  // conversation a viewer is among the crowd's peers.
  constexpr int kTriesBeforeTheOffer = 5;
  int in = 0;
  int offered = 0;
  int closedWhileTyping = 0;
  const int crowdClosedBefore = crowd.closedByHost();
  for (int i = 0; pressing && i < kLogons; ++i) {
    viewer::TScriptedViewer v;
    bool offer = false;
    for (int attempt = 0; !offer && attempt < kTriesBeforeTheOffer; ++attempt) {
      viewer::TPlainReply reply;
      viewer::TWireMessage offerMessage;
      offer = v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) &&
              v.sendPreamble(viewer::kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)) &&
              v.logonPlainExchange(777, reply) && v.startTls() && v.waitFor(2, offerMessage);
    }
    if (!offer) continue;
    ++offered;
    // Turns for the whole time: true would be the host ending the conversation.
    if (v.waitForEnd(kTypingMs)) {
      ++closedWhileTyping;
      continue;
    }
    QByteArray key;
    int error = 0;
    in += v.logon(1, kPassword, QString(), key, error) ? 1 : 0;
  }
  const int crowdClosedMeanwhile = crowd.closedByHost() - crowdClosedBefore;
  crowd.stop();
  ASSERT_TRUE(pressing) << crowd.closedByHost() << " closed, " << crowd.made() << " made";
  ASSERT_EQ(offered, kLogons);
  EXPECT_EQ(closedWhileTyping, 0);
  EXPECT_EQ(in, kLogons);
  // The crowd pressed all along: the host closed its connections and gave places to newer ones meanwhile.
  EXPECT_GT(crowdClosedMeanwhile, crowd.size());
  const QString log = hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech"));
  EXPECT_GE(int(log.count(QStringLiteral("closed for newer ones"))), 1);
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

}  // namespace
