// The mode an upload leaves a file with, as the person and another account meet it: a new file or an overwritten
// one, written whole or resumed after a stop or a cut connection, with or without a mode from the viewer, under an
// extended attribute another account planted, after an abandoned upload the person then chmod-ed, on a file system
// with user attributes (tmpfs) and on one without (ramfs). The final mode is always the viewer's or the one the
// unbroken upload would have given, and nothing is readable by another account while it arrives. Then the record
// that carries the mode across a resume, fed damaged and foreign, and a file another account owns in a shared
// folder.
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>
#include <vector>
#include <thread>

#include "filetransfer/ftp_upload_record.h"
#include "foundation/hash_utils.h"
#include "tests/common/full_disk.h"
#include "tests/common/test_support.h"
#include "tests/filetransfer/ftp_task_harness.h"

namespace {

using namespace ftptest;
using H = TMyFtpFileHeader;

constexpr int kNoMode = -1;
constexpr unsigned kSharedMode = 0660;  // root's file, group nogroup: nobody may write it, not chmod it
constexpr gid_t kNoGroup = 65534;
constexpr qint64 kChunk = 64 * 1024;
constexpr qint64 kFileSystemBytes = qint64(16) << 20;
constexpr char kAttribute[] = "user.kelvane.upload-mode";

QByteArray native(const QString& path) { return QFile::encodeName(path); }

unsigned modeOf(const QString& path) {
  struct stat st {};
  return ::lstat(native(path).constData(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0xffffu;
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What another account's process says of a request on `path`.
QString asStranger(const QStringList& arguments) {
  QProcess stranger;
  testsupport::startAsStranger(stranger, arguments);
  const QString line = testsupport::readLineOf(stranger);
  stranger.waitForFinished();
  return line;
}

std::unique_ptr<TMyMessage> writeMessage(const QString& id, qint64 position, const QByteArray& bytes) {
  auto m = chunk(120, id, QString(), position, bytes.size());
  m->fBinaryEnvelope = true;
  m->fBinaryData = bytes;
  return m;
}

std::unique_ptr<TMyMessage> finishMessage(const QString& id, const QString& fn, int mode) {
  H item;
  item.fFileName = fn;
  item.fItemKind = H::Item_Kind_File;
  if (mode != kNoMode) {
    item.fPosixValid = true;
    item.fPosixMode = unsigned(mode);
  }
  auto m = chunk(110, id, fn);
  m->data = document(item);
  return m;
}

// One viewer's upload task on its own connection.
class TUpload {
 public:
  explicit TUpload(const std::function<void()>& onHostThread = {}) : fTask(nullptr, true, onHostThread) {
    auto start = base(10, QString(), TMyFtpTaskHost::Kind_Upload);
    fTask.send(*start);
    EXPECT_TRUE(next(10));
  }
  // Opens `path` for overwriting, offering the first `held` bytes of `content` as already there; the error.
  unsigned open(const QString& path, const QByteArray& content, qint64 held) {
    const QString hash = held > 0 ? THashUtils::md5fromData(content.left(held)) : QStringLiteral("x");
    auto request = chunk(100, "{up}", path, 0, held, hash, 1);
    fTask.send(*request);
    return next(100) ? fileReply(fBytes)->error : 0xffffu;
  }
  bool write(const QByteArray& content, qint64 from, qint64 to) {
    for (qint64 at = from; at < to; at += kChunk) {
      auto request = writeMessage("{up}", at, content.mid(at, std::min(kChunk, to - at)));
      fTask.send(*request);
      if (!next(120) || fileReply(fBytes)->error != 0) return false;
    }
    return true;
  }
  unsigned finish(const QString& path, int mode) {
    auto request = finishMessage("{up}", path, mode);
    fTask.send(*request);
    return next(110) ? fileReply(fBytes)->error : 0xffffu;
  }
  // The viewer's stop button: the task is told, then the connection ends.
  void stop() {
    auto abort = base(70);
    fTask.send(*abort);
    EXPECT_TRUE(next(70));
  }

 private:
  bool next(int expected) {
    int code = 0;
    if (!fTask.receive(code, fBytes)) return false;
    EXPECT_EQ(code, expected);
    return code == expected;
  }
  TTaskHarness fTask;
  QByteArray fBytes;
};

// A small file system of the test's own on `folder`, reachable by every account.
class TOwnFileSystem {
 public:
  TOwnFileSystem(const QString& type, const QString& hostPath) : fFolder(testsupport::sysroot() + hostPath) {
    testsupport::openSysrootFolderToAll(hostPath, 0755);
    const QByteArray options = "size=" + QByteArray::number(kFileSystemBytes) + ",mode=755";
    fMounted = ::mount("kelvane-test", native(fFolder).constData(), type.toLatin1().constData(), 0,
                       options.constData()) == 0;
    if (fMounted) ::chmod(native(fFolder).constData(), 0755);  // ramfs takes no mode option
  }
  ~TOwnFileSystem() {
    if (fMounted) ::umount2(native(fFolder).constData(), MNT_DETACH);
  }
  bool fMounted = false;
  const QString fFolder;
};

enum class TStart { New, Overwrite };
enum class TRun { Whole, ResumedAfterStop, ResumedAfterCut };
enum class TBefore { Nothing, Planted777, Planted0, PlantedGarbage, AbandonedThenChmod640, AbandonedThenChmod600 };

struct TCell {
  TStart start;
  TRun run;
  int viewerMode;
  TBefore before;
};

std::string describe(const QString& fs, const TCell& c) {
  static const char* kStarts[] = {"new file", "overwrite"};
  static const char* kRuns[] = {"whole", "resumed after a stop", "resumed after a cut connection"};
  static const char* kBefores[] = {"nothing before",
                                   "another account planted 777",
                                   "another account planted 0",
                                   "another account planted garbage",
                                   "an abandoned upload, then the person's chmod 640",
                                   "an abandoned upload, then the person's chmod 600"};
  return fs.toStdString() + ", " + kStarts[int(c.start)] + ", " + kRuns[int(c.run)] + ", " +
         (c.viewerMode == kNoMode ? std::string("no mode sent") : "mode " + std::to_string(c.viewerMode)) + ", " +
         kBefores[int(c.before)];
}

class FtpUploadMode : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount and to act as another account";
    const mode_t mask = ::umask(0);
    ::umask(mask);
    fNewFileMode = 0666 & ~unsigned(mask);
  }

  // Runs one cell on `folder` and checks it; `attributes` says whether the file system keeps user attributes.
  void runCell(const QString& folder, bool attributes, const TCell& c, int index) {
    const QString path = folder + QStringLiteral("/file-%1").arg(index);
    QByteArray content(5 * kChunk + 17, '\0');
    for (qsizetype i = 0; i < content.size(); ++i) content[i] = char('a' + i % 23);
    unsigned expected = c.viewerMode != kNoMode ? unsigned(c.viewerMode) : fNewFileMode;
    if (c.start == TStart::Overwrite) {
      QFile old(path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      ASSERT_EQ(old.write(QByteArray(3 * kChunk, 'o')), 3 * kChunk);
      old.close();
      ASSERT_EQ(::chown(native(path).constData(), 0, kNoGroup), 0);
      ASSERT_EQ(::chmod(native(path).constData(), kSharedMode), 0);
      if (c.viewerMode == kNoMode) expected = kSharedMode;
    }
    switch (c.before) {
      case TBefore::Nothing:
        break;
      case TBefore::Planted777:
      case TBefore::Planted0:
      case TBefore::PlantedGarbage: {
        const QString value = c.before == TBefore::Planted777 ? "777" : c.before == TBefore::Planted0 ? "0" : "z9";
        const QString said = asStranger({"setxattr", path, kAttribute, value});
        // Where the file system keeps user attributes, the group's writer may set them: the attack is real.
        if (attributes) {
          ASSERT_EQ(said, "setxattr 0");
        }
        break;
      }
      case TBefore::AbandonedThenChmod640:
      case TBefore::AbandonedThenChmod600: {
        {
          TUpload abandoned;
          ASSERT_EQ(abandoned.open(path, content, 0), 0u);
          ASSERT_TRUE(abandoned.write(content, 0, 2 * kChunk));
        }
        const unsigned chosen = c.before == TBefore::AbandonedThenChmod640 ? 0640 : 0600;
        ASSERT_EQ(::chmod(native(path).constData(), chosen), 0);
        if (c.viewerMode == kNoMode) expected = chosen;
        break;
      }
    }
    const qint64 cut = 2 * kChunk + 5;
    const auto privateWhileArriving = [&](const char* when) {
      SCOPED_TRACE(when);
      EXPECT_EQ(modeOf(path) & 077, 0u) << std::oct << modeOf(path);
      EXPECT_EQ(asStranger({"read", path}), QStringLiteral("read %1 0").arg(EACCES));
    };
    if (c.run == TRun::Whole) {
      TUpload upload;
      ASSERT_EQ(upload.open(path, content, 0), 0u);
      ASSERT_TRUE(upload.write(content, 0, cut));
      privateWhileArriving("while it arrives");
      ASSERT_TRUE(upload.write(content, cut, content.size()));
      ASSERT_EQ(upload.finish(path, c.viewerMode), 0u);
    } else {
      {
        TUpload first;
        ASSERT_EQ(first.open(path, content, 0), 0u);
        ASSERT_TRUE(first.write(content, 0, cut));
        if (c.run == TRun::ResumedAfterStop) first.stop();
      }
      privateWhileArriving("between the two connections");
      TUpload resumed;
      ASSERT_EQ(resumed.open(path, content, cut), 0u);
      privateWhileArriving("when the resume opened it");
      ASSERT_TRUE(resumed.write(content, cut, content.size()));
      ASSERT_EQ(resumed.finish(path, c.viewerMode), 0u);
    }
    EXPECT_EQ(readFile(path), content);
    EXPECT_EQ(modeOf(path), expected) << "ended " << std::oct << modeOf(path) << ", expected " << expected;
    QFile::remove(path);
  }

  unsigned fNewFileMode = 0600;
};

// One instance per file system, start and run, so each stays short on a busy machine; inside, every viewer mode
// and everything that may have happened to the file before.
struct TMatrixRow {
  const char* fs;
  bool attributes;  // whether the file system keeps user attributes
  TStart start;
  TRun run;
};

void PrintTo(const TMatrixRow& row, std::ostream* os) { *os << row.fs; }

class FtpUploadModeMatrix : public FtpUploadMode, public ::testing::WithParamInterface<TMatrixRow> {};

TEST_P(FtpUploadModeMatrix, FinalModeIsTheViewersOrTheUnbrokenUploadsAndNoneReadsItWhileItArrives) {
  const TMatrixRow& row = GetParam();
  TOwnFileSystem mounted(row.fs, QStringLiteral("/%1").arg(row.fs));
  ASSERT_TRUE(mounted.fMounted) << std::strerror(errno);
  // Whether the file system keeps user attributes is what the two are here for.
  const QString probe = mounted.fFolder + "/probe";
  ASSERT_TRUE(QFile(probe).open(QIODevice::WriteOnly));
  EXPECT_EQ(::setxattr(native(probe).constData(), kAttribute, "1", 1, 0) == 0, row.attributes);
  int index = 0;
  for (const int viewerMode : {kNoMode, 0640}) {
    for (const TBefore before : {TBefore::Nothing, TBefore::Planted777, TBefore::Planted0, TBefore::PlantedGarbage,
                                 TBefore::AbandonedThenChmod640, TBefore::AbandonedThenChmod600}) {
      const bool planted =
          before == TBefore::Planted777 || before == TBefore::Planted0 || before == TBefore::PlantedGarbage;
      // Another account plants on a file it may write; a new file is not there yet.
      if (row.start == TStart::New && planted) continue;
      const TCell cell{row.start, row.run, viewerMode, before};
      SCOPED_TRACE(describe(row.fs, cell));
      runCell(mounted.fFolder, row.attributes, cell, index++);
      if (HasFatalFailure()) return;
    }
  }
}

std::vector<TMatrixRow> matrixRows() {
  std::vector<TMatrixRow> rows;
  for (const auto& [fs, attributes] : {std::pair{"tmpfs", true}, std::pair{"ramfs", false}})
    for (const TStart start : {TStart::New, TStart::Overwrite})
      for (const TRun run : {TRun::Whole, TRun::ResumedAfterStop, TRun::ResumedAfterCut})
        rows.push_back({fs, attributes, start, run});
  return rows;
}

std::string rowName(const ::testing::TestParamInfo<TMatrixRow>& info) {
  static const char* kStarts[] = {"New", "Overwrite"};
  static const char* kRuns[] = {"Whole", "ResumedAfterStop", "ResumedAfterCut"};
  return std::string(info.param.fs) + "_" + kStarts[int(info.param.start)] + "_" + kRuns[int(info.param.run)];
}

INSTANTIATE_TEST_SUITE_P(Rows, FtpUploadModeMatrix, ::testing::ValuesIn(matrixRows()), rowName);

// ----- The record -----

class FtpUploadRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testsupport::sysroot() + "/records";
    ftpupload::setRecordFolderForTests(folder);
    file = testsupport::sysroot() + "/upload.bin";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("partial");
    f.close();
    ::chmod(native(file).constData(), 0600);
    fd = ::open(native(file).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
  }
  void TearDown() override {
    if (fd >= 0) ::close(fd);
    ftpupload::setRecordFolderForTests(QString());
  }
  // The one record the folder holds.
  QString recordPath() {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    return names.size() == 1 ? folder + "/" + names.first() : QString();
  }
  bool replaceRecord(const QByteArray& bytes) {
    const QString path = recordPath();
    QFile::remove(path);
    QFile f(path);
    return !path.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }

  QString folder;
  QString file;
  int fd = -1;
};

TEST_F(FtpUploadRecord, ARecordCountsOnlyWholeAndOnlyForTheFileAsTheUploadLeftIt) {
  ASSERT_TRUE(ftpupload::record(fd, 0644));
  EXPECT_EQ(ftpupload::recordedMode(fd), std::optional<mode_t>(0644));
  EXPECT_EQ(modeOf(folder), 0700u);
  EXPECT_EQ(modeOf(recordPath()), 0600u);
  const QByteArray whole = readFile(recordPath());
  ASSERT_FALSE(whole.isEmpty());
  // Every cut, and every cut with garbage after it, reads as no record.
  for (qsizetype length = 0; length < whole.trimmed().size(); ++length) {
    SCOPED_TRACE(length);
    ASSERT_TRUE(replaceRecord(whole.left(length)));
    EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt);
    ASSERT_TRUE(replaceRecord(whole.left(length) + "\x01\xff 7"));
    EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt);
  }
  // Records of the right length that are not this file's, or not of this kind.
  const auto padded = [](const QByteArray& line) { return line.leftJustified(ftpupload::kRecordBytes - 1, ' ') + '\n'; };
  const auto withField = [&](int index, const QByteArray& value) {
    QList<QByteArray> fields = whole.simplified().split(' ');
    fields[index] = value;
    return padded(fields.join(' '));
  };
  const struct {
    const char* name;
    QByteArray bytes;
  } kForeign[] = {
      {"another version", withField(1, "2")},
      {"another device", withField(2, "12345")},
      {"another file", withField(3, "1")},
      {"another owner", withField(4, "65534")},
      {"another change time", withField(5, "1")},
      {"a mode past the permission bits", withField(7, "4777")},
      {"a mode that is not octal", withField(7, "689")},
      {"an extra field", padded(whole.simplified() + " 1")},
      {"longer than a record", whole.trimmed() + QByteArray(ftpupload::kRecordBytes, ' ') + "\n"},
      {"empty", QByteArray()},
  };
  ASSERT_EQ(padded(whole.simplified()), whole);
  for (const auto& c : kForeign) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(replaceRecord(c.bytes));
    EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt);
  }
  // A record that is rewritten after garbage counts again.
  ASSERT_TRUE(ftpupload::record(fd, 0640));
  EXPECT_EQ(ftpupload::recordedMode(fd), std::optional<mode_t>(0640));

  // The person's chmod, even to the mode the file has, and a file opened up, end what the record says.
  ASSERT_EQ(::fchmod(fd, 0600), 0);
  EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt);
  ASSERT_TRUE(ftpupload::record(fd, 0640));
  ASSERT_EQ(::pwrite(fd, "x", 1, 0), 1);
  EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt) << "a write the upload did not record";
  ASSERT_TRUE(ftpupload::record(fd, 0640));
  ASSERT_EQ(::fchmod(fd, 0640), 0);
  ASSERT_TRUE(ftpupload::record(fd, 0640));
  EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt) << "a file others may read is past its arrival";
  ASSERT_EQ(::fchmod(fd, 0600), 0);
  ASSERT_TRUE(ftpupload::record(fd, 0640));
  ftpupload::forget(fd);
  EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt);
  EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FtpUploadRecord, RecordsOthersCouldWriteAreNotRead) {
  ASSERT_TRUE(ftpupload::record(fd, 0644));
  const QString record = recordPath();
  ASSERT_FALSE(record.isEmpty());
  // Another account's record, a link in a record's place, and a folder others may write in.
  ASSERT_EQ(::chown(native(record).constData(), testsupport::kStrangerUid, testsupport::kStrangerUid), 0);
  EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt);
  ASSERT_TRUE(QFile::remove(record));
  const QString elsewhere = testsupport::sysroot() + "/elsewhere";
  ASSERT_TRUE(ftpupload::record(fd, 0644));
  ASSERT_TRUE(QFile::rename(record, elsewhere));
  ASSERT_EQ(::symlink(native(elsewhere).constData(), native(record).constData()), 0);
  EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt);
  EXPECT_FALSE(ftpupload::record(fd, 0644));
  ASSERT_TRUE(QFile::remove(record));
  ASSERT_TRUE(ftpupload::record(fd, 0644));
  ASSERT_EQ(::chmod(native(folder).constData(), 0777), 0);
  EXPECT_EQ(ftpupload::recordedMode(fd), std::nullopt);
  EXPECT_FALSE(ftpupload::record(fd, 0644));
}

