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
#include "tests/viewer/command_wire.h"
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
const QString kSinglePassword = QStringLiteral("single password");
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

  // The server list the administrator would have stored: one server at `serverPort` with `pinned`; `kinds`
  // enabled, with kSinglePassword as the single password.
  void startHost(const TScript& script, const QByteArray& pinned, int serverPort = -1,
                 int kinds = THostOptSecurity::akCustomServer) {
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
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, kSinglePassword, [&](THostOptSecurity& s) {
      s.auth_kind = kinds;
      s.custom_server_list = THashUtils::DataToBase64(document);
      s.selected_custom_server_id = kServerId;
      s.custom_server_access = kAccessList;
    }));
    ASSERT_TRUE(hosttest::startListeningHost(fProcess, fPort, kStartWaitMs));
  }

  // `from`: the loopback address the viewer connects from (the system's choice when empty).
  bool openLogon(TScriptedViewer& v, const QString& id, const QString& from = QString()) {
    v.setTimeoutMs(kCustomWaitMs);
    if (!v.connectFrom(from, QStringLiteral("127.0.0.1"), quint16(fPort))) return false;
    viewer::TPlainReply reply;
    if (!v.sendPreamble(viewer::kChannelLogon, id) || !v.logonPlainExchange(777, reply)) return false;
    if (reply.resumed != 0 || !v.startTls()) return false;
    TWireMessage offer;
    return v.waitFor(kMsgOffer, offer);
  }

  // Kind 8 for `user` up to the challenge, and the phrase through the side channel; empty when the host
  // refused first (its error code in `error`).
  QString challenge(TScriptedViewer& v, int& error, const QString& user = kUser) {
    error = 0;
    v.queue(message(kMsgAuthRequest, user, kKindCustomServer));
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
          EXPECT_EQ(toServer.string_param, user);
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
    return completeAccepted(v);
  }

  // Versions, key and proof after message 6. The session key, or empty.
  QByteArray completeAccepted(TScriptedViewer& v) {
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

  // One command on a command channel proved with the session key; the reply as far as it came.
  viewer::TCommandReply command(const QString& id, const QByteArray& key, const QStringList& strings) {
    viewer::TCommandReply reply;
    TScriptedViewer v;
    int found = -1;
    bool hostProved = false;
    if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) || !v.sendPreamble(viewer::kChannelCommand, id) ||
        !v.proveSession(key, found, hostProved) || !hostProved || !v.writeBytes(viewer::commandRequest(key, strings)))
      return reply;
    EXPECT_TRUE(viewer::readCommandReply(v, key, reply));
    v.writeInt32(0, true);
    v.waitForHostClose(10000);
    return reply;
  }

  // Whether the host lets a file-transfer channel of the session past its proof: it closes a refused one.
  bool fileChannelServed(const QString& id, const QByteArray& key) {
    TScriptedViewer v;
    int found = -1;
    bool hostProved = false;
    if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) ||
        !v.sendPreamble(viewer::kChannelFileTransfer, id) || !v.proveSession(key, found, hostProved) || !hostProved)
      return false;
    return !v.waitForHostClose(10000);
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

