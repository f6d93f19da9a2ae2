#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QProcess>
#include <memory>
#include <pwd.h>
#include <unistd.h>

#include "platform/console_user.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"

using platform::ConsoleUser;

namespace {

const QString kStandIn = "/run/kelvane/console_user";
const QString kSeat = "/run/systemd/seats/seat0";
const QString kDisplays = "/tmp/.X11-unix";

// Builds an expected ordinary user; the third field is the loginWindow flag, left false here.
ConsoleUser user(const QString& name, quint32 uid) { return ConsoleUser{name, uid, false}; }

// Removes the sysroot's copy of the path; QFile::remove's result is ignored, so a file that is
// already gone is not an error.
void removeSysrootFile(const QString& path) { QFile::remove(platform::sysrootPath(path)); }

// A display socket bound by a process of another account, as anyone can make one in the display folder.
// Kept while the returned process runs.
std::unique_ptr<QProcess> strangerDisplaySocket(const QString& entry) {
  auto process = std::make_unique<QProcess>();
  // The other account can bind in the folder only once it is open to all; nullptr tells the caller
  // that setup failed.
  if (!testsupport::openSysrootFolderToAll(kDisplays)) return nullptr;
  testsupport::startAsStranger(*process, {"bind", platform::sysrootPath(kDisplays + "/" + entry)});
  // The helper answers "bound" once its socket exists; any other line means there is no socket,
  // and the caller's ASSERT stops the test.
  if (testsupport::readLineOf(*process) != "bound") return nullptr;
  return process;
}

// Prints a user as name, uid and login-window mark, so gtest failure messages are readable.
std::ostream& operator<<(std::ostream& out, const ConsoleUser& u) {
  return out << u.name.toStdString() << " uid " << u.uid << (u.loginWindow ? " (login window)" : "");
}

// Runs the event loop until the watcher reports `expected`.
bool waitForUser(platform::ConsoleUserWatcher& watcher, const ConsoleUser& expected) {
  // Ten seconds bounds the wait; WaitForMoreEvents blocks up to 20 ms per turn, so the loop does
  // not spin.
  QDeadlineTimer deadline(10000);
  while (!(watcher.current() == expected) && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  // Compared again after the loop, so a match reached in the last turn still counts even if the
  // deadline has passed.
  return watcher.current() == expected;
}

}  // namespace

namespace platform {
// gtest looks up PrintTo in the type's own namespace, so it has to live in platform and not in the
// anonymous namespace.
void PrintTo(const ConsoleUser& u, std::ostream* out) { *out << u; }
}  // namespace platform

TEST(ConsoleUser, NoSourceMeansTheLoginWindow) {
  const ConsoleUser none = platform::readConsoleUser();
  EXPECT_TRUE(none.loginWindow);
  EXPECT_EQ(none.name, "loginwindow");
  EXPECT_EQ(none.uid, 0u);
  // Ties the fallback to loginWindowUser(), so the two cannot drift apart.
  EXPECT_EQ(none, platform::loginWindowUser());
}

TEST(ConsoleUser, StandInFileContents) {
  struct Case {
    const char* what;
    QByteArray content;
    ConsoleUser expected;
  };
  const ConsoleUser loginWindow = platform::loginWindowUser();
  // Only the first five cases parse. Every other content falls back to the login window rather
  // than a partial user: text with junk, a uid past 32 bits (4294967296 is 2^32), extra words, an
  // unknown name, or a path or control character in the name.
  const Case kCases[] = {
      {"name and uid", "alice 1001", user("alice", 1001)},
      {"trailing newline and blanks", "  alice\t 1001 \n", user("alice", 1001)},
      {"uid from the account", "root", user("root", 0)},
      {"login window", "loginwindow", loginWindow},
      {"login window with uid", "loginwindow 88", ConsoleUser{"loginwindow", 88, true}},
      {"empty", "", loginWindow},
      {"uid not a number", "alice 10x1", loginWindow},
      {"negative uid", "alice -1", loginWindow},
      {"uid too large", "alice 4294967296", loginWindow},
      {"three words", "alice 1001 extra", loginWindow},
      {"unknown name without uid", "no_such_account_here", loginWindow},
      {"path in the name", "../../etc 1001", loginWindow},
      {"control character in the name", QByteArray("al\x01ice 1001"), loginWindow},
      {"oversized", QByteArray(5000, 'a') + " 1001", loginWindow},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same file, so nothing needs removing between cases.
    ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, c.content));
    EXPECT_EQ(platform::readConsoleUser(), c.expected);
  }
}

