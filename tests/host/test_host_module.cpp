// The host module in this process: the access check with an injected session, the IP-check channel, and
// whole connections over loopback against the module's connection handler (session proof, its single answer,
// the back-off on an injected clock, log off and dispatch), plus the start-up steps of the agent.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QThread>
#include <QMutexLocker>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "foundation/certificate.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "foundation/opt_base.h"
#include "foundation/peer_text.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/logon_throttle.h"
#include "host/peer_limits.h"
#include "host/transport_ftp.h"
#include "host/transport_screen.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/tcp_server.h"
#include "transport/tcp_socket.h"

using hosttest::be32;
using hosttest::fromBe32;

namespace {

// A stream with fixed input that records what is written to it.
class TMemoryStream : public network::TIOHandlerQt {
 public:
  explicit TMemoryStream(QByteArray input = {}) : fInput(std::move(input)) {}
  bool readData(long long n, QByteArray& out) override {
    if (n <= 0 || fInput.size() < n) return false;
    out = fInput.left(n);
    fInput.remove(0, n);
    return true;
  }
  bool writeData(QByteArray bytes) override {
    fWritten += bytes;
    return true;
  }
  bool connected() override { return true; }
  bool checkForDataOnSource(int) override { return !fInput.isEmpty(); }
  QString peerIp() override { return QStringLiteral("10.0.0.9"); }

  QByteArray fInput;
  QByteArray fWritten;
};

class HostModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testsupport::sysroot() + "/config/";
    QDir().mkpath(folder);
    TOptBase::fDefaultFileName = folder + THostOpt::OptionsFileName;
    TSimpleLogTech::setLogPath((folder + "log/").toStdString());
    std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
    TSimpleLogUser::fLogPath = (folder + "log/").toStdString();
  }

  void writeOptions(uint32_t disabledModes) {
    THostOpt options;
    options.security.disabled_modes = disabledModes;
    ASSERT_TRUE(options.save(true));
  }

  // A live session in the process-wide list, keyed with a fresh session key.
  THostSession* addSession(const QString& id, int viewerVersion = GlobalConst::VersionNumber) {
    auto* session = new THostSession();
    session->fId = id;
    session->ip = QStringLiteral("1.2.3.4");
    session->r_version.version = viewerVersion;
    session->setKeyHandle(TMyEncryption::generateOpenSSLKey());
    session->updateLastActivity();
    EXPECT_TRUE(TGlobalHost::fSessionManager.addSession(*session));
    return session;
  }

  QString userLog() { return hosttest::readLog(folder + "log", "user"); }
  QString techLog() { return hosttest::readLog(folder + "log", "tech"); }

  QString folder;
};

TEST_F(HostModuleTest, AccessCheckPerKindRightsAndDisabledModes) {
  struct Case {
    const char* name;
    int kind;
    uint32_t disabled;
    bool checkRights;
    uint32_t rights;
    int viewerVersion;
    bool allowed;
    QByteArray written;
    const char* userLogLine;
  };
  const Case kCases[] = {
      {"screen, rights not checked", 1, 0, false, 0, 70884, true, be32(1), nullptr},
      {"screen switched off", 1, 0x2, false, 0x3BF, 70884, false, be32(0), "Remote screen denied. IP: 1.2.3.4"},
      {"screen without either right", 1, 0, true, 0x4, 70884, false, be32(0), "Remote screen denied. IP: 1.2.3.4"},
      {"screen with view only", 1, 0, true, 0x2, 70884, true, be32(1), nullptr},
      {"screen with remote control", 1, 0, true, 0x1, 70884, true, be32(1), nullptr},
      {"screen, other modes off", 1, 0x1 | 0x4, false, 0, 70884, true, be32(1), nullptr},
      {"verdict to viewer 51300", 1, 0x2, false, 0, 51300, false, be32(0), nullptr},
      {"no verdict to viewer 51299", 1, 0x2, false, 0, 51299, false, QByteArray(), nullptr},
      {"file transfer switched off", 23, 0x4, false, 0x3BF, 70884, false, QByteArray(),
       "File transfer denied. IP: 1.2.3.4"},
      {"file transfer without its right", 23, 0, true, 0x3, 70884, false, QByteArray(), "File transfer denied"},
      {"file transfer with its right", 23, 0x2, true, 0x4, 70884, true, QByteArray(), nullptr},
      {"command always", 2, 0x7FFFF, true, 0, 70884, true, QByteArray(), nullptr},
      {"logon always", 3, 0x7FFFF, true, 0, 70884, true, QByteArray(), nullptr},
      {"log off always", 21, 0x7FFFF, true, 0, 70884, true, QByteArray(), nullptr},
      {"unknown kind", 4, 0, false, 0x3BF, 70884, false, QByteArray(), nullptr},
  };
  THostModule module;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    writeOptions(c.disabled);
    THostSession session;
    session.ip = QStringLiteral("1.2.3.4");
    session.check_rights = c.checkRights;
    session.allowed_rights = c.rights;
    session.r_version.version = c.viewerVersion;
    TMemoryStream stream;
    EXPECT_EQ(module.sendAccessRights(stream, c.kind, &session), c.allowed);
    EXPECT_EQ(stream.fWritten, c.written);
    if (c.userLogLine) {
      EXPECT_TRUE(userLog().contains(c.userLogLine));
    }
  }
}

