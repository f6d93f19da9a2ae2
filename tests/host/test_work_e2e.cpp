// The real kelvane-host in its work role on a private Xvfb, driven over its local socket the way the host
// service drives it: raw big-endian words on a Unix-domain connection, one request per connection.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <utility>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>
#include <QtEndian>

#include <cerrno>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "foundation/version.h"
#include "host/host_opt.h"
#include "host/rsp_config_msg.h"
#include "platform/sysroot.h"
#include "tests/common/console_user.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"
#include "tests/host/host_test_support.h"
#include "transport/app_instance.h"
#include "tests/viewer/local_client.h"
#include "transport/ipc_channel.h"

namespace {

using testsupport::kHaveHost;
using testsupport::kHostExe;

constexpr int kStartWaitMs = 30000;

using viewer::TLocalClient;

class WorkEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
    testsupport::startXvfbForTest(fXvfb, QStringLiteral("1440x900x24"));
    if (HasFatalFailure() || IsSkipped()) return;

    // With an options file the work role writes its technical log.
    THostOpt options(hosttest::globalFolder() + THostOpt::OptionsFileName);
    ASSERT_TRUE(options.save(true));
  }

  void TearDown() override {
    for (auto& process : fWorks) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished();
      }
    }
    releaseHostMutex();
    fXvfb.stop();
  }

  // Plays the host service for the work process's instance control.
  void holdHostMutex() {
    fHostMutex = std::make_unique<TAppInstanceThread>(
        TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent),
        TAppInstanceThread::kMarker);
    fHostMutex->start();
  }
  void releaseHostMutex() {
    if (!fHostMutex) return;
    fHostMutex->requestInterruption();
    fHostMutex->wait();
    fHostMutex.reset();
  }

  // Starts a work process with a fresh IPC id and waits until its socket answers.
  // `tunables`: the allocator settings it is started with; none when null.
  // `as`: the account it runs as, as the daemon starts it in the console user's session; this test's own when null.
  QProcess* startWork(int captureResMode, const QString& scale = QString(), const char* tunables = nullptr,
                      const testsupport::TConsoleUser* as = nullptr) {
    fId = QUuid::createUuid().toString(QUuid::Id128);
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = testsupport::hostEnvironmentOn(fXvfb.display());
    if (as) {
      const QProcessEnvironment user = as->environment();
      for (const QString& name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "USER", "LOGNAME"}) {
        env.insert(name, user.value(name));
      }
      process->setChildProcessModifier(as->becomeUser());
      fSocketOwner = as->uid;
    }
    if (!scale.isEmpty()) env.insert("QT_SCALE_FACTOR", scale);
    env.remove("GLIBC_TUNABLES");
    if (tunables) env.insert("GLIBC_TUNABLES", QString::fromLatin1(tunables));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(kHostExe, {"-work", "-ipc", fId, "-capture-res", QString::number(captureResMode)});
    EXPECT_TRUE(process->waitForStarted());
    QProcess* started = process.get();
    fWorks.push_back(std::move(process));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kStartWaitMs && started->state() != QProcess::NotRunning) {
      TLocalClient probe;
      if (probe.connectTo(socketPath())) return started;
      started->waitForFinished(100);
    }
    ADD_FAILURE() << "the work process did not listen";
    return started;
  }

  QString socketPath() const { return TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_") + fId, fSocketOwner); }

  bool open(TLocalClient& client, qint32 kind) { return client.connectTo(socketPath()) && client.writeInt(kind); }

  // Request 5: the screen size the work process reports.
  bool screenSize(unsigned& width, unsigned& height) {
    TLocalClient client;
    qint32 size = 0;
    QByteArray document;
    if (!open(client, 5) || !client.readInt(size) || size <= 0 || !client.read(size, document)) return false;
    client.writeInt(0);
    QDomDocument doc;
    if (!doc.setContent(document) || doc.documentElement().tagName() != QStringLiteral("rsp_config_msg")) return false;
    width = doc.elementsByTagName(QStringLiteral("screen_width")).at(0).toElement().text().toUInt();
    height = doc.elementsByTagName(QStringLiteral("screen_height")).at(0).toElement().text().toUInt();
    return true;
  }

  // Request 9: the reply 0, then the process ends with status 0.
  void exitWork(QProcess* process) {
    TLocalClient client;
    qint32 reply = -1;
    ASSERT_TRUE(open(client, 9));
    ASSERT_TRUE(client.readInt(reply));
    EXPECT_EQ(reply, 0);
    client.close();
    ASSERT_TRUE(process->waitForFinished(kStartWaitMs));
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
  }

  QString techLog() { return hosttest::readLog(hosttest::globalFolder() + "log", QStringLiteral("tech")); }
  QStringList windowTitles() const { return testsupport::windowTitles(fXvfb.display()); }

  // The next record of kind `wanted` from a screen request: keep-alives are skipped, other records (frames,
  // display lists, messages) are acknowledged and counted in `others`. False on a read failure or after
  // kMaxSkippedRecords other records.
  bool nextScreenRecord(TLocalClient& screen, qint32 wanted, QByteArray& body, int* keepAlives = nullptr,
                        QList<qint32>* others = nullptr) {
    constexpr int kMaxSkippedRecords = 400;  // a stuck stream, not a timing
    for (int skipped = 0; skipped < kMaxSkippedRecords; ++skipped) {
      qint32 kind = -1;
      if (!screen.readInt(kind)) return false;
      if (kind == 0) {
        if (keepAlives) ++*keepAlives;
        if (wanted == 0) return true;
        continue;
      }
      qint32 size = 0;
      body.clear();
      if (!screen.readInt(size) || size < 0 || !screen.read(size, body) || !screen.writeInt(0)) return false;
      if (kind == wanted) return true;
      if (others) others->append(kind);
    }
    return false;
  }

  testsupport::TXvfbServer fXvfb;
  QString fId;
  std::vector<std::unique_ptr<QProcess>> fWorks;
  qint64 fSocketOwner = -1;  // the uid whose socket folder the work process listens in; -1: this test's
  std::unique_ptr<TAppInstanceThread> fHostMutex;
};

}  // namespace

