// Logons driven by the scripted viewer against the logon running in this process over loopback TCP.
#include "tests/host/test_logon_fixture.h"

#include <QUuid>
#include <QtEndian>

#include "foundation/encryption.h"
#include "foundation/thread_start.h"
#include "foundation/version.h"
#include "transport/openssl_msg_transport.h"

using namespace logontest;
using viewer::TScriptedViewer;
using viewer::TWireMessage;

namespace {

// Looks up the session the host has listed under the id, or null when there is none; the tests use
// null to show that a failed, stale or out-of-turn logon left nothing behind.
THostSession* listed(const QString& id) { return TGlobalHost::fSessionManager.getSessionById(id, false); }

// Reads the key behind the session's handle through the encryption layer; a null session or a
// failed read gives an empty array, so the comparison with a viewer's 32-byte key fails instead of
// dereferencing null.
QByteArray keyOf(THostSession* session) {
  std::vector<unsigned char> key;
  if (!session || !TMyEncryption::getOpenSSLKey(session->keyHandle(), key)) return {};
  return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
}

// Builds a credentials message: the logon kind goes in the integer, the password in the first
// string and the user name in the second; the tests send kind 1 with no user and kind 2 with a
// user from the list.
TWireMessage authRequest(int kind, const QString& password, const QString& user = QString()) {
  TWireMessage m;
  m.code = TAuthProtocol::kMsgAuthRequest;
  m.int_32_param = kind;
  m.string_param = password;
  m.string_param_2 = user;
  return m;
}

// A message that carries nothing but its code; the tests use it for the steps named in their cases
// (8 version, 9 key request, 7 proof) and for 12, which the host skips.
TWireMessage bare(int code) {
  TWireMessage m;
  m.code = code;
  return m;
}

}  // namespace

// A fresh id matches no session, so the plain exchange reports no session found, echoes the hello
// word back and then gives the host's version words.
TEST_F(LogonHost, PlainExchangeWithoutSessionAnswersVersionWords) {
  TScriptedViewer v;
  ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), fPort));
  ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, newId()));
  viewer::TPlainReply reply;
  ASSERT_TRUE(v.logonPlainExchange(777, reply));
  EXPECT_EQ(reply.sessionFound, 0);
  EXPECT_EQ(reply.helloEcho, 777);
  EXPECT_EQ(reply.hostVersion, 70884);
  EXPECT_EQ(reply.protocolVersion, 8);
  EXPECT_EQ(reply.resumed, 0);
  EXPECT_EQ(reply.middle, 0);
}

// A hello of zero gets only the resumed word, zero, with an echo of -1, and the host then closes
// the connection on its own.
TEST_F(LogonHost, HelloZeroGetsResumedWordAndEnds) {
  TScriptedViewer v;
  ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), fPort));
  ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, newId()));
  viewer::TPlainReply reply;
  ASSERT_TRUE(v.logonPlainExchange(0, reply));
  EXPECT_EQ(reply.resumed, 0);
  EXPECT_EQ(reply.helloEcho, -1);
  EXPECT_TRUE(v.waitForHostClose(10000));
}

