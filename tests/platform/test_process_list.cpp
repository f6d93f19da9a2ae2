// The process list: command-line blocks and status texts as the system gives them, and this test process
// found with its own uid and arguments.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/process_list.h"

namespace {

// One row of the table below; `name` is printed by PrintTo and becomes the test's name, so it may
// hold only letters, digits and underscores.
struct CommandLineCase {
  const char* name;
  QByteArray block;
  QStringList expected;
};
// Lets gtest print a failing case by its name rather than as the raw bytes of the struct.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineBlock : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineBlock, SplitsAtNulBytes) { EXPECT_EQ(platform::parseCommandLine(GetParam().block), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Blocks, CommandLineBlock,
    ::testing::Values(CommandLineCase{"Empty", QByteArray(), {}},
                      CommandLineCase{"Terminated", QByteArray("prog\0-tray\0-ipc\0" "7\0", 18), {"prog", "-tray", "-ipc", "7"}},
                      CommandLineCase{"Unterminated", QByteArray("prog\0-tray", 10), {"prog", "-tray"}},
                      CommandLineCase{"StopsAtAnEmptyString", QByteArray("prog\0\0-tray\0", 12), {"prog"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessStatus, TheEffectiveUidIsTheSecondUidField) {
  // The Uid line holds four numbers; the second (501 here) is the result. No Uid line, a single
  // number or a non-numeric second field give no value.
  EXPECT_EQ(platform::parseEffectiveUid("Name:\tx\nUid:\t1000\t501\t501\t501\nGid:\t0\t0\t0\t0\n"), 501u);
  EXPECT_FALSE(platform::parseEffectiveUid("Name:\tx\nGid:\t0\t0\t0\t0\n").has_value());
  EXPECT_FALSE(platform::parseEffectiveUid("Uid:\t1000\n").has_value());
  EXPECT_FALSE(platform::parseEffectiveUid("Uid:\t1000\tx\n").has_value());
}

// Returns a pointer into `list`, valid only while the list lives; nullptr when no entry has the
// pid.
const platform::ProcessInfo* findPid(const QList<platform::ProcessInfo>& list, qint64 pid) {
  for (const platform::ProcessInfo& process : list) {
    if (process.pid == pid) return &process;
  }
  return nullptr;
}

// Both sleeps are children of this test process; only `inside` inherits KELVANE_SYSROOT, so only
// it may be listed.
TEST(ProcessList, ListsTheProcessesOfThisSysrootOnly) {
  QProcess inside;
  // Thirty seconds keeps the child alive through the listing; it is killed at the end.
  inside.start("/bin/sleep", {"30"});
  ASSERT_TRUE(inside.waitForStarted());
  QProcess outside;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("KELVANE_SYSROOT");
  outside.setProcessEnvironment(env);
  outside.start("/bin/sleep", {"30"});
  ASSERT_TRUE(outside.waitForStarted());

  const QList<platform::ProcessInfo> list = platform::listProcesses();
  const platform::ProcessInfo* found = findPid(list, inside.processId());
  ASSERT_NE(found, nullptr);
  // The child inherits this process's effective uid.
  EXPECT_EQ(found->effectiveUid, ::geteuid());
  EXPECT_TRUE(found->executablePath.endsWith("sleep"));
  // The arguments start with the program as it was started, not the resolved executable.
  EXPECT_EQ(found->arguments, QStringList({"/bin/sleep", "30"}));
  EXPECT_EQ(findPid(list, outside.processId()), nullptr);
  inside.kill();
  outside.kill();
  // Waiting after the kill reaps both children before the next test.
  inside.waitForFinished();
  outside.waitForFinished();
}

// A listening socket of this process, IPv4 or IPv6 (dual-stack, as a server bound to "any" often is), on a port the
// system picks: tcpPortListeners names this process by its name and pid, and nobody once the socket is closed.
TEST(TcpPortListeners, NameTheProcessHoldingThePortAndNobodyOnceItIsFree) {
  struct Case {
    const char* name;
    int family;
  };
  const Case kCases[] = {{"IPv4", AF_INET}, {"IPv6", AF_INET6}};
  QFile comm(QStringLiteral("/proc/self/comm"));
  ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
  // The kernel's name of this process, with its trailing newline trimmed, and its pid, e.g. "name
  // (pid 4242)".
  const QString expected = QStringLiteral("%1 (pid %2)").arg(QString::fromLocal8Bit(comm.readAll().trimmed())).arg(::getpid());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const int fd = ::socket(c.family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    // Zeroed storage is the "any" address and port 0, so bind takes a free port the system picks.
    sockaddr_storage address{};
    socklen_t length = c.family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    address.ss_family = sa_family_t(c.family);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(fd, 1), 0);
    // getsockname fills in that port, in network byte order, hence ntohs.
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const quint16 port = ntohs(c.family == AF_INET ? reinterpret_cast<sockaddr_in*>(&address)->sin_port
                                                   : reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    EXPECT_EQ(platform::tcpPortListeners(port), QStringList{expected});
    ::close(fd);
    // Once the socket is closed nobody holds the port, so the list is empty.
    EXPECT_EQ(platform::tcpPortListeners(port), QStringList());
  }
}

}  // namespace
