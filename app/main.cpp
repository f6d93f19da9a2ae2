// kelvane-host: every role of the host is this one executable; the command line picks it.
#include "filetransfer/filetransfer_module.h"
#include "foundation/openssl_work_memory.h"
#include "host/command_line_processor.h"
#include "internetid/internetid_module.h"
#include "macos/macos_module.h"
#include "screen/screen_module.h"
#include "ui/interface_module.h"

int main(int argc, char** argv) {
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
