// A text message from the scripted viewer through the real daemon: the daemon has the user's session agent start
// a work process on the user's display, which opens the message window there; with the login window at the
// console the message is dropped and the technical log says so.
#include "tests/host/daemon_session_fixture.h"

namespace {

using daemontest::DaemonSessionEndToEnd;

TEST_F(DaemonSessionEndToEnd, AMessageOpensItsWindowOnTheConsoleUsersDisplay) {
  logon();
  const QString sender = "<i>Tess</i> & Co [*] %1";
  EXPECT_FALSE(command({"<b>hi</b> & bye,second line", sender, "16"}).hasResult);
  EXPECT_TRUE(userLog().contains("Text message. From: " + sender + ". IP: 127.0.0.1"));
  const QString title = "Message from " + sender;
  EXPECT_TRUE(hosttest::eventuallyHolds([&] { return windowTitles().contains(title); }))
      << windowTitles().join('|').toStdString();
  // The window outlives the request: it stays until the user closes it.
  EXPECT_TRUE(windowTitles().contains(title));

  ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/console_user", "loginwindow\n"));
  const QString dropped = "Text message: no active user session, message is not shown.";
  ASSERT_TRUE(hosttest::eventuallyHolds([&] {
    command({"again", "Ann", "16"});
    return techLog().contains(dropped);
  }));
  EXPECT_FALSE(windowTitles().contains("Message from Ann"));
}

}  // namespace
