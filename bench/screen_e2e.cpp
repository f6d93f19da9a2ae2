// The remote screen end to end on its own Xvfb (1920x1080): the real kelvane-host (agent role) and the scripted
// viewer, which acknowledges every frame at once and decodes it; beside it, in the same run and on the same
// workloads, TigerVNC's scraping server (x0vncserver) read with libvncclient, the peer a user would otherwise pick.
//
// Scenarios: idle, typing (one glyph every 100 ms), a 400x300 animation at 30 fps, full-screen changes (10 a
// second): one colour over the whole screen, and a new page of text over the whole screen drawn in strips as a
// program draws a window. Per scenario and peer: frames per second, bytes per frame, host CPU per frame (every
// process of the host, or the VNC server), and the time from a pixel change on the X server to the decoded frame
// that shows it (p50, p99). For the host, where that time went step by step (the capture notes its steps' times
// on the machine's monotonic clock into the trace file the benchmark makes under the host's sysroot).
//
// The idle workload runs --idle-seconds (30 by default), long enough that the host's few periodic wake-ups (2 s
// heartbeats, 2.2 s keep-alives, 3 s status polls) average out; its wake-ups a second (voluntary sleeps of every
// thread of every host process, or of the VNC server) are printed after the table.
//
// With --clipboard it measures the shared clipboard instead, at the sizes people copy: --chars characters of text
// (7 million by default) and a 1920x1080 picture with noise in every pixel, each from the viewer to the desktop
// (read back with xclip) and from the desktop (set with xclip) to the viewer, through the real host whose work
// process owns the X clipboard. It prints each step's time and whether the channel stayed up throughout: the
// same work process, no channel end in the host's technical log, frames still coming at the end. The viewer keeps
// its session with a keep-alive command every 30 s, as a viewer does.
//
// With --typing it measures typed text instead: pangrams in English, Russian and Greek, one character every
// 100 ms from the viewer (10 a second), each read back on the X server itself with the RECORD extension (the
// key as the server took it, with the keyboard map it had then) and by a plain Xlib client with a focused window,
// which turns each key into a character with its own copy of the map as an application does (--client-lag-ms:
// it reads nothing for that long first, as a busy application). Per language: whether every character arrived
// exactly and in order at the server and in the client, and the time from the viewer's send to the server's key
// press, p50, p99 and the worst.
//
// With --encoder-threads N,M,... the host scenarios run once per count, the host's codec on that many threads
// (through the variable TVpxEncoder reads for this benchmark), so the counts and the VNC peer stand side by side.
//
//   screen_e2e [--seconds S] [--idle-seconds S] [--host PATH] [--no-vnc] [--encoder-threads N,M,...]
//   screen_e2e --clipboard [--chars N] [--host PATH]
//   screen_e2e --typing [--typing-chars N] [--client-lag-ms MS] [--host PATH]
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <linux/tcp.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "foundation/certificate.h"
#include "foundation/global_const.h"
#include "host/host_opt.h"
#include "tests/common/clipboard_samples.h"
#include "tests/common/free_port.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/frame_decoder.h"
#include "tests/viewer/screen_wire.h"
#include "tests/viewer/scripted_viewer.h"
#include "screen/stage_trace.h"
#include "screen/vpx_encoder.h"

#include <rfb/rfbclient.h>
// Xlib last: its macros clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include "tests/platform/x11_key_reader.h"
#include "tests/platform/x11_key_recorder.h"

namespace {

#ifdef KELVANE_HOST_EXE
const char* const kDefaultHost = KELVANE_HOST_EXE;
#else
const char* const kDefaultHost = "";
#endif

const QString kPassword = QStringLiteral("bench password");
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kStepTimeoutMs = 30000;
// The viewer thread's longest wait for a frame start before it looks at its stop request.
constexpr int kReaderWaitMs = 1000;
// A decoded pixel counts as showing a change when every channel is this close to the colour drawn.
constexpr int kColourTolerance = 24;
// Pixels between the animation's moving bar and its probe: one codec block, so the bar never shares the probe's.
constexpr int kAnimationProbeClearance = 16;

qint64 nowMs(const QElapsedTimer& clock) { return clock.elapsed(); }
qint64 nowUs() { return TStageTrace::nowUs(); }
// The page workload's pictures, shown in turn, and the strips each is drawn in.
constexpr int kPages = 6;
constexpr int kPageStripRows = 120;

// CPU time of one process (utime + stime), in milliseconds.
qint64 cpuMsOf(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (f.size() < 13) return 0;
  const long ticks = sysconf(_SC_CLK_TCK);
  return (f.at(11).toLongLong() + f.at(12).toLongLong()) * 1000 / ticks;
}

// `root` and every process below it alive now (children of children too: every process of the host).
std::vector<qint64> processTree(qint64 root) {
  std::vector<std::pair<qint64, qint64>> parents;  // pid, parent pid
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool numeric = false;
    const qint64 pid = entry.toLongLong(&numeric);
    if (!numeric) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> f = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (f.size() > 1) parents.emplace_back(pid, f.at(1).toLongLong());
  }
  std::vector<qint64> tree = {root};
  for (size_t i = 0; i < tree.size(); ++i) {
    for (const auto& [pid, parent] : parents)
      if (parent == tree[i]) tree.push_back(pid);
  }
  return tree;
}

qint64 cpuMsOfTree(qint64 root) {
  qint64 total = 0;
  for (qint64 pid : processTree(root)) total += cpuMsOf(pid);
  return total;
}

// Times the threads of the tree went to sleep (voluntary context switches): each is a wake-up later.
qint64 sleepsOfTree(qint64 root) {
  qint64 total = 0;
  for (qint64 pid : processTree(root)) {
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile status(tasks + QLatin1Char('/') + tid + QStringLiteral("/status"));
      if (!status.open(QIODevice::ReadOnly)) continue;
      for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) total += line.mid(24).trimmed().toLongLong();
    }
  }
  return total;
}

struct TChange {
  qint64 atMs = 0;
  QPoint probe;
  quint32 rgb = 0;
  QPoint probe2{-1, -1};  // a second place that must show the colour too, when set
  qint64 paintStartUs = 0;
  qint64 paintEndUs = 0;
};

