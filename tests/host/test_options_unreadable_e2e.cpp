// The real kelvane-host meeting options that are there but that it cannot read: the agent of a user whose options
// became root's own (root ran it once with the user's home, or copied options in), the daemon with a folder where
// its backup belongs, options cut short. It says which file and why on its standard error, with what helps for
// that cause, ends with an error and leaves both files byte for byte as they were; it neither listens nor makes new
// options.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "host/host_opt.h"
#include "platform/sysroot.h"
#include "tests/common/account_home.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"

namespace {

using testsupport::kHaveHost;

// A start that gives up stays well inside this; one that goes on is found running at its end.
constexpr int kEndWaitMs = 60000;

struct TStored {
  QByteArray bytes;
  uid_t owner = 0;
  mode_t mode = 0;
  static TStored of(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {TSafeFile::readAll(path), st.st_uid, st.st_mode & 07777};
  }
  bool operator==(const TStored& o) const { return bytes == o.bytes && owner == o.owner && mode == o.mode; }
};
std::ostream& operator<<(std::ostream& os, const TStored& s) {
  return os << s.bytes.size() << " bytes, owner " << s.owner << ", mode " << std::oct << s.mode << std::dec;
}

// Options with a port, a password and a certificate, saved twice so a backup is there too.
void writeOptions(const QString& file, int port) {
  for (int i = 0; i < 2; ++i) {
    THostOpt options(file);
    options.general.port = port;
    options.security.auth_kind = THostOptSecurity::akSinglePassword;
    options.security.pwd_hash = THostOptSecurity::makePasswordHash(QStringLiteral("kept password"));
    options.internet_id.use_internet_id = true;
    options.internet_id.internet_id = QStringLiteral("123456789");
    ASSERT_TRUE(options.save(true));
  }
}

// A home of nobody's own below the sysroot, with the folders a session gives it: the options folder of the agent
// there, the host's environment pointing at it.
QProcessEnvironment nobodysEnvironment(QString& optionsFolder) {
  const QString home = QStringLiteral("/nobody-home");
  EXPECT_TRUE(testsupport::openSysrootFolderToAll(home, 0700));
  const QString root = platform::sysrootPath(home);
  optionsFolder = root + "/share/" + GlobalConst::AppNameHost + "/";
  for (const QString& folder : {root + "/share", optionsFolder, root + "/runtime"}) {
    EXPECT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
  }
  for (const QString& folder : {root, root + "/share", optionsFolder, root + "/runtime"})
    EXPECT_EQ(::chown(QFile::encodeName(folder).constData(), testsupport::kStrangerUid, testsupport::kStrangerUid), 0);
  QProcessEnvironment env = testsupport::hostEnvironment();
  env.insert("HOME", root);
  env.insert("XDG_DATA_HOME", root + "/share");
  env.insert("XDG_RUNTIME_DIR", root + "/runtime");
  return env;
}

TEST(UnreadableOptions, TheHostSaysWhichFileAndWhyEndsWithAnErrorAndChangesNothing) {
  if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
  enum class TDamage { RootsOwn, FolderForBackup, CutNoBackup, CutBadBackup };
  struct Case {
    const char* name;
    bool agent;  // the agent as nobody; else the daemon
    TDamage damage;
  };
  // What the line advises: a right only where a right is missing.
  const QString giveRight = QStringLiteral("Give this account the right to read them");
  const QString putBack = QStringLiteral("Put back a good copy of them");
  const Case kCases[] = {{"the agent, its options root's own", true, TDamage::RootsOwn},
                         {"the daemon, a folder for its backup", false, TDamage::FolderForBackup},
                         {"the agent, its options cut short, no backup", true, TDamage::CutNoBackup},
                         {"the agent, its options cut short, its backup cut too", true, TDamage::CutBadBackup},
                         {"the daemon, its options cut short, no backup", false, TDamage::CutNoBackup}};
  // Where an editor or a full disk left off: the first 1,500 bytes (or half of a smaller file).
  const auto cut = [](const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 size = f.size();
    ASSERT_GT(size, 16);
    ASSERT_TRUE(f.resize(std::min<qint64>(1500, size / 2)));
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const int port = hosttest::freePort();
    ASSERT_GT(port, 0);
    QString folder = hosttest::globalFolder();
    QProcessEnvironment env = testsupport::hostEnvironment();
    if (c.agent) {
      env = nobodysEnvironment(folder);
      // nobody's single-instance lock lives in its own socket folder below the sysroot's shared temporary folder.
      ASSERT_TRUE(testsupport::openSysrootFolderToAll("/tmp"));
    }
    const QString file = folder + THostOpt::OptionsFileName;
    const QString backup = TSafeFile::backupFileName(file);
    // What an earlier case left.
    QFile::remove(file);
    QDir(backup).removeRecursively();
    QFile::remove(backup);
    writeOptions(file, port);
    QString unreadable = file;
    QString why;
    switch (c.damage) {
      case TDamage::RootsOwn:
        why = QString::fromLocal8Bit(std::strerror(EACCES));
        break;
      case TDamage::FolderForBackup: {
        // Its certificate is missing, so a start that went on would save at once.
        THostOpt options(file);
        options.load();
        options.certificate.certificate.clear();
        ASSERT_TRUE(options.save(true));
        ASSERT_TRUE(QFile::remove(backup));
        ASSERT_TRUE(QDir().mkpath(backup + "/held"));
        unreadable = backup;
        why = QString::fromLocal8Bit(std::strerror(EISDIR));
        break;
      }
      case TDamage::CutNoBackup:
      case TDamage::CutBadBackup:
        cut(file);
        if (c.damage == TDamage::CutNoBackup) {
          ASSERT_TRUE(QFile::remove(backup));
        } else {
          cut(backup);
        }
        why = QStringLiteral("it holds no readable options");
        // The agent's files are its own: readable, only not as options.
        if (c.agent) {
          for (const QString& path : {file, backup}) {
            if (QFile::exists(path))
              ASSERT_EQ(::chown(QFile::encodeName(path).constData(), testsupport::kStrangerUid,
                                testsupport::kStrangerUid),
                        0);
          }
        }
        break;
    }
    if (HasFatalFailure()) return;
    const TStored fileBefore = TStored::of(file);
    const TStored backupBefore = TStored::of(backup);
    const QStringList entriesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QProcess host;
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    if (c.agent) {
      ASSERT_TRUE(testsupport::settleHomeOf(testsupport::kStrangerUid));
      const QString nobody = QString::number(testsupport::kStrangerUid);
      host.start(QStringLiteral("setpriv"), {"--reuid=" + nobody, "--regid=" + nobody, "--clear-groups",
                                             testsupport::kHostExe});
    } else {
      host.start(testsupport::kHostExe, {QStringLiteral("-daemon")});
    }
    ASSERT_TRUE(host.waitForStarted());
    const bool ended = host.waitForFinished(kEndWaitMs);
    const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
    if (!ended) {
      host.kill();
      host.waitForFinished();
    }
    EXPECT_TRUE(ended) << "the host went on running: " << errors.toStdString();
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(unreadable + ": " + why)) << errors.toStdString();
    EXPECT_TRUE(errors.contains("cannot be read")) << errors.toStdString();
    const bool rightMissing = c.damage == TDamage::RootsOwn;
    EXPECT_EQ(errors.contains(giveRight), rightMissing) << errors.toStdString();
    EXPECT_EQ(errors.contains(putBack), !rightMissing) << errors.toStdString();
    EXPECT_EQ(TStored::of(file), fileBefore);
    EXPECT_EQ(TStored::of(backup), backupBefore);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entriesBefore);
  }
}

