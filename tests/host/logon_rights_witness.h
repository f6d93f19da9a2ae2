#pragma once
// The logon's requests driven message by message against a host with the single password, a user list and a
// custom server, and the one thing every order of them must keep: a session is accepted only with the rights of
// the check that passed, for the user that check named. The custom server is played here and answers at once;
// what each acceptance (message 6) should carry is worked out from the request it answered, never from the
// logon's own state. Used by the test over every order of requests and by the logon's fuzz target.
#include <QCryptographicHash>
#include <QList>
#include <QMap>
#include <QMutexLocker>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/message.h"
#include "host/auth_protocol.h"
#include "host/custom_server_services.h"
#include "host/host_opt.h"
#include "host/user_access.h"

namespace logonrights {

inline const QString kSinglePassword = QStringLiteral("correct horse");
inline const QString kServerId = QStringLiteral("{server-1}");
// A phrase message whose text is one of these marks carries the phrase the custom server was given last, or the
// one before it, in its place: a viewer that holds a phrase, as its server would have told it.
inline const QString kLatestPhraseMark = QStringLiteral("@latest");
inline const QString kEarlierPhraseMark = QStringLiteral("@earlier");

// A user of the host's list and the custom server's view of users: alice is View Only on the server.
struct TUser {
  QString name;
  QString password;       // in the host's user list; empty: not listed
  uint32_t listMask;      // the list's rights
  uint32_t serverMask;    // what the custom server grants (0: nothing)
};

inline const QList<TUser>& users() {
  static const QList<TUser> list = {
      {QStringLiteral("alice"), QStringLiteral("alice-pw"), 0x6, 0x2},
      {QStringLiteral("bob"), QString(), 0, 0x3BF},
      {QStringLiteral("carol"), QStringLiteral("carol-pw"), 0x1, 0},
  };
  return list;
}

inline const TUser* findUser(const QString& name) {
  for (const TUser& user : users()) {
    if (user.name == name) return &user;
  }
  return nullptr;
}

inline QString standInHash(const QString& password) {
  return QString::fromLatin1(QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha512).toHex());
}

// What the custom server was asked: each phrase with the user it was issued for, and the users asked about.
struct TServerRecord {
  QList<QPair<QString, QString>> phrases;  // (user, phrase), oldest first
  QStringList checked;
  int contexts = 0;
};

class TInstantServer : public ISyncServerConnect {
 public:
  explicit TInstantServer(TServerRecord& record) : fRecord(record) {}
  void connectToServer(QString, QString) override { fConnected = true; }
  void disconnectAndWait(int) override { fConnected = false; }
  bool getConnected() override { return fConnected; }
  void send(TMyMessage* message) override {
    std::unique_ptr<TMyMessage> owned(message);
    if (message->code == TAuthProtocol::kMsgServerPhrase)
      fRecord.phrases.append({message->string_param, message->string_param_2});
    if (message->code == TAuthProtocol::kMsgServerAccessCheck) {
      fRecord.checked.append(message->string_param);
      fAsked = message->string_param;
      fAnswered = true;
    }
  }
  bool certificateAccepted() override { return fConnected; }
  bool hasPinnedCertificate() override { return true; }

  bool fAnswered = false;
  QString fAsked;

 private:
  TServerRecord& fRecord;
  bool fConnected = false;
};

class TInstantContext : public ISyncServerConnectContextOfHost {
 public:
  explicit TInstantContext(TServerRecord& record) : fServer(record) { ++record.contexts; }
  void unSerializeServerList(const QByteArray&) override {}
  void unSerializeAccessList(const QByteArray&) override {}
  QByteArray serializeAccessList() override { return QByteArray("<vyx_acl/>"); }
  ISyncServerConnect* getServerConnectById(QString id) override { return id == kServerId ? &fServer : nullptr; }
  QList<ISyncServerConnect*> serverConnects() override { return {&fServer}; }
  void processTimerHandler() override {}
  void resetSidAccess() override { fServer.fAnswered = false; }
  bool sidAccessChecked() override { return fServer.fAnswered; }
  bool sidAccessResult(unsigned int& rights, QString& name) override {
    if (!fServer.fAnswered) return false;
    const TUser* user = findUser(fServer.fAsked);
    rights = user ? user->serverMask : 0;
    name = fServer.fAsked;
    return true;
  }

 private:
  TInstantServer fServer;
};

// The security options of a host with `kinds` (a mask of 1, 2 and 8) enabled; nobody is asked.
inline void setUpSecurity(THostOptSecurity& security, uint32_t kinds) {
  security.auth_kind = int(kinds);
  security.pwd_hash = standInHash(kSinglePassword);
  security.user_permissions_ask = false;
  security.selected_custom_server_id = kServerId;
  for (const TUser& user : users()) {
    if (user.password.isEmpty()) continue;
    auto* item = new TUserPwdAccessItem();
    item->user_name = user.name;
    item->password = standInHash(user.password);
    item->access_mask = user.listMask;
    item->user_permissions_ask = false;
    security.my_user_access_list.addItem(item);
  }
}

