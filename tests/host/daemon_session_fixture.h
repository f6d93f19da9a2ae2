#pragma once
// The real daemon with a user at the console: a private Xvfb as that user's display, the console-user stand-in
// naming the user, the user's real session agent (which starts work processes on that display), the daemon under
// this test's sysroot with a single password, and a scripted viewer logged on to it. Run as root the user is
// "nobody" (the daemon starts nothing for root); otherwise it is this test's own user.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QUuid>
#include <functional>
#include <grp.h>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/certificate.h"
#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "platform/local_peer.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/my_process_ipc.h"

namespace daemontest {

#if defined(KELVANE_HOST_EXE) && defined(SESSION_AGENT)
inline constexpr bool kHavePrograms = true;
inline const QString kHostExe = QStringLiteral(KELVANE_HOST_EXE);
inline const QString kSessionAgent = QStringLiteral(SESSION_AGENT);
#else
inline constexpr bool kHavePrograms = false;
inline const QString kHostExe;
inline const QString kSessionAgent;
#endif

inline constexpr int kStartWaitMs = 30000;
inline const QString kPassword = QStringLiteral("daemon password");

struct TestUser {
  QString name;
  uid_t uid = 0;
  gid_t gid = 0;
};

inline TestUser testUser() {
  if (::geteuid() != 0) return {TAppInstanceThread::getCurrentUserName(), ::geteuid(), ::getegid()};
  const passwd* entry = ::getpwnam("nobody");
  if (!entry) return {};
  return {QString::fromLocal8Bit(entry->pw_name), entry->pw_uid, entry->pw_gid};
}

inline QString globalFolder() {
  return TCommonUtils::includeTrailingPathDelimiter(TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost));
}

class DaemonSessionEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHavePrograms) GTEST_SKIP() << "the host programs are not built";
    fUser = testUser();
    ASSERT_FALSE(fUser.name.isEmpty());
    startXvfb();
    if (HasFatalFailure() || IsSkipped()) return;
    prepareSysroot();
    if (HasFatalFailure()) return;
    startSessionAgent();
    if (HasFatalFailure()) return;
    startDaemon();
  }

  void TearDown() override {
    for (QProcess* process : {&fDaemon, &fAgent, &fXvfb}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished();
      }
    }
    // Roles ended by a signal leave their single-instance records; this test's sysroot names them.
    TAppInstanceThread::killMutex(
        TAppInstanceThread::correctMutexName(TAppInstanceThread::Mutex_VYX_Global_Host_Agent));
  }

  void startXvfb() {
    fXvfb.setProgram(QStringLiteral("Xvfb"));
    fXvfb.setArguments({"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    fXvfb.start();
    if (!fXvfb.waitForStarted()) GTEST_SKIP() << "Xvfb is not available";
    QElapsedTimer timer;
    timer.start();
    while (!fXvfb.canReadLine() && timer.elapsed() < kStartWaitMs) fXvfb.waitForReadyRead(200);
    const QString number = QString::fromLatin1(fXvfb.readLine()).trimmed();
    ASSERT_FALSE(number.isEmpty()) << "Xvfb named no display";
    fDisplay = ":" + number;
  }

  // The user's folders, the shared ones the user writes to, the console-user stand-in and the daemon's options.
  void prepareSysroot() {
    const QString root = testsupport::sysroot();
    fHome = root + "/user-home";
    fRuntime = root + "/user-runtime";
    for (const QString& folder : {fHome + "/share", fRuntime, root + "/tmp"}) QDir().mkpath(folder);
    ::chmod(root.toLocal8Bit().constData(), 0777);
    ::chmod((root + "/tmp").toLocal8Bit().constData(), 01777);
    ::chmod(fRuntime.toLocal8Bit().constData(), 0700);
    for (const QString& path : {fHome, fHome + "/share", fRuntime}) {
      if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.toLocal8Bit().constData(), fUser.uid, fUser.gid), 0);
      }
    }
    ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/console_user",
                                              QStringLiteral("%1 %2\n").arg(fUser.name).arg(fUser.uid).toUtf8()));

    fPort = hosttest::freePort();
    ASSERT_GT(fPort, 0);
    THostOpt options(globalFolder() + THostOpt::OptionsFileName);
    options.general.port = fPort;
    options.security.auth_kind = THostOptSecurity::akSinglePassword;
    options.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
    std::string certificate;
    std::string privateKey;
    ASSERT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-e2e", "Kelvane"));
    options.certificate.certificate = QByteArray::fromStdString(certificate);
    options.certificate.private_key = QByteArray::fromStdString(privateKey);
    options.internet_id.use_internet_id = false;
    adjustOptions(options);
    ASSERT_TRUE(options.save(true));
  }

  // Fixtures that need other options than the plain password logon change them here.
  virtual void adjustOptions(THostOpt& options) { (void)options; }

  // The user's session agent on the test's display: the work processes it starts inherit that display.
  void startSessionAgent() {
    QProcessEnvironment env = hosttest::hostEnvironment();
    env.insert("HOME", fHome);
    env.insert("XDG_DATA_HOME", fHome + "/share");
    env.insert("XDG_RUNTIME_DIR", fRuntime);
    env.insert("USER", fUser.name);
    env.insert("LOGNAME", fUser.name);
    env.insert("DISPLAY", fDisplay);
    env.insert("QT_QPA_PLATFORM", "xcb");
    fAgent.setProcessEnvironment(env);
    if (::geteuid() == 0) {
      const TestUser user = fUser;
      fAgent.setChildProcessModifier([user] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) ::_exit(125);
      });
    }
    fAgent.setProcessChannelMode(QProcess::ForwardedChannels);
    fAgent.start(kSessionAgent, {"--host", kHostExe});
    ASSERT_TRUE(fAgent.waitForStarted(10000));
    const QString path = TIpcChannel::prepareIpcName(TMyProcessIpc::sessionAgentIpcName(fUser.name), fUser.uid);
    ASSERT_TRUE(hosttest::eventuallyHolds([&] {
      quint32 owner = 0;
      return platform::localSocketFile(path, owner) == platform::LocalSocketFile::Socket;
    }));
  }

  void startDaemon() {
    fDaemon.setProcessEnvironment(hosttest::hostEnvironment());
    fDaemon.setProcessChannelMode(QProcess::ForwardedChannels);
    fDaemon.start(kHostExe, {"-daemon"});
    ASSERT_TRUE(fDaemon.waitForStarted());
    ASSERT_TRUE(hosttest::waitUntilListening(fDaemon, fPort, kStartWaitMs)) << "the daemon did not listen";
  }

  // A password logon; the session id and key are kept for the commands.
  void logon() {
    viewer::TScriptedViewer v;
    fId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    viewer::TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    int error = 0;
    ASSERT_TRUE(v.logon(1, kPassword, QString(), fKey, error)) << "error " << error;
  }

  // One command on a connection proved with the session key: request, reply, acknowledgement, close.
  viewer::TCommandReply command(const QStringList& strings) {
    viewer::TScriptedViewer v;
    // The daemon answers once the errand in the user's session is done: a work process starts first.
    v.setTimeoutMs(60000);
    viewer::TCommandReply reply;
    int found = -1;
    bool hostProved = false;
    EXPECT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    EXPECT_TRUE(v.sendPreamble(viewer::kChannelCommand, fId));
    EXPECT_TRUE(v.proveSession(fKey, found, hostProved));
    EXPECT_TRUE(v.writeBytes(viewer::commandRequest(fKey, strings)));
    EXPECT_TRUE(viewer::readCommandReply(v, fKey, reply)) << strings.join('|').toStdString();
    EXPECT_TRUE(v.writeInt32(0, true));
    EXPECT_TRUE(v.waitForHostClose(60000));
    return reply;
  }

  QString techLog() { return hosttest::readLog(globalFolder() + "log", QStringLiteral("tech")); }
  QString userLog() { return hosttest::readLog(globalFolder() + "log", QStringLiteral("user")); }
  QStringList windowTitles() const { return hosttest::windowTitles(fDisplay); }

  TestUser fUser;
  QString fHome;
  QString fRuntime;
  QString fDisplay;
  int fPort = 0;
  QString fId;
  QByteArray fKey;
  QProcess fXvfb;
  QProcess fAgent;
  QProcess fDaemon;
};

}  // namespace daemontest
