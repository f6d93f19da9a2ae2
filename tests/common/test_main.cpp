// Test entry: a fresh temporary sysroot per test process, so parallel ctest runs never share files,
// local sockets or shared-memory names, and nothing on the machine itself is touched.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "tests/common/test_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir root(QDir::tempPath() + "/kelvane-test-XXXXXX");
  if (!root.isValid()) return 2;
  qputenv("KELVANE_SYSROOT", root.path().toUtf8());
  // No session bus, for this process and every program it starts: without an address, a Qt program on an X display
  // runs dbus-launch to start one, and a child forked from a sanitizer build's threads can hang before its exec,
  // holding the program's start for good. Where nothing listens, the connection fails at once.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + root.path().toUtf8() + "/no-session-bus");
  QCoreApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  // Roles the tests ended with a signal left their single-instance records; they name this sysroot only.
  testsupport::removeSharedMemoryOf();
  return result;
}
