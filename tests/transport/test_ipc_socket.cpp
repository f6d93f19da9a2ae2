// Local socket threads and the IPC server: the blocking byte stream over a real local connection, the
// asynchronous face, connection attempts, and the checks on who is at the other end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "ipc_test_support.h"
#include "tests/common/test_support.h"
#include "platform/local_peer.h"
#include "foundation/global_const.h"
#include "platform/sysroot.h"

using ipctest::TAcceptor;

namespace {

struct TPair {
  std::unique_ptr<TAcceptor> acceptor;
  std::unique_ptr<TIpcSocket> client;
  std::unique_ptr<TIpcSocket> server;
};

TPair connectedPair(const QString& name, int clientReadTimeoutMs = 4000) {
  TPair pair;
  pair.acceptor = std::make_unique<TAcceptor>(name);
  if (!pair.acceptor->listen()) return pair;
  pair.client = ipctest::startClient(pair.acceptor->fPath, clientReadTimeoutMs);
  pair.server = pair.acceptor->accept();
  if (pair.client && !pair.client->waitConnected(10000)) pair.client.reset();
  return pair;
}

}  // namespace

TEST(IpcSocketTest, ReadsExactlyTheCountAskedAndKeepsTheRest) {
  TPair pair = connectedPair("exact");
  ASSERT_TRUE(pair.client && pair.server);

  QByteArray empty("x");
  EXPECT_TRUE(pair.client->readData(0, empty));
  EXPECT_TRUE(empty.isEmpty());

  QByteArray first;
  bool ok = false;
  std::thread reader([&] { ok = pair.client->readData(8, first); });
  ASSERT_TRUE(pair.server->writeData("abcde"));
  QThread::msleep(50);  // the reader is waiting with 5 of its 8 bytes
  ASSERT_TRUE(pair.server->writeData("fghi"));
  reader.join();
  EXPECT_TRUE(ok);
  EXPECT_EQ(first, QByteArray("abcdefgh"));

  QByteArray rest;
  EXPECT_TRUE(pair.client->readData(1, rest));
  EXPECT_EQ(rest, QByteArray("i"));
}

TEST(IpcSocketTest, KeepsBytesOfManyNotificationsInOrder) {
  TPair pair = connectedPair("order");
  ASSERT_TRUE(pair.client && pair.server);
  QByteArray expected;
  for (int i = 0; i < 200; ++i) {
    const QByteArray chunk = QByteArray::number(i) + ',';
    expected += chunk;
    ASSERT_TRUE(pair.server->writeData(chunk));
    if (i % 50 == 0) QThread::msleep(5);
  }
  QByteArray got;
  ASSERT_TRUE(pair.client->readData(expected.size(), got));
  EXPECT_EQ(got, expected);
  // Both directions carry the same way.
  ASSERT_TRUE(pair.client->writeInt32(70884, true));
  int v = 0;
  ASSERT_TRUE(pair.server->readInt32(v, true));
  EXPECT_EQ(v, 70884);
}

TEST(IpcSocketTest, SilentPeerEndsTheReadAndTheSocket) {
  TPair pair = connectedPair("silent", 300);
  ASSERT_TRUE(pair.client && pair.server);
  ASSERT_TRUE(pair.server->writeData("12345"));
  QByteArray out;
  EXPECT_FALSE(pair.client->readData(8, out));
  // The time-out ended the connection: nothing more goes through it, and its thread ends.
  EXPECT_FALSE(pair.client->writeData("late"));
  EXPECT_FALSE(pair.client->readData(1, out));
  EXPECT_TRUE(pair.client->wait(10000));
  EXPECT_FALSE(pair.client->connected());
}