TEST_F(FtpUploadRecord, AbandonedRecordsStayWithinTheirBound) {
  // Uploads abandoned for good, each on a file of its own.
  QList<int> fds;
  for (int i = 0; i < ftpupload::kMaxRecords + 20; ++i) {
    const QString path = testsupport::sysroot() + QStringLiteral("/many/%1").arg(i);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int other = ::open(native(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_TRUE(ftpupload::record(other, 0644));
    fds << other;
  }
  EXPECT_LE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), ftpupload::kMaxRecords);
  // The newest is kept.
  EXPECT_EQ(ftpupload::recordedMode(fds.last()), std::optional<mode_t>(0644));
  for (const int other : fds) ::close(other);
}

// ----- Another account's file -----

// The console user's process uploads over a file another account owns and lets everyone write, in a folder every
// account may write (01777), asking for 0600: the upload cannot make it owner-only, so the bytes never go into it
// and the viewer is told; the file stays as its owner left it. And a file of the user's own whose owner changed
// under the upload: the mode asked for cannot be given, and the finish says so instead of done. As root, with the
// task's thread on the user's file-system ids.
TEST(FtpUploadOwner, AModeThatCannotBeGivenIsAnErrorAndPrivateBytesNeverGoWhereOthersRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two accounts";
  constexpr uid_t kConsoleUser = 4242;
  const auto asConsoleUser = [] {
    ::setfsgid(kConsoleUser);
    ::setfsuid(kConsoleUser);
  };
  ASSERT_TRUE(testsupport::openSysrootFolderToAll("/shared", 01777));
  const QString folder = testsupport::sysroot() + "/shared";
  const QString team = folder + "/team.txt";
  {
    QFile f(team);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the team's notes\n");
  }
  ASSERT_EQ(::chown(native(team).constData(), testsupport::kStrangerUid, testsupport::kStrangerUid), 0);
  ASSERT_EQ(::chmod(native(team).constData(), 0666), 0);
  const QByteArray secret("private bytes of the console user\n");
  {
    TUpload upload(asConsoleUser);
    EXPECT_EQ(upload.open(team, secret, 0), unsigned(kFtpErrorOpen));
  }
  EXPECT_EQ(readFile(team), "the team's notes\n");
  EXPECT_EQ(modeOf(team), 0666u);
  struct stat st {};
  ASSERT_EQ(::stat(native(team).constData(), &st), 0);
  EXPECT_EQ(st.st_uid, testsupport::kStrangerUid);

  const QString mine = folder + "/mine.txt";
  TUpload own(asConsoleUser);
  ASSERT_EQ(own.open(mine, secret, 0), 0u);
  ASSERT_TRUE(own.write(secret, 0, secret.size()));
  ASSERT_EQ(::chown(native(mine).constData(), testsupport::kStrangerUid, testsupport::kStrangerUid), 0);
  EXPECT_EQ(own.finish(mine, 0640), unsigned(kFtpErrorOpen));
  EXPECT_EQ(modeOf(mine) & 077, 0u) << std::oct << modeOf(mine);
}

}  // namespace
