#include "foundation/opt_base.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "foundation/common_utils.h"
#include "foundation/compression.h"

namespace {

// Options and their backups hold password hashes and encrypted secrets: readable by the owner only.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr unsigned int kOwnerOnlyFolderMode = 0700;

enum class AtomicResult { Written, Failed, CannotOpen };

void setError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Writes `data` through a temporary file renamed over `path` on commit; the target is never left half written.
AtomicResult writeAtomically(const QString& path, const QByteArray& data, QString* error = nullptr) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    setError(error, file.errorString());
    return AtomicResult::CannotOpen;
  }
  // The temporary file takes the target's mode (or the umask's); narrow it before any byte goes in.
  if (!file.setPermissions(kOwnerOnly)) {
    setError(error, file.errorString());
    file.cancelWriting();
    return AtomicResult::Failed;
  }
  if (file.write(data) != data.size()) {
    setError(error, file.errorString());
    file.cancelWriting();
    return AtomicResult::Failed;
  }
  if (file.commit()) return AtomicResult::Written;
  setError(error, file.errorString());
  return AtomicResult::Failed;
}

// Used only when no temporary file can be made beside the target (e.g. a folder we may not write to).
bool writeInPlace(const QString& path, const QByteArray& data, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    setError(error, file.errorString());
    return false;
  }
  file.setPermissions(kOwnerOnly);
  const qint64 written = file.write(data);
  file.close();
  if (written == data.size() && file.error() == QFileDevice::NoError) return true;
  setError(error, file.errorString());
  return false;
}

bool effectiveAccess(const QString& path, int mode) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

}  // namespace

QString TSafeFile::backupFileName(const QString& path) { return path + QStringLiteral(".bak"); }

bool TSafeFile::write(const QString& path, const QByteArray& data, bool backup, QString* error) {
  if (path.isEmpty()) {
    setError(error, QStringLiteral("no file name"));
    return false;
  }
  const QString folder = QFileInfo(path).absolutePath();
  // A folder made here holds owner-only files; a role that shares its folder makes it first, with its mode.
  if (!QDir(folder).exists() && !TCommonUtils::makeFolderPath(folder, kOwnerOnlyFolderMode)) {
    setError(error, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }

  if (backup && QFileInfo::exists(path)) {
    // Replaced atomically rather than removed and copied, so a copy that fails keeps the older backup.
    QFile current(path);
    if (current.open(QIODevice::ReadOnly)) {
      const QByteArray previous = current.readAll();
      if (current.error() == QFileDevice::NoError) writeAtomically(backupFileName(path), previous);
    }
  }

  switch (writeAtomically(path, data, error)) {
    case AtomicResult::Written:
      return true;
    case AtomicResult::Failed:
      return false;
    case AtomicResult::CannotOpen:
      break;
  }
  return writeInPlace(path, data, error);
}

bool TSafeFile::canWrite(const QString& path) {
  if (path.isEmpty()) return false;
  QString folder = QFileInfo(path).absolutePath();
  if (QFileInfo::exists(folder)) {
    return effectiveAccess(folder, W_OK | X_OK) || (QFileInfo::exists(path) && effectiveAccess(path, W_OK));
  }
  // The folders still to be made are made in the nearest one that exists.
  while (!QFileInfo::exists(folder)) {
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent == folder) return false;
    folder = parent;
  }
  return effectiveAccess(folder, W_OK | X_OK);
}

TOptFileLock::TOptFileLock(const QString& fileName) {
  if (fileName.isEmpty()) return;
  const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
  fFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fFd < 0) return;
  int result = 0;
  do {
    result = ::flock(fFd, LOCK_EX);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    ::close(fFd);
    fFd = -1;
  }
}

TOptFileLock::~TOptFileLock() {
  if (fFd < 0) return;
  ::flock(fFd, LOCK_UN);
  ::close(fFd);
}

QByteArray TSafeFile::readAll(const QString& path) {
  if (path.isEmpty()) return QByteArray();
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

QString TOptBase::fDefaultFileName;

TOptBase::TOptBase(const QString& fileName) : fFileName(fileName.isEmpty() ? fDefaultFileName : fileName) {
  fReadLimits = TXmlReadLimits::forBytes(kMaxStoredOptionsBytes);
}

TOptBase::~TOptBase() = default;

bool TOptBase::isValidStoredData(const QByteArray& data) {
  if (data.isEmpty()) return false;
  QByteArray plain;
  if (fCompress) {
    if (!TMyZLibCompressor::gzipDecompress(data, plain, fReadLimits.maxBytes)) return false;
  } else {
    plain = data;
  }
  // The streaming check is the parser the tree would use, without the tree; a file it refuses (a DTD among
  // others) would only read as defaults, so the backup is tried instead.
  return checkXmlShape(plain, fReadLimits) == TXmlShape::Fits;
}

bool TOptBase::load() {
  QMutexLocker locker(&fMutex);
  const QByteArray main = TSafeFile::readAll(fFileName);
  if (isValidStoredData(main)) return unSerialize(main);
  const QByteArray backup = TSafeFile::readAll(TSafeFile::backupFileName(fFileName));
  if (isValidStoredData(backup)) {
    qWarning("%s", qPrintable(QStringLiteral("TOptBase: options file is missing or corrupt, restored from backup: \"") +
                              fFileName + QStringLiteral("\"")));
    return unSerialize(backup);
  }
  // Neither parses: the record reads from an empty element and keeps what it held.
  return unSerialize(main);
}

bool TOptBase::save(bool force) {
  QMutexLocker locker(&fMutex);
  if (!force && fSaveDeferred) {
    fSavePending = true;
    return true;
  }
  fSavePending = false;
  fSaveError.clear();
  if (fFileName.isEmpty()) {
    fSaveError = QStringLiteral("no file name");
    return false;
  }
  QByteArray bytes;
  if (!serialize(bytes)) {
    fSaveError = QStringLiteral("the options could not be put into a document");
    return false;
  }
  // A damaged main file (e.g. cut short by a crash) must never take the place of a good backup.
  const bool keepBackup = isValidStoredData(TSafeFile::readAll(fFileName));
  return TSafeFile::write(fFileName, bytes, keepBackup, &fSaveError);
}
