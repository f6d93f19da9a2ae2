// The tray of the real daemon on a desktop with a system tray: a private Xvfb with trayer as the tray host, the
// console user's session agent starting the daemon's tray there. The tray's icon shows up embedded in trayer, turns
// red while the scripted viewer holds a screen channel and blue again when it stops; the panel, brought up by a
// double click on the icon, ends the viewer's session with the close button of its row. The agent's own tray on
// the same kind of desktop: its panel's close button only hides the panel (the icon stays and brings it back),
// and a tray that ends without Quit is started again by the agent.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <csignal>
#include <sys/stat.h>

#include "tests/common/test_support.h"
#include "tests/host/daemon_session_fixture.h"
#include "tests/viewer/screen_wire.h"

// Last, and their macros that clash with the test framework's names undone.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#undef None
#undef Bool
#undef Status
#undef Unsorted
#undef Always
#undef True
#undef False

namespace {

using daemontest::DaemonSessionEndToEnd;

constexpr int kWaitMs = 60000;
// How long a panel may take to show after a double click on its icon on a loaded machine.
constexpr int kPanelShowWaitMs = 120000;
// The session buttons of the panel's list have this fixed size.
const QSize kSessionButton(32, 18);

int ignoreXError(Display*, XErrorEvent*) { return 0; }

// One connection to the test's display for the looks at windows and the clicks.
class TDisplay {
 public:
  explicit TDisplay(const QString& name) : fDisplay(XOpenDisplay(name.toLocal8Bit().constData())) {
    // Windows come and go while they are looked at: such a look just misses.
    XSetErrorHandler(&ignoreXError);
  }
  ~TDisplay() {
    if (fDisplay) XCloseDisplay(fDisplay);
  }
  bool isOpen() const { return fDisplay != nullptr; }
  Display* get() const { return fDisplay; }

  bool hasSystemTray() {
    const Atom selection = XInternAtom(fDisplay, "_NET_SYSTEM_TRAY_S0", 0);
    return XGetSelectionOwner(fDisplay, selection) != 0;
  }

  qint64 windowPid(Window window) {
    const Atom pidAtom = XInternAtom(fDisplay, "_NET_WM_PID", 0);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    qint64 pid = 0;
    if (XGetWindowProperty(fDisplay, window, pidAtom, 0, 1, 0, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && count == 1 && format == 32) {
      pid = qint64(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return pid;
  }

  struct TWindow {
    Window id = 0;
    Window parent = 0;
    QRect onScreen;
    bool viewable = false;
  };

  // Every window below `top`, depth first, with its place on the screen.
  QList<TWindow> tree(Window top) {
    QList<TWindow> out;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(fDisplay, top, &root, &parent, &children, &count)) return out;
    for (unsigned int i = 0; i < count; ++i) {
      TWindow w;
      w.id = children[i];
      w.parent = top;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(fDisplay, w.id, &attributes)) continue;
      int x = 0;
      int y = 0;
      Window child = 0;
      XTranslateCoordinates(fDisplay, w.id, DefaultRootWindow(fDisplay), 0, 0, &x, &y, &child);
      w.onScreen = QRect(x, y, attributes.width, attributes.height);
      w.viewable = attributes.map_state == IsViewable;
      out << w;
      out << tree(w.id);
    }
    if (children) XFree(children);
    return out;
  }

  // The viewable windows of process `pid`: its top-level windows, and those another client (the tray host) took in.
  QList<TWindow> windowsOf(qint64 pid) {
    QList<TWindow> out;
    for (const TWindow& w : tree(DefaultRootWindow(fDisplay))) {
      if (w.viewable && windowPid(w.id) == pid) out << w;
    }
    return out;
  }

  QImage grab(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(fDisplay, window, &attributes)) return QImage();
    XImage* image = XGetImage(fDisplay, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image) return QImage();
    QImage out(attributes.width, attributes.height, QImage::Format_RGB32);
    const auto channel = [](unsigned long pixel, unsigned long mask) {
      int shift = 0;
      while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
      }
      return mask ? int(((pixel >> shift) & mask) * 255 / mask) : 0;
    };
    for (int y = 0; y < attributes.height; ++y) {
      for (int x = 0; x < attributes.width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        out.setPixel(x, y,
                     qRgb(channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                          channel(pixel, image->blue_mask)));
      }
    }
    XDestroyImage(image);
    return out;
  }

