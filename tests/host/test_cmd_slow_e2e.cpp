// Minutes of real time against the host program: a viewer's keep-alive commands hold its session past the
// expiry time while a session without them expires.
#include <QThread>

#include "host/host_session.h"
#include "tests/host/test_cmd_e2e_fixture.h"

using cmdtest::CommandEndToEnd;
using viewer::TScriptedViewer;

TEST_F(CommandEndToEnd, KeepAlivesHoldASessionPastItsExpiry) {
  startHost(0);
  logon();
  const QString idleId = fId;
  const QByteArray idleKey = fKey;
  logon();
  // Past the expiry time and the next pass of the host's expiry timer (every 10 s).
  const qint64 until = THostSessionManager::SessionExpireMs + 10000 + 5000;
  // A viewer sends its keep-alive well within the expiry time.
  constexpr qint64 kKeepAliveEveryMs = 30000;
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < until) {
    EXPECT_EQ(command({"5"}).strings, QStringList{"5"});
    QThread::msleep(quint64(qMin(kKeepAliveEveryMs, qMax<qint64>(0, until - timer.elapsed()))));
  }
  EXPECT_EQ(command({"still here", "1"}).strings, (QStringList{"still here", "1"}));

  TScriptedViewer v;
  int found = -1;
  bool hostProved = false;
  ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
  ASSERT_TRUE(v.sendPreamble(viewer::kChannelCommand, idleId));
  EXPECT_FALSE(v.proveSession(idleKey, found, hostProved) && hostProved);
  EXPECT_EQ(found, 0);
}
