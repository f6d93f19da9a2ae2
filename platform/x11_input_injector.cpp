#include "platform/x11_input_injector.h"

#include <QtDebug>

#include <utility>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace platform {

namespace {

struct TKeysymRow {
  int keyCode;
  unsigned long keysym;
};

// Every key code the key table produces, with the keysym of the same key on a PC keyboard.
constexpr TKeysymRow kKeysyms[] = {
    {0, XK_a},          {11, XK_b},          {8, XK_c},          {2, XK_d},          {14, XK_e},
    {3, XK_f},          {5, XK_g},           {4, XK_h},          {34, XK_i},         {38, XK_j},
    {40, XK_k},         {37, XK_l},          {46, XK_m},         {45, XK_n},         {31, XK_o},
    {35, XK_p},         {12, XK_q},          {15, XK_r},         {1, XK_s},          {17, XK_t},
    {32, XK_u},         {9, XK_v},           {13, XK_w},         {7, XK_x},          {16, XK_y},
    {6, XK_z},          {29, XK_0},          {18, XK_1},         {19, XK_2},         {20, XK_3},
    {21, XK_4},         {23, XK_5},          {22, XK_6},         {26, XK_7},         {28, XK_8},
    {25, XK_9},         {51, XK_BackSpace},  {48, XK_Tab},       {71, XK_Clear},     {36, XK_Return},
    {53, XK_Escape},    {49, XK_space},      {116, XK_Prior},    {121, XK_Next},     {119, XK_End},
    {115, XK_Home},     {123, XK_Left},      {126, XK_Up},       {124, XK_Right},    {125, XK_Down},
    {114, XK_Help},     {117, XK_Delete},    {104, XK_Kana_Lock},
    // Modifiers: the table's Command is the viewer's Ctrl, its Control the viewer's Windows key.
    {56, XK_Shift_L},   {60, XK_Shift_R},    {55, XK_Control_L}, {54, XK_Control_R}, {59, XK_Super_L},
    {62, XK_Super_R},   {58, XK_Alt_L},      {61, XK_Alt_R},     {57, XK_Caps_Lock},
    // Keypad.
    {82, XK_KP_0},      {83, XK_KP_1},       {84, XK_KP_2},      {85, XK_KP_3},      {86, XK_KP_4},
    {87, XK_KP_5},      {88, XK_KP_6},       {89, XK_KP_7},      {91, XK_KP_8},      {92, XK_KP_9},
    {67, XK_KP_Multiply}, {69, XK_KP_Add},   {78, XK_KP_Subtract}, {65, XK_KP_Decimal}, {75, XK_KP_Divide},
    // Function keys.
    {122, XK_F1},       {120, XK_F2},        {99, XK_F3},        {118, XK_F4},       {96, XK_F5},
    {97, XK_F6},        {98, XK_F7},         {100, XK_F8},       {101, XK_F9},       {109, XK_F10},
    {103, XK_F11},      {111, XK_F12},       {105, XK_F13},      {107, XK_F14},      {113, XK_F15},
    {106, XK_F16},      {64, XK_F17},        {79, XK_F18},       {80, XK_F19},       {90, XK_F20},
    // Punctuation of the US layout.
    {41, XK_semicolon}, {24, XK_equal},      {43, XK_comma},     {27, XK_minus},     {47, XK_period},
    {44, XK_slash},     {50, XK_grave},      {33, XK_bracketleft}, {42, XK_backslash}, {30, XK_bracketright},
    {39, XK_apostrophe},
};

// X buttons: 1 left, 2 middle, 3 right, 4 and 5 the wheel up and down.
constexpr unsigned kXLeft = 1;
constexpr unsigned kXMiddle = 2;
constexpr unsigned kXRight = 3;
constexpr unsigned kXWheelUp = 4;
constexpr unsigned kXWheelDown = 5;
// Keysyms of the Unicode range: this prefix plus the code point.
constexpr unsigned long kUnicodeKeysymBase = 0x01000000;

// Locking keys: releasing and pressing one again around a character would toggle its lock twice.
bool isLockKeysym(unsigned long keysym) {
  return keysym == XK_Caps_Lock || keysym == XK_Shift_Lock || keysym == XK_Num_Lock || keysym == XK_Scroll_Lock;
}

}  // namespace

