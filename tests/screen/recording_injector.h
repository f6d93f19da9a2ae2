/*
 * Implements the platform input injector for tests by turning each post call into one text line
 * appended to a shared list. The queries for held buttons, pointer position and display bounds
 * answer from fields the test fills in. All of this lives in a TState held through a shared
 * pointer, so the test keeps its own handle after giving the injector away. Every read and write
 * takes the state's mutex, so calls from another thread and checks by the test do not overlap.
 */
#pragma once
// An injector that writes down what it is asked to post, one line per call, and answers the desktop's state
// (buttons down, pointer, display) from fields the test sets.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

#include "platform/input_injector.h"

namespace screentest {

class TRecordingInjector : public platform::TInputInjector {
 public:
  // Shared by the test and the injector; lock guards every other field here.
  struct TState {
    std::mutex lock;
    QStringList calls;
    // Indexed by button number 0 to 2; isButtonDown answers false for any other number.
    bool buttonsDown[3] = {false, false, false};
    QPoint pointer;
    // Returned by mainDisplayBounds until the test sets another rectangle.
    QRect display{0, 0, 1920, 1080};
  };

  explicit TRecordingInjector(std::shared_ptr<TState> state) : fState(std::move(state)) {}

  static QString mouseName(TMouseEvent type) {
    // Looked up by the enum's integer value, so the entries must follow TMouseEvent's order: a
    // value of 3 gives "LeftDragged".
    static const char* const kNames[] = {"Moved",   "LeftDown", "LeftUp",       "LeftDragged", "RightDown",
                                         "RightUp", "RightDragged", "OtherDown", "OtherUp",    "OtherDragged"};
    return QString::fromLatin1(kNames[int(type)]);
  }

  void postMouseEvent(TMouseEvent type, QPoint position, int button, int clickState, quint64 flags) override {
    // Flags are written in hex without a prefix: LeftDown at (10, 20), button 0, click state 1,
    // flags 0 gives "mouse LeftDown 10,20 b0 c1 f0".
    add(QStringLiteral("mouse %1 %2,%3 b%4 c%5 f%6")
            .arg(mouseName(type))
            .arg(position.x())
            .arg(position.y())
            .arg(button)
            .arg(clickState)
            .arg(flags, 0, 16));
  }
  void postKeyEvent(int keyCode, bool down, quint64 flags) override {
    add(QStringLiteral("key %1 %2 f%3").arg(keyCode).arg(down ? "down" : "up").arg(flags, 0, 16));
  }
  void postUnicodeKey(char16_t unit, bool down) override {
    // The UTF-16 unit is written in lowercase hex, so a press of U+00E9 gives "char e9 down".
    add(QStringLiteral("char %1 %2").arg(unsigned(unit), 0, 16).arg(down ? "down" : "up"));
  }
  void postScrollLines(int lines) override { add(QStringLiteral("scroll %1").arg(lines)); }
  bool isButtonDown(int button) override {
    std::lock_guard<std::mutex> guard(fState->lock);
    return button >= 0 && button < 3 && fState->buttonsDown[button];
  }
  QPoint pointerPosition() override {
    std::lock_guard<std::mutex> guard(fState->lock);
    return fState->pointer;
  }
  QRect mainDisplayBounds() override {
    std::lock_guard<std::mutex> guard(fState->lock);
    return fState->display;
  }

 private:
  void add(const QString& call) {
    std::lock_guard<std::mutex> guard(fState->lock);
    fState->calls.append(call);
  }
  std::shared_ptr<TState> fState;
};

}  // namespace screentest