// The rights a session should carry.
struct TRights {
  bool checked = false;
  uint32_t mask = 0;
};

// Follows one logon: gives it each message (marks resolved) and judges every acceptance by the request it
// answered. `fault` names the first broken rule; empty while all holds.
class TWitness {
 public:
  TWitness(TAuthProtocol& logon, TServerRecord& record, uint32_t kinds)
      : fLogon(logon), fRecord(record), fKinds(kinds) {}

  // False once the logon has ended (or a rule was broken).
  bool give(TMyMessage& message) {
    if (message.code == TAuthProtocol::kMsgCustomPhrase) resolvePhrase(message);
    const bool goOn = fLogon.processMessage(message);
    judgeReplies(message);
    return goOn && fault.isEmpty();
  }

  // After the last message: a logon that would be let in holds the rights of the last acceptance.
  void judgeEnd() {
    if (!fault.isEmpty() || !fLogon.fAuthorized.load() || !fLogon.fSessionCreated.load()) return;
    QMutexLocker locker(&fLogon.fSessionMutex);
    if (!fLogon.fSession) return;
    if (!fExpected) {
      fault = QStringLiteral("a session was made without any acceptance");
      return;
    }
    QMutexLocker sessionLocker(&fLogon.fSession->fMutex);
    const bool checked = fLogon.fSession->check_rights;
    const uint32_t mask = fLogon.fSession->allowed_rights;
    if (checked != fExpected->checked || (checked && mask != fExpected->mask)) {
      fault = QStringLiteral("the session has rights %1 (checked %2), the check that passed gives %3 (checked %4)")
                  .arg(mask, 0, 16)
                  .arg(checked)
                  .arg(fExpected->mask, 0, 16)
                  .arg(fExpected->checked);
    }
  }

  QString fault;

 private:
  void resolvePhrase(TMyMessage& message) {
    const qsizetype issued = fRecord.phrases.size();
    if (message.string_param == kLatestPhraseMark && issued >= 1)
      message.string_param = fRecord.phrases[issued - 1].second;
    else if (message.string_param == kEarlierPhraseMark && issued >= 2)
      message.string_param = fRecord.phrases[issued - 2].second;
  }

  // The rights the acceptance of `request` should give, or a fault.
  std::optional<TRights> earned(const TMyMessage& request) {
    const bool enabled = (fKinds & uint32_t(request.int_32_param)) != 0;
    if (request.code == TAuthProtocol::kMsgAuthRequest && request.int_32_param == int(THostOptSecurity::akSinglePassword)) {
      if (enabled && request.string_param == kSinglePassword) return TRights{false, 0};
      fault = QStringLiteral("a single-password request was accepted without the password");
      return std::nullopt;
    }
    if (request.code == TAuthProtocol::kMsgAuthRequest && request.int_32_param == int(THostOptSecurity::akUserList)) {
      const TUser* user = findUser(request.string_param_2);
      if (enabled && user && !user->password.isEmpty() && request.string_param == user->password)
        return TRights{true, user->listMask};
      fault = QStringLiteral("a user-list request was accepted without that user's password");
      return std::nullopt;
    }
    if (request.code == TAuthProtocol::kMsgCustomPhrase) {
      // The phrase names its user: the one the server was given it for.
      for (const auto& issued : fRecord.phrases) {
        if (issued.second != request.string_param || request.string_param.isEmpty()) continue;
        const TUser* user = findUser(issued.first);
        if ((fKinds & uint32_t(THostOptSecurity::akCustomServer)) && user && user->serverMask != 0)
          return TRights{true, user->serverMask};
      }
      fault = QStringLiteral("a phrase was accepted that the server was not given for a user it grants rights");
      return std::nullopt;
    }
    fault = QStringLiteral("message %1 was answered with an acceptance").arg(request.code);
    return std::nullopt;
  }

  void judgeReplies(const TMyMessage& request) {
    QList<int> codes;
    {
      QMutexLocker locker(&fLogon.fSendMutex);
      for (TMyMessage* reply : fLogon.fSendList) codes.append(reply->code);
      qDeleteAll(fLogon.fSendList);
      fLogon.fSendList.clear();
    }
    for (int code : codes) {
      if (code != TAuthProtocol::kMsgAccepted) continue;
      fExpected = earned(request);
      if (!fault.isEmpty()) return;
    }
  }

  TAuthProtocol& fLogon;
  TServerRecord& fRecord;
  const uint32_t fKinds;
  std::optional<TRights> fExpected;
};

}  // namespace logonrights
