/*
 * Appends one trace line per frame to a file that must already exist. The constructor opens that
 * file or leaves the trace off, mark stores one timestamp per stage, and endFrame writes and
 * flushes the stamps and then clears them for the next frame.
 */
#include "screen/stage_trace.h"

#include <QFile>

#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "platform/sysroot.h"

TStageTrace::TStageTrace() {
  const QByteArray path = QFile::encodeName(platform::sysrootPath(QString::fromLatin1(kFile)));
  // Only a file that is already there: no trace is ever started by this process.
  const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  fFile = ::fdopen(fd, "a");
  if (!fFile) ::close(fd);
}

TStageTrace::~TStageTrace() {
  if (fFile) std::fclose(fFile);
}

qint64 TStageTrace::nowUs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void TStageTrace::mark(TStage stage) {
  if (!fFile) return;
  // Only the first damage mark of a frame counts until endFrame or reset clears the stamps. A
  // stage never marked is written as 0.
  if (stage == kDamage && fStamps[kDamage] != 0) return;
  fStamps[size_t(stage)] = nowUs();
}

void TStageTrace::endFrame(qint64 conversionUs, qint64 bytes) {
  if (!fFile) return;
  for (qint64 stamp : fStamps) std::fprintf(fFile, "%lld ", static_cast<long long>(stamp));
  std::fprintf(fFile, "%lld %lld\n", static_cast<long long>(conversionUs), static_cast<long long>(bytes));
  // Flushing after each line lets a reader see every frame as soon as it is written.
  std::fflush(fFile);
  reset();
}
