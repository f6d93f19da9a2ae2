/*
 * Registers the screen channel and installs factories that create a Linux screen capture and a
 * TScreenEventMac, the latter with a new platform input injector, each time the host asks for
 * capture or input.
 */
#include "screen/screen_module.h"

#include "host/screen_services.h"
#include "platform/input_injector.h"
#include "screen/screen_capture_linux.h"
#include "screen/screen_channel.h"
#include "screen/screen_event_mac.h"

namespace screen {

void registerServices() {
  registerScreenChannel();
  TScreenCapture::setFactory([]() -> TScreenCapture* { return new TScreenCaptureLinux(); });
  TScreenEvent::setFactory([](TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& dataQueues,
                              TMsgManager<TMyMessage>& messageQueues) -> TScreenEvent* {
    return new TScreenEventMac(viewer, capture, dataQueues, messageQueues, platform::createInputInjector());
  });
}

}  // namespace screen