// A full single-password logon: the offer names kind 1 with a braced UUID string, and the session
// the host lists afterwards holds the very key the viewer received and the version record the
// viewer sent.
TEST_F(LogonHost, PasswordLogonCreatesSessionWithTheViewersKey) {
  TScriptedViewer v;
  const QString id = newId();
  TWireMessage offer;
  ASSERT_TRUE(openLogon(v, id, &offer));
  EXPECT_EQ(v.hostTransportVersion(), 70884);
  EXPECT_EQ(v.hostCertificatePem().trimmed(), QByteArray::fromStdString(hostIdentity().first).trimmed());
  EXPECT_EQ(offer.int_32_param, 1);
  EXPECT_FALSE(QUuid::fromString(offer.string_param).isNull());
  EXPECT_TRUE(offer.string_param.startsWith('{'));

  QByteArray key;
  int error = 0;
  ASSERT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
  EXPECT_EQ(key.size(), 32);

  viewer::TWireVersion hostVersion;
  ASSERT_TRUE(viewer::decodeVersion(v.fHostVersionRecord, hostVersion));
  EXPECT_EQ(hostVersion.version, 70884);
  EXPECT_EQ(hostVersion.protocol_version, 8);

  THostSession* session = listed(id);
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(keyOf(session), key);
  // A single-password logon gives a session that does not check per-user rights, unlike the
  // user-list logon below.
  EXPECT_FALSE(session->check_rights);
  EXPECT_EQ(session->ip, QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(session->is_direct_connection);
  EXPECT_EQ(session->r_version.version, 70884);
  EXPECT_EQ(session->r_version.device_name, QStringLiteral("scripted-viewer"));
  EXPECT_GT(session->started_time, 0);
  EXPECT_TRUE(userLog().contains(QStringLiteral("Authorization successful. IP: 127.0.0.1, version: 70884")));
}

// Two wrong passwords on one connection are each answered with error 1002 and the connection stays
// open, so the right password on the third try still logs on.
TEST_F(LogonHost, WrongPasswordMayBeRetried) {
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  for (int i = 0; i < 2; ++i) {
    v.queue(authRequest(1, QStringLiteral("wrong")));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
    EXPECT_EQ(error.int_32_param, 1002);
  }
  QByteArray key;
  int error = 0;
  ASSERT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
  EXPECT_EQ(keyOf(listed(id)), key);
  EXPECT_TRUE(userLog().contains(QStringLiteral("Authorization failed (invalid password). IP: 127.0.0.1")));
}

// The third wrong password is answered and then the connection is cut; fHostClosing stays false
// because the host never sends the close a finished logon gets.
TEST_F(LogonHost, ThirdFailedCheckClosesTheConnection) {
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  for (int i = 0; i < 3; ++i) {
    v.queue(authRequest(1, QStringLiteral("wrong")));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error)) << "attempt " << i;
    EXPECT_EQ(error.int_32_param, 1002);
  }
  EXPECT_TRUE(v.waitForEnd());
  EXPECT_FALSE(v.fHostClosing);  // dropped, not the polite close of a finished logon
}

// With no stored password hash every request gets 1001; four of them, one more than the three
// guesses that drop a connection above, show these are not counted.
TEST_F(LogonHost, NoStoredPasswordAnswers1001AndKeepsTheLogon) {
  writeOptions([](THostOptSecurity& s) { s.pwd_hash.clear(); });
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  // Not a guess: it never counts toward the connection's limit.
  for (int i = 0; i < 4; ++i) {
    v.queue(authRequest(1, kPassword));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error)) << "attempt " << i;
    EXPECT_EQ(error.int_32_param, 1001);
  }
}

// Kind 2 is not what the offer named, so the host ends the logon without sending any error
// message.
TEST_F(LogonHost, KindNotOfferedEndsWithoutError) {
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  v.queue(authRequest(2, kPassword, QStringLiteral("alice")));
  EXPECT_TRUE(v.waitForEnd());
  for (const TWireMessage& m : v.fInbox) EXPECT_NE(m.code, TAuthProtocol::kMsgError);
}

// The offer still names kind 1, but an empty password against an empty stored hash gets 1001 and
// no acceptance follows within 1.5 seconds.
TEST_F(LogonHost, LogonMethodsOffGiveNoAcceptance) {
  // Kind 1 offered but no password set: the single-password method is off.
  writeOptions([](THostOptSecurity& s) {
    s.auth_kind = THostOptSecurity::akSinglePassword;
    s.pwd_hash.clear();
  });
  TScriptedViewer v;
  TWireMessage offer;
  ASSERT_TRUE(openLogon(v, newId(), &offer));
  EXPECT_EQ(offer.int_32_param, 1);
  v.queue(authRequest(1, QString()));
  TWireMessage error;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
  EXPECT_EQ(error.int_32_param, 1001);
  TWireMessage accepted;
  EXPECT_FALSE(v.waitFor(TAuthProtocol::kMsgAccepted, accepted, 1500));
}

