/*
 * Gives the host this platform's power actions and the launchd service operations its command-line
 * service commands use. serviceManagerEntry fills a TServiceManagerEntry with lambdas, each
 * forwarding one operation unchanged to TMacOSServiceManager. registerServices installs the
 * performer, the applier and that entry.
 */
#include "macos/macos_module.h"

#include "host/command_line_processor.h"
#include "host/power_control.h"
#include "macos/power_actions.h"
#include "macos/service_manager.h"

namespace macos {

namespace {

TServiceManagerEntry serviceManagerEntry() {
  using M = TMacOSServiceManager;
  TServiceManagerEntry entry;
  entry.installLaunchDaemon = [](const QString& bundleId, const QString& executable, const QStringList& arguments,
                                 QString* error) {
    return M::installLaunchDaemon(bundleId, executable, arguments, error);
  };
  entry.installLaunchAgent = [](const QString& bundleId, const QString& executable, const QStringList& arguments,
                                QString* error) {
    return M::installLaunchAgent(bundleId, executable, arguments, error);
  };
  entry.setLaunchDaemonAutostart = [](const QString& bundleId, bool enable, QString* error) {
    return M::setLaunchDaemonAutostart(bundleId, enable, error);
  };
  entry.startLaunchDaemon = [](const QString& bundleId, QString* error) {
    return M::startLaunchDaemon(bundleId, error);
  };
  entry.stopLaunchDaemon = [](const QString& bundleId, QString* error) { return M::stopLaunchDaemon(bundleId, error); };
  entry.startLaunchAgent = [](const QString& bundleId, QString* error, bool start) {
    return M::startLaunchAgent(bundleId, error, start);
  };
  entry.stopLaunchAgent = [](const QString& bundleId, QString* error, bool allUsers) {
    return M::stopLaunchAgent(bundleId, error, allUsers);
  };
  entry.uninstallLaunchAgent = [](const QString& bundleId, QString* error, bool removeOldLogs) {
    // The entry's uninstall operation has no argument for this slot, so an empty QString is passed
    // for it. The same holds for the daemon uninstall below.
    return M::uninstallLaunchAgent(bundleId, error, QString(), removeOldLogs);
  };
  entry.uninstallLaunchDaemon = [](const QString& bundleId, QString* error, bool removeOldLogs) {
    return M::uninstallLaunchDaemon(bundleId, error, QString(), removeOldLogs);
  };
  return entry;
}

}  // namespace

void registerServices() {
  // Two hooks: the performer may route an action to a console-session work process, while the
  // applier always acts in the calling process.
  TPowerControl::setPerformer(&TPowerActions::perform);
  TPowerControl::setApplier(&TPowerActions::applyAction);
  // The entry is built fresh here and handed over by value.
  TCommandLineProcessor::setServiceManager(serviceManagerEntry());
}

}  // namespace macos