TX11InputInjector::TX11InputInjector() = default;

TX11InputInjector::~TX11InputInjector() {
  if (!fDisplay) return;
  restoreSpareKeycodes();
  XCloseDisplay(fDisplay);
}

unsigned long TX11InputInjector::keysymForKeyCode(int keyCode) {
  for (const TKeysymRow& row : kKeysyms)
    if (row.keyCode == keyCode) return row.keysym;
  return 0;
}

unsigned long TX11InputInjector::keysymForCodePoint(char32_t codePoint) {
  if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) return 0;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
  if (codePoint > 0x10FFFF) return 0;
  // Latin-1 keysyms are the code points themselves.
  if (codePoint < 0x100) return codePoint;
  return kUnicodeKeysymBase + codePoint;
}

bool TX11InputInjector::open() {
  if (fDisplay) return true;
  if (fOpenFailed) return false;
  fDisplay = XOpenDisplay(nullptr);
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!fDisplay || !XTestQueryExtension(fDisplay, &eventBase, &errorBase, &major, &minor)) {
    qWarning() << "Input injection: no X display with the XTest extension; input is dropped";
    if (fDisplay) XCloseDisplay(fDisplay);
    fDisplay = nullptr;
    fOpenFailed = true;
    return false;
  }
  loadKeymap();
  // Keycodes without any keysym are free for characters the keyboard lacks.
  for (int keycode = fMinKeycode + (fPerKeycode > 0 ? fKeymap.size() / fPerKeycode : 0) - 1; keycode >= fMinKeycode;
       --keycode) {
    bool empty = true;
    for (int i = 0; i < fPerKeycode && empty; ++i)
      if (fKeymap[(keycode - fMinKeycode) * fPerKeycode + i] != NoSymbol) empty = false;
    if (empty) fSpareKeycodes.append(keycode);
  }
  return true;
}

void TX11InputInjector::loadKeymap() {
  int minKeycode = 0, maxKeycode = 0;
  XDisplayKeycodes(fDisplay, &minKeycode, &maxKeycode);
  int perKeycode = 0;
  KeySym* map = XGetKeyboardMapping(fDisplay, KeyCode(minKeycode), maxKeycode - minKeycode + 1, &perKeycode);
  fKeymap.clear();
  fMinKeycode = minKeycode;
  fPerKeycode = map ? perKeycode : 0;
  if (map) {
    fKeymap.resize(qsizetype(maxKeycode - minKeycode + 1) * perKeycode);
    for (qsizetype i = 0; i < fKeymap.size(); ++i) fKeymap[i] = map[i];
    XFree(map);
  }
  fModifierKeycodes.clear();
  if (XModifierKeymap* modifiers = XGetModifierMapping(fDisplay)) {
    for (int row = 0; row < 8; ++row) {
      if (row == LockMapIndex) continue;
      for (int i = 0; i < modifiers->max_keypermod; ++i) {
        const int keycode = modifiers->modifiermap[row * modifiers->max_keypermod + i];
        if (keycode == 0) continue;
        const qsizetype at = qsizetype(keycode - fMinKeycode) * fPerKeycode;
        if (fPerKeycode > 0 && at >= 0 && at < fKeymap.size() && isLockKeysym(fKeymap[at])) continue;
        fModifierKeycodes.insert(keycode);
      }
    }
    XFreeModifiermap(modifiers);
  }
  const TKeyPlace shift = findKey(fKeymap, fMinKeycode, fPerKeycode, XK_Shift_L, {});
  fShiftKeycode = shift.keycode;
  fNumLockMask = XkbKeysymToModifiers(fDisplay, XK_Num_Lock);
}