// The daemon beside options whose main file holds none (missing, empty, a bare root) or fewer sections than a save
// writes (one empty section), and whose backup B (another port and password than the main file's A had) is cut
// short or good. With a cut backup it refuses, naming the backup, and changes nothing; with a good one it listens on
// B's port, and B stays the backup.
TEST(UnreadableOptions, AMainFileWithoutOptionsBesideABackupRunsOnTheBackupOrRefusesNamingIt) {
  if (!kHaveHost) GTEST_SKIP() << "the host program is not built";
  enum class TMain { Missing, Empty, Stub, OneSection };
  struct Case {
    const char* name;
    TMain main;
    bool backupCut;
  };
  const Case kCases[] = {{"main empty, backup cut", TMain::Empty, true},
                         {"main missing, backup cut", TMain::Missing, true},
                         {"main a bare root, backup cut", TMain::Stub, true},
                         {"main a bare root, backup good", TMain::Stub, false},
                         {"main empty, backup good", TMain::Empty, false},
                         {"main one empty section, backup good", TMain::OneSection, false}};
  const QString folder = hosttest::globalFolder();
  const QString file = folder + THostOpt::OptionsFileName;
  const QString backup = TSafeFile::backupFileName(file);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const int port = hosttest::freePort();
    ASSERT_GT(port, 0);
    QFile::remove(file);
    QFile::remove(backup);
    // B: options with the port, a password and an identity, moved to the backup's place.
    writeOptions(file, port);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(QFile::remove(backup));
    ASSERT_TRUE(QFile::rename(file, backup));
    if (c.backupCut) {
      QFile f(backup);
      ASSERT_TRUE(f.open(QIODevice::ReadWrite));
      ASSERT_TRUE(f.resize(f.size() / 2));
    }
    if (c.main != TMain::Missing) {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      if (c.main == TMain::Stub) f.write("<?xml version=\"1.0\"?><host_settings/>");
      if (c.main == TMain::OneSection) f.write("<?xml version=\"1.0\"?><host_settings><host_general/></host_settings>");
      f.close();
      ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    }
    const TStored fileBefore = TStored::of(file);
    const TStored backupBefore = TStored::of(backup);

    QProcess host;
    if (!c.backupCut) {
      ASSERT_TRUE(hosttest::startListeningHost(host, port, kEndWaitMs, {QStringLiteral("-daemon")}))
          << "the daemon does not listen on the backup's port";
      testsupport::stopProcess(host);
      THostOpt kept(backup);
      kept.load();
      EXPECT_EQ(kept.general.port, port) << "the backup no longer holds its options";
      EXPECT_TRUE(kept.security.checkSinglePassword(QStringLiteral("kept password")));
      THostOpt now(file);
      now.load();
      EXPECT_EQ(now.general.port, port);
      EXPECT_TRUE(now.security.checkSinglePassword(QStringLiteral("kept password")));
      continue;
    }
    host.setProcessEnvironment(testsupport::hostEnvironment());
    host.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    host.start(testsupport::kHostExe, {QStringLiteral("-daemon")});
    ASSERT_TRUE(host.waitForStarted());
    const bool ended = host.waitForFinished(kEndWaitMs);
    const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
    if (!ended) testsupport::stopProcess(host);
    EXPECT_TRUE(ended) << "the host went on running: " << errors.toStdString();
    EXPECT_EQ(host.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains(backup + ": it holds no readable options")) << errors.toStdString();
    EXPECT_EQ(TStored::of(file), fileBefore);
    EXPECT_EQ(TStored::of(backup), backupBefore);
  }
}

}  // namespace
