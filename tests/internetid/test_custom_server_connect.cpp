// The custom-server client in this process against the fake custom server on loopback: the plain version
// exchange and its bounds, the pinned certificate (checked in the handshake for the host's logon, held for the
// administrator in the settings' sign-in), the dispatch of the server's messages, the access answer and the
// entry's own stored form and life cycle.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>

#include <functional>
#include <memory>

#include "foundation/certificate.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "internetid/sync_server_connect_context_of_host.h"
#include "tests/internetid/fake_custom_server.h"

using fakeserver::TFakeCustomServer;
using fakeserver::TScript;
using fakeserver::TWireMessage;

namespace {

// Bounds for a failing client only; a working one is done long before.
constexpr int kWaitMs = 20000;
// At about 20 ms a round, the 20000 ms bound allows roughly 1000 polls before a wait fails.
constexpr unsigned long kPollMs = 20;

// One PEM certificate with its private key, as the fake server needs to run TLS.
struct TPem {
  QByteArray certificate;
  QByteArray key;
};

// On failure the EXPECT records an error and the returned pair is empty, so later tests fail in
// the TLS steps instead of crashing.
TPem makeCertificate(const char* name) {
  std::string certificate;
  std::string key;
  EXPECT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, key, name, "Kelvane tests"));
  return {QByteArray::fromStdString(certificate), QByteArray::fromStdString(key)};
}

// A probe code the server never answers: it travels behind whatever the entry queued before it.
constexpr int kProbeCode = 999;

// Two users and one group; the sign-in test counts exactly these after the user context has been
// parsed.
QByteArray userContextDocument() {
  return "<vyx_user_access_context><vyx_user_access_users>"
         "<vyx_user_access_user><id>S-1</id><name>dave</name></vyx_user_access_user>"
         "<vyx_user_access_user><id>S-2</id><name>erin</name></vyx_user_access_user>"
         "</vyx_user_access_users><vyx_user_access_groups>"
         "<vyx_user_access_group><id>G-1</id><name>staff</name></vyx_user_access_group>"
         "</vyx_user_access_groups></vyx_user_access_context>";
}

// Builds `books` entities, each with the same caption, so a test can tell lists apart by their
// size alone.
QByteArray addressBookDocument(int books) {
  QByteArray out = "<ab_list><ab_entities>";
  for (int i = 0; i < books; ++i) out += "<ab_entity><caption>book</caption></ab_entity>";
  return out + "</ab_entities></ab_list>";
}

// The probe stops listening when it leaves scope, so the returned port normally has no listener
// and a connect to it is refused. Returns 0 when it could not listen at all.
int freeClosedPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  return probe.serverPort();
}

}  // namespace

class CustomServerConnect : public ::testing::Test {
 protected:
  // Both certificates are generated once and shared by every test in the suite. sOther is never
  // served; it is only pinned, to stand for a certificate that does not match.
  static void SetUpTestSuite() {
    sServer = makeCertificate("custom-server");
    sOther = makeCertificate("another-server");
  }

  void SetUp() override {
    // The same key is set before every test, as the standalone entry test also does before it uses
    // setPassword and password().
    TMyEncryption::initSimpleEncryption(
        std::vector<unsigned char>(GlobalConst::SimpleCryptKey.begin(), GlobalConst::SimpleCryptKey.end()));
    // A default server is always running, so entryFor has a port even in tests that never call
    // startServer themselves.
    startServer(TScript());
  }

  void TearDown() override {
    // Every entry is disconnected and waited for before the context is destroyed, and the context
    // goes before the server, so no entry is still talking to a server that is being torn down.
    if (fContext) {
      for (TSyncServerConnect* entry : fContext->servers) entry->disconnectAndWait(5000);
    }
    fContext.reset();
    fServer.reset();
  }

