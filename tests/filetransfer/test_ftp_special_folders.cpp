// Special-folder markers: the asking process's documents, desktop and application-data folders (its XDG folders),
// and back from a folder to its marker.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "filetransfer/ftp_file_header.h"
#include "filetransfer/ftp_special_folders.h"
#include "tests/common/test_support.h"

namespace {

// A home of its own with XDG user folders, so the answers never depend on the account running the tests.
class FtpSpecialFolders : public ::testing::Test {
 protected:
  // Gives the test its own HOME and XDG folders under the sysroot, so the table is built from the
  // user-dirs file written here. The `$HOME` in those lines must be expanded by the code under
  // test, because the tests expect `home + "/Docs/"` and `home + "/Desk/"`.
  void SetUp() override {
    home = testsupport::sysroot() + "/home/user";
    QDir().mkpath(home + "/.config");
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
    setUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\nXDG_DESKTOP_DIR=\"$HOME/Desk\"\n");
  }
  // Truncates on every call, so a later call replaces both folder lines rather than adding to
  // them; the shared-folder test depends on this.
  void setUserDirs(const QByteArray& lines) {
    QFile f(home + "/.config/user-dirs.dirs");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines);
  }
  QString home;
};

// The table holds exactly three markers: documents, user desktop and program data. The computer
// marker and the common desktop resolve to nothing on this platform, so neither is in the table.
TEST_F(FtpSpecialFolders, TableHoldsTheProcessFoldersWithTrailingSlash) {
  const QHash<QString, QString> table = TFtpSpecialFolders::listAll();
  EXPECT_EQ(table.value(":DOCUMENTS:"), home + "/Docs/");
  EXPECT_EQ(table.value(":DESKTOP_USER:"), home + "/Desk/");
  const QString data = table.value(":PROGRAM_DATA:");
  EXPECT_TRUE(data.startsWith(home + "/.local/share/")) << qPrintable(data);
  EXPECT_TRUE(data.endsWith('/'));
  EXPECT_FALSE(table.contains(":COMPUTER:"));
  EXPECT_FALSE(table.contains(":DESKTOP_COMMON:"));
  EXPECT_EQ(table.size(), 3);
}

// Each marker is resolved both with a prebuilt table and with a null one, so the two ways of
// looking it up must agree. Unknown markers, absent markers and the empty string all give an empty
// string.
TEST_F(FtpSpecialFolders, ResolveGivesTheFolderOrNothing) {
  const QHash<QString, QString> table = TFtpSpecialFolders::listAll();
  struct Case {
    const char* marker;
    QString expected;
  };
  const Case kCases[] = {
      {":DOCUMENTS:", home + "/Docs/"},
      {":DESKTOP_USER:", home + "/Desk/"},
      {":COMPUTER:", ""},
      {":DESKTOP_COMMON:", ""},
      {":NO_SUCH:", ""},
      {"", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.marker);
    EXPECT_EQ(TFtpSpecialFolders::resolve(c.marker, &table), c.expected);
    EXPECT_EQ(TFtpSpecialFolders::resolve(c.marker, nullptr), c.expected);
  }
}

// Matching ignores one trailing slash but is otherwise exact and case-sensitive. A subfolder of a
// special folder, or its parent (home), has no marker; only the empty path maps to the computer
// marker.
TEST_F(FtpSpecialFolders, MarkerByPathMatchesTheWholeFolderExactly) {
  const QHash<QString, QString> table = TFtpSpecialFolders::listAll();
  struct Case {
    const char* name;
    QString path;
    QString expected;
  };
  const Case kCases[] = {
      {"empty is the computer", "", ":COMPUTER:"},
      {"without trailing slash", home + "/Docs", ":DOCUMENTS:"},
      {"with trailing slash", home + "/Docs/", ":DOCUMENTS:"},
      {"desktop", home + "/Desk", ":DESKTOP_USER:"},
      {"subfolder", home + "/Docs/sub", ""},
      {"other case", home + "/docs", ""},
      {"home", home, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TFtpSpecialFolders::getMarkerByPath(c.path, &table), c.expected);
    EXPECT_EQ(TFtpSpecialFolders::getMarkerByPath(c.path, nullptr), c.expected);
  }
}

// Both markers name the same folder here, and the documents marker is the one expected, so the
// order of the lookup decides the answer.
TEST_F(FtpSpecialFolders, SharedFolderAnswersTheFirstMarker) {
  setUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/\"\nXDG_DESKTOP_DIR=\"$HOME/\"\n");
  EXPECT_EQ(TFtpSpecialFolders::getMarkerByPath(home, nullptr), ":DOCUMENTS:");
}

// Surrounding whitespace is trimmed first, and at least one character must lie between the outer
// colons. That is why ":::" counts as a marker, while "::" and " :: " do not.
TEST(FtpSpecialMarker, ColonsAroundAtLeastOneCharacter) {
  struct Case {
    const char* text;
    bool marker;
  };
  const Case kCases[] = {
      {":DOCUMENTS:", true}, {"  :DOCUMENTS:\t", true}, {":x:", true}, {":::", true}, {":", false},
      {"::", false},         {" :: ", false},           {":DOCUMENTS", false}, {"DOCUMENTS:", false},
      {"/home", false},      {"", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TFtpSpecialFolders::isSpecialMarker(c.text), c.marker);
  }
}

}  // namespace