TEST_F(WorkEndToEnd, ScreenSizeByCaptureResolutionMode) {
  holdHostMutex();
  struct Case {
    int mode;
    QString scale;
    unsigned width;
    unsigned height;
  };
  // A scale factor of 2 halves the logical screen and doubles the pixel ratio.
  const Case cases[] = {{0, {}, 1440, 900}, {2, {}, 1440, 900}, {0, "2", 1440, 900}, {2, "2", 720, 450}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " scale " << c.scale.toStdString());
    QProcess* work = startWork(c.mode, c.scale);
    unsigned width = 0;
    unsigned height = 0;
    ASSERT_TRUE(screenSize(width, height));
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    exitWork(work);
  }
}

// The work process starts itself once more with the allocator asking for huge pages (a fresh codec is set up several
// times faster), once only; it keeps its process id, so its supervisor still sees it, and a choice it was started
// with stands. (glibc keeps only the first setting in the variable once it has read it, so only that is seen.)
TEST_F(WorkEndToEnd, RunsWithHugePagesAskedOfTheAllocator) {
  holdHostMutex();
  struct Case {
    const char* name;
    const char* given;
    bool restarted;
    const char* seen;
  };
  const Case cases[] = {
      {"none given", nullptr, true, "glibc.malloc.hugetlb=1"},
      {"another setting given", "glibc.malloc.arena_max=4", true, "glibc.malloc.hugetlb=1"},
      {"the starter's own choice", "glibc.malloc.hugetlb=0", false, "glibc.malloc.hugetlb=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QProcess* work = startWork(0, QString(), c.given);
    unsigned width = 0;
    unsigned height = 0;
    EXPECT_TRUE(screenSize(width, height));
    QFile environ(QStringLiteral("/proc/%1/environ").arg(work->processId()));
    ASSERT_TRUE(environ.open(QIODevice::ReadOnly));
    QByteArray tunables;
    bool restarted = false;
    for (const QByteArray& entry : environ.readAll().split('\0')) {
      if (entry.startsWith("GLIBC_TUNABLES=")) tunables = entry.mid(int(sizeof("GLIBC_TUNABLES=")) - 1);
      restarted = restarted || entry == "KELVANE_WORK_HUGE_PAGES=1";
    }
    EXPECT_EQ(restarted, c.restarted);
    EXPECT_EQ(tunables.toStdString(), c.seen);
    exitWork(work);
  }
}

TEST_F(WorkEndToEnd, PowerTextAndUnknownRequests) {
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/xset"));
  holdHostMutex();
  QProcess* work = startWork(0);
  // The reply says whether the action was carried out: 1 done, 2 not (the lock's tool is missing, 8 is no action).
  const std::pair<qint32, qint32> kReplies[] = {{6, 1}, {7, 1}, {3, 2}, {8, 2}};
  for (const auto& [action, expected] : kReplies) {
    TLocalClient client;
    qint32 reply = 0;
    ASSERT_TRUE(open(client, 11));
    ASSERT_TRUE(client.writeInt(action) && client.writeInt(5));
    ASSERT_TRUE(client.readInt(reply));
    EXPECT_EQ(reply, expected) << "action " << action;
  }
  // The lock found neither the login library nor logind's tool: ignored, but logged.
  EXPECT_EQ(hosttest::recordedToolCalls(), (QStringList{"/usr/bin/xset|dpms|force|off", "/usr/bin/xset|dpms|force|on"}));
  EXPECT_TRUE(testsupport::eventually(
      [&] { return techLog().contains(QStringLiteral("TPowerControl::applyAction: /usr/bin/loginctl failed (-1)")); }));
  {
    // A parameter that never comes: nothing is applied and nothing answered.
    TLocalClient client;
    ASSERT_TRUE(open(client, 11));
    ASSERT_TRUE(client.writeInt(4));
    client.shutdownWrite();
    EXPECT_TRUE(client.closedSilently());
  }
  // Each message is answered with its window's id (positive, one per window), by which the host service later
  // asks which windows are still open.
  qint32 firstWindow = 0;
  {
    TLocalClient client;
    ASSERT_TRUE(open(client, 12));
    ASSERT_TRUE(client.writeBlob(QString::fromUtf8("héllo").toUtf8()) && client.writeBlob("bob"));
    ASSERT_TRUE(client.readInt(firstWindow));
    EXPECT_GT(firstWindow, 0);
  }
  {
    TLocalClient client;
    qint32 reply = 0;
    ASSERT_TRUE(open(client, 12));
    ASSERT_TRUE(client.writeInt(0) && client.writeInt(0));
    ASSERT_TRUE(client.readInt(reply));
    EXPECT_GT(reply, 0);
    EXPECT_NE(reply, firstWindow);
  }
  // Both windows are open on the work process's display.
  EXPECT_TRUE(testsupport::eventually([&] { return windowTitles().contains(QStringLiteral("Message from bob")); }))
      << windowTitles().join('|').toStdString();
  EXPECT_TRUE(testsupport::eventually([&] { return windowTitles().contains(QStringLiteral("Message from ")); }));
  for (const QByteArray& bad : {hosttest::be32(-1), hosttest::be32((16 << 20) + 1),
                                hosttest::be32(2) + QByteArray("hi") + hosttest::be32(-7)}) {
    TLocalClient client;
    ASSERT_TRUE(open(client, 12));
    ASSERT_TRUE(client.write(bad));
    EXPECT_TRUE(client.closedSilently());
  }
  for (const char* refused : {"text of -1 bytes", "text of 16777217 bytes", "sender of -7 bytes"}) {
    const QString line = QStringLiteral("processIpcTextMessage: %1 refused").arg(QLatin1String(refused));
    EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(line); })) << refused;
  }
  for (qint32 kind : {0, 1, 2, 6, 7, 14, -1}) {
    SCOPED_TRACE(kind);
    TLocalClient client;
    ASSERT_TRUE(open(client, kind));
    EXPECT_TRUE(client.closedSilently());
  }
  {
    // Less than a request kind.
    TLocalClient client;
    ASSERT_TRUE(client.connectTo(socketPath()));
    ASSERT_TRUE(client.write(QByteArray("\0\0", 2)));
    client.shutdownWrite();
    EXPECT_TRUE(client.closedSilently());
  }
  // Every refused request left the process serving.
  unsigned width = 0;
  unsigned height = 0;
  EXPECT_TRUE(screenSize(width, height));
  exitWork(work);
}

