// The IPC manager's conversation between two managers over a real local socket, its list of channels, the
// release of finished channels, and what a misbehaving peer does to it (nothing but end its own channel).
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "ipc_test_support.h"
#include "transport/app_instance.h"
#include "platform/local_peer.h"
#include "transport/msg_transport.h"

using ipctest::makeMessage;
using ipctest::pumpUntil;
using ipctest::TAcceptor;
using ipctest::TManagerSide;

namespace {

// A server-side manager serving `name`, answering every message.
struct TEchoServer {
  explicit TEchoServer(const QString& name) : server(nullptr) {
    side.serve(server);
    listening = server.listen(TIpcChannel::prepareIpcName(name));
  }
  ~TEchoServer() { server.close(); }
  TManagerSide side{false, true};
  TIpcServer server;
  bool listening = false;
};

QByteArray bigEndian32(qint32 v) {
  QByteArray bytes(4, '\0');
  qToBigEndian(v, bytes.data());
  return bytes;
}

QByteArray bigEndian64(qint64 v) {
  QByteArray bytes(8, '\0');
  qToBigEndian(v, bytes.data());
  return bytes;
}

// One good conversation, proving the server still serves after whatever happened before.
void expectOneEcho(const QString& name) {
  TManagerSide client(true);
  auto hello = makeMessage(5, "still there");
  TIpcChannel* channel = client.startChannel(0, name, -1, {hello.get()});
  ASSERT_NE(channel, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return client.receivedCount() >= 1; }));
  const auto got = client.received();
  EXPECT_EQ(got[0].code, 1005);
}

}  // namespace

TEST(IpcManagerTest, ConversationCarriesMessagesBothWaysInOrder) {
  TEchoServer server("both_ways");
  ASSERT_TRUE(server.listening);
  TManagerSide client(true);

  // Queued before the channel starts: they leave in order once the conversation runs.
  std::vector<std::unique_ptr<TMyMessage>> messages;
  std::vector<TMyMessage*> queued;
  for (int i = 1; i <= 3; ++i) {
    messages.push_back(makeMessage(i, QString("m%1").arg(i)));
    queued.push_back(messages.back().get());
  }
  TIpcChannel* channel = client.startChannel(0, "both_ways", -1, queued);
  ASSERT_NE(channel, nullptr);
  auto fourth = makeMessage(4, "m4");
  channel->sendMsg(fourth.get());

  ASSERT_TRUE(pumpUntil([&] { return client.receivedCount() >= 4; }));
  const auto atServer = server.side.received();
  ASSERT_EQ(atServer.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(atServer[i].code, i + 1);
    // The record's payload is the message serialized whole.
    QByteArray expected;
    TMyMessage* sent = i < 3 ? queued[i] : fourth.get();
    sent->serialize(expected);
    EXPECT_EQ(atServer[i].data, expected);
  }
  const auto atClient = client.received();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    TMyMessage echo;
    ASSERT_TRUE(echo.unSerialize(atClient[i].data));
    EXPECT_EQ(atClient[i].code, 1001 + i);
    EXPECT_EQ(echo.string_param, QString("echo:m%1").arg(i + 1));
    EXPECT_EQ(atClient[i].channel, channel);
  }

  // The server's side may speak first too.
  auto notice = makeMessage(77, "from the server");
  server.side.fManager.sendMsg(notice.get());
  ASSERT_TRUE(pumpUntil([&] { return client.receivedCount() >= 5; }));
  EXPECT_EQ(client.received()[4].code, 77);
}

