#pragma once
// Shared fixtures of the test suites: every test process runs under its own temporary sysroot.
#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

class QProcess;

namespace testsupport {

class TXvfbServer;

// The temporary sysroot of this test process (set as KELVANE_SYSROOT before any test runs).
QString sysroot();

// Writes a file below the sysroot, creating its folders; `path` is absolute as the host would see it.
bool writeSysrootFile(const QString& path, const QByteArray& content);

// Calls `check` for every way of cutting `input` in two (offset 0..size), so a parser fed in pieces is
// compared with the whole; the callback gets the two pieces.
void forEachSplit(const QByteArray& input, const std::function<void(const QByteArray&, const QByteArray&)>& check);

// Calls `check` with every proper prefix of `input` (length 0..size-1).
void forEachTruncation(const QByteArray& input, const std::function<void(const QByteArray&)>& check);

// Removes every shared-memory object and named semaphore whose name carries the sysroot `root` (this test's
// when empty): roles ended by a signal's default action cannot remove their own. Returns how many went.
int removeSharedMemoryOf(const QString& root = QString());

// The processes whose parent is `parent` and whose command line holds the argument `option` (e.g. "-work").
QList<qint64> childProcessesWith(qint64 parent, const QByteArray& option);

// Checks `condition` every `pollMs` until it holds (true) or `waitMs` have passed (false): for effects another process
// or thread brings about after the reply a test waits for. The default is a bound for a loaded machine, never a
// measure.
bool eventually(const std::function<bool()>& condition, int waitMs = 60000, int pollMs = 20);
// The same for a condition that queued calls on this thread bring about: this thread's events are handled while it
// waits.
bool eventuallyPumping(const std::function<bool()>& condition, int waitMs = 60000);

// The environment of a host program under test: the sysroot `root` (this test's when empty), a home and runtime
// folder below it (the runtime folder is made, private to its owner; the agent's user folder is below the home)
// and the offscreen platform.
QProcessEnvironment hostEnvironment(const QString& root = QString());
// The same on the X display `display` (":N"): the X platform there, and no scale factor from the desktop the
// tests were started on.
QProcessEnvironment hostEnvironmentOn(const QString& display);

// For a fixture's set-up, which returns when the test was skipped or failed: starts `server` with `screen` (as
// Xvfb takes it), skips the test where Xvfb is not installed and fails it when the server does not come up.
void startXvfbForTest(TXvfbServer& server, const QString& screen);

// The titles of the windows on the X display `display` (":N"), as the window system shows them (xwininfo).
QStringList windowTitles(const QString& display);
// The id of the window titled `title` on `display`; 0 when there is none.
qulonglong windowId(const QString& display, const QString& title);

// Ends a process a test started: asks it to end, and kills it when it is still there after `graceMs`.
void stopProcess(QProcess& process, int graceMs = 5000);

// Another local account for the tests that check what a second user can do: "nobody".
inline constexpr quint32 kStrangerUid = 65534;

// Starts `program` as `uid` (and that gid, no groups) through setpriv, with this test's environment and so its
// sysroot. Only root can do this.
void startAsUser(QProcess& process, quint32 uid, const QString& program, const QStringList& arguments);
// The same for tests/common/stranger.cpp as kStrangerUid.
void startAsStranger(QProcess& process, const QStringList& arguments);
// Reads the next line the process prints (without its line end), waiting up to `waitMs`; empty when none came.
QString readLineOf(QProcess& process, int waitMs = 60000);

// Lets every account reach the folder `path` below the sysroot (made when missing) with `mode`, and pass through
// the sysroot itself, as the system's own shared folders are reachable.
bool openSysrootFolderToAll(const QString& path, uint mode = 01777);

}  // namespace testsupport

// Readable failure messages for texts: the test framework would print a QString as its first 32 code units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
