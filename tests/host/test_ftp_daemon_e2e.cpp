// The file-transfer channel through the root daemon: the real kelvane-host as the daemon, a test user at the
// console with that user's real session agent. In the service the task runs as the daemon's user; bridged, in a
// work process of the console user, whose files it then writes. A bridge whose work process never starts ends
// after the confirmation and leaves the session usable.
#include <QDir>
#include <QFileInfo>
#include <QThread>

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

}  // namespace
