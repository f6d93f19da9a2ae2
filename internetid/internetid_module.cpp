#include "internetid/internetid_module.h"

namespace internetid {

void registerServices() {}

}  // namespace internetid
