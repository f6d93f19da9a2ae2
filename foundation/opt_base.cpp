#include "foundation/opt_base.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "foundation/common_utils.h"
#include "foundation/compression.h"
#include "platform/stored_files.h"

namespace {

// Options and their backups hold password hashes and encrypted secrets: readable by the owner only.
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr unsigned int kOwnerOnlyFolderMode = 0700;
// Random names tried for a save's temporary file; a clash needs another writer drawing the same 64 bits.
constexpr int kTemporaryNameAttempts = 8;
// Links followed to the file a symbolic link names, as many as the system itself follows before ELOOP.
constexpr int kMaxLinkDepth = 40;

bool setError(QString* error, const QString& text) {
  if (error) *error = text;
  return false;
}

bool setErrno(QString* error, int code) { return setError(error, QString::fromLocal8Bit(std::strerror(code))); }

QByteArray temporaryName(const QByteArray& target) {
  return target + ".new-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

// Writes all of `data` from the start of `fd`, through short writes and signals; errno tells why it failed.
bool writeAllFromStart(int fd, const QByteArray& data) {
  qint64 done = 0;
  while (done < data.size()) {
    const ssize_t n = ::pwrite(fd, data.constData() + done, size_t(data.size() - done), off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += n;
  }
  return true;
}

bool readAllFromStart(int fd, QByteArray& data) {
  data.clear();
  char buffer[16384];
  for (off_t offset = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (offset + n > kMaxStoredOptionsBytes) {
      errno = EFBIG;
      return false;
    }
    data.append(buffer, n);
    offset += n;
  }
}

// The new names in a folder outlast a power cut sooner; the files are in place whatever this says.
void syncFolder(const QByteArray& folder) {
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// An exclusive lock on the open file, waited for; it goes with the last descriptor, also when the process is killed.
void lockWhole(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

bool stillNamed(int fd, const QByteArray& name) {
  struct stat byName {};
  struct stat open {};
  return ::lstat(name.constData(), &byName) == 0 && ::fstat(fd, &open) == 0 && byName.st_dev == open.st_dev &&
         byName.st_ino == open.st_ino;
}

// A temporary name as temporaryName() makes them for `target`: the target's name, ".new-" and 1 to 16 hex digits.
bool isTemporaryNameOf(const QString& entry, const QString& target) {
  const QString prefix = target + QStringLiteral(".new-");
  if (!entry.startsWith(prefix)) return false;
  const QStringView digits = QStringView(entry).mid(prefix.size());
  if (digits.isEmpty() || digits.size() > 16) return false;
  return std::all_of(digits.begin(), digits.end(), [](QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
  });
}

// Removes the temporary file `path` when no save holds its lock any more (its writer was killed before its
// rename); a file of another owner that this process cannot open stays.
void removeIfAbandoned(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(fd, path))
    ::unlink(path.constData());
  ::close(fd);
}

// The new content of one file, written and synced with no name (or a temporary one) beside it, until it is put in
// place by a rename: the one step that replaces the old file, taken only when everything before it worked.
class TStagedFile {
 public:
  enum class Result { Staged, Failed, NoTemporaryFile };

  TStagedFile() = default;
  TStagedFile(const TStagedFile&) = delete;
  TStagedFile& operator=(const TStagedFile&) = delete;
  ~TStagedFile() { discard(); }

  Result stage(const QString& path, const QByteArray& data, QString* error) {
    fTarget = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    fFd = platform::createUnnamedFile(folder, kOwnerOnlyMode);
    // Held until the file is renamed or gone: a temporary name whose lock is free belongs to a save that was
    // killed, and the next save removes it (TSafeFile::removeLeftovers).
    if (fFd >= 0) lockWhole(fFd);
    if (fFd < 0 && errno == EOPNOTSUPP) createNamed();
    if (fFd < 0) {
      const int code = errno;
      setErrno(error, code);
      // A folder that refuses new files may still hold a file this process may rewrite where it lies.
      return code == EACCES || code == EPERM ? Result::NoTemporaryFile : Result::Failed;
    }
    // The mask may have narrowed the mode; the content is the owner's alone either way. A full disk shows here, at
    // the write or at the sync, never after the old file is gone.
    if (::fchmod(fFd, kOwnerOnlyMode) != 0 || !writeAllFromStart(fFd, data) || ::fsync(fFd) != 0) {
      const int code = errno;
      discard();
      setErrno(error, code);
      return Result::Failed;
    }
    return Result::Staged;
  }

  // A name beside the target: a directory entry, which a full disk may refuse too.
  bool name(QString* error) {
    for (int attempt = 0; fTemporary.isEmpty(); ++attempt) {
      const QByteArray candidate = temporaryName(fTarget);
      if (platform::nameUnnamedFile(fFd, candidate)) {
        fTemporary = candidate;
      } else if (errno != EEXIST || attempt + 1 == kTemporaryNameAttempts) {
        return setErrno(error, errno);
      }
    }
    return true;
  }

  bool putInPlace(QString* error) {
    if (::rename(fTemporary.constData(), fTarget.constData()) != 0) return setErrno(error, errno);
    fTemporary.clear();
    discard();
    return true;
  }

 private:
  void createNamed() {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      const QByteArray candidate = temporaryName(fTarget);
      fFd = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnlyMode);
      if (fFd >= 0) {
        lockWhole(fFd);
        // Between its creation and the lock a removal of leftovers may have taken it for one: another name then.
        if (stillNamed(fFd, candidate)) {
          fTemporary = candidate;
          return;
        }
        ::close(fFd);
        fFd = -1;
        errno = EEXIST;
      }
      if (errno != EEXIST) return;
    }
  }

  void discard() {
    if (!fTemporary.isEmpty()) ::unlink(fTemporary.constData());
    fTemporary.clear();
    if (fFd >= 0) ::close(fFd);
    fFd = -1;
  }

  QByteArray fTarget;
  QByteArray fTemporary;
  int fFd = -1;
};

// One file rewritten where it lies, for a folder that takes no new file: room for the new content is reserved
// before any byte changes, and a write that fails after all puts the old bytes back.
class TFileInPlace {
 public:
  TFileInPlace() = default;
  TFileInPlace(const TFileInPlace&) = delete;
  TFileInPlace& operator=(const TFileInPlace&) = delete;
  ~TFileInPlace() {
    if (fFd >= 0) ::close(fFd);
  }

  bool open(const QString& path, qint64 newSize, QString* error) {
    fFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fFd < 0 || !readAllFromStart(fFd, fOld)) return setErrno(error, errno);
    const int reserved = platform::reserveFileSpace(fFd, std::max(newSize, qint64(fOld.size())));
    if (reserved != 0 && reserved != EOPNOTSUPP) return setErrno(error, reserved);
    return true;
  }

  bool replace(const QByteArray& data, QString* error) {
    ::fchmod(fFd, kOwnerOnlyMode);
    if (writeAllFromStart(fFd, data) && ::ftruncate(fFd, off_t(data.size())) == 0 && ::fsync(fFd) == 0) return true;
    const int code = errno;
    restore();
    return setErrno(error, code);
  }

  void restore() {
    if (writeAllFromStart(fFd, fOld) && ::ftruncate(fFd, off_t(fOld.size())) == 0) ::fsync(fFd);
  }

 private:
  int fFd = -1;
  QByteArray fOld;
};

// The save for a folder that takes no new file. The file's current bytes get a whole copy in its backup before the
// file itself is rewritten, so a rewrite that is cut off (a crash, a power cut) leaves the backup to load from.
bool writeInPlace(const QString& path, const QByteArray& data, const QByteArray* current, QString* error) {
  const QString backupPath = TSafeFile::backupFileName(path);
  TFileInPlace copy;
  if (current && !copy.open(backupPath, current->size(), error)) {
    // Without the copy an interrupted rewrite would lose the options: nothing is written.
    if (error) *error = backupPath + QStringLiteral(": ") + *error;
    return false;
  }
  TFileInPlace file;
  if (!file.open(path, data.size(), error)) return false;
  if (current && !copy.replace(*current, error)) return false;
  if (file.replace(data, error)) return true;
  if (current) copy.restore();
  return false;
}

// An options file kept behind a symbolic link is replaced where the link points (also when nothing is there yet),
// and the link stays.
QString linkedFile(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

bool effectiveAccess(const QString& path, int mode) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

}  // namespace

QString TSafeFile::backupFileName(const QString& path) { return path + QStringLiteral(".bak"); }

void TSafeFile::removeLeftovers(const QString& path) {
  if (path.isEmpty()) return;
  // The names a save gives its temporaries: beside the file it replaces (where a link points) and beside the backup.
  for (const QString& target : {linkedFile(path), backupFileName(path)}) {
    const QFileInfo info(target);
    const QDir folder(info.absolutePath());
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries) {
      if (isTemporaryNameOf(entry, info.fileName())) removeIfAbandoned(QFile::encodeName(folder.filePath(entry)));
    }
  }
}

