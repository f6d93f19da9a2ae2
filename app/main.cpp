// kelvane-host: every role of the host is this one executable; the command line picks it.
#include "filetransfer/filetransfer_module.h"
#include "foundation/openssl_work_memory.h"
#include "host/command_line_processor.h"
#include "internetid/internetid_module.h"
#include "macos/macos_module.h"
#include "platform/descriptors.h"
#include "platform/process_end.h"
#include "screen/screen_module.h"
#include "ui/interface_module.h"

#if defined(__GLIBC__)
#include <unistd.h>

#include <QStringList>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The work process encodes the screen, and every quality step starts a fresh VP8 codec: about 54 MB for a
// 1920 x 1080 screen, which faulted in page by page took 150 to 220 ms on a virtual machine (the picture stood
// still for as long). With glibc's allocator asking for transparent huge pages the same takes about 30 ms. glibc
// reads the setting only when a program starts, so the work process starts itself once more with it.
// Two more settings let the next codec (after a quality step) take the pages the last one left instead of faulting
// fresh ones in: blocks up to 32 MiB (the codec's token buffer is about 25 MB) come from the heap instead of maps of
// their own, and one heap serves every thread, since glibc hands a thread's emptied heap back to the system whole.
// Alternated runs: a new codec 14 to 28 instead of 25 to 44 ms, its key frame 23 to 37 instead of 42 to 62 ms.
// A transfer's 32 MiB blocks are still mapped and handed back whole.
constexpr const char* kTunablesVariable = "GLIBC_TUNABLES";
constexpr const char* kHugePageTunable =
    "glibc.malloc.hugetlb=1:glibc.malloc.arena_max=1:glibc.malloc.mmap_threshold=33554432";
// Set for the second start, so it never starts again: glibc rewrites its own variable at start-up (2.36 keeps only
// the first setting in it), so that one cannot tell.
constexpr const char* kRestartedVariable = "KELVANE_WORK_HUGE_PAGES";

bool isWorkRole(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  TCommandLine line;
  QString error;
  return TCommandLineProcessor::parseCommandLine(arguments, line, error) && line.role == TCommandLine::TRole::Work;
}

void restartWorkProcessWithHugePages(int argc, char** argv) {
  if (std::getenv(kRestartedVariable) || !isWorkRole(argc, argv)) return;
  const char* current = std::getenv(kTunablesVariable);
  // Whoever started us chose already: that choice stands.
  if (current && std::strstr(current, "glibc.malloc.hugetlb")) return;
  const std::string previous = current ? current : "";
  const std::string value = previous.empty() ? kHugePageTunable : std::string(kHugePageTunable) + ":" + previous;
  if (setenv(kRestartedVariable, "1", 1) != 0 || setenv(kTunablesVariable, value.c_str(), 1) != 0) return;
  execv("/proc/self/exe", argv);
  // The new start failed: this one goes on as it is.
  if (current) setenv(kTunablesVariable, previous.c_str(), 1);
  else unsetenv(kTunablesVariable);
  unsetenv(kRestartedVariable);
}

}  // namespace
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  restartWorkProcessWithHugePages(argc, argv);
#endif
  // Every connection holds a few descriptors, and the soft limit a service starts with is often a small part of
  // what the system allows (256 under launchd).
  platform::raiseDescriptorLimit();
  // Under a limit on file sizes, a save or a log line past it fails like a full disk instead of ending the role.
  platform::failWritesPastFileSizeLimit();
  // Before OpenSSL allocates anything: the password-checking threads keep scrypt's work buffer through it.
  TOpenSslWorkMemory::install();
  // The libraries above the host service fill its seams before any role runs.
  screen::registerServices();
  filetransfer::registerServices();
  internetid::registerServices();
  macos::registerServices();
  ui::registerServices();
  const int status = TCommandLineProcessor::mainProcess(argc, argv);
  // Threads of a role may still run: no exit handlers, no static destructors.
  leaveProcess(status);
}
