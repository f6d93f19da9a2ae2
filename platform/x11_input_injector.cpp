#include "platform/x11_input_injector.h"

#include <QtDebug>

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <utility>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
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

// The root window property where the injectors on a display keep their record of spare keycodes: three
// 32-bit numbers a keycode (keycode, keysym, last use).
constexpr char kSpareRecordName[] = "_KELVANE_SPARE_KEYCODES";
constexpr int kSpareRecordFields = 3;
// Any client may write the property: no more than one entry a keycode is read, a longer record is not ours.
constexpr long kSpareRecordMaxItems = 256 * kSpareRecordFields;
// How long a character waits for a spare keycode to come free before it is dropped: every spare keycode held
// down for that long.
constexpr int kSpareWaitLimitMs = 30000;
// How often a character that waits for a spare keycode held down looks again, and a waiting one looks whether
// its thread is asked to stop.
constexpr int kSparePollMs = 50;

// The session's input thread is asked to stop at the session's end: what it still has to type is dropped.
bool stopRequested() { return QThread::currentThread()->isInterruptionRequested(); }

// The group a key shows in the keyboard's group `group`: a key with fewer groups wraps, clamps or redirects it
// as its own setting says, as the server does; -1 for a key with none.
int groupOfKey(XkbDescPtr xkb, int keycode, int group) {
  const int groups = XkbKeyNumGroups(xkb, keycode);
  if (groups <= 0) return -1;
  if (group >= 0 && group < groups) return group;
  const unsigned char info = XkbKeyGroupInfo(xkb, keycode);
  switch (XkbOutOfRangeGroupAction(info)) {
    case XkbClampIntoRange:
      return group < 0 ? 0 : groups - 1;
    case XkbRedirectIntoRange: {
      const int redirected = XkbOutOfRangeGroupNumber(info);
      return redirected < groups ? redirected : 0;
    }
    default:
      return (group % groups + groups) % groups;
  }
}

// The level of a key type that the modifiers `mods` choose (the first level when no entry of the type does).
int levelOf(XkbKeyTypePtr type, unsigned mods) {
  const unsigned relevant = mods & type->mods.mask;
  for (int i = 0; i < type->map_count; ++i) {
    const XkbKTMapEntryRec& entry = type->map[i];
    if (entry.active && entry.mods.mask == relevant) return entry.level;
  }
  return 0;
}

// Locking keys: releasing and pressing one again around a character would toggle its lock twice.
bool isLockKeysym(unsigned long keysym) {
  return keysym == XK_Caps_Lock || keysym == XK_Shift_Lock || keysym == XK_Num_Lock || keysym == XK_Scroll_Lock;
}

}  // namespace

TX11InputInjector::TX11InputInjector() = default;

TX11InputInjector::~TX11InputInjector() {
  if (!fDisplay) return;
  // Nothing this injector pressed stays down after it, whatever the map is now.
  const QMap<int, int> pressed = fPressedKeys;
  for (auto it = pressed.cbegin(); it != pressed.cend(); ++it) releasePressedKey(it.key(), it.value());
  if (fNumLockedForKeypad) XkbLockModifiers(fDisplay, XkbUseCoreKbd, fNumLockMask, 0);
  restoreSpareKeycodes();
  if (fXkb) XkbFreeKeyboard(fXkb, 0, True);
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
  // Keycodes without any keysym are free for characters the keyboard lacks (loadKeymap puts them in the spare
  // set); those other injectors already use are in their record, where the map agrees with it.
  loadKeymap();
  fSpareRecordAtom = XInternAtom(fDisplay, kSpareRecordName, False);
  // A keycode that holds a keysym is a key of the desktop's map unless the record claims it and the map agrees:
  // one character on every level is what many stock layouts have too (the space bar of cz and lv).
  const TSpareRecord record = readSpareRecord();
  for (auto it = record.cbegin(); it != record.cend(); ++it) {
    const qsizetype at = qsizetype(it.key() - fMinKeycode) * fPerKeycode;
    if (fPerKeycode > 0 && at >= 0 && at + fPerKeycode <= fKeymap.size() && !fModifierKeycodes.contains(it.key()) &&
        holdsSpare(fKeymap.constData() + at, fPerKeycode, it->keysym))
      fSpareKeycodes.insert(it.key());
  }
  return true;
}

