// Options documents on disk: fall-back to the backup, atomic saves, backup rotation, owner-only modes, and saves
// on a disk that is really full (the file and its backup stay as they were, the save says it failed), also where
// the folder takes no new file and the file is rewritten where it lies.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/opt_base.h"
#include "tests/common/entity_documents.h"
#include "tests/common/full_disk.h"
#include "tests/common/test_support.h"

namespace {

class TSection : public TMyXmlBase {
 public:
  TSection() { XmlRootName = "section"; }
  void serializeToNode(QDomElement& el) override { writeStringNodeValue(el, "value", value); }
  void unSerializeFromNode(QDomElement& el) override { value = readStringNodeValue(el, "value", ""); }
  QString value = "built-in";
};

// Like the host's options: values live in sections, so a document without a section leaves it as it was.
class TTestOpt : public TOptBase {
 public:
  explicit TTestOpt(const QString& path = QString()) : TOptBase(path) { XmlRootName = "test_settings"; }
  void serializeToNode(QDomElement& el) override { section.serializeToParentNode(el); }
  void unSerializeFromNode(QDomElement& el) override { section.unSerializeFromParentNode(el); }
  TSection section;
};

// Like the host's options, which name the sections every save writes: a document with none of them holds none.
class TSectionedOpt : public TTestOpt {
 public:
  explicit TSectionedOpt(const QString& path) : TTestOpt(path) {
    extra.XmlRootName = "extra";
    fSections = {section.XmlRootName, extra.XmlRootName};
  }
  void serializeToNode(QDomElement& el) override {
    section.serializeToParentNode(el);
    extra.serializeToParentNode(el);
  }
  void unSerializeFromNode(QDomElement& el) override {
    section.unSerializeFromParentNode(el);
    extra.unSerializeFromParentNode(el);
  }
  TSection extra;
};

class TPackedOpt : public TTestOpt {
 public:
  explicit TPackedOpt(const QString& path) : TTestOpt(path) { fCompress = true; }
};

QStringList gWarnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) gWarnings << text;
}

class OptBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testsupport::sysroot() + "/opts";
    path = folder + "/test_settings.xml";
    bak = path + ".bak";
    gWarnings.clear();
    previousHandler = qInstallMessageHandler(collectWarnings);
  }
  void TearDown() override {
    qInstallMessageHandler(previousHandler);
    TOptBase::fDefaultFileName.clear();
  }

  static QByteArray read(const QString& p) { return TSafeFile::readAll(p); }
  static bool put(const QString& p, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
  }
  static int mode(const QString& p) {
    struct stat st {};
    if (::stat(QFile::encodeName(p).constData(), &st) != 0) return -1;
    return st.st_mode & 07777;
  }
  bool saveValue(const QString& value) {
    TTestOpt opt(path);
    opt.section.value = value;
    return opt.save(true);
  }
  QString loadValue() {
    TTestOpt opt(path);
    opt.section.value = "unset";
    opt.load();
    return opt.section.value;
  }
  QStringList leftovers() const {
    const QString filler = QRegularExpression::escape(testsupport::TSmallDisk::fillerName());
    return QDir(folder).entryList(QDir::Files | QDir::Hidden)
        .filter(QRegularExpression("^(?!test_settings\\.xml(\\.bak)?$|" + filler + "$|" +
                                   QRegularExpression::escape(TOptFileLock::kOptionsLockName) + "$)"));
  }

  QString folder, path, bak;
  QtMessageHandler previousHandler = nullptr;
};

}  // namespace

TEST_F(OptBaseTest, NoFileNameMeansNoSave) {
  TTestOpt opt;
  EXPECT_TRUE(opt.fFileName.isEmpty());
  EXPECT_FALSE(opt.save(true));
  EXPECT_FALSE(TSafeFile::write(QString(), "x", true));

  TOptBase::fDefaultFileName = path;
  TTestOpt bound;
  TOptBase::fDefaultFileName = folder + "/elsewhere.xml";  // a later change does not move existing objects
  EXPECT_EQ(bound.fFileName, path);
  TTestOpt named(folder + "/named.xml");
  EXPECT_EQ(named.fFileName, folder + "/named.xml");
}

TEST_F(OptBaseTest, SavesCreateFolderThenRotateBackup) {
  ASSERT_FALSE(QFileInfo::exists(folder));
  ASSERT_TRUE(saveValue("first"));
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_FALSE(QFileInfo::exists(bak));
  EXPECT_TRUE(read(path).startsWith("<?xml version='1.0'?>\n<test_settings version=\"70884\">"));
  const QByteArray firstBytes = read(path);

  ASSERT_TRUE(saveValue("second"));
  EXPECT_EQ(read(bak), firstBytes);
  EXPECT_EQ(loadValue(), "second");
  const QByteArray secondBytes = read(path);

  ASSERT_TRUE(saveValue("third"));
  EXPECT_EQ(read(bak), secondBytes);
  EXPECT_EQ(loadValue(), "third");
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(",").toStdString();
}

TEST_F(OptBaseTest, FilesAreOwnerOnly) {
  ASSERT_TRUE(put(path, "<old/>"));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther));
  ASSERT_EQ(mode(path), 0644);
  ASSERT_TRUE(saveValue("secret"));
  EXPECT_EQ(mode(path), 0600);
  EXPECT_EQ(mode(bak), 0600);

  const QString fresh = folder + "/fresh/settings.xml";
  ASSERT_TRUE(TSafeFile::write(fresh, "<a/>", true));
  EXPECT_EQ(mode(fresh), 0600);
}

