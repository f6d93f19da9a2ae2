#include "platform/screen_lock.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QVariantMap>
#include <sys/stat.h>

#include "platform/sysroot.h"

namespace platform {

namespace {

// A watcher that has missed a great many posts starts again from the end instead of reading them all.
constexpr qint64 kMaxUnreadNoticeBytes = 1 << 20;
constexpr int kMaxNoticeNameChars = 128;
// Re-aiming settles within the few folders between the deepest existing one and the notice files; a folder
// removed and made again at every turn must not keep a scan going.
constexpr int kMaxAimRounds = 8;

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QString noticeFolder() { return sysrootPath(QStringLiteral("/run/kelvane/notify")); }

bool plainName(const QString& name) {
  if (name.isEmpty() || name.size() > kMaxNoticeNameChars || name == QLatin1String(".") ||
      name == QLatin1String(".."))
    return false;
  for (const QChar c : name) {
    if (c == QLatin1Char('/') || c.category() == QChar::Other_Control) return false;
  }
  return true;
}

quint64 inodeOf(const QString& path, qint64& size) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
    size = 0;
    return 0;
  }
  size = qint64(st.st_size);
  return quint64(st.st_ino);
}

QString deepestExisting(const QString& path) {
  QString probe = path;
  while (!probe.isEmpty() && !QFileInfo::exists(probe)) {
    const QString parent = QFileInfo(probe).path();
    if (parent == probe) break;
    probe = parent;
  }
  return probe;
}

}  // namespace

QString noticeFile(const QString& name) { return noticeFolder() + QLatin1Char('/') + name; }

bool postNotice(const QString& name) {
  if (!plainName(name)) return false;
  if (!QDir().mkpath(noticeFolder())) return false;
  QFile file(noticeFile(name));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  // One short append is one write: posts from several processes never mix.
  return file.write("1\n", 2) == 2;
}

NoticeWatcher::NoticeWatcher(const QStringList& names, QObject* parent) : QObject(parent) {
  for (const QString& name : names) {
    if (plainName(name)) fNames.append(name);
  }
  connect(&fWatcher, &QFileSystemWatcher::fileChanged, this, &NoticeWatcher::scan);
  connect(&fWatcher, &QFileSystemWatcher::directoryChanged, this, &NoticeWatcher::scan);
  watchFiles();
  for (const QString& name : fNames) takeNewPosts(name, false);
}

bool NoticeWatcher::watchFiles() {
  QSet<QString> wanted;
  wanted.insert(deepestExisting(noticeFolder()));
  for (const QString& name : fNames) {
    if (QFileInfo::exists(noticeFile(name))) wanted.insert(noticeFile(name));
  }
  const QStringList watched = fWatcher.files() + fWatcher.directories();
  QStringList stale;
  for (const QString& path : watched) {
    if (!wanted.contains(path)) stale.append(path);
  }
  if (!stale.isEmpty()) fWatcher.removePaths(stale);
  QStringList fresh;
  for (const QString& path : wanted) {
    if (!watched.contains(path)) fresh.append(path);
  }
  if (fresh.isEmpty()) return false;
  fWatcher.addPaths(fresh);
  return true;
}

void NoticeWatcher::scan() {
  // Re-aim first, then read: a post between the two is read now or on the next change. A path watched only
  // now may have changed before its watch was in place (a notice file made and written in a folder that was
  // itself new), so after adding one the watcher aims and reads once more.
  for (int round = 0; round < kMaxAimRounds; ++round) {
    const bool added = watchFiles();
    for (const QString& name : fNames) {
      const int posts = takeNewPosts(name, true);
      for (int i = 0; i < posts; ++i) emit noticePosted(name);
    }
    if (!added) break;
  }
}