TEST_F(WorkEndToEnd, PowerActionsFromAnotherUserAreRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to play another user";
  ASSERT_TRUE(hosttest::installRecordingTool("/usr/bin/systemctl"));
  holdHostMutex();
  QProcess* work = startWork(0);
  const QByteArray path = socketPath().toLocal8Bit();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Another user's process: it must not get as far as a reply.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) _exit(0);
    const unsigned char request[12] = {0, 0, 0, 11, 0, 0, 0, 1, 0, 0, 0, 0};
    if (::send(fd, request, sizeof(request), MSG_NOSIGNAL) != ssize_t(sizeof(request))) _exit(0);
    pollfd p{fd, POLLIN, 0};
    unsigned char reply[4];
    if (::poll(&p, 1, 10000) > 0 && ::recv(fd, reply, sizeof(reply), 0) > 0) _exit(1);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "another user's power request was answered";
  EXPECT_TRUE(hosttest::recordedToolCalls().isEmpty());
  exitWork(work);
}

// The daemon starts work processes as the console user, who may not write root's logs: their lines go to the log
// folder in that user's own application-data folder.
TEST_F(WorkEndToEnd, WorkProcessOfTheConsoleUserLogsInThatUsersFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to play the console user";
  testsupport::TConsoleUser user;
  ASSERT_FALSE(user.name.isEmpty());
  // As installed: the machine-wide options folder is open to all (the file in it is root's alone).
  ASSERT_TRUE(testsupport::openSysrootFolderToAll(hosttest::globalFolder().mid(testsupport::sysroot().size()), 0755));
  ASSERT_TRUE(user.settle());
  holdHostMutex();
  QProcess* work = startWork(0, QString(), nullptr, &user);
  {
    TLocalClient client;
    ASSERT_TRUE(open(client, 12));
    ASSERT_TRUE(client.write(hosttest::be32(-1)));
    EXPECT_TRUE(client.closedSilently());
  }
  const QString userLogFolder = user.home + "/share/" + GlobalConst::AppNameHost + "/log";
  const QString line = QStringLiteral("processIpcTextMessage: text of -1 bytes refused");
  EXPECT_TRUE(testsupport::eventually([&] { return hosttest::readLog(userLogFolder, "tech").contains(line); }));
  EXPECT_FALSE(techLog().contains(line));
  exitWork(work);
}

