// Test entry for tests that need a GUI application (the clipboard): as the common entry, a fresh temporary
// sysroot per process, but the application is a QGuiApplication, offscreen unless a platform is set.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir root(QDir::tempPath() + "/kelvane-test-XXXXXX");
  if (!root.isValid()) return 2;
  qputenv("KELVANE_SYSROOT", root.path().toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
