/*
 * Reads and raises the process's soft limit on open descriptors, and counts the open ones by
 * reading /proc/self/fd with raw getdents64 calls. An unreadable or unlimited limit comes back as
 * 0, and an uncountable listing as -1.
 */
#include "platform/descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

long raiseDescriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  // Only a soft limit below the hard one is raised; when setrlimit refuses, the old limit is what
  // gets returned.
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  return limit.rlim_cur == RLIM_INFINITY ? 0 : long(limit.rlim_cur);
}

long descriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 0;
  return long(limit.rlim_cur);
}

int openDescriptorCount() {
  // getdents64 on one descriptor: no allocation, and cheap enough to run for every accepted connection.
  const int dir = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return -1;
  alignas(8) char buffer[8192];
  int count = 0;
  for (;;) {
    const long got = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
    if (got <= 0) {
      if (got < 0) count = -1;
      break;
    }
    for (long offset = 0; offset < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
      // Entry names there are descriptor numbers, so this skips only the "." and ".." entries.
      if (entry->d_name[0] != '.') ++count;
      offset += entry->d_reclen;
    }
  }
  ::close(dir);
  // The listing's own descriptor is not the caller's.
  return count < 0 ? -1 : count - 1;
}

}  // namespace platform
