#pragma once
// A plain Xlib program that reads what it is typed, as an application does: a focused window, XNextEvent on its
// own thread, each key press turned into a keysym by XLookupString with the client's own copy of the keyboard map,
// refreshed only when the client handles a MappingNotify. It may be told to lag: it then reads nothing for that
// long, so a key is read with the map the client fetches when it finally handles it, as a busy application's is.
// Button presses (the wheel's clicks among them) are kept too, and each key press's keycode and modifier state.
#include <QString>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

// A running application has its copy of the keyboard map before anything is typed, and follows the changes from
// then on: the first lookup fetches it. Fetched at the first key instead, while the host gives spare keycodes their
// characters, the copy can miss a change made between the fetch and Xlib's asking to hear of changes.
inline void fetchKeyboardMap(Display* display, Window window) {
  XKeyEvent probe{};
  probe.type = KeyPress;
  probe.display = display;
  probe.window = window;
  probe.keycode = XKeysymToKeycode(display, XK_a);
  char buffer[8];
  KeySym keysym = 0;
  XLookupString(&probe, buffer, sizeof buffer, &keysym, nullptr);
  XSync(display, False);
}

class TX11KeyReader {
 public:
  // `lagMs`: how long after it is made the reader reads nothing.
  explicit TX11KeyReader(const QString& display, int lagMs = 0)
      : fDisplay(XOpenDisplay(display.toLatin1().constData())) {
    if (!fDisplay) return;
    fWindow = XCreateSimpleWindow(fDisplay, DefaultRootWindow(fDisplay), 0, 0, 400, 300, 0, 0, 0xffffff);
    XSelectInput(fDisplay, fWindow, KeyPressMask | KeyReleaseMask | ButtonPressMask);
    XMapRaised(fDisplay, fWindow);
    XSync(fDisplay, False);
    XSetInputFocus(fDisplay, fWindow, RevertToParent, CurrentTime);
    fetchKeyboardMap(fDisplay, fWindow);
    const auto readFrom = std::chrono::steady_clock::now() + std::chrono::milliseconds(lagMs);
    fThread = std::thread([this, readFrom] { run(readFrom); });
  }

  ~TX11KeyReader() {
    fStop = true;
    if (fThread.joinable()) fThread.join();
    if (fDisplay) XCloseDisplay(fDisplay);
  }

  bool ok() const { return fDisplay != nullptr; }

  // The characters read so far, one per key press that gives one (a keypad digit gives its digit).
  QString text() {
    std::lock_guard<std::mutex> lock(fMutex);
    return fText;
  }
  // The keysym of every key press, in order.
  std::vector<KeySym> keysyms() {
    std::lock_guard<std::mutex> lock(fMutex);
    return fKeysyms;
  }
  // The server's stamp of each character's press (its monotonic clock in milliseconds, 32 bits), one per UTF-16
  // unit of text().
  std::vector<quint32> pressTimesMs() {
    std::lock_guard<std::mutex> lock(fMutex);
    return fPressTimesMs;
  }
  // Each key press as the server sent it: its keycode and the modifiers in effect (ControlMask...).
  struct TPress {
    KeySym keysym = 0;
    unsigned keycode = 0;
    unsigned state = 0;
  };
  std::vector<TPress> presses() {
    std::lock_guard<std::mutex> lock(fMutex);
    return fPresses;
  }
  // The keysym of every key release, in order.
  std::vector<KeySym> releases() {
    std::lock_guard<std::mutex> lock(fMutex);
    return fReleases;
  }
  // The buttons pressed, in order (4 and 5 are the wheel up and down).
  std::vector<unsigned> buttons() {
    std::lock_guard<std::mutex> lock(fMutex);
    return fButtons;
  }
  // Forgets what was read.
  void clear() {
    std::lock_guard<std::mutex> lock(fMutex);
    fText.clear();
    fKeysyms.clear();
    fPressTimesMs.clear();
    fPresses.clear();
    fReleases.clear();
    fButtons.clear();
  }

