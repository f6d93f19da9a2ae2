#pragma once
// The agent's generated password has four digits. Per-source back-off alone does not protect it: through the
// relay every viewer is its own source, so a peer with many sources could try all values quickly. Failed
// checks against the generated password are therefore also counted across all sources, and after too many
// within an hour the agent makes a new password, stored and shown as at first start. A password the user set
// is never replaced.
#include <QtGlobal>

#include <deque>
#include <functional>
#include <mutex>

class THostOptSecurity;

class TAgentPasswordGuard {
 public:
  using TClock = std::function<qint64()>;

  // A viewer mistypes a few times; twenty in an hour, whoever sends them, is someone going through the values.
  static constexpr int kMaxFailuresPerWindow = 20;
  static constexpr qint64 kWindowMs = 3600000;

  static TAgentPasswordGuard& global();

  TAgentPasswordGuard();
  // Milliseconds on a monotonic clock; an empty function restores the tick count.
  void setClock(TClock clock);
  void clear();

  // Counts a failed check against the generated password; true when it makes the count within the window
  // reach the limit (the count then starts again).
  bool recordFailure();

  // The single password in `security` is the agent's generated one: the recoverable copy the agent shows is a
  // four-digit number as the agent makes them. (A cheap test; rotatePassword confirms against the hash.)
  static bool isGeneratedPassword(THostOptSecurity& security);
  // Loads the options and, when their single password is still the generated one, replaces it by a new
  // generated password (hash and shown copy), saves and writes a technical-log line. False when nothing was
  // replaced.
  static bool rotatePassword();

 private:
  qint64 now();

  std::mutex fMutex;
  TClock fClock;
  std::deque<qint64> fFailures;
};
