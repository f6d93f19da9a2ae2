#include "macos/power_control_session_thread.h"

#include "host/power_control.h"
#include "host/work_session_exchange.h"
#include "macos/power_actions.h"
#include "transport/ipc_socket.h"

namespace {
constexpr bool kBigEndian = true;
// The reason is written right after the reply: a work process that sends the reply and stalls holds the
// daemon no longer than this.
constexpr int kReasonWaitMs = 5000;
}

TPowerControlSessionThread::TPowerControlSessionThread(int action, int param, QObject* parent)
    : QThread(parent), fAction(action), fParam(param) {}

void TPowerControlSessionThread::run() {
  // A power action gives up only when nobody is at the console; the login window is a session like any other.
  TWorkSessionRules rules;
  rules.startWaitMs = TPowerActions::kSessionStartWaitMs;
  rules.connectWaitMs = TPowerActions::kSessionConnectWaitMs;
  int reply = 0;
  QByteArray why;
  const TWorkSessionExchange::TOutcome outcome = TWorkSessionExchange::run(rules, [&](TIpcSocket& socket) {
    if (!socket.writeInt32(kRequestKind, kBigEndian) || !socket.writeInt32(fAction, kBigEndian) ||
        !socket.writeInt32(fParam, kBigEndian))
      return false;
    socket.flush();
    // The reply comes once the tool has ended, which may take its whole time limit: the work process (and with
    // it the tool) is stopped only after that.
    socket.fReadTimeoutMs = TPowerActions::kSessionReplyWaitMs;
    if (!socket.readInt32(reply, kBigEndian)) return false;
    if (reply != TPowerControl::kReplyNotDone) return true;
    // Why follows at once; a length out of bounds or a reason cut short leaves it unsaid, never unbounded.
    socket.fReadTimeoutMs = kReasonWaitMs;
    int size = 0;
    if (socket.readInt32(size, kBigEndian) && size >= 0 && size <= TPowerControl::kMaxNotDoneReasonBytes &&
        !socket.readData(size, why))
      why.clear();
    return true;
  });
  if (outcome != TWorkSessionExchange::TOutcome::Exchanged) {
    fResult->set(TWorkSessionExchange::whyNotExchanged(outcome, QStringLiteral("work process")));
    return;
  }
  if (reply == TPowerControl::kReplyDone) {
    fResult->set(QString());
  } else if (reply == TPowerControl::kReplyNotDone) {
    const QString reason = QString::fromUtf8(why).trimmed();
    fResult->set(reason.isEmpty() ? QStringLiteral("the console session could not carry it out and did not say why")
                                  : QStringLiteral("the console session could not carry it out: ") + reason);
  } else {
    fResult->set(QStringLiteral("the work process in the console session gave no answer"));
  }
}
