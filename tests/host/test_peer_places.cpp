// The unauthenticated places when they are full: a new connection takes the place of the oldest one waiting for
// its peer (closing it), never of one waiting on the host, and the per-source cap still holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "host/peer_limits.h"

namespace {

using TPlace = TUnauthenticatedConnections::TPlace;

// A table of three places, each connection recording whether it was closed.
class PeerPlaces : public ::testing::Test {
 protected:
  void SetUp() override { fTable.setLimits(2, 3); }

  // Connection `n` from `source`; its place is kept in fPlaces[n].
  bool arrive(int n, const char* source) {
    if (int(fPlaces.size()) <= n) {
      fPlaces.resize(size_t(n) + 1);
      fClosed.resize(size_t(n) + 1, false);
    }
    fPlaces[size_t(n)] = std::make_unique<TPlace>(fTable, QString::fromLatin1(source), [this, n] { fClosed[size_t(n)] = true; });
    return fPlaces[size_t(n)]->held();
  }
  // Connection `n` ends (its thread lets go of the place, closed or not).
  void end(int n) { fPlaces[size_t(n)].reset(); }

  TUnauthenticatedConnections fTable;
  std::vector<std::unique_ptr<TPlace>> fPlaces;
  std::vector<bool> fClosed;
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

TEST_F(PeerPlaces, APlaceWithoutACloseIsNeverGivenAway) {
  TPlace kept(fTable, QStringLiteral("10.0.0.1"));
  ASSERT_TRUE(kept.held());
  ASSERT_TRUE(arrive(0, "10.0.0.2"));
  ASSERT_TRUE(arrive(1, "10.0.0.3"));
  EXPECT_TRUE(arrive(2, "10.0.0.4"));
  EXPECT_TRUE(fClosed[0]);
  EXPECT_TRUE(kept.held());
  EXPECT_TRUE(kept.takenFrom().isEmpty());
}

}  // namespace
