// Sessions: add and look-up rules, deletion by marking, expiry at its boundary on an injected clock, purge of
// old marked sessions with their keys, the Internet-ID status line and the record form of the list.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <vector>

#include "foundation/encryption.h"
#include "foundation/peer_text.h"
#include "host/host_session.h"

namespace {

qint64 gFakeNow = 0;
qint64 fakeNow() { return gFakeNow; }

class HostSessions : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp starts the fake clock at a non-zero time and points the session clock at fakeNow, so
    // every expiry and purge check in these tests reads gFakeNow. TearDown passes nullptr to clear
    // that source after each test.
    gFakeNow = 1000000;
    THostSessionClock::setSource(&fakeNow);
  }
  void TearDown() override { THostSessionClock::setSource(nullptr); }

  // A listed live session, last active now.
  THostSession* add(const QString& id) {
    // The session is allocated on the heap and never deleted here, and later look-ups on the
    // manager return this same address.
    auto* s = new THostSession();
    s->fId = id;
    // This stamps the last activity with the fake clock, so idle time counts from the fixture's
    // current gFakeNow.
    s->updateLastActivity();
    // EXPECT rather than ASSERT: if the add is refused, the test is marked failed but the helper
    // still returns the pointer.
    EXPECT_TRUE(manager.addSession(*s));
    return s;
  }

  THostSessionManager manager;
};

TEST_F(HostSessions, ExpiryBoundaryOnTheInjectedClock) {
  THostSession* s = add("{s}");
  THostSessionMode mode;
  s->addSessionMode(mode);
  // Expiry needs idle time strictly above the limit. Last activity was at 1000000, so at 1180000
  // the idle time is exactly 180000 and nothing expires, while at 1180001 the session is marked.
  gFakeNow += THostSessionManager::SessionExpireMs;  // exactly 180000 ms idle: still live
  EXPECT_EQ(manager.expireSessions(), 0);
  EXPECT_EQ(manager.getSessionById("{s}"), s);
  EXPECT_FALSE(mode.closed);
  gFakeNow += 1;
  EXPECT_EQ(manager.expireSessions(), 1);
  EXPECT_EQ(manager.getSessionById("{s}"), nullptr);
  // Expiry marks a session instead of unlisting it. The default look-up skips marked sessions, and
  // passing true finds them again.
  EXPECT_EQ(manager.getSessionById("{s}", true), s);
  // Marking a session closes the modes still listed on it.
  EXPECT_TRUE(mode.closed);
  EXPECT_EQ(manager.expireSessions(), 0);  // a marked session is not marked twice
  // The stack mode is taken off the session before this body ends, because the session and the
  // fixture's manager both outlive it.
  s->deleteSessionMode(mode.fId);
}

TEST_F(HostSessions, KeepAliveDefersExpiry) {
  THostSession* s = add("{s}");
  gFakeNow += 170000;
  // Keep-alive resets the idle start. After the second 170000 the idle time is 170000, not 340000,
  // which is under the 180000 limit.
  s->updateLastActivity();
  gFakeNow += 170000;
  EXPECT_EQ(manager.expireSessions(), 0);
  EXPECT_FALSE(s->isDeleted());
}

TEST_F(HostSessions, LookupIgnoresLetterCaseAndSkipsMarked) {
  // Session look-up ignores letter case, whichever case is stored or asked for. Mode deletion
  // further down does not.
  THostSession* s = add("{AbC-1}");
  EXPECT_EQ(manager.getSessionById("{abc-1}"), s);
  EXPECT_EQ(manager.getSessionById("{ABC-1}", false), s);
  EXPECT_EQ(manager.getSessionById("{abc-2}", true), nullptr);
  // With false the session is only marked, so it still counts in sessionCount.
  manager.deleteSession("{ABC-1}", false);
  EXPECT_TRUE(s->isDeleted());
  EXPECT_EQ(manager.getSessionById("{abc-1}", false), nullptr);
  EXPECT_EQ(manager.getSessionById("{abc-1}", true), s);
  EXPECT_EQ(manager.sessionCount(), 1);  // marked, not unlisted
}

TEST_F(HostSessions, AddRefusesSecondLiveIdButNotAMarkedOne) {
  THostSession* first = add("{dup}");
  THostSession second;
  second.fId = "{DUP}";
  // The live "{dup}" blocks "{DUP}" because ids are compared without case. The refused stack
  // session is never held by the manager.
  EXPECT_FALSE(manager.addSession(second));
  EXPECT_EQ(manager.sessionCount(), 1);
  manager.deleteSession("{dup}", false);
  auto* third = new THostSession();
  third->fId = "{DUP}";
  // Once the first session is marked, the same id is accepted again. Both stay listed: the default
  // look-up returns the live one, and passing true returns the marked first one.
  EXPECT_TRUE(manager.addSession(*third));
  EXPECT_EQ(manager.sessionCount(), 2);
  EXPECT_EQ(manager.getSessionById("{dup}"), third);
  EXPECT_EQ(manager.getSessionById("{dup}", true), first);
}

