// The screen channel through the root daemon: the real kelvane-host as the daemon, a test user at the console
// (the console-user stand-in file) and that user's real session agent, which starts the channel's work process in
// the user's session on a private Xvfb. The scripted viewer logs on, decodes the screen, keeps its channel across
// a killed work process and stops. Run as root the test user is "nobody"; otherwise it is this test's user.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QUuid>

#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include "foundation/certificate.h"
#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "platform/local_peer.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/host/tray_test_support.h"
#include "tests/platform/xvfb_server.h"
#include "tests/viewer/frame_decoder.h"
#include "tests/viewer/screen_wire.h"
#include "tests/viewer/scripted_viewer.h"
#include "transport/my_process_ipc.h"

// Xlib's macros clash with the headers above, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace traytest;

namespace {

#ifdef KELVANE_HOST_EXE
const QString kHostExe = QStringLiteral(KELVANE_HOST_EXE);
#else
const QString kHostExe;
#endif

constexpr int kWaitMs = 60000;
const QString kPassword = QStringLiteral("daemon screen password");
constexpr double kMaxMeanError = 6.0;

QString globalFolder() {
  return TCommonUtils::includeTrailingPathDelimiter(TCommonUtils::getGlobalConfigDir(GlobalConst::AppNameHost));
}

struct TestUser {
  QString name;
  uid_t uid = 0;
  gid_t gid = 0;
};

TestUser testUser() {
  if (::geteuid() != 0) return {TAppInstanceThread::getCurrentUserName(), ::geteuid(), ::getegid()};
  const passwd* entry = ::getpwnam("nobody");
  if (!entry) return {};
  return {QString::fromLocal8Bit(entry->pw_name), entry->pw_uid, entry->pw_gid};
}

// Roles ended by a signal leave their single-instance records; this test's sysroot names them.
class TMutexSweep : public ::testing::Environment {
 public:
  void TearDown() override {
    const QString user = testUser().name;
    for (const QString& name : {hostMutexName(), TAppInstanceThread::correctMutexName(
                                                     TAppInstanceThread::Mutex_VYX_User_Tray + user)}) {
      TAppInstanceThread::killMutex(name);
    }
  }
};
[[maybe_unused]] ::testing::Environment* const kMutexSweep = ::testing::AddGlobalTestEnvironment(new TMutexSweep);

QImage screenshot(const QString& display, const QRect& area) {
  Display* d = XOpenDisplay(display.toLatin1().constData());
  if (!d) return QImage();
  XImage* image = XGetImage(d, DefaultRootWindow(d), area.x(), area.y(), unsigned(area.width()),
                            unsigned(area.height()), AllPlanes, ZPixmap);
  QImage out;
  if (image) {
    out = QImage(area.width(), area.height(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
      std::memcpy(out.scanLine(y), image->data + y * image->bytes_per_line, size_t(area.width()) * 4);
    }
    XDestroyImage(image);
  }
  XCloseDisplay(d);
  return out;
}

void fill(const QString& display, const QRect& rect, unsigned long rgb) {
  Display* d = XOpenDisplay(display.toLatin1().constData());
  if (!d) return;
  GC gc = XCreateGC(d, DefaultRootWindow(d), 0, nullptr);
  XSetForeground(d, gc, rgb);
  XFillRectangle(d, DefaultRootWindow(d), gc, rect.x(), rect.y(), unsigned(rect.width()), unsigned(rect.height()));
  XFreeGC(d, gc);
  XSync(d, False);
  XCloseDisplay(d);
}

double meanError(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.isNull()) return -1;
  qint64 total = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      total += qAbs(qRed(pa[x]) - qRed(pb[x])) + qAbs(qGreen(pa[x]) - qGreen(pb[x])) + qAbs(qBlue(pa[x]) - qBlue(pb[x]));
    }
  }
  return double(total) / (3.0 * a.width() * a.height());
}

// The work processes `parent` runs (children with the work role's option).
QList<qint64> workChildren(qint64 parent) { return testsupport::childProcessesWith(parent, "-work"); }

class DaemonScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kHostExe.isEmpty()) GTEST_SKIP() << "the host program is not built";
    fUser = testUser();
    ASSERT_FALSE(fUser.name.isEmpty());
    ASSERT_TRUE(fXvfb.start(QStringLiteral("1280x800x24")));
    const QString root = testsupport::sysroot();
    fPort = hosttest::freePort();
    {
      THostOpt options(globalFolder() + THostOpt::OptionsFileName);
      options.general.port = fPort;
      options.security.auth_kind = THostOptSecurity::akSinglePassword;
      options.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
      std::string certificate;
      std::string privateKey;
      ASSERT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-e2e", "Kelvane"));
      options.certificate.certificate = QByteArray::fromStdString(certificate);
      options.certificate.private_key = QByteArray::fromStdString(privateKey);
      ASSERT_TRUE(options.save(true));
    }
    const QString file = root + "/run/kelvane/console_user";
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("%1 %2\n").arg(fUser.name).arg(fUser.uid).toUtf8());
    out.close();

    const QString home = root + "/user-home";
    const QString runtime = root + "/user-runtime";
    for (const QString& folder : {home + "/share", runtime, root + "/tmp"}) QDir().mkpath(folder);
    ::chmod(root.toLocal8Bit().constData(), 0777);
    ::chmod((root + "/tmp").toLocal8Bit().constData(), 01777);
    ::chmod(runtime.toLocal8Bit().constData(), 0700);
    for (const QString& path : {home, home + "/share", runtime}) {
      if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.toLocal8Bit().constData(), fUser.uid, fUser.gid), 0);
      }
    }
    QProcessEnvironment env = hostEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_DATA_HOME", home + "/share");
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("USER", fUser.name);
    env.insert("LOGNAME", fUser.name);
    env.insert("DISPLAY", fXvfb.display());
    std::function<void()> asUser;
    if (::geteuid() == 0) {
      const TestUser user = fUser;
      asUser = [user] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) ::_exit(125);
      };
    }
    fSessionAgent = std::make_unique<TProgram>(SESSION_AGENT, QStringList{"--host", kHostExe}, env, asUser);
    const QString path = TIpcChannel::prepareIpcName(TMyProcessIpc::sessionAgentIpcName(fUser.name), fUser.uid);
    ASSERT_TRUE(eventually([&] {
      quint32 owner = 0;
      return platform::localSocketFile(path, owner) == platform::LocalSocketFile::Socket;
    }));
    fDaemon = std::make_unique<TProgram>(kHostExe, QStringList{"-daemon"});
    ASSERT_TRUE(hosttest::waitUntilListening(fDaemon->fProcess, fPort, kWaitMs));
  }

  void logon() {
    viewer::TScriptedViewer v;
    fId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    viewer::TPlainReply reply;
    viewer::TWireMessage offer;
    int error = 0;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    ASSERT_TRUE(v.waitFor(2, offer));
    ASSERT_TRUE(v.logon(1, kPassword, QString(), fKey, error)) << "error " << error;
  }

  bool decodeUntilMatch(viewer::TScreenViewer& screen, viewer::TFrameDecoder& decoder, double& error) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kWaitMs) {
      QByteArray frame;
      if (!screen.readFrame(frame, kWaitMs) || !decoder.apply(frame)) return false;
      error = meanError(decoder.image(), screenshot(fXvfb.display(), QRect(0, 0, 1280, 800)));
      if (error >= 0 && error <= kMaxMeanError) return true;
    }
    return false;
  }

  TestUser fUser;
  testsupport::TXvfbServer fXvfb;
  int fPort = 0;
  std::unique_ptr<TProgram> fSessionAgent;
  std::unique_ptr<TProgram> fDaemon;
  QString fId;
  QByteArray fKey;
};

TEST_F(DaemonScreen, FramesFromTheConsoleUsersWorkProcessAcrossItsReplacement) {
  fill(fXvfb.display(), QRect(0, 0, 1280, 800), 0x102030);
  fill(fXvfb.display(), QRect(200, 150, 500, 300), 0xe0a020);
  logon();
  viewer::TScriptedViewer v;
  v.setTimeoutMs(kWaitMs);
  viewer::TScreenViewer screen(v, fKey);
  int found = -1;
  bool hostProved = false;
  int verdict = -1;
  ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
  ASSERT_TRUE(v.sendPreamble(viewer::kChannelScreen, fId));
  ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
  ASSERT_TRUE(screen.readVerdict(verdict));
  ASSERT_EQ(verdict, 1);
  viewer::TWireScreenConfig host;
  viewer::TWireScreenConfig ours;
  ours.codec_type = 1;
  ours.pixel_format = 32;
  ours.need_cursor_image = true;
  ASSERT_TRUE(screen.exchangeConfig(host, ours));
  // The size comes from the work process's toolkit screen (the offscreen platform's in tests).
  EXPECT_GT(host.screen_width, 0u);
  EXPECT_GT(host.screen_height, 0u);

  viewer::TFrameDecoder decoder;
  double error = -1;
  ASSERT_TRUE(decodeUntilMatch(screen, decoder, error)) << "mean error " << error;

  // The work process runs as the console user, started by that user's session agent.
  const QList<qint64> before = workChildren(fSessionAgent->fProcess.processId());
  ASSERT_EQ(before.size(), 1);
  QFileInfo owner(QStringLiteral("/proc/%1").arg(before.first()));
  EXPECT_EQ(owner.ownerId(), fUser.uid);
  ASSERT_EQ(::kill(pid_t(before.first()), SIGKILL), 0);
  fill(fXvfb.display(), QRect(800, 400, 300, 200), 0x40f040);
  ASSERT_TRUE(decodeUntilMatch(screen, decoder, error)) << "mean error " << error;
  QList<qint64> after = workChildren(fSessionAgent->fProcess.processId());
  after.removeAll(before.first());
  EXPECT_EQ(after.size(), 1);

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
  EXPECT_TRUE(eventually([&] { return workChildren(fSessionAgent->fProcess.processId()).isEmpty(); }));
  EXPECT_TRUE(fDaemon->running());
}

}  // namespace
