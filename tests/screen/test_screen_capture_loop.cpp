// The Linux capture loop against a scripted screen source: frames from damage, pacing of an idle screen on the
// source's clock, cursor records, display list, display switches, size changes, refresh and a lost display.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

#include "foundation/compression.h"
#include "screen/screen_capture_linux.h"
#include "tests/screen/capture_consumer.h"
#include "tests/screen/fake_screen_source.h"

namespace {

using testsupport::TCaptureConsumer;
using testsupport::TCaptureRecord;
using testsupport::TFakeScreen;
using testsupport::TFakeScreenSource;
using Records = std::vector<TCaptureRecord>;

constexpr quint8 kKindBitmap = 0;
constexpr quint8 kKindCursor = 10;
constexpr quint8 kKindDisplayChange = 11;
constexpr quint8 kKindVpx = 15;
// Largest colour error of flat areas after VP8 at the default quality.
constexpr int kMaxVpxError = 24;

class CaptureLoop : public ::testing::Test {
 protected:
  void start(unsigned codec, bool needCursor, int captureResMode = 0) {
    fCapture = std::make_unique<TScreenCaptureLinux>(
        [screen = fScreen] { return std::make_unique<TFakeScreenSource>(screen); },
        TScreenCaptureLinux::TClock{[screen = fScreen] { return screen->clock.load(); },
                                    [screen = fScreen](int ms) { screen->clock += ms; }});
    fCapture->fVpxAllowed = true;
    fCapture->fCaptureResMode = captureResMode;
    {
      QMutexLocker locker(&fCapture->fConfigLock);
      fCapture->fConfig.codec_type = codec;
      fCapture->fConfig.need_cursor_image = needCursor;
      fCapture->fConfig.pixel_format = 32;
    }
    fConsumer = std::make_unique<TCaptureConsumer>(*fCapture);
    fCapture->start();
  }

  void TearDown() override {
    if (fCapture) {
      fCapture->requestInterruption();
      fCapture->wait();
    }
    fConsumer.reset();
    fCapture.reset();
  }

  static qsizetype count(const Records& records, quint8 kind) {
    return std::count_if(records.begin(), records.end(), [kind](const TCaptureRecord& r) { return r.kind == kind; });
  }

  // Waits for at least `n` records of `kind`.
  bool waitForKind(quint8 kind, qsizetype n) {
    return fConsumer->waitFor([&](const Records& records) { return count(records, kind) >= n; });
  }

  // Waits until the loop has waited at least `n` more times.
  bool waitForWaits(size_t n) {
    size_t target = 0;
    {
      QMutexLocker locker(&fScreen->lock);
      target = fScreen->waits.size() + n;
    }
    return fConsumer->waitFor([&](const Records&) {
      QMutexLocker locker(&fScreen->lock);
      return fScreen->waits.size() >= target;
    });
  }

  // The picture the viewer has after decoding every VPX record so far.
  QImage decodeAll() {
    testsupport::TVp8Decoder decoder;
    QImage picture;
    for (const TCaptureRecord& record : fConsumer->records()) {
      if (record.kind != kKindVpx) continue;
      picture = decoder.decode(record.vpx);
    }
    return picture;
  }

  // Bitmap records pasted onto a picture of their capture size, as a viewer draws them.
  QImage pasteBitmaps() {
    QImage picture;
    for (const TCaptureRecord& record : fConsumer->records()) {
      if (record.kind != kKindBitmap) continue;
      if (picture.size() != QSize(record.width, record.height)) {
        picture = QImage(record.width, record.height, QImage::Format_RGB32);
        picture.fill(Qt::black);
      }
      QByteArray prefixed(4, '\0');
      qToBigEndian<quint32>(quint32(record.payload.size()) * 64, prefixed.data());
      const QImage piece = QImage::fromData(qUncompress(prefixed + record.payload), "BMP");
      QPainter painter(&picture);
      painter.drawImage(record.area[0], record.area[1], piece);
    }
    return picture;
  }

