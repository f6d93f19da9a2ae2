// The X11 screen source against a private Xvfb: damage, pixels through both read paths, monitors, size changes,
// pointer and cursor, and a server that goes away.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/cursorfont.h>

#include "platform/screen_source.h"
#include "platform/x11_input_injector.h"
#include "platform/x11_screen_source.h"
#include "tests/common/test_support.h"
#include "tests/platform/x11_test_client.h"
#include "tests/common/xvfb_server.h"

namespace {

using platform::TCursorShape;
using platform::TScreenMonitor;
using platform::TX11ScreenSource;

// How long a test waits for the server to report what it just drew; a bound for a stuck server, not a timing
// (a loaded machine may take seconds), counted in time since a round ends early whenever any event comes.
constexpr int kEventPatienceMs = 30000;
constexpr int kEventWaitMs = 50;

class X11ScreenSource : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::startXvfbForTest(fServer, QStringLiteral("1920x1080x24"));
    if (HasFatalFailure() || IsSkipped()) return;
    fDrawer = std::make_unique<testsupport::TX11Drawer>(fServer.display());
    ASSERT_TRUE(fDrawer->ok());
    fSource = std::make_unique<TX11ScreenSource>(fServer.display());
    ASSERT_TRUE(fSource->open());
  }

  // Waits until the damage of the last drawing has arrived and returns all damage so far.
  QRegion damageCovering(const QRect& rect) {
    QRegion damage;
    for (QDeadlineTimer patience(kEventPatienceMs); !patience.hasExpired() && !damage.contains(rect);) {
      fSource->waitForEvents(kEventWaitMs);
      fSource->takeDamage(damage);
    }
    return damage;
  }

  testsupport::TXvfbServer fServer;
  std::unique_ptr<testsupport::TX11Drawer> fDrawer;
  std::unique_ptr<TX11ScreenSource> fSource;
};

TEST(CursorShapeId, HashesPixelsSizeAndHotspot) {
  QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
  image.setPixel(0, 0, 0xff0000ffu);
  image.setPixel(1, 0, 0x80402010u);
  struct Case {
    const char* name;
    QPoint hotspot;
    quint32 expected;
  };
  // Worked out apart from the code: FNV-1a 32 over 8 pixel bytes, then 2, 1, x, y as little-endian int32.
  const Case kCases[] = {{"hot spot (1, 0)", QPoint(1, 0), 0x6228d5c1u}, {"hot spot (0, 0)", QPoint(0, 0), 0x04c776a0u}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::cursorShapeId(image, c.hotspot), c.expected);
  }
  // The same pixels in another format give the same id.
  EXPECT_EQ(platform::cursorShapeId(image.convertToFormat(QImage::Format_ARGB32), QPoint(1, 0)), 0x6228d5c1u);
}

TEST_F(X11ScreenSource, DrawnRectangleIsDamageAndReadsBackThroughBothPaths) {
  struct Case {
    const char* name;
    bool sharedMemory;
    QRect rect;
    quint32 rgb;
  };
  const Case kCases[] = {
      {"shared memory", true, QRect(100, 50, 40, 30), 0x123456},
      {"plain read", false, QRect(1900, 1070, 20, 10), 0xabcdef},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.sharedMemory) {
      EXPECT_TRUE(fSource->usesSharedMemory());
    } else {
      fSource->disableSharedMemory();
    }
    QRegion ignored;
    fSource->takeDamage(ignored);
    fDrawer->fill(c.rect, c.rgb);
    const QRegion damage = damageCovering(c.rect);
    ASSERT_TRUE(damage.contains(c.rect));
    // Only the drawn area (the server may round it) changed.
    EXPECT_TRUE(damage.boundingRect().adjusted(-8, -8, 8, 8).contains(damage.boundingRect()));
    EXPECT_LE(damage.boundingRect().width() * damage.boundingRect().height(), 4 * c.rect.width() * c.rect.height());

    // The grab lands at its place relative to the origin and leaves the rest of the image alone.
    const QPoint origin(c.rect.x() - 5, c.rect.y() - 5);
    QImage image(c.rect.width() + 10, c.rect.height() + 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(fSource->grab(image, c.rect, origin));
    EXPECT_EQ(image.pixel(5, 5), 0xff000000u | c.rgb);
    EXPECT_EQ(image.pixel(5 + c.rect.width() - 1, 5 + c.rect.height() - 1), 0xff000000u | c.rgb);
    EXPECT_EQ(image.pixel(4, 4), QColor(Qt::green).rgb());
  }
}

