#pragma once
// Starts one work process in the console user's session and watches over it for its owner (a screen or
// file-transfer channel, a dialog, a session thread). The root daemon has the user's session agent start it; the
// per-user agent, already in that session, starts it as its own child. The owner talks to the process over local
// IPC under the id it chose and, when done, asks it to exit and then interrupts this thread.
#include <QList>
#include <QString>
#include <QThread>
#include <atomic>

#include "host/term_session_manager.h"

class TSessionProccessControlThread : public QThread {
 public:
  // How long the system gets to report the start.
  static constexpr int kStartWaitMs = 10000;
  // After the reported start the process still needs a moment to open its IPC server.
  static constexpr int kSettleMs = 1000;
  // Granularity of the watch over a running process.
  static constexpr int kSuperviseStepMs = 500;
  // A process asked to exit (request 9) gets this long to end by itself before it is terminated.
  static constexpr int kExitWaitMs = 5000;
  // A process asked to terminate gets this long before it is killed.
  static constexpr int kKillAfterTerminateMs = 1000;
  // A killed process is reaped within this (the kernel ends it at once; only a very busy machine is slower).
  static constexpr int kReapWaitMs = 30000;
  // Pass of waitForProcessStarted.
  static constexpr int kStartPollMs = 100;
  // The exit request's connection attempt.
  static constexpr int kExitConnectWaitMs = 2000;
  // The work process's request kind that asks it to exit.
  static constexpr int kExitRequestKind = 9;

  // `session`: the terminal session the owner found current (may be null); the launch always goes to the console
  // user's session, so it is only kept for the owner's sake.
  TSessionProccessControlThread(QString ipcId, TTermSessionManager::TTermSession* session);

  // The work process's command line: this executable's work role with the host id, the IPC id and the capture
  // resolution the options hold right now.
  QList<QString> workArguments() const;

  // Both start the process, wait for it and supervise it until it ends or an interruption is requested; then the
  // process is asked to exit (request 9) and waited for, and terminated and killed only if it does not end. The
  // socket file of a process that could not remove it is removed afterwards.
  void runAsHost(QList<QString> arguments, QString program);
  void runAsAgent(QList<QString> arguments, QString program);

  // True once the process has started and settled; false when the thread is not running or ends first. ms <= 0
  // waits without limit.
  bool waitForProcessStarted(int ms);

  // Asks the work process listening under `ipcId` to exit. Returns once it answered or could not be reached.
  static void sendExitCmd(QString ipcId);
  // Removes the socket file a work process listening under `ipcId` left behind (one that was killed or died):
  // only a socket owned by `uid` (negative: our own uid) is removed.
  static void removeLeftSocket(const QString& ipcId, qint64 uid);

  QString fIpcId;
  std::atomic<bool> fStarted{false};
  TTermSessionManager::TTermSession* fSession;
  // The program to start; empty means this executable. Set before start.
  QString fProgram;

 protected:
  void run() override;

 private:
  // Sleeps `ms` in short passes.
  static void pause(int ms);
};
