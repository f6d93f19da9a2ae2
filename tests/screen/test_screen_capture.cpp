// The capture base: the frame-record header, the display snapshot, cursor, bitmap and VPX records, the codec
// fall-back, quality hand-over, and publishing with one frame in flight against a slow reader.
#include <gtest/gtest.h>

#include <libyuv/convert_argb.h>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <atomic>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

#include "foundation/compression.h"
#include "foundation/version.h"
#include "screen/screen_capture_base.h"
#include "tests/common/test_support.h"

namespace {

using base::TSendRecord;

// ---- reading what the capture wrote -------------------------------------------------------------------------

struct TVpxPayload {
  // Fields in the order the parser reads them after a VPX header: build number, two words the
  // tests expect to be zero, the key-frame flag and the quality level. All but build start at -1,
  // which differs from every value the tests expect.
  int32_t build = 0, zero1 = -1, zero2 = -1, key = -1, quality = -1;
  // The image and capture rectangles come next in the body, then a count-prefixed list of
  // refreshed rectangles, then the length-prefixed encoded bytes.
  TRect image, capture;
  std::vector<TRect> rects;
  std::vector<unsigned char> data;
};

// One parsed record: the header plus the one payload that matches its kind. The other payload
// stays empty.
struct TRecord {
  TSendRecord header;
  QByteArray payload;  // bitmap and cursor records
  TVpxPayload vpx;     // VPX records
};

// Forward-only cursor over its own copy of the bytes. Every read either consumes exactly what it
// needs or fails without moving.
class TReader {
 public:
  explicit TReader(const QByteArray& bytes) : fBytes(bytes) {}
  bool atEnd() const { return fPos == fBytes.size(); }
  bool take(qsizetype n, const char*& at) {
    // Written as size minus position so that a huge n cannot overflow the sum. A negative n, such
    // as a header length of -2, is rejected instead of moving backwards.
    if (n < 0 || fBytes.size() - fPos < n) return false;
    at = fBytes.constData() + fPos;
    fPos += n;
    return true;
  }
  bool int32(int32_t& v) {
    const char* at = nullptr;
    if (!take(4, at)) return false;
    // Record fields are little-endian whatever the host order.
    v = qFromLittleEndian<int32_t>(at);
    return true;
  }
  // Reads left, top, right, bottom. A failure part-way leaves the cursor past the fields already
  // read, which is harmless because every caller abandons the whole parse on any failure.
  bool rect(TRect& r) { return int32(r.left) && int32(r.top) && int32(r.right) && int32(r.bottom); }

 private:
  QByteArray fBytes;
  qsizetype fPos = 0;
};

// Every record of `bytes`; nullopt when the bytes do not end on a record boundary.
std::optional<std::vector<TRecord>> parseRecords(const QByteArray& bytes) {
  // Records are collected in stream order. One malformed record discards them all, so a caller
  // never sees a partial list.
  std::vector<TRecord> records;
  TReader reader(bytes);
  while (!reader.atEnd()) {
    TRecord record;
    const char* at = nullptr;
    // The fixed-size header must be wholly present and must decode before the kind can be trusted.
    if (!reader.take(TSendRecord::kSize, at) || !TSendRecord::read(at, TSendRecord::kSize, record.header))
      return std::nullopt;
    // VPX records carry length 0 in their header, as the VPX test checks, so their body is walked
    // field by field rather than skipped by length.
    if (record.header.kind == TSendRecord::kVpxFrame) {
      TVpxPayload& p = record.vpx;
      int32_t count = 0;
      // The count is capped at 100000 so that a corrupt value fails instead of triggering a huge
      // resize; a negative count fails too.
      if (!reader.int32(p.build) || !reader.int32(p.zero1) || !reader.int32(p.zero2) || !reader.int32(p.key) ||
          !reader.int32(p.quality) || !reader.rect(p.image) || !reader.rect(p.capture) || !reader.int32(count) ||
          count < 0 || count > 100000)
        return std::nullopt;
      p.rects.resize(size_t(count));
      for (TRect& r : p.rects)
        if (!reader.rect(r)) return std::nullopt;
      int32_t size = 0;
      // take rejects a negative size, so a bad length field ends the parse instead of reading
      // before the cursor.
      if (!reader.int32(size) || !reader.take(size, at)) return std::nullopt;
      p.data.assign(reinterpret_cast<const unsigned char*>(at), reinterpret_cast<const unsigned char*>(at) + size);
    } else {
      // Bitmap and cursor records are sized by header.length; a negative length, or one running
      // past the end, means the stream is not on a record boundary.
      if (!reader.take(record.header.length, at)) return std::nullopt;
      record.payload = QByteArray(at, record.header.length);
    }
    records.push_back(record);
  }
  return records;
}

// A fixed synthetic desktop: a diagonal gradient, a near-white window a sixth of the way in, and
// six dark bars of growing width. The edges give the codecs real detail, and the same size always
// yields the same pixels. For 200 x 120 the window covers (33,20) to (132,79).
QImage desktopImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, width, height);
  gradient.setColorAt(0, QColor(20, 70, 120));
  gradient.setColorAt(1, QColor(120, 170, 210));
  painter.fillRect(image.rect(), gradient);
  painter.fillRect(QRect(width / 6, height / 6, width / 2, height / 2), QColor(245, 245, 245));
  for (int line = 0; line < 6; ++line)
    painter.fillRect(QRect(width / 6 + 6, height / 6 + 8 + line * 10, 20 + line * 9, 5), QColor(10, 10, 10));
  return image;
}

// A capture that does nothing on its own; the tests drive its base.
class TTestCapture : public TScreenCaptureBase {
 public:
  // Asks the thread to stop and joins it before members are destroyed, so an fBody still running
  // never touches a dead object.
  ~TTestCapture() override {
    requestInterruption();
    wait();
  }
  // Runs on the capture's own thread once start is called. Left empty, run returns immediately.
  std::function<void(TTestCapture&)> fBody;

