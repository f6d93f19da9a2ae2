#pragma once
// Where the host service hands a connection to a file-transfer task. The task belongs to the file-transfer
// library above the host service, which hands its entry in through setRunner at start-up. Until it does, a task
// notes in the technical log that it is not available and ends at once.
#include <functional>

class THostSession;
class THostSessionMode;
namespace network {
class TIOHandlerQt;
}

class TFtpTaskEntry {
 public:
  // Runs a whole task over `stream`; `keyHandle` 0 means no encryption. `session` and `mode` are the viewer's
  // (both null in the work process); the task ends when the mode is closed.
  using TRunner = std::function<void(network::TIOHandlerQt& stream, unsigned keyHandle, bool zstd,
                                     THostSession* session, THostSessionMode* mode)>;

  // The work process passes no session and no mode.
  TFtpTaskEntry(THostSession* session, THostSessionMode* mode);

  // Returns when the task has ended.
  void handler(network::TIOHandlerQt& stream, unsigned keyHandle);
  // Set once at start-up; an empty function restores the stand-in.
  static void setRunner(TRunner runner);

  // zstd for the task's framed records; the local leg of the work process uses zlib.
  bool fZstd = true;
  THostSession* const fSession;
  THostSessionMode* const fMode;
};
