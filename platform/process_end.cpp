#include "platform/process_end.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QString>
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

// Qt's X11 plugin prints this just before it calls exit() on a connection to the X server that broke (from its
// event loop and from its Xlib I/O error handler alike).
const QLatin1String kDisplayLostWarning("The X11 connection broke");

QtMessageHandler gPreviousMessageHandler = nullptr;

// exit() destroys the statics made after the hook was registered (Qt's own among them) before it runs the hook,
// while other threads still use them: a socket thread then crashed, and the hook found half of Qt gone. Run from
// the plugin's last warning, the hook comes first, with everything whole, and exit() is never reached.
void watchForDisplayLoss(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  gPreviousMessageHandler(type, context, message);
  if (type == QtWarningMsg && message.startsWith(kDisplayLostWarning)) runExitHook();
}

extern "C" void doNothingHandler(int) {}

// Interrupted calls go on (SA_RESTART): the handlers here only note or ignore the signal.
void installHandler(int signalNumber, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signalNumber, &action, nullptr);
}

// Catches `signalNumber` with a handler that does nothing: the call that raised it fails with its error instead of
// the process ending. Caught rather than ignored, so a program started from here gets the default again.
void catchWithoutAction(int signalNumber) { installHandler(signalNumber, doNothingHandler); }

// Notes whether the application got its quit event.
class TQuitSeen : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) fSeen = true;
    return false;
  }
  bool fSeen = false;
};

void installStopSignal(int signalNumber) { installHandler(signalNumber, stopSignalHandler); }

void installStopSignals() {
  installStopSignal(SIGTERM);
  installStopSignal(SIGINT);
  struct sigaction current {};
  if (::sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) installStopSignal(SIGHUP);
}

}  // namespace

void outliveOutputReader() { catchWithoutAction(SIGPIPE); }

void failWritesPastFileSizeLimit() { catchWithoutAction(SIGXFSZ); }

TStopSignalWatcher::TStopSignalWatcher() {
  if (gWakePipe[0] < 0 && ::pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  fNotifier = std::make_unique<QSocketNotifier>(gWakePipe[0], QSocketNotifier::Read);
  QObject::connect(fNotifier.get(), &QSocketNotifier::activated, [] {
    char bytes[16];
    while (::read(gWakePipe[0], bytes, sizeof bytes) > 0) {
    }
    // quit() does nothing before the application's main loop runs, and the loop of a box shown before it (a
    // second start's) would keep the process waiting for a click: that loop is ended instead, and the code that
    // showed the box goes its way out. In the main loop quit() takes the application's own way, which closes
    // its windows first; it does so at once, through the application's quit event.
    TQuitSeen seen;
    QCoreApplication::instance()->installEventFilter(&seen);
    QCoreApplication::quit();
    QCoreApplication::instance()->removeEventFilter(&seen);
    if (!seen.fSeen) QCoreApplication::exit(0);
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
  std::call_once(gExitHookRegistered, [] {
    std::atexit(runExitHook);
    gPreviousMessageHandler = qInstallMessageHandler(watchForDisplayLoss);
  });
  gExitHookArmed.store(true);
}

TUnplannedExitGuard::~TUnplannedExitGuard() {
  gExitHookArmed.store(false);
  std::lock_guard<std::mutex> lock(gExitHookMutex);
  gExitHook = nullptr;
}

}  // namespace platform
