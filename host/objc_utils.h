#pragma once
// Small helpers over the desktop's application services.
#include <QtGlobal>

class TObjCUtils {
 public:
  // Keeps the process out of the Dock and the menu bar. Linux desktops have no Dock: nothing to do.
  static void hideTaskbarIconMac();
  // A number that grows with every change of the general clipboard seen by this process. Counting starts
  // at the first call, which must come from the GUI thread of a process with a GUI application; without one
  // the count stays 0.
  static qint64 pasteboardChangeCount();
};
