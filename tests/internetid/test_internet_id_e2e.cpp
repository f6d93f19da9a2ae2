// The real kelvane-host (agent role, under this test's sysroot) against the fake Internet-ID server on loopback:
// it logs on with its Internet-ID and PIN hash, a relay request brings the scripted viewer through the relay to a
// full logon and a command channel, a restarted server is dialled again, and direct viewers are served while the
// server is away.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QProcess>
#include <QUuid>

#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/internetid/fake_id_server.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"

using fakeid::TFakeIdServer;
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
// A link is re-dialled after at most a few failed attempts and back-off pauses.
constexpr int kLinkWaitMs = 90000;
const QString kPassword = QStringLiteral("relay password");
const QString kInternetId = QStringLiteral("123456789");
const QString kPin = QStringLiteral("2468");

QString pinHash(const QString& pin) {
  QByteArray bytes;
  for (QChar c : pin) {
    bytes.append(char(c.unicode() & 0xFF));
    bytes.append(char(c.unicode() >> 8));
  }
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha512).toHex());
}

class InternetIdEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
    ASSERT_TRUE(fServer.start());
  }

  void TearDown() override {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
    fServer.stop();
  }

  // The agent's options with the fake server as the selected Internet-ID server, PIN in use.
  void startHost() {
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, kPassword));
    THostOpt options(hosttest::agentFolder() + THostOpt::OptionsFileName);
    ASSERT_TRUE(options.load());
    THostOptInternetIdServerEntity* entry = options.internet_id.getCurrentServer();
    ASSERT_NE(entry, nullptr);
    entry->port = fServer.port();
    entry->use_pin = true;
    entry->pin = kPin;
    ASSERT_TRUE(options.save(true));

    fProcess.setProcessEnvironment(hosttest::hostEnvironment());
    fProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    fProcess.start(kHostExe, {});
    ASSERT_TRUE(fProcess.waitForStarted());
    ASSERT_TRUE(hosttest::waitUntilListening(fProcess, fPort, kStartWaitMs));
  }

  // Asks the host for a relay link and connects the viewer to the relay's viewer side.
  bool connectRelayed(TScriptedViewer& v) {
    viewer::TWireMessage request;
    request.code = 5;
    return fServer.sendToControl(request) && v.connectTo(QStringLiteral("127.0.0.1"), fServer.viewerPort());
  }

  bool connectDirect(TScriptedViewer& v) { return v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)); }

  // A password logon on a connected viewer; the session id and key are kept.
  void logon(TScriptedViewer& v, const QString& password, int& error) {
    fId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    viewer::TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    error = 0;
    v.logon(1, password, QString(), fKey, error);
  }

  // An echo on a command channel proved with the session key.
  void echo(TScriptedViewer& v) {
    int found = -1;
    bool hostProved = false;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelCommand, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    ASSERT_TRUE(hostProved);
    ASSERT_TRUE(v.writeBytes(viewer::commandRequest(fKey, {QStringLiteral("through"), QStringLiteral("1")})));
    viewer::TCommandReply reply;
    ASSERT_TRUE(viewer::readCommandReply(v, fKey, reply));
    EXPECT_EQ(reply.strings, (QStringList{QStringLiteral("through"), QStringLiteral("1")}));
    EXPECT_TRUE(v.writeInt32(0, true));
  }

  QString techLog() { return hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech")); }

  TFakeIdServer fServer;
  int fPort = 0;
  QProcess fProcess;
  QString fId;
  QByteArray fKey;
};