TEST_F(HostModuleTest, AccessCheckWithoutSessionAllowsOnlyTheLogon) {
  THostModule module;
  for (int kind : {1, 2, 3, 4, 21, 23}) {
    TMemoryStream stream;
    EXPECT_EQ(module.sendAccessRights(stream, kind, nullptr), kind == 3) << kind;
    EXPECT_TRUE(stream.fWritten.isEmpty());
  }
}

TEST_F(HostModuleTest, AccessCheckReadsTheOptionsAfresh) {
  THostModule module;
  THostSession session;
  writeOptions(0);
  TMemoryStream first;
  EXPECT_TRUE(module.sendAccessRights(first, 23, &session));
  writeOptions(0x4);
  TMemoryStream second;
  EXPECT_FALSE(module.sendAccessRights(second, 23, &session));
}

QByteArray ipCheckMessage(const QString& key, const QString& value) {
  TMyMessage message;
  message.string_param = key;
  message.string_param_2 = value;
  QByteArray document;
  EXPECT_TRUE(message.serialize(document));
  return be32(document.size()) + document;
}

TEST_F(HostModuleTest, IpCheckStoresReplacesAndIgnores) {
  THostModule module;
  QMap<QString, QString>& map = TGlobalHost::fInternetIdManager.fIpCheckMap;
  const struct {
    const char* name;
    QByteArray input;
  } kInputs[] = {
      {"a pair", ipCheckMessage("k1", "v1")},
      {"same key replaces", ipCheckMessage("k1", "v2")},
      {"second key", ipCheckMessage("k2", "v")},
      {"'=' in the key", ipCheckMessage("a=b", "v")},
      {"'=' in the value", ipCheckMessage("k3", "x=y")},
      {"empty value", ipCheckMessage("k4", "")},
      {"not a document", be32(5) + "junk!"},
      {"empty message", be32(0)},
      {"truncated", ipCheckMessage("k5", "v").left(20)},
      {"over the cap", be32(THostModule::kMaxIpCheckMessageBytes + 1) + ipCheckMessage("k6", "v")},
      {"negative", be32(-1) + ipCheckMessage("k7", "v")},
  };
  for (const auto& input : kInputs) {
    SCOPED_TRACE(input.name);
    TMemoryStream stream(input.input);
    module.transportCheckIp(stream);
    EXPECT_TRUE(stream.fWritten.isEmpty());
  }
  EXPECT_EQ(map.size(), 2);
  EXPECT_EQ(map.value("k1"), "v2");
  EXPECT_EQ(map.value("k2"), "v");
}

TEST_F(HostModuleTest, IpCheckMapIsCapped) {
  THostModule module;
  QMap<QString, QString>& map = TGlobalHost::fInternetIdManager.fIpCheckMap;
  for (int i = 0; i < THostModule::kMaxIpCheckEntries; ++i) map.insert(QString::number(i), "v");
  TMemoryStream extra(ipCheckMessage("new", "v"));
  module.transportCheckIp(extra);
  EXPECT_FALSE(map.contains("new"));
  TMemoryStream known(ipCheckMessage("7", "changed"));
  module.transportCheckIp(known);
  EXPECT_EQ(map.value("7"), "changed");
  EXPECT_EQ(map.size(), THostModule::kMaxIpCheckEntries);
}

TEST_F(HostModuleTest, IpCheckMapIsBoundedInBytes) {
  THostModule module;
  QMap<QString, QString>& map = TGlobalHost::fInternetIdManager.fIpCheckMap;
  map.clear();
  auto textBytes = [&map] {
    qint64 total = 0;
    for (auto it = map.cbegin(); it != map.cend(); ++it) total += qint64(it.key().size() + it.value().size()) * 2;
    return total;
  };
  // Anyone may send entries of nearly the message cap; the map's text stays within its own cap.
  const QString large(20000, QLatin1Char('v'));
  for (int i = 0; i < 100; ++i) {
    TMemoryStream stream(ipCheckMessage(QStringLiteral("k%1").arg(i), large));
    module.transportCheckIp(stream);
  }
  EXPECT_GT(map.size(), 0);
  EXPECT_LT(map.size(), 100);
  EXPECT_LE(textBytes(), THostModule::kMaxIpCheckMapBytes);
  const int stored = int(map.size());
  // A second pair under a key already there still replaces the first, and the room it frees is taken again.
  TMemoryStream replace(ipCheckMessage(QStringLiteral("k0"), QStringLiteral("10.0.0.1")));
  module.transportCheckIp(replace);
  EXPECT_EQ(map.value(QStringLiteral("k0")), QStringLiteral("10.0.0.1"));
  TMemoryStream next(ipCheckMessage(QStringLiteral("next"), large));
  module.transportCheckIp(next);
  EXPECT_TRUE(map.contains(QStringLiteral("next")));
  EXPECT_EQ(int(map.size()), stored + 1);
  EXPECT_LE(textBytes(), THostModule::kMaxIpCheckMapBytes);
  map.clear();
}

