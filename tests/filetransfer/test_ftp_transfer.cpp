// Whole transfers through the host file task as a viewer drives them over the framed transport: downloads and
// uploads of awkward sizes compared by hash, an upload cut half-way and resumed, a write to a full file system,
// and links planted by another user in a folder the service writes to as root.
#include <pwd.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <functional>
#include <memory>

#include "foundation/hash_utils.h"
#include "foundation/simple_log.h"
#include "tests/common/log_peer_text.h"
#include "tests/common/test_support.h"
#include "tests/filetransfer/ftp_task_harness.h"

namespace {

using namespace ftptest;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QByteArray randomBytes(qint64 size, quint32 seed) {
  QByteArray out(qsizetype(size), Qt::Uninitialized);
  QRandomGenerator gen(seed);
  const qsizetype words = out.size() / 4;
  gen.fillRange(reinterpret_cast<quint32*>(out.data()), words);
  for (qsizetype i = words * 4; i < out.size(); ++i) out[i] = char(gen.generate());
  return out;
}

QByteArray md5(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5); }

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool startKind(TTaskHarness& h, int kind) {
  auto start = base(10, QString(), kind);
  h.send(*start);
  int code = 0;
  QByteArray bytes;
  return h.receive(code, bytes) && code == 10;
}

// Reads the whole file in chunks of `chunkSize`; empty with ok false when a reply is missing or an error.
QByteArray download(TTaskHarness& h, const QString& path, qint64 size, qint64 chunkSize, bool& ok) {
  ok = startKind(h, 1);
  QByteArray got;
  for (qint64 pos = 0; ok && (pos < size || (size == 0 && pos == 0)); pos += std::max<qint64>(chunkSize, 1)) {
    auto request = chunk(60, "{dl}", path, pos, std::min(chunkSize, size - pos));
    h.send(*request);
    int code = 0;
    QByteArray bytes;
    ok = h.receive(code, bytes) && code == 60;
    if (!ok) break;
    const auto reply = fileReply(bytes);
    ok = reply->error == 0 && reply->position == pos;
    got += reply->fBinaryData;
    if (size == 0) break;
  }
  return got;
}

struct TUploadResult {
  bool finished = false;  // the finish (110) was answered
  int written = 0;        // chunks sent as bytes (120), not verified as held
  int verified = 0;       // chunks the host already held
};

// Uploads `data` in chunks: a verification (100) per chunk, the bytes (120) only where the host lacks them, then
// the finish (110); stops after `stopAfterChunks` chunks when given, as a viewer that lost its connection.
TUploadResult upload(TTaskHarness& h, const QByteArray& data, const QString& target, qint64 chunkSize, bool overwrite,
                     int stopAfterChunks = -1) {
  TUploadResult result;
  if (!startKind(h, 2)) return result;
  int code = 0;
  QByteArray bytes;
  int chunks = 0;
  for (qint64 pos = 0; pos < data.size() || (data.isEmpty() && pos == 0); pos += chunkSize) {
    if (chunks++ == stopAfterChunks) return result;
    const QByteArray piece = data.mid(pos, chunkSize);
    auto verify = chunk(100, "{up}", target, pos, piece.size(), THashUtils::md5fromData(piece), overwrite ? 1 : 0);
    h.send(*verify);
    if (!h.receive(code, bytes) || code != 100 || fileReply(bytes)->error != 0) return result;
    if (!fileReply(bytes)->hash.isEmpty()) {
      ++result.verified;
    } else if (!piece.isEmpty()) {
      auto write = chunk(120, "{up}", QString(), pos, piece.size());
      write->fBinaryEnvelope = true;
      write->fBinaryData = piece;
      h.send(*write);
      if (!h.receive(code, bytes) || code != 120) return result;
      ++result.written;
    }
    if (data.isEmpty()) break;
  }
  auto finish = chunk(110, "{up}", target);
  TMyFtpFileHeader attrs;
  attrs.fFileName = target;
  attrs.fItemKind = TMyFtpFileHeader::Item_Kind_File;
  finish->data = document(attrs);
  h.send(*finish);
  result.finished = h.receive(code, bytes) && code == 110;
  return result;
}

