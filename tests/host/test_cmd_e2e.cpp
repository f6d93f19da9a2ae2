// The real kelvane-host (agent role, under this test's sysroot, options written by the test) and the scripted
// viewer on loopback: a logon, then commands on command-channel connections proved with the session key.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QUuid>

#include <functional>

#include "foundation/certificate.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"

using viewer::TCommandReply;
using viewer::TScriptedViewer;

namespace {

#ifdef KELVANE_HOST_EXE
constexpr bool kHaveHost = true;
const QString kHostExe = QStringLiteral(KELVANE_HOST_EXE);
#else
constexpr bool kHaveHost = false;
const QString kHostExe;
#endif

constexpr int kStartWaitMs = 30000;
const QString kPassword = QStringLiteral("command password");

QString userFolder() { return testsupport::sysroot() + "/home/share/" + GlobalConst::AppNameHost + "/"; }

class CommandEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
  }

  void TearDown() override {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }

  // Writes the agent's options (port, a single password, the disabled modes) and starts the agent.
  void startHost(uint32_t disabledModes) {
    THostOpt options(userFolder() + THostOpt::OptionsFileName);
    options.general.port = fPort;
    options.security.auth_kind = THostOptSecurity::akSinglePassword;
    options.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
    options.security.disabled_modes = disabledModes;
    std::string certificate;
    std::string privateKey;
    ASSERT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-e2e", "Kelvane"));
    options.certificate.certificate = QByteArray::fromStdString(certificate);
    options.certificate.private_key = QByteArray::fromStdString(privateKey);
    options.internet_id.use_internet_id = true;
    options.internet_id.internet_id = QStringLiteral("123456789");
    ASSERT_TRUE(options.save(true));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString root = testsupport::sysroot();
    env.insert("KELVANE_SYSROOT", root);
    env.insert("HOME", root + "/home");
    env.insert("XDG_DATA_HOME", root + "/home/share");
    env.insert("XDG_RUNTIME_DIR", root + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(root + "/runtime");
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    fProcess.setProcessEnvironment(env);
    fProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    fProcess.start(kHostExe, {});
    ASSERT_TRUE(fProcess.waitForStarted());

    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kStartWaitMs && fProcess.state() != QProcess::NotRunning) {
      TScriptedViewer probe;
      if (probe.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort), 500)) return;
      fProcess.waitForFinished(100);
    }
    FAIL() << "the host did not listen on port " << fPort;
  }

  // A password logon; the session id and key are kept for the commands.
  void logon() {
    TScriptedViewer v;
    fId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    viewer::TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    int error = 0;
    ASSERT_TRUE(v.logon(1, kPassword, QString(), fKey, error)) << "error " << error;
  }

  // A command connection proved with the session key.
  void openCommand(TScriptedViewer& v) {
    int found = -1;
    bool hostProved = false;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelCommand, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    ASSERT_TRUE(hostProved);
  }

  // One command to the end: request, reply, acknowledgement, close.
  TCommandReply command(const QStringList& strings) {
    TScriptedViewer v;
    TCommandReply reply;
    openCommand(v);
    EXPECT_TRUE(v.writeBytes(viewer::commandRequest(fKey, strings)));
    EXPECT_TRUE(viewer::readCommandReply(v, fKey, reply)) << strings.join('|').toStdString();
    EXPECT_TRUE(v.writeInt32(0, true));
    EXPECT_TRUE(v.waitForHostClose(10000));
    return reply;
  }

  // Raw bytes after the proof; true when the host closed without writing anything.
  bool closedSilentlyAfter(const QByteArray& bytes) {
    TScriptedViewer v;
    openCommand(v);
    if (!v.writeBytes(bytes)) return false;
    qint32 word = 0;
    return !v.readInt32(word, true) && !v.lastReadTimedOut();
  }

  QString userLog() { return hosttest::readLog(userFolder() + "log", QStringLiteral("user")); }
  QString techLog() { return hosttest::readLog(userFolder() + "log", QStringLiteral("tech")); }

  int fPort = 0;
  QProcess fProcess;
  QString fId;
  QByteArray fKey;
};

}  // namespace

TEST_F(CommandEndToEnd, EchoKeepAliveAndUnknownCommands) {
  startHost(0);
  logon();
  TCommandReply reply = command({"abc", "1"});
  EXPECT_TRUE(reply.hasResult);
  EXPECT_EQ(reply.strings, (QStringList{"abc", "1"}));
  reply = command({"5"});
  EXPECT_EQ(reply.strings, QStringList{"5"});
  reply = command({"7"});
  EXPECT_TRUE(reply.finished);
  EXPECT_FALSE(reply.hasResult);
  EXPECT_TRUE(userLog().contains(QStringLiteral("Command session started. IP: 127.0.0.1")));

  EXPECT_TRUE(closedSilentlyAfter(viewer::commandRequest(fKey, {"x", "abc"})));
  EXPECT_TRUE(closedSilentlyAfter(viewer::commandRequest(fKey, {"x", "0"})));
  EXPECT_TRUE(closedSilentlyAfter(hosttest::be32(0)));
  EXPECT_TRUE(closedSilentlyAfter(hosttest::be32((16 << 20) + 1)));
  EXPECT_TRUE(techLog().contains(QStringLiteral("request block of 16777217 bytes refused")));
  // The session outlives every refused request.
  EXPECT_EQ(command({"still", "1"}).strings, (QStringList{"still", "1"}));
}

TEST_F(CommandEndToEnd, PowerAndTextWhenAllowed) {
  startHost(0);
  logon();
  EXPECT_FALSE(command({"3", "12"}).hasResult);
  EXPECT_FALSE(command({"hello,there", "tester", "16"}).hasResult);
  const QString user = userLog();
  EXPECT_TRUE(user.contains(QStringLiteral("Power control. Action: 3, param: 0. IP: 127.0.0.1")));
  EXPECT_TRUE(user.contains(QStringLiteral("Text message. From: tester. IP: 127.0.0.1")));
  // No power or message service is built in yet: both are recorded, nothing more.
  const QString tech = techLog();
  EXPECT_TRUE(tech.contains(QStringLiteral("TPowerControl::perform: power actions are not available in this build; "
                                           "action 3, param 0 recorded, not performed")));
  EXPECT_TRUE(tech.contains(QStringLiteral("TTextMessage::perform: message windows are not available in this "
                                           "build; a text of 11 characters from \"tester\" was not shown")));
}

TEST_F(CommandEndToEnd, PowerAndTextWhenDisabled) {
  startHost(0x80 | 0x2000);
  logon();
  EXPECT_FALSE(command({"1", "12"}).hasResult);
  EXPECT_FALSE(command({"hello", "tester", "16"}).hasResult);
  const QString user = userLog();
  EXPECT_TRUE(user.contains(QStringLiteral("Power control denied (mode disabled: 1, right allowed: 1). IP: 127.0.0.1")));
  EXPECT_TRUE(user.contains(QStringLiteral("Text message denied (mode disabled: 1, right allowed: 1). IP: 127.0.0.1")));
  EXPECT_FALSE(user.contains(QStringLiteral("Power control. Action")));
  EXPECT_FALSE(techLog().contains(QStringLiteral("recorded, not performed")));
  EXPECT_FALSE(techLog().contains(QStringLiteral("was not shown")));
}
