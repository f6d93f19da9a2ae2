// The real kelvane-host (agent role, under this test's sysroot) against the fake Internet-ID server on loopback:
// it logs on with its Internet-ID and PIN hash, a relay request brings the scripted viewer through the relay to a
// full logon and a command channel, relayed failures count per relayed viewer, a restarted server is dialled
// again, direct viewers are served while the server is away or misbehaves, and a Ctrl-C while a request stops a
// link that cannot reach its server ends the agent.
#include <QFile>

#include <csignal>

#include "foundation/message.h"
#include "internetid/internet_id_settings_client.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"
#include "tests/internetid/internet_id_e2e_fixture.h"

using fakeid::TFakeIdServer;
using idtest::InternetIdEndToEnd;
using idtest::kLinkWaitMs;
using idtest::kInternetId;
using idtest::kPassword;
using idtest::kPin;
using idtest::pinHash;
using viewer::TScriptedViewer;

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
  EXPECT_TRUE(testsupport::eventually(
      [&] { return techLog().contains(QStringLiteral("refused for relay:127.0.0.1 guesser")); }));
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
  EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(QStringLiteral("refused")); }));
  // Direct viewers were never affected.
  TScriptedViewer v;
  ASSERT_TRUE(connectDirect(v));
  int error = 0;
  logon(v, kPassword, error);
  EXPECT_FALSE(fKey.isEmpty()) << "error " << error;
}

TEST_F(InternetIdEndToEnd, CtrlCWhileARequestStopsALinkInItsConnectEndsTheAgent) {
  // The requests that stop the link before they change the options.
  struct Case {
    const char* name;
    int code;
  };
  const Case kCases[] = {{"turn off", 55}, {"turn on", 40}, {"new Internet-ID", 50}};
  // The server's queue is full: the link waits in its connect (10 s, up to nine attempts) when the request comes.
  fakeid::TFullListener busy;
  ASSERT_TRUE(busy.start());
  const QString ipcName = TIpcManager::userAgentSettingsIpcName(TAppInstanceThread::getCurrentUserName());
  const QString stopLine = QStringLiteral("Internet-ID: ending the control link");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    startHost(busy.port());
    ASSERT_TRUE(testsupport::eventually([&] { return QFile::exists(TIpcChannel::prepareIpcName(ipcName)); }));
    const qsizetype stopsBefore = techLog().count(stopLine);
    TInternetIdSettingsClient client;
    ASSERT_TRUE(client.connectIpc(ipcName));
    TMyMessage request;
    request.code = c.code;
    client.sendMsg(&request);
    ASSERT_TRUE(testsupport::eventually([&] { return techLog().count(stopLine) > stopsBefore; }));
    ASSERT_EQ(::kill(pid_t(fProcess.processId()), SIGINT), 0);
    // A bound for a loaded machine: the agent waited for ever here when the stop needed the ended event loop.
    EXPECT_TRUE(fProcess.waitForFinished(idtest::kStartWaitMs));
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }
}
