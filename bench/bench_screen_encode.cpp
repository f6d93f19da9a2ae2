// Screen encoding on synthetic 1920 x 1080 desktop content: the encoder with its changed region and active map
// against raw libvpx with the same settings encoding every frame whole, and a plain copy of a frame as the floor.
#include <benchmark/benchmark.h>

#include <libyuv/convert.h>
#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "screen/screen_frame.h"
#include "screen/vpx_encoder.h"

namespace {

// One 32-bit frame is 1920 x 1080 x 4 = 8,294,400 bytes, the size memcpy copies as the floor.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The values index kScenarioNames and are passed as the first benchmark argument, so the two lists
// must stay in the same order.
enum TScenario { kStatic, kGlyph, kArea, kScroll, kFullScreen, kScenarioCount };
const char* const kScenarioNames[] = {"static screen", "one typed glyph", "400x300 changing area", "scrolling window",
                                      "full new screen"};

// A desktop: gradient backdrop, a few windows with title bars and lines of glyph-like marks.
QImage makeDesktop(quint32 seed) {
  // A fixed seed draws the same desktop on every run, so encoder and raw codec see the same
  // pictures.
  QRandomGenerator random(seed);
  QImage image(kWidth, kHeight, QImage::Format_ARGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, kWidth, kHeight);
  gradient.setColorAt(0, QColor::fromHsv(int(random.bounded(360)), 150, 120));
  gradient.setColorAt(1, QColor::fromHsv(int(random.bounded(360)), 120, 200));
  painter.fillRect(image.rect(), gradient);
  // Left below 900 plus width below 1000 stays within 1920, and top below 400 plus height below
  // 600 stays within 1080, so every window lies on the screen.
  for (int w = 0; w < 4; ++w) {
    const QRect window(int(random.bounded(900)), int(random.bounded(400)), 500 + int(random.bounded(500)),
                       300 + int(random.bounded(300)));
    painter.fillRect(window, QColor(240, 240, 240));
    painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 28)), QColor::fromHsv(int(random.bounded(360)), 80, 90));
    // Marks sit on a 9 x 18 px grid inside the window body, about five cells in six filled.
    for (int y = window.top() + 40; y < window.bottom() - 16; y += 18)
      for (int x = window.left() + 10; x < window.right() - 12; x += 9)
        if (random.bounded(6) != 0) painter.fillRect(x, y + int(random.bounded(4)), 6, 8 + int(random.bounded(5)), QColor(30, 30, 30));
  }
  return image;
}

// Draws one glyph-like mark (strokes inside an 8 x 14 cell) and returns its cell.
QRect drawGlyph(QImage& image, int x, int y, quint32 seed) {
  QPainter painter(&image);
  // Strokes start at most 5 px right and 9 px down with at most 3 x 5 px of size, so they end
  // inside the 8 x 14 cell the caller reports as changed.
  const QRect cell(x, y, 8, 14);
  painter.fillRect(cell, QColor(240, 240, 240));
  QRandomGenerator random(seed);
  for (int stroke = 0; stroke < 3; ++stroke)
    painter.fillRect(x + int(random.bounded(6)), y + int(random.bounded(10)), 1 + int(random.bounded(3)),
                     2 + int(random.bounded(4)), QColor(20, 20, 20));
  return cell;
}

// Produces the frames of one scenario; the drawing is never timed.
class TContent {
 public:
  // Only the scenarios that need them pay for extra drawing: six more desktops for the full new
  // screen, a 900 x 2400 page for scrolling.
  explicit TContent(int scenario) : fScenario(scenario) {
    fScreen = makeDesktop(1);
    if (scenario == kFullScreen)
      for (quint32 seed = 2; seed < 8; ++seed) fScreens.push_back(makeDesktop(seed));
    if (scenario == kScroll) {
      fCanvas = QImage(900, 2400, QImage::Format_ARGB32);
      QPainter painter(&fCanvas);
      painter.fillRect(fCanvas.rect(), QColor(250, 250, 250));
      QRandomGenerator random(99);
      for (int y = 8; y < fCanvas.height() - 16; y += 18)
        for (int x = 10; x < fCanvas.width() - 12; x += 9)
          if (random.bounded(5) != 0) painter.fillRect(x, y, 6, 9 + int(random.bounded(4)), QColor(25, 25, 25));
    }
  }
  QImage& screen() { return fScreen; }

