#pragma once
// One layout of the desktop's keyboard put through a viewer's typing, judged by a real X client: the desktop's own
// tool loads the layout on a fresh display (no injector's record on it, as after every login), a viewer types every
// character each group of the layout has on its first two levels, with Caps Lock off or on, a plain Xlib client
// reads them, and after the viewer's session the keyboard map is the one from before and every key of the layout
// still types what it did when the person presses it. The tests run a sample of layouts; bench/layout_matrix runs
// every layout of the XKB rules list through the same code.
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <mutex>

#include "platform/x11_input_injector.h"
#include "tests/common/test_support.h"

// Xlib after every Qt header: its macros clash with Qt names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "tests/platform/x11_key_reader.h"

namespace testsupport {

// The character a keysym stands for, 0 for none: Latin-1 and Unicode keysyms by their value, the older ranges
// (Cyrillic_a, zcaron, Arabic, Greek...) by the table the X headers give with each keysym's Unicode code point.
inline char32_t codePointOfKeysym(KeySym keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return char32_t(keysym);
  if (keysym >= 0x01000100 && keysym <= 0x0110FFFF) return char32_t(keysym - 0x01000000);
  static const QHash<KeySym, char32_t> legacy = [] {
    QHash<KeySym, char32_t> table;
    QFile header(QStringLiteral("/usr/include/X11/keysymdef.h"));
    if (!header.open(QIODevice::ReadOnly)) return table;
    // "#define XK_Cyrillic_a 0x06c1  /* U+0430 CYRILLIC SMALL LETTER A */": only exact equivalents, not the
    // bracketed near ones.
    static const QRegularExpression line(
        QStringLiteral("^#define XK_\\w+\\s+0x([0-9a-fA-F]+)\\s*/\\* U\\+([0-9A-F]+) "));
    while (!header.atEnd()) {
      const QRegularExpressionMatch match = line.match(QString::fromLatin1(header.readLine()));
      if (!match.hasMatch()) continue;
      const KeySym sym = match.captured(1).toULong(nullptr, 16);
      if (!table.contains(sym)) table.insert(sym, char32_t(match.captured(2).toUInt(nullptr, 16)));
    }
    return table;
  }();
  const char32_t codePoint = legacy.value(keysym, 0);
  return codePoint >= 0x20 && !(codePoint >= 0x7F && codePoint < 0xA0) ? codePoint : 0;
}

inline QString textOfCodePoint(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1); }

// The characters a reader read: one per key press whose keysym stands for one (modifier keys give none).
inline QString textOfPresses(const std::vector<TX11KeyReader::TPress>& presses) {
  QString text;
  for (const TX11KeyReader::TPress& press : presses)
    if (const char32_t c = codePointOfKeysym(press.keysym)) text += textOfCodePoint(c);
  return text;
}

inline qsizetype characterPresses(TX11KeyReader& reader) { return textOfPresses(reader.presses()).size(); }

// The core keyboard map and the modifier map, as a client reads them: equal before and after means the desktop's
// keyboard is the one it was.
struct TKeyboardMaps {
  std::vector<KeySym> keys;
  int perKeycode = 0;
  std::vector<KeyCode> modifiers;
  bool operator==(const TKeyboardMaps&) const = default;
};

inline TKeyboardMaps keyboardMapsOf(Display* display) {
  TKeyboardMaps maps;
  int minKeycode = 0, maxKeycode = 0;
  XDisplayKeycodes(display, &minKeycode, &maxKeycode);
  KeySym* syms = XGetKeyboardMapping(display, KeyCode(minKeycode), maxKeycode - minKeycode + 1, &maps.perKeycode);
  if (syms) {
    maps.keys.assign(syms, syms + size_t(maxKeycode - minKeycode + 1) * size_t(maps.perKeycode));
    XFree(syms);
  }
  if (XModifierKeymap* modifiers = XGetModifierMapping(display)) {
    maps.modifiers.assign(modifiers->modifiermap, modifiers->modifiermap + 8 * modifiers->max_keypermod);
    XFreeModifiermap(modifiers);
  }
  return maps;
}

