// The unauthenticated places when they are full: a new connection takes the place of a stalled peer before the
// logon conversation (silent longest first), then of one that has conversed without logging on (judged by the
// turns it owes), then of a newcomer still on its way (the one on its way longest); never of one the host is working for (a password
// being checked); nobody is penalised for losing a place; the per-source cap still holds, and the closings are
// logged as one count per interval. Before any stage, the source holding most places gives way: crowds played on
// the table's clock never push out a viewer from an address of its own, nor, among relay links, a relayed viewer
// that came after them; a proved address past its cap takes the place of one of its own. An IPv6 prefix is one
// source, however many of its addresses a crowd uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/internet_id_manager.h"
#include "host/peer_limits.h"

namespace {

using TPlace = TUnauthenticatedConnections::TPlace;

// A table of three places, each connection recording whether it was closed.
class PeerPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    fTable.setLimits(2, 3);
    fTable.setClock([this] { return fNow; });
  }

  // Connection `n` from `source`; its place is kept in fPlaces[n]. With `heard`, its peer's last byte is told
  // by fHeard[n] (set with hear), as a socket tells it.
  bool arrive(int n, const char* source, bool heard = false) {
    if (int(fPlaces.size()) <= n) {
      fPlaces.resize(size_t(n) + 1);
      fClosed.resize(size_t(n) + 1, false);
      fHeard.resize(size_t(n) + 1, 0);
    }
    fHeard[size_t(n)] = fNow;
    std::function<qint64()> lastHeard;
    if (heard) lastHeard = [this, n] { return fHeard[size_t(n)]; };
    fPlaces[size_t(n)] = std::make_unique<TPlace>(fTable, QString::fromLatin1(source),
                                                  [this, n] { fClosed[size_t(n)] = true; }, lastHeard);
    return fPlaces[size_t(n)]->held();
  }
  void hear(int n) { fHeard[size_t(n)] = fNow; }
  // Connection `n` ends (its thread lets go of the place, closed or not).
  void end(int n) { fPlaces[size_t(n)].reset(); }

  TUnauthenticatedConnections fTable;
  std::vector<std::unique_ptr<TPlace>> fPlaces;
  std::vector<bool> fClosed;
  std::vector<qint64> fHeard;
  qint64 fNow = 1000;
};