  std::shared_ptr<TFakeScreen> fScreen = std::make_shared<TFakeScreen>();
  std::unique_ptr<TScreenCaptureLinux> fCapture;
  std::unique_ptr<TCaptureConsumer> fConsumer;
};

TEST_F(CaptureLoop, FirstFrameIsTheWholeDisplayThenOnlyWhatChanged) {
  start(base::TXmlRspConfigMsg::kCodecVpx, true);
  ASSERT_TRUE(waitForKind(kKindVpx, 1));
  Records records = fConsumer->records();
  const auto first = std::find_if(records.begin(), records.end(), [](auto& r) { return r.kind == kKindVpx; });
  EXPECT_TRUE(first->keyFrame);
  EXPECT_EQ(first->width, 320);
  EXPECT_EQ(first->height, 240);
  EXPECT_EQ(testsupport::maxChannelError(decodeAll(), QRect(0, 0, 320, 240), QColor(Qt::darkBlue).rgb()) <=
                kMaxVpxError,
            true);

  fScreen->fill(QRect(100, 100, 40, 30), Qt::yellow);
  ASSERT_TRUE(waitForKind(kKindVpx, 2));
  records = fConsumer->records();
  const TCaptureRecord& second = *std::find_if(records.rbegin(), records.rend(), [](auto& r) { return r.kind == kKindVpx; });
  EXPECT_FALSE(second.keyFrame);
  QRegion refreshed;
  for (const QRect& rect : second.region) refreshed += rect;
  EXPECT_TRUE(refreshed.contains(QRect(100, 100, 40, 30)));
  EXPECT_LT(refreshed.boundingRect().width(), 320);  // only the changed blocks
  const QImage picture = decodeAll();
  EXPECT_LE(testsupport::maxChannelError(picture, QRect(104, 104, 32, 22), QColor(Qt::yellow).rgb()), kMaxVpxError);
  EXPECT_LE(testsupport::maxChannelError(picture, QRect(0, 0, 80, 80), QColor(Qt::darkBlue).rgb()), kMaxVpxError);
  {
    QMutexLocker locker(&fScreen->lock);
    // The change was read alone, not the whole display again.
    ASSERT_GE(fScreen->grabs.size(), 2u);
    EXPECT_TRUE(fScreen->grabs.back().width() < 320);
  }
  EXPECT_FALSE(fConsumer->malformed());
}

// A large change that reaches the server in parts (an image drawn in strips) is read and sent as one frame once the
// parts stop coming, not as a frame of the first strip followed by the rest a frame later; a small change is read
// at once, without waiting for more.
TEST_F(CaptureLoop, AChangeDrawnInPartsGoesOutAsOneFrame) {
  struct Case {
    const char* name;
    QRect first;    // drawn and reported before the loop looks
    int strips;     // then strips of the same size below it, one landing during each wait the loop makes
    bool waitsForMore;
  };
  const Case kCases[] = {
      {"a large image drawn in four strips", QRect(0, 0, 320, 60), 3, true},
      {"a typed character", QRect(100, 100, 10, 18), 0, false},
  };
  const QColor kColours[] = {Qt::white, Qt::yellow, Qt::green, Qt::cyan};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    fScreen = std::make_shared<TFakeScreen>();
    start(base::TXmlRspConfigMsg::kCodecVpx, true);
    ASSERT_TRUE(waitForKind(kKindVpx, 1));
    ASSERT_TRUE(waitForWaits(3));
    const qsizetype before = count(fConsumer->records(), kKindVpx);
    size_t waitsBefore = 0;
    {
      QMutexLocker locker(&fScreen->lock);
      waitsBefore = fScreen->waits.size();
      QPainter(&fScreen->screen).fillRect(c.first, kColours[0]);
      fScreen->damage += c.first;
      for (int i = 1; i <= c.strips; ++i)
        fScreen->stillDrawing.append({c.first.translated(0, c.first.height() * i), kColours[i]});
    }
    ASSERT_TRUE(waitForKind(kKindVpx, before + 1));
    ASSERT_TRUE(waitForWaits(3));
    const Records records = fConsumer->records();
    EXPECT_EQ(count(records, kKindVpx), before + 1);
    const TCaptureRecord& frame =
        *std::find_if(records.rbegin(), records.rend(), [](auto& r) { return r.kind == kKindVpx; });
    QRegion refreshed;
    for (const QRect& rect : frame.region) refreshed += rect;
    const QRect drawn(c.first.topLeft(), QSize(c.first.width(), c.first.height() * (c.strips + 1)));
    EXPECT_TRUE(refreshed.contains(drawn));
    const QImage picture = decodeAll();
    for (int i = 0; i <= c.strips; ++i)
      EXPECT_LE(testsupport::maxChannelError(picture, c.first.translated(0, c.first.height() * i).adjusted(4, 4, -4, -4),
                                             kColours[i].rgb()),
                kMaxVpxError)
          << "part " << i;
    QMutexLocker locker(&fScreen->lock);
    const bool waitedForMore =
        std::count(fScreen->waits.begin() + qsizetype(waitsBefore), fScreen->waits.end(),
                   TScreenCaptureLinux::kSettleQuietMs) > 0;
    EXPECT_EQ(waitedForMore, c.waitsForMore);
  }
}

