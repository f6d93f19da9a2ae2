/*
 * Routes each power action to the entry the platform integration installed, or only logs it when
 * none is installed. perform reads gPerformer and applyAction reads gApplier, so the two can be
 * installed separately. Without an entry, record writes one technical-log line and returns a
 * non-empty reason, which callers take to mean the action was not carried out.
 */
#include "host/power_control.h"

#include "host/service_hook.h"

#include <QString>

#include <mutex>
#include <utility>

#include "foundation/simple_log.h"

namespace {

TServiceHook<TPowerControl::TAction> gPerformer;
TServiceHook<TPowerControl::TAction> gApplier;

QString record(const char* where, int action, int param) {
  TSimpleLogTech::log(QStringLiteral("%1: power actions are not available in this build; action %2, param %3 "
                                     "recorded, not performed")
                          .arg(QString::fromLatin1(where))
                          .arg(action)
                          .arg(param)
                          .toStdString());
  return QStringLiteral("power actions are not available in this build");
}

}  // namespace

QString TPowerControl::perform(int action, int param) {
  // An empty TAction tests false, so a hook never set, or cleared with an empty function, falls
  // through to record.
  if (TAction performer = gPerformer.get()) return performer(action, param);
  return record("TPowerControl::perform", action, param);
}

QString TPowerControl::applyAction(int action, int param) {
  if (TAction applier = gApplier.get()) return applier(action, param);
  return record("TPowerControl::applyAction", action, param);
}

void TPowerControl::setPerformer(TAction performer) {
  gPerformer.set(std::move(performer));
}

void TPowerControl::setApplier(TAction applier) {
  gApplier.set(std::move(applier));
}
