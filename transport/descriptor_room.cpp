/*
 * Turns the platform's soft descriptor limit and open count into reserves to keep free, and says
 * whether more than a reserve remains.
 */
#include "transport/descriptor_room.h"

#include <algorithm>
#include <cerrno>

#include "platform/descriptors.h"

namespace network {

namespace {

// With divisor 4, a limit of 100 gives 25, under the cap of 64; an unknown limit (zero or less)
// gives the full cap.
int shareOf(long limit, long divisor, int cap) {
  if (limit <= 0) return cap;
  return int(std::min<long>(cap, limit / divisor));
}

}  // namespace

int connectionDescriptorReserve(long limit) {
  return shareOf(limit, kConnectionReserveDivisor, kConnectionDescriptorReserve);
}

int channelDescriptorReserve(long limit) { return shareOf(limit, kChannelReserveDivisor, kChannelDescriptorReserve); }

int connectionDescriptorReserve() { return connectionDescriptorReserve(platform::descriptorLimit()); }

int channelDescriptorReserve() { return channelDescriptorReserve(platform::descriptorLimit()); }

bool descriptorRoom(int reserve) {
  const long limit = platform::descriptorLimit();
  if (limit <= 0) return true;
  const int open = platform::openDescriptorCount();
  // A count that failed for want of a descriptor means none is left; any other failure counts as
  // room.
  if (open < 0) return errno != EMFILE && errno != ENFILE;
  return limit - long(open) > long(reserve);
}

void descriptorUse(int& open, long& limit) {
  open = platform::openDescriptorCount();
  limit = platform::descriptorLimit();
}

}  // namespace network
