#pragma once
// A limit on the size of files a process may write (ulimit -f, a service manager's setting): a write past it
// raises SIGXFSZ, whose default action ends the process. Every role writes its options and logs, so none may die
// of that.
namespace platform {

// Catches SIGXFSZ and does nothing with it, so a write, a reservation or a size change past the limit fails with
// EFBIG and its caller answers that like any other write error. Caught rather than ignored: a program started from
// here gets the default again (exec resets a caught signal, not an ignored one).
void failWritesPastFileSizeLimit();

}  // namespace platform
