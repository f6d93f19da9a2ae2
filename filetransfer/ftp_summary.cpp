#include "filetransfer/ftp_summary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_records.h"
#include "foundation/tick_count.h"

namespace ftpsummary {

namespace {

class TCounter {
 public:
  TCounter(TMyFtpMessageSummary& summary, const TBudget& budget)
      : fSummary(summary), fBudget(budget), fStart(now()) {}

  // Counts one item; false once the budget is spent.
  bool count(bool folder, qint64 size) {
    if (fResult != TResult::Complete) return false;
    if (++fItems > fBudget.items) {
      fResult = TResult::OutOfItems;
      return false;
    }
    // The clock is read every few items: a slow disk makes even few items take long.
    constexpr qint64 kItemsPerClockLook = 16;
    if (fItems % kItemsPerClockLook == 1 && now() - fStart > fBudget.ms) {
      fResult = TResult::OutOfTime;
      return false;
    }
    if (folder) {
      ++fSummary.dir_count;
    } else {
      // Sizes can come from a peer's document: saturate rather than overflow.
      if (__builtin_add_overflow(fSummary.size, size, &fSummary.size))
        fSummary.size = size > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
      ++fSummary.file_count;
    }
    return true;
  }

  // The folder open as `fd` (taken over) and everything below it.
  void walk(int fd, int depth) {
    const int walkFd = ::dup(fd);  // kept for descending; the listing takes `fd`
    std::vector<QByteArray> folders;
    if (DIR* dir = ::fdopendir(fd)) {
      const int dfd = ::dirfd(dir);
      while (const dirent* d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (name == "." || name == "..") continue;
        struct stat own {};
        if (::fstatat(dfd, d->d_name, &own, AT_SYMLINK_NOFOLLOW) != 0) continue;
        struct stat target = own;
        if (S_ISLNK(own.st_mode) && ::fstatat(dfd, d->d_name, &target, 0) != 0) continue;
        if (!S_ISDIR(target.st_mode) && !S_ISREG(target.st_mode)) continue;
        const bool folder = S_ISDIR(target.st_mode);
        if (!count(folder, folder ? 0 : qint64(target.st_size))) break;
        // Only real folders are descended into, each once, above the depth a document may carry.
        if (S_ISDIR(own.st_mode) && depth + 1 < kMaxFileTreeDepth && fVisited.emplace(own.st_dev, own.st_ino).second)
          folders.push_back(name);
      }
      ::closedir(dir);
    } else {
      ::close(fd);
    }
    for (const QByteArray& name : folders) {
      if (fResult != TResult::Complete || walkFd < 0) break;
      const int childFd = ::openat(walkFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (childFd < 0) continue;  // unreadable: counted without content
      walk(childFd, depth + 1);
    }
    if (walkFd >= 0) ::close(walkFd);
  }

  // A selected folder: the folder itself, then what is on disk below it.
  void folder(const QString& path) {
    if (!count(true, 0)) return;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || ::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
      return;
    // The folder selected may itself be reached through a link (the viewer chose it); below it none is followed.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Each selected folder is counted whole, as if alone; only the budget is shared.
    fVisited.clear();
    fVisited.emplace(st.st_dev, st.st_ino);
    walk(fd, 0);
  }

  // Items a document gives below `item`, counted as they stand.
  void given(TMyFtpFileHeader& item) {
    item.walkAllItems(&item, [this](TMyFtpFileHeader* below) {
      if (below->fItemKind == TMyFtpFileHeader::Item_Kind_File)
        count(false, below->fSize);
      else if (below->fItemKind == TMyFtpFileHeader::Item_Kind_Folder)
        count(true, 0);
    });
  }

  TResult result() const { return fResult; }

 private:
  qint64 now() const { return fBudget.clock ? fBudget.clock() : TTickCount::getTickCount(); }

  TMyFtpMessageSummary& fSummary;
  const TBudget& fBudget;
  const qint64 fStart;
  qint64 fItems = 0;
  TResult fResult = TResult::Complete;
  std::set<std::pair<dev_t, ino_t>> fVisited;
};

}  // namespace

TResult summarize(TMyFtpFileHeader& selection, TMyFtpMessageSummary& summary, const TBudget& budget) {
  QMutexLocker summaryLocker(&summary.fMutex);
  summary.size = 0;
  summary.file_count = 0;
  summary.dir_count = 0;
  TCounter counter(summary, budget);
  for (TMyFtpFileHeader* child : selection.items()) {
    if (counter.result() != TResult::Complete) break;
    if (child->fItemKind == TMyFtpFileHeader::Item_Kind_Folder) {
      counter.folder(child->fFileName);
      continue;
    }
    if (child->fItemKind == TMyFtpFileHeader::Item_Kind_File) {
      if (!child->fillCurrentItem()) child->fSize = 0;
      counter.count(false, child->fSize);
    }
    counter.given(*child);
  }
  return counter.result();
}

}  // namespace ftpsummary
