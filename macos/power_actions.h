#pragma once
// The eight power actions a viewer can ask for, carried out for real. Each action is one command line of a table
// kept as data (the macOS tools, and their Linux counterparts that this build runs), run through the platform's
// tool runner; the lock calls the login library's immediate-lock entry when that library is there.
#include <QList>
#include <QString>
#include <QStringList>

struct TPowerCommand {
  int action = -1;
  QString program;        // absolute system path
  QStringList arguments;  // "%1" stands for the console user's uid
};

enum class TPowerTable { MacOS, Linux };

class TPowerActions {
 public:
  static constexpr int kFirstAction = 0;
  static constexpr int kLastAction = 7;
  // The login library and its immediate-lock entry (no arguments, result ignored).
  static constexpr char kLoginLibrary[] = "/System/Library/PrivateFrameworks/login.framework/Versions/Current/login";
  static constexpr char kLockSymbol[] = "SACLockScreenImmediate";
  // The daemon waits this long for an errand in the console session, then interrupts it and grants the grace.
  static constexpr int kSessionWaitMs = 30000;
  static constexpr int kSessionGraceMs = 2000;
  // Every power tool gets the same time as an errand in the console session; one still running then is ended
  // (terminated, then killed) and logged, so a hanging tool never holds the command for ever.
  static constexpr int kToolTimeLimitMs = kSessionWaitMs;

  // The command lines of one table. The macOS table has no line for the lock; the Linux one names the tool used
  // when the login library is missing.
  static const QList<TPowerCommand>& commands(TPowerTable table);
  // The line for `action` with the uid filled in; an empty program when the table has none.
  static TPowerCommand commandFor(TPowerTable table, int action, unsigned long long uid);
  // Whether the daemon hands `action` to a work process in the console session: the lock everywhere, and on
  // Linux display sleep and wake too (X needs the session's display and authority).
  static bool runsInConsoleSession(TPowerTable table, int action);

  // The table this build runs: Linux here. Tests switch it.
  static TPowerTable table();
  static void setTable(TPowerTable table);
  // The time limit of the tools: kToolTimeLimitMs; tests shorten it (a negative value restores it).
  static int toolTimeLimitMs();
  static void setToolTimeLimitMs(int ms);

  // TPowerControl's performer: in the agent, or for an action that needs no session, at once in this process;
  // in the daemon otherwise through a work process, bounded by kSessionWaitMs + kSessionGraceMs.
  static void perform(int action, int param);
  // TPowerControl's applier: carries the action out in this process. Numbers outside 0..7 do nothing.
  static void applyAction(int action, int param);

 private:
  static void lockScreen(TPowerTable table);
  static void runCommand(const TPowerCommand& command);
};