TEST_F(CaptureLoop, ChangedAreaGrowsTwiceInBitmapRecords) {
  start(base::TXmlRspConfigMsg::kCodecBitmap, true);
  ASSERT_TRUE(waitForKind(kKindBitmap, 1));
  const qsizetype before = count(fConsumer->records(), kKindBitmap);
  fScreen->fill(QRect(0, 0, 10, 10), Qt::white);  // (0, 0) to (9, 9)
  ASSERT_TRUE(waitForKind(kKindBitmap, before + 1));
  const TCaptureRecord last = fConsumer->records().back();
  EXPECT_EQ(last.kind, kKindBitmap);
  EXPECT_EQ((std::vector<qint32>{last.area[0], last.area[1], last.area[2], last.area[3]}),
            (std::vector<qint32>{0, 0, 13, 13}));
  const QImage picture = pasteBitmaps();
  EXPECT_EQ(picture.pixel(9, 9), QColor(Qt::white).rgb());
  EXPECT_EQ(picture.pixel(10, 10), QColor(Qt::darkBlue).rgb());
}

// X reports drawing, not change: a repaint of the same pixels is read but sends nothing, and of a large reported
// area only the part whose pixels differ is refreshed.
TEST_F(CaptureLoop, ReportedAreasCountOnlyWherePixelsDiffer) {
  struct Case {
    const char* name;
    QRect reported;
    QRect painted;  // null: the same pixels drawn again
  };
  const Case kCases[] = {
      {"the whole display drawn again unchanged", QRect(0, 0, 320, 240), QRect()},
      {"a window repainted with one row of text changed", QRect(40, 40, 240, 160), QRect(60, 148, 100, 12)},
      {"a change at the bottom right corner", QRect(0, 0, 320, 240), QRect(304, 228, 16, 12)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    fScreen = std::make_shared<TFakeScreen>();
    start(base::TXmlRspConfigMsg::kCodecVpx, true);
    ASSERT_TRUE(waitForKind(kKindVpx, 1));
    size_t grabs = 0;
    {
      QMutexLocker locker(&fScreen->lock);
      if (!c.painted.isNull()) QPainter(&fScreen->screen).fillRect(c.painted, Qt::yellow);
      fScreen->damage += c.reported;
      grabs = fScreen->grabs.size();
    }
    if (c.painted.isNull()) {
      ASSERT_TRUE(waitForWaits(20));
      QMutexLocker locker(&fScreen->lock);
      EXPECT_GT(fScreen->grabs.size(), grabs);  // it was read...
      EXPECT_EQ(count(fConsumer->records(), kKindVpx), 1);  // ...and nothing went out
      continue;
    }
    ASSERT_TRUE(waitForKind(kKindVpx, 2));
    const Records records = fConsumer->records();
    const TCaptureRecord& second =
        *std::find_if(records.rbegin(), records.rend(), [](auto& r) { return r.kind == kKindVpx; });
    QRegion refreshed;
    for (const QRect& rect : second.region) refreshed += rect;
    EXPECT_TRUE(refreshed.contains(c.painted));
    // Whole 16-pixel blocks around the change, with the encoder's margin: no more than two blocks beyond it.
    EXPECT_TRUE(c.painted.adjusted(-32, -32, 32, 32).contains(refreshed.boundingRect()));
    EXPECT_LE(testsupport::maxChannelError(decodeAll(), c.painted.adjusted(2, 2, -2, -2), QColor(Qt::yellow).rgb()),
              kMaxVpxError);
  }
}

// Long runs of small changes make the codec stop trying intra prediction; a change of most of the picture after
// such a run restarts it, so that change goes out as a key frame. Smaller changes, or a large one soon after the
// last key frame, stay ordinary frames.
TEST_F(CaptureLoop, MostOfThePictureChangedAfterALongRunRestartsTheCodec) {
  constexpr int kGap = TScreenCaptureLinux::kWholeChangeKeyFrameGap;
  struct Case {
    const char* name;
    int smallFramesBefore;
    QRect change;
    bool key;
    bool text = false;  // a page of text over the change instead of one colour
  };
  const Case kCases[] = {
      {"three quarters after a long run", kGap, QRect(0, 0, 320, 180), true},
      {"the whole picture after a long run", kGap, QRect(0, 0, 320, 240), true},
      {"half the picture after a long run", kGap, QRect(0, 0, 160, 240), false},
      {"the whole picture soon after the first key frame", kGap / 2, QRect(0, 0, 320, 240), false},
      {"a page of text over the whole picture after a long run", kGap, QRect(0, 0, 320, 240), false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    fScreen = std::make_shared<TFakeScreen>();
    start(base::TXmlRspConfigMsg::kCodecVpx, true);
    ASSERT_TRUE(waitForKind(kKindVpx, 1));
    // A step of the measured quality makes a fresh codec (and a key frame) too; the run counts from the last
    // key frame, so small frames go on until that many followed it.
    const auto vpxRecords = [&] {
      Records vpx;
      for (const TCaptureRecord& r : fConsumer->records()) {
        if (r.kind == kKindVpx) vpx.push_back(r);
      }
      return vpx;
    };
    const auto sinceKeyFrame = [&] {
      const Records vpx = vpxRecords();
      int n = 0;
      for (auto it = vpx.rbegin(); it != vpx.rend() && !it->keyFrame; ++it) ++n;
      return n;
    };
    for (int i = 0; i < c.smallFramesBefore || (c.smallFramesBefore >= kGap && sinceKeyFrame() < kGap); ++i) {
      ASSERT_LT(i, 8 * kGap) << "the quality kept changing";
      const qsizetype before = qsizetype(vpxRecords().size());
      fScreen->fill(QRect(8 * (i % 30), 200, 6, 10), (i / 30) % 2 ? Qt::white : Qt::black);
      ASSERT_TRUE(waitForKind(kKindVpx, before + 1));
    }
    const qsizetype beforeChange = qsizetype(vpxRecords().size());
    {
      QMutexLocker locker(&fScreen->lock);
      QPainter painter(&fScreen->screen);
      painter.fillRect(c.change, Qt::yellow);
      if (c.text) {
        for (int y = c.change.top() + 2; y < c.change.bottom() - 12; y += 18)
          for (int x = c.change.left() + 2; x < c.change.right() - 6; x += 9) painter.fillRect(x, y, 6, 12, Qt::black);
      }
      fScreen->damage += c.change;
    }
    ASSERT_TRUE(waitForKind(kKindVpx, beforeChange + 1));
    const Records vpx = vpxRecords();
    const TCaptureRecord& last = vpx.back();
    // A quality step in the same frame also makes a key frame, whatever the change; only the frame says which.
    if (vpx.size() < 2 || vpx[vpx.size() - 2].quality == last.quality) {
      EXPECT_EQ(last.keyFrame, c.key);
    }
    if (!c.text) {
      EXPECT_LE(testsupport::maxChannelError(decodeAll(), c.change.adjusted(2, 2, -2, -2), QColor(Qt::yellow).rgb()),
                kMaxVpxError);
    }
  }
}

TEST_F(CaptureLoop, IdlePacingAndNoWorkOnAnUnchangedScreen) {
  struct Case {
    const char* name;
    bool needCursor;
    int wait;
  };
  const Case kCases[] = {{"cursor drawn into the picture", false, 100}, {"cursor records", true, 16}};
  const int still = TScreenCaptureLinux::kStillWaitMs;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    fScreen = std::make_shared<TFakeScreen>();
    start(base::TXmlRspConfigMsg::kCodecVpx, c.needCursor);
    ASSERT_TRUE(waitForKind(kKindVpx, 1));
    ASSERT_TRUE(waitForWaits(100));  // over a second of the loop's clock in either case
    size_t grabs = 0;
    std::vector<int> waits;
    {
      QMutexLocker locker(&fScreen->lock);
      grabs = fScreen->grabs.size();
      waits = fScreen->waits;
    }
    // While the pointer may still be moving: passes 4 and 5 of an idle run wait 10 ms, passes 6 to 10 10 + W,
    // later ones 10 + 2W.
    const int w = c.wait;
    const std::vector<int> pattern = {10, 10, 10, w, 10, w, 10, w, 10, w, 10, w, 10, w, w, 10, w, w};
    EXPECT_NE(std::search(waits.begin(), waits.end(), pattern.begin(), pattern.end()), waits.end());
    // Once it has kept still, one longer wait per pass, and the pointer is still looked at after every one of
    // them, so a move shows within that wait.
    EXPECT_EQ(std::vector<int>(waits.end() - 9, waits.end()), std::vector<int>(9, still));
    ASSERT_TRUE(waitForWaits(30));
    size_t waitsBeforeMove = 0;
    {
      QMutexLocker locker(&fScreen->lock);
      EXPECT_EQ(fScreen->grabs.size(), grabs);  // nothing read...
      EXPECT_EQ(count(fConsumer->records(), kKindVpx), 1);  // ...nothing encoded
      const std::vector<qint64>& reads = fScreen->pointerReads;
      ASSERT_GE(reads.size(), 10u);
      for (size_t i = reads.size() - 9; i < reads.size(); ++i) EXPECT_LE(reads[i] - reads[i - 1], still);
      // A move brings the short pace back.
      fScreen->pointer += QPoint(7, 3);
      waitsBeforeMove = fScreen->waits.size();
    }
    ASSERT_TRUE(waitForWaits(20));
    std::vector<int> after;
    {
      QMutexLocker locker(&fScreen->lock);
      after.assign(fScreen->waits.begin() + qsizetype(waitsBeforeMove), fScreen->waits.end());
    }
    const std::vector<int> moving = {10, w, w};
    const auto shortPace = std::search(after.begin(), after.end(), moving.begin(), moving.end());
    ASSERT_NE(shortPace, after.end());
    EXPECT_LE(std::count(after.begin(), shortPace, still), 1);  // at most the one begun before the move
  }
}

// A source that reports every device motion: a still screen and pointer cost one long wait per pass, and a move
// ends the wait it falls into, so it shows at once instead of a long wait later.
TEST_F(CaptureLoop, ReportedPointerMotionLetsAStillPointerSleep) {
  const int longWait = TScreenCaptureLinux::kReportedStillWaitMs;
  fScreen->reportsMotion = true;
  start(base::TXmlRspConfigMsg::kCodecVpx, true);
  ASSERT_TRUE(waitForKind(kKindVpx, 1));
  // Over a second of the loop's clock at the short pace, so the pointer counts as still, then a few passes more.
  ASSERT_TRUE(waitForWaits(110));
  {
    QMutexLocker locker(&fScreen->lock);
    EXPECT_EQ(std::vector<int>(fScreen->waits.end() - 3, fScreen->waits.end()), std::vector<int>(3, longWait));
  }
  size_t readsBefore = 0;
  qint64 movedAt = 0;
  {
    QMutexLocker locker(&fScreen->lock);
    readsBefore = fScreen->pointerReads.size();
    movedAt = fScreen->clock.load();
  }
  fScreen->movePointer(QPoint(7, 3));
  // The move is looked at before the loop's clock moves on by another long wait.
  ASSERT_TRUE(fConsumer->waitFor([&](const Records&) {
    QMutexLocker locker(&fScreen->lock);
    return fScreen->pointerReads.size() > readsBefore && !fScreen->motionPending;
  }));
  QMutexLocker locker(&fScreen->lock);
  const auto firstAfter = std::find_if(fScreen->pointerReads.begin() + qsizetype(readsBefore),
                                       fScreen->pointerReads.end(), [&](qint64 at) { return at >= movedAt; });
  ASSERT_NE(firstAfter, fScreen->pointerReads.end());
  EXPECT_LT(*firstAfter - movedAt, longWait);
}

TEST_F(CaptureLoop, ShapeAndDisplayListArePacedOnTheClock) {
  start(base::TXmlRspConfigMsg::kCodecVpx, true);
  ASSERT_TRUE(waitForKind(kKindVpx, 1));
  ASSERT_TRUE(waitForWaits(200));  // well over 2 s of the loop's clock
  QMutexLocker locker(&fScreen->lock);
  ASSERT_GE(fScreen->cursorReads.size(), 3u);
  for (size_t i = 1; i < fScreen->cursorReads.size(); ++i)
    EXPECT_GT(fScreen->cursorReads[i] - fScreen->cursorReads[i - 1], TScreenCaptureLinux::kCursorShapeMs);
  ASSERT_GE(fScreen->monitorReads.size(), 2u);
  for (size_t i = 1; i < fScreen->monitorReads.size(); ++i)
    EXPECT_GE(fScreen->monitorReads[i] - fScreen->monitorReads[i - 1], TScreenCaptureLinux::kMonitorRefreshMs);
}

TEST_F(CaptureLoop, CursorRecords) {
  start(base::TXmlRspConfigMsg::kCodecVpx, true);
  ASSERT_TRUE(waitForKind(kKindCursor, 1));
  Records records = fConsumer->records();
  const TCaptureRecord shape = *std::find_if(records.begin(), records.end(), [](auto& r) { return r.kind == kKindCursor; });
  quint32 expectedId = 0;
  {
    QMutexLocker locker(&fScreen->lock);
    expectedId = fScreen->cursor.shapeId;
  }
  EXPECT_EQ(quint32(shape.id), expectedId);
  EXPECT_EQ(shape.width, 0);  // a new shape carries its picture
  EXPECT_EQ(shape.payloadLength, 54 + 20 * 20 * 4);
  EXPECT_EQ(shape.extra, 20);
  // Hot spot, then the image's top-left corner relative to the display.
  EXPECT_EQ((std::vector<qint32>{shape.area[0], shape.area[1], shape.area[2], shape.area[3]}),
            (std::vector<qint32>{1, 2, 49, 58}));

  {
    QMutexLocker locker(&fScreen->lock);
    fScreen->pointer = QPoint(200, 100);
  }
  ASSERT_TRUE(waitForKind(kKindCursor, 2));
  records = fConsumer->records();
  EXPECT_EQ(records.back().width, 777);
  EXPECT_EQ(records.back().payloadLength, 0);
  EXPECT_EQ(records.back().area[2], 199);
  EXPECT_EQ(records.back().area[3], 98);

  {
    QMutexLocker locker(&fScreen->lock);
    fScreen->setCursor(QSize(16, 16), QPoint(0, 0), Qt::transparent);  // a blank cursor hides it
  }
  ASSERT_TRUE(waitForKind(kKindCursor, 3));
  ASSERT_TRUE(waitForWaits(60));
  records = fConsumer->records();
  EXPECT_EQ(count(records, kKindCursor), 3);  // one hidden record, nothing more while hidden
  EXPECT_EQ(records.back().width, 888);
  EXPECT_EQ(records.back().extra, 888);
  EXPECT_EQ(records.back().id, 0);
}

TEST_F(CaptureLoop, CursorDrawnIntoThePictureFollowsThePointer) {
  start(base::TXmlRspConfigMsg::kCodecBitmap, false);
  ASSERT_TRUE(waitForKind(kKindBitmap, 1));
  QImage picture = pasteBitmaps();
  // Pointer (50, 60), hot spot (1, 2): the red 12 x 20 cursor covers (49, 58) to (60, 77).
  EXPECT_EQ(picture.pixel(49, 58), QColor(Qt::red).rgb());
  EXPECT_EQ(picture.pixel(60, 77), QColor(Qt::red).rgb());
  EXPECT_EQ(picture.pixel(61, 78), QColor(Qt::darkBlue).rgb());
  EXPECT_EQ(count(fConsumer->records(), kKindCursor), 0);

  const qsizetype before = count(fConsumer->records(), kKindBitmap);
  {
    QMutexLocker locker(&fScreen->lock);
    fScreen->pointer = QPoint(150, 150);
  }
  ASSERT_TRUE(fConsumer->waitFor([&](const Records& records) {
    if (count(records, kKindBitmap) < before + 2) return false;
    const QImage now = pasteBitmaps();
    return now.pixel(149, 148) == QColor(Qt::red).rgb() && now.pixel(49, 58) == QColor(Qt::darkBlue).rgb();
  }));
}

TEST_F(CaptureLoop, DisplayListSwitchAndFallBack) {
  {
    QMutexLocker locker(&fScreen->lock);
    fScreen->monitors = {{QStringLiteral("A"), QRect(0, 0, 160, 240), true, 11},
                         {QStringLiteral("A"), QRect(160, 0, 160, 240), false, 22},
                         {QString(), QRect(0, 240, 1, 1), false, 33}};
    fScreen->screen.fill(Qt::darkBlue);
    for (int y = 0; y < 240; ++y)
      for (int x = 160; x < 320; ++x) fScreen->screen.setPixel(x, y, QColor(Qt::green).rgb());
  }
  start(base::TXmlRspConfigMsg::kCodecVpx, true);
  ASSERT_TRUE(waitForKind(kKindVpx, 1));
  TXmlMonitorInfoList list;
  ASSERT_TRUE(fCapture->fillMonitorsInfo(list));
  ASSERT_EQ(list.monitors.size(), 3);
  EXPECT_EQ(list.monitors[0]->device_name, "A");
  EXPECT_EQ(list.monitors[1]->device_name, "A (2)");
  EXPECT_EQ(list.monitors[2]->device_name, "Display 3");
  EXPECT_EQ(list.monitors[1]->rc_monitor_left, 160);
  EXPECT_EQ(list.monitors[1]->rc_monitor_right, 320);
  EXPECT_EQ(list.monitors[0]->flags, 1u);
  EXPECT_EQ(list.monitors[1]->flags, 0u);

  fCapture->selectMonitorByIndex(1);
  ASSERT_TRUE(waitForKind(kKindVpx, 2));
  Records records = fConsumer->records();
  ASSERT_GE(records.size(), 3u);
  // The change of display is announced before the first frame of the new one.
  auto change = std::find_if(records.begin(), records.end(), [](auto& r) { return r.kind == kKindDisplayChange; });
  ASSERT_NE(change, records.end());
  auto next = std::find_if(change, records.end(), [](auto& r) { return r.kind == kKindVpx; });
  ASSERT_NE(next, records.end());
  EXPECT_TRUE(next->keyFrame);
  EXPECT_LE(testsupport::maxChannelError(decodeAll(), QRect(0, 0, 160, 240), QColor(Qt::green).rgb()), kMaxVpxError);

  // The selected display goes away: back to the main one, announced first.
  {
    QMutexLocker locker(&fScreen->lock);
    fScreen->monitors.removeAt(1);
    fScreen->monitorsChanged = true;
  }
  ASSERT_TRUE(waitForKind(kKindDisplayChange, 2));
  ASSERT_TRUE(waitForKind(kKindVpx, 3));
  records = fConsumer->records();
  EXPECT_EQ(std::find_if(records.rbegin(), records.rend(), [](auto& r) { return r.kind == kKindVpx; })->keyFrame, true);
  EXPECT_LE(testsupport::maxChannelError(decodeAll(), QRect(0, 0, 160, 240), QColor(Qt::darkBlue).rgb()),
            kMaxVpxError);
}

TEST_F(CaptureLoop, SizeChangeGivesAKeyFrameAtTheNewSize) {
  start(base::TXmlRspConfigMsg::kCodecVpx, true);
  ASSERT_TRUE(waitForKind(kKindVpx, 1));
  {
    QMutexLocker locker(&fScreen->lock);
    fScreen->monitors[0].rect = QRect(0, 0, 200, 100);
    fScreen->monitorsChanged = true;
  }
  ASSERT_TRUE(fConsumer->waitFor([](const Records& records) {
    return std::any_of(records.begin(), records.end(),
                       [](auto& r) { return r.kind == kKindVpx && r.width == 200 && r.height == 100; });
  }));
  const Records records = fConsumer->records();
  const auto resized = std::find_if(records.begin(), records.end(), [](auto& r) { return r.width == 200; });
  EXPECT_TRUE(resized->keyFrame);
  EXPECT_EQ(decodeAll().size(), QSize(200, 100));
  TXmlMonitorInfoList list;
  ASSERT_TRUE(fCapture->fillMonitorsInfo(list));
  EXPECT_EQ(list.monitors[0]->rc_monitor_right, 200);
}

TEST_F(CaptureLoop, RefreshRequestSendsTheWholeDisplayAsKeyFrame) {
  start(base::TXmlRspConfigMsg::kCodecVpx, true);
  ASSERT_TRUE(waitForKind(kKindVpx, 1));
  ASSERT_TRUE(waitForWaits(20));
  fCapture->fRefreshRequest.store(1);
  fCapture->fFrameSemaphore.release();
  ASSERT_TRUE(waitForKind(kKindVpx, 2));
  const Records records = fConsumer->records();
  const TCaptureRecord& last = *std::find_if(records.rbegin(), records.rend(), [](auto& r) { return r.kind == kKindVpx; });
  EXPECT_TRUE(last.keyFrame);
  QRegion refreshed;
  for (const QRect& rect : last.region) refreshed += rect;
  EXPECT_TRUE(refreshed.contains(QRect(0, 0, 320, 240)));
}

TEST_F(CaptureLoop, ALostOrMissingDisplayEndsTheCapture) {
  struct Case {
    const char* name;
    bool opens;
  };
  const Case kCases[] = {{"no display", false}, {"display lost while running", true}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    fScreen = std::make_shared<TFakeScreen>();
    fScreen->opens = c.opens;
    start(base::TXmlRspConfigMsg::kCodecVpx, true);
    if (c.opens) {
      ASSERT_TRUE(waitForKind(kKindVpx, 1));
      QMutexLocker locker(&fScreen->lock);
      fScreen->alive = false;
    }
    EXPECT_TRUE(fCapture->wait(30000));
    EXPECT_TRUE(fCapture->isFinished());
  }
}

TEST_F(CaptureLoop, LargeDisplaysAreHalvedInTheAutomaticModeOnly) {
  struct Case {
    const char* name;
    QSize display;
    int mode;
    QSize picture;
  };
  const Case kCases[] = {
      {"3840 x 2160 is not above the limit", QSize(3840, 2160), 0, QSize(3840, 2160)},
      {"one pixel wider is halved, rounding up", QSize(3841, 2160), 0, QSize(1921, 1080)},
      {"native mode keeps every pixel", QSize(3841, 2160), 1, QSize(3841, 2160)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TearDown();
    fScreen = std::make_shared<TFakeScreen>();
    {
      QMutexLocker locker(&fScreen->lock);
      fScreen->screen = QImage(c.display, QImage::Format_RGB32);
      fScreen->screen.fill(Qt::darkBlue);
      QPainter(&fScreen->screen).fillRect(QRect(QPoint(0, 0), QSize(c.display.width() / 2, 40)), Qt::white);
      fScreen->monitors = {{QStringLiteral("big"), QRect(QPoint(0, 0), c.display), true, 5}};
      fScreen->pointer = QPoint(1001, 600);
    }
    start(base::TXmlRspConfigMsg::kCodecBitmap, true, c.mode);
    ASSERT_TRUE(waitForKind(kKindBitmap, 1));
    ASSERT_TRUE(waitForKind(kKindCursor, 1));
    const Records records = fConsumer->records();
    const auto bitmap = std::find_if(records.begin(), records.end(), [](auto& r) { return r.kind == kKindBitmap; });
    EXPECT_EQ(QSize(bitmap->width, bitmap->height), c.picture);
    const QImage picture = pasteBitmaps();
    ASSERT_EQ(picture.size(), c.picture);
    const int scale = c.picture == c.display ? 1 : 2;
    EXPECT_EQ(picture.pixel(c.display.width() / 2 / scale - 2, 40 / scale - 2), QColor(Qt::white).rgb());
    EXPECT_EQ(picture.pixel(c.display.width() / 2 / scale + 2, 40 / scale - 2), QColor(Qt::darkBlue).rgb());
    // The cursor's place is in picture pixels: the pointer halved (half away from zero), less the hot spot.
    const auto cursor = std::find_if(records.begin(), records.end(), [](auto& r) { return r.kind == kKindCursor; });
    EXPECT_EQ(cursor->area[2], (scale == 2 ? 501 : 1001) - 1);
    EXPECT_EQ(cursor->area[3], 600 / scale - 2);
  }
}

}  // namespace
