#include "platform/console_user.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <climits>
#include <optional>
#include <pwd.h>
#include <vector>

#include "platform/sysroot.h"

namespace platform {

namespace {

constexpr qint64 kMaxConsoleUserFileBytes = 4096;  // a name and a number; anything longer is not a console user
constexpr qint64 kMaxSeatFileBytes = 64 * 1024;    // logind's seat file is a dozen short lines
constexpr qsizetype kMaxUserNameChars = 256;       // longer than any login name the system accepts
constexpr int kSettleMs = 50;  // a file is often seen half-written (truncated, then filled): look once it settles
constexpr size_t kPasswdBufferBytes = 16384;  // ample for any account entry

QString standInFile() { return sysrootPath("/run/kelvane/console_user"); }
QString seatFile() { return sysrootPath("/run/systemd/seats/seat0"); }

// The name goes into socket and mutex names: nothing that could reach another path.
bool usableName(const QString& name) {
  if (name.isEmpty() || name.size() > kMaxUserNameChars || name.contains(QLatin1Char('/'))) return false;
  for (const QChar c : name) {
    if (c.category() == QChar::Other_Control) return false;
  }
  return true;
}

std::optional<QString> accountName(quint32 uid) {
  std::vector<char> buffer(kPasswdBufferBytes);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(uid_t(uid), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) return {};
  const QString name = QString::fromLocal8Bit(found->pw_name);
  if (!usableName(name)) return {};
  return name;
}

std::optional<quint32> accountUid(const QString& name) {
  std::vector<char> buffer(kPasswdBufferBytes);
  passwd entry{};
  passwd* found = nullptr;
  const QByteArray local = name.toLocal8Bit();
  if (::getpwnam_r(local.constData(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
    return {};
  }
  return quint32(found->pw_uid);
}

std::optional<quint32> parseUid(const QString& text) {
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok, 10);
  if (!ok || value > UINT_MAX) return {};
  return quint32(value);
}

std::optional<QByteArray> readSmallFile(const QString& path, qint64 maxBytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray content = file.read(maxBytes + 1);
  if (content.size() > maxBytes) return {};
  return content;
}

std::optional<ConsoleUser> userOfUid(quint32 uid) {
  const std::optional<QString> name = accountName(uid);
  if (!name) return {};
  return ConsoleUser{*name, uid, false};
}

// "name [uid]". "loginwindow" stands for the login window. Without a uid the account decides it; a name with no
// account and no uid does not answer.
std::optional<ConsoleUser> fromStandInFile() {
  const std::optional<QByteArray> content = readSmallFile(standInFile(), kMaxConsoleUserFileBytes);
  if (!content) return {};
  const QStringList words = QString::fromLocal8Bit(*content).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (words.isEmpty() || words.size() > 2 || !usableName(words[0])) return {};
  std::optional<quint32> uid = words.size() == 2 ? parseUid(words[1]) : std::optional<quint32>();
  if (words.size() == 2 && !uid) return {};
  if (words[0] == QLatin1String(kLoginWindowName)) return ConsoleUser{words[0], uid.value_or(0), true};
  if (!uid) uid = accountUid(words[0]);
  if (!uid) return {};
  return ConsoleUser{words[0], *uid, false};
}

// logind's record of seat0: the line "ACTIVE_UID=<uid>" names the user of the active session.
std::optional<ConsoleUser> fromLogindSeat() {
  const std::optional<QByteArray> content = readSmallFile(seatFile(), kMaxSeatFileBytes);
  if (!content) return {};
  for (const QByteArray& line : content->split('\n')) {
    if (!line.startsWith("ACTIVE_UID=")) continue;
    const std::optional<quint32> uid = parseUid(QString::fromLatin1(line.mid(11)).trimmed());
    return uid ? userOfUid(*uid) : std::nullopt;
  }
  return {};
}

// The deepest folder of `path` (itself included) that exists, so the watcher can see the rest appear.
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

ConsoleUser loginWindowUser() { return ConsoleUser{QString::fromLatin1(kLoginWindowName), 0, true}; }

ConsoleUser readConsoleUser() {
  if (auto user = fromStandInFile()) return *user;
  if (auto user = fromLogindSeat()) return *user;
  return loginWindowUser();
}

ConsoleUserWatcher::ConsoleUserWatcher(QObject* parent) : QObject(parent) {
  fSettle.setSingleShot(true);
  fSettle.setInterval(kSettleMs);
  connect(&fSettle, &QTimer::timeout, this, &ConsoleUserWatcher::recheck);
  connect(&fWatcher, &QFileSystemWatcher::fileChanged, &fSettle, qOverload<>(&QTimer::start));
  connect(&fWatcher, &QFileSystemWatcher::directoryChanged, &fSettle, qOverload<>(&QTimer::start));
  watchSources();
  fCurrent = readConsoleUser();
}

void ConsoleUserWatcher::watchSources() {
  // Each source file is watched itself (changes in place) and through its folder (created, replaced, removed);
  // a folder not made yet is watched through its deepest existing parent.
  QSet<QString> wanted;
  for (const QString& file : {standInFile(), seatFile()}) {
    if (QFileInfo::exists(file)) wanted.insert(file);
    wanted.insert(deepestExisting(QFileInfo(file).path()));
  }
  wanted.remove(QString());

  QStringList watched = fWatcher.files() + fWatcher.directories();
  QStringList stale;
  for (const QString& path : watched) {
    if (!wanted.contains(path)) stale.append(path);
  }
  if (!stale.isEmpty()) fWatcher.removePaths(stale);
  QStringList fresh;
  for (const QString& path : wanted) {
    if (!watched.contains(path)) fresh.append(path);
  }
  if (!fresh.isEmpty()) fWatcher.addPaths(fresh);
}

void ConsoleUserWatcher::recheck() {
  // Re-aim first, then read: whatever changed between the two is seen by the read.
  watchSources();
  const ConsoleUser now = readConsoleUser();
  if (now == fCurrent) return;
  fCurrent = now;
  emit consoleUserChanged(fCurrent);
}

}  // namespace platform