TEST(ConsoleUser, SourcesAnswerInOrder) {
  ASSERT_TRUE(testsupport::writeSysrootFile(kSeat, "# This is private data. Do not parse.\nIS_SEAT0=1\n"
                                                   "ACTIVE=c2\nACTIVE_UID=0\nSESSIONS=c2\nUIDS=0\n"));
  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "alice 1001\n"));

  EXPECT_EQ(platform::readConsoleUser(), user("alice", 1001));
  removeSysrootFile(kStandIn);
  EXPECT_EQ(platform::readConsoleUser(), user("root", 0));
  // A seat without an active session does not answer.
  ASSERT_TRUE(testsupport::writeSysrootFile(kSeat, "IS_SEAT0=1\nCAN_GRAPHICAL=1\n"));
  EXPECT_EQ(platform::readConsoleUser(), platform::loginWindowUser());
  removeSysrootFile(kSeat);
  EXPECT_EQ(platform::readConsoleUser(), platform::loginWindowUser());
}

// Any account can bind a display socket: its owner never becomes the console user, read at once or followed.
TEST(ConsoleUser, DisplaySocketOfAnotherAccountMakesNoConsoleUser) {
  // Skipped rather than failed, since startAsStranger has to switch to another account.
  if (::geteuid() != 0) GTEST_SKIP() << "running a process as another account needs root";
  platform::ConsoleUserWatcher watcher;
  int announcements = 0;
  QObject::connect(&watcher, &platform::ConsoleUserWatcher::consoleUserChanged, [&] { ++announcements; });
  const auto socket = strangerDisplaySocket("X0");
  ASSERT_TRUE(socket);
  EXPECT_EQ(platform::readConsoleUser(), platform::loginWindowUser());

  // With a seat that has no active session the display socket is still no source.
  ASSERT_TRUE(testsupport::writeSysrootFile(kSeat, "IS_SEAT0=1\nCAN_GRAPHICAL=1\n"));
  EXPECT_EQ(platform::readConsoleUser(), platform::loginWindowUser());
  // The watcher saw the folder change; a write it must report afterwards shows it looked and found no change.
  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "alice 1001\n"));
  ASSERT_TRUE(waitForUser(watcher, user("alice", 1001)));
  EXPECT_EQ(announcements, 1);
  // Closes the helper's input and waits up to ten seconds for it to finish before the test ends.
  socket->closeWriteChannel();
  socket->waitForFinished(10000);
}

TEST(ConsoleUser, WatcherFollowsTheStandInFile) {
  platform::ConsoleUserWatcher watcher;
  ConsoleUser announced;
  int announcements = 0;
  QObject::connect(&watcher, &platform::ConsoleUserWatcher::consoleUserChanged,
                   [&](const ConsoleUser& u) { announced = u, ++announcements; });
  // A fresh watcher starts at the login window, since no source exists yet.
  ASSERT_EQ(watcher.current(), platform::loginWindowUser());

  // Written into folders that do not exist yet.
  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "alice 1001\n"));
  // The watcher has to notice a file whose folders did not exist when it started.
  ASSERT_TRUE(waitForUser(watcher, user("alice", 1001)));
  EXPECT_EQ(announced, user("alice", 1001));

  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "bob 1002\n"));  // changed in place
  ASSERT_TRUE(waitForUser(watcher, user("bob", 1002)));
  EXPECT_EQ(announced, user("bob", 1002));

  // Replaced by a rename, as careful writers do.
  ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/console_user.new", "carol 1003\n"));
  // rename puts a new inode at the name, so a watch held only on the old file would miss the
  // change.
  ASSERT_EQ(::rename(QFile::encodeName(platform::sysrootPath("/run/kelvane/console_user.new")).constData(),
                     QFile::encodeName(platform::sysrootPath(kStandIn)).constData()),
            0);
  ASSERT_TRUE(waitForUser(watcher, user("carol", 1003)));

  removeSysrootFile(kStandIn);
  ASSERT_TRUE(waitForUser(watcher, platform::loginWindowUser()));
  EXPECT_EQ(announced, platform::loginWindowUser());

  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "alice 1001\n"));  // and back again
  ASSERT_TRUE(waitForUser(watcher, user("alice", 1001)));
  // At least five: alice, bob, carol, login window, alice again; more are allowed, since one write
  // may be reported twice.
  EXPECT_GE(announcements, 5);
}

TEST(ConsoleUser, WatcherFollowsTheSeat) {
  platform::ConsoleUserWatcher watcher;
  ConsoleUser announced;
  QObject::connect(&watcher, &platform::ConsoleUserWatcher::consoleUserChanged,
                   [&](const ConsoleUser& u) { announced = u; });

  // A seat file holding only ACTIVE_UID is enough for the seat to answer.
  ASSERT_TRUE(testsupport::writeSysrootFile(kSeat, "ACTIVE_UID=0\n"));
  ASSERT_TRUE(waitForUser(watcher, user("root", 0)));
  EXPECT_EQ(announced, user("root", 0));

  removeSysrootFile(kSeat);
  ASSERT_TRUE(waitForUser(watcher, platform::loginWindowUser()));
  EXPECT_EQ(announced, platform::loginWindowUser());
}
