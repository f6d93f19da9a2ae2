#include "macos/power_control_session_thread.h"

#include "host/work_session_exchange.h"
#include "macos/power_actions.h"
#include "transport/ipc_socket.h"

namespace {
constexpr bool kBigEndian = true;
}

TPowerControlSessionThread::TPowerControlSessionThread(int action, int param, QObject* parent)
    : QThread(parent), fAction(action), fParam(param) {}

void TPowerControlSessionThread::run() {
  // A power action gives up only when nobody is at the console; the login window is a session like any other.
  TWorkSessionRules rules;
  rules.startWaitMs = TPowerActions::kSessionStartWaitMs;
  rules.connectWaitMs = TPowerActions::kSessionConnectWaitMs;
  TWorkSessionExchange::run(rules, [this](TIpcSocket& socket) {
    if (!socket.writeInt32(kRequestKind, kBigEndian) || !socket.writeInt32(fAction, kBigEndian) ||
        !socket.writeInt32(fParam, kBigEndian))
      return false;
    socket.flush();
    // The reply comes once the tool has ended, which may take its whole time limit: the work process (and with
    // it the tool) is stopped only after that.
    socket.fReadTimeoutMs = TPowerActions::kSessionReplyWaitMs;
    int reply = 0;
    socket.readInt32(reply, kBigEndian);  // its value does not matter
    return true;
  });
}
