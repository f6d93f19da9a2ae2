#pragma once
// Small helpers over the desktop's application services: the Dock, bringing the application to the front, the
// clipboard's change count, and the two privacy permissions the host needs (screen recording to capture,
// accessibility to inject input).
#include <QtGlobal>

class TObjCUtils {
 public:
  // Keeps the process out of the Dock and the menu bar. Linux desktops have no Dock: nothing to do.
  static void hideTaskbarIconMac();
  // Brings the application to the front before one of its windows is shown; X11 window managers decide this
  // themselves: nothing to do.
  static void activateAppMac();
  // A number that grows with every change of the general clipboard seen by this process. Counting starts
  // at the first call, which must come from the GUI thread of a process with a GUI application; without one
  // the count stays 0.
  static qint64 pasteboardChangeCount();

  // The permissions are always granted on X11. The file <sysroot>/run/kelvane/permissions can say otherwise,
  // one "name=state" line each for "screen_capture" and "accessibility", state "granted", "denied" or
  // "undecided"; a missing file, line or unknown state reads as granted.
  //
  // With request false a silent check; with request true the access request (nothing to prompt on Linux).
  static bool permScreenCaptureIsAllowed(bool request);
  // The screen-recording access request: true when access is granted.
  static bool permCheckAndReqScreenCapture();
  // The accessibility check; `prompt` would let the system ask the user, which Linux has no counterpart for.
  static bool permCheckAndReqAccessibility(bool prompt);
  // Open the privacy settings' pane of the permission through the desktop's URL opener.
  static void permShowAccessibilityDialog();
  static void permShowScreenCaptureDialog();

  // The addresses the two openers hand to the URL opener.
  static const char* const kAccessibilityPaneUrl;
  static const char* const kScreenCapturePaneUrl;
};