// The keycodes whose keysyms differ between two maps, with what each held before and after ("65: space -> none").
inline QStringList keycodesChanged(const TKeyboardMaps& before, const TKeyboardMaps& after) {
  QStringList changed;
  if (before.perKeycode != after.perKeycode || before.keys.size() != after.keys.size())
    return {QStringLiteral("the map's shape changed")};
  const auto name = [](KeySym sym) {
    if (sym == NoSymbol) return QStringLiteral("none");
    const char* text = XKeysymToString(sym);
    return text ? QString::fromLatin1(text) : QString::number(sym, 16);
  };
  int minKeycode = 8;
  for (size_t i = 0; before.perKeycode > 0 && i < before.keys.size(); i += size_t(before.perKeycode)) {
    const auto from = qsizetype(i), to = qsizetype(i) + before.perKeycode;
    const std::vector<KeySym> was(before.keys.begin() + from, before.keys.begin() + to);
    const std::vector<KeySym> is(after.keys.begin() + from, after.keys.begin() + to);
    if (was != is)
      changed << QStringLiteral("%1: %2 -> %3")
                     .arg(minKeycode + int(i) / before.perKeycode)
                     .arg(name(was[0]), name(is[0]));
  }
  if (before.modifiers != after.modifiers) changed << QStringLiteral("the modifier map changed");
  return changed;
}

// The characters of one group of the desktop's XKB map on its first two levels, in keycode order, each once; with
// the keycode that has each on its first level, for the person's presses.
struct TGroupCharacters {
  QString text;
  QVector<QPair<KeyCode, char32_t>> firstLevel;
};

inline TGroupCharacters charactersOfGroup(Display* display, int group) {
  TGroupCharacters characters;
  XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
  if (!xkb) return characters;
  QSet<char32_t> seen;
  XModifierKeymap* modifiers = XGetModifierMapping(display);
  QSet<int> modifierKeycodes;
  for (int i = 0; modifiers && i < 8 * modifiers->max_keypermod; ++i)
    modifierKeycodes.insert(modifiers->modifiermap[i]);
  if (modifiers) XFreeModifiermap(modifiers);
  for (int keycode = xkb->min_key_code; keycode <= xkb->max_key_code; ++keycode) {
    if (XkbKeyNumGroups(xkb, keycode) <= group) continue;
    const int width = XkbKeyGroupWidth(xkb, keycode, group);
    for (int level = 0; level < qMin(2, width); ++level) {
      const char32_t c = codePointOfKeysym(XkbKeySymEntry(xkb, keycode, level, group));
      if (c == 0) continue;
      if (level == 0 && !modifierKeycodes.contains(keycode)) characters.firstLevel.append({KeyCode(keycode), c});
      if (seen.contains(c)) continue;
      seen.insert(c);
      characters.text += textOfCodePoint(c);
    }
  }
  XkbFreeKeyboard(xkb, 0, True);
  return characters;
}

// The desktop's own tool loads a layout (`layout` and `variant` as setxkbmap takes them, e.g. "us,ru" and ","),
// with no options; false and why when it cannot.
inline bool loadLayout(const QString& display, const QString& layout, const QString& variant, QString* why) {
  QProcess tool;
  QStringList arguments{QStringLiteral("-display"), display, QStringLiteral("-layout"), layout,
                        QStringLiteral("-option"), QString()};
  if (!variant.isEmpty()) arguments << QStringLiteral("-variant") << variant;
  tool.start(QStringLiteral("setxkbmap"), arguments);
  if (!tool.waitForFinished(120000) || tool.exitCode() != 0) {
    if (why)
      *why = QStringLiteral("setxkbmap failed: ") + QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
    return false;
  }
  return true;
}

// The person's press and release of one key of their keyboard.
inline void pressKey(Display* display, KeyCode keycode) {
  XTestFakeKeyEvent(display, keycode, True, CurrentTime);
  XTestFakeKeyEvent(display, keycode, False, CurrentTime);
  XSync(display, False);
}

struct TLayoutVerdict {
  bool passed = true;
  QStringList why;  // what went wrong, one line each
  int characters = 0;  // characters typed over every group
  void fail(const QString& line) {
    passed = false;
    why << line;
  }
};

