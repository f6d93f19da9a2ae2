#include "host/ftp_task_host.h"

#include <mutex>
#include <utility>

#include "foundation/simple_log.h"

namespace {

std::mutex gMutex;
TMyFtpTaskHost::TRunner gRunner;

}  // namespace

TMyFtpTaskHost::TMyFtpTaskHost(THostSession* session, THostSessionMode* mode) : fSession(session), fMode(mode) {}

void TMyFtpTaskHost::handler(network::TIOHandlerQt& stream, unsigned keyHandle) {
  TRunner runner;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    runner = gRunner;
  }
  if (!runner) {
    TSimpleLogTech::log("TMyFtpTaskHost::handler: file transfer is not available in this build");
    return;
  }
  runner(stream, keyHandle, fZstd);
}

void TMyFtpTaskHost::setRunner(TRunner runner) {
  std::lock_guard<std::mutex> lock(gMutex);
  gRunner = std::move(runner);
}
