#include "filetransfer/ftp_upload_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QStandardPaths>
#include <cerrno>

#include "foundation/common_utils.h"
#include "foundation/global_const.h"
#include "host/global_host.h"
#include "platform/system_info.h"

namespace ftpupload {

namespace {

// The records are the account's alone: nobody else may read which files it was writing, nor plant one.
constexpr unsigned kRecordFolderMode = 0700;
// The machine-wide options folder's mode, as the daemon makes it.
constexpr unsigned kMachineFolderMode = 0755;
constexpr mode_t kRecordFileMode = 0600;
constexpr char kRecordWord[] = "upload-mode";
constexpr char kRecordVersion[] = "1";

QMutex gFolderMutex;
QString gFolderForTests;

QString nameOf(const struct stat& st) {
  return QStringLiteral("%1-%2").arg(qulonglong(st.st_dev), 0, 16).arg(qulonglong(st.st_ino), 0, 16);
}

// The folder open, when it is this account's own and no other may write in it; -1 otherwise.
int openFolder(bool make) {
  const QString folder = recordFolder();
  if (folder.isEmpty()) return -1;
  const QByteArray path = QFile::encodeName(folder);
  int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT && make) {
    // A folder above it that is missing gets the mode its role would give it: the machine-wide one stays reachable
    // for the work processes, an account's own stays its own.
    const QString parent = QFileInfo(folder).path();
    const unsigned parentMode = ::geteuid() == 0 ? kMachineFolderMode : kRecordFolderMode;
    if ((QFileInfo(parent).isDir() || TCommonUtils::makeFolderPath(parent, parentMode)) &&
        (::mkdir(path.constData(), kRecordFolderMode) == 0 || errno == EEXIST))
      fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The line a record holds for the file `st` and the mode its upload ends with.
QByteArray lineOf(const struct stat& st, mode_t finalMode) {
  QByteArray line = QByteArray(kRecordWord) + ' ' + kRecordVersion;
  for (const qulonglong n : {qulonglong(st.st_dev), qulonglong(st.st_ino), qulonglong(st.st_uid),
                             qulonglong(st.st_ctim.tv_sec), qulonglong(st.st_ctim.tv_nsec)})
    line += ' ' + QByteArray::number(n);
  line += ' ' + QByteArray::number(unsigned(finalMode & 0777), 8);
  return line.leftJustified(kRecordBytes - 1, ' ') + '\n';
}

// Removes the oldest records past kMaxRecords, never `keep`.
void prune(const QString& keep) {
  const QFileInfoList entries =
      QDir(recordFolder()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Time);  // newest first
  for (qsizetype i = kMaxRecords; i < entries.size(); ++i) {
    if (entries.at(i).fileName() != keep) QFile::remove(entries.at(i).filePath());
  }
}

}  // namespace

QString recordFolder() {
  QMutexLocker locker(&gFolderMutex);
  if (!gFolderForTests.isEmpty()) return gFolderForTests;
  // The role's own folder (its options and logs); a process that has none takes the one its account's roles use.
  QString data = TGlobalHost::fConfigPath;
  if (data.isEmpty())
    data = ::geteuid() == 0 ? platform::machineOptionsDir(GlobalConst::AppNameHost)
                            : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
  return data.isEmpty() ? QString() : QDir::cleanPath(data + QStringLiteral("/uploads"));
}

void setRecordFolderForTests(const QString& folder) {
  QMutexLocker locker(&gFolderMutex);
  gFolderForTests = folder;
}

std::optional<mode_t> recordedMode(int fd) {
  struct stat st {};
  // A file others may read again is no longer in its arrival state: whoever opened it up decided its mode.
  if (::fstat(fd, &st) != 0 || (st.st_mode & 077) != 0) return std::nullopt;
  const int folder = openFolder(false);
  if (folder < 0) return std::nullopt;
  const int record = ::openat(folder, QFile::encodeName(nameOf(st)).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  ::close(folder);
  if (record < 0) return std::nullopt;
  struct stat own {};
  char bytes[kRecordBytes + 1];
  ssize_t n = -1;
  if (::fstat(record, &own) == 0 && S_ISREG(own.st_mode) && own.st_uid == ::geteuid())
    n = ::pread(record, bytes, sizeof bytes, 0);
  ::close(record);
  if (n != kRecordBytes || bytes[n - 1] != '\n') return std::nullopt;
  const QList<QByteArray> fields = QByteArray(bytes, n).simplified().split(' ');
  if (fields.size() != 8 || fields[0] != kRecordWord || fields[1] != kRecordVersion) return std::nullopt;
  bool ok = true;
  qulonglong numbers[5];
  for (int i = 0; i < 5 && ok; ++i) numbers[i] = fields[2 + i].toULongLong(&ok);
  const unsigned mode = ok ? fields[7].toUInt(&ok, 8) : 0;
  // The same file, the same owner and not changed since the upload last wrote it: a chmod, a chown or a new file
  // under the old inode number all move the change time.
  if (!ok || mode > 0777 || numbers[0] != qulonglong(st.st_dev) || numbers[1] != qulonglong(st.st_ino) ||
      numbers[2] != qulonglong(st.st_uid) || numbers[3] != qulonglong(st.st_ctim.tv_sec) ||
      numbers[4] != qulonglong(st.st_ctim.tv_nsec))
    return std::nullopt;
  return mode_t(mode);
}

bool record(int fd, mode_t finalMode) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  const int folder = openFolder(true);
  if (folder < 0) return false;
  const QString name = nameOf(st);
  const int record = ::openat(folder, QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kRecordFileMode);
  ::close(folder);
  if (record < 0) return false;
  struct stat own {};
  const QByteArray line = lineOf(st, finalMode);
  const bool written = ::fstat(record, &own) == 0 && S_ISREG(own.st_mode) && own.st_uid == ::geteuid() &&
                       ::pwrite(record, line.constData(), size_t(line.size()), 0) == line.size() &&
                       (own.st_size <= line.size() || ::ftruncate(record, line.size()) == 0);
  ::close(record);
  if (written && own.st_size == 0) prune(name);
  return written;
}

void forget(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  const int folder = openFolder(false);
  if (folder < 0) return;
  ::unlinkat(folder, QFile::encodeName(nameOf(st)).constData(), 0);
  ::close(folder);
}

}  // namespace ftpupload
