#include "host/host_work_module.h"

#include "foundation/simple_log.h"

THostWorkModule::THostWorkModule(QObject* parent) : QObject(parent) {}

THostWorkModule::~THostWorkModule() = default;

void THostWorkModule::init() {
  TSimpleLogTech::log("THostWorkModule::init: the work services are not available in this build");
}