  // Advances one frame; `changed` gets what changed (empty for the static screen).
  void next(QRect& changed) {
    // Counted before drawing, so the first frame is number 1.
    ++fFrame;
    changed = QRect();
    switch (fScenario) {
      case kStatic: break;
      case kGlyph: {
        // Frame 61 gives column 1, row 1: a glyph at (309, 318). After 1200 frames the grid is
        // typed over again.
        const int column = fFrame % 60, row = (fFrame / 60) % 20;
        changed = drawGlyph(fScreen, 300 + column * 9, 300 + row * 18, quint32(fFrame));
        break;
      }
      case kArea: {
        changed = QRect(760, 390, 400, 300);
        QPainter painter(&fScreen);
        QLinearGradient gradient(changed.topLeft(), changed.bottomRight());
        gradient.setColorAt(0, QColor::fromHsv((fFrame * 7) % 360, 200, 220));
        gradient.setColorAt(1, QColor::fromHsv((fFrame * 7 + 120) % 360, 200, 120));
        painter.fillRect(changed, gradient);
        painter.fillRect(QRect(changed.left() + (fFrame * 13) % 340, changed.top() + (fFrame * 5) % 240, 60, 60),
                         QColor(250, 250, 250));
        break;
      }
      case kScroll: {
        changed = QRect(300, 150, 900, 700);
        // Steps 20 px and wraps at 2400 - 700 = 1700, so frame 85 shows the top of the page again.
        const int offset = (fFrame * 20) % (fCanvas.height() - changed.height());
        QPainter painter(&fScreen);
        painter.drawImage(changed.topLeft(), fCanvas, QRect(0, offset, changed.width(), changed.height()));
        break;
      }
      case kFullScreen:
        // Frames cycle through the six desktops, so each frame differs from the one before; the
        // copy leaves the stored desktop untouched.
        fScreen = fScreens[size_t(fFrame) % fScreens.size()].copy();
        changed = fScreen.rect();
        break;
    }
  }

 private:
  int fScenario;
  int fFrame = 0;
  QImage fScreen;
  QImage fCanvas;
  std::vector<QImage> fScreens;
};

// Best time per frame and the bytes per frame of that same run.
struct TFigure {
  double ms = 0;  // per frame, best run
  double bytes = 0;
};
std::map<std::string, TFigure> gFigures;

// Keeps the fastest repetition under a key; ms 0 marks an entry not yet set. 2 s over 1000 frames
// gives 2 ms.
void record(const std::string& key, double seconds, double bytes, int64_t frames) {
  if (frames <= 0) return;
  const double ms = seconds * 1000 / double(frames);
  TFigure& figure = gFigures[key];
  if (figure.ms == 0 || ms < figure.ms) figure = {ms, bytes / double(frames)};
}

// For example "encoder/1/vp8".
std::string keyOf(const char* path, int scenario, bool vp9) {
  return std::string(path) + "/" + std::to_string(scenario) + "/" + (vp9 ? "vp9" : "vp8");
}

using TClock = std::chrono::steady_clock;

