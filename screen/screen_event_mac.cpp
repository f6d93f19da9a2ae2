#include "screen/screen_event_mac.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

#include "foundation/simple_log.h"
#include "foundation/tick_count.h"
#include "screen/key_codes_map.h"

using base::TMyInputEvent;
using TMouseEvent = platform::TInputInjector::TMouseEvent;

namespace {

int desktopDoubleClickMs() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    const int interval = app->styleHints()->mouseDoubleClickInterval();
    if (interval > 0) return interval;
  }
  return TScreenEventMac::kDefaultDoubleClickMs;
}

// 0..65535 across the inclusive range first..last, rounding half away from zero.
int scalePosition(qint32 value, int first, int last) {
  const double clamped = qBound(0, value, TMyInputEvent::kMaxPosition);
  return first + int(std::round(clamped / TMyInputEvent::kMaxPosition * double(last - first)));
}

}  // namespace

TScreenEventMac::TScreenEventMac(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
                                 TMsgManager<TMyMessage>& messageQueues,
                                 std::unique_ptr<platform::TInputInjector> injector)
    : TScreenEvent(viewer, capture, dataQueues, messageQueues),
      fNow([] { return TTickCount::msecSinceEpoch(); }),
      fDoubleClickMs(desktopDoubleClickMs()),
      fInjector(std::move(injector)) {}

TScreenEventMac::~TScreenEventMac() {
  // The thread must be gone before its injector goes.
  requestInterruption();
  wait();
}

void TScreenEventMac::processInput(TMyInputEvent& event) {
  switch (event.type) {
    case TMyInputEvent::Mouse:
      processMouseInput(event);
      break;
    case TMyInputEvent::Key:
    case TMyInputEvent::CharKey:
      processKeyboardInput(event);
      break;
    case TMyInputEvent::Wheel:
      processWheelInput(event);
      break;
    default:
      break;
  }
}

bool TScreenEventMac::unInitContext() {
  releaseAll();
  return true;
}

quint64 TScreenEventMac::modifierFlags() const {
  return (fShift ? kShiftMask : 0) | (fControl ? kControlMask : 0) | (fOption ? kOptionMask : 0) |
         (fCommand ? kCommandMask : 0) | (fCapsLock ? kCapsLockMask : 0);
}

QRect TScreenEventMac::resolveCaptureRect() {
  const QRect captured = fCapture.currentCaptureRect();
  if (captured.isValid()) return captured;
  return fInjector ? fInjector->mainDisplayBounds() : QRect();
}