TEST(IpcSocketTest, PeerThatLeavesIsSeenAtOnceAndItsLastBytesStayReadable) {
  // A read time-out far beyond the test's run: only noticing the close can end these reads.
  TPair pair = connectedPair("leaves", 600000);
  ASSERT_TRUE(pair.client && pair.server);
  ASSERT_TRUE(pair.server->writeData("last"));
  QThread::msleep(50);
  pair.server.reset();

  QByteArray out;
  ASSERT_TRUE(pair.client->readData(4, out));
  EXPECT_EQ(out, QByteArray("last"));
  EXPECT_FALSE(pair.client->readData(1, out));
  EXPECT_FALSE(pair.client->checkForDataOnSource(0));
  EXPECT_TRUE(pair.client->wait(10000));
  EXPECT_FALSE(pair.client->connected());
}

TEST(IpcSocketTest, WritesAreRefusedUnlessConnected) {
  TIpcSocket unstarted;
  EXPECT_FALSE(unstarted.writeData("x"));
  QByteArray out;
  EXPECT_FALSE(unstarted.readData(1, out));
  EXPECT_FALSE(unstarted.waitConnected(100));

  TPair pair = connectedPair("refuse");
  ASSERT_TRUE(pair.client && pair.server);
  EXPECT_TRUE(pair.client->writeData("x"));
  pair.client->myTerminate();
  EXPECT_FALSE(pair.client->writeData("x"));
  EXPECT_FALSE(pair.client->readData(1, out));
  EXPECT_TRUE(pair.client->wait(10000));
}

// A handler that writes its last reply and ends the socket at once (or drops it) must not lose the reply: bytes
// queued before the end go out before the socket's thread quits. Repeated, because the loss depended on which
// of the two the socket's thread saw first.
TEST(IpcSocketTest, WritesQueuedBeforeTheEndStillReachThePeer) {
  struct Case {
    const char* name;
    bool destroy;  // the owner drops the socket instead of terminating it
  };
  const Case kCases[] = {{"terminated", false}, {"destroyed", true}};
  const QByteArray payload(256 * 1024, 'p');  // more than one write of the socket takes
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    for (int round = 0; round < 20; ++round) {
      SCOPED_TRACE(round);
      TPair pair = connectedPair(QStringLiteral("last%1").arg(round), 10000);
      ASSERT_TRUE(pair.client && pair.server);
      const QByteArray reply = QByteArray::number(round) + payload;
      ASSERT_TRUE(pair.server->writeInt32(int(reply.size()), true));
      ASSERT_TRUE(pair.server->writeData(reply));
      if (c.destroy) {
        pair.server.reset();
      } else {
        pair.server->myTerminate();
      }
      int size = 0;
      ASSERT_TRUE(pair.client->readInt32(size, true));
      QByteArray got;
      ASSERT_TRUE(pair.client->readData(size, got));
      EXPECT_EQ(got, reply);
    }
  }
}

namespace {

constexpr qint64 kBlockBytes = qint64(1) << 20;

// Block i of a long stream: its bytes name it, so a lost, doubled or swapped block shows.
QByteArray block(int i) {
  QByteArray bytes(kBlockBytes, char('a' + i % 26));
  const QByteArray label = QByteArray::number(i) + ':';
  bytes.replace(0, label.size(), label);
  return bytes;
}

// Everything one connection may hold between a writer and a reader that takes nothing: the writer's queue, the
// reader's buffer and its socket's own, the kernel's buffers of the pair (a few hundred KiB) and one block.
constexpr qint64 kHeldAtMost = TMySocketBase::kMaxQueuedWriteBytes + TMySocketBase::kMaxBufferedReadBytes +
                               TIpcSocket::kSocketReadBufferBytes + 4 * kBlockBytes;

}  // namespace

