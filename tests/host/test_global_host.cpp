/*
 * Tests of the process-wide host globals: their values before any role starts, that another thread
 * reaches the same manager objects and the id the main thread set, and that starting a program
 * through the IPC process uses the terminal-session list, failing with no session and then, once
 * one is added, with no running agent.
 */
#include <gtest/gtest.h>

#include <QMutexLocker>
#include <QThread>

#include "host/global_host.h"
#include "transport/my_process_ipc.h"

TEST(GlobalHost, StartValues) {
  EXPECT_FALSE(TGlobalHost::fIsAgent);
  EXPECT_FALSE(TGlobalHost::fIsConfig);
  EXPECT_TRUE(TGlobalHost::fConfigPath.isEmpty());
  EXPECT_EQ(TGlobalHost::fSessionManager.sessionCount(), 0);
  EXPECT_TRUE(TGlobalHost::fTermSessionManager.sessions.isEmpty());
  EXPECT_TRUE(TGlobalHost::fInternetIdManager.fIpCheckMap.isEmpty());
  EXPECT_EQ(TGlobalHost::fInternetIdManager.parent(), nullptr);
  EXPECT_TRUE(TGlobalHost::fGlobalHostId.isEmpty());
  EXPECT_EQ(TGlobalHost::Main_Icon_Path, ":/images/red-32.svg");
}

// Every thread of the process reaches the same objects.
TEST(GlobalHost, OneSetPerProcess) {
  // Written before start() and read only after wait(), so neither the thread's read nor the check
  // below needs a lock.
  TGlobalHost::fGlobalHostId = "abc";
  const void* seen[3] = {};
  QByteArray idSeen;
  QThread* other = QThread::create([&] {
    seen[0] = &TGlobalHost::fSessionManager;
    seen[1] = &TGlobalHost::fTermSessionManager;
    seen[2] = &TGlobalHost::fInternetIdManager;
    idSeen = TGlobalHost::fGlobalHostId;
  });
  other->start();
  ASSERT_TRUE(other->wait());
  delete other;
  EXPECT_EQ(seen[0], &TGlobalHost::fSessionManager);
  EXPECT_EQ(seen[1], &TGlobalHost::fTermSessionManager);
  EXPECT_EQ(seen[2], &TGlobalHost::fInternetIdManager);
  EXPECT_EQ(idSeen, "abc");
}

// Programs started in the user's session go to the current entry of the process-wide terminal-session list.
TEST(GlobalHost, RunProgramUsesTheTerminalSessionList) {
  // A 1 ms pause and two connect attempts keep the failing runs short.
  TRunProgramTiming fast;
  fast.attemptPauseMs = 1;
  fast.connectAttempts = 2;
  const auto runOnce = [&] {
    TMyProcessIpc process;
    process.setTiming(fast);
    process.setProgram("/opt/host");
    EXPECT_TRUE(process.start());
    EXPECT_TRUE(process.waitForFinished(30000));
    return process.exitCode();
  };
  EXPECT_EQ(runOnce(), TMyProcessIpc::ErrNoSession);

  auto* session = new TTermSessionManager::TTermSession();
  session->session_id = session->user_name = "nobody-here";
  session->active = true;
  {
    // Taken because the list is shared process-wide.
    QMutexLocker locker(&TGlobalHost::fTermSessionManager.fMutex);
    TGlobalHost::fTermSessionManager.sessions.append(session);
  }
  EXPECT_EQ(runOnce(), TMyProcessIpc::ErrNoAgent) << "the session was found; its agent is not running";
  // Emptied again so the list holds no session made here.
  TGlobalHost::fTermSessionManager.clearSessions();
}
