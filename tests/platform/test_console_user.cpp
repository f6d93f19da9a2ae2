#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <cstring>
#include <optional>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/console_user.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"

using platform::ConsoleUser;

namespace {

const QString kStandIn = "/run/kelvane/console_user";
const QString kSeat = "/run/systemd/seats/seat0";
const QString kDisplays = "/tmp/.X11-unix";

QString ownName() {
  const passwd* entry = ::getpwuid(::geteuid());
  return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

ConsoleUser user(const QString& name, quint32 uid) { return ConsoleUser{name, uid, false}; }

void removeSysrootFile(const QString& path) { QFile::remove(platform::sysrootPath(path)); }

// A listening-style socket file, as an X server leaves in the display folder.
bool makeDisplaySocket(const QString& entry, std::optional<uid_t> owner = {}) {
  const QString path = platform::sysrootPath(kDisplays + "/" + entry);
  QDir().mkpath(QFileInfo(path).path());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray local = QFile::encodeName(path);
  if (fd < 0 || size_t(local.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, local.constData(), size_t(local.size()));
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound && (!owner || ::lchown(local.constData(), *owner, gid_t(-1)) == 0);
}

std::ostream& operator<<(std::ostream& out, const ConsoleUser& u) {
  return out << u.name.toStdString() << " uid " << u.uid << (u.loginWindow ? " (login window)" : "");
}

// Runs the event loop until the watcher reports `expected`.
bool waitForUser(platform::ConsoleUserWatcher& watcher, const ConsoleUser& expected) {
  QDeadlineTimer deadline(10000);
  while (!(watcher.current() == expected) && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  }
  return watcher.current() == expected;
}

}  // namespace

namespace platform {
void PrintTo(const ConsoleUser& u, std::ostream* out) { *out << u; }
}  // namespace platform

TEST(ConsoleUser, NoSourceMeansTheLoginWindow) {
  const ConsoleUser none = platform::readConsoleUser();
  EXPECT_TRUE(none.loginWindow);
  EXPECT_EQ(none.name, "loginwindow");
  EXPECT_EQ(none.uid, 0u);
  EXPECT_EQ(none, platform::loginWindowUser());
}

TEST(ConsoleUser, StandInFileContents) {
  struct Case {
    const char* what;
    QByteArray content;
    ConsoleUser expected;
  };
  const ConsoleUser loginWindow = platform::loginWindowUser();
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
    ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, c.content));
    EXPECT_EQ(platform::readConsoleUser(), c.expected);
  }
}

TEST(ConsoleUser, SourcesAnswerInOrder) {
  ASSERT_TRUE(makeDisplaySocket("X0"));
  const ConsoleUser displayOwner = user(ownName(), ::geteuid());
  ASSERT_TRUE(testsupport::writeSysrootFile(kSeat, "# This is private data. Do not parse.\nIS_SEAT0=1\n"
                                                   "ACTIVE=c2\nACTIVE_UID=0\nSESSIONS=c2\nUIDS=0\n"));
  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "alice 1001\n"));

  EXPECT_EQ(platform::readConsoleUser(), user("alice", 1001));
  removeSysrootFile(kStandIn);
  EXPECT_EQ(platform::readConsoleUser(), user("root", 0));
  // A seat without an active session does not answer.
  ASSERT_TRUE(testsupport::writeSysrootFile(kSeat, "IS_SEAT0=1\nCAN_GRAPHICAL=1\n"));
  EXPECT_EQ(platform::readConsoleUser(), displayOwner);
  removeSysrootFile(kSeat);
  EXPECT_EQ(platform::readConsoleUser(), displayOwner);
  removeSysrootFile(kDisplays + "/X0");
  EXPECT_EQ(platform::readConsoleUser(), platform::loginWindowUser());
}

TEST(ConsoleUser, LowestDisplaySocketDecides) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the sockets different owners";
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  // Display 9 is lower than 10 although "X10" sorts first; "X1" is no socket and "X2-lock"/"Xa" are no displays.
  ASSERT_TRUE(makeDisplaySocket("X10", 0));
  ASSERT_TRUE(makeDisplaySocket("X9", nobody->pw_uid));
  ASSERT_TRUE(makeDisplaySocket("X2-lock", 0));
  ASSERT_TRUE(makeDisplaySocket("Xa", 0));
  ASSERT_TRUE(testsupport::writeSysrootFile(kDisplays + "/X1", "not a socket"));
  EXPECT_EQ(platform::readConsoleUser(), user("nobody", nobody->pw_uid));
}

TEST(ConsoleUser, WatcherFollowsTheStandInFile) {
  platform::ConsoleUserWatcher watcher;
  ConsoleUser announced;
  int announcements = 0;
  QObject::connect(&watcher, &platform::ConsoleUserWatcher::consoleUserChanged,
                   [&](const ConsoleUser& u) { announced = u, ++announcements; });
  ASSERT_EQ(watcher.current(), platform::loginWindowUser());

  // Written into folders that do not exist yet.
  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "alice 1001\n"));
  ASSERT_TRUE(waitForUser(watcher, user("alice", 1001)));
  EXPECT_EQ(announced, user("alice", 1001));

  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "bob 1002\n"));  // changed in place
  ASSERT_TRUE(waitForUser(watcher, user("bob", 1002)));
  EXPECT_EQ(announced, user("bob", 1002));

  // Replaced by a rename, as careful writers do.
  ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/console_user.new", "carol 1003\n"));
  ASSERT_EQ(::rename(QFile::encodeName(platform::sysrootPath("/run/kelvane/console_user.new")).constData(),
                     QFile::encodeName(platform::sysrootPath(kStandIn)).constData()),
            0);
  ASSERT_TRUE(waitForUser(watcher, user("carol", 1003)));

  removeSysrootFile(kStandIn);
  ASSERT_TRUE(waitForUser(watcher, platform::loginWindowUser()));
  EXPECT_EQ(announced, platform::loginWindowUser());

  ASSERT_TRUE(testsupport::writeSysrootFile(kStandIn, "alice 1001\n"));  // and back again
  ASSERT_TRUE(waitForUser(watcher, user("alice", 1001)));
  EXPECT_GE(announcements, 5);
}

TEST(ConsoleUser, WatcherFollowsDisplaySocketsAndTheSeat) {
  platform::ConsoleUserWatcher watcher;
  ConsoleUser announced;
  QObject::connect(&watcher, &platform::ConsoleUserWatcher::consoleUserChanged,
                   [&](const ConsoleUser& u) { announced = u; });

  // As root the socket goes to "nobody", so that the seat's answer (root) is a change.
  const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
  const ConsoleUser displayOwner = nobody ? user("nobody", nobody->pw_uid) : user(ownName(), ::geteuid());
  ASSERT_TRUE(makeDisplaySocket("X0", nobody ? std::optional<uid_t>(nobody->pw_uid) : std::nullopt));
  ASSERT_TRUE(waitForUser(watcher, displayOwner));
  EXPECT_EQ(announced, displayOwner);

  ASSERT_TRUE(testsupport::writeSysrootFile(kSeat, "ACTIVE_UID=0\n"));
  if (displayOwner.uid != 0) {
    ASSERT_TRUE(waitForUser(watcher, user("root", 0)));
    EXPECT_EQ(announced, user("root", 0));
  }

  removeSysrootFile(kSeat);
  removeSysrootFile(kDisplays + "/X0");
  ASSERT_TRUE(waitForUser(watcher, platform::loginWindowUser()));
  EXPECT_EQ(announced, platform::loginWindowUser());
}
