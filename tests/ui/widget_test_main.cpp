// Test entry of the widget tests: like the shared one (a fresh temporary sysroot per process), with a widget
// application on the offscreen platform unless another is asked for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "ui/button_label_style.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir root(QDir::tempPath() + "/kelvane-test-XXXXXX");
  if (!root.isValid()) return 2;
  qputenv("KELVANE_SYSROOT", root.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The windows' style, as every role of the program that shows windows has it.
  ui::installWindowStyle();
  return RUN_ALL_TESTS();
}