TEST_F(HostSessions, DeleteWithRemoveUnlistsAndUnknownIdsDoNothing) {
  add("{a}");
  // Unknown ids change nothing with either flag. With true, a known id in another case is unlisted
  // outright.
  manager.deleteSession("{zzz}", false);
  manager.deleteSession("{zzz}", true);
  EXPECT_EQ(manager.sessionCount(), 1);
  manager.deleteSession("{A}", true);
  EXPECT_EQ(manager.sessionCount(), 0);
}

TEST_F(HostSessions, ModeListRules) {
  THostSession* s = add("{s}");
  THostSessionMode screen;
  screen.fId = "{Mode-1}";
  screen.mode = 1;
  THostSessionMode files;
  // The files mode keeps its generated id, which NewModeDefaults shows starts with '{'.
  files.mode = 23;
  s->addSessionMode(screen);
  // Adding the same mode object twice leaves a single entry.
  s->addSessionMode(screen);  // listed once
  s->addSessionMode(files);
  EXPECT_EQ(s->modeCount(), 2);
  EXPECT_EQ(s->getSessionModeById("{mode-1}"), &screen);
  EXPECT_EQ(manager.getSessionModeById("{MODE-1}"), &screen);
  // Unlike look-up, deleting a mode compares ids with case, so "{mode-1}" does not match
  // "{Mode-1}".
  s->deleteSessionMode("{mode-1}");  // other letter case removes nothing
  EXPECT_EQ(s->modeCount(), 2);
  s->deleteSessionMode("{Mode-1}");
  EXPECT_EQ(s->modeCount(), 1);
  EXPECT_EQ(s->getSessionModeById("{Mode-1}"), nullptr);
  // Marking the session closes only the modes still listed on it. Screen was removed earlier, so
  // it stays open.
  manager.deleteSession("{s}", false);
  EXPECT_TRUE(files.closed);
  EXPECT_FALSE(screen.closed);  // no longer listed
  // The manager's mode look-up also searches marked sessions.
  EXPECT_EQ(manager.getSessionModeById(files.fId), &files);  // marked sessions included
  // The modes are cleared before the stack modes go out of scope.
  s->clearModes();
}

TEST_F(HostSessions, PurgeAfterTenMinutesUnregistersKeyOnceChannelsAreGone) {
  THostSession* s = add("{p}");
  const uint32_t key = TMyEncryption::generateOpenSSLKey();
  ASSERT_NE(key, 0u);
  s->setKeyHandle(key);
  THostSessionMode mode;
  s->addSessionMode(mode);
  manager.deleteSession("{p}", false);

  // Purge age counts from when the session was marked, here 1000000. At exactly
  // DeletedSessionPurgeMs later it is not yet old enough, and one ms more makes it old enough.
  gFakeNow += THostSessionManager::DeletedSessionPurgeMs;
  EXPECT_EQ(manager.purgeDeletedSessions(gFakeNow), 0);  // not yet past ten minutes
  gFakeNow += 1;
  // A mode still listed on the marked session keeps it from being purged, and its key stays
  // registered.
  EXPECT_EQ(manager.purgeDeletedSessions(gFakeNow), 0);  // a channel still holds it
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(TMyEncryption::getOpenSSLKey(key, bytes));
  s->deleteSessionMode(mode.fId);
  // expireSessions returns only the number of newly marked sessions, but it also runs the purge.
  // That purge unlists this session and unregisters its key.
  EXPECT_EQ(manager.expireSessions(), 0);  // the timer pass purges too
  EXPECT_EQ(manager.sessionCount(), 0);
  EXPECT_FALSE(TMyEncryption::getOpenSSLKey(key, bytes));
}

TEST_F(HostSessions, LiveSessionsAreNeverPurged) {
  THostSession* s = add("{live}");
  // Age never purges a session that is not marked, however long it has been listed.
  gFakeNow += 10 * THostSessionManager::DeletedSessionPurgeMs;
  s->updateLastActivity();
  EXPECT_EQ(manager.purgeDeletedSessions(gFakeNow), 0);
  EXPECT_EQ(manager.sessionCount(), 1);
}

