// The real kelvane-host and a crowd that does all a viewer does without a password: 224 connections from 56
// loopback addresses (4 each) go through the plain exchange, TLS and the version words, answer every turn of the
// host's with an empty turn and come back at once when closed. A viewer that was conversing before the crowd
// came keeps its place; viewers from another address that send their password at once log on; a viewer whose
// user takes seconds to type logs on; a logged-on viewer opens its channels. The same crowd coming back from the
// next address of its pool instead of its own does not keep the viewer out or get the viewer's address refused.
#include <gtest/gtest.h>

#include <QProcess>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "host/peer_limits.h"
#include "tests/common/test_support.h"
#include "tests/host/listening_agent_fixture.h"
#include "tests/viewer/conversing_crowd.h"
#include "tests/viewer/scripted_viewer.h"

namespace {

using viewer::TScriptedViewer;

const QString kPassword = QStringLiteral("crowd password");
const QString kHost = QStringLiteral("127.0.0.1");
// 56 addresses from 127.0.0.2 on, 4 connections each: as many as the unauthenticated places, each address
// inside the per-address cap. The viewers come from 127.0.0.1.
constexpr int kCrowdAddresses = 56;
constexpr int kCrowdPerAddress = 4;
static_assert(kCrowdAddresses * kCrowdPerAddress == TUnauthenticatedConnections::kMaxTotal);
static_assert(kCrowdPerAddress < TUnauthenticatedConnections::kMaxPerSource);

// Up to the host's offer.
bool reachOffer(TScriptedViewer& v, quint16 port) {
  viewer::TPlainReply reply;
  viewer::TWireMessage offer;
  return v.connectTo(kHost, port) &&
         v.sendPreamble(viewer::kChannelLogon, QUuid::createUuid().toString(QUuid::WithoutBraces)) &&
         v.logonPlainExchange(777, reply) && v.startTls() && v.waitFor(2, offer);
}

class ConversingCrowd : public hosttest::TListeningAgentTest {
 protected:
  ConversingCrowd() : TListeningAgentTest(kPassword) {}

