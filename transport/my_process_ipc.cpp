/*
 * Runs a program in the session user's context by asking that user's session agent over a local
 * socket, and presents the exchange as a process-like object. start() copies the program,
 * arguments, session lookup and timing into a TWorkerThread. The worker looks up the user,
 * connects with retries, sends the request, then polls until a non-running status arrives. It
 * reports back through onWorkerStarted, onWorkerFinished or onWorkerError, which set flags under
 * fMutex and wake waitForStarted and waitForFinished. A second start needs kill() first, because
 * start refuses while a worker is kept.
 */
#include "transport/my_process_ipc.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <memory>

#include "foundation/global_const.h"
#include "transport/app_instance.h"
#include "transport/ipc_channel.h"
#include "transport/ipc_socket.h"
#include "transport/run_program_request.h"

namespace {

constexpr int kStopCheckMs = 50;  // how often a pause looks at the stop request

// The process-wide lookup that each new object copies; defaultSourceMutex guards it because any
// thread may replace it.
TSessionUserSource& defaultSessionUserSource() {
  static TSessionUserSource source;
  return source;
}

QMutex& defaultSourceMutex() {
  static QMutex mutex;
  return mutex;
}

}  // namespace

// ---- worker ----

TMyProcessIpc::TWorkerThread::TWorkerThread(TMyProcessIpc* owner, QString program, QList<QString> arguments,
                                            TSessionUserSource sessionUser, TRunProgramTiming timing)
    : QThread(owner),
      fOwner(owner),
      fProgram(std::move(program)),
      fArguments(std::move(arguments)),
      fSessionUser(std::move(sessionUser)),
      fTiming(timing) {}

// Sleeps in steps of at most kStopCheckMs, so a stop is seen within one step; for example ms=120
// sleeps 50, 50 and then 20. The lower clamp of 1 keeps a nearly expired deadline from looping on
// zero-length sleeps, and ms of 0 or less does not sleep at all.
void TMyProcessIpc::TWorkerThread::pause(int ms) const {
  QDeadlineTimer deadline(ms);
  while (!stopRequested() && !deadline.hasExpired()) {
    QThread::msleep(quint64(qMin<qint64>(kStopCheckMs, qMax<qint64>(1, deadline.remainingTime()))));
  }
}

void TMyProcessIpc::TWorkerThread::reportError(int code) {
  // Qt::DirectConnection runs the slot on the worker's own thread; the slots take fMutex
  // themselves, so the owner's state stays consistent.
  QMetaObject::invokeMethod(fOwner, "onWorkerError", Qt::DirectConnection, Q_ARG(int, code));
}

void TMyProcessIpc::TWorkerThread::reportStarted() {
  QMetaObject::invokeMethod(fOwner, "onWorkerStarted", Qt::DirectConnection);
}

void TMyProcessIpc::TWorkerThread::reportFinished(int exitCode, bool success) {
  QMetaObject::invokeMethod(fOwner, "onWorkerFinished", Qt::DirectConnection, Q_ARG(int, exitCode),
                            Q_ARG(bool, success));
}

void TMyProcessIpc::TWorkerThread::run() {
  if (fProgram.isEmpty()) {
    reportError(ErrNoProgram);
    return;
  }
  // An empty source and a lookup returning nullopt both end in ErrNoSession before any connection
  // is tried.
  const std::optional<TSessionUser> user = fSessionUser ? fSessionUser() : std::nullopt;
  if (!user) {
    reportError(ErrNoSession);
    return;
  }
  const QString endpoint = TIpcChannel::prepareIpcName(sessionAgentIpcName(user->userName), user->uid);

  std::unique_ptr<TIpcSocket> socket;
  // Each attempt pauses attemptPauseMs first and then builds a fresh socket. With the defaults, 10
  // attempts of 1000 ms pause plus up to 500 ms wait give about 15 s before ErrNoAgent.
  for (int attempt = 1;; ++attempt) {
    if (stopRequested()) {
      reportError(ErrStopped);
      stopIpcSocket(socket);
      return;
    }
    pause(fTiming.attemptPauseMs);
    stopIpcSocket(socket);
    if (stopRequested()) continue;  // reported at the top of the loop
    socket = std::make_unique<TIpcSocket>();
    socket->fServerName = endpoint;
    // Only the session's own user (or root) may answer: a socket file planted by anyone else is refused.
    socket->fExpectedServerUid = user->uid;
    socket->fReadTimeoutMs = fTiming.readTimeoutMs;
    socket->start(QThread::InheritPriority);
    if (socket->waitConnected(fTiming.connectWaitMs)) break;
    stopIpcSocket(socket);
    if (attempt >= fTiming.connectAttempts) {
      reportError(ErrNoAgent);
      return;
    }
  }

  // Reports the error and tears down the socket; it returns void, so `return end(...)` ends run()
  // in one step.
  const auto end = [&](int code) {
    reportError(code);
    stopIpcSocket(socket);
  };
  // A stop that arrives between connecting and reporting is caught here, so onWorkerStarted is
  // never sent for a stopped run.
  if (stopRequested()) return end(ErrStopped);
  reportStarted();

  const QByteArray record = runprogram::requestRecord(fProgram, fArguments);
  if (!socket->writeInt32(runprogram::kRequestKind, true)) return end(ErrWriteKind);
  if (!socket->writeSize32(record.size(), true)) return end(ErrWriteLength);
  if (!socket->writeData(record)) return end(ErrWriteRecord);

  // Each round writes one poll word and reads one status. Only a non-running status is followed by
  // the exit code and exit status, and success needs the exit status to equal kExitStatusNormal.
  for (;;) {
    if (!socket->writeInt32(runprogram::kPollWord, true)) return end(ErrWritePoll);
    int status = 0;
    if (!socket->readInt32(status, true)) return end(ErrReadStatus);
    if (status != runprogram::kStatusRunning) {
      int exitCode = 0;
      int exitStatus = 0;
      if (!socket->readInt32(exitCode, true)) return end(ErrReadExitCode);
      if (!socket->readInt32(exitStatus, true)) return end(ErrReadExitStatus);
      reportFinished(exitCode, exitStatus == runprogram::kExitStatusNormal);
      stopIpcSocket(socket);
      return;
    }
    if (stopRequested()) return end(ErrStopped);
    pause(fTiming.pollPauseMs);
  }
}

