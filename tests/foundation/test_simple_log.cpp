// The technical and user logs: file names per month, exact line bytes, escaping of control characters,
// month roll-over on an injected clock, failures that stay on stderr, whole lines under concurrent writers, and lines written whole or not at all
// on a full disk and under a file-size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <thread>
#include <vector>

#include "foundation/simple_log.h"
#include "platform/process_end.h"
#include "platform/sysroot.h"
#include "tests/common/full_disk.h"
#include "tests/common/test_support.h"

namespace {

using std::chrono::system_clock;

system_clock::time_point utc(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  return system_clock::from_time_t(timegm(&tm));
}

void setTimeZone(const char* tz) {
  setenv("TZ", tz, 1);
  tzset();
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Paths, switches and clock back to their start values; each case gets its own folder.
class SimpleLog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fDir.isValid());
    setTimeZone("UTC");
    TSimpleLogBase::fEnable = true;
    TSimpleLogTech::setEnabled(true);
    TSimpleLogUser::setEnabled(true);
    TSimpleLogTech::setLogPath("");
    TSimpleLogUser::fLogPath.clear();
    setNow(utc(2026, 3, 7, 9, 5, 3));
  }
  void TearDown() override { TSimpleLogBase::setClock({}); }

  void setNow(system_clock::time_point now) {
    fNow = now;
    TSimpleLogBase::setClock([this] { return fNow.load(); });
  }
  std::string folder() const { return fDir.path().toStdString() + "/log/"; }
  QString file(const char* name) const { return fDir.path() + "/log/" + name; }

  QTemporaryDir fDir;
  std::atomic<system_clock::time_point> fNow;
};

TEST_F(SimpleLog, EachLogWritesItsOwnMonthlyFileWithExactLineBytes) {
  TSimpleLogTech::setLogPath(folder());
  TSimpleLogUser::fLogPath = fDir.path().toStdString() + "/log";  // no trailing "/": joined with one

  TSimpleLogTech::log("Host started.");
  TSimpleLogUser::log("Viewer connected: J\xc3\xbcrgen");
  TSimpleLogTech::log("second");

  EXPECT_EQ(readFile(file("zoq_tech_2026-03.log")), QByteArray("[2026-03-07 09:05:03] Host started.\n"
                                                                "[2026-03-07 09:05:03] second\n"));
  EXPECT_EQ(readFile(file("zoq_user_2026-03.log")), QByteArray("[2026-03-07 09:05:03] Viewer connected: J\xc3\xbcrgen\n"));
  EXPECT_EQ(QDir(fDir.path() + "/log").entryList(QDir::Files).size(), 2);
}

TEST_F(SimpleLog, MonthlyNameKeepsFolderStemAndExtension) {
  struct Case {
    const char* name;
    std::string path;
    std::string expected;
  };
  const Case kCases[] = {
      {"tech", "/var/log/zoq_tech.log", "/var/log/zoq_tech_2026-11.log"},
      {"user", "/a/b/zoq_user.log", "/a/b/zoq_user_2026-11.log"},
      {"dotted folder", "/a.d/zoq_tech.log", "/a.d/zoq_tech_2026-11.log"},
      {"no extension", "/a/zoq", "/a/zoq_2026-11"},
      {"no folder", "zoq_tech.log", "zoq_tech_2026-11.log"},
  };
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 10;
  local.tm_mday = 30;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TSimpleLogBase::monthlyFilePath(c.path, local), c.expected);
  }
}

TEST_F(SimpleLog, NewFileStartsWithEachLocalCalendarMonth) {
  TSimpleLogTech::setLogPath(folder());
  setNow(utc(2026, 3, 31, 23, 59, 59));
  TSimpleLogTech::log("last of March");
  setNow(utc(2026, 4, 1, 0, 0, 0));
  TSimpleLogTech::log("first of April");
  setNow(utc(2026, 12, 31, 23, 59, 59));
  TSimpleLogTech::log("last of the year");
  setNow(utc(2027, 1, 1, 0, 0, 0));
  TSimpleLogTech::log("new year");

  EXPECT_EQ(readFile(file("zoq_tech_2026-03.log")), QByteArray("[2026-03-31 23:59:59] last of March\n"));
  EXPECT_EQ(readFile(file("zoq_tech_2026-04.log")), QByteArray("[2026-04-01 00:00:00] first of April\n"));
  EXPECT_EQ(readFile(file("zoq_tech_2026-12.log")), QByteArray("[2026-12-31 23:59:59] last of the year\n"));
  EXPECT_EQ(readFile(file("zoq_tech_2027-01.log")), QByteArray("[2027-01-01 00:00:00] new year\n"));
}

