// The host file task over a socket pair with the framed transport: every kind and code with its replies and
// errors, the requests that end the task, the loop's order and back-off, and the close check.
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <vector>

#include "filetransfer/filetransfer_module.h"
#include "filetransfer/ftp_task_base.h"
#include "host/ftp_task_entry.h"
#include "foundation/hash_utils.h"
#include "host/host_session.h"
#include "tests/common/test_support.h"
#include "tests/filetransfer/ftp_task_harness.h"

namespace {

using namespace ftptest;
using H = TMyFtpFileHeader;

// Negative so they can never be mistaken for a reply code, which is always positive.
constexpr int kIgnored = -1;  // nothing is sent and the task goes on
constexpr int kEnds = -2;     // the task ends without a reply

// Creates the parent folders and truncates, so writing to an existing path replaces its content.
void writeFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(content);
}

// An absent file reads as a marker text, so it never matches empty or real expected content.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Base names of the children in order. The list head has an empty base name, so it shows up as ""
// at the front.
QStringList childNames(H& tree) {
  QStringList out;
  for (H* c : tree.items()) out << QFileInfo(c->fFileName).fileName();
  return out;
}

// One request and what must follow it. The check gets the raw reply bytes and runs only when a
// reply is expected.
struct Step {
  std::function<std::unique_ptr<TMyMessage>()> request;
  int expect;  // the reply's code, kIgnored or kEnds
  std::function<void(const QByteArray&)> check = nullptr;
  int transportCode = -1;  // a transport code other than the record's own
};

// `kind` is sent in the opening start (10). `after` runs once the steps are done, or after a step
// that ends the task, to inspect the file system.
struct Case {
  const char* name;
  unsigned kind;
  std::vector<Step> steps;
  std::function<void()> after = nullptr;
};

class FtpTask : public ::testing::Test {
 protected:
  // Fixed contents give known sizes: "hello" is 5 bytes, inner.txt and long.txt are 11 each. These
  // sizes drive the summary (5 + 11 = 16), the range errors and the tail-cut checks. readonly.txt
  // is made 0444 right after it is written.
  void SetUp() override {
    files = testsupport::sysroot() + "/files";
    writeFile(files + "/a.txt", "hello");
    writeFile(files + "/empty", "");
    writeFile(files + "/dir/inner.txt", "12345678901");
    writeFile(files + "/docs/d.txt", "d");
    writeFile(files + "/ren.txt", "r");
    writeFile(files + "/taken.txt", "t");
    writeFile(files + "/long.txt", "hello world");
    // Made read-only right after writing, for the overwrite case that must add the owner's write
    // bit.
    writeFile(files + "/readonly.txt", "old");
    ::chmod(QFile::encodeName(files + "/readonly.txt").constData(), 0444);
    writeFile(files + "/gone.txt", "g");
    writeFile(files + "/full/x", "x");
    // Two separate empty folders, because the 130 step removes one and the 140 step removes the
    // other.
    QDir().mkpath(files + "/emptydir");
    QDir().mkpath(files + "/emptydir2");
    ::mkfifo(QFile::encodeName(files + "/fifo").constData(), 0644);
    ::symlink("a.txt", QFile::encodeName(files + "/link").constData());
    // The documents marker names this process's documents folder.
    const QString config = testsupport::sysroot() + "/config";
    // The task looks up the documents marker through XDG_CONFIG_HOME, so pointing it at this file
    // maps the marker to files/docs.
    QDir().mkpath(config);
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    QFile dirs(config + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(files) + "/docs\"\n");
  }

  // Runs every case on a task of its own: start (10) with the case's kind, then its steps; an ignored step is
  // shown to send nothing by the next reply being the probe's.
  void run(const std::vector<Case>& cases) {
    // A new harness per case means a case that ends its task cannot leak state into the next one.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      TTaskHarness h;
      int code = 0;
      QByteArray bytes;
      // Every case first starts the task with its kind, and the start must be answered with 10
      // before any step runs.
      auto start = base(10, QString(), int(c.kind));
      h.send(*start);
      ASSERT_TRUE(h.receive(code, bytes));
      ASSERT_EQ(code, 10);
      for (size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE(i);
        const Step& s = c.steps[i];
        auto request = s.request();
        h.send(*request, s.transportCode);
        // Once the task has ended, no later step of the case can be sent, so the rest of the steps
        // are skipped.
        if (s.expect == kEnds) {
          EXPECT_TRUE(h.endsAlone());
          EXPECT_FALSE(h.receive(code, bytes)) << "unexpected reply " << code;
          break;
        }
        // An ignored request leaves no reply to wait for. Because replies come back in request
        // order, getting the probe's 10 as the very next reply proves the ignored step sent
        // nothing.
        if (s.expect == kIgnored) {
          auto probe = base(10, QString(), int(c.kind));
          h.send(*probe);
          ASSERT_TRUE(h.receive(code, bytes));
          EXPECT_EQ(code, 10);
          continue;
        }
        ASSERT_TRUE(h.receive(code, bytes));
        EXPECT_EQ(code, s.expect);
        if (s.check) s.check(bytes);
      }
      if (c.after) c.after();
    }
  }

  // Checks of a file chunk reply.
  static std::function<void(const QByteArray&)> error(unsigned expected) {
    // Matches only the error field of a file reply. Error 0 is used as the success check.
    return [expected](const QByteArray& b) { EXPECT_EQ(fileReply(b)->error, expected); };
  }

  QString files;
};