TSafeFile::TRead TSafeFile::read(const QString& path, QByteArray& data, QString* error, int* errorCode) {
  data.clear();
  if (path.isEmpty()) return TRead::Missing;
  // Non-blocking: a pipe in the file's place must not hold the reader up waiting for a writer.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int code = errno;
    if (code == ENOENT || code == ENOTDIR) return TRead::Missing;
    setErrno(error, code);
    if (errorCode) *errorCode = code;
    return TRead::Unreadable;
  }
  struct stat st {};
  bool whole = ::fstat(fd, &st) == 0;
  if (whole && !S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    whole = false;
  }
  whole = whole && readAllFromStart(fd, data);
  const int code = errno;
  ::close(fd);
  if (whole) return TRead::Read;
  data.clear();
  setErrno(error, code);
  if (errorCode) *errorCode = code;
  return TRead::Unreadable;
}

bool TSafeFile::write(const QString& path, const QByteArray& data, bool backup, QString* error) {
  if (path.isEmpty()) return setError(error, QStringLiteral("no file name"));
  const QString folder = QFileInfo(path).absolutePath();
  // A folder made here holds owner-only files; a role that shares its folder makes it first, with its mode.
  if (!QDir(folder).exists() && !TCommonUtils::makeFolderPath(folder, kOwnerOnlyFolderMode))
    return setErrno(error, errno);
  removeLeftovers(path);

  // Both new files are written whole and synced before either replaces anything: a save that fails on the way
  // (a full disk among others) leaves the file and its backup exactly as they were.
  QByteArray current;
  const bool keepCopy = backup && QFileInfo::exists(path);
  if (keepCopy) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return setError(error, file.errorString());
    current = file.readAll();
    if (file.error() != QFileDevice::NoError) return setError(error, file.errorString());
  }
  using Result = TStagedFile::Result;
  TStagedFile copy;
  TStagedFile file;
  const Result copied = keepCopy ? copy.stage(backupFileName(path), current, error) : Result::Staged;
  if (copied == Result::Failed) return false;
  const QString target = linkedFile(path);
  const Result staged = copied == Result::Staged ? file.stage(target, data, error) : Result::NoTemporaryFile;
  if (staged == Result::Failed) return false;
  if (staged == Result::NoTemporaryFile) return writeInPlace(path, data, keepCopy ? &current : nullptr, error);
  if (keepCopy && !copy.name(error)) return false;
  if (!file.name(error)) return false;
  // The backup goes first: should the second rename fail, both names hold the file's current bytes.
  if (keepCopy && !copy.putInPlace(error)) return false;
  if (!file.putInPlace(error)) return false;
  syncFolder(QFile::encodeName(folder));
  if (target != path) syncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
  return true;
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
  // A lock file of the options' owner in their folder, which only it can open: the folder itself can be opened
  // and locked by any account that may read it, and a writer waiting on that would wait for ever. Never removed,
  // so two writers never lock two files of one name.
  const QByteArray path = QFile::encodeName(QFileInfo(fileName).absolutePath() + QStringLiteral("/") + QLatin1String(kOptionsLockName));
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0) {
    ::close(fd);
    return;
  }
  fFd = fd;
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
  QByteArray data;
  return read(path, data) == TRead::Read ? data : QByteArray();
}