  // Replacing fServer destroys the previous server. Loops that start one server per case
  // disconnect the previous entry first.
  void startServer(const TScript& script) {
    fServer = std::make_unique<TFakeCustomServer>(sServer.certificate, sServer.key);
    fServer->setScript(script);
    ASSERT_TRUE(fServer->start());
  }

  // A context with one entry for the fake server.
  TSyncServerConnect& entryFor(bool accessGranted, const QByteArray& pinned) {
    // Each call replaces the whole context, so a reference from an earlier call must not be used
    // afterwards. accessGranted=true is the settings' sign-in, where an unknown certificate is
    // held for the administrator; false is the host's logon, which requires the pin to match
    // inside the handshake.
    fContext = std::make_unique<TSyncServerConnectContextOfHost>(accessGranted);
    auto* entry = new TSyncServerConnect();
    entry->host = QStringLiteral("127.0.0.1");
    entry->port = fServer->port();
    entry->certificate = pinned;
    entry->require_pinned_certificate = !accessGranted;
    fContext->servers.append(entry);
    return *entry;
  }

  // Polls like the context's owners do until `done` holds; false when the bound runs out.
  bool pollUntil(const std::function<bool()>& done) {
    // The entries are only advanced when the test calls processTimerHandler, as the owners' timer
    // would. `done` is checked right after each call and before any sleep, so a condition that
    // already holds costs no waiting.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kWaitMs) {
      fContext->processTimerHandler();
      if (done()) return true;
      QThread::msleep(kPollMs);
    }
    return false;
  }

  // Sends the probe and waits until the server has it; true when no message `code` reached it before.
  bool noneBeforeProbe(TSyncServerConnect& entry, int code) {
    // Relies on messages reaching the server in the order they were sent, with received() listing
    // them in arrival order. The probe is only ever sent last, so any `code` found ahead of it in
    // the list was sent before it. If the probe never arrives, the result is false.
    TMyMessage probe;
    probe.code = kProbeCode;
    entry.send(&probe);
    TWireMessage seen;
    if (!fServer->waitForReceived(kProbeCode, seen)) return false;
    for (const TWireMessage& m : fServer->received()) {
      if (m.code == kProbeCode) return true;
      if (m.code == code) return false;
    }
    return false;
  }

  static TPem sServer;
  static TPem sOther;
  std::unique_ptr<TFakeCustomServer> fServer;
  std::unique_ptr<TSyncServerConnectContextOfHost> fContext;
};

TPem CustomServerConnect::sServer;
TPem CustomServerConnect::sOther;

// ---- plain phase ----

TEST_F(CustomServerConnect, PlainPhaseOutcomes) {
  struct Case {
    const char* name;
    std::function<void(TScript&)> edit;
    bool reachesTls;
    int error;
  };
  // Frames are allowed up to 1048576 bytes: one byte more, or a frame of length 0, ends with error
  // 80. A reply code other than 1, or a code 1 reply with no data, ends with no error code set.
  // Build 69160 is the lowest the client accepts. The word before TLS may be any value.
  const Case kCases[] = {
      {"current server", [](TScript&) {}, true, 0},
      {"reply frame of length 0", [](TScript& s) { s.replyFrameLength = 0; }, false, 80},
      {"reply frame of 1048577 bytes", [](TScript& s) { s.replyPadTo = 1048577; }, false, 80},
      {"reply frame of exactly 1048576 bytes", [](TScript& s) { s.replyPadTo = 1048576; }, true, 0},
      {"reply of code 2", [](TScript& s) { s.replyCode = 2; }, false, 0},
      {"reply of code 1 without data", [](TScript& s) { s.replyWithoutData = true; }, false, 0},
      {"server build 69159", [](TScript& s) { s.build = 69159; }, false, 0},
      {"server build 69160", [](TScript& s) { s.build = 69160; }, true, 0},
      {"any word before TLS", [](TScript& s) { s.wordBeforeTls = -1; }, true, 0},
      {"server closes before the handshake", [](TScript& s) { s.closeBeforeTls = true; }, false, 80},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TScript script;
    c.edit(script);
    // Each case gets a new server and a new entry, so counts such as tlsConversations start from
    // zero.
    startServer(script);
    TSyncServerConnect& entry = entryFor(true, sServer.certificate);
    // connectToServer only starts the attempt; how it ends is seen through polling.
    ASSERT_TRUE(entry.connectToServer(QString(), QString()));
    if (c.reachesTls) {
      // In cases that reach TLS, the pinned certificate being accepted is the sign that the
      // handshake succeeded; the other cases wait until the entry reports that it is no longer
      // connected.
      ASSERT_TRUE(pollUntil([&] { return entry.certificate_accepted.load(); }));
      EXPECT_TRUE(entry.getConnected());
      EXPECT_EQ(fServer->tlsConversations(), 1);
    } else {
      ASSERT_TRUE(pollUntil([&] { return !entry.getConnected(); }));
      EXPECT_EQ(fServer->tlsConversations(), 0);
    }
    EXPECT_EQ(entry.errorCode(), c.error);
    // In every case, failing ones included, the host sends exactly one version record, of kind 6,
    // before the reply is judged.
    EXPECT_EQ(fServer->hostVersionKinds(), QList<int>{6});
    // The entry is disconnected before the next case, because the next startServer destroys this
    // server.
    entry.disconnectAndWait(5000);
  }
}

