// XTest input injection on a private Xvfb, read back by a plain Xlib client (one that may lag, as a busy
// application does) and by the server's own record: characters the keyboard map lacks typed on more spare
// keycodes than the server has, two injectors typing at once, a key held on a spare keycode, a keyboard map
// reloaded by the desktop's own tool, a shared record another client wrote, Caps Lock, the keypad's digits
// whatever Num Lock and Shift say, held or repeated, and wheel lines turned into X clicks; the keys of stock
// layouts left as they were after a session with no record, accented letters under Caps Lock, modifiers held by
// another source, lock keys and a real AltGr the person holds, and a sample of layouts typed whole with Caps Lock
// off and on.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include "platform/x11_input_injector.h"
#include "tests/common/test_support.h"
#include "tests/common/xvfb_server.h"
// Qt headers of its own come first, then Xlib.
#include "tests/platform/x11_layout_matrix.h"

// Xlib after every Qt header: its macros clash with Qt names.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/platform/x11_key_reader.h"
#include "tests/platform/x11_key_recorder.h"

namespace {

using platform::TX11InputInjector;
using testsupport::TX11KeyReader;

// A bound for a stuck server on a loaded machine, not a timing.
constexpr int kPatienceMs = 60000;
// A busy application: it reads nothing for this long from just before the typing starts.
constexpr int kClientLagMs = 2000;

// Key-table codes of the keypad's digits 0 to 9, of Shift and of F13 (which Xvfb's map lacks); the viewer's Ctrl
// (the table's Command) and the A key.
constexpr int kKeypadDigits[] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
constexpr int kKeyShift = 56;
constexpr int kKeyF13 = 105;
constexpr int kKeyCtrl = 55;
constexpr int kKeyA = 0;
constexpr int kKeyZ = 6;
constexpr int kKeyAlt = 58;
// The root window property the injectors share their spare keycodes through.
constexpr char kSpareRecordName[] = "_KELVANE_SPARE_KEYCODES";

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

  // The desktop's own tool loads the keyboard map again, as any change of layout or options in the desktop does.
  void reloadKeyboardMap() { runTool(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }

  // One of the desktop's keyboard tools (setxkbmap, xmodmap) on the test display.
  void runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, QStringList{QStringLiteral("-display"), fServer.display()} + arguments);
    ASSERT_TRUE(tool.waitForFinished(kPatienceMs)) << program.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
  }

  // Whether the server has any key down.
  bool anyKeyDown() {
    char keys[32] = {};
    XQueryKeymap(fControl, keys);
    for (char k : keys)
      if (k) return true;
    return false;
  }

  // Whether the keycode is in a row of the core modifier map.
  bool inCoreModifierMap(int keycode) {
    XModifierKeymap* modifiers = XGetModifierMapping(fControl);
    if (!modifiers) return false;
    bool found = false;
    for (int i = 0; i < 8 * modifiers->max_keypermod; ++i) found = found || modifiers->modifiermap[i] == keycode;
    XFreeModifiermap(modifiers);
    return found;
  }

  // Removes the shared record, as another client on the display may.
  void removeRecord() {
    XDeleteProperty(fControl, DefaultRootWindow(fControl), XInternAtom(fControl, kSpareRecordName, False));
    XSync(fControl, False);
  }

  testsupport::TXvfbServer fServer;
  Display* fControl = nullptr;
};

void typeText(TX11InputInjector& injector, const QString& text) {
  for (QChar unit : text) {
    injector.postUnicodeKey(unit.unicode(), true);
    injector.postUnicodeKey(unit.unicode(), false);
  }
}

// The viewer's Ctrl+A.
void typeCtrlA(TX11InputInjector& injector) {
  injector.postKeyEvent(kKeyCtrl, true, 0);
  injector.postKeyEvent(kKeyA, true, 0);
  injector.postKeyEvent(kKeyA, false, 0);
  injector.postKeyEvent(kKeyCtrl, false, 0);
}

