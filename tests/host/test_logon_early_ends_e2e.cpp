// Every way a peer can make the real kelvane-host end its connection before a logon, repeated hundreds of times
// from one address as a script does it: the technical and user logs get a line for the first of an interval and
// counts after it, never a line per connection, whatever stage the connection reached (accept, preamble, TLS,
// the logon's messages and batches, a channel's session proof, the logon's resume proof).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <atomic>
#include <functional>
#include <iostream>
#include <thread>
#include <vector>

#include "host/auth_protocol.h"
#include "host/host_module.h"
#include "transport/openssl_msg_transport.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/host/listening_agent_fixture.h"
#include "tests/viewer/scripted_viewer.h"

using viewer::TScriptedViewer;
using viewer::TWireMessage;

namespace {

const QString kPassword = QStringLiteral("early end password");
// More connections than a flood needs to show a line per connection; each path gets this many.
constexpr int kConnections = 510;
// Count kinds one path may touch besides its own (refused for want of a place, refused at accept after ends
// without a logon, closed for a newer connection, checks refused in a back-off): each may log a line at the start
// of every interval and one count at its end.
constexpr int kKindsPerPath = 4;
// Connections under way at once: well within the places one address may hold, so few are refused for want of one.
constexpr int kWorkers = 3;
// How long the host may take to end one connection of a path on a busy machine.
constexpr int kCloseWaitMs = 20000;

QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

QString techLog() { return hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech")); }

// Both logs' lines, but for the host's own dialling of its ID server (there is none here), which goes on beside.
int logLines() {
  const QString text = techLog() + hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("user"));
  int lines = 0;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    lines += line.contains(QStringLiteral("] Internet-ID: ")) ? 0 : 1;
  return lines;
}

class EarlyEndLogCounts : public hosttest::TListeningAgentTest {
 protected:
  EarlyEndLogCounts() : TListeningAgentTest(kPassword) {}

  void TearDown() override { testsupport::stopProcess(fProcess, 30000); }

  // One connection that reached its logon's conversation: preamble, plain exchange without a session, TLS, the
  // host's offer.
  bool openLogon(TScriptedViewer& v) {
    viewer::TPlainReply reply;
    TWireMessage offer;
    return v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) &&
           v.sendPreamble(viewer::kChannelLogon, newId()) && v.logonPlainExchange(777, reply) && v.startTls() &&
           v.waitFor(2, offer);
  }

  // A logon with the password: the live session whose id the proofs below name.
  bool liveSession(QString& id, QByteArray& key) {
    TScriptedViewer v;
    id = newId();
    viewer::TPlainReply reply;
    TWireMessage offer;
    int error = 0;
    return v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) &&
           v.sendPreamble(viewer::kChannelLogon, id) && v.logonPlainExchange(777, reply) && v.startTls() &&
           v.waitFor(2, offer) && v.logon(1, kPassword, QString(), key, error);
  }

  // Makes `count` connections, a few at a time (within the places one address may hold), each ended by
  // `connection` (which waits for the host's close where the path needs it); how many it could make.
  static int drive(int count, const std::function<bool(TScriptedViewer&)>& connection) {
    std::atomic<int> next{0};
    std::atomic<int> made{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
      workers.emplace_back([&] {
        while (next.fetch_add(1) < count) {
          TScriptedViewer v;
          v.setTimeoutMs(kCloseWaitMs);
          if (connection(v)) ++made;
        }
      });
    }
    for (std::thread& worker : workers) worker.join();
    return made.load();
  }
};

