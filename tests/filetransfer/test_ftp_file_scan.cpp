// Scanning and attributes of file items against a fixture folder that holds what a real disk holds: hidden files,
// link loops, links out of the folder, a FIFO, an unreadable folder, NFC and NFD names and a name that is not
// UTF-8. A scan gives the listed items, never hangs and never leaves the folder; attributes never pass through
// a link.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <thread>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_records.h"
#include "tests/common/test_support.h"

namespace {

using H = TMyFtpFileHeader;

const QString kNfc = QString::fromUtf8("caf\xc3\xa9");    // é as one code point
const QString kNfd = QString::fromUtf8("cafe\xcc\x81");   // e + combining acute
const QByteArray kNotUtf8 = QByteArray("bad\xff.txt");

void writeFile(const QByteArray& path, const QByteArray& content) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0) << path.constData();
  ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), ssize_t(content.size()));
  ::close(fd);
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Runs `body` without root's right to read everything: as root on a thread whose file-system ids are nobody's
// (which drops the override capabilities for that thread only), otherwise directly.
void runUnprivileged(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  std::thread worker([&] {
    ::setfsgid(65534);
    ::setfsuid(65534);
    body();
  });
  worker.join();
}

// The fixture folder, reachable by an unprivileged reader down to it; beside it a folder that links point out to.
class FtpScan : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString top = testsupport::sysroot();
    ::chmod(native(top).constData(), 0755);
    root = top + "/fixture";
    outside = top + "/outside";
    for (const QString& d : {root, root + "/sub", root + "/sub/deeper", root + "/locked", root + "/empty", outside}) {
      ASSERT_TRUE(QDir().mkpath(d));
      ::chmod(native(d).constData(), 0755);
    }
    writeFile(native(root + "/b.txt"), "12345");
    writeFile(native(root + "/.hidden"), "1234567");
    writeFile(native(root + "/sub/inner.txt"), "12345678901");
    writeFile(native(root + "/sub/deeper/last"), "");
    writeFile(native(root + "/locked/secret"), "s");
    writeFile(native(outside + "/outside.txt"), "x");
    writeFile(native(root + "/" + kNfc), "nfc");
    writeFile(native(root + "/" + kNfd), "nfd!");
    writeFile(native(root).append('/').append(kNotUtf8), "bad");
    ASSERT_EQ(::symlink(".", native(root + "/loop").constData()), 0);
    ASSERT_EQ(::symlink("..", native(root + "/sub/up").constData()), 0);
    ASSERT_EQ(::symlink("cycle_b", native(root + "/cycle_a").constData()), 0);
    ASSERT_EQ(::symlink("cycle_a", native(root + "/cycle_b").constData()), 0);
    ASSERT_EQ(::symlink(native(outside).constData(), native(root + "/out").constData()), 0);
    ASSERT_EQ(::symlink("b.txt", native(root + "/to_file").constData()), 0);
    ASSERT_EQ(::mkfifo(native(root + "/fifo").constData(), 0644), 0);
    ::chmod(native(root + "/locked").constData(), 0);
  }
  void TearDown() override {
    if (!mounted.isEmpty()) ::umount2(native(mounted).constData(), MNT_DETACH);
    ::chmod(native(root + "/locked").constData(), 0755);
    // Qt cannot name this file to remove it with the temporary folder.
    ::unlink(native(root).append('/').append(kNotUtf8).constData());
  }

  static QStringList names(H& item, const QString& base) {
    QStringList out;
    for (H* child : item.items()) out << (child->fFileName.startsWith(base) ? child->fFileName.mid(base.size())
                                                                            : child->fFileName);
    return out;
  }

  QString root;
  QString outside;
  QString mounted;  // a bind mount the test made, undone even when the test fails
};

TEST(FtpPath, IncomingPathsUseSingleForwardSlashes) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case kCases[] = {
      {"\\\\server\\share", "/server/share"}, {"a//b///c", "a/b/c"}, {"", ""},     {"/", "/"},
      {"C:\\Users\\x\\", "C:/Users/x/"},      {"/a/\\/b", "/a/b"},   {"////", "/"}, {"/plain/path", "/plain/path"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(H::normalizeIncomingPath(c.in), c.out);
  }
}

