// Every credential check of a logon costs one password hash, whatever the outcome: a refusal for an unknown or
// inactive user, an empty name or an empty password hashes the offered password like a wrong password does, so
// the time of an answer does not tell which names exist. The logon is driven message by message with a stand-in
// hash that counts.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/message.h"
#include "host/auth_protocol.h"
#include "host/host_opt.h"
#include "foundation/simple_log.h"
#include "host/logon_refusals.h"
#include "host/logon_throttle.h"
#include "host/password_check_pool.h"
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

namespace {

// The technical log of this test's sysroot, where the logon writes it from now on.
void logToSysroot() {
  const QString root = testsupport::sysroot();
  std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
  TSimpleLogUser::fLogPath = (root + "/log/").toStdString();
  TSimpleLogTech::fLogPath = (root + "/log/").toStdString();
  TSimpleLogBase::fEnable = true;
}

QString techLog() {
  QString tech;
  QDir folder(testsupport::sysroot() + "/log");
  for (const QString& name : folder.entryList({QStringLiteral("*_tech*")}, QDir::Files)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly)) tech += QString::fromUtf8(file.readAll());
  }
  return tech;
}

// `checks` viewers from as many addresses offer a wrong single password at once, each check hashed by `hash` on
// `pool`; returns how many were refused.
int wrongPasswordsAtOnce(int checks, qint64 nowMs, TPasswordCheckPool& pool,
                         const THostOptSecurity::TPasswordHasher& hash) {
  TLogonThrottle throttle;
  throttle.setClock([nowMs] { return nowMs; });
  std::vector<std::thread> viewers;
  std::atomic<int> refused{0};
  for (int i = 0; i < checks; ++i) {
    viewers.emplace_back([&, i] {
      TAuthProtocol logon;
      logon.fThrottle = &throttle;
      logon.fPeerIp = QStringLiteral("192.0.2.%1").arg(i + 1);
      logon.fSecurity.auth_kind = int(THostOptSecurity::akSinglePassword);
      logon.fSecurity.pwd_hash = standInHash(QStringLiteral("right"));
      logon.fSecurity.user_permissions_ask = false;
      logon.fHashPassword = hash;
      logon.fCheckPool = &pool;
      TMyMessage request;
      request.code = TAuthProtocol::kMsgAuthRequest;
      request.int_32_param = int(THostOptSecurity::akSinglePassword);
      request.string_param = QStringLiteral("wrong");
      logon.processMessage(request);
      if (!logon.fAuthorized.load()) ++refused;
    });
  }
  for (std::thread& viewer : viewers) viewer.join();
  return refused.load();
}

// Lines matching `single` and the sum of the counts the lines matching `counted` carry.
std::pair<int, int> linesAndCount(const QString& log, const QRegularExpression& single,
                                  const QRegularExpression& counted, int& countLines) {
  int singles = 0;
  int more = 0;
  countLines = 0;
  for (const QString& line : log.split('\n')) {
    if (single.match(line).hasMatch()) ++singles;
    if (const QRegularExpressionMatch match = counted.match(line); match.hasMatch()) {
      ++countLines;
      more += match.captured(1).toInt();
    }
  }
  return {singles, more};
}

}  // namespace

// Wrong passwords from many addresses at once, more than the checking threads take: the checks that wait for a
// thread are logged as one line for the first of an interval and a count for the rest, not a line each.
TEST(LogonChecks, ChecksThatWaitForACheckingThreadAreLoggedAsACount) {
  constexpr int kChecks = 40;
  // A clock of its own, far from other tests' counts of refusals in this process.
  constexpr qint64 kNow = qint64(1) << 40;
  logToSysroot();
  // One checking thread; the first check holds it until every other one waits for it.
  TPasswordCheckPool pool(1);
  std::atomic<bool> first{true};
  const THostOptSecurity::TPasswordHasher hash = [&](const QString& password, QString& out) {
    if (first.exchange(false)) testsupport::eventually([&] { return pool.waitingCount() == kChecks - 1; }, 120000);
    out = standInHash(password);
    return true;
  };
  EXPECT_EQ(wrongPasswordsAtOnce(kChecks, kNow, pool, hash), kChecks);
  // The count is written once its interval is over.
  TAuthProtocol::logCountedRefusals(kNow + TLogonRefusals::kLogIntervalMs);
  int countLines = 0;
  const auto [singles, more] = linesAndCount(
      techLog(), QRegularExpression(QStringLiteral("Logon: password check for 192\\.0\\.2\\.\\d+ waited \\d+ ms")),
      QRegularExpression(QStringLiteral("Logon: (\\d+) more password check\\(s\\) waited for a checking thread, the "
                                        "longest \\d+ ms \\(counted per 10 s\\)\\. For: ")),
      countLines);
  // Every check but the one that found the thread free waited for it.
  EXPECT_EQ(singles, 1);
  EXPECT_EQ(countLines, 1);
  EXPECT_EQ(singles + more, kChecks - 1);
}

// The same crowd while the only checking thread stays busy past every check's wait: each logon ends unchecked,
// and the log gets one line and a count.
TEST(LogonChecks, LogonsEndedWithNoCheckingThreadAreLoggedAsACount) {
  constexpr int kChecks = 12;
  constexpr qint64 kNow = qint64(1) << 41;
  logToSysroot();
  TPasswordCheckPool pool(1);
  std::atomic<bool> first{true};
  std::atomic<int> hashed{0};
  const THostOptSecurity::TPasswordHasher hash = [&](const QString& password, QString& out) {
    ++hashed;
    // Held until every other check has given up its wait (the pool's own bound) and left the line.
    if (first.exchange(false)) testsupport::eventually([&] { return pool.waitingCount() == kChecks - 1; }, 120000);
    if (hashed.load() == 1) testsupport::eventually([&] { return pool.waitingCount() == 0; }, 120000);
    out = standInHash(password);
    return true;
  };
  EXPECT_EQ(wrongPasswordsAtOnce(kChecks, kNow, pool, hash), kChecks);
  EXPECT_EQ(hashed.load(), 1);
  TAuthProtocol::logCountedRefusals(kNow + TLogonRefusals::kLogIntervalMs);
  int countLines = 0;
  const auto [singles, more] = linesAndCount(
      techLog(),
      QRegularExpression(QStringLiteral("Logon: no password check thread for 192\\.0\\.2\\.\\d+ in time; logon ended")),
      QRegularExpression(QStringLiteral("Logon: (\\d+) more logon\\(s\\) ended with no password check thread in time "
                                        "\\(counted per 10 s\\)")),
      countLines);
  EXPECT_EQ(singles, 1);
  EXPECT_EQ(countLines, 1);
  EXPECT_EQ(singles + more, kChecks - 1);
}
