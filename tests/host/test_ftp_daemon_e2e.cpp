// The file-transfer channel through the root daemon: the real kelvane-host as the daemon, a test user at the
// console with that user's real session agent. In the service the task runs as the daemon's user; bridged, in a
// work process of the console user, whose files it then writes. A bridge whose work process never starts ends
// after the confirmation and leaves the session usable.
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include "tests/host/daemon_session_fixture.h"
#include "tests/host/ftp_e2e_support.h"

namespace {

using namespace ftpe2e;

class DaemonFtp : public daemontest::DaemonSessionEndToEnd {
 protected:
  // A folder both the daemon and the console user may write to.
  QString sharedFolder(const QString& name) {
    const QString folder = testsupport::sysroot() + "/ftp/" + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(testsupport::sysroot() + "/ftp").constData(), 0777);
    ::chmod(QFile::encodeName(folder).constData(), 0777);
    return folder;
  }
};

TEST_F(DaemonFtp, BothModesAndTheFilesOwners) {
  logon();
  TFtpScript script(fPort, fId, fKey);
  script.roundTrip(kService, sharedFolder("service"));
  EXPECT_EQ(script.fUploadOwner, uint(::geteuid()));
  script.roundTrip(kBridge, sharedFolder("bridge"));
  // Bridged, the task writes as the console user.
  EXPECT_EQ(script.fUploadOwner, uint(fUser.uid));
  EXPECT_EQ(command({"alive", "1"}).strings, (QStringList{"alive", "1"}));
}

TEST_F(DaemonFtp, BridgeWithoutAWorkProcessEndsAfterTheConfirmation) {
  logon();
  // Without the user's session agent no work process can start.
  fAgent.kill();
  fAgent.waitForFinished();
  TScriptedViewer v;
  TFtpScript(fPort, fId, fKey).openChannel(v, kBridge);
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
  EXPECT_EQ(fDaemon.state(), QProcess::Running);
  EXPECT_EQ(command({"alive", "1"}).strings, (QStringList{"alive", "1"}));
}

// With the user's access, through the daemon: b.txt is the console user's, 0644; an upload over it stops after
// 2 MiB, the user runs chmod 640, and a whole new upload with no mode leaves it 0640.
TEST_F(DaemonFtp, AModeTheUserSetAfterAnAbandonedUploadStays) {
  logon();
  const QString b = sharedFolder("stale") + "/b.txt";
  {
    QFile old(b);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write("old contents\n"), 13);
  }
  ASSERT_EQ(::chown(QFile::encodeName(b).constData(), fUser.uid, fUser.uid), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(b).constData(), 0644), 0);
  const QByteArray content = randomBytes(3 << 20, 42);
  TFtpScript script(fPort, fId, fKey);
  EXPECT_EQ(script.overwrite(kBridge, b, content, 2 << 20), QStringLiteral("stopped"));
  ASSERT_EQ(::chmod(QFile::encodeName(b).constData(), 0640), 0);
  EXPECT_EQ(script.overwrite(kBridge, b, content), QStringLiteral("0"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(b).constData(), &st), 0);
  EXPECT_EQ(st.st_size, content.size());
  EXPECT_EQ(st.st_mode & 07777, 0640u) << std::oct << (st.st_mode & 07777);
  EXPECT_EQ(st.st_uid, fUser.uid);
}

}  // namespace
