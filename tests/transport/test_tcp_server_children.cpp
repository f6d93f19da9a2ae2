// A program started while viewers are connected (the tray, a work process) inherits none of the server's
// sockets: a connection the server closes must look closed to its viewer at once, not when the program ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>

#include "transport/tcp_server.h"

namespace {

using network::TTCPSocket;
using network::TTcpServer;

// The descriptors of `pid` that are sockets.
QStringList socketsOf(pid_t pid) {
  QStringList sockets;
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QString& name : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    char target[256] = {};
    const ssize_t n = ::readlink(fds.filePath(name).toLocal8Bit().constData(), target, sizeof(target) - 1);
    if (n > 0 && QByteArray(target, int(n)).startsWith("socket:")) sockets << name;
  }
  return sockets;
}

TEST(TcpServerChildren, ProgramStartedDuringAConnectionInheritsNoSocket) {
  TTcpServer server(0, false);
  std::mutex m;
  QStringList inherited;
  pid_t child = -1;
  QObject::connect(&server, &TTcpServer::processConnection, &server, [&](TTCPSocket&) {
    // Started the plain way, as any program start does: whatever has no close-on-exec goes along.
    char program[] = "sleep";
    char seconds[] = "60";
    char* argv[] = {program, seconds, nullptr};
    pid_t pid = -1;
    if (::posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return;
    // The child's descriptors are final once it runs the program.
    for (int i = 0; i < 500 && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().indexOf("sleep") < 0; ++i)
      ::usleep(10000);
    std::lock_guard<std::mutex> l(m);
    child = pid;
    inherited = socketsOf(pid);
  }, Qt::DirectConnection);
  server.startServer();

  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);  // the viewer's end stays ours
  ASSERT_GE(fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(server.localPort());
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  // The handler returns once the program runs, and the server closes the connection: the viewer reads its end
  // while the program still runs.
  char byte = 0;
  EXPECT_EQ(::recv(fd, &byte, 1, 0), 0);
  ::close(fd);
  std::lock_guard<std::mutex> l(m);
  ASSERT_GT(child, 0);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the program ended before the connection looked closed";
  EXPECT_TRUE(inherited.isEmpty()) << inherited.join(' ').toStdString();
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
}

}  // namespace
