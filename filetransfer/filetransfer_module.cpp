#include "filetransfer/filetransfer_module.h"

#include "filetransfer/ftp_channel.h"
#include "filetransfer/ftp_task_host.h"
#include "host/ftp_task_entry.h"

namespace filetransfer {

void registerServices() {
  TFtpTaskEntry::setRunner([](network::TIOHandlerQt& stream, unsigned keyHandle, bool zstd, THostSession* session,
                              THostSessionMode* mode) {
    TMyFtpTaskHost task(session, mode);
    task.fZstd = zstd;
    // In the work process (no session) the replies go to the daemon's bridge, whose queue towards the viewer
    // already holds what a slow viewer has not read: this side keeps only the bridge's read-ahead.
    if (session == nullptr) task.fMaxQueuedSendBytes = TFtpChannel::kBridgeReadAheadBytes;
    task.handler(stream, keyHandle);
  });
  registerFtpChannel();
}

}  // namespace filetransfer
