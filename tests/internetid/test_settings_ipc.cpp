// The settings service over real local sockets: every request code as a client in this process sends it (the
// effect on the options and the Internet-ID link, the reply or its absence), peers without rights on the daemon's
// socket (status without secrets, no change), a failed save (a full disk among others) answered as a failure with
// the options kept, and peers of another user run
// as their own process against the daemon's and a per-user socket.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSemaphore>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <memory>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

#include "foundation/compression.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "foundation/opt_base.h"
#include "foundation/peer_text.h"
#include "foundation/simple_log.h"
#include "foundation/xml_shape.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/internet_id_manager.h"
#include "host/internet_id_settings_server.h"
#include "internetid/internet_id_settings_client.h"
#include "platform/local_peer.h"
#include "platform/sysroot.h"
#include "tests/common/full_disk.h"
#include "tests/common/test_support.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/msg_transport.h"

namespace {

using S = TInternetIdSettingsServer;

constexpr int kWaitMs = 30000;
constexpr qint64 kEndMark = 7777;
const QString kStoredId = QStringLiteral("111222333");
const QString kPin = QStringLiteral("9999");

bool pumpUntil(const std::function<bool()>& condition, int ms = kWaitMs) {
  return testsupport::eventuallyPumping(condition, ms);
}

// A control link that stays up until it is stopped.
class TIdleLink : public TInternetIdCtrlLink {
 protected:
  void run() override {
    fConnected = true;
    fConnecting = false;
    while (!isInterruptionRequested()) QThread::msleep(10);
  }
};

struct TReply {
  int code = 0;
  qint64 intParam = 0;
  QByteArray data;
  QString text;
};

std::unique_ptr<THostOpt> storedOptions() {
  auto options = std::make_unique<THostOpt>();
  options->load();
  return options;
}

class SettingsIpc : public ::testing::Test {
 protected:
  void SetUp() override {
    TOptBase::fDefaultFileName = testsupport::sysroot() + "/options.xml";
    TSimpleLogTech::fLogPath = (testsupport::sysroot() + "/log/").toStdString();
    // The agent's password is stored under the built-in key, which the program entry registers.
    const QByteArray key = GlobalConst::SimpleCryptKey;
    TMyEncryption::initSimpleEncryption(std::vector<unsigned char>(key.begin(), key.end()));
    TInternetIdManager::setCtrlThreadFactory([](TInternetIdManager&, QString) { return new TIdleLink(); });
    THostOpt options;
    options.internet_id.use_internet_id = true;
    options.internet_id.internet_id = kStoredId;
    auto* entry = new THostOptInternetIdServerEntity();
    entry->host_address = QStringLiteral("127.0.0.1");
    entry->use_pin = true;
    entry->pin = kPin;
    options.internet_id.server_list.append(entry);
    options.security.setAgentPwd(QStringLiteral("1234"));
    ASSERT_TRUE(options.save(true));
    TGlobalHost::fInternetIdManager.setSettings(options.internet_id);
  }

  void TearDown() override {
    fClient.reset();
    fServer.reset();
    stopManager();
    TInternetIdManager::setCtrlThreadFactory(nullptr);
    TGlobalHost::fIsAgent = false;
    QMutexLocker locker(&TGlobalHost::fTermSessionManager.fMutex);
    TGlobalHost::fTermSessionManager.clearSessions();
  }

  // The daemon's socket (every user may connect) or a per-user one (its owner and root only).
  // With `owned` the server works on that object, as the settings window's own server does.
  void startServer(bool daemon, TInternetIdSettingsServer::TPeerUidSource peers = nullptr, THostOpt* owned = nullptr) {
    fServer = std::make_unique<TInternetIdSettingsServer>(owned);
    fServer->fIpcName = TAppInstanceThread::correctMutexName(
        daemon ? TAppInstanceThread::Ipc_VYX_Host
               : TAppInstanceThread::Ipc_VYX_User_Agent + TAppInstanceThread::getCurrentUserName());
    fServer->fRestartAfterServersMs = 50;
    fServer->fIdleCloseMs = fIdleCloseMs;
    fServer->fRefusalLogIntervalMs = fRefusalLogIntervalMs;
    if (peers) fServer->fPeerUidSource = std::move(peers);
    QObject::connect(fServer.get(), &TInternetIdSettingsServer::sessionAgentReady, fServer.get(),
                     [this](QString user) {
                       QMutexLocker locker(&fMutex);
                       fAgentsReady.append(user);
                     },
                     Qt::DirectConnection);
    ASSERT_TRUE(fServer->startListen());
    connectClient();
  }

  // A client on the server's socket whose replies are collected.
  void connectClient() {
    fClient = std::make_unique<TInternetIdSettingsClient>();
    QObject::connect(fClient.get(), &TInternetIdSettingsClient::processXmlMsg, fClient.get(),
                     [this](TIpcChannel&, int, QByteArray& payload) {
                       TMyMessage m;
                       m.unSerialize(payload);
                       QMutexLocker locker(&fMutex);
                       fReplies.append({m.code, m.int_param, m.data, m.string_param});
                     },
                     Qt::DirectConnection);
    ASSERT_TRUE(fClient->connectIpc(fServer->fIpcName));
  }

  // The fixture's client has its place on the server, not only a connected socket: its request was answered. A
  // crowd started after this cannot take that place first.
  void clientPlaced() {
    ASSERT_EQ(request(S::kMsgStatus).size(), 1);
  }

  // Sends the requests and an end mark; returns every reply that came before the end mark's.
  QList<TReply> exchange(QList<TMyMessage*> requests) {
    TMyMessage end;
    end.code = S::kMsgGetInternetIdOptions;
    end.int_param = kEndMark;
    requests.append(&end);
    int before = 0;
    {
      QMutexLocker locker(&fMutex);
      before = int(fReplies.size());
    }
    for (TMyMessage* request : requests) fClient->sendMsg(request);
    QList<TReply> got;
    const bool ended = pumpUntil([&] {
      QMutexLocker locker(&fMutex);
      for (int i = before; i < fReplies.size(); ++i) {
        if (fReplies[i].code == S::kMsgGetInternetIdOptions && fReplies[i].intParam == kEndMark) {
          got = fReplies.mid(before, i - before);
          return true;
        }
      }
      return false;
    });
    EXPECT_TRUE(ended) << "no end mark";
    return got;
  }

  QList<TReply> request(int code, qint64 intParam = 0, const QByteArray& data = QByteArray()) {
    TMyMessage m;
    m.code = code;
    m.int_param = intParam;
    m.data = data;
    return exchange({&m});
  }

  static void stopManager() {
    std::atomic<bool> done{false};
    std::thread stopper([&] {
      TGlobalHost::fInternetIdManager.stopIdConnection();
      done = true;
    });
    pumpUntil([&] { return done.load(); });
    stopper.join();
  }

  static std::unique_ptr<THostSessionManager> status(const TReply& reply) {
    auto registry = std::make_unique<THostSessionManager>();
    registry->unSerialize(reply.data);
    return registry;
  }

  // A viewer's session in the daemon's list, as a status shows it to those who may see it.
  static void listViewerSession() {
    auto* session = new THostSession();
    session->fId = QStringLiteral("viewer-session-1");
    session->ip = QStringLiteral("192.0.2.7");
    THostSessionManager& registry = TGlobalHost::fSessionManager;
    QMutexLocker locker(&registry.fMutex);
    registry.sessions.append(session);
  }

  // The console as the daemon's tracker keeps it: `uid` at the console, or the login window.
  static void setConsole(quint32 uid, bool loginWindow = false) {
    TTermSessionManager& list = TGlobalHost::fTermSessionManager;
    QMutexLocker locker(&list.fMutex);
    list.clearSessions();
    auto* session = new TTermSessionManager::TTermSession();
    session->session_id = loginWindow ? TTermSessionManager::LoginWindowSessionId : QStringLiteral("console");
    session->user_name = loginWindow ? QStringLiteral("root") : QStringLiteral("console");
    session->active = true;
    session->login_screen = loginWindow;
    session->uid = loginWindow ? 0 : uid;
    list.sessions.append(session);
  }

  static QString techLog() {
    QString all;
    QDir folder(testsupport::sysroot() + "/log/");
    for (const QString& name : folder.entryList(QDir::Files)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
    }
    return all;
  }

