#include "screen/screen_module.h"

#include "screen/screen_channel.h"

namespace screen {

void registerServices() { registerScreenChannel(); }

}  // namespace screen
