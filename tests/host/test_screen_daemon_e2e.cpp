// The screen channel through the root daemon: the real kelvane-host as the daemon, a test user at the console
// (the console-user stand-in file) and that user's real session agent, which starts the channel's work process in
// the user's session on a private Xvfb. The scripted viewer logs on, decodes the screen, keeps its channel across
// a killed work process and stops. Run as root the test user is "nobody"; otherwise it is this test's user.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>

#include <cstring>
#include <memory>
#include <signal.h>

#include "tests/host/daemon_session_fixture.h"
#include "tests/viewer/frame_decoder.h"
#include "tests/viewer/screen_wire.h"

// Xlib's macros clash with the headers above, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int kWaitMs = 60000;
constexpr double kMaxMeanError = 6.0;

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

class DaemonScreen : public daemontest::DaemonSessionEndToEnd {
 protected:
  // The work process's toolkit stays on the offscreen platform: the capture reads the X display itself.
  void adjustAgentEnvironment(QProcessEnvironment& env) override { env.insert("QT_QPA_PLATFORM", "offscreen"); }

  bool decodeUntilMatch(viewer::TScreenViewer& screen, viewer::TFrameDecoder& decoder, double& error) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kWaitMs) {
      QByteArray frame;
      if (!screen.readFrame(frame, kWaitMs) || !decoder.apply(frame)) return false;
      error = meanError(decoder.image(), screenshot(fDisplay, QRect(0, 0, 1280, 800)));
      if (error >= 0 && error <= kMaxMeanError) return true;
    }
    return false;
  }
};

TEST_F(DaemonScreen, FramesFromTheConsoleUsersWorkProcessAcrossItsReplacement) {
  fill(fDisplay, QRect(0, 0, 1280, 800), 0x102030);
  fill(fDisplay, QRect(200, 150, 500, 300), 0xe0a020);
  logon();
  std::unique_ptr<viewer::TScriptedViewer> v;
  std::unique_ptr<viewer::TScreenViewer> screen;
  viewer::TWireScreenConfig host;
  // The host waits a few seconds for the new work process to tell the screen's size and sends zeros when it is
  // later (as on a loaded machine, where that process can take longer to start): then the channel is opened
  // once more, after the first one's work process has gone.
  constexpr int kAttempts = 4;
  for (int attempt = 0; attempt < kAttempts && host.screen_width == 0; ++attempt) {
    if (screen) {
      ASSERT_TRUE(screen->sendStop());
      EXPECT_TRUE(v->waitForHostClose(kWaitMs));
      ASSERT_TRUE(testsupport::eventually([&] { return workChildren(fAgent.processId()).isEmpty(); }));
    }
    v = std::make_unique<viewer::TScriptedViewer>();
    v->setTimeoutMs(kWaitMs);
    screen = std::make_unique<viewer::TScreenViewer>(*v, fKey);
    int found = -1;
    bool hostProved = false;
    int verdict = -1;
    ASSERT_TRUE(v->connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v->sendPreamble(viewer::kChannelScreen, fId));
    ASSERT_TRUE(v->proveSession(fKey, found, hostProved));
    ASSERT_TRUE(screen->readVerdict(verdict));
    ASSERT_EQ(verdict, 1);
    viewer::TWireScreenConfig ours;
    ours.codec_type = 1;
    ours.pixel_format = 32;
    ours.need_cursor_image = true;
    host = viewer::TWireScreenConfig();
    ASSERT_TRUE(screen->exchangeConfig(host, ours));
  }
  // The size comes from the work process's toolkit screen (the offscreen platform's in tests).
  EXPECT_GT(host.screen_width, 0u);
  EXPECT_GT(host.screen_height, 0u);

  viewer::TFrameDecoder decoder;
  double error = -1;
  ASSERT_TRUE(decodeUntilMatch(*screen, decoder, error)) << "mean error " << error;

  // The work process runs as the console user, started by that user's session agent.
  const QList<qint64> before = workChildren(fAgent.processId());
  ASSERT_EQ(before.size(), 1);
  QFileInfo owner(QStringLiteral("/proc/%1").arg(before.first()));
  EXPECT_EQ(owner.ownerId(), fUser.uid);
  ASSERT_EQ(::kill(pid_t(before.first()), SIGKILL), 0);
  fill(fDisplay, QRect(800, 400, 300, 200), 0x40f040);
  ASSERT_TRUE(decodeUntilMatch(*screen, decoder, error)) << "mean error " << error;
  QList<qint64> after = workChildren(fAgent.processId());
  after.removeAll(before.first());
  EXPECT_EQ(after.size(), 1);

  ASSERT_TRUE(screen->sendStop());
  EXPECT_TRUE(v->waitForHostClose(kWaitMs));
  EXPECT_TRUE(testsupport::eventually([&] { return workChildren(fAgent.processId()).isEmpty(); }));
  EXPECT_EQ(fDaemon.state(), QProcess::Running);
}

}  // namespace
