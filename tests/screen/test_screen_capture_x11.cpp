// The Linux capture on a private Xvfb, end to end: what the test draws on the X server arrives as VP8 frames that
// decode to the server's pixels; RandR size changes and monitors reach the capture; a lost server ends it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/x11_screen_source.h"
#include "screen/screen_capture_linux.h"
#include "tests/common/test_support.h"
#include "tests/platform/x11_test_client.h"
#include "tests/common/xvfb_server.h"
#include "tests/screen/capture_consumer.h"

namespace {

using testsupport::TCaptureRecord;
using Records = std::vector<TCaptureRecord>;

// Record kinds as the consumer tags them; the monitor test finds the first display-change record
// and checks the VPX record that follows it.
constexpr quint8 kKindDisplayChange = 11;
constexpr quint8 kKindVpx = 15;
constexpr int kMaxVpxError = 24;  // largest colour error of flat areas after VP8 at the default quality

class CaptureOnXvfb : public ::testing::Test {
 protected:
  // The 640 x 480 screen is the size the first key frame is expected to have.
  void SetUp() override {
    testsupport::startXvfbForTest(fServer, QStringLiteral("640x480x24"));
    // Starting Xvfb can fail fatally or skip the test, and then there is no display for the drawer
    // to open.
    if (HasFatalFailure() || IsSkipped()) return;
    fDrawer = std::make_unique<testsupport::TX11Drawer>(fServer.display());
    ASSERT_TRUE(fDrawer->ok());
  }

  // The capture thread is interrupted and joined before the consumer watching it and the capture
  // object are destroyed.
  void TearDown() override {
    if (fCapture) {
      fCapture->requestInterruption();
      fCapture->wait();
    }
    fConsumer.reset();
    fCapture.reset();
  }

  void start() {
    const QString display = fServer.display();
    // The factory captures the display name by value, so the capture can create its X11 source
    // from it.
    fCapture = std::make_unique<TScreenCaptureLinux>([display] { return platform::createX11ScreenSource(display); });
    fCapture->fVpxAllowed = true;
    {
      // The codec and cursor choice are written under the capture's own lock, as its thread reads
      // them, and before it starts.
      QMutexLocker locker(&fCapture->fConfigLock);
      fCapture->fConfig.codec_type = base::TXmlRspConfigMsg::kCodecVpx;
      fCapture->fConfig.need_cursor_image = true;
    }
    // The consumer is attached before the thread starts, so it can record from the first frame.
    fConsumer = std::make_unique<testsupport::TCaptureConsumer>(*fCapture);
    fCapture->start();
  }

  bool waitForVpx(const std::function<bool(const TCaptureRecord&)>& match) {
    // The check is true once any VPX record so far satisfies `match`; the result is waitFor's
    // verdict.
    return fConsumer->waitFor([&](const Records& records) {
      return std::any_of(records.begin(), records.end(), [&](auto& r) { return r.kind == kKindVpx && match(r); });
    });
  }

  qsizetype vpxCount() {
    // Counts over a snapshot copy of the records, so a growing list does not disturb the count.
    const Records records = fConsumer->records();
    return std::count_if(records.begin(), records.end(), [](auto& r) { return r.kind == kKindVpx; });
  }

  // The picture after every VPX record so far, decoded as a viewer does.
  QImage decodeAll() {
    testsupport::TVp8Decoder decoder;
    QImage picture;
    // Every VPX record is fed in order, because later frames only update the picture built from
    // earlier ones; with no VPX record the result is a null image.
    for (const TCaptureRecord& record : fConsumer->records()) {
      if (record.kind != kKindVpx) continue;
      picture = decoder.decode(record.vpx);
    }
    return picture;
  }

  // The server's own pixels of `area`.
  QImage serverPixels(const QRect& area) {
    // A second, independent reader of the same display gives the reference pixels; any failure
    // yields a null image, which worstError scores as 256.
    platform::TX11ScreenSource reader(fServer.display());
    QImage image(area.size(), QImage::Format_RGB32);
    if (!reader.open() || !reader.grab(image, area, area.topLeft())) return QImage();
    return image;
  }

  // Returns the largest per-channel absolute difference; 256 for a size mismatch is above any real
  // difference (at most 255), so it fails every kMaxVpxError check.
  static int worstError(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y);
        const QRgb q = b.pixel(x, y);
        worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
      }
    return worst;
  }

  testsupport::TXvfbServer fServer;
  std::unique_ptr<testsupport::TX11Drawer> fDrawer;
  std::unique_ptr<TScreenCaptureLinux> fCapture;
  std::unique_ptr<testsupport::TCaptureConsumer> fConsumer;
};

