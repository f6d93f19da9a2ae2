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
    task.handler(stream, keyHandle);
  });
  registerFtpChannel();
}

}  // namespace filetransfer
