/*
 * Counts failed checks against the agent's generated password in one process-wide sliding window
 * guarded by a mutex. recordFailure drops times older than the window, adds the new time and
 * reports when the limit is reached. The caller then calls rotatePassword, which reloads the
 * options under a file lock, confirms the password is still the generated one, and saves a
 * different one.
 */
#include "host/agent_password_guard.h"

#include <QRegularExpression>

#include "foundation/common_utils.h"
#include "foundation/simple_log.h"
#include "foundation/tick_count.h"
#include "host/host_opt.h"

TAgentPasswordGuard& TAgentPasswordGuard::global() {
  // Never destroyed: logon threads may still count while the process ends.
  static TAgentPasswordGuard* guard = new TAgentPasswordGuard();
  return *guard;
}

TAgentPasswordGuard::TAgentPasswordGuard() = default;

void TAgentPasswordGuard::setClock(TClock clock) {
  std::lock_guard<std::mutex> lock(fMutex);
  fClock = std::move(clock);
}

void TAgentPasswordGuard::clear() {
  std::lock_guard<std::mutex> lock(fMutex);
  fFailures.clear();
}

// Called only from recordFailure, which holds fMutex, so setClock cannot change the clock during
// the call.
qint64 TAgentPasswordGuard::now() { return fClock ? fClock() : TTickCount::getTickCount(); }

bool TAgentPasswordGuard::recordFailure() {
  std::lock_guard<std::mutex> lock(fMutex);
  const qint64 t = now();
  while (!fFailures.empty() && t - fFailures.front() >= kWindowMs) fFailures.pop_front();
  fFailures.push_back(t);
  // With the limit at 20, the twentieth failure within the window returns true. Clearing the
  // window means another 20 failures are needed before the next rotation.
  if (int(fFailures.size()) < kMaxFailuresPerWindow) return false;
  fFailures.clear();
  return true;
}

bool TAgentPasswordGuard::isGeneratedPassword(THostOptSecurity& security) {
  // This matches 1000 to 9999, since the first digit cannot be zero.
  static const QRegularExpression generated(QStringLiteral("^[1-9][0-9]{3}$"));
  return !security.pwd_hash.isEmpty() && generated.match(security.agentPwd()).hasMatch();
}

bool TAgentPasswordGuard::rotatePassword() {
  THostOpt options;
  // The lock is held from load through save, so no other writer of the file can come between them.
  TOptFileLock lock(options.fFileName);
  options.load();
  THostOptSecurity& security = options.security;
  const QString old = security.agentPwd();
  // Only while the stored hash is still that of the generated password: one the user set stays.
  if (!isGeneratedPassword(security) ||
      !THostOptSecurity::passwordHashEquals(THostOptSecurity::makePasswordHash(old), security.pwd_hash))
    return false;
  QString password;
  // Repeated until the new password differs from the old one, so a rotation always changes it.
  do {
    password = TCommonUtils::generateNewPassword(false);
  } while (password == old);
  const QString hash = THostOptSecurity::makePasswordHash(password);
  // If making the hash or setting the password fails, nothing is saved and the file keeps the old
  // password.
  if (hash.isEmpty() || !security.setAgentPwd(password)) {
    TSimpleLogTech::log("Agent password: a new password could not be made; the old one stays");
    return false;
  }
  security.pwd_hash = hash;
  if (!options.save(true)) {
    TSimpleLogTech::log("Agent password: the new password could not be saved; the old one stays");
    return false;
  }
  TSimpleLogTech::log("Agent password: " + std::to_string(kMaxFailuresPerWindow) +
                      " failed checks within an hour; a new password was generated");
  return true;
}