  int fIdleCloseMs = S::kIdleCloseMs;
  int fRefusalLogIntervalMs = S::kRefusalLogIntervalMs;
  std::unique_ptr<TInternetIdSettingsServer> fServer;
  std::unique_ptr<TInternetIdSettingsClient> fClient;
  QMutex fMutex;
  QList<TReply> fReplies;
  QStringList fAgentsReady;
};

TEST_F(SettingsIpc, StatusCarriesTheLinkAndTheSection) {
  startServer(true);
  TGlobalHost::fInternetIdManager.startIdConnection();
  ASSERT_TRUE(pumpUntil([] { return TGlobalHost::fInternetIdManager.getConnected(); }));
  const QList<TReply> replies = request(S::kMsgStatus);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].code, S::kMsgStatus);
  auto registry = status(replies[0]);
  EXPECT_TRUE(registry->connected);
  EXPECT_FALSE(registry->connecting);
  EXPECT_TRUE(registry->enabled);
  EXPECT_EQ(registry->fInternetIdSettings.internet_id, kStoredId);
  ASSERT_EQ(registry->fInternetIdSettings.server_list.size(), 1);
  EXPECT_EQ(registry->fInternetIdSettings.server_list[0]->pin, kPin);
  // Only the agent shows its password.
  EXPECT_EQ(registry->agent_pwd, QString());
}

TEST_F(SettingsIpc, TurningOnAndOff) {
  struct Case {
    const char* name;
    int code;
    QString storedId;  // before the request
    bool keepsId;
  };
  const Case kCases[] = {
      {"new id replaces a stored one", S::kMsgNewInternetId, kStoredId, false},
      {"turn on keeps a stored id", S::kMsgTurnOn, kStoredId, true},
      {"turn on makes an id when none is stored", S::kMsgTurnOn, QString(), false},
  };
  startServer(true);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto options = storedOptions();
    options->internet_id.internet_id = c.storedId;
    options->internet_id.use_internet_id = false;
    ASSERT_TRUE(options->save(true));
    const QList<TReply> replies = request(c.code);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].code, S::kMsgDone);
    const auto after = storedOptions();
    EXPECT_TRUE(after->internet_id.use_internet_id);
    EXPECT_FALSE(after->internet_id.internet_id.isEmpty());
    EXPECT_EQ(after->internet_id.internet_id == c.storedId, c.keepsId);
    EXPECT_TRUE(TGlobalHost::fInternetIdManager.getActive());
    EXPECT_EQ(TGlobalHost::fInternetIdManager.getInternetId(), after->internet_id.internet_id);
  }
  // Turning off answers nothing; the link ends and the option is stored.
  EXPECT_TRUE(request(S::kMsgTurnOff).isEmpty());
  EXPECT_FALSE(storedOptions()->internet_id.use_internet_id);
  EXPECT_FALSE(TGlobalHost::fInternetIdManager.getActive());
}

TEST_F(SettingsIpc, ServerListReplacesTheSectionAndRestartsOnlyARunningLink) {
  startServer(true);
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running ? "link running" : "no link");
    if (running) TGlobalHost::fInternetIdManager.startIdConnection();
    THostOptInternetId section;
    section.use_internet_id = !running;
    section.internet_id = running ? QStringLiteral("444") : QStringLiteral("555");
    QByteArray document;
    section.serialize(document);
    const QList<TReply> replies = request(S::kMsgSetServers, 0, document);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].code, S::kMsgDone);
    const auto after = storedOptions();
    EXPECT_EQ(after->internet_id.internet_id, section.internet_id);
    EXPECT_EQ(after->internet_id.use_internet_id, section.use_internet_id);
    EXPECT_TRUE(after->internet_id.server_list.isEmpty());
    EXPECT_EQ(TGlobalHost::fInternetIdManager.getActive(), running);
  }
}

TEST_F(SettingsIpc, NotificationPanelRoundTrip) {
  startServer(true);
  THostOptNotificationPanel panel;
  panel.notification_panel_x = 17;
  panel.notification_panel_mini = true;
  QByteArray document;
  panel.serialize(document);
  // Storing answers nothing.
  EXPECT_TRUE(request(S::kMsgSetPanel, 0, document).isEmpty());
  EXPECT_EQ(storedOptions()->general.notification_panel.notification_panel_x, 17);
  const QList<TReply> replies = request(S::kMsgGetPanel);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].code, S::kMsgGetPanel);
  THostOptNotificationPanel back;
  back.unSerialize(replies[0].data);
  EXPECT_EQ(back.notification_panel_x, 17);
  EXPECT_TRUE(back.notification_panel_mini);
}

TEST_F(SettingsIpc, InternetIdOptionsEchoTheFlag) {
  startServer(true);
  for (const qint64 flag : {qint64(0), qint64(1)}) {
    SCOPED_TRACE(flag);
    const QList<TReply> replies = request(S::kMsgGetInternetIdOptions, flag);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].intParam, flag);
    THostOptInternetId section;
    section.unSerialize(replies[0].data);
    EXPECT_EQ(section.internet_id, kStoredId);
    ASSERT_EQ(section.server_list.size(), 1);
    EXPECT_EQ(section.server_list[0]->pin, kPin);
  }
}

TEST_F(SettingsIpc, RequestsWithoutReply) {
  struct Case {
    const char* name;
    int code;
  };
  const Case kCases[] = {
      {"agent password outside the agent", S::kMsgNewAgentPassword},
      {"unknown code", 999},
      {"session agent ready", S::kMsgSessionAgentReady},
  };
  startServer(true);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TMyMessage m;
    m.code = c.code;
    m.string_param = QStringLiteral("alice");
    EXPECT_TRUE(exchange({&m}).isEmpty());
  }
  QMutexLocker locker(&fMutex);
  EXPECT_EQ(fAgentsReady, QStringList({QStringLiteral("alice")}));
}

TEST_F(SettingsIpc, AgentMakesANewPasswordAndShowsIt) {
  TGlobalHost::fIsAgent = true;
  startServer(false);
  const QList<TReply> replies = request(S::kMsgNewAgentPassword);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].code, S::kMsgDone);
  const auto after = storedOptions();
  const QString password = after->security.agentPwd();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{4}$")).match(password).hasMatch()) << password.toStdString();
  EXPECT_NE(password, QStringLiteral("1234"));
  EXPECT_TRUE(after->security.auth_kind & THostOptSecurity::akSinglePassword);
  const QList<TReply> statusReplies = request(S::kMsgStatus);
  ASSERT_EQ(statusReplies.size(), 1);
  EXPECT_EQ(status(statusReplies[0])->agent_pwd, password);
}

TEST_F(SettingsIpc, PeerWithoutRightsGetsStatusWithoutSecretsAndChangesNothing) {
  TGlobalHost::fIsAgent = true;  // the agent's password is a secret a stranger must not read
  startServer(true, [](qintptr, quint32& uid) {
    uid = 54321;
    return true;
  });
  const QList<TReply> statusReplies = request(S::kMsgStatus);
  ASSERT_EQ(statusReplies.size(), 1);
  auto registry = status(statusReplies[0]);
  EXPECT_EQ(registry->agent_pwd, QString());
  EXPECT_EQ(registry->fInternetIdSettings.internet_id, kStoredId);
  ASSERT_EQ(registry->fInternetIdSettings.server_list.size(), 1);
  EXPECT_EQ(registry->fInternetIdSettings.server_list[0]->pin, QString());

  const QList<TReply> optionReplies = request(S::kMsgGetInternetIdOptions);
  ASSERT_EQ(optionReplies.size(), 1);
  THostOptInternetId section;
  section.unSerialize(optionReplies[0].data);
  ASSERT_EQ(section.server_list.size(), 1);
  EXPECT_EQ(section.server_list[0]->pin, QString());

  const QByteArray before = QFile(TOptBase::fDefaultFileName).exists() ? [] {
    QFile f(TOptBase::fDefaultFileName);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }() : QByteArray();
  for (const int code : {S::kMsgNewInternetId, S::kMsgTurnOn, S::kMsgTurnOff, S::kMsgSetServers, S::kMsgSetPanel,
                         S::kMsgNewAgentPassword}) {
    SCOPED_TRACE(code);
    const QList<TReply> replies = request(code);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].code, S::kMsgFailed);
    EXPECT_EQ(replies[0].intParam, code);
  }
  QFile after(TOptBase::fDefaultFileName);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before);
  EXPECT_FALSE(TGlobalHost::fInternetIdManager.getActive());
}

TEST_F(SettingsIpc, FailedSaveIsAnsweredAsAFailure) {
  startServer(true);
  // The options now live where no file can be made: below a regular file.
  ASSERT_TRUE(testsupport::writeSysrootFile(QStringLiteral("/blocker"), QByteArray("x")));
  const QString good = TOptBase::fDefaultFileName;
  TOptBase::fDefaultFileName = platform::sysrootPath(QStringLiteral("/blocker")) + "/options.xml";
  for (const int code : {S::kMsgNewInternetId, S::kMsgTurnOn, S::kMsgTurnOff, S::kMsgSetServers, S::kMsgSetPanel}) {
    SCOPED_TRACE(code);
    const QList<TReply> replies = request(code);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].code, S::kMsgFailed);
  }
  TOptBase::fDefaultFileName = good;
}