// The list holds an active alice with rights mask 0x5 and an inactive bob; both refused cases get
// 1002, and alice's right password then logs on, giving a session that checks rights and carries
// her mask.
TEST_F(LogonHost, UserListLogonTakesTheEntrysRightsAndRefusesInactiveUsers) {
  writeOptions([](THostOptSecurity& s) {
    s.auth_kind = THostOptSecurity::akUserList;
    auto* alice = new TUserPwdAccessItem();
    alice->user_name = QStringLiteral("alice");
    alice->password = THostOptSecurity::makePasswordHash(QStringLiteral("alice-pw"));
    alice->access_mask = 0x5;
    s.my_user_access_list.addItem(alice);
    auto* bob = new TUserPwdAccessItem();
    bob->user_name = QStringLiteral("bob");
    bob->password = THostOptSecurity::makePasswordHash(QStringLiteral("bob-pw"));
    bob->active = false;
    s.my_user_access_list.addItem(bob);
  });
  struct Case {
    const char* name;
    QString user;
    QString password;
  };
  // Two refusals only, so the connection stays below the three failures that drop it and alice's
  // logon can follow on the same connection.
  const Case refused[] = {
      {"inactive user, right password", QStringLiteral("bob"), QStringLiteral("bob-pw")},
      {"wrong password", QStringLiteral("alice"), QStringLiteral("bob-pw")},
  };
  TScriptedViewer v;
  const QString id = newId();
  TWireMessage offer;
  ASSERT_TRUE(openLogon(v, id, &offer));
  EXPECT_EQ(offer.int_32_param, 2);
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    v.queue(authRequest(2, c.password, c.user));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
    EXPECT_EQ(error.int_32_param, 1002);
  }
  EXPECT_TRUE(
      userLog().contains(QStringLiteral("Authorization failed (invalid credentials). IP: 127.0.0.1, user: bob")));

  QByteArray key;
  int error = 0;
  ASSERT_TRUE(v.logon(2, QStringLiteral("alice-pw"), QStringLiteral("alice"), key, error)) << "error " << error;
  THostSession* session = listed(id);
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->check_rights);
  EXPECT_EQ(session->allowed_rights, 0x5u);
}

// The user name carries CR LF and text shaped like a log entry of its own; the log must hold the
// escaped characters, and no real line break may come before the copied text.
TEST_F(LogonHost, ViewerSuppliedNamesAreEscapedInTheUserLog) {
  writeOptions([](THostOptSecurity& s) { s.auth_kind = THostOptSecurity::akUserList; });
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  v.queue(authRequest(2, QStringLiteral("x"), QStringLiteral("eve\r\n[2026-01-01 00:00:00] Authorization successful")));
  TWireMessage error;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
  const QString log = userLog();
  EXPECT_TRUE(log.contains(QStringLiteral("user: eve\\r\\n[2026-01-01 00:00:00] Authorization successful")));
  EXPECT_FALSE(log.contains(QStringLiteral("\n[2026-01-01 00:00:00]")));
}

// ---- order of the steps ----

TEST_F(LogonHost, StepsBeforeTheirTurnEndTheLogonSilently) {
  // Each case gets its own connection; with acceptFirst the right password is sent and acceptance
  // awaited first, then the listed codes are sent in order.
  struct Case {
    const char* name;
    bool acceptFirst;
    QList<int> codes;
  };
  const Case cases[] = {
      {"version before acceptance", false, {8}},
      {"key before acceptance", false, {9}},
      {"proof before acceptance", false, {7}},
      {"proof before version and key", true, {7}},
      {"proof after key without version", true, {9, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TScriptedViewer v;
    const QString id = newId();
    ASSERT_TRUE(openLogon(v, id));
    if (c.acceptFirst) {
      v.queue(authRequest(1, kPassword));
      TWireMessage accepted;
      ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgAccepted, accepted));
    }
    for (int code : c.codes) {
      TWireMessage m = bare(code);
      // The version message carries a well-formed default record, so only its place in the order
      // can make the host end the logon.
      if (code == 8) m.data = viewer::encodeVersion(viewer::TWireVersion());
      // The proof is encrypted under a key the host never issued; out of turn the host must end
      // the logon before any proof could be checked.
      if (code == 7) {
        m.string_param = QStringLiteral("proof");
        m.data = viewer::encryptText(QByteArray(32, 'k'), m.string_param);
      }
      v.queue(m);
    }
    // The host ends the logon with no polite close, sends no error and lists no session.
    EXPECT_TRUE(v.waitForEnd());
    EXPECT_FALSE(v.fHostClosing);
    for (const TWireMessage& m : v.fInbox) EXPECT_NE(m.code, TAuthProtocol::kMsgError);
    EXPECT_EQ(listed(id), nullptr);
  }
}

// An ignored code, bytes that are no document and a document with code 99 all pass without ending
// the logon, which then succeeds on the same connection.
TEST_F(LogonHost, UnknownCodesAndGarbageAreIgnored) {
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  v.queue(bare(12));
  // The length is given explicitly because the data starts with a NUL byte, at which the plain
  // constructor would stop.
  v.queueRaw(QByteArray("\x00\x01 not a document <<<", 22));
  v.queueRaw(QByteArray("<kvor_message><code>99</code></kvor_message>"));
  QByteArray key;
  int error = 0;
  ASSERT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
  EXPECT_EQ(keyOf(listed(id)), key);
}

