/*
 * Hands a file-transfer connection to the runner registered in gRunner, passing the stream, the
 * key handle and the zstd setting.
 */
#include "host/ftp_task_host.h"

#include "host/service_hook.h"

#include <mutex>
#include <utility>

#include "foundation/simple_log.h"

namespace {

TServiceHook<TMyFtpTaskHost::TRunner> gRunner;

}  // namespace

TMyFtpTaskHost::TMyFtpTaskHost(THostSession* session, THostSessionMode* mode) : fSession(session), fMode(mode) {}

void TMyFtpTaskHost::handler(network::TIOHandlerQt& stream, unsigned keyHandle) {
  const TRunner runner = gRunner.get();
  // With no runner registered, the task is logged as unavailable and returns at once without
  // touching the stream.
  if (!runner) {
    TSimpleLogTech::log("TMyFtpTaskHost::handler: file transfer is not available in this build");
    return;
  }
  runner(stream, keyHandle, fZstd);
}

void TMyFtpTaskHost::setRunner(TRunner runner) {
  gRunner.set(std::move(runner));
}
