#include "screen/screen_capture_linux.h"

#include <QDebug>
#include <QPainter>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Pacing of an unchanged screen, by idle passes in a row: no wait up to this many (changes often come in bursts)...
constexpr int kNoWaitPasses = 3;
// ...then a short wait, and a second, longer one from this pass on...
constexpr int kSecondWaitPass = 6;
// ...and a third from this one.
constexpr int kThirdWaitPass = 11;
// Changed areas grow by this on every side (neighbouring pixels of scaled or antialiased drawing).
constexpr int kDirtyGrow = 2;

TScreenCaptureLinux::TClock defaultClock() {
  auto timer = std::make_shared<QElapsedTimer>();
  timer->start();
  return {[timer] { return timer->elapsed(); }, [](int ms) { QThread::msleep(ulong(ms)); }};
}

qint64 pixelCount(const QRegion& region) {
  qint64 count = 0;
  for (const QRect& rect : region) count += qint64(rect.width()) * rect.height();
  return count;
}

QRect grown(const QRect& rect, const QRect& bounds) {
  return rect.adjusted(-kDirtyGrow, -kDirtyGrow, kDirtyGrow, kDirtyGrow) & bounds;
}

// Each pixel of `area` of `to` becomes the mean of the 2 x 2 pixels of `from` it covers (fewer at an odd edge).
void halveInto(const QImage& from, QImage& to, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const int y0 = 2 * y;
    const int y1 = std::min(y0 + 1, from.height() - 1);
    const auto* row0 = reinterpret_cast<const QRgb*>(from.constScanLine(y0));
    const auto* row1 = reinterpret_cast<const QRgb*>(from.constScanLine(y1));
    auto* target = reinterpret_cast<QRgb*>(to.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) {
      const int x0 = 2 * x;
      const int x1 = std::min(x0 + 1, from.width() - 1);
      const QRgb a = row0[x0], b = row0[x1], c = row1[x0], d = row1[x1];
      target[x] = qRgb((qRed(a) + qRed(b) + qRed(c) + qRed(d) + 2) / 4,
                       (qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d) + 2) / 4,
                       (qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d) + 2) / 4);
    }
  }
}

}  // namespace

TScreenCaptureLinux::TScreenCaptureLinux(TSourceFactory sourceFactory, TClock clock, QObject* parent)
    : TScreenCaptureBase(parent), fSourceFactory(std::move(sourceFactory)), fClock(std::move(clock)) {
  if (!fSourceFactory) fSourceFactory = [] { return platform::createX11ScreenSource(); };
  if (!fClock.now || !fClock.sleep) fClock = defaultClock();
}

TScreenCaptureLinux::~TScreenCaptureLinux() {
  requestInterruption();
  wait();
}

bool TScreenCaptureLinux::needCursorImage() {
  QMutexLocker locker(&fConfigLock);
  return fConfig.need_cursor_image;
}

// ---- displays ----

void TScreenCaptureLinux::refreshMonitorsSnapshot() {
  const QList<platform::TScreenMonitor> monitors = fSource->monitors();
  if (monitors.isEmpty()) return;
  fMonitors = monitors;
  QList<TMonitorDesc> list;
  QSet<QString> used;
  QRect desktop;
  for (int i = 0; i < monitors.size(); ++i) {
    const platform::TScreenMonitor& monitor = monitors[i];
    const QString base = monitor.name.isEmpty() ? QStringLiteral("Display %1").arg(i + 1) : monitor.name;
    QString name = base;
    for (int k = 2; used.contains(name); ++k) name = QStringLiteral("%1 (%2)").arg(base).arg(k);
    used.insert(name);
    TMonitorDesc desc;
    desc.name = name;
    desc.monitorRect = monitor.rect;
    desc.workRect = monitor.rect;
    desc.primary = monitor.primary;
    desc.handle = monitor.handle;
    list.append(desc);
    desktop = desktop.isNull() ? monitor.rect : desktop.united(monitor.rect);
  }
  updateMonitorsSnapshot(list, desktop);
}

