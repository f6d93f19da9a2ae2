// The permission step and the custom-server kind, driven by the scripted viewer; the dialog and the custom
// server are played by the test through their registration points.
#include "tests/common/log_peer_text.h"
#include "tests/common/test_support.h"
#include "tests/host/test_logon_fixture.h"

#include <QMap>
#include <QMutex>

#include "foundation/hash_utils.h"
#include "foundation/message.h"

using namespace logontest;
using viewer::TScriptedViewer;
using viewer::TWireMessage;

namespace {

// Builds an auth request. The tests use kind 1 with the password, kind 2 with a user-list password
// and name, and kind 8 with the user name alone in string_param.
TWireMessage authRequest(int kind, const QString& password, const QString& user = QString()) {
  TWireMessage m;
  m.code = TAuthProtocol::kMsgAuthRequest;
  m.int_32_param = kind;
  m.string_param = password;
  m.string_param_2 = user;
  return m;
}

// Looks only at messages already in the viewer's inbox, so it is checked after a waitFor has
// brought the later reply.
bool inboxHas(const TScriptedViewer& v, int code) {
  for (const TWireMessage& m : v.fInbox) {
    if (m.code == code) return true;
  }
  return false;
}

// The viewer's version and its request for the host's key, which begin the end of a logon.
void queueVersionAndKeyRequest(TScriptedViewer& v) {
  // Codes 8 and 9 are queued in this order; the tests then wait for the host's own 8 and for a 10
  // whose data is the key.
  TWireMessage version;
  version.code = 8;
  version.data = viewer::encodeVersion(viewer::TWireVersion());
  v.queue(version);
  TWireMessage keyRequest;
  keyRequest.code = 9;
  v.queue(keyRequest);
}

// The proof that the viewer holds the `key` the host sent (without a second message 3).
void queueProof(TScriptedViewer& v, const QByteArray& key) {
  // Sends the text "ok" both in plain form and encrypted under the host's key, so the host can
  // check that the viewer holds that key.
  TWireMessage proof;
  proof.code = 7;
  proof.string_param = QStringLiteral("ok");
  proof.data = viewer::encryptText(key, proof.string_param);
  v.queue(proof);
}

// Replaces every terminal session with one active session under the manager's own mutex. With
// loginWindow the user name is "root" and login_screen is set; OnlyIfSomeoneIsLoggedOn treats this
// as nobody logged on.
void setConsole(const QString& user, bool loginWindow) {
  TTermSessionManager& terms = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&terms.fMutex);
  terms.clearSessions();
  auto* s = new TTermSessionManager::TTermSession();
  s->session_id = user;
  s->user_name = loginWindow ? QStringLiteral("root") : user;
  s->active = true;
  s->login_screen = loginWindow;
  terms.sessions.append(s);
}

}  // namespace

// ---- permission step ----

class LogonPermission : public LogonHost {
 protected:
  // Writes the permission options that the host reads on the next logon; the 12000 interval comes
  // back as the dialog request's time_out.
  void askWith(bool allowDefault, bool onlyIfLoggedOn = false) {
    writeOptions([&](THostOptSecurity& s) {
      s.user_permissions_ask = true;
      s.user_permissions_allow_default = allowDefault;
      s.user_permissions_only_if_user_logged_on = onlyIfLoggedOn;
      s.user_permissions_interval = 12000;
    });
  }
  void scriptDialog(int answer, qint64 timeOut) {
    // Each dialog the host raises is a scripted one with a fixed answer and count-down. It counts
    // itself in fAsked and stores its request in fRequestSeen, both of which the tests read
    // afterwards.
    TInteractDialogThread::setFactory([this, answer, timeOut](bool) {
      return new TScriptedDialog(answer, timeOut, fAsked, &fRequestSeen);
    });
  }
  std::atomic<int> fAsked{0};
  TInteractDialogMessage fRequestSeen;
};

