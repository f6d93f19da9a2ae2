// XTest input injection on a private Xvfb, read back by a plain Xlib client (one that may lag, as a busy
// application does) and by the server's own record: characters the keyboard map lacks typed on more spare
// keycodes than the server has, two injectors typing at once, a key held on a spare keycode, Caps Lock, the
// keypad's digits whatever Num Lock and Shift say, held or repeated, and wheel lines turned into X clicks.
#include <gtest/gtest.h>

#include <QSet>

#include <thread>

#include "platform/x11_input_injector.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"

// Xlib after every Qt header: its macros clash with Qt names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/platform/x11_key_reader.h"
#include "tests/platform/x11_key_recorder.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using platform::TX11InputInjector;
using testsupport::TX11KeyReader;

// A bound for a stuck server on a loaded machine, not a timing.
constexpr int kPatienceMs = 60000;
// A busy application: it reads nothing for this long from just before the typing starts.
constexpr int kClientLagMs = 2000;

// Key-table codes of the keypad's digits 0 to 9, of Shift and of F13 (which Xvfb's map lacks).
constexpr int kKeypadDigits[] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
constexpr int kKeyShift = 56;
constexpr int kKeyF13 = 105;

const QString kRussian = QString::fromUtf8("Съешь же ещё этих мягких французских булок, да выпей чаю. ");
const QString kGreek = QString::fromUtf8("Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. ");

class X11InputInjector : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::startXvfbForTest(fServer, QStringLiteral("1920x1080x24"));
    if (HasFatalFailure() || IsSkipped()) return;
    // The injector opens the display named by DISPLAY, as in the work process.
    qputenv("DISPLAY", fServer.display().toLocal8Bit());
    fControl = XOpenDisplay(fServer.display().toLatin1().constData());
    ASSERT_NE(fControl, nullptr);
  }
  void TearDown() override {
    if (fControl) XCloseDisplay(fControl);
  }

  // The desktop's own lock of a modifier (Num Lock, Caps Lock), as the local user's key would set it.
  void setLock(KeySym lockKey, bool on) {
    const unsigned mask = lockKey == XK_Caps_Lock ? LockMask : XkbKeysymToModifiers(fControl, lockKey);
    XkbLockModifiers(fControl, XkbUseCoreKbd, mask, on ? mask : 0);
    XSync(fControl, False);
  }
  XkbStateRec keyboardState() {
    XkbStateRec state{};
    XkbGetState(fControl, XkbUseCoreKbd, &state);
    return state;
  }
  unsigned numLockMask() { return XkbKeysymToModifiers(fControl, XK_Num_Lock); }

  testsupport::TXvfbServer fServer;
  Display* fControl = nullptr;
};

void typeText(TX11InputInjector& injector, const QString& text) {
  for (QChar unit : text) {
    injector.postUnicodeKey(unit.unicode(), true);
    injector.postUnicodeKey(unit.unicode(), false);
  }
}

// Waits until the reader has `size` characters (or the patience runs out) and gives them.
QString readText(TX11KeyReader& reader, qsizetype size) {
  testsupport::eventually([&] { return reader.text().size() >= size; }, kPatienceMs);
  return reader.text();
}

// Waits until the reader's text ends with `last` (or the patience runs out) and gives it.
QString readThrough(TX11KeyReader& reader, QChar last) {
  testsupport::eventually([&] { return reader.text().endsWith(last); }, kPatienceMs);
  return reader.text();
}

QString onlyIn(const QString& text, char16_t first, char16_t last) {
  QString kept;
  for (QChar c : text)
    if (c.unicode() >= first && c.unicode() <= last) kept += c;
  return kept;
}

TEST_F(X11InputInjector, MoreDistinctUnmappedCharactersThanSpareKeycodesArriveExactlyAndInOrder) {
  testsupport::TX11KeyRecorder recorder(fServer.display());
  ASSERT_TRUE(recorder.ok()) << "the X server records nothing";
  // Russian and Greek pangrams, twice each, with keys of the map between them.
  const QString pangrams = kRussian + kGreek;
  const QString text = pangrams + pangrams;
  QSet<QChar> unmapped;
  for (QChar c : text)
    if (c.unicode() >= 0x100) unmapped.insert(c);
  ASSERT_GT(unmapped.size(), 2 * recorder.emptyKeycodes());

  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  {
    TX11InputInjector injector;
    typeText(injector, text);
    testsupport::eventually([&] { return recorder.text().size() >= text.size(); }, kPatienceMs);
  }
  EXPECT_EQ(recorder.text(), text);
  EXPECT_EQ(readText(reader, text.size()), text);
}