// A change and the frame that showed it, on the monotonic clock in microseconds.
struct TResolved {
  qint64 paintStartUs = 0;
  qint64 paintEndUs = 0;
  qint64 readUs = 0;     // the frame that showed it was read
  qint64 decodedUs = 0;  // and decoded
};

// The changes drawn and not yet seen by the viewer, oldest first, and the latencies measured.
class TLatencyBook {
 public:
  void drawn(const TChange& change) {
    std::lock_guard<std::mutex> lock(fMutex);
    fPending.push_back(change);
  }
  // A picture arrived at `now`: the newest pending change it shows resolves it and every older one.
  template <class PixelAt>
  void seen(qint64 now, PixelAt pixelAt, qint64 readUs = 0, qint64 decodedUs = 0) {
    std::lock_guard<std::mutex> lock(fMutex);
    int newest = -1;
    for (int i = 0; i < int(fPending.size()); ++i) {
      const TChange& change = fPending[size_t(i)];
      if (close(pixelAt(change.probe), change.rgb) &&
          (change.probe2.x() < 0 || close(pixelAt(change.probe2), change.rgb)))
        newest = i;
    }
    for (int i = 0; i <= newest; ++i) {
      const TChange& change = fPending.front();
      fLatencies.push_back(now - change.atMs);
      fResolved.push_back({change.paintStartUs, change.paintEndUs, readUs, decodedUs});
      fPending.pop_front();
    }
  }
  void reset() {
    std::lock_guard<std::mutex> lock(fMutex);
    fPending.clear();
    fLatencies.clear();
    fResolved.clear();
  }
  std::vector<TResolved> resolved() {
    std::lock_guard<std::mutex> lock(fMutex);
    return fResolved;
  }
  // p50 and p99 in ms; -1 without measurements.
  void percentiles(double& p50, double& p99, int& count) {
    std::lock_guard<std::mutex> lock(fMutex);
    std::vector<qint64> sorted = fLatencies;
    std::sort(sorted.begin(), sorted.end());
    count = int(sorted.size());
    if (sorted.empty()) {
      p50 = p99 = -1;
      return;
    }
    p50 = double(sorted[sorted.size() / 2]);
    p99 = double(sorted[std::min(sorted.size() - 1, size_t(double(sorted.size()) * 0.99))]);
  }

 private:
  static bool close(quint32 a, quint32 b) {
    for (int shift : {0, 8, 16}) {
      if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > kColourTolerance) return false;
    }
    return true;
  }
  std::mutex fMutex;
  std::deque<TChange> fPending;
  std::vector<qint64> fLatencies;
  std::vector<TResolved> fResolved;
};

// Colours far from their neighbours, so one change is never mistaken for the one before it.
quint32 colourOf(int n) {
  static const quint32 kPalette[] = {0xd03030, 0x30d030, 0x3030d0, 0xd0d030, 0x30d0d0, 0xd030d0, 0xf0f0f0, 0x808020};
  return kPalette[n % 8];
}

// The workload: draws on the X server from its own thread and records every change in the book.
class TWorkload {
 public:
  enum class TKind { Idle, Typing, Animation, FullScreen, FullPage };

  TWorkload(const QString& display, TLatencyBook& book, const QElapsedTimer& clock)
      : fDisplay(display), fBook(book), fClock(clock) {}

  void run(TKind kind, int seconds) {
    Display* d = XOpenDisplay(fDisplay.toLatin1().constData());
    if (!d) return;
    const Window root = DefaultRootWindow(d);
    GC gc = XCreateGC(d, root, 0, nullptr);
    auto fill = [&](const QRect& r, quint32 rgb) {
      XSetForeground(d, gc, rgb);
      XFillRectangle(d, root, gc, r.x(), r.y(), unsigned(r.width()), unsigned(r.height()));
      XSync(d, False);
    };
    // A calm desktop to start from.
    fill(QRect(0, 0, kWidth, kHeight), 0x20242a);
    QThread::msleep(500);
    if (kind == TKind::FullPage && fPages.empty())
      for (int i = 0; i < kPages; ++i) fPages.push_back(makePage(i));
    const qint64 end = nowMs(fClock) + qint64(seconds) * 1000;
    int n = 0;
    while (nowMs(fClock) < end) {
      switch (kind) {
        case TKind::Idle:
          QThread::msleep(100);
          break;
        case TKind::Typing: {
          // A glyph-sized mark at the next place on a line of text.
          const int column = n % 100;
          const int line = (n / 100) % 40;
          const QRect glyph(100 + column * 12, 100 + line * 22, 10, 18);
          const quint32 rgb = colourOf(n);
          const qint64 startUs = nowUs();
          fill(glyph, rgb);
          fBook.drawn({nowMs(fClock), glyph.center(), rgb, {-1, -1}, startUs, nowUs()});
          QThread::msleep(100);
          break;
        }
        case TKind::Animation: {
          const QRect area(700, 400, 400, 300);
          const quint32 rgb = colourOf(n);
          const qint64 startUs = nowUs();
          fill(area, rgb);
          // A moving bar, so every frame has edges to encode too. Its path stays a block clear of the probe near
          // the right edge: a bar drawn over the probe hid the fill's colour there, so a change shown on time
          // counted only once the next one showed, 33 ms late (a server that reads the screen between the two
          // requests saw the fill alone and escaped it).
          fill(QRect(area.x() + (n * 13) % (area.width() - 40 - kAnimationProbeClearance), area.y(), 40, area.height()),
               0x101010);
          fBook.drawn({nowMs(fClock), QPoint(area.right() - 2, area.y() + 2), rgb, {-1, -1}, startUs, nowUs()});
          QThread::msleep(33);
          break;
        }
        case TKind::FullScreen: {
          const quint32 rgb = colourOf(n);
          const qint64 startUs = nowUs();
          fill(QRect(0, 0, kWidth, kHeight), rgb);
          // Away from the middle, where the pointer sits and a server may draw it in.
          fBook.drawn({nowMs(fClock), QPoint(kWidth / 4, kHeight / 4), rgb, {-1, -1}, startUs, nowUs()});
          QThread::msleep(100);
          break;
        }
        case TKind::FullPage: {
          // A new page over the whole screen, with two marks of the change's colour: one near the top, one near
          // the bottom, so the change counts as shown only once all of it is.
          QImage& page = fPages[size_t(n % kPages)];
          const quint32 rgb = colourOf(n);
          const QPoint top(kWidth / 4, kHeight / 4);
          const QPoint bottom(kWidth * 3 / 4, kHeight * 7 / 8);
          {
            QPainter painter(&page);
            painter.fillRect(QRect(top - QPoint(12, 12), QSize(24, 24)), QColor::fromRgb(rgb));
            painter.fillRect(QRect(bottom - QPoint(12, 12), QSize(24, 24)), QColor::fromRgb(rgb));
          }
          const qint64 startUs = nowUs();
          const qint64 startMs = nowMs(fClock);
          XImage* image = XCreateImage(d, DefaultVisual(d, DefaultScreen(d)), unsigned(DefaultDepth(d, DefaultScreen(d))),
                                       ZPixmap, 0, reinterpret_cast<char*>(page.bits()), unsigned(kWidth),
                                       unsigned(kHeight), 32, int(page.bytesPerLine()));
          // In strips, as a program draws a window's parts one after another; one sync at the end.
          for (int y = 0; y < kHeight; y += kPageStripRows)
            XPutImage(d, root, gc, image, 0, y, 0, y, unsigned(kWidth), unsigned(std::min(kPageStripRows, kHeight - y)));
          XSync(d, False);
          image->data = nullptr;  // the page's own pixels
          XDestroyImage(image);
          fBook.drawn({startMs, top, rgb, bottom, startUs, nowUs()});
          QThread::msleep(100);
          break;
        }
      }
      ++n;
    }
    XFreeGC(d, gc);
    XCloseDisplay(d);
  }

