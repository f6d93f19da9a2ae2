/*
 * Test helpers that let a test reach the host program and the machine only through this process's
 * temporary sysroot. Files and folders are placed with platform::sysrootPath, and environments for
 * child programs point their home, runtime folder and sysroot below that root. Leftover
 * shared-memory names and child processes are found by listing /dev/shm and /proc. Window checks
 * run xwininfo against a display a TXvfbServer started, and processes a test starts are read line
 * by line and ended through the helpers here.
 */
#include "tests/common/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <sys/stat.h>

#include <semaphore.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/sysroot.h"
#include "tests/common/xvfb_server.h"

namespace testsupport {

// Empty when the variable is unset.
QString sysroot() { return qEnvironmentVariable("KELVANE_SYSROOT"); }

bool writeSysrootFile(const QString& path, const QByteArray& content) {
  // The folders are made even when the file then cannot be opened; a short write also yields
  // false.
  const QString full = platform::sysrootPath(path);
  QDir().mkpath(QFileInfo(full).absolutePath());
  QFile f(full);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(content) == content.size();
}

void forEachSplit(const QByteArray& input, const std::function<void(const QByteArray&, const QByteArray&)>& check) {
  // The bound is inclusive, so "ab" gives three calls: ("", "ab"), ("a", "b") and ("ab", "").
  for (qsizetype i = 0; i <= input.size(); ++i) check(input.left(i), input.mid(i));
}

void forEachTruncation(const QByteArray& input, const std::function<void(const QByteArray&)>& check) {
  // "ab" gives "" and "a"; the whole input is never passed.
  for (qsizetype i = 0; i < input.size(); ++i) check(input.left(i));
}

int removeSharedMemoryOf(const QString& root) {
  const QString base = root.isEmpty() ? platform::sysroot() : root;
  // With no sysroot at all nothing in /dev/shm is touched.
  if (base.isEmpty()) return 0;
  const QString suffix = platform::sysrootNameSuffix(base);
  int removed = 0;
  // Linux keeps both kinds in its shared-memory folder; a semaphore's file is "sem." and its name.
  for (const QString& entry : QDir(QStringLiteral("/dev/shm")).entryList(QDir::Files | QDir::System)) {
    // Only names ending in this sysroot's suffix are removed, so other test processes' objects
    // stay.
    if (!entry.endsWith(suffix)) continue;
    if (entry.startsWith(QStringLiteral("sem."))) {
      // mid(4) drops the "sem." prefix: the file "sem.x" is unlinked as the semaphore "/x". Only
      // successful unlinks are counted.
      removed += ::sem_unlink(QFile::encodeName("/" + entry.mid(4)).constData()) == 0 ? 1 : 0;
    } else {
      removed += ::shm_unlink(QFile::encodeName("/" + entry).constData()) == 0 ? 1 : 0;
    }
  }
  return removed;
}

QList<qint64> childProcessesWith(qint64 parent, const QByteArray& option) {
  QList<qint64> found;
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool numeric = false;
    const qint64 pid = entry.toLongLong(&numeric);
    if (!numeric) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // A process that ended between the listing and the open is skipped.
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold spaces, so read after its closing parenthesis.
    const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 2 || rest.at(1).toLongLong() != parent) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    // The command line is NUL-separated; `option` must equal a whole argument, not part of one.
    if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(option)) found.append(pid);
  }
  return found;
}

