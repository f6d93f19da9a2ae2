// The service commands of TCommandLineProcessor: install, remove, start and stop the daemon and agent jobs
// through the launchd operations the OS integration hands in.
#include <QDebug>
#include <QThread>

#include "foundation/global_const.h"
#include "host/command_line_processor.h"
#include "host/service_hook.h"

// The pause between install and start steps, 1000 ms unless changed; zero or less skips the pause.
std::atomic<int> TCommandLineProcessor::fServiceStepPauseMs{1000};

namespace {

// Filled by setServiceManager; each command takes a copy of the operations when it begins.
TServiceHook<TServiceManagerEntry> gServiceManager;

const QString kUnavailable = QStringLiteral("service control is not available in this build");

void info(const char* text) { qInfo().noquote() << text; }
void warn(const char* text, const QString& error) { qWarning().noquote() << text << error; }

void pauseBetweenSteps() {
  const int ms = TCommandLineProcessor::fServiceStepPauseMs.load();
  if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

// Calls an operation the integration may not have handed in; a missing one is a failure with a clear text.
template <typename F, typename... Args>
bool call(const F& operation, QString* error, Args&&... args) {
  if (!operation) {
    if (error) *error = kUnavailable;
    return false;
  }
  // Callers also pass their error string to the operation itself, so `error` is written here only
  // when the operation is missing.
  return operation(std::forward<Args>(args)...);
}

}  // namespace

void TCommandLineProcessor::setServiceManager(TServiceManagerEntry entry) { gServiceManager.set(std::move(entry)); }

int TCommandLineProcessor::installMacOSHost(QString executable) {
  const TServiceManagerEntry manager = gServiceManager.get();
  const QString& base = GlobalConst::BundleId;
  QString error;
  info("Installing macOS Host Daemon...");
  // A failed install stops the sequence with exit code 1 before anything is started.
  if (!call(manager.installLaunchDaemon, &error, base, executable, QStringList{QStringLiteral("-daemon")}, &error)) {
    warn("Failed to install macOS Daemon:", error);
    return 1;
  }
  info("macOS Daemon installed successfully.");
  // The autostart result is ignored, and with no error pointer a missing operation fails silently.
  call(manager.setLaunchDaemonAutostart, nullptr, base, true, nullptr);
  pauseBetweenSteps();
  info("Starting macOS Daemon...");
  if (!call(manager.startLaunchDaemon, &error, base, &error)) {
    warn("Failed to start macOS Daemon:", error);
    return 1;
  }
  info("macOS Daemon started successfully.");
  pauseBetweenSteps();
  info("Installing macOS Agent...");
  if (!call(manager.installLaunchAgent, &error, base, executable, QStringList{QStringLiteral("-session_agent")},
            &error)) {
    warn("Failed to install macOS Agent:", error);
    return 1;
  }
  info("macOS Agent installed successfully.");
  pauseBetweenSteps();
  info("Starting macOS Agent...");
  // An agent failure returns 1 but leaves the daemon installed and running.
  if (!call(manager.startLaunchAgent, &error, base, &error, true)) {
    warn("Failed to start macOS Agent:", error);
    return 1;
  }
  info("macOS Agent started successfully.");
  return 0;
}

int TCommandLineProcessor::uninstallMacOSHost() {
  const TServiceManagerEntry manager = gServiceManager.get();
  const QString& base = GlobalConst::BundleId;
  QString error;
  // The stops' own failures do not count: the removal that follows decides.
  call(manager.stopLaunchAgent, nullptr, base, nullptr, true);
  // The agent is removed before the daemon; if the agent's removal fails, the function returns 1
  // and the daemon stays installed and running.
  if (!call(manager.uninstallLaunchAgent, &error, base, &error, false)) {
    warn("Failed to uninstall macOS Agent:", error);
    return 1;
  }
  info("macOS Agent uninstalled successfully.");
  call(manager.stopLaunchDaemon, nullptr, base, nullptr);
  if (!call(manager.uninstallLaunchDaemon, &error, base, &error, false)) {
    warn("Failed to uninstall macOS Daemon:", error);
    return 1;
  }
  info("macOS Daemon uninstalled successfully.");
  return 0;
}

int TCommandLineProcessor::startMacOSHost() {
  const TServiceManagerEntry manager = gServiceManager.get();
  const QString& base = GlobalConst::BundleId;
  QString error;
  // Both jobs are tried even when the first one fails, and the exit code is 0 only when both
  // succeed.
  const bool agent = call(manager.startLaunchAgent, &error, base, &error, true);
  if (agent)
    info("macOS Agent started successfully.");
  else
    warn("Failed to start macOS Agent:", error);
  // Cleared so that a daemon failure does not report the agent's text.
  error.clear();
  const bool daemon = call(manager.startLaunchDaemon, &error, base, &error);
  if (daemon)
    info("Host daemon started successfully.");
  else
    warn("Failed to start Host daemon:", error);
  return agent && daemon ? 0 : 1;
}

int TCommandLineProcessor::stopMacOSHost() {
  const TServiceManagerEntry manager = gServiceManager.get();
  const QString& base = GlobalConst::BundleId;
  QString error;
  // As in startMacOSHost, both stops are attempted and a failure of either gives exit code 1.
  const bool agent = call(manager.stopLaunchAgent, &error, base, &error, true);
  if (agent)
    info("macOS Agent stopped successfully.");
  else
    warn("Failed to stop macOS Agent:", error);
  error.clear();
  const bool daemon = call(manager.stopLaunchDaemon, &error, base, &error);
  if (daemon)
    info("Host daemon stopped successfully.");
  else
    warn("Failed to stop Host daemon:", error);
  return agent && daemon ? 0 : 1;
}
