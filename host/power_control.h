#pragma once
// Power actions of the machine (restart, shut down, log off, lock, sleep, display sleep and wake). Carrying
// them out belongs to the platform integration above the host service, which hands its entries in through
// setPerformer and setApplier at start-up. Until it does, an action is only recorded in the technical log.
#include <QString>
#include <functional>

class TPowerControl {
 public:
  static constexpr int kActionRestart = 0;
  static constexpr int kActionShutDown = 1;
  static constexpr int kActionLogOff = 2;
  static constexpr int kActionLock = 3;
  static constexpr int kActionSleep = 4;
  static constexpr int kActionSleepToo = 5;
  static constexpr int kActionDisplaySleep = 6;
  static constexpr int kActionDisplayWake = 7;

  // The work process's reply to a power request: whether the action was carried out in its session.
  static constexpr int kReplyDone = 1;
  static constexpr int kReplyNotDone = 2;
  // After kReplyNotDone comes why, as a 32-bit length and UTF-8. The reason names a tool and its output's end:
  // a few hundred bytes; what the user's process sends past this goes into root's log no further.
  static constexpr int kMaxNotDoneReasonBytes = 1024;

  // Empty when the action was carried out; otherwise why it was not.
  using TAction = std::function<QString(int action, int param)>;

  // Runs the action from the host service (daemon or agent): returns when it was carried out or given up; empty
  // when it was carried out, otherwise why not.
  static QString perform(int action, int param);
  // Runs the action in this process, inside the user's session (the work process); the same answer.
  static QString applyAction(int action, int param);

  // Set once, before any connection is accepted; an empty function restores the recording stand-in.
  static void setPerformer(TAction performer);
  static void setApplier(TAction applier);
};
