#pragma once
// Small helpers over the desktop's application services.
class TObjCUtils {
 public:
  // Keeps the process out of the Dock and the menu bar. Linux desktops have no Dock: nothing to do.
  static void hideTaskbarIconMac();
};