TEST_F(LogonPermission, AllowedByTheUserAfterTheWaitingMessage) {
  askWith(false);
  scriptDialog(1, 0);
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  v.queue(authRequest(1, kPassword));
  TWireMessage waiting;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgWaitingForUser, waiting));
  QByteArray key;
  int error = 0;
  // logon() sends its own message 3 again: the second acceptance replaces the pending session.
  ASSERT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
  // Two asks: one for the queued request and one for the request that logon() sends again.
  EXPECT_EQ(fAsked.load(), 2);
  EXPECT_EQ(fRequestSeen.mode, 1);
  EXPECT_EQ(fRequestSeen.int_param_1, 2);  // default answer: refuse
  EXPECT_EQ(fRequestSeen.time_out, 12000);
  EXPECT_NE(TGlobalHost::fSessionManager.getSessionById(id), nullptr);
}

TEST_F(LogonPermission, RefusalReaches1003BeforeTheLogonEnds) {
  struct Case {
    const char* name;
    bool scripted;
    int answer;
    qint64 timeOut;
    bool allowDefault;
    qint64 expectedTimedOut;
  };
  // expectedTimedOut is matched against the error's int_param: 0 when the user answered, 1 when
  // the count-down or the missing dialog refused.
  const Case cases[] = {
      {"the user refuses", true, 0, 0, true, 0},
      {"the count-down refuses", true, 2, 1, false, 1},
      {"no dialog yet: the default refuses after the count-down", false, 0, 0, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    askWith(c.allowDefault);
    if (c.scripted)
      scriptDialog(c.answer, c.timeOut);
    else
      TInteractDialogThread::setFactory(nullptr);
    TScriptedViewer v;
    const QString id = newId();
    ASSERT_TRUE(openLogon(v, id));
    v.queue(authRequest(1, kPassword));
    TWireMessage waiting;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgWaitingForUser, waiting));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
    EXPECT_EQ(error.int_32_param, 1003);
    EXPECT_EQ(error.int_param, c.expectedTimedOut);
    EXPECT_FALSE(inboxHas(v, TAuthProtocol::kMsgAccepted));
    // The host ends the logon by itself.
    EXPECT_TRUE(v.waitForEnd());
    // A refused logon leaves no session under its id.
    EXPECT_EQ(TGlobalHost::fSessionManager.getSessionById(id), nullptr);
  }
  EXPECT_TRUE(userLog().contains(QStringLiteral("Access denied by user. IP: 127.0.0.1")));
}

TEST_F(LogonPermission, NoDialogYetAllowsWhenTheDefaultAllows) {
  askWith(true);
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  QByteArray key;
  int error = 0;
  ASSERT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
}