// Kinds are exercised here: a second start replaces the kind, and kind 7 answers only start and
// abort (70). Kind 0 ignores everything, and a code that belongs to another kind is ignored
// without acting, so a.txt survives a 130. A record whose own code disagrees with its transport
// code ends the task, even when the transport code is a start.
TEST_F(FtpTask, StartAndAbortAnswerWithTheKindAndUnknownKindsIgnoreEverything) {
  run({
      {"a later start replaces the kind", 4, {{[] { return base(10, QString(), 7); }, 10, [](const QByteArray& b) {
                                                TMyFtpMessageBase m;
                                                m.unSerialize(b);
                                                EXPECT_EQ(m.int_32_param, 7);
                                              }}}},
      {"kind 7 ignores browse, lookup and chunk requests",
       7,
       {{[] { return base(20, "/"); }, kIgnored},
        {[] { return base(40, QString(), 0, treeDoc("/", 3)); }, kIgnored},
        {[this] { return chunk(60, "{f}", files + "/a.txt", 0, 5); }, kIgnored},
        {[] { return base(70); }, 70, [](const QByteArray& b) {
           TMyFtpMessageBase m;
           m.unSerialize(b);
           EXPECT_EQ(m.int_32_param, 7);
         }}}},
      {"kind 0 ignores requests", 0, {{[] { return base(20, "/"); }, kIgnored}}},
      {"a code of another kind is ignored", 1, {{[this] { return chunk(130, "{x}", files + "/a.txt"); }, kIgnored}},
       [this] { EXPECT_TRUE(QFile::exists(files + "/a.txt")); }},
      {"a record whose code differs from the transport's ends the task",
       4,
       {{[] { return base(20, "/"); }, kEnds, nullptr, 170}}},
      {"a start that does not carry its code ends the task", 4, {{[] { return base(20); }, kEnds, nullptr, 10}}},
  });
}

// The folder in a reply is normalized, and its first child is always the list head. An empty
// folder therefore gives one item, and a file or a missing path gives error 10 with no items.
TEST_F(FtpTask, Browse) {
  const QString dir = files + "/dir";
  run({{"20 lists a folder with its head first",
        4,
        {{[dir] { return base(20, dir); }, 20, [dir](const QByteArray& b) {
            // Two items in total: the head, then inner.txt with its 11 bytes.
            auto tree = treeReply(b);
            EXPECT_EQ(tree->fFileName, dir);
            EXPECT_EQ(tree->fError, 0u);
            EXPECT_TRUE(tree->fSpecialFolder.isEmpty());
            ASSERT_EQ(tree->items().size(), 2);
            EXPECT_EQ(tree->items()[0]->fItemKind, unsigned(H::Item_Kind_List_Head));
            EXPECT_EQ(tree->items()[1]->fFileName, dir + "/inner.txt");
            EXPECT_EQ(tree->items()[1]->fSize, 11);
          }}}},
       {"20 reads backslashes and doubled slashes as single slashes",
        4,
        {{[dir] { return base(20, QString(dir).replace('/', "\\\\")); }, 20, [dir](const QByteArray& b) {
            // Each slash is turned into two backslashes (the literal is two characters), and the
            // reply still names the plain folder.
            EXPECT_EQ(treeReply(b)->fFileName, dir);
            EXPECT_EQ(treeReply(b)->items().size(), 2);
          }}}},
       {"20 of the computer marker and of an empty path lists the drives",
        4,
        {{[] { return base(20, ":COMPUTER:"); }, 20,
          [](const QByteArray& b) {
            // The computer listing puts root first, reported as drive kind 3.
            auto tree = treeReply(b);
            EXPECT_EQ(tree->fItemKind, unsigned(H::Item_Kind_Computer));
            EXPECT_EQ(tree->fSpecialFolder, ":COMPUTER:");
            ASSERT_GE(tree->items().size(), 1);
            EXPECT_EQ(tree->items()[0]->fFileName, "/");
            EXPECT_EQ(tree->items()[0]->fDriveKind, 3u);
          }},
         {[] { return base(20, ""); }, 20,
          [](const QByteArray& b) { EXPECT_EQ(treeReply(b)->fItemKind, unsigned(H::Item_Kind_Computer)); }}}},
       {"20 of the documents marker, or of its folder, reports the marker",
        4,
        {{[] { return base(20, ":DOCUMENTS:"); }, 20,
          [this](const QByteArray& b) {
            // The marker resolves to the table's folder, trailing slash included. Browsing that
            // same folder by path also reports the marker.
            auto tree = treeReply(b);
            EXPECT_EQ(tree->fFileName, files + "/docs/");
            EXPECT_EQ(tree->fSpecialFolder, ":DOCUMENTS:");
            EXPECT_EQ(childNames(*tree), (QStringList{"", "d.txt"}));
          }},
         {[this] { return base(20, files + "/docs"); }, 20,
          [](const QByteArray& b) { EXPECT_EQ(treeReply(b)->fSpecialFolder, ":DOCUMENTS:"); }}}},
       {"20 of a file or a missing folder gives error 10 and no children",
        4,
        {{[this] { return base(20, files + "/a.txt"); }, 20,
          [](const QByteArray& b) {
            EXPECT_EQ(treeReply(b)->fError, 10u);
            EXPECT_TRUE(treeReply(b)->items().isEmpty());
          }},
         {[this] { return base(20, files + "/nothing"); }, 20,
          [](const QByteArray& b) { EXPECT_EQ(treeReply(b)->fError, 10u); }}}},
       {"20 of an empty folder gives only the head",
        4,
        {{[this] { return base(20, files + "/emptydir"); }, 20,
          [](const QByteArray& b) { EXPECT_EQ(treeReply(b)->items().size(), 1); }}}}});
}

