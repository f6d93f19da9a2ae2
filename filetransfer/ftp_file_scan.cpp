// The file-system side of TMyFtpFileHeader: listing folders, describing items, the drive list and applying
// attributes. Names pass as Qt decodes the file system's bytes, with no Unicode normalization, so a name a viewer
// is shown is the name that opens; a name that is not valid UTF-8 is listed as Qt decodes it (its entry is still
// described from its real bytes) but cannot be opened by that text.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <algorithm>
#include <deque>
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
  // Owner names by id: a folder's entries mostly share one owner, and each look-up reads the user database.
  QHash<uid_t, QString> userNames;
  QHash<gid_t, QString> groupNames;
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
  clearItems();
  struct stat folder {};
  if (!isUsablePath(fFileName) || ::stat(nativePath(fFileName).constData(), &folder) != 0 || !S_ISDIR(folder.st_mode)) {
    fError = kFtpErrorNotFound;
    return;
  }
  fError = kFtpErrorNone;
  // The folder asked for may itself be reached through a link (the viewer chose it); below it none is followed.
  const int fd = ::open(nativePath(fFileName).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // exists but cannot be read: listed as empty
  TScanState state;
  state.visited.emplace(folder.st_dev, folder.st_ino);
  scanFolder(fd, wholeTree, 0, state);
  if (state.capped) {
    TSimpleLogTech::log("TMyFtpFileHeader::searchAndFillContent: listing of " + fFileName.toStdString() +
                        " stopped at " + std::to_string(kMaxScanTreeItems) + " items");
  }
}

namespace {

// What the walk keeps of one folder entry: the entry itself (never followed) and, for a link, what it names.
struct TFolderEntry {
  // The name's bytes, kept only for a real folder (the walk opens it by them).
  QByteArray nativeName;
  // The folder's path and the name as Qt decodes it: the item's "fn" as it will be sent. Every entry shares the
  // folder's part, so these sort as the names do.
  QString path;
  // The entry itself.
  dev_t dev;
  ino_t ino;
  unsigned mode;
  uid_t uid;
  gid_t gid;
  // What it names (the entry itself when it is no link).
  qint64 size;
  qint64 dateWrite;
  qint64 dateCreate;
  bool isFolder;
};

constexpr unsigned kStatxFields = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_INO | STATX_SIZE |
                                  STATX_MTIME | STATX_BTIME;

// The birth time in whole seconds as QFileInfo::birthTime gives it (milliseconds, then seconds toward zero), 0
// where the file system keeps none.
qint64 birthSeconds(const struct statx& st) {
  if (!(st.stx_mask & STATX_BTIME)) return 0;
  const qint64 ms = qint64(st.stx_btime.tv_sec) * 1000 + st.stx_btime.tv_nsec / 1000000;
  return ms / 1000;
}

// Reads a folder through its descriptor (taking ownership of it): entries by their bytes, so every name is
// described and opened by what is really on disk, whatever Qt makes of it. One statx per entry (two for a link)
// gives everything an item shows. Folders first, then by name. A deque: a large folder's entries are never moved
// to a larger block as they come.
std::deque<TFolderEntry> readFolder(int fd, const QString& prefix) {
  std::deque<TFolderEntry> entries;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return entries;
  }
  const int dfd = ::dirfd(dir);
  while (const dirent* d = ::readdir(dir)) {
    const QByteArray name(d->d_name);
    if (name == "." || name == "..") continue;
    struct statx own {};
    if (::statx(dfd, d->d_name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kStatxFields, &own) != 0) continue;
    struct statx target = own;
    // A link is shown as what it names, as a file browser shows it; a dangling one is neither file nor folder.
    if (S_ISLNK(own.stx_mode) && ::statx(dfd, d->d_name, AT_NO_AUTOMOUNT, kStatxFields, &target) != 0) continue;
    // FIFOs, sockets and devices are left out; nothing here opens an entry, so none can block the walk.
    if (!S_ISDIR(target.stx_mode) && !S_ISREG(target.stx_mode)) continue;
    const QString decoded = QFile::decodeName(name);
    QString path;
    path.reserve(prefix.size() + decoded.size());
    path.append(prefix).append(decoded);
    TFolderEntry e{S_ISDIR(own.stx_mode) ? name : QByteArray(), std::move(path),
                   makedev(own.stx_dev_major, own.stx_dev_minor),
                   ino_t(own.stx_ino), own.stx_mode, own.stx_uid, own.stx_gid, qint64(target.stx_size),
                   qint64(target.stx_mtime.tv_sec), 0, S_ISDIR(target.stx_mode)};
    // The birth time only where the listed name opens the entry again: a name that is not valid UTF-8 does not.
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii || QFile::encodeName(decoded) == name) e.dateCreate = birthSeconds(target);
    entries.push_back(std::move(e));
  }
  std::sort(entries.begin(), entries.end(), [](const TFolderEntry& a, const TFolderEntry& b) {
    if (a.isFolder != b.isFolder) return a.isFolder;
    return a.path < b.path;
  });
  ::closedir(dir);
  return entries;
}

}  // namespace

