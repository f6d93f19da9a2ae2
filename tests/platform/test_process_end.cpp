// The unplanned exit: what a process does when Qt's X11 plugin gives up on the display and calls exit(), or when
// the process that reads its output is gone.
#include <gtest/gtest.h>

#include <QDebug>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/process_end.h"

namespace {

// Set by the destructor of a static made after the guard, as Qt makes its own on first use (a socket's, say):
// exit() destroys such statics before it runs the handlers registered earlier.
std::atomic<bool> gLateStaticGone{false};

struct LateStatic {
  ~LateStatic() { gLateStaticGone.store(true); }
};

void makeLateStatic() { static LateStatic late; }

// What Qt's plugin does on a broken connection: one warning, then exit().
const char kBrokenConnection[] = "The X11 connection broke (error 1). Did the X11 server die?";

struct ExitCase {
  const char* name;
  const char* warning;
  bool fromOtherThread;
  bool guardAlive;
  int status;
  const char* output;  // a pattern the process's error output matches
};

// In a child process: a guard whose hook says where it ran and whether the late static was still whole, then the
// warning, then exit(0).
void warnAndExit(const ExitCase& c) {
  auto guard = std::make_unique<platform::TUnplannedExitGuard>([](bool onMainThread) {
    std::fprintf(stderr, "hook ran %s, %s\n", onMainThread ? "on the main thread" : "off the main thread",
                 gLateStaticGone.load() ? "statics gone" : "statics whole");
  });
  makeLateStatic();
  if (!c.guardAlive) guard.reset();
  const auto warn = [&] { qWarning("%s", c.warning); };
  if (c.fromOtherThread) {
    std::thread(warn).join();
  } else {
    warn();
  }
  std::fprintf(stderr, "went on\n");
  std::exit(0);
}

TEST(UnplannedExit, TheDisplaysLossRunsTheHookBeforeAnythingIsTornDownAndEndsWithStatus1) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ExitCase cases[] = {
      {"on the main thread", kBrokenConnection, false, true, 1, "hook ran on the main thread, statics whole"},
      // Xlib's I/O error handler warns from whichever thread met the broken connection.
      {"from another thread", "The X11 connection broke: I/O error (code 1)", true, true, 1,
       "hook ran off the main thread, statics whole"},
      // Any other exit() still runs the hook, from exit()'s own handlers.
      {"another warning", "QXcbConnection: XCB error: 3 (BadWindow)", false, true, 1, "went on\nhook ran"},
      {"no guard any more", kBrokenConnection, false, false, 0, "went on"},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(warnAndExit(c), ::testing::ExitedWithCode(c.status), c.output);
  }
}

// In a child process: a write to a pipe whose reader is gone, as a tray writes a line once its agent was killed,
// then a program started from here tells whether the signal still ends it.
void writeToAGoneReader(bool outlive) {
  if (outlive) platform::outliveOutputReader();
  int fds[2];
  if (::pipe(fds) != 0) std::_Exit(3);
  ::close(fds[0]);
  const bool failed = ::write(fds[1], "x", 1) < 0 && errno == EPIPE;
  std::fprintf(stderr, "write %s\n", failed ? "failed" : "went through");
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", "kill -PIPE $$; echo survived >&2", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE;
  std::fprintf(stderr, "a program started from here %s\n", killed ? "ends by the signal" : "does not");
  std::exit(0);
}

TEST(UnplannedExit, AWriteToAGoneReaderFailsInsteadOfEndingTheProcessAndStartedProgramsKeepTheDefault) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(writeToAGoneReader(false), ::testing::KilledBySignal(SIGPIPE), "");
  EXPECT_EXIT(writeToAGoneReader(true), ::testing::ExitedWithCode(0),
              "write failed\na program started from here ends by the signal");
}

}  // namespace