// The encoder as the capture uses it: changed rectangles copied into the frame, then encoded with their region.
void BM_Encoder(benchmark::State& state) {
  const int scenario = int(state.range(0));
  const bool vp9 = state.range(1) != 0;
  TContent content(scenario);
  TScreenFrame frame(TSize(kWidth, kHeight), 4);
  QImage view = TGraphicUtils::createImageFromFrame(frame, QImage::Format_ARGB32);
  TVpxEncoder encoder(vp9);
  const TRect whole(0, 0, kWidth, kHeight);
  {
    TGraphicUtils::fastCopyQImageRect(content.screen(), view, content.screen().rect(), QPoint(0, 0));
    TRegion region(whole);
    std::vector<unsigned char> out;
    bool key = false;
    if (!encoder.encode(frame.data(), whole, 4, region, out, key)) state.SkipWithError("first encode failed");
  }
  double seconds = 0, bytes = 0;
  std::vector<unsigned char> out;
  out.reserve(size_t(1) << 20);
  for (auto _ : state) {
    QRect changed;
    content.next(changed);
    // Drawing the next frame is not timed; only the copy into the frame and the encode are.
    const auto start = TClock::now();
    TRegion region;
    if (!changed.isEmpty()) {
      TGraphicUtils::fastCopyQImageRect(content.screen(), view, changed, changed.topLeft());
      // QRect's right and bottom are inclusive while this TRect takes the edge past them: the
      // 400-wide area at 760 has right() 1159 and is passed as 1160.
      region.addRect(TRect(changed.left(), changed.top(), changed.right() + 1, changed.bottom() + 1));
    }
    out.clear();
    bool key = false;
    // The static screen passes an empty region. The result is not checked inside the loop.
    encoder.encode(frame.data(), whole, 4, region, out, key);
    const double elapsed = std::chrono::duration<double>(TClock::now() - start).count();
    // Manual time, as scenarioArgs sets UseManualTime, so the untimed drawing does not count.
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    bytes += double(out.size());
  }
  // std::max keeps a run with no iterations from dividing by zero.
  state.counters["bytes_per_frame"] = bytes / double(std::max<int64_t>(1, state.iterations()));
  record(keyOf("encoder", scenario, vp9), seconds, bytes, state.iterations());
}

// Raw libvpx with the encoder's configuration and controls: every frame converted and encoded whole.
void BM_RawLibvpx(benchmark::State& state) {
  const int scenario = int(state.range(0));
  const bool vp9 = state.range(1) != 0;
  TContent content(scenario);
  TVpxEncoder reference(vp9);
  // The encoder is started only to read its configuration, then stopped, so the raw codec gets the
  // same settings.
  if (!reference.initCodec(TSize(kWidth, kHeight))) {
    state.SkipWithError("configuration failed");
    return;
  }
  vpx_codec_enc_cfg_t config = reference.config();
  reference.uninitCodec();
  vpx_codec_ctx_t codec{};
  if (vpx_codec_enc_init(&codec, vp9 ? vpx_codec_vp9_cx() : vpx_codec_vp8_cx(), &config, 0) != VPX_CODEC_OK) {
    state.SkipWithError("init failed");
    return;
  }
  if (vp9) {
    vpx_codec_control(&codec, VP8E_SET_CPUUSED, 6);
    vpx_codec_control(&codec, VP9E_SET_TUNE_CONTENT, VP9E_CONTENT_SCREEN);
    vpx_codec_control(&codec, VP9E_SET_NOISE_SENSITIVITY, 0);
    vpx_codec_control(&codec, VP9E_SET_AQ_MODE, 3);
  } else {
    vpx_codec_control(&codec, VP8E_SET_CPUUSED, 16);
    vpx_codec_control(&codec, VP8E_SET_SCREEN_CONTENT_MODE, 1);
    vpx_codec_control(&codec, VP8E_SET_NOISE_SENSITIVITY, 0);
    vpx_codec_control(&codec, VP8E_SET_TOKEN_PARTITIONS, VP8_EIGHT_TOKENPARTITION);
  }
  // One I420 picture, reused for every frame.
  vpx_image_t* image = vpx_img_alloc(nullptr, VPX_IMG_FMT_I420, kWidth, kHeight, 16);
  auto encodeScreen = [&](std::vector<unsigned char>& out) {
    const QImage& screen = content.screen();
    // The whole screen is converted every frame, and the conversion is part of the timed work.
    libyuv::ARGBToI420(screen.constBits(), int(screen.bytesPerLine()), image->planes[0], image->stride[0],
                       image->planes[1], image->stride[1], image->planes[2], image->stride[2], kWidth, kHeight);
    vpx_codec_encode(&codec, image, 0, TVpxEncoder::kFrameDurationMs * 1000, 0, VPX_DL_REALTIME);
    vpx_codec_iter_t iter = nullptr;
    // Only frame packets are kept; one frame may come in several, appended in order.
    while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(&codec, &iter)) {
      if (packet->kind != VPX_CODEC_CX_FRAME_PKT) continue;
      const auto* data = static_cast<const unsigned char*>(packet->data.frame.buf);
      out.insert(out.end(), data, data + packet->data.frame.sz);
    }
  };
  std::vector<unsigned char> out;
  out.reserve(size_t(1) << 20);
  // The first frame is encoded untimed, as in BM_Encoder.
  encodeScreen(out);
  double seconds = 0, bytes = 0;
  for (auto _ : state) {
    QRect changed;
    content.next(changed);
    const auto start = TClock::now();
    out.clear();
    encodeScreen(out);
    const double elapsed = std::chrono::duration<double>(TClock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    bytes += double(out.size());
  }
  state.counters["bytes_per_frame"] = bytes / double(std::max<int64_t>(1, state.iterations()));
  record(keyOf("raw", scenario, vp9), seconds, bytes, state.iterations());
  vpx_img_free(image);
  vpx_codec_destroy(&codec);
}