// The item document carries the id and the current path. The chunk's file-name argument carries
// the new name, and `string_param` is echoed back unchanged.
std::unique_ptr<TMyMessage> renameRequest(const QString& fn, unsigned kind, const QString& newName) {
  H item;
  item.fId = "{item}";
  item.fFileName = fn;
  item.fItemKind = kind;
  auto m = chunk(150, QString(), newName);
  m->string_param = "echo";
  m->data = document(item);
  return m;
}

// Rename stays in the same folder. A name with a slash or an empty name gives 70, a missing source
// gives 10, and item kind 5 or an existing target gives 80. None of these failures touch a.txt or
// taken.txt.
TEST_F(FtpTask, RenameAndMakeFolder) {
  run({{"150 renames within the folder",
        4,
        {{[this] { return renameRequest(files + "/ren.txt", 2, "new name.txt"); }, 150,
          [this](const QByteArray& b) {
            // The reply names the new full path and carries back the item's id and the echo text.
            const auto reply = fileReply(b);
      const TMyFtpMessageFile& m = *reply;
            EXPECT_EQ(m.error, 0u);
            EXPECT_EQ(m.file_name, files + "/new name.txt");
            EXPECT_EQ(m.string_param, "echo");
            EXPECT_EQ(m.file_id, "{item}");
          }}},
        [this] { EXPECT_EQ(readFile(files + "/new name.txt"), "r"); }},
       {"150 errors",
        4,
        {{[this] { return renameRequest(files + "/a.txt", 2, "x/y"); }, 150, error(70)},
         {[this] { return renameRequest(files + "/a.txt", 2, ""); }, 150, error(70)},
         {[this] { return renameRequest(files + "/nothing", 2, "x/y"); }, 150, error(10)},
         {[this] { return renameRequest(files + "/a.txt", 5, "b.txt"); }, 150, error(80)},
         {[this] { return renameRequest(files + "/a.txt", 2, "taken.txt"); }, 150, error(80)}},
        [this] {
          // Confirms the failed renames neither moved a.txt nor overwrote taken.txt.
          EXPECT_EQ(readFile(files + "/a.txt"), "hello");
          EXPECT_EQ(readFile(files + "/taken.txt"), "t");
        }},
       {"170 makes a folder with its parents",
        4,
        {{[this] { return chunk(170, QString(), files + "/made/sub//"); }, 170,
          [this](const QByteArray& b) {
            // Parents are created, and the trailing and doubled slashes are dropped from the
            // reply's name. An existing file gives 50, and a relative path gives 90.
            EXPECT_EQ(fileReply(b)->error, 0u);
            EXPECT_EQ(fileReply(b)->file_name, files + "/made/sub");
          }},
         {[this] { return chunk(170, QString(), files + "/a.txt"); }, 170, error(50)},
         {[] { return chunk(170, QString(), "relative/folder"); }, 170, error(90)}},
        [this] { EXPECT_TRUE(QFileInfo(files + "/made/sub").isDir()); }}});
}