void TScreenEventMac::processMouseInput(TMyInputEvent& event) {
  if (!fInjector) return;
  const qint32 flags = event.value;
  // Later flags override earlier ones; the held buttons follow every flag.
  bool any = false;
  bool press = false;
  TMouseEvent type = TMouseEvent::Moved;
  int button = platform::TInputInjector::kLeftButton;
  if (flags & TMyInputEvent::MouseMove) {
    any = true;
    if (fInjector->isButtonDown(platform::TInputInjector::kMiddleButton)) {
      type = TMouseEvent::OtherDragged;
      button = platform::TInputInjector::kMiddleButton;
    } else if (fInjector->isButtonDown(platform::TInputInjector::kRightButton)) {
      type = TMouseEvent::RightDragged;
      button = platform::TInputInjector::kRightButton;
    } else if (fInjector->isButtonDown(platform::TInputInjector::kLeftButton)) {
      type = TMouseEvent::LeftDragged;
      button = platform::TInputInjector::kLeftButton;
    } else {
      type = TMouseEvent::Moved;
      button = platform::TInputInjector::kLeftButton;
    }
  }
  struct TFlagStep {
    qint32 flag;
    TMouseEvent type;
    int button;
    bool down;
  };
  static const TFlagStep kSteps[] = {
      {TMyInputEvent::LeftDown, TMouseEvent::LeftDown, platform::TInputInjector::kLeftButton, true},
      {TMyInputEvent::LeftUp, TMouseEvent::LeftUp, platform::TInputInjector::kLeftButton, false},
      {TMyInputEvent::MiddleDown, TMouseEvent::OtherDown, platform::TInputInjector::kMiddleButton, true},
      {TMyInputEvent::MiddleUp, TMouseEvent::OtherUp, platform::TInputInjector::kMiddleButton, false},
      {TMyInputEvent::RightDown, TMouseEvent::RightDown, platform::TInputInjector::kRightButton, true},
      {TMyInputEvent::RightUp, TMouseEvent::RightUp, platform::TInputInjector::kRightButton, false},
  };
  for (const TFlagStep& step : kSteps) {
    if (!(flags & step.flag)) continue;
    any = true;
    type = step.type;
    button = step.button;
    if (step.down) {
      fHeldButtons.insert(step.button);
      press = true;
    } else {
      fHeldButtons.erase(step.button);
    }
  }
  if (!any) return;

  const QRect target = resolveCaptureRect();
  const QPoint position(scalePosition(event.x, target.left(), target.right()),
                        scalePosition(event.y, target.top(), target.bottom()));
  if (press) {
    const qint64 now = fNow();
    const double dx = std::trunc(position.x() - fLastClickX);
    const double dy = std::trunc(position.y() - fLastClickY);
    if (now - fLastClickTime <= fDoubleClickMs && std::sqrt(dx * dx + dy * dy) <= kClickSlop &&
        button == fLastButton) {
      ++fClickCount;
    } else {
      fClickCount = 1;
      fLastClickX = position.x();
      fLastClickY = position.y();
    }
    fLastClickTime = now;
  }
  fLastButton = button;
  fInjector->postMouseEvent(type, position, button, fClickCount, modifierFlags());
  // The capture looks for changes at once.
  if (fCapture.fFrameSemaphore.available() == 0) fCapture.fFrameSemaphore.release();
}

void TScreenEventMac::processKeyboardInput(TMyInputEvent& event) {
  const bool down = !(event.value & TMyInputEvent::KeyUp);
  if (!(event.value & TMyInputEvent::KeyIsCharacter)) {
    postVirtualKey(event.a, down);
    return;
  }
  switch (event.a) {
    case 8:   // backspace
    case 9:   // tab
    case 27:  // escape
      postVirtualKey(event.a, down);
      return;
    case 10:
    case 13:
      postVirtualKey(13, down);  // return
      return;
    case 127:
      postVirtualKey(46, down);  // forward delete
      return;
    default:
      break;
  }
  if (event.a < 0 || event.a > 0xFFFF) {
    logIgnoredOnce("a character outside UTF-16", event.a);
    return;
  }
  if (!down || !fInjector) return;
  fInjector->postUnicodeKey(char16_t(event.a), true);
  fInjector->postUnicodeKey(char16_t(event.a), false);
  if (fInjector->takeDroppedCharacters() > 0) logIgnoredOnce("a character that could not be typed", event.a);
}

void TScreenEventMac::processWheelInput(TMyInputEvent& event) {
  // What is short of a line belongs to the direction it was turned in: a turn starts from nothing, so no part
  // of a notch the other way swallows one.
  if ((fWheelRemainder > 0 && event.value < 0) || (fWheelRemainder < 0 && event.value > 0)) fWheelRemainder = 0;
  const qint64 total = qint64(event.value) * kWheelLinesPerNotch + fWheelRemainder;
  fWheelRemainder = int(total % kWheelNotch);
  if (qAbs(total) < kWheelNotch) return;
  qint64 lines = total / kWheelNotch;
  if (qAbs(lines) > kMaxWheelLinesPerEvent) {
    logIgnoredOnce("wheel lines beyond the cap", lines);
    lines = lines > 0 ? kMaxWheelLinesPerEvent : -kMaxWheelLinesPerEvent;
  }
  if (fInjector) fInjector->postScrollLines(int(lines));
}

