// The file-system side of TMyFtpFileHeader: listing folders, describing items, the drive list and applying
// attributes. Names pass as Qt decodes the file system's bytes, with no Unicode normalization, so a name a viewer
// is shown is the name that opens; a name that is not valid UTF-8 is shown as Qt decodes it and cannot be opened.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <cerrno>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_records.h"
#include "foundation/simple_log.h"

namespace {

// What one user- or group-database entry needs; grown on ERANGE for entries with long member lists.
constexpr size_t kNameLookupBufferBytes = 2048;
constexpr size_t kMaxNameLookupBufferBytes = size_t(1) << 20;

// Hidden and system entries, files and folders, without "." and ".."; folders first, then by name.
const QDir::Filters kListFilters = QDir::Dirs | QDir::Files | QDir::Drives | QDir::Hidden | QDir::System |
                                   QDir::NoDot | QDir::NoDotDot;
const QDir::SortFlags kListSort = QDir::DirsFirst | QDir::Name;

// The set-user-id and set-group-id bits are never applied from a peer's description.
constexpr mode_t kAppliedModeBits = 07777 & ~(S_ISUID | S_ISGID);

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

qint64 secondsOrZero(const QDateTime& time) { return time.isValid() ? time.toSecsSinceEpoch() : 0; }

// Calls `lookup(buffer, size)` with a growing buffer while it reports ERANGE.
template <typename Lookup>
bool withLookupBuffer(Lookup lookup) {
  for (size_t size = kNameLookupBufferBytes; size <= kMaxNameLookupBufferBytes; size *= 2) {
    std::vector<char> buffer(size);
    const int rc = lookup(buffer.data(), size);
    if (rc != ERANGE) return rc == 0;
  }
  return false;
}

QString userName(uid_t uid) {
  QString name;
  withLookupBuffer([&](char* buffer, size_t size) {
    passwd entry{};
    passwd* found = nullptr;
    const int rc = getpwuid_r(uid, &entry, buffer, size, &found);
    if (rc == 0 && found) name = QString::fromLocal8Bit(found->pw_name);
    return rc;
  });
  return name;
}

QString groupName(gid_t gid) {
  QString name;
  withLookupBuffer([&](char* buffer, size_t size) {
    group entry{};
    group* found = nullptr;
    const int rc = getgrgid_r(gid, &entry, buffer, size, &found);
    if (rc == 0 && found) name = QString::fromLocal8Bit(found->gr_name);
    return rc;
  });
  return name;
}

std::optional<uid_t> userIdOf(const QString& name) {
  std::optional<uid_t> id;
  const QByteArray native = name.toLocal8Bit();
  withLookupBuffer([&](char* buffer, size_t size) {
    passwd entry{};
    passwd* found = nullptr;
    const int rc = getpwnam_r(native.constData(), &entry, buffer, size, &found);
    if (rc == 0 && found) id = found->pw_uid;
    return rc;
  });
  return id;
}

std::optional<gid_t> groupIdOf(const QString& name) {
  std::optional<gid_t> id;
  const QByteArray native = name.toLocal8Bit();
  withLookupBuffer([&](char* buffer, size_t size) {
    group entry{};
    group* found = nullptr;
    const int rc = getgrnam_r(native.constData(), &entry, buffer, size, &found);
    if (rc == 0 && found) id = found->gr_gid;
    return rc;
  });
  return id;
}

unsigned posixBitsOf(QFile::Permissions permissions) {
  static const std::pair<QFile::Permission, unsigned> kBits[] = {
      {QFile::ReadOwner, 0400}, {QFile::WriteOwner, 0200}, {QFile::ExeOwner, 0100},
      {QFile::ReadGroup, 040},  {QFile::WriteGroup, 020},  {QFile::ExeGroup, 010},
      {QFile::ReadOther, 04},   {QFile::WriteOther, 02},   {QFile::ExeOther, 01},
  };
  unsigned bits = 0;
  for (const auto& [flag, bit] : kBits) {
    if (permissions.testFlag(flag)) bits |= bit;
  }
  return bits;
}

// Only an absolute path names something: a relative one would be read against the process's working folder.
bool isUsablePath(const QString& path) { return !path.isEmpty() && QDir::isAbsolutePath(path); }

}  // namespace

