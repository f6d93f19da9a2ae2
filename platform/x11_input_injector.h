#pragma once
// Input injection on X11 through the XTest extension, on its own connection to the display named by DISPLAY
// (opened at first use, on the input thread). Keys of the host's key table become keysyms; the modifiers map
// back to what a Linux desktop expects: the table's Command (the viewer's Ctrl) is Control, its Control (the
// viewer's Windows key) is Super. A keysym no key produces, and every character with no key, is put on a
// spare keycode of the server for the press; spare keycodes are given back when the injector goes.
#include <QMap>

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

 private:
  bool open();
  // A keycode that produces `keysym`: the keyboard's own, else a spare one mapped to it.
  int keycodeFor(unsigned long keysym);
  // Maps a spare keycode to `keysym`, reusing the one that has it or the least recently used.
  int spareKeycodeFor(unsigned long keysym);
  void restoreSpareKeycodes();

  Display* fDisplay = nullptr;
  bool fOpenFailed = false;
  // Keycodes with no keysym on the server, in the order they are taken, and what each now types.
  QList<int> fSpareKeycodes;
  QMap<int, unsigned long> fSpareInUse;
  QList<int> fSpareOrder;  // least recently used first
  // The first half of a character outside the Basic Multilingual Plane, until its second half comes.
  char16_t fHighSurrogate = 0;
};

}  // namespace platform
