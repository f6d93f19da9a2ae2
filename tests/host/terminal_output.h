#pragma once
// A terminal for a host's standard output: the master side stays with the test, the child writes to the other
// side, so the host prints what it prints only where a person reads it.
#include <QByteArray>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace hosttest {

class TTerminal {
 public:
  TTerminal() {
    fMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (fMaster < 0 || ::grantpt(fMaster) != 0 || ::unlockpt(fMaster) != 0) return;
    const char* name = ::ptsname(fMaster);
    if (name) fSlaveName = name;
    ::fcntl(fMaster, F_SETFL, ::fcntl(fMaster, F_GETFL) | O_NONBLOCK);
  }
  ~TTerminal() {
    if (fMaster >= 0) ::close(fMaster);
  }
  bool valid() const { return fMaster >= 0 && !fSlaveName.isEmpty(); }
  // Runs in the child: the terminal becomes its standard output.
  std::function<void()> attach() const {
    const QByteArray name = fSlaveName;
    return [name] {
      const int fd = ::open(name.constData(), O_WRONLY | O_NOCTTY);
      if (fd >= 0) {
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
      }
    };
  }
  // Everything written so far.
  QByteArray read() {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fMaster, buffer, sizeof buffer)) > 0) fText.append(buffer, n);
    return fText;
  }

 private:
  int fMaster = -1;
  QByteArray fSlaveName;
  QByteArray fText;
};

}  // namespace hosttest