// A peer whose reader stops: the writer is held to what the connection may hold (before, every write was taken at
// once and piled up in the reader's buffer), and a peer that never drains ends the connection at the write
// time-out.
TEST(IpcSocketTest, PeerThatStopsReadingHoldsTheWriterToTheBound) {
  TPair pair = connectedPair("stalled", 600000);
  ASSERT_TRUE(pair.client && pair.server);
  pair.server->fWriteTimeoutMs = 1500;
  constexpr int kBlocks = 96;  // far beyond what the connection may hold
  std::atomic<int> accepted{0};
  std::atomic<bool> done{false};
  std::thread writer([&] {
    for (int i = 0; i < kBlocks && pair.server->writeData(block(i)); ++i) accepted.fetch_add(1);
    done.store(true);
  });
  ASSERT_TRUE(testsupport::eventually([&] { return done.load(); }, 120000));
  writer.join();
  EXPECT_LT(accepted.load(), kBlocks);
  EXPECT_LE(accepted.load() * kBlockBytes, kHeldAtMost);
  EXPECT_LE(pair.client->bufferedReadBytes(), TMySocketBase::kMaxBufferedReadBytes + TIpcSocket::kSocketReadBufferBytes);
  EXPECT_LE(pair.server->queuedWriteBytes(), TMySocketBase::kMaxQueuedWriteBytes + kBlockBytes);
  // The write that found no room for the whole time-out ended the connection.
  EXPECT_FALSE(pair.server->writeData("late"));
  EXPECT_TRUE(pair.server->wait(30000));
}

// A connection whose reader holds little (a settings server's, sized to its frame cap): once its peer's writes
// back up, what waits unread in it stays within that bound and the socket's read-ahead, not the 8 MiB a screen
// frame's connection may hold; reads of any count, larger than the bound too, still get every byte in order.
TEST(IpcSocketTest, ALoweredReadBoundHoldsTheReaderToItAndReadsOfAnySizeGoOn) {
  struct Case {
    const char* name;
    qint64 bound;
    qint64 readBytes;
  };
  const Case kCases[] = {
      {"small reads", qint64(256) << 10, 4096 + 1},
      {"reads larger than the bound", qint64(256) << 10, kBlockBytes + 3},
      {"a bound of one block", kBlockBytes, 7 * 1024 + 5},
  };
  constexpr int kBlocks = 24;  // well beyond the writer's queue and the reader's bound together
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto acceptor = std::make_unique<TAcceptor>(QStringLiteral("bound_%1").arg(&c - kCases));
    ASSERT_TRUE(acceptor->listen());
    std::unique_ptr<TIpcSocket> writerEnd = ipctest::startClient(acceptor->fPath, 60000);
    std::unique_ptr<TIpcSocket> readerEnd = acceptor->accept(c.bound);
    ASSERT_TRUE(writerEnd && readerEnd && writerEnd->waitConnected(10000));
    writerEnd->fWriteTimeoutMs = 120000;  // the reader starts late on purpose; no stall, however loaded the machine
    std::atomic<int> accepted{0};
    std::thread writer([&] {
      for (int i = 0; i < kBlocks && writerEnd->writeData(block(i)); ++i) accepted.fetch_add(1);
    });
    // The writer's queue fills only once the reader's side has stopped taking bytes.
    ASSERT_TRUE(testsupport::eventually([&] {
      return writerEnd->queuedWriteBytes() >= TMySocketBase::kMaxQueuedWriteBytes &&
             readerEnd->bufferedReadBytes() > 0;
    }, 120000));
    EXPECT_LE(readerEnd->bufferedReadBytes(), c.bound);
    const qint64 total = kBlocks * kBlockBytes;
    QByteArray got;
    while (got.size() < total) {
      QByteArray part;
      ASSERT_TRUE(readerEnd->readData(std::min(c.readBytes, total - got.size()), part)) << "at " << got.size();
      got += part;
      // A reader that wants no more than the bound never finds more held.
      if (c.readBytes <= c.bound) {
        ASSERT_LE(readerEnd->bufferedReadBytes(), c.bound) << "at " << got.size();
      }
    }
    writer.join();
    EXPECT_EQ(accepted.load(), kBlocks);
    for (int i = 0; i < kBlocks; ++i)
      ASSERT_TRUE(got.mid(i * kBlockBytes, kBlockBytes) == block(i)) << "block " << i;
  }
}