  // `button`: 1 the left, 3 the right.
  void click(const QPoint& at, int times = 1, unsigned int button = 1) {
    XTestFakeMotionEvent(fDisplay, -1, at.x(), at.y(), CurrentTime);
    for (int i = 0; i < times; ++i) {
      XTestFakeButtonEvent(fDisplay, button, 1, CurrentTime);
      XTestFakeButtonEvent(fDisplay, button, 0, CurrentTime);
    }
    XSync(fDisplay, 0);
  }

 private:
  Display* fDisplay = nullptr;
};

enum class TIconColour { None, Red, Blue, Other };

// The icon's main colour: the red or the blue of its two pictures.
TIconColour colourOf(const QImage& image) {
  if (image.isNull()) return TIconColour::None;
  int red = 0;
  int blue = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 160 && c.green() < 110 && c.blue() < 110) ++red;
      if (c.blue() > 160 && c.red() < 110) ++blue;
    }
  }
  const int quarter = image.width() * image.height() / 4;
  if (red > quarter) return TIconColour::Red;
  if (blue > quarter) return TIconColour::Blue;
  return TIconColour::Other;
}

// trayer as the display's tray host, along its top edge.
bool startTrayer(QProcess& trayer, const QString& display) {
  trayer.setProgram(QStringLiteral("trayer"));
  trayer.setArguments({"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                       "--transparent", "false", "--tint", "0xffffff"});
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  trayer.setProcessEnvironment(env);
  trayer.start();
  return trayer.waitForStarted();
}

class NotificationPanelEndToEnd : public DaemonSessionEndToEnd {
 protected:
  void prepareDesktop() override {
    if (!startTrayer(fTrayer, fDisplay)) GTEST_SKIP() << "trayer is not installed (scripts/install-deps.sh)";
    fX = std::make_unique<TDisplay>(fDisplay);
    ASSERT_TRUE(fX->isOpen());
    ASSERT_TRUE(testsupport::eventually([&] { return fX->hasSystemTray(); }, kWaitMs)) << "no tray host";
  }

  // Every widget of the tray gets a window of its own, so the test finds the panel's buttons on the display.
  void adjustAgentEnvironment(QProcessEnvironment& env) override { env.insert("QT_USE_NATIVE_WINDOWS", "1"); }

  void TearDown() override {
    fX.reset();
    DaemonSessionEndToEnd::TearDown();
    testsupport::stopProcess(fTrayer);
  }

  // The daemon's tray in the user's session, once its icon is in the tray host.
  qint64 trayPid() {
    const QList<qint64> trays = testsupport::childProcessesWith(fAgent.processId(), "-tray");
    return trays.size() == 1 ? trays.first() : 0;
  }
  bool findIcon(qint64& pid, Window& icon) {
    pid = trayPid();
    if (!pid) return false;
    for (const TDisplay::TWindow& w : fX->windowsOf(pid)) {
      if (w.parent != DefaultRootWindow(fX->get()) && w.onScreen.width() <= 64) {
        icon = w.id;
        return true;
      }
    }
    return false;
  }
  QRect iconRect(qint64 pid, Window icon) {
    for (const TDisplay::TWindow& w : fX->windowsOf(pid)) {
      if (w.id == icon) return w.onScreen;
    }
    return QRect();
  }
  // The session buttons on the tray's panel, when the panel is on the screen.
  QList<QRect> panelButtons(qint64 pid, bool& shown) {
    QList<QRect> buttons;
    shown = false;
    for (const TDisplay::TWindow& top : fX->windowsOf(pid)) {
      if (top.parent != DefaultRootWindow(fX->get())) continue;
      shown = true;
      for (const TDisplay::TWindow& w : fX->tree(top.id)) {
        if (w.viewable && w.onScreen.size() == kSessionButton) buttons << w.onScreen;
      }
    }
    return buttons;
  }
  // The tray and the session buttons on its panel, once the panel is on the screen; while it is hidden, double-clicks
  // the icon and returns false (the panel settles its size just after it shows). A double click toggles the panel,
  // and a loaded machine may take long to show it: another double click before the first took effect would hide
  // it again, so the icon of a tray is double-clicked again only after a long while.
  bool shownPanel(qint64& tray, QList<QRect>& buttons) {
    Window iconWindow = 0;
    if (!findIcon(tray, iconWindow)) return false;
    bool shown = false;
    buttons = panelButtons(tray, shown);
    if (shown) return true;
    if (tray != fOpenedTray || fOpenedAt.hasExpired(kPanelShowWaitMs)) {
      fX->click(iconRect(tray, iconWindow).center(), 2);
      fOpenedTray = tray;
      fOpenedAt.start();
    }
    return false;
  }
  TIconColour iconColour() {
    qint64 pid = 0;
    Window icon = 0;
    return findIcon(pid, icon) ? colourOf(fX->grab(icon)) : TIconColour::None;
  }

  // Opens a screen channel of the logged-on session and takes its configuration and first frame.
  void openScreen(viewer::TScriptedViewer& v, viewer::TScreenViewer& screen) {
    viewer::TWireScreenConfig host;
    openScreen(v, screen, host);
  }
  void openScreen(viewer::TScriptedViewer& v, viewer::TScreenViewer& screen, viewer::TWireScreenConfig& host) {
    int found = -1;
    bool hostProved = false;
    int verdict = -1;
    v.setTimeoutMs(kWaitMs);
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelScreen, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    ASSERT_TRUE(screen.readVerdict(verdict));
    ASSERT_EQ(verdict, 1);
    viewer::TWireScreenConfig ours;
    ours.codec_type = 1;
    ours.pixel_format = 32;
    ASSERT_TRUE(screen.exchangeConfig(host, ours));
    QByteArray frame;
    ASSERT_TRUE(screen.readFrame(frame, kWaitMs));
  }

  // The session's proof on a new connection: whether the host still knows the session.
  bool sessionKnown() {
    viewer::TScriptedViewer v;
    int found = -1;
    bool hostProved = false;
    if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) || !v.sendPreamble(viewer::kChannelCommand, fId))
      return false;
    return v.proveSession(fKey, found, hostProved) && found == 1;
  }

  QProcess fTrayer;
  std::unique_ptr<TDisplay> fX;
  // The tray whose icon was double-clicked last, and since when.
  qint64 fOpenedTray = 0;
  QElapsedTimer fOpenedAt;
};

