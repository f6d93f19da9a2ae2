#pragma once
// The console-user tracker of the daemon: follows who sits at the console and keeps the terminal-session list
// holding exactly that one session (the login window when nobody is logged in), and passes on the system's
// screen-lock and screen-unlock announcements.
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>

#include "host/term_session_manager.h"

namespace platform {
struct ConsoleUser;
}

class TMacSessionChangeThread : public QThread {
  Q_OBJECT
 public:
  TMacSessionChangeThread(TTermSessionManager& list, QObject* parent = nullptr);
  ~TMacSessionChangeThread() override;

  // Empties `list` and enters `user` as its one active session, in one hold of the list's lock.
  static void fillSessions(TTermSessionManager& list, const platform::ConsoleUser& user);

  // Publishes `user`: rebuilds the list, and emits sessionChanged when the console user's name differs from the
  // one published before (always for the first).
  void emitCurrentState(const platform::ConsoleUser& user);

  // The console user's name most recently published; empty before the first.
  QString consoleUser() const;

  // Set once the first console state is in the list.
  std::atomic<bool> fReady{false};

 signals:
  // The console user changed (also sent once for the first state): the user's name, "loginwindow" for the
  // login window.
  void sessionChanged(QString consoleUser);
  // Every screen lock (true) and unlock (false) the system announces, without de-duplication; emitted from the
  // tracker's thread.
  void screenLockedChanged(bool locked);

 protected:
  void run() override;

 private:
  TTermSessionManager& fList;
  mutable QMutex fLocker;  // guards fConsoleUser
  QString fConsoleUser;
};
