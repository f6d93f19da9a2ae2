// Kept apart from the rest of the test support, which needs GoogleTest, so that benchmarks sharing the tests'
// consumers can link it alone.
#include "tests/common/test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace testsupport {

bool eventually(const std::function<bool()>& condition, int waitMs, int pollMs) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > waitMs) return false;
    QThread::msleep(static_cast<unsigned long>(pollMs));
  }
  return true;
}

bool eventuallyPumping(const std::function<bool()>& condition, int waitMs) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > waitMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
  return true;
}

}  // namespace testsupport
