// The real kelvane-host (agent role, under this test's sysroot, options written by the test) and the scripted
// viewer on loopback: logons of every kind and refusal, then the session key proved on a second connection.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUuid>

#include <functional>

#include "foundation/certificate.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/scripted_viewer.h"

using viewer::TScriptedViewer;
using viewer::TWireMessage;

namespace {

using testsupport::kHaveHost;

// The agent's start-up (certificate, listeners, single-instance checks) stays well inside this.
constexpr int kStartWaitMs = 30000;
// The one password written into the agent's options and used by every successful logon below.
const QString kPassword = QStringLiteral("e2e password");

// Builds a logon request (code 3) by hand so a test can queue a wrong or refused attempt and read
// the host's error message (code 4) itself, instead of going through the viewer's logon helper.
TWireMessage authRequest(int kind, const QString& password, const QString& user = QString()) {
  TWireMessage m;
  m.code = 3;
  m.int_32_param = kind;
  m.string_param = password;
  m.string_param_2 = user;
  return m;
}

// Each logon names a fresh id, so the plain exchange finds no session and the host goes on to TLS
// and its offer.
QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

class LogonEndToEnd : public ::testing::Test {
 protected:
  // The port is chosen here, but the host is started by each test through startHost, so a test can
  // change the security options first.
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
  }

  // Kills any host still running so none outlives its test.
  void TearDown() override {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }

  // Writes the agent's options (port, a single password and whatever the test adds) and starts the agent.
  void startHost(const std::function<void(THostOptSecurity&)>& edit = nullptr) {
    // `edit` may be empty; then the options hold only the port and the single password.
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, kPassword, edit));

    ASSERT_TRUE(hosttest::startListeningHost(fProcess, fPort, kStartWaitMs))
        << "the host did not listen on port " << fPort;
  }

  // Preamble, plain exchange (hello 777, no session), TLS and the offer.
  bool openLogon(TScriptedViewer& v, const QString& id, TWireMessage* offer = nullptr) {
    if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort))) return false;
    viewer::TPlainReply reply;
    if (!v.sendPreamble(viewer::kChannelLogon, id) || !v.logonPlainExchange(777, reply)) return false;
    // These checks record a mismatch but do not stop the exchange; only transport failures make
    // openLogon return false.
    EXPECT_EQ(reply.sessionFound, 0);
    EXPECT_EQ(reply.hostVersion, 70884);
    EXPECT_EQ(reply.protocolVersion, 8);
    // A resumed exchange is not followed by TLS: the host closes, as the resume case in the first
    // test expects.
    if (reply.resumed != 0 || !v.startTls()) return false;
    TWireMessage first;
    // Message code 2 is the host's offer; its int_32_param is the logon kind offered (1 for a
    // single password, 2 for a user list in these tests).
    if (!v.waitFor(2, first)) return false;
    if (offer) *offer = first;
    return true;
  }

  // A second connection of `kind` that proves the session key; true when both sides proved themselves.
  bool proveOnNewConnection(int kind, const QString& id, const QByteArray& key, int& found) {
    // A separate viewer for each call, so the proof runs on its own connection; `found` takes what
    // the host says about the named session even when the proof fails.
    TScriptedViewer v;
    bool hostProved = false;
    if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) || !v.sendPreamble(kind, id)) return false;
    return v.proveSession(key, found, hostProved) && hostProved;
  }

  QString userLog() { return hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("user")); }

  int fPort = 0;
  QProcess fProcess;
};

}  // namespace

