#include "host/objc_utils.h"

void TObjCUtils::hideTaskbarIconMac() {}
