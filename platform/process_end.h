#pragma once
// How a process of ours ends when something outside it decides: a signal, or the toolkit giving up on the display.
// Either way the process must still leave in order, or at least give up what it holds by name (single-instance
// records, socket files), which would otherwise keep the next start waiting or out.
#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// Lives on the main thread beside the application object and turns a stop signal into QCoreApplication::quit, or,
// before the application's main loop runs, ends the loop that runs then (a box's, shown before the main window).
// Making one installs the handlers of the signals that end a program in order: a terminate (kill, the end of a
// session, service managers), Ctrl-C, and a hang-up (the terminal went away) unless it was ignored when the
// program started, as nohup asks. Before a watcher exists, or after it has gone, such a signal ends the process
// at once with status 0.
class TStopSignalWatcher {
 public:
  TStopSignalWatcher();
  ~TStopSignalWatcher();
  TStopSignalWatcher(const TStopSignalWatcher&) = delete;
  TStopSignalWatcher& operator=(const TStopSignalWatcher&) = delete;

 private:
  std::unique_ptr<QSocketNotifier> fNotifier;
};

// While one of these lives, the end of the connection to the X server runs `onExit` and then ends the process with
// _exit(1): Qt's X11 plugin would call exit() there (so does Xlib's I/O error handler), and the hook runs on that
// thread as the plugin says the connection broke, before exit() destroys anything. An exit() from elsewhere runs
// the hook too, from exit()'s own handlers; statics made after the guard are gone by then. `onExit` is told
// whether it runs on the main thread (where it may touch the application's objects).
class TUnplannedExitGuard {
 public:
  explicit TUnplannedExitGuard(std::function<void(bool onMainThread)> onExit);
  ~TUnplannedExitGuard();
  TUnplannedExitGuard(const TUnplannedExitGuard&) = delete;
  TUnplannedExitGuard& operator=(const TUnplannedExitGuard&) = delete;
};

// For a process whose standard output and error are pipes to the process that started it (an agent's tray and
// work processes): once that reader is gone, the next line written there would end this process by SIGPIPE, before
// it could give up its socket file. The signal is caught and does nothing, so such a write just fails and the
// process ends in its own time, in order. A program started from here gets the default again (exec resets a caught
// signal, not an ignored one).
void outliveOutputReader();

// A limit on the size of files a process may write (ulimit -f, a service manager's setting): a write past it raises
// SIGXFSZ, whose default action ends the process, and every role writes its options and logs. The signal is caught
// and does nothing, so a write, a reservation or a size change past the limit fails with EFBIG and its caller answers
// that like any other write error; a program started from here gets the default again.
void failWritesPastFileSizeLimit();

}  // namespace platform
