// A second start of the real agent, whose options choose Hebrew, beside a running agent or daemon: its "already
// running" box on a visible X display speaks Hebrew and reads right to left, exactly as a box of the toolkit with
// the Hebrew catalogue's texts does, and its line on standard error is the Hebrew catalogue's too. A stop signal
// closes the box and ends that start.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTranslator>
#include <csignal>

#include "foundation/language_manager.h"
#include "host/host_opt.h"
#include "tests/common/host_programs.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"
#include "tests/host/host_test_support.h"
#include "transport/app_instance.h"

namespace {

constexpr const char* kLanguage = "he";
// Start-up of a role, the 5 s look at a stale record included, stays well inside this.
constexpr int kStartWaitMs = 60000;
// The probe draws and grabs two boxes; on a loaded machine a paint may reach the server late, so it looks again.
constexpr int kProbeWaitMs = 120000;

// Runs the probe against the window `id` with the box it should look like; its exit status.
int probe(const QString& display, qulonglong id, const QString& language, const QString& title, const QString& text,
          bool rightToLeft) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  probe.setProcessEnvironment(env);
  probe.setProcessChannelMode(QProcess::ForwardedChannels);
  probe.start(QStringLiteral(BOX_PROBE), {QString::number(id), language, title, text,
                                         rightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"),
                                         testsupport::sysroot()});
  if (!probe.waitForFinished(kProbeWaitMs) || probe.exitStatus() != QProcess::NormalExit) return -1;
  return probe.exitCode();
}

QString userMutex(const QString& prefix) {
  return TAppInstanceThread::correctMutexName(prefix + TAppInstanceThread::getCurrentUserName());
}

TEST(SecondStartBox, SpeaksTheHostsLanguageInItsDirection) {
  if (!testsupport::kHaveHost) GTEST_SKIP() << "the host program is not built";
  testsupport::TXvfbServer xvfb;
  testsupport::startXvfbForTest(xvfb, QStringLiteral("800x600x24"));
  if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;

  // The Hebrew catalogue's texts, as the program carries them.
  QTranslator hebrew;
  ASSERT_TRUE(hebrew.load(TLanguageManager::qmResourcePath(QStringLiteral("host"), kLanguage)));
  const QString title = hebrew.translate("QObject", "Attention");
  ASSERT_FALSE(title.isEmpty());

  // The agent's options (which both agents read) choose Hebrew; the daemon's name a port of its own.
  const int port = hosttest::freePort();
  for (const QString& folder : {hosttest::agentFolder(), hosttest::globalFolder()}) {
    THostOpt options(folder + THostOpt::OptionsFileName);
    options.general.port = port;
    options.general.language = QString::fromLatin1(kLanguage);
    ASSERT_TRUE(options.save(true));
  }
  QProcessEnvironment visible = testsupport::hostEnvironmentOn(xvfb.display());
  visible.remove("WAYLAND_DISPLAY");
  visible.remove("KELVANE_PRIVATE_DISPLAY");

  struct Case {
    const char* name;
    QStringList first;
    QString firstRecord;
    const char* text;
  };
  const Case kCases[] = {
      {"beside an agent", {}, userMutex(TAppInstanceThread::Mutex_VYX_User_Agent), "Is already running."},
      {"beside the daemon",
       {"-daemon"},
       TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent),
       "Host or Agent is already running."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString text = hebrew.translate("QObject", c.text);
    ASSERT_FALSE(text.isEmpty());
    QProcess first;
    first.setProcessEnvironment(testsupport::hostEnvironment());
    first.start(testsupport::kHostExe, c.first);
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(testsupport::eventually(
        [&] { return TAppInstanceThread::isMutexAliveWithin(c.firstRecord, 3000); }, kStartWaitMs))
        << qPrintable(QString::fromUtf8(first.readAllStandardError()));

    QProcess second;
    second.setProcessEnvironment(visible);
    second.start(testsupport::kHostExe, {});
    ASSERT_TRUE(second.waitForStarted());
    QString errors;
    EXPECT_TRUE(testsupport::eventually([&] {
      second.waitForReadyRead(20);
      errors += QString::fromUtf8(second.readAllStandardError());
      // Its refusal, in whichever language it comes.
      return errors.contains(text) || errors.contains(QLatin1String(c.text)) ||
             second.state() == QProcess::NotRunning;
    }, kStartWaitMs));
    EXPECT_TRUE(errors.contains(text)) << qPrintable(errors);

    // The box, in whichever language it comes.
    qulonglong id = 0;
    EXPECT_TRUE(testsupport::eventually([&] {
      return testsupport::windowTitles(xvfb.display()).contains(QStringLiteral("Attention")) ||
             (id = testsupport::windowId(xvfb.display(), title)) != 0 || second.state() == QProcess::NotRunning;
    }, kStartWaitMs));
    EXPECT_NE(id, 0u) << qPrintable(testsupport::windowTitles(xvfb.display()).join(", "));
    if (id != 0) {
      EXPECT_TRUE(testsupport::eventually(
          [&] { return probe(xvfb.display(), id, kLanguage, title, text, true) == 0; }, kProbeWaitMs))
          << "the box differs from a Hebrew one read right to left: see theirs.png and mine.png in "
          << qPrintable(testsupport::sysroot());
      // The comparison tells the direction and the language apart.
      EXPECT_EQ(probe(xvfb.display(), id, kLanguage, title, text, false), 1);
      EXPECT_EQ(probe(xvfb.display(), id, TLanguageManager::English, "Attention", c.text, false), 1);
    }

    testsupport::stopProcess(second);
    testsupport::stopProcess(first);  // the orderly stop, which takes its records with it
    EXPECT_TRUE(testsupport::eventually([&] { return !TAppInstanceThread::isMutexExists(c.firstRecord); }));
  }
}

