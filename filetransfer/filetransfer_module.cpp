#include "filetransfer/filetransfer_module.h"

namespace filetransfer {

void registerServices() {}

}  // namespace filetransfer
