#pragma once
// The system's screen-lock and screen-unlock announcements. On Linux the lock state of the console session is
// logind's LockedHint on the system bus (nothing is announced where no system bus answers, or under a test
// sysroot); beside it, named notices posted as lines appended to <sysroot>/run/kelvane/notify/<name> are read
// the same way, so tests and other processes can announce a lock.
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace platform {

inline constexpr char kScreenLockedNotice[] = "com.apple.screenIsLocked";
inline constexpr char kScreenUnlockedNotice[] = "com.apple.screenIsUnlocked";

// The file a notice is posted to.
QString noticeFile(const QString& name);

// Posts `name` once: every watcher of it, in this process or another, reports it once. False when the name is
// not a plain file name or the notice file cannot be written.
bool postNotice(const QString& name);

// Reports each post of the named notices once, in the order the files show them. Posts made before the watcher
// existed are not reported. Lives in the thread that creates it and needs that thread's event loop.
class NoticeWatcher : public QObject {
  Q_OBJECT
 public:
  explicit NoticeWatcher(const QStringList& names, QObject* parent = nullptr);

 signals:
  void noticePosted(const QString& name);

 private:
  struct Seen {
    quint64 inode = 0;
    qint64 offset = 0;  // bytes already reported
  };
  // Aims the watcher at the notice files and the deepest existing folder above them; true when it added a path.
  bool watchFiles();
  void scan();
  // Reads what was appended to one notice file; returns how many posts it holds.
  int takeNewPosts(const QString& name, bool report);

  QStringList fNames;
  QHash<QString, Seen> fSeen;
  QFileSystemWatcher fWatcher;
};

class LogindLockSource;

// The console session's screen lock: emits screenLockChanged(true) on every lock and (false) on every unlock,
// without de-duplication, from the logind session's LockedHint and from the two stand-in notices.
class ScreenLockWatcher : public QObject {
  Q_OBJECT
 public:
  explicit ScreenLockWatcher(QObject* parent = nullptr);
  ~ScreenLockWatcher() override;

  // True when logind on the system bus is followed (false under a test sysroot or without a system bus).
  bool followsLogind() const;

 signals:
  void screenLockChanged(bool locked);

 private:
  NoticeWatcher fNotices;
  LogindLockSource* fLogind = nullptr;
};

}  // namespace platform