// Lookup (40) goes one level deep and gives error 10 for a missing folder. The summary counts the
// missing path as a file of size 0, so 5 + 11 = 16 bytes over 3 files and 1 folder. Refresh (160)
// drops the missing item and reports the real kind and size of each one left.
TEST_F(FtpTask, DownloadLookupSummaryAndRefresh) {
  run({{"40 looks a folder up one level",
        1,
        {{[this] { return base(40, QString(), 0, treeDoc(files + "//dir", 3)); }, 40,
          [this](const QByteArray& b) {
            auto tree = treeReply(b);
            EXPECT_EQ(tree->fFileName, files + "/dir");
            EXPECT_EQ(childNames(*tree), QStringList{"inner.txt"});
          }},
         {[this] { return base(40, QString(), 0, treeDoc(files + "/nothing", 3)); }, 40,
          [](const QByteArray& b) { EXPECT_EQ(treeReply(b)->fError, 10u); }}}},
       {"50 sums the selection",
        1,
        {{[this] {
            return base(50, QString(), 0,
                        treeDoc("", 0, {{files + "/a.txt", 2}, {files + "/dir", 3}, {files + "/nothing", 2}}));
          },
          50, [](const QByteArray& b) {
            TMyFtpMessageSummary s;
            s.unSerialize(b);
            EXPECT_EQ(s.size, 16);
            EXPECT_EQ(s.file_count, 3);
            EXPECT_EQ(s.dir_count, 1);
          }}}},
       {"160 refreshes the items and drops the missing",
        1,
        {{[this] {
            return base(160, QString(), 0,
                        treeDoc("", 0, {{files + "/a.txt", 0}, {files + "/nothing", 2}, {files + "/dir", 2}}));
          },
          160, [this](const QByteArray& b) {
            auto tree = treeReply(b);
            ASSERT_EQ(tree->items().size(), 2);
            EXPECT_EQ(tree->items()[0]->fFileName, files + "/a.txt");
            EXPECT_EQ(tree->items()[0]->fSize, 5);
            EXPECT_EQ(tree->items()[1]->fItemKind, unsigned(H::Item_Kind_Folder));
          }}}}});
}

// Every successful chunk comes in a binary envelope with the viewer's id, the asked position and
// the actual bytes. A range that starts past the end, runs past the end, starts below zero, or is
// longer than the cap gives 30. Opening a missing or relative path gives 10; a FIFO or a folder
// gives 20.
TEST_F(FtpTask, DownloadChunks) {
  const QString md5 = THashUtils::md5fromData("hello");
  auto bytesAre = [](qint64 position, const QByteArray& expected) {
    return [=](const QByteArray& b) {
      const auto reply = fileReply(b);
      const TMyFtpMessageFile& m = *reply;
      EXPECT_TRUE(m.fBinaryEnvelope);
      EXPECT_EQ(m.error, 0u);
      EXPECT_EQ(m.file_id, "{f}");
      EXPECT_EQ(m.position, position);
      EXPECT_EQ(m.size, expected.size());
      EXPECT_EQ(m.fBinaryData, expected);
      EXPECT_TRUE(m.hash.isEmpty());
    };
  };
  // The same id reads several ranges: (1, 3) is "ell" and (3, 2) is "lo". Position 10 starts past
  // the 5-byte file, and (3, 5) would end at 8, so both give 30.
  run({{"60 reads ranges of one open file",
        1,
        {{[this] { return chunk(60, "{f}", files + "/a.txt", 1, 3); }, 60, bytesAre(1, "ell")},
         {[this] { return chunk(60, "{f}", files + "/a.txt", 3, 2); }, 60, bytesAre(3, "lo")},
         {[this] { return chunk(60, "{f}", files + "/a.txt", 10, 1); }, 60, error(30)},
         {[this] { return chunk(60, "{f}", files + "/a.txt", 3, 5); }, 60, error(30)},
         {[this] { return chunk(60, "{f}", files + "/a.txt", -1, 1); }, 60, error(30)},
         {[this] { return chunk(60, "{f}", files + "/a.txt", 0, TMyFtpTaskHost::kMaxChunkBytes + 1); }, 60,
          error(30)},
         {[this, md5] { return chunk(60, "{f}", files + "/a.txt", 0, 5, md5.toUpper()); }, 60,
          [md5](const QByteArray& b) {
            // A hash that matches the asked range, even in upper case, is answered with the
            // lower-case hash and no data. A hash that does not match gets the bytes themselves.
            const auto reply = fileReply(b);
      const TMyFtpMessageFile& m = *reply;
            EXPECT_EQ(m.hash, md5);
            EXPECT_EQ(m.size, 5);
            EXPECT_TRUE(m.fBinaryData.isEmpty());
          }},
         {[this] { return chunk(60, "{f}", files + "/a.txt", 0, 5, "00000000000000000000000000000000"); }, 60,
          bytesAre(0, "hello")}}},
       {"60 of an empty file gives an empty chunk",
        1,
        {{[this] { return chunk(60, "{f}", files + "/empty", 0, 0); }, 60, bytesAre(0, "")}}},
       {"60 errors of opening",
        1,
        {{[this] { return chunk(60, "{f}", files + "/nothing", 0, 1); }, 60, error(10)},
         {[this] { return chunk(60, "{g}", files + "/fifo", 0, 1); }, 60, error(20)},
         {[this] { return chunk(60, "{h}", files + "/dir", 0, 1); }, 60, error(20)},
         {[] { return chunk(60, "{i}", "relative.txt", 0, 1); }, 60, error(10)}}},
       {"60 without a file id ends the task", 1, {{[this] { return chunk(60, "", files + "/a.txt"); }, kEnds}}}});
}

