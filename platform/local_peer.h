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

// Closes a connection descriptor that nobody adopted (a refused peer, a socket that could not be wrapped).
void closeLocalSocket(qintptr fd);

}  // namespace platform