void TX11InputInjector::takeEvents() {
  // No events are selected here: whatever arrives tells of a changed keyboard map.
  bool changed = false;
  while (XPending(fDisplay) > 0) {
    XEvent event;
    XNextEvent(fDisplay, &event);
    if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
    changed = true;
  }
  if (changed) loadKeymap();
}

TX11InputInjector::TKeyPlace TX11InputInjector::findKey(const QVector<unsigned long>& map, int minKeycode,
                                                        int perKeycode, unsigned long keysym, const QSet<int>& skip) {
  TKeyPlace place;
  if (perKeycode <= 0 || keysym == NoSymbol) return place;
  const qsizetype keycodes = map.size() / perKeycode;
  // An unshifted key anywhere is preferred to a shifted one.
  for (int level = 0; level < qMin(2, perKeycode); ++level) {
    for (qsizetype i = 0; i < keycodes; ++i) {
      const int keycode = minKeycode + int(i);
      if (skip.contains(keycode) || map[i * perKeycode + level] != keysym) continue;
      place.keycode = keycode;
      place.shift = level == 1;
      return place;
    }
  }
  return place;
}

void TX11InputInjector::fakeKey(int keycode, bool down) {
  XTestFakeKeyEvent(fDisplay, unsigned(keycode), down, CurrentTime);
}

void TX11InputInjector::typeKeysym(unsigned long keysym) {
  takeEvents();
  QSet<int> ours;
  for (auto it = fSpareInUse.cbegin(); it != fSpareInUse.cend(); ++it) ours.insert(it.key());
  TKeyPlace place = findKey(fKeymap, fMinKeycode, fPerKeycode, keysym, ours);
  bool shift = place.shift;
  int keycode = place.keycode;
  if (keycode != 0) {
    // Caps Lock turns the level of letters round.
    KeySym lower = 0, upper = 0;
    XConvertCase(KeySym(keysym), &lower, &upper);
    XkbStateRec state;
    if (lower != upper && XkbGetState(fDisplay, XkbUseCoreKbd, &state) == Success &&
        (state.locked_mods & LockMask) != 0)
      shift = !shift;
    if (shift && fShiftKeycode == 0) keycode = 0;  // no Shift key to reach the level: a spare keycode then
  }
  bool spare = false;
  if (keycode == 0) {
    keycode = spareKeycodeFor(keysym);
    if (keycode == 0) return;
    shift = false;
    spare = true;
  }
  // The viewer's held modifiers would change what the key types (Control turns letters into control codes):
  // they are let go for the character and pressed again after it.
  QList<int> released;
  for (int held : std::as_const(fHeldKeycodes))
    if (fModifierKeycodes.contains(held)) released.append(held);
  for (int held : std::as_const(released)) fakeKey(held, false);
  if (shift) fakeKey(fShiftKeycode, true);
  fakeKey(keycode, true);
  fakeKey(keycode, false);
  if (shift) fakeKey(fShiftKeycode, false);
  for (int held : std::as_const(released)) fakeKey(held, true);
  XFlush(fDisplay);
  if (spare) fSpareLastUse.insert(keycode, NextRequest(fDisplay) - 1);
}

void TX11InputInjector::postMouseEvent(TMouseEvent type, QPoint position, int button, int clickState,
                                       quint64 flags) {
  Q_UNUSED(button);
  Q_UNUSED(clickState);  // X clients count clicks themselves
  Q_UNUSED(flags);       // modifier state is the state of the modifier keys pressed
  if (!open()) return;
  XTestFakeMotionEvent(fDisplay, -1, position.x(), position.y(), CurrentTime);
  switch (type) {
    case TMouseEvent::LeftDown:
    case TMouseEvent::LeftUp:
      XTestFakeButtonEvent(fDisplay, kXLeft, type == TMouseEvent::LeftDown, CurrentTime);
      break;
    case TMouseEvent::RightDown:
    case TMouseEvent::RightUp:
      XTestFakeButtonEvent(fDisplay, kXRight, type == TMouseEvent::RightDown, CurrentTime);
      break;
    case TMouseEvent::OtherDown:
    case TMouseEvent::OtherUp:
      XTestFakeButtonEvent(fDisplay, kXMiddle, type == TMouseEvent::OtherDown, CurrentTime);
      break;
    default:  // moves and drags: the motion above
      break;
  }
  XFlush(fDisplay);
}