// One walk's memory: the folders already listed, by (device, inode), and how many items it has made.
struct TMyFtpFileHeader::TScanState {
  std::set<std::pair<dev_t, ino_t>> visited;
  qsizetype items = 0;
  bool capped = false;
};

QString TMyFtpFileHeader::normalizeIncomingPath(QString path) {
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (path.contains(QLatin1String("//"))) path.replace(QLatin1String("//"), QLatin1String("/"));
  return path;
}

void TMyFtpFileHeader::searchAndFillContent(bool wholeTree) {
  QMutexLocker locker(&fMutex);
  if (fItemKind != Item_Kind_Folder && fItemKind != Item_Kind_Drive) return;
  TScanState state;
  struct stat start {};
  // The folder asked for may itself be reached through a link (the viewer chose it); below it none is followed.
  if (isUsablePath(fFileName) && ::stat(nativePath(fFileName).constData(), &start) == 0) {
    state.visited.emplace(start.st_dev, start.st_ino);
  }
  scanFolder(wholeTree, 0, state);
  if (state.capped) {
    TSimpleLogTech::log("TMyFtpFileHeader::searchAndFillContent: listing of " + fFileName.toStdString() +
                        " stopped at " + std::to_string(kMaxScanTreeItems) + " items");
  }
}

void TMyFtpFileHeader::scanFolder(bool wholeTree, int depth, TScanState& state) {
  clearItems();
  const QDir dir(fFileName);
  if (!isUsablePath(fFileName) || !dir.exists()) {
    fError = kFtpErrorNotFound;
    return;
  }
  fError = kFtpErrorNone;
  const QFileInfoList entries = dir.entryInfoList(kListFilters, kListSort);
  for (const QFileInfo& entry : entries) {
    if (state.items >= kMaxScanTreeItems) {
      state.capped = true;
      return;
    }
    // Qt's kinds follow a link to what it names, so a link to a folder is listed as a folder; FIFOs, sockets,
    // devices and dangling links are neither and are left out.
    unsigned kind = Item_Kind_Unknown;
    if (entry.isDir()) {
      kind = Item_Kind_Folder;
    } else if (entry.isFile()) {
      kind = Item_Kind_File;
    } else {
      continue;
    }
    auto* child = new TMyFtpFileHeader();
    child->fFileName = entry.absoluteFilePath();
    child->fItemKind = kind;
    if (kind == Item_Kind_File) child->fSize = entry.size();
    child->fSourcePlatform = Source_Platform_Host;

    struct stat own {};
    const bool described = ::lstat(nativePath(child->fFileName).constData(), &own) == 0;
    if (described) {
      child->fPosixMode = own.st_mode & 07777;
      child->fPosixUid = own.st_uid;
      child->fPosixGid = own.st_gid;
      child->fPosixUserName = userName(own.st_uid);
      child->fPosixGroupName = groupName(own.st_gid);
      child->fPosixValid = true;
    }
    child->fDateCreate = secondsOrZero(entry.birthTime());
    child->fDateWrite = secondsOrZero(entry.lastModified());
    child->fParentId = fId;
    adoptItem(child, false);
    ++state.items;

    // Descend only into a real folder (never through a link) that this walk has not listed yet, above the depth
    // a document may carry.
    if (wholeTree && kind == Item_Kind_Folder && described && S_ISDIR(own.st_mode) &&
        depth + 1 < kMaxFileTreeDepth && state.visited.emplace(own.st_dev, own.st_ino).second) {
      QMutexLocker childLocker(&child->fMutex);
      child->scanFolder(true, depth + 1, state);
      if (state.capped) return;
    }
  }
}

bool TMyFtpFileHeader::fillCurrentItem() {
  QMutexLocker locker(&fMutex);
  const QFileInfo info(fFileName);
  if (!isUsablePath(fFileName) || !info.exists() || (!info.isDir() && !info.isFile())) {
    fError = kFtpErrorNotFound;
    return false;
  }
  fError = kFtpErrorNone;
  if (info.isDir()) {
    fItemKind = Item_Kind_Folder;
  } else {
    fItemKind = Item_Kind_File;
    fSize = info.size();
  }
  resetAttributes();
  fSourcePlatform = Source_Platform_Host;

  struct stat own {};
  if (::lstat(nativePath(fFileName).constData(), &own) == 0) {
    fPosixMode = own.st_mode & 07777;
    fPosixUid = own.st_uid;
    fPosixGid = own.st_gid;
    fPosixValid = true;
    fPosixUserName = userName(own.st_uid);
    fPosixGroupName = groupName(own.st_gid);
  } else {
    fPosixMode = posixBitsOf(info.permissions());
    fPosixValid = fPosixMode != 0;
  }
  fDateCreate = secondsOrZero(info.birthTime());
  fDateWrite = secondsOrZero(info.lastModified());
  return true;
}