TEST_F(NotificationPanelEndToEnd, TheIconTurnsRedWithTheRemoteDesktopAndTheRowEndsTheSession) {
  qint64 pid = 0;
  Window icon = 0;
  ASSERT_TRUE(testsupport::eventually([&] { return findIcon(pid, icon); }, kWaitMs))
      << "the tray icon never showed up in the tray host";
  EXPECT_TRUE(testsupport::eventually([&] { return iconColour() == TIconColour::Blue; }, kWaitMs * 4));

  logon();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(sessionKnown());
  {
    viewer::TScriptedViewer v;
    viewer::TScreenViewer screen(v, fKey);
    openScreen(v, screen);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(testsupport::eventually([&] { return iconColour() == TIconColour::Red; }, kWaitMs * 4))
        << "red while the remote desktop is open";
    ASSERT_TRUE(screen.sendStop());
    EXPECT_TRUE(v.waitForHostClose(kWaitMs));
  }
  EXPECT_TRUE(testsupport::eventually([&] { return iconColour() == TIconColour::Blue; }, kWaitMs * 4))
      << "blue once it ended";

  // With a channel open again, the panel's row for the session ends it all.
  viewer::TScriptedViewer v;
  viewer::TScreenViewer screen(v, fKey);
  openScreen(v, screen);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(testsupport::eventually([&] { return iconColour() == TIconColour::Red; }, kWaitMs * 4));

  // The daemon's panel is hidden until the icon is double-clicked; the session's row is the list's first, its
  // channels' rows come below it. The panel settles its size just after it shows, so a click that came too early
  // is given again (a pressed button is disabled: a second press never reaches the host twice).
  const auto clickSessionRow = [&] {
    qint64 tray = 0;
    QList<QRect> buttons;
    if (!shownPanel(tray, buttons) || buttons.size() < 2) return;
    QRect sessionButton = buttons.first();
    for (const QRect& r : buttons) {
      if (r.top() < sessionButton.top()) sessionButton = r;
    }
    fX->click(sessionButton.center());
  };
  EXPECT_TRUE(testsupport::eventually(
      [&] {
        clickSessionRow();
        return !sessionKnown();
      },
      kWaitMs * 4))
      << "the session's row never ended the session";
  EXPECT_TRUE(v.waitForHostClose(kWaitMs)) << "the viewer's channel ends with its session";
  EXPECT_TRUE(testsupport::eventually([&] { return iconColour() == TIconColour::Blue; }, kWaitMs * 4));
  EXPECT_EQ(fDaemon.state(), QProcess::Running) << "ending a session is not a quit";
}