// The options on a disk that is really full: every request that would change them is answered as a failure, the
// file and its backup keep every byte, and the host keeps the options it had: the link runs on with the stored
// section, and the status shows the stored Internet-ID and password.
TEST_F(SettingsIpc, ChangesOnAFullDiskAreAnsweredAsFailuresAndTheHostKeepsItsOptions) {
  TGlobalHost::fIsAgent = true;  // the status then shows the agent's password as well
  const QString roomy = TOptBase::fDefaultFileName;
  testsupport::TSmallDisk disk(testsupport::sysroot() + "/full");
  ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
  const QString file = disk.folder() + "/options.xml";
  const QString backup = TSafeFile::backupFileName(file);
  ASSERT_TRUE(QFile::copy(roomy, file));
  TOptBase::fDefaultFileName = file;
  ASSERT_TRUE(storedOptions()->save(true));  // a backup from the save before
  ASSERT_TRUE(disk.fill());
  const QByteArray fileBefore = TSafeFile::readAll(file);
  const QByteArray backupBefore = TSafeFile::readAll(backup);
  ASSERT_FALSE(fileBefore.isEmpty());
  ASSERT_FALSE(backupBefore.isEmpty());

  TInternetIdManager& manager = TGlobalHost::fInternetIdManager;
  manager.startIdConnection();
  ASSERT_TRUE(manager.getActive());
  startServer(true);
  THostOptInternetId otherServers;
  otherServers.use_internet_id = true;
  otherServers.internet_id = QStringLiteral("444");
  QByteArray serversDocument;
  otherServers.serialize(serversDocument);
  THostOptNotificationPanel panel;
  panel.notification_panel_x = 17;
  QByteArray panelDocument;
  panel.serialize(panelDocument);
  const struct {
    int code;
    QByteArray data;
  } kRequests[] = {{S::kMsgNewInternetId, {}},           {S::kMsgTurnOn, {}},
                   {S::kMsgTurnOff, {}},                 {S::kMsgSetServers, serversDocument},
                   {S::kMsgSetPanel, panelDocument},     {S::kMsgNewAgentPassword, {}}};
  for (const auto& r : kRequests) {
    SCOPED_TRACE(r.code);
    const QList<TReply> replies = request(r.code, 0, r.data);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].code, S::kMsgFailed);
    EXPECT_EQ(replies[0].intParam, r.code);
    EXPECT_EQ(TSafeFile::readAll(file), fileBefore);
    EXPECT_EQ(TSafeFile::readAll(backup), backupBefore);
    EXPECT_TRUE(manager.getActive());
    THostOptInternetId running;
    manager.copySettings(running);
    EXPECT_EQ(running.internet_id, kStoredId);
    ASSERT_EQ(running.server_list.size(), 1);
    EXPECT_EQ(running.server_list[0]->host_address, QStringLiteral("127.0.0.1"));
  }
  const QList<TReply> statusReplies = request(S::kMsgStatus);
  ASSERT_EQ(statusReplies.size(), 1);
  const auto shown = status(statusReplies[0]);
  EXPECT_EQ(shown->fInternetIdSettings.internet_id, kStoredId);
  EXPECT_EQ(shown->agent_pwd, QStringLiteral("1234"));

  fServer.reset();
  TOptBase::fDefaultFileName = roomy;
}

// The settings window runs its own server over its copy of the options while its thread keeps editing that copy:
// a request changes its own section and nothing the window wrote meanwhile is lost.
TEST_F(SettingsIpc, RequestsOnAnOwnersObjectKeepTheOwnersEdits) {
  constexpr int kRounds = 20;
  THostOpt owned;
  owned.load();
  startServer(false, nullptr, &owned);

  // Stands for the window's thread: writes the port as the window does and checks that each write stays.
  std::atomic<bool> stop{false};
  std::atomic<int> undone{0};
  int lastWritten = owned.general.port;
  std::thread window([&] {
    for (int value = 1; !stop.load(); ++value) {
      {
        QMutexLocker locker(&owned.fMutex);
        if (owned.general.port != lastWritten) ++undone;
        owned.general.port = value;
      }
      lastWritten = value;
      std::this_thread::yield();
    }
  });

  QList<TMyMessage*> requests;
  std::vector<std::unique_ptr<TMyMessage>> messages;
  for (int i = 0; i < kRounds; ++i) {
    for (const int code : {S::kMsgTurnOn, S::kMsgTurnOff}) {
      messages.push_back(std::make_unique<TMyMessage>());
      messages.back()->code = code;
      requests.append(messages.back().get());
    }
  }
  messages.push_back(std::make_unique<TMyMessage>());
  messages.back()->code = S::kMsgTurnOn;
  requests.append(messages.back().get());
  const QList<TReply> replies = exchange(requests);
  stop = true;
  window.join();

  EXPECT_EQ(undone.load(), 0) << "the server wrote back a port the window had already replaced";
  EXPECT_EQ(owned.general.port, lastWritten);
  ASSERT_EQ(replies.size(), kRounds + 1);
  for (const TReply& r : replies) EXPECT_EQ(r.code, S::kMsgDone);
  // The requests' own changes landed in the owner's object.
  EXPECT_TRUE(owned.internet_id.use_internet_id);
  EXPECT_EQ(owned.internet_id.internet_id, kStoredId);
  EXPECT_TRUE(TGlobalHost::fInternetIdManager.getActive());
}

// The console user's rights go with the console: on a connection made while its peer sat there, each request is
// judged on who is at the console when it comes.
TEST_F(SettingsIpc, RightsFollowTheConsoleAtEachRequest) {
  constexpr quint32 kPeerUid = 54321;
  struct Case {
    const char* name;
    quint32 consoleUid;
    bool loginWindow;
    bool privileged;
  };
  const Case kCases[] = {
      {"the peer at the console", kPeerUid, false, true},
      {"the login window", 0, true, false},
      {"another user at the console", kPeerUid + 1, false, false},
      {"the peer back at the console", kPeerUid, false, true},
  };
  setConsole(kPeerUid);
  startServer(true, [](qintptr, quint32& uid) {
    uid = kPeerUid;
    return true;
  });
  THostOptInternetId replaced;
  replaced.internet_id = QStringLiteral("444555666");
  QByteArray replacement;
  replaced.serialize(replacement);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    setConsole(c.consoleUid, c.loginWindow);
    const QString storedBefore = storedOptions()->internet_id.internet_id;
    // The PIN, a secret.
    const QList<TReply> options = request(S::kMsgGetInternetIdOptions);
    ASSERT_EQ(options.size(), 1);
    THostOptInternetId section;
    section.unSerialize(options[0].data);
    ASSERT_EQ(section.server_list.size(), 1);
    EXPECT_EQ(section.server_list[0]->pin, c.privileged ? kPin : QString());
    // A change: the Internet-ID section replaced.
    const QList<TReply> replies = request(S::kMsgSetServers, 0, replacement);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].code, c.privileged ? S::kMsgDone : S::kMsgFailed);
    EXPECT_EQ(storedOptions()->internet_id.internet_id, c.privileged ? replaced.internet_id : storedBefore);
    // Back as it was, with the PIN, for the next case.
    if (c.privileged) {
      THostOpt options;
      options.load();
      options.internet_id.internet_id = kStoredId;
      auto* entry = new THostOptInternetIdServerEntity();
      entry->host_address = QStringLiteral("127.0.0.1");
      entry->use_pin = true;
      entry->pin = kPin;
      options.internet_id.server_list.append(entry);
      ASSERT_TRUE(options.save(true));
      TGlobalHost::fInternetIdManager.setSettings(options.internet_id);
    }
  }
}

