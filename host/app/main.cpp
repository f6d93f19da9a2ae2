// kelvane-host: every role of the host is this one executable; the command line picks it.
#include "host/command_line_processor.h"

int main(int argc, char** argv) {
  const int status = TCommandLineProcessor::mainProcess(argc, argv);
  // Threads of a role may still run: no exit handlers, no static destructors.
  leaveProcess(status);
}
