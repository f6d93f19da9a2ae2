// The status record a settings client (the tray, the settings window) reads from the real kelvane-host, after
// many logons whose viewers sent device names of tens of thousands of characters: it is still read whole, its
// device names are cut, and the newest session is in it.
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

#include "foundation/message.h"
#include "foundation/peer_text.h"
#include "host/host_session.h"
#include "internetid/internet_id_settings_client.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_manager.h"
#include "tests/internetid/internet_id_e2e_fixture.h"

using idtest::InternetIdEndToEnd;
using idtest::kPassword;
using viewer::TScriptedViewer;

TEST_F(InternetIdEndToEnd, LongDeviceNamesLeaveTheStatusReadableWithTheNewestSession) {
  startHost();
  constexpr int kAddresses = 6;
  constexpr int kLogons = 60;
  const QString longName(45000, QLatin1Char('n'));
  for (int i = 0; i < kLogons; ++i) {
    TScriptedViewer v;
    v.fVersion.device_name = QStringLiteral("device %1 ").arg(i) + longName;
    ASSERT_TRUE(v.connectFrom(QStringLiteral("127.0.3.%1").arg(i % kAddresses + 1), QStringLiteral("127.0.0.1"),
                              quint16(fPort)))
        << i;
    int error = 0;
    logon(v, kPassword, error);
    ASSERT_FALSE(fKey.isEmpty()) << i << " error " << error;
  }

  TInternetIdSettingsClient client;
  QMutex mutex;
  QByteArray status;
  std::atomic<bool> ended{false};
  QObject::connect(
      &client, &TInternetIdSettingsClient::processXmlMsg, &client,
      [&](TIpcChannel&, int code, QByteArray& data) {
        if (code != 20) return;
        QMutexLocker locker(&mutex);
        status = data;
      },
      Qt::DirectConnection);
  QObject::connect(&client, &TInternetIdSettingsClient::channelEnded, &client, [&] { ended = true; },
                   Qt::DirectConnection);
  const QString ipcName = TIpcManager::userAgentSettingsIpcName(TAppInstanceThread::getCurrentUserName());
  ASSERT_TRUE(client.connectIpc(ipcName));
  TMyMessage request;
  request.code = 20;
  client.sendMsg(&request);
  const auto received = [&] {
    QMutexLocker locker(&mutex);
    return !status.isEmpty();
  };
  ASSERT_TRUE(testsupport::eventually([&] { return received() || ended.load(); }));
  ASSERT_TRUE(received()) << techLog().right(3000).toStdString();
  client.stopSignals();

  TMyMessage reply;
  {
    QMutexLocker locker(&mutex);
    reply.unSerialize(status);
  }
  THostSessionManager sessions;
  sessions.unSerialize(reply.data);
  ASSERT_GT(sessions.sessionCount(), 0);
  EXPECT_EQ(sessions.sessionCount() + sessions.sessions_not_listed, kLogons);
  bool newest = false;
  for (THostSession* session : sessions.sessions) {
    const QString& name = session->r_version.device_name;
    EXPECT_LE(name.size(), kMaxPeerTextShown + 1);
    newest = newest || name.startsWith(QStringLiteral("device %1 ").arg(kLogons - 1));
  }
  EXPECT_TRUE(newest);
}
