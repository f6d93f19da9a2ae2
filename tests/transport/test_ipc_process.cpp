// Two processes talking through their IPC managers (the peer program plays the other one), including a server
// that starts late and peers that run as another user.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include "ipc_test_support.h"
#include "platform/sysroot.h"

using ipctest::makeMessage;
using ipctest::pumpUntil;
using ipctest::TManagerSide;

namespace {

constexpr quint32 kOtherUid = 65534;

// The peer program, directly or as another user through setpriv.
void startPeer(QProcess& process, const QStringList& arguments, bool asOtherUser = false) {
  process.setProcessChannelMode(QProcess::SeparateChannels);
  if (asOtherUser) {
    const QString id = QString::number(kOtherUid);
    process.start("setpriv", QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", IPC_PEER} + arguments);
  } else {
    process.start(IPC_PEER, arguments);
  }
}

// The peer's next line of output, while the test thread keeps serving its own side.
QString peerLine(QProcess& process) {
  QString line;
  pumpUntil([&] {
    process.waitForReadyRead(5);
    if (process.canReadLine()) {
      line = QString::fromUtf8(process.readLine()).trimmed();
      return true;
    }
    return process.state() == QProcess::NotRunning && !process.canReadLine();
  });
  return line;
}

int peerExit(QProcess& process) {
  pumpUntil([&] { return process.waitForFinished(5); });
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Lets another user reach the socket folder of this test's sysroot, as /tmp itself is for everyone.
bool openSocketFolderToAll() {
  const QByteArray root = QFile::encodeName(platform::sysroot());
  const QByteArray folder = QFile::encodeName(platform::sysrootPath("/tmp"));
  ::mkdir(folder.constData(), 0700);
  return ::chmod(root.constData(), 0711) == 0 && ::chmod(folder.constData(), 01777) == 0;
}

}  // namespace

TEST(IpcProcessTest, PeerProcessTalksToThisProcessBothWays) {
  TIpcServer server(nullptr);
  TManagerSide side(false, true);
  side.serve(server);
  ASSERT_TRUE(server.listen(TIpcChannel::prepareIpcName("two_processes")));

  QProcess peer;
  startPeer(peer, {"client", "two_processes", "5"});
  EXPECT_EQ(peerLine(peer), "echoed 5");
  EXPECT_EQ(peerExit(peer), 0);
  const auto got = side.received();
  ASSERT_EQ(got.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i].code, i + 1);
}

TEST(IpcProcessTest, ClientReachesAServerThatStartsThreeSecondsLater) {
  TManagerSide client(true);
  auto first = makeMessage(1, "m1");
  auto second = makeMessage(2, "m2");
  TIpcChannel* channel = client.startChannel(0, "late_server", -1, {first.get(), second.get()});
  ASSERT_NE(channel, nullptr);

  QThread::msleep(3000);
  QProcess peer;
  startPeer(peer, {"server", "late_server"});
  ASSERT_EQ(peerLine(peer), "listening");

  ASSERT_TRUE(pumpUntil([&] { return client.receivedCount() >= 2; }));
  const auto got = client.received();
  EXPECT_EQ(got[0].code, 1001);
  EXPECT_EQ(got[1].code, 1002);
  TMyMessage echo;
  ASSERT_TRUE(echo.unSerialize(got[1].data));
  EXPECT_EQ(echo.string_param, "echo:m2");

  peer.closeWriteChannel();
  EXPECT_EQ(peerExit(peer), 0);
}

TEST(IpcProcessTest, ListenerRefusesAPeerOfAnotherUserAndServesTheNext) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a peer as another user needs root";
  ASSERT_TRUE(openSocketFolderToAll());
  TIpcServer server(nullptr);
  TManagerSide side(false, true);
  side.serve(server);
  // In the shared folder, where every user reaches it (a user's own folder keeps others out before any check).
  const QString path = TIpcChannel::prepareIpcName("/tmp/other_user_client");
  ASSERT_TRUE(server.listen(path));
  // Reachable by every user, as the settings sockets are: only the credentials check stands in the way.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                              QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

  QProcess stranger;
  startPeer(stranger, {"client", "/tmp/other_user_client", "2"}, true);
  EXPECT_EQ(peerLine(stranger), "ended 0");
  EXPECT_EQ(peerExit(stranger), 1);
  EXPECT_EQ(side.receivedCount(), 0u);
  EXPECT_EQ(side.fProcessed.load(), 0);  // no channel was ever made for it

  QProcess own;
  startPeer(own, {"client", "/tmp/other_user_client", "2"});
  EXPECT_EQ(peerLine(own), "echoed 2");
  EXPECT_EQ(peerExit(own), 0);
  EXPECT_EQ(side.receivedCount(), 2u);
}

TEST(IpcProcessTest, ClientTalksToAnotherUsersServerOnlyWhenItExpectsThatUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a peer as another user needs root";
  ASSERT_TRUE(openSocketFolderToAll());
  QProcess peer;
  // In the shared folder, where the socket files of all users meet.
  startPeer(peer, {"server", "/tmp/other_user_server"}, true);
  ASSERT_EQ(peerLine(peer), "listening");

  TManagerSide client(true);
  auto hello = makeMessage(1, "hello");
  // Root or ourselves by default: a server of another user is not talked to.
  ASSERT_NE(client.startChannel(0, "/tmp/other_user_server", -1, {hello.get()}), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return client.fDisconnects.load() == 1; }));
  EXPECT_EQ(client.fProcessed.load(), 0);

  // The daemon reaching a user's tray names that user.
  ASSERT_NE(client.startChannel(0, "/tmp/other_user_server", kOtherUid, {hello.get()}), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return client.receivedCount() >= 1; }));
  EXPECT_EQ(client.received()[0].code, 1001);

  peer.closeWriteChannel();
  EXPECT_EQ(peerExit(peer), 0);
}
