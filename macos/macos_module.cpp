#include "macos/macos_module.h"

#include "host/power_control.h"
#include "macos/power_actions.h"

namespace macos {

void registerServices() {
  TPowerControl::setPerformer(&TPowerActions::perform);
  TPowerControl::setApplier(&TPowerActions::applyAction);
}

}  // namespace macos
