#pragma once
// Input injection on X11 through the XTest extension, on its own connection to the display named by DISPLAY
// (opened at first use, on the input thread). Keys of the host's key table become keysyms; the modifiers map
// back to what a Linux desktop expects: the table's Command (the viewer's Ctrl) is Control, its Control (the
// viewer's Windows key) is Super. A character the keyboard map has is typed with its own key, with Shift when
// it sits on the shifted level, and with every modifier the viewer holds released around it, so what is typed
// is the character whatever is held. Only a character the map lacks (and a key-table keysym no key produces)
// is put on a spare keycode of the server: spare keycodes are changed as seldom as possible (the least
// recently used one goes), a keycode only once the server has taken its last character, and they are given
// back when the injector goes. The keypad's digit keys type digits whatever the Num Lock state; the wheel
// turns five lines into one X click.
#include <QList>
#include <QMap>
#include <QSet>
#include <QVector>

#include "platform/input_injector.h"

typedef struct _XDisplay Display;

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
  // between calls.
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

 private:
  bool open();
  // Reads the core keyboard map and the modifier keycodes again.
  void loadKeymap();
  // Takes the events of this connection (the server sends every client the map changes) and reloads the map
  // when it changed.
  void takeEvents();
  // Types a keysym once: with its own key when the map has it, else on a spare keycode; held modifiers are
  // released around it.
  void typeKeysym(unsigned long keysym);
  void fakeKey(int keycode, bool down);
  // Presses a key of the keypad whose keysym sits on its second level (the digits), with Num Lock in effect and
  // Shift not, whatever the desktop's own Num Lock and held keys say.
  void pressKeypadSecondLevel(int keycode);
  // Maps a spare keycode to `keysym`, reusing the one that has it or the least recently used.
  int spareKeycodeFor(unsigned long keysym);
  void restoreSpareKeycodes();

  Display* fDisplay = nullptr;
  bool fOpenFailed = false;
  // The core keyboard map as last read.
  QVector<unsigned long> fKeymap;
  int fMinKeycode = 0;
  int fPerKeycode = 0;
  // Keycodes that carry a modifier, the keycode of Shift_L and the modifier mask of Num Lock.
  QSet<int> fModifierKeycodes;
  int fShiftKeycode = 0;
  unsigned fNumLockMask = 0;
  // Keycodes this injector holds down, in the order pressed.
  QList<int> fHeldKeycodes;
  // The request that last used each spare keycode: the keycode changes only once the server has taken it.
  QMap<int, unsigned long> fSpareLastUse;
  // Keycodes with no keysym on the server, in the order they are taken, and what each now types.
  QList<int> fSpareKeycodes;
  QMap<int, unsigned long> fSpareInUse;
  QList<int> fSpareOrder;  // least recently used first
  // The first half of a character outside the Basic Multilingual Plane, until its second half comes.
  char16_t fHighSurrogate = 0;
  // Wheel lines short of an X click.
  int fWheelLines = 0;
};

}  // namespace platform
