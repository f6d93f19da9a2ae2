/*
 * Hands a file-transfer connection to the runner registered in gRunner, passing the task's zstd
 * setting and the viewer's session and mode.
 */
#include "host/ftp_task_entry.h"

#include <mutex>
#include <utility>

#include "foundation/simple_log.h"
#include "host/service_hook.h"

namespace {

TServiceHook<TFtpTaskEntry::TRunner> gRunner;

}  // namespace

TFtpTaskEntry::TFtpTaskEntry(THostSession* session, THostSessionMode* mode) : fSession(session), fMode(mode) {}

void TFtpTaskEntry::handler(network::TIOHandlerQt& stream, unsigned keyHandle) {
  // Copied once per call, so a runner set meanwhile applies only to the next task.
  const TRunner runner = gRunner.get();
  if (!runner) {
    TSimpleLogTech::log("TFtpTaskEntry::handler: file transfer is not available in this build");
    return;
  }
  runner(stream, keyHandle, fZstd, fSession, fMode);
}

void TFtpTaskEntry::setRunner(TRunner runner) { gRunner.set(std::move(runner)); }
