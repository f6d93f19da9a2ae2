#pragma once
// Names that tests running side by side must never share (a TCP port, an X display number). Each is reserved by a
// lock file no other test process can take while it is in use, so two tests started at once cannot both pick it.
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace reservation_detail {

// Machine-wide, not below a test's own temporary folder: every test process of every build must see the same files.
inline const char kFolder[] = "/tmp/kelvane-test-reservations";

// The folder, open to every account (sticky, as /tmp is), so tests run under another account reserve there too.
inline bool ensureFolder() {
  if (::mkdir(kFolder, 01777) == 0) ::chmod(kFolder, 01777);  // the umask takes bits off at creation
  struct stat info {};
  return ::stat(kFolder, &info) == 0 && S_ISDIR(info.st_mode);
}

// An open descriptor holding an exclusive flock on `path`, or -1 when another process holds it (unless `wait`:
// then it waits for the holder). The kernel drops
// the lock when its holder ends, however it ends, so a killed test leaves nothing reserved. Opened read-only when
// the file already exists: another account's file in a sticky folder may be locked but not opened for writing.
inline int lockFile(const std::string& path, bool wait = false) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0444);
  if (fd < 0) return -1;
  if (::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace reservation_detail

// Holds the port `port` for this test process until it ends (a test takes a port, hands it to a program it starts
// and may take another; a port given out once is never given to a test running beside it). False when another
// test process holds it, unless `wait` (a program's fixed default port, which every test of that default needs):
// then it waits until that process has ended.
inline bool reservePortForThisProcess(int port, bool wait = false) {
  static std::mutex lock;
  static std::vector<int> held;  // never closed: the reservation lasts as long as the process
  if (!reservation_detail::ensureFolder()) return true;  // nowhere to reserve: the listen probe alone decides
  const int fd = reservation_detail::lockFile(std::string(reservation_detail::kFolder) + "/port-" +
                                              std::to_string(port),
                                              wait);
  if (fd < 0) return false;
  std::lock_guard<std::mutex> guard(lock);
  held.push_back(fd);
  return true;
}

// An X display number reserved the way an X server reserves its own: its lock file /tmp/.X<N>-lock, created
// exclusively and holding this process's id, so neither another test nor an X server started meanwhile (Xvfb
// -displayfd skips a number whose lock names a living process) takes it. Nothing serves the display unless the
// holder does; the lock file goes when the reservation does.
class TDisplayReservation {
 public:
  TDisplayReservation() {
    // Numbers well above what a desktop or a test's own Xvfb takes (those count up from 0).
    constexpr int kFirst = 900;
    constexpr int kCount = 100;
    // Stale locks (a test killed while holding one) are cleared under one guard lock, so two tests clearing the
    // same stale lock cannot each take the number after the other's removal.
    const bool folder = reservation_detail::ensureFolder();
    const int guard =
        folder ? reservation_detail::lockFile(std::string(reservation_detail::kFolder) + "/displays", true) : -1;
    for (int n = kFirst; n < kFirst + kCount && fNumber < 0; ++n) {
      if (::access(socketPath(n).c_str(), F_OK) == 0) continue;  // served, or left by a server that crashed
      const std::string lock = lockPath(n);
      if (tryCreate(lock)) {
        fNumber = n;
      } else if (guard >= 0 && holderGone(lock) && ::unlink(lock.c_str()) == 0 && tryCreate(lock)) {
        fNumber = n;
      }
    }
    if (guard >= 0) ::close(guard);
  }
  ~TDisplayReservation() {
    if (fNumber >= 0) ::unlink(lockPath(fNumber).c_str());
  }
  TDisplayReservation(const TDisplayReservation&) = delete;
  TDisplayReservation& operator=(const TDisplayReservation&) = delete;

  bool valid() const { return fNumber >= 0; }
  // ":N", as DISPLAY names it.
  QString name() const { return QStringLiteral(":%1").arg(fNumber); }

 private:
  static std::string lockPath(int n) { return "/tmp/.X" + std::to_string(n) + "-lock"; }
  static std::string socketPath(int n) { return "/tmp/.X11-unix/X" + std::to_string(n); }

  // The lock file in an X server's own form: the process id right-aligned in ten characters and a newline.
  static bool tryCreate(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0444);
    if (fd < 0) return false;
    char text[12];
    std::snprintf(text, sizeof text, "%10d\n", int(::getpid()));
    const bool written = ::write(fd, text, 11) == 11;
    ::close(fd);
    if (!written) ::unlink(path.c_str());
    return written;
  }

  static bool holderGone(const std::string& path) {
    char text[16] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return false;  // being written right now, or not a lock of this form: leave it
    const int pid = std::atoi(text);
    return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
  }

  int fNumber = -1;
};

}  // namespace testsupport
