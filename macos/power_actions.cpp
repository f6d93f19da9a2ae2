/*
 * Carries out the power actions. Each action number maps to one command line in a table chosen at
 * run time: the build's default, which tests can switch. In that line "%1" is replaced by the
 * console user's uid. perform either runs the action here through applyAction or hands it to a
 * work process in the console session. applyAction treats the lock and the log-off specially.
 * runCommand runs the tool within the time limit and turns a timeout or a failure into a logged
 * reason; success gives an empty string.
 */
#include "macos/power_actions.h"

#include <QMutexLocker>
#include <atomic>
#include <dlfcn.h>

#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/term_session_manager.h"
#include "host/work_session_exchange.h"
#include "macos/power_control_session_thread.h"
#include "platform/sysroot.h"
#include "platform/tool_runner.h"

namespace {

#ifdef Q_OS_MACOS
// The default table follows the build platform.
constexpr TPowerTable kBuildTable = TPowerTable::MacOS;
#else
constexpr TPowerTable kBuildTable = TPowerTable::Linux;
#endif

std::atomic<TPowerTable> gTable{kBuildTable};
// Atomics, so tests can switch the table or the time limit while other threads read them.
std::atomic<int> gToolTimeLimitMs{TPowerActions::kToolTimeLimitMs};

void logTech(const QString& text) { TSimpleLogTech::log(text.toStdString()); }

// The uid of the console's current session; 0 when there is none (root is never logged off).
unsigned long long consoleUid() {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  // Read under the session manager's mutex; no current session gives uid 0.
  const TTermSessionManager::TTermSession* session = list.getCurrentSession();
  return session ? session->uid : 0;
}

}  // namespace

const QList<TPowerCommand>& TPowerActions::commands(TPowerTable table) {
  // The macOS table has no line for action 3, so commandFor returns an empty program there.
  // Actions 4 and 5 run the same tool in both tables.
  static const QList<TPowerCommand> macosTable = {
      {0, "/sbin/shutdown", {"-r", "now"}},
      {1, "/sbin/shutdown", {"-h", "now"}},
      {2, "/bin/launchctl", {"bootout", "gui/%1"}},
      {4, "/usr/bin/pmset", {"sleepnow"}},
      {5, "/usr/bin/pmset", {"sleepnow"}},
      {6, "/usr/bin/pmset", {"displaysleepnow"}},
      {7, "/usr/bin/caffeinate", {"-u", "-t", "1"}},
  };
  static const QList<TPowerCommand> linuxTable = {
      {0, "/usr/bin/systemctl", {"reboot"}},
      {1, "/usr/bin/systemctl", {"poweroff"}},
      {2, "/usr/bin/loginctl", {"terminate-user", "%1"}},
      {3, "/usr/bin/loginctl", {"lock-session"}},
      {4, "/usr/bin/systemctl", {"suspend"}},
      {5, "/usr/bin/systemctl", {"suspend"}},
      {6, "/usr/bin/xset", {"dpms", "force", "off"}},
      {7, "/usr/bin/xset", {"dpms", "force", "on"}},
  };
  return table == TPowerTable::MacOS ? macosTable : linuxTable;
}

TPowerCommand TPowerActions::commandFor(TPowerTable table, int action, unsigned long long uid) {
  // The first line with a matching action wins. For example, action 2 with uid 501 on macOS gives
  // /bin/launchctl bootout gui/501.
  for (const TPowerCommand& command : commands(table)) {
    if (command.action != action) continue;
    TPowerCommand filled = command;
    for (QString& argument : filled.arguments) argument.replace(QLatin1String("%1"), QString::number(uid));
    return filled;
  }
  return {};
}

bool TPowerActions::runsInConsoleSession(TPowerTable table, int action) {
  // The lock needs the console session on every table. Display sleep and wake (6, 7) need it only
  // on Linux.
  if (action == 3) return true;
  return table == TPowerTable::Linux && (action == 6 || action == 7);
}

