#pragma once
// Posting the viewer's mouse, key and wheel input into the local desktop. Key codes are those of the host's
// key table (the Mac layout's codes); each implementation turns them into what its desktop expects. Used from
// one thread only: the session's input thread.
#include <QPoint>
#include <QRect>

#include <memory>

namespace platform {

class TInputInjector {
 public:
  enum class TMouseEvent {
    Moved,
    LeftDown,
    LeftUp,
    LeftDragged,
    RightDown,
    RightUp,
    RightDragged,
    OtherDown,
    OtherUp,
    OtherDragged,
  };
  // Buttons: 0 left, 1 right, 2 middle.
  static constexpr int kLeftButton = 0;
  static constexpr int kRightButton = 1;
  static constexpr int kMiddleButton = 2;

  virtual ~TInputInjector();

  // One mouse event at a global position in display pixels; `clickState` counts the clicks of a series and
  // `flags` carries the modifier masks, for desktops whose events carry them.
  virtual void postMouseEvent(TMouseEvent type, QPoint position, int button, int clickState, quint64 flags) = 0;
  // A key going down or up.
  virtual void postKeyEvent(int keyCode, bool down, quint64 flags) = 0;
  // A character with no key: one UTF-16 unit, with no modifier.
  virtual void postUnicodeKey(char16_t unit, bool down) = 0;
  // Wheel lines: positive scrolls up (away from the user), negative down.
  virtual void postScrollLines(int lines) = 0;
  // Whether the desktop has that button down now.
  virtual bool isButtonDown(int button) = 0;
  virtual QPoint pointerPosition() = 0;
  // The main display's bounds; null when unknown.
  virtual QRect mainDisplayBounds() = 0;
  // Characters and keys given up since the last call (no way to type them came in time, or the thread was asked
  // to stop), so the caller can say so in its log.
  virtual int takeDroppedCharacters() { return 0; }
};

// The desktop's injector: XTest on the display named by DISPLAY.
std::unique_ptr<TInputInjector> createInputInjector();

}  // namespace platform