  // What a key press types: the keysym's character where it has one, else what XLookupString wrote.
  static QString characterOf(KeySym keysym, const char* bytes, int size) {
    char32_t codePoint = 0;
    if (keysym >= 0x20 && keysym < 0x100) codePoint = char32_t(keysym);
    if (keysym >= 0x01000100 && keysym <= 0x0110FFFF) codePoint = char32_t(keysym - 0x01000000);
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) codePoint = U'0' + char32_t(keysym - XK_KP_0);
    if (keysym == XK_KP_Decimal) codePoint = U'.';
    if (codePoint) return QString::fromUcs4(&codePoint, 1);
    return QString::fromLatin1(bytes, size);
  }

 private:
  // How often the reading thread looks whether it is to stop while nothing comes.
  static constexpr int kPollMs = 20;

  void run(std::chrono::steady_clock::time_point readFrom) {
    for (auto now = std::chrono::steady_clock::now(); !fStop && now < readFrom; now = std::chrono::steady_clock::now())
      std::this_thread::sleep_until(std::min(readFrom, now + std::chrono::milliseconds(kPollMs)));
    pollfd connection{ConnectionNumber(fDisplay), POLLIN, 0};
    while (!fStop) {
      if (XPending(fDisplay) == 0) {
        poll(&connection, 1, kPollMs);
        continue;
      }
      XEvent event;
      XNextEvent(fDisplay, &event);
      if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
      } else if (event.type == KeyPress) {
        char bytes[16];
        KeySym keysym = 0;
        const int size = XLookupString(&event.xkey, bytes, sizeof bytes, &keysym, nullptr);
        const QString typed = characterOf(keysym, bytes, size);
        std::lock_guard<std::mutex> lock(fMutex);
        fKeysyms.push_back(keysym);
        fText += typed;
        fPressTimesMs.insert(fPressTimesMs.end(), size_t(typed.size()), quint32(event.xkey.time));
        fPresses.push_back(TPress{keysym, event.xkey.keycode, event.xkey.state});
      } else if (event.type == KeyRelease) {
        char bytes[16];
        KeySym keysym = 0;
        XLookupString(&event.xkey, bytes, sizeof bytes, &keysym, nullptr);
        std::lock_guard<std::mutex> lock(fMutex);
        fReleases.push_back(keysym);
      } else if (event.type == ButtonPress) {
        std::lock_guard<std::mutex> lock(fMutex);
        fButtons.push_back(event.xbutton.button);
      }
    }
  }

  Display* fDisplay;
  Window fWindow = 0;
  std::atomic<bool> fStop{false};
  std::thread fThread;
  std::mutex fMutex;  // guards the members below, written on the reading thread
  QString fText;
  std::vector<KeySym> fKeysyms;
  std::vector<quint32> fPressTimesMs;
  std::vector<TPress> fPresses;
  std::vector<KeySym> fReleases;
  std::vector<unsigned> fButtons;
};

// How many keycodes have no keysym on the server now: the spare keycodes free for characters the map lacks.
inline int emptyKeycodesOf(Display* display) {
  int minKeycode = 0, maxKeycode = 0;
  XDisplayKeycodes(display, &minKeycode, &maxKeycode);
  int perKeycode = 0;
  KeySym* map = XGetKeyboardMapping(display, KeyCode(minKeycode), maxKeycode - minKeycode + 1, &perKeycode);
  if (!map) return 0;
  int count = 0;
  for (int keycode = 0; keycode <= maxKeycode - minKeycode; ++keycode) {
    bool empty = true;
    for (int level = 0; level < perKeycode; ++level) empty = empty && map[keycode * perKeycode + level] == NoSymbol;
    count += empty ? 1 : 0;
  }
  XFree(map);
  return count;
}

}  // namespace testsupport