TEST_F(HostSessions, SecondKeyReplacesAndUnregistersTheFirst) {
  std::vector<unsigned char> bytes;
  const uint32_t first = TMyEncryption::generateOpenSSLKey();
  const uint32_t second = TMyEncryption::generateOpenSSLKey();
  {
    THostSession s;
    s.setKeyHandle(first);
    // Setting the handle that is already held does not unregister it.
    s.setKeyHandle(first);  // the same key again stays registered
    EXPECT_TRUE(TMyEncryption::getOpenSSLKey(first, bytes));
    // A different handle replaces the first and unregisters it.
    s.setKeyHandle(second);
    EXPECT_EQ(s.keyHandle(), second);
    EXPECT_FALSE(TMyEncryption::getOpenSSLKey(first, bytes));
    EXPECT_TRUE(TMyEncryption::getOpenSSLKey(second, bytes));
  }
  // A session that goes (e.g. a pending one that could not be added) takes its key with it.
  EXPECT_FALSE(TMyEncryption::getOpenSSLKey(second, bytes));
}

// Destroying a session closes every mode still attached to it.
TEST_F(HostSessions, DestroyedSessionClosesItsModes) {
  THostSessionMode mode;
  {
    THostSession s;
    s.addSessionMode(mode);
  }
  EXPECT_TRUE(mode.closed);
}

TEST_F(HostSessions, StatusLine) {
  struct Case {
    bool enabled, connected, connecting, fake;
    const char* internetId;
    const char* text;
  };
  // The rows show these outcomes. A fake Internet ID reads "Connection not available" whatever
  // else is set. When enabled and connected, the line is "Ready" even with an empty id. When
  // enabled and only connecting, it is "Connecting...". When enabled and neither, it is
  // "Connection not available". When disabled, an id of "123" gives "Turned off" and an empty id
  // gives "Not configured".
  const Case cases[] = {
      {true, true, true, false, "", "Ready for connection"},
      {true, false, true, false, "", "Connecting..."},
      {true, false, false, false, "123", "Connection not available"},
      {false, true, true, false, "123", "Turned off"},
      {false, false, false, false, "", "Not configured"},
      {true, true, false, true, "123", "Connection not available"},
      {false, false, false, true, "", "Connection not available"},
  };
  for (const Case& c : cases) {
    // Each failure is labelled with the text expected for that row.
    SCOPED_TRACE(c.text);
    manager.enabled = c.enabled;
    manager.connected = c.connected;
    manager.connecting = c.connecting;
    manager.fake_internet_id = c.fake;
    manager.fInternetIdSettings.internet_id = c.internetId;
    EXPECT_EQ(manager.getStatusText(), QString::fromLatin1(c.text));
  }
}

TEST_F(HostSessions, SerializedListHoldsLiveSessionsOnly) {
  THostSession* live = add("{live}");
  live->ip = "10.1.2.3";
  live->is_direct_connection = true;
  live->started_time = 1700000000123;
  live->allowed_rights = 0x85;
  live->check_rights = true;
  live->r_version.version = 70884;
  THostSessionMode mode;
  mode.mode = 23;
  live->addSessionMode(mode);
  add("{gone}");
  manager.deleteSession("{gone}", false);
  manager.enabled = true;
  manager.connecting = true;
  manager.agent_pwd = "ap";
  THostOptInternetId options;
  options.internet_id = "987654321";
  options.use_internet_id = true;
  auto* entry = new THostOptInternetIdServerEntity();
  entry->host_name = "srv";
  options.server_list.append(entry);
  // The id set here is written as the root's own internet_id element, which is checked further
  // down.
  manager.setInternetIdSettings(options);

  QByteArray bytes;
  ASSERT_TRUE(manager.serialize(bytes));
  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(bytes));
  QDomElement root = doc.documentElement();
  EXPECT_EQ(root.tagName(), "host_session_manager");
  // elementsByTagName searches at any depth, so a count of one shows the marked "{gone}" was left
  // out.
  EXPECT_EQ(root.elementsByTagName("host_session").size(), 1);
  QStringList names;
  for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) names << c.tagName();
  EXPECT_EQ(names, QStringList({"sessions", "internet_id", "enabled", "connected", "connecting", "fake_internet_id",
                                "agent_pwd", "host_internet_id_settings"}));
  EXPECT_EQ(root.firstChildElement("internet_id").text(), "987654321");
  QDomElement sessionEl = root.firstChildElement("sessions").firstChildElement("host_session");
  names.clear();
  // The session id is not among these child elements, yet look-up by id works after reading back,
  // so the id is carried outside them.
  for (QDomElement c = sessionEl.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) names << c.tagName();
  EXPECT_EQ(names, QStringList({"r_version", "ip", "is_direct_connection", "started_time", "allowed_rights",
                                "check_rights", "modes"}));

  THostSessionManager back;
  back.unSerialize(bytes);
  // Reading twice still gives one session, so each read replaces the list instead of appending to
  // it.
  back.unSerialize(bytes);  // a second read replaces the list
  ASSERT_EQ(back.sessionCount(), 1);
  THostSession* s = back.getSessionById("{LIVE}");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ip, "10.1.2.3");
  EXPECT_TRUE(s->is_direct_connection);
  EXPECT_EQ(s->started_time, 1700000000123);
  EXPECT_EQ(s->allowed_rights, 0x85u);
  EXPECT_TRUE(s->check_rights);
  EXPECT_EQ(s->r_version.version, 70884);
  ASSERT_EQ(s->modeCount(), 1);
  EXPECT_EQ(s->getSessionModeById(mode.fId)->mode, 23);
  EXPECT_EQ(s->getSessionModeById(mode.fId)->started_mark, mode.started_mark);
  EXPECT_TRUE(back.enabled);
  EXPECT_TRUE(back.connecting);
  // connected was never set on the source, so it reads back false.
  EXPECT_FALSE(back.connected);
  EXPECT_EQ(back.agent_pwd, "ap");
  EXPECT_EQ(back.fInternetIdSettings.internet_id, "987654321");
  EXPECT_TRUE(back.fInternetIdSettings.use_internet_id);
  ASSERT_EQ(back.fInternetIdSettings.server_list.size(), 1);
  EXPECT_EQ(back.fInternetIdSettings.server_list[0]->host_name, "srv");
  // The status is derived from the flags read back: enabled and connecting but not connected gives
  // "Connecting...".
  EXPECT_EQ(back.getStatusText(), "Connecting...");
  live->clearModes();
}