bool TX11InputInjector::isEmptyKey(const unsigned long* syms, int perKeycode) {
  for (int level = 0; level < perKeycode; ++level)
    if (syms[level] != NoSymbol) return false;
  return true;
}

bool TX11InputInjector::holdsSpare(const unsigned long* syms, int perKeycode, unsigned long keysym) {
  if (keysym == NoSymbol || perKeycode <= 0 || syms[0] != keysym) return false;
  if (perKeycode > 1 && syms[1] != keysym) return false;
  // The server shows a one-group key's keysyms in the second group's columns too.
  for (int level = 2; level < perKeycode; ++level)
    if (syms[level] != keysym && syms[level] != NoSymbol) return false;
  return true;
}

bool TX11InputInjector::looksLikeSpare(const unsigned long* syms, int perKeycode) {
  if (perKeycode <= 0) return false;
  const unsigned long keysym = syms[0];
  // Characters only: a real key with one keysym on every level is a function or keypad key (BackSpace, F1).
  const bool character = (keysym >= 0x20 && keysym <= 0xFF) ||
                         (keysym >= kUnicodeKeysymBase + 0x100 && keysym <= kUnicodeKeysymBase + 0x10FFFF);
  return character && holdsSpare(syms, perKeycode, keysym);
}

void TX11InputInjector::refreshSpareKeycodes() {
  const qsizetype keycodes = fPerKeycode > 0 ? fKeymap.size() / fPerKeycode : 0;
  for (qsizetype i = 0; i < keycodes; ++i) {
    const int keycode = fMinKeycode + int(i);
    const unsigned long* syms = fKeymap.constData() + i * fPerKeycode;
    if (isEmptyKey(syms, fPerKeycode)) {
      fSpareKeycodes.insert(keycode);
    } else if (fModifierKeycodes.contains(keycode) || !holdsSpare(syms, fPerKeycode, syms[0])) {
      fSpareKeycodes.remove(keycode);
    }
  }
}

int TX11InputInjector::takeDroppedCharacters() { return std::exchange(fDropped, 0); }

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
  if (fXkb) XkbFreeKeyboard(fXkb, 0, True);
  fXkb = XkbGetMap(fDisplay, XkbKeyTypesMask | XkbKeySymsMask | XkbKeyActionsMask | XkbModifierMapMask,
                   XkbUseCoreKbd);
  findModifierKeys();
  const TKeyPlace shift = findKey(fKeymap, fMinKeycode, fPerKeycode, XK_Shift_L, {});
  fShiftKeycode = shift.keycode;
  fNumLockMask = XkbKeysymToModifiers(fDisplay, XK_Num_Lock);
  refreshSpareKeycodes();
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

TX11InputInjector::TKeyPlace TX11InputInjector::findTypingKey(unsigned long keysym, int group) const {
  TKeyPlace place;
  if (!fXkb || !fXkb->map || keysym == NoSymbol) return place;
  // An unshifted key anywhere is preferred to a shifted one.
  for (const bool shift : {false, true}) {
    for (int keycode = fXkb->min_key_code; keycode <= fXkb->max_key_code; ++keycode) {
      if (fSpareKeycodes.contains(keycode)) continue;
      const int keyGroup = groupOfKey(fXkb, keycode, group);
      if (keyGroup < 0) continue;
      const XkbKeyTypePtr type = XkbKeyKeyType(fXkb, keycode, keyGroup);
      const int plain = levelOf(type, 0);
      const int level = shift ? levelOf(type, ShiftMask) : plain;
      if ((shift && level == plain) || level >= XkbKeyGroupWidth(fXkb, keycode, keyGroup)) continue;
      if (XkbKeySymEntry(fXkb, keycode, level, keyGroup) != keysym) continue;
      place.keycode = keycode;
      place.shift = shift;
      return place;
    }
  }
  return place;
}

void TX11InputInjector::fakeKey(int keycode, bool down) {
  XTestFakeKeyEvent(fDisplay, unsigned(keycode), down, CurrentTime);
}

