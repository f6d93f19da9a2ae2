// The real kelvane-host behind the fake Internet-ID server, with a crowd of 40 relayed members: each asks for a
// relay under a new relay key, goes through the plain exchange, TLS and the version words, answers every turn with
// an empty turn and never sends a password, and asks again when its link ends. The host's relay links are fewer
// than the crowd; a relayed viewer with the right password still gets a link and logs on, and so does one whose
// person takes seconds to type it, answering the host's turns meanwhile.
#include "tests/internetid/internet_id_e2e_fixture.h"

#include <cstdio>
#include <memory>

#include "tests/viewer/admission_trial.h"
#include "tests/viewer/conversing_crowd.h"

using idtest::InternetIdEndToEnd;
using idtest::kLinkWaitMs;
using idtest::kPassword;
using viewer::TScriptedViewer;

namespace {

// More members than the host's 32 relay links.
constexpr int kMembers = 40;
constexpr int kRelayLinks = 32;
// A relayed viewer waits this long for each step: its connection waits at the relay until a link takes it.
constexpr int kViewerPatienceMs = 30000;

class RelayCrowd : public InternetIdEndToEnd {
 protected:
  void SetUp() override {
    InternetIdEndToEnd::SetUp();
    fServer.fFreshRelayKeys = true;
  }
  void TearDown() override {
    if (fCrowd) fCrowd->stop();
    InternetIdEndToEnd::TearDown();
  }

  // The members connect to the relay's viewer side (from their own loopback addresses; the host sees only the
  // relay), each after asking the host for a link; the test waits until every link is held by one of them in the
  // conversation.
  viewer::TConversingCrowd& startCrowd() {
    fCrowd = std::make_unique<viewer::TConversingCrowd>(fServer.viewerPort(), kMembers, 1, 2);
    fCrowd->setBeforeEachConnection([this] {
      viewer::TWireMessage request;
      request.code = 5;
      return fServer.sendToControl(request);
    });
    fCrowd->start();
    return *fCrowd;
  }

  std::unique_ptr<viewer::TConversingCrowd> fCrowd;
};

TEST_F(RelayCrowd, ARelayedViewerGetsALinkWhileMembersConversingWithoutAPasswordHoldThemAll) {
  startHost();
  ASSERT_TRUE(fServer.waitForControlLogons(1, kLinkWaitMs));
  viewer::TConversingCrowd& crowd = startCrowd();
  const bool full = testsupport::eventually([&] { return crowd.conversing() >= kRelayLinks; }, 240000);

  constexpr int kTries = 5;
  int in = 0;
  for (int i = 0; full && i < kTries; ++i) {
    TScriptedViewer v;
    v.setTimeoutMs(kViewerPatienceMs);
    viewer::TPlainReply reply;
    viewer::TWireMessage offer;
    QByteArray key;
    int error = 0;
    in += connectRelayed(v) && v.sendPreamble(viewer::kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)) &&
                  v.logonPlainExchange(777, reply) && v.startTls() && v.waitFor(2, offer, kViewerPatienceMs) &&
                  v.logon(1, kPassword, QString(), key, error, kViewerPatienceMs)
              ? 1
              : 0;
  }
  const int offered = crowd.offered();
  const int ended = crowd.endedByHost();
  crowd.stop();
  std::printf("relay crowd of %d members: a relayed viewer logged on %d of %d times; the crowd reached the offer %d "
              "times, %d of its links ended by the host\n",
              kMembers, in, kTries, offered, ended);
  ASSERT_TRUE(full) << crowd.conversing() << " conversing";
  EXPECT_EQ(in, kTries);
  // The members' links gave way to the newcomers', as a count in the log.
  EXPECT_GT(ended, 0);
  EXPECT_TRUE(testsupport::eventually(
      [&] { return techLog().contains(QStringLiteral("whose viewer had not logged on closed for newer ones")); }));
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

TEST_F(RelayCrowd, ARelayedViewerWhosePersonTypesIsNotTheLinkThatGoesWhileTheCrowdPresses) {
  startHost();
  ASSERT_TRUE(fServer.waitForControlLogons(1, kLinkWaitMs));
  viewer::TConversingCrowd& crowd = startCrowd();
  const bool full = testsupport::eventually([&] { return crowd.conversing() >= kRelayLinks; }, 240000);

  // A relayed viewer asks every few seconds; its person types the password for 4 s after the offer.
  constexpr int kTypingMs = 4000;
  constexpr int kTypingTries = 6;
  viewer::TAdmissionTally tally;
  const int endedBefore = crowd.endedByHost();
  for (int i = 0; full && i < kTypingTries; ++i)
    tally.add(viewer::typingLogon([this](TScriptedViewer& v) { return connectRelayed(v); }, kTypingMs, kPassword),
              kTypingMs);
  const int ended = crowd.endedByHost() - endedBefore;
  crowd.stop();
  std::printf("relay crowd of %d members: a relayed viewer typing %d s logged on %s; %d of the crowd's links ended "
              "by the host meanwhile\n",
              kMembers, kTypingMs / 1000, qPrintable(tally.text()), ended);
  ASSERT_TRUE(full) << crowd.conversing() << " conversing";
  // Kept out is the fault; the time is printed (the relay's own hops take seconds of their own on a busy machine;
  // bench/pressure judges it on a quiet one).
  EXPECT_GE(tally.in, kTypingTries - 1) << qPrintable(tally.text());
  // The crowd pressed meanwhile: its links gave way to newer ones.
  EXPECT_GT(ended, 0);
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

}  // namespace