// A 120 record whose data travels in the binary envelope; its size is the data's length.
std::unique_ptr<TMyMessage> write(const QString& id, qint64 position, const QByteArray& bytes) {
  auto m = chunk(120, id, QString(), position, bytes.size());
  m->fBinaryEnvelope = true;
  m->fBinaryData = bytes;
  return m;
}

// A 110 record whose item document carries the attributes to apply when the upload finishes.
std::unique_ptr<TMyMessage> finish(const QString& id, const QString& fn, const std::function<void(H&)>& attrs = {}) {
  H item;
  item.fFileName = fn;
  item.fItemKind = H::Item_Kind_File;
  if (attrs) attrs(item);
  auto m = chunk(110, id, fn);
  m->data = document(item);
  return m;
}

// Upload kind: 80 answers with the normalized folder, or an empty string when it does not exist.
// 90 creates a folder with its parents and applies its mode and modification time. The file steps
// are open (100), writes (120) and finish (110), with the last argument of 100 asking for
// overwrite.
TEST_F(FtpTask, Upload) {
  const QString md5 = THashUtils::md5fromData("hello");
  auto noHash = [](const QByteArray& b) {
    EXPECT_EQ(fileReply(b)->error, 0u);
    EXPECT_TRUE(fileReply(b)->hash.isEmpty());
  };
  run({{"80 answers an existing folder, else nothing",
        2,
        {{[this] { return base(80, files + "//dir"); }, 80,
          [this](const QByteArray& b) {
            TMyFtpMessageBase m;
            m.unSerialize(b);
            EXPECT_EQ(m.string_param, files + "/dir");
          }},
         {[this] { return base(80, files + "/nothing"); }, 80, [](const QByteArray& b) {
            TMyFtpMessageBase m;
            m.unSerialize(b);
            EXPECT_TRUE(m.string_param.isEmpty());
          }}}},
       {"90 makes a folder and applies its attributes",
        2,
        {{[this] {
            H item;
            item.fId = "{up}";
            item.fFileName = files + "/up/a/b";
            item.fItemKind = H::Item_Kind_Folder;
            item.fPosixValid = true;
            item.fPosixMode = 0700;
            item.fDateWrite = 1234567890;
            return base(90, QString(), 0, document(item));
          },
          90,
          [this](const QByteArray& b) {
            // The mode 0700 and the modification time are checked in `after`, once the folder
            // exists.
            EXPECT_EQ(fileReply(b)->error, 0u);
            EXPECT_EQ(fileReply(b)->file_id, "{up}");
            EXPECT_EQ(fileReply(b)->file_name, files + "/up/a/b");
          }},
         {[this] { return base(90, QString(), 0, treeDoc(files + "/a.txt", 3)); }, 90, error(40)}},
        [this] {
          struct stat st {};
          ASSERT_EQ(::stat(QFile::encodeName(files + "/up/a/b").constData(), &st), 0);
          EXPECT_EQ(st.st_mode & 07777, 0700u);
          EXPECT_EQ(st.st_mtime, 1234567890);
        }},
       {"90 of an item that is not a folder ends the task",
        2,
        {{[this] { return base(90, QString(), 0, treeDoc(files + "/x", 2)); }, kEnds}}},
       {"a new file: open, write, finish with attributes",
        2,
        {{[this] { return chunk(100, "{n}", files + "/new.txt", 0, 3, "x"); }, 100, noHash},
         {[] { return write("{n}", 0, "abc"); }, 120, [](const QByteArray& b) { EXPECT_EQ(fileReply(b)->file_id, "{n}"); }},
         {[] { return write("{n}", 3, "def"); }, 120},
         {[this] { return finish("{n}", files + "//new.txt", [](H& h) {
                     h.fPosixValid = true;
                     h.fPosixMode = 0640;
                     h.fDateWrite = 1000000000;
                   }); },
          110, [this](const QByteArray& b) {
            // The doubled slash in the finish path is normalized in the reply. The mode 0640 and
            // the time are checked afterwards on disk.
            EXPECT_EQ(fileReply(b)->file_id, "{n}");
            EXPECT_EQ(fileReply(b)->file_name, files + "/new.txt");
          }}},
        [this] {
          // The two writes were contiguous (0 then 3), so the file holds both parts.
          EXPECT_EQ(readFile(files + "/new.txt"), "abcdef");
          struct stat st {};
          ASSERT_EQ(::stat(QFile::encodeName(files + "/new.txt").constData(), &st), 0);
          EXPECT_EQ(st.st_mode & 07777, 0640u);
          EXPECT_EQ(st.st_mtime, 1000000000);
        }},
       {"100 on an existing file without overwrite gives 50",
        2,
        {{[this, md5] { return chunk(100, "{e}", files + "/a.txt", 0, 5, md5); }, 100, error(50)},
         {[this, md5] { return chunk(100, "{e}", files + "/link", 0, 5, md5, 1); }, 100, error(20)}},
        [this] { EXPECT_EQ(readFile(files + "/a.txt"), "hello"); }},
       {"overwrite verifies held ranges and the finish cuts the old tail",
        2,
        {{[this, md5] { return chunk(100, "{o}", files + "/long.txt", 0, 5, md5.toUpper(), 1); }, 100,
          [md5](const QByteArray& b) { EXPECT_EQ(fileReply(b)->hash, md5); }},
         {[this] { return finish("{o}", files + "/long.txt"); }, 110}},
        [this] { EXPECT_EQ(readFile(files + "/long.txt"), "hello"); }},
       {"overwrite of a read-only file of ours adds the owner's write bit",
        2,
        {{[this] { return chunk(100, "{r}", files + "/readonly.txt", 0, 3, "x", 1); }, 100, noHash},
         {[] { return write("{r}", 0, "new"); }, 120},
         {[this] { return finish("{r}", files + "/readonly.txt"); }, 110}},
        [this] { EXPECT_EQ(readFile(files + "/readonly.txt"), "new"); }},
       {"100 of a FIFO or folder is not opened",
        2,
        {{[this] { return chunk(100, "{p}", files + "/fifo", 0, 1, "x", 1); }, 100, error(20)},
         {[this] { return chunk(100, "{q}", files + "/dir", 0, 1, "x", 1); }, 100, error(20)},
         {[] { return chunk(100, "{s}", "relative.txt", 0, 1, "x", 1); }, 100, error(20)}}},
       {"120 past the chunk cap gives 30, writes nothing and the task goes on",
        2,
        {{[this] { return chunk(100, "{big}", files + "/big.txt"); }, 100},
         {[] { return write("{big}", 0, QByteArray(TMyFtpTaskHost::kMaxChunkBytes + 1, 'z')); }, 120, error(30)},
         {[] { return write("{big}", 0, "ok"); }, 120, [](const QByteArray& b) { EXPECT_EQ(fileReply(b)->error, 0u); }}},
        [this] { EXPECT_EQ(readFile(files + "/big.txt"), "ok"); }},
       {"100 without a file id ends the task", 2, {{[this] { return chunk(100, "", files + "/z"); }, kEnds}}},
       {"120 without an open file ends the task", 2, {{[] { return write("{n}", 0, "abc"); }, kEnds}}},
       {"120 beyond the end ends the task",
        2,
        {{[this] { return chunk(100, "{b}", files + "/beyond.txt"); }, 100}, {[] { return write("{b}", 1, "x"); }, kEnds}}},
       {"120 for another file ends the task",
        2,
        {{[this] { return chunk(100, "{b}", files + "/other.txt"); }, 100}, {[] { return write("{c}", 0, "x"); }, kEnds}}},
       {"110 for another file ends the task",
        2,
        {{[this] { return chunk(100, "{b}", files + "/other2.txt"); }, 100},
         {[this] { return finish("{c}", files + "/other2.txt"); }, kEnds}}},
       {"70 closes the file and keeps what was written",
        2,
        {{[this] { return chunk(100, "{k}", files + "/kept.txt"); }, 100},
         {[] { return write("{k}", 0, "part"); }, 120},
         {[] { return base(70); }, 70},
         {[] { return write("{k}", 4, "more"); }, kEnds}},
        [this] { EXPECT_EQ(readFile(files + "/kept.txt"), "part"); }}});
}