// The whole check for one layout already loaded on `display` (the injector opens DISPLAY, which must name it),
// with Caps Lock as `capsLock` says: a fresh viewer session types every group's characters, then the map and
// every first-level key are compared with before. `patienceMs` bounds each wait.
inline TLayoutVerdict checkLayout(const QString& displayName, bool capsLock, int groups, int patienceMs) {
  TLayoutVerdict verdict;
  Display* display = XOpenDisplay(displayName.toLatin1().constData());
  if (!display) {
    verdict.fail(QStringLiteral("no display"));
    return verdict;
  }
  const std::unique_ptr<Display, int (*)(Display*)> closer(display, XCloseDisplay);
  // A desktop no viewer has typed on since its server started: no record of spare keycodes.
  XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, "_KELVANE_SPARE_KEYCODES", False));
  XkbLockModifiers(display, XkbUseCoreKbd, LockMask, capsLock ? LockMask : 0);
  XkbLockGroup(display, XkbUseCoreKbd, 0);
  XSync(display, False);
  const TKeyboardMaps before = keyboardMapsOf(display);
  QVector<TGroupCharacters> characters;
  for (int group = 0; group < groups; ++group) characters.append(charactersOfGroup(display, group));

  TX11KeyReader reader(displayName);
  if (!reader.ok()) {
    verdict.fail(QStringLiteral("the reader cannot open the display"));
    return verdict;
  }
  int dropped = 0;
  {
    platform::TX11InputInjector injector;
    for (int group = 0; group < groups; ++group) {
      const QString& text = characters[group].text;
      verdict.characters += int(text.size());
      XkbLockGroup(display, XkbUseCoreKbd, unsigned(group));
      XSync(display, False);
      eventually(
          [&] {
            XkbStateRec state{};
            return XkbGetState(display, XkbUseCoreKbd, &state) == Success && state.group == group;
          },
          patienceMs);
      reader.clear();
      for (QChar unit : text) {
        injector.postUnicodeKey(unit.unicode(), true);
        injector.postUnicodeKey(unit.unicode(), false);
      }
      eventually([&] { return characterPresses(reader) >= text.size(); }, patienceMs);
      const QString read = textOfPresses(reader.presses());
      if (read != text) {
        qsizetype at = 0;
        while (at < qMin(read.size(), text.size()) && read[at] == text[at]) ++at;
        // One pass: the texts themselves may hold "%2".
        verdict.fail(QStringLiteral("group %1%2: typed \"%3\", read \"%4\" (first difference at %5)")
                         .arg(QString::number(group + 1), capsLock ? QStringLiteral(", Caps Lock on") : QString(),
                              text, read, QString::number(at)));
      }
    }
    dropped = injector.takeDroppedCharacters();
  }
  if (dropped != 0) verdict.fail(QStringLiteral("%1 characters dropped").arg(dropped));
  XkbStateRec state{};
  XkbGetState(display, XkbUseCoreKbd, &state);
  if (((state.locked_mods & LockMask) != 0) != capsLock) verdict.fail(QStringLiteral("Caps Lock changed"));
  const QStringList changed = keycodesChanged(before, keyboardMapsOf(display));
  if (!changed.isEmpty()) verdict.fail(QStringLiteral("the map changed: ") + changed.join(QStringLiteral(", ")));

  // The person presses every key of each group's first level: it types what it did before the session.
  XkbLockModifiers(display, XkbUseCoreKbd, LockMask, 0);
  for (int group = 0; group < groups; ++group) {
    XkbLockGroup(display, XkbUseCoreKbd, unsigned(group));
    XSync(display, False);
    reader.clear();
    QString expected;
    for (const auto& [keycode, c] : characters[group].firstLevel) {
      pressKey(display, keycode);
      expected += textOfCodePoint(c);
    }
    eventually([&] { return characterPresses(reader) >= expected.size(); }, patienceMs);
    const QString read = textOfPresses(reader.presses());
    if (read != expected)
      verdict.fail(QStringLiteral("group %1: the person's keys read \"%2\", not \"%3\"")
                       .arg(QString::number(group + 1), read, expected));
  }
  XkbLockGroup(display, XkbUseCoreKbd, 0);
  XkbLockModifiers(display, XkbUseCoreKbd, LockMask, capsLock ? LockMask : 0);
  XSync(display, False);
  return verdict;
}

}  // namespace testsupport