// The same box before the agent's main window: a stop signal (Ctrl-C in the terminal that started it, a terminate)
// closes it and ends the process at once, as it ends a running agent, with the refusal's status.
TEST(SecondStartBox, AStopSignalClosesItAndEndsTheProcess) {
  if (!testsupport::kHaveHost) GTEST_SKIP() << "the host program is not built";
  testsupport::TXvfbServer xvfb;
  testsupport::startXvfbForTest(xvfb, QStringLiteral("800x600x24"));
  if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped()) return;
  {
    THostOpt options(hosttest::agentFolder() + THostOpt::OptionsFileName);
    options.general.port = hosttest::freePort();
    ASSERT_TRUE(options.save(true));
  }
  QProcessEnvironment visible = testsupport::hostEnvironmentOn(xvfb.display());
  visible.remove("WAYLAND_DISPLAY");
  visible.remove("KELVANE_PRIVATE_DISPLAY");
  const QString record = userMutex(TAppInstanceThread::Mutex_VYX_User_Agent);
  QProcess first;
  first.setProcessEnvironment(testsupport::hostEnvironment());
  first.start(testsupport::kHostExe, {});
  ASSERT_TRUE(first.waitForStarted());
  ASSERT_TRUE(testsupport::eventually([&] { return TAppInstanceThread::isMutexAliveWithin(record, 3000); },
                                      kStartWaitMs));

  struct Case {
    const char* name;
    int signal;
  };
  for (const Case& c : {Case{"Ctrl-C", SIGINT}, Case{"terminate", SIGTERM}}) {
    SCOPED_TRACE(c.name);
    QProcess second;
    second.setProcessEnvironment(visible);
    second.start(testsupport::kHostExe, {});
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(testsupport::eventually([&] {
      return testsupport::windowTitles(xvfb.display()).contains(QStringLiteral("Attention")) ||
             second.state() == QProcess::NotRunning;
    }, kStartWaitMs));
    ASSERT_EQ(second.state(), QProcess::Running) << "the box never showed";
    ASSERT_EQ(::kill(pid_t(second.processId()), c.signal), 0);
    EXPECT_TRUE(second.waitForFinished(kStartWaitMs)) << "the box kept the process";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(testsupport::eventually(
        [&] { return !testsupport::windowTitles(xvfb.display()).contains(QStringLiteral("Attention")); }));
    testsupport::stopProcess(second);
  }
  // The running agent was not touched.
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_TRUE(TAppInstanceThread::isMutexAliveWithin(record, 3000));
  testsupport::stopProcess(first);
  EXPECT_TRUE(testsupport::eventually([&] { return !TAppInstanceThread::isMutexExists(record); }));
}

}  // namespace