void TX11InputInjector::findModifierKeys() {
  fLiftKeycodes = fModifierKeycodes;
  fLockKeycodes.clear();
  if (!fXkb || !fXkb->server || !fXkb->map) return;
  for (int keycode = fXkb->min_key_code; keycode <= fXkb->max_key_code; ++keycode) {
    if (!XkbKeyHasActions(fXkb, keycode)) continue;
    const XkbAction* actions = XkbKeyActionsPtr(fXkb, keycode);
    bool setsOrLatches = false;
    unsigned locks = 0;
    for (int i = 0; i < XkbKeyNumActions(fXkb, keycode); ++i) {
      const XkbModAction& action = actions[i].mods;
      if (action.type != XkbSA_SetMods && action.type != XkbSA_LatchMods && action.type != XkbSA_LockMods) continue;
      const unsigned mask = (action.flags & XkbSA_UseModMapMods) && fXkb->map->modmap ? fXkb->map->modmap[keycode]
                                                                                      : action.mask | action.real_mods;
      if (action.type == XkbSA_LockMods)
        locks |= mask;
      else
        setsOrLatches = true;
    }
    // A lock key is let go of and pressed again its own way: its release and press change the locks.
    if (locks != 0) {
      fLockKeycodes.insert(keycode, locks);
      fLiftKeycodes.remove(keycode);
    } else if (setsOrLatches) {
      fLiftKeycodes.insert(keycode);
    }
  }
}

TX11InputInjector::TLifted TX11InputInjector::liftModifiers() {
  TLifted lifted;
  char down[32] = {};
  XQueryKeymap(fDisplay, down);
  const auto isDown = [&down](int keycode) {
    return keycode > 0 && keycode < 256 && (down[keycode / 8] & (1 << (keycode % 8)));
  };
  XkbStateRec before{};
  lifted.stateKnown = XkbGetState(fDisplay, XkbUseCoreKbd, &before) == Success;
  // Held lock keys first, alone: what their release unlocks tells which of their modifiers were locked before the
  // person pressed them (the press locks them all while the key is down).
  unsigned heldLocks = 0;
  for (auto it = fLockKeycodes.cbegin(); it != fLockKeycodes.cend(); ++it) {
    if (!isDown(it.key())) continue;
    lifted.lockKeycodes.append(it.key());
    heldLocks |= it.value();
  }
  std::sort(lifted.lockKeycodes.begin(), lifted.lockKeycodes.end());
  for (int keycode : std::as_const(lifted.lockKeycodes)) fakeKey(keycode, false);
  XkbStateRec state{};
  if (!lifted.lockKeycodes.isEmpty() && XkbGetState(fDisplay, XkbUseCoreKbd, &state) == Success)
    lifted.lockedBeforeLockKeys =
        (before.locked_mods & ~heldLocks) | (before.locked_mods & ~state.locked_mods & heldLocks);
  // Then the keys that set or latch a modifier while down.
  for (int keycode : std::as_const(fLiftKeycodes))
    if (isDown(keycode)) lifted.keycodes.append(keycode);
  std::sort(lifted.keycodes.begin(), lifted.keycodes.end());
  for (int keycode : std::as_const(lifted.keycodes)) fakeKey(keycode, false);
  if (XkbGetState(fDisplay, XkbUseCoreKbd, &state) == Success) {
    // What goes back is the state before any key went up: a release may latch or unlock on its own.
    lifted.locked = lifted.stateKnown ? before.locked_mods : state.locked_mods;
    lifted.latched = lifted.stateKnown ? before.latched_mods : state.latched_mods;
    lifted.stateKnown = true;
    if (state.latched_mods) XkbLatchModifiers(fDisplay, XkbUseCoreKbd, state.latched_mods, 0);
    if (state.locked_mods) XkbLockModifiers(fDisplay, XkbUseCoreKbd, state.locked_mods, 0);
  }
  return lifted;
}

void TX11InputInjector::restoreModifiers(const TLifted& lifted) {
  constexpr unsigned kAllModifiers = 0xff;
  if (!lifted.lockKeycodes.isEmpty()) {
    XkbLockModifiers(fDisplay, XkbUseCoreKbd, kAllModifiers, lifted.lockedBeforeLockKeys);
    for (int keycode : std::as_const(lifted.lockKeycodes)) fakeKey(keycode, true);
  }
  if (lifted.stateKnown && (lifted.locked != 0 || !lifted.lockKeycodes.isEmpty())) {
    XkbLockModifiers(fDisplay, XkbUseCoreKbd, kAllModifiers, lifted.locked);
  }
  if (lifted.latched) XkbLatchModifiers(fDisplay, XkbUseCoreKbd, lifted.latched, lifted.latched);
  for (int keycode : std::as_const(lifted.keycodes)) fakeKey(keycode, true);
}