const platform::TScreenMonitor* TScreenCaptureLinux::monitorByHandle(qint64 handle) const {
  for (const platform::TScreenMonitor& monitor : fMonitors)
    if (monitor.handle == handle) return &monitor;
  return nullptr;
}

qint64 TScreenCaptureLinux::mainDisplayHandle() const {
  for (const platform::TScreenMonitor& monitor : fMonitors)
    if (monitor.primary) return monitor.handle;
  return fMonitors.isEmpty() ? 0 : fMonitors.first().handle;
}

qint64 TScreenCaptureLinux::resolveTargetDisplayId() {
  const QString selected = selectedMonitor();
  qint64 handle = 0;
  if (selected != Full_Desktop_Monitor_Name && findMonitorHandle(selected, handle) && monitorByHandle(handle))
    return handle;
  return mainDisplayHandle();
}

void TScreenCaptureLinux::initBmp() {
  const QSize output(qRound(double(fCaptureRect.width()) / fDivisor), qRound(double(fCaptureRect.height()) / fDivisor));
  fScreen = QImage(fCaptureRect.size(), QImage::Format_RGB32);
  fBitmap = QImage(output, QImage::Format_RGB32);
  fFrame->initFrame(TSize(output.width(), output.height()), 4);
}

void TScreenCaptureLinux::markWhole() {
  fDirtyRegion = QRegion(fBitmap.rect());
  fDirty = true;
}

QRect TScreenCaptureLinux::toOutput(const QRect& area) const {
  if (fDivisor == 1) return area;
  return QRect(QPoint(area.left() / fDivisor, area.top() / fDivisor),
               QPoint(area.right() / fDivisor, area.bottom() / fDivisor)) &
         fBitmap.rect();
}

QPoint TScreenCaptureLinux::toOutput(const QPoint& point) const {
  // Rounded half away from zero, as display positions are everywhere else.
  return QPoint(int(std::lround(double(point.x()) / fDivisor)), int(std::lround(double(point.y()) / fDivisor)));
}

bool TScreenCaptureLinux::startStream(qint64 handle) {
  const platform::TScreenMonitor* monitor = monitorByHandle(handle);
  if (!monitor || monitor->rect.isEmpty() || monitor->rect.width() > TScreenFrame::kMaxSide ||
      monitor->rect.height() > TScreenFrame::kMaxSide)
    return false;
  fCaptureRect = monitor->rect;
  fDivisor = fCaptureResMode == 0 && qint64(fCaptureRect.width()) * fCaptureRect.height() > kMaxAutoPixels ? 2 : 1;
  initBmp();
  if (fScreen.isNull() || !fSource->grab(fScreen, fCaptureRect, fCaptureRect.topLeft())) {
    fScreen = QImage();
    fBitmap = QImage();
    return false;
  }
  fLastGrab = fClock.now();
  fCurrentDisplay = handle;
  fStreaming = true;
  setCurrentCaptureRect(fCaptureRect);
  fEncoder->fReinitialise = true;
  markWhole();
  fStreamShowsCursor = !needCursorImage();
  fLastSentShapeId = 0;
  fLastSentVisible = true;
  fLastSentPosition = QPoint(-1, -1);
  fDrawnCursorRect = QRect();
  fDrawnShapeId = 0;
  return true;
}

void TScreenCaptureLinux::stopStream() {
  fStreaming = false;
  fDirty = false;
  fDirtyRegion = QRegion();
}

// The captured display moved or changed size: a new size means a new picture and a key frame.
void TScreenCaptureLinux::followCurrentDisplay() {
  if (!fStreaming) return;
  const platform::TScreenMonitor* monitor = monitorByHandle(fCurrentDisplay);
  if (!monitor || monitor->rect == fCaptureRect) return;
  const bool resized = monitor->rect.size() != fCaptureRect.size();
  const QRect previous = fCaptureRect;
  if (!startStream(fCurrentDisplay)) {
    // Unreadable just now (a resize in progress): the next refresh tries again.
    fCaptureRect = previous;
    fMonitorsStale = true;
    fStreaming = !fScreen.isNull();
    return;
  }
  if (resized) qDebug() << "X11 capture: display size changed to" << fCaptureRect.size();
}

