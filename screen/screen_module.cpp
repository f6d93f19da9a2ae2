#include "screen/screen_module.h"

#include "screen/screen_capture_linux.h"

namespace screen {

void registerServices() {
  TScreenCapture::setFactory([]() -> TScreenCapture* { return new TScreenCaptureLinux(); });
}

}  // namespace screen
