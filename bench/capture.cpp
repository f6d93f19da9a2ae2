// capture: the Linux screen capture on its own Xvfb (1920x1080x24).
//   1. Reading the screen: the whole screen and a 400x300 area through shared memory (and the plain read for
//      comparison), each next to a memcpy of the same bytes in the same run; ratio = read time / memcpy time.
//   2. CPU of the capture loop (VP8, cursor records, a consumer that acknowledges at once) over 10 s of an idle
//      screen, then over 10 s of a 30 fps 400x300 animation drawn by this program on its own X connection.
// Usage: capture [--seconds S]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <X11/Xlib.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/x11_screen_source.h"
#include "screen/screen_capture_linux.h"
#include "tests/common/xvfb_server.h"
#include "tests/screen/capture_consumer.h"

namespace {

constexpr int kReadRounds = 60;  // reads per figure; the best round counts

double cpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds of another process from /proc (user + system), 0 when unreadable.
double processCpuSeconds(qint64 pid) {
  QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray line = file.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return 0;
  return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

QString loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("?");
  return QString::fromLatin1(file.readAll()).section(' ', 0, 2);
}

struct TReadFigure {
  double readMs = 0;
  double copyMs = 0;
};

// Best of kReadRounds for a read of `area` and for a memcpy of as many bytes.
TReadFigure measureRead(platform::TX11ScreenSource& source, const QRect& area) {
  QImage image(area.size(), QImage::Format_RGB32);
  const size_t bytes = size_t(area.width()) * size_t(area.height()) * 4;
  std::vector<char> from(bytes, 1);
  std::vector<char> to(bytes, 0);
  TReadFigure figure{1e9, 1e9};
  for (int round = 0; round < kReadRounds; ++round) {
    QElapsedTimer timer;
    timer.start();
    if (!source.grab(image, area, area.topLeft())) return TReadFigure{};
    figure.readMs = std::min(figure.readMs, double(timer.nsecsElapsed()) / 1e6);
    timer.restart();
    std::memcpy(to.data(), from.data(), bytes);
    figure.copyMs = std::min(figure.copyMs, double(timer.nsecsElapsed()) / 1e6);
    from[size_t(round) % bytes] = char(round);  // keeps the copy from being folded away
  }
  if (to[0] == 42) std::printf(" ");
  return figure;
}

struct TLoopFigure {
  double cpuPercent = 0;    // capture process, drawing excluded
  double serverPercent = 0; // the X server
  int frames = 0;
  int keyFrames = 0;
  qint64 bytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int seconds = 10;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::max(1, std::atoi(argv[i + 1]));

  testsupport::TXvfbServer server;
  if (!server.start(QStringLiteral("1920x1080x24"))) {
    std::fprintf(stderr, "capture: Xvfb did not start\n");
    return 2;
  }
  const QString display = server.display();
  std::printf("capture: Xvfb %s at 1920x1080x24, load %s\n", qPrintable(display), qPrintable(loadAverage()));

  {
    platform::TX11ScreenSource shared(display);
    platform::TX11ScreenSource plain(display);
    if (!shared.open() || !plain.open()) return 2;
    plain.disableSharedMemory();
    const QRect whole(0, 0, 1920, 1080);
    const QRect part(700, 400, 400, 300);
    std::printf("\n| read | area | read ms | memcpy ms | ratio |\n|---|---|---|---|---|\n");
    struct Row {
      const char* name;
      platform::TX11ScreenSource& source;
      QRect area;
    };
    const Row rows[] = {{"shared memory", shared, whole}, {"shared memory", shared, part},
                        {"plain XGetImage", plain, whole}, {"plain XGetImage", plain, part}};
    for (const Row& row : rows) {
      const TReadFigure f = measureRead(row.source, row.area);
      std::printf("| %s | %dx%d | %.3f | %.3f | %.2f |\n", row.name, row.area.width(), row.area.height(), f.readMs,
                  f.copyMs, f.copyMs > 0 ? f.readMs / f.copyMs : 0.0);
    }
  }