 protected:
  // The tests call the base's methods directly, or put a loop in fBody when they need a second
  // thread.
  void run() override {
    if (fBody) fBody(*this);
  }
};

// ---- the header ---------------------------------------------------------------------------------------------

TEST(SendRecord, HeaderBytesSitAtTheirOffsetsAndReadBack) {
  // Values are chosen to expose sign and width mistakes: a negative length, a negative 16-bit
  // width and the largest 32-bit value.
  TSendRecord header;
  header.id = 0x01020304;
  header.length = -2;
  header.rc = {5, -6, 7, 8};
  header.width = -777;
  header.height = 1080;
  header.value = 0x7fffffff;
  header.pixelFormat = 7;
  header.srcPixelFormat = 6;
  header.kind = TSendRecord::kVpxFrame;
  header.reserved = 0;
  // The prefix shows that appendTo adds after existing bytes rather than replacing them. Every
  // offset checked below is therefore counted from byte 6.
  QByteArray bytes("prefix");
  header.appendTo(bytes);
  ASSERT_EQ(bytes.size(), 6 + TSendRecord::kSize);
  const char* h = bytes.constData() + 6;
  EXPECT_EQ(qFromLittleEndian<int32_t>(h + 0), 0x01020304);
  EXPECT_EQ(qFromLittleEndian<int32_t>(h + 4), -2);
  EXPECT_EQ(qFromLittleEndian<int32_t>(h + 12), -6);
  EXPECT_EQ(qFromLittleEndian<int32_t>(h + 20), 8);
  // Width and height are 16-bit fields at offsets 24 and 26, so -777 and 1080 both fit.
  EXPECT_EQ(qFromLittleEndian<int16_t>(h + 24), -777);
  EXPECT_EQ(qFromLittleEndian<int16_t>(h + 26), 1080);
  EXPECT_EQ(qFromLittleEndian<int32_t>(h + 28), 0x7fffffff);
  EXPECT_EQ(uint8_t(h[32]), 7);
  EXPECT_EQ(uint8_t(h[33]), 6);
  // TSendRecord::kVpxFrame is written as kind byte 15, the same value the VPX records below carry.
  EXPECT_EQ(uint8_t(h[34]), 15);
  EXPECT_EQ(uint8_t(h[35]), 0);

  const QByteArray record = bytes.mid(6);
  TSendRecord back;
  ASSERT_TRUE(TSendRecord::read(record.constData(), record.size(), back));
  EXPECT_EQ(back.id, header.id);
  EXPECT_EQ(back.rc.left, 5);
  EXPECT_EQ(back.rc.top, -6);
  EXPECT_EQ(back.width, -777);
  EXPECT_EQ(back.value, header.value);
  EXPECT_EQ(back.kind, header.kind);
  // read is expected to fail on each piece the helper passes, so a record short by any amount is
  // never half-read.
  testsupport::forEachTruncation(record, [](const QByteArray& prefix) {
    TSendRecord probe;
    EXPECT_FALSE(TSendRecord::read(prefix.constData(), prefix.size(), probe));
  });
  // Pieces joined again read as the whole.
  testsupport::forEachSplit(record, [&](const QByteArray& a, const QByteArray& b) {
    const QByteArray joined = a + b;
    TSendRecord probe;
    ASSERT_TRUE(TSendRecord::read(joined.constData(), joined.size(), probe));
    EXPECT_EQ(probe.length, header.length);
    EXPECT_EQ(probe.height, header.height);
  });
}

// ---- the display snapshot -----------------------------------------------------------------------------------

QList<TScreenCapture::TMonitorDesc> twoMonitors() {
  // Left is the primary monitor, with handle 11 and a work area starting 30 pixels down. Right
  // sits at x 1920, has handle 22 and a 1400-high work area. Together they span 4480 x 1440.
  return {{"Left", QRect(0, 0, 1920, 1080), QRect(0, 30, 1920, 1050), true, 11},
          {"Right", QRect(1920, 0, 2560, 1440), QRect(1920, 0, 2560, 1400), false, 22}};
}

// Each of the three semaphores starts with one permit. With no snapshot yet, the selection is the
// whole desktop ("DISPLAY"), both rectangles are null and the snapshot version is 0.
TEST(ScreenCapture, StartsWithOnePermitEachAndTheWholeDesktop) {
  TScreenCapture capture;
  EXPECT_EQ(capture.fFrameReady.available(), 1);
  EXPECT_EQ(capture.fAck.available(), 1);
  EXPECT_EQ(capture.fFrameSemaphore.available(), 1);
  EXPECT_EQ(capture.selectedMonitor(), "DISPLAY");
  EXPECT_TRUE(capture.currentCaptureRect().isNull());
  EXPECT_TRUE(capture.desktopRect().isNull());
  EXPECT_EQ(capture.fMonitorCount.load(), 0);
}

// fMonitorCount acts as a version number that moves only when the monitor list or the desktop
// rectangle actually differs. Traced: first 1, identical 1, desktop one pixel taller 2, renamed 3,
// same again 3, emptied 4.
TEST(ScreenCapture, SnapshotVersionGrowsOnlyOnChange) {
  TScreenCapture capture;
  const QRect desktop(0, 0, 4480, 1440);
  struct Step {
    const char* name;
    QList<TScreenCapture::TMonitorDesc> list;
    QRect desktop;
    int version;
  };
  auto renamed = twoMonitors();
  renamed[1].name = "Right (2)";
  const Step kSteps[] = {
      {"first", twoMonitors(), desktop, 1},
      {"same again", twoMonitors(), desktop, 1},
      {"desktop moved", twoMonitors(), QRect(0, 0, 4480, 1441), 2},
      {"a name changed", renamed, QRect(0, 0, 4480, 1441), 3},
      {"same again", renamed, QRect(0, 0, 4480, 1441), 3},
      {"emptied", {}, QRect(), 4},
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.name);
    capture.updateMonitorsSnapshot(s.list, s.desktop);
    EXPECT_EQ(capture.fMonitorCount.load(), s.version);
    EXPECT_EQ(capture.desktopRect(), s.desktop);
  }
}

