// The real kelvane-host (agent role, under this test's sysroot) with a custom-server logon: the scripted viewer
// asks for authentication kind 8, the host has the fake custom server on loopback vouch for the user, and the
// phrase the host gives the server reaches the viewer through the fake server (the test's side channel).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QUuid>

#include <functional>

#include "foundation/certificate.h"
#include "foundation/hash_utils.h"
#include "host/host_opt.h"
#include "internetid/sync_server_connect_context.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/internetid/fake_custom_server.h"
#include "tests/viewer/scripted_viewer.h"

using fakeserver::TFakeCustomServer;
using fakeserver::TScript;
using viewer::TScriptedViewer;
using viewer::TWireMessage;

namespace {

using testsupport::kHaveHost;

constexpr int kStartWaitMs = 30000;
// Bound of a wait that covers the host's own 20-second custom-server waits.
constexpr int kCustomWaitMs = 45000;
const QString kServerId = QStringLiteral("{6d1f7c52-0b3e-4c1a-9a57-3f4f3b1e2a10}");
const QString kUser = QStringLiteral("dave");
const QByteArray kAccessList = "<vyx_acl><vyx_aces/><enable_inherit>false</enable_inherit></vyx_acl>";

// Logon codes.
constexpr int kMsgOffer = 2;
constexpr int kMsgAuthRequest = 3;
constexpr int kMsgError = 4;
constexpr int kMsgAccepted = 6;
constexpr int kMsgChallenge = 15;
constexpr int kMsgPhrase = 16;
constexpr int kKindCustomServer = 8;
// The screen channel tells a current viewer whether its rights allow the channel.
constexpr uint32_t kRightRemoteControl = 0x1;
constexpr uint32_t kRightViewOnly = 0x2;
constexpr uint32_t kRightFileTransfer = 0x4;

struct TPem {
  QByteArray certificate;
  QByteArray key;
};

TPem makeCertificate(const char* name) {
  std::string certificate;
  std::string key;
  EXPECT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, key, name, "Kelvane tests"));
  return {QByteArray::fromStdString(certificate), QByteArray::fromStdString(key)};
}

TWireMessage message(int code, const QString& text = QString(), int kind = 0) {
  TWireMessage m;
  m.code = code;
  m.string_param = text;
  m.int_32_param = kind;
  return m;
}

QString logFolder() { return hosttest::agentFolder() + "log"; }

// The host writes its log line just after its answer; true once the line is there (bounded).
bool logGets(const char* which, const QString& line) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < kCustomWaitMs) {
    if (hosttest::readLog(logFolder(), QString::fromLatin1(which)).contains(line)) return true;
    QThread::msleep(50);
  }
  return false;
}

}  // namespace

class CustomServerLogonEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    sServer = makeCertificate("custom-server");
    sOther = makeCertificate("another-server");
  }

  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
    fServer = std::make_unique<TFakeCustomServer>(sServer.certificate, sServer.key);
  }

  void TearDown() override {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
    if (fServer) fServer->stop();
  }

  // The server list the administrator would have stored: one server at `serverPort` with `pinned`.
  void startHost(const TScript& script, const QByteArray& pinned, int serverPort = -1) {
    fServer->setScript(script);
    ASSERT_TRUE(fServer->start());
    TSyncServerConnectContext list;
    auto* entry = new TSyncServerConnect();
    entry->fId = kServerId;
    entry->caption = QStringLiteral("corp");
    entry->host = QStringLiteral("127.0.0.1");
    entry->port = serverPort >= 0 ? serverPort : fServer->port();
    entry->certificate = pinned;
    list.servers.append(entry);
    QByteArray document;
    ASSERT_TRUE(list.serialize(document));
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, QStringLiteral("unused"), [&](THostOptSecurity& s) {
      s.auth_kind = THostOptSecurity::akCustomServer;
      s.custom_server_list = THashUtils::DataToBase64(document);
      s.selected_custom_server_id = kServerId;
      s.custom_server_access = kAccessList;
    }));
    ASSERT_TRUE(hosttest::startListeningHost(fProcess, fPort, kStartWaitMs));
  }

  bool openLogon(TScriptedViewer& v, const QString& id) {
    v.setTimeoutMs(kCustomWaitMs);
    if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort))) return false;
    viewer::TPlainReply reply;
    if (!v.sendPreamble(viewer::kChannelLogon, id) || !v.logonPlainExchange(777, reply)) return false;
    if (reply.resumed != 0 || !v.startTls()) return false;
    TWireMessage offer;
    return v.waitFor(kMsgOffer, offer);
  }

  // Kind 8 for `kUser` up to the challenge, and the phrase through the side channel; empty when the host
  // refused first (its error code in `error`).
  QString challenge(TScriptedViewer& v, int& error) {
    error = 0;
    v.queue(message(kMsgAuthRequest, kUser, kKindCustomServer));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kCustomWaitMs && v.turn()) {
      for (qsizetype i = 0; i < v.fInbox.size(); ++i) {
        if (v.fInbox[i].code == kMsgError) {
          error = v.fInbox[i].int_32_param;
          return QString();
        }
        if (v.fInbox[i].code == kMsgChallenge) {
          const int request = v.fInbox[i].int_32_param;
          v.fInbox.removeAt(i);
          TWireMessage toServer;
          if (!fServer->waitForReceived(140, toServer)) return QString();
          EXPECT_EQ(toServer.string_param, kUser);
          EXPECT_EQ(toServer.int_param, request);
          return toServer.string_param_2;
        }
      }
    }
    return QString();
  }

  // The rest of the logon after the phrase: 6, versions, key, proof. The session key, or empty.
  QByteArray finishLogon(TScriptedViewer& v, const QString& phrase, int& error) {
    error = 0;
    v.queue(message(kMsgPhrase, phrase));
    QElapsedTimer timer;
    timer.start();
    bool accepted = false;
    while (!accepted && timer.elapsed() < kCustomWaitMs && v.turn()) {
      for (const TWireMessage& m : v.fInbox) {
        if (m.code == kMsgError) error = m.int_32_param;
        if (m.code == kMsgAccepted) accepted = true;
      }
      if (error != 0) return QByteArray();
    }
    if (!accepted) return QByteArray();
    TWireMessage version;
    version.code = 8;
    version.data = viewer::encodeVersion(viewer::TWireVersion());
    v.queue(version);
    v.queue(message(9));
    TWireMessage hostVersion;
    TWireMessage key;
    if (!v.waitFor(8, hostVersion) || !v.waitFor(10, key)) return QByteArray();
    TWireMessage proof = message(7, QStringLiteral("ok"));
    proof.data = viewer::encryptText(key.data, proof.string_param);
    v.queue(proof);
    if (!v.waitForEnd()) return QByteArray();
    return key.data;
  }

  // The screen channel's verdict on the session's rights: 1 allowed, 0 refused, -1 no verdict.
  int screenVerdict(const QString& id, const QByteArray& key) {
    TScriptedViewer v;
    int found = 0;
    bool hostProved = false;
    if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) || !v.sendPreamble(viewer::kChannelScreen, id) ||
        !v.proveSession(key, found, hostProved))
      return -1;
    qint32 verdict = -1;
    return v.readInt32(verdict, true) ? verdict : -1;
  }

  static TPem sServer;
  static TPem sOther;
  int fPort = 0;
  QProcess fProcess;
  std::unique_ptr<TFakeCustomServer> fServer;
};

TPem CustomServerLogonEndToEnd::sServer;
TPem CustomServerLogonEndToEnd::sOther;

