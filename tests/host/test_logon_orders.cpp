// The logon's requests in every order, a few messages long: the single password, the user list and the custom
// server with right and wrong answers, phrases of the open check, of an earlier one or of none, repeats, with
// each combination of the three kinds enabled. Whatever the order, a logon that would be let in carries the
// rights of the check that passed for the user it named (see logon_rights_witness.h).
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <vector>

#include "foundation/message.h"
#include "foundation/simple_log.h"
#include "host/auth_protocol.h"
#include "host/custom_server_services.h"
#include "host/host_opt.h"
#include "host/logon_throttle.h"
#include "tests/common/test_support.h"
#include "tests/host/logon_rights_witness.h"

using namespace logonrights;

namespace {

constexpr uint32_t kSingle = THostOptSecurity::akSinglePassword;
constexpr uint32_t kUsers = THostOptSecurity::akUserList;
constexpr uint32_t kCustom = THostOptSecurity::akCustomServer;

constexpr int kServerWaitMs = 60000;

struct TStep {
  const char* name;
  int code;
  int kind;
  QString text;   // password, custom-server user or phrase
  QString user;   // the user-list user
};

const std::vector<TStep>& steps() {
  static const std::vector<TStep> list = {
      {"1:right", TAuthProtocol::kMsgAuthRequest, int(kSingle), kSinglePassword, {}},
      {"1:wrong", TAuthProtocol::kMsgAuthRequest, int(kSingle), QStringLiteral("wrong"), {}},
      {"1:empty", TAuthProtocol::kMsgAuthRequest, int(kSingle), QString(), {}},
      {"2:alice", TAuthProtocol::kMsgAuthRequest, int(kUsers), QStringLiteral("alice-pw"), QStringLiteral("alice")},
      {"2:alice-wrong", TAuthProtocol::kMsgAuthRequest, int(kUsers), QStringLiteral("wrong"), QStringLiteral("alice")},
      {"2:carol", TAuthProtocol::kMsgAuthRequest, int(kUsers), QStringLiteral("carol-pw"), QStringLiteral("carol")},
      {"8:alice", TAuthProtocol::kMsgAuthRequest, int(kCustom), QStringLiteral("alice"), {}},
      {"8:bob", TAuthProtocol::kMsgAuthRequest, int(kCustom), QStringLiteral("bob"), {}},
      {"16:latest", TAuthProtocol::kMsgCustomPhrase, 0, kLatestPhraseMark, {}},
      {"16:earlier", TAuthProtocol::kMsgCustomPhrase, 0, kEarlierPhraseMark, {}},
      {"16:none", TAuthProtocol::kMsgCustomPhrase, 0, QStringLiteral("{00000000-0000-0000-0000-00000000beef}"), {}},
  };
  return list;
}

struct TRun {
  QString fault;
  bool ended = false;  // the logon ended before or at the last message
};

TRun replay(uint32_t kinds, const std::vector<int>& sequence) {
  TServerRecord record;
  TCustomServerServices::setContextFactory([&record](bool) { return std::make_unique<TInstantContext>(record); });
  TLogonThrottle throttle;
  throttle.setClock([] { return qint64(1000000); });
  TRun run;
  {
    TAuthProtocol logon;
    logon.fThrottle = &throttle;
    logon.fPeerIp = QStringLiteral("192.0.2.9");
    logon.fSessionId = QStringLiteral("{00000000-0000-0000-0000-000000000009}");
    setUpSecurity(logon.fSecurity, kinds);
    // The server here answers at once: the wait is never used up.
    logon.fCustomServerWaitMs = kServerWaitMs;
    logon.fHashPassword = [](const QString& password, QString& hash) {
      hash = standInHash(password);
      return true;
    };
    TWitness witness(logon, record, kinds);
    for (int index : sequence) {
      const TStep& step = steps()[size_t(index)];
      TMyMessage message;
      message.code = step.code;
      message.int_32_param = step.kind;
      message.string_param = step.text;
      message.string_param_2 = step.user;
      if (!witness.give(message)) {
        run.ended = true;
        break;
      }
    }
    witness.judgeEnd();
    run.fault = witness.fault;
  }
  TCustomServerServices::setContextFactory(nullptr);
  return run;
}

QString describe(uint32_t kinds, const std::vector<int>& sequence) {
  QStringList names;
  for (int index : sequence) names << QString::fromLatin1(steps()[size_t(index)].name);
  return QStringLiteral("kinds %1: %2").arg(kinds).arg(names.join(QStringLiteral(", ")));
}

}  // namespace

TEST(LogonOrders, EveryOrderGivesTheRightsOfTheCheckThatPassedOrNone) {
  // Refusals would write a line each; the rule is what is looked at here.
  TSimpleLogBase::fEnable = false;
  constexpr size_t kLongest = 4;
  int runs = 0;
  int failures = 0;
  for (uint32_t kinds : {kSingle, kUsers, kCustom, kSingle | kUsers, kSingle | kCustom, kUsers | kCustom,
                         kSingle | kUsers | kCustom}) {
    // Every sequence up to kLongest messages, each judged; a logon that ended is not extended.
    std::vector<int> sequence;
    std::function<void()> extend = [&] {
      for (int index = 0; index < int(steps().size()); ++index) {
        sequence.push_back(index);
        const TRun run = replay(kinds, sequence);
        ++runs;
        if (!run.fault.isEmpty() && ++failures <= 10)
          ADD_FAILURE() << describe(kinds, sequence).toStdString() << ": " << run.fault.toStdString();
        if (!run.ended && sequence.size() < kLongest) extend();
        sequence.pop_back();
      }
    };
    extend();
  }
  TSimpleLogBase::fEnable = true;
  EXPECT_EQ(failures, 0) << "of " << runs << " orders";
  // Past the logons that ended early, well over ten thousand orders were looked at.
  EXPECT_GT(runs, 10000);
}