QString TOptBase::fDefaultFileName;

TOptBase::TOptBase(const QString& fileName) : fFileName(fileName.isEmpty() ? fDefaultFileName : fileName) {
  fReadLimits = TXmlReadLimits::forBytes(kMaxStoredOptionsBytes);
}

TOptBase::~TOptBase() = default;

int TOptBase::sectionsHeld(const QByteArray& data) {
  if (data.isEmpty()) return 0;
  QByteArray plain;
  if (fCompress) {
    if (!TMyZLibCompressor::gzipDecompress(data, plain, fReadLimits.maxBytes)) return -1;
  } else {
    plain = data;
  }
  // The streaming check is the parser the tree would use, without the tree; a file it refuses (a DTD among
  // others) would only read as defaults, so the backup is tried instead.
  if (checkXmlShape(plain, fReadLimits) != TXmlShape::Fits) return -1;
  if (fSections.isEmpty()) return 1;
  QXmlStreamReader reader(plain);
  if (!reader.readNextStartElement() || reader.name() != XmlRootName) return -1;
  QStringList found;
  while (reader.readNextStartElement()) {
    const QString name = reader.name().toString();
    if (fSections.contains(name) && !found.contains(name)) found << name;
    reader.skipCurrentElement();
  }
  return int(found.size());
}