// Only root and the console user announce a session agent; anyone else's announcements are dropped, with one log
// line per connection however many it sends, and none of its text.
TEST_F(SettingsIpc, SessionAgentIsAnnouncedOnlyByRootOrTheConsoleUser) {
  constexpr quint32 kPeerUid = 54321;
  struct Case {
    const char* name;
    quint32 peerUid;
    quint32 consoleUid;
    bool announced;
  };
  const Case kCases[] = {
      {"root", 0, kPeerUid + 1, true},
      {"the console user", kPeerUid, kPeerUid, true},
      {"another user", kPeerUid, kPeerUid + 1, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    setConsole(c.consoleUid);
    {
      QMutexLocker locker(&fMutex);
      fAgentsReady.clear();
    }
    const quint32 peerUid = c.peerUid;
    startServer(true, [peerUid](qintptr, quint32& uid) {
      uid = peerUid;
      return true;
    });
    const qsizetype refusalsBefore = techLog().count(QStringLiteral("session-agent announcement (160)"));
    TMyMessage announcement;
    announcement.code = S::kMsgSessionAgentReady;
    announcement.string_param = QString(300000, QLatin1Char('n'));
    EXPECT_TRUE(exchange({&announcement, &announcement, &announcement}).isEmpty());
    {
      QMutexLocker locker(&fMutex);
      EXPECT_EQ(fAgentsReady.size(), c.announced ? 3 : 0);
    }
    const QString log = techLog();
    EXPECT_EQ(log.count(QStringLiteral("session-agent announcement (160)")) - refusalsBefore, c.announced ? 0 : 1);
    EXPECT_FALSE(log.contains(QString(kMaxPeerTextInLog + 1, QLatin1Char('n'))));
    fClient.reset();
    fServer.reset();
  }
}

// Whatever another account left at the daemon's socket name is removed before the daemon listens: nothing there
// keeps the settings service from starting, and nothing a link there names is touched.
TEST_F(SettingsIpc, AnythingAtTheDaemonsSocketNameMakesWay) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root removes what other accounts put in the shared folder";
  const QString path = TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host));
  const QString elsewhere = testsupport::sysroot() + "/elsewhere";
  const QByteArray native = QFile::encodeName(path);
  const auto strangers = [](const QString& p) {
    return ::lchown(QFile::encodeName(p).constData(), testsupport::kStrangerUid, testsupport::kStrangerUid) == 0;
  };
  struct Case {
    const char* name;
    std::function<bool()> plant;
  };
  const Case kCases[] = {
      {"folder with things in it",
       [&] {
         return QDir().mkpath(path + "/inner/deeper") && testsupport::writeSysrootFile("/tmp/vyx_ipc_host_/inner/f", "x") &&
                QFile::link(elsewhere, path + "/inner/link") && strangers(path) && strangers(path + "/inner");
       }},
      {"file", [&] { return testsupport::writeSysrootFile("/tmp/vyx_ipc_host_", "x") && strangers(path); }},
      {"link to a file elsewhere", [&] { return QFile::link(elsewhere, path) && strangers(path); }},
      {"fifo", [&] { return ::mkfifo(native.constData(), 0666) == 0 && strangers(path); }},
      // Any account can nest folders deeper than a removal that stops at a depth would go.
      {"folder tree 70 deep",
       [&] {
         QString folder = path;
         for (int level = 0; level < 70; ++level) {
           if (!QDir().mkpath(folder) || !strangers(folder)) return false;
           folder += "/d";
         }
         return true;
       }},
  };
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testsupport::writeSysrootFile("/elsewhere", "kept"));
    ASSERT_TRUE(c.plant());
    startServer(true);
    quint32 owner = 99;
    EXPECT_EQ(platform::localSocketFile(path, owner), platform::LocalSocketFile::Socket);
    EXPECT_EQ(owner, 0u);
    const QList<TReply> replies = request(S::kMsgStatus);
    ASSERT_EQ(replies.size(), 1);
    // Whatever stood at the name is gone, not only moved (after the listen, off the serving thread).
    const auto atNames = [&] {
      return QDir(QFileInfo(path).path()).entryList({"*vyx_ipc_host_*", ".l*"},
                                                    QDir::AllEntries | QDir::Hidden | QDir::System);
    };
    EXPECT_TRUE(testsupport::eventually([&] { return atNames() == QStringList{"vyx_ipc_host_"}; }))
        << qPrintable(atNames().join(' '));
    QFile kept(elsewhere);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    fClient.reset();
    fServer.reset();
  }
  // Another account's live socket at the name.
  QProcess holder;
  testsupport::startAsStranger(holder, {"bind", path});
  ASSERT_EQ(testsupport::readLineOf(holder), QStringLiteral("bound"));
  startServer(true);
  quint32 owner = 99;
  EXPECT_EQ(platform::localSocketFile(path, owner), platform::LocalSocketFile::Socket);
  EXPECT_EQ(owner, 0u);
  EXPECT_EQ(request(S::kMsgStatus).size(), 1);
  holder.closeWriteChannel();
  holder.waitForFinished(20000);
}

// Another account that makes its folder at the daemon's socket name again the moment the name is free (woken by
// inotify, or in a busy loop) never keeps the settings service down: it listens at once, and root's status request
// is answered.
TEST_F(SettingsIpc, AnotherAccountRacingForTheDaemonsSocketNameCannotKeepItDown) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to race as another account";
  constexpr int kFilesInTheFolder = 20000;  // the removal of what stood at the name takes a while
  const QString path = TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host));
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  for (const char* mode : {"inotify", "loop"}) {
    SCOPED_TRACE(mode);
    QProcess racer;
    testsupport::startAsStranger(racer, {"race", path, QString::number(kFilesInTheFolder), mode});
    ASSERT_EQ(testsupport::readLineOf(racer), QStringLiteral("racing"));
    fServer = std::make_unique<TInternetIdSettingsServer>(nullptr);
    fServer->fIpcName = TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host);
    // At the first attempt: a failed one would only be tried again later, and the racer would be there then too.
    EXPECT_TRUE(fServer->startListen()) << qPrintable(techLog());
    quint32 owner = 99;
    EXPECT_EQ(platform::localSocketFile(path, owner), platform::LocalSocketFile::Socket);
    EXPECT_EQ(owner, 0u);
    if (fServer->isListening()) {
      ASSERT_NO_FATAL_FAILURE(connectClient());
      EXPECT_EQ(request(S::kMsgStatus).size(), 1);
    }
    racer.closeWriteChannel();
    const QString result = testsupport::readLineOf(racer);
    racer.waitForFinished(kWaitMs);
    // The racer saw the name change hands and tried to take it (a busy loop tries all along).
    EXPECT_TRUE(result.startsWith(QStringLiteral("tries ")) && !result.startsWith(QStringLiteral("tries 0 ")))
        << qPrintable(result);
    fClient.reset();
    fServer.reset();
    // The racer's folder, should it have made one after the service had gone, goes before the next case.
    platform::removeWhateverIsAt(path);
  }
}

// Another account's folder of many files at the daemon's socket name, which it keeps filling through descriptors
// after the folder came out of the name: the service listens, and root's status request is answered while the
// filling goes on (what came out is removed off the serving thread, and only so far).
TEST_F(SettingsIpc, AFolderRefilledAfterItCameOutKeepsNoRequestWaiting) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to fill the folder as another account";
  constexpr int kFilesInTheFolder = 20000;
  // Far longer than a listen and a status answer take on a loaded machine.
  constexpr int kFillingBoundSeconds = 120;
  const QString path = TIpcChannel::prepareIpcName(TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host));
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
  QProcess fillers[4];
  for (QProcess& filler : fillers) {
    testsupport::startAsStranger(
        filler, {"refill", path, QString::number(kFilesInTheFolder), QString::number(kFillingBoundSeconds)});
    ASSERT_EQ(testsupport::readLineOf(filler), QStringLiteral("filling"));
  }
  startServer(true);
  quint32 owner = 99;
  EXPECT_EQ(platform::localSocketFile(path, owner), platform::LocalSocketFile::Socket);
  EXPECT_EQ(owner, 0u);
  EXPECT_EQ(request(S::kMsgStatus).size(), 1);
  for (QProcess& filler : fillers) {
    filler.closeWriteChannel();
    EXPECT_EQ(testsupport::readLineOf(filler), QStringLiteral("stopped by request"))
        << "the status was answered only once the filling had stopped";
    filler.waitForFinished(kWaitMs);
  }
}

// A socket that cannot be listened on now is tried again until it can, and the failure is logged once.
TEST_F(SettingsIpc, FailedListenIsRetriedAndLoggedOnce) {
  constexpr int kFailedAttempts = 4;  // enough to show that later failures are not logged again
  // The shared socket folder cannot be made while a file stands in its place.
  const QString shared = platform::sysrootPath(QStringLiteral("/tmp"));
  QDir(shared).removeRecursively();
  ASSERT_TRUE(testsupport::writeSysrootFile(QStringLiteral("/tmp"), QByteArray("in the way")));
  fServer = std::make_unique<TInternetIdSettingsServer>(nullptr);
  fServer->fIpcName = TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_Host);
  fServer->fListenRetryFirstMs = 10;
  EXPECT_FALSE(fServer->startListen());
  EXPECT_FALSE(fServer->isListening());
  ASSERT_TRUE(pumpUntil([&] { return fServer->listenAttempts() >= kFailedAttempts; }));
  EXPECT_EQ(techLog().count(QStringLiteral("cannot listen on")), 1);
  ASSERT_TRUE(QFile::remove(shared));
  ASSERT_TRUE(pumpUntil([&] { return fServer->isListening(); }, 4 * kWaitMs));
  EXPECT_EQ(techLog().count(QStringLiteral("cannot listen on")), 1);
  EXPECT_EQ(techLog().count(QStringLiteral("after %1 attempts").arg(fServer->listenAttempts())), 1);
  ASSERT_NO_FATAL_FAILURE(connectClient());
  EXPECT_EQ(request(S::kMsgStatus).size(), 1);
}

