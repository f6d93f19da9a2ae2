// The modal main-window base: results of OK, Cancel and the wrapping dialog's own close, the placement on the
// parent, and a second run that shows nothing.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "tests/ui/widget_test_kit.h"
#include "ui/main_window_dialog.h"

namespace {

// A form like the server lists: OK sets 1, Cancel 0, each then closes the window.
class TTwoButtonForm : public TMainWindowDialog {
 public:
  TTwoButtonForm(QWidget* parent, int preset) : TMainWindowDialog(parent) {
    fResult = preset;
    setWindowTitle("Servers");
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    auto* ok = new QPushButton("OK", centre);
    ok->setObjectName("pbOK");
    auto* cancel = new QPushButton("Cancel", centre);
    cancel->setObjectName("pbCancel");
    layout->addWidget(ok);
    layout->addWidget(cancel);
    setCentralWidget(centre);
    connect(ok, &QPushButton::clicked, this, [this] {
      fResult = 1;
      close();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
      fResult = 0;
      close();
    });
  }
};

// Each case builds a fresh parent and form, so one case's result or window state cannot reach the
// next.
TEST(MainWindowDialog, ReturnsTheResultTheFormSet) {
  struct Case {
    const char* name;
    int preset;
    std::function<void(QWidget*)> answer;
    int expected;
  };
  // The Cancel case starts from 5 so that a 0 can only come from the button, and the Escape case
  // starts from 7 to show that rejecting the wrapping dialog leaves fResult as it was.
  const Case cases[] = {
      {"OK", 0, [](QWidget* d) { ASSERT_TRUE(uitest::clickButton(d, "pbOK")); }, 1},
      {"Cancel", 5, [](QWidget* d) { ASSERT_TRUE(uitest::clickButton(d, "pbCancel")); }, 0},
      {"close box, nothing set", 0, [](QWidget* d) { uitest::closeWindow(d); }, 0},
      {"Escape keeps a result set before", 7, [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); }, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget parent;
    TTwoButtonForm form(&parent, c.preset);
    uitest::TModalDriver driver;
    driver.then(c.answer);
    // The answer runs while showModal is still blocked, so the expected value is whatever fResult
    // holds when the dialog ends.
    EXPECT_EQ(form.showModal(), c.expected);
    EXPECT_TRUE(driver.done());
    // Exactly one window, a QDialog, is expected per run: the form is shown inside that dialog and
    // never as a window of its own.
    EXPECT_EQ(driver.seen(), QStringList({"QDialog"}));
  }
}

TEST(MainWindowDialog, TheWrappingDialogIsCentredOnTheParentAndCarriesTheTitle) {
  QWidget parent;
  parent.setGeometry(100, 100, 801, 601);  // right 900, bottom 700 (inclusive)
  TTwoButtonForm form(&parent, 0);
  form.resize(200, 100);
  QRect placed;
  QString title;
  bool holdsForm = false;
  uitest::TModalDriver driver;
  driver.then([&](QWidget* dialog) {
    placed = dialog->geometry();
    title = dialog->windowTitle();
    // With the form first in a layout that has no margins or spacing, the dialog's size equals the
    // form's 200 x 100, which the centring arithmetic below relies on.
    holdsForm = form.parentWidget() == dialog && dialog->layout() && dialog->layout()->indexOf(&form) == 0 &&
                dialog->layout()->contentsMargins() == QMargins() && dialog->layout()->spacing() == 0;
    // Pressing OK from inside the answer ends the modal run, so showModal returns 1 to the check
    // below.
    uitest::clickButton(dialog, "pbOK");
  });
  EXPECT_EQ(form.showModal(), 1);
  // (100 + 900) / 2 - 199 / 2 and (100 + 700) / 2 - 99 / 2.
  EXPECT_EQ(placed.topLeft(), QPoint(401, 351));
  EXPECT_EQ(placed.size(), QSize(200, 100));
  EXPECT_EQ(title, "Servers");
  EXPECT_TRUE(holdsForm);
}

TEST(MainWindowDialog, ASecondRunShowsNothingAndReturnsZero) {
  QWidget parent;
  TTwoButtonForm form(&parent, 0);
  {
    uitest::TModalDriver driver;
    driver.then([](QWidget* d) { uitest::clickButton(d, "pbOK"); });
    ASSERT_EQ(form.showModal(), 1);
  }
  // No answer queued: a dialog shown now would be reported by the driver.
  uitest::TModalDriver driver;
  // The first run's 1 is not returned again: a repeated run yields 0 with no dialog shown.
  EXPECT_EQ(form.showModal(), 0);
  EXPECT_TRUE(driver.seen().isEmpty());
}

}  // namespace