// ---- screen content ----

bool TScreenCaptureLinux::waitForWork(int ms) {
  if (fFrameSemaphore.tryAcquire()) return true;
  bool arrived = fSource->waitForEvents(ms);
  if (fFrameSemaphore.tryAcquire()) arrived = true;
  return arrived;
}

void TScreenCaptureLinux::collectDamage() {
  fSource->waitForEvents(0);
  if (!fStreaming) return;
  QRegion damage;
  fSource->takeDamage(damage);
  if (damage.isEmpty()) return;
  fTrace.mark(TStageTrace::kDamage);
  const qint64 sinceGrab = fClock.now() - fLastGrab;
  if (fLastGrab >= 0 && sinceGrab < kMinGrabIntervalMs) {
    fClock.sleep(int(kMinGrabIntervalMs - sinceGrab));
    fSource->waitForEvents(0);
    fSource->takeDamage(damage);  // what came meanwhile goes into the same read
  }
  // The rest of a large change still being drawn goes into the same read (see kSettleMinPixels).
  if (pixelCount(damage) >= kSettleMinPixels) {
    const qint64 settleStart = fClock.now();
    while (fClock.now() - settleStart < kMaxSettleMs && fSource->waitForEvents(kSettleQuietMs))
      fSource->takeDamage(damage);
  }
  fTrace.mark(TStageTrace::kSettled);
  const QRect whole = fScreen.rect();
  QRegion changed;
  for (const QRect& rect : damage.translated(-fCaptureRect.topLeft())) {
    const QRect area = grown(rect, whole);
    if (!area.isEmpty()) changed += area;
  }
  if (changed.isEmpty()) {
    if (!fDirty) fTrace.reset();
    return;
  }
  const QList<QRect> areas = changed.rectCount() > kMaxGrabPieces ? QList<QRect>{changed.boundingRect()}
                                                                   : QList<QRect>(changed.begin(), changed.end());
  for (const QRect& area : areas) readChanges(area);
  fTrace.mark(TStageTrace::kRead);
  fLastGrab = fClock.now();
  fDirty = fDirty || !fDirtyRegion.isEmpty();
  if (!fDirty) fTrace.reset();  // drawn again unchanged: nothing to send
}

// X reports what was drawn, not what changed: programs often draw the same pixels again, and such a repaint of a
// whole window would otherwise be encoded in full. The area is read aside and only the rows that differ, cut to
// the columns that differ in each band of rows, count as changed.
void TScreenCaptureLinux::readChanges(const QRect& area) {
  const QRect whole = fScreen.rect();
  if (fReadAside.width() < area.width() || fReadAside.height() < area.height())
    fReadAside = QImage(area.size().expandedTo(fReadAside.size()), QImage::Format_RGB32);
  if (fReadAside.isNull() ||
      !fSource->grab(fReadAside, area.translated(fCaptureRect.topLeft()), area.translated(fCaptureRect.topLeft()).topLeft())) {
    // A read that fails is most often a resize the display list has not shown yet.
    fMonitorsStale = true;
    fDirtyRegion += toOutput(area);
    return;
  }
  const int width = area.width();
  const size_t rowBytes = size_t(width) * 4;
  for (int band = 0; band < area.height(); band += kCompareBandRows) {
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = band; y < std::min(band + kCompareBandRows, area.height()); ++y) {
      const auto* fresh = reinterpret_cast<const quint32*>(fReadAside.constScanLine(y));
      auto* held = reinterpret_cast<quint32*>(fScreen.scanLine(area.top() + y)) + area.left();
      if (std::memcmp(fresh, held, rowBytes) == 0) continue;
      int l = 0;
      while (fresh[l] == held[l]) ++l;
      int r = width - 1;
      while (fresh[r] == held[r]) --r;
      left = std::min(left, l);
      right = std::max(right, r);
      if (top < 0) top = y;
      bottom = y;
      std::memcpy(held + l, fresh + l, size_t(r - l + 1) * 4);
    }
    if (right < 0) continue;
    const QRect changed(area.left() + left, area.top() + top, right - left + 1, bottom - top + 1);
    fDirtyRegion += toOutput(grown(changed, whole));
  }
}