// However many sessions there are and whatever their viewers sent, the status record stays within its bound for
// the settings clients: the newest sessions are listed, newest first, and the others counted.
TEST_F(HostSessions, StatusListsTheNewestSessionsWithinItsBound) {
  // Each text is 60000 characters of 3 bytes, about 180000 bytes per session. That is far more
  // than the record's bound once there are 200 sessions.
  const QString large(60000, QChar(0x4e2d));  // three bytes each in UTF-8
  constexpr int kSessions = 200;
  for (int i = 0; i < kSessions; ++i) add(QStringLiteral("{s%1}").arg(i))->r_version.user_data = large;
  QByteArray bytes;
  ASSERT_TRUE(manager.serialize(bytes));
  // The bound on the listed sessions plus 64 KiB (65536 bytes) of room for the manager's other
  // elements.
  EXPECT_LE(bytes.size(), THostSessionManager::kMaxListedSessionBytes + (64 << 10));
  THostSessionManager back;
  back.unSerialize(bytes);
  const int listed = back.sessionCount();
  ASSERT_GT(listed, 0);
  // Sessions that do not fit are not dropped silently: they are counted in sessions_not_listed.
  EXPECT_EQ(listed + back.sessions_not_listed, kSessions);
  // Newest first: index 0 is "{s199}", index 1 is "{s198}", and so on.
  for (int k = 0; k < listed; ++k) EXPECT_EQ(back.sessions.at(k)->fId, QStringLiteral("{s%1}").arg(kSessions - 1 - k));
  // With room for all, none is counted as left out.
  THostSessionManager few;
  for (int i = 0; i < 3; ++i) {
    auto* s = new THostSession();
    s->fId = QStringLiteral("{f%1}").arg(i);
    ASSERT_TRUE(few.addSession(*s));
  }
  // The same buffer is reused, and the read-back count of 3 shows serialize overwrites it.
  ASSERT_TRUE(few.serialize(bytes));
  back.unSerialize(bytes);
  EXPECT_EQ(back.sessionCount(), 3);
  EXPECT_EQ(back.sessions_not_listed, 0);
}