TPowerTable TPowerActions::table() { return gTable.load(); }

void TPowerActions::setTable(TPowerTable table) { gTable.store(table); }

int TPowerActions::toolTimeLimitMs() { return gToolTimeLimitMs.load(); }

// A negative value restores 30000; 0 and positive values are stored as given.
void TPowerActions::setToolTimeLimitMs(int ms) { gToolTimeLimitMs.store(ms < 0 ? kToolTimeLimitMs : ms); }

QString TPowerActions::perform(int action, int param) {
  // The agent already runs in the session, so it always applies the action directly.
  if (TGlobalHost::fIsAgent || !runsInConsoleSession(table(), action)) return applyAction(action, param);
  auto thread = new TPowerControlSessionThread(action, param);
  // The result is taken before the thread is handed over; as a shared_ptr it stays readable
  // whatever becomes of the thread. If nothing was ever set, it holds the thread's default "did
  // not answer in time" reason.
  const std::shared_ptr<TPowerControlSessionThread::TResult> result = thread->result();
  TWorkSessionExchange::runBounded(thread, kSessionWaitMs, kSessionGraceMs);
  return result->read();
}

QString TPowerActions::applyAction(int action, int param) {
  Q_UNUSED(param);  // travels with every action; none reads it
  // Numbers outside 0..7 are refused before any table lookup.
  if (action < kFirstAction || action > kLastAction) return QStringLiteral("not an action");
  const TPowerTable current = table();
  // The lock never needs a uid, so it returns before the console lookup.
  if (action == 3) return lockScreen(current);
  unsigned long long uid = 0;
  if (action == 2) {
    uid = consoleUid();
    // Nobody to log off, or root: never.
    if (uid == 0) return QStringLiteral("no user other than root is at the console");
  }
  return runCommand(commandFor(current, action, uid));
}

QString TPowerActions::lockScreen(TPowerTable table) {
  // The library path is resolved through the sysroot before loading.
  const QByteArray path = platform::sysrootPath(QString::fromLatin1(kLoginLibrary)).toLocal8Bit();
  if (void* library = ::dlopen(path.constData(), RTLD_LAZY | RTLD_LOCAL)) {
    using TLock = int (*)();
    QString notDone;
    // A missing symbol becomes a logged reason. The library is closed in either case, and an empty
    // notDone means the lock was called.
    if (auto lock = reinterpret_cast<TLock>(::dlsym(library, kLockSymbol))) {
      lock();
    } else {
      notDone = QStringLiteral("%1 has no %2").arg(QString::fromLocal8Bit(path), QString::fromLatin1(kLockSymbol));
      logTech(QStringLiteral("TPowerControl::applyAction: ") + notDone);
    }
    ::dlclose(library);
    return notDone;
  }
  // Without the library the table's own lock tool does it, where the table has one.
  return runCommand(commandFor(table, 3, 0));
}

QString TPowerActions::runCommand(const TPowerCommand& command) {
  // An empty program means the table has no line for this action.
  if (command.program.isEmpty()) return QStringLiteral("this system has no command for it");
  const int limitMs = toolTimeLimitMs();
  const platform::ToolResult result = platform::runToolWithin(command.program, command.arguments, limitMs);
  // A timeout is checked before the exit status, because a tool that was ended reports its own
  // reason.
  if (result.timedOut) {
    const QString notDone = QStringLiteral("%1 did not end within %2 ms; it was ended").arg(command.program).arg(limitMs);
    logTech(QStringLiteral("TPowerControl::applyAction: ") + notDone);
    return notDone;
  }
  // The action's outcome does not reach the viewer; a failure is kept for the administrator.
  if (!result.ok()) {
    const QString notDone = result.describeFailure(command.program);
    logTech(QStringLiteral("TPowerControl::applyAction: ") + notDone);
    return notDone;
  }
  return QString();
}
