/*
 * Checks how the platform layer reads KELVANE_SYSROOT: the folder is trimmed of trailing slashes,
 * with "/" meaning no sysroot; paths are put below it; and names get a short suffix that depends
 * on it. ScopedSysroot sets or unsets the variable for one case and puts the saved value back when
 * the scope ends, so the cases run one after another without leaking into each other.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/sysroot.h"

namespace {

// Sets KELVANE_SYSROOT for one scope and restores the test process's own afterwards.
class ScopedSysroot {
 public:
  explicit ScopedSysroot(const QByteArray& value, bool set = true) : fSaved(qgetenv("KELVANE_SYSROOT")) {
    if (set) {
      qputenv("KELVANE_SYSROOT", value);
    } else {
      qunsetenv("KELVANE_SYSROOT");
    }
  }
  ~ScopedSysroot() { qputenv("KELVANE_SYSROOT", fSaved); }

 private:
  QByteArray fSaved;
};

TEST(Sysroot, FolderIsNormalised) {
  // Any number of trailing slashes is dropped; "/" and "//" end up empty, the same as an empty
  // value, which means no sysroot.
  const std::pair<QByteArray, QString> kCases[] = {
      {"/tmp/root", "/tmp/root"}, {"/tmp/root/", "/tmp/root"}, {"/tmp/root///", "/tmp/root"},
      {"/", ""},                  {"//", ""},                  {"", ""}};
  for (const auto& [value, expected] : kCases) {
    SCOPED_TRACE(value.toStdString());
    ScopedSysroot root(value);
    EXPECT_EQ(platform::sysroot(), expected);
  }
  // An unset variable also gives no sysroot.
  ScopedSysroot unset("", false);
  EXPECT_TRUE(platform::sysroot().isEmpty());
}

TEST(Sysroot, PathsArePrefixed) {
  {
    ScopedSysroot root("/tmp/root/");
    EXPECT_EQ(platform::sysrootPath("/var/lib/x"), "/tmp/root/var/lib/x");
    // A relative path gets the separating slash added.
    EXPECT_EQ(platform::sysrootPath("var/lib/x"), "/tmp/root/var/lib/x");
    EXPECT_EQ(platform::sysrootPath("/"), "/tmp/root/");
  }
  ScopedSysroot unset("", false);
  EXPECT_EQ(platform::sysrootPath("/var/lib/x"), "/var/lib/x");
}

// The suffix depends on the sysroot alone: the same folder gives the same name each time, and
// another folder gives another.
TEST(Sysroot, NamesGetAShortSuffixPerSysroot) {
  QString first, second;
  {
    ScopedSysroot root("/tmp/a");
    first = platform::sysrootName("kelvane_mutex");
    EXPECT_EQ(platform::sysrootName("kelvane_mutex"), first);  // stable
  }
  {
    // The trailing slash here is trimmed before the suffix is made.
    ScopedSysroot root("/tmp/b/");
    second = platform::sysrootName("kelvane_mutex");
  }
  const QRegularExpression form("^kelvane_mutex_[0-9a-f]{8}$");
  EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
  EXPECT_TRUE(form.match(second).hasMatch()) << second.toStdString();
  EXPECT_NE(first, second);
  ScopedSysroot unset("", false);
  // Without a sysroot the name comes back unchanged.
  EXPECT_EQ(platform::sysrootName("kelvane_mutex"), "kelvane_mutex");
}

// Holds only while the test run has KELVANE_SYSROOT set for this process.
TEST(Sysroot, TestProcessesRunInATemporarySysroot) {
  EXPECT_FALSE(platform::sysroot().isEmpty());
  EXPECT_TRUE(platform::sysrootPath("/var/lib/kelvane-host").startsWith(platform::sysroot() + "/"));
}

}  // namespace