TEST_F(LogonPermission, OnlyIfSomeoneIsLoggedOn) {
  struct Case {
    const char* name;
    bool loginWindow;
    bool expectAsked;
  };
  const Case cases[] = {{"login window: accepted unasked", true, false}, {"console user: asked", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asks only if someone is logged on, with a refusing default.
    askWith(false, true);
    // Reset for each case, because the fixture member carries over between loop turns.
    fAsked = 0;
    scriptDialog(1, 0);
    setConsole(c.loginWindow ? QStringLiteral("loginwindow") : QStringLiteral("alice"), c.loginWindow);
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    QByteArray key;
    int error = 0;
    ASSERT_TRUE(v.logon(1, kPassword, QString(), key, error)) << "error " << error;
    EXPECT_EQ(fAsked.load() > 0, c.expectAsked);
    EXPECT_EQ(inboxHas(v, TAuthProtocol::kMsgWaitingForUser), c.expectAsked);
  }
}

// Asking is off globally and on only in carol's entry; the dialog answers 0, so the 1003 error
// shows that the entry's own option was used.
TEST_F(LogonPermission, UserListEntryHasItsOwnPermissionOptions) {
  writeOptions([](THostOptSecurity& s) {
    s.auth_kind = THostOptSecurity::akUserList;
    s.user_permissions_ask = false;
    auto* carol = new TUserPwdAccessItem();
    carol->user_name = QStringLiteral("carol");
    carol->password = THostOptSecurity::makePasswordHash(QStringLiteral("carol-pw"));
    carol->access_mask = 0x3BF;
    carol->user_permissions_ask = true;
    s.my_user_access_list.addItem(carol);
  });
  scriptDialog(0, 0);
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  v.queue(authRequest(2, QStringLiteral("carol-pw"), QStringLiteral("carol")));
  TWireMessage error;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
  EXPECT_EQ(error.int_32_param, 1003);
  EXPECT_TRUE(v.waitForEnd());
  EXPECT_TRUE(userLog().contains(QStringLiteral("Access denied by user. IP: 127.0.0.1, user: carol")));
}

// ---- custom server ----

namespace {

// What the test's custom server does and saw; shared with the context the logon makes.
struct TServerScript {
  // Guards sent, checkedUser and the other fields that the host's threads and the test both touch.
  QMutex mutex;
  // The only id for which getServerConnectById returns the fake server.
  QString listedId = QStringLiteral("{server-1}");
  // The next three flags pick the refusals tested below: no pinned certificate, connect failure
  // and a 150 left unanswered.
  bool pinned = true;
  bool reachable = true;
  bool answers = true;
  // Rights and name returned for a user that rightsByUser does not list.
  unsigned int rights = 0;
  QString name = QStringLiteral("CORP\\dave");
  // Users the server's access list names, with their rights; a 150 for one of them is answered with these.
  QMap<QString, unsigned int> rightsByUser;
  // The user the last 150 asked about.
  QString checkedUser;
  QList<TWireMessage> sent;  // 140 and 150 as the host sent them
  QByteArray serverList;
  QByteArray accessList;
  // How many TFakeContext objects were built, which shows whether a request made a fresh context.
  int contexts = 0;
};

class TFakeServer : public ISyncServerConnect {
 public:
  // fAnswered is a reference to the owning context's flag, so a 150 the server answers is seen by
  // sidAccessChecked.
  TFakeServer(std::shared_ptr<TServerScript> script, bool& answered) : fScript(std::move(script)), fAnswered(answered) {}
  void connectToServer(QString, QString) override { fConnected = fScript->reachable; }
  void disconnectAndWait(int) override { fConnected = false; }
  bool getConnected() override { return fConnected; }
  // Keeps a copy of each message under the mutex, then deletes the original: the fake takes
  // ownership of what it is sent.
  void send(TMyMessage* message) override {
    TWireMessage copy;
    copy.code = message->code;
    copy.string_param = message->string_param;
    copy.string_param_2 = message->string_param_2;
    copy.int_param = message->int_param;
    copy.data = message->data;
    {
      QMutexLocker locker(&fScript->mutex);
      fScript->sent.append(copy);
    }
    // For a 150 it records the user. It then either marks the answer as ready or drops the
    // connection, which the host reports as no access answer.
    if (message->code == 150) {
      {
        QMutexLocker locker(&fScript->mutex);
        fScript->checkedUser = message->string_param;
      }
      if (fScript->answers)
        fAnswered = true;
      else
        fConnected = false;
    }
    delete message;
  }
  // The certificate counts only while connected and reachable, so an unreachable server also fails
  // this check.
  bool certificateAccepted() override { return fConnected && fScript->reachable; }
  bool hasPinnedCertificate() override { return fScript->pinned; }

 private:
  std::shared_ptr<TServerScript> fScript;
  bool& fAnswered;
  bool fConnected = false;
};

class TFakeContext : public ISyncServerConnectContextOfHost {
 public:
  // Passes fAnswered by reference to fServer; fAnswered is declared first, so it is initialised
  // before the server uses it.
  explicit TFakeContext(std::shared_ptr<TServerScript> script) : fScript(script), fServer(script, fAnswered) {
    QMutexLocker locker(&fScript->mutex);
    fScript->contexts++;
  }
  void unSerializeServerList(const QByteArray& document) override { fScript->serverList = document; }
  void unSerializeAccessList(const QByteArray& document) override { fScript->accessList = document; }
  QByteArray serializeAccessList() override { return fScript->accessList; }
  ISyncServerConnect* getServerConnectById(QString id) override {
    return id == fScript->listedId ? &fServer : nullptr;
  }
  QList<ISyncServerConnect*> serverConnects() override { return {&fServer}; }
  void processTimerHandler() override {}
  void resetSidAccess() override { fAnswered = false; }
  bool sidAccessChecked() override { return fAnswered; }
  // Until a 150 has been answered, this gives no result. It then returns the rights of the checked
  // user if rightsByUser lists that user, otherwise the default rights and name.
  bool sidAccessResult(unsigned int& rights, QString& name) override {
    if (!fAnswered) return false;
    QMutexLocker locker(&fScript->mutex);
    const auto named = fScript->rightsByUser.constFind(fScript->checkedUser);
    rights = named != fScript->rightsByUser.cend() ? named.value() : fScript->rights;
    name = named != fScript->rightsByUser.cend() ? fScript->checkedUser : fScript->name;
    return true;
  }

 private:
  std::shared_ptr<TServerScript> fScript;
  bool fAnswered = false;
  TFakeServer fServer;
};

}  // namespace

class LogonCustomServer : public LogonHost {
 protected:
  // Selects the custom-server kind with server {server-1}. The server list is stored in base64;
  // the grants test later sees it decoded in serverList.
  void SetUp() override {
    LogonHost::SetUp();
    writeOptions([](THostOptSecurity& s) {
      s.auth_kind = THostOptSecurity::akCustomServer;
      s.selected_custom_server_id = QStringLiteral("{server-1}");
      s.custom_server_list = THashUtils::DataToBase64("<server_connect_context/>");
      s.custom_server_access = "<vyx_acl/>";
    });
    fScript = std::make_shared<TServerScript>();
    // Every context the host makes shares fScript, so the test sees all the traffic the host sends
    // to the server.
    TCustomServerServices::setContextFactory(
        [script = fScript](bool) { return std::make_unique<TFakeContext>(script); });
  }

  // Kind 8 up to the challenge; returns the phrase the server was given (empty when no challenge came).
  QString challenge(TScriptedViewer& v, const QString& user, TWireMessage* challengeMessage = nullptr) {
    // Sends a kind-8 request and waits for the challenge. It then polls the server's log for the
    // latest 140 and takes the phrase from its string_param_2.
    v.queue(authRequest(8, user));
    TWireMessage m;
    if (!v.waitFor(TAuthProtocol::kMsgCustomChallenge, m)) return QString();
    if (challengeMessage) *challengeMessage = m;
    // The challenge may reach the viewer just before the host's request reaches the server.
    QString serverPhrase;
    testsupport::eventually([&] {
      QMutexLocker locker(&fScript->mutex);
      // Scans from the end, so the 140 of the current request wins over any earlier one still in
      // the list.
      for (qsizetype i = fScript->sent.size() - 1; i >= 0; --i) {
        if (fScript->sent[i].code == 140) {
          serverPhrase = fScript->sent[i].string_param_2;
          return true;
        }
      }
      return false;
    });
    return serverPhrase;
  }

  TWireMessage phrase(const QString& text) {
    TWireMessage m;
    m.code = TAuthProtocol::kMsgCustomPhrase;
    m.string_param = text;
    return m;
  }

 public:
  std::shared_ptr<TServerScript> fScript;
};

// Each case must fail with 1008 before any challenge is sent.
TEST_F(LogonCustomServer, RefusedBeforeAnyChallenge) {
  struct Case {
    const char* name;
    std::function<void(LogonCustomServer&)> setup;
    QString user;
    QString techLine;
  };
  const Case cases[] = {
      {"empty user name", [](LogonCustomServer&) {}, QString(), QString()},
      {"selected server not listed", [](LogonCustomServer& t) { t.fScript->listedId = QStringLiteral("{other}"); },
       QStringLiteral("dave"), QStringLiteral("Custom server security: server is not configured")},
      {"no pinned certificate", [](LogonCustomServer& t) { t.fScript->pinned = false; }, QStringLiteral("dave"),
       QStringLiteral("Custom server security: no certificate is pinned for the server")},
      {"server unreachable", [](LogonCustomServer& t) { t.fScript->reachable = false; }, QStringLiteral("dave"),
       QStringLiteral("Custom server security: unable to connect to server")},
      {"no custom-server client yet",
       [](LogonCustomServer&) { TCustomServerServices::setContextFactory(nullptr); }, QStringLiteral("dave"),
       QStringLiteral("Custom server security: unable to connect to server")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the script each turn, because the previous case's setup changed the shared script.
    // The factory case comes last, since nothing here puts the factory back.
    fScript->listedId = QStringLiteral("{server-1}");
    fScript->pinned = true;
    fScript->reachable = true;
    c.setup(*this);
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    v.queue(authRequest(8, c.user));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
    EXPECT_EQ(error.int_32_param, 1008);
    EXPECT_FALSE(inboxHas(v, TAuthProtocol::kMsgCustomChallenge));
    // Written just after the error reply goes out.
    if (!c.techLine.isEmpty()) {
      EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(c.techLine); }));
    }
    // The logon goes on: the viewer may try again.
    v.queue(authRequest(8, c.user));
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
  }
}

