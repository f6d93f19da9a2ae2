#pragma once
// The real kelvane-host (agent role, under the test's sysroot) with the fake Internet-ID server selected as its
// Internet-ID server and a PIN in use, and the scripted viewer reaching it directly or through the relay.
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

namespace idtest {

using fakeid::TFakeIdServer;
using viewer::TScriptedViewer;

using testsupport::kHaveHost;

inline constexpr int kStartWaitMs = 30000;
// A link is re-dialled after at most a few failed attempts and back-off pauses.
inline constexpr int kLinkWaitMs = 90000;
inline const QString kPassword = QStringLiteral("relay password");
inline const QString kInternetId = QStringLiteral("123456789");
inline const QString kPin = QStringLiteral("2468");

inline QString pinHash(const QString& pin) {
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

  // The agent's options with the fake server (or another on `idPort`) as the selected Internet-ID server, PIN in
  // use.
  void startHost(quint16 idPort = 0) {
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, kPassword));
    THostOpt options(hosttest::agentFolder() + THostOpt::OptionsFileName);
    ASSERT_TRUE(options.load());
    THostOptInternetIdServerEntity* entry = options.internet_id.getCurrentServer();
    ASSERT_NE(entry, nullptr);
    entry->port = idPort != 0 ? idPort : fServer.port();
    entry->use_pin = true;
    entry->pin = kPin;
    ASSERT_TRUE(options.save(true));

    ASSERT_TRUE(hosttest::startListeningHost(fProcess, fPort, kStartWaitMs));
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

}  // namespace idtest
