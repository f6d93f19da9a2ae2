#pragma once
// Starting other programs: detached as the current user, or as root after the user has authorised it (the
// notification panel opens the settings dialog so, because that dialog installs and controls the service).
#include <QList>
#include <QString>
#include <functional>

class TProcessUtilsBase {
 public:
  TProcessUtilsBase() = default;
  virtual ~TProcessUtilsBase() = default;
  // Starts `program` detached from this process, in the current folder, as this process's user.
  virtual bool startProcessCurrentUser(QString program, QList<QString> arguments) = 0;
};

class TProcessUtilsMac : public TProcessUtilsBase {
 public:
  static constexpr int kOk = 0;
  static constexpr int kNoAuthorisation = -1;  // no way to ask for the right (pkexec missing or not startable)
  static constexpr int kRefused = -2;          // the user did not grant it
  static constexpr int kCannotRun = -3;        // the program cannot be run

  // Called with kRefused when a prompt that was still open at the return is refused.
  using TRefusalHandler = std::function<void(int result)>;

  bool startProcessCurrentUser(QString program, QList<QString> arguments) override;

  // Runs `program` (absolute) with `arguments` as root after authorisation. With `logOutput` it waits for the
  // program's output to end, writes each line as "[AuthExec] <line>" to the toolkit's info output, and returns
  // kRefused when the right was not granted. Without it the call returns kOk once the prompt has been started;
  // a refusal then arrives later, on this thread's event loop, as the warning and `onRefused(kRefused)`.
  static int pkexecRun(QString program, QList<QString> arguments, bool logOutput,
                       TRefusalHandler onRefused = TRefusalHandler());
};