// A per-user socket folder (the instance folder, beside the locks) that fails its checks is refused before any name
// in it is looked at: nothing in it, or behind a link in its place, is removed.
TEST_F(SettingsIpc, NothingIsRemovedInARefusedSocketFolder) {
  const quint32 own = platform::effectiveUid();
  const QString folder = TRoleLock::placeOf(own).chopped(1);
  const QString above = QFileInfo(folder).path();
  const QString ipcName = TAppInstanceThread::correctMutexName(TAppInstanceThread::Ipc_VYX_User_Agent +
                                                               TAppInstanceThread::getCurrentUserName());
  const QString name = QFileInfo(TIpcChannel::prepareIpcName(ipcName)).fileName();
  const QString other = testsupport::sysroot() + "/other-account";
  ASSERT_FALSE(TRoleLock::folder().isEmpty());
  struct stat aboveInfo {};
  ASSERT_EQ(::stat(QFile::encodeName(above).constData(), &aboveInfo), 0);
  const auto restoreAbove = [&] { ::chmod(QFile::encodeName(above).constData(), aboveInfo.st_mode & 07777); };
  struct Case {
    const char* name;
    bool needsRoot;
    bool forRoot;  // root's own folder is put back to its mode by its maker
    std::function<bool()> plant;  // leaves a file named like the socket where the folder's checks look
  };
  const Case kCases[] = {
      {"link to another account's folder", false, true,
       [&] { return QDir().mkpath(other) && QFile::link(other, folder); }},
      {"folder open to all", false, false,
       [&] { return QDir().mkpath(folder) && ::chmod(QFile::encodeName(folder).constData(), 0777) == 0; }},
      {"the folder above open to all", false, true,
       [&] { return QDir().mkpath(folder) && ::chmod(QFile::encodeName(above).constData(), 0777) == 0; }},
      {"folder of another account", true, true,
       [&] {
         return QDir().mkpath(folder) && ::chown(QFile::encodeName(folder).constData(), testsupport::kStrangerUid,
                                                 testsupport::kStrangerUid) == 0;
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if ((c.needsRoot && ::geteuid() != 0) || (!c.forRoot && ::geteuid() == 0)) continue;
    restoreAbove();
    QFile::remove(folder);
    QDir(folder).removeRecursively();
    QDir(other).removeRecursively();
    ASSERT_TRUE(c.plant());
    const QString planted = (QFileInfo(folder).isSymLink() ? other : folder) + "/" + name;
    {
      QFile file(planted);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("another account's file");
    }
    TInternetIdSettingsServer server(nullptr);
    server.fIpcName = ipcName;
    EXPECT_FALSE(server.startListen());
    EXPECT_TRUE(QFile::exists(planted));
  }
  restoreAbove();
  QFile::remove(folder);
  QDir(folder).removeRecursively();
  EXPECT_FALSE(TRoleLock::folder().isEmpty());
}

#ifdef SETTINGS_IPC_PEER
constexpr quint32 kOtherUid = 65534;

// The peer program's lines, run as another user.
QStringList runStranger(const QString& ipcName, const QStringList& codes) {
  QProcess peer;
  const QString id = QString::number(kOtherUid);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  peer.setProcessEnvironment(env);
  peer.start("setpriv", QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", SETTINGS_IPC_PEER, ipcName} +
                            codes);
  pumpUntil([&] { return peer.waitForFinished(10); }, 60000);
  return QString::fromUtf8(peer.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Lets another user reach the socket folder of this test's sysroot, as /tmp itself is for everyone.
bool openSocketFolderToAll() {
  const QByteArray root = QFile::encodeName(platform::sysroot());
  const QByteArray folder = QFile::encodeName(platform::sysrootPath("/tmp"));
  ::mkdir(folder.constData(), 0700);
  return ::chmod(root.constData(), 0711) == 0 && ::chmod(folder.constData(), 01777) == 0;
}

TEST_F(SettingsIpc, AnotherUserOnTheDaemonsSocketReadsStatusAndIsRefusedChanges) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a peer as another user needs root";
  ASSERT_TRUE(openSocketFolderToAll());
  listViewerSession();
  startServer(true);
  // Root sees who is connected.
  const QList<TReply> ownStatus = request(S::kMsgStatus);
  ASSERT_EQ(ownStatus.size(), 1);
  EXPECT_EQ(status(ownStatus[0])->sessions.size(), 1);
  // The server's own process serves the stranger on its channel thread while this thread keeps the loop going.
  std::atomic<bool> finished{false};
  QStringList lines;
  std::thread runner([&] {
    lines = runStranger(fServer->fIpcName, {QString::number(S::kMsgStatus), QString::number(S::kMsgNewInternetId)});
    finished = true;
  });
  pumpUntil([&] { return finished.load(); }, 90000);
  runner.join();
  ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("20 ")));
  TReply statusReply;
  statusReply.data = QByteArray::fromBase64(lines[0].section(' ', 2).toLatin1());
  auto registry = status(statusReply);
  ASSERT_EQ(registry->fInternetIdSettings.server_list.size(), 1);
  EXPECT_EQ(registry->fInternetIdSettings.server_list[0]->pin, QString());
  // Viewers' session ids, addresses and device names are not for every user.
  EXPECT_EQ(registry->sessions.size(), 0);
  EXPECT_FALSE(statusReply.data.contains("192.0.2.7"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("71 40")));
  EXPECT_EQ(lines[3], QStringLiteral("done"));
  EXPECT_EQ(storedOptions()->internet_id.internet_id, kStoredId);
}

// The next line the holder prints, while this thread keeps accepting its connections.
QString holderLine(QProcess& holder) {
  pumpUntil([&] {
    holder.waitForReadyRead(5);
    return holder.canReadLine() || holder.state() == QProcess::NotRunning;
  });
  return holder.canReadLine() ? QString::fromUtf8(holder.readLine()).trimmed() : QString();
}

// Another account opening connection after connection on the daemon's socket, each ended by a frame the transport
// refuses before reading its body: root's log gets a line for the first of an interval and counts after it, never
// a line per connection.
TEST_F(SettingsIpc, RefusedFramesFromAnotherAccountAreLoggedAsACount) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a peer as another user needs root";
  // More connections than a flood needs to show a line per connection.
  constexpr int kConnections = 510;
  // Each refusal kind may log a line at the start of every interval and one count at its end.
  constexpr qint64 kLinesPerInterval = 2;
  ASSERT_TRUE(openSocketFolderToAll());
  startServer(true);
  struct Case {
    const char* name;
    qint64 length;
  };
  const Case kCases[] = {
      {"a negative length", -1},
      {"a length past the transport's ceiling", TMsgTransportThread::kMaxFrameBodyBytes + 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const qsizetype before = techLog().count(QLatin1Char('\n'));
    QElapsedTimer timer;
    timer.start();
    QProcess stranger;
    testsupport::startAsStranger(stranger, {"frames", TIpcChannel::prepareIpcName(fServer->fIpcName),
                                            QString::number(kConnections), QString::number(c.length)});
    pumpUntil([&] { return stranger.state() == QProcess::NotRunning; }, 300000);
    EXPECT_EQ(QString::fromUtf8(stranger.readAllStandardOutput()).trimmed(),
              QStringLiteral("closed %1").arg(kConnections));
    const qsizetype lines = techLog().count(QLatin1Char('\n')) - before;
    std::cout << c.name << ": " << kConnections << " connections, " << lines << " log lines in " << timer.elapsed()
              << " ms" << std::endl;
    EXPECT_GE(lines, 1);
    EXPECT_LE(lines, kLinesPerInterval * (2 + timer.elapsed() / TMsgTransportThread::kRefusalLogIntervalMs));
  }
  // Root is served as before (on a new channel: its first one sat idle past the idle close meanwhile).
  ASSERT_NO_FATAL_FAILURE(connectClient());
  const QList<TReply> replies = request(S::kMsgStatus);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].code, S::kMsgStatus);
}