// The user a session agent names is whatever a local peer sent: its log line keeps only the start and the length.
TEST_F(HostModuleTest, SessionAgentsNameIsCutInTheLog) {
  THostModule module;
  module.sessionAgentReadyHandler(QString(1900000, QLatin1Char('x')));
  const QString log = techLog();
  EXPECT_TRUE(log.contains(QStringLiteral("Session agent ready (user: %1... [cut, 1900000 characters])")
                               .arg(QString(kMaxPeerTextInLog, QLatin1Char('x')))));
  for (const QString& line : log.split('\n')) EXPECT_LT(line.size(), 1000);
}

// The tray's request 120 names a channel's mode while that channel may be ending: its hold, which lists the mode,
// is destroyed right after the request has closed it. The close must be ordered before the hold's end by the
// session's lock; the wait below orders nothing itself (a relaxed flag), so under ThreadSanitizer a close made
// outside that lock shows as a write racing the hold's destruction.
TEST_F(HostModuleTest, TrayCloseOfAModeWhoseChannelEndsRightAfter) {
  THostSession* session = addSession(QStringLiteral("{Session-T}"));
  THostModule module;
  TIpcChannel channel{0, QStringLiteral("unused")};
  auto hold = std::make_unique<THostSessionHold>(TGlobalHost::fSessionManager, session->fId, 1);
  ASSERT_EQ(hold->session(), session);
  hold->listMode();  // as a channel does once it has proved the session
  TMyMessage close;
  close.code = THostModule::kTrayMsgModeClosed;
  close.string_param = hold->mode().fId.toUpper();  // letter case does not matter
  QByteArray bytes;
  close.serialize(bytes);

  std::atomic<bool> delivered{false};
  std::thread tray([&] {
    module.processXmlMsgTray(channel, THostModule::kTrayMsgModeClosed, bytes);
    delivered.store(true, std::memory_order_relaxed);
  });
  while (!delivered.load(std::memory_order_relaxed)) std::this_thread::yield();
  EXPECT_TRUE(hold->mode().closed.load());
  hold.reset();
  tray.join();
  EXPECT_EQ(session->modeCount(), 0);
  EXPECT_FALSE(session->isDeleted());
  // A mode no channel holds any more is not found.
  module.processXmlMsgTray(channel, THostModule::kTrayMsgModeClosed, bytes);
}

// A live session's channels come from its address for as long as it lives: the host module's timer keeps that
// address proved, so penalties a crowd behind the same address earns do not keep out a channel the session opens
// after its last proof's trust alone would have run out; once the session is gone the trust runs out as before.
TEST_F(HostModuleTest, ALiveDirectSessionsAddressStaysProvedWhileItLives) {
  const QString address = QStringLiteral("10.1.2.3");
  qint64 now = 1000000;
  TSourcePenalties& penalties = TSourcePenalties::global();
  penalties.clear();
  penalties.setClock([&now] { return now; });
  THostSession* session = addSession(QStringLiteral("{Session-L}"));
  session->ip = address;
  session->is_direct_connection = true;
  penalties.noteProof(address);
  THostModule module;
  for (qint64 t = 0; t <= TSourcePenalties::kTrustAfterProofMs + 60000; t += THostModule::kSessionExpireTimerMs) {
    now += THostModule::kSessionExpireTimerMs;
    session->updateLastActivity();
    penalties.penalize(address);
    module.sessionExpireTimerHandler();
  }
  EXPECT_FALSE(penalties.refuses(address));
  TGlobalHost::fSessionManager.deleteSession(session->fId, true);
  module.sessionExpireTimerHandler();
  now += TSourcePenalties::kTrustAfterProofMs + 1;
  penalties.penalize(address);
  EXPECT_TRUE(penalties.refuses(address));
  penalties.setClock({});
  penalties.clear();
}

TEST(HostModuleProof, TestPhraseComparison) {
  EXPECT_TRUE(THostModule::isTestPhrase(GlobalConst::R_AUTH_TEST_PHRASE));
  EXPECT_FALSE(THostModule::isTestPhrase(GlobalConst::R_AUTH_TEST_PHRASE.toLower()));
  EXPECT_FALSE(THostModule::isTestPhrase(GlobalConst::R_AUTH_TEST_PHRASE + "x"));
  EXPECT_FALSE(THostModule::isTestPhrase(GlobalConst::R_AUTH_TEST_PHRASE.chopped(1)));
  EXPECT_FALSE(THostModule::isTestPhrase(QString()));
}

