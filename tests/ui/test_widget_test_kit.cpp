// The test kit itself: an unexpected modal dialog is reported and closed, the temporary options folders lie
// under their own root and the environment comes back, and a rendered window has the window's size.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/sysroot.h"
#include "tests/ui/widget_test_kit.h"

namespace {

TEST(WidgetTestKit, AnUnansweredModalDialogIsReportedAndRejected) {
  QDialog dialog;
  dialog.setWindowTitle("Surprise");
  int result = -1;
  EXPECT_NONFATAL_FAILURE(
      {
        uitest::TModalDriver driver;
        result = dialog.exec();
      },
      "unexpected modal dialog QDialog \"Surprise\"");
  EXPECT_EQ(result, QDialog::Rejected);
}

TEST(WidgetTestKit, TemporaryOptionsAreIsolatedAndRestored) {
  const QString sysrootBefore = platform::sysroot();
  const QByteArray homeBefore = qgetenv("HOME");
  {
    uitest::TTemporaryOptions options;
    ASSERT_TRUE(options.isValid());
    EXPECT_EQ(platform::sysroot(), options.root());
    EXPECT_TRUE(options.machineFolder().startsWith(options.root() + "/"));
    EXPECT_TRUE(options.userFolder().startsWith(options.root() + "/"));
    EXPECT_TRUE(QDir(options.machineFolder()).exists());
    EXPECT_TRUE(QDir(options.userFolder()).exists());
  }
  EXPECT_EQ(platform::sysroot(), sysrootBefore);
  EXPECT_EQ(qgetenv("HOME"), homeBefore);
}

TEST(WidgetTestKit, ARenderedWindowHasItsSizeAndContent) {
  QWidget window;
  window.resize(240, 120);
  auto* layout = new QVBoxLayout(&window);
  auto* label = new QLabel("Rendered", &window);
  label->setStyleSheet("background: #102030");
  layout->addWidget(label);
  const QImage image = uitest::renderWindow(&window);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(240, 120));
  EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor("#102030"));
}

}  // namespace