void TMyFtpFileHeader::scanFolder(int fd, bool wholeTree, int depth, TScanState& state) {
  // Below the start every step is relative to the open folder, so a link swapped in for a folder after it was
  // listed is never followed out of the tree.
  const int walkFd = ::dup(fd);  // kept for descending; readFolder takes `fd`
  const QString base = QDir::cleanPath(fFileName);
  const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
  std::deque<TFolderEntry> entries = readFolder(fd, prefix);
  for (TFolderEntry& e : entries) {
    if (state.items >= kMaxScanTreeItems) {
      state.capped = true;
      break;
    }
    auto* child = new TMyFtpFileHeader();
    child->fFileName = std::move(e.path);
    child->fItemKind = e.isFolder ? Item_Kind_Folder : Item_Kind_File;
    if (!e.isFolder) child->fSize = e.size;
    child->fSourcePlatform = Source_Platform_Host;
    child->fPosixMode = e.mode & 07777;
    child->fPosixUid = e.uid;
    child->fPosixGid = e.gid;
    auto user = state.userNames.constFind(e.uid);
    if (user == state.userNames.constEnd()) user = state.userNames.insert(e.uid, userName(e.uid));
    auto group = state.groupNames.constFind(e.gid);
    if (group == state.groupNames.constEnd()) group = state.groupNames.insert(e.gid, groupName(e.gid));
    child->fPosixUserName = *user;
    child->fPosixGroupName = *group;
    child->fPosixValid = true;
    // Times of what the entry names, as for the kind.
    child->fDateWrite = e.dateWrite;
    child->fDateCreate = e.dateCreate;
    child->fParentId = fId;
    adoptItem(child, false);
    ++state.items;

    // Descend only into a real folder (never through a link) that this walk has not listed yet, above the depth
    // a document may carry.
    if (!wholeTree || walkFd < 0 || !S_ISDIR(e.mode) || depth + 1 >= kMaxFileTreeDepth ||
        !state.visited.emplace(e.dev, e.ino).second) {
      continue;
    }
    const int childFd =
        ::openat(walkFd, e.nativeName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (childFd < 0) continue;  // unreadable: listed without content
    struct stat opened {};
    if (::fstat(childFd, &opened) != 0 || opened.st_dev != e.dev || opened.st_ino != e.ino) {
      ::close(childFd);  // replaced since it was read
      continue;
    }
    QMutexLocker childLocker(&child->fMutex);
    child->scanFolder(childFd, true, depth + 1, state);
    if (state.capped) break;
  }
  if (walkFd >= 0) ::close(walkFd);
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

bool TMyFtpFileHeader::applyTo(unsigned mode, const std::function<bool(unsigned)>& setMode,
                               const std::function<bool(unsigned, unsigned)>& setOwners,
                               const std::function<void(qint64)>& setTime) {
  bool given = true;
  if (fPosixValid) {
    given = setMode(fPosixMode & kAppliedModeBits);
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
      if (uid != uid_t(-1) || gid != gid_t(-1)) given = setOwners(uid, gid) && given;
    }
  } else if (fWinAttrValid) {
    mode &= kAppliedModeBits;
    if (fWinAttr & Win_Attr_Read_Only) {
      mode &= ~unsigned(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
      mode |= S_IWUSR;
    }
    given = setMode(mode);
  }
  // Linux offers no call that sets a birth time, so "dt_c" is not applied.
  if (fDateWrite != 0) setTime(fDateWrite);
  return given;
}

bool TMyFtpFileHeader::applyAttrs() {
  QMutexLocker locker(&fMutex);
  if (fFileName.isEmpty() || (fItemKind != Item_Kind_File && fItemKind != Item_Kind_Folder)) return true;
  const QByteArray path = nativePath(fFileName);
  struct stat own {};
  // A link in the item's place is left alone: what a peer describes is never applied to what a link names.
  // The calls below do not follow a link either, so one swapped in after this check changes nothing.
  if (::lstat(path.constData(), &own) != 0 || S_ISLNK(own.st_mode)) return true;
  const char* p = path.constData();
  return applyTo(
      own.st_mode, [p](unsigned mode) { return ::fchmodat(AT_FDCWD, p, mode_t(mode), AT_SYMLINK_NOFOLLOW) == 0; },
      [p](unsigned uid, unsigned gid) { return ::lchown(p, uid, gid) == 0; },
      [p](qint64 seconds) {
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), 0}};
        ::utimensat(AT_FDCWD, p, times, AT_SYMLINK_NOFOLLOW);
      });
}

bool TMyFtpFileHeader::applyAttrsToOpenFile(int fd) {
  QMutexLocker locker(&fMutex);
  if (fd < 0 || (fItemKind != Item_Kind_File && fItemKind != Item_Kind_Folder)) return true;
  struct stat own {};
  if (::fstat(fd, &own) != 0) return false;
  return applyTo(
      own.st_mode, [fd](unsigned mode) { return ::fchmod(fd, mode_t(mode)) == 0; },
      [fd](unsigned uid, unsigned gid) { return ::fchown(fd, uid, gid) == 0; },
      [fd](qint64 seconds) {
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), 0}};
        ::futimens(fd, times);
      });
}
