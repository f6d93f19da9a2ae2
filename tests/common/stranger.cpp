// A second process for the tests that check what another local account can do; tests run it as that account
// through setpriv (testsupport::startAsStranger). Usage:
//   stranger bind <path>             binds and listens on a local socket at <path>; prints "bound" (or
//                                    "failed <errno>"), keeps it until its standard input closes
//   stranger connect <path> <count> [hello]
//                                    opens <count> connections to <path>, with "hello" sending the local IPC
//                                    conversation's first word on each and nothing more; prints "connected <k>";
//                                    then answers each line on its standard input with "open <m>", the
//                                    connections the server has not closed; ends when its standard input closes
//   stranger frames <path> <count> <length>
//                                    opens <count> connections to <path>, a few at a time; on each sends the
//                                    local IPC conversation's first word, reads the answer, sends a frame header
//                                    announcing <length> bytes (negative or past a cap) and waits for the server to
//                                    close it; prints "closed <k>", how many the server closed
//   stranger write <path>            tries to append a line to the file at <path>, then to empty it; prints
//                                    "append <e> empty <e>", each <e> 0 when it worked, else the errno
//   stranger read <path>             tries to read the file at <path> to its end; prints "read <e> <n>", <e> 0
//                                    when it could be opened, else the errno, and <n> the bytes it read
//   stranger setxattr <path> <name> <value>
//                                    sets the extended attribute <name> of the file at <path> (not through a
//                                    link) to <value>; prints "setxattr <e>", <e> 0 when it worked, else the errno
//   stranger listen <port> <name>    takes <name> as its process name (what /proc/<pid>/comm shows; escapes such as
//                                    \e in it stand for their control character), listens on TCP <port> on every
//                                    IPv4 address; prints "listening" (or "failed <errno>"), keeps it until its
//                                    standard input closes
//   stranger race <path> <files> inotify|loop
//                                    makes a folder at <path> holding <files> files, prints "racing", then makes
//                                    the folder again whenever the name is free: at once on a move or removal
//                                    seen through inotify, or in a busy loop; when its standard input closes it
//                                    prints "tries <n> made <m>" (the attempts after the first, and how many won)
//   stranger refill <path> <files> <seconds>
//                                    makes the folder at <path> (or takes the one there) with <files> files of its
//                                    own, keeps a
//                                    descriptor to it, prints "filling", and makes those files again in it, wherever
//                                    it has been moved, until its standard input closes ("stopped by request") or
//                                    <seconds> have passed ("stopped at the bound")
//   stranger lock <kind> <folder> <files>
//                                    makes <files> files in <folder> (their inode numbers follow each other from the
//                                    file system's first free one) and holds a lock of <kind> on each: flock,
//                                    flock-shared, posix, posix-read, ofd or ofd-read; prints "locked <n>" (the locks
//                                    it holds), keeps them until its standard input closes
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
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

// Waits up to `waitMs` for the server to close `fd`.
bool waitForServerClose(int fd, int waitMs) {
  for (int waited = 0; waited < waitMs; waited += 10) {
    if (closedByServer(fd)) return true;
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, 10);
  }
  return closedByServer(fd);
}

int sendFrames(const char* path, int count, long long length) {
  constexpr int kCloseWaitMs = 10000;
  // Connections under way at once: below what one account may hold, so none is refused for that.
  constexpr int kAtOnce = 4;
  sockaddr_un address{};
  if (!addressOf(path, address)) return say("failed"), 1;
  // The conversation's first word, then a frame header: the big-endian body length.
  unsigned char bytes[12] = {0, 0, 0, 1};
  const auto bits = static_cast<unsigned long long>(length);
  for (int i = 0; i < 8; ++i) bytes[4 + i] = static_cast<unsigned char>(bits >> (56 - 8 * i));
  int closed = 0;
  for (int started = 0; started < count;) {
    // Each step on all of them before the next, so their waits for the server overlap.
    std::vector<int> fds;
    for (; started < count && int(fds.size()) < kAtOnce; ++started) {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      if (fd < 0) break;
      if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
          ::send(fd, bytes, 4, MSG_NOSIGNAL) == 4) {
        fds.push_back(fd);
      } else {
        ::close(fd);
      }
    }
    if (fds.empty()) break;
    for (const int fd : fds) {
      unsigned char answer[4];
      if (::recv(fd, answer, sizeof answer, MSG_WAITALL) == 4) ::send(fd, bytes + 4, 8, MSG_NOSIGNAL);
    }
    for (const int fd : fds) {
      if (waitForServerClose(fd, kCloseWaitMs)) ++closed;
      ::close(fd);
    }
  }
  return say("closed " + std::to_string(closed));
}

int readFile(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return say("read " + std::to_string(errno) + " 0");
  long long total = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  ::close(fd);
  return say("read 0 " + std::to_string(total));
}

int setAttribute(const char* path, const char* name, const char* value) {
  const int result = ::lsetxattr(path, name, value, std::strlen(value), 0);
  return say("setxattr " + std::to_string(result == 0 ? 0 : errno));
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

// Standard input has ended (or failed): the test is done with this process.
bool inputEnded() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  char buffer[64];
  return ::read(STDIN_FILENO, buffer, sizeof buffer) <= 0;
}

