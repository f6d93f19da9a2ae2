#pragma once
// Where a frame's time goes, for the benchmark: when the file "/run/kelvane/screen_stages" exists under the
// sysroot (the benchmark makes it; nothing else does), the capture appends one line per frame it publishes with the
// times of its steps, in microseconds of the system's monotonic clock (the one every process of the machine
// shares), so a reader can line them up with its own:
//   damage settled read composed encoded published acknowledged conversion-microseconds record-bytes
// Without the file nothing is recorded and each call costs a test of one flag. The file is never created here.
#include <QtGlobal>

#include <array>
#include <cstdio>

class TStageTrace {
 public:
  enum TStage { kDamage, kSettled, kRead, kComposed, kEncoded, kPublished, kAcknowledged, kStageCount };
  static constexpr const char* kFile = "/run/kelvane/screen_stages";

  TStageTrace();
  ~TStageTrace();
  TStageTrace(const TStageTrace&) = delete;
  TStageTrace& operator=(const TStageTrace&) = delete;

  bool enabled() const { return fFile != nullptr; }
  // Notes now for `stage`; the first damage of a frame is kept, later steps take the latest time.
  void mark(TStage stage);
  // Writes the frame's line and starts the next frame.
  void endFrame(qint64 conversionUs, qint64 bytes);
  // Forgets what was noted (a pass that sent nothing).
  void reset() { fStamps.fill(0); }

  static qint64 nowUs();

 private:
  std::FILE* fFile = nullptr;
  std::array<qint64, kStageCount> fStamps{};
};
