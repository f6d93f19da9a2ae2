#pragma once
// What the X server itself made of the keys it was given, in the order it took them: the RECORD extension
// reports every client's keyboard-map changes and the device key events as the server handles them, and the
// recorder replays them on a copy of the map. So a character reads as the map the server had when it took the
// key, however late any client would have read it.
#include <QList>
#include <QSet>
#include <QString>
#include <QVector>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

class TX11KeyRecorder {
 public:
  explicit TX11KeyRecorder(const QString& display)
      : fControl(XOpenDisplay(display.toLatin1().constData())), fData(XOpenDisplay(display.toLatin1().constData())) {
    int major = 0, minor = 0;
    if (!fControl || !fData || !XRecordQueryVersion(fControl, &major, &minor)) return;
    int minKeycode = 0, maxKeycode = 0;
    XDisplayKeycodes(fControl, &minKeycode, &maxKeycode);
    int perKeycode = 0;
    KeySym* map = XGetKeyboardMapping(fControl, KeyCode(minKeycode), maxKeycode - minKeycode + 1, &perKeycode);
    if (!map) return;
    fMinKeycode = minKeycode;
    fPerKeycode = perKeycode;
    fMap.resize(qsizetype(maxKeycode - minKeycode + 1) * perKeycode);
    for (qsizetype i = 0; i < fMap.size(); ++i) fMap[i] = map[i];
    XFree(map);
    XRecordRange* range = XRecordAllocRange();
    range->core_requests.first = X_ChangeKeyboardMapping;
    range->core_requests.last = X_ChangeKeyboardMapping;
    range->device_events.first = KeyPress;
    range->device_events.last = KeyRelease;
    XRecordClientSpec clients = XRecordAllClients;
    fContext = XRecordCreateContext(fControl, 0, &clients, 1, &range, 1);
    XFree(range);
    XSync(fControl, False);
    if (!fContext) return;
    fThread = std::thread([this] { XRecordEnableContext(fData, fContext, &TX11KeyRecorder::intercepted,
                                                        reinterpret_cast<XPointer>(this)); });
    // Nothing typed before the server starts recording counts: the recorder is ready once it has.
    std::unique_lock<std::mutex> lock(fMutex);
    fOk = fStartedChanged.wait_for(lock, std::chrono::milliseconds(kStartWaitMs), [this] { return fStarted; });
  }

  ~TX11KeyRecorder() {
    if (fThread.joinable()) {
      XRecordDisableContext(fControl, fContext);
      XSync(fControl, False);
      fThread.join();
    }
    if (fContext) XRecordFreeContext(fControl, fContext);
    if (fData) XCloseDisplay(fData);
    if (fControl) XCloseDisplay(fControl);
  }

  bool ok() const { return fOk; }

  // Keycodes with no keysym when the recorder started.
  int emptyKeycodes() const {
    int count = 0;
    for (qsizetype at = 0; at + fPerKeycode <= fMap.size(); at += fPerKeycode) {
      bool empty = true;
      for (int level = 0; level < fPerKeycode; ++level) empty = empty && fMap[at + level] == NoSymbol;
      count += empty ? 1 : 0;
    }
    return count;
  }

  // The characters typed so far: each key press read with the map and the Shift state of that moment. From
  // the thread that made the recorder.
  QString text() {
    nudge();
    std::lock_guard<std::mutex> lock(fMutex);
    return fText;
  }

  // The server's time of each character's press (milliseconds of the machine's monotonic clock, as the X
  // server stamps events, in 32 bits), one per UTF-16 unit of text().
  std::vector<quint32> pressTimesMs() {
    nudge();
    std::lock_guard<std::mutex> lock(fMutex);
    return fPressTimesMs;
  }

 private:
  // The server hands what it recorded on when it next writes to any client: a round trip of our own makes it.
  void nudge() {
    if (fOk) XSync(fControl, False);
  }

  // A loaded machine may take a while to start the recording; a bound for a stuck server.
  static constexpr int kStartWaitMs = 60000;

  static void intercepted(XPointer self, XRecordInterceptData* data) {
    auto* recorder = reinterpret_cast<TX11KeyRecorder*>(self);
    if (data->category == XRecordStartOfData) {
      std::lock_guard<std::mutex> lock(recorder->fMutex);
      recorder->fStarted = true;
      recorder->fStartedChanged.notify_all();
    }
    if (data->category == XRecordFromServer || data->category == XRecordFromClient)
      recorder->take(data->category == XRecordFromClient, data->data, data->data_len * 4);
    XRecordFreeData(data);
  }

  void take(bool request, const unsigned char* bytes, unsigned long size) {
    std::lock_guard<std::mutex> lock(fMutex);
    if (request) {
      if (size < sizeof(xChangeKeyboardMappingReq) || bytes[0] != X_ChangeKeyboardMapping) return;
      const auto* change = reinterpret_cast<const xChangeKeyboardMappingReq*>(bytes);
      const auto* keysyms = reinterpret_cast<const CARD32*>(bytes + sizeof(xChangeKeyboardMappingReq));
      const unsigned count = change->keyCodes * change->keySymsPerKeyCode;
      if (sizeof(xChangeKeyboardMappingReq) + count * 4 > size) return;
      for (unsigned k = 0; k < change->keyCodes; ++k) {
        for (int level = 0; level < fPerKeycode; ++level) {
          const qsizetype at = qsizetype(change->firstKeyCode + k - fMinKeycode) * fPerKeycode + level;
          if (at < 0 || at >= fMap.size()) continue;
          fMap[at] = level < change->keySymsPerKeyCode ? keysyms[k * change->keySymsPerKeyCode + level] : NoSymbol;
        }
      }
      return;
    }
    if (size < sizeof(xEvent)) return;
    const auto* event = reinterpret_cast<const xEvent*>(bytes);
    const int type = event->u.u.type & 0x7f;
    const int keycode = event->u.u.detail;
    const qsizetype at = qsizetype(keycode - fMinKeycode) * fPerKeycode;
    if (at < 0 || at + fPerKeycode > fMap.size() || fPerKeycode < 2) return;
    if (fMap[at] == XK_Shift_L || fMap[at] == XK_Shift_R) {
      if (type == KeyPress) fShiftsDown.insert(keycode);
      if (type == KeyRelease) fShiftsDown.remove(keycode);
      return;
    }
    if (type != KeyPress) return;
    KeySym keysym = fMap[at + (fShiftsDown.isEmpty() ? 0 : 1)];
    if (keysym == NoSymbol) keysym = fMap[at];
    // Latin-1 keysyms are their code points; the Unicode ones are the code point plus 0x01000000.
    char32_t codePoint = 0;
    if (keysym >= 0x20 && keysym < 0x100) codePoint = char32_t(keysym);
    if (keysym >= 0x01000100 && keysym <= 0x0110FFFF) codePoint = char32_t(keysym - 0x01000000);
    if (!codePoint) return;
    const QString typed = QString::fromUcs4(&codePoint, 1);
    fText += typed;
    fPressTimesMs.insert(fPressTimesMs.end(), size_t(typed.size()), quint32(event->u.keyButtonPointer.time));
  }

  Display* fControl;
  Display* fData;
  XRecordContext fContext = 0;
  bool fOk = false;
  std::thread fThread;
  std::mutex fMutex;  // guards the members below, written on the recording thread
  std::condition_variable fStartedChanged;
  bool fStarted = false;
  QVector<KeySym> fMap;
  int fMinKeycode = 0;
  int fPerKeycode = 0;
  QSet<int> fShiftsDown;
  QString fText;
  std::vector<quint32> fPressTimesMs;
};

}  // namespace testsupport
