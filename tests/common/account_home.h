#pragma once
// The home of another account below this test's sysroot. A user's single-instance locks and records live in a fixed
// folder below the home its account entry names, taken below the sysroot in tests; "nobody"'s entry names a home
// that does not exist, so a test that runs a role as that account makes it first (as the system makes a home with
// the account). Header-only, so helper programs without the test library can use it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sysroot.h"

namespace testsupport {

// Makes `uid`'s home below the sysroot (its own, 0700) and lets every account pass through the folders above it.
// Only root can give it away; false when it could not be made.
inline bool settleHomeOf(uid_t uid) {
  // Only ever below a test's sysroot; root keeps its records in its run folder, not in a home.
  if (platform::sysroot().isEmpty() || uid == 0) return false;
  const passwd* entry = ::getpwuid(uid);
  if (entry == nullptr || entry->pw_dir == nullptr || entry->pw_dir[0] != '/') return false;
  const QString root = platform::sysroot();
  const QString home = platform::sysrootPath(QFile::decodeName(entry->pw_dir));
  if (!QDir().mkpath(home)) return false;
  for (QString folder = QFileInfo(home).path(); folder.startsWith(root) && folder.size() > root.size();
       folder = QFileInfo(folder).path()) {
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) == 0) ::chmod(QFile::encodeName(folder).constData(), (st.st_mode & 07777) | 0111);
  }
  struct stat st {};
  if (!root.isEmpty() && ::stat(QFile::encodeName(root).constData(), &st) == 0)
    ::chmod(QFile::encodeName(root).constData(), (st.st_mode & 07777) | 0111);
  const QByteArray path = QFile::encodeName(home);
  if (::geteuid() == 0 && ::chown(path.constData(), entry->pw_uid, entry->pw_gid) != 0) return false;
  return ::chmod(path.constData(), 0700) == 0;
}

}  // namespace testsupport
