#pragma once
// The eight power actions a viewer can ask for, carried out for real. Each action is one command line of a table
// kept as data (the macOS tools, and their Linux counterparts that this build runs), run through the platform's
// tool runner; the lock calls the login library's immediate-lock entry when that library is there.
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/tool_runner.h"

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
  // Every power tool gets this long; one still running then is ended (terminated, then killed after
  // platform::kToolEndGraceMs) and logged, so a hanging tool never holds the command for ever.
  static constexpr int kToolTimeLimitMs = 30000;
  // An errand in the console session: the work process gets this long to start, then to open its socket.
  static constexpr int kSessionStartWaitMs = 5000;
  static constexpr int kSessionConnectWaitMs = 5000;
  // The errand waits for the work process's reply as long as its tool may run and be ended, and a little more
  // for the reply itself: stopping the work process sooner would leave the tool with nobody to end it.
  static constexpr int kSessionReplyMarginMs = 3000;
  static constexpr int kSessionReplyWaitMs = kToolTimeLimitMs + platform::kToolEndGraceMs + kSessionReplyMarginMs;
  // The daemon waits this long for the whole errand, then interrupts it and grants the grace.
  static constexpr int kSessionWaitMs = kSessionStartWaitMs + kSessionConnectWaitMs + kSessionReplyWaitMs;
  static constexpr int kSessionGraceMs = 2000;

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
  // Empty when the action was carried out, otherwise why not.
  static QString perform(int action, int param);
  // TPowerControl's applier: carries the action out in this process. Numbers outside 0..7 do nothing. The same
  // answer.
  static QString applyAction(int action, int param);

 private:
  static QString lockScreen(TPowerTable table);
  static QString runCommand(const TPowerCommand& command);
};