class FtpTransfer : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::sysroot() + "/transfer";
    QDir().mkpath(dir);
  }
  void TearDown() override {
    if (!mounted.isEmpty()) ::umount2(native(mounted).constData(), MNT_DETACH);
  }
  QString dir;
  QString mounted;
};

constexpr qint64 kChunk = qint64(1) << 20;

TEST_F(FtpTransfer, DownloadAndUploadOfEverySizeCompareEqual) {
  const qint64 kSizes[] = {0, 1, kChunk, kChunk + 1, qint64(100) << 20};
  for (const qint64 size : kSizes) {
    SCOPED_TRACE(size);
    const QByteArray data = randomBytes(size, quint32(size) + 7);
    const QString source = dir + QString("/source_%1").arg(size);
    {
      QFile f(source);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      ASSERT_EQ(f.write(data), size);
    }
    {
      TTaskHarness h;
      bool ok = false;
      const QByteArray got = download(h, source, size, kChunk, ok);
      EXPECT_TRUE(ok);
      EXPECT_EQ(md5(got), md5(data));
    }
    {
      TTaskHarness h;
      const QString target = dir + QString("/target_%1").arg(size);
      const TUploadResult result = upload(h, data, target, kChunk, false);
      EXPECT_TRUE(result.finished);
      EXPECT_EQ(md5(readFile(target)), md5(data));
      QFile::remove(target);
    }
    QFile::remove(source);
  }
}

TEST_F(FtpTransfer, UploadCutHalfWayResumesWithOnlyTheMissingRanges) {
  constexpr qint64 kSmallChunk = 64 * 1024;
  const QByteArray data = randomBytes(8 * kSmallChunk + 100, 42);  // 9 chunks, the last short
  const QString target = dir + "/resumed.bin";
  {
    TTaskHarness h;
    const TUploadResult first = upload(h, data, target, kSmallChunk, false, 4);
    EXPECT_FALSE(first.finished);
    EXPECT_EQ(first.written, 4);
  }  // the connection is gone; what was written stays
  EXPECT_EQ(QFileInfo(target).size(), 4 * kSmallChunk);
  {
    TTaskHarness h;
    const TUploadResult second = upload(h, data, target, kSmallChunk, true);
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(second.verified, 4);
    EXPECT_EQ(second.written, 5);
  }
  EXPECT_EQ(readFile(target), data);

  // Overwriting a longer file with its own first bytes sends nothing and keeps nothing of the old tail.
  {
    TTaskHarness h;
    const TUploadResult again = upload(h, data.left(1000), target, kSmallChunk, true);
    EXPECT_TRUE(again.finished);
    EXPECT_EQ(again.verified, 1);
    EXPECT_EQ(again.written, 0);
  }
  EXPECT_EQ(readFile(target), data.left(1000));
}

