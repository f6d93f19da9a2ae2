#pragma once
// The capture thread of one screen session on Linux: follows the X server's changed areas through the platform's
// screen source, keeps the captured display's pixels current, and encodes the changes (VPX or compressed
// bitmaps), sends cursor records, follows display changes and adapts the VPX quality. The source is made, used and
// destroyed on this thread only.
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>

#include <functional>
#include <memory>

#include "platform/screen_source.h"
#include "screen/screen_capture_base.h"
#include "screen/stage_trace.h"

class TScreenCaptureLinux : public TScreenCaptureBase {
 public:
  using TSourceFactory = std::function<std::unique_ptr<platform::TScreenSource>()>;

  // Monotonic milliseconds and a plain sleep; tests put their own clock here.
  struct TClock {
    std::function<qint64()> now;
    std::function<void(int ms)> sleep;
  };

  // Wait before the loop looks again when it may be idle (the pacing of an unchanged screen).
  static constexpr int kShortWaitMs = 10;
  static constexpr int kCursorWaitMs = 16;  // the cursor is polled: stay responsive
  static constexpr int kIdleWaitMs = 100;
  // Core X tells nothing of pointer moves, so the pointer is polled: at the pace above while it moves, and once it
  // has kept still this long, one wait of kStillWaitMs per pass, which still shows a move within about 100 ms.
  // A source that reports every device motion (reportsPointerMotion) ends the wait itself; there the pass only
  // looks again after kReportedStillWaitMs, for a program's warp of the pointer (no device motion), a refresh
  // request and a stop, so an unchanged screen costs about two passes a second.
  static constexpr int kPointerStillMs = 1000;
  static constexpr int kStillWaitMs = 90;
  static constexpr int kReportedStillWaitMs = 500;
  static constexpr int kCursorShapeMs = 49;        // the shape is looked at again after this
  static constexpr int kMonitorRefreshMs = 2000;   // the display list is read again after this
  static constexpr int kMinGrabIntervalMs = 16;    // reads of the screen at most about 60 times a second
  // A program draws a large change in several requests (an image goes in strips, a window paints its parts one
  // after another), and the server reports each as it lands. Once damage of at least kSettleMinPixels has come,
  // the read waits while more keeps coming: a wait of kSettleQuietMs that brings none ends it, and it never waits
  // beyond kMaxSettleMs in all, so a program that never stops drawing is still shown. Without it the first strip
  // went out as a frame of its own and the rest a whole frame later. Smaller damage (a typed character, a caret)
  // comes whole and is read at once.
  static constexpr int kSettleMinPixels = 128 * 128;
  static constexpr int kSettleQuietMs = 1;
  static constexpr int kMaxSettleMs = 16;
  // In the automatic capture-resolution mode a display of more pixels than this (3840 x 2160) is sent at half
  // size: the encoder's work and the channel's load grow with the pixel count.
  static constexpr qint64 kMaxAutoPixels = 8294400;
  // Changed areas in more pieces than this are read as their bounding rectangle: one read beats many round trips.
  static constexpr int kMaxGrabPieces = 32;
  // Changed pixels are looked for in bands of this many rows; each band adds one rectangle at most.
  static constexpr int kCompareBandRows = 16;
  // A change of at least this share of the picture (in percent), after at least this many frames since the last
  // key frame, restarts the encoder (see run()).
  static constexpr int kWholeChangePercent = 75;
  static constexpr int kWholeChangeKeyFrameGap = 100;
  // ...but only when the new picture is mostly flat (fills, smooth backgrounds): a key frame of detailed content
  // such as a page of text takes the codec three to four times as long as the delta (140 against 40 ms at
  // 1920 x 1080), so there the delta stays. Flat means at most kFlatEdgePermille of the neighbouring pixel pairs in
  // every kFlatSampleRows-th row differ by more than kEdgeStep in a colour channel (a smooth gradient's steps are
  // smaller; text has a tenth or more).
  static constexpr int kFlatEdgePermille = 30;
  static constexpr int kFlatSampleRows = 8;
  static constexpr int kEdgeStep = 24;

  // Without a factory the source is the X11 display of the environment.
  explicit TScreenCaptureLinux(TSourceFactory sourceFactory = {}, TClock clock = {}, QObject* parent = nullptr);
  ~TScreenCaptureLinux() override;

 protected:
  void run() override;

 private:
  // The viewer draws the cursor itself from cursor records (else it is drawn into the picture).
  bool needCursorImage();

  bool startStream(qint64 handle);
  void stopStream();
  void refreshMonitorsSnapshot();
  qint64 resolveTargetDisplayId();
  qint64 mainDisplayHandle() const;
  const platform::TScreenMonitor* monitorByHandle(qint64 handle) const;
  void initBmp();
  void followCurrentDisplay();

  // Waits up to `ms` for new screen content, a server event or a request; true when one came.
  bool waitForWork(int ms);
  // Reads the areas the server reported changed into the screen image and marks them dirty.
  void collectDamage();
  // Reads `area` (captured pixels) and marks what differs from the held screen as changed.
  void readChanges(const QRect& area);
  void markWhole();
  bool coversMostOfPicture(const QRegion& region) const;
  bool screenLooksFlat() const;

  bool fetchCursorShape();
  // Reads the pointer and notes when it last moved.
  bool readPointer(QPoint& pointer);
  bool pollCursor(TScreenCapture::TCursorInfo& info);
  void trackDrawnCursor();
  void composeFrame(const QList<QRect>& rects, bool drawCursor);
  // From captured pixels to the picture's (the same, or halved).
  QRect toOutput(const QRect& area) const;
  QPoint toOutput(const QPoint& point) const;

  TSourceFactory fSourceFactory;
  TClock fClock;
  std::unique_ptr<platform::TScreenSource> fSource;

  QImage fScreen;  // the captured display as the server has it
  QImage fReadAside;  // changed areas are read here first and compared with fScreen
  QImage fBitmap;  // what the viewer sees: the screen (halved where fDivisor is 2), with the cursor drawn in
                   // where the viewer asked for that
  int fDivisor = 1;  // captured pixels per picture pixel in each direction
  bool fStreaming = false;
  qint64 fCurrentDisplay = 0;
  QRect fCaptureRect;  // root coordinates of the captured display
  QList<platform::TScreenMonitor> fMonitors;
  bool fMonitorsStale = false;
  qint64 fMonitorTimer = 0;
  qint64 fLastGrab = -1;

  bool fDirty = false;
  QRegion fDirtyRegion;  // in captured pixels

  bool fStreamShowsCursor = true;
  platform::TCursorShape fCursorShape;
  qint64 fCursorTimer = -1;
  qint32 fLastSentShapeId = 0;
  bool fLastSentVisible = true;
  QPoint fLastSentPosition{-1, -1};
  QPoint fLastPointer{-1, -1};
  qint64 fPointerMovedAt = 0;  // loop clock
  QRect fDrawnCursorRect;  // where the drawn cursor is, in captured pixels; null when none
  qint32 fDrawnShapeId = 0;
  TStageTrace fTrace;
};