// A viewer speaking to the module's connection handler over loopback.
class LoopbackTest : public HostModuleTest {
 protected:
  void SetUp() override {
    HostModuleTest::SetUp();
    writeOptions(0);
    throttle.setClock([this] { return fakeNow.load(); });
    module.fThrottle = &throttle;
    server = std::make_unique<network::TTcpServer>(0, false);
    QObject::connect(server.get(), &network::TTcpServer::processConnection, &module,
                     &THostModule::processTcpServerHandler, Qt::DirectConnection);
    server->startServer();
  }
  void TearDown() override {
    server.reset();
    TTransportScreen::setChannel({});
    TTransportFtp::setChannel({});
  }

  std::unique_ptr<network::TTCPSocket> connectViewer() {
    auto socket = std::make_unique<network::TTCPSocket>();
    EXPECT_TRUE(socket->connectToHost(QStringLiteral("127.0.0.1"), server->localPort(), 5000));
    return socket;
  }

  static bool send(network::TTCPSocket& socket, const QByteArray& bytes) { return socket.writeData(bytes); }
  static qint32 readWord(network::TTCPSocket& socket) {
    QByteArray bytes;
    EXPECT_TRUE(socket.readData(4, bytes));
    return bytes.size() == 4 ? fromBe32(bytes) : -999;
  }
  // The host closed the connection without writing anything (more).
  static bool closedQuietly(network::TTCPSocket& socket) {
    QByteArray bytes;
    return !socket.readData(1, bytes);
  }
  static QByteArray preamble(quint32 version, int kind, const QByteArray& id) {
    return be32(qint32(version)) + be32(0) + be32(kind) + id + "\r\n";
  }
  static QByteArray proofBlock(THostSession* session, const QString& phrase) {
    QByteArray block;
    EXPECT_TRUE(TMyEncryptionQt::encryptStrUtf16(session->keyHandle(), phrase, block));
    return be32(block.size()) + block;
  }

  // Preamble and a correct proof from protocol version 8; true when the host's own proof checks out.
  bool proveAs(network::TTCPSocket& socket, THostSession* session, int kind, const QByteArray& id) {
    send(socket, preamble(8, kind, id));
    if (readWord(socket) != 1) return false;
    send(socket, be32(77) + proofBlock(session, GlobalConst::R_AUTH_TEST_PHRASE));
    const qint32 m = readWord(socket);
    QByteArray block;
    if (m <= 0 || !socket.readData(m, block)) return false;
    QString text;
    if (!TMyEncryptionQt::decryptStrUtf16(session->keyHandle(), block, text)) return false;
    send(socket, be32(1));
    return text == GlobalConst::R_AUTH_TEST_PHRASE;
  }

  std::atomic<qint64> fakeNow{1000000};
  TLogonThrottle throttle;
  THostModule module;
  std::unique_ptr<network::TTcpServer> server;
};

TEST_F(LoopbackTest, ProofThenCommandChannel) {
  THostSession* session = addSession("{Session-A}");
  auto viewer = connectViewer();
  EXPECT_TRUE(proveAs(*viewer, session, 2, "  {session-a}  "));  // letter case and white space do not matter
  EXPECT_TRUE(closedQuietly(*viewer));                           // the command channel of this build closes
  EXPECT_TRUE(userLog().contains("Command session started. IP: 1.2.3.4"));
}

TEST_F(LoopbackTest, ScreenChannelGetsVerdictAndIsDispatched) {
  THostSession* session = addSession("{s}");
  std::atomic<THostSession*> served{nullptr};
  TTransportScreen::setChannel([&](network::TTCPSocket& socket, THostSession* s) {
    served = s;
    socket.writeData("SCREEN");
  });
  auto viewer = connectViewer();
  ASSERT_TRUE(proveAs(*viewer, session, 1, "{s}"));
  EXPECT_EQ(readWord(*viewer), 1);  // allowed
  QByteArray bytes;
  ASSERT_TRUE(viewer->readData(6, bytes));
  EXPECT_EQ(bytes, "SCREEN");
  EXPECT_EQ(served.load(), session);
  EXPECT_TRUE(userLog().contains("Remote screen session started. IP: 1.2.3.4"));
}

TEST_F(LoopbackTest, DeniedScreenIsClosedAfterTheVerdict) {
  writeOptions(0x2);
  THostSession* session = addSession("{s}");
  TTransportScreen::setChannel([](network::TTCPSocket& socket, THostSession*) { socket.writeData("X"); });
  auto viewer = connectViewer();
  ASSERT_TRUE(proveAs(*viewer, session, 1, "{s}"));
  EXPECT_EQ(readWord(*viewer), 0);
  EXPECT_TRUE(closedQuietly(*viewer));
}