bool TOptBase::isValidStoredData(const QByteArray& data) { return sectionsHeld(data) > 0; }

bool TOptBase::load() {
  QMutexLocker locker(&fMutex);
  const QByteArray main = TSafeFile::readAll(fFileName);
  const int heldByMain = sectionsHeld(main);
  bool result = false;
  // Every save writes all the sections, so a main file holding fewer than its backup was not written by one: the
  // backup's options win over defaults for the sections missing (and a save then never lets those replace it).
  const QByteArray backup = TSafeFile::readAll(TSafeFile::backupFileName(fFileName));
  const int heldByBackup = sectionsHeld(backup);
  if (heldByMain > 0 && heldByMain >= heldByBackup) {
    result = unSerialize(main);
  } else if (heldByBackup > 0) {
    qWarning("%s", qPrintable(QStringLiteral("TOptBase: options file is missing or corrupt, restored from backup: \"") +
                              fFileName + QStringLiteral("\"")));
    result = unSerialize(backup);
  } else {
    // Neither holds options: the record reads what the main file has, if anything, and keeps what it held.
    result = unSerialize(main);
  }
  loaded();
  return result;
}

QString TOptBase::unreadableFile(QByteArray* main, TUnreadable* cause) {
  TUnreadable unused = TUnreadable::None;
  TUnreadable& why = cause ? *cause : unused;
  why = TUnreadable::None;
  if (fFileName.isEmpty()) return QString();
  QByteArray stored[2];
  const QString paths[2] = {fFileName, TSafeFile::backupFileName(fFileName)};
  TSafeFile::TRead read[2];
  for (int i = 0; i < 2; ++i) {
    QString error;
    int code = 0;
    read[i] = TSafeFile::read(paths[i], stored[i], &error, &code);
    if (read[i] == TSafeFile::TRead::Unreadable) {
      why = code == EACCES || code == EPERM ? TUnreadable::NoRight : TUnreadable::Other;
      return QStringLiteral("%1: %2").arg(paths[i], error);
    }
  }
  const int held[2] = {sectionsHeld(stored[0]), sectionsHeld(stored[1])};
  // Bytes that hold no options (cut short, damaged) with no backup that does are as unreadable: they would load
  // as defaults, and the first save would replace them.
  if (held[0] < 0 && held[1] <= 0) {
    why = TUnreadable::Damaged;
    return QStringLiteral("%1: %2").arg(
        fFileName, QStringLiteral("it holds no readable options (damaged or cut short), and no backup holds them"));
  }
  // The same for a backup that is there but damaged (or emptied) beside a main file with nothing in it: what it
  // held is all there is, and a start on defaults would replace it with the first save.
  if (held[0] == 0 && read[1] == TSafeFile::TRead::Read && (held[1] < 0 || stored[1].isEmpty())) {
    why = TUnreadable::Damaged;
    return QStringLiteral("%1: %2").arg(paths[1], QStringLiteral("it holds no readable options (damaged or cut "
                                                                 "short), and the main file holds none"));
  }
  if (main) *main = std::move(stored[0]);
  return QString();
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
  // A file that is there but cannot be read may hold options this process never saw: it is never replaced.
  QByteArray current;
  const QString unreadable = unreadableFile(&current);
  if (!unreadable.isEmpty()) {
    fSaveError = QStringLiteral("a file that cannot be read is not replaced: ") + unreadable;
    return false;
  }
  // A main file that holds fewer options than the backup (cut short by a crash, a stub, a few sections) never takes
  // the backup's place.
  const int held = sectionsHeld(current);
  const bool keepBackup = held > 0 && held >= sectionsHeld(TSafeFile::readAll(TSafeFile::backupFileName(fFileName)));
  if (!TSafeFile::write(fFileName, bytes, keepBackup, &fSaveError)) return false;
  saved();
  return true;
}