// How many of the holder's connections the server has not closed; -1 when it did not say.
int openConnections(QProcess& holder) {
  holder.write("count\n");
  const QString line = holderLine(holder);
  return line.startsWith("open ") ? line.mid(5).toInt() : -1;
}

// Another user holding connections open that never ask anything: only a few are kept, those only for a while,
// and the socket's owner is still served.
TEST_F(SettingsIpc, ConnectionsOfAnotherUserAreCappedAndClosedWhenIdle) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a peer as another user needs root";
  ASSERT_TRUE(openSocketFolderToAll());
  fIdleCloseMs = 3000;
  startServer(true);
  QProcess holder;
  testsupport::startAsStranger(holder, {"connect", TIpcChannel::prepareIpcName(fServer->fIpcName), "300", "hello"});
  const QString connected = holderLine(holder);
  ASSERT_TRUE(connected.startsWith("connected ")) << connected.toStdString();
  EXPECT_TRUE(pumpUntil([&] {
    const int count = openConnections(holder);
    return count >= 0 && count <= S::kMaxChannelsPerUid;
  })) << "more than " << S::kMaxChannelsPerUid << " connections of one user stay open";
  // Root's own channel still works beside them.
  const QList<TReply> replies = request(S::kMsgStatus);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].code, S::kMsgStatus);
  // And the ones kept are closed once they have said nothing for the idle time.
  EXPECT_TRUE(pumpUntil([&] { return openConnections(holder) == 0; }, 60000));
  holder.closeWriteChannel();
  holder.waitForFinished(20000);
}

// All users together get only so many connections: each peer here claims to be another user.
TEST_F(SettingsIpc, ConnectionsOfAllUsersAreCappedInTotal) {
  std::atomic<quint32> nextUid{1000};
  startServer(true, [&nextUid](qintptr, quint32& uid) {
    uid = nextUid.fetch_add(1);
    return true;
  });
  ASSERT_NO_FATAL_FAILURE(clientPlaced());
  QProcess holder;
  holder.start(QString::fromUtf8(STRANGER_PROGRAM),
               {"connect", TIpcChannel::prepareIpcName(fServer->fIpcName), "60", "hello"});
  ASSERT_TRUE(holderLine(holder).startsWith("connected "));
  // The fixture's own client holds one of the places.
  EXPECT_TRUE(pumpUntil([&] {
    const int count = openConnections(holder);
    return count >= 0 && count <= S::kMaxChannels - 1;
  }));
  holder.closeWriteChannel();
  holder.waitForFinished(20000);
}

// Other accounts holding every place they may take: root's and the console user's own requests still get in, and
// none of the others' places is taken from them for it.
TEST_F(SettingsIpc, RootAndTheConsoleUserFindAPlaceWhenOtherAccountsHoldTheirs) {
  constexpr quint32 kConsoleUid = 1500;
  setConsole(kConsoleUid);
  // The account of the next connection, as the test decides; -1 gives each one an account of its own.
  std::atomic<qint64> nextPeer{-1};
  std::atomic<quint32> freshUid{3000};
  startServer(true, [&](qintptr, quint32& uid) {
    const qint64 peer = nextPeer.load();
    uid = peer >= 0 ? quint32(peer) : freshUid.fetch_add(1);
    return true;
  });
  ASSERT_NO_FATAL_FAILURE(clientPlaced());
  QProcess holder;
  holder.start(QString::fromUtf8(STRANGER_PROGRAM),
               {"connect", TIpcChannel::prepareIpcName(fServer->fIpcName), "100", "hello"});
  ASSERT_TRUE(holderLine(holder).startsWith("connected "));
  // The fixture's own client is one of the other accounts.
  const int othersHold = S::kMaxChannels - S::kReservedChannels - 1;
  ASSERT_TRUE(pumpUntil([&] { return openConnections(holder) == othersHold; }));
  struct Case {
    const char* name;
    quint32 uid;
    int code;
  };
  const Case kCases[] = {
      {"root's status", 0, S::kMsgStatus},
      {"the console user's Internet-ID options", kConsoleUid, S::kMsgGetInternetIdOptions},
      {"root again beside them", 0, S::kMsgGetPanel},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    nextPeer = c.uid;
    ASSERT_NO_FATAL_FAILURE(connectClient());
    const QList<TReply> replies = request(c.code);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].code, c.code);
  }
  EXPECT_EQ(openConnections(holder), othersHold);
  holder.closeWriteChannel();
  holder.waitForFinished(20000);
}

// A peer connecting again and again past its places: the refusals are logged as counts, not a line each.
TEST_F(SettingsIpc, RefusedConnectionsAreLoggedAsACount) {
  constexpr int kConnections = 300;
  fRefusalLogIntervalMs = 2000;
  startServer(true, [](qintptr, quint32& uid) {
    uid = 4321;
    return true;
  });
  ASSERT_NO_FATAL_FAILURE(clientPlaced());
  QProcess holder;
  holder.start(QString::fromUtf8(STRANGER_PROGRAM), {"connect", TIpcChannel::prepareIpcName(fServer->fIpcName),
                                                     QString::number(kConnections), "hello"});
  ASSERT_TRUE(holderLine(holder).startsWith("connected "));
  // The fixture's client holds one of the account's places.
  const int refused = kConnections - (S::kMaxChannelsPerUid - 1);
  const QRegularExpression line(QStringLiteral("refused (\\d+) connection\\(s\\)"));
  int lines = 0;
  auto counted = [&] {
    int total = 0;
    lines = 0;
    for (auto match = line.globalMatch(techLog()); match.hasNext(); ++lines) total += match.next().captured(1).toInt();
    return total;
  };
  // The last count comes once its interval is over, with no connection after it.
  EXPECT_TRUE(pumpUntil([&] { return counted() == refused; })) << counted();
  EXPECT_LE(lines, refused / 10) << "a line for each refusal, or nearly";
  EXPECT_EQ(openConnections(holder), S::kMaxChannelsPerUid - 1);
  holder.closeWriteChannel();
  holder.waitForFinished(20000);
}

// Another account flooding the daemon's socket with requests it may not make (changes, session-agent
// announcements) and with the settings window's closing note: each is refused or answered as before, and root's
// log gets a line for the first of an interval and a count for the rest, not a line each.
TEST_F(SettingsIpc, AFloodOfRequestsAnotherAccountMayNotMakeIsLoggedAsACount) {
  constexpr int kEach = 400;
  // Sent in batches, each waiting for its answers: a closing note reads the options file.
  constexpr int kBatch = 50;
  fRefusalLogIntervalMs = 2000;
  startServer(true, [](qintptr, quint32& uid) {
    uid = 4321;
    return true;
  });
  const qsizetype linesBefore = techLog().count('\n');
  QElapsedTimer flooding;
  flooding.start();
  TMyMessage turnOn;
  turnOn.code = S::kMsgTurnOn;
  TMyMessage announcement;
  announcement.code = S::kMsgSessionAgentReady;
  TMyMessage closing;
  closing.code = S::kMsgGetInternetIdOptions;
  closing.int_param = 1;
  // Every change refused in words, every closing note answered, no announcement answered.
  int refusedChanges = 0;
  int closingAnswers = 0;
  for (int sent = 0; sent < kEach; sent += kBatch) {
    QList<TMyMessage*> flood;
    for (int i = 0; i < kBatch; ++i) flood << &turnOn << &announcement << &closing;
    for (const TReply& reply : exchange(flood)) {
      if (reply.code == S::kMsgFailed && reply.intParam == S::kMsgTurnOn) ++refusedChanges;
      if (reply.code == S::kMsgGetInternetIdOptions && reply.intParam == 1) ++closingAnswers;
    }
  }
  EXPECT_EQ(refusedChanges, kEach);
  EXPECT_EQ(closingAnswers, kEach);
  {
    QMutexLocker locker(&fMutex);
    EXPECT_TRUE(fAgentsReady.isEmpty());
  }

  // Each line stands for itself and the count it carries; the last count comes once its interval is over.
  auto counted = [&](const QStringList& singles, const QString& more, int& lines) {
    const QRegularExpression before(QStringLiteral("and (\\d+) more before it"));
    const QRegularExpression after(more);
    int total = 0;
    lines = 0;
    for (const QString& line : techLog().split('\n')) {
      const bool single = std::any_of(singles.begin(), singles.end(), [&](const QString& s) { return line.contains(s); });
      if (single) {
        ++lines;
        const QRegularExpressionMatch match = before.match(line);
        total += 1 + (match.hasMatch() ? match.captured(1).toInt() : 0);
      } else if (const QRegularExpressionMatch match = after.match(line); match.hasMatch()) {
        ++lines;
        total += match.captured(1).toInt();
      }
    }
    return total;
  };
  int requestLines = 0;
  int closingLines = 0;
  EXPECT_TRUE(pumpUntil([&] {
    const int requests =
        counted({QStringLiteral("request 50 from uid 4321 refused: the peer may not change options"),
                 QStringLiteral("session-agent announcement (160) from uid 4321 ignored")},
                QStringLiteral("refused (\\d+) more request\\(s\\) the peer may not make"), requestLines);
    const int notes = counted({QStringLiteral("GetInternetIdOptions(close) from settings dialog")},
                              QStringLiteral("GetInternetIdOptions\\(close\\) (\\d+) more time"), closingLines);
    return requests == 2 * kEach && notes == kEach;
  })) << techLog().right(2000).toStdString();
  // At most a line and a count per interval while the flood lasted, however many requests it made.
  const qint64 intervals = flooding.elapsed() / fRefusalLogIntervalMs + 2;
  EXPECT_LE(requestLines, 2 * intervals);
  EXPECT_LE(closingLines, 2 * intervals);
  EXPECT_LE(techLog().count('\n') - linesBefore, 4 * intervals);
  // Which, for this flood, is far below a line each.
  EXPECT_LT(requestLines + closingLines, kEach / 10);
}