TEST_F(LoopbackTest, FileTransferNeedsANewEnoughViewer) {
  std::atomic<int> served{0};
  TTransportFtp::setChannel([&](network::TTCPSocket&, THostSession*, THostSessionMode&) { served++; });
  THostSession* old = addSession("{old}", 70809);
  THostSession* fresh = addSession("{new}", 70810);
  auto first = connectViewer();
  ASSERT_TRUE(proveAs(*first, old, 23, "{old}"));
  EXPECT_TRUE(closedQuietly(*first));
  EXPECT_EQ(served.load(), 0);
  EXPECT_TRUE(userLog().contains(
      "FTP connection rejected due to incompatible client version. Client Version: 70809"));
  auto second = connectViewer();
  ASSERT_TRUE(proveAs(*second, fresh, 23, "{new}"));
  EXPECT_TRUE(closedQuietly(*second));
  EXPECT_EQ(served.load(), 1);
  EXPECT_TRUE(userLog().contains("File transfer session started. IP: 1.2.3.4"));
}

TEST_F(LoopbackTest, LogOffAnswersAfterTheViewersWordAndMarksTheSession) {
  THostSession* session = addSession("{s}");
  auto viewer = connectViewer();
  ASSERT_TRUE(proveAs(*viewer, session, 21, "{s}"));
  EXPECT_FALSE(viewer->checkForDataOnSource(200));  // nothing before the viewer's word
  EXPECT_FALSE(session->isDeleted());
  send(*viewer, be32(5));
  EXPECT_EQ(readWord(*viewer), 1);
  EXPECT_TRUE(session->isDeleted());

  // Its id now names no session.
  auto later = connectViewer();
  send(*later, preamble(8, 2, "{s}"));
  EXPECT_EQ(readWord(*later), 0);
}

// Bounded only so that a broken build fails instead of hanging.
bool waitUntil(const std::function<bool()>& condition) {
  QDeadlineTimer deadline(20000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(5);
  }
  return true;
}

// A channel holds its session for its whole life: logged off and long past the purge time, the session and its
// key stay while the channel runs, and go once it has ended.
TEST_F(LoopbackTest, SessionInUseByAChannelIsNotPurged) {
  struct Case {
    const char* name;
    int kind;
  };
  const Case kCases[] = {{"remote screen", 1}, {"file transfer", 23}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    THostSession* session = addSession("{held}");
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    const auto channel = [&](network::TTCPSocket& socket, THostSession* s) {
      entered = true;
      while (!release.load()) QThread::msleep(10);
      std::vector<unsigned char> key;
      socket.writeData(TMyEncryption::getOpenSSLKey(s->keyHandle(), key) ? "KEY" : "NOK");
    };
    TTransportScreen::setChannel(channel);
    TTransportFtp::setChannel(
        [&](network::TTCPSocket& socket, THostSession* s, THostSessionMode&) { channel(socket, s); });
    auto viewer = connectViewer();
    ASSERT_TRUE(proveAs(*viewer, session, c.kind, "{held}"));
    if (c.kind == 1) {
      EXPECT_EQ(readWord(*viewer), 1);
    }
    ASSERT_TRUE(waitUntil([&] { return entered.load(); }));

    const uint32_t key = session->keyHandle();
    TGlobalHost::fSessionManager.deleteSession("{held}", false);  // logged off
    const qint64 later = THostSessionClock::now() + THostSessionManager::DeletedSessionPurgeMs + 60000;
    EXPECT_EQ(TGlobalHost::fSessionManager.purgeDeletedSessions(later), 0);
    EXPECT_EQ(TGlobalHost::fSessionManager.getSessionById("{held}", true), session);
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(TMyEncryption::getOpenSSLKey(key, bytes));
    {
      QMutexLocker locker(&session->fMutex);
      ASSERT_EQ(session->modes.size(), 1);
      EXPECT_TRUE(session->modes.first()->closed.load());  // the channel is asked to end
      EXPECT_EQ(session->modes.first()->mode, c.kind);
    }

    release = true;
    QByteArray answer;
    ASSERT_TRUE(viewer->readData(3, answer));
    EXPECT_EQ(answer, "KEY");
    EXPECT_TRUE(closedQuietly(*viewer));
    // Once the channel has let go, the next pass takes the session and its key.
    ASSERT_TRUE(waitUntil([&] { return session->modeCount() == 0; }));
    EXPECT_EQ(TGlobalHost::fSessionManager.purgeDeletedSessions(later), 1);
    EXPECT_FALSE(TMyEncryption::getOpenSSLKey(key, bytes));
  }
}