TEST(IpcManagerTest, BroadcastReachesEveryListedChannel) {
  TManagerSide idle(false);
  auto none = makeMessage(1, "nobody");
  idle.fManager.sendMsg(none.get());  // no channels: nothing happens
  EXPECT_EQ(idle.fManager.getActiveChannelCount(), 0);

  TEchoServer server("broadcast");
  ASSERT_TRUE(server.listening);
  TManagerSide a(true);
  TManagerSide b(true);
  auto hello = makeMessage(1, "hello");
  ASSERT_NE(a.startChannel(0, "broadcast", -1, {hello.get()}), nullptr);
  ASSERT_NE(b.startChannel(0, "broadcast", -1, {hello.get()}), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return a.receivedCount() >= 1 && b.receivedCount() >= 1; }));
  EXPECT_EQ(server.side.fManager.getActiveChannelCount(), 2);

  auto all = makeMessage(42, "to all");
  server.side.fManager.sendMsg(all.get());
  ASSERT_TRUE(pumpUntil([&] { return a.receivedCount() >= 2 && b.receivedCount() >= 2; }));
  EXPECT_EQ(a.received()[1].code, 42);
  EXPECT_EQ(b.received()[1].code, 42);
}

TEST(IpcManagerTest, ListAddsOnceAndClosesForGood) {
  TIpcManager manager;
  EXPECT_FALSE(manager.addChannel(nullptr));
  EXPECT_FALSE(manager.removeChannel(nullptr));
  manager.closeAllChannelsAndWait();  // empty: returns at once
  TIpcManager other;
  auto* channel = new TIpcChannel(0, "never_started");
  EXPECT_TRUE(other.addChannel(channel));
  EXPECT_FALSE(other.addChannel(channel));
  EXPECT_EQ(other.getActiveChannelCount(), 1);
  EXPECT_TRUE(other.removeChannel(channel));
  EXPECT_FALSE(other.removeChannel(channel));
  EXPECT_EQ(other.getActiveChannelCount(), 0);

  other.closeAllChannelsAndWait();
  auto* late = new TIpcChannel(0, "late");
  EXPECT_FALSE(other.addChannel(late));
  delete late;
  // `channel` was added once, so the manager frees it.
}

TEST(IpcManagerTest, CloseAllEndsLiveConversations) {
  TEchoServer server("close_all");
  ASSERT_TRUE(server.listening);
  TManagerSide client(true);
  auto hello = makeMessage(1, "hello");
  ASSERT_NE(client.startChannel(0, "close_all", -1, {hello.get()}), nullptr);
  ASSERT_NE(client.startChannel(0, "close_all", -1, {hello.get()}), nullptr);
  ASSERT_TRUE(pumpUntil([&] { return client.receivedCount() >= 2; }));

  server.side.fManager.closeAllChannelsAndWait();
  EXPECT_EQ(server.side.fManager.getActiveChannelCount(), 0);
  EXPECT_EQ(server.side.fDisconnects.load(), 2);
  // The other side sees its conversations end as well.
  ASSERT_TRUE(pumpUntil([&] { return client.fManager.getActiveChannelCount() == 0; }));
  EXPECT_EQ(client.fDisconnects.load(), 2);
}