// A client that handles its keys late turns each keycode into a character with the map it fetches then: a burst of
// more distinct characters than spare keycodes reads right only if no spare keycode changed since its key.
TEST_F(X11InputInjector, ABurstOfDistinctCharactersReadsRightInAClientThatLags) {
  testsupport::TX11KeyRecorder recorder(fServer.display());
  ASSERT_TRUE(recorder.ok());
  QString text;
  for (char16_t c = u'а'; c <= u'я'; ++c) text += QChar(c);  // the 32 Cyrillic small letters
  for (char16_t c = u'α'; c <= u'θ'; ++c) text += QChar(c);
  ASSERT_GT(text.size(), 2 * recorder.emptyKeycodes());

  TX11KeyReader reader(fServer.display(), kClientLagMs);
  ASSERT_TRUE(reader.ok());
  TX11InputInjector injector;
  typeText(injector, text);
  EXPECT_EQ(readText(reader, text.size()), text);
}

// Two viewers, each with its own work process and injector, typing different alphabets into one desktop.
TEST_F(X11InputInjector, TwoInjectorsTypingAtOnceEachArriveAsSent) {
  testsupport::TX11KeyRecorder recorder(fServer.display());
  ASSERT_TRUE(recorder.ok());
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  const QString russian = onlyIn(kRussian + kRussian, 0x400, 0x4FF);
  const QString greek = onlyIn(kGreek + kGreek, 0x370, 0x3FF);
  {
    std::thread other([&] {
      TX11InputInjector injector;
      typeText(injector, greek);
    });
    TX11InputInjector injector;
    typeText(injector, russian);
    other.join();
  }
  const QString typed = readText(reader, russian.size() + greek.size());
  testsupport::eventually([&] { return recorder.text().size() >= typed.size(); }, kPatienceMs);
  EXPECT_EQ(onlyIn(typed, 0x400, 0x4FF), russian);
  EXPECT_EQ(onlyIn(typed, 0x370, 0x3FF), greek);
  EXPECT_EQ(onlyIn(recorder.text(), 0x400, 0x4FF), russian);
  EXPECT_EQ(onlyIn(recorder.text(), 0x370, 0x3FF), greek);
}

// F13 has no key in Xvfb's map, so it sits on a spare keycode; it is held while more distinct characters than
// spare keycodes are typed, and auto-repeats all the while.
TEST_F(X11InputInjector, AKeyHeldOnASpareKeycodeStaysThatKeyUntilReleased) {
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  QString letters;
  for (char16_t c = u'а'; c < u'а' + 26; ++c) letters += QChar(c);
  TX11InputInjector injector;
  injector.postKeyEvent(kKeyF13, true, 0);
  typeText(injector, letters);
  readText(reader, letters.size());
  injector.postKeyEvent(kKeyF13, false, 0);
  testsupport::eventually([&] { return !reader.releases().empty() && reader.releases().back() == XK_F13; },
                          kPatienceMs);
  EXPECT_EQ(reader.text(), letters);
  ASSERT_FALSE(reader.keysyms().empty());
  EXPECT_EQ(reader.keysyms().front(), KeySym(XK_F13));
  for (KeySym keysym : reader.releases()) {
    // Every release is F13's (its repeats) or a letter's: none is F13's turned into a letter.
    const QString released = TX11KeyReader::characterOf(keysym, "", 0);
    EXPECT_TRUE(keysym == XK_F13 || letters.contains(released)) << std::hex << keysym;
  }
  ASSERT_FALSE(reader.releases().empty());
  EXPECT_EQ(reader.releases().back(), KeySym(XK_F13));
}

TEST_F(X11InputInjector, CapsLockLeavesCharactersAsSent) {
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  setLock(XK_Caps_Lock, true);
  TX11InputInjector injector;
  const QString text = QString::fromUtf8("aBжЖéÉαΩ.");
  typeText(injector, text);
  EXPECT_EQ(readThrough(reader, u'.'), text);
  EXPECT_NE(keyboardState().locked_mods & LockMask, 0u) << "Caps Lock is as the user left it";
}

