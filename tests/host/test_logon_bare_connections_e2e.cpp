// Bare connections (connect, then close without a byte), as a port scan or a load balancer's probe makes them by
// the thousand: the real kelvane-host notes them in its technical log as a count per interval, never a line per
// connection, and still notes every one of them. The connections a busy host turns away while the address's
// unauthenticated places are full are counted the same way.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include "host/host_module.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"

namespace {

using testsupport::kHaveHost;

constexpr int kStartWaitMs = 30000;
const QString kPassword = QStringLiteral("bare password");

// One connection to the loopback `port` that is closed at once; false when it could not be made.
bool bareConnection(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in host{};
  host.sin_family = AF_INET;
  host.sin_port = htons(quint16(port));
  host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool made = ::connect(fd, reinterpret_cast<sockaddr*>(&host), sizeof host) == 0;
  ::close(fd);
  return made;
}

// The technical log's lines about connections that ended before their protocol version or were refused for want
// of a place, and how many connections they stand for (a line without a count stands for one).
struct TBareLines {
  int lines = 0;
  qint64 connections = 0;
};

TBareLines bareLines(const QString& log) {
  static const QRegularExpression counted(QStringLiteral("(\\d+) connection\\(s\\)"));
  TBareLines found;
  for (const QString& line : log.split(QLatin1Char('\n'))) {
    const bool bare = line.contains(QStringLiteral("ended before")) && line.contains(QStringLiteral("protocol version"));
    if (!bare && !line.contains(QStringLiteral("refused: too many unauthenticated connections"))) continue;
    ++found.lines;
    const QRegularExpressionMatch match = counted.match(line);
    found.connections += match.hasMatch() ? match.captured(1).toLongLong() : 1;
  }
  return found;
}

class BareConnections : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, kPassword));
    ASSERT_TRUE(hosttest::startListeningHost(fProcess, fPort, kStartWaitMs));
  }

  void TearDown() override { testsupport::stopProcess(fProcess, 30000); }

  TBareLines logged() {
    return bareLines(hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech")));
  }

  int fPort = 0;
  QProcess fProcess;
};

TEST_F(BareConnections, ABurstIsLoggedAsACountPerInterval) {
  // Far more connections than intervals the burst can take, even on a slow machine.
  constexpr int kBurst = 600;
  // The start-up's probe of the port was one as well: the first is logged at once.
  ASSERT_TRUE(testsupport::eventually([&] { return logged().connections >= 1; }));
  const TBareLines before = logged();
  QElapsedTimer timer;
  timer.start();
  int made = 0;
  for (int i = 0; i < kBurst; ++i) made += bareConnection(fPort) ? 1 : 0;
  ASSERT_EQ(made, kBurst);
  // Every connection is in a count once the last interval's count is due (the host looks every few seconds).
  EXPECT_TRUE(testsupport::eventually([&] { return logged().connections - before.connections >= kBurst; }, 120000))
      << logged().connections - before.connections;
  const qint64 spanMs = timer.elapsed();
  const TBareLines found = logged();
  EXPECT_EQ(found.connections - before.connections, kBurst);
  // For each kind, one line for each interval that began in the burst, and the last interval's count.
  const int lines = found.lines - before.lines;
  EXPECT_LE(lines, 2 * (2 + spanMs / THostModule::kConnectionCountLogIntervalMs))
      << lines << " lines in " << spanMs << " ms";
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

}  // namespace
