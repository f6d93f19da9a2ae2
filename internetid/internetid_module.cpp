#include "internetid/internetid_module.h"

#include "internetid/sync_server_connect_context_of_host.h"

namespace internetid {

void registerServices() {
  registerCustomServerClient();
}

}  // namespace internetid