  // A page of text: a title bar, a side panel and lines of glyph-like marks, different for each `seed`.
  static QImage makePage(int seed) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QRandomGenerator random(quint32(seed + 1));
    image.fill(QColor::fromHsv((seed * 47) % 360, 25, 245));
    QPainter painter(&image);
    painter.fillRect(0, 0, kWidth, 32, QColor::fromHsv((seed * 83) % 360, 120, 110));
    painter.fillRect(0, 32, 260, kHeight - 32, QColor::fromHsv((seed * 29) % 360, 40, 215));
    for (int y = 44; y < kHeight - 16; y += 18)
      for (int x = 272; x < kWidth - 12; x += 9)
        if (random.bounded(7) != 0)
          painter.fillRect(x, y + int(random.bounded(3)), 6, 8 + int(random.bounded(5)), QColor(30, 30, 30));
    return image;
  }

 private:
  QString fDisplay;
  TLatencyBook& fBook;
  const QElapsedTimer& fClock;
  std::vector<QImage> fPages;
};

struct TRow {
  QString peer;
  QString scenario;
  double fps = 0;
  double bytesPerFrame = 0;
  double cpuMsPerFrame = 0;
  double cpuPercent = 0;
  double p50 = -1;
  double p99 = -1;
  int changes = 0;
  double sleepsPerSecond = 0;
};

const char* scenarioName(TWorkload::TKind kind) {
  switch (kind) {
    case TWorkload::TKind::Idle:
      return "idle";
    case TWorkload::TKind::Typing:
      return "typing";
    case TWorkload::TKind::Animation:
      return "animation 400x300@30";
    case TWorkload::TKind::FullScreen:
      return "full screen";
    case TWorkload::TKind::FullPage:
      return "full-screen page";
  }
  return "";
}

// ---- the host ----

bool writeOptions(const QString& folder, int port) {
  QDir().mkpath(folder);
  THostOpt options(folder + THostOpt::OptionsFileName);
  options.general.port = port;
  options.security.auth_kind = THostOptSecurity::akSinglePassword;
  options.security.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
  std::string certificate;
  std::string privateKey;
  if (!TMyOpenSSLRSA::generateCertificate(certificate, privateKey, "kelvane-bench", "Kelvane")) return false;
  options.certificate.certificate = QByteArray::fromStdString(certificate);
  options.certificate.private_key = QByteArray::fromStdString(privateKey);
  options.internet_id.use_internet_id = true;
  options.internet_id.internet_id = QStringLiteral("123456789");
  return options.save(true);
}

bool waitListening(int port, int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    viewer::TScriptedViewer probe;
    if (probe.connectTo(QStringLiteral("127.0.0.1"), quint16(port), 500)) return true;
    QThread::msleep(100);
  }
  return false;
}

// One frame as the capture noted it (see screen/stage_trace.h).
struct TTraceFrame {
  std::array<qint64, TStageTrace::kStageCount> at{};
  qint64 conversionUs = 0;
  qint64 bytes = 0;
};

std::vector<TTraceFrame> readTrace(const QString& path) {
  std::vector<TTraceFrame> frames;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return frames;
  while (!file.atEnd()) {
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    if (fields.size() != TStageTrace::kStageCount + 2) continue;
    TTraceFrame frame;
    for (int i = 0; i < TStageTrace::kStageCount; ++i) frame.at[size_t(i)] = fields[i].toLongLong();
    frame.conversionUs = fields[TStageTrace::kStageCount].toLongLong();
    frame.bytes = fields[TStageTrace::kStageCount + 1].toLongLong();
    frames.push_back(frame);
  }
  return frames;
}