void TX11InputInjector::typeKeysym(unsigned long keysym) {
  takeEvents();
  // Whatever the desktop has in effect (Caps Lock or Num Lock locked, a latch, Control or AltGr held by the person
  // or another viewer) would change the key's level or make it a command: with the server grabbed, so that no
  // one else's key goes up or down in between, they are all lifted for the key and put back after it. Only the
  // group stays: the text is looked for on the levels of the group in effect, as the desktop's layout has it.
  XGrabServer(fDisplay);
  TLifted lifted = liftModifiers();
  XkbStateRec state{};
  const bool stateKnown = XkbGetState(fDisplay, XkbUseCoreKbd, &state) == Success;
  const TKeyPlace place = findTypingKey(keysym, stateKnown ? state.group : 0);
  bool shift = place.shift;
  int keycode = place.keycode;
  if (shift && fShiftKeycode == 0) keycode = 0;  // no Shift key to reach the level: a spare keycode then
  if (keycode == 0) {
    // A spare keycode may take a while to come free: nothing stays lifted meanwhile.
    restoreModifiers(lifted);
    ungrab();
    keycode = claimSpareKeycode(keysym);  // grabs the server again
    if (keycode == 0) return;
    shift = false;
    lifted = liftModifiers();
  }
  if (shift) fakeKey(fShiftKeycode, true);
  fakeKey(keycode, true);
  fakeKey(keycode, false);
  if (shift) fakeKey(fShiftKeycode, false);
  restoreModifiers(lifted);
  ungrab();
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
  // A key already down stays on its keycode: the map may have changed since, and a keycode left down would
  // repeat for good.
  const auto pressed = fPressedKeys.constFind(keyCode);
  if (pressed != fPressedKeys.cend()) {
    const int keycode = pressed.value();
    if (down) {
      fakeKey(keycode, true);  // the viewer's own repeat
    } else {
      releasePressedKey(keyCode, keycode);
    }
    XFlush(fDisplay);
    return;
  }
  // Only what this injector pressed is let go: a release of anything else is another's key.
  if (!down) return;
  const TKeyPlace own = findKey(fKeymap, fMinKeycode, fPerKeycode, keysym, fSpareKeycodes);
  if (own.keycode == 0) {
    // A key the map lacks, on a spare keycode: that keycode stays its own until it is let go.
    const int keycode = claimSpareKeycode(keysym);
    if (keycode == 0) return;
    fakeKey(keycode, true);
    ungrab();
    fHeldSpare.insert(keycode);
    fPressedKeys.insert(keyCode, keycode);
    fHeldKeycodes.append(keycode);
    XFlush(fDisplay);
    return;
  }
  const int keycode = own.keycode;
  // The keypad's digits (and its decimal point) sit on its second level, under the navigation keys.
  if (own.shift && IsKeypadKey(keysym)) {
    pressKeypadSecondLevel(keycode);
  } else {
    fakeKey(keycode, true);
  }
  fPressedKeys.insert(keyCode, keycode);
  fHeldKeycodes.removeAll(keycode);
  fHeldKeycodes.append(keycode);
  XFlush(fDisplay);
}

void TX11InputInjector::releasePressedKey(int keyCode, int keycode) {
  fPressedKeys.remove(keyCode);
  fHeldKeycodes.removeAll(keycode);
  if (fHeldSpare.remove(keycode)) {
    // Its release is a use too: a client that lags reads it with the map of the moment it handles it.
    XGrabServer(fDisplay);
    bool valid = true, present = false;
    TSpareRecord record = readSpareRecord(&valid, &present);
    const quint32 now = nowMs();
    const unsigned long keysym = keysymForKeyCode(keyCode);
    int perKeycode = 0;
    KeySym* syms = XGetKeyboardMapping(fDisplay, KeyCode(keycode), 1, &perKeycode);
    // Stamped only while it still holds what was put there (a reloaded map may have emptied it meanwhile).
    const bool held = syms && holdsSpare(syms, perKeycode, keysym);
    if (syms) XFree(syms);
    if (held) {
      record.insert(keycode, TSpareUse{keysym, now});
      // A record that is gone or cannot be read is put right by the next claim, which puts this injector's
      // keycodes back in it with their last use.
      if (valid && present) writeSpareRecord(record);
      if (fFilled.contains(keycode)) fFilled.insert(keycode, TSpareUse{keysym, now});
    }
    fakeKey(keycode, false);
    ungrab();
  } else if (fHeldKeypad.contains(keycode)) {
    releaseKeypadSecondLevel(keycode);
  } else {
    fakeKey(keycode, false);
  }
}

