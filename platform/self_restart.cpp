#include "platform/self_restart.h"

#include <fcntl.h>
#include <sys/prctl.h>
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
    // The very file this process runs, through the link the kernel keeps to it: a path read from that link
    // names a place another account may change meanwhile (the folder renamed and another file put there, or
    // the file deleted and one named like the link's " (deleted)" text put beside it). The kernel names a
    // program started this way "exe"; keepProgramName gives the copy its own name back.
    ::execv("/proc/self/exe", argv.data());
    ::_exit(127);
  }
  ::close(gate[0]);
  return true;
}

void keepProgramName() {
  char comm[32] = {};
  const int commFd = ::open("/proc/self/comm", O_RDONLY | O_CLOEXEC);
  if (commFd < 0) return;
  const ssize_t commLength = ::read(commFd, comm, sizeof comm - 1);
  ::close(commFd);
  if (commLength <= 0 || std::string(comm, size_t(commLength)) != "exe\n") return;
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return;
  std::string name(path, size_t(length));
  // The link's text for a file that was deleted or replaced since it started.
  const std::string deleted = " (deleted)";
  if (name.size() > deleted.size() && name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0)
    name.resize(name.size() - deleted.size());
  name = name.substr(name.find_last_of('/') + 1);
  // The kernel keeps at most 15 bytes of it and cuts a longer one itself.
  if (!name.empty()) ::prctl(PR_SET_NAME, name.c_str(), 0, 0, 0);
}

}  // namespace platform