// Where each change's time went, from the paint to the decoded picture: each change is matched with the last frame
// the capture published before the viewer read the frame that showed it. p50 and p90 in ms per step.
void printStages(const char* scenario, const std::vector<TResolved>& resolved, const std::vector<TTraceFrame>& trace) {
  enum { kPaint, kToDamage, kSettle, kRead, kCompose, kConvert, kEncode, kTransport, kDecode, kTotal, kCount };
  static const char* const kNames[kCount] = {
      "painter: its requests until its sync returned",
      "paint start -> first damage of the frame that showed it",
      "waits before the read: more damage, at most 60 reads a second",
      "read of the changed areas and comparison",
      "copy into the viewer's picture",
      "colour conversion to I420",
      "VP8 encode (without the conversion)",
      "published -> work process -> daemon -> TLS -> read by the viewer",
      "viewer: decode and colour conversion",
      "total: paint start -> decoded",
  };
  std::vector<double> values[kCount];
  std::vector<double> bytes;
  std::vector<double> startedAt;  // s since the first change
  for (const TResolved& change : resolved) {
    if (change.readUs == 0) continue;
    const TTraceFrame* frame = nullptr;
    for (const TTraceFrame& f : trace)
      if (f.at[TStageTrace::kPublished] <= change.readUs) frame = &f;
    if (!frame || frame->at[TStageTrace::kDamage] == 0) continue;
    const auto& at = frame->at;
    auto ms = [](qint64 us) { return double(us) / 1000.0; };
    values[kPaint].push_back(ms(change.paintEndUs - change.paintStartUs));
    values[kToDamage].push_back(ms(at[TStageTrace::kDamage] - change.paintStartUs));
    values[kSettle].push_back(ms(at[TStageTrace::kSettled] - at[TStageTrace::kDamage]));
    values[kRead].push_back(ms(at[TStageTrace::kRead] - at[TStageTrace::kSettled]));
    values[kCompose].push_back(ms(at[TStageTrace::kComposed] - at[TStageTrace::kRead]));
    values[kConvert].push_back(ms(frame->conversionUs));
    values[kEncode].push_back(ms(at[TStageTrace::kEncoded] - at[TStageTrace::kComposed] - frame->conversionUs));
    values[kTransport].push_back(ms(change.readUs - at[TStageTrace::kPublished]));
    values[kDecode].push_back(ms(change.decodedUs - change.readUs));
    values[kTotal].push_back(ms(change.decodedUs - change.paintStartUs));
    bytes.push_back(double(frame->bytes));
    startedAt.push_back(double(change.paintStartUs - resolved.front().paintStartUs) / 1e6);
  }
  auto at = [](std::vector<double> v, double share) {
    if (v.empty()) return -1.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * share))];
  };
  std::printf("\nWhere the time went, %s (host, %zu changes, frame of %.0f bytes at p50):\n| step | p50 ms | p90 ms |\n"
              "|---|---|---|\n",
              scenario, values[kTotal].size(), at(bytes, 0.5));
  for (int i = 0; i < kCount; ++i)
    std::printf("| %s | %.2f | %.2f |\n", kNames[i], at(values[i], 0.5), at(values[i], 0.9));
  // The p99 is a handful of changes: each of the slowest, step by step, says what made it slow.
  std::vector<size_t> order(values[kTotal].size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return values[kTotal][a] > values[kTotal][b]; });
  constexpr size_t kSlowestShown = 6;
  for (size_t k = 0; k < std::min(kSlowestShown, order.size()); ++k) {
    // The steps in the table's order.
    std::printf("slowest %zu (at %.2f s, frame of %.0f bytes):", k + 1, startedAt[order[k]], bytes[order[k]]);
    for (int i = 0; i < kCount; ++i) std::printf(" %.2f", values[i][order[k]]);
    std::printf(" ms\n");
  }
  std::fflush(stdout);
}

// One scenario against the host: a viewer thread reads, acknowledges and decodes frames while the workload runs.
TRow runHostScenario(viewer::TScriptedViewer& v, viewer::TScreenViewer& screen, viewer::TFrameDecoder& decoder,
                     qint64 hostPid, const QString& display, TWorkload::TKind kind, int seconds,
                     const QElapsedTimer& clock, const QString& tracePath) {
  TLatencyBook book;
  std::atomic<bool> stop{false};
  std::atomic<qint64> frames{0};
  std::atomic<qint64> bytes{0};
  std::thread reader([&] {
    while (!stop.load()) {
      QByteArray frame;
      QElapsedTimer wait;
      wait.start();
      // A short wait for the next frame start, so the stop request is seen while the screen is still.
      if (!screen.readFrame(frame, kReaderWaitMs, true)) {
        screen.fSeen.clear();
        if (wait.elapsed() < kReaderWaitMs) break;  // the connection failed, not the wait
        continue;
      }
      screen.fSeen.clear();
      const qint64 readUs = nowUs();
      if (!decoder.apply(frame)) break;
      const qint64 decodedUs = nowUs();
      const qint64 at = nowMs(clock);
      frames.fetch_add(1);
      bytes.fetch_add(frame.size());
      const QImage& image = decoder.image();
      book.seen(
          at, [&image](const QPoint& p) -> quint32 { return image.rect().contains(p) ? (image.pixel(p) & 0xffffff) : 0; },
          readUs, decodedUs);
    }
  });
  TWorkload workload(display, book, clock);
  // The first second settles the calm desktop; counting starts after it.
  std::thread settle([&] { workload.run(TWorkload::TKind::Idle, 1); });
  settle.join();
  book.reset();
  const qint64 frames0 = frames.load();
  const qint64 bytes0 = bytes.load();
  const qint64 cpu0 = cpuMsOfTree(hostPid);
  const qint64 sleeps0 = sleepsOfTree(hostPid);
  const qint64 t0 = nowMs(clock);
  workload.run(kind, seconds);
  QThread::msleep(500);  // the last changes still travel
  const qint64 elapsed = nowMs(clock) - t0;
  const qint64 cpu = cpuMsOfTree(hostPid) - cpu0;
  const qint64 sleeps = sleepsOfTree(hostPid) - sleeps0;
  const qint64 n = frames.load() - frames0;
  const qint64 b = bytes.load() - bytes0;
  stop.store(true);
  reader.join();

  TRow row;
  row.peer = QStringLiteral("kelvane");
  row.scenario = QString::fromLatin1(scenarioName(kind));
  row.sleepsPerSecond = double(sleeps) * 1000.0 / double(elapsed);
  row.fps = double(n) * 1000.0 / double(elapsed);
  row.bytesPerFrame = n > 0 ? double(b) / double(n) : 0;
  row.cpuMsPerFrame = n > 0 ? double(cpu) / double(n) : 0;
  row.cpuPercent = 100.0 * double(cpu) / double(elapsed);
  book.percentiles(row.p50, row.p99, row.changes);
  if (kind != TWorkload::TKind::Idle) printStages(scenarioName(kind), book.resolved(), readTrace(tracePath));
  return row;
}

// ---- the VNC peer ----

struct TVncState {
  TLatencyBook* book = nullptr;
  const QElapsedTimer* clock = nullptr;
  std::atomic<qint64> frames{0};
};
TVncState gVnc;