  Display* drawer = XOpenDisplay(display.toLatin1().constData());
  if (!drawer) return 2;
  TScreenCaptureLinux capture([display] { return platform::createX11ScreenSource(display); });
  capture.fVpxAllowed = true;
  {
    QMutexLocker locker(&capture.fConfigLock);
    capture.fConfig.codec_type = base::TXmlRspConfigMsg::kCodecVpx;
    capture.fConfig.need_cursor_image = true;
  }
  testsupport::TCaptureConsumer consumer(capture);
  capture.start();
  if (!consumer.waitFor([](const auto& records) { return !records.empty(); })) {
    std::fprintf(stderr, "capture: no first frame\n");
    return 1;
  }
  QThread::sleep(1);

  auto measure = [&](bool animate) {
    TLoopFigure figure;
    const size_t recordsBefore = consumer.records().size();
    std::atomic<bool> stop{false};
    std::atomic<double> drawCpu{0};
    std::thread painter;
    const double serverBefore = processCpuSeconds(server.processId());
    const double before = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer wall;
    wall.start();
    if (animate) {
      painter = std::thread([&] {
        GC gc = XCreateGC(drawer, DefaultRootWindow(drawer), 0, nullptr);
        QElapsedTimer clock;
        clock.start();
        for (int frame = 0; !stop.load(); ++frame) {
          // A moving pattern of stripes: every frame changes the whole 400x300 area.
          for (int stripe = 0; stripe < 10; ++stripe) {
            XSetForeground(drawer, gc, 0x010101u * unsigned((frame * 7 + stripe * 25) & 0xff) ^ 0x3060a0u);
            XFillRectangle(drawer, DefaultRootWindow(drawer), gc, 700 + ((stripe * 40 + frame * 4) % 400), 400, 40,
                           300);
          }
          XSync(drawer, False);
          const qint64 next = qint64(frame + 1) * 1000 / 30;
          const qint64 left = next - clock.elapsed();
          if (left > 0) QThread::msleep(ulong(left));
        }
        XFreeGC(drawer, gc);
        drawCpu = cpuSeconds(RUSAGE_THREAD);
      });
    }
    QThread::sleep(ulong(seconds));
    stop = true;
    if (painter.joinable()) painter.join();
    const double elapsed = double(wall.elapsed()) / 1000.0;
    figure.cpuPercent = (cpuSeconds(RUSAGE_SELF) - before - drawCpu.load()) * 100.0 / elapsed;
    figure.serverPercent = (processCpuSeconds(server.processId()) - serverBefore) * 100.0 / elapsed;
    const auto records = consumer.records();
    for (size_t i = recordsBefore; i < records.size(); ++i) {
      if (records[i].kind != 15) continue;
      ++figure.frames;
      if (records[i].keyFrame) ++figure.keyFrames;
      figure.bytes += records[i].vpx.size();
    }
    return figure;
  };

  const TLoopFigure idle = measure(false);
  const TLoopFigure busy = measure(true);
  capture.requestInterruption();
  capture.wait();
  XCloseDisplay(drawer);

  std::printf("\n| screen | capture CPU %% of one core | X server CPU %% | VP8 frames (key) | VP8 KiB |\n"
              "|---|---|---|---|---|\n");
  std::printf("| idle, %d s | %.2f | %.2f | %d (%d) | %lld |\n", seconds, idle.cpuPercent, idle.serverPercent,
              idle.frames, idle.keyFrames, idle.bytes / 1024);
  std::printf("| 30 fps 400x300 animation, %d s | %.2f | %.2f | %d (%d) | %lld |\n", seconds, busy.cpuPercent,
              busy.serverPercent, busy.frames, busy.keyFrames, busy.bytes / 1024);
  std::printf("\nload after the run: %s\n", qPrintable(loadAverage()));
  return 0;
}
