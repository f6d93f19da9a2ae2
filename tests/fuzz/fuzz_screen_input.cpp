// What a viewer reaches in the work process's input thread: blocks of input-event records, played through the
// configuration events and the injecting thread's state (against an injector that posts nothing), and the
// clipboard documents of its clipboard messages. The first byte's bit 0 chooses the clipboard document.
#include <cstdlib>

#include "host/clipboard_data.h"
#include "host/input_event.h"
#include "host/screen_services.h"
#include "screen/screen_event_mac.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

namespace {

class TSilentInjector : public platform::TInputInjector {
 public:
  void postMouseEvent(TMouseEvent, QPoint, int, int, quint64) override {}
  void postKeyEvent(int, bool, quint64) override {}
  void postUnicodeKey(char16_t, bool) override {}
  void postScrollLines(int lines) override {
    if (qAbs(lines) > TScreenEventMac::kMaxWheelLinesPerEvent) abort();
  }
  bool isButtonDown(int) override { return false; }
  QPoint pointerPosition() override { return QPoint(); }
  QRect mainDisplayBounds() override { return QRect(0, 0, 1920, 1080); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray in(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  if (data[0] & 1) {
    TClipboardDataXml content;
    content.unSerialize(in);
    QByteArray again;
    content.serialize(again);
    TClipboardDataItemXml item;
    item.unSerialize(in);
    return 0;
  }
  TVersion viewer;
  TScreenCapture capture;
  TMsgManager<TMyMessage> dataQueues;
  TMsgManager<TMyMessage> messageQueues;
  TScreenEventMac event(viewer, capture, dataQueues, messageQueues, std::make_unique<TSilentInjector>());
  event.fVpxAllowed = true;
  event.processEvents(in);
  event.releaseAll();
  if (!event.fHeldKeys.empty() || !event.fHeldButtons.empty()) abort();
  return 0;
}
