// The real kelvane-host at its door: crowds of unauthenticated connections shaped as an attacker shapes them,
// against viewers as people use them, with one judge (tests/viewer/admission_trial.h: in, within the person's
// typing time plus a grace). The crowds here stay below the known limit of any per-address scheme (fewer
// addresses than places), so every viewer must get in:
// - a crowd trickling logon preambles from 23 addresses, each connection leaving on its own before any deadline
//   and coming back at once, against viewers whose person types the password;
// - a crowd from 23 addresses naming a live session's id (it travels in clear) and never proving it, against
//   that session's channels and another viewer's logons;
// - idle connections from the address a viewer logged on from (someone behind the same NAT), at that address's
//   cap, against that session's channels and new logons from there.
// The whole matrix of crowd shapes and viewer behaviours is bench/pressure's admission case.
#include <gtest/gtest.h>

#include <QProcess>
#include <QUuid>
#include <QtEndian>

#include <cstdio>
#include <memory>

#include "host/peer_limits.h"
#include "tests/common/test_support.h"
#include "tests/host/listening_agent_fixture.h"
#include "tests/viewer/admission_trial.h"
#include "tests/viewer/scripted_viewer.h"
#include "tests/viewer/trickle_crowd.h"

namespace {

using viewer::TAdmissionTally;

const QString kPassword = QStringLiteral("matrix password");
// The crowds come from 127.0.0.2 on; the viewers from these.
const QString kViewer = QStringLiteral("127.0.0.1");
const QString kOtherViewer = QStringLiteral("127.0.0.200");
constexpr int kCrowdAddresses = 23;
constexpr int kCrowdFirstHost = 2;
// Each address holds as many as it may; together more than the places.
constexpr int kCrowdMembers = 240;
static_assert(kCrowdMembers > TUnauthenticatedConnections::kMaxTotal);
static_assert(kCrowdAddresses < TUnauthenticatedConnections::kMaxTotal);
// A byte every 0.4 s: never silent for the second that marks a stalled peer.
constexpr int kTrickleIntervalMs = 400;
// Gone on its own long before the preamble's deadline, so the host never ends one for its conduct.
constexpr int kCrowdLifetimeMs = 2500;
// The judge's share: at least this many of ten.
constexpr int kTries = 10;
constexpr int kEnoughOfTen = 8;

// The preamble of a channel naming `sessionId`, with the word the viewer sends after the host's "session found".
QByteArray namingOpening(int kind, const QString& sessionId) {
  QByteArray bytes(12, '\0');
  qToBigEndian<quint32>(8, bytes.data());
  qToBigEndian<qint32>(kind, bytes.data() + 8);
  bytes += sessionId.toUtf8() + "\r\n";
  bytes += QByteArray(4, '\0');
  return bytes;
}

class AdmissionMatrix : public hosttest::TListeningAgentTest {
 protected:
  AdmissionMatrix() : TListeningAgentTest(kPassword) {}

  quint16 port() const { return quint16(fPort); }

  // A logged-on session from `from`; its id and key are kept.
  bool logOn(const QString& from) {
    fSessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return viewer::typingLogon(viewer::directFrom(from, port()), 0, kPassword, fSessionId, &fSessionKey).in;
  }

