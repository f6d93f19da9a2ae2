// The settings window with the real kelvane-host: the agent's window polls the running agent for the dashboard and
// saves on OK only once the agent has answered with its Internet-ID section (which the agent changed meanwhile and
// which must survive); and "-config" started on a private X display shows its window under its English title,
// while a second "-config" of the same user says that one is open and ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>

#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "host/host_opt.h"
#include "host/internet_id_settings_server.h"
#include "internetid/internet_id_settings_client.h"
#include "tests/common/host_programs.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"
#include "tests/host/host_test_support.h"
#include "ui/settings_dialog.h"

namespace {

// Bounds for a failing host only.
constexpr int kWaitMs = 30000;

bool waitFor(const std::function<bool()>& done, int ms = kWaitMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return true;
}

QStringList gInfo;
QMutex gInfoMutex;
QtMessageHandler gPrevious = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtInfoMsg) {
    QMutexLocker locker(&gInfoMutex);
    gInfo << text;
  }
  if (gPrevious) gPrevious(type, context, text);
}

bool infoSeen(const QString& line) {
  QMutexLocker locker(&gInfoMutex);
  return gInfo.contains(line);
}

// This process sees the same home, data and runtime folders as the host it starts, so the agent's window and the
// agent share one options file and one socket folder.
void shareTheHostsFolders() {
  const QProcessEnvironment env = testsupport::hostEnvironment();
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
    qputenv(name, env.value(QString::fromLatin1(name)).toUtf8());
  QCoreApplication::setApplicationName(GlobalConst::AppNameHost);
}

