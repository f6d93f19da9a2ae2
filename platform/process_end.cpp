#include "platform/process_end.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace platform {

namespace {

// Set while a watcher exists; read in signal context.
std::atomic<bool> gWatcherAlive{false};
// Written by the handler, read on the main thread, which turns it into the quit request.
int gWakePipe[2] = {-1, -1};

extern "C" void stopSignalHandler(int) {
  if (!gWatcherAlive.load()) _exit(0);
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gWakePipe[1], &byte, 1);
}

// The guard's hook, and whether it is armed; the hook runs at most once.
std::mutex gExitHookMutex;
std::function<void(bool)> gExitHook;
std::atomic<bool> gExitHookArmed{false};
std::once_flag gExitHookRegistered;

extern "C" void runExitHook() {
  if (!gExitHookArmed.exchange(false)) return;
  std::function<void(bool)> hook;
  {
    std::lock_guard<std::mutex> lock(gExitHookMutex);
    hook = gExitHook;
  }
  QCoreApplication* app = QCoreApplication::instance();
  const bool onMainThread = app != nullptr && QThread::currentThread() == app->thread();
  if (hook) hook(onMainThread);
  std::fflush(nullptr);
  _exit(1);
}

void installStopSignal(int signalNumber) {
  struct sigaction action {};
  action.sa_handler = stopSignalHandler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signalNumber, &action, nullptr);
}

void installStopSignals() {
  installStopSignal(SIGTERM);
  installStopSignal(SIGINT);
  struct sigaction current {};
  if (::sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) installStopSignal(SIGHUP);
}

}  // namespace

TStopSignalWatcher::TStopSignalWatcher() {
  if (gWakePipe[0] < 0 && ::pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  fNotifier = std::make_unique<QSocketNotifier>(gWakePipe[0], QSocketNotifier::Read);
  QObject::connect(fNotifier.get(), &QSocketNotifier::activated, [] {
    char bytes[16];
    while (::read(gWakePipe[0], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
  });
  gWatcherAlive.store(true);
  installStopSignals();
}

TStopSignalWatcher::~TStopSignalWatcher() { gWatcherAlive.store(false); }

TUnplannedExitGuard::TUnplannedExitGuard(std::function<void(bool)> onExit) {
  {
    std::lock_guard<std::mutex> lock(gExitHookMutex);
    gExitHook = std::move(onExit);
  }
  std::call_once(gExitHookRegistered, [] { std::atexit(runExitHook); });
  gExitHookArmed.store(true);
}

TUnplannedExitGuard::~TUnplannedExitGuard() {
  gExitHookArmed.store(false);
  std::lock_guard<std::mutex> lock(gExitHookMutex);
  gExitHook = nullptr;
}

}  // namespace platform
