// The machine-wide key file as the user-side processes of the daemon meet it: root's own, which an account
// without administrator rights cannot open. Such a process uses the built-in key and says nothing about it on the
// terminal it was started from.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <sys/stat.h>

#include "foundation/encryption.h"
#include "platform/sysroot.h"
#include "tests/host/host_test_support.h"

namespace {

TEST(KeyFileAccess, AProcessThatMayNotReadTheKeyFileSaysNothingAboutIt) {
  if (!testsupport::kHaveHost) GTEST_SKIP() << "built without the host";
  const QString keyFile = TMyEncryption::simpleEncKeyFilePath();
  const QString folder = QFileInfo(keyFile).absolutePath();
  struct Case {
    const char* name;
    uint folderMode;  // the options folder: open for passing through, or root's alone
  };
  const Case kCases[] = {{"the file is root's alone", 0755}, {"the folder is root's alone", 0700}};
  QByteArray key(32, '\x5a');
  ASSERT_TRUE(testsupport::openSysrootFolderToAll(folder.mid(platform::sysroot().size()), 0755));
  ASSERT_TRUE(testsupport::writeSysrootFile(keyFile.mid(platform::sysroot().size()), key));
  ASSERT_EQ(::chmod(QFile::encodeName(keyFile).constData(), 0600), 0);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), mode_t(c.folderMode)), 0);
    // Every start reads the key before it looks at its command line: one the host rejects ends at once and
    // shows what any of its processes would print about the key.
    QProcess process;
    testsupport::startAsUser(process, testsupport::kStrangerUid, testsupport::kHostExe, {"-no-such-option"});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("no-such-option")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("Key file")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("host_key.bin")) << errors.toStdString();
  }
}

}  // namespace
