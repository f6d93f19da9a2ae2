#pragma once
// The real kelvane-host (agent role, under this test's sysroot, options written by the test), a logon by the
// scripted viewer, and commands on command-channel connections proved with the session key.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QUuid>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "foundation/certificate.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"

namespace cmdtest {

using viewer::TCommandReply;
using viewer::TScriptedViewer;


using testsupport::kHaveHost;

inline constexpr int kStartWaitMs = 30000;
inline const QString kPassword = QStringLiteral("command password");
// The host drops a session that has sent no keep-alive for three minutes (modes and all); a viewer keeps its
// session with one this often, well inside that.
inline constexpr int kSessionKeepAliveMs = 30000;

// Runs `keepAlive` every kSessionKeepAliveMs on a thread of its own until it goes, as a viewer keeps its session
// while a long transfer runs on a channel.
class TSessionKeeper {
 public:
  explicit TSessionKeeper(std::function<void()> keepAlive)
      : fThread([this, keepAlive = std::move(keepAlive)] {
          std::unique_lock<std::mutex> lock(fLock);
          while (!fStop.wait_for(lock, std::chrono::milliseconds(kSessionKeepAliveMs), [this] { return fStopped; })) {
            lock.unlock();
            keepAlive();
            lock.lock();
          }
        }) {}
  ~TSessionKeeper() {
    {
      std::lock_guard<std::mutex> lock(fLock);
      fStopped = true;
    }
    fStop.notify_all();
    fThread.join();
  }

 private:
  std::mutex fLock;
  std::condition_variable fStop;
  bool fStopped = false;
  std::thread fThread;
};

class CommandEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
  }

  void TearDown() override {
    if (fProcess.state() != QProcess::NotRunning) {
      // A terminate stops the agent in order, so its records and sockets go with it; a kill only if that hangs.
      fProcess.terminate();
      if (!fProcess.waitForFinished(30000)) fProcess.kill();
      fProcess.waitForFinished();
    }
  }

  // Set before startHost: variables the host gets beside (or instead of) the usual ones.
  QMap<QString, QString> fHostEnvironment;

  // Writes the agent's options (port, a single password, the disabled modes) and starts the agent.
  void startHost(uint32_t disabledModes) {
    startHostWith([disabledModes](THostOptSecurity& s) { s.disabled_modes = disabledModes; });
  }

  // The same with the security options as `edit` leaves them (a user list, say).
  void startHostWith(const std::function<void(THostOptSecurity&)>& edit) {
    ASSERT_TRUE(hosttest::writeAgentOptions(fPort, kPassword, edit));

    QProcessEnvironment environment = testsupport::hostEnvironment();
    for (auto it = fHostEnvironment.cbegin(); it != fHostEnvironment.cend(); ++it) environment.insert(it.key(), it.value());
    ASSERT_TRUE(hosttest::startListeningHost(fProcess, fPort, kStartWaitMs, {}, environment))
        << "the host did not listen on port " << fPort;
  }

  // A password logon (kind 2 names a user of the list); the session id and key are kept for the commands.
  // `from`: the loopback address the viewer connects from (the system's choice when empty).
  void logon(int kind = 1, const QString& user = QString(), const QString& from = QString()) {
    TScriptedViewer v;
    fId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_TRUE(v.connectFrom(from, QStringLiteral("127.0.0.1"), quint16(fPort)));
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    viewer::TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    int error = 0;
    ASSERT_TRUE(v.logon(kind, kPassword, user, fKey, error)) << "error " << error;
  }

  // Keeps the session logged on by logon() alive with keep-alive commands until the keeper goes.
  std::unique_ptr<TSessionKeeper> keepSessionAlive() {
    return std::make_unique<TSessionKeeper>([this] { EXPECT_EQ(command({"5"}).strings, QStringList{"5"}); });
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

  // One command to the end: request, reply, acknowledgement, close. `replyWaitMs`: how long each read waits (the
  // viewer's default when 0), for requests of tens of megabytes that an instrumented host unpacks slowly.
  TCommandReply command(const QStringList& strings, int replyWaitMs = 0) {
    // Made before the connection: packing a request of tens of megabytes can take longer than the host waits for
    // it after the proof.
    const QByteArray request = viewer::commandRequest(fKey, strings);
    TScriptedViewer v;
    if (replyWaitMs > 0) v.setTimeoutMs(replyWaitMs);
    TCommandReply reply;
    openCommand(v);
    EXPECT_TRUE(v.writeBytes(request));
    EXPECT_TRUE(viewer::readCommandReply(v, fKey, reply)) << strings.join('|').left(200).toStdString();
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

  QString userLog() { return hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("user")); }
  QString techLog() { return hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech")); }

  int fPort = 0;
  QProcess fProcess;
  QString fId;
  QByteArray fKey;
};

}  // namespace cmdtest