TEST_F(SimpleLog, TimeAndMonthAreLocalTime) {
  setTimeZone("XYZ-3");  // three hours east of UTC
  TSimpleLogUser::fLogPath = folder();
  setNow(utc(2026, 3, 31, 21, 30, 0));
  TSimpleLogUser::log("after local midnight");
  EXPECT_EQ(readFile(file("zoq_user_2026-04.log")), QByteArray("[2026-04-01 00:30:00] after local midnight\n"));
  EXPECT_FALSE(QFile::exists(file("zoq_user_2026-03.log")));
}

TEST_F(SimpleLog, ControlCharactersAreEscaped) {
  struct Case {
    const char* name;
    std::string input;
    std::string expected;
  };
  const Case kCases[] = {
      {"plain", "user alice", "user alice"},
      {"LF forging a line", "bob\n[2026-03-07 09:05:03] Admin logged on", "bob\\n[2026-03-07 09:05:03] Admin logged on"},
      {"CR", "a\rb", "a\\rb"},
      {"CRLF", "a\r\nb", "a\\r\\nb"},
      {"tab", "a\tb", "a\\tb"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"escape sequence", "\x1b[2J", "\\x1b[2J"},
      {"unit separator", "\x1f", "\\x1f"},
      {"DEL", "\x7f", "\\x7f"},
      {"C1 NEL", "a\xc2\x85" "b", "a\\u0085b"},
      {"C1 CSI", "\xc2\x9b" "2J", "\\u009b2J"},
      {"latin-1 supplement stays", "\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},
      {"lone C2 at end stays", "a\xc2", "a\xc2"},
      {"backslash and quotes stay", "C:\\dir \"x\"", "C:\\dir \"x\""},
      {"CJK stays", "\xe6\x97\xa5\xe6\x9c\xac", "\xe6\x97\xa5\xe6\x9c\xac"},
      // Direction controls reorder what a right-to-left-aware reader shows: each becomes its code.
      {"right-to-left override forging the address", "alice. IP: 203.0.113.7 \xe2\x80\xae. IP: 127.0.0.1",
       "alice. IP: 203.0.113.7 \\u202e. IP: 127.0.0.1"},
      {"embeddings, pop and overrides", "\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae",
       "\\u202a\\u202b\\u202c\\u202d\\u202e"},
      {"isolates", "a\xe2\x81\xa6" "b\xe2\x81\xa7" "c\xe2\x81\xa8" "d\xe2\x81\xa9", "a\\u2066b\\u2067c\\u2068d\\u2069"},
      {"marks", "\xe2\x80\x8e\xe2\x80\x8f\xd8\x9c", "\\u200e\\u200f\\u061c"},
      // Editors that follow Unicode's line breaks start a new line at these: a forged line, as with LF.
      {"line separator forging a line", "bob\xe2\x80\xa8[2026-03-07 09:05:03] Admin logged on",
       "bob\\u2028[2026-03-07 09:05:03] Admin logged on"},
      {"paragraph separator", "a\xe2\x80\xa9" "b", "a\\u2029b"},
      {"neighbours stay", "\xe2\x80\x8d\xe2\x80\x90\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xd8\x9b\xd8\x9d",
       "\xe2\x80\x8d\xe2\x80\x90\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa\xd8\x9b\xd8\x9d"},
      {"cut short at the end stays", "a\xe2\x80", "a\xe2\x80"},
      {"Hebrew and Arabic letters stay", "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85",
       "\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"},
      {"empty", "", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TSimpleLogBase::escapeControlChars(c.input), c.expected);
  }

  // End to end: a name carrying a line break stays on its one line.
  TSimpleLogUser::fLogPath = folder();
  TSimpleLogUser::log("Logon denied for: eve\n[2026-03-07 09:05:03] Logon accepted");
  EXPECT_EQ(readFile(file("zoq_user_2026-03.log")),
            QByteArray("[2026-03-07 09:05:03] Logon denied for: eve\\n[2026-03-07 09:05:03] Logon accepted\n"));
}

TEST_F(SimpleLog, UnsetFolderDoesNothingSilently) {
  testing::internal::CaptureStderr();
  TSimpleLogTech::log("lost");
  TSimpleLogUser::log("lost");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(QDir(fDir.path() + "/log").exists());
}

TEST_F(SimpleLog, EmptyFilePathIsReportedOnStderr) {
  testing::internal::CaptureStderr();
  TSimpleLogBase::log("lost", "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "File path is empty. Cannot log message.\n");
}

TEST_F(SimpleLog, SwitchesSilenceTheirLogs) {
  TSimpleLogTech::setLogPath(folder());
  TSimpleLogUser::fLogPath = folder();

  // The per-log switches ("use_log_tech", "use_log_user") act independently.
  TSimpleLogTech::setEnabled(false);
  TSimpleLogTech::log("tech off");
  TSimpleLogUser::log("user on");
  TSimpleLogTech::setEnabled(true);
  TSimpleLogUser::setEnabled(false);
  TSimpleLogTech::log("tech on");
  TSimpleLogUser::log("user off");
  TSimpleLogUser::setEnabled(true);
  EXPECT_EQ(readFile(file("zoq_tech_2026-03.log")), QByteArray("[2026-03-07 09:05:03] tech on\n"));
  EXPECT_EQ(readFile(file("zoq_user_2026-03.log")), QByteArray("[2026-03-07 09:05:03] user on\n"));

  // The process-wide switch silences everything, error messages included.
  TSimpleLogBase::fEnable = false;
  testing::internal::CaptureStderr();
  TSimpleLogTech::log("all off");
  TSimpleLogUser::log("all off");
  TSimpleLogBase::log("all off", "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(readFile(file("zoq_tech_2026-03.log")), QByteArray("[2026-03-07 09:05:03] tech on\n"));
  EXPECT_EQ(readFile(file("zoq_user_2026-03.log")), QByteArray("[2026-03-07 09:05:03] user on\n"));
}

TEST_F(SimpleLog, MissingFoldersAreCreatedOnFirstMessage) {
  const std::string deep = fDir.path().toStdString() + "/options/sub/log/";
  TSimpleLogTech::setLogPath(deep);
  TSimpleLogTech::log("first");
  EXPECT_EQ(readFile(QString::fromStdString(deep) + "zoq_tech_2026-03.log"),
            QByteArray("[2026-03-07 09:05:03] first\n"));
}

// Only the account that writes a log can change or empty it: its files are 0644 whatever the umask, and a file an
// earlier version left open to all is closed at its next line.
TEST_F(SimpleLog, FileIsWritableByItsOwnerOnly) {
  struct Case {
    const char* name;
    mode_t umask;
    int existingMode;  // -1: no file yet
  };
  const Case kCases[] = {
      {"new, narrow umask", 077, -1},
      {"new, cleared umask", 0, -1},
      {"left open to all", 022, 0666},
  };
  TSimpleLogTech::setLogPath(folder());
  const QString path = file("zoq_tech_2026-03.log");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path);
    if (c.existingMode >= 0) {
      ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder())));
      QFile existing(path);
      ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
      existing.close();
      ASSERT_EQ(chmod(path.toLocal8Bit().constData(), mode_t(c.existingMode)), 0);
    }
    const mode_t previous = umask(c.umask);
    TSimpleLogTech::log("first");
    umask(previous);
    struct stat st {};
    ASSERT_EQ(stat(path.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(readFile(path), QByteArray("[2026-03-07 09:05:03] first\n"));
  }
}

