// The screen channel on a private Xvfb: the real kelvane-host (agent role) and its work process inject the
// scripted viewer's pointer moves and typing into the display, and read and set the clipboard; a view-only
// session does neither.
#include <QElapsedTimer>
#include <QPoint>
#include <QThread>

#include "tests/host/test_cmd_e2e_fixture.h"
#include "tests/platform/xvfb_server.h"
#include "tests/viewer/screen_wire.h"

// Xlib's macros (None, Status, Bool) clash with the headers above, so it comes last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using viewer::THostCommand;
using viewer::TScreenViewer;
using viewer::TScriptedViewer;
using viewer::TWireScreenConfig;

constexpr int kWaitMs = 20000;
constexpr int kPosition = 65535;  // the far edge of the display in event coordinates

QByteArray mouseMove(int x, int y) { return viewer::inputEvent(1, 0, x, y, 0x01); }
QByteArray character(QChar c, bool up) { return viewer::inputEvent(2, c.unicode(), 0, 0, 0x04 | (up ? 0x02 : 0)); }

// A focused window on the test display that collects what is typed into it.
class TTypingWindow {
 public:
  explicit TTypingWindow(const QString& display) : fDisplay(XOpenDisplay(display.toLatin1().constData())) {
    if (!fDisplay) return;
    fWindow = XCreateSimpleWindow(fDisplay, DefaultRootWindow(fDisplay), 0, 0, 400, 300, 0, 0, 0xffffff);
    XSelectInput(fDisplay, fWindow, KeyPressMask | ExposureMask);
    XMapRaised(fDisplay, fWindow);
    XSync(fDisplay, False);
    XSetInputFocus(fDisplay, fWindow, RevertToParent, CurrentTime);
    XSync(fDisplay, False);
  }
  ~TTypingWindow() {
    if (fDisplay) XCloseDisplay(fDisplay);
  }
  bool ok() const { return fDisplay != nullptr; }

  // Collects typed text until it holds `expected` or the time runs out.
  QString waitForText(const QString& expected, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (!fTyped.contains(expected) && timer.elapsed() < ms) {
      while (XPending(fDisplay) > 0) {
        XEvent event;
        XNextEvent(fDisplay, &event);
        if (event.type != KeyPress) continue;
        char buffer[16];
        KeySym sym = 0;
        const int n = XLookupString(&event.xkey, buffer, sizeof buffer, &sym, nullptr);
        fTyped += QString::fromLatin1(buffer, n);
      }
      QThread::msleep(20);
    }
    return fTyped;
  }

  QPoint pointer() {
    Window rootReturn = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int winX = 0;
    int winY = 0;
    unsigned mask = 0;
    XQueryPointer(fDisplay, DefaultRootWindow(fDisplay), &rootReturn, &child, &rootX, &rootY, &winX, &winY, &mask);
    return {rootX, rootY};
  }

 private:
  Display* fDisplay;
  Window fWindow = 0;
  QString fTyped;
};

class ScreenOnXvfb : public cmdtest::CommandEndToEnd {
 protected:
  void SetUp() override {
    cmdtest::CommandEndToEnd::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(fXvfb.start(QStringLiteral("1920x1080x24"))) << "Xvfb could not be started";
    qputenv("DISPLAY", fXvfb.display().toLatin1());
  }

  void openScreen(TScriptedViewer& v, TScreenViewer& screen) {
    int found = -1;
    bool hostProved = false;
    v.setTimeoutMs(kWaitMs);
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelScreen, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    int verdict = -1;
    ASSERT_TRUE(screen.readVerdict(verdict));
    ASSERT_EQ(verdict, 1);
    TWireScreenConfig host;
    ASSERT_TRUE(screen.exchangeConfig(host, TWireScreenConfig()));
  }

  // Reads host commands until a message with `code` arrives; false after `commands` commands without one.
  bool waitForMessage(TScreenViewer& screen, int code, viewer::TWireMessage& out, int commands) {
    for (int i = 0; i < commands; ++i) {
      THostCommand command;
      if (!screen.readCommand(command)) return false;
      if (command.code == viewer::kScreenMessage && viewer::decodeMessage(command.plain, out) && out.code == code)
        return true;
    }
    return false;
  }

  static viewer::TWireMessage clipboardMessage(int code, const QString& text) {
    viewer::TWireMessage m;
    m.code = code;
    if (!text.isNull()) m.data = viewer::encodeClipboardText(text);
    return m;
  }

  testsupport::TXvfbServer fXvfb;
};

}  // namespace

TEST_F(ScreenOnXvfb, PointerTypingAndClipboard) {
  startHost(0);
  logon();
  TTypingWindow window(fXvfb.display());
  ASSERT_TRUE(window.ok());
  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen);

  // A quarter of the way in event coordinates is a quarter of the 1920x1080 screen (the pointer starts in the
  // middle).
  const QPoint start = window.pointer();
  ASSERT_TRUE(screen.sendEvents(mouseMove(kPosition / 4, kPosition / 4)));
  QElapsedTimer timer;
  timer.start();
  while (window.pointer() == start && timer.elapsed() < kWaitMs) QThread::msleep(50);
  const QPoint at = window.pointer();
  EXPECT_NEAR(at.x(), 480, 2);
  EXPECT_NEAR(at.y(), 270, 2);

  QByteArray typing;
  for (QChar c : QStringLiteral("kelvane")) typing += character(c, false) + character(c, true);
  ASSERT_TRUE(screen.sendEvents(typing));
  EXPECT_EQ(window.waitForText(QStringLiteral("kelvane"), kWaitMs), QStringLiteral("kelvane"));

  // Set the host's clipboard, then read it back.
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(7, QStringLiteral("from the viewer"))));
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(6, QString())));
  viewer::TWireMessage reply;
  ASSERT_TRUE(waitForMessage(screen, 6, reply, 200));
  QString text;
  ASSERT_TRUE(viewer::decodeClipboardText(reply.data, text));
  EXPECT_EQ(text, QStringLiteral("from the viewer"));

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}

TEST_F(ScreenOnXvfb, ViewOnlyNeitherInjectsNorSetsTheClipboard) {
  startHost(0x1);
  logon();
  TTypingWindow window(fXvfb.display());
  ASSERT_TRUE(window.ok());
  TScriptedViewer v;
  TScreenViewer screen(v, fKey);
  openScreen(v, screen);
  const QPoint before = window.pointer();

  QByteArray typing;
  for (QChar c : QStringLiteral("no")) typing += character(c, false) + character(c, true);
  ASSERT_TRUE(screen.sendEvents(mouseMove(kPosition / 4, kPosition / 4) + typing));
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(7, QStringLiteral("must not land"))));
  ASSERT_TRUE(screen.sendMessage(clipboardMessage(6, QString())));
  // Asking is allowed, but the clipboard was never set, so no content comes back; a few seconds of idle
  // notices pass meanwhile.
  viewer::TWireMessage reply;
  EXPECT_FALSE(waitForMessage(screen, 6, reply, 12));
  EXPECT_EQ(window.pointer(), before);
  EXPECT_EQ(window.waitForText(QStringLiteral("no"), 500), QString());

  ASSERT_TRUE(screen.sendStop());
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
}
