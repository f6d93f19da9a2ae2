#include "host/power_control.h"

#include "host/service_hook.h"

#include <QString>

#include <mutex>
#include <utility>

#include "foundation/simple_log.h"

namespace {

TServiceHook<TPowerControl::TAction> gPerformer;
TServiceHook<TPowerControl::TAction> gApplier;

void record(const char* where, int action, int param) {
  TSimpleLogTech::log(QStringLiteral("%1: power actions are not available in this build; action %2, param %3 "
                                     "recorded, not performed")
                          .arg(QString::fromLatin1(where))
                          .arg(action)
                          .arg(param)
                          .toStdString());
}

}  // namespace

void TPowerControl::perform(int action, int param) {
  if (TAction performer = gPerformer.get()) {
    performer(action, param);
    return;
  }
  record("TPowerControl::perform", action, param);
}

void TPowerControl::applyAction(int action, int param) {
  if (TAction applier = gApplier.get()) {
    applier(action, param);
    return;
  }
  record("TPowerControl::applyAction", action, param);
}

void TPowerControl::setPerformer(TAction performer) {
  gPerformer.set(std::move(performer));
}

void TPowerControl::setApplier(TAction applier) {
  gApplier.set(std::move(applier));
}
