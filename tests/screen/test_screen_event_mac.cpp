// The injecting input thread against a recording injector: positions, button flags, click series, keys and
// modifiers, characters, the wheel, and what is released when the session ends.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include <climits>
#include <memory>
#include <vector>

#include "host/input_event.h"
#include "platform/x11_input_injector.h"
#include "screen/screen_event_mac.h"
#include "tests/common/test_support.h"
#include "tests/screen/fake_capture.h"
#include "tests/screen/recording_injector.h"

using base::TMyInputEvent;
using screentest::TFakeCapture;
using screentest::TRecordingInjector;

namespace {

// Mouse records carry their button and move flags in the value field.
TMyInputEvent mouse(int x, int y, int flags) { return TMyInputEvent{TMyInputEvent::Mouse, 0, x, y, flags}; }
TMyInputEvent key(int vk, bool down) {
  // A key-down record has value 0; a key-up has the KeyUp flag.
  return TMyInputEvent{TMyInputEvent::Key, vk, 0, 0, down ? 0 : TMyInputEvent::KeyUp};
}
TMyInputEvent character(int unit, bool down, int type = TMyInputEvent::CharKey) {
  // KeyIsCharacter makes the record a character; `type` lets a Key record carry that flag as well.
  return TMyInputEvent{type, unit, 0, 0, TMyInputEvent::KeyIsCharacter | (down ? 0 : TMyInputEvent::KeyUp)};
}
// The wheel delta rides in the value field.
TMyInputEvent wheel(int delta) { return TMyInputEvent{TMyInputEvent::Wheel, 0, 0, 0, delta}; }

class ScreenEventMac : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }

  // A fresh thread object (not started) over a capture of 1920 x 1080 at the origin.
  void reset() {
    // The old thread object goes first, then a fresh shared state that the new recording injector
    // writes and the test reads.
    fEvent.reset();
    fState = std::make_shared<TRecordingInjector::TState>();
    fCapture.fRect = QRect(0, 0, 1920, 1080);
    fEvent = std::make_unique<TScreenEventMac>(fViewer, fCapture, fData, fMessages,
                                               std::make_unique<TRecordingInjector>(fState));
    // The thread reads time from fClock, so the test sets intervals exactly; double clicks count
    // within 500 ms.
    fEvent->fNow = [this] { return fClock; };
    fEvent->fDoubleClickMs = 500;
  }

  void send(std::vector<TMyInputEvent> events) {
    // processInput is called directly on the test thread, bypassing the event loop and its
    // semaphore.
    for (TMyInputEvent& event : events) fEvent->processInput(event);
  }

  QStringList takeCalls() {
    // Taken under the state's lock because in the running-thread tests the injector writes from
    // another thread; clearing lets each check see only new calls.
    std::lock_guard<std::mutex> guard(fState->lock);
    QStringList calls = fState->calls;
    fState->calls.clear();
    return calls;
  }

  int callCount() {
    std::lock_guard<std::mutex> guard(fState->lock);
    return int(fState->calls.size());
  }

  TVersion fViewer;
  TFakeCapture fCapture;
  TMsgManager<TMyMessage> fData;
  TMsgManager<TMyMessage> fMessages;
  std::shared_ptr<TRecordingInjector::TState> fState;
  std::unique_ptr<TScreenEventMac> fEvent;
  qint64 fClock = 1'000'000;
};

TEST_F(ScreenEventMac, PositionsSpanTheTargetRectangleAndAreClamped) {
  struct Case {
    const char* name;
    QRect captureRect;  // null: the injector's main display (1920 x 1080)
    int x, y;
    QString expected;
  };
  // Positions are clamped to the rectangle and offset by its origin: 65535 on a rectangle at 1920
  // of width 800 gives 1920 + 799 = 2719.
  const Case cases[] = {
      {"top left", QRect(0, 0, 1920, 1080), 0, 0, "0,0"},
      {"bottom right", QRect(0, 0, 1920, 1080), 65535, 65535, "1919,1079"},
      {"beyond the range", QRect(0, 0, 1920, 1080), 70000, -5, "1919,0"},
      {"extreme values", QRect(0, 0, 1920, 1080), INT_MAX, INT_MIN, "1919,0"},
      {"middle rounds half away from zero", QRect(0, 0, 1920, 1080), 32768, 32768, "960,540"},
      {"a display right of the first", QRect(1920, 100, 800, 600), 65535, 0, "2719,100"},
      {"no capture rectangle: the main display", QRect(), 65535, 65535, "1919,1079"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fCapture.fRect = c.captureRect;
    send({mouse(c.x, c.y, TMyInputEvent::MouseMove)});
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("mouse Moved %1 b0 c1 f0").arg(c.expected)});
  }
}

