#include "platform/self_restart.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

namespace platform {

bool startCopyAfterExit(const QStringList& arguments) {
  if (arguments.isEmpty()) return false;
  // Everything the child needs is made before the fork: a child of a threaded process may only make system calls.
  std::vector<std::string> strings;
  for (const QString& argument : arguments) strings.push_back(argument.toLocal8Bit().toStdString());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  // The executable's own path, the one the link names: a program run through /proc/self/exe would be named "exe"
  // (its comm), so `pgrep -x` and `ps -C` would miss the copy. The link itself is the way left when the file has
  // gone (rebuilt meanwhile: the link then names a path with " (deleted)" after it).
  std::string program = "/proc/self/exe";
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) {
    path[length] = '\0';
    if (::access(path, X_OK) == 0) program = path;
  }
  const long descriptorLimit = ::sysconf(_SC_OPEN_MAX);
  // The gate: nothing is ever written to it, so the child's read ends when the write end's last holder, this
  // process, has ended. Close-on-exec keeps it out of the programs this process starts meanwhile.
  int gate[2];
  if (::pipe2(gate, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(gate[0]);
    ::close(gate[1]);
    return false;
  }
  if (child == 0) {
    ::close(gate[1]);
    // Out of the starter's process group and terminal session: a signal meant for the ending process (a Ctrl-C
    // in its terminal) must not reach the copy.
    ::setsid();
    char byte = 0;
    while (::read(gate[0], &byte, 1) < 0 && errno == EINTR) {
    }
    // Only the standard streams go on: a socket of the ended process held here would keep its port taken.
    if (::close_range(3, ~0U, 0) != 0) {
      for (long fd = 3; fd < descriptorLimit; ++fd) ::close(int(fd));
    }
    ::execv(program.c_str(), argv.data());
    ::execv("/proc/self/exe", argv.data());
    ::_exit(127);
  }
  ::close(gate[0]);
  return true;
}

}  // namespace platform