TEST_F(X11ScreenSource, GrabOutsideTheScreenOrImageFailsWithoutEndingTheProcess) {
  QImage image(200, 200, QImage::Format_RGB32);
  struct Case {
    const char* name;
    QRect area;
    QPoint origin;
  };
  const Case kCases[] = {
      {"beyond the screen", QRect(1900, 1000, 100, 100), QPoint(1900, 1000)},
      {"beyond the image", QRect(0, 0, 300, 10), QPoint(0, 0)},
      {"empty", QRect(0, 0, 0, 0), QPoint(0, 0)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(fSource->grab(image, c.area, c.origin));
  }
  // The connection still works.
  EXPECT_TRUE(fSource->alive());
  EXPECT_TRUE(fSource->grab(image, QRect(0, 0, 10, 10), QPoint(0, 0)));
}

TEST_F(X11ScreenSource, MonitorsFollowRandr) {
  EXPECT_EQ(fSource->screenSize(), QSize(1920, 1080));
  QList<TScreenMonitor> monitors = fSource->monitors();
  ASSERT_EQ(monitors.size(), 1);
  EXPECT_EQ(monitors[0].rect, QRect(0, 0, 1920, 1080));
  EXPECT_TRUE(monitors[0].primary);

  fDrawer->addMonitor("LEFT", QRect(0, 0, 960, 1080), true, true);
  fDrawer->addMonitor("RIGHT", QRect(960, 0, 960, 1080), false);
  monitors = fSource->monitors();
  QStringList names;
  for (const TScreenMonitor& monitor : monitors) names << monitor.name;
  ASSERT_EQ(names.size(), 2) << names.join(",").toStdString();
  ASSERT_TRUE(names.contains("LEFT") && names.contains("RIGHT")) << names.join(",").toStdString();
  for (const TScreenMonitor& monitor : monitors) {
    if (monitor.name == "LEFT") {
      EXPECT_EQ(monitor.rect, QRect(0, 0, 960, 1080));
      EXPECT_TRUE(monitor.primary);
    }
    if (monitor.name == "RIGHT") {
      EXPECT_EQ(monitor.rect, QRect(960, 0, 960, 1080));
      EXPECT_FALSE(monitor.primary);
      EXPECT_NE(monitor.handle, 0);
    }
  }
}

TEST_F(X11ScreenSource, ScreenSizeChangeIsReported) {
  ASSERT_TRUE(testsupport::resizeXvfbScreen(fDrawer->display(), QSize(1024, 768)));

  bool changed = false;
  for (QDeadlineTimer patience(kEventPatienceMs); !patience.hasExpired() && !changed;) {
    fSource->waitForEvents(kEventWaitMs);
    changed = fSource->takeMonitorsChanged();
  }
  EXPECT_TRUE(changed);
  EXPECT_FALSE(fSource->takeMonitorsChanged());  // reported once
  EXPECT_EQ(fSource->screenSize(), QSize(1024, 768));
  const QList<TScreenMonitor> monitors = fSource->monitors();
  ASSERT_FALSE(monitors.isEmpty());
  EXPECT_EQ(monitors[0].rect, QRect(0, 0, 1024, 768));
}

TEST_F(X11ScreenSource, PointerAndCursorShape) {
  fDrawer->warp(QPoint(300, 400));
  QPoint position;
  ASSERT_TRUE(fSource->pointer(position));
  EXPECT_EQ(position, QPoint(300, 400));

  fDrawer->defineCursor(XC_crosshair);
  TCursorShape first;
  ASSERT_TRUE(fSource->cursor(first));
  EXPECT_FALSE(first.blank);
  EXPECT_EQ(first.shapeId, platform::cursorShapeId(first.image, first.hotspot));
  TCursorShape again;
  ASSERT_TRUE(fSource->cursor(again));
  EXPECT_EQ(again.shapeId, first.shapeId);

  fDrawer->defineCursor(XC_hand2);
  TCursorShape second;
  for (QDeadlineTimer patience(kEventPatienceMs); !patience.hasExpired() && second.shapeId == 0;) {
    fSource->waitForEvents(kEventWaitMs);
    TCursorShape now;
    if (fSource->cursor(now) && now.shapeId != first.shapeId) second = now;
  }
  EXPECT_NE(second.shapeId, 0u);
  EXPECT_NE(second.shapeId, first.shapeId);
  EXPECT_TRUE(QRect(QPoint(0, 0), second.image.size()).contains(second.hotspot));
}

// A device's motion (XTest moves the pointer as a device does) ends a wait, so a capture need not poll a still
// pointer.
TEST_F(X11ScreenSource, DeviceMotionEndsTheWait) {
  ASSERT_TRUE(fSource->reportsPointerMotion());
  // Whatever the server reported so far goes first.
  for (QDeadlineTimer patience(kEventPatienceMs); !patience.hasExpired() && fSource->waitForEvents(kEventWaitMs);) {
  }
  qputenv("DISPLAY", fServer.display().toLocal8Bit());
  platform::TX11InputInjector injector;
  bool reported = false;
  int step = 0;
  for (QDeadlineTimer patience(kEventPatienceMs); !patience.hasExpired() && !reported; ++step) {
    injector.postMouseEvent(platform::TInputInjector::TMouseEvent::Moved, QPoint(200 + step % 2 * 40, 300), 0, 0, 0);
    reported = fSource->waitForEvents(kEventWaitMs);
  }
  EXPECT_TRUE(reported);
  QPoint position;
  ASSERT_TRUE(fSource->pointer(position));
  EXPECT_EQ(position.y(), 300);
}

TEST_F(X11ScreenSource, LostServerEndsTheSourceNotTheProcess) {
  fDrawer.reset();  // a plain client whose server dies ends its process: the drawer goes first
  fServer.stop();
  for (QDeadlineTimer patience(kEventPatienceMs); !patience.hasExpired() && fSource->alive();)
    fSource->waitForEvents(kEventWaitMs);
  EXPECT_FALSE(fSource->alive());
  QImage image(10, 10, QImage::Format_RGB32);
  EXPECT_FALSE(fSource->grab(image, QRect(0, 0, 10, 10), QPoint(0, 0)));
  EXPECT_TRUE(fSource->monitors().isEmpty());
  QPoint position;
  EXPECT_FALSE(fSource->pointer(position));
  fSource.reset();  // closing a dead connection is safe
}

TEST(X11ScreenSourceOpen, NoDisplayFails) {
  TX11ScreenSource source(QStringLiteral(":4999"));
  EXPECT_FALSE(source.open());
  EXPECT_FALSE(source.alive());
  QImage image(10, 10, QImage::Format_RGB32);
  EXPECT_FALSE(source.grab(image, QRect(0, 0, 10, 10), QPoint(0, 0)));
}

}  // namespace