// The session id travels in plain text in every preamble: a connection that names a live session is shown as one
// of its channels (status, the panel's rows) only once it has proved the session. Until then it only keeps the
// session from being purged.
TEST_F(LoopbackTest, ChannelIsListedOnlyOnceItHasProvedTheSession) {
  THostSession* session = addSession("{s}");
  std::atomic<bool> entered{false};
  std::atomic<bool> release{false};
  TTransportScreen::setChannel([&](network::TTCPSocket&, THostSession*) {
    entered = true;
    while (!release.load()) QThread::msleep(10);
  });
  const auto listed = [&] {
    QByteArray status;
    TGlobalHost::fSessionManager.serialize(status);
    return session->modeCount() > 0 || status.contains("host_session_mode");
  };

  // Named and left unproved: the host waits for the proof, the session shows no channel.
  auto prober = connectViewer();
  send(*prober, preamble(8, 1, "{s}"));
  ASSERT_EQ(readWord(*prober), 1);
  EXPECT_FALSE(listed());

  // Proved: listed from then on.
  auto viewer = connectViewer();
  ASSERT_TRUE(proveAs(*viewer, session, 1, "{s}"));
  EXPECT_EQ(readWord(*viewer), 1);
  ASSERT_TRUE(waitUntil([&] { return entered.load(); }));
  EXPECT_TRUE(listed());
  {
    QMutexLocker locker(&session->fMutex);
    ASSERT_EQ(session->modes.size(), 1);
    EXPECT_EQ(session->modes.first()->mode, 1);
  }
  release = true;
  EXPECT_TRUE(closedQuietly(*viewer));
  ASSERT_TRUE(waitUntil([&] { return session->modeCount() == 0; }));
}

// An unproved connection is listed nowhere, yet the session it waits on is not purged under it.
TEST_F(LoopbackTest, UnprovedConnectionStillHoldsItsSession) {
  THostSession* session = addSession("{held}");
  auto prober = connectViewer();
  send(*prober, preamble(8, 1, "{held}"));
  ASSERT_EQ(readWord(*prober), 1);
  const uint32_t key = session->keyHandle();
  TGlobalHost::fSessionManager.deleteSession("{held}", false);
  const qint64 later = THostSessionClock::now() + THostSessionManager::DeletedSessionPurgeMs + 60000;
  EXPECT_EQ(TGlobalHost::fSessionManager.purgeDeletedSessions(later), 0);
  EXPECT_EQ(session->modeCount(), 0);
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(TMyEncryption::getOpenSSLKey(key, bytes));
  prober.reset();  // gone without a proof: the session goes on a later pass
  EXPECT_TRUE(waitUntil([&] { return TGlobalHost::fSessionManager.purgeDeletedSessions(later) == 1; }));
  EXPECT_FALSE(TMyEncryption::getOpenSSLKey(key, bytes));
}

TEST_F(LoopbackTest, UnknownKindPassesTheProofAndIsClosed) {
  THostSession* session = addSession("{s}");
  auto viewer = connectViewer();
  ASSERT_TRUE(proveAs(*viewer, session, 4, "{s}"));
  EXPECT_TRUE(closedQuietly(*viewer));
}

TEST_F(LoopbackTest, NoSessionAnswersByProtocolVersion) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool answersZero;
  };
  const Case kCases[] = {
      {"version 5 is closed before anything else", be32(5), false},
      {"version 6, unknown id", preamble(6, 1, "nobody"), false},
      {"version 7, unknown id", preamble(7, 23, "nobody"), false},
      {"version 8, unknown id", preamble(8, 1, "nobody"), true},
      {"version 8, log off without session", preamble(8, 21, "nobody"), true},
      {"id line over the cap", be32(8) + be32(0) + be32(1) + QByteArray(300, 'a'), false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto viewer = connectViewer();
    send(*viewer, c.bytes);
    if (c.answersZero) {
      EXPECT_EQ(readWord(*viewer), 0);
      EXPECT_FALSE(viewer->checkForDataOnSource(100));  // the host waits for one more word
      send(*viewer, be32(0));
    }
    EXPECT_TRUE(closedQuietly(*viewer));
  }
}