// Another account announcing a session agent with megabytes of text: nothing announced, one short log line.
TEST_F(SettingsIpc, AnotherUsersSessionAgentAnnouncementsAreDropped) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a peer as another user needs root";
  ASSERT_TRUE(openSocketFolderToAll());
  startServer(true);
  std::atomic<bool> finished{false};
  QStringList lines;
  std::thread runner([&] {
    const QString announcement = QStringLiteral("%1:1000000").arg(S::kMsgSessionAgentReady);
    lines = runStranger(fServer->fIpcName, {announcement, announcement, announcement});
    finished = true;
  });
  pumpUntil([&] { return finished.load(); }, 90000);
  runner.join();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.last(), QStringLiteral("done"));
  {
    QMutexLocker locker(&fMutex);
    EXPECT_TRUE(fAgentsReady.isEmpty());
  }
  const QString log = techLog();
  EXPECT_EQ(log.count(QStringLiteral("session-agent announcement (160) from uid %1 ignored").arg(kOtherUid)), 1);
  for (const QString& line : log.split('\n')) EXPECT_LT(line.size(), 1000);
}

TEST_F(SettingsIpc, AnotherUserIsRefusedOnAPerUserSocket) {
  if (::geteuid() != 0) GTEST_SKIP() << "running a peer as another user needs root";
  ASSERT_TRUE(openSocketFolderToAll());
  startServer(false);
  // Reachable by every user on the file system: only the credentials check stands in the way.
  ASSERT_TRUE(QFile::setPermissions(TIpcChannel::prepareIpcName(fServer->fIpcName),
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
  std::atomic<bool> finished{false};
  QStringList lines;
  std::thread runner([&] {
    lines = runStranger(fServer->fIpcName, {QString::number(S::kMsgStatus)});
    finished = true;
  });
  pumpUntil([&] { return finished.load(); }, 90000);
  runner.join();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_NE(lines.last(), QStringLiteral("done"));
  EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^20 "))).size(), 0);
}
#endif

}  // namespace

// A peer that speaks the framed conversation with bytes of its own: the handshake word, then frames as given.
class TRawSettingsPeer {
 public:
  explicit TRawSettingsPeer(const QString& ipcName) {
    fSocket.connectToServer(TIpcChannel::prepareIpcName(ipcName));
    fConnected = fSocket.waitForConnected(kWaitMs) && write(QByteArray("\0\0\0\1", 4)) && readExactly(4);
  }
  bool connected() const { return fConnected; }
  bool write(const QByteArray& bytes) {
    fSocket.write(bytes);
    while (fSocket.bytesToWrite() > 0) {
      if (!fSocket.waitForBytesWritten(kWaitMs)) return false;
    }
    return true;
  }
  // A frame of one record whose payload is `payload`, compressed as our own processes send it.
  bool sendRecord(int code, QByteArray payload) {
    QByteArray records;
    TMsgTransportThread::writeMessage(code, &payload, records);
    QByteArray body;
    if (!TMyZLibCompressor::gzipCompress(records, body)) return false;
    return write(TMsgTransportThread::encodeFrameHeader(body.size()) + body);
  }
  // Writes `bytes`; false when the server took none of them for `stallMs`, or the connection ended.
  bool writeUnlessStalled(const QByteArray& bytes, int stallMs) {
    fSocket.write(bytes);
    while (fSocket.bytesToWrite() > 0) {
      if (!fSocket.waitForBytesWritten(stallMs)) return false;
    }
    return true;
  }
  // How much of the `handed` bytes given to write the server has read: less what waits here and in the system's
  // socket buffers.
  qint64 takenByServer(qint64 handed) {
    int unsent = 0;
    if (::ioctl(int(fSocket.socketDescriptor()), SIOCOUTQ, &unsent) != 0) return -1;
    return handed - fSocket.bytesToWrite() - unsent;
  }
  // Writes zero bytes in pieces until the server closes the connection or `limit` bytes went: how many it took.
  qint64 writeUntilClosed(qint64 limit) {
    const QByteArray piece(64 * 1024, '\0');
    qint64 written = 0;
    while (written < limit && fSocket.state() == QLocalSocket::ConnectedState && write(piece)) {
      written += piece.size();
      fSocket.readAll();
    }
    return written;
  }
  // True once the server has closed the connection (keep-alives are read and dropped meanwhile).
  bool closedByServer() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kWaitMs) {
      if (fSocket.state() != QLocalSocket::ConnectedState) return true;
      fSocket.waitForReadyRead(100);
      fSocket.readAll();
    }
    return false;
  }

 private:
  bool readExactly(qint64 n) {
    while (fSocket.bytesAvailable() < n) {
      if (!fSocket.waitForReadyRead(kWaitMs)) return false;
    }
    fSocket.read(n);
    return true;
  }

  QLocalSocket fSocket;
  bool fConnected = false;
};

// Runs `peer` on a thread of its own while this thread serves the server's events (it accepts connections here).
bool withRawPeer(const QString& ipcName, const std::function<bool(TRawSettingsPeer&)>& peer) {
  std::atomic<bool> done{false};
  bool ok = false;
  std::thread runner([&] {
    TRawSettingsPeer raw(ipcName);
    ok = raw.connected() && peer(raw);
    done = true;
  });
  pumpUntil([&] { return done.load(); }, 2 * kWaitMs);
  runner.join();
  return ok;
}

TEST_F(SettingsIpc, SmallFrameInflatingPastTheRequestCapEndsOnlyThatConnection) {
  startServer(true, [](qintptr, quint32& uid) {
    uid = 4321;  // a user without rights: the frame is read before any rights are looked at
    return true;
  });
  // About 3 KiB on the wire for a 3 MiB request of empty elements, which used to become a tree of some 200 MiB.
  const QByteArray flood =
      "<kvor_message><code>20</code>" + QByteArray("<a/>").repeated(3 << 18) + "</kvor_message>";
  EXPECT_TRUE(withRawPeer(fServer->fIpcName, [&](TRawSettingsPeer& peer) {
    return peer.sendRecord(S::kMsgStatus, flood) && peer.closedByServer();
  }));
  // Everyone else is served as before.
  const QList<TReply> replies = request(S::kMsgStatus);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].code, S::kMsgStatus);
}