void vncFinished(rfbClient* client) {
  gVnc.frames.fetch_add(1);
  if (!gVnc.book) return;
  const auto* pixels = reinterpret_cast<const quint32*>(client->frameBuffer);
  const int w = client->width;
  const int h = client->height;
  gVnc.book->seen(nowMs(*gVnc.clock), [&](const QPoint& p) -> quint32 {
    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) return 0;
    return pixels[p.y() * w + p.x()] & 0xffffff;
  });
}

qint64 bytesReceived(int fd) {
  tcp_info info{};
  socklen_t len = sizeof info;
  if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &len) != 0) return 0;
  return qint64(info.tcpi_bytes_received);
}

TRow runVncScenario(rfbClient* client, qint64 serverPid, const QString& display, TWorkload::TKind kind, int seconds,
                    const QElapsedTimer& clock) {
  TLatencyBook book;
  std::atomic<bool> stop{false};
  gVnc.clock = &clock;
  gVnc.book = &book;
  std::thread reader([&] {
    while (!stop.load()) {
      const int ready = WaitForMessage(client, 100000);
      if (ready < 0) break;
      if (ready > 0 && !HandleRFBServerMessage(client)) break;
    }
  });
  TWorkload workload(display, book, clock);
  workload.run(TWorkload::TKind::Idle, 1);
  book.reset();
  const qint64 frames0 = gVnc.frames.load();
  const qint64 bytes0 = bytesReceived(client->sock);
  const qint64 cpu0 = cpuMsOfTree(serverPid);
  const qint64 sleeps0 = sleepsOfTree(serverPid);
  const qint64 t0 = nowMs(clock);
  workload.run(kind, seconds);
  QThread::msleep(500);
  const qint64 elapsed = nowMs(clock) - t0;
  const qint64 cpu = cpuMsOfTree(serverPid) - cpu0;
  const qint64 sleeps = sleepsOfTree(serverPid) - sleeps0;
  const qint64 n = gVnc.frames.load() - frames0;
  const qint64 b = bytesReceived(client->sock) - bytes0;
  stop.store(true);
  reader.join();
  gVnc.book = nullptr;

  TRow row;
  row.peer = QStringLiteral("x0vncserver");
  row.scenario = QString::fromLatin1(scenarioName(kind));
  row.sleepsPerSecond = double(sleeps) * 1000.0 / double(elapsed);
  row.fps = double(n) * 1000.0 / double(elapsed);
  row.bytesPerFrame = n > 0 ? double(b) / double(n) : 0;
  row.cpuMsPerFrame = n > 0 ? double(cpu) / double(n) : 0;
  row.cpuPercent = 100.0 * double(cpu) / double(elapsed);
  book.percentiles(row.p50, row.p99, row.changes);
  return row;
}

void printRows(const std::vector<TRow>& rows) {
  std::printf("\n| scenario | peer | frames/s | bytes/frame | host CPU ms/frame | host CPU %% | latency p50 ms | "
              "latency p99 ms | changes seen |\n|---|---|---|---|---|---|---|---|---|\n");
  for (const TRow& r : rows) {
    std::printf("| %s | %s | %.1f | %.0f | %.2f | %.2f | %.0f | %.0f | %d |\n", qPrintable(r.scenario),
                qPrintable(r.peer), r.fps, r.bytesPerFrame, r.cpuMsPerFrame, r.cpuPercent, r.p50, r.p99, r.changes);
  }
  for (const TRow& r : rows) {
    if (r.scenario == QLatin1String("idle"))
      std::printf("idle wake-ups a second, %s: %.1f\n", qPrintable(r.peer), r.sleepsPerSecond);
  }
  std::fflush(stdout);
}


// --- The clipboard both ways (--clipboard) ---

using testsupport::bigImage;
using testsupport::bigText;
using testsupport::encodeImage;
using testsupport::sameImage;
using testsupport::TXclip;

// Each clipboard step's longest wait: tens of megabytes through several encodings on a busy machine.
constexpr int kClipboardStepMs = 600000;
// The host drops a session without a keep-alive command for three minutes; the viewer sends one this often.
constexpr int kSessionKeepAliveMs = 30000;

// Sends a keep-alive command every kSessionKeepAliveMs on a thread of its own until it goes; counts failures.
class TSessionKeeper {
 public:
  TSessionKeeper(int port, QString id, QByteArray key)
      : fPort(port), fId(std::move(id)), fKey(std::move(key)), fThread([this] { run(); }) {}
  ~TSessionKeeper() {
    {
      std::lock_guard<std::mutex> lock(fLock);
      fStopped = true;
    }
    fStop.notify_all();
    fThread.join();
  }
  int failures() const { return fFailures.load(); }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(fLock);
    while (!fStop.wait_for(lock, std::chrono::milliseconds(kSessionKeepAliveMs), [this] { return fStopped; })) {
      lock.unlock();
      if (!keepAlive()) ++fFailures;
      lock.lock();
    }
  }
  bool keepAlive() {
    viewer::TScriptedViewer v;
    v.setTimeoutMs(kStepTimeoutMs);
    int found = -1;
    bool proved = false;
    viewer::TCommandReply reply;
    return v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)) &&
           v.sendPreamble(viewer::kChannelCommand, fId) && v.proveSession(fKey, found, proved) && proved &&
           v.writeBytes(viewer::commandRequest(fKey, {"5"})) && viewer::readCommandReply(v, fKey, reply) &&
           reply.strings == QStringList{"5"} && v.writeInt32(0, true);
  }

  int fPort;
  QString fId;
  QByteArray fKey;
  std::mutex fLock;
  std::condition_variable fStop;
  bool fStopped = false;
  std::atomic<int> fFailures{0};
  std::thread fThread;
};

// The host's work processes now (children started with "-work").
std::vector<qint64> workProcesses(qint64 host) {
  std::vector<qint64> work;
  for (qint64 pid : processTree(host)) {
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains("-work")) work.push_back(pid);
  }
  return work;
}

QString readLogs(const QString& folder) {
  QString all;
  for (const QString& name : QDir(folder).entryList({QStringLiteral("zoq_tech_*.log")}, QDir::Files)) {
    QFile file(folder + "/" + name);
    if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
  }
  return all;
}

viewer::TWireMessage clipboardMessage(int code, const QByteArray& record) {
  viewer::TWireMessage m;
  m.code = code;
  m.data = record;
  return m;
}