// Whether `w` shows whole: inside the screen and inside every window it lies in (a row squashed under a scroll
// bar, or a part of the panel past the screen's edge, is cut by one of them).
bool shownWhole(const QList<TDisplay::TWindow>& windows, const TDisplay::TWindow& w, const QRect& screen) {
  if (!screen.contains(w.onScreen)) return false;
  Window parent = w.parent;
  for (bool found = true; found;) {
    found = false;
    for (const TDisplay::TWindow& up : windows) {
      if (up.id != parent) continue;
      if (!up.onScreen.contains(w.onScreen)) return false;
      parent = up.parent;
      found = true;
      break;
    }
  }
  return true;
}

// A viewer names its device with 400 characters: the panel stays inside the 1280 x 800 screen, the session's row
// keeps its height with its end button in sight, and that button ends the session.
TEST_F(NotificationPanelEndToEnd, ALongDeviceNameKeepsThePanelOnTheScreenAndItsRowUsable) {
  qint64 pid = 0;
  Window icon = 0;
  ASSERT_TRUE(testsupport::eventually([&] { return findIcon(pid, icon); }, kWaitMs * 4))
      << "the tray icon never showed up in the tray host";
  // Wide letters: the widest a name of this length gets.
  fDeviceName = QString(400, QLatin1Char('W'));
  logon();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(sessionKnown());

  const QRect screen(0, 0, 1280, 800);
  struct TLook {
    QRect panel;
    QRect button;
    bool buttonWhole = false;
  };
  // The panel settles its size and place just after it shows, and again once the session's row arrives.
  const auto look = [&](TLook& seen) {
    qint64 tray = 0;
    QList<QRect> buttons;
    if (!shownPanel(tray, buttons) || buttons.isEmpty()) return false;
    for (const TDisplay::TWindow& top : fX->windowsOf(tray)) {
      if (top.parent != DefaultRootWindow(fX->get())) continue;
      const QList<TDisplay::TWindow> windows = fX->tree(top.id);
      for (const TDisplay::TWindow& w : windows) {
        if (!w.viewable || w.onScreen.size() != kSessionButton) continue;
        seen.panel = top.onScreen;
        seen.button = w.onScreen;
        QList<TDisplay::TWindow> all = windows;
        all << top;
        seen.buttonWhole = shownWhole(all, w, screen);
        return screen.contains(seen.panel) && seen.buttonWhole;
      }
    }
    return false;
  };
  TLook seen;
  EXPECT_TRUE(testsupport::eventually([&] { return look(seen); }, kWaitMs * 4))
      << "panel at " << seen.panel.x() << "," << seen.panel.y() << " size " << seen.panel.width() << "x"
      << seen.panel.height() << "; the session's end button at " << seen.button.x() << "," << seen.button.y()
      << (seen.buttonWhole ? " in sight" : " cut off");

  // Its end button ends the session (a pressed button is disabled: a press given again never reaches the host
  // twice). On a loaded machine the daemon may reach its tray only after the row shows (it connects again
  // whenever its channel gave up), and each look and proof takes seconds: the bound is generous.
  EXPECT_TRUE(testsupport::eventually(
      [&] {
        if (look(seen)) fX->click(seen.button.center());
        return !sessionKnown();
      },
      kWaitMs * 4))
      << "the session's row never ended the session\n" << techLog().toStdString();
}

// ---- Restart Host after the build changed ----

// The README's layout: the daemon runs a build in a folder only root may change, and the console user's session
// agent may start that build. The build changes while the daemon runs (rebuilt: the linker removes the file and
// writes a new one at its name, so the daemon's /proc/<pid>/exe reads "... (deleted)"; or moved away), then the
// person picks Restart Host from the tray's menu.
class RestartHostEndToEnd : public NotificationPanelEndToEnd {
 protected:
  void SetUp() override {
    if (!daemontest::kHavePrograms) GTEST_SKIP() << "the host programs are not built";
    ASSERT_TRUE(fBuildRoot.isValid());
    fBuild = fBuildRoot.path() + "/src/build/release/app";
    ASSERT_TRUE(QDir().mkpath(fBuild));
    // Every folder down to the program root's alone to change, and open to the console user to start it from.
    for (QString folder = fBuild; folder.startsWith(fBuildRoot.path()); folder = QFileInfo(folder).path())
      ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_TRUE(placeBuild(hostProgram()));
    NotificationPanelEndToEnd::SetUp();
  }

