#pragma once
// One short errand in the console user's graphical session: start a work process there, connect to its IPC
// socket, run one request on that connection, then stop the process. Power actions that need the session (the
// lock), text-message windows and the permission dialogs go this way from the daemon, each with its own rules.
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

class TIpcSocket;

struct TWorkSessionRules {
  // The login window has nobody to ask or show anything to: callers that need a user skip it.
  bool skipLoginWindow = false;
  // Written to the technical log when no session (or only the login window, when skipped) is at the console;
  // empty gives up silently.
  QString noSessionLogLine;
  // How long the work process gets to start, and then its socket to accept the connection.
  int startWaitMs = 5000;
  int connectWaitMs = 5000;
  // Asked while those waits last: true ends the errand there (its owner withdrew it). Empty: never.
  std::function<bool()> withdrawn;
  // After an exchange that went through, the work process is not stopped but left to end by itself (a window it opened
  // lives until the user closes it); it is still watched over, and ended with the rest if it fails to start.
  bool leaveRunningAfterExchange = false;
};

// A work process left running after its exchange, which later errands for the same console session may use.
struct TRunningWork {
  QString ipcId;
  QString sessionId;
  unsigned long long uid = 0;
  // Set once the process has ended; null for none.
  std::shared_ptr<std::atomic<bool>> ended;

  bool running() const { return ended && !ended->load(); }
};

// What came of an errand run on a thread of its own, shared: the thread may outlive the wait for it (and be
// freed by a reaper). Empty when it was done; otherwise why not.
class TErrandResult {
 public:
  // `unanswered`: what read() says when the errand never set anything (its wait ran out first).
  explicit TErrandResult(QString unanswered) : fNotDone(std::move(unanswered)) {}
  void set(const QString& notDone) {
    QMutexLocker locker(&fMutex);
    fNotDone = notDone;
  }
  QString read() {
    QMutexLocker locker(&fMutex);
    return fNotDone;
  }

 private:
  QMutex fMutex;
  QString fNotDone;
};

class TWorkSessionExchange {
 public:
  enum class TOutcome { NoSession, NotStarted, NotConnected, Exchanged };
  // Runs the request on the connected socket (it writes and reads big-endian words itself); true when the
  // request went through.
  using TExchange = std::function<bool(TIpcSocket& socket)>;

  // Runs on the calling thread: the console session is copied under the session list's lock, the work process
  // is started for it, and the socket is accepted only from the uid that session belongs to (in the daemon).
  // The socket is closed before the work process is stopped (or left running, as the rules say).
  // With rules.leaveRunningAfterExchange, `left` (when given) describes the process left running.
  static TOutcome run(const TWorkSessionRules& rules, const TExchange& exchange, TRunningWork* left = nullptr);
  // Why an errand that never reached its exchange came to nothing, said of `what` it started (a work process, a
  // message window); empty for Exchanged.
  static QString whyNotExchanged(TOutcome outcome, const QString& what);
  // Runs the exchange with a process left running earlier, as long as it runs and the console session is still
  // the one it was started for; NoSession or NotConnected otherwise (nothing is started).
  static TOutcome runWith(const TRunningWork& work, const TWorkSessionRules& rules, const TExchange& exchange);

  // Starts `thread`, waits `waitMs` for it, then requests its interruption and waits `graceMs` more. A thread
  // still running after that is left to finish and is deleted when it does; otherwise it is deleted here. Either
  // way the caller waits at most waitMs + graceMs.
  static void runBounded(QThread* thread, int waitMs, int graceMs);

  // The program started as the work process; empty means this executable (tests name another).
  static void setWorkProgram(const QString& program);
};