// ---- cursor ----

bool TScreenCaptureLinux::fetchCursorShape() {
  platform::TCursorShape shape;
  if (!fSource->cursor(shape)) return false;  // the previous shape stays in use
  if (shape.shapeId == fCursorShape.shapeId) return false;
  fCursorShape = shape;
  return true;
}

bool TScreenCaptureLinux::readPointer(QPoint& pointer) {
  const bool onScreen = fSource->pointer(pointer);
  const QPoint seen = onScreen ? pointer : QPoint(-1, -1);
  if (seen != fLastPointer) {
    fLastPointer = seen;
    fPointerMovedAt = fClock.now();
  }
  return onScreen;
}

bool TScreenCaptureLinux::pollCursor(TScreenCapture::TCursorInfo& info) {
  QPoint pointer;
  const bool onScreen = readPointer(pointer);
  const qint64 now = fClock.now();
  if (fCursorTimer < 0 || now - fCursorTimer > kCursorShapeMs || fCursorShape.shapeId == 0) {
    fCursorTimer = now;
    fetchCursorShape();
  }
  // X has no cursor visibility of its own: a blank cursor image is how programs hide it.
  const bool visible = onScreen && !(fCursorShape.shapeId != 0 && fCursorShape.blank);
  if (!visible) {
    if (!fLastSentVisible) return false;
    fLastSentVisible = false;
    fLastSentShapeId = 0;
    info = TCursorInfo();
    info.visible = false;
    return true;
  }
  if (fCursorShape.shapeId == 0) return false;
  const qint32 id = qint32(fCursorShape.shapeId);
  const QPoint position = toOutput(pointer - fCaptureRect.topLeft()) - fCursorShape.hotspot;
  if (id == fLastSentShapeId && fLastSentVisible && position == fLastSentPosition) return false;
  info = TCursorInfo();
  info.visible = true;
  info.shapeId = id;
  info.shapeChanged = id != fLastSentShapeId;
  if (info.shapeChanged) info.image = fCursorShape.image;
  info.x = position.x();
  info.y = position.y();
  info.hotspotX = fCursorShape.hotspot.x();
  info.hotspotY = fCursorShape.hotspot.y();
  info.width = fCursorShape.image.width();
  info.height = fCursorShape.image.height();
  fLastSentShapeId = id;
  fLastSentVisible = true;
  fLastSentPosition = position;
  return true;
}

// The cursor drawn into the picture: X damage does not cover pointer moves, so the areas it leaves and enters
// are marked changed here.
void TScreenCaptureLinux::trackDrawnCursor() {
  if (!fStreaming) return;
  QPoint pointer;
  const bool onScreen = readPointer(pointer);
  const qint64 now = fClock.now();
  if (fCursorTimer < 0 || now - fCursorTimer > kCursorShapeMs || fCursorShape.shapeId == 0) {
    fCursorTimer = now;
    fetchCursorShape();
  }
  QRect rect;
  if (onScreen && fCursorShape.shapeId != 0 && !fCursorShape.blank)
    rect = QRect(toOutput(pointer - fCaptureRect.topLeft()) - fCursorShape.hotspot, fCursorShape.image.size());
  const qint32 id = rect.isNull() ? 0 : qint32(fCursorShape.shapeId);
  if (rect == fDrawnCursorRect && id == fDrawnShapeId) return;
  const QRect whole = fBitmap.rect();
  if (!(fDrawnCursorRect & whole).isEmpty()) fDirtyRegion += fDrawnCursorRect & whole;
  if (!(rect & whole).isEmpty()) fDirtyRegion += rect & whole;
  fDirty = fDirty || !fDirtyRegion.isEmpty();
  fDrawnCursorRect = rect;
  fDrawnShapeId = id;
}

