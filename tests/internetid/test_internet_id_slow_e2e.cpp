// The real kelvane-host against a fake Internet-ID server that accepts its link and then says nothing: after the
// silence limit the host drops the link and dials again. Minutes of real time, so labelled slow.
#include "tests/internetid/internet_id_e2e_fixture.h"

using idtest::InternetIdEndToEnd;

namespace {
// The host's silence limit is 75 s; the re-dial follows within a back-off pause.
constexpr int kSilenceWaitMs = 150000;
}  // namespace

TEST_F(InternetIdEndToEnd, SilentServerLosesTheLinkAndIsDialledAgain) {
  startHost();
  ASSERT_TRUE(fServer.waitForControlLogons(1, idtest::kLinkWaitMs));
  ASSERT_TRUE(fServer.waitForControlEnds(1, kSilenceWaitMs)) << techLog().toStdString();
  ASSERT_TRUE(fServer.waitForControlLogons(2, idtest::kLinkWaitMs));
  EXPECT_TRUE(techLog().contains(QStringLiteral("no word from 127.0.0.1 for 75000 ms")));
}