// Asks (message 6) until the host's clipboard holds an item of `format` that `matches`; one question at a time.
bool askUntil(viewer::TScreenViewer& screen, const QString& format,
              const std::function<bool(const QByteArray&)>& matches) {
  QElapsedTimer asked;
  asked.start();
  while (asked.elapsed() < kClipboardStepMs) {
    if (!screen.sendMessage(clipboardMessage(6, QByteArray()))) return false;
    for (;;) {
      viewer::THostCommand command;
      if (!screen.readCommand(command)) return false;
      viewer::TWireMessage reply;
      if (command.code != viewer::kScreenMessage || !viewer::decodeMessage(command.plain, reply) || reply.code != 6)
        continue;
      QByteArray data;
      if (viewer::decodeClipboardItem(reply.data, format, data) && matches(data)) return true;
      break;
    }
    QThread::msleep(200);
  }
  return false;
}

bool waitForDesktop(TXclip& xclip, const QStringList& arguments,
                    const std::function<bool(const QByteArray&)>& matches) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kClipboardStepMs) {
    if (matches(xclip.get(arguments, kClipboardStepMs))) return true;
    QThread::msleep(200);
  }
  return false;
}

QByteArray loadAverage() {
  QFile f(QStringLiteral("/proc/loadavg"));
  return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}

// Both clipboards both ways on an open screen channel; 0 when every step arrived whole with the channel up.
int runClipboard(viewer::TScriptedViewer& v, viewer::TScreenViewer& screen, qint64 host, const QString& display,
                 const QString& sys, qsizetype chars) {
  TXclip xclip(display, sys);
  QElapsedTimer wait;
  wait.start();
  std::vector<qint64> work;
  while ((work = workProcesses(host)).size() != 1 && wait.elapsed() < kStepTimeoutMs) QThread::msleep(50);
  std::printf("load average at the start: %s\n", loadAverage().constData());
  struct TStep {
    const char* name;
    std::function<bool()> run;
  };
  const QString text = bigText(chars, 1);
  const QString hostText = bigText(chars, 2);
  const QImage image = bigImage(1);
  const QImage hostImage = bigImage(2);
  const std::vector<TStep> steps = {
      {"text, viewer to desktop",
       [&] {
         const QByteArray utf8 = text.toUtf8();
         return screen.sendMessage(clipboardMessage(7, viewer::encodeClipboardText(text))) &&
                waitForDesktop(xclip, {}, [&](const QByteArray& out) { return out == utf8; });
       }},
      {"text, desktop to viewer",
       [&] {
         xclip.set({}, hostText.toUtf8());
         const QByteArray units(reinterpret_cast<const char*>(hostText.utf16()), hostText.size() * 2);
         return askUntil(screen, QStringLiteral("text"), [&](const QByteArray& data) { return data == units; });
       }},
      {"image, viewer to desktop",
       [&] {
         return screen.sendMessage(
                    clipboardMessage(7, viewer::encodeClipboardItem(QStringLiteral("bitmap"), encodeImage(image, "BMP")))) &&
                waitForDesktop(xclip, {"-t", "image/png"},
                               [&](const QByteArray& out) { return sameImage(out, "PNG", image); });
       }},
      {"image, desktop to viewer",
       [&] {
         xclip.set({"-t", "image/png"}, encodeImage(hostImage, "PNG"));
         return askUntil(screen, QStringLiteral("bitmap"),
                         [&](const QByteArray& data) { return sameImage(data, "BMP", hostImage); });
       }},
  };
  bool allArrived = true;
  std::printf("\n| step | size | seconds | arrived whole |\n|---|---|---|---|\n");
  for (const TStep& step : steps) {
    QElapsedTimer timer;
    timer.start();
    const bool arrived = step.run();
    allArrived = allArrived && arrived;
    const bool isText = std::strncmp(step.name, "text", 4) == 0;
    std::printf("| %s | %s | %.1f | %s |\n", step.name,
                isText ? qPrintable(QStringLiteral("%1 characters").arg(chars)) : "1920x1080",
                double(timer.elapsed()) / 1000.0, arrived ? "yes" : "no");
    std::fflush(stdout);
  }
  // The channel still carries the screen: a frame acknowledged now is followed by another.
  QByteArray frame;
  const bool frames = screen.sendAck() && screen.readFrame(frame, kStepTimeoutMs) &&
                      screen.readFrame(frame, kStepTimeoutMs);
  const bool sameWork = workProcesses(host) == work && work.size() == 1;
  const QString log = readLogs(sys + "/home/share/" + GlobalConst::AppNameHost + "/log");
  const bool channelEnded = log.contains(QStringLiteral("TScreenChannel: the channel ends"));
  const bool workLinkBroke = log.contains(QStringLiteral("from the work process refused"));
  const bool up = frames && sameWork && !channelEnded && !workLinkBroke;
  screen.sendStop();
  v.waitForHostClose(kStepTimeoutMs);
  std::printf("\nchannel up throughout: %s (frames at the end: %s, same work process: %s, channel end logged: %s)\n",
              up ? "yes" : "no", frames ? "yes" : "no", sameWork ? "yes" : "no", channelEnded ? "yes" : "no");
  std::printf("load average at the end: %s\n", loadAverage().constData());
  return allArrived && up ? 0 : 1;
}

// --- Typed text (--typing) ---

// The viewer's pace: ten characters a second, a fast typist's.
constexpr int kTypingIntervalMs = 100;
// How long the last characters may take to arrive before a language's row is printed as it is.
constexpr int kTypingDrainMs = 30000;

// The machine's monotonic clock in milliseconds, in the 32 bits the X server stamps its events with.
quint32 monotonicMs32() {
  return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count());
}

// The value below which `share` of `values` lie (nearest rank); 0 for none.
double percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t rank = size_t(std::ceil(share * double(values.size())));
  return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