TEST_F(OptBaseTest, DeferredSaveOnlyMarksPending) {
  TTestOpt opt(path);
  EXPECT_TRUE(opt.fSaveDeferred);
  EXPECT_TRUE(opt.save(false));
  EXPECT_TRUE(opt.fSavePending);
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_TRUE(opt.save(true));
  EXPECT_FALSE(opt.fSavePending);
  EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(OptBaseTest, LoadFallsBackToBackup) {
  const QString warning =
      "TOptBase: options file is missing or corrupt, restored from backup: \"" + path + "\"";
  struct Case {
    const char* name;
    bool writeMain;
    QByteArray main;
    bool writeBackup;
    QByteArray backup;
    QString expected;
    bool warns;
  };
  const QByteArray good = "<test_settings><section><value>from main</value></section></test_settings>";
  const QByteArray goodBackup = "<test_settings><section><value>from backup</value></section></test_settings>";
  // 60 KB standing for 40 MB of text: never expanded, read as a damaged file.
  const QByteArray entity = testsupport::entityDocument("test_settings", "value", 10000, "<section>", "</section>");
  const Case kCases[] = {
      {"main good", true, good, true, goodBackup, "from main", false},
      {"main empty", true, "", true, goodBackup, "from backup", true},
      {"main missing", false, {}, true, goodBackup, "from backup", true},
      {"main cut short", true, good.left(40), true, goodBackup, "from backup", true},
      {"both damaged", true, "<x", true, "garbage", "unset", false},
      {"both missing", false, {}, false, {}, "unset", false},
      {"other root counts as valid", true, "<other><unrelated/></other>", true, goodBackup, "unset", false},
      {"main holds an entity", true, entity, true, goodBackup, "from backup", true},
      {"both hold an entity", true, entity, true, entity, "unset", false},
      {"main holds a parameter entity", true,
       testsupport::parameterEntityDocument("test_settings", 100, "<section><value>x</value></section>"), true,
       goodBackup, "from backup", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path);
    QFile::remove(bak);
    if (c.writeMain) {
      ASSERT_TRUE(put(path, c.main));
    }
    if (c.writeBackup) {
      ASSERT_TRUE(put(bak, c.backup));
    }
    gWarnings.clear();
    TTestOpt opt(path);
    opt.section.value = "unset";
    EXPECT_TRUE(opt.load());
    EXPECT_EQ(opt.section.value, c.expected);
    EXPECT_EQ(gWarnings.contains(warning), c.warns) << gWarnings.join("|").toStdString();
    // Loading never repairs the file on disk.
    EXPECT_EQ(QFileInfo::exists(path), c.writeMain);
    if (c.writeMain) {
      EXPECT_EQ(read(path), c.main);
    }
  }
}

TEST_F(OptBaseTest, ReloadAfterDamageKeepsValues) {
  ASSERT_TRUE(saveValue("kept"));
  TTestOpt opt(path);
  opt.load();
  ASSERT_EQ(opt.section.value, "kept");
  ASSERT_TRUE(put(path, "\x00\x01 not xml"));
  QFile::remove(bak);
  opt.load();
  EXPECT_EQ(opt.section.value, "kept");
}

TEST_F(OptBaseTest, DamagedMainNeverReplacesGoodBackup) {
  ASSERT_TRUE(saveValue("good"));
  ASSERT_TRUE(saveValue("also good"));
  const QByteArray goodBackup = read(bak);
  ASSERT_FALSE(goodBackup.isEmpty());
  for (const QByteArray& damage : {QByteArray(), QByteArray("<test_settings><sec")}) {
    ASSERT_TRUE(put(path, damage));
    ASSERT_TRUE(saveValue("after crash"));
    EXPECT_EQ(read(bak), goodBackup);
    EXPECT_EQ(loadValue(), "after crash");
  }
}

TEST_F(OptBaseTest, FailedWriteKeepsPreviousFile) {
  ASSERT_TRUE(saveValue("zero"));
  ASSERT_TRUE(saveValue("one"));
  const QByteArray previous = read(path);

  // Root ignores file modes, so the write is made to fail through the file-size limit instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit tight = old;
  tight.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  const bool saved = saveValue(QString(100000, 'x'));
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);

  EXPECT_FALSE(saved);
  EXPECT_EQ(read(path), previous);
  EXPECT_EQ(loadValue(), "one");
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(",").toStdString();
  // The backup holds a good document either way.
  TTestOpt fromBackup(bak);
  fromBackup.load();
  EXPECT_TRUE(fromBackup.section.value == "zero" || fromBackup.section.value == "one");
}

TEST_F(OptBaseTest, ALinkedFileIsReplacedWhereTheLinkPoints) {
  const QString elsewhere = folder + "/elsewhere/settings.xml";
  ASSERT_TRUE(put(elsewhere, "<test_settings/>"));
  ASSERT_TRUE(QFile::link(elsewhere, path));
  ASSERT_TRUE(saveValue("through the link"));
  EXPECT_EQ(QFileInfo(path).symLinkTarget(), elsewhere);
  EXPECT_EQ(loadValue(), "through the link");
  EXPECT_EQ(read(bak), "<test_settings/>");
  EXPECT_EQ(mode(elsewhere), 0600);
}

