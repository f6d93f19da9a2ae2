// The daemon's power actions that need the console user's session: the scripted viewer asks the real daemon, which
// has the user's session agent start a real work process on the user's display; the work process calls the
// test-built login library's lock entry (or the recording display tool) there.
#include <QFile>
#include <QFileInfo>

#include <functional>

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

  // Each action runs in a work process that the daemon has started for it; one that does not come up within its
  // start and connection waits (an instrumented build on a loaded machine) gives the action up without a word, as
  // for a viewer, who would ask again. So the test asks again, a few times at most, until the action shows.
  constexpr int kTries = 5;
  const auto askUntil = [&](const QStringList& request, const std::function<bool()>& done) {
    for (int i = 0; i < kTries && !done(); ++i) EXPECT_FALSE(command(request).hasResult);
    return done();
  };
  ASSERT_TRUE(askUntil({"3", "42", "12"}, [] { return !lockCalls().isEmpty(); })) << techLog().toStdString();
  EXPECT_TRUE(testsupport::eventually(
      [&] { return userLog().contains("Power control. Action: 3, param: 42. IP: 127.0.0.1"); }));
  const QStringList locks = lockCalls();
  ASSERT_EQ(locks.size(), 1) << "the lock is called once, by the work process, before the reply";
  EXPECT_NE(locks.first().toLongLong(), qint64(fDaemon.processId())) << "the daemon never locks itself";

  const auto recorded = [](const QString& call) { return hosttest::recordedToolCalls().contains(call); };
  EXPECT_TRUE(askUntil({"6", "12"}, [&] { return recorded("/usr/bin/xset|dpms|force|off"); }));
  EXPECT_TRUE(askUntil({"7", "12"}, [&] { return recorded("/usr/bin/xset|dpms|force|on"); }));
  EXPECT_FALSE(command({"4", "12"}).hasResult);  // needs no session: the daemon runs it itself
  EXPECT_EQ(hosttest::recordedToolCalls(), (QStringList{"/usr/bin/xset|dpms|force|off", "/usr/bin/xset|dpms|force|on",
                                                        "/usr/bin/systemctl|suspend"}));
  EXPECT_EQ(lockCalls().size(), 1);
}

}  // namespace