  void TearDown() override {
    // The restarted daemon is nobody's child: it goes in order first (with the tray it brought up), killed only
    // if that does not do.
    const auto daemons = [] { return hosttest::processesOfThisSysroot("-daemon"); };
    for (const qint64 pid : daemons()) ::kill(pid_t(pid), SIGTERM);
    if (!testsupport::eventually([&] { return daemons().isEmpty(); }, kWaitMs))
      for (const qint64 pid : daemons()) ::kill(pid_t(pid), SIGKILL);
    NotificationPanelEndToEnd::TearDown();
  }

  QString hostProgram() const override { return fBuild + "/kelvane-host"; }
  QString daemonOutput() const override { return testsupport::sysroot() + "/daemon-terminal"; }

  // A new build at `path`, as the linker writes one.
  static bool placeBuild(const QString& path) {
    if (QFile::exists(path) && !QFile::remove(path)) return false;
    return QFile::copy(testsupport::kHostExe, path) &&
           ::chmod(QFile::encodeName(path).constData(), 0755) == 0;
  }

  // Picks Restart Host in the tray's menu: a right click on the icon opens it; Restart Host is the row above the
  // last (Quit), and the rows are of one height.
  bool pickRestartHost() {
    qint64 tray = 0;
    Window iconWindow = 0;
    if (!findIcon(tray, iconWindow)) return false;
    const auto menu = [&](QRect& at) {
      for (const TDisplay::TWindow& w : fX->windowsOf(tray)) {
        if (w.parent == DefaultRootWindow(fX->get()) && w.onScreen.height() > 64) {
          at = w.onScreen;
          return true;
        }
      }
      return false;
    };
    QRect at;
    if (!menu(at)) {
      fX->click(iconRect(tray, iconWindow).center(), 1, 3);
      if (!testsupport::eventually([&] { return menu(at); }, 30000)) return false;
    }
    // The panel is hidden, so the menu offers Show window too: six rows.
    constexpr int kRows = 6;
    fX->click(QPoint(at.center().x(), at.top() + at.height() * (2 * kRows - 3) / (2 * kRows)));
    return true;
  }

  QString terminal() const {
    QFile file(daemonOutput());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // Picks Restart Host and waits for the new daemon to listen; its pid, or 0.
  qint64 restartHost() {
    const qint64 first = fDaemon.processId();
    const bool asked = testsupport::eventually(
        [&] {
          if (techLog().contains("XmlMsgTrayRestart received")) return true;
          pickRestartHost();
          return testsupport::eventually([&] { return techLog().contains("XmlMsgTrayRestart received"); }, 5000);
        },
        kWaitMs * 2);
    if (!asked) return 0;
    if (!fDaemon.waitForFinished(kWaitMs)) return 0;
    qint64 copy = 0;
    testsupport::eventually(
        [&] {
          const QList<qint64> daemons = hosttest::processesOfThisSysroot("-daemon");
          if (daemons.size() != 1 || daemons.first() == first) return false;
          QTcpSocket probe;
          probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(fPort));
          if (!probe.waitForConnected(1000)) return false;
          copy = daemons.first();
          return true;
        },
        kWaitMs * 2);
    return copy;
  }

  QTemporaryDir fBuildRoot{QDir::tempPath() + "/kelvane-build-XXXXXX"};
  QString fBuild;
};