TEST_F(OptBaseTest, FolderThatCannotBeMadeFailsWithoutWriting) {
  ASSERT_TRUE(put(folder + "/plainfile", "x"));
  const QString impossible = folder + "/plainfile/sub/settings.xml";
  TTestOpt opt(impossible);
  EXPECT_FALSE(opt.save(true));
  EXPECT_EQ(read(folder + "/plainfile"), "x");
}

TEST_F(OptBaseTest, CompressedDocumentsOnDisk) {
  TPackedOpt opt(path);
  opt.section.value = "packed";
  ASSERT_TRUE(opt.save(true));
  const QByteArray stored = read(path);
  ASSERT_FALSE(stored.isEmpty());
  EXPECT_EQ(uchar(stored[0]), 0x78);
  EXPECT_TRUE(opt.isValidStoredData(stored));
  EXPECT_FALSE(opt.isValidStoredData("<test_settings/>"));  // plain XML is not a compressed document
  EXPECT_FALSE(opt.isValidStoredData(stored.left(stored.size() / 2)));

  TPackedOpt back(path);
  back.load();
  EXPECT_EQ(back.section.value, "packed");

  TTestOpt plain(path);
  EXPECT_FALSE(plain.isValidStoredData(stored));
  EXPECT_FALSE(plain.isValidStoredData(QByteArray()));
  EXPECT_TRUE(plain.isValidStoredData("<any_root/>"));
}

// Options cut short (or otherwise holding no options) with no backup that holds them are treated like a file that
// cannot be read: named with the reason, and never replaced by a save. With a good backup they are not: the load
// restores from it and a save may write. Every cut of a plain and of a compressed file.
TEST_F(OptBaseTest, OptionsCutShortWithNoGoodBackupAreNeverReplaced) {
  for (const bool packed : {false, true}) {
    SCOPED_TRACE(packed ? "compressed" : "plain");
    const auto make = [&]() -> std::unique_ptr<TTestOpt> {
      return packed ? std::make_unique<TPackedOpt>(path) : std::make_unique<TTestOpt>(path);
    };
    QDir(folder).removeRecursively();
    {
      auto opt = make();
      opt->section.value = QString(200, QLatin1Char('v'));
      ASSERT_TRUE(opt->save(true));
    }
    const QByteArray whole = read(path);
    ASSERT_FALSE(whole.isEmpty());
    for (int length = 1; length < whole.size(); ++length) {
      SCOPED_TRACE(length);
      const QByteArray cutShort = whole.left(length);
      for (const char* backup : {"none", "cut", "good"}) {
        SCOPED_TRACE(backup);
        QFile::remove(bak);
        if (QByteArray(backup) == "cut") ASSERT_TRUE(put(bak, whole.left(length / 2 + 1)));
        if (QByteArray(backup) == "good") ASSERT_TRUE(put(bak, whole));
        ASSERT_TRUE(put(path, cutShort));
        auto opt = make();
        if (!opt->isValidStoredData(cutShort) && QByteArray(backup) != "good") {
          EXPECT_EQ(opt->unreadableFile(), path + ": it holds no readable options (damaged or cut short), and no "
                                                 "backup holds them");
          opt->section.value = "changed";
          EXPECT_FALSE(opt->save(true));
          EXPECT_TRUE(opt->fSaveError.contains(path)) << qPrintable(opt->fSaveError);
          EXPECT_EQ(read(path), cutShort);
        } else {
          EXPECT_EQ(opt->unreadableFile(), QString());
          EXPECT_TRUE(opt->save(true));
        }
        if (HasFailure()) return;
      }
    }
  }
}

TEST(SafeFile, NamesAndMissingFiles) {
  EXPECT_EQ(TSafeFile::backupFileName("/a/b.xml"), "/a/b.xml.bak");
  EXPECT_TRUE(TSafeFile::readAll(QString()).isEmpty());
  EXPECT_TRUE(TSafeFile::readAll(testsupport::sysroot() + "/nothing/here.xml").isEmpty());
  EXPECT_TRUE(TSafeFile::readAll(testsupport::sysroot()).isEmpty());  // a folder is not a file
}

TEST_F(OptBaseTest, AFailedSaveSaysWhy) {
  ASSERT_TRUE(QDir().mkpath(path));  // a folder where the file should be
  TTestOpt opt(path);
  EXPECT_FALSE(opt.save(true));
  EXPECT_FALSE(opt.fSaveError.isEmpty());
  ASSERT_TRUE(QDir(path).removeRecursively());
  EXPECT_TRUE(opt.save(true));
  EXPECT_TRUE(opt.fSaveError.isEmpty());
}

TEST_F(OptBaseTest, CanWriteFollowsTheFolderThatWouldBeWritten) {
  ASSERT_TRUE(put(folder + "/plainfile", "x"));
  struct Case {
    const char* name;
    QString path;
    bool writable;
  };
  const Case cases[] = {
      {"an existing folder", path, true},
      {"folders still to be made", folder + "/a/b/settings.xml", true},
      {"below a plain file", folder + "/plainfile/sub/settings.xml", false},
      {"no name", QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TSafeFile::canWrite(c.path), c.writable);
  }
}

TEST_F(OptBaseTest, TheWritersLockIsAFileOfTheOwnersHeldUntilReleased) {
  ASSERT_TRUE(saveValue("one"));
  const QString lockFile = folder + "/" + TOptFileLock::kOptionsLockName;
  // Another holder (a separate open of the lock file, as another writer's would be) cannot take it meanwhile.
  const auto othersCanTake = [&] {
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return taken;
  };
  {
    TOptFileLock lock(path);
    EXPECT_TRUE(lock.isLocked());
    EXPECT_FALSE(othersCanTake());
    EXPECT_EQ(mode(lockFile), 0600);
  }
  EXPECT_TRUE(othersCanTake());
  // Nothing to lock where the folder does not exist yet.
  TOptFileLock missing(folder + "/none/settings.xml");
  EXPECT_FALSE(missing.isLocked());
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(",").toStdString();
}

