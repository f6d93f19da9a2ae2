#include "host/global_host.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <atomic>
#include <cstdio>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "foundation/simple_log.h"
#include "platform/local_peer.h"
#include "platform/self_restart.h"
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

QString TGlobalHost::programToStart(const QString& what) {
  // Said once per loss: the daemon's watchdog asks again every few seconds.
  static std::atomic<bool> missingSaid{false};
  const QString program = platform::programPath();
  const QFileInfo file(program);
  if (!program.isEmpty() && file.isFile() && file.isExecutable()) {
    missingSaid.store(false);
    return program;
  }
  if (!missingSaid.exchange(true)) {
    const QString text =
        program.isEmpty()
            ? QStringLiteral("The path this program was started by is not known: no %1 can start.").arg(what)
            : QStringLiteral("No program at %1, the path this host was started by (moved or removed?): no %2 can "
                             "start until it is back there; or stop this host and start it from where it is now.")
                  .arg(program, what);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    TSimpleLogTech::log(text.toStdString());
  }
  return QString();
}

QString TGlobalHost::whyNotStarted(int exitCode) {
  std::optional<TSessionUser> user = currentSessionUser();
  switch (exitCode) {
    case TMyProcessIpc::ErrNoSession:
      return QStringLiteral("nobody is at the console");
    // No answer yet when the caller gave up waiting: the exit code is still its first value, the same as
    // ErrNoProgram's (a start by an empty name, which programToStart never gives).
    case -1:
    case TMyProcessIpc::ErrNoAgent:
      return QStringLiteral("no session agent answers in the console session of %1 (uid %2): kelvane-session-agent "
                            "must run there; the login screen has one only when root runs it on its display")
          .arg(user ? user->userName : QStringLiteral("?"))
          .arg(user ? qint64(user->uid) : -1);
    case TMyProcessIpc::ErrStopped:
      return QStringLiteral("stopped");
    default:
      return QStringLiteral("the exchange with the session agent failed (%1)").arg(exitCode);
  }
}