TEST_F(LoopbackTest, FailedProofsGetOneAnswerAndNoReply) {
  THostSession* session = addSession("{s}");
  const uint32_t otherKey = TMyEncryption::generateOpenSSLKey();
  QByteArray foreign;
  ASSERT_TRUE(TMyEncryptionQt::encryptStrUtf16(otherKey, GlobalConst::R_AUTH_TEST_PHRASE, foreign));
  struct Case {
    const char* name;
    QByteArray proof;
  };
  const Case kCases[] = {
      {"wrong phrase", proofBlock(session, "WrongPhrase!!")},
      {"phrase in other letter case", proofBlock(session, GlobalConst::R_AUTH_TEST_PHRASE.toUpper())},
      {"another key", be32(foreign.size()) + foreign},
      {"not a block", be32(10) + QByteArray(10, 'z')},
      {"length 0", be32(0)},
      {"length 1025", be32(1025) + QByteArray(1025, 'z')},
      {"negative length", be32(-4)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    throttle.clear();
    TSourcePenalties::global().clear();
    auto viewer = connectViewer();
    send(*viewer, preamble(8, 2, "{s}"));
    ASSERT_EQ(readWord(*viewer), 1);
    send(*viewer, be32(0) + c.proof);
    EXPECT_TRUE(closedQuietly(*viewer));
    // The failure is the peer's own conduct: its source waits before its next connection is let in.
    EXPECT_TRUE(testsupport::eventually(
        [] { return TSourcePenalties::global().hasRecord(QStringLiteral("127.0.0.1")); }));
  }
  TSourcePenalties::global().clear();
  EXPECT_FALSE(session->isDeleted());
}

TEST_F(LoopbackTest, FailedProofsBackOffPerSourceOnTheInjectedClock) {
  THostSession* session = addSession("{s}");
  // The source's penalty at the door is another matter: wiped before each connection, so the throttle is what
  // answers.
  auto failOnce = [&] {
    TSourcePenalties::global().clear();
    auto viewer = connectViewer();
    send(*viewer, preamble(8, 2, "{s}"));
    if (readWord(*viewer) != 1) return false;
    send(*viewer, be32(0) + proofBlock(session, "WrongPhrase!!"));
    return closedQuietly(*viewer);
  };
  for (int i = 0; i < TLogonThrottle::kFailuresBeforeBackoff; ++i) ASSERT_TRUE(failOnce()) << i;

  // Blocked: even the right proof is not looked at; the connection closes after the id line.
  EXPECT_TRUE(testsupport::eventually(
      [] { return TSourcePenalties::global().hasRecord(QStringLiteral("127.0.0.1")); }));
  TSourcePenalties::global().clear();
  auto blocked = connectViewer();
  send(*blocked, preamble(8, 2, "{s}"));
  EXPECT_TRUE(closedQuietly(*blocked));

  fakeNow += TLogonThrottle::kFirstBackoffMs;
  EXPECT_TRUE(testsupport::eventually(
      [] { return TSourcePenalties::global().hasRecord(QStringLiteral("127.0.0.1")); }));
  TSourcePenalties::global().clear();
  auto viewer = connectViewer();
  EXPECT_TRUE(proveAs(*viewer, session, 2, "{s}"));  // the block ran out, and a success clears the source
  EXPECT_EQ(throttle.blockedForMs(QStringLiteral("127.0.0.1")), 0);
  EXPECT_FALSE(session->isDeleted());
}

TEST_F(LoopbackTest, ProofBelowVersion8HasNoSessionAnswer) {
  THostSession* session = addSession("{s}");
  auto viewer = connectViewer();
  send(*viewer, preamble(7, 2, "{s}") + proofBlock(session, GlobalConst::R_AUTH_TEST_PHRASE));
  const qint32 m = readWord(*viewer);
  QByteArray block;
  ASSERT_TRUE(m > 0 && viewer->readData(m, block));
  QString text;
  ASSERT_TRUE(TMyEncryptionQt::decryptStrUtf16(session->keyHandle(), block, text));
  EXPECT_EQ(text, GlobalConst::R_AUTH_TEST_PHRASE);
  send(*viewer, be32(0));  // an acknowledgement of 0 ends the connection
  EXPECT_TRUE(closedQuietly(*viewer));
  EXPECT_FALSE(userLog().contains("Command session started"));
}

TEST_F(LoopbackTest, IpCheckOverTheWire) {
  auto viewer = connectViewer();
  send(*viewer, be32(8) + be32(0) + be32(22) + ipCheckMessage("relay-key", "10.1.1.1"));
  EXPECT_TRUE(closedQuietly(*viewer));
  QMutexLocker locker(&TGlobalHost::fInternetIdManager.fMutex);
  EXPECT_EQ(TGlobalHost::fInternetIdManager.fIpCheckMap.value("relay-key"), "10.1.1.1");
}

// ---- start-up of the agent ----

class AgentStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_DATA_HOME", (testsupport::sysroot() + "/home/share").toUtf8());
    QCoreApplication::setApplicationName(GlobalConst::AppNameHost);
    folder = testsupport::sysroot() + "/home/share/" + GlobalConst::AppNameHost + "/";
    file = folder + THostOpt::OptionsFileName;
    TGlobalHost::fIsAgent = true;
    // The program entry registers the built-in key before any role runs.
    TMyEncryption::initSimpleEncryption(TMyEncryption::loadSimpleEncryptionKey());
  }
  void TearDown() override { TGlobalHost::fIsAgent = false; }

  void writeOptions(const std::function<void(THostOpt&)>& change) {
    THostOpt options(file);
    change(options);
    ASSERT_TRUE(options.save(true));
  }
  std::unique_ptr<THostOpt> readOptions() {
    auto options = std::make_unique<THostOpt>(file);
    options->load();
    return options;
  }

  QString folder;
  QString file;
};