// `count` distinct Cyrillic small letters from а on.
QString cyrillicLetters(int count) {
  QString letters;
  for (char16_t c = u'а'; c < u'а' + count; ++c) letters += QChar(c);
  return letters;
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

// The desktop's own tool reloads the keyboard map while every spare keycode holds a letter: they are all empty
// again, whatever the shared record still says, so the next character the map lacks takes one at once, for the
// injector that filled them and for a fresh one (the next viewer's) alike.
TEST_F(X11InputInjector, AReloadedKeyboardMapLeavesNoCharacterWaiting) {
  if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) GTEST_SKIP() << "no setxkbmap";
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  const int spareKeycodes = testsupport::emptyKeycodesOf(fControl);
  const QString letters = cyrillicLetters(30);
  ASSERT_GT(letters.size(), spareKeycodes);
  struct Case {
    const char* name;
    bool fresh;  // a new injector types after the reload
    QString text;
  };
  const Case cases[] = {
      {"the injector that filled them", false, QString::fromUtf8("юok")},
      {"a fresh injector", true, QString::fromUtf8("яok")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reader.clear();
    auto filler = std::make_unique<TX11InputInjector>();
    typeText(*filler, letters);
    ASSERT_EQ(readText(reader, letters.size()), letters);
    ASSERT_EQ(testsupport::emptyKeycodesOf(fControl), 0) << "every spare keycode holds a letter";
    reloadKeyboardMap();
    ASSERT_EQ(testsupport::emptyKeycodesOf(fControl), spareKeycodes) << "the reload empties them";
    reader.clear();
    std::unique_ptr<TX11InputInjector> fresh;
    if (c.fresh) fresh = std::make_unique<TX11InputInjector>();
    QElapsedTimer clock;
    clock.start();
    typeText(c.fresh ? *fresh : *filler, c.text);
    EXPECT_EQ(readThrough(reader, u'k'), c.text);
    const qint64 latencyMs = clock.elapsed();
    RecordProperty(c.fresh ? "fresh_injector_latency_ms" : "same_injector_latency_ms", int(latencyMs));
    std::printf("[ measure  ] %s: the text arrived %lld ms after the typing began\n", c.name,
                static_cast<long long>(latencyMs));
    std::fflush(stdout);
  }
}

// A desktop with two layouts left in its second (the layout switch locks the second group), or switched there by
// the viewer's own Alt+Shift: text arrives as sent, with the keys of the layout in effect where it has the
// character and on a spare keycode (the same in every group) where it lacks it.
TEST_F(X11InputInjector, TextArrivesAsSentInTheSecondLayoutOfTheDesktop) {
  if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) GTEST_SKIP() << "no setxkbmap";
  struct Case {
    const char* name;
    QStringList layout;  // setxkbmap's arguments
    bool viewerSwitches;  // the viewer's Alt+Shift switches the layout, else the desktop locks the second group
    QString text;
  };
  const Case cases[] = {
      {"the second group locked", {"-layout", "us,ru"}, false, QString::fromUtf8("hello, World 42; привет")},
      {"switched by the viewer's Alt+Shift",
       {"-layout", "us,ru", "-option", "", "-option", "grp:alt_shift_toggle"},
       true,
       QStringLiteral("ls -la /home")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runTool(QStringLiteral("setxkbmap"), c.layout);
    XkbLockGroup(fControl, XkbUseCoreKbd, 0);
    XSync(fControl, False);
    TX11KeyReader reader(fServer.display());
    ASSERT_TRUE(reader.ok());
    TX11InputInjector injector;
    if (c.viewerSwitches) {
      injector.postKeyEvent(kKeyAlt, true, 0);
      injector.postKeyEvent(kKeyShift, true, 0);
      injector.postKeyEvent(kKeyShift, false, 0);
      injector.postKeyEvent(kKeyAlt, false, 0);
    } else {
      XkbLockGroup(fControl, XkbUseCoreKbd, 1);
      XSync(fControl, False);
    }
    ASSERT_TRUE(testsupport::eventually([&] { return keyboardState().group == 1; }, kPatienceMs))
        << "the second layout is not in effect";
    reader.clear();
    typeText(injector, c.text);
    EXPECT_EQ(readText(reader, c.text.size()), c.text);
    EXPECT_EQ(keyboardState().group, 1) << "the desktop stays in the layout it was in";
    EXPECT_EQ(injector.takeDroppedCharacters(), 0);
  }
}

// A key the viewer holds while the desktop's tools change the keyboard map (the key's keysym moves to another key,
// or leaves the map) is let go on the keycode it went down on: the server has no key down afterwards and repeats
// nothing. The same for a key on a spare keycode.
TEST_F(X11InputInjector, AKeyHeldAcrossAChangeOfTheKeyboardMapIsReleased) {
  for (const char* tool : {"setxkbmap", "xmodmap"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) GTEST_SKIP() << "no " << tool;
  reloadKeyboardMap();
  const QString zKey = QString::number(XKeysymToKeycode(fControl, XK_z));
  const QString yKey = QString::number(XKeysymToKeycode(fControl, XK_y));
  struct Case {
    const char* name;
    int key;
    QString tool;
    QStringList arguments;
  };
  const Case cases[] = {
      {"Z, then the German layout", kKeyZ, "setxkbmap", {"de"}},
      {"A, then the Russian layout", kKeyA, "setxkbmap", {"ru"}},
      {"Z, then Z and Y swapped",
       kKeyZ,
       "xmodmap",
       {"-e", "keycode " + zKey + " = y Y", "-e", "keycode " + yKey + " = z Z"}},
      {"F13 on a spare keycode, then the map reloaded", kKeyF13, "setxkbmap", {"us"}},
      {"F13 on a spare keycode, then F13 put on a key", kKeyF13, "xmodmap", {"-e", "keycode " + yKey + " = F13"}},
  };
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  TX11InputInjector injector;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reloadKeyboardMap();
    ASSERT_FALSE(anyKeyDown());
    reader.clear();
    injector.postKeyEvent(c.key, true, 0);
    ASSERT_TRUE(testsupport::eventually([&] { return reader.keysyms().size() >= 3; }, kPatienceMs))
        << "the server repeats a held key";
    runTool(c.tool, c.arguments);
    injector.postKeyEvent(c.key, false, 0);
    EXPECT_TRUE(testsupport::eventually([&] { return !anyKeyDown(); }, kPatienceMs)) << "a key stays down";
    // The keyboard types as before.
    reader.clear();
    typeText(injector, QStringLiteral("."));
    EXPECT_EQ(readThrough(reader, u'.'), QStringLiteral("."));
  }
}

// Another client removes the shared record, or writes something unreadable over it, while every spare keycode holds
// a character. Keycodes holding a character are never taken on looks alone (stock layouts have such keys), so each
// injector knows its own: the one that filled them reuses them (once no client can still be reading them) and puts
// them back in the record, where the next viewer's finds them; and at the filler's end they are empty again. Either
// way the characters the map lacks are typed and none is dropped.
TEST_F(X11InputInjector, ARecordRemovedOrUnreadableWhileSpareKeycodesAreInUseLeavesNothingDropped) {
  if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) GTEST_SKIP() << "no setxkbmap";
  const Atom recordAtom = XInternAtom(fControl, kSpareRecordName, False);
  const int spareKeycodes = testsupport::emptyKeycodesOf(fControl);
  ASSERT_GT(spareKeycodes, 0);
  enum class Typist { Filler, FreshAfterTheFillerTypes, FreshWhileTheFillerEnds };
  struct Case {
    const char* name;
    bool unreadable;  // a STRING written over it, else removed
    Typist typist;
  };
  const Case cases[] = {
      {"removed, the same injector", false, Typist::Filler},
      {"removed, a fresh injector once the filler typed again", false, Typist::FreshAfterTheFillerTypes},
      {"removed, a fresh injector while the filler's session ends", false, Typist::FreshWhileTheFillerEnds},
      {"a STRING over it, a fresh injector while the filler's session ends", true, Typist::FreshWhileTheFillerEnds},
  };
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reloadKeyboardMap();
    removeRecord();
    reader.clear();
    auto filler = std::make_unique<TX11InputInjector>();
    const QString letters = cyrillicLetters(spareKeycodes);
    typeText(*filler, letters);
    ASSERT_EQ(readText(reader, letters.size()), letters);
    ASSERT_EQ(testsupport::emptyKeycodesOf(fControl), 0) << "every spare keycode holds a letter";
    if (c.unreadable) {
      const char text[] = "spare keycodes";
      XChangeProperty(fControl, DefaultRootWindow(fControl), recordAtom, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text), int(sizeof text - 1));
      XSync(fControl, False);
    } else {
      removeRecord();
    }
    const QString text = QString::fromUtf8("αβγ.");
    if (c.typist == Typist::Filler) {
      reader.clear();
      typeText(*filler, text);
      EXPECT_EQ(readThrough(reader, u'.'), text);
      EXPECT_EQ(filler->takeDroppedCharacters(), 0);
      continue;
    }
    if (c.typist == Typist::FreshAfterTheFillerTypes) {
      reader.clear();
      typeText(*filler, QString::fromUtf8("ю."));
      ASSERT_EQ(readThrough(reader, u'.'), QString::fromUtf8("ю."));
    }
    reader.clear();
    TX11InputInjector fresh;
    std::thread typing([&] { typeText(fresh, text); });
    if (c.typist == Typist::FreshWhileTheFillerEnds) filler.reset();
    typing.join();
    EXPECT_EQ(readThrough(reader, u'.'), text);
    EXPECT_EQ(fresh.takeDroppedCharacters(), 0);
  }
}

