// What the service control reads back from the machine: an installed property list (a local file anyone with
// write access to the folder could have replaced) and the listings of launchctl and the user directory. The first
// byte picks the reader; the rest is its input.
#include <QByteArray>
#include <QString>

#include "macos/service_manager.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::initProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const QByteArray in(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
  switch (data[0] % 4) {
    case 0: {
      QString program;
      TMacOSServiceManager::programFromPlist(in, &program);
      break;
    }
    case 1:
      TMacOSServiceManager::parseHumanUserUids(in);
      break;
    case 2:
      TMacOSServiceManager::disabledListingAllows(in, QStringLiteral("com.kelvane.host_daemon"));
      break;
    default:
      TMacOSServiceManager::printShowsRunning(in);
      break;
  }
  return 0;
}