TEST_F(InternetIdEndToEnd, RelayedViewerLogsOnAndUsesTheCommandChannel) {
  startHost();
  QList<fakeid::TLogon> logons;
  ASSERT_TRUE(fServer.waitForControlLogons(1, kLinkWaitMs, &logons));
  EXPECT_EQ(logons[0].internetId, kInternetId);
  EXPECT_EQ(logons[0].message.string_param_2, pinHash(kPin));
  EXPECT_EQ(logons[0].message.int_param, 1);

  {
    TScriptedViewer v;
    ASSERT_TRUE(connectRelayed(v));
    int error = 0;
    logon(v, kPassword, error);
    ASSERT_FALSE(fKey.isEmpty()) << "error " << error;
  }
  QList<fakeid::TRelayExchange> relays;
  ASSERT_TRUE(fServer.waitForRelays(1, kLinkWaitMs, &relays));
  EXPECT_EQ(relays[0].hello.internetId, kInternetId);
  EXPECT_EQ(relays[0].hello.message.int_param, 0);
  {
    TScriptedViewer v;
    ASSERT_TRUE(connectRelayed(v));
    echo(v);
  }
  // The control link stayed up for both relays.
  EXPECT_EQ(fServer.controlEndCount(), 0);
}

TEST_F(InternetIdEndToEnd, RelayedFailuresAreCountedUnderTheRelaysKeyForThatViewer) {
  startHost();
  ASSERT_TRUE(fServer.waitForControlLogons(1, kLinkWaitMs));
  // Enough wrong passwords from one relayed viewer to start its back-off.
  fServer.fRelayKey = QStringLiteral("guesser");
  for (int i = 0; i < 5; ++i) {
    TScriptedViewer v;
    ASSERT_TRUE(connectRelayed(v));
    int error = 0;
    logon(v, QStringLiteral("wrong"), error);
    ASSERT_TRUE(fKey.isEmpty());
  }
  {
    // That viewer is now refused even with the right password.
    TScriptedViewer v;
    ASSERT_TRUE(connectRelayed(v));
    int error = 0;
    logon(v, kPassword, error);
    EXPECT_TRUE(fKey.isEmpty());
  }
  EXPECT_TRUE(techLog().contains(QStringLiteral("refused for relay 127.0.0.1 guesser")));
  // Another viewer through the same relay server, and a direct viewer from the same address, are not.
  fServer.fRelayKey = QStringLiteral("someone else");
  {
    TScriptedViewer v;
    ASSERT_TRUE(connectRelayed(v));
    int error = 0;
    logon(v, kPassword, error);
    EXPECT_FALSE(fKey.isEmpty()) << "error " << error;
  }
  {
    TScriptedViewer v;
    ASSERT_TRUE(connectDirect(v));
    int error = 0;
    logon(v, kPassword, error);
    EXPECT_FALSE(fKey.isEmpty()) << "error " << error;
  }
}

TEST_F(InternetIdEndToEnd, ServerRestartIsDialledAgainAndDirectViewersAreServedMeanwhile) {
  startHost();
  ASSERT_TRUE(fServer.waitForControlLogons(1, kLinkWaitMs));
  const quint16 port = fServer.port();
  fServer.stop();
  {
    TScriptedViewer v;
    ASSERT_TRUE(connectDirect(v));
    int error = 0;
    logon(v, kPassword, error);
    ASSERT_FALSE(fKey.isEmpty()) << "error " << error;
  }
  ASSERT_TRUE(fServer.start(port));
  QList<fakeid::TLogon> logons;
  ASSERT_TRUE(fServer.waitForControlLogons(1, kLinkWaitMs, &logons));
  EXPECT_EQ(logons[0].internetId, kInternetId);
}

TEST_F(InternetIdEndToEnd, BadServerInputEndsTheLinkWhichIsDialledAgain) {
  startHost();
  ASSERT_TRUE(fServer.waitForControlLogons(1, kLinkWaitMs));
  QByteArray oversized(8, '\0');
  oversized[3] = 0x7F;  // far beyond any frame the host accepts
  ASSERT_TRUE(fServer.sendRawToControl(oversized));
  ASSERT_TRUE(fServer.waitForControlEnds(1, kLinkWaitMs));
  ASSERT_TRUE(fServer.waitForControlLogons(2, kLinkWaitMs));
  EXPECT_TRUE(techLog().contains(QStringLiteral("refused")));
  // Direct viewers were never affected.
  TScriptedViewer v;
  ASSERT_TRUE(connectDirect(v));
  int error = 0;
  logon(v, kPassword, error);
  EXPECT_FALSE(fKey.isEmpty()) << "error " << error;
}

}  // namespace
