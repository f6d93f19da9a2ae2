// Every credential check of a logon costs one password hash, whatever the outcome: a refusal for an unknown or
// inactive user, an empty name or an empty password hashes the offered password like a wrong password does, so
// the time of an answer does not tell which names exist. The logon is driven message by message with a stand-in
// hash that counts.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "foundation/message.h"
#include "host/auth_protocol.h"
#include "host/host_opt.h"
#include "host/logon_throttle.h"
#include "host/user_access.h"
#include "tests/common/test_support.h"

namespace {

QString standInHash(const QString& password) {
  return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha512).toHex());
}

TUserPwdAccessItem* userEntry(const QString& name, const QString& password, bool active) {
  auto* item = new TUserPwdAccessItem();
  item->user_name = name;
  item->password = standInHash(password);
  item->active = active;
  item->access_mask = 0x7;
  return item;
}

}  // namespace

TEST(LogonChecks, EveryRefusalAndAcceptanceHashesTheOfferedPasswordOnce) {
  const int kSingle = int(THostOptSecurity::akSinglePassword);
  const int kUsers = int(THostOptSecurity::akUserList);
  struct Case {
    const char* name;
    int kind;
    QString user;
    QString password;
    bool accepted;
  };
  const Case kCases[] = {
      {"single password", kSingle, {}, "right", true},
      {"single, wrong password", kSingle, {}, "wrong", false},
      {"single, empty password", kSingle, {}, {}, false},
      {"user list", kUsers, "alice", "right", true},
      {"user list, wrong password", kUsers, "alice", "wrong", false},
      {"unknown user", kUsers, "nobody", "right", false},
      {"inactive user", kUsers, "off", "right", false},
      {"empty user name", kUsers, {}, "right", false},
      {"user list, empty password", kUsers, "alice", {}, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TLogonThrottle throttle;
    TAuthProtocol logon;
    logon.fThrottle = &throttle;
    logon.fPeerIp = QStringLiteral("192.0.2.1");
    logon.fSessionId = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    logon.fSecurity.auth_kind = kSingle | kUsers;
    logon.fSecurity.pwd_hash = standInHash(QStringLiteral("right"));
    logon.fSecurity.user_permissions_ask = false;
    logon.fSecurity.my_user_access_list.addItem(userEntry(QStringLiteral("alice"), QStringLiteral("right"), true));
    logon.fSecurity.my_user_access_list.addItem(userEntry(QStringLiteral("off"), QStringLiteral("right"), false));
    QStringList hashed;
    logon.fHashPassword = [&hashed](const QString& password, QString& hash) {
      hashed.append(password);
      hash = standInHash(password);
      return true;
    };
    TMyMessage request;
    request.code = TAuthProtocol::kMsgAuthRequest;
    request.int_32_param = c.kind;
    request.string_param = c.password;
    request.string_param_2 = c.user;
    EXPECT_TRUE(logon.processMessage(request));
    // One hash, of what the viewer offered, on every path.
    EXPECT_EQ(hashed, QStringList{c.password});
    EXPECT_EQ(logon.fAuthorized.load(), c.accepted);
  }
}
