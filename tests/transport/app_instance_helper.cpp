// A second process for the single-instance tests. Usage:
//   app_instance_helper [--as-uid N] own <name> <heartbeat-ms> <window-ms>
//       takes the mutex the way a role does (its lock, then its record): prints "declined" and exits when another
//       copy holds the lock or a trusted record is alive, else prints "owner", keeps the heartbeat until its
//       standard input closes, then stops the heartbeat and removes the record.
//   app_instance_helper [--as-uid N] alive <name> <window-ms>   prints "alive" or "dead"
//   app_instance_helper [--as-uid N] kill <name>                prints "removed" or "kept"
//   app_instance_helper [--as-uid N] username                   prints the user name for per-user names
//   app_instance_helper hold <name>     takes the record's semaphore, prints "held" and keeps it until killed
// --as-uid drops to that uid (and gid) first; only root can do that.
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <optional>
#include <string>
#include <unistd.h>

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
  switch (heartbeat.claim()) {
    case TRoleLock::TResult::Held:
      break;
    case TRoleLock::TResult::Busy:
      return say("declined");
    case TRoleLock::TResult::NoFolder:
      return say("no lock folder"), 1;
  }
  bool published = false;
  for (int attempt = 0; attempt < 3 && !published; ++attempt) {
    switch (heartbeat.take()) {
      case TPosixSharedMemory::TCreate::Placed:
      case TPosixSharedMemory::TCreate::Refused:  // runs on with its lock alone
        published = true;
        break;
      case TPosixSharedMemory::TCreate::Failed:
        return say("failed"), 1;
      case TPosixSharedMemory::TCreate::Occupied: {
        std::optional<TRecordIdentity> judged;
        if (TAppInstanceThread::isMutexAlive(name, windowMs, timing, {}, &judged)) return say("declined");
        if (judged) TAppInstanceThread::killMutex(name, judged);
        break;
      }
    }
  }
  if (!published) return say("declined");
  heartbeat.start(QThread::InheritPriority);
  say("owner");
  char buffer[64];
  while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
  }
  heartbeat.requestInterruption();
  heartbeat.wait();
  return 0;
}

// Takes the semaphore beside the record and never gives it back: the test kills this process while it holds it.
int hold(const QString& name) {
  TPosixSharedMemory shm(name.toLocal8Bit().toStdString());
  if (!shm.attach() || !shm.lock()) return say("not held"), 1;
  say("held");
  char buffer[64];
  while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  if (arg + 1 < argc && std::strcmp(argv[arg], "--as-uid") == 0) {
    const uid_t uid = uid_t(std::strtoul(argv[arg + 1], nullptr, 10));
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
  if (command == "hold") return hold(text(1));
  if (command == "username") return std::printf("%s\n", qPrintable(TAppInstanceThread::getCurrentUserName())), 0;
  return 2;
}