// A reader that comes late, and a writer that ends its side (orderly, or by dropping the socket) right after its
// last write: the writer waits at the bound meanwhile, and every byte arrives once, in order.
TEST(IpcSocketTest, SlowReaderGetsEveryByteAlsoWhenTheWriterEndsAtOnce) {
  struct Case {
    const char* name;
    bool destroy;
  };
  const Case kCases[] = {{"terminated", false}, {"destroyed", true}};
  constexpr int kBlocks = 40;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TPair pair = connectedPair(QStringLiteral("late_%1").arg(c.name), 60000);
    ASSERT_TRUE(pair.client && pair.server);
    pair.server->fWriteTimeoutMs = 120000;  // the wait for the late reader is no stall, however loaded the machine
    std::atomic<int> accepted{0};
    std::thread writer([&] {
      for (int i = 0; i < kBlocks && pair.server->writeData(block(i)); ++i) accepted.fetch_add(1);
      if (c.destroy)
        pair.server.reset();
      else
        pair.server->myTerminate();
    });
    // The writer fills what the connection may hold, then waits for the reader.
    ASSERT_TRUE(testsupport::eventually([&] { return accepted.load() * kBlockBytes >= kHeldAtMost / 2; }));
    QThread::msleep(200);
    EXPECT_LT(accepted.load(), kBlocks);
    // Reads of odd sizes, some larger than the read buffer's bound.
    const qint64 total = kBlocks * kBlockBytes;
    const qint64 kSizes[] = {7, kBlockBytes, 3 * TMySocketBase::kMaxBufferedReadBytes / 2, 4096 + 1};
    QByteArray got;
    for (int i = 0; got.size() < total; ++i) {
      QByteArray part;
      const qint64 want = std::min(kSizes[i % 4], total - got.size());
      ASSERT_TRUE(pair.client->readData(want, part)) << "at " << got.size();
      got += part;
    }
    writer.join();
    EXPECT_EQ(accepted.load(), kBlocks);
    for (int i = 0; i < kBlocks; ++i)
      ASSERT_TRUE(got.mid(i * kBlockBytes, kBlockBytes) == block(i)) << "block " << i;
    QByteArray more;
    EXPECT_FALSE(pair.client->readData(1, more));
  }
}

TEST(IpcSocketTest, DataPollingWaitsForBytesOrTheLimit) {
  TPair pair = connectedPair("poll");
  ASSERT_TRUE(pair.client && pair.server);
  EXPECT_FALSE(pair.client->checkForDataOnSource(300));
  std::thread writer([&] {
    QThread::msleep(50);
    pair.server->writeData("z");
  });
  EXPECT_TRUE(pair.client->checkForDataOnSource(0));
  writer.join();
  QByteArray out;
  ASSERT_TRUE(pair.client->readData(1, out));  // polling consumed nothing
  EXPECT_EQ(out, QByteArray("z"));
}

TEST(IpcSocketTest, AsynchronousFaceCompletesAndThenShutsTheBlockingOneOut) {
  TPair pair = connectedPair("async");
  ASSERT_TRUE(pair.client && pair.server);

  struct TResult {
    std::atomic<bool> done{false};
    std::error_code error;
    size_t bytes = 0;
    void set(std::error_code e, size_t n) {
      error = e;
      bytes = n;
      done.store(true);
    }
  };

  char buffer[16] = {};
  TResult read1;
  ASSERT_TRUE(pair.server->writeData("hello"));
  pair.client->asyncReadSome(buffer, sizeof buffer, [&](std::error_code e, size_t n) { read1.set(e, n); });
  ASSERT_TRUE(ipctest::pumpUntil([&] { return read1.done.load(); }));
  EXPECT_FALSE(read1.error);
  EXPECT_EQ(QByteArray(buffer, int(read1.bytes)), QByteArray("hello"));

  TResult write1;
  pair.client->asyncWriteAll("pong", 4, [&](std::error_code e, size_t n) { write1.set(e, n); });
  ASSERT_TRUE(ipctest::pumpUntil([&] { return write1.done.load(); }));
  EXPECT_FALSE(write1.error);
  EXPECT_EQ(write1.bytes, 4u);
  QByteArray pong;
  ASSERT_TRUE(pair.server->readData(4, pong));
  EXPECT_EQ(pong, QByteArray("pong"));

  // From now on the blocking face refuses.
  QByteArray out;
  EXPECT_FALSE(pair.client->readData(1, out));
  EXPECT_FALSE(pair.client->writeData("x"));
  EXPECT_FALSE(pair.client->checkForDataOnSource(10));

  TResult empty;
  pair.client->asyncWriteAll("", 0, [&](std::error_code e, size_t n) { empty.set(e, n); });
  ASSERT_TRUE(ipctest::pumpUntil([&] { return empty.done.load(); }));
  EXPECT_EQ(empty.error, std::make_error_code(std::errc::operation_canceled));

  TResult pending;
  TResult second;
  pair.client->asyncReadSome(buffer, sizeof buffer, [&](std::error_code e, size_t n) { pending.set(e, n); });
  pair.client->asyncReadSome(buffer, sizeof buffer, [&](std::error_code e, size_t n) { second.set(e, n); });
  ASSERT_TRUE(ipctest::pumpUntil([&] { return second.done.load(); }));
  EXPECT_EQ(second.error, std::make_error_code(std::errc::operation_in_progress));
  EXPECT_FALSE(pending.done.load());

  pair.client->cancelAndClose();
  ASSERT_TRUE(pending.done.load());
  EXPECT_EQ(pending.error, std::make_error_code(std::errc::operation_canceled));
  EXPECT_FALSE(pair.client->isOpen());
  EXPECT_TRUE(pair.client->wait(10000));
}