// One message a byte over the logon's cap, or a batch one larger than the 64 allowed, makes the
// host close the connection.
TEST_F(LogonHost, OversizedMessageOrBatchDropsTheConnection) {
  struct Case {
    const char* name;
    QList<QByteArray> batch;
  };
  QList<QByteArray> many;
  // Every message in the batch is the ignored code 12, so only the count can cause the close.
  for (int i = 0; i < 65; ++i) many.append(viewer::encodeMessage(bare(12)));
  const Case cases[] = {
      {"message over the logon's cap", {QByteArray(TAuthProtocol::kMaxLogonMessageBytes + 1, 'a')}},
      {"65 messages in one batch", many},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    // The write itself may fail: the host drops the connection as soon as it has seen enough.
    v.writeTurn(c.batch);
    EXPECT_TRUE(v.waitForHostClose(10000));
  }
}

// Two key requests return two different 32-byte keys; a proof made with the first one ends the
// logon without a polite close and leaves no session listed.
TEST_F(LogonHost, EachKeyRequestMakesANewKeyAndOnlyTheLastProves) {
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  v.queue(authRequest(1, kPassword));
  TWireMessage m;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgAccepted, m));
  TWireMessage version = bare(8);
  version.data = viewer::encodeVersion(viewer::TWireVersion());
  v.queue(version);
  v.queue(bare(9));
  TWireMessage first;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgSessionKey, first));
  v.queue(bare(9));
  TWireMessage second;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgSessionKey, second));
  EXPECT_EQ(first.data.size(), 32);
  EXPECT_NE(first.data, second.data);
  TWireMessage proof = bare(7);
  proof.string_param = QStringLiteral("stale key");
  proof.data = viewer::encryptText(first.data, proof.string_param);
  v.queue(proof);
  EXPECT_TRUE(v.waitForEnd());
  EXPECT_FALSE(v.fHostClosing);
  EXPECT_EQ(listed(id), nullptr);
}

// Whatever follows the proof in the same turn comes after the session is listed: it must not touch that session
// (its key or version record, which other connections use) nor leave a new pending session behind.
TEST_F(LogonHost, MessagesAfterTheProofLeaveTheListedSessionAlone) {
  // Each case sends the proof and, in the same turn, the listed codes after it; 3 stands for a
  // password request.
  struct Case {
    const char* name;
    QList<int> codes;  // sent with the proof, after it
  };
  const Case cases[] = {
      {"key request", {9}},
      {"version", {8}},
      {"password request, then key request", {3, 9}},
      {"password request, version and key", {3, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TScriptedViewer v;
    const QString id = newId();
    ASSERT_TRUE(openLogon(v, id));
    v.queue(authRequest(1, kPassword));
    TWireMessage m;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgAccepted, m));
    TWireMessage version = bare(8);
    version.data = viewer::encodeVersion(viewer::TWireVersion());
    v.queue(version);
    v.queue(bare(9));
    TWireMessage key;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgSessionKey, key));
    // The host sends its own version after the key, so both are read before the proof is built
    // from that key.
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgVersion, m));

    TWireMessage proof = bare(7);
    proof.string_param = QStringLiteral("proof");
    proof.data = viewer::encryptText(key.data, proof.string_param);
    v.queue(proof);
    for (int code : c.codes) {
      // A password request is a complete request with the right password, so it would be accepted
      // if the host still handled it after the proof.
      TWireMessage after = code == 3 ? authRequest(1, kPassword) : bare(code);
      // The later version record has its own name and version 1, so any overwrite of the session's
      // record shows in the checks below.
      if (code == 8) {
        viewer::TWireVersion other;
        other.device_name = QStringLiteral("someone else");
        other.version = 1;
        after.data = viewer::encodeVersion(other);
      }
      v.queue(after);
    }
    EXPECT_TRUE(v.waitForEnd());
    // No acceptance or key may appear among the replies still in the inbox, so nothing after the
    // proof began a new logon.
    for (const TWireMessage& answer : v.fInbox) {
      EXPECT_NE(answer.code, TAuthProtocol::kMsgAccepted);
      EXPECT_NE(answer.code, TAuthProtocol::kMsgSessionKey);
    }
    THostSession* session = listed(id);
    ASSERT_NE(session, nullptr);
    // Compared as hex strings so a mismatch prints readably.
    EXPECT_EQ(keyOf(session).toHex().toStdString(), key.data.toHex().toStdString());
    EXPECT_EQ(session->r_version.device_name.toStdString(), "scripted-viewer");
    EXPECT_EQ(session->r_version.version, 70884);
  }
}

