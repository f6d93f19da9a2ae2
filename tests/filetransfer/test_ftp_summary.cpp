// The summary request (50): totals counted while walking, one item and time budget for the whole request (a wide
// selection of many folders shares it), and a summary out of budget answered with the error record (30) and a
// technical-log line, never with partial totals.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

#include "filetransfer/ftp_summary.h"
#include "foundation/simple_log.h"
#include "tests/common/test_support.h"
#include "tests/filetransfer/ftp_task_harness.h"
#include "tests/host/host_test_support.h"

namespace {

using namespace ftptest;
using H = TMyFtpFileHeader;

constexpr int kFolders = 8;
constexpr int kFilesPerFolder = 20;

void writeFile(const QString& path, qint64 bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(qsizetype(bytes), 'x'));
}

class FtpSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    fFiles = testsupport::sysroot() + "/files";
    fLogFolder = testsupport::sysroot() + "/log";
    QDir().mkpath(fLogFolder);
    {
      std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
      TSimpleLogTech::fLogPath = (fLogFolder + "/").toStdString();
    }
    TSimpleLogBase::fEnable = true;
    // Eight selected folders of twenty 3-byte files and a sub-folder with one 7-byte file each.
    for (int i = 0; i < kFolders; ++i) {
      const QString folder = fFiles + "/wide/f" + QString::number(i);
      for (int j = 0; j < kFilesPerFolder; ++j) writeFile(folder + "/file" + QString::number(j), 3);
      writeFile(folder + "/sub/inner", 7);
    }
    // A link to a folder counts as a folder and is not walked; a loop, a FIFO and a dangling link add nothing.
    ::symlink(QFile::encodeName(fFiles + "/wide/f1").constData(),
              QFile::encodeName(fFiles + "/wide/f0/link").constData());
    ::symlink("..", QFile::encodeName(fFiles + "/wide/f0/sub/up").constData());
    ::mkfifo(QFile::encodeName(fFiles + "/wide/f0/fifo").constData(), 0644);
    ::symlink("missing", QFile::encodeName(fFiles + "/wide/f0/dangling").constData());
    writeFile(fFiles + "/single.txt", 11);
  }

  // The selection: every wide folder, a file, a missing file and a missing folder.
  QByteArray selection() {
    QList<std::pair<QString, unsigned>> children;
    for (int i = 0; i < kFolders; ++i) children.append({fFiles + "//wide/f" + QString::number(i), H::Item_Kind_Folder});
    children.append({fFiles + "/single.txt", H::Item_Kind_File});
    children.append({fFiles + "/gone.txt", H::Item_Kind_File});
    children.append({fFiles + "/gone", H::Item_Kind_Folder});
    return treeDoc("", 0, children);
  }

  QString techLog() { return hosttest::readLog(fLogFolder, QStringLiteral("tech")); }

  QString fFiles;
  QString fLogFolder;
};

TEST_F(FtpSummary, TotalsAreThoseOfTheTreesWithoutKeepingThem) {
  H root;
  root.unSerialize(selection());
  for (H* child : root.items()) child->fFileName = H::normalizeIncomingPath(child->fFileName);
  TMyFtpMessageSummary summary;
  EXPECT_EQ(ftpsummary::summarize(root, summary), ftpsummary::TResult::Complete);
  // Files: 20 + 1 in each folder, the single file, the missing one (size 0). Folders: each selected folder, its
  // sub-folder, f0's link to f1, f0/sub/up, and the missing folder.
  EXPECT_EQ(summary.file_count, kFolders * (kFilesPerFolder + 1) + 2);
  EXPECT_EQ(summary.size, kFolders * (kFilesPerFolder * 3 + 7) + 11);
  EXPECT_EQ(summary.dir_count, kFolders * 2 + 2 + 1);
}

TEST_F(FtpSummary, AWideSummaryOutOfItsBudgetIsAnsweredWithTheErrorRecord) {
  struct Case {
    const char* name;
    std::function<void(ftpsummary::TBudget&)> narrow;
    const char* logged;
  };
  // One budget for the whole request: every folder alone fits in it, all of them together do not.
  const Case cases[] = {
      {"items", [](ftpsummary::TBudget& b) { b.items = kFilesPerFolder * 3; }, "more than 60 items"},
      {"time",
       [](ftpsummary::TBudget& b) {
         auto now = std::make_shared<qint64>(0);
         // Each look at the clock is a second later.
         b.clock = [now] { return (*now)++ * 1000; };
         b.ms = 5000;
       },
       "longer than 5000 ms"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTaskHarness h;
    c.narrow(h.fTask->fSummaryBudget);
    int code = 0;
    QByteArray bytes;
    h.send(*base(10, QString(), 1));
    ASSERT_TRUE(h.receive(code, bytes));
    ASSERT_EQ(code, 10);
    h.send(*base(50, QString(), 0, selection()));
    ASSERT_TRUE(h.receive(code, bytes));
    EXPECT_EQ(code, 30);
    TMyFtpMessageBase error;
    error.unSerialize(bytes);
    EXPECT_EQ(error.int_32_param, int(kFtpErrorRange));
    EXPECT_TRUE(techLog().contains(QLatin1String(c.logged))) << qPrintable(techLog());
    // The task goes on: a small summary still gets its totals.
    h.send(*base(50, QString(), 0, treeDoc("", 0, {{fFiles + "/single.txt", H::Item_Kind_File}})));
    ASSERT_TRUE(h.receive(code, bytes));
    EXPECT_EQ(code, 50);
    TMyFtpMessageSummary summary;
    summary.unSerialize(bytes);
    EXPECT_EQ(summary.size, 11);
    EXPECT_EQ(summary.file_count, 1);
  }
}

}  // namespace