// ---- object ----

TMyProcessIpc::TMyProcessIpc(QObject* parent) : TMyProcess(parent) {
  // Copied under the lock so a concurrent setDefaultSessionUserSource cannot tear the function;
  // later changes to the default do not reach this object.
  QMutexLocker locker(&defaultSourceMutex());
  fSessionUserSource = defaultSessionUserSource();
}

// The worker calls back into this object, so it must be stopped and joined before the object goes.
TMyProcessIpc::~TMyProcessIpc() { kill(); }

void TMyProcessIpc::setDefaultSessionUserSource(TSessionUserSource source) {
  QMutexLocker locker(&defaultSourceMutex());
  defaultSessionUserSource() = std::move(source);
}

void TMyProcessIpc::setSessionUserSource(TSessionUserSource source) {
  QMutexLocker locker(&fMutex);
  fSessionUserSource = std::move(source);
}

void TMyProcessIpc::setTiming(const TRunProgramTiming& timing) {
  QMutexLocker locker(&fMutex);
  fTiming = timing;
}

QString TMyProcessIpc::sessionAgentIpcName(const QString& userName) {
  return GlobalConst::VerAbbr.toLower() + QStringLiteral("_ipc_") + TAppInstanceThread::Ipc_VYX_Session_Agent +
         userName;
}

void TMyProcessIpc::setProgram(const QString& program) {
  QMutexLocker locker(&fMutex);
  fProgram = program;
}

void TMyProcessIpc::setArguments(const QList<QString>& arguments) {
  QMutexLocker locker(&fMutex);
  fArguments = arguments;
}

void TMyProcessIpc::setUser(const QString&) {}

void TMyProcessIpc::setDisplay(const QString&) {}

bool TMyProcessIpc::start() {
  QMutexLocker locker(&fMutex);
  if (fRunning || fWorker) return false;
  fRunning = true;
  fStarted = false;
  fFinished = false;
  // The worker gets copies, so setters called after start only affect the next start.
  fWorker = new TWorkerThread(this, fProgram, fArguments, fSessionUserSource, fTiming);
  fWorker->start(QThread::InheritPriority);
  return true;
}

bool TMyProcessIpc::waitForStarted(int ms) {
  QMutexLocker locker(&fMutex);
  // A negative ms waits with no limit. The loop absorbs spurious wake-ups, and wait() returning
  // false on timeout ends it.
  const QDeadlineTimer deadline = ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms);
  while (!fStarted && !fFinished) {
    if (!fStartedCond.wait(&fMutex, deadline)) break;
  }
  return fStarted;
}

bool TMyProcessIpc::waitForFinished(int ms) {
  QMutexLocker locker(&fMutex);
  const QDeadlineTimer deadline = ms < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(ms);
  while (!fFinished) {
    if (!fFinishedCond.wait(&fMutex, deadline)) break;
  }
  return fFinished;
}

int TMyProcessIpc::exitCode() const {
  QMutexLocker locker(&fMutex);
  return fExitCode;
}

bool TMyProcessIpc::wasSuccessful() const {
  QMutexLocker locker(&fMutex);
  return fSuccess;
}

void TMyProcessIpc::terminate() {
  QMutexLocker locker(&fMutex);
  // Only sets the flag; a worker blocked inside a socket read sees it after that read returns.
  if (fWorker) fWorker->fStop = true;
}

void TMyProcessIpc::kill() {
  TWorkerThread* worker = nullptr;
  {
    QMutexLocker locker(&fMutex);
    // The worker is taken under the lock but joined outside it, because its callbacks lock fMutex
    // and would deadlock against a held lock.
    std::swap(worker, fWorker);
  }
  if (!worker) return;
  worker->fStop = true;
  worker->wait();
  delete worker;
}

void TMyProcessIpc::onWorkerStarted() {
  QMutexLocker locker(&fMutex);
  fStarted = true;
  fStartedCond.wakeAll();
}

void TMyProcessIpc::onWorkerFinished(int exitCode, bool success) {
  {
    QMutexLocker locker(&fMutex);
    fExitCode = exitCode;
    fSuccess = success;
    fFinished = true;
    fRunning = false;
    fFinishedCond.wakeAll();
  }
  // Emitted after the lock is released, so a receiver can call exitCode() or wasSuccessful()
  // without blocking.
  emit finished(exitCode);
}

void TMyProcessIpc::onWorkerError(int errorCode) {
  {
    QMutexLocker locker(&fMutex);
    fExitCode = errorCode;
    fSuccess = false;
    fFinished = true;
    fRunning = false;
    // The started condition is woken too, so waitForStarted returns false for a run that failed
    // before starting.
    fStartedCond.wakeAll();
    fFinishedCond.wakeAll();
  }
  emit finished(errorCode);
}
