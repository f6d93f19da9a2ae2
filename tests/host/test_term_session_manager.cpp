/*
 * Tests the terminal-session list and the tracker thread that keeps it in step with a console-user
 * file under the test sysroot. Helpers add entries under the list's mutex, poll until a condition
 * holds, and flatten a one-entry list into comparable facts. The list tests cover lookup by id,
 * the first active entry as the current one, clearing, the XML form of a single session record,
 * and that the list writes no sessions of its own. The tracker tests start the thread and wait for
 * fReady. They then rewrite the file or post lock notices, and check the list and the emitted
 * signals.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDomDocument>
#include <QFile>
#include <QMutexLocker>
#include <QMutex>
#include <QThread>
#include <functional>

#include "host/mac_session_change_thread.h"
#include "host/term_session_manager.h"
#include "platform/screen_lock.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"

using TTermSession = TTermSessionManager::TTermSession;

namespace {

// Builds the entry outside the lock and appends it under the lock. The returned pointer is only
// compared for identity by the tests.
TTermSession* addSession(TTermSessionManager& list, const QString& id, bool active) {
  auto* session = new TTermSession();
  session->session_id = id;
  session->user_name = id;
  session->active = active;
  QMutexLocker locker(&list.fMutex);
  list.sessions.append(session);
  return session;
}

// Waits (without asserting on time) until `condition` holds; the tracker works on its own thread.
bool eventually(const std::function<bool()>& condition) {
  // Ten-second ceiling with 10 ms polling. It returns false instead of failing, so each caller
  // chooses how to report a timeout.
  QDeadlineTimer deadline(10000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
  return true;
}

// The defaulted operator== compares all five fields, so a tracker step matches only when every
// fact agrees. A default value, with an empty id, stands for a list that does not hold exactly one
// entry.
struct SessionFacts {
  QString id;
  QString user;
  bool active = false;
  bool loginScreen = false;
  unsigned long long uid = 0;
  bool operator==(const SessionFacts&) const = default;
};

// Lets gtest print facts in EXPECT_EQ failures, and in the explicit << after a failed wait.
std::ostream& operator<<(std::ostream& out, const SessionFacts& f) {
  return out << f.id.toStdString() << "/" << f.user.toStdString() << " active " << f.active << " login "
             << f.loginScreen << " uid " << f.uid;
}

// The list as one line of facts; a list that is not exactly one session gives an empty id.
SessionFacts onlySession(TTermSessionManager& list) {
  // The tracker thread replaces entries concurrently. The fields are copied out under the lock, so
  // no entry pointer is used after it is released.
  QMutexLocker locker(&list.fMutex);
  if (list.sessions.size() != 1) return {};
  const TTermSession* s = list.sessions.first();
  return {s->session_id, s->user_name, s->active, s->login_screen, s->uid};
}

}  // namespace

TEST(TermSessionManager, EmptyListHasNoCurrentSession) {
  TTermSessionManager list;
  EXPECT_EQ(list.getCurrentSession(), nullptr);
  EXPECT_TRUE(list.getCurrentSessionId().isEmpty());
  EXPECT_EQ(list.getSessionById(QString()), nullptr);
}

TEST(TermSessionManager, LookupsAndClearing) {
  TTermSessionManager list;
  TTermSession* idle = addSession(list, "alice", false);
  TTermSession* current = addSession(list, "Bob", true);
  addSession(list, "carol", true);

  EXPECT_EQ(list.getSessionById("alice"), idle);
  EXPECT_EQ(list.getSessionById("Bob"), current);
  EXPECT_EQ(list.getSessionById("bob"), nullptr) << "letter case counts";
  EXPECT_EQ(list.getSessionById("Bo"), nullptr);
  EXPECT_EQ(list.getCurrentSession(), current) << "the first active entry is the current one";
  EXPECT_EQ(list.getCurrentSessionId(), "Bob");

  list.clearSessions();
  EXPECT_TRUE(list.sessions.isEmpty());
  EXPECT_EQ(list.getSessionById("Bob"), nullptr);
  EXPECT_EQ(list.getCurrentSession(), nullptr);
}

TEST(TermSessionManager, LookupsWhileTheListMutexIsHeld) {
  TTermSessionManager list;
  addSession(list, "alice", true);
  QMutexLocker locker(&list.fMutex);  // a caller keeping its entry valid around the use
  // The test thread already holds fMutex here, so these lookups must not block on that same mutex.
  ASSERT_NE(list.getCurrentSession(), nullptr);
  EXPECT_EQ(list.getCurrentSessionId(), "alice");
}

TEST(TermSessionManager, SessionRecordForm) {
  TTermSession session;
  session.session_id = "alice";
  session.active = true;
  session.login_screen = false;
  session.user_name = "alice";
  // This is the largest 64-bit unsigned value. It checks that the uid is written as full unsigned
  // decimal text.
  session.uid = 18446744073709551615ull;
  session.session_type = "console";
  QByteArray bytes;
  ASSERT_TRUE(session.serialize(bytes));

  QDomDocument doc;
  ASSERT_TRUE(doc.setContent(bytes));
  EXPECT_EQ(doc.documentElement().tagName(), "term_session");
  QStringList order;
  for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
    order << e.tagName();
  }
  // The child elements must appear in exactly this order, not merely all be present.
  EXPECT_EQ(order, QStringList({"session_id", "active", "login_screen", "user_name", "uid", "session_type"}));
  EXPECT_EQ(doc.documentElement().firstChildElement("uid").text(), "18446744073709551615");

  TTermSession copy;
  copy.assign(session);
  EXPECT_EQ(copy.session_id, "alice");
  EXPECT_TRUE(copy.active);
  EXPECT_EQ(copy.uid, session.uid);
  EXPECT_EQ(copy.session_type, "console");
}

TEST(TermSessionManager, MissingElementsReadAsDefaults) {
  TTermSession session;
  session.uid = 7;
  session.active = true;
  // Elements absent from the input reset their fields instead of keeping earlier values. For
  // example, uid 7 becomes 0 and active true becomes false.
  ASSERT_TRUE(session.unSerialize("<term_session><session_id>bob</session_id></term_session>"));
  EXPECT_EQ(session.session_id, "bob");
  EXPECT_EQ(session.uid, 0u);
  EXPECT_FALSE(session.active);
  EXPECT_FALSE(session.login_screen);
  EXPECT_TRUE(session.user_name.isEmpty());
}

TEST(TermSessionManager, ListIsNeverStored) {
  TTermSessionManager list;
  addSession(list, "alice", true);
  QByteArray bytes;
  ASSERT_TRUE(list.serialize(bytes));
  EXPECT_FALSE(bytes.contains("alice"));
  list.unSerialize(bytes);
  EXPECT_EQ(list.getCurrentSessionId(), "alice") << "reading a document leaves the list alone";
}

// The tracker keeps the list on the console user of the stand-in file, the login window when there is none.
TEST(TermSessionManager, TrackerFollowsTheConsoleUser) {
  // Each line holds "name uid". The path is resolved under the test sysroot by writeSysrootFile
  // and sysrootPath.
  const QString standIn = "/run/kelvane/console_user";
  ASSERT_TRUE(testsupport::writeSysrootFile(standIn, "alice 1234\n"));

  TTermSessionManager list;
  TMacSessionChangeThread tracker(list);
  QMutex changesMutex;
  QStringList ids;
  QObject::connect(
      &tracker, &TMacSessionChangeThread::sessionChanged, &tracker,
      [&](const QString& id) {
        QMutexLocker locker(&changesMutex);
        ids << id;
      },
      Qt::DirectConnection);
  tracker.start();
  // Also stops waiting if the thread has already finished. The next assertion then reports a
  // tracker that never became ready.
  ASSERT_TRUE(eventually([&] { return tracker.fReady.load() || tracker.isFinished(); }));
  ASSERT_TRUE(tracker.fReady);
  EXPECT_EQ(onlySession(list), (SessionFacts{"alice", "alice", true, false, 1234}));

  struct Step {
    const char* name;
    QByteArray content;  // empty: the file is removed
    SessionFacts expected;
  };
  // A bare "loginwindow" becomes user root with login_screen set and uid 0. The match is
  // case-sensitive, because "LoginWindow 3001" stays an ordinary user. Removing the file falls
  // back to the login window.
  const Step steps[] = {
      {"another user", "bob 2000", {"bob", "bob", true, false, 2000}},
      {"the same name with a new uid", "bob 2001", {"bob", "bob", true, false, 2001}},
      {"login window", "loginwindow", {"loginwindow", "root", true, true, 0}},
      {"a user again", "carol 3000", {"carol", "carol", true, false, 3000}},
      {"a user named like the login window in other letters", "LoginWindow 3001",
       {"LoginWindow", "LoginWindow", true, false, 3001}},
      {"no source at all", "", {"loginwindow", "root", true, true, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.content.isEmpty()) {
      // An empty content in a step means the source file is deleted rather than written empty.
      ASSERT_TRUE(QFile::remove(platform::sysrootPath(standIn)));
    } else {
      ASSERT_TRUE(testsupport::writeSysrootFile(standIn, step.content));
    }
    // On a timeout, the streamed facts show what the list actually holds.
    EXPECT_TRUE(eventually([&] { return onlySession(list) == step.expected; })) << onlySession(list);
    EXPECT_EQ(list.getCurrentSessionId(), step.expected.id);
  }

  tracker.requestInterruption();
  ASSERT_TRUE(tracker.wait(10000));
  // Six signals are expected: the initial alice plus five changes. The step from bob 2000 to bob
  // 2001 updates the uid but emits nothing.
  EXPECT_EQ(ids, QStringList({"alice", "bob", "loginwindow", "carol", "LoginWindow", "loginwindow"}))
      << "a new uid under the same name is no new session";
}

// Every lock and unlock the system announces is passed on once, in order, without de-duplication; the session
// list is left alone.
TEST(TermSessionManager, TrackerPassesOnLocksAndUnlocks) {
  ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/console_user", "alice 1234\n"));
  TTermSessionManager list;
  TMacSessionChangeThread tracker(list);
  QMutex mutex;
  QList<bool> seen;
  int sessionChanges = 0;
  QObject::connect(
      &tracker, &TMacSessionChangeThread::screenLockedChanged, &tracker,
      [&](bool locked) {
        QMutexLocker locker(&mutex);
        seen << locked;
      },
      Qt::DirectConnection);
  QObject::connect(
      &tracker, &TMacSessionChangeThread::sessionChanged, &tracker,
      [&] {
        QMutexLocker locker(&mutex);
        ++sessionChanges;
      },
      Qt::DirectConnection);
  tracker.start();
  ASSERT_TRUE(eventually([&] { return tracker.fReady.load() || tracker.isFinished(); }));
  ASSERT_TRUE(tracker.fReady);
  EXPECT_EQ(tracker.consoleUser(), "alice");

  // Repeated states (true, true and false, false) show that identical consecutive notices are each
  // passed on.
  const QList<bool> posts = {true, true, false, true, false, false};
  for (qsizetype i = 0; i < posts.size(); ++i) {
    ASSERT_TRUE(platform::postNotice(QString::fromLatin1(posts[i] ? platform::kScreenLockedNotice
                                                                  : platform::kScreenUnlockedNotice)));
    // Each notice is awaited before the next one is posted. A lost or reordered notice then fails
    // at its own step instead of only in the final comparison.
    ASSERT_TRUE(eventually([&] {
      QMutexLocker locker(&mutex);
      return seen.size() > i;
    }));
  }
  tracker.requestInterruption();
  ASSERT_TRUE(tracker.wait(10000));
  EXPECT_EQ(seen, posts);
  // The single sessionChanged comes from the initial console user. Lock notices never emit it.
  EXPECT_EQ(sessionChanges, 1) << "only the first state";
  EXPECT_EQ(onlySession(list), (SessionFacts{"alice", "alice", true, false, 1234}));
}