TEST_F(CaptureOnXvfb, DrawnRectangleArrivesAsAVp8FrameOfTheServersPixels) {
  start();
  ASSERT_TRUE(waitForVpx([](auto& r) { return r.keyFrame && r.width == 640 && r.height == 480; }));
  // The number of VPX records before the drawing locates the first frame produced after it.
  const qsizetype before = vpxCount();
  const QRect drawn(200, 150, 120, 90);
  fDrawer->fill(drawn, 0x3080c0);
  ASSERT_TRUE(fConsumer->waitFor([&](const Records&) { return vpxCount() > before; }));
  // Frames keep coming until the picture has settled; give the last one a moment.
  const QImage picture = fConsumer->waitFor([&](const Records&) {
    const QImage now = decodeAll();
    return !now.isNull() && worstError(now.copy(drawn.adjusted(4, 4, -4, -4)),
                                       serverPixels(drawn.adjusted(4, 4, -4, -4))) <= kMaxVpxError;
  }) ? decodeAll() : QImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_LE(worstError(picture.copy(drawn.adjusted(4, 4, -4, -4)), serverPixels(drawn.adjusted(4, 4, -4, -4))),
            kMaxVpxError);
  // An untouched corner must match as well, so the picture is right outside the drawing too.
  EXPECT_LE(worstError(picture.copy(QRect(0, 0, 100, 100)), serverPixels(QRect(0, 0, 100, 100))), kMaxVpxError);
  // The frame after the drawing refreshed the drawn area only.
  const Records records = fConsumer->records();
  // The mutable counter counts VPX records and stops at the (before + 1)-th; with before = 3 it
  // finds the fourth VPX record.
  const auto after = std::find_if(records.begin(), records.end(), [&, seen = qsizetype(0)](auto& r) mutable {
    return r.kind == kKindVpx && ++seen > before;
  });
  ASSERT_NE(after, records.end());
  EXPECT_FALSE(after->keyFrame);
  QRegion refreshed;
  for (const QRect& rect : after->region) refreshed += rect;
  EXPECT_TRUE(refreshed.intersects(drawn));
  // A refresh narrower than the 640-pixel screen shows the frame was not a full repaint.
  EXPECT_LT(refreshed.boundingRect().width(), 640);
}

TEST_F(CaptureOnXvfb, RandrSizeChangeGivesAKeyFrameAtTheNewSize) {
  start();
  ASSERT_TRUE(waitForVpx([](auto& r) { return r.width == 640; }));
  // The resize goes through the drawer's own X connection while the capture is running.
  ASSERT_TRUE(testsupport::resizeXvfbScreen(fDrawer->display(), QSize(512, 384)));
  ASSERT_TRUE(waitForVpx([](auto& r) { return r.keyFrame && r.width == 512 && r.height == 384; }));
  EXPECT_EQ(decodeAll().size(), QSize(512, 384));
}

TEST_F(CaptureOnXvfb, TwoMonitorsListedAndTheSelectedOneCaptured) {
  // Both monitors exist before the capture starts, so its first key frame, 400 wide, shows it
  // began on LEFT.
  fDrawer->addMonitor("LEFT", QRect(0, 0, 400, 480), true, true);
  fDrawer->addMonitor("RIGHT", QRect(400, 0, 240, 480), false);
  // The right monitor gets a solid fill, so its capture has known content to compare.
  fDrawer->fill(QRect(400, 0, 240, 480), 0x20c040);
  start();
  ASSERT_TRUE(waitForVpx([](auto& r) { return r.keyFrame && r.width == 400; }));
  TXmlMonitorInfoList list;
  // The list is polled until both monitors appear, then read again for the checks.
  ASSERT_TRUE(fConsumer->waitFor([&](const Records&) {
    TXmlMonitorInfoList now;
    return fCapture->fillMonitorsInfo(now) && now.monitors.size() == 2;
  }));
  ASSERT_TRUE(fCapture->fillMonitorsInfo(list));
  ASSERT_EQ(list.monitors.size(), 2);
  // The order of the list is not fixed, so RIGHT's index is looked up by name.
  const int right = list.monitors[0]->device_name == "RIGHT" ? 0 : 1;
  EXPECT_EQ(list.monitors[right]->device_name, "RIGHT");
  EXPECT_EQ(list.monitors[right]->rc_monitor_left, 400);
  EXPECT_EQ(list.monitors[right]->rc_monitor_right, 640);
  EXPECT_EQ(list.monitors[1 - right]->flags, 1u);

  fCapture->selectMonitorByIndex(right);
  ASSERT_TRUE(waitForVpx([](auto& r) { return r.keyFrame && r.width == 240 && r.height == 480; }));
  const Records records = fConsumer->records();
  const auto change = std::find_if(records.begin(), records.end(), [](auto& r) { return r.kind == kKindDisplayChange; });
  ASSERT_NE(change, records.end());
  EXPECT_EQ(std::find_if(change, records.end(), [](auto& r) { return r.kind == kKindVpx; })->width, 240);
  const QImage picture = decodeAll();
  // The decoded picture starts at the monitor's left edge, so its interior at 4,4 matches the
  // server's at 404,4.
  EXPECT_LE(worstError(picture.copy(QRect(4, 4, 232, 472)), serverPixels(QRect(404, 4, 232, 472))), kMaxVpxError);
}

TEST_F(CaptureOnXvfb, LostServerEndsTheCapture) {
  start();
  ASSERT_TRUE(waitForVpx([](auto&) { return true; }));
  fDrawer.reset();  // a plain client whose server dies ends its process
  fServer.stop();
  // Returning true within 30 s means the capture thread ended by itself once its server was gone.
  EXPECT_TRUE(fCapture->wait(30000));
}

}  // namespace
