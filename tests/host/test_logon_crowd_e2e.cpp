// The real kelvane-host and a crowd of slow connections, each from its own loopback address (127.1.x.y), that
// fill every unauthenticated place with a preamble they never finish: a real viewer still logs on, taking the
// place of the oldest of them, and the crowd's later connections close the older ones in turn.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QProcess>
#include <QUuid>

#include <vector>

#include "foundation/global_const.h"
#include "host/peer_limits.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/scripted_viewer.h"

namespace {

using testsupport::kHaveHost;

constexpr int kStartWaitMs = 30000;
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

class LogonCrowd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, kPassword));
    ASSERT_TRUE(hosttest::startListeningHost(fProcess, fPort, kStartWaitMs));
  }

  void TearDown() override {
    for (int fd : fCrowd) ::close(fd);
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }

  int closedCount() {
    int closed = 0;
    for (int fd : fCrowd) closed += closedByHost(fd) ? 1 : 0;
    return closed;
  }

  int fPort = 0;
  QProcess fProcess;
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
  const QString log = hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech"));
  EXPECT_TRUE(log.contains(QStringLiteral("was closed for one from 127.1.")));
  EXPECT_TRUE(log.contains(QStringLiteral("was closed for one from 127.0.0.1")));
}

}  // namespace