TEST_F(LogonCustomServer, ServerGrantsRightsAndTheLogonCompletes) {
  // 0x3 comes back below as the session's allowed_rights.
  fScript->rights = 0x3;
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  TWireMessage challengeMessage;
  const QString serverPhrase = challenge(v, QStringLiteral("dave"), &challengeMessage);
  ASSERT_FALSE(serverPhrase.isEmpty());
  // The challenge number lies between 1 and 2147483646, and the 140 sent to the server carries the
  // same number.
  EXPECT_GE(challengeMessage.int_32_param, 1);
  EXPECT_LE(challengeMessage.int_32_param, 2147483646);
  EXPECT_TRUE(serverPhrase.startsWith('{'));
  {
    QMutexLocker locker(&fScript->mutex);
    // Up to the challenge, the server has been sent exactly one message, the 140.
    ASSERT_EQ(fScript->sent.size(), 1);
    EXPECT_EQ(fScript->sent[0].string_param, QStringLiteral("dave"));
    EXPECT_EQ(fScript->sent[0].int_param, challengeMessage.int_32_param);
    EXPECT_EQ(fScript->serverList, QByteArray("<server_connect_context/>"));
  }

  v.queue(phrase(serverPhrase));
  TWireMessage accepted;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgAccepted, accepted));
  {
    QMutexLocker locker(&fScript->mutex);
    // The phrase leads to a second message, a 150 that carries the user and the configured access
    // list document.
    ASSERT_EQ(fScript->sent.size(), 2);
    EXPECT_EQ(fScript->sent[1].code, 150);
    EXPECT_EQ(fScript->sent[1].string_param, QStringLiteral("dave"));
    EXPECT_EQ(fScript->sent[1].data, QByteArray("<vyx_acl/>"));
  }
  // Finish: version, key, proof (without a second message 3).
  queueVersionAndKeyRequest(v);
  TWireMessage hostVersion;
  TWireMessage key;
  ASSERT_TRUE(v.waitFor(8, hostVersion));
  ASSERT_TRUE(v.waitFor(10, key));
  queueProof(v, key.data);
  ASSERT_TRUE(v.waitForEnd());
  // The host, not the viewer, closed the connection after the proof.
  EXPECT_TRUE(v.fHostClosing);

  THostSession* session = TGlobalHost::fSessionManager.getSessionById(id);
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->check_rights);
  EXPECT_EQ(session->allowed_rights, 0x3u);
  EXPECT_TRUE(userLog().contains(QStringLiteral("Authorized by server. IP: 127.0.0.1, user: CORP\\dave")));
}