TEST_F(LogonEndToEnd, PasswordLogonThenTheKeyProvesItselfOnASecondConnection) {
  startHost();
  TScriptedViewer v;
  const QString id = newId();
  TWireMessage offer;
  ASSERT_TRUE(openLogon(v, id, &offer));
  EXPECT_EQ(offer.int_32_param, 1);
  QByteArray key;
  int error = 0;
  // On success `key` holds the session key that the proofs and the resume below use.
  ASSERT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
  viewer::TWireVersion hostVersion;
  ASSERT_TRUE(viewer::decodeVersion(v.fHostVersionRecord, hostVersion));
  EXPECT_EQ(hostVersion.version, 70884);

  // Starts at -1, so expecting 1 shows the host answered that the session exists.
  int found = -1;
  EXPECT_TRUE(proveOnNewConnection(viewer::kChannelCommand, id, key, found));
  EXPECT_EQ(found, 1);
  // Another key proves nothing: the host closes without answering the phrase.
  EXPECT_FALSE(proveOnNewConnection(viewer::kChannelCommand, id, QByteArray(32, 'z'), found));
  // The session still exists, so `found` stays 1 even though the wrong key's proof failed.
  EXPECT_EQ(found, 1);
  // The session can be resumed in the logon's plain exchange.
  TScriptedViewer again;
  ASSERT_TRUE(again.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
  ASSERT_TRUE(again.sendPreamble(viewer::kChannelLogon, id));
  viewer::TPlainReply reply;
  // Passing the key makes the plain exchange a resume; a correct one gets sessionFound 1 and
  // resumed 1.
  ASSERT_TRUE(again.logonPlainExchange(777, reply, key));
  EXPECT_EQ(reply.sessionFound, 1);
  EXPECT_EQ(reply.resumed, 1);
  EXPECT_TRUE(again.waitForHostClose(10000));
  // The key still proves itself after the resume, so the resume did not end the session.
  EXPECT_TRUE(proveOnNewConnection(viewer::kChannelCommand, id, key, found));

  // The host writes its user log after the exchange, so the line is polled for instead of read
  // once.
  EXPECT_TRUE(testsupport::eventually(
      [&] { return userLog().contains(QStringLiteral("Authorization successful. IP: 127.0.0.1, version: 70884")); }));
}

TEST_F(LogonEndToEnd, WrongPasswordRetryAndTheLimit) {
  startHost();
  {
    TScriptedViewer v;
    const QString id = newId();
    ASSERT_TRUE(openLogon(v, id));
    v.queue(authRequest(1, QStringLiteral("nope")));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(4, error));
    // 1002 is the error for a refused password; the same connection may then try again.
    EXPECT_EQ(error.int_32_param, 1002);
    QByteArray key;
    int code = 0;
    ASSERT_TRUE(v.logon(1, kPassword, QString(), key, code)) << "error " << code;
    int found = -1;
    EXPECT_TRUE(proveOnNewConnection(viewer::kChannelCommand, id, key, found));
  }
  {
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    // Three refused attempts on one connection; after the third the host ends the connection
    // without the test sending more.
    for (int i = 0; i < 3; ++i) {
      v.queue(authRequest(1, QStringLiteral("nope")));
      TWireMessage error;
      ASSERT_TRUE(v.waitFor(4, error)) << "attempt " << i;
      EXPECT_EQ(error.int_32_param, 1002);
    }
    EXPECT_TRUE(v.waitForEnd());
    EXPECT_FALSE(v.fHostClosing);
  }
  EXPECT_TRUE(testsupport::eventually(
      [&] { return userLog().contains(QStringLiteral("Authorization failed (invalid password). IP: 127.0.0.1")); }));
}

TEST_F(LogonEndToEnd, UserListWithADisabledUser) {
  // Both users get a password of "pw-" plus their name; only alice is active, so bob's correct
  // password is refused.
  startHost([](THostOptSecurity& s) {
    s.auth_kind = THostOptSecurity::akUserList;
    for (const char* name : {"alice", "bob"}) {
      auto* user = new TUserPwdAccessItem();
      user->user_name = QString::fromLatin1(name);
      user->password = THostOptSecurity::makePasswordHash(QStringLiteral("pw-") + name);
      user->access_mask = 0x4;
      user->active = QString::fromLatin1(name) == QStringLiteral("alice");
      s.my_user_access_list.addItem(user);
    }
  });
  TScriptedViewer v;
  const QString id = newId();
  TWireMessage offer;
  ASSERT_TRUE(openLogon(v, id, &offer));
  EXPECT_EQ(offer.int_32_param, 2);
  v.queue(authRequest(2, QStringLiteral("pw-bob"), QStringLiteral("bob")));
  TWireMessage error;
  ASSERT_TRUE(v.waitFor(4, error));
  // An inactive user gets the same 1002 as a wrong password; only the user log tells the cases
  // apart ("invalid credentials").
  EXPECT_EQ(error.int_32_param, 1002);
  QByteArray key;
  int code = 0;
  ASSERT_TRUE(v.logon(2, QStringLiteral("pw-alice"), QStringLiteral("alice"), key, code)) << "error " << code;
  int found = -1;
  EXPECT_TRUE(proveOnNewConnection(viewer::kChannelCommand, id, key, found));
  EXPECT_TRUE(testsupport::eventually([&] {
    return userLog().contains(QStringLiteral("Authorization failed (invalid credentials). IP: 127.0.0.1, user: bob"));
  }));
}