// A channel whose peer never listens keeps connecting for its socket's whole budget (10 s); closing the
// channels ends that at once, whether nothing is at the name or a socket file nobody listens on.
TEST(IpcManagerTest, CloseAllEndsAChannelStillConnecting) {
  // Far below the connect budget, and generous for a busy machine.
  constexpr qint64 kPromptCloseMs = 5000;
  struct Case {
    const char* name;
    bool staleFile;
  };
  const Case kCases[] = {{"nothing_listens_here", false}, {"stale_socket_file", true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString path = TIpcChannel::prepareIpcName(c.name);
    int stale = -1;
    if (c.staleFile) {
      ASSERT_FALSE(TRoleLock::folder().isEmpty());
      stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(stale, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      const QByteArray native = QFile::encodeName(path);
      ASSERT_LT(size_t(native.size()), sizeof(address.sun_path));
      std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
      // Bound but never listening: every connect is refused, as a server that died left it.
      ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    TManagerSide client(true);
    TIpcChannel* channel = client.startChannel(0, c.name);
    ASSERT_NE(channel, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return channel->isRunning(); }));

    QElapsedTimer closing;
    closing.start();
    client.fManager.closeAllChannelsAndWait();
    EXPECT_LT(closing.elapsed(), kPromptCloseMs);
    EXPECT_EQ(client.fManager.getActiveChannelCount(), 0);
    EXPECT_EQ(client.fProcessed.load(), 0);
    EXPECT_EQ(client.fDisconnects.load(), 1);
    if (stale >= 0) ::close(stale);
    QFile::remove(path);
  }
}

TEST(IpcManagerTest, ClientGivenTheWrongHandshakeEndsWithoutSending) {
  TAcceptor acceptor("wrong_reply");
  ASSERT_TRUE(acceptor.listen());
  TManagerSide client(true);
  auto queued = makeMessage(9, "never sent");
  TIpcChannel* channel = client.startChannel(0, "wrong_reply", -1, {queued.get()});
  ASSERT_NE(channel, nullptr);
  std::unique_ptr<TIpcSocket> peer = acceptor.accept();
  ASSERT_TRUE(peer);
  int word = 0;
  ASSERT_TRUE(peer->readInt32(word, true));
  EXPECT_EQ(word, 1);
  ASSERT_TRUE(peer->writeInt32(2, true));

  ASSERT_TRUE(pumpUntil([&] { return client.fDisconnects.load() == 1; }));
  EXPECT_EQ(client.fManager.getActiveChannelCount(), 0);
  EXPECT_EQ(client.receivedCount(), 0u);
  // Nothing followed the handshake: the queued message was never sent.
  EXPECT_FALSE(peer->checkForDataOnSource(0));
}

// What a peer may send after its handshake; every row must end only that peer's channel.
TEST(IpcManagerTest, MisbehavingPeerEndsOnlyItsOwnChannel) {
  struct Case {
    const char* name;
    qint32 handshake;
    QByteArray afterHandshake;
    bool peerLeaves;  // the peer closes after sending; otherwise it stays connected
  };
  QByteArray undecodable = bigEndian64(16) + QByteArray(16, 'x');
  const Case cases[] = {
      {"wrong handshake value", 2, {}, false},
      {"leaves mid-frame", 1, bigEndian64(100) + QByteArray(10, 'x'), true},
      {"leaves mid-header", 1, bigEndian64(100).left(3), true},
      {"frame above the cap", 1, bigEndian64(TMsgTransportThread::kMaxFrameBodyBytes + 1), false},
      {"frame that does not decompress", 1, undecodable, false},
  };
  TEchoServer server("misbehaving");
  ASSERT_TRUE(server.listening);
  const QString path = TIpcChannel::prepareIpcName("misbehaving");
  int ended = 0;
  size_t answered = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto peer = ipctest::startClient(path, 60000);
    ASSERT_TRUE(pumpUntil([&] { return peer->connected(); }));
    ASSERT_TRUE(peer->writeData(bigEndian32(c.handshake) + c.afterHandshake));
    if (c.peerLeaves) peer.reset();

    ++ended;
    ASSERT_TRUE(pumpUntil([&] { return server.side.fDisconnects.load() == ended; }));
    EXPECT_EQ(server.side.fManager.getActiveChannelCount(), 0);
    EXPECT_EQ(server.side.receivedCount(), answered);  // nothing of the bad peer reached the handler
    if (peer) {
      // The server ended the connection itself.
      EXPECT_TRUE(peer->wait(30000));
    }
    expectOneEcho("misbehaving");
    ++ended;  // that good conversation ends too once its client goes
    ASSERT_TRUE(pumpUntil([&] { return server.side.fDisconnects.load() == ended; }));
    EXPECT_EQ(server.side.receivedCount(), ++answered);
  }
}