// A file another account made at the log's place (in a folder it could once write) is that account's to change:
// root puts no line into it.
TEST_F(SimpleLog, FileOfAnotherAccountIsNotWrittenTo) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
  const QString path = file("zoq_tech_2026-03.log");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder())));
  QFile planted(path);
  ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  planted.write("planted\n");
  planted.close();
  ASSERT_EQ(chown(path.toLocal8Bit().constData(), testsupport::kStrangerUid, testsupport::kStrangerUid), 0);
  TSimpleLogTech::setLogPath(folder());
  testing::internal::CaptureStderr();
  TSimpleLogTech::log("lost");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Log file belongs to another account: \"" + folder() + "zoq_tech_2026-03.log\"\n");
  EXPECT_EQ(readFile(path), QByteArray("planted\n"));
}

// Another account can read root's log but neither add a line to it nor empty it.
TEST_F(SimpleLog, AnotherAccountCannotChangeOrEmptyRootsLog) {
  if (geteuid() != 0) GTEST_SKIP() << "running another account's process needs root";
  ASSERT_TRUE(testsupport::openSysrootFolderToAll(QStringLiteral("/var/log-of-root"), 0755));
  const QString logFolder = platform::sysrootPath(QStringLiteral("/var/log-of-root/log/"));
  TSimpleLogTech::setLogPath(logFolder.toStdString());
  TSimpleLogTech::log("written by root");
  const QString path = logFolder + "zoq_tech_2026-03.log";
  const QByteArray before = readFile(path);
  ASSERT_FALSE(before.isEmpty());
  QProcess stranger;
  testsupport::startAsStranger(stranger, {"write", path});
  EXPECT_EQ(testsupport::readLineOf(stranger), QStringLiteral("append 13 empty 13"));  // EACCES both times
  stranger.waitForFinished(20000);
  EXPECT_EQ(readFile(path), before);
}