void TMyFtpFileHeader::fillDrives(TMyFtpFileHeader* item) {
  if (!item) return;
  QMutexLocker locker(&item->fMutex);
  item->clearItems();
  item->fError = kFtpErrorNone;
  QStringList drives{QStringLiteral("/")};
  const QString home = QDir::homePath();
  if (!home.isEmpty() && home != QLatin1String("/")) drives.append(home);
  for (const QString& path : drives) {
    auto* drive = new TMyFtpFileHeader();
    drive->fItemKind = Item_Kind_Drive;
    drive->fFileName = path;
    drive->fDriveKind = Drive_Kind_Fixed;
    drive->fSourcePlatform = Source_Platform_Host;
    drive->fParentId = item->fId;
    item->adoptItem(drive, false);
  }
}

bool TMyFtpFileHeader::listPath(TMyFtpFileHeader* item) {
  if (!item) return false;
  QMutexLocker locker(&item->fMutex);
  item->clearItems();
  if (item->fFileName.isEmpty() || item->fFileName == Special_Folder_Computer) {
    item->fItemKind = Item_Kind_Computer;
    fillDrives(item);
    return true;
  }
  if (item->fItemKind == Item_Kind_Unknown) item->fItemKind = Item_Kind_Folder;
  item->searchAndFillContent(false);
  if (item->fError != kFtpErrorNone) return false;
  auto* head = new TMyFtpFileHeader();
  head->fItemKind = Item_Kind_List_Head;
  head->fSourcePlatform = Source_Platform_Host;
  head->fParentId = item->fId;
  item->adoptItem(head, true);
  return true;
}

void TMyFtpFileHeader::applyAttrs() {
  QMutexLocker locker(&fMutex);
  if (fFileName.isEmpty() || (fItemKind != Item_Kind_File && fItemKind != Item_Kind_Folder)) return;
  const QByteArray path = nativePath(fFileName);
  struct stat own {};
  // A link in the item's place is left alone: what a peer describes is never applied to what a link names.
  // The calls below do not follow a link either, so one swapped in after this check changes nothing.
  if (::lstat(path.constData(), &own) != 0 || S_ISLNK(own.st_mode)) return;

  if (fPosixValid) {
    ::fchmodat(AT_FDCWD, path.constData(), mode_t(fPosixMode) & kAppliedModeBits, AT_SYMLINK_NOFOLLOW);
    if (::geteuid() == 0) {
      // A name wins over a number: ids differ between machines, names usually do not.
      uid_t uid = uid_t(-1);
      gid_t gid = gid_t(-1);
      if (!fPosixUserName.isEmpty()) {
        uid = userIdOf(fPosixUserName).value_or(uid_t(-1));
      } else if (fPosixUid != 0) {
        uid = fPosixUid;
      }
      if (!fPosixGroupName.isEmpty()) {
        gid = groupIdOf(fPosixGroupName).value_or(gid_t(-1));
      } else if (fPosixGid != 0) {
        gid = fPosixGid;
      }
      if (uid != uid_t(-1) || gid != gid_t(-1)) ::lchown(path.constData(), uid, gid);
    }
  } else if (fWinAttrValid) {
    mode_t mode = own.st_mode & kAppliedModeBits;
    if (fWinAttr & Win_Attr_Read_Only) {
      mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
      mode |= S_IWUSR;
    }
    ::fchmodat(AT_FDCWD, path.constData(), mode, AT_SYMLINK_NOFOLLOW);
  }

  // Linux offers no call that sets a birth time, so "dt_c" is not applied.
  if (fDateWrite != 0) {
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(fDateWrite), 0}};
    ::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW);
  }
}
