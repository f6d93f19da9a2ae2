#pragma once
// Writing a file so that it replaces another only once it is whole: a new file that has no name until its content
// is written and synced, and room reserved before a file is rewritten where it lies.
#include <QByteArray>

namespace platform {

// A new empty file in `folder`, open for writing, with `mode`, that has no name yet: a process that dies before
// naming it leaves nothing behind. -1 with errno set when it cannot be made; errno is EOPNOTSUPP where the system
// or the file system has no such files (a caller then makes a named temporary file instead).
int createUnnamedFile(const QByteArray& folder, unsigned int mode);

// Gives the unnamed file open as `fd` the name `path`, which must not exist yet; false with errno set.
bool nameUnnamedFile(int fd, const QByteArray& path);

// Reserves room on the disk for the first `bytes` of the open file `fd` without changing its content or size, so
// writing that many bytes from its start cannot fail for want of room. 0 when reserved, EOPNOTSUPP where the file
// system cannot reserve, otherwise the error (ENOSPC: no room).
int reserveFileSpace(int fd, long long bytes);

}  // namespace platform