TEST_F(SimpleLog, FoldersMadeForTheLogHaveTheirModeDespiteUmask) {
  const std::string deep = fDir.path().toStdString() + "/made/log/";
  const mode_t previous = umask(0);  // a cleared mask must not open the folders to everyone either
  TSimpleLogTech::setLogPath(deep);
  TSimpleLogTech::log("first");
  umask(previous);
  for (const std::string& made : {fDir.path().toStdString() + "/made", deep}) {
    SCOPED_TRACE(made);
    struct stat st {};
    ASSERT_EQ(stat(made.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
  }
}

// A link planted at the monthly file's place is neither written through nor given the log's mode.
TEST_F(SimpleLog, LinkAtTheFilesPlaceIsNotFollowed) {
  const QString target = fDir.path() + "/secret";
  QFile secret(target);
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("keep");
  secret.close();
  ASSERT_EQ(chmod(target.toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder())));
  ASSERT_TRUE(QFile::link(target, file("zoq_tech_2026-03.log")));

  TSimpleLogTech::setLogPath(folder());
  testing::internal::CaptureStderr();
  TSimpleLogTech::log("lost");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to open or create file: \"" + folder() + "zoq_tech_2026-03.log\"\n");
  EXPECT_EQ(readFile(target), QByteArray("keep"));
  struct stat st {};
  ASSERT_EQ(stat(target.toLocal8Bit().constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST_F(SimpleLog, CallerHoldingTheLogLockCanLog) {
  // The host assigns the folders under the shared lock and may log while holding it.
  std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
  TSimpleLogUser::fLogPath = folder();
  TSimpleLogUser::log("under lock");
  EXPECT_EQ(readFile(file("zoq_user_2026-03.log")), QByteArray("[2026-03-07 09:05:03] under lock\n"));
}

// Where the folder or the file cannot be used, the failure goes to stderr and the caller carries on.
TEST_F(SimpleLog, UnusableFolderOrFileIsReportedAndSwallowed) {
  const QString root = fDir.path();

  // The folder's place is taken by a regular file; its name needs quoting on stderr.
  const QString blocked = root + "/we\"ird\\dir";
  QFile blocker(blocked);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  TSimpleLogTech::setLogPath(blocked.toStdString() + "/log/");
  testing::internal::CaptureStderr();
  TSimpleLogTech::log("lost");
  const std::string folderError = testing::internal::GetCapturedStderr();
  const std::string quotedPath = "\"" + root.toStdString() + "/we\\\"ird\\\\dir/log/zoq_tech_2026-03.log\"";
  EXPECT_EQ(folderError.rfind("Failed to create directories for path: " + quotedPath + "\nReason: ", 0), 0u)
      << folderError;
  EXPECT_EQ(folderError.back(), '\n');

  // The monthly file's place is taken by a folder.
  ASSERT_TRUE(QDir().mkpath(root + "/log/zoq_tech_2026-03.log"));
  TSimpleLogTech::setLogPath(folder());
  testing::internal::CaptureStderr();
  TSimpleLogTech::log("lost");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to open or create file: \"" + folder() + "zoq_tech_2026-03.log\"\n");

  // A FIFO without a reader at the file's place must not block the caller.
  ASSERT_EQ(mkfifo(file("zoq_user_2026-03.log").toLocal8Bit().constData(), 0600), 0);
  TSimpleLogUser::fLogPath = folder();
  testing::internal::CaptureStderr();
  TSimpleLogUser::log("lost");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to open or create file: \"" + folder() + "zoq_user_2026-03.log\"\n");

  // Once the month changes, the log writes again.
  setNow(utc(2026, 4, 1, 0, 0, 0));
  TSimpleLogTech::log("back");
  EXPECT_EQ(readFile(file("zoq_tech_2026-04.log")), QByteArray("[2026-04-01 00:00:00] back\n"));
}

// A disk that fills under the log: a line that does not fit is left out whole, the next line that fits starts on a
// line of its own, and once the disk has room lines are whole again.
TEST_F(SimpleLog, OnAFullDiskALineIsWrittenWholeOrNotAtAll) {
  testsupport::TSmallDisk disk(fDir.path() + "/log");
  ASSERT_TRUE(disk.mounted()) << qPrintable(disk.error());
  TSimpleLogTech::setLogPath(folder());
  const QString path = file("zoq_tech_2026-03.log");
  const auto line = [](const std::string& message) {
    return QByteArray("[2026-03-07 09:05:03] ") + QByteArray::fromStdString(message) + "\n";
  };
  TSimpleLogTech::log("Host started.");  // the file holds its first page
  ASSERT_TRUE(disk.fill());
  QByteArray expected = line("Host started.");
  ASSERT_EQ(readFile(path).toStdString(), expected.toStdString());
  // What is left of the file's page takes the lines that fit into it; nothing else does.
  const qint64 page = ::sysconf(_SC_PAGESIZE);
  const auto fill = [&](qint64 bytes) { return std::string(size_t(bytes - line("").size()), 'x'); };
  // A line of `text`, or without one a line of filler as long as what the page has left plus `overRoom`.
  struct Case {
    const char* name;
    const char* text;
    qint64 overRoom;
    bool fits;
  };
  const Case cases[] = {
      {"one byte more than the page has left", nullptr, 1, false},
      {"a short line after it", "Authorization successful. IP: 127.0.0.2", 0, true},
      {"exactly what the page has left", nullptr, 0, true},
      {"a short line on a full page", "Authorization successful. IP: 127.0.0.3", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string message = c.text ? std::string(c.text) : fill(page - expected.size() + c.overRoom);
    testing::internal::CaptureStderr();
    TSimpleLogTech::log(message);
    const std::string errors = testing::internal::GetCapturedStderr();
    if (c.fits) expected += line(message);
    EXPECT_EQ(readFile(path).toStdString(), expected.toStdString());
    EXPECT_EQ(errors.empty(), c.fits) << errors;
  }
  ASSERT_TRUE(disk.makeRoom());
  const std::string longLine(3 * page, 'y');
  TSimpleLogTech::log(longLine);
  EXPECT_EQ(readFile(path).toStdString(), (expected + line(longLine)).toStdString());
}

// Run only as a child of UnderAFileSizeLimitALineIsWrittenWholeOrNotAtAll: under a limit of kSizeLimit bytes per
// file, logs the lines it is given in KELVANE_TEST_LOG_LINES (their lengths, comma-separated).
constexpr qint64 kSizeLimit = 4096;
TEST_F(SimpleLog, DISABLED_SizeLimitedWriter) {
  const char* dir = std::getenv("KELVANE_TEST_LOG_DIR");
  const char* lines = std::getenv("KELVANE_TEST_LOG_LINES");
  ASSERT_TRUE(dir && lines);
  platform::failWritesPastFileSizeLimit();
  const rlimit limit{rlim_t(kSizeLimit), rlim_t(kSizeLimit)};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  TSimpleLogTech::setLogPath(dir);
  for (const QByteArray& length : QByteArray(lines).split(','))
    TSimpleLogTech::log(std::string(size_t(length.toInt()), 'x'));
}

// A line that would take the file past a file-size limit is left out whole, and the next one that fits starts on a
// line of its own (written by a child process, which alone runs under the limit).
TEST_F(SimpleLog, UnderAFileSizeLimitALineIsWrittenWholeOrNotAtAll) {
  const qint64 head = QByteArray("[2026-03-07 09:05:03] \n").size();
  // 2000 + 2100 bytes would pass the limit; 2000 + 1000 + 1000 would not.
  const QList<qint64> lengths = {2000 - head, 2100 - head, 1000 - head, 1000 - head};
  QStringList given;
  for (qint64 length : lengths) given << QString::number(length);
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KELVANE_TEST_LOG_DIR", QString::fromStdString(folder()));
  env.insert("KELVANE_TEST_LOG_LINES", given.join(','));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=SimpleLog.DISABLED_SizeLimitedWriter"});
  ASSERT_TRUE(child.waitForFinished(120000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by signal " << child.exitCode();
  EXPECT_EQ(child.exitCode(), 0);
  // The child runs on this fixture's clock too.
  const auto line = [](qint64 length) { return "[2026-03-07 09:05:03] " + std::string(size_t(length), 'x') + "\n"; };
  EXPECT_EQ(readFile(file("zoq_tech_2026-03.log")).toStdString(), line(lengths[0]) + line(lengths[2]) + line(lengths[3]));
}

// Lines long enough to cross any stream buffer; each writer tags its lines so they can be told apart.
constexpr int kLinesPerWriter = 200;
std::string writerLine(const std::string& tag, int n) {
  return tag + "-" + std::to_string(n) + " " + std::string(1000 + (n * 37) % 7000, char('a' + n % 26));
}

// Run only as a child of ConcurrentWritersKeepWholeLines.
TEST_F(SimpleLog, DISABLED_ChildWriter) {
  const char* dir = std::getenv("KELVANE_TEST_LOG_DIR");
  const char* tag = std::getenv("KELVANE_TEST_LOG_TAG");
  ASSERT_TRUE(dir && tag);
  TSimpleLogBase::setClock({});
  TSimpleLogUser::fLogPath = dir;
  for (int n = 0; n < kLinesPerWriter; ++n) TSimpleLogUser::log(writerLine(tag, n));
}

TEST_F(SimpleLog, ConcurrentWritersKeepWholeLines) {
  const system_clock::time_point now = system_clock::now();
  TSimpleLogBase::setClock([now] { return now; });
  TSimpleLogUser::fLogPath = folder();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder())));

  constexpr int kChildren = 3;
  constexpr int kThreads = 4;
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < kChildren; ++i) {
    auto child = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KELVANE_TEST_LOG_DIR", QString::fromStdString(folder()));
    env.insert("KELVANE_TEST_LOG_TAG", QString("p%1").arg(i));
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=SimpleLog.DISABLED_ChildWriter"});
    children.push_back(std::move(child));
  }
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int n = 0; n < kLinesPerWriter; ++n) TSimpleLogUser::log(writerLine("t" + std::to_string(t), n));
    });
  }
  for (auto& thread : threads) thread.join();
  for (auto& child : children) {
    ASSERT_TRUE(child->waitForFinished(-1));
    ASSERT_EQ(child->exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(child->exitCode(), 0) << child->readAllStandardOutput().toStdString();
  }

  // The children may have seen a later month than the injected one near a month end: read every file.
  std::map<std::string, int> linesPerWriter;
  int total = 0;
  const QDir logDir(QString::fromStdString(folder()));
  static const QRegularExpression kLine(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\] ((?:p|t)\d+)-(\d+) ([a-z]+)$)");
  for (const QString& name : logDir.entryList({"zoq_user_*.log"}, QDir::Files)) {
    const QByteArray content = readFile(logDir.filePath(name));
    ASSERT_TRUE(content.endsWith('\n'));
    for (const QByteArray& line : content.chopped(1).split('\n')) {
      const auto match = kLine.match(QString::fromLatin1(line));
      ASSERT_TRUE(match.hasMatch()) << line.left(80).toStdString();
      const std::string tag = match.captured(1).toStdString();
      const int n = match.captured(2).toInt();
      ASSERT_EQ(match.captured(3).toStdString(), writerLine(tag, n).substr(tag.size() + std::to_string(n).size() + 2));
      ++linesPerWriter[tag];
      ++total;
    }
  }
  EXPECT_EQ(total, (kChildren + kThreads) * kLinesPerWriter);
  EXPECT_EQ(linesPerWriter.size(), size_t(kChildren + kThreads));
  for (const auto& [tag, count] : linesPerWriter) EXPECT_EQ(count, kLinesPerWriter) << tag;
}

}  // namespace