TEST_F(X11InputInjector, KeypadDigitsTypeDigitsWhateverNumLockAndShiftSay) {
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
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
    reader.clear();
    setLock(XK_Num_Lock, c.numLock);
    if (c.shiftHeld) injector.postKeyEvent(kKeyShift, true, 0);
    for (int key : kKeypadDigits) {
      injector.postKeyEvent(key, true, 0);
      injector.postKeyEvent(key, false, 0);
    }
    // A key of the map's first level closes the case, so a digit that came as a navigation key shows.
    injector.postUnicodeKey(u'.', true);
    injector.postUnicodeKey(u'.', false);
    if (c.shiftHeld) injector.postKeyEvent(kKeyShift, false, 0);
    EXPECT_EQ(readThrough(reader, u'.'), QStringLiteral("0123456789."));
  }
}

// A viewer's key held down arrives as one press and the server repeats it; a viewer's own auto-repeat arrives as
// more presses before the release. Either way the keypad types its digit, and the keyboard's locks and latches
// are as the user left them afterwards.
TEST_F(X11InputInjector, AHeldOrRepeatedKeypadDigitTypesTheDigitAndLeavesNoLatchOrLock) {
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  TX11InputInjector injector;
  struct Case {
    const char* name;
    bool numLock;
    bool shiftHeld;
    int digit;
    int downs;  // presses sent before the release
    bool held;  // held until the server has repeated it
  };
  const Case cases[] = {
      {"keypad 1 held, Num Lock off", false, false, 1, 1, true},
      {"keypad 3 down three times, Num Lock off", false, false, 3, 3, false},
      {"keypad 7 down twice and held, Num Lock on", true, false, 7, 2, true},
      {"keypad 5 held with Shift, Num Lock off", false, true, 5, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setLock(XK_Num_Lock, c.numLock);
    reader.clear();
    if (c.shiftHeld) injector.postKeyEvent(kKeyShift, true, 0);
    const int key = kKeypadDigits[c.digit];
    for (int i = 0; i < c.downs; ++i) injector.postKeyEvent(key, true, 0);
    if (c.held) {
      EXPECT_TRUE(testsupport::eventually([&] { return reader.keysyms().size() >= 3; }, kPatienceMs))
          << "the server repeats a held key";
    }
    injector.postKeyEvent(key, false, 0);
    if (c.shiftHeld) injector.postKeyEvent(kKeyShift, false, 0);
    // Once the server has the key up, nothing is latched and Num Lock is as the user set it (a latch left behind
    // never goes by itself).
    const KeyCode keycode = XKeysymToKeycode(fControl, XK_KP_0 + c.digit);
    EXPECT_TRUE(testsupport::eventually(
        [&] {
          char keys[32];
          XQueryKeymap(fControl, keys);
          const XkbStateRec state = keyboardState();
          return (keys[keycode / 8] & (1 << (keycode % 8))) == 0 && state.latched_mods == 0 &&
                 ((state.locked_mods & numLockMask()) != 0) == c.numLock;
        },
        kPatienceMs))
        << "latched " << unsigned(keyboardState().latched_mods) << ", locked " << unsigned(keyboardState().locked_mods);
    injector.postUnicodeKey(u'.', true);
    injector.postUnicodeKey(u'.', false);
    const QString typed = readThrough(reader, u'.');
    ASSERT_GE(typed.size(), 2);
    EXPECT_EQ(typed, QString(typed.size() - 1, QChar(u'0' + c.digit)) + u'.');
    // Every press of the key, repeats included, is the keypad's digit (never its navigation key).
    for (KeySym keysym : reader.keysyms()) {
      if (IsModifierKey(keysym) || keysym == XK_period) continue;
      EXPECT_EQ(keysym, KeySym(XK_KP_0 + c.digit)) << std::hex << keysym;
    }
  }
}

// Wheel lines from the viewer (five a notch) become X clicks on a window under the pointer.
TEST_F(X11InputInjector, WheelLinesClickTheWindowUnderThePointer) {
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  TX11InputInjector injector;
  injector.postMouseEvent(TX11InputInjector::TMouseEvent::Moved, QPoint(100, 100), 0, 0, 0);
  injector.postScrollLines(10);
  injector.postScrollLines(-5);
  const std::vector<unsigned> expected = {4, 4, 5};
  testsupport::eventually([&] { return reader.buttons().size() >= expected.size(); }, kPatienceMs);
  EXPECT_EQ(reader.buttons(), expected);
}

TEST(X11InputInjectorWheel, FiveLinesMakeOneClickWithTheRestCarriedOneWay) {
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
      {"part of a notch, then a turn", {3, -3}, {0, 0}, -3},
      {"the rest dropped at a turn", {7, -4}, {1, 0}, -4},
      {"a whole notch after a turn is a click", {4, -5}, {0, -1}, 0},
      {"the rest carried on the same way", {2, 2, 1}, {0, 0, 1}, 0},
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