// Each language's pangram typed to `chars` characters at 10 a second; 0 when every character arrived exactly and
// in order, at the server and in a client that reads `clientLagMs` late.
int runTyping(viewer::TScriptedViewer& v, viewer::TScreenViewer& screen, const QString& display, int chars,
              int clientLagMs) {
  struct TLanguage {
    const char* name;
    QString pangram;
  };
  const TLanguage languages[] = {
      {"English", QStringLiteral("The quick brown fox jumps over the lazy dog. ")},
      {"Russian", QString::fromUtf8("Съешь же ещё этих мягких французских булок, да выпей чаю. ")},
      {"Greek", QString::fromUtf8("Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. ")},
  };
  std::printf("load average at the start: %s\n", loadAverage().constData());
  std::printf("client reading %d ms late\n", clientLagMs);
  std::printf("\n| text | characters | distinct outside Latin-1 | lag p50 ms | lag p99 ms | worst ms | exact and in order "
              "| exact in a client |\n|---|---|---|---|---|---|---|---|\n");
  bool allExact = true;
  for (const TLanguage& language : languages) {
    QString text;
    while (text.size() < chars) text += language.pangram;
    text.truncate(chars);
    QSet<QChar> outside;
    for (QChar c : std::as_const(text))
      if (c.unicode() >= 0x100) outside.insert(c);
    testsupport::TX11KeyRecorder recorder(display);
    if (!recorder.ok()) {
      std::fprintf(stderr, "the X server records nothing (no RECORD extension)\n");
      return 1;
    }
    testsupport::TX11KeyReader client(display, clientLagMs);
    if (!client.ok()) {
      std::fprintf(stderr, "no X client could open a window\n");
      return 1;
    }
    std::vector<quint32> sentMs;
    sentMs.reserve(size_t(text.size()));
    const auto start = std::chrono::steady_clock::now();
    for (qsizetype i = 0; i < text.size(); ++i) {
      std::this_thread::sleep_until(start + std::chrono::milliseconds(i * kTypingIntervalMs));
      sentMs.push_back(monotonicMs32());
      const int unit = text[i].unicode();
      if (!screen.sendEvents(viewer::inputEvent(2, unit, 0, 0, 0x04) + viewer::inputEvent(2, unit, 0, 0, 0x06))) {
        std::fprintf(stderr, "the viewer could not send\n");
        return 1;
      }
    }
    QElapsedTimer drain;
    drain.start();
    while ((recorder.text().size() < text.size() || client.text().size() < text.size()) &&
           drain.elapsed() < kTypingDrainMs + clientLagMs)
      QThread::msleep(20);
    const QString typed = recorder.text();
    const QString read = client.text();
    const bool readExact = read == text;
    // The server's own stamp of each press, on the monotonic clock the viewer's send was read from.
    const std::vector<quint32> pressed = recorder.pressTimesMs();
    const bool exact = typed == text;
    allExact = allExact && exact && readExact;
    std::vector<double> lags;
    for (size_t i = 0; i < std::min(pressed.size(), sentMs.size()); ++i)
      lags.push_back(double(qint32(pressed[i] - sentMs[i])));
    int wrong = 0;
    for (qsizetype i = 0; i < text.size(); ++i) wrong += i >= read.size() || read[i] != text[i] ? 1 : 0;
    const QString serverCell =
        exact ? QStringLiteral("yes") : QStringLiteral("no (%1 of %2 arrived)").arg(typed.size()).arg(text.size());
    const QString clientCell = readExact ? QStringLiteral("yes")
                                         : QStringLiteral("no (%1 of %2 wrong or missing)").arg(wrong).arg(text.size());
    std::printf("| %s | %lld | %lld | %.0f | %.0f | %.0f | %s | %s |\n", language.name,
                static_cast<long long>(text.size()), static_cast<long long>(outside.size()), percentile(lags, 0.5),
                percentile(lags, 0.99), percentile(lags, 1.0), qPrintable(serverCell), qPrintable(clientCell));
    std::fflush(stdout);
  }
  screen.sendStop();
  v.waitForHostClose(kStepTimeoutMs);
  std::printf("load average at the end: %s\n", loadAverage().constData());
  return allExact ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int seconds = 10;
  int idleSeconds = 30;
  QString hostExe = QString::fromLocal8Bit(kDefaultHost);
  bool withVnc = true;
  bool clipboard = false;
  qsizetype chars = 7000000;
  bool typing = false;
  int typingChars = 200;
  QList<unsigned> encoderThreads;
  int clientLagMs = 0;
  const QStringList args = QCoreApplication::arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == QStringLiteral("--seconds") && i + 1 < args.size()) seconds = args[++i].toInt();
    else if (args[i] == QStringLiteral("--idle-seconds") && i + 1 < args.size()) idleSeconds = args[++i].toInt();
    else if (args[i] == QStringLiteral("--host") && i + 1 < args.size()) hostExe = args[++i];
    else if (args[i] == QStringLiteral("--no-vnc")) withVnc = false;
    else if (args[i] == QStringLiteral("--clipboard")) clipboard = true;
    else if (args[i] == QStringLiteral("--chars") && i + 1 < args.size()) chars = args[++i].toLongLong();
    else if (args[i] == QStringLiteral("--typing")) typing = true;
    else if (args[i] == QStringLiteral("--typing-chars") && i + 1 < args.size()) typingChars = args[++i].toInt();
    else if (args[i] == QStringLiteral("--encoder-threads") && i + 1 < args.size()) {
      for (const QString& count : args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts))
        encoderThreads << count.toUInt();
    }
    else if (args[i] == QStringLiteral("--client-lag-ms") && i + 1 < args.size()) clientLagMs = args[++i].toInt();
  }
  std::signal(SIGPIPE, SIG_IGN);
  QElapsedTimer clock;
  clock.start();

  QTemporaryDir root;
  QProcess xvfb;
  xvfb.start(QStringLiteral("Xvfb"),
             {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"});
  if (!xvfb.waitForStarted() || !xvfb.waitForReadyRead(30000)) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  const QString display = QStringLiteral(":") + QString::fromLatin1(xvfb.readLine()).trimmed();

  // The host in the agent role under its own sysroot.
  const QString sys = root.path();
  qputenv("KELVANE_SYSROOT", sys.toLocal8Bit());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KELVANE_SYSROOT", sys);
  env.insert("HOME", sys + "/home");
  env.insert("XDG_DATA_HOME", sys + "/home/share");
  env.insert("XDG_RUNTIME_DIR", sys + "/runtime");
  // For the clipboard the work process owns the X clipboard, as on a desktop.
  env.insert("QT_QPA_PLATFORM", clipboard ? "xcb" : "offscreen");
  env.insert("DISPLAY", display);
  // The host's capture writes its step times only into a trace file that is already there.
  const QString tracePath = sys + QString::fromLatin1(TStageTrace::kFile);
  QDir().mkpath(QFileInfo(tracePath).path());
  QFile(tracePath).open(QIODevice::WriteOnly);
  QDir().mkpath(sys + "/runtime");
  QFile::setPermissions(sys + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const TWorkload::TKind kinds[] = {TWorkload::TKind::Idle, TWorkload::TKind::Typing, TWorkload::TKind::Animation,
                                    TWorkload::TKind::FullScreen, TWorkload::TKind::FullPage};
  std::vector<TRow> rows;
  // A typing or clipboard run measures one host and ends the benchmark: the host, then its display.
  const auto endRun = [&xvfb](QProcess& host) {
    host.terminate();
    host.waitForFinished(5000);
    if (host.state() != QProcess::NotRunning) host.kill();
    host.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished(5000);
  };
  // With --encoder-threads, the host runs once per count, each a fresh host on a port of its own.
  const QList<unsigned> hostRuns = encoderThreads.isEmpty() ? QList<unsigned>{0u} : encoderThreads;
  for (const unsigned threads : hostRuns) {
    const int port = testsupport::freePort();
    if (!writeOptions(sys + "/home/share/" + GlobalConst::AppNameHost + "/", port)) return 1;
    QProcess host;
    if (threads > 0) env.insert(QString::fromLatin1(TVpxEncoder::kThreadsVariable), QString::number(threads));
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(hostExe, {});
    if (!host.waitForStarted() || !waitListening(port, kStepTimeoutMs)) {
      std::fprintf(stderr, "the host did not start\n");
      return 1;
    }

    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QByteArray key;
    {
      viewer::TScriptedViewer v;
      viewer::TPlainReply reply;
      viewer::TWireMessage offer;
      int error = 0;
      if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(port)) || !v.sendPreamble(viewer::kChannelLogon, id) ||
          !v.logonPlainExchange(777, reply) || !v.startTls() || !v.waitFor(2, offer) ||
          !v.logon(1, kPassword, QString(), key, error)) {
        std::fprintf(stderr, "logon failed (%d)\n", error);
        return 1;
      }
    }
    {
      viewer::TScriptedViewer v;
      v.setTimeoutMs(kStepTimeoutMs);
      viewer::TScreenViewer screen(v, key);
      int found = -1;
      bool proved = false;
      int verdict = -1;
      viewer::TWireScreenConfig hostConfig;
      viewer::TWireScreenConfig ours;
      ours.codec_type = 1;
      ours.pixel_format = 32;
      ours.need_cursor_image = true;
      if (!v.connectTo(QStringLiteral("127.0.0.1"), quint16(port)) || !v.sendPreamble(viewer::kChannelScreen, id) ||
          !v.proveSession(key, found, proved) || !screen.readVerdict(verdict) || verdict != 1 ||
          !screen.exchangeConfig(hostConfig, ours)) {
        std::fprintf(stderr, "the screen channel did not open\n");
        return 1;
      }
      if (typing) {
        const int result = runTyping(v, screen, display, typingChars, clientLagMs);
        endRun(host);
        return result;
      }
      if (clipboard) {
        int result = 1;
        {
          const TSessionKeeper keeper(port, id, key);
          v.setTimeoutMs(kClipboardStepMs);
          result = runClipboard(v, screen, host.processId(), display, sys, chars);
          if (keeper.failures() > 0) std::printf("keep-alive commands that failed: %d\n", keeper.failures());
        }
        endRun(host);
        return result;
      }
      viewer::TFrameDecoder decoder;
      for (TWorkload::TKind kind : kinds) {
        rows.push_back(runHostScenario(v, screen, decoder, host.processId(), display, kind,
                                       kind == TWorkload::TKind::Idle ? idleSeconds : seconds, clock, tracePath));
        if (threads > 0) rows.back().peer += QStringLiteral(", %1 encoder thread(s)").arg(threads);
        printRows({rows.back()});
      }
      screen.sendStop();
    }
    // Ctrl-C, the agent's orderly stop: the next run's host finds no record or socket of this one.
    ::kill(pid_t(host.processId()), SIGINT);
    host.waitForFinished(kStepTimeoutMs);
    if (host.state() != QProcess::NotRunning) host.kill();
    host.waitForFinished();
  }

  if (withVnc) {
    const int vncPort = testsupport::freePort();
    QProcess vnc;
    vnc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server itself, not the wrapper script behind `x0vncserver` (which forks it and leaves), so its CPU is
    // counted and it ends with the run.
    vnc.start(QStringLiteral("X0tigervnc"), {"-display", display, "-rfbport", QString::number(vncPort),
                                              "-SecurityTypes", "None", "-localhost"});
    if (!vnc.waitForStarted() || !waitListening(vncPort, kStepTimeoutMs)) {
      std::fprintf(stderr, "x0vncserver did not start\n");
    } else {
      rfbClient* client = rfbGetClient(8, 3, 4);
      client->serverHost = strdup("127.0.0.1");
      client->serverPort = vncPort;
      client->FinishedFrameBufferUpdate = vncFinished;
      // 0x00RRGGBB words, as the host's decoded picture.
      client->format.redShift = 16;
      client->format.greenShift = 8;
      client->format.blueShift = 0;
      int argcVnc = 0;
      if (!rfbInitClient(client, &argcVnc, nullptr)) {
        std::fprintf(stderr, "libvncclient could not connect\n");
      } else {
        for (TWorkload::TKind kind : kinds) {
          rows.push_back(runVncScenario(client, vnc.processId(), display, kind,
                                        kind == TWorkload::TKind::Idle ? idleSeconds : seconds, clock));
          printRows({rows.back()});
        }
        rfbClientCleanup(client);
      }
    }
    vnc.terminate();
    vnc.waitForFinished(5000);
    if (vnc.state() != QProcess::NotRunning) vnc.kill();
    vnc.waitForFinished();
  }
  xvfb.terminate();
  xvfb.waitForFinished(5000);

  std::printf("\nAll rows (load average %s):", qPrintable(QString::fromLatin1([] {
                QFile f(QStringLiteral("/proc/loadavg"));
                return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
              }())));
  printRows(rows);
  return 0;
}