void TX11InputInjector::postKeyEvent(int keyCode, bool down, quint64 flags) {
  Q_UNUSED(flags);
  const unsigned long keysym = keysymForKeyCode(keyCode);
  if (keysym == 0) {
    qDebug() << "Input injection: no X key for key code" << keyCode;
    return;
  }
  if (!open()) return;
  takeEvents();
  QSet<int> ours;
  for (auto it = fSpareInUse.cbegin(); it != fSpareInUse.cend(); ++it) ours.insert(it.key());
  const TKeyPlace own = findKey(fKeymap, fMinKeycode, fPerKeycode, keysym, ours);
  // The keypad's digits (and its decimal point) sit on its second level, under the navigation keys.
  const bool keypadSecondLevel = own.keycode != 0 && own.shift && IsKeypadKey(keysym);
  const int keycode = own.keycode != 0 ? own.keycode : spareKeycodeFor(keysym);
  if (keycode == 0) return;
  fHeldKeycodes.removeAll(keycode);
  if (down && keypadSecondLevel) {
    pressKeypadSecondLevel(keycode);
  } else {
    XTestFakeKeyEvent(fDisplay, unsigned(keycode), down, CurrentTime);
  }
  if (down) fHeldKeycodes.append(keycode);
  if (fSpareInUse.contains(keycode)) fSpareLastUse.insert(keycode, NextRequest(fDisplay) - 1);
  XFlush(fDisplay);
}

void TX11InputInjector::pressKeypadSecondLevel(int keycode) {
  // Num Lock alone reaches that level on every keypad type (Shift does on some, and undoes Num Lock on most): a
  // held Shift is let go around the key, and Num Lock, when off, is latched for this key alone, so the desktop's
  // lock stays as the user left it.
  XkbStateRec state;
  const bool known = XkbGetState(fDisplay, XkbUseCoreKbd, &state) == Success;
  const bool numLock = known && fNumLockMask != 0 && (state.mods & fNumLockMask) != 0;
  QList<int> released;
  for (int held : std::as_const(fHeldKeycodes)) {
    const qsizetype at = qsizetype(held - fMinKeycode) * fPerKeycode;
    if (fPerKeycode > 0 && at >= 0 && at < fKeymap.size() && (fKeymap[at] == XK_Shift_L || fKeymap[at] == XK_Shift_R))
      released.append(held);
  }
  for (int key : std::as_const(released)) fakeKey(key, false);
  if (!numLock && fNumLockMask != 0) XkbLatchModifiers(fDisplay, XkbUseCoreKbd, fNumLockMask, fNumLockMask);
  fakeKey(keycode, true);
  for (int key : std::as_const(released)) fakeKey(key, true);
}

void TX11InputInjector::postUnicodeKey(char16_t unit, bool down) {
  char32_t codePoint = unit;
  if (QChar::isHighSurrogate(unit)) {
    // Typed when the second half comes.
    if (down) fHighSurrogate = unit;
    return;
  }
  if (QChar::isLowSurrogate(unit)) {
    if (!fHighSurrogate) return;
    codePoint = QChar::surrogateToUcs4(fHighSurrogate, unit);
    if (!down) fHighSurrogate = 0;
  } else if (down) {
    fHighSurrogate = 0;
  }
  // The whole character goes with its press; its release has nothing left to do.
  if (!down) return;
  const unsigned long keysym = keysymForCodePoint(codePoint);
  if (keysym == 0 || !open()) return;
  typeKeysym(keysym);
}