// After each refusal the same connection must still accept a new kind-8 request.
TEST_F(LogonCustomServer, RefusalsAfterTheChallengeKeepTheLogonOpen) {
  struct Case {
    const char* name;
    bool answers;
    unsigned int rights;
    bool changeCase;
    int expectedError;
    QString userLine;
    QString techLine;
  };
  const Case cases[] = {
      {"phrase differs in letter case", true, 3, true, 1008,
       QStringLiteral("Authorization failed (custom server security check). IP: 127.0.0.1"), QString()},
      {"server grants nothing", true, 0, false, 1009,
       QStringLiteral("Access denied by server. IP: 127.0.0.1, user: CORP\\dave"), QString()},
      {"server hangs up without an answer", false, 3, false, 1008, QString(),
       QStringLiteral("Custom server security: no access answer from server")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fScript->answers = c.answers;
    fScript->rights = c.rights;
    {
      // The last case's closing challenge left its request here; this case's phrase is the one its own request
      // brings, which may reach the server only after the challenge reaches the viewer.
      QMutexLocker locker(&fScript->mutex);
      fScript->sent.clear();
    }
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    const QString serverPhrase = challenge(v, QStringLiteral("dave"));
    ASSERT_FALSE(serverPhrase.isEmpty());
    // The upper-cased phrase is refused, so the host compares the phrase with letter case taken
    // into account.
    v.queue(phrase(c.changeCase ? serverPhrase.toUpper() : serverPhrase));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
    EXPECT_EQ(error.int_32_param, c.expectedError);
    // The log lines may be written just after the error reply goes out.
    if (!c.userLine.isEmpty()) {
      EXPECT_TRUE(testsupport::eventually([&] { return userLog().contains(c.userLine); }));
    }
    if (!c.techLine.isEmpty()) {
      EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(c.techLine); }));
    }
    // The state was cleared: a new kind-8 request gets a fresh challenge.
    {
      QMutexLocker locker(&fScript->mutex);
      fScript->sent.clear();
    }
    // A new challenge after the refusal shows that the earlier request's state was cleared.
    EXPECT_FALSE(challenge(v, QStringLiteral("dave")).isEmpty());
  }
}