TEST(ScreenCapture, MonitorSelectionFallsBackToTheWholeDesktop) {
  TScreenCapture capture;
  capture.updateMonitorsSnapshot(twoMonitors(), QRect(0, 0, 4480, 1440));
  struct Case {
    int index;
    const char* selected;
  };
  // Indices 2, -1 and 1 << 30 all fall outside the two monitors.
  const Case kCases[] = {{0, "Left"}, {1, "Right"}, {2, "DISPLAY"}, {-1, "DISPLAY"}, {1 << 30, "DISPLAY"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.index);
    // Every case first selects Right, so the expectations show that an out-of-range index resets
    // to the whole desktop rather than keeping the earlier choice.
    capture.selectMonitorByIndex(1);
    capture.selectMonitorByIndex(c.index);
    EXPECT_EQ(capture.selectedMonitor(), c.selected);
  }
  qint64 handle = -1;
  EXPECT_TRUE(capture.findMonitorHandle("Right", handle));
  EXPECT_EQ(handle, 22);
  // The whole-desktop name has no handle, so the lookup fails and leaves the previous value (22)
  // untouched.
  EXPECT_FALSE(capture.findMonitorHandle("DISPLAY", handle));
  EXPECT_EQ(handle, 22);
  capture.setCurrentCaptureRect(QRect(1920, 0, 2560, 1440));
  EXPECT_EQ(capture.currentCaptureRect(), QRect(1920, 0, 2560, 1440));
}

TEST(ScreenCapture, MonitorListTakesExclusiveEdges) {
  TScreenCapture capture;
  TXmlMonitorInfoList list;
  list.addMonitorInfo(new TXmlMonitorInfo());
  // With no snapshot, fillMonitorsInfo reports failure and leaves the existing entry in place.
  EXPECT_FALSE(capture.fillMonitorsInfo(list));
  EXPECT_EQ(list.monitors.size(), 1);

  capture.updateMonitorsSnapshot(twoMonitors(), QRect(0, 0, 4480, 1440));
  ASSERT_TRUE(capture.fillMonitorsInfo(list));
  // A filled list holds exactly the snapshot's two monitors; the earlier placeholder entry is
  // gone.
  ASSERT_EQ(list.monitors.size(), 2);
  const TXmlMonitorInfo& left = *list.monitors[0];
  EXPECT_EQ(left.monitor_handle, 11);
  EXPECT_EQ(left.device_name, "Left");
  // Edges are exclusive: Left's right edge is 0 + 1920 and its work bottom is 30 + 1050 = 1080.
  // Right's right edge is 1920 + 2560 = 4480. Flags are 1 only for the primary monitor.
  EXPECT_EQ(left.rc_monitor_right, 1920);
  EXPECT_EQ(left.rc_monitor_bottom, 1080);
  EXPECT_EQ(left.rc_work_top, 30);
  EXPECT_EQ(left.rc_work_bottom, 1080);
  EXPECT_EQ(left.flags, 1u);
  const TXmlMonitorInfo& right = *list.monitors[1];
  EXPECT_EQ(right.rc_monitor_left, 1920);
  EXPECT_EQ(right.rc_monitor_right, 4480);
  EXPECT_EQ(right.rc_work_bottom, 1400);
  EXPECT_EQ(right.flags, 0u);
}

// ---- cursor and display-change records ------------------------------------------------------------------------

TEST(ScreenCapture, CursorRecordsByState) {
  QImage arrow(20, 30, QImage::Format_ARGB32);
  arrow.fill(Qt::transparent);
  arrow.setPixel(0, 0, qRgba(10, 20, 30, 255));
  arrow.setPixel(19, 29, qRgba(200, 100, 50, 128));
  struct Case {
    const char* name;
    bool visible, changed;
    QImage image;
    int width, height;
    int32_t id;
    int16_t state;
    int32_t size;
    int payload;
  };
  // Columns give the expected header id, state (header.width), side (header.value) and payload
  // length. A hidden cursor has id 0 and state 888. A visible cursor with no new image has state
  // 777 and side max(width, height) = 30, with a floor of 1 even for -5 x 0. A new shape has state
  // 0 and a square BMP of 54 + side² x 4 bytes. The side is clamped to kMaxCursorSide, so 4000 x 2
  // gives a 1024-side square.
  const Case kCases[] = {
      {"hidden", false, true, arrow, 20, 30, 0, 888, 888, 0},
      {"moved", true, false, arrow, 20, 30, 42, 777, 30, 0},
      {"changed without image", true, true, QImage(), 20, 30, 42, 777, 30, 0},
      {"new shape", true, true, arrow, 20, 30, 42, 0, 30, 54 + 30 * 30 * 4},
      {"one pixel", true, false, QImage(), 1, 1, 42, 777, 1, 0},
      {"degenerate", true, false, QImage(), -5, 0, 42, 777, 1, 0},
      {"oversized", true, true, QImage(4000, 2, QImage::Format_ARGB32), 4000, 2, 42, 0,
       TScreenCapture::kMaxCursorSide, 54 + 1024 * 1024 * 4},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TScreenCapture::TCursorInfo info;
    info.shapeId = 42;
    info.visible = c.visible;
    info.shapeChanged = c.changed;
    info.x = -3;
    info.y = 700;
    info.hotspotX = 4;
    info.hotspotY = 5;
    info.width = c.width;
    info.height = c.height;
    info.image = c.image;
    TScreenCapture capture;
    capture.appendCursorRecord(info);
    const auto records = parseRecords(capture.fOutput);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 1u);
    const TSendRecord& h = records->front().header;
    EXPECT_EQ(h.id, c.id);
    EXPECT_EQ(h.width, c.state);
    EXPECT_EQ(h.value, c.size);
    EXPECT_EQ(h.height, 0);
    EXPECT_EQ(h.pixelFormat, 0);
    EXPECT_EQ(h.srcPixelFormat, 7);
    EXPECT_EQ(h.kind, 10);
    EXPECT_EQ(h.length, c.payload);
    // Visible cursors put the hotspot in left/top and the position in right/bottom, so x = -3
    // passes through unclamped. A hidden cursor zeroes the whole rectangle.
    if (c.visible) {
      EXPECT_EQ(h.rc.left, 4);
      EXPECT_EQ(h.rc.top, 5);
      EXPECT_EQ(h.rc.right, -3);
      EXPECT_EQ(h.rc.bottom, 700);
    } else {
      EXPECT_EQ(h.rc.left | h.rc.top | h.rc.right | h.rc.bottom, 0);
    }
  }
}

