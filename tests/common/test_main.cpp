// Test entry: a fresh temporary sysroot per test process, so parallel ctest runs never share files,
// local sockets or shared-memory names, and nothing on the machine itself is touched.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir root(QDir::tempPath() + "/kelvane-test-XXXXXX");
  if (!root.isValid()) return 2;
  qputenv("KELVANE_SYSROOT", root.path().toUtf8());
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
