#include "screen/screen_module.h"

namespace screen {

void registerServices() {}

}  // namespace screen
