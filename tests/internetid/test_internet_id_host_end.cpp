// The host module's end while its Internet-ID link runs, in this process against the fake Internet-ID server:
// the control link is stopped and the relayed connections, whose handler is the module's, are ended and waited
// for before the module goes, as the TCP server does with direct ones.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include "foundation/certificate.h"
#include "foundation/encryption.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/host_opt.h"
#include "internetid/internet_id_ctrl_thread.h"
#include "internetid/internet_id_work_thread.h"
#include "internetid/internetid_module.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/internetid/fake_id_server.h"

using fakeid::TFakeIdServer;

namespace {

constexpr int kWaitMs = 30000;

bool pumpUntil(const std::function<bool()>& condition, int ms = kWaitMs) {
  return testsupport::eventuallyPumping(condition, ms);
}

class HostModuleEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The daemon's role: the agent's would also start its tray.
    TGlobalHost::fIsAgent = false;
    TMyEncryption::initSimpleEncryption(TMyEncryption::loadSimpleEncryptionKey());
    internetid::registerServices();
    TInternetIdCtrlThread::TTimings timings;
    timings.attemptPauseMs = 20;
    TInternetIdCtrlThread::setTimings(timings);
    ASSERT_TRUE(fServer.start());
  }

  void TearDown() override {
    delete fModule;
    fServer.stop();
    TInternetIdManager::setCtrlThreadFactory(nullptr);
    TInternetIdCtrlThread::setTimings({});
  }

  // The daemon's options: a free port, an identity, and the fake server as the selected Internet-ID server.
  void writeOptions() {
    QDir().mkpath(hosttest::globalFolder());
    THostOpt options(hosttest::globalFolder() + THostOpt::OptionsFileName);
    options.general.port = hosttest::freePort();
    std::string certificate;
    std::string privateKey;
    ASSERT_TRUE(TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-test", "Kelvane"));
    options.certificate.certificate = QByteArray::fromStdString(certificate);
    options.certificate.private_key = QByteArray::fromStdString(privateKey);
    options.internet_id.use_internet_id = true;
    options.internet_id.internet_id = QStringLiteral("123456789");
    auto* entry = new THostOptInternetIdServerEntity();
    entry->host_address = QStringLiteral("127.0.0.1");
    entry->port = fServer.port();
    options.internet_id.server_list.append(entry);
    options.internet_id.selected_server_id = entry->fId;
    ASSERT_TRUE(options.save(true));
  }

  TFakeIdServer fServer;
  THostModule* fModule = nullptr;
};

TEST_F(HostModuleEnd, RelayedConnectionsAndTheLinkEndBeforeTheModuleGoes) {
  writeOptions();
  fModule = new THostModule(nullptr);
  fModule->init();
  ASSERT_TRUE(pumpUntil([&] { return fServer.controlLogonCount() >= 1; }));
  // Two viewers come through relays and keep silent: their connections wait in the module's preamble on the
  // relays' threads.
  viewer::TWireMessage relayRequest;
  relayRequest.code = 5;
  for (int relays = 1; relays <= 2; ++relays) {
    ASSERT_TRUE(fServer.sendToControl(relayRequest));
    ASSERT_TRUE(pumpUntil([&] { return fServer.waitForRelays(relays, 0); }));
  }
  ASSERT_EQ(TInternetIdWorkThread::runningCount(), 2);

  delete fModule;
  fModule = nullptr;
  // Nothing of the module runs on any thread any more, and no link is left to start a relay.
  EXPECT_EQ(TInternetIdWorkThread::runningCount(), 0);
  EXPECT_EQ(TGlobalHost::fInternetIdManager.relayCount(), 0);
  EXPECT_FALSE(TGlobalHost::fInternetIdManager.getActive());
  EXPECT_TRUE(fServer.waitForControlEnds(1, kWaitMs));
}

}  // namespace
