#pragma once
// Starting a program in the console user's session. The root daemon cannot start it there itself: it asks the
// user's session agent over local IPC, and TMyProcessIpc wraps that exchange as a small process-like object
// (program, arguments, start, waits, exit code). A worker thread does the connecting, the request and the polling.
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <optional>

class TMyProcess : public QObject {
  Q_OBJECT
 public:
  explicit TMyProcess(QObject* parent = nullptr) : QObject(parent) {}

  virtual void setProgram(const QString& program) = 0;
  virtual void setArguments(const QList<QString>& arguments) = 0;
  virtual void setUser(const QString& user) = 0;
  virtual void setDisplay(const QString& display) = 0;
  virtual bool start() = 0;
  // ms below 0: no limit.
  virtual bool waitForStarted(int ms) = 0;
  virtual bool waitForFinished(int ms) = 0;
  virtual int exitCode() const = 0;
  virtual bool wasSuccessful() const = 0;
  virtual void terminate() = 0;
  virtual void kill() = 0;

 signals:
  void finished(int exitCode);
};

// Whose session to run in: the user of the active terminal session.
struct TSessionUser {
  QString userName;
  quint32 uid = 0;
};
using TSessionUserSource = std::function<std::optional<TSessionUser>()>;

// The pauses and waits of the exchange; the defaults are the production values, tests pass shorter ones.
struct TRunProgramTiming {
  int connectAttempts = 10;
  int attemptPauseMs = 1000;  // also before the first attempt: the agent may be starting with the session
  int connectWaitMs = 500;
  int pollPauseMs = 500;
  int readTimeoutMs = 4000;  // a silent agent counts as gone after this long
};

class TMyProcessIpc : public TMyProcess {
  Q_OBJECT
 public:
  // Failures, delivered as the exit code with wasSuccessful() false.
  static constexpr int ErrNoProgram = -1;
  static constexpr int ErrNoAgent = -2;
  static constexpr int ErrWriteKind = -3;
  static constexpr int ErrWriteLength = -4;
  static constexpr int ErrWriteRecord = -5;
  static constexpr int ErrWritePoll = -10;
  static constexpr int ErrReadStatus = -11;
  static constexpr int ErrStopped = -12;
  static constexpr int ErrReadExitCode = -13;
  static constexpr int ErrReadExitStatus = -14;
  static constexpr int ErrNoSession = -20;

  class TWorkerThread : public QThread {
   public:
    TWorkerThread(TMyProcessIpc* owner, QString program, QList<QString> arguments, TSessionUserSource sessionUser,
                  TRunProgramTiming timing);

    TMyProcessIpc* fOwner;
    QString fProgram;
    QList<QString> fArguments;
    std::atomic<bool> fStop{false};

   protected:
    void run() override;

   private:
    bool stopRequested() const { return fStop.load() || isInterruptionRequested(); }
    // Sleeps `ms`, waking early when a stop is requested.
    void pause(int ms) const;
    void reportError(int code);
    void reportStarted();
    void reportFinished(int exitCode, bool success);

    TSessionUserSource fSessionUser;
    TRunProgramTiming fTiming;
  };

  explicit TMyProcessIpc(QObject* parent = nullptr);
  ~TMyProcessIpc() override;

  // The terminal-session lookup every new object starts with; the host installs the process-wide list's.
  static void setDefaultSessionUserSource(TSessionUserSource source);
  // Both take effect at the next start.
  void setSessionUserSource(TSessionUserSource source);
  void setTiming(const TRunProgramTiming& timing);

  // The endpoint of `userName`'s session agent.
  static QString sessionAgentIpcName(const QString& userName);

  void setProgram(const QString& program) override;
  void setArguments(const QList<QString>& arguments) override;
  // Accepted and ignored: the agent's session decides both.
  void setUser(const QString& user) override;
  void setDisplay(const QString& display) override;
  // False while a start runs or a worker is kept (a start after a result needs kill first).
  bool start() override;
  bool waitForStarted(int ms) override;
  bool waitForFinished(int ms) override;
  int exitCode() const override;
  bool wasSuccessful() const override;
  // Stops the worker's connecting and polling without waiting; nothing asks the agent to stop the program.
  void terminate() override;
  // Stops the worker and waits for it; the agent ends the program once the connection drops.
  void kill() override;

 public slots:
  void onWorkerStarted();
  void onWorkerFinished(int exitCode, bool success);
  void onWorkerError(int errorCode);

 private:
  QString fProgram;
  QList<QString> fArguments;
  mutable QMutex fMutex;
  QWaitCondition fStartedCond;
  QWaitCondition fFinishedCond;
  bool fStarted = false;
  bool fFinished = false;
  bool fRunning = false;
  qint32 fExitCode = -1;
  bool fSuccess = false;
  TWorkerThread* fWorker = nullptr;
  TSessionUserSource fSessionUserSource;
  TRunProgramTiming fTiming;
};