// A session with a remote desktop open is listed first, however many sessions log on after it and whatever they
// hold: the person must see it to end it. A desktop asked to close no longer counts; the others are the newest.
TEST_F(HostSessions, StatusListsTheSessionsWithTheDesktopFirstThenTheNewest) {
  const QString large(60000, QChar(0x4e2d));
  constexpr int kSessions = 200;
  THostSessionMode oldDesktop;
  oldDesktop.mode = THostSessionMode::kRemoteDesktop;
  THostSessionMode middleDesktop;
  middleDesktop.mode = THostSessionMode::kRemoteDesktop;
  THostSessionMode closedDesktop;
  closedDesktop.mode = THostSessionMode::kRemoteDesktop;
  // This desktop is already closed when it is added, so it gives its session no place ahead of the
  // others.
  closedDesktop.closed.store(true);
  THostSessionMode files;
  files.mode = 23;
  for (int i = 0; i < kSessions; ++i) {
    THostSession* s = add(QStringLiteral("{s%1}").arg(i));
    s->r_version.user_data = large;
    // Session 0 holds an open desktop and 1 a closed one. Session 2 has only a files mode, and 90
    // has an open desktop.
    if (i == 0) s->addSessionMode(oldDesktop);
    if (i == 1) s->addSessionMode(closedDesktop);
    if (i == 2) s->addSessionMode(files);
    if (i == 90) s->addSessionMode(middleDesktop);
  }
  QByteArray bytes;
  ASSERT_TRUE(manager.serialize(bytes));
  EXPECT_LE(bytes.size(), THostSessionManager::kMaxListedSessionBytes + (64 << 10));
  THostSessionManager back;
  back.unSerialize(bytes);
  const int listed = back.sessionCount();
  ASSERT_GT(listed, 2);
  // Fewer than half are listed, so sessions 0 and 90 could only appear because of their desktops.
  ASSERT_LT(listed, kSessions / 2);
  EXPECT_EQ(listed + back.sessions_not_listed, kSessions);
  // The two with a desktop, then the newest that had room, each newest first: a window shows them in this order.
  QStringList expected{QStringLiteral("{s90}"), QStringLiteral("{s0}")};
  // This fills the rest with the newest ids. For example, with 10 listed the loop adds "{s199}"
  // down to "{s192}".
  for (int k = kSessions - 1; k >= kSessions - (listed - 2); --k) expected << QStringLiteral("{s%1}").arg(k);
  QStringList ids;
  for (THostSession* s : back.sessions) ids << s->fId;
  // Sessions with a desktop come first, the newer "{s90}" ahead of "{s0}", and no session appears
  // twice.
  EXPECT_EQ(ids, expected);
  ASSERT_EQ(back.sessions.at(1)->modeCount(), 1);
  // Modes are cleared on the original sessions because all four modes live on this stack frame.
  for (THostSession* s : manager.sessions) s->clearModes();
}

// Every text a viewer's version record carries is cut as its session is made, so no session's record can take
// the room of others in the status; numbers and flags stay as sent.
TEST_F(HostSessions, EveryViewerTextIsCutWhenItsSessionIsMade) {
  TVersion version;
  const QString huge(45000, QLatin1Char('u'));
  version.device_name = huge;
  version.user_data = huge;
  version.product = huge;
  version.text_version = huge;
  version.id = huge;
  version.system_hash = huge;
  version.version = 70884;
  version.country_code = 49;
  // Each of the six texts is cut to kMaxPeerTextShown characters followed by one ellipsis
  // character, U+2026.
  THostSession::cutViewerTexts(version);
  const QString cut = QString(kMaxPeerTextShown, QLatin1Char('u')) + QChar(0x2026);
  for (const QString* text : {&version.device_name, &version.user_data, &version.product, &version.text_version,
                              &version.id, &version.system_hash})
    EXPECT_EQ(*text, cut);
  EXPECT_EQ(version.version, 70884);
  EXPECT_EQ(version.country_code, 49);
  TVersion shortOne;
  shortOne.user_data = QStringLiteral("<b>x</b>");
  THostSession::cutViewerTexts(shortOne);
  // Short text is kept exactly as sent, markup included.
  EXPECT_EQ(shortOne.user_data, QStringLiteral("<b>x</b>"));
}

TEST_F(HostSessions, MissingStatusElementsReadAsEmpty) {
  manager.enabled = true;
  manager.agent_pwd = "x";
  manager.fInternetIdSettings.internet_id = "1";
  add("{a}");
  // A root with no child elements empties the list, including the session just added, and resets
  // each status field to false or empty.
  manager.unSerialize("<?xml version='1.0'?><host_session_manager version='70884'/>");
  EXPECT_EQ(manager.sessionCount(), 0);
  EXPECT_FALSE(manager.enabled);
  EXPECT_TRUE(manager.agent_pwd.isEmpty());
  EXPECT_TRUE(manager.fInternetIdSettings.internet_id.isEmpty());
}

TEST(HostSessionMode, NewModeDefaults) {
  THostSessionMode m;
  // A new mode gets a generated brace-led id, mode 0, a positive started_mark and an open state.
  EXPECT_TRUE(m.fId.startsWith('{'));
  EXPECT_EQ(m.mode, 0);
  EXPECT_GT(m.started_mark, 0);
  EXPECT_FALSE(m.closed);
}

}  // namespace
