/*
 * Compares each system-info call with what Qt or libc reports directly: the running program's
 * path, the machine options folder below the sysroot, the real user's password-database name, and
 * the kernel release as a major and minor number.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include "platform/sysroot.h"
#include "platform/system_info.h"

namespace {

TEST(SystemInfo, ExecutablePathIsTheRunningProgram) {
  const QString path = QString::fromStdString(platform::executablePath());
  ASSERT_TRUE(path.startsWith('/')) << path.toStdString();
  // Canonical paths are compared, so symbolic links on either side do not matter.
  EXPECT_EQ(QFileInfo(path).canonicalFilePath(), QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

TEST(SystemInfo, MachineOptionsDirIsBelowTheSysroot) {
  const std::pair<QString, QString> kCases[] = {{"Kelvane Host", "/var/lib/kelvane-host"},
                                                {"Other  App", "/var/lib/other--app"},
                                                {"plain", "/var/lib/plain"}};
  for (const auto& [name, folder] : kCases) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(platform::machineOptionsDir(name), platform::sysroot() + folder);
  }
}

TEST(SystemInfo, UserNameIsThePasswordEntryOfTheRealUser) {
  const passwd* entry = ::getpwuid(::getuid());
  // Skipped when getpwuid finds no entry for this uid.
  if (!entry) GTEST_SKIP() << "no password entry for this uid";
  EXPECT_EQ(platform::passwordDatabaseUserName(), QString::fromLocal8Bit(entry->pw_name));
}

TEST(SystemInfo, OsVersionIsTheKernelReleaseAndNeverZero) {
  const platform::OsVersion v = platform::osVersion();
  EXPECT_FALSE(v.major == 0 && v.minor == 0);
  const QStringList parts = QSysInfo::kernelVersion().split('.');
  ASSERT_GE(parts.size(), 2);
  EXPECT_EQ(v.major, parts[0].toInt());
  // Only the leading digits of the second part count: "6.5.0-14" gives 5, and "15-rc2" gives 15.
  EXPECT_EQ(QString::number(v.minor), parts[1].section(QRegularExpression("[^0-9]"), 0, 0));
}

}  // namespace