TEST_F(EarlyEndLogCounts, EveryPathRepeatedFromOneAddressIsLoggedAsAFewLinesAndCounts) {
  QString liveId;
  QByteArray liveKey;
  ASSERT_TRUE(liveSession(liveId, liveKey));
  const auto connected = [this](TScriptedViewer& v) {
    return v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort));
  };
  const auto closedAfter = [](TScriptedViewer& v, bool sent) { return sent && v.waitForHostClose(kCloseWaitMs); };
  struct Path {
    const char* name;
    std::function<bool(TScriptedViewer&)> connection;
    const char* text;  // what its own line says; null for a path that ends without one
  };
  const Path kPaths[] = {
      {"connect and close", [&](TScriptedViewer& v) { return connected(v); }, "ended before their protocol version"},
      {"preamble cut off",
       [&](TScriptedViewer& v) { return connected(v) && v.writeBytes(hosttest::be32(8) + hosttest::be32(0)); },
       "ended inside their preamble"},
      {"session id line over the cap",
       [&](TScriptedViewer& v) {
         return connected(v) && closedAfter(v, v.sendPreamble(viewer::kChannelCommand, QString(400, 'x')));
       },
       "sent a session id line longer than the preamble allows"},
      {"a channel naming no session",
       [&](TScriptedViewer& v) {
         qint32 found = -1;
         return connected(v) && v.sendPreamble(viewer::kChannelCommand, newId()) && v.readInt32(found, true) &&
                found == 0;
       },
       "named no session"},
      {"bytes that are no TLS handshake",
       [&](TScriptedViewer& v) {
         viewer::TPlainReply reply;
         return connected(v) && v.sendPreamble(viewer::kChannelLogon, newId()) &&
                v.logonPlainExchange(777, reply) && closedAfter(v, v.writeBytes(QByteArray(600, '\x16')));
       },
       nullptr},
      {"a logon message over its cap",
       [&](TScriptedViewer& v) {
         if (!openLogon(v)) return false;
         // The write may fail part-way: the host drops the connection once it has read the length.
         v.writeTurn({QByteArray(int(TAuthProtocol::kMaxLogonMessageBytes) + 1, 'x')});
         return v.waitForHostClose(kCloseWaitMs);
       },
       "TLS transport: a message over"},
      {"a batch of one message more than a turn holds",
       [&](TScriptedViewer& v) {
         if (!openLogon(v)) return false;
         v.writeTurn(QList<QByteArray>(TOpenSSLMsgTransportThread::kMaxBatchMessages + 1, QByteArray("<m/>")));
         return v.waitForHostClose(kCloseWaitMs);
       },
       "TLS transport: a batch over"},
      // Before any proof fails: a source in its back-off is refused before it may start one.
      {"a session proof ended early",
       [&](TScriptedViewer& v) {
         qint32 found = 0;
         if (!connected(v) || !v.sendPreamble(viewer::kChannelCommand, liveId)) return false;
         if (v.readInt32(found, true) && found == 1) v.writeInt32(0, true) && v.writeInt32(48, true);
         return true;
       },
       "ended inside their session proof"},
      // The first few fail; the source's back-off refuses the rest, and the session proofs after them.
      {"a resume proof under a wrong key",
       [&](TScriptedViewer& v) {
         viewer::TPlainReply reply;
         return connected(v) && v.sendPreamble(viewer::kChannelLogon, liveId) &&
                closedAfter(v, v.logonPlainExchange(0, reply) && reply.sessionFound == 1);
       },
       "their resume proof"},
      {"a session proof under a wrong key",
       [&](TScriptedViewer& v) {
         int found = 0;
         bool proved = false;
         return connected(v) && v.sendPreamble(viewer::kChannelCommand, liveId) &&
                closedAfter(v, !v.proveSession(QByteArray(32, 'z'), found, proved));
       },
       "their session proof"},
  };
  const int linesBefore = logLines();
  QElapsedTimer flood;
  flood.start();
  for (const Path& path : kPaths) {
    SCOPED_TRACE(path.name);
    const int before = logLines();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(drive(kConnections, path.connection), kConnections);
    const int lines = logLines() - before;
    const qint64 intervals = 2 + timer.elapsed() / THostModule::kConnectionCountLogIntervalMs;
    std::cout << path.name << ": " << kConnections << " connections, " << lines << " log lines in "
              << timer.elapsed() << " ms" << std::endl;
    EXPECT_LE(lines, 2 * kKindsPerPath * intervals) << lines << " lines for " << kConnections << " connections";
    // The path was taken: its line is there.
    if (path.text) EXPECT_TRUE(techLog().contains(QString::fromLatin1(path.text)));
  }
  std::cout << "all paths: " << logLines() - linesBefore << " log lines in " << flood.elapsed() << " ms"
            << std::endl;
  // The host served all of it.
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

// A few ends inside one interval, then the host stops: the count of those after the first line reaches the log
// before the process ends, and no end is counted twice.
TEST_F(EarlyEndLogCounts, TheLastIntervalsCountIsLoggedWhenTheHostStops) {
  constexpr int kEnds = 5;
  for (int i = 0; i < kEnds; ++i) {
    TScriptedViewer v;
    qint32 found = -1;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) &&
                v.sendPreamble(viewer::kChannelCommand, newId()) && v.readInt32(found, true) && found == 0);
  }
  testsupport::stopProcess(fProcess, 30000);
  ASSERT_EQ(fProcess.exitStatus(), QProcess::NormalExit);
  const QRegularExpression count(QStringLiteral("THostModule: (\\d+) connection\\(s\\) named no session"));
  int counted = 0;
  for (auto it = count.globalMatch(techLog()); it.hasNext();) counted += it.next().captured(1).toInt();
  EXPECT_EQ(counted, kEnds) << techLog().toStdString();
}

}  // namespace