TEST_F(ScreenEventMac, ButtonFlagsLaterOverridingEarlier) {
  struct Case {
    const char* name;
    int flags;
    std::vector<int> desktopButtonsDown;  // what the desktop reports held
    QStringList expected;
    std::set<int> held;
  };
  // Later flags override earlier ones in the same record: 0x06 posts only the left up, and 0x28
  // posts the right down while holding both buttons.
  const Case cases[] = {
      {"no flag posts nothing", 0, {}, {}, {}},
      {"unknown bits only", 0x80 | 0x100, {}, {}, {}},
      {"move", 0x01, {}, {"mouse Moved 0,0 b0 c1 f0"}, {}},
      {"move with left down drags", 0x01, {0}, {"mouse LeftDragged 0,0 b0 c1 f0"}, {}},
      {"move with right down drags", 0x01, {0, 1}, {"mouse RightDragged 0,0 b1 c1 f0"}, {}},
      {"move with middle down drags", 0x01, {1, 2}, {"mouse OtherDragged 0,0 b2 c1 f0"}, {}},
      {"left down", 0x02, {}, {"mouse LeftDown 0,0 b0 c1 f0"}, {0}},
      {"move and left down", 0x03, {}, {"mouse LeftDown 0,0 b0 c1 f0"}, {0}},
      {"left down and up: only the up", 0x06, {}, {"mouse LeftUp 0,0 b0 c1 f0"}, {}},
      {"right down", 0x08, {}, {"mouse RightDown 0,0 b1 c1 f0"}, {1}},
      {"middle down", 0x20, {}, {"mouse OtherDown 0,0 b2 c1 f0"}, {2}},
      {"middle and right down: right wins", 0x28, {}, {"mouse RightDown 0,0 b1 c1 f0"}, {1, 2}},
      {"right up after middle up", 0x50, {}, {"mouse RightUp 0,0 b1 c1 f0"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // The drag kind follows the highest button the desktop reports held: {0, 1} drags right and
    // {1, 2} drags other.
    for (int b : c.desktopButtonsDown) fState->buttonsDown[b] = true;
    send({mouse(0, 0, c.flags)});
    EXPECT_EQ(takeCalls(), c.expected);
    EXPECT_EQ(std::set<int>(fEvent->fHeldButtons.begin(), fEvent->fHeldButtons.end()), c.held);
  }
}

TEST_F(ScreenEventMac, ClickSeries) {
  struct Press {
    qint64 afterMs;
    int x, y;  // in capture pixels
    int flags;
    int expectedClick;
  };
  struct Case {
    const char* name;
    std::vector<Press> presses;
  };
  // Every press is followed by its release in the same place, which never changes the count.
  const Case cases[] = {
      {"two lefts 200 ms apart", {{0, 10, 10, 0x02, 1}, {200, 10, 10, 0x02, 2}}},
      {"three in a series", {{0, 10, 10, 0x02, 1}, {100, 10, 10, 0x02, 2}, {100, 10, 10, 0x02, 3}}},
      {"one right and one down still counts", {{0, 10, 10, 0x02, 1}, {200, 11, 11, 0x02, 2}}},
      {"two away starts again", {{0, 10, 10, 0x02, 1}, {200, 12, 10, 0x02, 1}}},
      {"right after left starts again", {{0, 10, 10, 0x02, 1}, {200, 10, 10, 0x08, 1}}},
      {"at the interval still counts", {{0, 10, 10, 0x02, 1}, {500, 10, 10, 0x02, 2}}},
      {"past the interval starts again", {{0, 10, 10, 0x02, 1}, {501, 10, 10, 0x02, 1}}},
      {"a series measures from its first click",
       {{0, 10, 10, 0x02, 1}, {100, 11, 10, 0x02, 2}, {100, 12, 10, 0x02, 1}, {100, 12, 11, 0x02, 2}}},
      {"middle presses count too", {{0, 5, 5, 0x20, 1}, {300, 5, 5, 0x20, 2}}},
  };
  // A capture of 65536 pixels makes a record's x and y the pixel itself.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    fCapture.fRect = QRect(0, 0, 65536, 65536);
    for (const Press& p : c.presses) {
      fClock += p.afterMs;
      send({mouse(p.x, p.y, p.flags)});
      const QStringList calls = takeCalls();
      // The " c%1 " field of the single call is read as the click count.
      ASSERT_EQ(calls.size(), 1);
      EXPECT_TRUE(calls[0].contains(QStringLiteral(" c%1 ").arg(p.expectedClick))) << calls[0].toStdString();
      // Maps each press flag to its release: left 0x02 to 0x04, right 0x08 to 0x10, middle 0x20 to
      // 0x40.
      const int up = p.flags == 0x02 ? 0x04 : p.flags == 0x08 ? 0x10 : 0x40;
      send({mouse(p.x, p.y, up)});
      takeCalls();
    }
  }
}

TEST_F(ScreenEventMac, ThePressOfAPressAndReleaseRecordCountsTheClick) {
  send({mouse(0, 0, 0x02)});
  fClock += 100;
  // The press half of the combined record is counted even though only the up is posted, so the up
  // carries c2.
  send({mouse(0, 0, 0x02 | 0x04)});
  EXPECT_EQ(takeCalls(), (QStringList{"mouse LeftDown 0,0 b0 c1 f0", "mouse LeftUp 0,0 b0 c2 f0"}));
}

TEST_F(ScreenEventMac, MouseEventsWakeTheCapture) {
  fCapture.fFrameSemaphore.acquire(fCapture.fFrameSemaphore.available());
  // A record with no flags posts nothing and gives no permit.
  send({mouse(0, 0, 0)});
  EXPECT_EQ(fCapture.fFrameSemaphore.available(), 0);
  // Two moves leave one permit, not two.
  send({mouse(0, 0, 0x01), mouse(1, 1, 0x01)});
  EXPECT_EQ(fCapture.fFrameSemaphore.available(), 1);
}

TEST_F(ScreenEventMac, KeysAndModifiers) {
  struct Case {
    const char* name;
    std::vector<TMyInputEvent> events;
    QStringList expected;
  };
  // While a modifier is held its flag rides on every key, its own down included; its own up
  // already carries the cleared flag.
  const Case cases[] = {
      {"control held while C: C with the command flag",
       {key(17, true), key(67, true), key(67, false), key(17, false)},
       {"key 55 down f100000", "key 8 down f100000", "key 8 up f100000", "key 55 up f0"}},
      {"left and right control", {key(162, true), key(163, true)}, {"key 55 down f100000", "key 54 down f100000"}},
      {"shift with A", {key(16, true), key(65, true)}, {"key 56 down f20000", "key 0 down f20000"}},
      {"right shift", {key(161, true), key(161, false)}, {"key 60 down f20000", "key 60 up f0"}},
      {"alt and right alt", {key(18, true), key(165, true)}, {"key 58 down f80000", "key 61 down f80000"}},
      {"Windows keys act as control", {key(91, true), key(92, true)}, {"key 59 down f40000", "key 62 down f40000"}},
      {"the menu key maps to right command", {key(93, true)}, {"key 54 down f100000"}},
      {"insert posts nothing", {key(45, true), key(45, false)}, {}},
      {"pause and print have no key", {key(19, true), key(42, true)}, {}},
      {"codes outside the table", {key(300, true), key(-1, true), key(0, true), key(INT_MAX, true)}, {}},
      {"a repeated virtual key: the first row wins", {key(21, true)}, {"key 104 down f0"}},
      {"caps lock twice leaves it as it was",
       {key(20, true), key(20, false), key(20, true), key(20, false)},
       {"key 57 down f10000", "key 57 up f10000", "key 57 down f0", "key 57 up f0"}},
      {"function and arrow keys", {key(112, true), key(37, true)}, {"key 122 down f0", "key 123 down f0"}},
      {"character records without the character flag are keys",
       {TMyInputEvent{TMyInputEvent::CharKey, 65, 0, 0, 0}},
       {"key 0 down f0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    send(c.events);
    EXPECT_EQ(takeCalls(), c.expected);
  }
}

TEST_F(ScreenEventMac, Characters) {
  struct Case {
    const char* name;
    std::vector<TMyInputEvent> events;
    QStringList expected;
  };
  // A character down posts both its down and its up, so the character's own up record posts
  // nothing.
  const Case cases[] = {
      {"a character with no key", {character(0x263A, true)}, {"char 263a down", "char 263a up"}},
      {"its key-up posts nothing", {character(0x263A, false)}, {}},
      {"a plain letter is a character too", {character('a', true)}, {"char 61 down", "char 61 up"}},
      {"a key record with the character flag", {character(0xE9, true, TMyInputEvent::Key)}, {"char e9 down", "char e9 up"}},
      {"both halves of a pair go as they come",
       {character(0xD83D, true), character(0xDE00, true)},
       {"char d83d down", "char d83d up", "char de00 down", "char de00 up"}},
      {"backspace, tab and escape are keys",
       {character(8, true), character(9, true), character(27, false)},
       {"key 51 down f0", "key 48 down f0", "key 53 up f0"}},
      {"line feed and carriage return are return", {character(10, true), character(13, false)},
       {"key 36 down f0", "key 36 up f0"}},
      {"delete is forward delete", {character(127, true)}, {"key 117 down f0"}},
      {"outside UTF-16", {character(0x1F600, true), character(-5, true)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    send(c.events);
    EXPECT_EQ(takeCalls(), c.expected);
  }
}

TEST_F(ScreenEventMac, WheelRemainders) {
  struct Case {
    const char* name;
    std::vector<int> deltas;
    QStringList expected;
    int remainder;
  };
  // Deltas count in fifths of a line, 120 per notch of five lines: 23 leaves 23 x 5 = 115 in the
  // remainder, and -30 gives -150, one line back with -30 left.
  const Case cases[] = {
      {"a fifth of a notch at a time", {24, 24, 24}, {"scroll 1", "scroll 1", "scroll 1"}, 0},
      {"one notch is five lines", {120}, {"scroll 5"}, 0},
      {"backwards keeps the sign", {-30}, {"scroll -1"}, -30},
      {"a turn starts from nothing", {-30, 6}, {"scroll -1"}, 30},
      {"a turn drops what was short of a line", {-23, 24}, {"scroll 1"}, 0},
      {"small steps add up", {10, 10, 4}, {"scroll 1"}, 0},
      {"below a line", {23}, {}, 115},
      {"nothing", {0}, {}, 0},
      {"a huge delta is capped", {INT_MAX}, {"scroll 600"}, int((qint64(INT_MAX) * 5) % 120)},
      {"a huge negative delta is capped", {INT_MIN}, {"scroll -600"}, int((qint64(INT_MIN) * 5) % 120)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    for (int d : c.deltas) send({wheel(d)});
    EXPECT_EQ(takeCalls(), c.expected);
    EXPECT_EQ(fEvent->fWheelRemainder, c.remainder);
  }
}

// The viewer's wheel through to X clicks (five lines a click): every whole notch turned one way gives its click,
// whatever parts of a notch came before the other way.
TEST_F(ScreenEventMac, WheelNotchesAcrossTurnsMakeTheirXClicks) {
  struct Case {
    const char* name;
    std::vector<int> deltas;
    std::vector<int> clicks;  // per delta
  };
  const Case cases[] = {
      {"parts of notches both ways, then a notch down, then two up", {-30, 6, 60, -120, 240}, {0, 0, 0, -1, 2}},
      {"a notch each way", {120, -120, 120}, {1, -1, 1}},
      {"quarter notches add up one way", {30, 30, 30, 30}, {0, 0, 0, 1}},
      {"a part turned back is not a click", {90, -30, 60}, {0, 0, 0}},
      {"three quarters down, a notch up", {-90, 120}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // `carried` is the injector's running state for converting lines into X clicks, kept across
    // all the deltas of a case.
    int carried = 0;
    std::vector<int> clicks;
    for (int d : c.deltas) {
      send({wheel(d)});
      int lines = 0;
      // Lines are summed over every scroll call the delta produced before conversion.
      for (const QString& call : takeCalls())
        if (call.startsWith(QStringLiteral("scroll "))) lines += call.mid(7).toInt();
      clicks.push_back(lines == 0 ? 0 : platform::TX11InputInjector::wheelClicks(lines, carried));
    }
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(ScreenEventMac, TheEndOfTheSessionReleasesEverythingHeld) {
  struct Case {
    const char* name;
    std::vector<TMyInputEvent> events;
    QStringList released;
  };
  const Case cases[] = {
      {"shift and the left button", {key(16, true), mouse(0, 0, 0x02)},
       {"key 56 up f0", "mouse LeftUp 300,200 b0 c1 f0"}},
      {"keys in ascending key-code order", {key(67, true), key(65, true)}, {"key 0 up f0", "key 8 up f0"}},
      {"right shift clears shift", {key(161, true), key(65, true)}, {"key 0 up f20000", "key 60 up f0"}},
      {"every button", {mouse(0, 0, 0x08), mouse(0, 0, 0x20), mouse(0, 0, 0x02)},
       {"mouse LeftUp 300,200 b0 c1 f0", "mouse RightUp 300,200 b1 c1 f0", "mouse OtherUp 300,200 b2 c1 f0"}},
      {"nothing held", {key(65, true), key(65, false), mouse(0, 0, 0x02), mouse(0, 0, 0x04)}, {}},
      {"caps lock stays as it is", {key(20, true), key(20, false)}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // The pointer the injector reports, where releaseAll posts its button ups.
    fState->pointer = QPoint(300, 200);
    send(c.events);
    takeCalls();
    // Called directly, as the thread does when its session ends.
    fEvent->releaseAll();
    EXPECT_EQ(takeCalls(), c.released);
    EXPECT_TRUE(fEvent->fHeldKeys.empty());
    EXPECT_TRUE(fEvent->fHeldButtons.empty());
    EXPECT_FALSE(fEvent->fShift || fEvent->fControl || fEvent->fOption || fEvent->fCommand);
  }
}

TEST_F(ScreenEventMac, TheRunningThreadReleasesWhatItHoldsWhenItStops) {
  fState->pointer = QPoint(7, 8);
  fCapture.start();
  fEvent->start();
  {
    QMutexLocker locker(&fEvent->fEventLock);
    // Control then the right button; the button down carries the command flag of the held control.
    fEvent->fEvents += key(17, true).toBytes() + mouse(0, 0, 0x08).toBytes();
  }
  fEvent->fSemaphore.release();
  // Wait until both went out, then end the session.
  QElapsedTimer timer;
  timer.start();
  while (callCount() < 2 && timer.elapsed() < 30000) QThread::msleep(5);
  fEvent->requestInterruption();
  fEvent->wait();
  // On stopping, control goes up first, then the right button at the pointer 7,8.
  EXPECT_EQ(takeCalls(),
            (QStringList{"key 55 down f100000", "mouse RightDown 0,0 b1 c1 f100000", "key 55 up f0",
                         "mouse RightUp 7,8 b1 c1 f0"}));
}

TEST_F(ScreenEventMac, TheThreadEndsWithItsCaptureAndStillReleases) {
  fCapture.start();
  fEvent->start();
  {
    QMutexLocker locker(&fEvent->fEventLock);
    fEvent->fEvents += key(16, true).toBytes();
  }
  fEvent->fSemaphore.release();
  QElapsedTimer timer;
  timer.start();
  while (callCount() < 1 && timer.elapsed() < 30000) QThread::msleep(5);
  // Only the capture is stopped; the event thread ends with it and still releases the held shift.
  fCapture.requestInterruption();
  fCapture.wait();
  ASSERT_TRUE(fEvent->wait(30000));
  EXPECT_EQ(takeCalls(), (QStringList{"key 56 down f20000", "key 56 up f0"}));
}

}  // namespace