// Another account can open and lock any folder it may read (the daemon's options folder is open to all), or
// anything it may put at the lock's name in a folder it may write: a writer never waits on that. Where the lock
// file is not the owner's own regular file, nothing is locked, at once.
TEST_F(OptBaseTest, NothingAnotherAccountHoldsOrPutsThereHoldsAWriterUp) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another account";
  const QString shared = "/var/lib/opt-lock-test";
  ASSERT_TRUE(testsupport::openSysrootFolderToAll(shared, 0755));
  const QString options = testsupport::sysroot() + shared + "/settings.xml";
  QProcess holder;
  testsupport::startAsUser(holder, testsupport::kStrangerUid, "bash",
                           {"-c", "exec flock -s \"$1\" bash -c 'echo held; exec cat'", "holder",
                            testsupport::sysroot() + shared});
  ASSERT_EQ(testsupport::readLineOf(holder), "held");
  {
    TOptFileLock lock(options);  // before: waited for as long as the other account held the folder
    EXPECT_TRUE(lock.isLocked());
  }
  holder.closeWriteChannel();
  holder.waitForFinished();

  struct Case {
    const char* what;
    std::function<bool(const QByteArray&)> plant;
  };
  const Case kCases[] = {
      {"a FIFO", [](const QByteArray& at) { return ::mkfifo(at.constData(), 0666) == 0; }},
      {"a link", [](const QByteArray& at) { return ::symlink("/etc/passwd", at.constData()) == 0; }},
      {"another account's file", [](const QByteArray& at) {
         const int fd = ::open(at.constData(), O_CREAT | O_EXCL | O_WRONLY, 0666);
         return fd >= 0 && ::fchown(fd, testsupport::kStrangerUid, testsupport::kStrangerUid) == 0 && ::close(fd) == 0;
       }},
      {"a file others may open", [](const QByteArray& at) {
         const int fd = ::open(at.constData(), O_CREAT | O_EXCL | O_WRONLY, 0644);
         return fd >= 0 && ::fchmod(fd, 0644) == 0 && ::close(fd) == 0;
       }},
      {"a folder", [](const QByteArray& at) { return ::mkdir(at.constData(), 0777) == 0; }},
  };
  const QByteArray lockFile = QFile::encodeName(testsupport::sysroot() + shared + "/" + TOptFileLock::kOptionsLockName);
  ::unlink(lockFile.constData());  // the lock's own, made above
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.plant(lockFile));
    TOptFileLock lock(options);
    EXPECT_FALSE(lock.isLocked());
    ::rmdir(lockFile.constData());
    ::unlink(lockFile.constData());
  }
}

// ---- a disk that is really full ----

namespace {

// What a file was before a save: whether it was there, and its bytes.
struct TFileState {
  bool exists = false;
  QByteArray bytes;
  static TFileState of(const QString& p) { return {QFileInfo::exists(p), TSafeFile::readAll(p)}; }
  bool operator==(const TFileState& other) const { return exists == other.exists && bytes == other.bytes; }
};

std::ostream& operator<<(std::ostream& os, const TFileState& s) {
  if (!s.exists) return os << "no file";
  return os << s.bytes.size() << " bytes, md5 "
            << QCryptographicHash::hash(s.bytes, QCryptographicHash::Md5).toHex().left(8).constData();
}

// A value that makes an options file of the size a real one has (a few kilobytes).
QString sizedValue(const QString& head, int bytes) { return head + QString(bytes - head.size(), '.'); }

class OptBaseFullDisk : public OptBaseTest {
 protected:
  void SetUp() override {
    OptBaseTest::SetUp();
    disk = std::make_unique<testsupport::TSmallDisk>(folder);
    ASSERT_TRUE(disk->mounted()) << "a small disk could not be mounted on " << qPrintable(folder) << ": "
                                 << qPrintable(disk->error());
  }
  void TearDown() override {
    disk.reset();
    OptBaseTest::TearDown();
  }
  // Empties the disk for the next case.
  void clear() {
    ASSERT_TRUE(disk->makeRoom());
    QFile::remove(path);
    QFile::remove(bak);
  }
  std::unique_ptr<testsupport::TSmallDisk> disk;
};

// Root passes file modes through these capabilities; without them in its effective set it meets the modes as
// their owner does. Capabilities belong to a thread, so this thread alone loses them, until the end of the scope.
class TWithoutModeOverrides {
 public:
  TWithoutModeOverrides() {
    if (::syscall(SYS_capget, &fHeader, fSaved) != 0) return;
    __user_cap_data_struct lowered[2] = {fSaved[0], fSaved[1]};
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
    fLowered = ::syscall(SYS_capset, &fHeader, lowered) == 0;
  }
  ~TWithoutModeOverrides() {
    if (fLowered) ::syscall(SYS_capset, &fHeader, fSaved);
  }
  bool lowered() const { return fLowered; }