// Rebuilt: the new daemon starts its tray and work processes by the path the first one was started by, where the
// new build now lies; its tray comes back and a viewer gets the screen.
TEST_F(RestartHostEndToEnd, AfterARebuildTheTrayComesBackAndAViewerGetsTheScreen) {
  qint64 firstTray = 0;
  Window icon = 0;
  ASSERT_TRUE(testsupport::eventually([&] { return findIcon(firstTray, icon); }, kWaitMs))
      << "the tray icon never showed up in the tray host";
  ASSERT_TRUE(placeBuild(hostProgram()));
  ASSERT_TRUE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(fDaemon.processId())).symLinkTarget().endsWith(
      " (deleted)"));

  const qint64 copy = restartHost();
  ASSERT_NE(copy, 0) << "no new daemon listens after Restart Host\n" << techLog().toStdString();
  EXPECT_TRUE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(copy)).symLinkTarget().endsWith(" (deleted)"))
      << "the copy runs the very file that ran";

  qint64 tray = 0;
  EXPECT_TRUE(testsupport::eventually([&] { return findIcon(tray, icon) && tray != firstTray; }, kWaitMs * 2))
      << "the restarted daemon's tray never showed its icon\n" << techLog().toStdString();
  logon();
  ASSERT_FALSE(HasFatalFailure());
  // A frame of the console user's screen, from a work process the restarted daemon had the session agent start.
  // (The size in the host's configuration may be zero on a loaded machine: the host sends it when the work process
  // tells it later than it waits; the frame is what counts.)
  viewer::TScriptedViewer v;
  viewer::TScreenViewer screen(v, fKey);
  openScreen(v, screen);
  ASSERT_FALSE(HasFatalFailure()) << "no frame\n" << techLog().toStdString();
  ASSERT_TRUE(screen.sendStop());
  EXPECT_FALSE(techLog().contains(QRegularExpression("Error starting process: *(:|\\n)")));
}

// Moved away: the new daemon says once, on its terminal and in its log, that its program is not where it was
// started from, and starts nothing by an empty name.
TEST_F(RestartHostEndToEnd, AfterAMoveTheDaemonSaysWhereItsProgramIsMissing) {
  qint64 firstTray = 0;
  Window icon = 0;
  ASSERT_TRUE(testsupport::eventually([&] { return findIcon(firstTray, icon); }, kWaitMs))
      << "the tray icon never showed up in the tray host";
  const QString moved = fBuildRoot.path() + "/src/build-moved";
  ASSERT_TRUE(QDir().rename(fBuildRoot.path() + "/src/build", moved));

  const qint64 copy = restartHost();
  ASSERT_NE(copy, 0) << "no new daemon listens after Restart Host\n" << techLog().toStdString();
  const QString missing = QStringLiteral("No program at %1").arg(hostProgram());
  EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(missing); }, kWaitMs * 2))
      << techLog().toStdString();
  EXPECT_TRUE(testsupport::eventually([&] { return terminal().contains(missing); }, kWaitMs)) << terminal().toStdString();
  // The watchdog asks again every few seconds: three more asks, and still said once.
  const auto asks = [&] { return techLog().count("Starting tray process for session id:"); };
  const int before = asks();
  EXPECT_TRUE(testsupport::eventually([&] { return asks() >= before + 3; }, kWaitMs * 2));
  EXPECT_EQ(techLog().count(missing), 1);
  EXPECT_EQ(terminal().count(missing), 1);
  EXPECT_FALSE(techLog().contains(QRegularExpression("Error starting process: *(:|\\n)")));
  EXPECT_TRUE(testsupport::eventually(
      [&] { return testsupport::childProcessesWith(fAgent.processId(), "-tray").isEmpty(); }, kWaitMs));
}

// ---- the agent's own tray ----

class AgentTrayEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!daemontest::kHavePrograms) GTEST_SKIP() << "the host programs are not built";
    testsupport::startXvfbForTest(fXvfb, QStringLiteral("1280x800x24"));
    if (HasFatalFailure() || IsSkipped()) return;
    fDisplay = fXvfb.display();
    if (!startTrayer(fTrayer, fDisplay)) GTEST_SKIP() << "trayer is not installed (scripts/install-deps.sh)";
    fX = std::make_unique<TDisplay>(fDisplay);
    ASSERT_TRUE(fX->isOpen());
    ASSERT_TRUE(testsupport::eventually([&] { return fX->hasSystemTray(); }, kWaitMs)) << "no tray host";

    const int port = hosttest::freePort();
    ASSERT_GT(port, 0);
    ASSERT_TRUE(hosttest::writeAgentOptions(port, QStringLiteral("single-Pass1")));
    QProcessEnvironment env = testsupport::hostEnvironmentOn(fDisplay);
    // Every widget of the tray gets a window of its own, so the test finds the panel's close button.
    env.insert("QT_USE_NATIVE_WINDOWS", "1");
    ASSERT_TRUE(hosttest::startListeningHost(fAgent, port, kWaitMs, {}, env)) << "the agent did not listen";
  }

  void TearDown() override {
    fX.reset();
    for (QProcess* process : {&fAgent, &fTrayer}) testsupport::stopProcess(*process);
    fXvfb.stop();
    for (const QString& prefix : {TAppInstanceThread::Mutex_VYX_User_Agent + TAppInstanceThread::getCurrentUserName(),
                                  TAppInstanceThread::Mutex_VYX_Global_Host_Agent})
      TAppInstanceThread::killMutex(TAppInstanceThread::correctMutexName(prefix));
  }

  qint64 trayPid() {
    const QList<qint64> trays = testsupport::childProcessesWith(fAgent.processId(), "-tray");
    return trays.size() == 1 ? trays.first() : 0;
  }
  // The icon of tray `pid`, taken in by the tray host.
  Window icon(qint64 pid) {
    for (const TDisplay::TWindow& w : fX->windowsOf(pid)) {
      if (w.parent != DefaultRootWindow(fX->get()) && w.onScreen.width() <= 64) return w.id;
    }
    return 0;
  }
  QRect onScreen(qint64 pid, Window window) {
    for (const TDisplay::TWindow& w : fX->windowsOf(pid)) {
      if (w.id == window) return w.onScreen;
    }
    return QRect();
  }
  // The panel of tray `pid` while it is on the screen.
  Window panel(qint64 pid) {
    for (const TDisplay::TWindow& w : fX->windowsOf(pid)) {
      if (w.parent == DefaultRootWindow(fX->get()) && w.onScreen.width() > 64) return w.id;
    }
    return 0;
  }
  // The panel's close button: the small button at the right end of its title row.
  QRect closeButton(Window top) {
    QRect panelRect;
    QList<QRect> small;
    for (const TDisplay::TWindow& w : fX->tree(DefaultRootWindow(fX->get()))) {
      if (w.id == top) panelRect = w.onScreen;
    }
    for (const TDisplay::TWindow& w : fX->tree(top)) {
      if (w.viewable && w.onScreen.width() <= 40 && w.onScreen.height() <= 40 &&
          w.onScreen.top() < panelRect.top() + 48)
        small << w.onScreen;
    }
    QRect best;
    for (const QRect& r : small) {
      if (best.isNull() || r.right() > best.right()) best = r;
    }
    return best;
  }

  testsupport::TXvfbServer fXvfb;
  QString fDisplay;
  QProcess fTrayer;
  QProcess fAgent;
  std::unique_ptr<TDisplay> fX;
};

TEST_F(AgentTrayEndToEnd, ClosingThePanelKeepsTheIconAndAnEndedTrayComesBack) {
  qint64 pid = 0;
  ASSERT_TRUE(testsupport::eventually([&] { return (pid = trayPid()) != 0 && icon(pid) && panel(pid); }, kWaitMs))
      << "the agent's tray never showed its icon and panel";

  // The panel's close button hides it; the tray and its icon stay.
  ASSERT_TRUE(testsupport::eventually(
      [&] {
        const Window top = panel(pid);
        if (!top) return true;
        const QRect button = closeButton(top);
        if (!button.isNull()) fX->click(button.center());
        return testsupport::eventually([&] { return panel(pid) == 0; }, 2000);
      },
      kWaitMs))
      << "the close button never hid the panel";
  ASSERT_EQ(trayPid(), pid) << "closing the panel ended the tray";
  const Window kept = icon(pid);
  ASSERT_NE(kept, Window(0)) << "the icon went with the panel";

  // A double click on the icon brings the panel back.
  EXPECT_TRUE(testsupport::eventually(
      [&] {
        if (panel(pid)) return true;
        fX->click(onScreen(pid, icon(pid)).center(), 2);
        return testsupport::eventually([&] { return panel(pid) != 0; }, 2000);
      },
      kWaitMs))
      << "the icon never brought the panel back";

  // A tray that ends without Quit is started again, icon and all.
  ::kill(pid_t(pid), SIGKILL);
  qint64 again = 0;
  EXPECT_TRUE(testsupport::eventually([&] { return (again = trayPid()) != 0 && again != pid && icon(again); },
                                        kWaitMs))
      << "the agent never started its tray again";
  EXPECT_EQ(fAgent.state(), QProcess::Running);
}

}  // namespace
