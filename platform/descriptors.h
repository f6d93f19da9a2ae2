#pragma once
// The process's open descriptors and its limit on them: every connection costs a few (its socket, its threads'
// wake-ups), and running out must end one connection, never the process.
namespace platform {

// Raises the soft limit on open descriptors to the hard one; returns the soft limit now in force (0 when the
// system has no answer).
long raiseDescriptorLimit();
// The soft limit now (0 when the system has no answer).
long descriptorLimit();
// Descriptors the process has open now, counted from /proc/self/fd; -1 when they cannot be counted (listing
// them needs one more descriptor, so none is left).
int openDescriptorCount();

}  // namespace platform