TEST_F(CustomServerConnect, UnreachableServerIsError70) {
  TSyncServerConnect& entry = entryFor(true, sServer.certificate);
  // The entry dials the closed port instead of the fake server, which is why the server counts no
  // connection at all.
  entry.port = freeClosedPort();
  ASSERT_TRUE(entry.connectToServer(QString(), QString()));
  ASSERT_TRUE(pollUntil([&] { return !entry.getConnected(); }));
  EXPECT_EQ(entry.errorCode(), TSyncServerConnect::kErrorConnect);
  EXPECT_EQ(fServer->connections(), 0);
}

// ---- the settings' sign-in (access granted) ----

TEST_F(CustomServerConnect, SignInWithThePinnedCertificateFetchesUsersAndAddressBooks) {
  // The script's only account is admin/s3cret. It also serves two users with one group, and two
  // address books.
  TScript script;
  script.accounts.insert(QStringLiteral("admin"), QStringLiteral("s3cret"));
  script.userContext = userContextDocument();
  script.addressBooks = addressBookDocument(2);
  startServer(script);
  TSyncServerConnect& entry = entryFor(true, sServer.certificate);
  ASSERT_TRUE(entry.connectToServer(QStringLiteral("admin"), QStringLiteral("s3cret")));
  ASSERT_TRUE(pollUntil([&] { return fContext->userContextReceived(); }));
  EXPECT_TRUE(entry.logged_on.load());
  // These are the values the test expects from the fake server's logon answer, stored on the
  // entry.
  EXPECT_EQ(entry.sid, QStringLiteral("S-1-5-21-1000"));
  EXPECT_EQ(entry.logon_text, QStringLiteral("welcome"));
  {
    // userContext is read under the context's own mutex, because the entry's thread writes it.
    QMutexLocker locker(&fContext->fMutex);
    EXPECT_EQ(fContext->userContext.users.size(), 2);
    EXPECT_EQ(fContext->userContext.groups.size(), 1);
  }
  // The address books come right after the logon result; they are kept on the entry.
  ASSERT_TRUE(pollUntil([&] {
    QMutexLocker locker(&entry.fMutex);
    return entry.address_books.address_books.size() == 2;
  }));

  QList<int> codes;
  for (const TWireMessage& m : fServer->received()) codes << m.code;
  // The logon (50) comes after 45 and before 130; the next test shows that 130 is not sent after a
  // refused sign-in.
  EXPECT_EQ(codes, (QList<int>{45, 50, 130}));
  const TWireMessage logon = fServer->received().at(1);
  EXPECT_EQ(logon.string_param, QStringLiteral("admin"));
  EXPECT_EQ(logon.string_param_2, QStringLiteral("s3cret"));
}

