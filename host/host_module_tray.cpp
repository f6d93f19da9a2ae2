// The host module's side of its tray processes. This build starts no tray yet: the watchdog, the console-user
// changes and the tray's messages are received and logged, nothing more.
#include "host/host_module.h"

#include "foundation/simple_log.h"

void THostModule::startTrayModuleAgent() {}

void THostModule::trayWatchdogHandler() {}

void THostModule::sessionChangedHandlerMacOS(QString sessionId) {
  TSimpleLogTech::log("THostModule::sessionChangedHandlerMacOS: console session " + sessionId.toStdString());
}

void THostModule::processXmlMsgTray(TIpcChannel& aChannel, int aMsgCode, QByteArray& aMsgData) {}
