// The Internet-ID manager's keeping of one control link, with stand-in links that end as a script says: one link
// at a time, a redirect that lasts one link, a redirect loop that falls back to the default server, the back-off
// after failures and its reset, a stop that ends the link for good (also while the manager's thread waits outside
// its event loop, as at exit), the relay links it owns, ended and waited for, and a disabled manager.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <thread>

#include "host/internet_id_manager.h"
#include "tests/common/test_support.h"

namespace {

constexpr int kWaitMs = 20000;

// How one stand-in link ends.
struct TEnding {
  QString redirect;
  bool byServer = false;
  bool traffic = false;
  bool untilStopped = false;  // runs until interrupted
};

class TScript {
 public:
  QMutex mutex;
  QList<TEnding> endings;  // taken in order; when empty, links fail at once
  QStringList dialled;     // the redirect address each new link was given

  TEnding next(const QString& redirect) {
    QMutexLocker locker(&mutex);
    dialled.append(redirect);
    return endings.isEmpty() ? TEnding{} : endings.takeFirst();
  }
  int dialledCount() {
    QMutexLocker locker(&mutex);
    return int(dialled.size());
  }
};

class TStubLink : public TInternetIdCtrlLink {
 public:
  explicit TStubLink(TEnding ending) : fEnding(std::move(ending)) {}

 protected:
  void run() override {
    fConnected = true;
    fConnecting = false;
    fHadTraffic = fEnding.traffic;
    while (fEnding.untilStopped && !isInterruptionRequested()) QThread::msleep(10);
    if (fEnding.byServer) fEndedByServer = true;
    setRedirectAddressOut(fEnding.redirect);
  }

 private:
  TEnding fEnding;
};

// A relay link that runs until it is ended (or at once) and counts the runs that are over.
class TStubRelay : public TInternetIdLinkThread {
 public:
  TStubRelay(std::atomic<int>& ended, bool untilEnded) : fEnded(ended), fUntilEnded(untilEnded) {}

 protected:
  void run() override {
    while (fUntilEnded && !isInterruptionRequested()) QThread::msleep(10);
    fEnded.fetch_add(1);
  }

 private:
  std::atomic<int>& fEnded;
  bool fUntilEnded;
};

bool pumpUntil(const std::function<bool()>& condition, int ms = kWaitMs) {
  return testsupport::eventuallyPumping(condition, ms);
}

class InternetIdManager : public ::testing::Test {
 protected:
  void SetUp() override {
    TInternetIdManager::setCtrlThreadFactory([this](TInternetIdManager&, QString redirect) {
      return new TStubLink(fScript.next(redirect));
    });
    fManager.setBackoffLimits(20, 80);
  }
  void TearDown() override { TInternetIdManager::setCtrlThreadFactory(nullptr); }

  // Stops from another thread, as the settings service does, while this thread runs the finished handler.
  void stopFromAnotherThread() {
    std::atomic<bool> done{false};
    std::thread stopper([&] {
      fManager.stopIdConnection();
      done = true;
    });
    EXPECT_TRUE(pumpUntil([&] { return done.load(); }));
    stopper.join();
  }

