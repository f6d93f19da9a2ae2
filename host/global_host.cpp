#include "host/global_host.h"

#include <QMutexLocker>
#include <QStandardPaths>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "platform/local_peer.h"
#include "transport/my_process_ipc.h"

namespace {

// The account's application-data folder holds its agent's options: its own alone, as the agent makes it.
constexpr unsigned int kOwnDataFolderMode = 0700;

// One guarded initialiser per object, so no object depends on the order in which the others are made; the
// objects are deliberately never freed (see the header).
template <class T, class... Args>
T& processWide(Args&&... args) {
  return *new T(std::forward<Args>(args)...);
}

QString& configPath() {
  static QString& path = processWide<QString>();
  return path;
}

THostSessionManager& sessionManager() {
  static THostSessionManager& manager = processWide<THostSessionManager>();
  return manager;
}

TInternetIdManager& internetIdManager() {
  static TInternetIdManager& manager = processWide<TInternetIdManager>(nullptr);
  return manager;
}

TTermSessionManager& termSessionManager() {
  static TTermSessionManager& manager = processWide<TTermSessionManager>();
  return manager;
}

QByteArray& globalHostId() {
  static QByteArray& id = processWide<QByteArray>();
  return id;
}

const QString& mainIconPath() {
  static const QString& path = processWide<QString>(QStringLiteral(":/images/red-32.svg"));
  return path;
}

// Programs started through the session agent go to the user of this process's current terminal session.
std::optional<TSessionUser> currentSessionUser() {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  const TTermSessionManager::TTermSession* session = list.getCurrentSession();
  if (!session) return std::nullopt;
  return TSessionUser{session->user_name, quint32(session->uid)};
}

}  // namespace

QString& TGlobalHost::fConfigPath = configPath();
THostSessionManager& TGlobalHost::fSessionManager = sessionManager();
TInternetIdManager& TGlobalHost::fInternetIdManager = internetIdManager();
TTermSessionManager& TGlobalHost::fTermSessionManager = termSessionManager();
QByteArray& TGlobalHost::fGlobalHostId = globalHostId();
const QString& TGlobalHost::Main_Icon_Path = mainIconPath();

namespace {
const bool kRunProgramSessionInstalled = [] {
  TMyProcessIpc::setDefaultSessionUserSource(&currentSessionUser);
  return true;
}();
}  // namespace

QString TGlobalHost::logFolderBeside(const QString& machineFolder) {
  if (platform::effectiveUid() == 0) return machineFolder + GlobalConst::LogDir + QStringLiteral("/");
  return ownLogFolder();
}

QString TGlobalHost::ownLogFolder() {
  const QString own = TCommonUtils::includeTrailingPathDelimiter(
      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
  TCommonUtils::makeFolderPath(own, kOwnDataFolderMode);
  return own + GlobalConst::LogDir + QStringLiteral("/");
}