 private:
  __user_cap_header_struct fHeader{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct fSaved[2]{};
  bool fLowered = false;
};

}  // namespace

// The save's new content meets a full disk (or room for only part of what it writes): it fails and says so in the
// system's words, the file and its backup keep every byte, nothing else is left in the folder, and the same save
// works once there is room.
TEST_F(OptBaseFullDisk, AFailedSaveLeavesTheFileAndItsBackupAsTheyWere) {
  const QString older = sizedValue("older", 2600);
  const QString current = sizedValue("current", 2600);
  struct Case {
    const char* name;
    bool backup;        // a backup from an earlier save is there
    bool damagedMain;   // the main file was cut short (a crash): only the backup holds the options
    qint64 spare;       // bytes the disk still takes
    int newBytes;       // size of the value the save writes
    QString expected;   // what a load finds after the failed save (its head)
  };
  const Case kCases[] = {
      {"main and backup, no room", true, false, 0, 2600, current},
      {"main alone, no room", false, false, 0, 2600, current},
      {"a cut main and a good backup, no room", true, true, 0, 2600, current},
      {"room for the backup's new copy, not the new file", true, false, 4096, 2600, current},
      {"a new file larger than the room", true, false, 8192, 20000, current},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    clear();
    if (c.backup) {
      ASSERT_TRUE(saveValue(c.damagedMain ? current : older));
    }
    ASSERT_TRUE(saveValue(current));
    if (c.damagedMain) {
      ASSERT_TRUE(put(path, read(path).left(1000)));
    }
    ASSERT_TRUE(disk->fill(c.spare)) << disk->freeBytes() << " bytes free";
    const TFileState mainBefore = TFileState::of(path);
    const TFileState backupBefore = TFileState::of(bak);

    TTestOpt opt(path);
    opt.section.value = sizedValue("changed", c.newBytes);
    EXPECT_FALSE(opt.save(true));
    EXPECT_EQ(opt.fSaveError.toStdString(), std::strerror(ENOSPC));

    EXPECT_EQ(TFileState::of(path), mainBefore);
    EXPECT_EQ(TFileState::of(bak), backupBefore);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(",").toStdString();
    EXPECT_EQ(loadValue().left(12).toStdString(), c.expected.left(12).toStdString());
    EXPECT_EQ(opt.section.value, sizedValue("changed", c.newBytes)) << "the object keeps what it holds";

    ASSERT_TRUE(disk->makeRoom());
    EXPECT_TRUE(opt.save(true));
    EXPECT_TRUE(opt.fSaveError.isEmpty());
    EXPECT_EQ(loadValue().left(12).toStdString(), opt.section.value.left(12).toStdString());
    // A main file that held the options became the backup; a cut one never does.
    EXPECT_EQ(TFileState::of(bak), c.damagedMain ? backupBefore : mainBefore);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(",").toStdString();
  }
}

// A folder that takes no new file (a file its owner may write in a folder the owner may not) is saved where the
// file lies: the backup first holds the file's current bytes, so an interrupted rewrite loses nothing, and a save
// that cannot be whole (no room, no backup that can be rewritten) changes nothing.
TEST_F(OptBaseFullDisk, AFileRewrittenWhereItLiesLosesNothing) {
  const QString current = sizedValue("current", 2600);
  struct Case {
    const char* name;
    bool backup;      // a backup is there to be rewritten
    bool fill;        // the disk is full
    int newBytes;     // size of the value the save writes
    bool saved;       // the save goes through
  };
  const Case kCases[] = {
      {"room", true, false, 2600, true},
      {"room, a new file larger than the old", true, false, 20000, true},
      {"no room for the larger new file", true, true, 20000, false},
      {"no backup to keep the current bytes", false, false, 2600, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    clear();
    if (c.backup) {
      ASSERT_TRUE(saveValue(sizedValue("older", 2600)));
    }
    ASSERT_TRUE(saveValue(current));
    if (c.fill) {
      ASSERT_TRUE(disk->fill());
    }
    const TFileState mainBefore = TFileState::of(path);
    const TFileState backupBefore = TFileState::of(bak);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);

    TTestOpt opt(path);
    opt.section.value = sizedValue("changed", c.newBytes);
    bool saved = false;
    {
      TWithoutModeOverrides asOwner;
      ASSERT_TRUE(asOwner.lowered());
      ASSERT_FALSE(TSafeFile::canWrite(folder + "/new.xml")) << "the folder still takes new files";
      saved = opt.save(true);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);

    EXPECT_EQ(saved, c.saved) << qPrintable(opt.fSaveError);
    if (c.saved) {
      EXPECT_EQ(loadValue().left(12).toStdString(), opt.section.value.left(12).toStdString());
      EXPECT_EQ(TFileState::of(bak), mainBefore);
      EXPECT_EQ(mode(path), 0600);
    } else {
      EXPECT_FALSE(opt.fSaveError.isEmpty());
      EXPECT_EQ(TFileState::of(path), mainBefore);
      EXPECT_EQ(TFileState::of(bak), backupBefore);
      EXPECT_EQ(loadValue().left(12).toStdString(), current.left(12).toStdString());
    }
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(",").toStdString();
  }
}

// ---- files that cannot be read, saves killed on the way ----

namespace {

// A file of another account (nobody's, owner-only): root meets it as its owner would, without its overrides.
bool makeForeign(const QString& p) {
  return ::chown(QFile::encodeName(p).constData(), 65534, 65534) == 0 &&
         ::chmod(QFile::encodeName(p).constData(), 0600) == 0;
}

}  // namespace

// Options that are there but cannot be read (no rights, a folder in the file's place) say which file and why, and
// no save replaces them or their backup; once they can be read again the save goes through.
TEST_F(OptBaseTest, AFileThatCannotBeReadIsNeverReplaced) {
  struct Case {
    const char* name;
    bool mainForeign;   // the main file belongs to another account
    bool backupForeign; // the backup does
    bool backupFolder;  // a folder stands where the backup would be
  };
  const Case kCases[] = {
      {"main file of another account", true, false, false},
      {"backup of another account", false, true, false},
      {"both of another account", true, true, false},
      {"a folder in the backup's place", false, false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QDir(folder).removeRecursively();
    ASSERT_TRUE(saveValue("older"));
    ASSERT_TRUE(saveValue("current"));
    if (c.backupFolder) {
      ASSERT_TRUE(QFile::remove(bak));
      ASSERT_TRUE(QDir().mkpath(bak + "/inside"));
    }
    if (c.mainForeign) ASSERT_TRUE(makeForeign(path));
    if (c.backupForeign) ASSERT_TRUE(makeForeign(bak));
    const TFileState mainBefore = TFileState::of(path);
    const TFileState backupBefore = TFileState::of(bak);
    const QString unreadable = c.mainForeign ? path : bak;
    const QString why = QString::fromLocal8Bit(std::strerror(c.backupFolder ? EISDIR : EACCES));

    TTestOpt opt(path);
    opt.section.value = "changed";
    QString found;
    QByteArray bytes;
    QString readError;
    TSafeFile::TRead read = TSafeFile::TRead::Read;
    bool saved = true;
    {
      TWithoutModeOverrides asOwner;
      ASSERT_TRUE(asOwner.lowered());
      read = TSafeFile::read(unreadable, bytes, &readError);
      found = opt.unreadableFile();
      saved = opt.save(true);
    }
    EXPECT_EQ(read, TSafeFile::TRead::Unreadable);
    EXPECT_EQ(readError, why);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(found, unreadable + ": " + why);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(opt.fSaveError.contains(unreadable + ": " + why)) << qPrintable(opt.fSaveError);
    EXPECT_EQ(TFileState::of(path), mainBefore);
    EXPECT_EQ(TFileState::of(bak), backupBefore);
    EXPECT_TRUE(leftovers().filter(QRegularExpression("\\.new-")).isEmpty()) << leftovers().join(",").toStdString();

    // Readable again: saved as any other time.
    if (c.backupFolder) ASSERT_TRUE(QDir(bak).removeRecursively());
    EXPECT_TRUE(opt.unreadableFile().isEmpty());
    EXPECT_TRUE(opt.save(true)) << qPrintable(opt.fSaveError);
    EXPECT_EQ(loadValue(), "changed");
  }
}

TEST(SafeFile, ReadTellsMissingFromUnreadable) {
  const QString root = testsupport::sysroot() + "/read";
  ASSERT_TRUE(QDir().mkpath(root + "/folder"));
  QFile plain(root + "/plain");
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  ASSERT_EQ(plain.write("<a/>"), 4);
  plain.close();
  ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/pipe").constData(), 0600), 0);
  struct Case {
    const char* name;
    QString path;
    TSafeFile::TRead expected;
    QByteArray bytes;
  };
  const Case kCases[] = {
      {"no name", QString(), TSafeFile::TRead::Missing, {}},
      {"nothing there", root + "/none", TSafeFile::TRead::Missing, {}},
      {"below a plain file", root + "/plain/x", TSafeFile::TRead::Missing, {}},
      {"a file", root + "/plain", TSafeFile::TRead::Read, "<a/>"},
      {"a folder", root + "/folder", TSafeFile::TRead::Unreadable, {}},
      {"a pipe, with no writer", root + "/pipe", TSafeFile::TRead::Unreadable, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QByteArray bytes = "stale";
    QString error;
    EXPECT_EQ(TSafeFile::read(c.path, bytes, &error), c.expected);
    EXPECT_EQ(bytes, c.bytes);
    EXPECT_EQ(error.isEmpty(), c.expected != TSafeFile::TRead::Unreadable) << qPrintable(error);
  }
}

namespace {

bool isRename(long nr) {
#ifdef SYS_rename
  if (nr == SYS_rename) return true;
#endif
  return nr == SYS_renameat || nr == SYS_renameat2;
}

// A save of `value` run in a child process that is stopped, under ptrace, at the entry of its `renameNumber`th
// rename (counted from 1): what a kill there, or a save still on its way, leaves in the folder.
class TSaveStoppedAtRename {
 public:
  TSaveStoppedAtRename(const QString& path, const QString& value, int renameNumber) {
    fPid = ::fork();
    if (fPid == 0) {
      ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
      ::raise(SIGSTOP);
      TTestOpt opt(path);
      opt.section.value = value;
      ::_exit(opt.save(true) ? 0 : 1);
    }
    int status = 0;
    if (fPid < 0 || ::waitpid(fPid, &status, 0) != fPid || !WIFSTOPPED(status)) return;
    if (::ptrace(PTRACE_SETOPTIONS, fPid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) return;
    int renames = 0;
    int deliver = 0;
    for (;;) {
      if (::ptrace(PTRACE_SYSCALL, fPid, nullptr, reinterpret_cast<void*>(long(deliver))) != 0) return;
      if (::waitpid(fPid, &status, 0) != fPid || !WIFSTOPPED(status)) {
        fEnded = true;
        return;
      }
      deliver = 0;
      if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
        deliver = WSTOPSIG(status);  // a signal for the child, passed on
        continue;
      }
      __ptrace_syscall_info info{};
      if (::ptrace(PTRACE_GET_SYSCALL_INFO, fPid, reinterpret_cast<void*>(sizeof info), &info) <= 0) return;
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY && isRename(long(info.entry.nr)) && ++renames == renameNumber) {
        fStopped = true;
        return;
      }
    }
  }
  ~TSaveStoppedAtRename() { kill(); }
  TSaveStoppedAtRename(const TSaveStoppedAtRename&) = delete;
  TSaveStoppedAtRename& operator=(const TSaveStoppedAtRename&) = delete;

  bool stopped() const { return fStopped; }
  // SIGKILL, as a crash or a power cut would end it.
  void kill() {
    if (fPid <= 0 || fEnded) return;
    ::kill(fPid, SIGKILL);
    ::waitpid(fPid, nullptr, 0);
    fEnded = true;
  }
  // Lets the save go on to its end; true when it saved.
  bool finish() {
    if (fPid <= 0 || fEnded) return false;
    int status = 0;
    ::ptrace(PTRACE_DETACH, fPid, nullptr, nullptr);
    fEnded = ::waitpid(fPid, &status, 0) == fPid;
    return fEnded && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t fPid = -1;
  bool fStopped = false;
  bool fEnded = false;
};

}  // namespace

// A save killed between naming its new files and renaming them leaves them; the next save, or a start (which
// removes leftovers alone), removes them. A save still on its way keeps its own, and names that only look alike
// stay.
TEST_F(OptBaseTest, TemporariesOfAKilledSaveAreRemovedByTheNextSaveOrStart) {
  struct Case {
    const char* name;
    int killedAtRename;  // 1: the backup's rename, 2: the file's
    bool bySave;         // else by a start's removal alone
    int left;            // temporaries the kill leaves
  };
  const Case kCases[] = {
      {"killed at the backup's rename, next save", 1, true, 2},
      {"killed at the file's rename, next save", 2, true, 1},
      {"killed at the backup's rename, next start", 1, false, 2},
      {"killed at the file's rename, next start", 2, false, 1},
  };
  const QStringList alike = {"test_settings.xml.new-", "test_settings.xml.new-xyz", "other.xml.new-1f",
                             "test_settings.xml.new-0123456789abcdef0"};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QDir(folder).removeRecursively();
    ASSERT_TRUE(saveValue("older"));
    ASSERT_TRUE(saveValue("current"));
    for (const QString& name : alike) ASSERT_TRUE(put(folder + "/" + name, "x"));
    {
      TSaveStoppedAtRename save(path, "killed", c.killedAtRename);
      ASSERT_TRUE(save.stopped());
      save.kill();
    }
    QStringList left = leftovers();
    for (const QString& name : alike) left.removeOne(name);
    ASSERT_EQ(left.size(), c.left) << left.join(",").toStdString();
    if (c.bySave) {
      EXPECT_TRUE(saveValue("next"));
      EXPECT_EQ(loadValue(), "next");
    } else {
      TSafeFile::removeLeftovers(path);
    }
    QStringList expected = alike;
    expected.sort();
    EXPECT_EQ(leftovers().join(",").toStdString(), expected.join(",").toStdString());
  }
}

TEST_F(OptBaseTest, ASaveOnItsWayKeepsItsTemporaries) {
  ASSERT_TRUE(saveValue("older"));
  ASSERT_TRUE(saveValue("current"));
  TSaveStoppedAtRename save(path, "on its way", 1);
  ASSERT_TRUE(save.stopped());
  const QStringList named = leftovers();
  ASSERT_EQ(named.size(), 2) << named.join(",").toStdString();
  TSafeFile::removeLeftovers(path);
  EXPECT_EQ(leftovers(), named);
  EXPECT_TRUE(save.finish());
  EXPECT_EQ(loadValue(), "on its way");
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(",").toStdString();
}

// Every pair of states of the main file and its backup: good (options A in the main file, B in the backup), cut (the
// first half of those), empty, missing, stub (a bare root) and unreadable (a folder in its place). A start either
// runs on the options one of them holds or refuses naming a file, and refuses whenever neither is good but one of
// them may still hold something; no save replaces a file that holds options with one that holds fewer.
TEST_F(OptBaseTest, EveryPairOfMainAndBackupStatesRunsOnWhatOneHoldsOrRefusesNamingTheFile) {
  enum TState { Good, Cut, Empty, Missing, Stub, Unreadable };
  static const char* kNames[] = {"good", "cut", "empty", "missing", "stub", "unreadable"};
  const auto document = [&](const QString& value) {
    TSectionedOpt opt(folder + "/made.xml");
    opt.section.value = value;
    opt.extra.value = value + " too";
    QByteArray bytes;
    opt.serialize(bytes);
    return bytes;
  };
  const QByteArray a = document("A");
  const QByteArray b = document("B");
  const auto place = [&](const QString& p, TState state, const QByteArray& good) {
    QDir(p).removeRecursively();
    QFile::remove(p);
    switch (state) {
      case Good: return put(p, good);
      case Cut: return put(p, good.left(good.size() / 2));
      case Empty: return put(p, QByteArray());
      case Missing: return true;
      case Stub: return put(p, "<?xml version=\"1.0\"?><test_settings/>");
      case Unreadable: return QDir().mkpath(p + "/held");
    }
    return false;
  };
  for (const TState main : {Good, Cut, Empty, Missing, Stub, Unreadable}) {
    for (const TState backup : {Good, Cut, Empty, Missing, Stub, Unreadable}) {
      SCOPED_TRACE(std::string("main ") + kNames[main] + ", backup " + kNames[backup]);
      ASSERT_TRUE(place(path, main, a));
      ASSERT_TRUE(place(bak, backup, b));
      const QByteArray mainBefore = read(path);
      const QByteArray backupBefore = read(bak);
      TSectionedOpt opt(path);
      const int heldBefore[2] = {opt.sectionsHeld(mainBefore), opt.sectionsHeld(backupBefore)};
      const QString refused = opt.unreadableFile();
      // Neither file good, and one may still hold what no start must replace.
      const bool mustRefuse = main != Good && backup != Good &&
                              (main == Cut || main == Unreadable || backup == Cut || backup == Unreadable);
      const bool mayRun = backup != Unreadable && main != Unreadable && (main == Good || backup == Good);
      if (mustRefuse) {
        EXPECT_FALSE(refused.isEmpty());
      }
      if (mayRun) {
        EXPECT_TRUE(refused.isEmpty()) << qPrintable(refused);
      }
      if (!refused.isEmpty()) {
        EXPECT_TRUE(refused.startsWith(path + ": ") || refused.startsWith(bak + ": ")) << qPrintable(refused);
        opt.section.value = "changed";
        EXPECT_FALSE(opt.save(true));
        EXPECT_EQ(read(path), mainBefore);
        EXPECT_EQ(read(bak), backupBefore);
        if (main == Unreadable) {
          EXPECT_TRUE(QFileInfo(path).isDir());
        }
        if (backup == Unreadable) {
          EXPECT_TRUE(QFileInfo(bak).isDir());
        }
        continue;
      }
      opt.load();
      const QString expected = main == Good ? "A" : backup == Good ? "B" : "built-in";
      EXPECT_EQ(opt.section.value, expected);
      opt.extra.value = "changed";
      ASSERT_TRUE(opt.save(true)) << qPrintable(opt.fSaveError);
      TSectionedOpt after(path);
      after.load();
      EXPECT_EQ(after.section.value, expected);
      EXPECT_EQ(after.extra.value, "changed");
      // What held options holds at least as many afterwards; a good main file became the backup.
      EXPECT_GE(opt.sectionsHeld(read(path)), heldBefore[0]);
      EXPECT_GE(opt.sectionsHeld(read(bak)), heldBefore[1]);
      if (main == Good) {
        EXPECT_EQ(read(bak), a);
      }
      if (main != Good && backup == Good) {
        EXPECT_EQ(read(bak), b);
      }
    }
  }
}

// What counts as options: a document of the kind's root with at least one of its sections, read whole; the host's
// first save and every later one hold them all.
TEST_F(OptBaseTest, OptionsAreADocumentOfTheKindWithOneOfItsSections) {
  TSectionedOpt opt(path);
  QByteArray saved;
  opt.serialize(saved);
  const struct {
    const char* name;
    QByteArray bytes;
    int held;
  } kCases[] = {
      {"a whole save", saved, 2},
      {"one section", "<test_settings><section><value>v</value></section></test_settings>", 1},
      {"a section twice", "<test_settings><section/><section/></test_settings>", 1},
      {"unknown elements beside a section", "<test_settings><future/><extra/></test_settings>", 1},
      {"a bare root", "<?xml version=\"1.0\"?><test_settings/>", 0},
      {"only unknown elements", "<test_settings><future><section/></future></test_settings>", 0},
      {"no bytes", QByteArray(), 0},
      {"another root", "<other_settings><section/></other_settings>", -1},
      {"cut short", saved.left(saved.size() / 2), -1},
      {"not a document", "section", -1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(opt.sectionsHeld(c.bytes), c.held);
    EXPECT_EQ(opt.isValidStoredData(c.bytes), c.held > 0);
  }
}

// A main file holding fewer sections than its backup was not written by a save (every save writes them all): a
// start runs on the backup's options rather than on defaults for the sections missing, and no later save lets the
// defaults take the backup's place.
TEST_F(OptBaseTest, AMainFileWithFewerSectionsThanItsBackupRunsOnTheBackup) {
  TSectionedOpt made(folder + "/made.xml");
  made.section.value = "B";
  made.extra.value = "B too";
  QByteArray backup;
  made.serialize(backup);
  const struct {
    const char* name;
    QByteArray main;
  } kCases[] = {
      {"one empty section", "<?xml version=\"1.0\"?><test_settings><extra/></test_settings>"},
      {"one section of another value", "<test_settings><extra><value>P</value></extra></test_settings>"},
      {"one section after unknown ones", "<test_settings><future/><section/></test_settings>"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(put(path, c.main));
    ASSERT_TRUE(put(bak, backup));
    TSectionedOpt opt(path);
    EXPECT_TRUE(opt.unreadableFile().isEmpty());
    opt.load();
    EXPECT_EQ(opt.section.value, "B");
    EXPECT_EQ(opt.extra.value, "B too");
    // Two saves: the first replaces the partial main file, the second makes that one the backup.
    for (int save = 0; save < 2; ++save) ASSERT_TRUE(opt.save(true)) << qPrintable(opt.fSaveError);
    for (const QString& p : {path, bak}) {
      TSectionedOpt after(folder + "/read.xml");
      after.unSerialize(read(p));
      EXPECT_EQ(after.section.value, "B") << qPrintable(p);
      EXPECT_EQ(after.extra.value, "B too") << qPrintable(p);
    }
  }
}