  TScript fScript;
  TInternetIdManager fManager;
};

TEST_F(InternetIdManager, StartTwiceMakesOneLink) {
  fScript.endings = {TEnding{QString(), false, true, true}};
  fManager.startIdConnection();
  fManager.startIdConnection();
  EXPECT_EQ(fScript.dialledCount(), 1);
  EXPECT_TRUE(pumpUntil([&] { return fManager.getConnected(); }));
  EXPECT_TRUE(fManager.getActive());
  stopFromAnotherThread();
  EXPECT_FALSE(fManager.getActive());
  EXPECT_FALSE(fManager.getConnected());
  EXPECT_EQ(fScript.dialledCount(), 1);
}

TEST_F(InternetIdManager, RedirectLastsOneLink) {
  fScript.endings = {TEnding{QStringLiteral("127.0.0.1"), true, true, false}, TEnding{QString(), true, true, false},
                     TEnding{QString(), false, true, true}};
  fManager.startIdConnection();
  ASSERT_TRUE(pumpUntil([&] { return fScript.dialledCount() >= 3; }));
  stopFromAnotherThread();
  QMutexLocker locker(&fScript.mutex);
  EXPECT_EQ(fScript.dialled.mid(0, 3), QStringList({QString(), QStringLiteral("127.0.0.1"), QString()}));
}

TEST_F(InternetIdManager, RedirectLoopFallsBackToTheDefaultServer) {
  const int redirects = TInternetIdManager::kMaxRedirectsInRow + 1;
  for (int i = 0; i < redirects; ++i) {
    fScript.endings.append(TEnding{QStringLiteral("hop%1").arg(i), true, true, false});
  }
  fScript.endings.append(TEnding{QString(), false, true, true});
  fManager.startIdConnection();
  ASSERT_TRUE(pumpUntil([&] { return fScript.dialledCount() >= redirects + 1; }));
  stopFromAnotherThread();
  QMutexLocker locker(&fScript.mutex);
  // Every redirect in the chain is followed up to the limit; the one past it is not.
  for (int i = 1; i <= TInternetIdManager::kMaxRedirectsInRow; ++i) {
    EXPECT_EQ(fScript.dialled.at(i), QStringLiteral("hop%1").arg(i - 1));
  }
  EXPECT_EQ(fScript.dialled.at(redirects), QString());
}

TEST_F(InternetIdManager, FailuresAreRedialledAfterABackoff) {
  // Links that fail without a word from the server: re-dialled, each after the back-off.
  fManager.startIdConnection();
  ASSERT_TRUE(pumpUntil([&] { return fScript.dialledCount() >= 5; }));
  // 20, 40, 80, then held at the cap.
  EXPECT_EQ(fManager.currentBackoffMs(), 80);
  // While a re-dial waits out its pause the manager still counts as active, so a settings change restarts it.
  stopFromAnotherThread();
  EXPECT_FALSE(fManager.getActive());
  const int dialled = fScript.dialledCount();
  // A stop also cancels the pending re-dial.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_EQ(fScript.dialledCount(), dialled);
}

TEST_F(InternetIdManager, ALinkThatWorkedStartsTheBackoffAfresh) {
  fScript.endings = {TEnding{}, TEnding{}, TEnding{}, TEnding{QString(), false, true, false},
                     TEnding{QString(), false, true, true}};
  fManager.startIdConnection();
  ASSERT_TRUE(pumpUntil([&] { return fScript.dialledCount() >= 5; }));
  // The fourth link heard the server before it failed: its re-dial waited the first pause, the next doubles it.
  EXPECT_EQ(fManager.currentBackoffMs(), 40);
  stopFromAnotherThread();
}

TEST_F(InternetIdManager, StopOnTheManagersOwnThreadEndsTheLink) {
  fScript.endings = {TEnding{QString(), false, true, true}};
  fManager.startIdConnection();
  ASSERT_TRUE(pumpUntil([&] { return fManager.getConnected(); }));
  fManager.stopIdConnection();
  EXPECT_FALSE(fManager.getActive());
  EXPECT_FALSE(fManager.getConnected());
}

TEST_F(InternetIdManager, StopOnAnotherThreadNeedsNoEventLoopOnTheManagersThread) {
  // As at the host's exit: this thread has left its event loop and waits for the thread that stops the link.
  fScript.endings = {TEnding{QString(), false, true, true}};
  fManager.startIdConnection();
  ASSERT_TRUE(pumpUntil([&] { return fManager.getConnected(); }));
  std::atomic<bool> done{false};
  std::thread stopper([&] {
    fManager.stopIdConnection();
    done = true;
  });
  EXPECT_TRUE(testsupport::eventually([&] { return done.load(); }, kWaitMs));
  // A stop that waits for this thread's loop gets it now, so the test ends either way.
  pumpUntil([&] { return done.load(); });
  stopper.join();
  EXPECT_FALSE(fManager.getActive());
}

TEST_F(InternetIdManager, RelaysAreEndedAndWaitedForAndAStoppedLinkStartsNone) {
  fScript.endings = {TEnding{QString(), false, true, true}};
  fManager.startIdConnection();
  std::atomic<int> ended{0};
  ASSERT_TRUE(fManager.startRelay(new TStubRelay(ended, true)));
  ASSERT_TRUE(fManager.startRelay(new TStubRelay(ended, true)));
  EXPECT_EQ(fManager.relayCount(), 2);
  // The host module's end, with no event loop running: the link first, so no relay starts after the relays end.
  fManager.stopIdConnection();
  auto* late = new TStubRelay(ended, false);
  EXPECT_FALSE(fManager.startRelay(late));
  delete late;
  fManager.endRelayedConnections();
  EXPECT_EQ(ended.load(), 2);
  EXPECT_EQ(fManager.relayCount(), 0);
}

TEST_F(InternetIdManager, ARelayThatEndsByItselfIsFreedOnTheManagersThread) {
  fScript.endings = {TEnding{QString(), false, true, true}};
  fManager.startIdConnection();
  std::atomic<int> ended{0};
  ASSERT_TRUE(fManager.startRelay(new TStubRelay(ended, false)));
  EXPECT_TRUE(pumpUntil([&] { return fManager.relayCount() == 0; }));
  EXPECT_EQ(ended.load(), 1);
  stopFromAnotherThread();
}

TEST_F(InternetIdManager, DisabledManagerOpensNothing) {
  fManager.setDisabled(true);
  fManager.startIdConnection();
  fManager.stopIdConnection();
  EXPECT_EQ(fScript.dialledCount(), 0);
  EXPECT_FALSE(fManager.getActive());
}

TEST_F(InternetIdManager, StatusComesFromTheGivenSettings) {
  THostOptInternetId section;
  section.use_internet_id = true;
  section.internet_id = QStringLiteral("123456789");
  fManager.setSettings(section);
  EXPECT_TRUE(fManager.getEnabled());
  EXPECT_EQ(fManager.getInternetId(), QStringLiteral("123456789"));
  EXPECT_FALSE(fManager.getConnected());
  EXPECT_FALSE(fManager.getConnecting());
}

}  // namespace