void TX11InputInjector::pressKeypadSecondLevel(int keycode) {
  // Num Lock alone reaches that level on every keypad type (Shift does on some, and undoes Num Lock on most). A
  // latch would last one press only, and the server repeats a held key without it; so while a digit is down,
  // Num Lock is locked (when the desktop has it off) and a held Shift is let go, and the last digit up puts
  // both back.
  if (fHeldKeypad.isEmpty()) {
    XkbStateRec state;
    const bool known = XkbGetState(fDisplay, XkbUseCoreKbd, &state) == Success;
    if (known && fNumLockMask != 0 && (state.locked_mods & fNumLockMask) == 0) {
      XkbLockModifiers(fDisplay, XkbUseCoreKbd, fNumLockMask, fNumLockMask);
      fNumLockedForKeypad = true;
    }
    fShiftsLetGoForKeypad.clear();
    for (int held : std::as_const(fHeldKeycodes)) {
      const qsizetype at = qsizetype(held - fMinKeycode) * fPerKeycode;
      if (fPerKeycode > 0 && at >= 0 && at < fKeymap.size() &&
          (fKeymap[at] == XK_Shift_L || fKeymap[at] == XK_Shift_R))
        fShiftsLetGoForKeypad.append(held);
    }
    for (int key : std::as_const(fShiftsLetGoForKeypad)) fakeKey(key, false);
  }
  fHeldKeypad.insert(keycode);
  fakeKey(keycode, true);
}

