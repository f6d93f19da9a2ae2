#include "host/global_host.h"

namespace {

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

}  // namespace

QString& TGlobalHost::fConfigPath = configPath();
THostSessionManager& TGlobalHost::fSessionManager = sessionManager();
TInternetIdManager& TGlobalHost::fInternetIdManager = internetIdManager();
TTermSessionManager& TGlobalHost::fTermSessionManager = termSessionManager();
QByteArray& TGlobalHost::fGlobalHostId = globalHostId();
const QString& TGlobalHost::Main_Icon_Path = mainIconPath();
