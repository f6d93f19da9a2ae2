#pragma once
// The real daemon with a user at the console: a private Xvfb as that user's display, the console-user stand-in
// naming the user, the user's real session agent (which starts work processes on that display), the daemon under
// this test's sysroot with a single password, and a scripted viewer logged on to it. Run as root the user is
// "nobody" (the daemon starts nothing for root); otherwise it is this test's own user.
#include <gtest/gtest.h>

#include <QProcess>
#include <QUuid>

#include "foundation/certificate.h"
#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "tests/common/console_user.h"
#include "tests/common/host_programs.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"

namespace daemontest {

inline constexpr bool kHavePrograms = testsupport::kHaveHost && testsupport::kHaveSessionAgent;
inline constexpr int kStartWaitMs = 60000;
inline const QString kPassword = QStringLiteral("daemon password");

class DaemonSessionEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHavePrograms) GTEST_SKIP() << "the host programs are not built";
    ASSERT_FALSE(fUser.name.isEmpty());
    testsupport::startXvfbForTest(fXvfb, QStringLiteral("1280x800x24"));
    if (HasFatalFailure() || IsSkipped()) return;
    fDisplay = fXvfb.display();
    prepareDesktop();
    if (HasFatalFailure() || IsSkipped()) return;
    prepareSysroot();
    if (HasFatalFailure()) return;
    startSessionAgent();
    if (HasFatalFailure()) return;
    startDaemon(daemonOutput());
  }

  // Where the daemon's terminal output goes: forwarded to the test's when empty.
  virtual QString daemonOutput() const { return QString(); }

  void TearDown() override {
    for (QProcess* process : {&fDaemon, &fAgent}) testsupport::stopProcess(*process);
    fXvfb.stop();
    fUser.removeInstanceRecords();
  }

  // Fixtures whose desktop needs more than the bare display (a tray host, say) start it here.
  virtual void prepareDesktop() {}

  // The user's folders, the console-user stand-in and the daemon's options.
  void prepareSysroot() {
    ASSERT_TRUE(fUser.settle());
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
    THostOpt options(hosttest::globalFolder() + THostOpt::OptionsFileName);
    options.general.port = fPort;
    options.security.auth_kind = THostOptSecurity::akSinglePassword;
    options.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
    std::string certificate;
    std::string privateKey;
    ASSERT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-e2e", "Kelvane"));
    options.certificate.certificate = QByteArray::fromStdString(certificate);
    options.certificate.private_key = QByteArray::fromStdString(privateKey);
    options.internet_id.use_internet_id = false;
    adjustOptions(options);
    ASSERT_TRUE(options.save(true));
  }

  // Fixtures that need other options than the plain password logon change them here.
  virtual void adjustOptions(THostOpt& options) { (void)options; }

  // The environment of the user's session agent, which the work processes it starts inherit: the user's, on the
  // test's display with the X platform. Fixtures may change it here.
  virtual void adjustAgentEnvironment(QProcessEnvironment& env) { (void)env; }

  // The user's session agent on the test's display: the work processes it starts inherit that display.
  void startSessionAgent() {
    QProcessEnvironment env = fUser.environment();
    env.insert("DISPLAY", fDisplay);
    env.insert("QT_QPA_PLATFORM", "xcb");
    adjustAgentEnvironment(env);
    fAgent.setProcessEnvironment(env);
    if (const std::function<void()> becomeUser = fUser.becomeUser()) fAgent.setChildProcessModifier(becomeUser);
    fAgent.setProcessChannelMode(QProcess::ForwardedChannels);
    fAgent.start(testsupport::kSessionAgent, {"--host", hostProgram()});
    ASSERT_TRUE(fAgent.waitForStarted(10000));
    ASSERT_TRUE(fUser.waitForSessionAgent());
  }

  // The host program the daemon runs and the session agent may start; fixtures may put a copy elsewhere.
  virtual QString hostProgram() const { return testsupport::kHostExe; }

  // `output`: a file for the daemon's standard output and error (forwarded to the test's when empty).
  void startDaemon(const QString& output = QString()) {
    fDaemon.setProcessEnvironment(testsupport::hostEnvironment());
    if (output.isEmpty()) {
      fDaemon.setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
      fDaemon.setProcessChannelMode(QProcess::MergedChannels);
      fDaemon.setStandardOutputFile(output);
    }
    fDaemon.start(hostProgram(), {"-daemon"});
    ASSERT_TRUE(fDaemon.waitForStarted() && hosttest::waitUntilListening(fDaemon, fPort, kStartWaitMs))
        << "the daemon did not listen";
  }

  // A password logon; the session id and key are kept for the commands. `from`: the loopback address the viewer
  // connects from (the system's choice when empty).
  void logon(const QString& from = QString()) {
    viewer::TScriptedViewer v;
    if (!fDeviceName.isEmpty()) v.fVersion.device_name = fDeviceName;
    fId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_TRUE(v.connectFrom(from, QStringLiteral("127.0.0.1"), quint16(fPort)));
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    viewer::TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    int error = 0;
    ASSERT_TRUE(v.logon(1, kPassword, QString(), fKey, error)) << "error " << error;
  }

  // One command on a connection proved with the session key: request, reply, acknowledgement, close.
  viewer::TCommandReply command(const QStringList& strings) {
    viewer::TScriptedViewer v;
    // The daemon answers once the errand in the user's session is done: a work process starts first.
    v.setTimeoutMs(60000);
    viewer::TCommandReply reply;
    int found = -1;
    bool hostProved = false;
    EXPECT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    EXPECT_TRUE(v.sendPreamble(viewer::kChannelCommand, fId));
    EXPECT_TRUE(v.proveSession(fKey, found, hostProved));
    EXPECT_TRUE(v.writeBytes(viewer::commandRequest(fKey, strings)));
    EXPECT_TRUE(viewer::readCommandReply(v, fKey, reply)) << strings.join('|').toStdString();
    EXPECT_TRUE(v.writeInt32(0, true));
    EXPECT_TRUE(v.waitForHostClose(60000));
    return reply;
  }

  QString techLog() { return hosttest::readLog(hosttest::globalFolder() + "log", QStringLiteral("tech")); }
  QString userLog() { return hosttest::readLog(hosttest::globalFolder() + "log", QStringLiteral("user")); }
  QStringList windowTitles() const { return testsupport::windowTitles(fDisplay); }

  testsupport::TConsoleUser fUser;
  testsupport::TXvfbServer fXvfb;
  QString fDisplay;
  int fPort = 0;
  QString fId;
  QByteArray fKey;
  // The device name the logon gives; the scripted viewer's own when empty.
  QString fDeviceName;
  QProcess fAgent;
  QProcess fDaemon;
};

}  // namespace daemontest