// A 20 x 30 image becomes a 30 x 30 square, its side taken from the larger dimension. The BMP has
// a 14-byte file header, a 40-byte info header, 32 bits per pixel and a positive height, which
// makes it bottom-up. The file size is 54 + 30 x 30 x 4 = 3654.
TEST(ScreenCapture, NewCursorShapeIsABottomUpBmpWithTheImageTopLeft) {
  QImage arrow(20, 30, QImage::Format_ARGB32);
  arrow.fill(qRgba(1, 2, 3, 255));
  arrow.setPixel(0, 0, qRgba(10, 20, 30, 255));
  arrow.setPixel(19, 29, qRgba(200, 100, 50, 128));
  TScreenCapture::TCursorInfo info;
  info.visible = info.shapeChanged = true;
  info.width = 20;
  info.height = 30;
  info.image = arrow;
  const QByteArray record = TScreenCapture::cursorRecord(info);
  const QByteArray bmp = record.mid(TSendRecord::kSize);
  ASSERT_EQ(bmp.size(), 54 + 3600);
  const char* b = bmp.constData();
  EXPECT_EQ(bmp.left(2), "BM");
  EXPECT_EQ(qFromLittleEndian<uint32_t>(b + 2), 3654u);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(b + 10), 54u);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(b + 14), 40u);
  EXPECT_EQ(qFromLittleEndian<int32_t>(b + 18), 30);
  EXPECT_EQ(qFromLittleEndian<int32_t>(b + 22), 30);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(b + 26), 1);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(b + 28), 32);
  EXPECT_EQ(qFromLittleEndian<uint32_t>(b + 34), 3600u);
  EXPECT_EQ(qFromLittleEndian<int32_t>(b + 38), 2835);
  // Row y is stored at 29 - y because rows run bottom-up. Each row is 30 x 4 = 120 bytes with no
  // padding at 32 bits. For example, pixel(19, 29) is the first stored row, at byte offset 54 +
  // 76.
  auto pixel = [&](int x, int y) {  // image coordinates; rows stored bottom-up, B G R A
    const char* p = b + 54 + (29 - y) * 30 * 4 + x * 4;
    return qRgba(uchar(p[2]), uchar(p[1]), uchar(p[0]), uchar(p[3]));
  };
  EXPECT_EQ(pixel(0, 0), qRgba(10, 20, 30, 255));
  EXPECT_EQ(pixel(19, 29), qRgba(200, 100, 50, 128));
  EXPECT_EQ(pixel(5, 5), qRgba(1, 2, 3, 255));
  // Columns 20 to 29 lie outside the 20-wide image in the square and stay fully transparent.
  EXPECT_EQ(qAlpha(pixel(20, 0)), 0);   // right of the image: transparent
  EXPECT_EQ(qAlpha(pixel(29, 29)), 0);
  // A general BMP reader sees the same picture.
  QImage decoded;
  // Qt's own BMP reader serves as an independent check of the header and the row order.
  ASSERT_TRUE(decoded.loadFromData(bmp, "BMP"));
  EXPECT_EQ(decoded.size(), QSize(30, 30));
  EXPECT_EQ(decoded.pixel(0, 0), qRgba(10, 20, 30, 255));
}

TEST(ScreenCapture, DisplayChangeRecordIsAllZeroButItsKind) {
  TScreenCapture capture;
  // The starting permit is taken first. The count being back at one afterwards shows that
  // appending the record releases fFrameReady.
  capture.fFrameReady.acquire();
  capture.appendDisplayChangeRecord();
  EXPECT_EQ(capture.fFrameReady.available(), 1);
  ASSERT_EQ(capture.fOutput.size(), TSendRecord::kSize);
  // Only byte 33 (source pixel format 7) and byte 34 (kind 11) are non-zero.
  QByteArray expected(TSendRecord::kSize, 0);
  expected[33] = 7;
  expected[34] = 11;
  EXPECT_EQ(capture.fOutput, expected);
}

// ---- bitmap records -----------------------------------------------------------------------------------------

