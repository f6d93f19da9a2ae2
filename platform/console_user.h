#pragma once
// Who is at the machine's console, and a watcher that says when that changes.
// Sources, first that answers: the file <sysroot>/run/kelvane/console_user ("name [uid]"), the active user of
// logind's seat0. When none answers nobody is logged in and the login window is at the console. Only what the
// system vouches for counts: X display sockets are not a source, since any account can create one in
// /tmp/.X11-unix or run an X server of its own.
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace platform {

struct ConsoleUser {
  QString name;              // the user's login name; kLoginWindowName for the login window
  quint32 uid = 0;           // the user's uid; 0 for the login window
  bool loginWindow = false;  // nobody is logged in at the console

  bool operator==(const ConsoleUser& other) const = default;
};

inline constexpr char kLoginWindowName[] = "loginwindow";

// The console state with nobody logged in.
ConsoleUser loginWindowUser();

// Asks the sources now.
ConsoleUser readConsoleUser();

// Follows the console user: watches every source and emits consoleUserChanged once the answer differs from the
// last one. Lives in the thread that creates it and needs that thread's event loop.
class ConsoleUserWatcher : public QObject {
  Q_OBJECT
 public:
  explicit ConsoleUserWatcher(QObject* parent = nullptr);

  ConsoleUser current() const { return fCurrent; }

 signals:
  void consoleUserChanged(const platform::ConsoleUser& user);

 private:
  void watchSources();
  void recheck();

  QFileSystemWatcher fWatcher;
  QTimer fSettle;
  ConsoleUser fCurrent;
};

}  // namespace platform