QProcessEnvironment hostEnvironment(const QString& root) {
  const QString base = root.isEmpty() ? sysroot() : root;
  // Built on this process's environment, so the DBUS_SESSION_BUS_ADDRESS set at start passes on.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KELVANE_SYSROOT", base);
  env.insert("HOME", base + "/home");
  env.insert("XDG_DATA_HOME", base + "/home/share");
  env.insert("XDG_RUNTIME_DIR", base + "/runtime");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QDir().mkpath(base + "/runtime");
  // Owner-only access (0700) on the runtime folder.
  QFile::setPermissions(base + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return env;
}

QProcessEnvironment hostEnvironmentOn(const QString& display) {
  QProcessEnvironment env = hostEnvironment();
  env.insert("DISPLAY", display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.remove("QT_SCALE_FACTOR");
  return env;
}

void startXvfbForTest(TXvfbServer& server, const QString& screen) {
  // GTEST_SKIP and FAIL return from this function only; the calling set-up must check whether the
  // test was skipped or failed.
  if (server.start(screen)) return;
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
  FAIL() << "Xvfb did not come up on a display of its own";
}

namespace {
// xwininfo reads and prints a title that is not ASCII (a Hebrew box's) only in a UTF-8 locale.
void inUtf8(QProcess& process) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  process.setProcessEnvironment(environment);
}
}  // namespace

QStringList windowTitles(const QString& display) {
  QProcess xwininfo;
  inUtf8(xwininfo);
  xwininfo.start(QStringLiteral("xwininfo"), {"-root", "-tree", "-display", display});
  // A timeout gives the same empty list as a display with no titled windows.
  if (!xwininfo.waitForFinished(30000)) return {};
  QStringList titles;
  // Matches tree lines such as `0x1a00003 "name": (`; untitled windows have no quoted name and are
  // left out.
  static const QRegularExpression named(QStringLiteral("^\\s*0x[0-9a-f]+ \"(.*)\": \\("));
  for (const QString& line : QString::fromLocal8Bit(xwininfo.readAllStandardOutput()).split('\n')) {
    const QRegularExpressionMatch match = named.match(line);
    if (match.hasMatch()) titles << match.captured(1);
  }
  return titles;
}

qulonglong windowId(const QString& display, const QString& title) {
  QProcess xwininfo;
  inUtf8(xwininfo);
  xwininfo.start(QStringLiteral("xwininfo"), {"-display", display, "-name", title, "-int"});
  if (!xwininfo.waitForFinished(30000)) return 0;
  const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Window id: (\\d+)"))
                                            .match(QString::fromLocal8Bit(xwininfo.readAllStandardOutput()));
  // -int makes xwininfo print the id in decimal; 0 on timeout or when no window matched.
  return match.hasMatch() ? match.captured(1).toULongLong() : 0;
}

void stopProcess(QProcess& process, int graceMs) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(graceMs)) {
    process.kill();
    process.waitForFinished();
  }
}

void startAsUser(QProcess& process, quint32 uid, const QString& program, const QStringList& arguments) {
  const QString id = QString::number(uid);
  // This process's environment carries KELVANE_SYSROOT, so the program runs under the same
  // sysroot.
  process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  process.start(QStringLiteral("setpriv"),
                QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", program} + arguments);
}

void startAsStranger(QProcess& process, const QStringList& arguments) {
  startAsUser(process, kStrangerUid, QString::fromUtf8(STRANGER_PROGRAM), arguments);
}

QString readLineOf(QProcess& process, int waitMs) {
  QElapsedTimer waited;
  waited.start();
  while (!process.canReadLine() && waited.elapsed() < waitMs) {
    // Waits in 100 ms steps; leaves early once the process has ended with nothing more to read.
    if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning) break;
  }
  // A last fragment without a line end is not returned.
  return process.canReadLine() ? QString::fromUtf8(process.readLine()).trimmed() : QString();
}

bool openSysrootFolderToAll(const QString& path, uint mode) {
  const QByteArray root = QFile::encodeName(platform::sysroot());
  const QByteArray folder = QFile::encodeName(platform::sysrootPath(path));
  QDir().mkpath(QString::fromLocal8Bit(folder));
  // Every folder between the sysroot and `path` must let others pass.
  for (QString parent = QFileInfo(QString::fromLocal8Bit(folder)).path(); parent.startsWith(platform::sysroot()) &&
                                                                         parent.size() > platform::sysroot().size();
       parent = QFileInfo(parent).path()) {
    ::chmod(QFile::encodeName(parent).constData(), 0755);
  }
  // 0711 lets other accounts pass through the sysroot without listing it; only these two chmods
  // decide the result.
  return ::chmod(root.constData(), 0711) == 0 && ::chmod(folder.constData(), mode_t(mode)) == 0;
}

}  // namespace testsupport
