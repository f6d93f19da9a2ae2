#pragma once
// A test against the real kelvane-host as the agent, listening on a free loopback port with a single password.

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <utility>

#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"

namespace hosttest {

class TListeningAgentTest : public ::testing::Test {
 protected:
  // The agent's start-up (certificate, listeners, single-instance checks) stays well inside this.
  static constexpr int kStartWaitMs = 30000;

  explicit TListeningAgentTest(QString password) : fPassword(std::move(password)) {}

  // Writes the agent's options (the port and the password) and starts it; skipped when it is not built.
  void SetUp() override {
    if (!testsupport::kHaveHost) GTEST_SKIP() << "the host program is not built";
    fPort = freePort();
    ASSERT_GT(fPort, 0);
    ASSERT_TRUE(writeAgentOptions(fPort, fPassword));
    ASSERT_TRUE(startListeningHost(fProcess, fPort, kStartWaitMs));
  }

  // Kills the agent: what it leaves in its folders is gone with the test's sysroot.
  void TearDown() override {
    if (fProcess.state() != QProcess::NotRunning) {
      fProcess.kill();
      fProcess.waitForFinished();
    }
  }

  const QString fPassword;
  int fPort = 0;
  QProcess fProcess;
};

}  // namespace hosttest