TEST(ScreenCapture, BitmapRecordsHoldTheConvertedRectangle) {
  struct Case {
    const char* name;
    bool zstd;
    int bitsPerPixel;
    QImage::Format format;
    int depth;
  };
  // The bits-per-pixel value passes through intToPixelFormat. The cases show that 32, an unknown
  // 77 and 0 all end up as 24-bit BMPs. fZstd picks zstd over zlib for the payload.
  const Case kCases[] = {
      {"zlib 24-bit", false, 24, QImage::Format_RGB888, 24},
      {"zstd 32-bit reads as 24-bit", true, 32, QImage::Format_RGB888, 24},
      {"16-bit", false, 16, QImage::Format_RGB16, 16},
      {"8-bit", true, 8, QImage::Format_Indexed8, 8},
      {"1-bit", false, 1, QImage::Format_Mono, 1},
      {"unknown depth", false, 77, QImage::Format_RGB888, 24},
      {"no depth (the configuration's default)", false, 0, QImage::Format_RGB888, 24},
  };
  QImage screen = desktopImage(200, 120);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TTestCapture capture;
    capture.fZstd = c.zstd;
    const TCommonUtils::TVclPixelFormat format = TCommonUtils::intToPixelFormat(c.bitsPerPixel);
    // The first rectangle fits inside the 200 x 120 image and the second lies wholly off it. The
    // third is clipped to 10 x 10, since 190 + 10 = 200 and 110 + 10 = 120.
    QList<QRect> rects = {QRect(10, 20, 30, 40), QRect(500, 500, 5, 5), QRect(190, 110, 50, 50)};
    // The "kept" prefix shows that records are appended after existing output.
    QByteArray out("kept");
    ASSERT_TRUE(capture.writeLegacyFrame(out, screen, nullptr, rects, format, QRect()));
    EXPECT_TRUE(out.startsWith("kept"));
    const auto records = parseRecords(out.mid(4));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);  // the rectangle off the image writes nothing
    const QRect expectedAreas[] = {QRect(10, 20, 30, 40), QRect(190, 110, 10, 10)};
    for (size_t i = 0; i < 2; ++i) {
      const TRecord& r = (*records)[i];
      const QRect area = expectedAreas[i];
      EXPECT_EQ(r.header.kind, 0);
      EXPECT_EQ(r.header.rc.left, area.left());
      EXPECT_EQ(r.header.rc.top, area.top());
      // Header right and bottom are inclusive (QRect::right is left + width - 1), while width and
      // height give the whole image size.
      EXPECT_EQ(r.header.rc.right, area.right());
      EXPECT_EQ(r.header.rc.bottom, area.bottom());
      EXPECT_EQ(r.header.width, 200);
      EXPECT_EQ(r.header.height, 120);
      EXPECT_EQ(r.header.pixelFormat, uint8_t(format));
      EXPECT_EQ(r.header.srcPixelFormat, 7);
      QByteArray bmp;
      if (c.zstd)
        ASSERT_TRUE(TZstdCompressionQt::decompressData(r.payload, bmp));
      else
        ASSERT_TRUE(TMyZLibCompressor::gzipDecompress(r.payload, bmp));
      QImage decoded;
      ASSERT_TRUE(decoded.loadFromData(bmp, "BMP"));
      EXPECT_EQ(decoded.size(), area.size());
      const QImage expected = screen.copy(area).convertToFormat(c.format);
      // Pixels are compared only at 24 bits and above, since 16-, 8- and 1-bit conversions lose
      // colour.
      if (c.depth >= 24) {
        EXPECT_EQ(decoded.pixel(3, 4), expected.pixel(3, 4));
      }
    }
  }
}

// With a capture rectangle of (50,40) 100 x 60, the full-image rectangle comes out as 0..99 by
// 0..59 and the header size is the capture rectangle's 100 x 60, not the image's.
TEST(ScreenCapture, BitmapRecordsAreRelativeToTheCaptureRectangle) {
  TTestCapture capture;
  QImage screen = desktopImage(200, 120);
  QList<QRect> rects = {QRect(0, 0, 200, 120)};
  QByteArray out;
  ASSERT_TRUE(capture.writeLegacyFrame(out, screen, nullptr, rects, TCommonUtils::pf24bit, QRect(50, 40, 100, 60)));
  const auto records = parseRecords(out);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 1u);
  const TSendRecord& h = records->front().header;
  EXPECT_EQ(h.rc.left, 0);
  EXPECT_EQ(h.rc.top, 0);
  EXPECT_EQ(h.rc.right, 99);
  EXPECT_EQ(h.rc.bottom, 59);
  EXPECT_EQ(h.width, 100);
  EXPECT_EQ(h.height, 60);

  QList<QRect> none;
  // One rectangle lies fully above and left of the image and the other is empty. Neither leaves
  // anything to write.
  QList<QRect> outside = {QRect(-50, -50, 10, 10), QRect(0, 0, 0, 0)};
  QByteArray untouched("x");
  EXPECT_FALSE(capture.writeLegacyFrame(untouched, screen, nullptr, none, TCommonUtils::pf24bit, QRect()));
  EXPECT_FALSE(capture.writeLegacyFrame(untouched, screen, nullptr, outside, TCommonUtils::pf24bit, QRect()));
  // A false return means the output was not touched at all.
  EXPECT_EQ(untouched, "x");
}

// ---- VPX records --------------------------------------------------------------------------------------------

QImage decodeVp8(const std::vector<unsigned char>& data, vpx_codec_ctx_t& codec) {
  // Decodes one packet and converts the last frame it yields from I420 to ARGB. A decode error
  // gives a null image. The context is reused across calls, because inter frames depend on the
  // earlier ones.
  if (vpx_codec_decode(&codec, data.data(), unsigned(data.size()), nullptr, 0) != VPX_CODEC_OK) return QImage();
  vpx_codec_iter_t iter = nullptr;
  QImage result;
  while (vpx_image_t* p = vpx_codec_get_frame(&codec, &iter)) {
    result = QImage(int(p->d_w), int(p->d_h), QImage::Format_ARGB32);
    libyuv::I420ToARGB(p->planes[0], p->stride[0], p->planes[1], p->stride[1], p->planes[2], p->stride[2],
                       result.bits(), int(result.bytesPerLine()), int(p->d_w), int(p->d_h));
  }
  return result;
}