TEST_F(FtpTransfer, WriteToAFullFileSystemEndsTheTaskWithoutSuccess) {
  const QString small = dir + "/small";
  QDir().mkpath(small);
  const bool tmpfs = ::mount("kelvane-test", native(small).constData(), "tmpfs", 0, "size=256k") == 0;
  rlimit saved{};
  if (tmpfs) {
    mounted = small;
  } else {
    // Without the right to mount, a file size limit stands in for the full disk (writes fail with EFBIG).
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = 256 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  const QByteArray data = randomBytes(kChunk, 9);
  TUploadResult result;
  {
    TTaskHarness h;
    result = upload(h, data, small + "/big.bin", 64 * 1024, false);
    EXPECT_TRUE(h.endsAlone());
  }
  if (!tmpfs) ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(result.finished);
  EXPECT_GE(result.written, 2);  // the first chunks fit
  EXPECT_LT(result.written, 16);
  EXPECT_LE(QFileInfo(small + "/big.bin").size(), 256 * 1024);
}

// A tree reply (browse, lookup, refresh, and the deletion's lookup) that would pass the cap is never cut: the
// folder's item comes back whole or without children and with its error, followed by the error record. The cap
// is lowered to the size of the whole reply, so a small folder is enough.
TEST_F(FtpTransfer, ListingLargerThanOneReplyIsRefusedWithItsError) {
  const QString big = dir + "/big";
  QDir().mkpath(big);
  constexpr int kFiles = 40;
  QList<std::pair<QString, unsigned>> files;
  for (int i = 0; i < kFiles; ++i) {
    const QString path = big + QString("/%1_%2").arg(i, 3, 10, QChar('0')).arg(QString(40, 'n'));
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    files.append({path, TMyFtpFileHeader::Item_Kind_File});
  }
  struct Case {
    const char* name;
    int kind;
    std::function<std::unique_ptr<TMyFtpMessageBase>()> request;
  };
  const Case cases[] = {
      {"browse", 4, [&] { return base(20, big); }},
      {"lookup", 1, [&] { return base(40, QString(), 0, treeDoc(big, TMyFtpFileHeader::Item_Kind_Folder)); }},
      {"refresh", 1, [&] { return base(160, QString(), 0, treeDoc(big, TMyFtpFileHeader::Item_Kind_Folder, files)); }},
      {"the deletion's lookup", 3,
       [&]() -> std::unique_ptr<TMyFtpMessageBase> { return chunk(40, "{del}", big); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The deletion's replies are file records, the others plain ones.
    const auto treeOf = [&](const QByteArray& bytes) {
      auto tree = std::make_unique<TMyFtpFileHeader>();
      std::unique_ptr<TMyFtpMessageBase> reply;
      if (c.kind == 3) {
        reply = std::make_unique<TMyFtpMessageFile>();
      } else {
        reply = std::make_unique<TMyFtpMessageBase>();
      }
      reply->unSerialize(bytes);
      tree->unSerialize(reply->data);
      return std::make_pair(std::move(tree), reply->data.size());
    };
    TTaskHarness h;
    ASSERT_TRUE(startKind(h, c.kind));
    auto request = c.request();
    // The whole reply first, to learn its document's size.
    h.send(*request);
    int code = 0;
    QByteArray bytes;
    ASSERT_TRUE(h.receive(code, bytes));
    const int replyCode = code;
    const auto [first, whole] = treeOf(bytes);
    const qsizetype items = first->items().size();
    EXPECT_GE(items, kFiles);

    for (const qint64 cap : {qint64(whole), qint64(whole) - 1}) {
      h.fTask->fMaxTreeReplyBytes = cap;
      h.send(*request);
      ASSERT_TRUE(h.receive(code, bytes));
      ASSERT_EQ(code, replyCode);
      const auto tree = treeOf(bytes).first;
      if (cap == whole) {
        EXPECT_EQ(tree->fError, 0u);
        EXPECT_EQ(tree->items().size(), items);
        continue;
      }
      EXPECT_EQ(tree->fError, unsigned(kFtpErrorTooLarge));
      EXPECT_TRUE(tree->items().isEmpty());
      ASSERT_TRUE(h.receive(code, bytes));
      EXPECT_EQ(code, 30);
      TMyFtpMessageBase error;
      error.unSerialize(bytes);
      EXPECT_EQ(error.int_32_param, int(kFtpErrorTooLarge));
    }
  }
}

// A folder's name is the viewer's choice of path: its listing too large for one reply is logged with the name, and
// whatever the name carries (direction controls, a line break, markup) the line stays one line in its own order.
TEST_F(FtpTransfer, AFolderNameStaysInertInTheLog) {
  const QString logFolder = testsupport::sysroot() + "/log/";
  TSimpleLogTech::setLogPath(logFolder.toStdString());
  const auto techLog = [&] {
    QString all;
    for (const QFileInfo& file : QDir(logFolder).entryInfoList({QStringLiteral("*_tech*")}, QDir::Files))
      all += QString::fromUtf8(readFile(file.filePath()));
    return all;
  };
  for (const testsupport::TLogPeerText& text : testsupport::logPeerTexts()) {
    SCOPED_TRACE(text.name);
    const QString folder = dir + "/" + text.sent;
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < 8; ++i) {
      const int fd = ::open(native(folder + QString("/file_%1").arg(i)).constData(), O_WRONLY | O_CREAT, 0644);
      ASSERT_GE(fd, 0);
      ::close(fd);
    }
    TTaskHarness h;
    ASSERT_TRUE(startKind(h, 4));
    const auto request = base(20, folder);
    h.send(*request);
    int code = 0;
    QByteArray bytes;
    ASSERT_TRUE(h.receive(code, bytes));
    TMyFtpMessageBase whole;
    whole.unSerialize(bytes);
    h.fTask->fMaxTreeReplyBytes = whole.data.size() - 1;
    h.send(*request);
    ASSERT_TRUE(h.receive(code, bytes));
    ASSERT_TRUE(h.receive(code, bytes));
    EXPECT_EQ(code, 30);
    const QString line = " for " + dir + "/" + text.logged + " with ";
    EXPECT_TRUE(testsupport::eventually([&] { return techLog().contains(line); })) << techLog().toStdString();
  }
  EXPECT_EQ(testsupport::logPeerTextLeaks(techLog()), QStringList());
}

// As root the service writes with the service's rights: a link another user plants where a viewer's upload, its
// attributes or its deletion land must never carry them to the file the link names.
class FtpPlantedLinks : public FtpTransfer {
 protected:
  void SetUp() override {
    FtpTransfer::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, as the service runs";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_TRUE(nobody);
    kOther = nobody->pw_uid;
    shared = dir + "/shared";
    victim = dir + "/victim";
    QDir().mkpath(shared);
    ::chmod(native(dir).constData(), 0755);
    ASSERT_EQ(::chown(native(shared).constData(), kOther, kOther), 0);
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("secret");
    f.close();
    ::chmod(native(victim).constData(), 0600);
    QDir().mkpath(dir + "/victimdir");
    ::chmod(native(dir + "/victimdir").constData(), 0700);
  }
  // Plants a link owned by the other user, as that user would.
  void plant(const QString& link, const QString& to) {
    ASSERT_EQ(::symlink(native(to).constData(), native(link).constData()), 0);
    ASSERT_EQ(::lchown(native(link).constData(), kOther, kOther), 0);
  }
  void expectVictimUntouched() {
    struct stat st {};
    ASSERT_EQ(::stat(native(victim).constData(), &st), 0);
    EXPECT_EQ(readFile(victim), "secret");
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_uid, 0u);
    ASSERT_EQ(::stat(native(dir + "/victimdir").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
  }
  uid_t kOther = 0;  // the other user: "nobody"
  QString shared;
  QString victim;
};

TEST_F(FtpPlantedLinks, UploadOverALinkIsRefused) {
  plant(shared + "/target", victim);
  plant(shared + "/dangling", dir + "/made_through_link");
  plant(shared + "/folder", dir + "/victimdir");
  TTaskHarness h;
  ASSERT_TRUE(startKind(h, 2));
  struct Case {
    const char* name;
    QString path;
    int overwrite;
    unsigned error;
  };
  const Case kCases[] = {
      {"link to a file, no overwrite", shared + "/target", 0, 50},
      {"link to a file, overwrite", shared + "/target", 1, 20},
      {"dangling link, overwrite", shared + "/dangling", 1, 20},
  };
  int code = 0;
  QByteArray bytes;
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto open = chunk(100, QString("{%1}").arg(n++), c.path, 0, 6, THashUtils::md5fromData("secret"), c.overwrite);
    h.send(*open);
    ASSERT_TRUE(h.receive(code, bytes));
    EXPECT_EQ(fileReply(bytes)->error, c.error);
    EXPECT_TRUE(fileReply(bytes)->hash.isEmpty());
  }
  // A folder item whose path is a link is not a folder: its attributes go nowhere.
  TMyFtpFileHeader folder;
  folder.fFileName = shared + "/folder";
  folder.fItemKind = TMyFtpFileHeader::Item_Kind_Folder;
  folder.fPosixValid = true;
  folder.fPosixMode = 0777;
  auto makeFolder = base(90, QString(), 0, document(folder));
  h.send(*makeFolder);
  ASSERT_TRUE(h.receive(code, bytes));
  EXPECT_EQ(fileReply(bytes)->error, 40u);
  EXPECT_FALSE(QFile::exists(dir + "/made_through_link"));
  expectVictimUntouched();
}

TEST_F(FtpPlantedLinks, LinkSwappedInDuringAnUploadIsNeverFollowed) {
  TTaskHarness h;
  ASSERT_TRUE(startKind(h, 2));
  int code = 0;
  QByteArray bytes;
  auto open = chunk(100, "{s}", shared + "/real.bin", 0, 4, "x");
  h.send(*open);
  ASSERT_TRUE(h.receive(code, bytes));
  ASSERT_EQ(fileReply(bytes)->error, 0u);
  auto first = chunk(120, "{s}", QString(), 0, 4);
  first->fBinaryEnvelope = true;
  first->fBinaryData = "data";
  h.send(*first);
  ASSERT_TRUE(h.receive(code, bytes));
  ASSERT_EQ(code, 120);

  // The other user moves the file away and puts a link to the victim in its place.
  ASSERT_EQ(::rename(native(shared + "/real.bin").constData(), native(shared + "/moved.bin").constData()), 0);
  plant(shared + "/real.bin", victim);

  auto second = chunk(120, "{s}", QString(), 4, 4);
  second->fBinaryEnvelope = true;
  second->fBinaryData = "more";
  h.send(*second);
  ASSERT_TRUE(h.receive(code, bytes));
  ASSERT_EQ(code, 120);
  TMyFtpFileHeader attrs;
  attrs.fFileName = shared + "/real.bin";
  attrs.fItemKind = TMyFtpFileHeader::Item_Kind_File;
  attrs.fPosixValid = true;
  attrs.fPosixMode = 06666;
  attrs.fPosixUserName = "nobody";
  attrs.fDateWrite = 1000000000;
  auto finish = chunk(110, "{s}", shared + "/real.bin");
  finish->data = document(attrs);
  h.send(*finish);
  ASSERT_TRUE(h.receive(code, bytes));
  ASSERT_EQ(code, 110);

  expectVictimUntouched();
  struct stat st {};
  ASSERT_EQ(::stat(native(shared + "/moved.bin").constData(), &st), 0);
  EXPECT_EQ(readFile(shared + "/moved.bin"), "datamore");
  EXPECT_EQ(st.st_mode & 07777, 0666u);  // the attributes reached the file written, without set-id bits
  EXPECT_EQ(st.st_uid, kOther);
  EXPECT_EQ(st.st_mtime, 1000000000);
}

TEST_F(FtpPlantedLinks, DeletingALinkRemovesOnlyTheLink) {
  plant(shared + "/target", victim);
  plant(shared + "/folder", dir + "/victimdir");
  TTaskHarness h;
  ASSERT_TRUE(startKind(h, 3));
  int code = 0;
  QByteArray bytes;
  auto removeFile = chunk(130, "{1}", shared + "/target");
  h.send(*removeFile);
  ASSERT_TRUE(h.receive(code, bytes));
  EXPECT_EQ(fileReply(bytes)->error, 0u);
  auto removeFolder = chunk(140, "{2}", shared + "/folder");
  h.send(*removeFolder);
  ASSERT_TRUE(h.receive(code, bytes));
  EXPECT_EQ(fileReply(bytes)->error, 10u);  // a link to a folder is not a folder
  EXPECT_FALSE(QFileInfo(shared + "/target").isSymLink());
  expectVictimUntouched();
}

}  // namespace
