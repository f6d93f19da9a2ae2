// Starting a program as root through a recording pkexec stand-in in the test's sysroot: the argument vector with
// the display passed explicitly, the results and messages, and a refusal reported after an asynchronous start.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMutex>
#include <QProcessEnvironment>

#include "macos/process_utils.h"
#include "platform/privileged_launch.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"
#include "tests/macos/stub_tools.h"

namespace {

// The program path as the pkexec stub records it: pkexecRun is handed the sysroot-prefixed path
// from program(), but the recorded calls show the path without the sysroot prefix, so expected
// call lines are built from this constant.
const QString kProgram = QStringLiteral("/opt/kelvane/kelvane-host");

// Messages gathered by the installed handler and read by the tests. The mutex guards the list
// because Qt may call a message handler from any thread.
QStringList gMessages;
QMutex gMessagesMutex;

// Keeps only info and warning messages, each prefixed "I " or "W ", so one list comparison checks
// both the kind and the text. Debug and critical messages are dropped.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtInfoMsg && type != QtWarningMsg) return;
  QMutexLocker locker(&gMessagesMutex);
  gMessages << (type == QtInfoMsg ? QStringLiteral("I ") : QStringLiteral("W ")) + text;
}

// Puts a shell script that exits 0 into the sysroot and makes it executable for its owner. Returns
// false if either the write or the permission change fails.
bool writeExecutable(const QString& path) {
  if (!testsupport::writeSysrootFile(path, "#!/bin/sh\nexit 0\n")) return false;
  return QFile::setPermissions(platform::sysrootPath(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class PrivilegedStart : public ::testing::Test {
 protected:
  // DISPLAY and XAUTHORITY are cleared so the runner's own session adds no env arguments to the
  // recorded pkexec call. The saved values are put back in TearDown. reset() empties the message
  // list before the handler starts collecting.
  void SetUp() override {
    fDisplay = qgetenv("DISPLAY");
    fAuthority = qgetenv("XAUTHORITY");
    qunsetenv("DISPLAY");
    qunsetenv("XAUTHORITY");
    reset();
    fPrevious = qInstallMessageHandler(collect);
  }
  void TearDown() override {
    qInstallMessageHandler(fPrevious);
    restore("DISPLAY", fDisplay);
    restore("XAUTHORITY", fAuthority);
  }
  // qgetenv gives a null array when the variable was unset, so the variable is unset again rather
  // than set to an empty value.
  static void restore(const char* name, const QByteArray& value) {
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  // Reinstalls the pkexec stub, which also brings it back after a case deleted it, and rewrites
  // the program. It then empties the messages so scripted output and messages do not carry over
  // between cases. An ASSERT failure here only leaves this helper; the calling test keeps running.
  void reset() {
    ASSERT_TRUE(stubtools::install({platform::kPkexec}));
    ASSERT_TRUE(writeExecutable(kProgram));
    QMutexLocker locker(&gMessagesMutex);
    gMessages.clear();
  }
  static QStringList messages() {
    QMutexLocker locker(&gMessagesMutex);
    return gMessages;
  }
  static QString program() { return platform::sysrootPath(kProgram); }

  QtMessageHandler fPrevious = nullptr;
  QByteArray fDisplay;
  QByteArray fAuthority;
};

// The path with '=' in a folder name must exist, so the last case is rejected for its '=' and not
// because the file is missing.
TEST_F(PrivilegedStart, ResultsAndMessages) {
  ASSERT_TRUE(writeExecutable("/opt/a=b/host"));
  // result is pkexecRun's return value. The cases show -1 when pkexec is absent, -2 when pkexec
  // reports a refusal, -3 when the program cannot be run, and 0 otherwise. pkexecRuns says whether
  // the stub should record a call.
  struct Case {
    const char* name;
    QString program;
    bool withPkexec;
    QByteArray output;
    int status;
    int result;
    QStringList messages;
    bool pkexecRuns;
  };
  const QString noSession = "W [AuthExec] Failed to create AuthorizationRef";
  const QString cannotRun = "W [AuthExec] Failed to run as root";
  const QString refused = "W [AuthExec] Failed to authorize";
  const Case cases[] = {
      {"granted, two lines of output",
       program(),
       true,
       "first line\nsecond ü\n",
       0,
       0,
       {"I [AuthExec] first line\n", "I [AuthExec] second ü\n"},
       true},
      {"the last line without its line feed",
       program(),
       true,
       "one\ntwo",
       0,
       0,
       {"I [AuthExec] one\n", "I [AuthExec] two"},
       true},
      {"the program's own failure is not collected", program(), true, "", 1, 0, {}, true},
      {"prompt dismissed", program(), true, "", platform::kPkexecDismissed, -2, {refused}, true},
      {"not authorised", program(), true, "", platform::kPkexecNotAuthorised, -2, {refused}, true},
      {"no pkexec", program(), false, "", 0, -1, {noSession}, false},
      {"relative program", "kelvane-host", true, "", 0, -3, {cannotRun}, false},
      {"missing program", program() + "-gone", true, "", 0, -3, {cannotRun}, false},
      {"a program path env would misread", platform::sysrootPath("/opt/a=b/host"), true, "", 0, -3, {cannotRun}, false},
  };
  // Each case starts from a fresh stub and an empty message list, so the recorded calls and
  // messages belong to that case alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // Deleting the stub makes pkexec absent for this one case. The next reset() installs it again.
    if (!c.withPkexec) QFile::remove(platform::sysrootPath(platform::kPkexec));
    // Scripts what the first stub call prints and the status it exits with. The output is logged
    // one info line per line, with its line feed kept, so "one\ntwo" gives "one\n" and "two". A
    // program status of 1 still returns 0 and logs nothing.
    stubtools::output(1, c.output);
    stubtools::status(1, c.status);
    // The space and the non-ASCII letters check that each argument reaches pkexec as one unaltered
    // entry. The third argument is true here; the asynchronous test passes false and gets 0 back
    // at once.
    EXPECT_EQ(TProcessUtilsMac::pkexecRun(c.program, {"-config", "with space", "ünï"}, true), c.result);
    EXPECT_EQ(messages(), c.messages);
    // Every case that reaches pkexec expects this same single call. Cases rejected before the
    // launch (relative, missing, or '=' in the path, or no pkexec) expect an empty list.
    const QStringList expectedCalls = {QStringLiteral("/usr/bin/pkexec|") + kProgram + "|-config|with space|ünï"};
    EXPECT_EQ(stubtools::calls(), c.pkexecRuns ? expectedCalls : QStringList());
  }
}

// With both variables set, the program is started through /usr/bin/env, with the two assignments
// placed before the program path and its arguments.
TEST_F(PrivilegedStart, TheDisplayTravelsThroughEnv) {
  qputenv("DISPLAY", ":42");
  qputenv("XAUTHORITY", "/home/u/.Xauthority");
  EXPECT_EQ(TProcessUtilsMac::pkexecRun(program(), {"-config"}, true), 0);
  EXPECT_EQ(stubtools::calls(), QStringList{"/usr/bin/pkexec|/usr/bin/env|DISPLAY=:42|XAUTHORITY=/home/u/.Xauthority|" +
                                            kProgram + "|-config"});
}

// Builds the command from an explicit environment instead of the process's. env and its
// assignments are prepended only when a non-empty DISPLAY exists. XAUTHORITY comes from the
// environment, or else from HOME/.Xauthority when that file exists. PATH is never passed.
TEST(PrivilegedCommand, PassesOnlyWhatARootWindowNeeds) {
  const QString home = testsupport::sysroot() + "/home/u";
  ASSERT_TRUE(QDir().mkpath(home));
  const QString homeWithAuthority = testsupport::sysroot() + "/home/v";
  ASSERT_TRUE(testsupport::writeSysrootFile("/home/v/.Xauthority", "cookie"));
  struct Case {
    const char* name;
    QStringList environment;
    QStringList passed;
  };
  const Case cases[] = {
      {"no display", {"XAUTHORITY=/x", "HOME=" + homeWithAuthority, "PATH=/bin"}, {}},
      {"display and authority", {"DISPLAY=:1", "XAUTHORITY=/x", "PATH=/bin"}, {"DISPLAY=:1", "XAUTHORITY=/x"}},
      {"the user's own authority file",
       {"DISPLAY=:1", "HOME=" + homeWithAuthority},
       {"DISPLAY=:1", "XAUTHORITY=" + homeWithAuthority + "/.Xauthority"}},
      {"no authority file", {"DISPLAY=:1", "HOME=" + home}, {"DISPLAY=:1"}},
      {"an empty display", {"DISPLAY=", "XAUTHORITY=/x"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment environment;
    // section splits at the first '=' only, so a value keeps any further '=' signs, and "DISPLAY="
    // inserts an empty value.
    for (const QString& entry : c.environment) environment.insert(entry.section('=', 0, 0), entry.section('=', 1));
    const platform::PrivilegedCommand command = platform::privilegedCommand("/p", {"a", "b c"}, environment);
    EXPECT_EQ(command.program, platform::sysrootPath(platform::kPkexec));
    QStringList expected;
    // For "display and authority" this gives: sysroot env path, "DISPLAY=:1", "XAUTHORITY=/x",
    // "/p", "a", "b c". The argument "b c" stays one entry.
    if (!c.passed.isEmpty()) expected << platform::sysrootPath(platform::kEnv) << c.passed;
    expected << "/p"
             << "a"
             << "b c";
    EXPECT_EQ(command.arguments, expected);
  }
}

// Asking for no output makes pkexecRun return 0 before pkexec finishes. The dismissal is reported
// later through the callback.
TEST_F(PrivilegedStart, WithoutOutputTheCallReturnsAtOnceAndARefusalArrivesLater) {
  stubtools::status(1, platform::kPkexecDismissed);
  QEventLoop loop;
  int reported = 0;
  EXPECT_EQ(TProcessUtilsMac::pkexecRun(program(), {"-config"}, false,
                                        [&](int result) {
                                          reported = result;
                                          loop.quit();
                                        }),
            0);
  // Runs until the callback quits the loop, so the checks below see the reported result and the
  // warning logged with it.
  loop.exec();
  EXPECT_EQ(reported, TProcessUtilsMac::kRefused);
  EXPECT_EQ(messages(), QStringList{"W [AuthExec] Failed to authorize"});
  EXPECT_EQ(stubtools::calls(), QStringList{"/usr/bin/pkexec|" + kProgram + "|-config"});
}

}  // namespace
