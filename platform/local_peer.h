#pragma once
// Who is at the other end of a local socket, and who owns a socket file. Local listeners serve only root and
// their own user, and clients make sure a socket file was made by the process they mean to talk to.
#include <QString>
#include <QtGlobal>

namespace platform {

// The effective uid of this process: the owner of every socket file it creates.
quint32 effectiveUid();

// The uid of the process at the other end of the connected local socket `fd` (its credentials when it
// connected or listened); false when the system cannot tell.
bool localPeerUid(qintptr fd, quint32& uid);

enum class LocalSocketFile { Missing, NotASocket, Socket };

// Looks at `path` itself without following a link; `ownerUid` is set for a socket file.
LocalSocketFile localSocketFile(const QString& path, quint32& ownerUid);

// Removes the socket file at `path` when this process's user owns it (ours on the way out, or one an ended
// process of ours left); anything else there is left alone. Safe from any thread.
void removeOwnSocketFile(const QString& path);

// True when `folder` is a real folder (no link) owned by `uid` that no one else may write to.
bool folderOnlyOf(const QString& folder, quint32 uid);

// Removes what is at `path`, whatever it is: a socket, a file, a link (never what it names) or a folder with all
// it holds at any depth, without following a link anywhere below. It is first moved aside to a fresh name in the
// same folder, so the name is free at once however long the removal takes. False when something is left (an
// entry that could not be removed, or a new one at the name); nothing at all there counts as removed.
bool removeWhateverIsAt(const QString& path);

// Listens on a local socket that appears at `path` only once it is ready: bound under a passing name in the same
// folder, made owner-only, listening, then moved to `path`. Without `replace` that fails while something is there
// already; with it the socket is exchanged with what is there in one step, so the name is never free for someone else to
// take in between, and what came out is removed afterwards on a thread of its own, a bounded number of entries (a
// folder someone keeps filling must not hold up the caller, which serves on the socket). Returns the
// descriptor (close-on-exec), or -1 with `error` saying why. The socket's own address stays the passing name.
int listenLocalSocketAt(const QString& path, int backlog, QString& error, bool replace = false);

// Connects a new local stream socket to the listener at `path` without waiting: the descriptor (close-on-exec,
// non-blocking, connected), or -1 with `error` set to the errno (ENOENT or ECONNREFUSED while nobody listens there,
// EAGAIN while its queue is full). A path longer than a socket address holds is reached through its folder, as a
// listener's is bound (listenLocalSocketAt), so a socket in a deep folder is still found.
int connectLocalSocket(const QString& path, int& error);

// Which file `path` names (device and inode, the name itself, no link followed); false when there is none.
bool fileIdentity(const QString& path, quint64& device, quint64& inode);

// Closes a connection descriptor that nobody adopted (a refused peer, a socket that could not be wrapped).
void closeLocalSocket(qintptr fd);

}  // namespace platform
