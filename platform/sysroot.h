#pragma once
// Every absolute system path and machine-wide name goes through here, so tests can run the whole host
// inside a temporary folder. KELVANE_SYSROOT is a test seam only; when unset nothing changes.
#include <QString>

namespace platform {

// The sysroot folder (no trailing "/"), empty in normal use.
QString sysroot();

// `absolutePath` below the sysroot: "/var/lib/x" -> "<sysroot>/var/lib/x"; unchanged when no sysroot is set.
QString sysrootPath(const QString& absolutePath);

// A POSIX shared-memory or semaphore name made unique to the sysroot. POSIX names cannot hold a path, so a
// short hash of the sysroot is appended; unchanged when no sysroot is set.
QString sysrootName(const QString& name);
// What sysrootName appends under the sysroot `root` (given as KELVANE_SYSROOT holds it, no trailing "/").
QString sysrootNameSuffix(const QString& root);

}  // namespace platform
