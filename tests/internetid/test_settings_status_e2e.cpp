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
#include "tests/viewer/screen_wire.h"

using idtest::InternetIdEndToEnd;
using idtest::kPassword;
using viewer::TScriptedViewer;

// The status record as the tray asks for it (request 20 on the agent's settings socket).
void readStatus(THostSessionManager& sessions, const std::function<QString()>& log) {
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
  ASSERT_TRUE(received()) << log().right(3000).toStdString();
  client.stopSignals();
  TMyMessage reply;
  {
    QMutexLocker locker(&mutex);
    reply.unSerialize(status);
  }
  sessions.unSerialize(reply.data);
}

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

  THostSessionManager sessions;
  ASSERT_NO_FATAL_FAILURE(readStatus(sessions, [this] { return techLog(); }));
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

// A viewer controls the desktop; then 30 more log on, each with 44,000 characters of user data and a device name
// made of markup, a comment, a line feed and a right-to-left override. The status the tray reads still lists the
// controlling session with its remote desktop, every viewer text in it is cut, the names are carried as sent (the
// windows show them as text), and whatever had no room is counted.
TEST_F(InternetIdEndToEnd, ALogonCrowdWithLongTextsLeavesTheControllingSessionInTheStatus) {
  startHost();
  TScriptedViewer first;
  ASSERT_TRUE(connectDirect(first));
  int error = 0;
  logon(first, kPassword, error);
  ASSERT_FALSE(fKey.isEmpty()) << "error " << error;
  const QString controllerId = fId;
  const QByteArray controllerKey = fKey;

  TScriptedViewer screenConnection;
  screenConnection.setTimeoutMs(20000);
  ASSERT_TRUE(connectDirect(screenConnection));
  ASSERT_TRUE(screenConnection.sendPreamble(viewer::kChannelScreen, controllerId));
  int found = -1;
  bool hostProved = false;
  ASSERT_TRUE(screenConnection.proveSession(controllerKey, found, hostProved));
  viewer::TScreenViewer screen(screenConnection, controllerKey);
  int verdict = -1;
  ASSERT_TRUE(screen.readVerdict(verdict));
  ASSERT_EQ(verdict, 1);
  viewer::TWireScreenConfig hostConfig;
  ASSERT_TRUE(screen.exchangeConfig(hostConfig, viewer::TWireScreenConfig()));

  constexpr int kAddresses = 6;
  constexpr int kCrowd = 30;
  // The logon message holds 64 KiB, its data in base64: the user data takes most of it, the other texts are each
  // over the cut.
  const QString userData(44000, QLatin1Char('u'));
  const QString otherText(kMaxPeerTextShown + 100, QLatin1Char('o'));
  const QString name = QString::fromUtf16(u"<b>x</b><!--\n\u202e");
  for (int i = 0; i < kCrowd; ++i) {
    TScriptedViewer v;
    v.fVersion.device_name = name + QString::number(i);
    v.fVersion.user_data = userData;
    v.fVersion.product = otherText;
    v.fVersion.text_version = otherText;
    v.fVersion.id = otherText;
    v.fVersion.system_hash = otherText;
    ASSERT_TRUE(v.connectFrom(QStringLiteral("127.0.4.%1").arg(i % kAddresses + 1), QStringLiteral("127.0.0.1"),
                              quint16(fPort)))
        << i;
    fKey.clear();
    logon(v, kPassword, error);
    ASSERT_FALSE(fKey.isEmpty()) << i << " error " << error;
  }

  THostSessionManager sessions;
  ASSERT_NO_FATAL_FAILURE(readStatus(sessions, [this] { return techLog(); }));
  EXPECT_EQ(sessions.sessionCount() + sessions.sessions_not_listed, kCrowd + 1);
  THostSession* controller = nullptr;
  int crowdListed = 0;
  for (THostSession* session : sessions.sessions) {
    if (session->fId.compare(controllerId, Qt::CaseInsensitive) == 0) {
      controller = session;
      continue;
    }
    ++crowdListed;
    for (const QString* text : {&session->r_version.user_data, &session->r_version.product,
                                &session->r_version.text_version, &session->r_version.id,
                                &session->r_version.system_hash})
      EXPECT_EQ(text->size(), kMaxPeerTextShown + 1);
    EXPECT_TRUE(session->r_version.device_name.startsWith(name)) << session->r_version.device_name.toStdString();
    EXPECT_EQ(session->ip.left(8), QStringLiteral("127.0.4."));
  }
  ASSERT_TRUE(controller) << "the controlling session is not in the status";
  EXPECT_TRUE(controller->hasOpenMode(THostSessionMode::kRemoteDesktop));
  EXPECT_GT(crowdListed, 0);
  screen.sendStop();
}
