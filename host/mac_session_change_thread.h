#pragma once
// The console-user tracker of the daemon: follows who sits at the console and keeps the terminal-session list
// holding exactly that one session (the login window when nobody is logged in).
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

  // Empties `list` and enters `user` as its one active session.
  static void fillSessions(TTermSessionManager& list, const platform::ConsoleUser& user);

  // Set once the first console state is in the list.
  std::atomic<bool> fReady{false};

 signals:
  // The console user's session id changed (also sent once for the first state).
  void sessionChanged(QString sessionId);

 protected:
  void run() override;

 private:
  TTermSessionManager& fList;
};