// Another X client on the display writes the shared record: keysym 0 for every keycode (as if all were spare),
// or a STRING while spare keycodes are in use. The map's own keys stay the map's (the viewer's Ctrl is Control,
// H, i and space are typed with their own keys), characters the map lacks still get spare keycodes without a
// stall, and the record is written again as the injectors write it, agreeing with the map.
TEST_F(X11InputInjector, ARecordAnotherClientWroteLeavesKeysAndTextExact) {
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  const Atom recordAtom = XInternAtom(fControl, kSpareRecordName, False);
  const KeyCode ownKeys[] = {XKeysymToKeycode(fControl, XK_a), XKeysymToKeycode(fControl, XK_h),
                             XKeysymToKeycode(fControl, XK_i), XKeysymToKeycode(fControl, XK_space)};
  struct Case {
    const char* name;
    bool spareKeycodesInUse;  // an injector fills them before the record is written
    std::function<void(Display*)> writeRecord;
  };
  const Case cases[] = {
      {"keysym 0 for every keycode 8-255", false,
       [recordAtom](Display* display) {
         std::vector<long> values;
         for (long keycode = 8; keycode <= 255; ++keycode) values.insert(values.end(), {keycode, 0, 0});
         XChangeProperty(display, DefaultRootWindow(display), recordAtom, XA_INTEGER, 32, PropModeReplace,
                         reinterpret_cast<const unsigned char*>(values.data()), int(values.size()));
       }},
      {"a STRING while spare keycodes are in use", true,
       [recordAtom](Display* display) {
         const char text[] = "spare keycodes";
         XChangeProperty(display, DefaultRootWindow(display), recordAtom, XA_STRING, 8, PropModeReplace,
                         reinterpret_cast<const unsigned char*>(text), int(sizeof text - 1));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    XDeleteProperty(fControl, DefaultRootWindow(fControl), recordAtom);
    reader.clear();
    auto first = std::make_unique<TX11InputInjector>();
    if (c.spareKeycodesInUse) {
      const QString letters = cyrillicLetters(30);
      typeText(*first, letters);
      ASSERT_EQ(readText(reader, letters.size()), letters);
      ASSERT_EQ(testsupport::emptyKeycodesOf(fControl), 0);
    }
    c.writeRecord(fControl);
    XSync(fControl, False);
    // The injector that was typing, then a fresh one (the next viewer's): each types Ctrl+A and a text with a
    // letter the map lacks and no spare keycode holds yet.
    TX11InputInjector second;
    const struct {
      TX11InputInjector* injector;
      QString text;
    } typists[] = {{first.get(), QString::fromUtf8("Hi ё.")}, {&second, QString::fromUtf8("Hi ђ.")}};
    for (const auto& typist : typists) {
      reader.clear();
      typeCtrlA(*typist.injector);
      typeText(*typist.injector, typist.text);
      EXPECT_EQ(readThrough(reader, u'.'), u'a' + typist.text);
      const std::vector<TX11KeyReader::TPress> presses = reader.presses();
      for (const TX11KeyReader::TPress& press : presses) {
        if (press.keysym == XK_a) {
          EXPECT_NE(press.state & ControlMask, 0u) << "Ctrl+A arrived as a plain a";
        }
        for (KeySym own : {KeySym(XK_a), KeySym(XK_H), KeySym(XK_i), KeySym(XK_space)}) {
          if (press.keysym != own) continue;
          const KeyCode expected = ownKeys[own == XK_a ? 0 : own == XK_H ? 1 : own == XK_i ? 2 : 3];
          EXPECT_EQ(press.keycode, expected) << "keysym " << std::hex << own << " typed on another keycode";
        }
      }
    }
    // The record is the injectors' again, and every entry in it holds what the map holds.
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    ASSERT_EQ(XGetWindowProperty(fControl, DefaultRootWindow(fControl), recordAtom, 0, 1 << 16, False,
                                 AnyPropertyType, &type, &format, &items, &after, &data),
              Success);
    EXPECT_EQ(type, Atom(XA_INTEGER));
    EXPECT_EQ(format, 32);
    if (type == XA_INTEGER && format == 32 && data) {
      const auto* values = reinterpret_cast<const long*>(data);
      EXPECT_LE(items, 3u * 256u);
      for (unsigned long i = 0; i + 3 <= items; i += 3) {
        if (values[i + 1] == NoSymbol) continue;
        const KeySym held = XkbKeycodeToKeysym(fControl, KeyCode(values[i]), 0, 0);
        EXPECT_EQ(held, KeySym(values[i + 1])) << "keycode " << values[i];
      }
    }
    if (data) XFree(data);
  }
}

// Another program has put keys of its own on every keycode the map left empty: no spare keycode can ever come
// free, so a character the map lacks is given up at once and counted for the caller's log, and typing goes on.
TEST_F(X11InputInjector, ACharacterWithNoSpareKeycodeLeftIsGivenUpAtOnceAndCounted) {
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  int minKeycode = 0, maxKeycode = 0;
  XDisplayKeycodes(fControl, &minKeycode, &maxKeycode);
  for (int keycode = minKeycode; keycode <= maxKeycode; ++keycode) {
    KeySym* syms = nullptr;
    int perKeycode = 0;
    syms = XGetKeyboardMapping(fControl, KeyCode(keycode), 1, &perKeycode);
    bool empty = true;
    for (int level = 0; syms && level < perKeycode; ++level) empty = empty && syms[level] == NoSymbol;
    if (syms) XFree(syms);
    if (!empty) continue;
    // Two levels that differ, as a real key has.
    KeySym key[2] = {XK_F21, XK_F22};
    XChangeKeyboardMapping(fControl, keycode, 2, key, 1);
  }
  XSync(fControl, False);
  ASSERT_EQ(testsupport::emptyKeycodesOf(fControl), 0);
  TX11InputInjector injector;
  typeText(injector, QString::fromUtf8("ж."));
  EXPECT_EQ(readThrough(reader, u'.'), QStringLiteral("."));
  EXPECT_EQ(injector.takeDroppedCharacters(), 1);
  EXPECT_EQ(injector.takeDroppedCharacters(), 0) << "each is counted once";
}

// The record as a root window property: what this program writes reads back; anything else (another type or
// format, an entry cut short at any point, more than one entry a keycode, a keycode outside the map, more than
// the read takes) is not read at all, so it is written again.
TEST(X11InputInjectorRecord, OnlyARecordAsTheInjectorsWriteItIsRead) {
  const std::vector<long> whole = {8, 0x1000430, 100, 93, 0x1000431, 200, 255, 0xffca, 300};
  bool valid = false;
  // Cut after every value.
  for (size_t size = 0; size <= whole.size(); ++size) {
    SCOPED_TRACE(testing::Message() << size << " values");
    const TX11InputInjector::TSpareRecord record =
        TX11InputInjector::parseSpareRecord(XA_INTEGER, 32, whole.data(), size, 0, 8, 255, valid);
    EXPECT_EQ(valid, size % 3 == 0);
    EXPECT_EQ(record.size(), valid ? qsizetype(size / 3) : 0);
  }
  const TX11InputInjector::TSpareRecord record =
      TX11InputInjector::parseSpareRecord(XA_INTEGER, 32, whole.data(), whole.size(), 0, 8, 255, valid);
  ASSERT_TRUE(valid);
  EXPECT_EQ(record.value(93).keysym, 0x1000431ul);
  EXPECT_EQ(record.value(93).lastUseMs, 200u);
  EXPECT_EQ(record.value(255).keysym, 0xffcaul);

  const std::vector<long> duplicate = {93, 0x1000430, 1, 93, 0x1000431, 2};
  const std::vector<long> outside = {7, 0x1000430, 1};
  const std::vector<long> beyond = {256, 0x1000430, 1};
  struct Case {
    const char* name;
    unsigned long type;
    int format;
    const std::vector<long>* values;
    unsigned long after;
    bool valid;
    int entries;
  };
  const Case cases[] = {
      {"no record at all", None, 0, nullptr, 0, true, 0},
      {"an empty record", XA_INTEGER, 32, nullptr, 0, true, 0},
      {"a STRING", XA_STRING, 8, nullptr, 0, false, 0},
      {"a CARDINAL", XA_CARDINAL, 32, &whole, 0, false, 0},
      {"16-bit integers", XA_INTEGER, 16, nullptr, 0, false, 0},
      {"more than the read takes", XA_INTEGER, 32, &whole, 4, false, 0},
      {"a keycode twice", XA_INTEGER, 32, &duplicate, 0, false, 0},
      {"a keycode below the map", XA_INTEGER, 32, &outside, 0, false, 0},
      {"a keycode above the map", XA_INTEGER, 32, &beyond, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<long> none;
    const std::vector<long>& values = c.values ? *c.values : none;
    const TX11InputInjector::TSpareRecord parsed = TX11InputInjector::parseSpareRecord(
        c.type, c.format, values.empty() ? nullptr : values.data(), values.size(), c.after, 8, 255, valid);
    EXPECT_EQ(valid, c.valid);
    EXPECT_EQ(parsed.size(), c.entries);
  }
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

// Stock layouts with keys that hold one character on every level (the space bar of cz and lv, by's apostrophe,
// Bengali letters, a Mongolian digit, a comma and period): on a desktop no viewer has typed on since its server
// started (no record), a viewer types and leaves. The map afterwards is the map before, and the person's presses
// of those keys still type them.
TEST_F(X11InputInjector, KeysOfStockLayoutsSurviveASessionWithNoRecord) {
  if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) GTEST_SKIP() << "no setxkbmap";
  struct Case {
    const char* layout;
    const char* variant;
    QString typed;
    QString keys;  // the keys the person presses afterwards, by what they type
  };
  const Case cases[] = {
      {"cz,us", "", QStringLiteral("ahoj svete"), QStringLiteral(" ")},
      {"lv", "", QStringLiteral("labdien pasaule"), QStringLiteral(" ")},
      {"by", "", QStringLiteral("it's"), QStringLiteral("'")},
      {"in", "ben", QString::fromUtf8("নবল"), QString::fromUtf8("নবল")},
      {"cn", "mon_trad", QStringLiteral("4"), QStringLiteral("4")},
      {"us", "ibm238l", QStringLiteral(",."), QStringLiteral(",.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout << "(" << c.variant << ")");
    QString why;
    ASSERT_TRUE(testsupport::loadLayout(fServer.display(), QString::fromLatin1(c.layout),
                                        QString::fromLatin1(c.variant), &why))
        << why.toStdString();
    removeRecord();
    const testsupport::TKeyboardMaps before = testsupport::keyboardMapsOf(fControl);
    const testsupport::TGroupCharacters stock = testsupport::charactersOfGroup(fControl, 0);
    QList<KeyCode> keycodes;
    for (QChar key : c.keys) {
      KeyCode keycode = 0;
      for (const auto& [code, character] : stock.firstLevel)
        if (character == key.unicode() && keycode == 0) keycode = code;
      ASSERT_NE(keycode, 0) << "the layout has no key for " << QString(key).toStdString();
      keycodes.append(keycode);
    }
    TX11KeyReader reader(fServer.display());
    ASSERT_TRUE(reader.ok());
    {
      TX11InputInjector injector;
      typeText(injector, c.typed);
      testsupport::eventually([&] { return testsupport::characterPresses(reader) >= c.typed.size(); }, kPatienceMs);
      EXPECT_EQ(testsupport::textOfPresses(reader.presses()), c.typed);
    }
    EXPECT_EQ(testsupport::keycodesChanged(before, testsupport::keyboardMapsOf(fControl)).join(", ").toStdString(),
              "")
        << "the session changed keys of the desktop's map";
    reader.clear();
    for (KeyCode keycode : keycodes) testsupport::pressKey(fControl, keycode);
    testsupport::eventually([&] { return testsupport::characterPresses(reader) >= c.keys.size(); }, kPatienceMs);
    EXPECT_EQ(testsupport::textOfPresses(reader.presses()), c.keys) << "the person's presses";
  }
}

// Another viewer's injector filled every spare keycode and the record went; a session that never filled them
// leaves them as they are, and the one that did empties them at its end, record or no record.
TEST_F(X11InputInjector, WithTheRecordGoneEachInjectorEmptiesOnlyTheKeycodesItFilled) {
  const int spareKeycodes = testsupport::emptyKeycodesOf(fControl);
  ASSERT_GT(spareKeycodes, 0);
  TX11KeyReader reader(fServer.display());
  ASSERT_TRUE(reader.ok());
  auto filler = std::make_unique<TX11InputInjector>();
  const QString letters = cyrillicLetters(spareKeycodes);
  typeText(*filler, letters);
  ASSERT_EQ(readText(reader, letters.size()), letters);
  ASSERT_EQ(testsupport::emptyKeycodesOf(fControl), 0);
  removeRecord();
  const testsupport::TKeyboardMaps filled = testsupport::keyboardMapsOf(fControl);
  {
    TX11InputInjector other;
    reader.clear();
    typeText(other, QStringLiteral("ok."));
    EXPECT_EQ(readThrough(reader, u'.'), QStringLiteral("ok."));
  }
  EXPECT_EQ(testsupport::keycodesChanged(filled, testsupport::keyboardMapsOf(fControl)).join(", ").toStdString(), "")
      << "a session emptied keycodes it never filled";
  filler.reset();
  EXPECT_EQ(testsupport::emptyKeycodesOf(fControl), spareKeycodes) << "the filler gives back what it filled";
}

// Caps Lock locked as the person left it: keys whose type does not use Lock (fr's é and à on the digit row, de's
// ß, cz's í and ý) type their own level, and letters whose type does use it are typed as sent too.
TEST_F(X11InputInjector, AccentedLettersArriveAsSentWithCapsLockOn) {
  if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) GTEST_SKIP() << "no setxkbmap";
  struct Case {
    const char* layout;
    int group;  // locked before the typing
    QString text;
  };
  const Case cases[] = {
      {"fr", 0, QString::fromUtf8("été à ça où Ça va 123")},
      {"fr", 0, QString::fromUtf8("ÉTÉ Été été À Ç")},
      {"de", 0, QString::fromUtf8("Größe daß Ärger über 42")},
      {"cz", 0, QString::fromUtf8("Příliš žluťoučký kůň")},
      {"us", 0, QStringLiteral("Hello, World 42; ~!@#$%^&*()_+")},
      {"us,ru", 1, QString::fromUtf8("Привет, Мир 42; ёЁ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout << " group " << c.group + 1 << ": " << c.text.toStdString());
    QString why;
    ASSERT_TRUE(testsupport::loadLayout(fServer.display(), QString::fromLatin1(c.layout), QString(), &why))
        << why.toStdString();
    XkbLockGroup(fControl, XkbUseCoreKbd, unsigned(c.group));
    setLock(XK_Caps_Lock, true);
    TX11KeyReader reader(fServer.display());
    ASSERT_TRUE(reader.ok());
    TX11InputInjector injector;
    typeText(injector, c.text);
    testsupport::eventually([&] { return testsupport::characterPresses(reader) >= c.text.size(); }, kPatienceMs);
    EXPECT_EQ(testsupport::textOfPresses(reader.presses()), c.text);
    EXPECT_NE(keyboardState().locked_mods & LockMask, 0u) << "Caps Lock is as the person left it";
    EXPECT_EQ(keyboardState().group, c.group);
  }
  setLock(XK_Caps_Lock, false);
}

// A modifier held by another source while a viewer types: another viewer's Ctrl or Shift (its own injector), the
// person's Control_L, the person's AltGr on de and fr (the right Alt key, keycode 108, which sets its modifier by
// its keyboard-extension action and is in no core modifier row), or a Shift the person latched (sticky keys). The
// text arrives as sent, with none of those modifiers on its keys, and the modifier is still held (or latched)
// afterwards.
TEST_F(X11InputInjector, AModifierHeldByAnotherSourceLeavesTextAsSent) {
  if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) GTEST_SKIP() << "no setxkbmap";
  struct Case {
    const char* name;
    const char* layout;
    int viewerKey;      // another viewer's key-table key, or
    KeySym personKey;   // the person's key, or (both none) a latch of `mask`
    int personKeycode;  // the keycode the person's key is pressed on; 0: the first that has `personKey`
    unsigned mask;      // the modifier it gives
    QString text;
  };
  constexpr int kRightAlt = 108;
  const Case cases[] = {
      {"another viewer's Ctrl", "us", kKeyCtrl, NoSymbol, 0, ControlMask, QStringLiteral("abc")},
      {"another viewer's Shift", "us", kKeyShift, NoSymbol, 0, ShiftMask, QStringLiteral("hello world")},
      {"the person's Control_L", "us", -1, XK_Control_L, 0, ControlMask, QStringLiteral("cat")},
      {"an AltGr of the core modifier map on de", "de", -1, XK_ISO_Level3_Shift, 0, 0, QStringLiteral("eq 7 hello")},
      {"the person's right Alt on de", "de", -1, XK_ISO_Level3_Shift, kRightAlt, 0, QStringLiteral("eq 7 hello")},
      {"the person's right Alt on fr", "fr", -1, XK_ISO_Level3_Shift, kRightAlt, 0, QStringLiteral("eq 7 hello")},
      {"a Shift the person latched", "us", -1, NoSymbol, 0, ShiftMask, QStringLiteral("latch")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString why;
    ASSERT_TRUE(testsupport::loadLayout(fServer.display(), QString::fromLatin1(c.layout), QString(), &why))
        << why.toStdString();
    const unsigned mask = c.mask ? c.mask : XkbKeysymToModifiers(fControl, c.personKey);
    ASSERT_NE(mask, 0u);
    TX11KeyReader reader(fServer.display());
    ASSERT_TRUE(reader.ok());
    TX11InputInjector holder;
    const KeyCode personKeycode = c.personKeycode != 0         ? KeyCode(c.personKeycode)
                                  : c.personKey != NoSymbol ? XKeysymToKeycode(fControl, c.personKey)
                                                            : 0;
    if (c.personKeycode != 0) {
      ASSERT_EQ(XkbKeycodeToKeysym(fControl, personKeycode, 0, 0), c.personKey) << "the layout's own AltGr key";
      EXPECT_FALSE(inCoreModifierMap(personKeycode)) << "the key is found by its action alone";
    }
    const bool latch = c.viewerKey < 0 && c.personKey == NoSymbol;
    const auto inEffect = [&] {
      const XkbStateRec state = keyboardState();
      return ((latch ? state.latched_mods : state.base_mods) & mask) != 0;
    };
    if (c.viewerKey >= 0) {
      holder.postKeyEvent(c.viewerKey, true, 0);
    } else if (latch) {
      XkbLatchModifiers(fControl, XkbUseCoreKbd, mask, mask);
      XSync(fControl, False);
    } else {
      ASSERT_NE(personKeycode, 0);
      XTestFakeKeyEvent(fControl, personKeycode, True, CurrentTime);
      XSync(fControl, False);
    }
    ASSERT_TRUE(testsupport::eventually(inEffect, kPatienceMs));
    TX11InputInjector typist;
    typeText(typist, c.text);
    testsupport::eventually([&] { return testsupport::characterPresses(reader) >= c.text.size(); }, kPatienceMs);
    EXPECT_EQ(testsupport::textOfPresses(reader.presses()), c.text);
    for (const TX11KeyReader::TPress& press : reader.presses())
      if (testsupport::codePointOfKeysym(press.keysym) != 0) {
        EXPECT_EQ(press.state & mask, 0u) << "the held modifier on " << std::hex << press.keysym;
      }
    EXPECT_TRUE(inEffect()) << "the other source's modifier is in effect still";
    if (c.viewerKey >= 0) {
      holder.postKeyEvent(c.viewerKey, false, 0);
    } else if (latch) {
      XkbLatchModifiers(fControl, XkbUseCoreKbd, mask, 0);
      XSync(fControl, False);
    } else {
      XTestFakeKeyEvent(fControl, personKeycode, False, CurrentTime);
      XSync(fControl, False);
    }
    EXPECT_TRUE(testsupport::eventually([&] { return !anyKeyDown(); }, kPatienceMs)) << "a key stays down";
  }
}

// A key the person holds down while a viewer types: a lock key of any kind (Caps Lock, Shift Lock, Num Lock) with
// its lock off or on before, or a real AltGr with Caps Lock locked. The text arrives as sent, capitals included,
// and once the person lets the key go each lock stands as the person's own press and release leave it, the
// others untouched.
TEST_F(X11InputInjector, AKeyThePersonHoldsLeavesTextAsSentAndTheLocksAsThePersonLeavesThem) {
  if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) GTEST_SKIP() << "no setxkbmap";
  struct Case {
    const char* name;
    const char* layout;
    const char* options;  // setxkbmap's -option, or empty
    KeySym held;
    int heldKeycode;       // 0: the first keycode with `held`
    KeySym lockedBefore;   // the lock the desktop has on before the press, or NoSymbol
    bool heldTurnsItsLock; // a lock key: its press and release turn its own lock
  };
  constexpr int kRightAlt = 108;
  const Case cases[] = {
      {"Caps Lock held, off before", "us", "", XK_Caps_Lock, 0, NoSymbol, true},
      {"Caps Lock held, on before", "us", "", XK_Caps_Lock, 0, XK_Caps_Lock, true},
      {"Shift Lock held, off before", "us", "caps:shiftlock", XK_Shift_Lock, 0, NoSymbol, true},
      {"Shift Lock held, on before", "us", "caps:shiftlock", XK_Shift_Lock, 0, XK_Shift_Lock, true},
      {"Num Lock held, off before", "us", "", XK_Num_Lock, 0, NoSymbol, true},
      {"Num Lock held, on before", "us", "", XK_Num_Lock, 0, XK_Num_Lock, true},
      {"right Alt on de with Caps Lock on", "de", "", XK_ISO_Level3_Shift, kRightAlt, XK_Caps_Lock, false},
      {"right Alt on fr with Caps Lock on", "fr", "", XK_ISO_Level3_Shift, kRightAlt, XK_Caps_Lock, false},
      {"right Alt on cz with Caps Lock on", "cz", "", XK_ISO_Level3_Shift, kRightAlt, XK_Caps_Lock, false},
      {"right Alt on pl with Caps Lock on", "pl", "", XK_ISO_Level3_Shift, kRightAlt, XK_Caps_Lock, false},
      {"right Alt on lv with Caps Lock on", "lv", "", XK_ISO_Level3_Shift, kRightAlt, XK_Caps_Lock, false},
  };
  const QString text = QStringLiteral("Hello World, QWERTY 7 times @ 5");
  const auto lockMaskOf = [this](KeySym lock) {
    if (lock == NoSymbol) return 0u;
    return lock == XK_Caps_Lock ? unsigned(LockMask) : lock == XK_Shift_Lock ? unsigned(ShiftMask)
                                                                             : XkbKeysymToModifiers(fControl, lock);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runTool(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QString::fromLatin1(c.layout),
                                          QStringLiteral("-option"), QString(), QStringLiteral("-option"),
                                          QString::fromLatin1(c.options)});
    if (HasFatalFailure()) return;
    // Num Lock on as well (but for its own key's rows): a lock the held key has nothing to do with stays as it is.
    const unsigned otherLock = c.held == XK_Num_Lock ? 0u : numLockMask();
    XkbLockModifiers(fControl, XkbUseCoreKbd, 0xff, lockMaskOf(c.lockedBefore) | otherLock);
    XSync(fControl, False);
    const KeyCode heldKey = c.heldKeycode ? KeyCode(c.heldKeycode) : XKeysymToKeycode(fControl, c.held);
    ASSERT_NE(heldKey, 0);
    ASSERT_EQ(XkbKeycodeToKeysym(fControl, heldKey, 0, 0), c.held);
    const unsigned heldMask = c.held == XK_Shift_Lock ? unsigned(ShiftMask)
                              : c.held == XK_Caps_Lock ? unsigned(LockMask)
                                                       : XkbKeysymToModifiers(fControl, c.held);
    ASSERT_NE(heldMask, 0u);
    const unsigned lockedAtPress = keyboardState().locked_mods;
    TX11KeyReader reader(fServer.display());
    ASSERT_TRUE(reader.ok());
    XTestFakeKeyEvent(fControl, heldKey, True, CurrentTime);
    XSync(fControl, False);
    ASSERT_TRUE(testsupport::eventually([&] { return (keyboardState().mods & heldMask) != 0; }, kPatienceMs));
    TX11InputInjector typist;
    typeText(typist, text);
    testsupport::eventually([&] { return testsupport::characterPresses(reader) >= text.size(); }, kPatienceMs);
    EXPECT_EQ(testsupport::textOfPresses(reader.presses()), text);
    EXPECT_NE(keyboardState().mods & heldMask, 0u) << "the key is down still and in effect";
    XTestFakeKeyEvent(fControl, heldKey, False, CurrentTime);
    XSync(fControl, False);
    EXPECT_TRUE(testsupport::eventually([&] { return !anyKeyDown(); }, kPatienceMs)) << "a key stays down";
    const unsigned expected = c.heldTurnsItsLock ? lockedAtPress ^ heldMask : lockedAtPress;
    EXPECT_EQ(keyboardState().locked_mods, expected) << "locked before the press: " << lockedAtPress;
    EXPECT_EQ(keyboardState().latched_mods, 0u);
  }
  XkbLockModifiers(fControl, XkbUseCoreKbd, 0xff, 0);
  XSync(fControl, False);
}

// A sample of layouts typed whole: every character of each group's first two levels, Caps Lock off and on, read
// by a real client; the map after the session is the map before and every key still types what it did.
// bench/layout_matrix runs the whole rules list through the same check.
struct TLayoutSample {
  const char* layout;
  bool capsLock;
};

void PrintTo(const TLayoutSample& sample, std::ostream* out) {
  *out << sample.layout << (sample.capsLock ? ", Caps Lock on" : ", Caps Lock off");
}

class X11LayoutMatrix : public X11InputInjector, public ::testing::WithParamInterface<TLayoutSample> {};

TEST_P(X11LayoutMatrix, EveryCharacterOfTheLayoutArrivesAndTheMapStaysTheDesktops) {
  if (QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty()) GTEST_SKIP() << "no setxkbmap";
  const TLayoutSample& sample = GetParam();
  const QString layout = QString::fromLatin1(sample.layout);
  QString why;
  ASSERT_TRUE(testsupport::loadLayout(fServer.display(), layout, QString(), &why)) << why.toStdString();
  const testsupport::TLayoutVerdict verdict =
      testsupport::checkLayout(fServer.display(), sample.capsLock, int(layout.count(u',')) + 1, kPatienceMs);
  EXPECT_GT(verdict.characters, 20);
  EXPECT_TRUE(verdict.passed) << verdict.why.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sample, X11LayoutMatrix,
                         ::testing::Values(TLayoutSample{"cz", false}, TLayoutSample{"cz", true},
                                           TLayoutSample{"lv", false}, TLayoutSample{"lv", true},
                                           TLayoutSample{"by", false}, TLayoutSample{"by", true},
                                           TLayoutSample{"fr", false}, TLayoutSample{"fr", true},
                                           TLayoutSample{"de", false}, TLayoutSample{"de", true},
                                           TLayoutSample{"us,ru", false}, TLayoutSample{"us,ru", true}),
                         [](const ::testing::TestParamInfo<TLayoutSample>& info) {
                           std::string name = info.param.layout;
                           for (char& ch : name)
                             if (ch == ',') ch = '_';
                           return name + (info.param.capsLock ? "_CapsLockOn" : "_CapsLockOff");
                         });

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
