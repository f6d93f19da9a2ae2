#pragma once
// What the screen channel's threads share about the work process: its socket name, connecting to it, and
// reading a whole command or item through a byte parser on a blocking stream.
#include <QMutex>
#include <QString>

#include <memory>

#include "transport/io_handler.h"
#include "transport/ipc_socket.h"

namespace screen {

// How long one connection attempt to the work process may take.
inline constexpr int kIpcConnectWaitMs = 5000;
// Pause before a new attempt after a broken connection.
inline constexpr int kIpcReconnectPauseMs = 500;

// The work process's IPC name for that id (lower-case abbreviation, "_ipc_", the id).
QString workIpcName(const QString& ipcId);
// A socket connected to the work process with that id, or null (after up to kIpcConnectWaitMs). The daemon
// accepts only a socket owned by the console user it started the process for.
std::unique_ptr<TIpcSocket> connectWorkProcess(const QString& ipcId);
// Stops and frees a socket.
void stopSocket(std::unique_ptr<TIpcSocket>& socket);

// Feeds `parser` from `stream` exactly as many bytes as it asks for, until it is done or refuses. False when a
// read fails.
template <class Parser>
bool readParsed(network::TIOHandlerQt& stream, Parser& parser) {
  while (!parser.done() && !parser.refused()) {
    QByteArray bytes;
    if (!stream.readData(parser.bytesWanted(), bytes)) return false;
    parser.feed(bytes);
  }
  return true;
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

}  // namespace screen
