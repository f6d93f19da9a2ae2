// The daemon's power actions that need the console user's session: the scripted viewer asks the real daemon, which
// has the user's session agent start a real work process on the user's display; the work process calls the
// test-built login library's lock entry (or the recording display tool) there.
#include <QFile>
#include <QFileInfo>

#include "macos/power_actions.h"
#include "platform/sysroot.h"
#include "tests/host/daemon_session_fixture.h"

namespace {

using daemontest::DaemonSessionEndToEnd;

QStringList lockCalls() {
  QFile file(testsupport::sysroot() + "/lock_calls");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

TEST_F(DaemonSessionEndToEnd, TheLockAndTheDisplayRunInAWorkProcessOfTheConsoleUser) {
  const QString library = platform::sysrootPath(QString::fromLatin1(TPowerActions::kLoginLibrary));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(library).path()));
  ASSERT_TRUE(QFile::copy(LOCK_STUB, library));
  QFile::setPermissions(library, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                                     QFile::ExeGroup | QFile::ExeOther);
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/xset"));
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/systemctl"));
  logon();

  EXPECT_FALSE(command({"3", "42", "12"}).hasResult);
  EXPECT_TRUE(testsupport::eventually(
      [&] { return userLog().contains("Power control. Action: 3, param: 42. IP: 127.0.0.1"); }));
  const QStringList locks = lockCalls();
  ASSERT_EQ(locks.size(), 1) << "the lock is called once, by the work process, before the reply";
  EXPECT_NE(locks.first().toLongLong(), qint64(fDaemon.processId())) << "the daemon never locks itself";

  EXPECT_FALSE(command({"6", "12"}).hasResult);
  EXPECT_FALSE(command({"7", "12"}).hasResult);
  EXPECT_FALSE(command({"4", "12"}).hasResult);  // needs no session: the daemon runs it itself
  EXPECT_EQ(hosttest::recordedToolCalls(), (QStringList{"/usr/bin/xset|dpms|force|off", "/usr/bin/xset|dpms|force|on",
                                                        "/usr/bin/systemctl|suspend"}));
  EXPECT_EQ(lockCalls().size(), 1);
}

}  // namespace