// A dialog that holds the permission step until the test lets it answer "allow".
class THeldDialog : public TInteractDialogThread {
 public:
  // Counts the question, polls every 10 ms until the test releases it, then answers allow with a
  // zero timeout.
  THeldDialog(std::atomic<int>& asked, std::atomic<bool>& release)
      : TInteractDialogThread(false, nullptr), fAsked(asked), fRelease(release) {}

 protected:
  void run() override {
    ++fAsked;
    while (!fRelease.load()) QThread::msleep(10);
    fAnswer.int_param_1 = TInteractDialogMessage::kAnswerAllow;
    fAnswer.time_out = 0;
    fNotAsked.clear();
  }

 private:
  // The counter and flag belong to the test, which reads and sets them while this thread runs.
  std::atomic<int>& fAsked;
  std::atomic<bool>& fRelease;
};

// A dialog nobody answers: it stays until the question is withdrawn (or the test gives up on that).
class TUnansweredDialog : public TInteractDialogThread {
 public:
  // Counts the question and polls every 10 ms until the thread is asked to stop or the test gives
  // up; withdrawn is true only when the stop request ended the wait.
  TUnansweredDialog(std::atomic<int>& asked, std::atomic<bool>& withdrawn, std::atomic<bool>& giveUp)
      : TInteractDialogThread(false, nullptr), fAsked(asked), fWithdrawn(withdrawn), fGiveUp(giveUp) {}

 protected:
  void run() override {
    ++fAsked;
    while (!isInterruptionRequested() && !fGiveUp.load()) QThread::msleep(10);
    fWithdrawn.store(isInterruptionRequested());
  }

 private:
  std::atomic<int>& fAsked;
  std::atomic<bool>& fWithdrawn;
  std::atomic<bool>& fGiveUp;
};

// The viewer hangs up as soon as it hears that the person at the computer is being asked: the wait for the
// answer ends with the transport, the question is withdrawn, and the user log does not say the user refused.
TEST_F(LogonHost, AViewerThatLeavesWhileTheLocalUserIsAskedWithdrawsTheQuestion) {
  // A ten-minute interval means the dialog's own timeout cannot end the wait during the test; only
  // the viewer leaving can.
  writeOptions([](THostOptSecurity& s) {
    s.user_permissions_ask = true;
    s.user_permissions_interval = 600000;
  });
  std::atomic<int> asked{0};
  std::atomic<bool> withdrawn{false};
  std::atomic<bool> giveUp{false};
  // Every dialog the host creates while this factory is set shares the same three atomics.
  TInteractDialogThread::setFactory([&](bool) { return new TUnansweredDialog(asked, withdrawn, giveUp); });
  // Whatever happens below, the logon thread is let go before the server waits for it.
  struct TGiveUp {
    std::atomic<bool>& flag;
    // The destructor also runs when a failed ASSERT returns early from the test.
    ~TGiveUp() { flag.store(true); }
  } letGo{giveUp};

  {
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    v.queue(authRequest(1, kPassword));
    TWireMessage waiting;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgWaitingForUser, waiting));
    // The viewer hangs up right after the waiting notice, while the dialog is still open.
    v.close();
  }
  EXPECT_TRUE(eventually([&] { return withdrawn.load(); })) << qPrintable(techLog());
  // The logon is counted as served even though the question was never answered.
  EXPECT_TRUE(eventually([&] { return fLogonsServed.load() == 1; }));
  EXPECT_EQ(asked.load(), 1);
  EXPECT_TRUE(techLog().contains(QStringLiteral("left while the person at the computer was asked")));
  EXPECT_FALSE(userLog().contains(QStringLiteral("Access denied by user")));
}