TEST(IpcManagerTest, ThousandShortConversationsLeaveNothingBehind) {
  TEchoServer server("many");
  ASSERT_TRUE(server.listening);
  TManagerSide client(true);
  // Each conversation: one message out, its echo back, then the client hangs up.
  client.onMessage = [](TIpcChannel& channel, int, QByteArray&) { channel.myTerminate(); };

  const int baseThreads = ipctest::threadCount();
  const int baseChannels = TIpcChannel::instanceCount();
  constexpr int kConversations = 1000;
  constexpr int kAtOnce = 25;
  auto hello = makeMessage(3, "short");
  for (int done = 0; done < kConversations; done += kAtOnce) {
    for (int i = 0; i < kAtOnce; ++i) ASSERT_NE(client.startChannel(0, "many", -1, {hello.get()}), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return client.fDisconnects.load() == done + kAtOnce; }, 120000));
  }
  ASSERT_TRUE(pumpUntil([&] { return server.side.fDisconnects.load() == kConversations; }, 120000));
  EXPECT_EQ(client.receivedCount(), size_t(kConversations));
  EXPECT_EQ(server.side.receivedCount(), size_t(kConversations));
  EXPECT_EQ(client.fManager.getActiveChannelCount(), 0);
  EXPECT_EQ(server.side.fManager.getActiveChannelCount(), 0);

  // Finished channels are freed on the managers' thread as they end.
  EXPECT_TRUE(pumpUntil([&] { return TIpcChannel::instanceCount() == baseChannels; }));
  EXPECT_EQ(TIpcChannel::instanceCount(), baseChannels);
  EXPECT_TRUE(pumpUntil([&] { return ipctest::threadCount() <= baseThreads; }));
  EXPECT_LE(ipctest::threadCount(), baseThreads);
}

TEST(IpcNamesTest, EveryRoleNameIsBuiltFromItsParts) {
  struct Case {
    const char* name;
    QString actual;
    QString expected;
  };
  const Case cases[] = {
      {"tray or work process", TIpcManager::processIpcName("4711"), "zoq_ipc_4711"},
      {"daemon's settings server", TIpcManager::hostSettingsIpcName(), "vyx_ipc_host_"},
      {"agent's settings server", TIpcManager::userAgentSettingsIpcName("ann lee"), "vyx_ipc_user_agent_annlee"},
      {"settings dialog's server", TIpcManager::configSettingsIpcName("ann"), "vyx_ipc_config_settings_ann"},
      {"session agent", TIpcManager::sessionAgentIpcName("ann lee"), "zoq_ipc_user_agent_annlee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, c.expected);
  }
}

namespace {

// Times the threads of this process other than the calling (main) one went to sleep of their own accord: each
// is a wake-up later. Threads that ended meanwhile are not counted.
qint64 otherThreadsSleeps() {
  qint64 total = 0;
  const QString self = QString::number(::getpid());
  for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (tid == self) continue;
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(tid));
    if (!status.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("voluntary_ctxt_switches:")) total += line.mid(24).trimmed().toLongLong();
    }
  }
  return total;
}

}  // namespace

TEST(IpcManagerTest, AnIdleConversationSleepsUntilItHasWork) {
  TEchoServer server("idle_sleeps");
  ASSERT_TRUE(server.listening);
  TManagerSide client(true);
  TIpcChannel* channel = client.startChannel(0, "idle_sleeps", -1, {});
  ASSERT_NE(channel, nullptr);
  auto first = makeMessage(1, "first");
  channel->sendMsg(first.get());
  ASSERT_TRUE(pumpUntil([&] { return client.receivedCount() >= 1; }));

  // Both ends' conversations, transports and sockets, idle: only the keep-alive frames every 2.2 s each way
  // wake anybody (a few threads each). Looking every 100 ms, as they once did, costs over 40 wake-ups a second
  // at each end.
  constexpr int kWindowMs = 4000;
  constexpr qint64 kMostSleeps = 60;
  const qint64 before = otherThreadsSleeps();
  QThread::msleep(kWindowMs);
  const qint64 sleeps = otherThreadsSleeps() - before;
  EXPECT_LT(sleeps, kMostSleeps);

  // And work still wakes it at once: a message queued now is answered.
  auto second = makeMessage(2, "second");
  channel->sendMsg(second.get());
  ASSERT_TRUE(pumpUntil([&] { return client.receivedCount() >= 2; }));
  EXPECT_EQ(client.received()[1].code, 1002);
}
