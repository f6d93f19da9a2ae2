// XTest input injection on a private Xvfb: characters the keyboard map lacks typed back to back on more spare
// keycodes than the server has, the keypad's digits whatever Num Lock and Shift say, and wheel lines turned into
// X clicks.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QSet>
#include <QThread>

#include "platform/x11_input_injector.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"

// Xlib after every Qt header: its macros clash with Qt names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/platform/x11_key_recorder.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using platform::TX11InputInjector;

// A bound for a stuck server on a loaded machine, not a timing.
constexpr int kPatienceMs = 60000;
constexpr int kPollMs = 20;

// Typing never waits on a clock: no pause constant is left for a spare keycode to wait out.
template <class T>
concept HasSpareSettlePause = requires { T::kSpareSettleMs; };
static_assert(!HasSpareSettlePause<TX11InputInjector>);

// Key-table codes of the keypad's digits 0 to 9, and of Shift.
constexpr int kKeypadDigits[] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
constexpr int kKeyShift = 56;

class X11InputInjector : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::startXvfbForTest(fServer, QStringLiteral("1920x1080x24"));
    if (HasFatalFailure() || IsSkipped()) return;
    // The injector opens the display named by DISPLAY, as in the work process.
    qputenv("DISPLAY", fServer.display().toLocal8Bit());
  }

  testsupport::TXvfbServer fServer;
};

// A focused window that reads its key presses as an Xlib program does.
class TKeyWindow {
 public:
  explicit TKeyWindow(const QString& display) : fDisplay(XOpenDisplay(display.toLatin1().constData())) {
    if (!fDisplay) return;
    fWindow = XCreateSimpleWindow(fDisplay, DefaultRootWindow(fDisplay), 0, 0, 400, 300, 0, 0, 0xffffff);
    XSelectInput(fDisplay, fWindow, KeyPressMask);
    XMapRaised(fDisplay, fWindow);
    XSync(fDisplay, False);
    XSetInputFocus(fDisplay, fWindow, RevertToParent, CurrentTime);
    XSync(fDisplay, False);
  }
  ~TKeyWindow() {
    if (fDisplay) XCloseDisplay(fDisplay);
  }
  bool ok() const { return fDisplay != nullptr; }

  void setNumLock(bool on) {
    const unsigned mask = XkbKeysymToModifiers(fDisplay, XK_Num_Lock);
    XkbLockModifiers(fDisplay, XkbUseCoreKbd, mask, on ? mask : 0);
    XSync(fDisplay, False);
  }

  // Reads presses until `last` is typed or the time runs out; the text typed since the last call.
  QString takeThrough(QChar last) {
    QString typed;
    for (QDeadlineTimer patience(kPatienceMs); !typed.endsWith(last) && !patience.hasExpired();) {
      if (XPending(fDisplay) == 0) {
        QThread::msleep(kPollMs);
        continue;
      }
      XEvent event;
      XNextEvent(fDisplay, &event);
      if (event.type != KeyPress) continue;
      char buffer[16];
      KeySym keysym = 0;
      const int n = XLookupString(&event.xkey, buffer, sizeof buffer, &keysym, nullptr);
      typed += QString::fromLatin1(buffer, n);
    }
    return typed;
  }

 private:
  Display* fDisplay;
  Window fWindow = 0;
};

void typeText(TX11InputInjector& injector, const QString& text) {
  for (QChar unit : text) {
    injector.postUnicodeKey(unit.unicode(), true);
    injector.postUnicodeKey(unit.unicode(), false);
  }
}

TEST_F(X11InputInjector, MoreDistinctUnmappedCharactersThanSpareKeycodesArriveExactlyAndInOrder) {
  testsupport::TX11KeyRecorder recorder(fServer.display());
  ASSERT_TRUE(recorder.ok()) << "the X server records nothing";
  // Russian and Greek pangrams, twice each, with keys of the map between them.
  const QString pangrams = QString::fromUtf8(
      "Съешь же ещё этих мягких французских булок, да выпей чаю. "
      "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. ");
  const QString text = pangrams + pangrams;
  QSet<QChar> unmapped;
  for (QChar c : text)
    if (c.unicode() >= 0x100) unmapped.insert(c);
  ASSERT_GT(unmapped.size(), 2 * recorder.emptyKeycodes());

  {
    TX11InputInjector injector;
    typeText(injector, text);
    for (QDeadlineTimer patience(kPatienceMs); recorder.text().size() < text.size() && !patience.hasExpired();)
      QThread::msleep(kPollMs);
  }
  EXPECT_EQ(recorder.text(), text);
}

TEST_F(X11InputInjector, KeypadDigitsTypeDigitsWhateverNumLockAndShiftSay) {
  TKeyWindow window(fServer.display());
  ASSERT_TRUE(window.ok());
  TX11InputInjector injector;
  struct Case {
    const char* name;
    bool numLock;
    bool shiftHeld;
  };
  const Case cases[] = {
      {"Num Lock off (the default)", false, false},
      {"Num Lock off, Shift held", false, true},
      {"Num Lock on", true, false},
      {"Num Lock on, Shift held", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.setNumLock(c.numLock);
    if (c.shiftHeld) injector.postKeyEvent(kKeyShift, true, 0);
    for (int key : kKeypadDigits) {
      injector.postKeyEvent(key, true, 0);
      injector.postKeyEvent(key, false, 0);
    }
    // A key of the map's first level closes the case, so a digit that came as a navigation key shows.
    injector.postUnicodeKey(u'.', true);
    injector.postUnicodeKey(u'.', false);
    if (c.shiftHeld) injector.postKeyEvent(kKeyShift, false, 0);
    EXPECT_EQ(window.takeThrough(u'.'), QStringLiteral("0123456789."));
  }
}

TEST(X11InputInjectorWheel, FiveLinesMakeOneClickWithTheRestCarried) {
  struct Case {
    const char* name;
    std::vector<int> lines;
    std::vector<int> clicks;
    int carried;
  };
  const Case cases[] = {
      {"a notch is one click", {5}, {1}, 0},
      {"a notch down", {-5}, {-1}, 0},
      {"three notches at once", {15}, {3}, 0},
      {"a line at a time", {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 0}, 1},
      {"part of a notch taken back", {3, -3}, {0, 0}, 0},
      {"the rest carried across a turn", {7, -4}, {1, 0}, -2},
      {"the most the key table sends", {600, -600}, {120, -120}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int carried = 0;
    std::vector<int> clicks;
    for (int lines : c.lines) clicks.push_back(TX11InputInjector::wheelClicks(lines, carried));
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(carried, c.carried);
  }
}

}  // namespace