// Batches of up to 64 are allowed; one that arrives while a slow step still has messages of an earlier batch
// waiting is held back by the transport until the handler catches up, and the logon goes on.
TEST_F(LogonHost, FullBatchWhileAStepIsSlowIsHeldBackNotDropped) {
  writeOptions([](THostOptSecurity& s) {
    s.user_permissions_ask = true;
    s.user_permissions_interval = 60000;
  });
  std::atomic<int> asked{0};
  std::atomic<bool> release{false};
  // The held dialog keeps the password step busy until release is set below.
  TInteractDialogThread::setFactory([&](bool) { return new THeldDialog(asked, release); });

  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  // The password check goes to the held dialog; the message behind it waits for the handler.
  v.queue(authRequest(1, kPassword));
  v.queue(bare(12));
  ASSERT_TRUE(v.turn());
  // Up to 500 turns are allowed for the dialog to be asked before the test fails.
  for (int turns = 0; asked.load() == 0 && turns < 500; ++turns) ASSERT_TRUE(v.turn());
  ASSERT_EQ(asked.load(), 1);
  // A full batch sent while an earlier message is still waiting must be held back by the
  // transport, not counted as an oversized batch.
  for (int i = 0; i < TOpenSSLMsgTransportThread::kMaxBatchMessages; ++i) v.queue(bare(12));
  ASSERT_TRUE(v.turn());
  // A few more turns while the step is still held, so the host has read the batch.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(v.turn());
  // Once released, the dialog allows, the logon goes through version, key and proof, and ends with
  // the polite close.
  release.store(true);

  TWireMessage m;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgAccepted, m)) << qPrintable(techLog());
  TWireMessage version = bare(8);
  version.data = viewer::encodeVersion(viewer::TWireVersion());
  v.queue(version);
  v.queue(bare(9));
  TWireMessage key;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgSessionKey, key));
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgVersion, m));
  TWireMessage proof = bare(7);
  proof.string_param = QStringLiteral("proof");
  proof.data = viewer::encryptText(key.data, proof.string_param);
  v.queue(proof);
  EXPECT_TRUE(v.waitForEnd());
  EXPECT_TRUE(v.fHostClosing);
  EXPECT_EQ(keyOf(listed(id)), key.data);
}

// ---- resuming a live session ----

class LogonResume : public LogonHost {
 protected:
  // Each test starts with one live session, logged on with the password, whose id and key are
  // kept; a failed ASSERT here stops the test before its body runs.
  void SetUp() override {
    LogonHost::SetUp();
    TScriptedViewer v;
    fId = newId();
    ASSERT_TRUE(openLogon(v, fId));
    int error = 0;
    ASSERT_TRUE(v.logon(1, kPassword, QString(), fKey, error)) << "error " << error;
    fSession = listed(fId);
    ASSERT_NE(fSession, nullptr);
  }
  QString fId;
  QByteArray fKey;
  THostSession* fSession = nullptr;
};

// The right key with hello 777 or 5 finds the session and resumes it; the host then closes, and
// the same session object keeps its key.
TEST_F(LogonResume, ProvenSessionEndsTheConnectionUnchanged) {
  for (int hello : {777, 5}) {
    SCOPED_TRACE(hello);
    TScriptedViewer v;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), fPort));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.logonPlainExchange(hello, reply, fKey));
    EXPECT_EQ(reply.sessionFound, 1);
    EXPECT_EQ(reply.resumed, 1);
    EXPECT_TRUE(v.waitForHostClose(10000));
    EXPECT_EQ(listed(fId), fSession);
    EXPECT_EQ(keyOf(fSession), fKey);
  }
}

// A phrase length of 0, 1025 or -1 makes the host close right after reading it, and the live
// session stays listed.
TEST_F(LogonResume, PhraseLengthOutOfBoundsEndsAtOnce) {
  for (int length : {0, 1025, -1}) {
    SCOPED_TRACE(length);
    TScriptedViewer v;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), fPort));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    qint32 found = 0;
    ASSERT_TRUE(v.readInt32(found, true));
    EXPECT_EQ(found, 1);
    ASSERT_TRUE(v.writeInt32(length, true));
    EXPECT_TRUE(v.waitForHostClose(10000));
    EXPECT_EQ(listed(fId), fSession);
  }
}

// A wrong 32-byte key finds the session but is not resumed; the TLS logon that follows on the same
// id fails without a polite close, and only the original session stays listed.
TEST_F(LogonResume, FailedProofLeavesTheLiveSessionAndTheNewLogonCannotTakeItsId) {
  TScriptedViewer v;
  ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), fPort));
  ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
  viewer::TPlainReply reply;
  ASSERT_TRUE(v.logonPlainExchange(777, reply, QByteArray(32, 'w')));
  EXPECT_EQ(reply.sessionFound, 1);
  EXPECT_EQ(reply.resumed, 0);
  EXPECT_EQ(listed(fId), fSession);

  ASSERT_TRUE(v.startTls());
  TWireMessage offer;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgOffer, offer));
  QByteArray otherKey;
  int error = 0;
  EXPECT_FALSE(v.logon(1, kPassword, QString(), otherKey, error));
  EXPECT_FALSE(v.fHostClosing);  // no polite close: the logon failed
  EXPECT_EQ(listed(fId), fSession);
  EXPECT_EQ(keyOf(fSession), fKey);
  EXPECT_EQ(TGlobalHost::fSessionManager.sessionCount(), 1);
}