TEST(SettingsDialogEndToEnd, OkSavesOnlyWithTheAgentsAnswerAndKeepsItsInternetId) {
  if (!testsupport::kHaveHost) GTEST_SKIP() << "the host program is not built";
  TMyEncryption::initSimpleEncryption(
      std::vector<unsigned char>(GlobalConst::SimpleCryptKey.begin(), GlobalConst::SimpleCryptKey.end()));
  shareTheHostsFolders();
  const int port = hosttest::freePort();
  ASSERT_GT(port, 0);
  ASSERT_TRUE(hosttest::writeAgentOptions(port, QStringLiteral("single-Pass1")));
  const QString file = hosttest::agentFolder() + THostOpt::OptionsFileName;

  QProcess host;
  ASSERT_TRUE(hosttest::startListeningHost(host, port, kWaitMs));
  ASSERT_TRUE(waitFor([] { return !TInternetIdSettingsClient::findHostIpc().isEmpty(); }));

  gPrevious = qInstallMessageHandler(collect);
  {
    TfmSettings dialog(true);
    dialog.show();
    ASSERT_EQ(dialog.options().fFileName, file);
    ASSERT_TRUE(waitFor([&] { return dialog.client().fManager.getActiveChannelCount() > 0; }));
    // The dashboard shows what the agent reports.
    ASSERT_TRUE(waitFor([&] {
      return dialog.findChild<QLabel*>("lbDBIDInternetId")->text() == QStringLiteral("123-456-789");
    }));
    EXPECT_EQ(dialog.findChild<QLabel*>("lbDBIDServer")->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(dialog.findChild<QLabel*>("lbDBIDPort")->text(), QStringLiteral("1"));

    // While the window is open the agent's Internet-ID is switched off by another client (the agent answers a
    // success with silence; its file tells).
    {
      TInternetIdSettingsClient other;
      ASSERT_TRUE(other.connectIpc(TInternetIdSettingsClient::findHostIpc()));
      ASSERT_TRUE(waitFor([&] { return other.fManager.getActiveChannelCount() > 0; }));
      TMyMessage off;
      off.code = TInternetIdSettingsServer::kMsgTurnOff;
      other.sendMsg(&off);
      ASSERT_TRUE(waitFor([&] {
        THostOpt now(file);
        return now.load() && !now.internet_id.use_internet_id;
      }));
    }
    const QByteArray before = [&] {
      QFile f(file);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    dialog.findChild<QSpinBox*>("sbPort")->setValue(port + 1);

    // An answer that does not close (int_param 0) is only noted.
    TMyMessage notClosing;
    notClosing.code = TInternetIdSettingsServer::kMsgGetInternetIdOptions;
    dialog.client().sendMsg(&notClosing);
    ASSERT_TRUE(waitFor([] {
      return infoSeen(QStringLiteral("TfmSettings: daemon reply GetInternetIdOptions, code 130 intParam 0"));
    }));
    EXPECT_TRUE(dialog.isVisible());

    // OK waits for the agent's answer with OK disabled, then saves and closes.
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
    ok->click();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(dialog.isVisible());
    QFile unchanged(file);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    EXPECT_EQ(unchanged.readAll(), before);
    unchanged.close();
    ASSERT_TRUE(waitFor([&] { return !dialog.isVisible(); }));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(infoSeen(QStringLiteral("TfmSettings: daemon reply GetInternetIdOptions, code 130 intParam 1")));
  }
  qInstallMessageHandler(gPrevious);

  THostOpt saved(file);
  ASSERT_TRUE(saved.load());
  EXPECT_EQ(saved.general.port, port + 1);                  // the window's edit
  EXPECT_FALSE(saved.internet_id.use_internet_id);          // the agent's change, kept
  EXPECT_EQ(saved.internet_id.internet_id, QStringLiteral("123456789"));
  EXPECT_FALSE(saved.security.pwd_hash.isEmpty());          // untouched
  // A terminate stops the agent in order, so no record of it stays in shared memory.
  host.terminate();
  if (!host.waitForFinished(kWaitMs)) host.kill();
  host.waitForFinished();
}

TEST(SettingsDialogEndToEnd, ConfigShowsTheTitledWindowOnTheDisplayOnce) {
  if (!testsupport::kHaveHost) GTEST_SKIP() << "the host program is not built";
  testsupport::TXvfbServer xvfb;
  testsupport::startXvfbForTest(xvfb, QStringLiteral("1280x800x24"));
  if (HasFatalFailure() || IsSkipped()) return;
  const QString display = xvfb.display();

  QProcessEnvironment env = testsupport::hostEnvironmentOn(display);
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  QProcess config;
  config.setProcessEnvironment(env);
  config.setProcessChannelMode(QProcess::ForwardedChannels);
  config.start(testsupport::kHostExe, {QStringLiteral("-config")});
  ASSERT_TRUE(config.waitForStarted());
  QStringList titles;
  const bool shown = waitFor([&] {
    titles = testsupport::windowTitles(display);
    return titles.contains(QStringLiteral("Kelvane Host - Configuration")) || config.state() == QProcess::NotRunning;
  });
  EXPECT_TRUE(shown && titles.contains(QStringLiteral("Kelvane Host - Configuration")))
      << titles.join(" | ").toStdString();

  // A second window of the same user is not opened: the second start says why on its standard error and ends by
  // itself, since where no one sees a display (here: none at all) there is no one to click a box away either.
  QProcess second;
  QProcessEnvironment secondEnv = env;
  secondEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  second.setProcessEnvironment(secondEnv);
  second.start(testsupport::kHostExe, {QStringLiteral("-config")});
  EXPECT_TRUE(second.waitForFinished(kWaitMs)) << "the second start ends by itself";
  EXPECT_EQ(second.exitCode(), 0);
  const QString told = QString::fromLocal8Bit(second.readAllStandardError());
  EXPECT_TRUE(told.contains(QStringLiteral("a settings window of this user is already open"))) << told.toStdString();
  if (second.state() != QProcess::NotRunning) second.kill();
  second.waitForFinished();

  // The settings role leaves by the signal's default action; its single-instance record goes with the test.
  config.terminate();
  if (!config.waitForFinished(kWaitMs)) config.kill();
  config.waitForFinished();
  testsupport::removeSharedMemoryOf();
}

}  // namespace