TEST_F(CustomServerLogonEndToEnd, GrantedUserGetsExactlyTheGrantedRights) {
  struct Case {
    const char* name;
    uint32_t mask;
    int screenVerdict;
  };
  const Case kCases[] = {
      {"view only", kRightViewOnly, 1},
      {"file transfer only", kRightFileTransfer, 0},
      {"remote control and file transfer", kRightRemoteControl | kRightFileTransfer, 1},
  };
  TScript script;
  startHost(script, sServer.certificate);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TScript perUser = script;
    perUser.accessMasks.insert(kUser, c.mask);
    fServer->setScript(perUser);
    fServer->clearReceived();
    TScriptedViewer v;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_TRUE(openLogon(v, id));
    int error = 0;
    const QString phrase = challenge(v, error);
    ASSERT_FALSE(phrase.isEmpty()) << "error " << error;
    const QByteArray key = finishLogon(v, phrase, error);
    ASSERT_FALSE(key.isEmpty()) << "error " << error;
    EXPECT_EQ(screenVerdict(id, key), c.screenVerdict);
    // The host asked with the user and its access list, and never signed in to the server itself.
    bool asked = false;
    for (const TWireMessage& m : fServer->received()) {
      EXPECT_NE(m.code, 50);
      if (m.code == 150) {
        asked = true;
        EXPECT_EQ(m.string_param, kUser);
        EXPECT_TRUE(m.data.contains("vyx_acl"));
      }
    }
    EXPECT_TRUE(asked);
  }
  EXPECT_TRUE(logGets("user", QStringLiteral("Authorized by server. IP: 127.0.0.1, user: CORP\\dave")));
}

TEST_F(CustomServerLogonEndToEnd, NoRightsIsRefusedWith1009) {
  TScript script;
  script.accessMasks.insert(kUser, 0);
  startHost(script, sServer.certificate);
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, QUuid::createUuid().toString(QUuid::WithoutBraces)));
  int error = 0;
  const QString phrase = challenge(v, error);
  ASSERT_FALSE(phrase.isEmpty()) << "error " << error;
  EXPECT_TRUE(finishLogon(v, phrase, error).isEmpty());
  EXPECT_EQ(error, 1009);
  EXPECT_TRUE(logGets("user", QStringLiteral("Access denied by server. IP: 127.0.0.1, user: CORP\\dave")));
}

TEST_F(CustomServerLogonEndToEnd, UnverifiedServerIsRefusedBeforeAnyAccountDataIsSent) {
  struct Case {
    const char* name;
    bool pinOther;
    const char* techLine;
  };
  const Case kCases[] = {
      {"another certificate pinned", true, "Custom server security: unable to connect to server"},
      {"nothing pinned", false, "Custom server security: no certificate is pinned for the server"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    startHost(TScript(), c.pinOther ? sOther.certificate : QByteArray());
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, QUuid::createUuid().toString(QUuid::WithoutBraces)));
    int error = 0;
    EXPECT_TRUE(challenge(v, error).isEmpty());
    EXPECT_EQ(error, 1008);
    // Not a message reached the server: the handshake failed on the pin, or no connection was made at all.
    EXPECT_EQ(fServer->tlsConversations(), 0);
    EXPECT_TRUE(fServer->received().isEmpty());
    EXPECT_TRUE(logGets("tech", QString::fromLatin1(c.techLine)));
  }
}

TEST_F(CustomServerLogonEndToEnd, UnreachableServerFailsWith1008) {
  const int closedPort = hosttest::freePort();
  startHost(TScript(), sServer.certificate, closedPort);
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, QUuid::createUuid().toString(QUuid::WithoutBraces)));
  int error = 0;
  EXPECT_TRUE(challenge(v, error).isEmpty());
  EXPECT_EQ(error, 1008);
  EXPECT_TRUE(logGets("tech", QStringLiteral("Custom server security: unable to connect to server")));
}

TEST_F(CustomServerLogonEndToEnd, SilentServerIsGivenUpOnWithoutBlockingOtherLogons) {
  TScript script;
  script.silent = true;
  startHost(script, sServer.certificate);
  TScriptedViewer waiting;
  ASSERT_TRUE(openLogon(waiting, QUuid::createUuid().toString(QUuid::WithoutBraces)));
  waiting.queue(message(kMsgAuthRequest, kUser, kKindCustomServer));
  ASSERT_TRUE(waiting.turn());

  // While that logon waits for the server, another viewer is served.
  TScriptedViewer other;
  EXPECT_TRUE(openLogon(other, QUuid::createUuid().toString(QUuid::WithoutBraces)));

  TWireMessage refusal;
  ASSERT_TRUE(waiting.waitFor(kMsgError, refusal, kCustomWaitMs));
  EXPECT_EQ(refusal.int_32_param, 1008);
  // The host let the silent server go.
  EXPECT_TRUE(fServer->waitForAllClosed(kCustomWaitMs));
  EXPECT_GE(fServer->connections(), 1);
}