TEST_F(AgentStartTest, FirstStartForcesAnIdAPasswordAndACertificate) {
  const int port = hosttest::freePort();
  writeOptions([&](THostOpt& o) { o.general.port = 65536 + port; });  // only the low 16 bits name the port
  THostModule module;
  module.init();

  EXPECT_EQ(TGlobalHost::fConfigPath, folder);
  EXPECT_EQ(TOptBase::fDefaultFileName, file);
  EXPECT_EQ(TGlobalHost::fGlobalHostId.size(), 12);
  auto stored = readOptions();
  THostOpt& options = *stored;
  EXPECT_TRUE(options.internet_id.use_internet_id);
  EXPECT_EQ(options.internet_id.internet_id.size(), 12);
  EXPECT_FALSE(options.security.pwd_hash.isEmpty());
  EXPECT_TRUE(options.security.isAuthKindActive(THostOptSecurity::akSinglePassword));
  const QString password = options.security.agentPwd();
  EXPECT_EQ(password.size(), 4);
  EXPECT_EQ(THostOptSecurity::makePasswordHash(password), options.security.pwd_hash);
  EXPECT_TRUE(TMyOpenSSLRSA::checkCertificateAndPrivateKey(options.certificate.certificate.toStdString(),
                                                            options.certificate.private_key.toStdString()));
  // The host id is never stored.
  QFile storedFile(file);
  ASSERT_TRUE(storedFile.open(QIODevice::ReadOnly));
  EXPECT_FALSE(storedFile.readAll().contains(TGlobalHost::fGlobalHostId));

  ASSERT_EQ(module.fTcpServers.size(), 1);
  EXPECT_EQ(module.fTcpServers.first()->localPort(), port);
  for (const char* which : {"tech", "user"}) {
    EXPECT_TRUE(hosttest::readLog(folder + "log", which).contains("Host started. Version: 70884 [2.0.1.0]")) << which;
  }
  // The agent is the only terminal session.
  ASSERT_EQ(TGlobalHost::fTermSessionManager.sessions.size(), 1);
  EXPECT_TRUE(TGlobalHost::fTermSessionManager.sessions.first()->active);

  // The settings service listens under the agent's name and goes away with the module.
  const QString socketPath = TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(
      TAppInstanceThread::Ipc_VYX_User_Agent + TAppInstanceThread::getCurrentUserName()));
  EXPECT_TRUE(QFile::exists(socketPath));
}

TEST_F(AgentStartTest, SettingsSocketIsRemovedWithTheModule) {
  writeOptions([&](THostOpt& o) { o.general.port = hosttest::freePort(); });
  const QString socketPath = TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(
      TAppInstanceThread::Ipc_VYX_User_Agent + TAppInstanceThread::getCurrentUserName()));
  {
    THostModule module;
    module.init();
    EXPECT_TRUE(QFile::exists(socketPath));
  }
  EXPECT_FALSE(QFile::exists(socketPath));
}

TEST_F(AgentStartTest, AStoredPasswordIsKeptWhenTheIdIsForced) {
  const QString hash = THostOptSecurity::makePasswordHash("kept password");
  writeOptions([&](THostOpt& o) {
    o.general.port = hosttest::freePort();
    o.security.pwd_hash = hash;
  });
  THostModule module;
  module.init();
  auto options = readOptions();
  EXPECT_TRUE(options->internet_id.use_internet_id);
  EXPECT_EQ(options->internet_id.internet_id.size(), 12);
  EXPECT_EQ(options->security.pwd_hash, hash);
  EXPECT_TRUE(options->security.ap.isEmpty());
}

TEST_F(AgentStartTest, AnAgentWithItsIdOnSavesNothing) {
  std::string certificate;
  std::string key;
  ASSERT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, key, "Kelvane", "Kelvane"));
  writeOptions([&](THostOpt& o) {
    o.general.port = hosttest::freePort();
    o.internet_id.use_internet_id = true;
    o.internet_id.internet_id = QStringLiteral("123456789012");
    o.certificate.certificate = QByteArray::fromStdString(certificate);
    o.certificate.private_key = QByteArray::fromStdString(key);
  });
  QFile before(file);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  before.close();
  THostModule module;
  module.init();
  QFile after(file);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), bytes);
}

TEST_F(AgentStartTest, ABusyPortIsLoggedAndStartUpGoesOn) {
  QTcpServer occupant;
  ASSERT_TRUE(occupant.listen(QHostAddress::AnyIPv4, 0));
  const int port = occupant.serverPort();
  writeOptions([&](THostOpt& o) { o.general.port = port; });
  THostModule module;
  module.init();
  EXPECT_TRUE(module.fTcpServers.isEmpty());
  const QString line = QStringLiteral("THostModule::initTcpServers: Failed to listen on TCP port %1: ").arg(port);
  EXPECT_TRUE(hosttest::readLog(folder + "log", "tech").contains(line));
  EXPECT_TRUE(hosttest::readLog(folder + "log", "user").contains(line));
  // The steps after the server still ran.
  EXPECT_FALSE(readOptions()->certificate.certificate.isEmpty());
}

}  // namespace
