// The real kelvane-host and the scripted viewer on loopback: a logon, then commands on command-channel
// connections proved with the session key.
#include "tests/host/test_cmd_e2e_fixture.h"

using cmdtest::CommandEndToEnd;
using viewer::TCommandReply;

TEST_F(CommandEndToEnd, EchoKeepAliveAndUnknownCommands) {
  startHost(0);
  logon();
  TCommandReply reply = command({"abc", "1"});
  EXPECT_TRUE(reply.hasResult);
  EXPECT_EQ(reply.strings, (QStringList{"abc", "1"}));
  reply = command({"5"});
  EXPECT_EQ(reply.strings, QStringList{"5"});
  reply = command({"7"});
  EXPECT_TRUE(reply.finished);
  EXPECT_FALSE(reply.hasResult);
  EXPECT_TRUE(userLog().contains(QStringLiteral("Command session started. IP: 127.0.0.1")));

  EXPECT_TRUE(closedSilentlyAfter(viewer::commandRequest(fKey, {"x", "abc"})));
  EXPECT_TRUE(closedSilentlyAfter(viewer::commandRequest(fKey, {"x", "0"})));
  EXPECT_TRUE(closedSilentlyAfter(hosttest::be32(0)));
  EXPECT_TRUE(closedSilentlyAfter(hosttest::be32((16 << 20) + 1)));
  EXPECT_TRUE(techLog().contains(QStringLiteral("request block of 16777217 bytes refused")));
  // The session outlives every refused request.
  EXPECT_EQ(command({"still", "1"}).strings, (QStringList{"still", "1"}));
}

TEST_F(CommandEndToEnd, PowerAndTextWhenAllowed) {
  startHost(0);
  logon();
  EXPECT_FALSE(command({"3", "12"}).hasResult);
  EXPECT_FALSE(command({"hello,there", "tester", "16"}).hasResult);
  const QString user = userLog();
  EXPECT_TRUE(user.contains(QStringLiteral("Power control. Action: 3, param: 0. IP: 127.0.0.1")));
  EXPECT_TRUE(user.contains(QStringLiteral("Text message. From: tester. IP: 127.0.0.1")));
  // No power or message service is built in yet: both are recorded, nothing more.
  const QString tech = techLog();
  EXPECT_TRUE(tech.contains(QStringLiteral("TPowerControl::perform: power actions are not available in this build; "
                                           "action 3, param 0 recorded, not performed")));
  EXPECT_TRUE(tech.contains(QStringLiteral("TTextMessage::perform: message windows are not available in this "
                                           "build; a text of 11 characters from \"tester\" was not shown")));
}

TEST_F(CommandEndToEnd, PowerAndTextWhenDisabled) {
  startHost(0x80 | 0x2000);
  logon();
  EXPECT_FALSE(command({"1", "12"}).hasResult);
  EXPECT_FALSE(command({"hello", "tester", "16"}).hasResult);
  const QString user = userLog();
  EXPECT_TRUE(user.contains(QStringLiteral("Power control denied (mode disabled: 1, right allowed: 1). IP: 127.0.0.1")));
  EXPECT_TRUE(user.contains(QStringLiteral("Text message denied (mode disabled: 1, right allowed: 1). IP: 127.0.0.1")));
  EXPECT_FALSE(user.contains(QStringLiteral("Power control. Action")));
  EXPECT_FALSE(techLog().contains(QStringLiteral("recorded, not performed")));
  EXPECT_FALSE(techLog().contains(QStringLiteral("was not shown")));
}