int TX11InputInjector::wheelClicks(int lines, int& carried) {
  const qint64 total = qint64(carried) + lines;
  carried = int(total % kLinesPerXClick);
  return int(total / kLinesPerXClick);
}

void TX11InputInjector::postScrollLines(int lines) {
  if (lines == 0 || !open()) return;
  const int clicks = wheelClicks(lines, fWheelLines);
  if (clicks == 0) return;
  const unsigned button = clicks > 0 ? kXWheelUp : kXWheelDown;
  for (int i = 0; i < qAbs(clicks); ++i) {
    XTestFakeButtonEvent(fDisplay, button, True, CurrentTime);
    XTestFakeButtonEvent(fDisplay, button, False, CurrentTime);
  }
  XFlush(fDisplay);
}

bool TX11InputInjector::isButtonDown(int button) {
  if (!open()) return false;
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned mask = 0;
  if (!XQueryPointer(fDisplay, DefaultRootWindow(fDisplay), &root, &child, &rootX, &rootY, &winX, &winY, &mask))
    return false;
  switch (button) {
    case kLeftButton:
      return mask & Button1Mask;
    case kRightButton:
      return mask & Button3Mask;
    default:
      return mask & Button2Mask;
  }
}

QPoint TX11InputInjector::pointerPosition() {
  if (!open()) return QPoint();
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, winX = 0, winY = 0;
  unsigned mask = 0;
  XQueryPointer(fDisplay, DefaultRootWindow(fDisplay), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
  return QPoint(rootX, rootY);
}

QRect TX11InputInjector::mainDisplayBounds() {
  if (!open()) return QRect();
  const int screen = DefaultScreen(fDisplay);
  return QRect(0, 0, DisplayWidth(fDisplay, screen), DisplayHeight(fDisplay, screen));
}

int TX11InputInjector::spareKeycodeFor(unsigned long keysym) {
  for (auto it = fSpareInUse.cbegin(); it != fSpareInUse.cend(); ++it) {
    if (it.value() != keysym) continue;
    fSpareOrder.removeOne(it.key());
    fSpareOrder.append(it.key());
    return it.key();
  }
  int keycode = 0;
  if (fSpareInUse.size() < fSpareKeycodes.size()) {
    keycode = fSpareKeycodes.at(fSpareInUse.size());
  } else if (!fSpareOrder.isEmpty()) {
    keycode = fSpareOrder.takeFirst();
  } else {
    qWarning() << "Input injection: the X server has no spare keycode for a character";
    return 0;
  }
  // The server delivers a key with the map it has when it takes the key: a keycode is changed only once the
  // server has taken its last character (one round trip when that is not known yet), never while it may still
  // be on its way. Other spare keycodes are not waited for.
  const unsigned long lastUse = fSpareLastUse.value(keycode, 0);
  if (lastUse != 0 && LastKnownRequestProcessed(fDisplay) < lastUse) XSync(fDisplay, False);
  // The same keysym on both levels; the mapping stays until the keycode is needed again or the injector goes.
  KeySym both[2] = {KeySym(keysym), KeySym(keysym)};
  XChangeKeyboardMapping(fDisplay, keycode, 2, both, 1);
  XFlush(fDisplay);
  fSpareInUse.insert(keycode, keysym);
  fSpareOrder.removeOne(keycode);
  fSpareOrder.append(keycode);
  return keycode;
}

void TX11InputInjector::restoreSpareKeycodes() {
  if (fSpareInUse.isEmpty()) return;
  KeySym none[2] = {NoSymbol, NoSymbol};
  for (auto it = fSpareInUse.cbegin(); it != fSpareInUse.cend(); ++it)
    XChangeKeyboardMapping(fDisplay, it.key(), 2, none, 1);
  XSync(fDisplay, False);
  fSpareInUse.clear();
  fSpareOrder.clear();
}

}  // namespace platform