TEST(IpcSocketTest, ClientKeepsTryingUntilItsBudgetEnds) {
  auto client = ipctest::startClient(TIpcChannel::prepareIpcName("nobody_listens"));
  EXPECT_FALSE(client->waitConnected(500));
  EXPECT_TRUE(client->isRunning());  // still retrying within its 10 s
  EXPECT_TRUE(client->wait(20000));
  EXPECT_FALSE(client->connected());
}

// Every owner ends its client sockets through one stop: a socket still trying to connect, a connected one and
// none at all.
TEST(IpcSocketTest, StopEndsTheThreadAndFreesTheSocketInEveryState) {
  std::unique_ptr<TIpcSocket> trying = ipctest::startClient(TIpcChannel::prepareIpcName("nobody_listens_stop"));
  ASSERT_TRUE(trying->isRunning());
  stopIpcSocket(trying);
  EXPECT_EQ(trying, nullptr);

  TPair pair = connectedPair("stopped", 600000);
  ASSERT_TRUE(pair.client && pair.server);
  stopIpcSocket(pair.client);
  EXPECT_EQ(pair.client, nullptr);

  std::unique_ptr<TIpcSocket> none;
  stopIpcSocket(none);
  EXPECT_EQ(none, nullptr);
}

TEST(IpcSocketTest, ListenerSocketIsPrivateToItsOwner) {
  TAcceptor acceptor("private_mode");
  ASSERT_TRUE(acceptor.listen());
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(acceptor.fPath).constData(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST(IpcSocketTest, ClientTalksOnlyToASocketFileOfTheExpectedOwner) {
  TAcceptor acceptor("owner_check");
  ASSERT_TRUE(acceptor.listen());
  const QString link = TIpcChannel::prepareIpcName("owner_check_link");
  ASSERT_TRUE(QFile::link(acceptor.fPath, link));
  const QString plain = TIpcChannel::prepareIpcName("owner_check_plain");
  {
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  struct Case {
    const char* name;
    QString path;
    qint64 expectedUid;
    bool connects;
  };
  const qint64 own = qint64(::geteuid());
  const Case cases[] = {
      {"own socket", acceptor.fPath, -1, true},
      {"own socket, own uid expected", acceptor.fPath, own, true},
      {"own socket, other uid expected", acceptor.fPath, own + 4242, false},
      {"link to a live socket", link, -1, false},
      {"plain file", plain, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = std::make_unique<TIpcSocket>();
    client->fServerName = c.path;
    client->fExpectedServerUid = c.expectedUid;
    client->start();
    if (c.connects) {
      EXPECT_TRUE(client->waitConnected(10000));
    } else {
      EXPECT_TRUE(client->wait(20000));
      EXPECT_FALSE(client->connected());
    }
  }
  // The refused attempts never reached the listener: only the two good ones were accepted.
  ipctest::pumpUntil([&] {
    acceptor.fServer.waitForNewConnection(5);
    return acceptor.fAccepted.size() >= 2;
  });
  acceptor.fServer.waitForNewConnection(100);
  EXPECT_EQ(acceptor.fAccepted.size(), 2u);
  for (quintptr fd : acceptor.fAccepted) ::close(int(fd));
}

TEST(IpcSocketTest, RootClientRefusesSocketFileOwnedBySomeoneElse) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing a file's owner needs root";
  TAcceptor acceptor("chowned");
  ASSERT_TRUE(acceptor.listen());
  // The listener is still ours; only the file says otherwise, and the file is what a client checks first.
  ASSERT_EQ(::chown(QFile::encodeName(acceptor.fPath).constData(), 65534, 65534), 0);
  auto refused = ipctest::startClient(acceptor.fPath);
  EXPECT_TRUE(refused->wait(20000));
  EXPECT_FALSE(refused->connected());

  // Expecting that owner gets past the file, but the listener's own credentials still say root.
  auto stillRefused = std::make_unique<TIpcSocket>();
  stillRefused->fServerName = acceptor.fPath;
  stillRefused->fExpectedServerUid = 65534;
  stillRefused->start();
  EXPECT_TRUE(stillRefused->wait(20000));
  EXPECT_FALSE(stillRefused->connected());
}

TEST(IpcChannelNameTest, SocketPathOfAnIpcName) {
  struct Case {
    const char* name;
    QString input;
    qint64 owner;
    QString expected;
  };
  const uid_t own = ::geteuid();
  // A user's sockets stand beside its locks, in the instance folder below the home its account entry names.
  const auto instanceFolderOf = [](uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    if (entry == nullptr) return QString();
    if (uid == 0) return platform::sysrootPath(QStringLiteral("/run/kelvane/instance/"));
    return platform::sysrootPath(QFile::decodeName(entry->pw_dir)) + "/.local/share/" + GlobalConst::AppNameHost +
           "/instance/";
  };
  const QByteArray saved = qgetenv("KELVANE_SYSROOT");
  {
    qunsetenv("KELVANE_SYSROOT");
    const QString ownFolder = instanceFolderOf(own);
    ASSERT_FALSE(ownFolder.isEmpty());
    const Case cases[] = {
        {"spaces removed, the user's folder added", "zoq ipc  12", -1, ownFolder + "zoqipc12"},
        {"the daemon's settings socket is shared", "vyx_ipc_host_", -1, "/tmp/vyx_ipc_host_"},
        {"already in the shared folder", "/tmp/abc", -1, "/tmp/abc"},
        {"another user's folder", "zoq_ipc_7", testsupport::kStrangerUid,
         instanceFolderOf(testsupport::kStrangerUid) + "zoq_ipc_7"},
        {"an account with no entry has no folder", "zoq_ipc_7", 4242424, QString()},
        {"the folder test minds case", "/TMP/abc", -1, ownFolder + "/TMP/abc"},
        {"empty", "", -1, ownFolder},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(TIpcChannel::prepareIpcName(c.input, c.owner), c.expected);
    }
  }
  qputenv("KELVANE_SYSROOT", saved);
  const QString root = platform::sysroot();
  ASSERT_FALSE(root.isEmpty());
  const QString ownFolder = instanceFolderOf(own);
  ASSERT_TRUE(ownFolder.startsWith(root));
  const Case rooted[] = {
      {"below the sysroot", "zoq ipc  12", -1, ownFolder + "zoqipc12"},
      {"the daemon's settings socket", "vyx_ipc_host_", -1, root + "/tmp/vyx_ipc_host_"},
      {"a plain socket path moves with the folder", "/tmp/abc", -1, root + "/tmp/abc"},
      {"a prepared path stays", root + "/tmp/abc", -1, root + "/tmp/abc"},
      {"a prepared user's path stays", ownFolder + "abc", -1, ownFolder + "abc"},
  };
  for (const Case& c : rooted) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TIpcChannel::prepareIpcName(c.input, c.owner), c.expected);
  }
  // Whatever the runtime folder does, or another account puts in the shared folder, the name stays where it was:
  // every process of the user, started before or after, finds the same socket.
  const QString runtime = root + QStringLiteral("/run/user/%1").arg(own);
  const QString shared = root + QStringLiteral("/tmp/kelvane-%1").arg(own);
  struct Change {
    const char* name;
    std::function<bool()> apply;
  };
  const Change changes[] = {
      {"the runtime folder made", [&] { return QDir().mkpath(runtime) && ::chmod(QFile::encodeName(runtime).constData(), 0700) == 0; }},
      {"the runtime folder open to others", [&] { return ::chmod(QFile::encodeName(runtime).constData(), 0777) == 0; }},
      {"the runtime folder removed", [&] { return QDir(runtime).removeRecursively(); }},
      {"a folder open to all in the shared one",
       [&] { return QDir().mkpath(shared) && ::chmod(QFile::encodeName(shared).constData(), 0777) == 0; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    ASSERT_TRUE(change.apply());
    EXPECT_EQ(TIpcChannel::prepareIpcName("zoq_ipc_12"), ownFolder + "zoq_ipc_12");
  }
  QDir(shared).removeRecursively();
}

// A socket whose path is longer than a socket address holds (a deep home, a long temporary folder) is still
// listened on and reached, and its server removes it on the way out.
TEST(IpcSocketTest, ASocketInAFolderDeeperThanAnAddressHoldsIsServedAndReached) {
  constexpr int kAddressBytes = 108;  // the size of a local socket address's path
  QString folder = TIpcChannel::prepareIpcName(QString());
  while (folder.size() <= kAddressBytes) folder += QStringLiteral("a-rather-long-folder-name/");
  const QString path = folder + QStringLiteral("deep");
  ASSERT_GT(QFile::encodeName(path).size(), kAddressBytes);
  TAcceptor acceptor(path);
  ASSERT_TRUE(acceptor.listen()) << qPrintable(acceptor.fServer.errorString());
  quint32 owner = 0;
  EXPECT_EQ(platform::localSocketFile(path, owner), platform::LocalSocketFile::Socket);
  auto client = ipctest::startClient(path);
  ASSERT_TRUE(client->waitConnected(10000));
  auto server = acceptor.accept();
  ASSERT_TRUE(server);
  ASSERT_TRUE(client->writeData("ping"));
  QByteArray got;
  EXPECT_TRUE(server->readData(4, got));
  EXPECT_EQ(got, QByteArray("ping"));
  acceptor.fServer.close();
  EXPECT_EQ(platform::localSocketFile(path, owner), platform::LocalSocketFile::Missing);
}

// A server that goes after a successor took its name (judging the first one gone) leaves the successor's socket
// file in place, whichever way it goes; its own file it removes.
TEST(IpcSocketTest, ClosingRemovesOnlyItsOwnSocketFile) {
  struct Case {
    const char* name;
    bool destroyed;
  };
  for (const Case& c : {Case{"closed", false}, Case{"destroyed", true}}) {
    SCOPED_TRACE(c.name);
    const QString path = TIpcChannel::prepareIpcName(QStringLiteral("successor"));
    const auto exists = [&] {
      struct stat info {};
      return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
    };
    auto first = std::make_unique<TIpcServer>(nullptr);
    ASSERT_TRUE(first->listen(path));
    TIpcServer second(nullptr);
    ASSERT_TRUE(second.listen(path, TIpcServer::TStaleName::Replace));
    if (c.destroyed) {
      first.reset();
    } else {
      first->close();
    }
    ASSERT_TRUE(exists());
    QLocalSocket probe;
    probe.connectToServer(path);
    EXPECT_TRUE(probe.waitForConnected(5000));
    probe.abort();
    second.close();
    EXPECT_FALSE(exists());
  }
}