// Every changed area is copied into the viewer's picture, so it always matches the screen outside the cursor.
void TScreenCaptureLinux::composeFrame(const QList<QRect>& rects, bool drawCursor) {
  for (const QRect& rect : rects) {
    if (fDivisor == 1)
      TGraphicUtils::fastCopyQImageRect(fScreen, fBitmap, rect, rect.topLeft());
    else
      halveInto(fScreen, fBitmap, rect);
  }
  if (!drawCursor || fDrawnCursorRect.isNull()) return;
  QRegion under;
  for (const QRect& rect : rects) under += rect & fDrawnCursorRect;
  if (under.isEmpty()) return;
  QPainter painter(&fBitmap);
  painter.setClipRegion(under);
  painter.drawImage(fDrawnCursorRect.topLeft(), fCursorShape.image);
}

bool TScreenCaptureLinux::coversMostOfPicture(const QRegion& region) const {
  const qint64 covered = pixelCount(region);
  const qint64 whole = qint64(fBitmap.width()) * fBitmap.height();
  return whole > 0 && covered * 100 >= whole * kWholeChangePercent;
}

bool TScreenCaptureLinux::screenLooksFlat() const {
  qint64 pairs = 0;
  qint64 edges = 0;
  for (int y = 0; y < fScreen.height(); y += kFlatSampleRows) {
    const auto* row = reinterpret_cast<const QRgb*>(fScreen.constScanLine(y));
    for (int x = 1; x < fScreen.width(); ++x) {
      ++pairs;
      const QRgb a = row[x - 1];
      const QRgb b = row[x];
      if (a != b && (std::abs(qRed(a) - qRed(b)) > kEdgeStep || std::abs(qGreen(a) - qGreen(b)) > kEdgeStep ||
                     std::abs(qBlue(a) - qBlue(b)) > kEdgeStep))
        ++edges;
    }
  }
  return edges * 1000 <= pairs * kFlatEdgePermille;
}

// ---- the loop ----

