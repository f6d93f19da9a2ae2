/*
 * Installs an empty SIGXFSZ handler with SA_RESTART, so other interrupted system calls resume
 * rather than fail with EINTR.
 */
#include "platform/file_size_limit.h"

#include <csignal>

namespace platform {

namespace {

extern "C" void fileSizeLimitHandler(int) {}

}  // namespace

void failWritesPastFileSizeLimit() {
  struct sigaction action {};
  action.sa_handler = fileSizeLimitHandler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &action, nullptr);
}

}  // namespace platform