TEST_F(FtpScan, OneLevelListsFoldersFirstThenFilesByNameAndDropsWhatIsNeither) {
  H folder;
  folder.fItemKind = H::Item_Kind_Folder;
  folder.fFileName = root;
  runUnprivileged([&] { folder.searchAndFillContent(false); });
  EXPECT_EQ(folder.fError, 0u);
  // Links are listed as what they name (the loop and the link out as folders, to_file as a file); the FIFO and
  // the dangling link cycle are neither. The NFD name sorts before the NFC one ("e" before "é").
  const QStringList expected{"/empty", "/locked", "/loop", "/out", "/sub", "/.hidden", "/b.txt",
                             "/" + QFile::decodeName(kNotUtf8), "/" + kNfd, "/" + kNfc, "/to_file"};
  EXPECT_EQ(names(folder, root), expected);

  for (H* child : folder.items()) {
    SCOPED_TRACE(qPrintable(child->fFileName));
    EXPECT_EQ(child->fParentId, folder.fId);
    EXPECT_EQ(child->fSourcePlatform, unsigned(H::Source_Platform_Host));
    EXPECT_TRUE(child->items().isEmpty());
    EXPECT_NE(child->fDateWrite, 0);
    struct stat own {};
    if (child->fFileName == root + "/" + QFile::decodeName(kNotUtf8)) {
      // Listed as decoded and described from its real bytes, though that text does not name it.
      EXPECT_EQ(child->fSize, 3);
      EXPECT_FALSE(QFile::exists(child->fFileName));
      ASSERT_EQ(::lstat(native(root).append('/').append(kNotUtf8).constData(), &own), 0);
    } else {
      ASSERT_EQ(::lstat(native(child->fFileName).constData(), &own), 0);
    }
    // Sizes and times are those of what the entry names (QFileInfo follows links), the birth time only where
    // the listed name opens the entry.
    if (child->fFileName != root + "/" + QFile::decodeName(kNotUtf8)) {
      const QFileInfo info(child->fFileName);
      EXPECT_EQ(child->fSize, child->fItemKind == H::Item_Kind_File ? info.size() : 0);
      EXPECT_EQ(child->fDateWrite, info.lastModified().toSecsSinceEpoch());
      EXPECT_EQ(child->fDateCreate, info.birthTime().isValid() ? info.birthTime().toSecsSinceEpoch() : 0);
    } else {
      EXPECT_EQ(child->fDateCreate, 0);
    }
    EXPECT_TRUE(child->fPosixValid);
    EXPECT_EQ(child->fPosixMode, unsigned(own.st_mode & 07777));
    EXPECT_EQ(child->fPosixUid, own.st_uid);
    EXPECT_EQ(child->fPosixGid, own.st_gid);
    EXPECT_EQ(child->fPosixUserName, QString::fromLocal8Bit(::getpwuid(own.st_uid)->pw_name));
  }
  // Each Unicode form is its own file, and the listed name opens that file.
  const QList<H*> items = folder.items();
  for (const auto& [name, content] : {std::pair{kNfc, QByteArray("nfc")}, std::pair{kNfd, QByteArray("nfd!")}}) {
    const auto it = std::find_if(items.begin(), items.end(), [&](H* h) { return h->fFileName == root + "/" + name; });
    ASSERT_NE(it, items.end());
    EXPECT_EQ((*it)->fSize, content.size());
    QFile f((*it)->fFileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
  }
}

TEST_F(FtpScan, WholeTreeNeverFollowsLinksNorLeavesTheFolder) {
  H folder;
  folder.fItemKind = H::Item_Kind_Folder;
  folder.fFileName = root;
  runUnprivileged([&] { folder.searchAndFillContent(true); });

  QStringList all;
  for (H* item : folder.getAllItems()) {
    EXPECT_TRUE(item->fFileName.startsWith(root + "/")) << qPrintable(item->fFileName);
    all << item->fFileName.mid(root.size());
  }
  // Only the real folders are descended into; links to folders (the loop, the way up, the way out) stay leaves,
  // and the unreadable folder has nothing to show.
  for (const char* leaf : {"/loop", "/out", "/sub/up", "/locked", "/empty"}) {
    const QList<H*> items = folder.getAllItems();
    const auto it = std::find_if(items.begin(), items.end(), [&](H* h) { return h->fFileName == root + leaf; });
    ASSERT_NE(it, items.end()) << leaf;
    EXPECT_TRUE((*it)->items().isEmpty()) << leaf;
    EXPECT_EQ((*it)->fItemKind, unsigned(H::Item_Kind_Folder)) << leaf;
  }
  EXPECT_TRUE(all.contains("/sub/inner.txt"));
  EXPECT_TRUE(all.contains("/sub/deeper/last"));
  EXPECT_FALSE(all.contains("/locked/secret"));
  EXPECT_EQ(all.filter("outside.txt").size(), 0);
  EXPECT_EQ(all.size(), 15);

  TMyFtpMessageSummary summary;
  folder.getSummary(summary);
  EXPECT_EQ(summary.dir_count, 7);  // empty, locked, loop, out, sub, deeper and the way up
  EXPECT_EQ(summary.file_count, 8);
}

TEST_F(FtpScan, FolderReachedTwiceInOneWalkIsListedOnce) {
  // A bind mount of the fixture inside itself is a real folder, not a link: only the (device, inode) record
  // stops the walk from going round it.
  const QString again = root + "/sub/again";
  ASSERT_TRUE(QDir().mkpath(again));
  if (::mount(native(root).constData(), native(again).constData(), nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "bind mounts need privileges this run does not have";
  }
  mounted = again;
  H folder;
  folder.fItemKind = H::Item_Kind_Folder;
  folder.fFileName = root;
  folder.searchAndFillContent(true);
  // The start is recorded by what it names, so reaching it through a link lists it once as well.
  H viaLink;
  viaLink.fItemKind = H::Item_Kind_Folder;
  viaLink.fFileName = root + "/sub/up";
  viaLink.searchAndFillContent(true);

  for (H* start : {&folder, &viaLink}) {
    QStringList all;
    for (H* item : start->getAllItems()) all << item->fFileName;
    EXPECT_EQ(all.filter("/inner.txt").size(), 1) << all.join('\n').toStdString();
    const QList<H*> items = start->getAllItems();
    const auto it = std::find_if(items.begin(), items.end(), [&](H* h) { return h->fFileName.endsWith("/again"); });
    ASSERT_NE(it, items.end());
    EXPECT_TRUE((*it)->items().isEmpty());
  }
}

TEST_F(FtpScan, MissingOrUnusableFoldersReportNotFound) {
  struct Case {
    const char* name;
    QString path;
    unsigned kind;
    unsigned error;
  };
  const Case kCases[] = {
      {"missing", root + "/nothing", H::Item_Kind_Folder, 10},
      {"a file", root + "/b.txt", H::Item_Kind_Folder, 10},
      {"empty path", "", H::Item_Kind_Folder, 10},
      {"relative path", "fixture", H::Item_Kind_Folder, 10},
      {"drive", root + "/empty", H::Item_Kind_Drive, 0},
      {"a file item is not listed", root, H::Item_Kind_File, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    H item;
    item.fItemKind = c.kind;
    item.fFileName = c.path;
    item.addItem(new H(), false);
    item.searchAndFillContent(false);
    EXPECT_EQ(item.fError, c.error);
    EXPECT_EQ(item.items().isEmpty(), c.kind != H::Item_Kind_File);
  }
}

TEST_F(FtpScan, ListPathGivesAHeadFirstOrTheDrives) {
  H empty;
  empty.fFileName = root + "/empty";
  ASSERT_TRUE(H::listPath(&empty));
  EXPECT_EQ(empty.fItemKind, unsigned(H::Item_Kind_Folder));
  ASSERT_EQ(empty.items().size(), 1);
  EXPECT_EQ(empty.items()[0]->fItemKind, unsigned(H::Item_Kind_List_Head));
  EXPECT_TRUE(empty.items()[0]->fFileName.isEmpty());

  H full;
  full.fFileName = root + "/sub";
  ASSERT_TRUE(H::listPath(&full));
  EXPECT_EQ(full.items()[0]->fItemKind, unsigned(H::Item_Kind_List_Head));
  EXPECT_EQ(names(full, root + "/sub"), (QStringList{"", "/deeper", "/up", "/inner.txt"}));

  H missing;
  missing.fFileName = root + "/nothing";
  EXPECT_FALSE(H::listPath(&missing));
  EXPECT_EQ(missing.fError, 10u);
  EXPECT_TRUE(missing.items().isEmpty());
  EXPECT_FALSE(H::listPath(nullptr));

  const QByteArray savedHome = qgetenv("HOME");
  struct Case {
    const char* name;
    QString path;
    QString home;
    QStringList drives;
  };
  const Case kCases[] = {
      {"empty path", "", root, {"/", root}},
      {"computer marker", ":COMPUTER:", root, {"/", root}},
      {"home is the root", "", "/", {"/"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    qputenv("HOME", c.home.toUtf8());
    H computer;
    computer.fFileName = c.path;
    ASSERT_TRUE(H::listPath(&computer));
    EXPECT_EQ(computer.fItemKind, unsigned(H::Item_Kind_Computer));
    EXPECT_EQ(names(computer, ""), c.drives);
    for (H* drive : computer.items()) {
      EXPECT_EQ(drive->fItemKind, unsigned(H::Item_Kind_Drive));
      EXPECT_EQ(drive->fDriveKind, 3u);
      EXPECT_EQ(drive->fParentId, computer.fId);
    }
  }
  qputenv("HOME", savedHome);
}

TEST_F(FtpScan, FillCurrentItemDescribesFilesAndFoldersOnly) {
  struct Case {
    const char* name;
    QString path;
    bool exists;
    unsigned kind;
    qint64 size;
  };
  const Case kCases[] = {
      {"file", root + "/b.txt", true, H::Item_Kind_File, 5},
      {"folder", root + "/sub", true, H::Item_Kind_Folder, 0},
      {"link to a file", root + "/to_file", true, H::Item_Kind_File, 5},
      {"fifo", root + "/fifo", false, 0, 0},
      {"dangling link", root + "/cycle_a", false, 0, 0},
      {"missing", root + "/nothing", false, 0, 0},
      {"empty", "", false, 0, 0},
      {"relative", "fixture/b.txt", false, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    H item;
    item.fFileName = c.path;
    item.fWinAttrValid = true;
    item.fWinAttr = 1;
    EXPECT_EQ(item.fillCurrentItem(), c.exists);
    if (!c.exists) {
      EXPECT_EQ(item.fError, 10u);
      continue;
    }
    EXPECT_EQ(item.fError, 0u);
    EXPECT_EQ(item.fItemKind, c.kind);
    EXPECT_EQ(item.fSize, c.size);
    EXPECT_FALSE(item.fWinAttrValid);
    EXPECT_EQ(item.fSourcePlatform, 2u);
    struct stat own {};
    ASSERT_EQ(::lstat(native(c.path).constData(), &own), 0);
    EXPECT_TRUE(item.fPosixValid);
    EXPECT_EQ(item.fPosixMode, unsigned(own.st_mode & 07777));
    EXPECT_EQ(item.fPosixGroupName, QString::fromLocal8Bit(::getgrgid(own.st_gid)->gr_name));
    EXPECT_EQ(item.fDateWrite, qint64(own.st_mtime));
  }
}

// ----- Applying attributes -----

struct TApplied {
  unsigned mode;
  uid_t uid;
  gid_t gid;
  time_t mtime;
};

TApplied appliedTo(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(native(path).constData(), &st), 0);
  return {unsigned(st.st_mode & 07777), st.st_uid, st.st_gid, st.st_mtime};
}

TEST_F(FtpScan, AttributesApplyWithoutSetIdBitsAndNeverThroughALink) {
  struct Case {
    const char* name;
    std::function<void(H&)> describe;
    unsigned startMode;
    unsigned mode;
  };
  const Case kCases[] = {
      {"posix mode", [](H& h) { h.fPosixValid = true; h.fPosixMode = 0640; }, 0644, 0640},
      {"set-id bits dropped, sticky kept", [](H& h) { h.fPosixValid = true; h.fPosixMode = 07755; }, 0644, 01755},
      {"read-only for everyone", [](H& h) { h.fWinAttrValid = true; h.fWinAttr = 1; }, 0666, 0444},
      {"owner write added", [](H& h) { h.fWinAttrValid = true; h.fWinAttr = 0; }, 0444, 0644},
      {"posix wins over windows",
       [](H& h) { h.fPosixValid = true; h.fPosixMode = 0600; h.fWinAttrValid = true; h.fWinAttr = 1; }, 0644, 0600},
      {"nothing valid", [](H& h) {}, 0604, 0604},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString path = root + "/target";
    writeFile(native(path), "t");
    ::chmod(native(path).constData(), c.startMode);
    H item;
    item.fItemKind = H::Item_Kind_File;
    item.fFileName = path;
    item.fDateWrite = 1234567890;
    item.fDateCreate = 1000000000;
    c.describe(item);
    item.applyAttrs();
    EXPECT_EQ(appliedTo(path).mode, c.mode);
    EXPECT_EQ(appliedTo(path).mtime, 1234567890);
    QFile::remove(path);
  }

  // A link in the item's place: neither it nor what it names changes.
  const TApplied before = appliedTo(root + "/b.txt");
  H link;
  link.fItemKind = H::Item_Kind_File;
  link.fFileName = root + "/to_file";
  link.fPosixValid = true;
  link.fPosixMode = 0777;
  link.fPosixUserName = "nobody";
  link.fDateWrite = 1;
  link.applyAttrs();
  const TApplied after = appliedTo(root + "/b.txt");
  EXPECT_EQ(after.mode, before.mode);
  EXPECT_EQ(after.uid, before.uid);
  EXPECT_EQ(after.mtime, before.mtime);

  // Items of other kinds, and items without a path, are left alone.
  for (unsigned kind : {0u, 4u, 5u, 6u}) {
    H other;
    other.fItemKind = kind;
    other.fFileName = root + "/b.txt";
    other.fPosixValid = true;
    other.fPosixMode = 0;
    other.applyAttrs();
    EXPECT_EQ(appliedTo(root + "/b.txt").mode, before.mode) << kind;
  }

  // A folder takes its attributes too.
  H folder;
  folder.fItemKind = H::Item_Kind_Folder;
  folder.fFileName = root + "/empty";
  folder.fPosixValid = true;
  folder.fPosixMode = 0700;
  folder.applyAttrs();
  EXPECT_EQ(appliedTo(root + "/empty").mode, 0700u);
}

TEST_F(FtpScan, OwnersChangeOnlyAsRootAndNamesWinOverNumbers) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing owners needs root";
  const group* nogroup = ::getgrnam("nogroup");
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_TRUE(nogroup && nobody);
  const gid_t nogroupId = nogroup->gr_gid;
  const uid_t nobodyId = nobody->pw_uid;
  struct Case {
    const char* name;
    QString userName;
    unsigned uid;
    QString groupName;
    unsigned gid;
    uid_t expectedUid;
    gid_t expectedGid;
  };
  const Case kCases[] = {
      {"unknown user name keeps the owner, known group applies", "no-such-user-kv", 1234, "nogroup", 0, 0, nogroupId},
      {"numbers without names", "", 1234, "", 4321, 1234, 4321},
      {"names", "nobody", 1234, "nogroup", 4321, nobodyId, nogroupId},
      {"zero numbers change nothing", "", 0, "", 0, 0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString path = root + "/owned";
    writeFile(native(path), "o");
    ASSERT_EQ(::chown(native(path).constData(), 0, 0), 0);
    H item;
    item.fItemKind = H::Item_Kind_File;
    item.fFileName = path;
    item.fPosixValid = true;
    item.fPosixMode = 06755;
    item.fPosixUserName = c.userName;
    item.fPosixUid = c.uid;
    item.fPosixGroupName = c.groupName;
    item.fPosixGid = c.gid;
    item.applyAttrs();
    const TApplied got = appliedTo(path);
    EXPECT_EQ(got.uid, c.expectedUid);
    EXPECT_EQ(got.gid, c.expectedGid);
    EXPECT_EQ(got.mode & 06000, 0u);
    QFile::remove(path);
  }
}

}  // namespace
