// The real kelvane-host started under a low descriptor limit: it raises its soft limit to the hard one, and where
// that is still low, a crowd of idle connections from many addresses (each inside every per-source cap) is met by
// closing new connections at once near the limit, never by the process ending; once the crowd leaves, a viewer
// logs on, even under a limit of a few dozen.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <vector>

#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/scripted_viewer.h"

namespace {

using testsupport::kHaveHost;

constexpr int kStartWaitMs = 30000;
const QString kPassword = QStringLiteral("descriptor password");
// Idle connections, each from an address of its own (127.3.x.y): two descriptors each in the host (the socket
// and its thread's wake-up) are far past a limit of 256, and fewer than the unauthenticated places.
constexpr int kCrowd = 200;

// An idle connection from 127.3.(i / 250).(i % 250 + 1); -1 when it could not be made.
int idleConnection(int i, int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl((127u << 24) | (3u << 16) | (unsigned(i / 250) << 8) | unsigned(i % 250 + 1));
  sockaddr_in host{};
  host.sin_family = AF_INET;
  host.sin_port = htons(quint16(port));
  host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&host), sizeof host) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The soft limit on open files of process `pid`, from /proc; -1 when it cannot be read.
long softFileLimit(qint64 pid) {
  QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
  if (!limits.open(QIODevice::ReadOnly)) return -1;
  const QRegularExpression line(QStringLiteral("^Max open files\\s+(\\d+)"), QRegularExpression::MultilineOption);
  const QRegularExpressionMatch match = line.match(QString::fromLatin1(limits.readAll()));
  return match.hasMatch() ? match.captured(1).toLong() : -1;
}

bool logsOn(int port) {
  viewer::TScriptedViewer v;
  viewer::TPlainReply reply;
  viewer::TWireMessage offer;
  QByteArray key;
  int error = 0;
  return v.connectTo(QStringLiteral("127.0.0.1"), quint16(port)) &&
         v.sendPreamble(viewer::kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)) &&
         v.logonPlainExchange(777, reply) && v.startTls() && v.waitFor(2, offer) &&
         v.logon(1, kPassword, QString(), key, error) && !key.isEmpty();
}

struct TLimitCase {
  const char* name;
  const char* what;
  rlim_t soft;
  rlim_t hard;
  // Whether the crowd meets connections closed for want of descriptors.
  bool refusals;
};

class DescriptorLimit : public ::testing::TestWithParam<TLimitCase> {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    rlimit own{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &own), 0);
    if (own.rlim_max < GetParam().hard) GTEST_SKIP() << "this process's hard limit is below the case's";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, kPassword));
    const rlimit limit{GetParam().soft, GetParam().hard};
    // In the child before the host program runs, as a service manager sets it.
    fProcess.setChildProcessModifier([limit] { ::setrlimit(RLIMIT_NOFILE, &limit); });
    ASSERT_TRUE(hosttest::startListeningHost(fProcess, fPort, kStartWaitMs));
  }

  void TearDown() override {
    closeCrowd();
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }

  void closeCrowd() {
    for (int fd : fCrowd) ::close(fd);
    fCrowd.clear();
  }

  QString techLog() { return hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech")); }

  int fPort = 0;
  QProcess fProcess;
  std::vector<int> fCrowd;
};

TEST_P(DescriptorLimit, TheHostRaisesItsLimitOutlivesACrowdNearItAndServesAFreshLogon) {
  const TLimitCase& c = GetParam();
  EXPECT_EQ(softFileLimit(fProcess.processId()), long(c.hard));
  for (int i = 0; i < kCrowd; ++i) {
    const int fd = idleConnection(i, fPort);
    ASSERT_GE(fd, 0) << "connection " << i;
    fCrowd.push_back(fd);
  }
  const QString refused = QStringLiteral("closed at once: the process is near its descriptor limit");
  if (c.refusals) {
    EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(refused); })) << qPrintable(techLog());
    // One count for the crowd, not a line each.
    EXPECT_LT(techLog().count(refused), kCrowd / 2);
  }
  // Alive while the crowd holds what it got, and after it leaves a viewer logs on (the host frees the crowd's
  // descriptors as it sees them go).
  EXPECT_EQ(fProcess.state(), QProcess::Running);
  closeCrowd();
  EXPECT_TRUE(testsupport::eventually([&] { return fProcess.state() == QProcess::Running && logsOn(fPort); }))
      << qPrintable(techLog());
  EXPECT_EQ(fProcess.state(), QProcess::Running);
  if (!c.refusals) EXPECT_FALSE(techLog().contains(refused));
}

INSTANTIATE_TEST_SUITE_P(Limits, DescriptorLimit,
                         ::testing::Values(
                             TLimitCase{"RaisedSoftLimit", "a soft limit below a higher hard one is raised", 256,
                                        4096, false},
                             TLimitCase{"LowHardLimit", "a low hard limit stays, and the crowd meets it", 256, 256,
                                        true},
                             // What the host keeps free is a share of so small a limit, or nothing would ever be
                             // served.
                             TLimitCase{"SmallHardLimit", "a hard limit of a few dozen still serves a logon", 52, 52,
                                        true}),
                         [](const ::testing::TestParamInfo<TLimitCase>& info) { return std::string(info.param.name); });

}  // namespace