  quint16 port() const { return quint16(fPort); }
};

TEST_F(ConversingCrowd, ViewersFromElsewhereLogOnAndALoggedOnViewerOpensItsChannels) {
  // A viewer logged on before the crowd, whose channels open later.
  TScriptedViewer loggedOn;
  const QString sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QByteArray sessionKey;
  {
    viewer::TPlainReply reply;
    viewer::TWireMessage offer;
    int error = 0;
    ASSERT_TRUE(loggedOn.connectTo(kHost, port()) && loggedOn.sendPreamble(viewer::kChannelLogon, sessionId) &&
                loggedOn.logonPlainExchange(777, reply) && loggedOn.startTls() && loggedOn.waitFor(2, offer) &&
                loggedOn.logon(1, kPassword, QString(), sessionKey, error))
        << "error " << error;
  }

  // A viewer in the conversation when the crowd comes; its user types meanwhile, so it answers the host's turns.
  TScriptedViewer early;
  ASSERT_TRUE(reachOffer(early, port()));
  std::atomic<bool> earlyTyping{true};
  std::atomic<bool> earlyClosed{false};
  std::thread earlyTurns([&] {
    while (earlyTyping.load() && !earlyClosed.load()) {
      if (early.waitForEnd(200)) earlyClosed.store(true);
    }
  });

  viewer::TConversingCrowd crowd(port(), kCrowdAddresses, kCrowdPerAddress, 2);
  crowd.start();
  // Every place is taken: the crowd's connections are all in the conversation, or the host has turned some of
  // them away (which it does only once it had to close some).
  const bool full = testsupport::eventually(
      [&] { return crowd.offered() >= crowd.size() && (crowd.endedByHost() > 0 || crowd.turnedAway() > 0); },
      240000);

  earlyTyping.store(false);
  earlyTurns.join();
  bool earlyIn = false;
  if (!earlyClosed.load()) {
    QByteArray key;
    int error = 0;
    earlyIn = early.logon(1, kPassword, QString(), key, error);
  }

  // Viewers that send the password at once, one attempt each.
  constexpr int kPrompt = 10;
  int promptIn = 0;
  for (int i = 0; full && i < kPrompt; ++i) {
    TScriptedViewer v;
    QByteArray key;
    int error = 0;
    promptIn += reachOffer(v, port()) && v.logon(1, kPassword, QString(), key, error) ? 1 : 0;
  }

  // The logged-on viewer opens its command channel again and again.
  constexpr int kChannels = 20;
  int channelsOpen = 0;
  for (int i = 0; full && i < kChannels; ++i) {
    TScriptedViewer v;
    int found = -1;
    bool hostProved = false;
    channelsOpen += v.connectTo(kHost, port()) && v.sendPreamble(viewer::kChannelCommand, sessionId) &&
                            v.proveSession(sessionKey, found, hostProved) && hostProved
                        ? 1
                        : 0;
  }

  // Viewers whose user takes this long to type the password after the offer, answering the turns meanwhile.
  constexpr int kTyping = 3;
  constexpr int kTypingMs = 8000;
  int typingIn = 0;
  for (int i = 0; full && i < kTyping; ++i) {
    TScriptedViewer v;
    if (!reachOffer(v, port()) || v.waitForEnd(kTypingMs)) continue;
    QByteArray key;
    int error = 0;
    typingIn += v.logon(1, kPassword, QString(), key, error) ? 1 : 0;
  }
  const int crowdTurnedAway = crowd.turnedAway();
  crowd.stop();

  std::printf("conversing crowd: early viewer %s; prompt viewers %d of %d; command channels %d of %d; typing "
              "viewers %d of %d; crowd offered %d, ended by host %d, turned away %d\n",
              earlyIn ? "logged on" : "kept out", promptIn, kPrompt, channelsOpen, kChannels, typingIn, kTyping,
              crowd.offered(), crowd.endedByHost(), crowdTurnedAway);
  ASSERT_TRUE(full) << crowd.offered() << " offered";
  EXPECT_FALSE(earlyClosed.load());
  EXPECT_TRUE(earlyIn);
  EXPECT_GE(promptIn, 8);
  EXPECT_EQ(channelsOpen, kChannels);
  EXPECT_EQ(typingIn, kTyping);
  // The crowd's connections gave way to the viewers', as a count in the log.
  EXPECT_GT(crowd.endedByHost(), 0);
  EXPECT_TRUE(testsupport::eventually([&] {
    return hosttest::readLog(hosttest::agentFolder() + "log", QStringLiteral("tech"))
        .contains(QStringLiteral("conversing without a logon closed for newer ones"));
  }));
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

// A logon on a fresh connection from the viewer's address, with the password at once.
bool logOnOnce(quint16 port, QByteArray& key, const QString& sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces)) {
  TScriptedViewer v;
  viewer::TPlainReply reply;
  viewer::TWireMessage offer;
  int error = 0;
  return v.connectTo(kHost, port) && v.sendPreamble(viewer::kChannelLogon, sessionId) &&
         v.logonPlainExchange(777, reply) && v.startTls() && v.waitFor(2, offer) &&
         v.logon(1, kPassword, QString(), key, error);
}

// The live session's command channel, proved.
bool openCommandChannel(quint16 port, const QString& sessionId, const QByteArray& sessionKey) {
  TScriptedViewer v;
  int found = -1;
  bool hostProved = false;
  return v.connectTo(kHost, port) && v.sendPreamble(viewer::kChannelCommand, sessionId) &&
         v.proveSession(sessionKey, found, hostProved) && hostProved;
}

TEST_F(ConversingCrowd, ACrowdComingBackFromOneAnothersAddressesKeepsNoViewerOutAndGetsNoViewerRefused) {
  const QString sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QByteArray sessionKey;
  ASSERT_TRUE(logOnOnce(port(), sessionKey, sessionId));

  // Each connection the host closes (or turns away) comes back at once from the next address of the 56.
  viewer::TConversingCrowd crowd(port(), kCrowdAddresses, kCrowdPerAddress, 2, true);
  crowd.start();
  const bool full = testsupport::eventually([&] { return crowd.offered() >= crowd.size(); }, 240000);

  // Once a second the person logs on again while the live session opens its command channel.
  constexpr int kRounds = 10;
  int logons = 0;
  int channels = 0;
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; full && i < kRounds; ++i) {
    std::this_thread::sleep_until(next);
    next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    QByteArray key;
    logons += logOnOnce(port(), key) ? 1 : 0;
    channels += openCommandChannel(port(), sessionId, sessionKey) ? 1 : 0;
  }
  const int offered = crowd.offered();
  const int ended = crowd.endedByHost();
  const int turnedAway = crowd.turnedAway();
  crowd.stop();

  // The crowd gone, the person's next logon is let in at once: nothing the crowd did is held against its address.
  QByteArray key;
  const bool afterwards = logOnOnce(port(), key);
  const bool channelAfterwards = openCommandChannel(port(), sessionId, sessionKey);

  std::printf("round-robin crowd from %d addresses: logons %d of %d, live session's channels %d of %d; afterwards "
              "logon %s, channel %s; crowd offered %d, ended by host %d, turned away %d\n",
              kCrowdAddresses, logons, kRounds, channels, kRounds, afterwards ? "in" : "REFUSED",
              channelAfterwards ? "open" : "REFUSED", offered, ended, turnedAway);
  ASSERT_TRUE(full) << crowd.offered() << " offered";
  EXPECT_GE(logons, kRounds - 2);
  EXPECT_EQ(channels, kRounds);
  EXPECT_TRUE(afterwards);
  EXPECT_TRUE(channelAfterwards);
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

}  // namespace
