#pragma once
// Descriptors left before the process's limit. A thread's event loop takes one for its wake-up when it starts,
// and Qt's dispatcher ends the whole process when it cannot get it; so connections are admitted, and their
// threads started, only while enough are left.
namespace network {

// Kept free when a new connection is admitted: what connections already admitted open next (a logon's TLS
// thread, a channel's threads and work-process link, a few each), the logs and options files, and the
// program's own threads. A crowd of idle connections stops here, far before the limit. At most this many; under
// a small limit a share of it (see connectionDescriptorReserve).
inline constexpr int kConnectionDescriptorReserve = 64;
// Kept free when a connection starts its threads (up to three, a wake-up each), its work-process link and the
// work process's pipes; below it that one connection ends instead. At most this many, as above.
inline constexpr int kChannelDescriptorReserve = 16;
// A fixed reserve would leave nothing to serve under a limit of a few dozen; the reserves are these shares of the
// limit instead (a quarter, an eighth), capped at the counts above, which they reach at 256 and 128.
inline constexpr long kConnectionReserveDivisor = 4;
inline constexpr long kChannelReserveDivisor = 8;

// The reserves for the soft limit now in force (the caps when it cannot be known).
int connectionDescriptorReserve();
int channelDescriptorReserve();
// The same for a given limit.
int connectionDescriptorReserve(long limit);
int channelDescriptorReserve(long limit);

// True when more than `reserve` descriptors are left below the soft limit (also when the limit or the count
// cannot be known, except that a count failing for want of a descriptor means none is left).
bool descriptorRoom(int reserve);
// The same numbers for a log line: open now and the soft limit.
void descriptorUse(int& open, long& limit);

}  // namespace network
