#include "tests/common/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <semaphore.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/sysroot.h"

namespace testsupport {

QString sysroot() { return qEnvironmentVariable("KELVANE_SYSROOT"); }

bool writeSysrootFile(const QString& path, const QByteArray& content) {
  const QString full = platform::sysrootPath(path);
  QDir().mkpath(QFileInfo(full).absolutePath());
  QFile f(full);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(content) == content.size();
}

void forEachSplit(const QByteArray& input, const std::function<void(const QByteArray&, const QByteArray&)>& check) {
  for (qsizetype i = 0; i <= input.size(); ++i) check(input.left(i), input.mid(i));
}

void forEachTruncation(const QByteArray& input, const std::function<void(const QByteArray&)>& check) {
  for (qsizetype i = 0; i < input.size(); ++i) check(input.left(i));
}

int removeSharedMemoryOf(const QString& root) {
  const QString base = root.isEmpty() ? platform::sysroot() : root;
  if (base.isEmpty()) return 0;
  const QString suffix = platform::sysrootNameSuffix(base);
  int removed = 0;
  // Linux keeps both kinds in its shared-memory folder; a semaphore's file is "sem." and its name.
  for (const QString& entry : QDir(QStringLiteral("/dev/shm")).entryList(QDir::Files | QDir::System)) {
    if (!entry.endsWith(suffix)) continue;
    if (entry.startsWith(QStringLiteral("sem."))) {
      removed += ::sem_unlink(QFile::encodeName("/" + entry.mid(4)).constData()) == 0 ? 1 : 0;
    } else {
      removed += ::shm_unlink(QFile::encodeName("/" + entry).constData()) == 0 ? 1 : 0;
    }
  }
  return removed;
}

}  // namespace testsupport
