// The real kelvane-host behind the fake Internet-ID server, guessed at by a relayed viewer that asks for a new
// relay key for every try: past the per-server threshold every relayed check waits first (the wait doubles), the
// right password still gets in after its wait, and a direct viewer is not made to wait at all.
#include "tests/internetid/internet_id_e2e_fixture.h"

#include "host/logon_throttle.h"

using idtest::InternetIdEndToEnd;
using idtest::kLinkWaitMs;
using idtest::kPassword;
using viewer::TScriptedViewer;

namespace {

// The fixture's logon with more patience: the right password waits out the relayed delay before it is hashed.
class RelayGuesses : public InternetIdEndToEnd {
 protected:
  void patientLogon(TScriptedViewer& v, const QString& password, int& error) {
    fId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    viewer::TPlainReply reply;
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelLogon, fId));
    ASSERT_TRUE(v.logonPlainExchange(777, reply));
    ASSERT_TRUE(v.startTls());
    viewer::TWireMessage offer;
    ASSERT_TRUE(v.waitFor(2, offer));
    error = 0;
    fKey.clear();
    constexpr int kPatienceMs = 120000;
    v.logon(1, password, QString(), fKey, error, kPatienceMs);
  }
};

}  // namespace

TEST_F(RelayGuesses, UnderANewRelayKeyEachMeetTheServersDoublingWait) {
  startHost();
  ASSERT_TRUE(fServer.waitForControlLogons(1, kLinkWaitMs));
  // Two guesses past the threshold, each under a key of its own: no per-key back-off ever starts.
  const int guesses = TLogonThrottle::kRelayedFailuresBeforeDelay + 2;
  for (int i = 0; i < guesses; ++i) {
    fServer.fRelayKey = QStringLiteral("guess-%1").arg(i);
    TScriptedViewer v;
    ASSERT_TRUE(connectRelayed(v));
    int error = 0;
    patientLogon(v, QStringLiteral("wrong"), error);
    EXPECT_EQ(error, 1002);
    ASSERT_TRUE(fKey.isEmpty());
  }
  const QString log = techLog();
  EXPECT_TRUE(log.contains(QStringLiteral("relayed check for relay:127.0.0.1 guess-%1 waits 1000 ms")
                               .arg(TLogonThrottle::kRelayedFailuresBeforeDelay)))
      << qPrintable(log);
  EXPECT_TRUE(log.contains(QStringLiteral("relayed check for relay:127.0.0.1 guess-%1 waits 2000 ms")
                               .arg(TLogonThrottle::kRelayedFailuresBeforeDelay + 1)));
  EXPECT_FALSE(log.contains(QStringLiteral("check refused for relay:")));
  {
    // The right password under yet another key waits its turn, and gets in.
    fServer.fRelayKey = QStringLiteral("owner");
    TScriptedViewer v;
    ASSERT_TRUE(connectRelayed(v));
    int error = 0;
    patientLogon(v, kPassword, error);
    EXPECT_FALSE(fKey.isEmpty()) << "error " << error;
    EXPECT_TRUE(techLog().contains(QStringLiteral("relayed check for relay:127.0.0.1 owner waits 4000 ms")));
  }
  {
    TScriptedViewer v;
    ASSERT_TRUE(connectDirect(v));
    int error = 0;
    patientLogon(v, kPassword, error);
    EXPECT_FALSE(fKey.isEmpty()) << "error " << error;
  }
  EXPECT_FALSE(techLog().contains(QStringLiteral("relayed check for 127.0.0.1")));
}