double psnr(const QImage& a, const QImage& b) {
  double squared = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      for (int d : {qRed(a.pixel(x, y)) - qRed(b.pixel(x, y)), qGreen(a.pixel(x, y)) - qGreen(b.pixel(x, y)),
                    qBlue(a.pixel(x, y)) - qBlue(b.pixel(x, y))})
        squared += double(d) * d;
  // Mean squared error over the red, green and blue channels of every pixel. Identical images
  // return 99 rather than dividing by zero. An MSE of 1 gives 10·log10(65025) ≈ 48.1 dB, well
  // above the 30 dB threshold.
  const double mse = squared / (3.0 * a.width() * a.height());
  return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

TEST(ScreenCapture, VpxRecordsCarryTheRefreshedRegionAndDecode) {
  constexpr double kMinPsnr = 30.0;
  TTestCapture capture;
  QImage screen = desktopImage(200, 120);
  vpx_codec_ctx_t decoder{};
  ASSERT_EQ(vpx_codec_dec_init(&decoder, vpx_codec_vp8_dx(), nullptr, 0), VPX_CODEC_OK);

  struct Step {
    const char* name;
    QList<QRect> rects;
    QRect captureRect;
    bool key;
    std::vector<TRect> refreshed;
  };
  // Expected refreshed rectangles use left, top, right, bottom with exclusive ends. The change at
  // (100,60) is widened to the square 96..112 by 48..64. With a capture rectangle, the pixel at
  // (0,0) becomes the square 0..16.
  const Step kSteps[] = {
      // The frame buffer starts at 100 x 100: the new size restarts the codec on the whole picture.
      {"first frame", {QRect(5, 5, 2, 2)}, QRect(), true, {TRect(0, 0, 200, 120)}},
      {"one small change", {QRect(100, 60, 1, 1)}, QRect(), false, {TRect(96, 48, 112, 64)}},
      {"with a capture rectangle", {QRect(0, 0, 1, 1)}, QRect(1920, 0, 200, 120), false, {TRect(0, 0, 16, 16)}},
      {"nothing on the image", {QRect(300, 300, 4, 4)}, QRect(), false, {}},
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(s.name);
    for (const QRect& r : s.rects) {
      QPainter painter(&screen);
      painter.fillRect(r, QColor(250, 10, 10));
    }
    QList<QRect> rects = s.rects;
    QByteArray out;
    // fFrame is the capture's own frame buffer and is passed by reference. It is resized to the
    // image, as the final check of 200 x 120 shows.
    ASSERT_TRUE(capture.writeVpxFrame(out, screen, *capture.fFrame, nullptr, rects, 5, s.captureRect));
    const auto records = parseRecords(out);
    ASSERT_TRUE(records);
    if (records->empty()) continue;  // the encoder may skip an unchanged frame
    ASSERT_EQ(records->size(), 1u);
    const TRecord& r = records->front();
    EXPECT_EQ(r.header.kind, 15);
    EXPECT_EQ(r.header.id, 0);
    EXPECT_EQ(r.header.length, 0);
    EXPECT_EQ(r.header.rc.left | r.header.rc.top | r.header.rc.right | r.header.rc.bottom, 0);
    EXPECT_EQ(r.header.width, 200);
    EXPECT_EQ(r.header.height, 120);
    // The header's value field echoes the 5 passed in; the VPX body carries the default quality
    // level 2 separately.
    EXPECT_EQ(r.header.value, 5);
    EXPECT_EQ(r.header.pixelFormat, 7);
    EXPECT_EQ(r.header.srcPixelFormat, 7);
    EXPECT_EQ(r.vpx.build, TVersion::current()->version);
    EXPECT_EQ(r.vpx.zero1, 0);
    EXPECT_EQ(r.vpx.zero2, 0);
    EXPECT_EQ(r.vpx.key, s.key ? 1 : 0);
    EXPECT_EQ(r.vpx.quality, 2);
    EXPECT_TRUE(r.vpx.image == TRect(0, 0, 200, 120));
    const QRect cap = s.captureRect.isNull() ? screen.rect() : s.captureRect;
    // The capture rectangle is sent with exclusive right and bottom. It falls back to the image
    // rectangle when none is given, so (1920,0) 200 x 120 becomes 1920, 0, 2120, 120.
    EXPECT_TRUE(r.vpx.capture == TRect(cap.left(), cap.top(), cap.right() + 1, cap.bottom() + 1));
    EXPECT_EQ(r.vpx.rects, s.refreshed);
    ASSERT_FALSE(r.vpx.data.empty());
    const QImage decoded = decodeVp8(r.vpx.data, decoder);
    ASSERT_FALSE(decoded.isNull());
    EXPECT_GT(psnr(decoded, screen), kMinPsnr);
  }
  EXPECT_EQ(capture.fFrame->size(), TSize(200, 120));
  vpx_codec_destroy(&decoder);
}

// ---- one pass of a capture loop -----------------------------------------------------------------------------

TEST(ScreenCapture, CodecChoiceFallBackAndBadConfiguration) {
  struct Case {
    const char* name;
    uint32_t codec;
    bool vpxAllowed;
    bool nullImage;
    QList<QRect> rects;
    TScreenCaptureBase::TFrameResult result;
    int kind;  // of the first record, -1 for none
    uint32_t codecAfter;
    bool wholeImage;
  };
  using R = TScreenCaptureBase::TFrameResult;
  // Codec 0 writes bitmaps, and codec 1 writes VPX only when fVpxAllowed is set. Otherwise the
  // codec is reset to 0 and one bitmap of the whole 80 x 60 image goes out (0..79 by 0..59). An
  // unknown codec returns UnknownCodec and is left as set. No usable rectangle, or a null image,
  // returns Nothing and writes nothing.
  const Case kCases[] = {
      {"bitmaps", 0, false, false, {QRect(1, 1, 5, 5)}, R::Written, 0, 0, false},
      {"vpx allowed", 1, true, false, {QRect(1, 1, 5, 5)}, R::Written, 15, 1, true},
      {"vpx not allowed falls back to a whole bitmap", 1, false, false, {QRect(1, 1, 5, 5)}, R::Written, 0, 0, true},
      {"unknown codec set while running", 9, true, false, {QRect(1, 1, 5, 5)}, R::UnknownCodec, -1, 9, false},
      {"all rectangles off the image", 0, false, false, {QRect(-9, -9, 5, 5), QRect(80, 0, 9, 9)}, R::Nothing, -1,
       0, false},
      {"no rectangles", 0, false, false, {}, R::Nothing, -1, 0, false},
      {"no image yet", 0, false, true, {QRect(1, 1, 5, 5)}, R::Nothing, -1, 0, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TTestCapture capture;
    capture.fVpxAllowed = c.vpxAllowed;
    capture.fConfig.codec_type = c.codec;
    capture.fConfig.pixel_format = 24;
    QImage screen = c.nullImage ? QImage() : desktopImage(80, 60);
    QList<QRect> rects = c.rects;
    QByteArray out;
    EXPECT_EQ(capture.writeFrame(screen, rects, out), c.result);
    EXPECT_EQ(capture.fConfig.codec_type, c.codecAfter);
    const auto records = parseRecords(out);
    ASSERT_TRUE(records);
    if (c.kind < 0) {
      EXPECT_TRUE(records->empty());
      continue;
    }
    ASSERT_FALSE(records->empty());
    const TRecord& first = records->front();
    EXPECT_EQ(first.header.kind, c.kind);
    if (c.kind == 0) {
      const bool whole = first.header.rc.left == 0 && first.header.rc.top == 0 && first.header.rc.right == 79 &&
                         first.header.rc.bottom == 59;
      EXPECT_EQ(whole, c.wholeImage);
    } else {
      // A first VPX frame refreshes the whole 80 x 60 image, whatever small rectangle was
      // reported.
      EXPECT_EQ(first.vpx.rects, std::vector<TRect>({TRect(0, 0, 80, 60)}));
    }
  }
}

// A VPX frame, then a bitmap frame, then VPX again. The third frame must be a key frame covering
// all 96 x 64.
TEST(ScreenCapture, SwitchingToVpxRefreshesTheWholeImage) {
  TTestCapture capture;
  capture.fVpxAllowed = true;
  QImage screen = desktopImage(96, 64);
  QList<QRect> rects = {QRect(40, 30, 2, 2)};
  QByteArray out;
  capture.fConfig.codec_type = 1;
  ASSERT_EQ(capture.writeFrame(screen, rects, out), TScreenCaptureBase::TFrameResult::Written);
  capture.fConfig.codec_type = 0;
  rects = {QRect(40, 30, 2, 2)};
  ASSERT_EQ(capture.writeFrame(screen, rects, out), TScreenCaptureBase::TFrameResult::Written);
  capture.fConfig.codec_type = 1;  // the frame buffer missed what bitmaps carried meanwhile
  rects = {QRect(40, 30, 2, 2)};
  out.clear();
  ASSERT_EQ(capture.writeFrame(screen, rects, out), TScreenCaptureBase::TFrameResult::Written);
  const auto records = parseRecords(out);
  ASSERT_TRUE(records && records->size() == 1u);
  EXPECT_EQ(records->front().vpx.key, 1);
  EXPECT_EQ(records->front().vpx.rects, std::vector<TRect>({TRect(0, 0, 96, 64)}));
}

TEST(ScreenCapture, QualityAndRefreshReachTheEncoder) {
  struct Case {
    const char* name;
    bool vpxAllowed;
    uint32_t codecQuality;
    int qosQuality;
    unsigned encoderQuality;
    bool reinitialise;
  };
  // The viewer's codec_quality, when in range, overrides the measured fQuality. An out-of-range 40
  // is ignored, leaving the measured 2, yet the encoder is still marked for reinitialising. A
  // bitmap session touches neither the encoder's level nor the flag. An unchanged level of 2 sets
  // no flag.
  const Case kCases[] = {
      {"nothing changed", true, 0, 2, 2, false},
      {"measured level", true, 0, 3, 3, true},
      {"viewer's level wins", true, 1, 3, 1, true},
      {"viewer's level out of range", true, 40, 2, 2, true},
      {"bitmap session leaves the encoder", false, 1, 3, 2, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TTestCapture capture;
    capture.fVpxAllowed = c.vpxAllowed;
    capture.fConfig.codec_quality = c.codecQuality;
    // The flag is cleared first, so any true value afterwards comes from applyQuality alone.
    capture.fEncoder->fReinitialise = false;
    // The QoS object gets a callback that always returns 0; its level is then set directly through
    // fQuality.
    TVideoQoS qos([] { return qint64(0); });
    qos.fQuality = c.qosQuality;
    capture.applyQuality(qos);
    EXPECT_EQ(capture.fEncoder->quality(), c.encoderQuality);
    EXPECT_EQ(capture.fEncoder->fReinitialise, c.reinitialise);
  }
  TTestCapture capture;
  capture.fEncoder->fReinitialise = false;
  // A refresh request is consumed exactly once: the flag is cleared, the encoder is marked for
  // reinitialising, and a second call returns false.
  EXPECT_FALSE(capture.takeRefreshRequest());
  capture.fRefreshRequest.store(1);
  EXPECT_TRUE(capture.takeRefreshRequest());
  EXPECT_TRUE(capture.fEncoder->fReinitialise);
  EXPECT_EQ(capture.fRefreshRequest.load(), 0);
  EXPECT_FALSE(capture.takeRefreshRequest());
}

TEST(ScreenCapture, AQualityChangeSendsAKeyFrameAtTheNewLevel) {
  struct Case {
    const char* name;
    uint32_t codecQuality;
    int qosQuality;
    int32_t level;
    unsigned minQ, maxQ;
  };
  // Level 1 maps to quantizers 5..18 and level 3 to 20..45. A viewer's level of 3 overrides a
  // measured 1.
  const Case kCases[] = {
      {"measured level, better", 0, 1, 1, 5, 18},
      {"measured level, cheaper", 0, 3, 3, 20, 45},
      {"viewer's level", 3, 1, 3, 20, 45},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TTestCapture capture;
    capture.fVpxAllowed = true;
    capture.fConfig.codec_type = 1;
    QImage screen = desktopImage(96, 64);
    QList<QRect> rects = {screen.rect()};
    QByteArray out;
    ASSERT_EQ(capture.writeFrame(screen, rects, out), TScreenCaptureBase::TFrameResult::Written);
    screen.setPixel(40, 30, qRgb(255, 0, 0));
    rects = {QRect(40, 30, 1, 1)};
    out.clear();
    ASSERT_EQ(capture.writeFrame(screen, rects, out), TScreenCaptureBase::TFrameResult::Written);
    auto records = parseRecords(out);
    ASSERT_TRUE(records && records->size() == 1u);
    // Before any quality change, an ordinary pixel change is an inter frame at the default level
    // 2.
    ASSERT_EQ(records->front().vpx.key, 0);
    ASSERT_EQ(records->front().vpx.quality, 2);

    capture.fConfig.codec_quality = c.codecQuality;
    TVideoQoS qos([] { return qint64(0); });
    qos.fQuality = c.qosQuality;
    capture.applyQuality(qos);
    screen.setPixel(41, 30, qRgb(0, 255, 0));
    rects = {QRect(41, 30, 1, 1)};
    out.clear();
    ASSERT_EQ(capture.writeFrame(screen, rects, out), TScreenCaptureBase::TFrameResult::Written);
    records = parseRecords(out);
    ASSERT_TRUE(records && records->size() == 1u);
    const TVpxPayload& frame = records->front().vpx;
    // A new level forces a key frame over the whole 96 x 64 image, and the packet records the
    // level used.
    EXPECT_EQ(frame.key, 1);
    EXPECT_EQ(frame.quality, c.level);
    EXPECT_EQ(frame.rects, std::vector<TRect>({TRect(0, 0, 96, 64)}));
    EXPECT_EQ(capture.fEncoder->config().rc_min_quantizer, c.minQ);
    EXPECT_EQ(capture.fEncoder->config().rc_max_quantizer, c.maxQ);

    // The level holds on: the next frame is a change again.
    screen.setPixel(42, 30, qRgb(0, 0, 255));
    rects = {QRect(42, 30, 1, 1)};
    out.clear();
    // Applying the same QoS again must not force another key frame.
    capture.applyQuality(qos);
    ASSERT_EQ(capture.writeFrame(screen, rects, out), TScreenCaptureBase::TFrameResult::Written);
    records = parseRecords(out);
    ASSERT_TRUE(records && records->size() == 1u);
    EXPECT_EQ(records->front().vpx.key, 0);
    EXPECT_EQ(records->front().vpx.quality, c.level);
  }
}

// ---- publishing ---------------------------------------------------------------------------------------------

TEST(ScreenCapture, PublishingGivesUpOnlyWhenAskedToStop) {
  std::atomic<int> results{-1};
  TTestCapture capture;
  capture.fBody = [&results](TTestCapture& self) {
    // The first call consumes the starting fAck permit. The second finds none and stays blocked
    // until interruption, then returns false.
    const bool first = self.publishScreenData();  // the starting permit
    const bool second = self.publishScreenData();  // nobody acknowledges
    results.store((first ? 1 : 0) | (second ? 2 : 0));
  };
  capture.start();
  while (capture.fFrameReady.available() == 0 || capture.fAck.available() != 0) QThread::msleep(5);
  capture.requestInterruption();
  ASSERT_TRUE(capture.wait());
  // A value of 1 means only the first publish succeeded.
  EXPECT_EQ(results.load(), 1);
}

// Counts complete records of a chunk the consumer took.
int recordCount(const QByteArray& chunk) {
  const auto records = parseRecords(chunk);
  // -1 marks a chunk that does not end on a record boundary, which then fails the lower-bound
  // check.
  return records ? int(records->size()) : -1;
}

TEST(ScreenCapture, ASlowReaderNeverMakesFramesQueueUp) {
  // The capture writes frames as fast as it can; the reader takes them slowly, as the screen request does.
  TTestCapture capture;
  capture.fConfig.codec_type = 0;
  capture.fConfig.pixel_format = 24;
  std::atomic<int> published{0};
  // Each pass changes one pixel and writes one bitmap frame. It publishes, blocking on the
  // reader's acknowledgement, then applies quality. Any failure ends the thread.
  capture.fBody = [&published](TTestCapture& self) {
    TVideoQoS qos;
    QImage screen = desktopImage(64, 48);
    for (int i = 0; !self.isInterruptionRequested(); ++i) {
      screen.setPixel(i % 64, (i / 64) % 48, qRgb(i, 0, 0));
      QList<QRect> rects = {QRect(i % 64, (i / 64) % 48, 1, 1)};
      QByteArray out;
      if (self.writeFrame(screen, rects, out) != TScreenCaptureBase::TFrameResult::Written) return;
      if (!self.publishFrame(out, qos)) return;
      ++published;
      self.applyQuality(qos);
    }
  };
  capture.start();
  int taken = 0;
  for (int round = 0; round < 20; ++round) {
    QThread::msleep(20);  // a slow reader
    // The five-second timeout turns a stalled capture into a test failure instead of a hang.
    if (!capture.fFrameReady.tryAcquire(1, 5000)) break;
    QByteArray chunk;
    {
      QMutexLocker lock(&capture.fOutputLock);
      // Swapping under fOutputLock takes everything written so far and leaves the capture an empty
      // buffer.
      chunk.swap(capture.fOutput);
    }
    // fFrameReady starts with one permit, so a round can find nothing written yet.
    if (chunk.isEmpty()) continue;
    const int count = recordCount(chunk);
    // The frame being acknowledged plus at most the one written meanwhile.
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 2);
    taken += count;
    // A permit is released only when none is pending, so the capture can run at most one frame
    // ahead of the reader.
    if (capture.fAck.available() == 0) capture.fAck.release();
  }
  // The reader stops taking: the capture stays blocked on its acknowledgement.
  QThread::msleep(100);
  {
    QMutexLocker lock(&capture.fOutputLock);
    EXPECT_LE(recordCount(capture.fOutput), 2);
  }
  // The capture can have published at most the frames taken plus the two that may still be waiting
  // unread.
  EXPECT_LE(published.load(), taken + 2);
  capture.requestInterruption();
  EXPECT_TRUE(capture.wait());
  EXPECT_GT(taken, 0);
}

}  // namespace