// Delete kind: 40 answers inside a file reply whose data is the tree, stamped with the viewer's
// id. 130 removes a file, an empty folder or a link; a second delete of the same file gives 10.
// 140 gives 10 on a file and removes only an empty folder. Both give 60 for a folder that still
// has children.
TEST_F(FtpTask, Delete) {
  run({{"40 looks a folder up under the viewer's id",
        3,
        {{[this] { return chunk(40, "{d}", files + "//dir"); }, 40, [this](const QByteArray& b) {
            const auto reply = fileReply(b);
      const TMyFtpMessageFile& m = *reply;
            EXPECT_EQ(m.file_id, "{d}");
            EXPECT_EQ(m.file_name, files + "/dir");
            H tree;
            tree.unSerialize(m.data);
            EXPECT_EQ(tree.fId, "{d}");
            EXPECT_EQ(childNames(tree), QStringList{"inner.txt"});
          }}}},
       {"130 and 140",
        3,
        {{[this] { return chunk(130, "{1}", files + "/gone.txt"); }, 130, error(0)},
         {[this] { return chunk(130, "{2}", files + "/gone.txt"); }, 130, error(10)},
         {[this] { return chunk(130, "{3}", files + "/emptydir"); }, 130, error(0)},
         {[this] { return chunk(130, "{4}", files + "/full"); }, 130, error(60)},
         {[this] { return chunk(140, "{5}", files + "/a.txt"); }, 140, error(10)},
         {[this] { return chunk(140, "{6}", files + "/full"); }, 140, error(60)},
         {[this] { return chunk(140, "{7}", files + "/emptydir2"); }, 140, error(0)},
         {[this] { return chunk(130, "{8}", files + "/link"); }, 130, [this](const QByteArray& b) {
            // Removing the link succeeds and names the link itself, not a.txt.
            EXPECT_EQ(fileReply(b)->error, 0u);
            EXPECT_EQ(fileReply(b)->file_id, "{8}");
            EXPECT_EQ(fileReply(b)->file_name, files + "/link");
          }}},
        [this] {
          EXPECT_FALSE(QFile::exists(files + "/gone.txt"));
          EXPECT_FALSE(QFile::exists(files + "/emptydir"));
          EXPECT_FALSE(QFile::exists(files + "/emptydir2"));
          // The folder with a child stays after both failed deletes.
          EXPECT_TRUE(QFile::exists(files + "/full/x"));
          // The link went, not what it named, and nothing's mode was changed on the way.
          EXPECT_FALSE(QFileInfo(files + "/link").isSymLink());
          EXPECT_EQ(readFile(files + "/a.txt"), "hello");
          EXPECT_EQ(QFileInfo(files + "/a.txt").permissions() & QFile::WriteOther, QFile::Permissions());
        }}});
}