// The name the custom server gives for the user is the server's text: carrying direction controls, a line break or
// markup, the line that logs it (let in, and refused for no rights) stays one line read in its own order.
TEST_F(LogonCustomServer, TheServersNameForTheUserStaysInertInTheLog) {
  // Runs each peer text against both outcomes: rights 0x3 lets the user in, rights 0 refuses with
  // no rights.
  for (const testsupport::TLogPeerText& text : testsupport::logPeerTexts()) {
    SCOPED_TRACE(text.name);
    {
      QMutexLocker locker(&fScript->mutex);
      fScript->name = text.sent;
    }
    for (const unsigned int rights : {0x3u, 0u}) {
      {
        QMutexLocker locker(&fScript->mutex);
        fScript->rights = rights;
        fScript->sent.clear();
      }
      TScriptedViewer v;
      ASSERT_TRUE(openLogon(v, newId()));
      const QString serverPhrase = challenge(v, QStringLiteral("dave"));
      ASSERT_FALSE(serverPhrase.isEmpty());
      v.queue(phrase(serverPhrase));
      TWireMessage answer;
      ASSERT_TRUE(v.waitFor(rights ? TAuthProtocol::kMsgAccepted : TAuthProtocol::kMsgError, answer));
      // The trailing newline makes the check fail if the logged name breaks the line or is not
      // written as `logged`.
      const QString line = QStringLiteral("%1. IP: 127.0.0.1, user: %2\n")
                               .arg(rights ? QStringLiteral("Authorized by server") : QStringLiteral("Access denied by server"),
                                    text.logged);
      EXPECT_TRUE(testsupport::eventually([&] { return userLog().contains(line); })) << userLog().toStdString();
    }
  }
  // None of the raw peer texts may appear anywhere in the user or tech log.
  EXPECT_EQ(testsupport::logPeerTextLeaks(userLog() + techLog()), QStringList());
}