// Three connections that arrived in order 0, 1, 2, 100 ms apart, each with its socket's last-byte time.
class QuietestPlaces : public PeerPlaces {
 protected:
  void SetUp() override {
    PeerPlaces::SetUp();
    fTable.setClock([this] { return fNow; });
    for (int n = 0; n < 3; ++n) {
      ASSERT_TRUE(arrive(n, kSources[n], true));
      fNow += 100;
    }
  }
  static constexpr const char* kSources[] = {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"};
};

TEST_F(PeerPlaces, TheOldestWaitingForItsPeerMakesRoomAndNoneWaitingOnTheHostDoes) {
  struct Step {
    const char* what;
    int connection;
    const char* source;
    bool held;
    int closed;  // the connection closed for it, -1 none
  };
  ASSERT_TRUE(arrive(0, "10.0.0.1"));
  ASSERT_TRUE(arrive(1, "10.0.0.2"));
  ASSERT_TRUE(arrive(2, "10.0.0.3"));
  // Connection 0 is in a password check, 1 waits for its peer.
  fPlaces[0]->setWaitingOnHost(true);
  const Step steps[] = {
      {"full: the oldest waiting for its peer goes", 3, "10.0.0.4", true, 1},
      {"the next oldest", 4, "10.0.0.5", true, 2},
      {"a second connection from one source fits its cap", 5, "10.0.0.5", true, 3},
      {"a third is past the source's cap: refused, nobody closed", 6, "10.0.0.5", false, -1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Every peer so far has idled before its preamble.
    fNow += TUnauthenticatedConnections::kStalledSilenceMs;
    const std::vector<bool> before = fClosed;
    EXPECT_EQ(arrive(s.connection, s.source), s.held);
    for (size_t i = 0; i < before.size(); ++i) {
      const bool now = i < fClosed.size() && fClosed[i];
      EXPECT_EQ(now, before[i] || int(i) == s.closed) << "connection " << i;
    }
  }
  EXPECT_EQ(fTable.total(), 3);
  EXPECT_TRUE(fPlaces[3]->takenFrom() == QStringLiteral("10.0.0.2"));
  // Every place waits on the host: a newcomer is refused and nobody is closed.
  fPlaces[4]->setWaitingOnHost(true);
  fPlaces[5]->setWaitingOnHost(true);
  fPlaces[3]->setWaitingOnHost(true);
  EXPECT_FALSE(arrive(7, "10.0.0.7"));
  EXPECT_EQ(std::count(fClosed.begin(), fClosed.end(), true), 3);
  // Back to waiting for its peer once the host is done with it; marks nest.
  fPlaces[0]->setWaitingOnHost(true);
  fPlaces[0]->setWaitingOnHost(false);
  EXPECT_FALSE(arrive(8, "10.0.0.8"));
  fPlaces[0]->setWaitingOnHost(false);
  EXPECT_TRUE(arrive(9, "10.0.0.9"));
  EXPECT_TRUE(fClosed[0]);
  // Closed connections end later; their places were already counted out, and the count stays right.
  for (int n : {0, 1, 2, 3}) end(n);
  EXPECT_EQ(fTable.total(), 3);
  for (int n : {4, 5, 9}) end(n);
  EXPECT_EQ(fTable.total(), 0);
  EXPECT_TRUE(arrive(10, "10.0.0.5"));
  EXPECT_TRUE(arrive(11, "10.0.0.5"));
}

TEST_F(QuietestPlaces, AStalledPeerThenOneThatConversedThenANewcomerMakesRoom) {
  constexpr qint64 kStalled = TUnauthenticatedConnections::kStalledSilenceMs;
  constexpr qint64 kTrickling = TUnauthenticatedConnections::kHandshakeAllowanceMs;
  struct Case {
    const char* what;
    std::vector<int> heard;  // connections whose peer sent a byte just now
    std::vector<int> checking;  // connections whose password the host is checking
    std::vector<int> answered;  // connections whose password the host checked and answered
    int closed;                 // the connection closed for the newcomer, -1 none (refused)
    std::vector<int> conversing;  // connections in the logon conversation from the start, owing no turn
    std::vector<int> owing;       // of those, the ones owing an answer to the host's turn, the first longest
    qint64 waitMs = kStalled;     // how long after the arrivals the newcomer comes
    std::vector<int> justConversing;  // connections that entered the conversation a moment before the newcomer
    qint64 owedMs = TUnauthenticatedConnections::kSlowAnswerMs;  // how long the owing ones have owed their turn
  };
  const Case cases[] = {
      {"nobody spoke: the oldest", {}, {}, {}, 0},
      {"the oldest is answering: the next silent one", {0}, {}, {}, 1},
      {"two answering: the one left", {0, 1}, {}, {}, 2},
      {"every peer on its way spoke just now: the one on its way longest", {0, 1, 2}, {}, {}, 0},
      {"none has idled long: the one on its way longest", {}, {}, {}, 0, {}, {}, kStalled / 2},
      {"the oldest's password is being checked", {}, {0}, {}, 1},
      {"every password is being checked: refused", {}, {0, 1, 2}, {}, -1},
      {"the oldest was answered and went quiet", {}, {}, {0}, 0},
      {"all answered and quiet, the oldest spoke since", {0}, {}, {0, 1, 2}, 1},
      // Before the conversation a peer may send whenever it likes; in it, only in the turns it is given.
      {"one conversed without logging on, the others are on their way: the one that conversed", {1, 2}, {}, {}, 0,
       {0}},
      {"the same while it owes the host's turn", {1, 2}, {}, {}, 0, {0}, {0}},
      {"peers still before the conversation past a handshake's time (trickling) before one that conversed",
       {1, 2}, {}, {}, 1, {0}, {}, kTrickling},
      {"the oldest just in the conversation, two on their way: the older of those on their way", {1, 2}, {}, {}, 1,
       {}, {}, kStalled, {0}},
      {"all in the conversation: the one owing longest", {}, {}, {}, 2, {0, 1, 2}, {2, 1}},
      // A crowd answering every turn: the viewer that was conversing before it came keeps its place.
      {"all in the conversation, none owing: the newest", {0, 1, 2}, {}, {}, 2, {0, 1, 2}},
      {"owing beats the oldest owing none", {}, {}, {}, 1, {0, 1, 2}, {1}},
      {"the one owing longest is being checked: the next", {}, {1}, {}, 2, {0, 1, 2}, {1, 2}},
      {"answered, then owing the host's turn: like any other", {}, {}, {0}, 0, {0, 1, 2}, {0}},
      {"owing for a moment only is no silence: the newest", {}, {}, {}, 2, {0, 1, 2}, {0}, kStalled, {}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh table of three for each case.
    fPlaces.clear();
    fClosed.clear();
    fHeard.clear();
    fTable.clear();
    SetUp();
    for (int n : c.conversing) fPlaces[size_t(n)]->setOwesTurn(false);
    fNow += c.waitMs;
    for (int n : c.justConversing) fPlaces[size_t(n)]->setOwesTurn(false);
    for (int n : c.owing) {
      fPlaces[size_t(n)]->setOwesTurn(true);
      fNow += 10;
    }
    if (!c.owing.empty()) fNow += c.owedMs;
    for (int n : c.heard) hear(n);
    for (int n : c.checking) fPlaces[size_t(n)]->setWaitingOnHost(true);
    for (int n : c.answered) {
      fPlaces[size_t(n)]->setWaitingOnHost(true);
      fPlaces[size_t(n)]->setWaitingOnHost(false);
    }
    fNow += 10;
    EXPECT_EQ(arrive(3, kSources[3], true), c.closed >= 0);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(bool(fClosed[size_t(n)]), n == c.closed) << "connection " << n;
  }
}

TEST_F(QuietestPlaces, ClosingsAreLoggedAsOneCountPerInterval) {
  constexpr qint64 kInterval = TUnauthenticatedConnections::kEvictionLogIntervalMs;
  EXPECT_EQ(fTable.evictionsToLog(), 0);
  // The first closing is due at once; those after it wait for the interval and come as one count.
  int next = 3;
  const auto churn = [&](int count) {
    for (int i = 0; i < count; ++i, ++next) {
      fNow += 1;
      ASSERT_TRUE(arrive(next, "10.0.1.1", true));
    }
  };
  fTable.setLimits(1000, 3);
  churn(1);
  EXPECT_EQ(fTable.evictionsToLog(), 1);
  churn(5);
  EXPECT_EQ(fTable.evictionsToLog(), 0);
  fNow += kInterval;
  EXPECT_EQ(fTable.evictionsToLog(), 5);
  EXPECT_EQ(fTable.evictionsToLog(), 0);
  churn(2);
  EXPECT_EQ(fTable.evictionsToLog(), 0);
  fNow += kInterval;
  EXPECT_EQ(fTable.evictionsToLog(), 2);
}

TEST_F(PeerPlaces, APlaceWithoutACloseIsNeverGivenAway) {
  TPlace kept(fTable, QStringLiteral("10.0.0.1"));
  ASSERT_TRUE(kept.held());
  ASSERT_TRUE(arrive(0, "10.0.0.2"));
  ASSERT_TRUE(arrive(1, "10.0.0.3"));
  fNow += TUnauthenticatedConnections::kStalledSilenceMs;
  EXPECT_TRUE(arrive(2, "10.0.0.4"));
  EXPECT_TRUE(fClosed[0]);
  EXPECT_TRUE(kept.held());
  EXPECT_TRUE(kept.takenFrom().isEmpty());
}

}  // namespace

// ---- sources whose connections the host ended without a logon ----

namespace {

class SourcePenalties : public ::testing::Test {
 protected:
  void SetUp() override { fPenalties.setClock([this] { return fNow; }); }
  // The time from now until `source` is let in again (0: let in now), found by stepping the clock.
  qint64 refusedForMs(const QString& source) {
    const qint64 start = fNow;
    qint64 waited = 0;
    while (fPenalties.refuses(source) && waited <= TSourcePenalties::kMaxPenaltyMs) {
      fNow += 100;
      waited += 100;
    }
    fNow = start;
    return waited;
  }

  TSourcePenalties fPenalties;
  qint64 fNow = 1000000;
};

}  // namespace

TEST_F(SourcePenalties, EachEndWithoutALogonDoublesTheWaitUpToItsCap) {
  const QString source = QStringLiteral("10.0.0.7");
  EXPECT_FALSE(fPenalties.refuses(source));
  EXPECT_FALSE(fPenalties.hasRecord(source));
  qint64 expected = TSourcePenalties::kFirstPenaltyMs;
  for (int strike = 1; strike <= 12; ++strike) {
    SCOPED_TRACE(strike);
    fPenalties.penalize(source);
    EXPECT_EQ(refusedForMs(source), expected);
    EXPECT_TRUE(fPenalties.hasRecord(source));
    // Served out before the next end.
    fNow += expected;
    EXPECT_FALSE(fPenalties.refuses(source));
    expected = std::min(2 * expected, TSourcePenalties::kMaxPenaltyMs);
  }
  // Another source is untouched.
  EXPECT_FALSE(fPenalties.refuses(QStringLiteral("10.0.0.8")));
  EXPECT_FALSE(fPenalties.hasRecord(QStringLiteral("10.0.0.8")));
  // Lived down: the record goes and the next end starts afresh.
  fNow += TSourcePenalties::kForgetAfterMs + 1;
  EXPECT_FALSE(fPenalties.hasRecord(source));
  fPenalties.penalize(source);
  EXPECT_EQ(refusedForMs(source), TSourcePenalties::kFirstPenaltyMs);
}

TEST_F(SourcePenalties, SourcesAreGroupedAsOneMachineHoldsThem) {
  struct Case {
    const char* penalised;
    const char* asked;
    bool refused;
  };
  const Case cases[] = {
      {"10.0.0.1", "10.0.0.1", true},
      {"10.0.0.1", "10.0.0.2", false},
      {"10.0.0.1", "::ffff:10.0.0.1", true},
      {"::ffff:10.0.0.1", "10.0.0.1", true},
      {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
      {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
      {"::1", "::1", true},
      {"relay:5f2e", "relay:5f2e", true},
      {"relay:5f2e", "relay:5f2f", false},
      {"", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.penalised) + " / " + c.asked);
    fPenalties.clear();
    fPenalties.penalize(QString::fromLatin1(c.penalised));
    EXPECT_EQ(fPenalties.refuses(QString::fromLatin1(c.asked)), c.refused);
  }
}

TEST_F(SourcePenalties, RefusalsAreCountedForTheLog) {
  fPenalties.penalize(QStringLiteral("10.0.0.1"));
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(fPenalties.refuses(QStringLiteral("10.0.0.1")));
  EXPECT_EQ(fPenalties.refusalsToLog(), 50);
  EXPECT_TRUE(fPenalties.refuses(QStringLiteral("10.0.0.1")));
  EXPECT_EQ(fPenalties.refusalsToLog(), 0);
  fNow += TSourcePenalties::kRefusalLogIntervalMs;
  EXPECT_EQ(fPenalties.refusalsToLog(), 1);
}

TEST_F(SourcePenalties, SpreadAddressesKeepTheTableBounded) {
  for (int i = 0; i < TSourcePenalties::kMaxSources + 100; ++i) {
    fPenalties.penalize(QStringLiteral("10.%1.%2.%3").arg(i >> 16).arg((i >> 8) & 255).arg(i & 255));
    fNow += 1;
  }
  // The newest are still remembered; the oldest made room.
  EXPECT_TRUE(fPenalties.hasRecord(QStringLiteral("10.0.%1.%2")
                                       .arg(((TSourcePenalties::kMaxSources + 99) >> 8) & 255)
                                       .arg((TSourcePenalties::kMaxSources + 99) & 255)));
  EXPECT_FALSE(fPenalties.hasRecord(QStringLiteral("10.0.0.0")));
}

// The table at its bound: a spread of new sources keeps it at its size, and what goes first is the record that
// stops mattering soonest: a penalty that ended longest ago, then the one that ends first; a long penalty and a
// proved source stay.
TEST_F(SourcePenalties, AtItsBoundTheRecordThatStopsMatteringSoonestGoes) {
  const auto address = [](int i) { return QStringLiteral("10.%1.%2.%3").arg(i >> 16).arg((i >> 8) & 255).arg(i & 255); };
  const QString repeat = QStringLiteral("192.0.2.1");
  const QString proved = QStringLiteral("192.0.2.2");
  // A source ended ten times (the longest wait now), and one that logged on after one end.
  for (int i = 0; i < 10; ++i) fPenalties.penalize(repeat);
  fPenalties.penalize(proved);
  fPenalties.noteProof(proved);
  // Full of sources penalised once, 1 ms apart: their 2 s waits end in that order.
  for (int i = 0; fPenalties.size() < TSourcePenalties::kMaxSources; ++i) {
    fPenalties.penalize(address(i));
    fNow += 1;
  }
  const int first = 0;
  const int fill = TSourcePenalties::kMaxSources - 2;
  ASSERT_EQ(fPenalties.size(), TSourcePenalties::kMaxSources);
  // Past the bound, as many again: each new source drops the one whose wait ends first.
  for (int i = fill; i < 2 * fill; ++i) {
    fPenalties.penalize(address(i));
    fNow += 1;
    EXPECT_EQ(fPenalties.size(), TSourcePenalties::kMaxSources);
    if (i == fill) EXPECT_FALSE(fPenalties.hasRecord(address(first)));
    if (i == fill) EXPECT_TRUE(fPenalties.hasRecord(address(first + 1)));
  }
  EXPECT_FALSE(fPenalties.hasRecord(address(fill - 1)));
  EXPECT_TRUE(fPenalties.hasRecord(address(fill)));
  EXPECT_TRUE(fPenalties.refuses(address(2 * fill - 1)));
  EXPECT_TRUE(fPenalties.hasRecord(repeat));
  EXPECT_TRUE(fPenalties.refuses(repeat));
  EXPECT_TRUE(fPenalties.hasRecord(proved));
  EXPECT_FALSE(fPenalties.refuses(proved));
  // Once every short wait ended, the one that ended longest ago goes first.
  fNow += 3 * TSourcePenalties::kFirstPenaltyMs;
  fPenalties.penalize(QStringLiteral("198.51.100.1"));
  EXPECT_FALSE(fPenalties.hasRecord(address(fill)));
  EXPECT_TRUE(fPenalties.hasRecord(address(fill + 1)));
  EXPECT_TRUE(fPenalties.hasRecord(repeat));
}

// A source that proved itself (a logon, a session's channel) is let in whatever its address earned meanwhile (a
// crowd behind the same address, say); its strikes stay, so its silent places still go first.
TEST_F(SourcePenalties, AProvedSourceIsLetInWhileItsTrustLasts) {
  const QString source = QStringLiteral("10.0.0.7");
  fPenalties.penalize(source);
  EXPECT_TRUE(fPenalties.refuses(source));
  fPenalties.noteProof(QStringLiteral("::ffff:10.0.0.7"));
  EXPECT_FALSE(fPenalties.refuses(source));
  for (int i = 0; i < 6; ++i) fPenalties.penalize(source);
  EXPECT_FALSE(fPenalties.refuses(source));
  EXPECT_TRUE(fPenalties.hasRecord(source));
  // Another address is not let in by it.
  fPenalties.penalize(QStringLiteral("10.0.0.8"));
  EXPECT_TRUE(fPenalties.refuses(QStringLiteral("10.0.0.8")));
  // The trust ends; a new end then counts as before.
  fNow += TSourcePenalties::kTrustAfterProofMs + 1;
  fPenalties.penalize(source);
  EXPECT_TRUE(fPenalties.refuses(source));
}

// Places judged with the penalties: the places of sources with a record go first, whatever their stage; equally
// silent places go from the source holding most; a source that lost a place to make room is not penalised.
class PenalisedPlaces : public PeerPlaces {
 protected:
  void SetUp() override {
    fTable.setLimits(4, 4);
    fTable.setClock([this] { return fNow; });
    fPenalties.setClock([this] { return fNow; });
    fTable.setPenalties(&fPenalties);
  }
  TSourcePenalties fPenalties;
};

TEST_F(PenalisedPlaces, ThePlacesOfARecordedSourceGoFirstAndTheOneClosedIsNotPenalised) {
  struct Case {
    const char* what;
    std::vector<const char*> sources;  // connections 0..3, in arrival order
    std::vector<int> conversing;       // in the conversation, owing nothing
    const char* recorded;              // a source penalised earlier (empty: none)
    int closed;
  };
  const Case cases[] = {
      {"a recorded source's conversing place before a clean one still in its preamble",
       {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"}, {2}, "10.0.0.3", 2},
      {"no record, all conversed, none owing: the source holding most places",
       {"10.0.0.1", "10.0.0.2", "10.0.0.2", "10.0.0.3"}, {0, 1, 2, 3}, "", 2},
      {"no record, one place each, all conversed, none owing: the newest", {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"},
       {0, 1, 2, 3}, "", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fPlaces.clear();
    fClosed.clear();
    fHeard.clear();
    fTable.clear();
    fPenalties.clear();
    if (*c.recorded) {
      fPenalties.penalize(QString::fromLatin1(c.recorded));
      fNow += TSourcePenalties::kMaxPenaltyMs;
    }
    for (int n = 0; n < 4; ++n) {
      ASSERT_TRUE(arrive(n, c.sources[size_t(n)]));
      fNow += 100;
    }
    for (int n : c.conversing) fPlaces[size_t(n)]->setOwesTurn(false);
    fNow += TUnauthenticatedConnections::kConversedMs;
    const QString closedSource = QString::fromLatin1(c.sources[size_t(c.closed)]);
    ASSERT_FALSE(fPenalties.refuses(closedSource));
    EXPECT_TRUE(arrive(4, "10.0.0.9"));
    for (int n = 0; n < 4; ++n) EXPECT_EQ(bool(fClosed[size_t(n)]), n == c.closed) << "connection " << n;
    // Neither the source that lost its place nor the newcomer's waits before its next connection.
    EXPECT_FALSE(fPenalties.refuses(closedSource));
    EXPECT_FALSE(fPenalties.refuses(QStringLiteral("10.0.0.9")));
  }
}

TEST_F(PenalisedPlaces, AnEndWithoutALogonPenalisesOnlyAPlaceStillHeld) {
  ASSERT_TRUE(arrive(0, "10.0.0.1"));
  ASSERT_TRUE(arrive(1, "10.0.0.2"));
  fPlaces[0]->endWithoutLogon();
  EXPECT_TRUE(fPenalties.refuses(QStringLiteral("10.0.0.1")));
  // A place let go (its connection proved itself) penalises nothing.
  fPlaces[1]->release();
  fPlaces[1]->endWithoutLogon();
  EXPECT_FALSE(fPenalties.refuses(QStringLiteral("10.0.0.2")));
  // How long a peer in the conversation has owed its turn.
  ASSERT_TRUE(arrive(2, "10.0.0.3"));
  EXPECT_EQ(fPlaces[2]->owedForMs(), 0);
  fPlaces[2]->setOwesTurn(true);
  fNow += 7500;
  EXPECT_EQ(fPlaces[2]->owedForMs(), 7500);
  fPlaces[2]->setOwesTurn(false);
  EXPECT_EQ(fPlaces[2]->owedForMs(), 0);
}

namespace {

// A crowd pressing on full places, played on the table's clock in steps of kStepMs: the crowd's places are
// `crowd` arrivals that each come back at once when they end or are closed; every step each open crowd place
// is heard from (a trickle never silent for a second) and one that has lived `lifetimeMs` leaves on its own.
class CrowdOnTheTable : public PeerPlaces {
 protected:
  static constexpr qint64 kStepMs = 100;
  static constexpr qint64 kTrickleMs = 400;

  struct TMember {
    const char* source;
    int connection = -1;
    qint64 since = 0;
  };

  // Connection numbers from 100 on belong to the crowd; the viewer's are below.
  void comeBack(TMember& m) {
    m.connection = fNextCrowd++;
    m.since = fNow;
    arrive(m.connection, m.source, true);
  }

  // Runs the crowd for `ms`; false as soon as connection `viewer` (-1: none) is closed.
  bool press(std::vector<TMember>& crowd, qint64 ms, qint64 lifetimeMs, int viewer) {
    for (qint64 t = 0; t < ms; t += kStepMs) {
      fNow += kStepMs;
      for (TMember& m : crowd) {
        const size_t c = size_t(m.connection);
        if (m.connection < 0 || fClosed[c] || !fPlaces[c]->held() || (lifetimeMs > 0 && fNow - m.since >= lifetimeMs)) {
          if (m.connection >= 0) end(m.connection);
          comeBack(m);
        } else if ((fNow - m.since) % kTrickleMs == 0) {
          hear(m.connection);
        }
      }
      if (viewer >= 0 && fClosed[size_t(viewer)]) return false;
    }
    return true;
  }

  // Connection `viewer` from `source` reaches the offer and answers its turns while its person types for 30 s
  // under the crowd (trickling, each member leaving after 2.5 s); how long it kept its place, to the second.
  qint64 typeUnder(std::vector<TMember>& crowd, int viewer, const char* source) {
    if (!arrive(viewer, source, true)) return 0;
    fNow += 200;
    fPlaces[size_t(viewer)]->setOwesTurn(false);
    qint64 held = 0;
    while (held < kTypingMs && press(crowd, 1000, 2500, viewer)) held += 1000;
    return held;
  }
  static constexpr qint64 kTypingMs = 30000;

  int fNextCrowd = 100;
};

TEST_F(CrowdOnTheTable, ASourceHoldingMoreGivesWayBeforeAViewerWhoseUserTypesWhateverTheStages) {
  // Seven places, three a source: three crowd addresses could hold nine, member k from address k mod 3.
  fTable.setLimits(3, 7);
  const char* const crowdAddresses[] = {"10.0.0.2", "10.0.0.3", "10.0.0.4"};
  std::vector<TMember> crowd;
  for (int k = 0; k < 10; ++k) crowd.push_back({crowdAddresses[k % 3]});
  for (TMember& m : crowd) comeBack(m);
  press(crowd, 3000, 2500, -1);
  // The viewer reaches the offer and answers its turns while its user types for 30 s; the crowd trickles its
  // preambles and leaves on its own after 2.5 s, newer than the viewer at every moment.
  ASSERT_TRUE(arrive(0, "10.0.0.1", true));
  fNow += 200;
  fPlaces[0]->setOwesTurn(false);
  EXPECT_TRUE(press(crowd, 30000, 2500, 0));
  EXPECT_GT(fTable.evictionsToLog(), 0);
  // Sources holding equally many are judged by their conduct: a crowd of one place an address (more addresses
  // than places, the limit of any per-address scheme) meets the viewer as an equal, and one who has conversed
  // without logging on goes before newcomers.
  std::vector<TMember> spread;
  const char* const addresses[] = {"10.0.1.1", "10.0.1.2", "10.0.1.3", "10.0.1.4", "10.0.1.5",
                                   "10.0.1.6", "10.0.1.7", "10.0.1.8", "10.0.1.9"};
  end(0);
  for (TMember& m : crowd) end(m.connection);
  for (const char* a : addresses) spread.push_back({a});
  for (TMember& m : spread) comeBack(m);
  ASSERT_TRUE(arrive(1, "10.0.0.1", true));
  fNow += 200;
  fPlaces[1]->setOwesTurn(false);
  EXPECT_FALSE(press(spread, 30000, 2500, 1));
}

TEST_F(CrowdOnTheTable, AmongRelayLinksARelayedViewerThatCameAfterTheCrowdIsNotTheOneThatGoes) {
  // Relay links carry no source. As many links as the host has, all held by a crowd in the conversation
  // without a password, with more members waiting.
  fTable.setLimits(TInternetIdManager::kMaxRelayLinks, TInternetIdManager::kMaxRelayLinks);
  std::vector<TMember> crowd(TInternetIdManager::kMaxRelayLinks + 8, TMember{""});
  for (TMember& m : crowd) {
    comeBack(m);
    fPlaces[size_t(m.connection)]->setOwesTurn(false);
  }
  fNow += TUnauthenticatedConnections::kConversedMs;
  // The relayed viewer gets a link, reaches the offer and its user types for 4 s; meanwhile a member comes back
  // every half second and converses at once.
  ASSERT_TRUE(arrive(0, "", true));
  fPlaces[0]->setOwesTurn(false);
  int waiting = 0;
  for (qint64 t = 0; t < 4000; t += 500) {
    fNow += 500;
    TMember& m = crowd[size_t(waiting++ % int(crowd.size()))];
    comeBack(m);
    if (fPlaces[size_t(m.connection)]->held()) fPlaces[size_t(m.connection)]->setOwesTurn(false);
    ASSERT_FALSE(fClosed[0]) << "closed after " << t + 500 << " ms";
  }
  EXPECT_GT(fTable.evictionsToLog(), 0);
}

}  // namespace

TEST_F(PenalisedPlaces, AProvedSourceAtItsCapTakesThePlaceOfOneOfItsOwn) {
  fTable.setLimits(2, 8);
  fPenalties.noteProof(QStringLiteral("10.0.0.1"));
  // Two idle connections from each of a proved address (a NAT) and another.
  ASSERT_TRUE(arrive(0, "10.0.0.1", true));
  ASSERT_TRUE(arrive(1, "10.0.0.1", true));
  ASSERT_TRUE(arrive(2, "10.0.0.2", true));
  ASSERT_TRUE(arrive(3, "10.0.0.2", true));
  fNow += TUnauthenticatedConnections::kStalledSilenceMs;
  // The proved address's next connection takes the place of its own stalled one; nobody else's goes.
  EXPECT_TRUE(arrive(4, "10.0.0.1", true));
  EXPECT_EQ(fPlaces[4]->takenFrom(), QStringLiteral("10.0.0.1"));
  EXPECT_TRUE(fClosed[0]);
  for (int n : {1, 2, 3}) EXPECT_FALSE(fClosed[size_t(n)]) << "connection " << n;
  // The other address meets its cap as before.
  EXPECT_FALSE(arrive(5, "10.0.0.2", true));
  EXPECT_EQ(std::count(fClosed.begin(), fClosed.end(), true), 1);
  // A proved address whose own places all wait on the host is kept to its cap.
  fPlaces[1]->setWaitingOnHost(true);
  fPlaces[4]->setWaitingOnHost(true);
  EXPECT_FALSE(arrive(6, "10.0.0.1", true));
  EXPECT_EQ(fTable.total(), 4);
}

// One machine holds a whole IPv6 prefix: its addresses there are one source for the caps and the give-way order,
// as an IPv4 address and its mapped form are; distinct IPv4 addresses stay distinct.
TEST_F(PeerPlaces, AnIPv6PrefixIsOneSourceHoweverManyAddressesItUses) {
  struct Case {
    const char* what;
    const char* sources[3];
    bool thirdHeld;  // the per-source cap is 2
  };
  const Case cases[] = {
      {"three addresses of one /64", {"2001:db8:0:1::1", "2001:db8:0:1::2", "2001:db8:0:1:ffff::3"}, false},
      {"the third from the next /64", {"2001:db8:0:1::1", "2001:db8:0:1::2", "2001:db8:0:2::1"}, true},
      {"an IPv4 address and its mapped form", {"::ffff:10.0.0.1", "10.0.0.1", "::ffff:10.0.0.1"}, false},
      {"three IPv4 addresses", {"10.0.0.1", "10.0.0.2", "10.0.0.3"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fPlaces.clear();
    fTable.clear();
    ASSERT_TRUE(arrive(0, c.sources[0]));
    ASSERT_TRUE(arrive(1, c.sources[1]));
    EXPECT_EQ(arrive(2, c.sources[2]), c.thirdHeld);
    // Full, or the source at its cap: the never-given-away places count alike.
    EXPECT_FALSE(fTable.tryEnter(QString::fromLatin1(c.sources[2])));
  }
}

TEST_F(CrowdOnTheTable, ACrowdSpreadOverTheAddressesOfFewIPv6PrefixesGivesWayBeforeAViewer) {
  // As the three-address crowd above, but member k takes an address of its own inside prefix k mod 3.
  fTable.setLimits(3, 7);
  std::vector<std::string> addresses;
  for (int k = 0; k < 10; ++k)
    addresses.push_back("2001:db8:0:" + std::to_string(k % 3) + "::" + std::to_string(k + 1));
  std::vector<TMember> crowd;
  for (const std::string& a : addresses) crowd.push_back({a.c_str()});
  for (TMember& m : crowd) comeBack(m);
  press(crowd, 3000, 2500, -1);
  const qint64 held = typeUnder(crowd, 0, "2001:db8:1::1");
  EXPECT_EQ(held, kTypingMs) << "the viewer typing its password was closed after about " << held << " ms";
}

TEST_F(PenalisedPlaces, AnEndWithoutALogonFromAnIPv6AddressCountsAgainstItsWholePrefix) {
  ASSERT_TRUE(arrive(0, "2001:db8:0:1::1"));
  fPlaces[0]->endWithoutLogon();
  EXPECT_TRUE(fPenalties.refuses(QStringLiteral("2001:db8:0:1::9")));
  EXPECT_FALSE(fPenalties.refuses(QStringLiteral("2001:db8:0:2::1")));
}

TEST_F(CrowdOnTheTable, ACrowdBehindAProvedAddressDoesNotPushOutAViewerTypingFromIt) {
  // A viewer behind a NAT logged on earlier, so the address is proved; someone else behind it churns trickling
  // connections past the address's cap, each taking the place of one of the address's own.
  TSourcePenalties penalties;
  penalties.setClock([this] { return fNow; });
  fTable.setPenalties(&penalties);
  fTable.setLimits(3, 7);
  penalties.noteProof(QStringLiteral("10.0.0.1"));
  std::vector<TMember> crowd(6, TMember{"10.0.0.1"});
  for (TMember& m : crowd) comeBack(m);
  // The person opens a second logon from there and types its password for 30 s.
  const qint64 held = typeUnder(crowd, 0, "10.0.0.1");
  EXPECT_EQ(held, kTypingMs) << "the viewer typing its password was closed after about " << held << " ms";
  // The crowd takes its own places meanwhile; nobody else's.
  EXPECT_GT(fTable.evictionsToLog(), 0);
  fTable.setPenalties(nullptr);
}
