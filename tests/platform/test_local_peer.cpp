// Clearing a name in a shared folder: whatever stands there goes, however deep a folder tree it is, and nothing a
// link names outside it is touched. Connecting to a socket at any depth.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/local_peer.h"
#include "tests/common/test_support.h"

namespace {

// Nests `depth` folders below `path` (made too), each holding a file, a link to `outside` and a fifo, through
// descriptors: the deepest ones lie far beyond any path length the system takes.
bool plantTree(const QString& path, int depth, const QString& outside) {
  if (!QDir().mkpath(path)) return false;
  int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const QByteArray target = QFile::encodeName(outside);
  for (int level = 0; level < depth && fd >= 0; ++level) {
    const int file = ::openat(fd, "f", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0 || ::symlinkat(target.constData(), fd, "link") != 0 || ::mkfifoat(fd, "fifo", 0644) != 0 ||
        ::mkdirat(fd, "a-folder-name-of-some-length", 0755) != 0) {
      if (file >= 0) ::close(file);
      ::close(fd);
      return false;
    }
    ::close(file);
    const int next = ::openat(fd, "a-folder-name-of-some-length", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
  }
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

TEST(LocalPeer, WhateverIsAtANameGoesAtAnyDepth) {
  const QString folder = testsupport::sysroot() + "/shared";
  const QString outside = testsupport::sysroot() + "/outside";
  const QString path = folder + "/name";
  struct Case {
    const char* name;
    std::function<bool()> plant;
  };
  const Case kCases[] = {
      {"nothing", [] { return true; }},
      {"a file", [&] { return testsupport::writeSysrootFile("/shared/name", "x"); }},
      {"a link to a folder elsewhere", [&] { return QFile::link(testsupport::sysroot() + "/outside-folder", path); }},
      {"a folder tree 70 deep", [&] { return plantTree(path, 70, outside); }},
      // Deeper than any path can name: only a walk through descriptors reaches the bottom.
      {"a folder tree 3000 deep", [&] { return plantTree(path, 3000, outside); }},
      {"a link to a folder inside a tree", [&] {
         return plantTree(path, 3, outside) && QFile::link(testsupport::sysroot() + "/outside-folder", path + "/dir");
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(testsupport::writeSysrootFile("/outside", "kept"));
    ASSERT_TRUE(testsupport::writeSysrootFile("/outside-folder/inner", "kept"));
    ASSERT_TRUE(c.plant());
    EXPECT_TRUE(platform::removeWhateverIsAt(path));
    struct stat info {};
    EXPECT_NE(::lstat(QFile::encodeName(path).constData(), &info), 0);
    // Neither the name nor anything set aside on the way is left in the folder.
    EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    QFile kept(outside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    EXPECT_TRUE(QFile::exists(testsupport::sysroot() + "/outside-folder/inner"));
  }
}

// A client's connect says at once why no listener answers, at a short path and at one deeper than a socket address
// holds (reached through its folder), so its caller can try again or give up; a listener is reached at both.
TEST(LocalPeer, ConnectSaysWhyNobodyAnswersAtAnyDepth) {
  constexpr int kAddressBytes = 108;  // the size of a local socket address's path
  QString deep = testsupport::sysroot() + "/sockets/";
  while (deep.size() <= kAddressBytes) deep += QStringLiteral("a-rather-long-folder-name/");
  for (const QString& folder : {testsupport::sysroot() + "/sockets/", deep}) {
    SCOPED_TRACE(folder.size() > kAddressBytes ? "deep" : "short");
    ASSERT_TRUE(QDir().mkpath(folder));
    QString listenError;
    const int listener = platform::listenLocalSocketAt(folder + "live", 4, listenError);
    ASSERT_GE(listener, 0) << qPrintable(listenError);
    // A socket file nobody listens on any more, as a process that died leaves it.
    QString staleError;
    const int stale = platform::listenLocalSocketAt(folder + "stale", 4, staleError);
    ASSERT_GE(stale, 0) << qPrintable(staleError);
    ::close(stale);
    struct Case {
      const char* name;
      QString path;
      int error;  // 0: connected
    };
    const Case cases[] = {
        {"a listener", folder + "live", 0},
        {"nothing at the name", folder + "missing", ENOENT},
        {"nobody listens any more", folder + "stale", ECONNREFUSED},
        {"no such folder", folder + "gone/live", ENOENT},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      int error = -1;
      const int fd = platform::connectLocalSocket(c.path, error);
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(fd >= 0, c.error == 0);
      if (fd >= 0) ::close(fd);
    }
    ::close(listener);
  }
}
