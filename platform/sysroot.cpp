#include "platform/sysroot.h"

#include <QCryptographicHash>

namespace platform {

QString sysroot() {
  QString root = qEnvironmentVariable("KELVANE_SYSROOT");
  while (root.size() > 1 && root.endsWith('/')) root.chop(1);
  return root == "/" ? QString() : root;
}

QString sysrootPath(const QString& absolutePath) {
  const QString root = sysroot();
  if (root.isEmpty()) return absolutePath;
  return absolutePath.startsWith('/') ? root + absolutePath : root + '/' + absolutePath;
}

QString sysrootName(const QString& name) {
  const QString root = sysroot();
  if (root.isEmpty()) return name;
  return name + sysrootNameSuffix(root);
}

QString sysrootNameSuffix(const QString& root) {
  // 8 hex digits keep the name short (macOS caps semaphore names at 31 bytes) and collisions unlikely.
  const QByteArray digest = QCryptographicHash::hash(root.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
  return '_' + QString::fromLatin1(digest);
}

}  // namespace platform