// The owner's write bit is added to an upload target only when the file cannot be opened for writing without it,
// and no other bit is touched. Run as an ordinary owner (as root: on a thread whose file-system ids are another
// user's, since root could write anyway), calling the task's steps directly.
TEST(FtpTaskSteps, OverwriteAddsOnlyTheOwnersWriteBitAndOnlyWhenNeeded) {
  // As root, the files belong to id 65534, and the steps run with that id's file-system ids, so
  // permissions are really checked.
  const QString folder = testsupport::sysroot() + "/owned";
  QDir().mkpath(folder);
  const bool root = ::geteuid() == 0;
  const uid_t owner = root ? 65534 : ::geteuid();
  const gid_t group = root ? 65534 : ::getegid();
  ::chmod(QFile::encodeName(testsupport::sysroot()).constData(), 0755);
  ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), owner, group), 0);
  struct Case {
    const char* name;
    unsigned before;
    unsigned after;
  };
  // Owner bits are checked before group bits. With 0464, the owner (also the group member) still
  // cannot write, so only the owner's bit is added and the result is 0664. With 0640 the file is
  // already writable, so it stays as it is.
  const Case kCases[] = {{"read-only", 0444, 0644}, {"writable", 0640, 0640}, {"group-writable only", 0464, 0664}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const QString path = folder + "/" + c.name;
    writeFile(path, "old!");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, group), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.before), 0);
    bool opened = false;
    bool finished = false;
    // Calls `processor` directly in upload order: start, open with overwrite, write four bytes,
    // finish. `opened` also requires that an open file descriptor is held.
    auto steps = [&] {
      TMyFtpTaskHost task(nullptr, nullptr);
      QByteArray bytes;
      base(10, QString(), TMyFtpTaskHost::Kind_Upload)->serialize(bytes);
      task.processor(10, bytes);
      chunk(100, "{o}", path, 0, 4, "x", 1)->serialize(bytes);
      opened = task.processor(100, bytes) && task.fCurrentFile.fd >= 0;
      write("{o}", 0, "new!")->serialize(bytes);
      finished = opened && task.processor(120, bytes);
      finish("{o}", path)->serialize(bytes);
      finished = finished && task.processor(110, bytes);
    };
    // File-system ids set on this thread stay with it, so the rest of the test keeps root's ids.
    if (root) {
      std::thread worker([&] {
        ::setfsgid(group);
        ::setfsuid(owner);
        steps();
      });
      worker.join();
    } else {
      steps();
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(finished);
    EXPECT_EQ(readFile(path), "new!");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.after);
  }
}

// ----- The loop -----

TEST(FtpTaskLoop, IdleBackOffGrowsInSteps) {
  // The sleep grows in steps: 0 rounds sleep 0 ms, 1 to 4 sleep 1 ms, 5 to 49 sleep 11 ms, 50 to
  // 499 sleep 31 ms, and 500 or more stay at 131 ms, even at 2^40.
  const std::pair<qint64, int> kCases[] = {{0, 0},   {1, 1},    {4, 1},     {5, 11},      {49, 11},
                                           {50, 31}, {499, 31}, {500, 131}, {1LL << 40, 131}};
  for (const auto& [rounds, ms] : kCases) EXPECT_EQ(TMyFtpTaskBase::idleSleepMs(rounds), ms) << rounds;
}

// Only entries logged at level 2 count as errors. A drain returns every entry in order and empties
// the log. `logHost` prefixes a bracketed timestamp and a colon.
TEST(FtpTaskLoop, LogCountsErrorsAndDrainsOnce) {
  TMyFtpTaskBase task(0);
  task.log("info", 0);
  task.log("bad", 2);
  task.log("worse", 2);
  EXPECT_EQ(task.fErrorCount.load(), 2);
  const auto first = task.drainLog();
  ASSERT_EQ(first.size(), 3);
  EXPECT_EQ(first[1], (std::pair<QString, int>{"bad", 2}));
  EXPECT_TRUE(task.drainLog().isEmpty());

  TMyFtpTaskHost host(nullptr, nullptr);
  host.logHost("Browse path: /");
  const auto entries = host.drainLog();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_TRUE(QRegularExpression(R"(^\[\d\d-\d\d-\d\d_\d\d:\d\d:\d\d\]: Browse path: /$)")
                  .match(entries[0].first)
                  .hasMatch())
      << qPrintable(entries[0].first);
}