TEST_F(LogonEndToEnd, LogonMethodsTurnedOff) {
  // With no password hash stored, the single-password logon is still offered but refused with
  // 1001.
  startHost([](THostOptSecurity& s) { s.pwd_hash.clear(); });
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  v.queue(authRequest(1, kPassword));
  TWireMessage error;
  ASSERT_TRUE(v.waitFor(4, error));
  EXPECT_EQ(error.int_32_param, 1001);
  // Kind 2 is not offered at all: asking for it ends the logon without an error message.
  v.queue(authRequest(2, kPassword, QStringLiteral("alice")));
  EXPECT_TRUE(v.waitForEnd());
  // No error message (code 4) may have arrived at any point of this connection.
  for (const TWireMessage& m : v.fInbox) EXPECT_NE(m.code, 4);
}

TEST_F(LogonEndToEnd, AskPermissionFollowsTheDefaultAnswer) {
  struct Case {
    const char* name;
    bool allowDefault;
  };
  for (const Case& c : {Case{"default allows", true}, Case{"default refuses", false}}) {
    SCOPED_TRACE(c.name);
    // The host is stopped before each case so the next start reads the case's options and listens
    // on the same port.
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
    startHost([&](THostOptSecurity& s) {
      s.user_permissions_ask = true;
      s.user_permissions_allow_default = c.allowDefault;
      s.user_permissions_interval = 5000;
    });
    TScriptedViewer v;
    const QString id = newId();
    ASSERT_TRUE(openLogon(v, id));
    QByteArray key;
    int code = 0;
    const bool ok = v.logon(1, kPassword, QString(), key, code);
    EXPECT_EQ(ok, c.allowDefault);
    bool waited = false;
    // Message code 5 is expected in both cases, whichever answer the default gives.
    for (const TWireMessage& m : v.fInbox) waited = waited || m.code == 5;
    EXPECT_TRUE(waited);
    if (c.allowDefault) {
      int found = -1;
      EXPECT_TRUE(proveOnNewConnection(viewer::kChannelCommand, id, key, found));
    } else {
      // 1003 is the refusal that the default answer gives when it does not allow the logon.
      EXPECT_EQ(code, 1003);
      EXPECT_TRUE(v.waitForEnd());
      EXPECT_TRUE(testsupport::eventually(
          [&] { return userLog().contains(QStringLiteral("Access denied by user. IP: 127.0.0.1")); }));
    }
  }
}

TEST_F(LogonEndToEnd, VersionOrKeyBeforeAcceptanceEndsTheLogon) {
  startHost();
  // Code 8 carries an encoded default version; code 9 is sent with no data.
  for (int code : {8, 9}) {
    SCOPED_TRACE(code);
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    TWireMessage m;
    m.code = code;
    if (code == 8) m.data = viewer::encodeVersion(viewer::TWireVersion());
    v.queue(m);
    EXPECT_TRUE(v.waitForEnd());
    EXPECT_FALSE(v.fHostClosing);
    for (const TWireMessage& received : v.fInbox) EXPECT_NE(received.code, 4);
  }
}

TEST_F(LogonEndToEnd, OversizedAndGarbageMessages) {
  startHost();
  {
    // Garbage is read as a message without a code and ignored; the logon goes on.
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    // The length 19 is the literal's full size, given explicitly so no byte of it is cut off or
    // added.
    v.queueRaw(QByteArray("\xff\xfe garbage <not xml", 19));
    QByteArray key;
    int code = 0;
    EXPECT_TRUE(v.logon(1, kPassword, QString(), key, code)) << "error " << code;
  }
  {
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    // The write itself may fail: the host drops the connection as soon as it has read the length.
    v.writeTurn({QByteArray((1 << 20) + 1, 'x')});
    EXPECT_TRUE(v.waitForHostClose(10000));
  }
  // The host is still there for the next viewer.
  TScriptedViewer v;
  // A fresh logon after both cases shows the dropped connection did not stop the host from
  // serving.
  EXPECT_TRUE(openLogon(v, newId()));
}
