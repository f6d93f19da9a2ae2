#include "platform/self_restart.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace platform {

namespace {

// Hands the program path from a process to its copy: only the process itself writes its copy's environment, so
// no other account can set it, and it is taken only by a program started through /proc/self/exe, as the copy is.
constexpr char kProgramPathVariable[] = "KELVANE_PROGRAM_PATH";
// The link's text for a file that was deleted or replaced since it started.
constexpr char kDeletedSuffix[] = " (deleted)";

QString& keptProgramPath() {
  static QString path;
  return path;
}

std::string exeLinkText() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, size_t(length)) : std::string();
}

bool endsWithDeleted(const std::string& text) {
  const size_t suffix = std::strlen(kDeletedSuffix);
  return text.size() > suffix && text.compare(text.size() - suffix, suffix, kDeletedSuffix) == 0;
}

// True when the kernel named this program "exe": it was started through /proc/self/exe (keepProgramName has not
// run yet).
bool startedThroughExeLink() {
  char comm[32] = {};
  const int fd = ::open("/proc/self/comm", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t length = ::read(fd, comm, sizeof comm - 1);
  ::close(fd);
  return length > 0 && std::string(comm, size_t(length)) == "exe\n";
}

bool sameFile(const char* a, const char* b) {
  struct stat first {};
  struct stat second {};
  return ::stat(a, &first) == 0 && ::stat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

QString programPath() { return keptProgramPath(); }

void keepProgramPath() {
  std::string path;
  const char* handed = std::getenv(kProgramPathVariable);
  if (handed && *handed == '/' && startedThroughExeLink()) {
    path = handed;
  } else {
    path = exeLinkText();
    // A file deleted (or replaced, as a rebuild does) since it started: the place it was started from.
    if (!sameFile("/proc/self/exe", path.c_str()) && endsWithDeleted(path))
      path.resize(path.size() - std::strlen(kDeletedSuffix));
  }
  // Not for the programs this one starts.
  ::unsetenv(kProgramPathVariable);
  keptProgramPath() = QFile::decodeName(QByteArray::fromStdString(path));
}

bool startCopyAfterExit(const QStringList& arguments) {
  if (arguments.isEmpty()) return false;
  // Everything the child needs is made before the fork: a child of a threaded process may only make system calls.
  std::vector<std::string> strings;
  for (const QString& argument : arguments) strings.push_back(argument.toLocal8Bit().toStdString());
  std::vector<char*> argv;
  for (std::string& s : strings) argv.push_back(s.data());
  argv.push_back(nullptr);
  // This environment, with the program path handed on.
  std::vector<std::string> variables;
  const std::string prefix = std::string(kProgramPathVariable) + "=";
  for (char** entry = environ; entry && *entry; ++entry) {
    if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) variables.emplace_back(*entry);
  }
  const QByteArray handedPath = QFile::encodeName(keptProgramPath());
  if (!handedPath.isEmpty()) variables.push_back(prefix + handedPath.toStdString());
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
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
    ::execve("/proc/self/exe", argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(gate[0]);
  return true;
}

void keepProgramName() {
  if (!startedThroughExeLink()) return;
  std::string name = exeLinkText();
  if (name.empty()) return;
  if (endsWithDeleted(name)) name.resize(name.size() - std::strlen(kDeletedSuffix));
  name = name.substr(name.find_last_of('/') + 1);
  // The kernel keeps at most 15 bytes of it and cuts a longer one itself.
  if (!name.empty()) ::prctl(PR_SET_NAME, name.c_str(), 0, 0, 0);
}

}  // namespace platform