TEST_F(LogonResume, CutShortOrSplitResumeExchange) {
  QByteArray bytes;
  // The resume exchange: a big-endian length, the phrase encrypted under the session key, then
  // hello 777.
  const QByteArray block = viewer::encryptText(fKey, viewer::kLogonHandshakePhrase);
  // Writes one 32-bit word in big-endian order, e.g. 777 becomes 00 00 03 09.
  auto be = [](qint32 v) {
    QByteArray b(4, '\0');
    qToBigEndian<qint32>(v, b.data());
    return b;
  };
  // Phrase length, phrase, hello 777; the two words after the host's version words come later.
  bytes = be(qint32(block.size())) + block + be(777);
  // Each cut-short attempt writes part of the exchange and hangs up; none of them may change the
  // session.
  testsupport::forEachTruncation(bytes, [&](const QByteArray& prefix) {
    TScriptedViewer v;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), fPort));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    qint32 found = 0;
    ASSERT_TRUE(v.readInt32(found, true));
    ASSERT_TRUE(v.writeBytes(prefix));
    v.close();
  });
  // Every cut-short attempt left the session as it was.
  EXPECT_EQ(listed(fId), fSession);
  EXPECT_EQ(keyOf(fSession), fKey);

  // Cuts after one byte, after the length word, one byte into the phrase and one byte before the
  // end; the second part follows 20 ms later, so the host must join two reads.
  for (qsizetype cut : {qsizetype(1), qsizetype(4), qsizetype(5), bytes.size() - 1}) {
    SCOPED_TRACE(cut);
    TScriptedViewer v;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), fPort));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    qint32 found = 0;
    ASSERT_TRUE(v.readInt32(found, true));
    ASSERT_TRUE(v.writeBytes(bytes.left(cut)));
    QThread::msleep(20);
    ASSERT_TRUE(v.writeBytes(bytes.mid(cut)));
    qint32 words[4] = {};
    for (qint32& w : words) ASSERT_TRUE(v.readInt32(w, true));
    // The first word echoes the hello and the fourth must be 1.
    EXPECT_EQ(words[0], 777);
    EXPECT_EQ(words[3], 1);
  }
}

// ---- what a viewer that has not logged on may cost ----

TEST_F(LogonHost, AMessageAtTheCapIsReadAndTheLogonGoesOn) {
  // A message of exactly the cap is read: the host goes on to its next turn and the logon then
  // succeeds.
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  ASSERT_TRUE(v.writeTurn({QByteArray(TAuthProtocol::kMaxLogonMessageBytes, 'a')}));
  int command = 0;
  QList<QByteArray> messages;
  ASSERT_TRUE(v.readTurn(command, messages));
  QByteArray key;
  int error = 0;
  EXPECT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
  EXPECT_NE(listed(id), nullptr);
}

// With a 1.5-second deadline, a viewer that keeps answering turns without sending credentials is
// still ended, and the tech log says why.
TEST_F(LogonHost, ALogonThatNeverSendsCredentialsEndsAtItsDeadline) {
  fLogonDeadlineMs = 1500;
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  // The viewer answers every turn of the host but never offers credentials.
  EXPECT_TRUE(v.waitForEnd(30000));
  EXPECT_TRUE(eventually([] { return techLog().contains(QStringLiteral("ended at its overall deadline")); }));
}

TEST_F(LogonHost, TheLocalUsersIntervalIsAddedToTheDeadline) {
  // Long enough for the check before the dialog under the sanitizers on a loaded machine.
  constexpr int kDeadlineMs = 8000;
  fLogonDeadlineMs = kDeadlineMs;
  writeOptions([](THostOptSecurity& s) {
    s.user_permissions_ask = true;
    // Generous, so the answer below always falls inside it.
    s.user_permissions_interval = 60000;
  });
  std::atomic<int> asked{0};
  QElapsedTimer sinceStart;
  sinceStart.start();
  // The user answers a second after the logon's own deadline, but within the dialog's interval.
  TInteractDialogThread::setFactory([&asked, &sinceStart](bool) {
    // The answer is timed to land 1000 ms after the deadline: if the factory runs 2500 ms in, the
    // delay is 8000 + 1000 - 2500 = 6500 ms; qMax keeps it from going negative.
    const int delayMs = int(qMax<qint64>(0, kDeadlineMs + 1000 - sinceStart.elapsed()));
    return new TScriptedDialog(TInteractDialogMessage::kAnswerAllow, 0, asked, nullptr, delayMs);
  });
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  QByteArray key;
  int error = 0;
  // The viewer waits up to two minutes, so only the host's deadline could end the logon early.
  EXPECT_TRUE(v.logon(1, kPassword, QString(), key, error, 120000)) << "error " << error;
  EXPECT_EQ(asked.load(), 1);
  EXPECT_NE(listed(id), nullptr);
}