int NoticeWatcher::takeNewPosts(const QString& name, bool report) {
  Seen& seen = fSeen[name];
  qint64 size = 0;
  const quint64 inode = inodeOf(noticeFile(name), size);
  if (inode != seen.inode || size < seen.offset) {
    // A new or rewritten file: its every line is a new post.
    seen.inode = inode;
    seen.offset = 0;
  }
  if (!report || size - seen.offset > kMaxUnreadNoticeBytes) {
    seen.offset = size;
    return 0;
  }
  if (size == seen.offset) return 0;
  QFile file(noticeFile(name));
  if (!file.open(QIODevice::ReadOnly) || !file.seek(seen.offset)) return 0;
  const QByteArray added = file.read(size - seen.offset);
  const qsizetype lastLineEnd = added.lastIndexOf('\n');
  if (lastLineEnd < 0) return 0;  // a post still being written
  seen.offset += lastLineEnd + 1;
  return int(added.left(lastLineEnd + 1).count('\n'));
}

// Follows LockedHint of seat0's active session, and which session that is.
class LogindLockSource : public QObject {
  Q_OBJECT
 public:
  explicit LogindLockSource(ScreenLockWatcher& owner) : QObject(&owner), fOwner(owner) {}

  bool start() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) return false;
    const QString seat = QStringLiteral("/org/freedesktop/login1/seat/seat0");
    if (!bus.connect(kLogindService, seat, kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                     SLOT(seatChanged(QString, QVariantMap, QStringList))))
      return false;
    aimAtActiveSession();
    return true;
  }

 private slots:
  void seatChanged(const QString&, const QVariantMap& changed, const QStringList& invalidated) {
    if (changed.contains(QStringLiteral("ActiveSession")) || invalidated.contains(QStringLiteral("ActiveSession")))
      aimAtActiveSession();
  }

  void sessionChanged(const QString&, const QVariantMap& changed, const QStringList& invalidated) {
    const QString key = QStringLiteral("LockedHint");
    if (changed.contains(key)) {
      emit fOwner.screenLockChanged(changed.value(key).toBool());
    } else if (invalidated.contains(key)) {
      bool locked = false;
      if (readLockedHint(locked)) emit fOwner.screenLockChanged(locked);
    }
  }

 private:
  void aimAtActiveSession() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!fSessionPath.isEmpty()) {
      bus.disconnect(kLogindService, fSessionPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                     SLOT(sessionChanged(QString, QVariantMap, QStringList)));
      fSessionPath.clear();
    }
    QDBusInterface seat(kLogindService, QStringLiteral("/org/freedesktop/login1/seat/seat0"),
                        QStringLiteral("org.freedesktop.login1.Seat"), bus);
    // ActiveSession is a (session id, object path) pair.
    const QVariant active = seat.property("ActiveSession");
    QString path;
    if (active.canConvert<QDBusArgument>()) {
      const QDBusArgument argument = active.value<QDBusArgument>();
      QString id;
      QDBusObjectPath object;
      argument.beginStructure();
      argument >> id >> object;
      argument.endStructure();
      path = object.path();
    }
    if (path.isEmpty() || path == QLatin1String("/")) return;
    if (bus.connect(kLogindService, path, kPropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                    SLOT(sessionChanged(QString, QVariantMap, QStringList))))
      fSessionPath = path;
  }

  bool readLockedHint(bool& locked) {
    if (fSessionPath.isEmpty()) return false;
    QDBusInterface session(kLogindService, fSessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                           QDBusConnection::systemBus());
    const QVariant value = session.property("LockedHint");
    if (!value.isValid()) return false;
    locked = value.toBool();
    return true;
  }

  ScreenLockWatcher& fOwner;
  QString fSessionPath;
};

ScreenLockWatcher::ScreenLockWatcher(QObject* parent)
    : QObject(parent),
      fNotices({QString::fromLatin1(kScreenLockedNotice), QString::fromLatin1(kScreenUnlockedNotice)}) {
  connect(&fNotices, &NoticeWatcher::noticePosted, this, [this](const QString& name) {
    emit screenLockChanged(name == QLatin1String(kScreenLockedNotice));
  });
  // Under a test sysroot only the stand-in notices count: the machine's own lock state stays out of tests.
  if (sysroot().isEmpty()) {
    auto* logind = new LogindLockSource(*this);
    if (logind->start()) {
      fLogind = logind;
    } else {
      delete logind;
    }
  }
}

ScreenLockWatcher::~ScreenLockWatcher() = default;

bool ScreenLockWatcher::followsLogind() const { return fLogind != nullptr; }

}  // namespace platform

#include "screen_lock.moc"