  QString fSessionId;
  QByteArray fSessionKey;
};

TEST_F(AdmissionMatrix, ATrickleCrowdFromFewerAddressesThanPlacesKeepsNoViewerOutWhateverItsPersonTypes) {
  auto crowd = viewer::TTrickleCrowd::spread(port(), kCrowdMembers, kCrowdAddresses, kCrowdFirstHost,
                                             kTrickleIntervalMs, kCrowdLifetimeMs);
  crowd->start();
  // Every member has come and gone on its own at least once: the crowd is in its stride.
  const bool pressing = testsupport::eventually([&] { return crowd->left() >= crowd->size(); }, 180000);
  struct Row {
    const char* viewer;
    int typingMs;
    int tries;
  };
  const Row rows[] = {
      {"typing 3 s", 3000, kTries},
      {"prompt", 0, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.viewer);
    TAdmissionTally tally;
    const int closedBefore = crowd->closedByHost();
    for (int i = 0; pressing && i < row.tries; ++i)
      tally.add(viewer::typingLogon(viewer::directFrom(kViewer, port()), row.typingMs, kPassword), row.typingMs);
    std::printf("trickle-and-leave crowd, %d members over %d addresses: viewer %s %s; crowd closed by the host %d, "
                "left on its own %d\n",
                kCrowdMembers, kCrowdAddresses, row.viewer, qPrintable(tally.text()),
                crowd->closedByHost() - closedBefore, crowd->left());
    EXPECT_GE(tally.inTime, row.tries == kTries ? kEnoughOfTen : row.tries) << qPrintable(tally.text());
  }
  crowd->stop();
  ASSERT_TRUE(pressing) << crowd->left() << " left";
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

TEST_F(AdmissionMatrix, ACrowdNamingALiveSessionKeepsOutNeitherItsChannelsNorAnotherViewersLogons) {
  ASSERT_TRUE(logOn(kViewer));
  // Ten a crowd address, every one naming the live session and then silent where its proof should come.
  auto crowd = viewer::TTrickleCrowd::spread(port(), kCrowdAddresses * TUnauthenticatedConnections::kMaxPerSource,
                                             kCrowdAddresses, kCrowdFirstHost, kTrickleIntervalMs, 0);
  crowd->setOpening(namingOpening(viewer::kChannelCommand, fSessionId));
  crowd->start();
  // The host has answered "session found" to as many as it has places: they hold them all.
  const bool full = testsupport::eventually(
      [&] { return crowd->answered() >= TUnauthenticatedConnections::kMaxTotal; }, 180000);
  TAdmissionTally channels;
  TAdmissionTally logons;
  for (int i = 0; full && i < kTries; ++i) {
    channels.add(viewer::sessionChannel(viewer::directFrom(kViewer, port()), fSessionId, fSessionKey), 0);
    logons.add(viewer::typingLogon(viewer::directFrom(kOtherViewer, port()), 0, kPassword), 0);
  }
  const int made = crowd->made();
  const int answered = crowd->answered();
  crowd->stop();
  std::printf("crowd of %d naming a live session from %d addresses: its command channel %s, another viewer's logons "
              "%s; crowd connections made %d, answered %d\n",
              crowd->size(), kCrowdAddresses, qPrintable(channels.text()), qPrintable(logons.text()), made, answered);
  ASSERT_TRUE(full) << made << " made";
  EXPECT_EQ(channels.inTime, kTries) << qPrintable(channels.text());
  EXPECT_GE(logons.inTime, kEnoughOfTen) << qPrintable(logons.text());
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

TEST_F(AdmissionMatrix, IdleConnectionsFromAProvedAddressKeepOutNeitherItsSessionNorItsLogons) {
  const QString nat = QStringLiteral("127.0.0.30");
  ASSERT_TRUE(logOn(nat));
  // Someone else behind the same address holds as many idle connections as an address may (two bytes of a
  // preamble, then nothing), each back at once when closed.
  auto idle = viewer::TTrickleCrowd::spread(port(), TUnauthenticatedConnections::kMaxPerSource, 1, 30,
                                            kTrickleIntervalMs, 0);
  idle->setOpening(QByteArray(2, '\0'));
  idle->start();
  ASSERT_TRUE(testsupport::eventually([&] { return idle->open() == idle->size(); }, 60000));
  constexpr int kNatTries = 6;
  TAdmissionTally channels;
  TAdmissionTally logons;
  for (int i = 0; i < kNatTries; ++i) {
    channels.add(viewer::sessionChannel(viewer::directFrom(nat, port()), fSessionId, fSessionKey), 0);
    logons.add(viewer::typingLogon(viewer::directFrom(nat, port()), 0, kPassword), 0);
  }
  idle->stop();
  std::printf("%d idle connections from a proved address: its session's command channel %s, new logons from it "
              "%s\n",
              idle->size(), qPrintable(channels.text()), qPrintable(logons.text()));
  EXPECT_EQ(channels.inTime, kNatTries) << qPrintable(channels.text());
  EXPECT_EQ(logons.inTime, kNatTries) << qPrintable(logons.text());
  EXPECT_EQ(fProcess.state(), QProcess::Running);
}

}  // namespace