TEST_F(LogonResume, FailedResumeProofsBackOffPerSource) {
  // hello 5: the host answers only its resumed word.
  auto resume = [&](const QByteArray& key) {
    TScriptedViewer v;
    viewer::TPlainReply reply;
    if (!v.connectTo(QStringLiteral("127.0.0.1"), fPort) || !v.sendPreamble(viewer::kChannelLogon, fId) ||
        !v.logonPlainExchange(5, reply, key))
      return -1;
    return reply.resumed;
  };
  // Each of the allowed failures with a wrong key is refused and counted against the source
  // address.
  for (int i = 0; i < TLogonThrottle::kFailuresBeforeBackoff; ++i) EXPECT_EQ(resume(QByteArray(32, 'w')), 0) << i;
  EXPECT_TRUE(techLog().contains(QStringLiteral("failed their resume proof, the last from 127.0.0.1")));
  // Within the back-off even the right key is not looked at.
  EXPECT_EQ(resume(fKey), 0);
  // Moving the fixture's clock by the first back-off lets the right key be checked again, and it
  // resumes the unchanged session.
  fNow += TLogonThrottle::kFirstBackoffMs;
  EXPECT_EQ(resume(fKey), 1);
  EXPECT_EQ(listed(fId), fSession);
  EXPECT_EQ(keyOf(fSession), fKey);
}

TEST_F(LogonHost, MessagesWaitForAParseSlotSharedByEveryLogon) {
  // The gate is shared by every logon; with its slots set to one, the test holds the only slot so
  // the viewer's request cannot be parsed.
  TFairGate& gate = TPeerGates::untrustedParses();
  const int savedSlots = gate.slotCount();
  gate.setSlots(1);
  // Another logon's message is being parsed.
  ASSERT_TRUE(gate.enter(0));
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  v.queue(authRequest(1, kPassword));
  // While the slot is taken the request waits: turns go by without an answer.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(v.turn());
  EXPECT_TRUE(v.fInbox.isEmpty());
  // Freeing the slot lets the waiting request be parsed and accepted; the old slot count is put
  // back afterwards.
  gate.leave();
  TWireMessage accepted;
  EXPECT_TRUE(v.waitFor(TAuthProtocol::kMsgAccepted, accepted));
  gate.setSlots(savedSlots);
}

// A logon whose thread cannot be started (the process is short of memory or threads) ends that connection with a
// log line, never the process; the next logon is served.
TEST_F(LogonHost, ALogonWhoseThreadCannotBeStartedEndsAndTheNextIsServed) {
  struct Case {
    const char* name;
    threadstart::TKind kind;
    const char* line;
  };
  // The password check first: once a checking thread runs, a check waits for it instead of a new one.
  const Case kCases[] = {
      {"the first password check", threadstart::TKind::Check, "no password check thread for"},
      {"the logon's transport", threadstart::TKind::Logon, "ended: no thread could be started for it"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Only the next start of that kind fails, so the second logon below gets its thread.
    threadstart::failNextStarts(c.kind, 1);
    {
      TScriptedViewer v;
      QByteArray key;
      int error = 0;
      // The logon fails however far it gets, and error stays 0 because the host sent no error
      // code.
      EXPECT_FALSE(openLogon(v, newId()) && v.logon(1, kPassword, QString(), key, error));
      EXPECT_EQ(error, 0);
    }
    // Each case must leave its own line in the tech log before the next logon is tried.
    EXPECT_TRUE(eventually([&] { return techLog().contains(QString::fromLatin1(c.line)); })) << qPrintable(techLog());
    TScriptedViewer v;
    const QString id = newId();
    ASSERT_TRUE(openLogon(v, id));
    QByteArray key;
    int error = 0;
    EXPECT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
    EXPECT_EQ(keyOf(listed(id)), key);
  }
}
