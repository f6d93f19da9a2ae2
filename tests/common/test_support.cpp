#include "tests/common/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

}  // namespace testsupport