bool TScreenEventMac::setModifierState(int keyCode, bool down) {
  switch (keyCode) {
    case kKeyCommand:
    case kKeyRightCommand:
      fCommand = down;
      return true;
    case kKeyShift:
    case kKeyRightShift:
      fShift = down;
      return true;
    case kKeyOption:
    case kKeyRightOption:
      fOption = down;
      return true;
    case kKeyControl:
    case kKeyRightControl:
      fControl = down;
      return true;
    default:
      return false;
  }
}

void TScreenEventMac::postKey(int keyCode, bool down) {
  if (down) {
    fHeldKeys.insert(quint16(keyCode));
  } else {
    fHeldKeys.erase(quint16(keyCode));
  }
  if (!fInjector) return;
  fInjector->postKeyEvent(keyCode, down, modifierFlags());
  if (fInjector->takeDroppedCharacters() > 0) logIgnoredOnce("a key that could not be typed", keyCode);
}

void TScreenEventMac::postVirtualKey(int vk, bool down) {
  // The viewer's modifiers first: its Ctrl acts as Command and its Windows key as Control.
  int keyCode = -1;
  switch (vk) {
    case 16:   // shift
    case 160:  // left shift
      keyCode = kKeyShift;
      break;
    case 161:
      keyCode = kKeyRightShift;
      break;
    case 17:   // control
    case 162:  // left control
      keyCode = kKeyCommand;
      break;
    case 163:
      keyCode = kKeyRightCommand;
      break;
    case 18:   // alt
    case 164:  // left alt
      keyCode = kKeyOption;
      break;
    case 165:
      keyCode = kKeyRightOption;
      break;
    case 91:  // left Windows
      keyCode = kKeyControl;
      break;
    case 92:
      keyCode = kKeyRightControl;
      break;
    case 45:  // insert has no key here
      return;
    default:
      break;
  }
  if (keyCode >= 0) {
    setModifierState(keyCode, down);
  } else {
    keyCode = keyboard::mapWindowsVKToMacOSKeyCode(vk);
    if (keyCode < 0) {
      logIgnoredOnce("a virtual key with no key", vk);
      return;
    }
    if (keyCode == kKeyCapsLock) {
      if (down) fCapsLock = !fCapsLock;
    } else {
      setModifierState(keyCode, down);
    }
  }
  postKey(keyCode, down);
}

void TScreenEventMac::releaseAll() {
  const std::set<quint16> held = fHeldKeys;
  fHeldKeys.clear();
  for (quint16 keyCode : held) {
    setModifierState(keyCode, false);
    if (fInjector) fInjector->postKeyEvent(keyCode, false, modifierFlags());
  }
  struct TModifier {
    bool& state;
    int keyCode;
  };
  const TModifier modifiers[] = {
      {fShift, kKeyShift}, {fControl, kKeyControl}, {fOption, kKeyOption}, {fCommand, kKeyCommand}};
  for (const TModifier& modifier : modifiers) {
    if (!modifier.state) continue;
    modifier.state = false;
    if (fInjector) fInjector->postKeyEvent(modifier.keyCode, false, modifierFlags());
  }
  if (fHeldButtons.empty()) return;
  const std::set<int> buttons = fHeldButtons;
  fHeldButtons.clear();
  if (!fInjector) return;
  const QPoint position = fInjector->pointerPosition();
  for (int button : buttons) {
    const TMouseEvent type = button == platform::TInputInjector::kLeftButton    ? TMouseEvent::LeftUp
                             : button == platform::TInputInjector::kRightButton ? TMouseEvent::RightUp
                                                                                : TMouseEvent::OtherUp;
    fInjector->postMouseEvent(type, position, button, fClickCount, modifierFlags());
  }
}

void TScreenEventMac::logIgnoredOnce(const char* what, qint64 value) {
  const QString key = QString::fromLatin1(what) + QLatin1Char(' ') + QString::number(value);
  if (fLogged.contains(key) || fLogged.size() >= kMaxLoggedIgnores) return;
  fLogged.insert(key);
  TSimpleLogTech::log(QStringLiteral("TScreenEventMac: ignored %1").arg(key).toStdString());
}
