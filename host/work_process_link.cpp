/*
 * Finds the console session, names a work process's socket and connects to it, with the owner
 * check the daemon needs. Each session look-up happens under the session list's lock.
 */
#include "host/work_process_link.h"

#include <QMutexLocker>

#include "foundation/global_const.h"
#include "host/global_host.h"
#include "host/term_session_manager.h"
#include "transport/ipc_channel.h"

namespace workipc {

// Null when there is no current session; the lock covers only the look-up and the copy.
std::unique_ptr<TTermSessionManager::TTermSession> currentConsole() {
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  TTermSessionManager::TTermSession* session = list.getCurrentSession();
  if (!session) return nullptr;
  auto copy = std::make_unique<TTermSessionManager::TTermSession>();
  copy->assign(*session);
  return copy;
}

QString workIpcName(const QString& ipcId) { return GlobalConst::VerAbbr.toLower() + QStringLiteral("_ipc_") + ipcId; }

namespace {

// In the daemon the work process runs as the console user; in the agent, as ourselves (-1: root or our uid).
qint64 expectedWorkUid() {
  if (TGlobalHost::fIsAgent) return -1;
  TTermSessionManager& list = TGlobalHost::fTermSessionManager;
  QMutexLocker locker(&list.fMutex);
  TTermSessionManager::TTermSession* session = list.getCurrentSession();
  // With no console session the daemon also expects -1.
  return session ? qint64(session->uid) : -1;
}

}  // namespace

std::unique_ptr<TIpcSocket> connectWorkProcess(const QString& ipcId) {
  auto socket = std::make_unique<TIpcSocket>();
  socket->fExpectedServerUid = expectedWorkUid();
  socket->fServerName = TIpcChannel::prepareIpcName(workIpcName(ipcId), socket->fExpectedServerUid);
  socket->start(QThread::InheritPriority);
  // A socket that never connects is stopped here before null is returned, so callers only ever
  // receive connected sockets.
  if (!socket->waitConnected(kIpcConnectWaitMs)) {
    stopIpcSocket(socket);
    return nullptr;
  }
  return socket;
}

}  // namespace workipc
