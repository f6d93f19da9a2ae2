#include "host/power_control.h"

#include <QString>

#include <mutex>
#include <utility>

#include "foundation/simple_log.h"

namespace {

std::mutex gMutex;
TPowerControl::TAction gPerformer;
TPowerControl::TAction gApplier;

TPowerControl::TAction current(const TPowerControl::TAction& slot) {
  std::lock_guard<std::mutex> lock(gMutex);
  return slot;
}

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
  if (TAction performer = current(gPerformer)) {
    performer(action, param);
    return;
  }
  record("TPowerControl::perform", action, param);
}

void TPowerControl::applyAction(int action, int param) {
  if (TAction applier = current(gApplier)) {
    applier(action, param);
    return;
  }
  record("TPowerControl::applyAction", action, param);
}

void TPowerControl::setPerformer(TAction performer) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPerformer = std::move(performer);
}

void TPowerControl::setApplier(TAction applier) {
  std::lock_guard<std::mutex> lock(gMutex);
  gApplier = std::move(applier);
}