int race(const char* path, int files, bool useInotify) {
  if (::mkdir(path, 0755) != 0) return say("failed " + std::to_string(errno)), 1;
  for (int i = 0; i < files; ++i) {
    const int fd = ::open((std::string(path) + "/f" + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return say("failed " + std::to_string(errno)), 1;
    ::close(fd);
  }
  const std::string whole(path);
  const std::string folder = whole.substr(0, whole.rfind('/'));
  const std::string name = whole.substr(whole.rfind('/') + 1);
  const int watch = useInotify ? ::inotify_init1(IN_CLOEXEC) : -1;
  if (useInotify && (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), IN_MOVED_FROM | IN_DELETE) < 0)) {
    return say("failed " + std::to_string(errno)), 1;
  }
  say("racing");
  long tries = 0;
  long made = 0;
  const auto makeAgain = [&] {
    ++tries;
    if (::mkdir(path, 0755) == 0) ++made;
  };
  for (;;) {
    if (!useInotify) {
      if (inputEnded()) break;
      makeAgain();
      continue;
    }
    pollfd p[2] = {{watch, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) continue;
    if (p[0].revents & POLLIN) {
      alignas(inotify_event) char events[4096];
      const ssize_t got = ::read(watch, events, sizeof events);
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && name == event->name) makeAgain();
        at += ssize_t(sizeof(inotify_event) + event->len);
      }
    }
    if ((p[1].revents & (POLLIN | POLLHUP)) && inputEnded()) break;
  }
  return say("tries " + std::to_string(tries) + " made " + std::to_string(made));
}

int refill(const char* path, int files, int seconds) {
  if (::mkdir(path, 0755) != 0 && errno != EEXIST) return say("failed " + std::to_string(errno)), 1;
  const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return say("failed " + std::to_string(errno)), 1;
  // Names of its own, so that several fillers each add entries rather than meet each other's.
  const std::string own = "f" + std::to_string(::getpid()) + "_";
  const auto fill = [&] {
    for (int i = 0; i < files; ++i) {
      const int fd = ::openat(folder, (own + std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (fd >= 0) ::close(fd);
    }
  };
  fill();
  say("filling");
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    fill();
    if (inputEnded()) return say("stopped by request");
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    if (now.tv_sec - start.tv_sec >= seconds) break;
  }
  waitForEndOfInput();
  return say("stopped at the bound");
}

// "\e" as the escape character, "\n" as a line feed, "\\" as a backslash; the rest as it is.
std::string unescape(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c) {
    if (*c != '\\' || !c[1]) {
      out += *c;
      continue;
    }
    ++c;
    out += *c == 'e' ? '\x1b' : *c == 'n' ? '\n' : *c;
  }
  return out;
}

int listenOnPort(int port, const char* name) {
  ::prctl(PR_SET_NAME, unescape(name).c_str(), 0, 0, 0);
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 8) != 0)
    return say("failed " + std::to_string(errno)), 1;
  say("listening");
  waitForEndOfInput();
  ::close(fd);
  return 0;
}

int holdLocks(const std::string& kind, const std::string& folder, int files) {
  int held = 0;
  for (int i = 0; i < files; ++i) {
    const std::string path = folder + "/lock" + std::to_string(i);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
    if (fd < 0) continue;
    struct flock range {};
    range.l_whence = SEEK_SET;
    range.l_type = kind == "posix-read" || kind == "ofd-read" ? F_RDLCK : F_WRLCK;
    int done = -1;
    if (kind == "flock") done = ::flock(fd, LOCK_EX | LOCK_NB);
    else if (kind == "flock-shared") done = ::flock(fd, LOCK_SH | LOCK_NB);
    else if (kind == "posix" || kind == "posix-read") done = ::fcntl(fd, F_SETLK, &range);
    else if (kind == "ofd" || kind == "ofd-read") done = ::fcntl(fd, F_OFD_SETLK, &range);
    if (done == 0) ++held;
  }
  say("locked " + std::to_string(held));
  waitForEndOfInput();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "bind" && argc == 3) return bindSocket(argv[2]);
  if (command == "frames" && argc == 5) return sendFrames(argv[2], std::atoi(argv[3]), std::atoll(argv[4]));
  if (command == "listen" && argc == 4) return listenOnPort(std::atoi(argv[2]), argv[3]);
  if (command == "write" && argc == 3) return writeFile(argv[2]);
  if (command == "read" && argc == 3) return readFile(argv[2]);
  if (command == "setxattr" && argc == 5) return setAttribute(argv[2], argv[3], argv[4]);
  if (command == "lock" && argc == 5) return holdLocks(argv[2], argv[3], std::atoi(argv[4]));
  if (command == "refill" && argc == 5) return refill(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  if (command == "race" && argc == 5) return race(argv[2], std::atoi(argv[3]), std::string(argv[4]) == "inotify");
  if (command == "connect" && (argc == 4 || argc == 5)) {
    return connectMany(argv[2], std::atoi(argv[3]), argc == 5 && std::string(argv[4]) == "hello");
  }
  return 2;
}