// Another account sending request after request whose document is past a request's bounds (nested too deep): none
// is built into a tree, and root's log gets a line for the first of an interval and a count for the rest.
TEST_F(SettingsIpc, RequestsPastTheirBoundsFromAnotherAccountAreLoggedAsACount) {
  constexpr int kRequests = 300;
  fRefusalLogIntervalMs = 2000;
  startServer(true, [](qintptr, quint32& uid) {
    uid = 4321;
    return true;
  });
  QElapsedTimer flooding;
  flooding.start();
  const QByteArray deep = "<kvor_message><code>130</code><int_param>1</int_param>" +
                          QByteArray("<a>").repeated(kMaxXmlDepth + 1) + QByteArray("</a>").repeated(kMaxXmlDepth + 1) +
                          "</kvor_message>";
  const QString tooDeep = QString::fromLatin1(xmlShapeText(TXmlShape::TooDeep));
  const QRegularExpression single(
      QRegularExpression::escape(QStringLiteral("request 130 from uid 4321 not read: its document ") + tooDeep));
  const QRegularExpression before(QStringLiteral("and (\\d+) more before it"));
  const QRegularExpression more(QStringLiteral("refused (\\d+) more request\\(s\\) the peer may not make"));
  int lines = 0;
  auto counted = [&] {
    int total = 0;
    lines = 0;
    for (const QString& line : techLog().split('\n')) {
      if (single.match(line).hasMatch()) {
        ++lines;
        const QRegularExpressionMatch match = before.match(line);
        total += 1 + (match.hasMatch() ? match.captured(1).toInt() : 0);
      } else if (const QRegularExpressionMatch match = more.match(line); match.hasMatch()) {
        ++lines;
        total += match.captured(1).toInt();
      }
    }
    return total;
  };
  // The peer stays until every request has been dealt with: what it leaves unread goes with its connection.
  EXPECT_TRUE(withRawPeer(fServer->fIpcName, [&](TRawSettingsPeer& peer) {
    for (int i = 0; i < kRequests; ++i) {
      if (!peer.sendRecord(S::kMsgGetInternetIdOptions, deep)) return false;
    }
    return testsupport::eventually([&] { return counted() == kRequests; });
  })) << counted();
  EXPECT_LE(lines, 2 * (flooding.elapsed() / fRefusalLogIntervalMs + 2));
  EXPECT_FALSE(techLog().contains(QStringLiteral("document %1, refused").arg(tooDeep)));
  // The account's closing note that does fit is still read and answered as before.
  ASSERT_NO_FATAL_FAILURE(connectClient());
  const QList<TReply> replies = request(S::kMsgGetInternetIdOptions, 1);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].intParam, 1);
}

TEST_F(SettingsIpc, AFrameAnnouncedOverTheRequestCapEndsThatConnectionBeforeItsBody) {
  startServer(true, [](qintptr, quint32& uid) {
    uid = 4321;  // a user without rights: the length is read before any rights are looked at
    return true;
  });
  // The transport's ceiling announced; the body follows until the server closes. It used to read all 100 MiB of
  // it first, eight such connections costing the daemon 800 MiB.
  const qint64 kAnnounced = TMsgTransportThread::kMaxFrameBodyBytes;
  // The local socket reads ahead up to its 8 MiB bound whatever the transport wants; well past that (and the
  // kernel's buffers) only a reader of the body takes more.
  const qint64 kLimit = qint64(32) << 20;
  qint64 taken = -1;
  EXPECT_TRUE(withRawPeer(fServer->fIpcName, [&](TRawSettingsPeer& peer) {
    if (!peer.write(TMsgTransportThread::encodeFrameHeader(kAnnounced))) return false;
    taken = peer.writeUntilClosed(kLimit);
    return peer.closedByServer();
  }));
  EXPECT_LT(taken, kLimit);
  auto refusalLogged = [] {
    QDir folder(testsupport::sysroot() + "/log/");
    for (const QString& name : folder.entryList(QDir::Files)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly) && file.readAll().contains("Framed transport: refused a frame of 104857600"))
        return true;
    }
    return false;
  };
  EXPECT_TRUE(testsupport::eventually(refusalLogged));
  // A request of about the cap's size, incompressible, is still served.
  QByteArray large(int(S::kMaxSettingsFrameBytes / 2), Qt::Uninitialized);
  for (qsizetype i = 0; i < large.size(); ++i) large[i] = char((i * 2654435761u) >> 13);
  const QList<TReply> replies = request(S::kMsgStatus, 0, large);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].code, S::kMsgStatus);
}

TEST_F(SettingsIpc, RequestOfManyElementsWithinTheFrameCapIsNotBuiltIntoATree) {
  startServer(true);
  // A request made of 1.5 MiB of empty elements: read like a request whose record does not parse, with a
  // technical-log line, and the server goes on serving.
  const QByteArray flood =
      "<kvor_message><code>20</code>" + QByteArray("<a/>").repeated(3 << 17) + "</kvor_message>";
  auto refusalLogged = [] {
    QDir folder(testsupport::sysroot() + "/log/");
    for (const QString& name : folder.entryList(QDir::Files)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly) && file.readAll().contains("kvor_message document too many nodes, refused"))
        return true;
    }
    return false;
  };
  // The peer stays connected until the server has read its request.
  EXPECT_TRUE(withRawPeer(fServer->fIpcName, [&](TRawSettingsPeer& peer) {
    return peer.sendRecord(S::kMsgStatus, flood) && testsupport::eventually(refusalLogged);
  }));
  const QList<TReply> replies = request(S::kMsgStatus);
  ASSERT_EQ(replies.size(), 1);
}

// A peer whose requests come faster than they are handled (here the first is held in its handler) waits in its own
// writes once about one request's worth is waiting: eight such connections used to make the daemon hold 48 MiB
// each.
TEST_F(SettingsIpc, AFloodOfLargeRequestsWaitsInThePeersOwnWrites) {
  // Twice what one connection's queue used to hold.
  constexpr qint64 kFloodBytes = qint64(96) << 20;
  // What one connection may make the server hold: up to two requests waiting (reading stops once one request's
  // worth waits), the local socket's unread bytes (at most one frame and its read-ahead), and room to spare. A
  // read buffer sized for screen frames would take all of this alone.
  constexpr qint64 kMaxTakenBytes = 4 * S::kMaxSettingsFrameBytes;
  // The server took nothing for this long: it has stopped reading, or the flood is over.
  constexpr int kStallMs = 3000;
  startServer(true);  // this process may announce a session agent
  std::atomic<bool> holding{true};
  QSemaphore held, release;
  QObject::connect(fServer.get(), &S::sessionAgentReady, fServer.get(),
                   [&](QString) {
                     if (!holding.load()) return;
                     held.release();
                     release.acquire();
                   },
                   Qt::DirectConnection);
  // Incompressible, so what the server takes on the wire is what it holds.
  QList<quint32> noise(int(S::kMaxSettingsFrameBytes * 3 / 16));
  QRandomGenerator::global()->fillRange(noise.data(), noise.size());
  QByteArray text(reinterpret_cast<const char*>(noise.constData()), noise.size() * qsizetype(sizeof(quint32)));
  TMyMessage announcement;
  announcement.code = S::kMsgSessionAgentReady;
  announcement.string_param = QStringLiteral("console");
  QByteArray first;
  ASSERT_TRUE(announcement.serialize(first));
  QByteArray records;
  TMsgTransportThread::writeMessage(S::kMsgSessionAgentReady, &text, records);
  QByteArray body;
  ASSERT_TRUE(TMyZLibCompressor::gzipCompress(records, body));
  const QByteArray frame = TMsgTransportThread::encodeFrameHeader(body.size()) + body;
  qint64 taken = -1;
  EXPECT_TRUE(withRawPeer(fServer->fIpcName, [&](TRawSettingsPeer& peer) {
    if (!peer.sendRecord(S::kMsgSessionAgentReady, first)) return false;
    if (!testsupport::eventually([&] { return held.available() > 0; })) return false;
    qint64 handed = 0;
    while (handed < kFloodBytes) {
      handed += frame.size();
      const bool more = peer.writeUnlessStalled(frame, kStallMs);
      taken = std::max(taken, peer.takenByServer(handed));
      if (!more) break;
    }
    return true;
  }));
  holding = false;
  release.release();
  EXPECT_GE(taken, 0);
  EXPECT_LT(taken, kMaxTakenBytes) << "bytes the server read and holds: " << taken;
  // The connection's requests are handled once the first is done, and others are served meanwhile as ever.
  const QList<TReply> replies = request(S::kMsgStatus);
  ASSERT_EQ(replies.size(), 1);
}

// An announcement from a peer that may not make one is dropped without being read: its text costs nothing.
TEST_F(SettingsIpc, AnAnnouncementAPeerMayNotMakeIsNotRead) {
  startServer(true, [](qintptr, quint32& uid) {
    uid = 4321;
    return true;
  });
  // Far more elements than a request may hold: reading it would log the refusal of its tree.
  const QByteArray flood =
      "<kvor_message><code>160</code>" + QByteArray("<a/>").repeated(3 << 17) + "</kvor_message>";
  auto logged = [](const char* text) {
    QDir folder(testsupport::sysroot() + "/log/");
    for (const QString& name : folder.entryList(QDir::Files)) {
      QFile file(folder.filePath(name));
      if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) return true;
    }
    return false;
  };
  EXPECT_TRUE(withRawPeer(fServer->fIpcName, [&](TRawSettingsPeer& peer) {
    return peer.sendRecord(S::kMsgSessionAgentReady, flood) &&
           testsupport::eventually([&] { return logged("session-agent announcement (160) from uid 4321 ignored"); });
  }));
  EXPECT_FALSE(logged("kvor_message document too many nodes"));
}