TEST_F(WorkEndToEnd, QuitsAfterThreeMissedInstanceChecks) {
  holdHostMutex();
  QProcess* work = startWork(0);
  // Well past three checks while the host service is there.
  EXPECT_FALSE(work->waitForFinished(3 * 2000 + 2000));
  unsigned width = 0;
  unsigned height = 0;
  EXPECT_TRUE(screenSize(width, height));
  releaseHostMutex();
  ASSERT_TRUE(work->waitForFinished(60000));
  EXPECT_EQ(work->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(work->exitCode(), 0);
}

TEST_F(WorkEndToEnd, ScreenRequestSendsTheXServersScreenAndTakesInput) {
  holdHostMutex();
  QProcess* work = startWork(0);
  QByteArray config;
  base::TXmlRspConfigMsg configRecord;
  configRecord.pixel_format = 32;
  configRecord.serialize(config);
  QByteArray version;
  TVersion versionRecord;
  versionRecord.version = 70884;
  versionRecord.serialize(version);
  TLocalClient screen;
  ASSERT_TRUE(open(screen, 3));
  ASSERT_TRUE(screen.writeInt(1234) && screen.writeBlob(config) && screen.writeBlob(version) && screen.writeInt(1) &&
              screen.writeInt(1) && screen.writeInt(0));
  // The display list of the private X server, then its whole screen as bitmap records.
  QByteArray body;
  ASSERT_TRUE(nextScreenRecord(screen, 4, body)) << techLog().toStdString();
  QDomDocument list;
  ASSERT_TRUE(list.setContent(body));
  ASSERT_EQ(list.elementsByTagName(QStringLiteral("monitor_info")).size(), 1);
  EXPECT_EQ(list.elementsByTagName(QStringLiteral("rc_monitor_right")).at(0).toElement().text(), "1440");
  EXPECT_EQ(list.elementsByTagName(QStringLiteral("rc_monitor_bottom")).at(0).toElement().text(), "900");
  ASSERT_TRUE(nextScreenRecord(screen, 1, body));
  ASSERT_GE(body.size(), 36);
  EXPECT_EQ(body[34], char(0));  // a bitmap record
  EXPECT_EQ(qFromLittleEndian<qint16>(body.constData() + 24), 1440);
  EXPECT_EQ(qFromLittleEndian<qint16>(body.constData() + 26), 900);
  TLocalClient input;
  qint32 word = -1;
  ASSERT_TRUE(open(input, 4) && input.writeInt(1234));
  ASSERT_TRUE(input.writeInt(1) && input.writeBlob(QByteArray(20, '\x01')));
  ASSERT_TRUE(input.readInt(word));
  EXPECT_EQ(word, 20);
  ASSERT_TRUE(input.writeInt(7));
  ASSERT_TRUE(input.readInt(word));
  EXPECT_EQ(word, 7);
  screen.close();
  input.close();
  unsigned width = 0;
  unsigned height = 0;
  EXPECT_TRUE(screenSize(width, height));
  exitWork(work);
}

TEST_F(WorkEndToEnd, AClipboardChangeReachesScreenSessionsThatWantIt) {
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty()) GTEST_SKIP() << "xclip is not installed";
  holdHostMutex();
  QProcess* work = startWork(0);
  QByteArray config;
  base::TXmlRspConfigMsg configRecord;
  configRecord.serialize(config);
  QByteArray version;
  TVersion versionRecord;
  versionRecord.version = 70884;
  versionRecord.serialize(version);
  // Clipboard mode 0 lets the notice through; mode 1 stops it for that session.
  TLocalClient screens[2];
  for (int mode : {0, 1}) {
    ASSERT_TRUE(open(screens[mode], 3));
    ASSERT_TRUE(screens[mode].writeInt(500 + mode) && screens[mode].writeBlob(config) &&
                screens[mode].writeBlob(version) && screens[mode].writeInt(1) && screens[mode].writeInt(1) &&
                screens[mode].writeInt(mode));
    QByteArray list;
    ASSERT_TRUE(nextScreenRecord(screens[mode], 4, list));  // the session is running
  }

  // Another client of the display takes the clipboard.
  QProcess xclip;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", fXvfb.display());
  xclip.setProcessEnvironment(env);
  const QString copied = platform::sysrootPath(QStringLiteral("/copied.txt"));
  ASSERT_TRUE(testsupport::writeSysrootFile(QStringLiteral("/copied.txt"), "copied at the host"));
  xclip.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-quiet", "-in", copied});
  ASSERT_TRUE(xclip.waitForStarted());

  // The wanting session gets message 8 within a few polls (a keep-alive comes every 500 ms, the poll runs every
  // 700 ms), between whatever frames the screen gives.
  QByteArray body;
  ASSERT_TRUE(nextScreenRecord(screens[0], 3, body)) << techLog().toStdString();
  TMyMessage notice;
  ASSERT_TRUE(notice.unSerialize(body));
  EXPECT_EQ(notice.code, 8);
  const QString line = QStringLiteral("THostWorkModule: host clipboard changed, notified sessions: 1");
  EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(line); }));
  // The other session saw no message.
  int keepAlives = 0;
  QList<qint32> others;
  while (keepAlives < 2) ASSERT_TRUE(nextScreenRecord(screens[1], 0, body, &keepAlives, &others));
  EXPECT_FALSE(others.contains(3));

  for (TLocalClient& screen : screens) screen.close();
  exitWork(work);
  xclip.kill();
  xclip.waitForFinished();
}
