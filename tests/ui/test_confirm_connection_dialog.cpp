// The incoming-connection dialog: its form, the count-down on the default answer's button (ticks are driven by
// the test, not by the clock), the answers a click, Enter or the count-down give.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "ui/confirm_connection_dialog.h"

namespace {

// Looks the button up by object name among all of the dialog's descendants, so these tests follow
// the names pbYes and pbNo, not the layout.
QPushButton* button(QDialog& dialog, const char* name) {
  return dialog.findChild<QPushButton*>(name);
}

// How often a signal came.
struct Spy {
  // The lambda holds this, so each Spy is declared after its dialog and leaves scope before it; a
  // copied Spy would leave the connection counting into the original.
  Spy(QDialog& dialog, void (QDialog::*signal)()) { QObject::connect(&dialog, signal, [this] { ++n; }); }
  int count() const { return n; }
  int n = 0;
};

// One second of the count-down, as its timer would run it.
void tick(TConfirmConnectionDialog& dialog) {
  // Runs the slot by name through the meta-object, synchronously on this thread. A failed ASSERT
  // here only leaves the helper, and the calling test goes on.
  ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "closeTimerHandler", Qt::DirectConnection));
}

TEST(ConfirmConnectionDialog, FormTextsAndNames) {
  // Arguments: the count-down in milliseconds, then whether the default answer is to allow.
  TConfirmConnectionDialog dialog(10000, true);
  EXPECT_EQ(dialog.objectName(), "TConfirmConnectionDialog");
  EXPECT_EQ(dialog.windowTitle(), "Incoming Connection Alert");
  EXPECT_EQ(dialog.size(), QSize(656, 144));
  for (const char* name : {"pnLeft", "pnRight", "widget"}) EXPECT_TRUE(dialog.findChild<QWidget*>(name)) << name;
  auto* image = dialog.findChild<QLabel*>("lbTitleImage");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->minimumSize(), QSize(64, 64));
  EXPECT_EQ(image->styleSheet(), "image: url(:/images/blue-256.svg);");
  EXPECT_EQ(dialog.findChild<QLabel*>("lbTitle")->text(), "<h1>Kelvane - Remote Access</h1>");
  EXPECT_EQ(dialog.findChild<QLabel*>("lbDesc")->text(),
            "Do you want to grant your partner access to control your computer?");
  EXPECT_EQ(button(dialog, "pbYes")->text(), "Yes");
  EXPECT_EQ(button(dialog, "pbNo")->text(), "No");
  // No stays the default button even when allowing is the default answer, which is why Enter
  // always refuses in the test below.
  EXPECT_TRUE(button(dialog, "pbNo")->isDefault());
  EXPECT_FALSE(button(dialog, "pbYes")->isDefault());
  // With autoDefault off, focusing Yes does not make it the default, so Enter still reaches No.
  EXPECT_FALSE(button(dialog, "pbYes")->autoDefault());
  EXPECT_EQ(button(dialog, "pbYes")->nextInFocusChain(), button(dialog, "pbNo"));
}

TEST(ConfirmConnectionDialog, CountDownGivesTheDefaultAnswer) {
  struct Case {
    const char* name;
    int intervalMs;
    bool allowByDefault;
    // Whole seconds in the interval, rounded down: 2999 ms gives 2 ticks.
    int ticks;  // until it closes
  };
  const Case cases[] = {
      {"allow, ten seconds", 10000, true, 10},
      {"deny, ten seconds", 10000, false, 10},
      {"rounded down", 2999, true, 2},
      {"one second", 1000, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TConfirmConnectionDialog dialog(c.intervalMs, c.allowByDefault);
    Spy accepted(dialog, &QDialog::accepted);
    Spy rejected(dialog, &QDialog::rejected);
    dialog.show();
    QPushButton* counting = button(dialog, c.allowByDefault ? "pbYes" : "pbNo");
    QPushButton* other = button(dialog, c.allowByDefault ? "pbNo" : "pbYes");
    const QString label = c.allowByDefault ? "Yes [%1]" : "No [%1]";
    // After tick k the counting button shows ticks minus k. For ten seconds the first tick shows
    // "Yes [9]" and the ninth shows "[1]". The other button keeps its plain text throughout.
    for (int second = 1; second < c.ticks; ++second) {
      tick(dialog);
      EXPECT_EQ(counting->text(), label.arg(c.ticks - second));
      EXPECT_EQ(other->text(), c.allowByDefault ? "No" : "Yes");
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_FALSE(dialog.timedOut());
    }
    // The last tick closes the dialog, marks it timed out and emits exactly one of accepted or
    // rejected, following the default answer.
    tick(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.timedOut());
    EXPECT_EQ(accepted.count(), c.allowByDefault ? 1 : 0);
    EXPECT_EQ(rejected.count(), c.allowByDefault ? 0 : 1);
  }
}

TEST(ConfirmConnectionDialog, UnderOneSecondWaitsForAnAnswer) {
  // 999 ms rounds down to zero seconds; zero and negative intervals behave the same way.
  for (int intervalMs : {999, 1, 0, -5000}) {
    SCOPED_TRACE(intervalMs);
    TConfirmConnectionDialog dialog(intervalMs, true);
    Spy accepted(dialog, &QDialog::accepted);
    dialog.show();
    // No timer was started, so no tick ever comes; the buttons keep their plain texts.
    QApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(button(dialog, "pbYes")->text(), "Yes");
    EXPECT_EQ(button(dialog, "pbNo")->text(), "No");
    button(dialog, "pbYes")->click();
    EXPECT_EQ(accepted.count(), 1);
    // The answer came from a click, so the dialog is not marked timed out.
    EXPECT_FALSE(dialog.timedOut());
  }
}

TEST(ConfirmConnectionDialog, ClicksAndEnterAnswerAtOnce) {
  enum class Action { Yes, No, Enter, Close };
  struct Case {
    const char* name;
    bool allowByDefault;
    Action action;
    bool acceptedAfter;
  };
  const Case cases[] = {
      {"yes during the count-down", false, Action::Yes, true},
      {"no during the count-down", true, Action::No, false},
      {"enter with allow by default", true, Action::Enter, false},
      {"enter with deny by default", false, Action::Enter, false},
      {"window closed", true, Action::Close, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TConfirmConnectionDialog dialog(10000, c.allowByDefault);
    Spy accepted(dialog, &QDialog::accepted);
    Spy rejected(dialog, &QDialog::rejected);
    dialog.show();
    // One tick first, so every answer arrives while the count-down is running.
    tick(dialog);
    switch (c.action) {
      case Action::Yes: button(dialog, "pbYes")->click(); break;
      case Action::No: button(dialog, "pbNo")->click(); break;
      case Action::Enter: {
        // Even with the focus on Yes, Enter goes to the default button.
        button(dialog, "pbYes")->setFocus();
        // The first key already closes the dialog. The counts of exactly one below show that the
        // second key does not answer again.
        for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
          QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
          QApplication::sendEvent(&dialog, &press);
        }
        break;
      }
      case Action::Close: dialog.close(); break;
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(accepted.count(), c.acceptedAfter ? 1 : 0);
    EXPECT_EQ(rejected.count(), c.acceptedAfter ? 0 : 1);
    // Only the count-down sets timedOut; a click, Enter or closing the window never does.
    EXPECT_FALSE(dialog.timedOut());
  }
}

}  // namespace