// Echoes every request's code back; code 3 is answered with the error record; code 2 queues a reply and then
// fails.
class TEchoTask : public TMyFtpTaskBase {
 public:
  // Numbers each reply with a running count. Code 3 is answered with error record 30 carrying 55,
  // and code 2 queues its reply but returns false.
  TEchoTask() : TMyFtpTaskBase(0) {}
  bool processor(unsigned int code, const QByteArray&) override {
    if (code == 3) {
      postErrorMessage(55);
      return true;
    }
    auto* reply = new TMyFtpMessageBase();
    reply->code = int(code);
    // A running count, so each reply can be told apart.
    reply->int_32_param = fSent++;
    sendMessage(reply);
    return code != 2;
  }
  int fSent = 0;
};

// All four requests are sent before any reply is read. They must come back in order, with 30
// standing in for code 3. Code 2 then ends the loop, and the reply it queued before failing must
// never be sent.
TEST(FtpTaskLoop, BurstAnsweredInOrderAndAFailedStepSendsNothing) {
  auto ends = testsupport::TSocketPairStream::makePair();
  TEchoTask task;
  std::atomic<bool> ended{false};
  std::thread host([&] {
    task.handler(*ends.first, 0);
    ends.first->closeFd();
    ended = true;
  });
  TMsgTransportThread viewer(*ends.second, 0);
  viewer.start();
  ASSERT_TRUE(viewer.waitForInit());
  for (int code : {5, 6, 3, 7}) {
    QByteArray bytes;
    base(code)->serialize(bytes);
    viewer.send(code, bytes);
  }
  std::vector<int> codes;
  QElapsedTimer timer;
  timer.start();
  // Reads until four replies have arrived or the patience time runs out, so a missing reply fails
  // the comparison instead of hanging.
  while (codes.size() < 4 && timer.elapsed() < kPatienceMs) {
    int code = 0;
    QByteArray bytes;
    if (viewer.read(code, bytes)) {
      codes.push_back(code);
      if (code == 30) {
        TMyFtpMessageBase error;
        error.unSerialize(bytes);
        EXPECT_EQ(error.int_32_param, 55);
      }
    }
    QThread::msleep(1);
  }
  EXPECT_EQ(codes, (std::vector<int>{5, 6, 30, 7}));

  QByteArray failing;
  base(2)->serialize(failing);
  viewer.send(2, failing);
  while (!ended && timer.elapsed() < kPatienceMs) QThread::msleep(5);
  EXPECT_TRUE(ended.load());
  // Gives any stray reply time to arrive before checking that none came.
  QThread::msleep(50);
  int code = 0;
  QByteArray bytes;
  EXPECT_FALSE(viewer.read(code, bytes)) << "reply " << code << " was sent";
  EXPECT_TRUE(task.fStop.load());
  viewer.requestInterruption();
  viewer.wait();
  host.join();
}

// Once registered, the entry must run the host task and answer a start with 10. The runner is
// cleared at the end so later tests start without it.
TEST(FtpTaskLoop, RegisteredEntryRunsTheHostTask) {
  filetransfer::registerServices();
  auto ends = testsupport::TSocketPairStream::makePair();
  std::thread host([&] {
    TFtpTaskEntry entry(nullptr, nullptr);
    entry.fZstd = false;
    entry.handler(*ends.first, 0);
    ends.first->closeFd();
  });
  TMsgTransportThread viewer(*ends.second, 0);
  viewer.fUseZstd = false;
  viewer.start();
  ASSERT_TRUE(viewer.waitForInit());
  QByteArray bytes;
  base(10, QString(), 4)->serialize(bytes);
  viewer.send(10, bytes);
  int code = 0;
  QElapsedTimer timer;
  timer.start();
  while (!viewer.read(code, bytes) && timer.elapsed() < kPatienceMs) QThread::msleep(1);
  EXPECT_EQ(code, 10);
  viewer.requestInterruption();
  viewer.wait();
  // Closing the viewer's end lets the host's handler return, so the join can finish.
  ends.second->closeFd();
  host.join();
  TFtpTaskEntry::setRunner(nullptr);
}

// The task is alive after its start. Setting the session mode to closed must end it without any
// further request.
TEST(FtpTaskLoop, ClosedSessionModeEndsTheTask) {
  THostSessionMode mode;
  TTaskHarness h(&mode);
  int code = 0;
  QByteArray bytes;
  auto start = base(10, QString(), 4);
  h.send(*start);
  ASSERT_TRUE(h.receive(code, bytes));
  EXPECT_FALSE(h.fEnded.load());
  mode.closed = true;
  EXPECT_TRUE(h.endsAlone());
}

}  // namespace
