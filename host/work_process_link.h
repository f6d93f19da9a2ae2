#pragma once
// The daemon's link to a work process in the console session, shared by the screen and file-transfer channels:
// the console look-up, the process's socket name, connecting to it (owner checked), and reading a whole command
// or item through a byte parser on a blocking stream.
#include <QMutex>
#include <QString>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "host/term_session_manager.h"
#include "transport/io_handler.h"
#include "transport/ipc_socket.h"

namespace workipc {

// How long one connection attempt to the work process may take.
inline constexpr int kIpcConnectWaitMs = 5000;
// Pause before a new attempt after a broken connection.
inline constexpr int kIpcReconnectPauseMs = 500;

// A copy of the current console session (the channel keeps it whatever happens to the list), or null.
std::unique_ptr<TTermSessionManager::TTermSession> currentConsole();

// The work process's IPC name for that id (lower-case abbreviation, "_ipc_", the id).
QString workIpcName(const QString& ipcId);
// A socket connected to the work process with that id, or null (after up to kIpcConnectWaitMs). The daemon
// accepts only a socket owned by the console user it started the process for.
std::unique_ptr<TIpcSocket> connectWorkProcess(const QString& ipcId);

// Feeds `parser` from `stream` exactly as many bytes as it asks for, until it is done or refuses. False when a
// read fails.
template <class Parser>
bool readParsed(network::TIOHandlerQt& stream, Parser& parser) {
  while (!parser.done() && !parser.refused()) {
    QByteArray bytes;
    if (!stream.readData(parser.bytesWanted(), bytes)) return false;
    parser.feed(std::move(bytes));
  }
  return true;
}

// Runs `work` on a helper thread; until it has returned, the calling thread calls `tick` every `stepMs` (to keep
// a link it owns alive while a large document is parsed or written). After a failing tick no more are called.
// False when a tick failed.
inline bool runBeside(const std::function<void()>& work, int stepMs, const std::function<bool()>& tick) {
  std::future<void> done = std::async(std::launch::async, work);
  bool ok = true;
  while (done.wait_for(std::chrono::milliseconds(stepMs)) != std::future_status::ready) {
    if (ok && tick) ok = tick();
  }
  done.get();
  return ok;
}

// A text handed between the channel and a running thread: the id of the current work process.
class TSharedText {
 public:
  void set(const QString& text) {
    QMutexLocker locker(&fLock);
    fText = text;
  }
  QString get() const {
    QMutexLocker locker(&fLock);
    return fText;
  }

 private:
  mutable QMutex fLock;
  QString fText;
};

}  // namespace workipc
