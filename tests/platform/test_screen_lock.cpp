// Screen-lock announcements: the stand-in notice files, each post reported once, and the lock watcher's signal.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <functional>
#include <QFile>
#include <QStringList>

#include "platform/screen_lock.h"
#include "platform/sysroot.h"
#include "tests/common/test_support.h"

namespace {

const QString kLocked = QString::fromLatin1(platform::kScreenLockedNotice);
const QString kUnlocked = QString::fromLatin1(platform::kScreenUnlockedNotice);

// Runs the event loop until `done` holds or a generous deadline passes.
bool spinUntil(const std::function<bool()>& done, int ms = 20000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// Lets pending file events arrive, so a test can see that nothing more was reported.
void settle() {
  QDeadlineTimer deadline(300);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

TEST(NoticeFiles, EveryPostIsReportedOnceInOrder) {
  ASSERT_TRUE(platform::postNotice(kLocked)) << "a post before the watcher is not reported";
  platform::NoticeWatcher watcher({kLocked, kUnlocked, "other.notice"});
  QStringList seen;
  QObject::connect(&watcher, &platform::NoticeWatcher::noticePosted, [&](const QString& name) { seen << name; });

  const QStringList posts = {kLocked, kLocked, kUnlocked, "other.notice", kLocked};
  for (qsizetype i = 0; i < posts.size(); ++i) {
    ASSERT_TRUE(platform::postNotice(posts[i]));
    // One at a time: the order between two files is only known when each is seen before the next.
    ASSERT_TRUE(spinUntil([&] { return seen.size() > i; }));
  }
  settle();
  EXPECT_EQ(seen, posts);
}

TEST(NoticeFiles, BurstsAndReplacedFilesLoseNothing) {
  QDir().mkpath(platform::sysrootPath("/run"));  // the notice folder itself appears after the watcher
  platform::NoticeWatcher watcher({kLocked});
  int count = 0;
  QObject::connect(&watcher, &platform::NoticeWatcher::noticePosted, [&] { ++count; });
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(platform::postNotice(kLocked));
  ASSERT_TRUE(spinUntil([&] { return count >= 5; }));
  settle();
  EXPECT_EQ(count, 5);

  // A rewritten file: each of its lines is a post.
  ASSERT_TRUE(QFile::remove(platform::noticeFile(kLocked)));
  ASSERT_TRUE(testsupport::writeSysrootFile("/run/kelvane/notify/" + kLocked, "1\n1\n"));
  ASSERT_TRUE(spinUntil([&] { return count >= 7; }));
  // A line still being written counts once it is complete.
  QFile file(platform::noticeFile(kLocked));
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("1");
  file.flush();
  settle();
  EXPECT_EQ(count, 7);
  file.write("\n");
  file.close();
  ASSERT_TRUE(spinUntil([&] { return count >= 8; }));
  settle();
  EXPECT_EQ(count, 8);
}

TEST(NoticeFiles, NamesThatAreNotPlainFileNamesAreRefused) {
  for (const QString& name : {QString(), QString("."), QString(".."), QString("../escape"), QString("a/b"),
                              QString("bell\a"), QString(200, 'x')}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(platform::postNotice(name));
  }
  EXPECT_FALSE(QFile::exists(platform::sysrootPath("/run/kelvane/escape")));
}

TEST(ScreenLockWatcher, EachLockAndUnlockIsAnnouncedWithoutDeduplication) {
  platform::ScreenLockWatcher watcher;
  EXPECT_FALSE(watcher.followsLogind()) << "a test sysroot keeps the machine's own lock state out";
  QList<bool> seen;
  QObject::connect(&watcher, &platform::ScreenLockWatcher::screenLockChanged, [&](bool locked) { seen << locked; });
  const QList<bool> expected = {true, true, false, false, true};
  for (bool locked : expected) {
    const qsizetype before = seen.size();
    ASSERT_TRUE(platform::postNotice(locked ? kLocked : kUnlocked));
    ASSERT_TRUE(spinUntil([&] { return seen.size() > before; }));
  }
  settle();
  EXPECT_EQ(seen, expected);
}

}  // namespace
