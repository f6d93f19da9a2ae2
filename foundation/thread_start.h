#pragma once
// Starting a thread can fail (no memory for its stack, the process's or the user's thread limit): std::thread
// then throws std::system_error, and QThread::start only warns and leaves the thread not running. The threads a
// peer or a link makes the process start go through here, so each caller sees the failure the same way and ends
// that connection or link instead of the process, and tests can make a start fail as the system would.
#include <functional>
#include <thread>

// Declared only: this header is also read where Qt's keywords would clash with other libraries (asio's emit).
class QThread;

namespace threadstart {

// What the threads started here are for; a test makes the starts of one kind fail.
enum class TKind {
  Socket,     // an outgoing socket's I/O thread
  Link,       // the Internet-ID control link
  Relay,      // a relayed connection's link
  Logon,      // a logon's transport and handler
  Check,      // a password-checking thread
  Channel,    // a connection's channel workers (screen, transport reader and writer)
  Server,     // the link to a custom server that vouches for viewers
  Reaper,     // a thread that waits for another to end and frees it
};

// A std::thread running `body`; throws std::system_error, as std::thread does, when none can be started.
std::thread start(TKind kind, std::function<void()> body);
// Starts `thread` at its creator's priority; false when it could not be started (it is then neither running nor
// finished).
bool start(TKind kind, QThread& thread);

// Test seam: the next `count` starts of `kind` fail as the system's would (EAGAIN).
void failNextStarts(TKind kind, int count);

}  // namespace threadstart
