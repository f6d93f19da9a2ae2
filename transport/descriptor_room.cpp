#include "transport/descriptor_room.h"

#include <cerrno>

#include "platform/descriptors.h"

namespace network {

bool descriptorRoom(int reserve) {
  const long limit = platform::descriptorLimit();
  if (limit <= 0) return true;
  const int open = platform::openDescriptorCount();
  if (open < 0) return errno != EMFILE && errno != ENFILE;
  return limit - long(open) > long(reserve);
}

void descriptorUse(int& open, long& limit) {
  open = platform::openDescriptorCount();
  limit = platform::descriptorLimit();
}

}  // namespace network