void TScreenCaptureLinux::run() {
  fSource = fSourceFactory();
  struct TSourceEnd {
    std::unique_ptr<platform::TScreenSource>& source;
    ~TSourceEnd() { source.reset(); }  // closed on this thread, like everything else done with it
  } sourceEnd{fSource};
  if (!fSource || !fSource->open()) {
    qDebug() << "X11 capture: startStream failed.";
    return;
  }
  TVideoQoS qos;
  refreshMonitorsSnapshot();
  fMonitorTimer = fClock.now();
  if (!startStream(resolveTargetDisplayId())) {
    qDebug() << "X11 capture: startStream failed.";
    return;
  }

  int idle = 0;
  fPointerMovedAt = fClock.now();
  for (;;) {
    if (isInterruptionRequested() || !isRunning()) {
      stopStream();
      return;
    }
    if (!fSource->alive()) {
      qDebug() << "X11 capture: the display server is gone.";
      stopStream();
      return;
    }
    const bool needCursor = needCursorImage();

    // Pacing: an unchanged screen costs a few short waits per second; the waits end at once when the server
    // reports a change.
    int n = fDirty ? 0 : idle + 1;
    const int wait = needCursor ? kCursorWaitMs : kIdleWaitMs;
    const bool pointerStill = fClock.now() - fPointerMovedAt >= kPointerStillMs;
    if (n >= kThirdWaitPass && pointerStill) {
      if (waitForWork(fSource->reportsPointerMotion() ? kReportedStillWaitMs : kStillWaitMs)) n = 0;
    } else if (n > kNoWaitPasses) {
      if (waitForWork(kShortWaitMs)) {
        n = 0;
      } else if (n >= kSecondWaitPass) {
        if (waitForWork(wait)) {
          n = 0;
        } else if (n >= kThirdWaitPass && waitForWork(wait)) {
          n = 0;
        }
      }
    }
    idle = n;
    collectDamage();

    // Cursor mode: drawn into the picture, or sent as records.
    if (!needCursor != fStreamShowsCursor) {
      fStreamShowsCursor = !needCursor;
      fLastSentShapeId = 0;
      fLastSentPosition = QPoint(-1, -1);
      if (!fStreamShowsCursor && !fDrawnCursorRect.isNull()) {
        const QRect under = fDrawnCursorRect & fBitmap.rect();
        if (!under.isEmpty()) {
          fDirtyRegion += under;
          fDirty = true;
        }
        fDrawnCursorRect = QRect();
        fDrawnShapeId = 0;
      }
    }
    if (needCursor) {
      TCursorInfo info;
      if (pollCursor(info)) {
        appendCursorRecord(info);
        if (!publishScreenData()) {
          stopStream();
          return;
        }
      }
    } else {
      trackDrawnCursor();
    }

    // The display list: every 2 s, and at once when the server announced a change or a read failed.
    const qint64 now = fClock.now();
    if (now - fMonitorTimer >= kMonitorRefreshMs || fSource->takeMonitorsChanged() || fMonitorsStale) {
      fMonitorTimer = now;
      fMonitorsStale = false;
      refreshMonitorsSnapshot();
      followCurrentDisplay();
    }

    const qint64 target = resolveTargetDisplayId();
    if (!fStreaming || target != fCurrentDisplay) {
      appendDisplayChangeRecord();
      stopStream();
      const qint64 mainDisplay = mainDisplayHandle();
      if (!startStream(target) && (target == mainDisplay || !startStream(mainDisplay))) {
        qDebug() << "X11 capture: restart failed.";
        return;
      }
    }

    if (takeRefreshRequest() && !fScreen.isNull() && !fBitmap.size().isEmpty()) {
      // Read the whole display again as well: whatever the server failed to report is mended here.
      if (!fSource->grab(fScreen, fCaptureRect, fCaptureRect.topLeft())) fMonitorsStale = true;
      markWhole();
    }

    if (!fDirty) continue;
    // The VP8 codec in real-time mode stops trying intra prediction for blocks that kept still for long, and
    // from then on codes a change of the whole screen, even to one colour, as a correction of every block (about
    // 60 KB at 1920 x 1080 instead of a few hundred bytes, and as much decoding). A new codec tries every mode
    // again; for a flat picture its key frame is tiny, for a detailed one it costs far more time than the delta.
    if (coversMostOfPicture(fDirtyRegion) && fEncoder->framesSinceKeyFrame() >= kWholeChangeKeyFrameGap &&
        screenLooksFlat())
      fEncoder->fReinitialise = true;
    QList<QRect> rects;
    const QRect whole = fBitmap.rect();
    for (const QRect& rect : fDirtyRegion) {
      const QRect area = grown(rect, whole);
      if (!area.isEmpty()) rects.append(area);
    }
    fDirtyRegion = QRegion();
    fDirty = false;
    if (rects.isEmpty()) continue;

    composeFrame(rects, !needCursor);
    fTrace.mark(TStageTrace::kComposed);
    QByteArray out;
    const TFrameResult written = writeFrame(fBitmap, rects, out);
    if (written == TFrameResult::Failed || written == TFrameResult::UnknownCodec) {
      stopStream();
      return;
    }
    if (written == TFrameResult::Nothing) {
      fTrace.reset();
      continue;
    }
    fTrace.mark(TStageTrace::kEncoded);
    fTrace.mark(TStageTrace::kPublished);
    if (!publishFrame(out, qos)) {
      stopStream();
      return;
    }
    fTrace.mark(TStageTrace::kAcknowledged);
    fTrace.endFrame(fEncoder->lastConversionUs(), out.size());
    applyQuality(qos);
  }
}
