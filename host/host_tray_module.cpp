#include "host/host_tray_module.h"

#include "foundation/simple_log.h"

THostTrayModule::THostTrayModule(QObject* parent) : QObject(parent) {}

THostTrayModule::~THostTrayModule() = default;

void THostTrayModule::init(bool agent) {
  TSimpleLogTech::log("THostTrayModule::init: the notification panel is not available in this build");
}
