// Bare connections (connect, then close without a byte), as a port scan or a load balancer's probe makes them by
// the thousand: the real kelvane-host notes them in its technical log as a count per interval, never a line per
// connection, and still notes every one of them. The connections a busy host turns away while the address's
// unauthenticated places are full are counted the same way.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

#include "foundation/message.h"
#include "host/host_module.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/host/listening_agent_fixture.h"

namespace {

const QString kPassword = QStringLiteral("bare password");

// One connection to the loopback `port` that sends `bytes` (none: a bare connection) and is closed at once; false
// when it could not be made or the bytes not sent.
bool bareConnection(int port, const QByteArray& bytes = QByteArray()) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in host{};
  host.sin_family = AF_INET;
  host.sin_port = htons(quint16(port));
  host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool made = ::connect(fd, reinterpret_cast<sockaddr*>(&host), sizeof host) == 0;
  if (made && !bytes.isEmpty())
    made = ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == ssize_t(bytes.size());
  ::close(fd);
  return made;
}

QByteArray be32(quint32 value) {
  const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
  return QByteArray(bytes, 4);
}

// The technical log's lines about connections that ended before their protocol version or were refused for want
// of a place, and how many connections they stand for (a line without a count stands for one).
struct TBareLines {
  int lines = 0;
  qint64 connections = 0;
};

// The lines holding `text` and the connections they count.
TBareLines countedLines(const QString& log, const QString& text) {
  static const QRegularExpression counted(QStringLiteral("(\\d+) connection\\(s\\)"));
  TBareLines found;
  for (const QString& line : log.split(QLatin1Char('\n'))) {
    if (!line.contains(text)) continue;
    ++found.lines;
    const QRegularExpressionMatch match = counted.match(line);
    found.connections += match.hasMatch() ? match.captured(1).toLongLong() : 1;
  }
  return found;
}

// The lines holding `text` together with the refusals', which a burst from one address also meets: connections
// the host turned away while the address's places were full are counted there instead.
TBareLines withRefusals(const QString& log, const QString& text) {
  const TBareLines own = countedLines(log, text);
  const TBareLines refused = countedLines(log, QStringLiteral("refused: too many unauthenticated connections"));
  return TBareLines{own.lines + refused.lines, own.connections + refused.connections};
}

TBareLines bareLines(const QString& log) {
  return withRefusals(log, QStringLiteral("ended before their protocol version"));
}

class BareConnections : public hosttest::TListeningAgentTest {
 protected:
  BareConnections() : TListeningAgentTest(kPassword) {}

  void TearDown() override { testsupport::stopProcess(fProcess, 30000); }

  TBareLines logged() {
    return bareLines(hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech")));
  }
};

TEST_F(BareConnections, ABurstIsLoggedAsACountPerInterval) {
  // Far more connections than intervals the burst can take, even on a slow machine.
  constexpr int kBurst = 600;
  // The start-up's probe of the port was one as well: the first is logged at once.
  ASSERT_TRUE(testsupport::eventually([&] { return logged().connections >= 1; }));
  const TBareLines before = logged();
  QElapsedTimer timer;
  timer.start();
  int made = 0;
  for (int i = 0; i < kBurst; ++i) made += bareConnection(fPort) ? 1 : 0;
  ASSERT_EQ(made, kBurst);
  // Every connection is in a count once the last interval's count is due (the host looks every few seconds).
  EXPECT_TRUE(testsupport::eventually([&] { return logged().connections - before.connections >= kBurst; }, 120000))
      << logged().connections - before.connections;
  const qint64 spanMs = timer.elapsed();
  const TBareLines found = logged();
  EXPECT_EQ(found.connections - before.connections, kBurst);
  // For each kind, one line for each interval that began in the burst, and the last interval's count.
  const int lines = found.lines - before.lines;
  EXPECT_LE(lines, 2 * (2 + spanMs / THostModule::kConnectionCountLogIntervalMs))
      << lines << " lines in " << spanMs << " ms";
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

// The other ways anyone can end a connection before a logon, each repeated as fast as a script sends them: counted
// per interval like bare connections, never a line each.
TEST_F(BareConnections, PreamblesCutOffOrRefusedAreLoggedAsACountPerInterval) {
  constexpr int kBurst = 200;
  const QByteArray head8 = be32(8) + be32(0);
  // An IP check (kind 22, no id line) carrying one pair; each connection's key is its own.
  const auto ipCheck = [&](const QString& key, const QString& value) {
    TMyMessage message;
    message.string_param = key;
    message.string_param_2 = value;
    QByteArray document;
    message.serialize(document);
    return head8 + be32(22) + be32(quint32(document.size())) + document;
  };
  // Pairs so large that the map's text is full after a few dozen. The host empties the map every
  // kIpCheckClearMs, so at most that many of the burst are stored in each such period; the rest are dropped.
  const QString large(20000, QLatin1Char('v'));
  const int storedPerClear = int(THostModule::kMaxIpCheckMapBytes / ((2 + large.size()) * 2));
  struct Case {
    const char* name;
    std::function<QByteArray(int)> bytes;  // for the i-th connection
    const char* line;  // what the count line says of them
    int storedPerClear = 0;  // how many may be stored instead of counted, per clearing of the map
  };
  const auto same = [](const QByteArray& bytes) { return [bytes](int) { return bytes; }; };
  const Case kCases[] = {
      {"an old protocol version", same(be32(5) + be32(0) + be32(1) + "{s}\r\n"), "refused for their protocol version"},
      {"an id line cut off", same(head8 + be32(1) + "{nobody}\n"), "ended inside their preamble"},
      {"an id line over the cap", same(head8 + be32(1) + QByteArray(400, 'x')),
       "sent a session id line longer than the preamble allows"},
      {"a command channel naming no session", same(head8 + be32(2) + "{nobody}\r\n"), "named no session"},
      {"an IP check cut off", same(head8 + be32(22) + be32(100) + "<?xml"), "ended inside their IP check"},
      {"an IP check announcing 2 GiB", same(head8 + be32(22) + be32(0x80000000u)),
       "announced an IP check over its size cap"},
      {"IP checks past a full map", [&](int i) { return ipCheck(QStringLiteral("k%1").arg(i), large); },
       "had their IP check dropped: the IP check map is full", storedPerClear},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto count = [&] {
      return withRefusals(hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech")),
                          QString::fromLatin1(c.line));
    };
    const TBareLines before = count();
    QElapsedTimer timer;
    timer.start();
    int made = 0;
    for (int i = 0; i < kBurst; ++i) made += bareConnection(fPort, c.bytes(i)) ? 1 : 0;
    ASSERT_EQ(made, kBurst);
    const auto expected = [&] {
      return kBurst - c.storedPerClear * (2 + timer.elapsed() / THostModule::kIpCheckClearMs);
    };
    EXPECT_TRUE(testsupport::eventually([&] { return count().connections - before.connections >= expected(); },
                                        120000))
        << count().connections - before.connections;
    const TBareLines found = count();
    if (c.storedPerClear == 0) EXPECT_EQ(found.connections - before.connections, kBurst);
    EXPECT_LE(found.connections - before.connections, kBurst);
    const QString log = hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech"));
    EXPECT_GE(countedLines(log, QString::fromLatin1(c.line)).lines, 1);
    const qint64 spanMs = timer.elapsed();
    EXPECT_LE(found.lines - before.lines, 2 * (2 + spanMs / THostModule::kConnectionCountLogIntervalMs))
        << found.lines - before.lines << " lines in " << spanMs << " ms";
  }
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

}  // namespace
