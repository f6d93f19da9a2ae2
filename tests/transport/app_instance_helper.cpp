// A second process for the single-instance tests. Usage:
//   app_instance_helper [--as-uid N] own <name> <heartbeat-ms> <window-ms>
//       takes the mutex the way a role does (its lock, then its record): prints "declined" and exits when another
//       copy holds the lock or a trusted account's copy holds its own, else prints "owner", keeps the heartbeat until its
//       standard input closes, then stops the heartbeat and removes the record.
//   app_instance_helper [--as-uid N] alive <name> <window-ms>   prints "alive" or "dead"
//   app_instance_helper [--as-uid N] kill <name>                prints "removed" or "kept"
//   app_instance_helper [--as-uid N] username                   prints the user name for per-user names
// --as-uid makes that account's home below the sysroot and drops to that uid (and gid) first; only root can do that.
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <optional>
#include <string>
#include <unistd.h>

#include "tests/common/account_home.h"
#include "transport/app_instance.h"

namespace {

TMutexTiming timingFor(int heartbeatMs) {
  TMutexTiming timing;
  timing.heartbeatMs = heartbeatMs;
  timing.pollMs = qBound(5, heartbeatMs / 10, 200);
  return timing;
}

int say(const char* word) {
  std::printf("%s\n", word);
  std::fflush(stdout);
  return 0;
}

int own(const QString& name, int heartbeatMs, int windowMs) {
  const TMutexTiming timing = timingFor(heartbeatMs);
  TAppInstanceThread heartbeat(name, TAppInstanceThread::kMarker, timing);
  Q_UNUSED(windowMs);
  switch (heartbeat.startRole()) {
    case TAppInstanceThread::TStart::Runs:
      break;
    case TAppInstanceThread::TStart::Busy:
    case TAppInstanceThread::TStart::OtherAccount:
      return say("declined");
    case TAppInstanceThread::TStart::NoFolder:
      return say("no lock folder"), 1;
  }
  if (!heartbeat.taken()) return say("failed"), 1;
  heartbeat.start(QThread::InheritPriority);
  say("owner");
  char buffer[64];
  while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
  }
  heartbeat.requestInterruption();
  heartbeat.wait();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  if (arg + 1 < argc && std::strcmp(argv[arg], "--as-uid") == 0) {
    const uid_t uid = uid_t(std::strtoul(argv[arg + 1], nullptr, 10));
    testsupport::settleHomeOf(uid);
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid_t(uid)) != 0 || ::setuid(uid) != 0) return say("no uid"), 3;
    arg += 2;
  }
  if (arg >= argc) return 2;
  const std::string command = argv[arg];
  const auto text = [&](int i) { return arg + i < argc ? QString::fromLocal8Bit(argv[arg + i]) : QString(); };
  const auto number = [&](int i) { return arg + i < argc ? std::atoi(argv[arg + i]) : 0; };
  if (command == "own") return own(text(1), number(2), number(3));
  if (command == "alive") return say(TAppInstanceThread::isMutexAlive(text(1), number(2), timingFor(100)) ? "alive" : "dead");
  if (command == "kill") return say(TAppInstanceThread::killMutex(text(1)) ? "removed" : "kept");
  if (command == "username") return std::printf("%s\n", qPrintable(TAppInstanceThread::getCurrentUserName())), 0;
  return 2;
}
