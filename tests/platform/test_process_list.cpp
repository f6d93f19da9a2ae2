// The process list: command-line blocks and status texts as the system gives them, and this test process
// found with its own uid and arguments.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <unistd.h>

#include "platform/process_list.h"

namespace {

struct CommandLineCase {
  const char* name;
  QByteArray block;
  QStringList expected;
};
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
  EXPECT_EQ(platform::parseEffectiveUid("Name:\tx\nUid:\t1000\t501\t501\t501\nGid:\t0\t0\t0\t0\n"), 501u);
  EXPECT_FALSE(platform::parseEffectiveUid("Name:\tx\nGid:\t0\t0\t0\t0\n").has_value());
  EXPECT_FALSE(platform::parseEffectiveUid("Uid:\t1000\n").has_value());
  EXPECT_FALSE(platform::parseEffectiveUid("Uid:\t1000\tx\n").has_value());
}

const platform::ProcessInfo* findPid(const QList<platform::ProcessInfo>& list, qint64 pid) {
  for (const platform::ProcessInfo& process : list) {
    if (process.pid == pid) return &process;
  }
  return nullptr;
}

TEST(ProcessList, ListsTheProcessesOfThisSysrootOnly) {
  QProcess inside;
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
  EXPECT_EQ(found->effectiveUid, ::geteuid());
  EXPECT_TRUE(found->executablePath.endsWith("sleep"));
  EXPECT_EQ(found->arguments, QStringList({"/bin/sleep", "30"}));
  EXPECT_EQ(findPid(list, outside.processId()), nullptr);
  inside.kill();
  outside.kill();
  inside.waitForFinished();
  outside.waitForFinished();
}

}  // namespace
