/*
 * Wires this library into the host by registering the custom-server client and giving the
 * Internet-ID manager a factory for its control threads.
 */
#include "internetid/internetid_module.h"

#include "host/internet_id_manager.h"
#include "internetid/internet_id_ctrl_thread.h"
#include "internetid/sync_server_connect_context_of_host.h"

namespace internetid {

void registerServices() {
  registerCustomServerClient();
  TInternetIdManager::setCtrlThreadFactory([](TInternetIdManager& manager, QString redirectAddress) {
    return new TInternetIdCtrlThread(manager, std::move(redirectAddress));
  });
}

}  // namespace internetid