// A user name a viewer sends goes into the line of the person's refusal as sent: it stays one line read in its own
// order whatever it carries.
TEST_F(LogonPermission, AUserNameStaysInertInTheLog) {
  // One entry for each peer text, each with permission asking on, so every logon reaches the
  // dialog.
  writeOptions([](THostOptSecurity& s) {
    s.auth_kind = THostOptSecurity::akUserList;
    s.user_permissions_ask = false;
    for (const testsupport::TLogPeerText& text : testsupport::logPeerTexts()) {
      auto* entry = new TUserPwdAccessItem();
      entry->user_name = text.sent;
      entry->password = THostOptSecurity::makePasswordHash(QStringLiteral("pw"));
      entry->access_mask = 0x3BF;
      entry->user_permissions_ask = true;
      s.my_user_access_list.addItem(entry);
    }
  });
  // The dialog refuses, so each logon ends in the refusal line that names the user.
  scriptDialog(0, 0);
  for (const testsupport::TLogPeerText& text : testsupport::logPeerTexts()) {
    SCOPED_TRACE(text.name);
    TScriptedViewer v;
    ASSERT_TRUE(openLogon(v, newId()));
    v.queue(authRequest(2, QStringLiteral("pw"), text.sent));
    TWireMessage error;
    ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
    EXPECT_EQ(error.int_32_param, 1003);
    const QString line = "Access denied by user. IP: 127.0.0.1, user: " + text.logged + "\n";
    EXPECT_TRUE(testsupport::eventually([&] { return userLog().contains(line); })) << userLog().toStdString();
  }
  EXPECT_EQ(testsupport::logPeerTextLeaks(userLog() + techLog()), QStringList());
}

// A second kind-8 request while a challenge is open is refused, and no second context is made.
TEST_F(LogonCustomServer, SecondRequestWhileOneIsOpenIsRefused) {
  TScriptedViewer v;
  ASSERT_TRUE(openLogon(v, newId()));
  ASSERT_FALSE(challenge(v, QStringLiteral("dave")).isEmpty());
  v.queue(authRequest(8, QStringLiteral("dave")));
  TWireMessage error;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
  EXPECT_EQ(error.int_32_param, 1008);
  EXPECT_EQ(fScript->contexts, 1);
}

// A second request in the same turn as the first request's phrase: the phrase is alice's, whatever user the
// refused request named, so the session gets alice's rights, never bob's.
TEST_F(LogonCustomServer, RefusedSecondRequestLendsItsUserToNoPhrase) {
  // bob would get 0x3BF and alice 0x2, so allowed_rights shows whose check the phrase triggered.
  fScript->rightsByUser = {{QStringLiteral("alice"), 0x2u}, {QStringLiteral("bob"), 0x3BFu}};
  TScriptedViewer v;
  const QString id = newId();
  ASSERT_TRUE(openLogon(v, id));
  const QString alicePhrase = challenge(v, QStringLiteral("alice"));
  ASSERT_FALSE(alicePhrase.isEmpty());

  // bob's request, alice's phrase and the closing messages are queued together, so the host reads
  // them in one turn.
  v.queue(authRequest(8, QStringLiteral("bob")));
  v.queue(phrase(alicePhrase));
  queueVersionAndKeyRequest(v);
  TWireMessage error;
  ASSERT_TRUE(v.waitFor(TAuthProtocol::kMsgError, error));
  EXPECT_EQ(error.int_32_param, 1008);
  TWireMessage key;
  ASSERT_TRUE(v.waitFor(10, key));
  queueProof(v, key.data);
  ASSERT_TRUE(v.waitForEnd());

  {
    QMutexLocker locker(&fScript->mutex);
    QStringList checked;
    for (const TWireMessage& m : fScript->sent) {
      if (m.code == 150) checked << m.string_param;
    }
    // Only alice was ever checked with a 150; the refused request for bob reached no server.
    EXPECT_EQ(checked, QStringList{QStringLiteral("alice")});
  }
  EXPECT_EQ(fScript->contexts, 1);
  THostSession* session = TGlobalHost::fSessionManager.getSessionById(id);
  ASSERT_NE(session, nullptr);
  EXPECT_TRUE(session->check_rights);
  // 0x2 is alice's rights.
  EXPECT_EQ(session->allowed_rights, 0x2u);
  EXPECT_FALSE(userLog().contains(QStringLiteral("user: bob")));
}