TEST_F(CustomServerConnect, RefusedSignInIsError20AndAsksForNoUsers) {
  TScript script;
  script.accounts.insert(QStringLiteral("admin"), QStringLiteral("s3cret"));
  startServer(script);
  TSyncServerConnect& entry = entryFor(true, sServer.certificate);
  // The wrong password ends the attempt with kErrorLogonRefused and leaves logged_on false.
  ASSERT_TRUE(entry.connectToServer(QStringLiteral("admin"), QStringLiteral("wrong")));
  ASSERT_TRUE(pollUntil([&] { return !entry.getConnected(); }));
  EXPECT_EQ(entry.errorCode(), TSyncServerConnect::kErrorLogonRefused);
  EXPECT_FALSE(entry.logged_on.load());
  EXPECT_FALSE(fServer->receivedCode(130));
}

TEST_F(CustomServerConnect, UnknownCertificateWaitsForTheAdministrator) {
  struct Case {
    const char* name;
    bool pinOther;
  };
  const Case kCases[] = {{"nothing pinned", false}, {"another certificate pinned", true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TScript script;
    script.accounts.insert(QStringLiteral("admin"), QStringLiteral("s3cret"));
    startServer(script);
    // Both cases put the certificate on hold: an empty pin, and a pin that differs from the
    // server's.
    TSyncServerConnect& entry = entryFor(true, c.pinOther ? sOther.certificate : QByteArray());
    ASSERT_TRUE(entry.connectToServer(QStringLiteral("admin"), QStringLiteral("s3cret")));
    ASSERT_TRUE(pollUntil([&] { return entry.certificate_pending.load(); }));
    EXPECT_FALSE(entry.certificate_accepted.load());
    // The certificate is there for the dialog to show; the password has not gone out.
    EXPECT_EQ(TSyncServerConnect::certificateDigest(entry.receivedCertificate()),
              TSyncServerConnect::certificateDigest(sServer.certificate));
    // While the certificate is on hold, no 50 has gone out ahead of the probe, so the credentials
    // are held back.
    EXPECT_TRUE(noneBeforeProbe(entry, 50));

    // Accepting pins the received certificate on the entry and lets the sign-in go on to logon on
    // the same attempt.
    ASSERT_TRUE(fContext->acceptReceivedCertificate(entry));
    ASSERT_TRUE(pollUntil([&] { return entry.logged_on.load(); }));
    EXPECT_EQ(TSyncServerConnect::certificateDigest(entry.certificate),
              TSyncServerConnect::certificateDigest(sServer.certificate));
    entry.disconnectAndWait(5000);
  }
}

// ---- the host's logon (access not granted) ----

TEST_F(CustomServerConnect, LogonRefusesAServerThatIsNotPinnedInsideTheHandshake) {
  struct Case {
    const char* name;
    bool pinOther;
  };
  const Case kCases[] = {{"another certificate pinned", true}, {"nothing pinned", false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    startServer(TScript());
    // Without granted access, neither an empty pin nor a different pin gets past the handshake.
    TSyncServerConnect& entry = entryFor(false, c.pinOther ? sOther.certificate : QByteArray());
    ASSERT_TRUE(entry.connectToServer(QString(), QString()));
    ASSERT_TRUE(pollUntil([&] { return !entry.getConnected(); }));
    EXPECT_FALSE(entry.certificate_accepted.load());
    EXPECT_EQ(entry.errorCode(), TSyncServerConnect::kErrorProtocol);
    // The handshake failed, so not even the certificate check reached the server.
    EXPECT_EQ(fServer->tlsConversations(), 0);
    EXPECT_TRUE(fServer->received().isEmpty());
  }
}

TEST_F(CustomServerConnect, LogonAsksForAccessWithoutSigningIn) {
  struct Case {
    const char* name;
    qint64 answer;
    unsigned int mask;
  };
  // Only the low 32 bits of the 64-bit answer reach the mask: (1<<32)|3 gives 3.
  const Case kCases[] = {
      {"rights granted", 0x5, 0x5},
      {"no rights", 0, 0},
      {"only the low 32 bits count", (qint64(1) << 32) | 0x3, 0x3},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TScript script;
    script.accessMasks.insert(QStringLiteral("dave"), c.answer);
    startServer(script);
    TSyncServerConnect& entry = entryFor(false, sServer.certificate);
    ASSERT_TRUE(entry.connectToServer(QString(), QString()));
    ASSERT_TRUE(pollUntil([&] { return entry.certificate_accepted.load(); }));
    EXPECT_TRUE(noneBeforeProbe(entry, 50));

    TMyMessage access;
    access.code = TSyncServerConnectContext::kMsgCheckSidAccess;
    access.string_param = QStringLiteral("dave");
    access.data = "<vyx_acl/>";
    // The reset comes before the request, so sidAccessChecked cannot be true from an earlier
    // answer.
    fContext->resetSidAccess();
    entry.send(&access);
    ASSERT_TRUE(pollUntil([&] { return fContext->sidAccessChecked(); }));
    // 99 is a sentinel: the checks below show that sidAccessResult overwrote it.
    unsigned int mask = 99;
    QString user;
    EXPECT_TRUE(fContext->sidAccessResult(mask, user));
    EXPECT_EQ(mask, c.mask);
    // The user name is the one the fake server gives back in its answer; the request itself
    // carried only "dave".
    EXPECT_EQ(user, QStringLiteral("CORP\\dave"));
    // An answer while not signed in is taken, and then the entry lets the server go.
    ASSERT_TRUE(pollUntil([&] { return !entry.getConnected(); }));
    fContext->resetSidAccess();
    EXPECT_FALSE(fContext->sidAccessChecked());
  }
}

// ---- dispatch ----

TEST_F(CustomServerConnect, MessagesOutOfTheirPlaceEndTheConnection) {
  TWireMessage books;
  books.code = 100;
  books.data = addressBookDocument(1);
  TScript script;
  script.accounts.insert(QStringLiteral("admin"), QStringLiteral("s3cret"));
  // Address books before the logon result.
  script.afterCertificateCheck = {books};
  startServer(script);
  TSyncServerConnect& entry = entryFor(true, sServer.certificate);
  ASSERT_TRUE(entry.connectToServer(QStringLiteral("admin"), QStringLiteral("s3cret")));
  ASSERT_TRUE(pollUntil([&] { return !entry.getConnected(); }));
  EXPECT_FALSE(entry.logged_on.load());
  // The books that arrived too early were not kept: the list stays empty after the disconnect.
  QMutexLocker locker(&entry.fMutex);
  EXPECT_TRUE(entry.address_books.address_books.isEmpty());
}

TEST_F(CustomServerConnect, WhileSignedInUnknownCodesAreDroppedAndEndMessagesDisconnect) {
  TScript script;
  script.accounts.insert(QStringLiteral("admin"), QStringLiteral("s3cret"));
  startServer(script);
  TSyncServerConnect& entry = entryFor(true, sServer.certificate);
  ASSERT_TRUE(entry.connectToServer(QStringLiteral("admin"), QStringLiteral("s3cret")));
  ASSERT_TRUE(pollUntil([&] { return fContext->userContextReceived(); }));

  // Codes 0 and 600 are ignored without ending the connection; the books pushed afterwards still
  // arrive, which shows they were read and dropped.
  for (int code : {0, 600}) {
    TWireMessage unknown;
    unknown.code = code;
    fServer->push(unknown);
  }
  TWireMessage books;
  books.code = 100;
  books.data = addressBookDocument(3);
  fServer->push(books);
  // Up to 20000 ms are allowed for the pushed list of 3 books to show up on the entry.
  ASSERT_TRUE(pollUntil([&] {
    QMutexLocker locker(&entry.fMutex);
    return entry.address_books.address_books.size() == 3;
  }));
  EXPECT_TRUE(entry.getConnected());

  TWireMessage end;
  // Code 30 ends the session cleanly: the entry disconnects, logged_on becomes false and errorCode
  // stays 0.
  end.code = 30;
  fServer->push(end);
  ASSERT_TRUE(pollUntil([&] { return !entry.getConnected(); }));
  EXPECT_FALSE(entry.logged_on.load());
  EXPECT_EQ(entry.errorCode(), 0);
}

// ---- the entry's life cycle ----

TEST_F(CustomServerConnect, FinishedThreadReadsAsDisconnectedWithoutAnyPolling) {
  TScript script;
  script.closeBeforeTls = true;
  startServer(script);
  TSyncServerConnect& entry = entryFor(true, sServer.certificate);
  ASSERT_TRUE(entry.connectToServer(QString(), QString()));
  QElapsedTimer timer;
  timer.start();
  while (entry.getConnected() && timer.elapsed() < kWaitMs) QThread::msleep(kPollMs);
  EXPECT_FALSE(entry.getConnected());
  // The context lets the thread go and reports the end once.
  fContext->processTimerHandler();
  // After one handler call the disconnected flag reads false, and the entry accepts a new
  // connectToServer.
  EXPECT_FALSE(entry.disconnected.load());
  EXPECT_TRUE(entry.connectToServer(QString(), QString()));
}

TEST_F(CustomServerConnect, SilentServerIsLeftAtOnceWhenTheOwnerStops) {
  TScript script;
  script.silent = true;
  startServer(script);
  TSyncServerConnect& entry = entryFor(false, sServer.certificate);
  ASSERT_TRUE(entry.connectToServer(QString(), QString()));
  // A second start while one runs changes nothing.
  EXPECT_FALSE(entry.connectToServer(QStringLiteral("x"), QStringLiteral("y")));
  EXPECT_TRUE(entry.login.isEmpty());
  QElapsedTimer timer;
  timer.start();
  while (fServer->connections() == 0 && timer.elapsed() < kWaitMs) QThread::msleep(kPollMs);
  ASSERT_EQ(fServer->connections(), 1);
  // The thread is blocked reading the version answer; closing its socket ends it.
  entry.disconnectAndWait(-1);
  EXPECT_FALSE(entry.getConnected());
  EXPECT_TRUE(entry.disconnected.load());
  EXPECT_TRUE(fServer->waitForAllClosed());
}

TEST(CustomServerEntry, StoredFormAndPassword) {
  TMyEncryption::initSimpleEncryption(
      std::vector<unsigned char>(GlobalConst::SimpleCryptKey.begin(), GlobalConst::SimpleCryptKey.end()));
  struct Case {
    const char* name;
    QByteArray document;
    int port;
  };
  // A missing or unreadable port falls back to 5655, but an explicit 0 is kept. The id attribute
  // becomes fId in every case.
  const Case kCases[] = {
      {"no port element", "<server_connect id='{a}'><host>h</host></server_connect>", 5655},
      {"port 0 kept", "<server_connect id='{a}'><port>0</port></server_connect>", 0},
      {"unreadable port", "<server_connect id='{a}'><port>x</port></server_connect>", 5655},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TSyncServerConnect entry;
    entry.unSerialize(c.document);
    EXPECT_EQ(entry.port, c.port);
    EXPECT_EQ(entry.fId, QStringLiteral("{a}"));
  }

  TSyncServerConnect source;
  source.caption = QStringLiteral("corp");
  source.certificate = "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n";
  source.setPassword(QStringLiteral("pässword"));
  EXPECT_EQ(source.password(), QStringLiteral("pässword"));
  TSyncServerConnect copy;
  // assign copies the id, caption, certificate and password; pwd differs because the password is
  // encrypted again.
  copy.assign(source);
  EXPECT_EQ(copy.fId, source.fId);
  EXPECT_EQ(copy.caption, source.caption);
  EXPECT_EQ(copy.certificate, source.certificate);
  EXPECT_EQ(copy.password(), source.password());
  EXPECT_NE(copy.pwd, source.pwd);  // a new IV

  QByteArray document;
  copy.serialize(document);
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(document));
  QStringList order;
  for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    order << e.tagName();
  // The stored order is fixed and the cleartext password never appears; only pwd is written.
  EXPECT_EQ(order, (QStringList{"caption", "host", "port", "use_ip_v_6", "pwd", "sid", "certificate"}));
  EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("server_connect"));

  struct PasswordCase {
    const char* name;
    QString pwd;
  };
  // An empty value, text that is not base64, and 32 base64 characters that decrypt to nothing
  // valid all give an empty password, not an error.
  const PasswordCase kPasswords[] = {{"empty", QString()}, {"not base64", QStringLiteral("***")},
                                     {"not a block of ours", QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")}};
  for (const PasswordCase& c : kPasswords) {
    SCOPED_TRACE(c.name);
    TSyncServerConnect entry;
    entry.pwd = c.pwd;
    EXPECT_TRUE(entry.password().isEmpty());
  }
  TSyncServerConnect entry;
  entry.setPassword(QString());
  EXPECT_TRUE(entry.pwd.isEmpty());
  // A null message and a read on an entry that was never connected are both harmless: read returns
  // false and leaves the pointer null.
  entry.send(nullptr);
  TMyMessage* message = nullptr;
  EXPECT_FALSE(entry.read(message));
  EXPECT_EQ(message, nullptr);
}

TEST(CustomServerList, LookUpAndMergeById) {
  TSyncServerConnectContext mine;
  auto* a = new TSyncServerConnect();
  a->fId = QStringLiteral("{AAAA}");
  auto* b = new TSyncServerConnect();
  b->fId = QStringLiteral("{BBBB}");
  mine.servers = {a, b};
  // The lookup ignores case: "{aaaa}" finds the entry stored as "{AAAA}".
  EXPECT_EQ(mine.getServerConnectById(QStringLiteral("{aaaa}")), a);
  EXPECT_EQ(mine.getServerConnectById(QStringLiteral("{cccc}")), nullptr);

  TSyncServerConnectContext other;
  auto* a2 = new TSyncServerConnect();
  a2->fId = QStringLiteral("{AAAA}");
  a2->caption = QStringLiteral("renamed");
  auto* c = new TSyncServerConnect();
  c->fId = QStringLiteral("{CCCC}");
  auto* lower = new TSyncServerConnect();
  lower->fId = QStringLiteral("{aaaa}");
  other.servers = {a2, c, lower};
  // The result follows the other list's order. The matching entry keeps its own object and takes
  // the new caption, "{CCCC}" is added, and b, which the other list lacks, is dropped. The
  // lowercase "{aaaa}" does not merge into a a second time; it becomes its own third entry.
  mine.assignServers(other);
  ASSERT_EQ(mine.servers.size(), 3);
  EXPECT_EQ(mine.servers[0], a);
  EXPECT_EQ(a->caption, QStringLiteral("renamed"));
  EXPECT_EQ(mine.servers[1]->fId, QStringLiteral("{CCCC}"));
  EXPECT_EQ(mine.servers[2]->fId, QStringLiteral("{aaaa}"));

  // The stored list reads back entry by entry.
  QByteArray document;
  mine.serialize(document);
  TSyncServerConnectContext back;
  // Reading the stored list back gives the same three entries in the same order, with the merged
  // caption kept.
  back.unSerialize(document);
  ASSERT_EQ(back.servers.size(), 3);
  EXPECT_EQ(back.servers[0]->caption, QStringLiteral("renamed"));
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(document));
  EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("server_connect_context"));
  EXPECT_FALSE(doc.documentElement().firstChildElement("vyx_servers").firstChildElement("server_connect").isNull());
}
