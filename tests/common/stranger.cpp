// A second process for the tests that check what another local account can do; tests run it as that account
// through setpriv (testsupport::startAsStranger). Usage:
//   stranger bind <path>             binds and listens on a local socket at <path>; prints "bound" (or
//                                    "failed <errno>"), keeps it until its standard input closes
//   stranger connect <path> <count> [hello]
//                                    opens <count> connections to <path>, with "hello" sending the local IPC
//                                    conversation's first word on each and nothing more; prints "connected <k>";
//                                    then answers each line on its standard input with "open <m>", the
//                                    connections the server has not closed; ends when its standard input closes
//   stranger write <path>            tries to append a line to the file at <path>, then to empty it; prints
//                                    "append <e> empty <e>", each <e> 0 when it worked, else the errno
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

int say(const std::string& text) {
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
  return 0;
}

bool addressOf(const char* path, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  if (std::strlen(path) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path, std::strlen(path));
  return true;
}

void waitForEndOfInput() {
  char buffer[64];
  while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
  }
}

int bindSocket(const char* path) {
  sockaddr_un address{};
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0 || !addressOf(path, address) ||
      ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0) {
    return say("failed " + std::to_string(errno)), 1;
  }
  say("bound");
  waitForEndOfInput();
  ::close(fd);
  return 0;
}

// A connection counts as closed once the server's end hung up or sent its end of stream; what it sent before
// is read and dropped.
bool closedByServer(int fd) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  if (p.revents & (POLLHUP | POLLERR)) return true;
  char buffer[256];
  for (;;) {
    const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got == 0) return true;
    if (got < 0) return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
  }
}

int connectMany(const char* path, int count, bool hello) {
  sockaddr_un address{};
  if (!addressOf(path, address)) return say("failed"), 1;
  std::vector<int> fds;
  for (int i = 0; i < count; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) break;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      continue;
    }
    // The conversation's first word: big-endian 1.
    const unsigned char word[4] = {0, 0, 0, 1};
    if (hello && ::send(fd, word, sizeof word, MSG_NOSIGNAL) != ssize_t(sizeof word)) {
      ::close(fd);
      continue;
    }
    fds.push_back(fd);
  }
  say("connected " + std::to_string(fds.size()));
  char line[64];
  while (std::fgets(line, sizeof line, stdin) != nullptr) {
    int open = 0;
    for (const int fd : fds) open += closedByServer(fd) ? 0 : 1;
    say("open " + std::to_string(open));
  }
  for (const int fd : fds) ::close(fd);
  return 0;
}

// Each attempt on its own descriptor, so a refused append does not hide what emptying would do.
int writeFile(const char* path) {
  int appendError = 0;
  const int appendFd = ::open(path, O_WRONLY | O_APPEND | O_NOFOLLOW);
  const char line[] = "[2026-01-01 00:00:00] a line nobody at the host wrote\n";
  if (appendFd < 0) {
    appendError = errno;
  } else {
    if (::write(appendFd, line, sizeof line - 1) < 0) appendError = errno;
    ::close(appendFd);
  }
  int emptyError = 0;
  const int emptyFd = ::open(path, O_WRONLY | O_TRUNC | O_NOFOLLOW);
  if (emptyFd < 0) {
    emptyError = errno;
  } else {
    ::close(emptyFd);
  }
  return say("append " + std::to_string(appendError) + " empty " + std::to_string(emptyError));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "bind" && argc == 3) return bindSocket(argv[2]);
  if (command == "write" && argc == 3) return writeFile(argv[2]);
  if (command == "connect" && (argc == 4 || argc == 5)) {
    return connectMany(argv[2], std::atoi(argv[3]), argc == 5 && std::string(argv[4]) == "hello");
  }
  return 2;
}
