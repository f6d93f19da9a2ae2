// The tray process (scripted panel) with this test as its host: title and quit messages, when the close of a
// host channel ends it, and the watch that ends it once neither the host nor the settings dialog runs.
#include <gtest/gtest.h>

#include <QLocalSocket>

#include "host/host_tray_module.h"
#include "platform/local_peer.h"
#include "transport/msg_transport.h"
#include "tests/host/tray_test_support.h"

using namespace traytest;

namespace {

bool trayListens(const QString& ipcId) {
  const QString path = TIpcChannel::prepareIpcName(TIpcManager::processIpcName(ipcId));
  return eventually([&] {
    quint32 owner = 0;
    return platform::localSocketFile(path, owner) == platform::LocalSocketFile::Socket;
  });
}

class TrayModule : public ::testing::Test {
 protected:
  // A running host, as far as the tray's watch can tell.
  TMutexOwner fHost{hostMutexName()};
  THostSide fSide;
};

TEST_F(TrayModule, TitleMessagesSetThePanelTitleAndQuitEndsTheTray) {
  TProgram tray(SCRIPTED_HOST, {"-tray", "-ipc", "101"});
  ASSERT_TRUE(trayListens("101"));
  TIpcChannel* channel = fSide.connectTo("101");
  THostSide::send(channel, 2, "abc");
  EXPECT_TRUE(eventually([] { return panelTitleIs("abc"); }));
  THostSide::send(channel, 2, "");
  EXPECT_TRUE(eventually([] { return panelTitleIs(""); }));
  // Codes the tray does not handle change nothing.
  THostSide::send(channel, 15, "ignored");
  THostSide::send(channel, 10);
  EXPECT_TRUE(tray.endsWith(0));
  EXPECT_EQ(panelTitle(), "");
}

TEST_F(TrayModule, AFrameAnnouncedOverTheTrayCapEndsThatConnectionBeforeItsBody) {
  TProgram tray(SCRIPTED_HOST, {"-tray", "-ipc", "105"});
  ASSERT_TRUE(trayListens("105"));
  QLocalSocket socket;
  socket.connectToServer(TIpcChannel::prepareIpcName(TIpcManager::processIpcName("105")));
  ASSERT_TRUE(socket.waitForConnected(30000));
  socket.write(QByteArray("\0\0\0\1", 4));
  ASSERT_TRUE(eventually([&] { return socket.bytesAvailable() >= 4 || socket.waitForReadyRead(100); }));
  socket.read(4);
  // The transport's ceiling announced, then its body until the tray closes the connection: it used to read all
  // 100 MiB before its frame was refused.
  socket.write(TMsgTransportThread::encodeFrameHeader(TMsgTransportThread::kMaxFrameBodyBytes));
  const QByteArray piece(64 * 1024, '\0');
  // The local socket reads ahead up to its 8 MiB bound whatever the transport wants; well past that (and the
  // kernel's buffers) only a reader of the body takes more.
  const qint64 kLimit = qint64(32) << 20;
  qint64 written = 0;
  while (written < kLimit && socket.state() == QLocalSocket::ConnectedState) {
    socket.write(piece);
    bool flushed = true;
    while (flushed && socket.bytesToWrite() > 0) flushed = socket.waitForBytesWritten(30000);
    if (!flushed) break;
    written += piece.size();
    socket.readAll();
  }
  EXPECT_LT(written, kLimit);
}

TEST_F(TrayModule, ADaemonTrayEndsWhenItsLastHostChannelCloses) {
  TProgram tray(SCRIPTED_HOST, {"-tray", "-ipc", "102"});
  ASSERT_TRUE(trayListens("102"));
  TIpcChannel* first = fSide.connectTo("102");
  THostSide::send(first, 2, "first");
  ASSERT_TRUE(eventually([] { return panelTitleIs("first"); }));
  TIpcChannel* second = fSide.connectTo("102");
  THostSide::send(second, 2, "second");
  ASSERT_TRUE(eventually([] { return panelTitleIs("second"); }));

  first->myTerminate();
  ASSERT_TRUE(eventually([&] { return fSide.fManager.getActiveChannelCount() == 1; }));
  // The remaining channel still reaches a running tray.
  THostSide::send(second, 2, "still here");
  EXPECT_TRUE(eventually([] { return panelTitleIs("still here"); }));
  EXPECT_TRUE(tray.running());

  second->myTerminate();
  EXPECT_TRUE(tray.endsWith(0));
}

TEST_F(TrayModule, AnAgentTrayOutlivesItsHostChannel) {
  TProgram tray(SCRIPTED_HOST, {"-tray", "-agent", "-ipc", "103"});
  ASSERT_TRUE(trayListens("103"));
  TIpcChannel* first = fSide.connectTo("103");
  THostSide::send(first, 2, "one");
  ASSERT_TRUE(eventually([] { return panelTitleIs("one"); }));
  first->myTerminate();
  ASSERT_TRUE(eventually([&] { return fSide.fManager.getActiveChannelCount() == 0; }));

  TIpcChannel* again = fSide.connectTo("103");
  THostSide::send(again, 2, "two");
  EXPECT_TRUE(eventually([] { return panelTitleIs("two"); }));
  EXPECT_TRUE(tray.running());
}

struct WatchCase {
  const char* name;
  bool agent;
  bool settingsDialog;  // the settings dialog keeps the tray, rather than the host
};
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

class TrayWatch : public ::testing::TestWithParam<WatchCase> {};

TEST_P(TrayWatch, TheTrayEndsOnceNeitherTheHostNorTheSettingsDialogRuns) {
  const WatchCase& c = GetParam();
  TMutexOwner keeper(c.settingsDialog ? userMutexName(TAppInstanceThread::Mutex_VYX_User_Config) : hostMutexName());
  QStringList args{"-tray", "-ipc", "104"};
  if (c.agent) args.insert(1, "-agent");
  TProgram tray(SCRIPTED_HOST, args);
  ASSERT_TRUE(trayListens("104"));
  // Three passes of the watch that would end it, with the keeper still there.
  QThread::msleep(3 * THostTrayModule::kInstanceCheckMs);
  ASSERT_TRUE(tray.running());
  keeper.release();
  EXPECT_TRUE(tray.endsWith(0));
}

INSTANTIATE_TEST_SUITE_P(Keepers, TrayWatch,
                         ::testing::Values(WatchCase{"DaemonTrayKeptByTheHost", false, false},
                                           WatchCase{"AgentTrayKeptByTheHost", true, false},
                                           WatchCase{"DaemonTrayKeptBySettings", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
