#pragma once
// One viewer's remote-screen channel on the daemon's side, run on the connection's thread: the start and the
// configuration exchange, the work process started in the console user's session and replaced when it ends or
// the console user changes, the input and output threads, message routing with the clipboard policy, and the
// end-of-channel guard.
#include <QString>

#include <memory>

#include "host/session_proccess_control_thread.h"
#include "host/term_session_manager.h"

class THostSession;
class TTransportScreen;
namespace network {
class TTCPSocket;
class TIOHandlerQt;
}  // namespace network

namespace screen {

class TScreenChannel {
 public:
  // The viewer's configuration is a small document.
  static constexpr qint64 kMaxViewerConfigBytes = 1 << 20;
  // A pass while a work process winds down after a console change.
  static constexpr int kSuperviseMs = 100;
  // The supervision's longest sleep: messages queued for it and the end of any of its threads wake it before;
  // only a mode closed from elsewhere and a console change wait for this.
  static constexpr int kSuperviseWaitMs = 500;
  static constexpr int kFirstStartWaitMs = 1000;
  static constexpr int kRestartStartWaitMs = 3000;
  // Work-process restarts are at least this far apart.
  static constexpr int kRestartPauseMs = 1000;
  static constexpr int kScreenMode = 1;
  // Asked for a pixel format the work process knows under the next number.
  static constexpr int kOldPixelFormat = 15;
  static constexpr int kPixelFormatForOld = 16;

  // Runs the whole channel; returns when it has ended (the caller closes the socket).
  static void process(TTransportScreen& screen, network::TTCPSocket& socket, THostSession* session);
  // The same on any stream (the tests' entry).
  static void processStream(TTransportScreen& screen, network::TIOHandlerQt& stream, THostSession* session);

  // The work process of the channel and its supervising thread, with the console session it was started for.
  // Releasing it asks the process to exit under the IPC id it was started with and stops the thread.
  class TWorkProcess {
   public:
    TWorkProcess(const QString& ipcId, TTermSessionManager::TTermSession& console);
    ~TWorkProcess();
    TWorkProcess(const TWorkProcess&) = delete;
    TWorkProcess& operator=(const TWorkProcess&) = delete;

    const QString fIpcId;
    TTermSessionManager::TTermSession fConsole;
    TSessionProccessControlThread fThread;
  };

};

// Registers the channel with the host's dispatch.
void registerScreenChannel();

}  // namespace screen