void TX11InputInjector::releaseKeypadSecondLevel(int keycode) {
  fakeKey(keycode, false);
  fHeldKeypad.remove(keycode);
  if (!fHeldKeypad.isEmpty()) return;
  if (fNumLockedForKeypad) XkbLockModifiers(fDisplay, XkbUseCoreKbd, fNumLockMask, 0);
  fNumLockedForKeypad = false;
  // The Shift keys the viewer still holds go down again.
  for (int key : std::as_const(fShiftsLetGoForKeypad))
    if (fHeldKeycodes.contains(key)) fakeKey(key, true);
  fShiftsLetGoForKeypad.clear();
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
  // The lines short of a click belong to the direction they were turned in.
  if ((carried > 0 && lines < 0) || (carried < 0 && lines > 0)) carried = 0;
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

quint32 TX11InputInjector::nowMs() {
  return quint32(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

TX11InputInjector::TSpareRecord TX11InputInjector::parseSpareRecord(unsigned long type, int format,
                                                                    const long* values, unsigned long items,
                                                                    unsigned long bytesAfter, int minKeycode,
                                                                    int maxKeycode, bool& valid) {
  TSpareRecord record;
  valid = true;
  if (type == None) return record;
  valid = type == XA_INTEGER && format == 32 && bytesAfter == 0 && items % kSpareRecordFields == 0 &&
          (values || items == 0);
  for (unsigned long i = 0; valid && i < items; i += kSpareRecordFields) {
    const long keycode = values[i];
    if (keycode < minKeycode || keycode > maxKeycode || record.contains(int(keycode))) valid = false;
    record.insert(int(keycode), TSpareUse{static_cast<unsigned long>(values[i + 1]) & 0xFFFFFFFFUL,
                                          quint32(static_cast<unsigned long>(values[i + 2]))});
  }
  if (!valid) record.clear();
  return record;
}

TX11InputInjector::TSpareRecord TX11InputInjector::readSpareRecord(bool* valid, bool* present) {
  if (present) *present = false;
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // Any type: one another client wrote in another type is seen, and written again.
  if (XGetWindowProperty(fDisplay, DefaultRootWindow(fDisplay), fSpareRecordAtom, 0, kSpareRecordMaxItems, False,
                         AnyPropertyType, &type, &format, &items, &after, &data) != Success) {
    if (valid) *valid = true;
    return {};
  }
  if (present) *present = type != None;
  const int maxKeycode = fMinKeycode + (fPerKeycode > 0 ? int(fKeymap.size() / fPerKeycode) : 0) - 1;
  bool parsed = true;
  // Format 32 comes as longs.
  const TSpareRecord record = parseSpareRecord(type, format, format == 32 ? reinterpret_cast<const long*>(data) : nullptr,
                                               items, after, fMinKeycode, maxKeycode, parsed);
  if (data) XFree(data);
  if (valid) *valid = parsed;
  return record;
}

void TX11InputInjector::writeSpareRecord(const TSpareRecord& record) {
  QVector<long> values;
  values.reserve(record.size() * kSpareRecordFields);
  for (auto it = record.cbegin(); it != record.cend(); ++it) {
    values.append(it.key());
    values.append(long(it->keysym));
    values.append(long(it->lastUseMs));
  }
  XChangeProperty(fDisplay, DefaultRootWindow(fDisplay), fSpareRecordAtom, XA_INTEGER, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(values.constData()), int(values.size()));
}

void TX11InputInjector::ungrab() {
  XUngrabServer(fDisplay);
  XFlush(fDisplay);
}

int TX11InputInjector::claimSpareKeycode(unsigned long keysym) {
  QDeadlineTimer patience(kSpareWaitLimitMs);
  for (;;) {
    // With the server grabbed no other injector reads or changes the keycodes or their record in between, and
    // the key the caller presses is taken before anyone else's request.
    XGrabServer(fDisplay);
    int minKeycode = 0, maxKeycode = 0;
    XDisplayKeycodes(fDisplay, &minKeycode, &maxKeycode);
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(fDisplay, KeyCode(minKeycode), maxKeycode - minKeycode + 1, &perKeycode);
    bool recordValid = true, recordPresent = false;
    const TSpareRecord record = readSpareRecord(&recordValid, &recordPresent);
    char down[32] = {};
    XQueryKeymap(fDisplay, down);
    const quint32 now = nowMs();
    // The spare keycodes as the server's map has them now, which is the truth over the record: one with nothing
    // on it is free at once whatever the record says (a reloaded map, or a keysym given back), one holding what
    // the record says keeps its entry, one this injector filled and that still holds what it put there is its
    // own (and goes back in a record that lost it), and anything else is a key of the map or of the user's
    // programs and is left alone, whatever it looks like. While the record is gone or unreadable another
    // injector's keycodes are not known: they stay as they are until that injector's session gives them back.
    TSpareRecord kept;
    QSet<int> spare;
    int reuse = 0;
    int empty = 0;
    int oldest = 0;
    quint32 oldestAge = 0;
    // Keycodes that may be another injector's that a lost record no longer names: a character waits for them to
    // come free (at that injector's end) instead of being given up at once.
    bool othersMayFree = false;
    for (int keycode = minKeycode; map && perKeycode > 0 && keycode <= maxKeycode; ++keycode) {
      if (fModifierKeycodes.contains(keycode)) continue;
      const KeySym* syms = map + qsizetype(keycode - minKeycode) * perKeycode;
      // Never one that is down: its release (and the server's repeats) must read as the key pressed.
      const bool isDown = down[keycode / 8] & (1 << (keycode % 8));
      if (isEmptyKey(syms, perKeycode)) {
        spare.insert(keycode);
        if (!isDown && empty == 0) empty = keycode;
        continue;
      }
      const auto known = record.constFind(keycode);
      const auto mine = fFilled.constFind(keycode);
      TSpareUse use;
      if (known != record.cend() && holdsSpare(syms, perKeycode, known->keysym)) {
        use = *known;
      } else if (mine != fFilled.cend() && holdsSpare(syms, perKeycode, mine->keysym)) {
        use = *mine;
      } else {
        if (looksLikeSpare(syms, perKeycode)) othersMayFree = true;
        continue;
      }
      spare.insert(keycode);
      kept.insert(keycode, use);
      if (isDown) continue;
      if (use.keysym == keysym) {
        reuse = keycode;
        continue;
      }
      const quint32 age = now - use.lastUseMs;
      if (oldest == 0 || age > oldestAge) {
        oldest = keycode;
        oldestAge = age;
      }
    }
    if (map) XFree(map);
    fSpareKeycodes = spare;
    int keycode = reuse;
    if (keycode == 0) keycode = empty;
    if (keycode == 0 && oldest != 0 && oldestAge >= quint32(kSpareMinAgeMs)) keycode = oldest;
    if (keycode != 0 && keycode != reuse) {
      // The same keysym on both levels.
      KeySym both[2] = {KeySym(keysym), KeySym(keysym)};
      XChangeKeyboardMapping(fDisplay, keycode, 2, both, 1);
    }
    if (keycode != 0) {
      kept.insert(keycode, TSpareUse{keysym, now});
      writeSpareRecord(kept);
      fFilled.insert(keycode, TSpareUse{keysym, now});
      return keycode;
    }
    // The record is put right from the map even when nothing is taken.
    if (!recordValid || kept.keys() != record.keys()) writeSpareRecord(kept);
    ungrab();
    if (spare.isEmpty() && !othersMayFree) {
      qWarning() << "Input injection: the keyboard map has no keycode free for a character it lacks; it is dropped";
      ++fDropped;
      return 0;
    }
    if (stopRequested()) {
      ++fDropped;
      return 0;
    }
    if (patience.hasExpired()) {
      qWarning() << "Input injection: no spare keycode came free for a character; it is dropped";
      ++fDropped;
      return 0;
    }
    // Wait for the oldest to be old enough (or, with every one down, for one to come up), looking whether the
    // thread is asked to stop meanwhile.
    const int waitMs = oldest != 0 && oldestAge < quint32(kSpareMinAgeMs) ? qMax(1, kSpareMinAgeMs - int(oldestAge))
                                                                           : kSparePollMs;
    QDeadlineTimer wake(qMin<qint64>(waitMs, qMax<qint64>(1, patience.remainingTime())));
    while (!wake.hasExpired() && !stopRequested())
      QThread::msleep(ulong(qBound(qint64(1), wake.remainingTime(), qint64(kSparePollMs))));
  }
}

void TX11InputInjector::restoreSpareKeycodes() {
  if (fFilled.isEmpty()) return;
  // The keycodes this injector filled are given back once no client can still be reading them: nothing is
  // typed any more, so that is at most the minimum age away. Those another injector used since (the record
  // says so) stay as they are, for it; the map's own keys were never filled, so nothing else is emptied.
  const quint32 start = nowMs();
  quint32 youngest = quint32(kSpareMinAgeMs);
  for (const TSpareUse& use : std::as_const(fFilled)) youngest = qMin(youngest, start - use.lastUseMs);
  if (youngest < quint32(kSpareMinAgeMs)) QThread::msleep(ulong(kSpareMinAgeMs - youngest));
  XGrabServer(fDisplay);
  bool valid = true, present = false;
  TSpareRecord record = readSpareRecord(&valid, &present);
  char down[32] = {};
  XQueryKeymap(fDisplay, down);
  const quint32 now = nowMs();
  KeySym none[2] = {NoSymbol, NoSymbol};
  for (auto it = fFilled.cbegin(); it != fFilled.cend(); ++it) {
    const int keycode = it.key();
    const auto known = record.find(keycode);
    // Another injector's use since: the keycode is its now.
    if (known != record.end() && known->keysym == it->keysym && known->lastUseMs != it->lastUseMs) continue;
    if (now - it->lastUseMs < quint32(kSpareMinAgeMs) || (down[keycode / 8] & (1 << (keycode % 8)))) continue;
    int perKeycode = 0;
    KeySym* syms = XGetKeyboardMapping(fDisplay, KeyCode(keycode), 1, &perKeycode);
    // Only while it holds what this injector put there: a reloaded map may have given it a key of its own.
    const bool ours = syms && holdsSpare(syms, perKeycode, it->keysym);
    if (syms) XFree(syms);
    if (!ours) continue;
    XChangeKeyboardMapping(fDisplay, keycode, 2, none, 1);
    if (known != record.end()) known->keysym = NoSymbol;
  }
  // A record that is gone or unreadable is left to the next claim, which writes it from the map.
  if (valid && present) writeSpareRecord(record);
  XUngrabServer(fDisplay);
  XSync(fDisplay, False);
  fFilled.clear();
}

}  // namespace platform
