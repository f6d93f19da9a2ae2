#pragma once
// Input injection on X11 through the XTest extension, on its own connection to the display named by DISPLAY (opened at
// first use, on the input thread). Keys of the host's key table become keysyms; the modifiers map back to what a Linux
// desktop expects: the table's Command (the viewer's Ctrl) is Control, its Control (the viewer's Windows key) is Super.
// A character the keyboard map has in the group in effect (the layout the desktop is in, the first or any other) is
// typed with its own key, with Shift when it sits on the level Shift gives, and with every modifier in effect lifted
// around it (the locks and latches, and the modifier keys held by any source: this viewer, another, the person), so
// what is typed is the character whatever is held or locked and whatever layout is in effect. Only a character that
// layout lacks (and a key-table keysym no key produces) is put on a spare keycode of the server, which types the same
// in every group. A key-table key (found on the first group, as the viewer's keyboard has it) repeats and is let go on
// the keycode it went down on, whatever the map is by then. An X client turns a keycode into a character with its own
// copy of the map, fetched again when it handles the key, so a spare keycode changes only once its last use is
// kSpareMinAgeMs old (the least recently used first, waiting for the oldest when none is), never while it is down.
// Every injector on the display (one per viewer) shares the spare keycodes through a record on the root window, read
// and written with the server grabbed, so one never changes a keycode another has just used. The server's keyboard map
// is the truth over that record: a keycode with nothing on it is free whatever the record says (so a map reloaded by
// the desktop frees them all at once), a record entry counts only where the map holds what it says, a keycode that
// carries a modifier is never spare, and a record that does not read as this program writes it is ignored and written
// again. A keycode the map gives a keysym is never taken as spare without the record's claim, whatever it holds (stock
// layouts have keys with one character on every level): while the record is gone, each injector knows the keycodes it
// filled itself, puts them back in the record and empties only those. A character waiting for a spare keycode gives up
// once the thread it runs on is asked to stop (the session's input thread at the session's end); a character given up
// is counted for the caller to log. At its end an injector lets go of every key it still holds and gives back the
// keycodes it filled and used last, once they are old enough. The keypad's digit keys type digits whatever the Num Lock
// state, held or repeated; the wheel turns five lines into one X click.
#include <QList>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QVector>

#include "platform/input_injector.h"

typedef struct _XDisplay Display;
typedef struct _XkbDesc* XkbDescPtr;

namespace platform {

class TX11InputInjector : public TInputInjector {
 public:
  TX11InputInjector();
  ~TX11InputInjector() override;

  void postMouseEvent(TMouseEvent type, QPoint position, int button, int clickState, quint64 flags) override;
  void postKeyEvent(int keyCode, bool down, quint64 flags) override;
  void postUnicodeKey(char16_t unit, bool down) override;
  void postScrollLines(int lines) override;
  bool isButtonDown(int button) override;
  QPoint pointerPosition() override;
  QRect mainDisplayBounds() override;

  // The keysym of a key-table code, 0 for a code with none.
  static unsigned long keysymForKeyCode(int keyCode);
  // The keysym that types a Unicode code point, 0 for control characters and surrogates.
  static unsigned long keysymForCodePoint(char32_t codePoint);

  // Wheel lines make X clicks (buttons 4 and 5): a notch of the viewer's wheel is five lines, and one X click
  // is one notch of a local wheel.
  static constexpr int kLinesPerXClick = 5;
  // The X clicks that `lines` more lines make, signed as the lines; `carried` holds the lines short of a click
  // between calls, in one direction: a turn drops them, so every whole notch turned gives its click.
  static int wheelClicks(int lines, int& carried);

  // Where a keysym sits in a core keyboard map (`perKeycode` keysyms per keycode from `minKeycode`): the
  // keycode and whether it needs Shift (level 2 of the first group); keycode 0 when no key has it on those
  // levels. Keycodes in `skip` are not looked at.
  struct TKeyPlace {
    int keycode = 0;
    bool shift = false;
  };
  static TKeyPlace findKey(const QVector<unsigned long>& map, int minKeycode, int perKeycode, unsigned long keysym,
                           const QSet<int>& skip);

  // A client that lags reads a key with the map it fetches when it handles the key: a spare keycode keeps its
  // keysym at least this long after its last use, so a client two seconds behind still reads it right. Not
  // longer: at ten distinct characters a second the server's 19 spare keycodes then come free in time.
  static constexpr int kSpareMinAgeMs = 2200;

  // What the injectors on the display know of the spare keycodes they use: per keycode, the keysym put there
  // (none once given back) and when it was last pressed or let go (the machine's monotonic clock in
  // milliseconds, 32 bits).
  struct TSpareUse {
    unsigned long keysym = 0;
    quint32 lastUseMs = 0;
  };
  using TSpareRecord = QMap<int, TSpareUse>;
  // The record from the root window property as the server gives it (`type`, `format`, `items` values of which
  // `bytesAfter` bytes were left unread); `valid` is false when it is there but not as an injector writes it
  // (another type or format, a cut entry, more than one entry a keycode or a keycode outside the map), and the
  // record is then empty. No property at all is a valid empty record.
  static TSpareRecord parseSpareRecord(unsigned long type, int format, const long* values, unsigned long items,
                                       unsigned long bytesAfter, int minKeycode, int maxKeycode, bool& valid);

  int takeDroppedCharacters() override;

