#include "platform/stored_files.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

int createUnnamedFile(const QByteArray& folder, unsigned int mode) {
#ifdef O_TMPFILE
  const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode_t(mode));
  if (fd >= 0) return fd;
  // A kernel without unnamed files takes the flag for a folder open (EISDIR); a file system without them says so.
  if (errno == EISDIR || errno == EOPNOTSUPP) errno = EOPNOTSUPP;
  return -1;
#else
  (void)folder;
  (void)mode;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

bool nameUnnamedFile(int fd, const QByteArray& path) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, path.constData(), AT_SYMLINK_FOLLOW) == 0) return true;
  // Without /proc the descriptor itself is linked, which needs the right to read any file (root's).
  if (errno != ENOENT) return false;
  return ::linkat(fd, "", AT_FDCWD, path.constData(), AT_EMPTY_PATH) == 0;
}

int reserveFileSpace(int fd, long long bytes) {
  if (bytes <= 0) return 0;
  int result = 0;
  do {
    result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes));
  } while (result != 0 && errno == EINTR);
  if (result == 0) return 0;
  return errno == ENOSYS ? EOPNOTSUPP : errno;
}

}  // namespace platform