// The floor: one plain copy of a whole 32-bit frame.
void BM_Memcpy(benchmark::State& state) {
  const QImage screen = makeDesktop(1);
  // Sized from the image's own byte count, so the copy covers the whole frame.
  std::vector<unsigned char> target(size_t(screen.sizeInBytes()));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = TClock::now();
    std::memcpy(target.data(), screen.constBits(), target.size());
    benchmark::DoNotOptimize(target.data());
    // Makes the copy count as observed so it is not removed.
    benchmark::ClobberMemory();
    const double elapsed = std::chrono::duration<double>(TClock::now() - start).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
  }
  record("memcpy", seconds, double(target.size()) * double(state.iterations()), state.iterations());
}

// Ten combinations: five scenarios for each codec, passed as {scenario, vp9}.
void scenarioArgs(benchmark::internal::Benchmark* b) {
  for (int vp9 : {0, 1})
    for (int scenario = 0; scenario < kScenarioCount; ++scenario) b->Args({scenario, vp9});
  // Three repetitions each; record keeps the fastest for the table.
  b->ArgNames({"scenario", "vp9"})->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(3);
}

BENCHMARK(BM_Encoder)->Apply(scenarioArgs);
BENCHMARK(BM_RawLibvpx)->Apply(scenarioArgs);
BENCHMARK(BM_Memcpy)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3);

void printTable() {
  // operator[] yields a zero figure when memcpy did not run, which prints 0.000.
  const TFigure floor = gFigures["memcpy"];
  std::printf("\nbest of the repetitions, 1920x1080, per frame; memcpy of a frame: %.3f ms\n", floor.ms);
  std::printf("%-6s %-24s %12s %12s %12s %12s %8s\n", "codec", "scenario", "encoder ms", "encoder B", "raw ms",
              "raw B", "ratio");
  for (int vp9 : {0, 1}) {
    for (int scenario = 0; scenario < kScenarioCount; ++scenario) {
      const auto ours = gFigures.find(keyOf("encoder", scenario, vp9 != 0));
      const auto raw = gFigures.find(keyOf("raw", scenario, vp9 != 0));
      // A row is printed only when both the encoder and the raw run of that scenario finished.
      if (ours == gFigures.end() || raw == gFigures.end()) continue;
      // Ratio below 1 means the encoder is faster: 2 ms against 8 ms raw gives 0.250.
      std::printf("%-6s %-24s %12.3f %12.0f %12.3f %12.0f %8.3f\n", vp9 ? "vp9" : "vp8", kScenarioNames[scenario],
                  ours->second.ms, ours->second.bytes, raw->second.ms, raw->second.bytes,
                  ours->second.ms / raw->second.ms);
    }
    // How the encoder's cost scales with the size of the change: a typed glyph against a whole new
    // screen.
    const auto glyph = gFigures.find(keyOf("encoder", kGlyph, vp9 != 0));
    const auto full = gFigures.find(keyOf("encoder", kFullScreen, vp9 != 0));
    if (glyph != gFigures.end() && full != gFigures.end())
      std::printf("%-6s one glyph / full new screen (encoder): %.3f\n", vp9 ? "vp9" : "vp8",
                  glyph->second.ms / full->second.ms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // After every benchmark has run, so gFigures holds all the best figures.
  printTable();
  benchmark::Shutdown();
  return 0;
}
