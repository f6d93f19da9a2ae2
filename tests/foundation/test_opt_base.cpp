// Options documents on disk: fall-back to the backup, atomic saves, backup rotation, owner-only modes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/opt_base.h"
#include "tests/common/entity_documents.h"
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
    return QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^(?!test_settings\\.xml(\\.bak)?$)"));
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

TEST_F(OptBaseTest, TheWritersLockHoldsTheFolderUntilReleased) {
  ASSERT_TRUE(saveValue("one"));
  // Another holder (a separate open of the folder, as another writer's would be) cannot take it meanwhile.
  const auto othersCanTake = [&] {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return taken;
  };
  {
    TOptFileLock lock(path);
    EXPECT_TRUE(lock.isLocked());
    EXPECT_FALSE(othersCanTake());
  }
  EXPECT_TRUE(othersCanTake());
  // Nothing to lock where the folder does not exist yet; no file is made for the lock.
  TOptFileLock missing(folder + "/none/settings.xml");
  EXPECT_FALSE(missing.isLocked());
  EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(",").toStdString();
}
