// The errand to the console session: which sessions each caller's rules skip, the start and connect bounds, one
// exchange with a (stand-in) work process, and the bounded wait for an errand thread that overstays.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>
#include <atomic>
#include <optional>
#include <unistd.h>

#include "foundation/scope_exit.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/work_session_exchange.h"
#include "tests/common/test_support.h"
#include "transport/app_instance.h"
#include "transport/ipc_socket.h"

namespace {

QString techLog() {
  QString all;
  const QDir folder(testsupport::sysroot() + "/log");
  for (const QString& name : folder.entryList({"zoq_tech*"}, QDir::Files)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
  }
  return all;
}

enum class Console { Nobody, LoginWindow, User };

void setConsole(Console console) {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  list.clearSessions();
  if (console == Console::Nobody) return;
  auto* session = new TTermSessionManager::TTermSession();
  const bool loginWindow = console == Console::LoginWindow;
  session->session_id = loginWindow ? TTermSessionManager::LoginWindowSessionId : TAppInstanceThread::getCurrentUserName();
  session->user_name = loginWindow ? QStringLiteral("root") : session->session_id;
  session->active = true;
  session->login_screen = loginWindow;
  session->uid = ::geteuid();
  list.sessions.append(session);
}

class WorkSessionExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    TSimpleLogTech::setLogPath((testsupport::sysroot() + "/log/").toStdString());
    TSimpleLogTech::setEnabled(true);
    TSimpleLogBase::fEnable = true;
    // The agent starts its work processes as its own children: no session agent needed.
    TGlobalHost::fIsAgent = true;
    TGlobalHost::fGlobalHostId = "123456789";
    TWorkSessionExchange::setWorkProgram(WORK_STAND_IN);
  }
  void TearDown() override { TWorkSessionExchange::setWorkProgram(QString()); }
};

// The stand-in answers the exit request (9) with 0: one exchange of a word each way.
bool exitExchange(TIpcSocket& socket, std::optional<int>& answer) {
  if (!socket.writeInt32(9, true)) return false;
  socket.flush();
  int value = -1;
  if (!socket.readInt32(value, true)) return false;
  answer = value;
  return true;
}

TEST_F(WorkSessionExchange, EachCallerSkipsTheSessionsItsRulesName) {
  using TOutcome = TWorkSessionExchange::TOutcome;
  struct Case {
    const char* name;
    Console console;
    bool skipLoginWindow;
    TOutcome outcome;
    bool logged;
  };
  const Case cases[] = {
      {"nobody at the console", Console::Nobody, false, TOutcome::NoSession, true},
      {"nobody, a caller that skips the login window", Console::Nobody, true, TOutcome::NoSession, true},
      {"the login window, skipped", Console::LoginWindow, true, TOutcome::NoSession, true},
      {"the login window is a session for the others", Console::LoginWindow, false, TOutcome::Exchanged, false},
      {"a user", Console::User, true, TOutcome::Exchanged, false},
  };
  int lines = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setConsole(c.console);
    TWorkSessionRules rules;
    rules.skipLoginWindow = c.skipLoginWindow;
    rules.noSessionLogLine = QStringLiteral("no session for the errand");
    // Generous bounds: a sanitized process takes its time to start.
    rules.startWaitMs = rules.connectWaitMs = 60000;
    std::optional<int> answer;
    EXPECT_EQ(TWorkSessionExchange::run(rules, [&](TIpcSocket& s) { return exitExchange(s, answer); }), c.outcome);
    EXPECT_EQ(answer.has_value(), c.outcome == TOutcome::Exchanged);
    if (answer) {
      EXPECT_EQ(*answer, 0);
    }
    if (c.logged) ++lines;
    EXPECT_EQ(techLog().count("no session for the errand"), lines);
  }
}

TEST_F(WorkSessionExchange, AWorkProcessThatDoesNotStartEndsTheErrand) {
  setConsole(Console::User);
  TWorkSessionExchange::setWorkProgram(testsupport::sysroot() + "/no-such-program");
  TWorkSessionRules rules;
  bool called = false;
  EXPECT_EQ(TWorkSessionExchange::run(rules, [&](TIpcSocket&) { return called = true; }),
            TWorkSessionExchange::TOutcome::NotStarted);
  EXPECT_FALSE(called);
}

// An errand may wait long for a slow work process (a question to the person at the computer does), but its owner
// can withdraw it at any moment: the wait ends then, not at its bound.
TEST_F(WorkSessionExchange, AWithdrawnErrandEndsWhileItsWorkProcessIsStillComingUp) {
  // The waits the errand is given; the withdrawal must end it far sooner.
  constexpr int kLongWaitMs = 600000;
  constexpr qint64 kPromptEndMs = 60000;
  setConsole(Console::User);
  qputenv("WORK_STAND_IN_SILENT", "1");
  TScopeExit unset([] { qunsetenv("WORK_STAND_IN_SILENT"); });
  const auto comingUp = [] {
    return !QDir(testsupport::sysroot()).entryList({"work_*.silent"}, QDir::Files).isEmpty();
  };
  TWorkSessionRules rules;
  rules.startWaitMs = rules.connectWaitMs = kLongWaitMs;
  rules.withdrawn = comingUp;
  bool called = false;
  QElapsedTimer took;
  took.start();
  const TWorkSessionExchange::TOutcome outcome =
      TWorkSessionExchange::run(rules, [&](TIpcSocket&) { return called = true; });
  EXPECT_LT(took.elapsed(), kPromptEndMs);
  EXPECT_NE(outcome, TWorkSessionExchange::TOutcome::Exchanged);
  EXPECT_FALSE(called);
  EXPECT_TRUE(comingUp());
}

// A thread that ignores interruption until released; it says when it is destroyed.
class TStubborn : public QThread {
 public:
  TStubborn(std::atomic<bool>& release, std::atomic<bool>& destroyed) : fRelease(release), fDestroyed(destroyed) {}
  ~TStubborn() override { fDestroyed = true; }

 protected:
  void run() override {
    while (!fRelease.load()) QThread::msleep(5);
  }

 private:
  std::atomic<bool>& fRelease;
  std::atomic<bool>& fDestroyed;
};

TEST_F(WorkSessionExchange, AnErrandThatOverstaysIsLeftToFinishAndThenDeleted) {
  std::atomic<bool> release{false};
  std::atomic<bool> destroyed{false};
  TWorkSessionExchange::runBounded(new TStubborn(release, destroyed), 1, 1);
  EXPECT_FALSE(destroyed.load()) << "a running thread must not be destroyed";
  release = true;
  QDeadlineTimer deadline(60000);
  while (!destroyed.load() && !deadline.hasExpired()) QThread::msleep(5);
  EXPECT_TRUE(destroyed.load());

  // One that ends in time is deleted before the call returns.
  std::atomic<bool> quickDestroyed{false};
  std::atomic<bool> released{true};
  TWorkSessionExchange::runBounded(new TStubborn(released, quickDestroyed), 60000, 1);
  EXPECT_TRUE(quickDestroyed.load());
}

}  // namespace
