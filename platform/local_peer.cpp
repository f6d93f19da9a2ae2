#include "platform/local_peer.h"

#include <QFile>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

quint32 effectiveUid() { return quint32(::geteuid()); }

bool localPeerUid(qintptr fd, quint32& uid) {
  if (fd < 0) return false;
  ucred credentials{};
  socklen_t length = sizeof credentials;
  if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  if (length != sizeof credentials) return false;
  uid = quint32(credentials.uid);
  return true;
}

LocalSocketFile localSocketFile(const QString& path, quint32& ownerUid) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return LocalSocketFile::Missing;
  if (!S_ISSOCK(info.st_mode)) return LocalSocketFile::NotASocket;
  ownerUid = quint32(info.st_uid);
  return LocalSocketFile::Socket;
}

void closeLocalSocket(qintptr fd) {
  if (fd >= 0) ::close(int(fd));
}

}  // namespace platform