// Alice may only watch. The viewer opens alice's challenge, then offers a single password (wrong or empty), then
// alice's phrase, in the same turn or the next, and ignores the refusal of the password. The password request
// ended the custom-server check: the phrase finds none, the server is never asked about alice and no session is
// made. Alice's own logon, beside it, gets View Only and nothing more: no file channel, no text message, no power
// action.
TEST_F(CustomServerLogonEndToEnd, AFailedSinglePasswordBetweenChallengeAndPhraseLendsNoRights) {
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/systemctl"));
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/loginctl"));
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/xset"));
  const QString alice = QStringLiteral("alice");
  TScript script;
  script.accessMasks.insert(alice, kRightViewOnly);
  script.accessName = QStringLiteral("CORP\\alice");
  startHost(script, sServer.certificate, -1,
            int(THostOptSecurity::akSinglePassword | THostOptSecurity::akCustomServer));

  // What a session alice's phrase logged on may do; every right she lacks is refused on the agent.
  auto expectViewOnly = [&](const QString& id, const QByteArray& key) {
    EXPECT_EQ(screenVerdict(id, key), 1);
    EXPECT_FALSE(fileChannelServed(id, key));
    EXPECT_FALSE(command(id, key, {"hello", "mallory", "16"}).hasResult);
    EXPECT_FALSE(command(id, key, {"6", "12"}).hasResult);
    EXPECT_FALSE(command(id, key, {"5", "12"}).hasResult);
  };

  struct Case {
    const char* name;
    QString password;
    bool sameTurn;
  };
  const Case kCases[] = {
      {"wrong password, phrase in the same turn", QStringLiteral("wrong"), true},
      {"wrong password, phrase in the next turn", QStringLiteral("wrong"), false},
      {"empty password, phrase in the same turn", QString(), true},
      {"empty password, phrase in the next turn", QString(), false},
  };
  int caseNumber = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fServer->clearReceived();
    TScriptedViewer v;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Each case's failed checks count against an address of its own, so none meets another's back-off.
    ASSERT_TRUE(openLogon(v, id, QStringLiteral("127.0.0.%1").arg(10 + caseNumber++)));
    int error = 0;
    const QString phrase = challenge(v, error, alice);
    ASSERT_FALSE(phrase.isEmpty()) << "error " << error;
    v.queue(message(kMsgAuthRequest, c.password, 1));
    if (!c.sameTurn) {
      TWireMessage refusal;
      ASSERT_TRUE(v.waitFor(kMsgError, refusal));
      EXPECT_EQ(refusal.int_32_param, 1002);
    }
    // The attacker carries on as if the refusal had not come.
    v.queue(message(kMsgPhrase, phrase));
    QList<int> errors;
    bool accepted = false;
    QElapsedTimer timer;
    timer.start();
    while (!accepted && errors.size() < (c.sameTurn ? 2 : 1) && timer.elapsed() < kCustomWaitMs && v.turn()) {
      for (const TWireMessage& m : v.fInbox) {
        if (m.code == kMsgError) errors.append(m.int_32_param);
        if (m.code == kMsgAccepted) accepted = true;
      }
      v.fInbox.clear();
    }
    EXPECT_FALSE(accepted) << "the phrase was accepted after the password request";
    const QList<int> expectedErrors = c.sameTurn ? QList<int>{1002, 1008} : QList<int>{1008};
    EXPECT_EQ(errors, expectedErrors);
    if (accepted) {
      const QByteArray key = completeAccepted(v);
      if (!key.isEmpty()) expectViewOnly(id, key);
    }
    for (const TWireMessage& m : fServer->received()) EXPECT_NE(m.code, 150) << "the server was asked about alice";
  }

  // Alice's own logon: her phrase right after her challenge.
  fServer->clearReceived();
  TScriptedViewer v;
  const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  ASSERT_TRUE(openLogon(v, id));
  int error = 0;
  const QString phrase = challenge(v, error, alice);
  ASSERT_FALSE(phrase.isEmpty()) << "error " << error;
  const QByteArray key = finishLogon(v, phrase, error);
  ASSERT_FALSE(key.isEmpty()) << "error " << error;
  expectViewOnly(id, key);
  EXPECT_TRUE(logGets("user", QStringLiteral("File transfer denied. IP: 127.0.0.1")));
  EXPECT_TRUE(logGets("user", QStringLiteral("Text message denied (mode disabled: 0, right allowed: 0)")));
  EXPECT_TRUE(logGets("user", QStringLiteral("Power control denied (mode disabled: 0, right allowed: 0)")));
  const QString user = hosttest::readLog(logFolder(), QStringLiteral("user"));
  EXPECT_FALSE(user.contains(QStringLiteral("Power control. Action")));
  EXPECT_FALSE(user.contains(QStringLiteral("Text message. From")));
  EXPECT_FALSE(user.contains(QStringLiteral("File transfer session started")));
  EXPECT_TRUE(hosttest::recordedToolCalls().isEmpty());
}
