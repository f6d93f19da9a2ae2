#pragma once
// The injecting input thread: turns the viewer's mouse, key, character and wheel records into desktop input
// through the platform's injector. It keeps its own modifier state, counts clicks for double-click detection
// and, however the session ends, releases every key and button it still holds.
#include <QRect>
#include <QSet>

#include <functional>
#include <memory>
#include <set>

#include "host/screen_services.h"
#include "platform/input_injector.h"

class TScreenEventMac : public TScreenEvent {
 public:
  // Modifier masks carried by every posted event.
  static constexpr quint64 kShiftMask = 0x20000;
  static constexpr quint64 kControlMask = 0x40000;
  static constexpr quint64 kOptionMask = 0x80000;
  static constexpr quint64 kCommandMask = 0x100000;
  static constexpr quint64 kCapsLockMask = 0x10000;
  // Key codes of the modifiers and of caps lock.
  static constexpr int kKeyShift = 56;
  static constexpr int kKeyRightShift = 60;
  static constexpr int kKeyCommand = 55;
  static constexpr int kKeyRightCommand = 54;
  static constexpr int kKeyOption = 58;
  static constexpr int kKeyRightOption = 61;
  static constexpr int kKeyControl = 59;
  static constexpr int kKeyRightControl = 62;
  static constexpr int kKeyCapsLock = 57;
  // A second click this close to the first (a little above the square root of 2) still counts.
  static constexpr double kClickSlop = 1.4143135623730951;
  // Used when the desktop gives no double-click interval.
  static constexpr int kDefaultDoubleClickMs = 500;
  // One wheel notch; it scrolls kWheelLinesPerNotch lines.
  static constexpr int kWheelNotch = 120;
  static constexpr int kWheelLinesPerNotch = 5;
  // A viewer's record never turns more than this many lines at once: a huge delta must not occupy the
  // thread (and the desktop) with millions of wheel clicks.
  static constexpr int kMaxWheelLinesPerEvent = 600;
  // Distinct ignored values logged per session; past this they are dropped silently.
  static constexpr int kMaxLoggedIgnores = 64;

  TScreenEventMac(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
                  TMsgManager<TMyMessage>& messageQueues, std::unique_ptr<platform::TInputInjector> injector);
  ~TScreenEventMac() override;

  // Types 1 (mouse), 2 and 13 (keys and characters) and 6 (wheel); others do nothing.
  void processInput(base::TMyInputEvent& event) override;
  // Releases everything still held.
  bool unInitContext() override;

  void processMouseInput(base::TMyInputEvent& event);
  void processKeyboardInput(base::TMyInputEvent& event);
  void processWheelInput(base::TMyInputEvent& event);
  void postVirtualKey(int vk, bool down);
  // The capture's rectangle when it has one, else the main display.
  QRect resolveCaptureRect();
  void releaseAll();
  // The modifier masks of the current state.
  quint64 modifierFlags() const;

  int fClickCount = 1;
  int fLastButton = 0;
  double fLastClickX = 0;
  double fLastClickY = 0;
  qint64 fLastClickTime = 0;
  bool fShift = false;
  bool fControl = false;
  bool fOption = false;
  bool fCommand = false;
  bool fCapsLock = false;
  std::set<quint16> fHeldKeys;
  std::set<int> fHeldButtons;
  int fWheelRemainder = 0;

  // Milliseconds since the epoch (tests set a clock) and the desktop's double-click interval.
  std::function<qint64()> fNow;
  int fDoubleClickMs = kDefaultDoubleClickMs;

 private:
  // Sets the state of a modifier key; false when the key is no modifier.
  bool setModifierState(int keyCode, bool down);
  void postKey(int keyCode, bool down);
  // Logs an ignored value once per session, so a flood of it does not flood the log.
  void logIgnoredOnce(const char* what, qint64 value);

  std::unique_ptr<platform::TInputInjector> fInjector;
  QSet<QString> fLogged;
};