 private:
  bool open();
  // Reads the core keyboard map and the modifier keycodes again.
  void loadKeymap();
  // Finds the keys that put a modifier in effect by their keyboard-extension actions (fLiftKeycodes,
  // fLockKeycodes), from fXkb and the core modifier keycodes.
  void findModifierKeys();
  // Takes the events of this connection (the server sends every client the map changes) and reloads the map
  // when it changed.
  void takeEvents();
  // Types a keysym once: with its own key when the map has it, else on a spare keycode; the modifiers in effect
  // are lifted around it.
  void typeKeysym(unsigned long keysym);
  // What liftModifiers took away, for restoreModifiers to put back.
  struct TLifted {
    QList<int> keycodes;
    // Lock keys held down (their press put their modifiers in the base state too), and the locked modifiers as
    // they were before the person pressed them: a lock key pressed again with those locked ends the same way
    // when the person lets it go.
    QList<int> lockKeycodes;
    unsigned lockedBeforeLockKeys = 0;
    bool stateKnown = false;
    unsigned locked = 0;
    unsigned latched = 0;
  };
  // With the server grabbed: lets go of every modifier key down (whoever pressed it), held lock keys included,
  // and clears the locked and latched modifiers, so a key gives its type's first level, or its second with Shift;
  // the group stays. restoreModifiers puts it all back, the locks as the person left them.
  TLifted liftModifiers();
  void restoreModifiers(const TLifted& lifted);
  // Where text finds a keysym with the group in effect (`group`, 0 for the first): the keycode and whether Shift
  // takes it to its level, keycode 0 when no key of the map has it there without further modifiers.
  TKeyPlace findTypingKey(unsigned long keysym, int group) const;
  void fakeKey(int keycode, bool down);
  // Lets go of a key-table key this injector pressed, on the keycode it pressed, whatever the map is now.
  void releasePressedKey(int keyCode, int keycode);
  // Presses a key of the keypad whose keysym sits on its second level (the digits) or lets it go. While any is
  // down, Num Lock is in effect and Shift is not, whatever the desktop's own Num Lock and held keys say, so the
  // server's repeats of a held digit are digits too; the last one up leaves the locks as they were.
  void pressKeypadSecondLevel(int keycode);
  void releaseKeypadSecondLevel(int keycode);

  // The record on the root window; `valid` as parseSpareRecord says.
  // `present`: whether there is one at all.
  TSpareRecord readSpareRecord(bool* valid = nullptr, bool* present = nullptr);
  void writeSpareRecord(const TSpareRecord& record);
  static quint32 nowMs();
  // A spare keycode that types `keysym` now and has been stamped as used now, with the server grabbed (the
  // caller presses it, then calls ungrab()); 0, with the server not grabbed, when none comes free in time, the
  // map has none or the thread is asked to stop (the character is then counted as dropped).
  int claimSpareKeycode(unsigned long keysym);
  void ungrab();
  // Gives back the keycodes this injector used last, waiting (at most kSpareMinAgeMs) until no client can still
  // be reading them.
  void restoreSpareKeycodes();
  // Whether the keysyms of one keycode (`perKeycode` of them) are all NoSymbol.
  static bool isEmptyKey(const unsigned long* syms, int perKeycode);
  // Whether they are what a spare keycode holding `keysym` shows: it on the first two levels, the others it or
  // nothing. Most real keys differ (their second level is another keysym or nothing).
  static bool holdsSpare(const unsigned long* syms, int perKeycode, unsigned long keysym);
  // Whether they could be a spare keycode an injector gave a character: that character on every level. Stock
  // layouts have such keys too, so this never makes one spare; while the record is lost it only tells a
  // character to wait for another injector's keycodes rather than be given up.
  static bool looksLikeSpare(const unsigned long* syms, int perKeycode);
  // The map's keys are never spare: after a change of the map, keycodes that now carry a real key leave the
  // spare set and empty ones join it.
  void refreshSpareKeycodes();

  Display* fDisplay = nullptr;
  bool fOpenFailed = false;
  // The core keyboard map as last read, and the keyboard extension's map of the same moment (its groups and levels).
  QVector<unsigned long> fKeymap;
  XkbDescPtr fXkb = nullptr;
  int fMinKeycode = 0;
  int fPerKeycode = 0;
  // Keycodes that carry a modifier, the keycode of Shift_L and the modifier mask of Num Lock.
  QSet<int> fModifierKeycodes;
  // Keys that put a modifier in effect while down: those of the core modifier map and those whose keyboard-
  // extension action sets or latches one (AltGr on most layouts is in no core row). Lock keys apart, with the
  // modifiers they lock.
  QSet<int> fLiftKeycodes;
  QHash<int, unsigned> fLockKeycodes;
  int fShiftKeycode = 0;
  unsigned fNumLockMask = 0;
  // Keycodes this injector holds down, in the order pressed.
  QList<int> fHeldKeycodes;
  // The root window's record of spare keycodes.
  unsigned long fSpareRecordAtom = 0;
  // Keycodes known to be spare (empty, or holding what a valid shared record says they hold): their keysyms
  // change, so the map's own keys are never looked for there.
  QSet<int> fSpareKeycodes;
  // Characters given up since the caller last asked.
  int fDropped = 0;
  // The spare keycodes this injector filled (or took over from the record), what it put there and when it last
  // used each: at its end it empties these alone, and only those no other injector has used since.
  TSpareRecord fFilled;
  // Key-table keys down, and the keycode each went down on: its repeats and its release go there.
  QMap<int, int> fPressedKeys;
  // Keycodes of those that went down on a spare keycode.
  QSet<int> fHeldSpare;
  // Keypad keys held on their second level; whether Num Lock was locked for them; the Shift keys let go.
  QSet<int> fHeldKeypad;
  bool fNumLockedForKeypad = false;
  QList<int> fShiftsLetGoForKeypad;
  // The first half of a character outside the Basic Multilingual Plane, until its second half comes.
  char16_t fHighSurrogate = 0;
  // Wheel lines short of an X click.
  int fWheelLines = 0;
};

}  // namespace platform
