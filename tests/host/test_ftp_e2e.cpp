// The real kelvane-host (agent role) and the scripted viewer on the file-transfer channel: browse, download,
// upload, resume after a cut, rename and delete in the service and through a work process; refusal, bad
// configurations, a work process that dies under a bridged channel, and a new file that another account cannot
// read while it arrives.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <sys/xattr.h>

#include "tests/common/test_support.h"
#include "tests/host/ftp_e2e_support.h"
#include "tests/host/test_cmd_e2e_fixture.h"

namespace {

using namespace ftpe2e;

// The file's permission bits and set-id bits.
unsigned modeOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  return unsigned(st.st_mode & 07777);
}

// The work processes the agent `parent` runs right now.
QList<qint64> workChildren(qint64 parent) { return testsupport::childProcessesWith(parent, "-work"); }

class FtpEndToEnd : public cmdtest::CommandEndToEnd {
 protected:
  bool waitNoWorkProcess() {
    QElapsedTimer timer;
    timer.start();
    while (!workChildren(fProcess.processId()).isEmpty() && timer.elapsed() < kWaitMs) QThread::msleep(100);
    return workChildren(fProcess.processId()).isEmpty();
  }

  // The folder `hostFolder` below the sysroot, made for the test and reachable by every account.
  static QString folderOpenToAll(const QString& hostFolder) {
    EXPECT_TRUE(testsupport::openSysrootFolderToAll(hostFolder, 0755));
    return testsupport::sysroot() + hostFolder;
  }

  // A proved file-transfer connection before its configuration.
  void openUnconfigured(TScriptedViewer& v) {
    int found = -1;
    bool hostProved = false;
    v.setTimeoutMs(kWaitMs);
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelFileTransfer, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    ASSERT_TRUE(hostProved);
  }
};

TEST_F(FtpEndToEnd, BrowseDownloadUploadResumeRenameDeleteInBothModes) {
  startHost(0);
  logon();
  TFtpScript script(fPort, fId, fKey);
  for (const int userAccess : {kService, kBridge}) {
    SCOPED_TRACE(userAccess == kService ? "in the service" : "through a work process");
    script.roundTrip(userAccess, testsupport::sysroot() + QStringLiteral("/ftp/mode%1").arg(userAccess));
  }
  EXPECT_TRUE(userLog().contains(QStringLiteral("File transfer session started. IP: 127.0.0.1")));
  // Every bridged channel took its work process with it.
  EXPECT_TRUE(waitNoWorkProcess());
  EXPECT_EQ(command({"still", "1"}).strings, (QStringList{"still", "1"}));
}

TEST_F(FtpEndToEnd, RefusedWhenTheModeIsDisabled) {
  startHost(0x4);
  logon();
  TScriptedViewer v;
  int found = -1;
  bool hostProved = false;
  ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
  ASSERT_TRUE(v.sendPreamble(viewer::kChannelFileTransfer, fId));
  ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
  EXPECT_TRUE(userLog().contains(QStringLiteral("File transfer denied. IP: 127.0.0.1")));
  EXPECT_FALSE(userLog().contains(QStringLiteral("File transfer session started")));
}

TEST_F(FtpEndToEnd, BadConfigurationsEndTheChannelQuietly) {
  startHost(0);
  logon();
  const QByteArray garbage = QByteArray(64, 'g');
  struct Case {
    const char* name;
    qint64 length;
    QByteArray block;
    bool confirmed;
  };
  const Case cases[] = {
      {"length 0", 0, {}, false},
      {"negative length", -1, {}, false},
      {"one past the cap", 10485761, {}, false},
      {"a block that does not decrypt", garbage.size(), garbage, false},
      {"a block cut short", 200, viewer::encryptBlock(fKey, "cut"), false},
      {"a plaintext that is no document", -2, viewer::encryptBlock(fKey, "not a document"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TScriptedViewer v;
    openUnconfigured(v);
    TFtpViewer ftp(v, fKey, zstdFor(kService));
    ASSERT_TRUE(ftp.sendRawConfig(c.length == -2 ? c.block.size() : c.length, c.block));
    if (c.confirmed) {
      // Read as the service: confirmed, and the task answers its start.
      int code = 0;
      ASSERT_TRUE(ftp.readConfirmation(code));
      EXPECT_EQ(code, viewer::kFtpConfirmCode);
      TWireFtpMessage start;
      start.code = 10;
      start.int_32_param = kBrowse;
      ASSERT_TRUE(ftp.send(start));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(10, reply));
      v.close();
    } else {
      if (c.length == 200) v.close();  // the host is still waiting for the rest
      else EXPECT_TRUE(v.waitForHostClose(kWaitMs));
    }
  }
  {  // Another place to run the task: confirmed, then ended.
    TScriptedViewer v;
    TFtpScript(fPort, fId, fKey).openChannel(v, 2);
    EXPECT_TRUE(v.waitForHostClose(kWaitMs));
  }
  EXPECT_TRUE(workChildren(fProcess.processId()).isEmpty());
  EXPECT_EQ(command({"alive", "1"}).strings, (QStringList{"alive", "1"}));
}

TEST_F(FtpEndToEnd, WorkProcessKilledUnderABridgedChannelEndsIt) {
  startHost(0);
  logon();
  TScriptedViewer v;
  TFtpViewer ftp(v, fKey, zstdFor(kBridge));
  TFtpScript(fPort, fId, fKey).startTask(v, ftp, kBridge, kBrowse);
  const QList<qint64> work = workChildren(fProcess.processId());
  ASSERT_EQ(work.size(), 1);
  ASSERT_EQ(::kill(pid_t(work.first()), SIGKILL), 0);
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
  EXPECT_TRUE(waitNoWorkProcess());
  EXPECT_EQ(command({"alive", "1"}).strings, (QStringList{"alive", "1"}));
}

// A new file is its owner's alone while it arrives, whatever it is to become: another account cannot read what
// has come so far. The finish gives it the mode the viewer sent, or a new file's usual mode when the viewer sent
// none; a transfer cut short leaves it owner-only.
TEST_F(FtpEndToEnd, ANewFileIsTheOwnersAloneUntilItsFinishGivesItsMode) {
  startHost(0);
  logon();
  const QString hostFolder = QStringLiteral("/ftp-modes");
  ASSERT_TRUE(testsupport::openSysrootFolderToAll(hostFolder, 0755));
  const QString folder = testsupport::sysroot() + hostFolder;
  const mode_t umaskNow = ::umask(0);
  ::umask(umaskNow);  // the agent runs with the mask this test has
  const QByteArray content = randomBytes(2 * kChunkBytes, 87);
  constexpr int kCut = -1;       // the viewer goes away after the first chunk
  constexpr int kNoMode = -2;    // the finish names no mode
  struct Case {
    const char* name;
    int userAccess;
    int requested;
    unsigned expected;
  };
  const Case cases[] = {
      {"private, in the service", kService, 0600, 0600},
      {"private, through a work process", kBridge, 0600, 0600},
      {"open to all", kService, 0644, 0644},
      {"no mode sent", kService, kNoMode, 0666u & ~unsigned(umaskNow)},
      {"cut short", kService, kCut, 0600},
      {"cut short through a work process", kBridge, kCut, 0600},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString target = folder + QStringLiteral("/upload-%1.bin").arg(index++);
    TScriptedViewer v;
    TFtpViewer ftp(v, fKey, zstdFor(c.userAccess));
    ASSERT_NO_FATAL_FAILURE(TFtpScript(fPort, fId, fKey).startTask(v, ftp, c.userAccess, kUpload));
    ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, content.size(), QStringLiteral("x"))));
    TWireFtpMessage reply;
    ASSERT_TRUE(ftp.receiveCode(100, reply));
    ASSERT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
    ASSERT_TRUE(TFtpScript::writeRange(ftp, content, 0, kChunkBytes));

    // Half of it has arrived: another account reads none of it.
    QProcess watcher;
    testsupport::startAsStranger(watcher, {QStringLiteral("read"), target});
    EXPECT_EQ(testsupport::readLineOf(watcher), QStringLiteral("read %1 0").arg(EACCES));
    watcher.waitForFinished();

    if (c.requested == kCut) {
      v.close();
    } else {
      ASSERT_TRUE(TFtpScript::writeRange(ftp, content, kChunkBytes, content.size()));
      TWireFtpMessage finish = fileMessage(110, QStringLiteral("{u}"), target, 0, 0);
      finish.data = c.requested == kNoMode
                        ? itemDocument(target, kItemFile)
                        : QStringLiteral("<?xml version='1.0'?><file_header version='%1' id='{item}' p_id=''>"
                                         "<fn>%2</fn><i_k>%3</i_k><px_v>true</px_v><px_m>%4</px_m></file_header>")
                              .arg(viewer::kVersionWord)
                              .arg(target.toHtmlEscaped())
                              .arg(kItemFile)
                              .arg(c.requested)
                              .toUtf8();
      ASSERT_TRUE(ftp.send(finish));
      ASSERT_TRUE(ftp.receiveCode(110, reply));
    }
    // After a cut the host closes the file in its own time; its mode is the same before and after that.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.expected) << std::oct << (st.st_mode & 07777);
  }
}

// An upload over an existing file that others may read is its owner's alone while it arrives, like a new file:
// stopped after 2 MiB, another account reads none of it. The finish gives the mode the viewer sent, or the old
// file's own when it sent none; an upload stopped and resumed ends with the mode the same upload would have had
// without the break, for a new file and an overwritten one alike.
TEST_F(FtpEndToEnd, AnOverwrittenFileIsTheOwnersAloneWhileItArrivesAndAResumeEndsAsTheUnbrokenUpload) {
  startHost(0);
  logon();
  const QString hostFolder = QStringLiteral("/ftp-overwrite");
  ASSERT_TRUE(testsupport::openSysrootFolderToAll(hostFolder, 0755));
  const QString folder = testsupport::sysroot() + hostFolder;
  const mode_t umaskNow = ::umask(0);
  ::umask(umaskNow);  // the agent runs with the mask this test has
  const unsigned usualMode = 0666u & ~unsigned(umaskNow);
  constexpr qint64 kBeforeStop = 2 << 20;
  const QByteArray content = randomBytes(kBeforeStop + 2 * kChunkBytes, 88);
  constexpr int kNoMode = -1;
  struct Case {
    const char* name;
    int userAccess;
    bool existing;  // an older file, 0644, is at the name
    bool resumed;   // stopped after kBeforeStop, then resumed on a new channel
    int requested;  // the mode the finish sends
    unsigned expected;
  };
  const Case cases[] = {
      {"over an open file, no mode sent", kService, true, false, kNoMode, 0644},
      {"over an open file, private", kService, true, false, 0600, 0600},
      {"over an open file through a work process, private", kBridge, true, false, 0600, 0600},
      {"new, resumed, no mode sent", kService, false, true, kNoMode, usualMode},
      {"new, resumed through a work process, no mode sent", kBridge, false, true, kNoMode, usualMode},
      {"over an open file, resumed, no mode sent", kService, true, true, kNoMode, 0644},
      {"over an open file, resumed, private", kService, true, true, 0600, 0600},
      {"new, resumed, a mode sent", kService, false, true, 0640, 0640},
  };
  // The finish, with the POSIX mode `requested` or none.
  const auto finishMessage = [](const QString& target, int requested) {
    TWireFtpMessage finish = fileMessage(110, QStringLiteral("{u}"), target, 0, 0);
    finish.data = requested == kNoMode
                      ? itemDocument(target, kItemFile)
                      : QStringLiteral("<?xml version='1.0'?><file_header version='%1' id='{item}' p_id=''>"
                                       "<fn>%2</fn><i_k>%3</i_k><px_v>true</px_v><px_m>%4</px_m></file_header>")
                            .arg(viewer::kVersionWord)
                            .arg(target.toHtmlEscaped())
                            .arg(kItemFile)
                            .arg(requested)
                            .toUtf8();
    return finish;
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString target = folder + QStringLiteral("/overwrite-%1.bin").arg(index++);
    const QByteArray path = QFile::encodeName(target);
    if (c.existing) {
      QFile old(target);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      ASSERT_EQ(old.write(QByteArray(3 << 20, 'o')), 3 << 20);
      old.close();
      ASSERT_EQ(::chmod(path.constData(), 0644), 0);
    }
    const auto readByStranger = [&] {
      QProcess watcher;
      testsupport::startAsStranger(watcher, {QStringLiteral("read"), target});
      const QString line = testsupport::readLineOf(watcher);
      watcher.waitForFinished();
      return line;
    };
    const auto modeNow = [&] {
      struct stat st {};
      EXPECT_EQ(::stat(path.constData(), &st), 0);
      return unsigned(st.st_mode & 07777);
    };
    {
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(c.userAccess));
      ASSERT_NO_FATAL_FAILURE(TFtpScript(fPort, fId, fKey).startTask(v, ftp, c.userAccess, kUpload));
      ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, content.size(), QStringLiteral("x"),
                                       c.existing ? 1 : 0)));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(100, reply));
      ASSERT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      ASSERT_TRUE(TFtpScript::writeRange(ftp, content, 0, kBeforeStop));
      // 2 MiB have arrived: another account reads none of them, whatever the old file allowed.
      EXPECT_EQ(readByStranger(), QStringLiteral("read %1 0").arg(EACCES));
      if (c.resumed) {
        v.close();
        // Stopped: it stays its owner's alone.
        EXPECT_EQ(modeNow(), 0600u) << std::oct << modeNow();
        EXPECT_EQ(readByStranger(), QStringLiteral("read %1 0").arg(EACCES));
      } else {
        ASSERT_TRUE(TFtpScript::writeRange(ftp, content, kBeforeStop, content.size()));
        ASSERT_TRUE(ftp.send(finishMessage(target, c.requested)));
        ASSERT_TRUE(ftp.receiveCode(110, reply));
      }
    }
    if (c.resumed) {
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(c.userAccess));
      ASSERT_NO_FATAL_FAILURE(TFtpScript(fPort, fId, fKey).startTask(v, ftp, c.userAccess, kUpload));
      const QString held = QString::fromLatin1(md5(content.left(kBeforeStop)).toHex());
      ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, kBeforeStop, held, 1)));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(100, reply));
      ASSERT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_EQ(reply.extra.value(QStringLiteral("hash")), held);
      EXPECT_EQ(modeNow(), 0600u) << "still its owner's alone while the rest arrives";
      ASSERT_TRUE(TFtpScript::writeRange(ftp, content, kBeforeStop, content.size()));
      ASSERT_TRUE(ftp.send(finishMessage(target, c.requested)));
      ASSERT_TRUE(ftp.receiveCode(110, reply));
    }
    EXPECT_EQ(modeNow(), c.expected) << std::oct << modeNow();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(md5(written.readAll()), md5(content));
    // Nothing of the upload's own book-keeping is left on the finished file.
    char value[16];
    EXPECT_LT(::getxattr(path.constData(), "user.kelvane.upload-mode", value, sizeof value), 0);
  }
}

// What another account or a stale upload may not decide, as the person meets it with the real host, in the
// service and through a work process. shared.txt is root's, group nogroup, 0660: nobody may write it and so set its
// user attributes, and plants a mode there; the person's overwrite that names no mode leaves it 0660. b.txt is
// 0644; an upload over it stops after 2 MiB, the person runs chmod 640, and a whole new upload with no mode leaves
// it 0640.
TEST_F(FtpEndToEnd, NeitherAnotherAccountNorAnAbandonedUploadDecidesTheModeAnOverwriteEndsWith) {
  startHost(0);
  logon();
  const QString folder = folderOpenToAll(QStringLiteral("/ftp-planted"));
  const QByteArray content = randomBytes(3 << 20, 99);
  const auto makeFile = [](const QString& path, unsigned mode) {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write("old contents\n"), 13);
    old.close();
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 0, testsupport::kStrangerUid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
  };
  TFtpScript script(fPort, fId, fKey);
  for (const int userAccess : {kService, kBridge}) {
    SCOPED_TRACE(userAccess == kService ? "in the service" : "through a work process");
    for (const char* planted : {"777", "0", "garbage"}) {
      SCOPED_TRACE(planted);
      const QString shared = folder + QStringLiteral("/shared-%1-%2.txt").arg(userAccess).arg(planted);
      ASSERT_NO_FATAL_FAILURE(makeFile(shared, 0660));
      QProcess stranger;
      testsupport::startAsStranger(stranger, {"setxattr", shared, "user.kelvane.upload-mode", planted});
      EXPECT_EQ(testsupport::readLineOf(stranger), QStringLiteral("setxattr 0"));
      stranger.waitForFinished();
      EXPECT_EQ(script.overwrite(userAccess, shared, content), QStringLiteral("0"));
      EXPECT_EQ(modeOf(shared), 0660u) << std::oct << modeOf(shared);
    }
    for (const unsigned chosen : {0640u, 0600u}) {
      SCOPED_TRACE("chmod " + QString::number(chosen, 8).toStdString());
      const QString b = folder + QStringLiteral("/b-%1-%2.txt").arg(userAccess).arg(chosen, 0, 8);
      ASSERT_NO_FATAL_FAILURE(makeFile(b, 0644));
      EXPECT_EQ(script.overwrite(userAccess, b, content, 2 << 20), QStringLiteral("stopped"));
      EXPECT_EQ(modeOf(b), 0600u);
      ASSERT_EQ(::chmod(QFile::encodeName(b).constData(), chosen), 0);
      EXPECT_EQ(script.overwrite(userAccess, b, content), QStringLiteral("0"));
      EXPECT_EQ(modeOf(b), chosen) << std::oct << modeOf(b);
    }
  }
}

// The work process writing an upload is killed after 2 MiB: the resume, with no mode from the viewer, ends with the
// old file's 0644 as the unbroken upload would; after the same kill and the person's chmod 640, a whole new upload
// leaves 0640.
TEST_F(FtpEndToEnd, AnUploadWhoseWorkProcessWasKilledResumesToTheUnbrokenModeUnlessThePersonChoseOne) {
  startHost(0);
  logon();
  const QString folder = folderOpenToAll(QStringLiteral("/ftp-killed"));
  const QByteArray content = randomBytes(3 << 20, 7);
  constexpr qint64 kBeforeKill = 2 << 20;
  TFtpScript script(fPort, fId, fKey);
  for (const int chosen : {-1, 0640}) {
    SCOPED_TRACE(chosen < 0 ? "resumed" : "chmod 640, then a whole new upload");
    const QString target = folder + QStringLiteral("/killed-%1.txt").arg(chosen < 0 ? 0 : chosen, 0, 8);
    {
      QFile old(target);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      ASSERT_EQ(old.write("old contents\n"), 13);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    // The work process of the channel before has gone, so the one killed is this upload's.
    ASSERT_TRUE(waitNoWorkProcess());
    {
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(kBridge));
      ASSERT_NO_FATAL_FAILURE(script.startTask(v, ftp, kBridge, kUpload));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, content.size(), QStringLiteral("x"), 1)));
      ASSERT_TRUE(ftp.receiveCode(100, reply));
      ASSERT_TRUE(TFtpScript::writeRange(ftp, content, 0, kBeforeKill));
      const QList<qint64> work = workChildren(fProcess.processId());
      ASSERT_EQ(work.size(), 1);
      ASSERT_EQ(::kill(pid_t(work.first()), SIGKILL), 0);
      EXPECT_TRUE(v.waitForHostClose(kWaitMs));
    }
    ASSERT_TRUE(waitNoWorkProcess());
    EXPECT_EQ(modeOf(target), 0600u);
    if (chosen < 0) {
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(kBridge));
      ASSERT_NO_FATAL_FAILURE(script.startTask(v, ftp, kBridge, kUpload));
      const QString held = QString::fromLatin1(md5(content.left(kBeforeKill)).toHex());
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, kBeforeKill, held, 1)));
      ASSERT_TRUE(ftp.receiveCode(100, reply));
      EXPECT_EQ(reply.extra.value(QStringLiteral("hash")), held);
      ASSERT_TRUE(TFtpScript::writeRange(ftp, content, kBeforeKill, content.size()));
      TWireFtpMessage finish = fileMessage(110, QStringLiteral("{u}"), target, 0, 0);
      finish.data = itemDocument(target, kItemFile);
      ASSERT_TRUE(ftp.send(finish));
      ASSERT_TRUE(ftp.receiveCode(110, reply));
      EXPECT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_EQ(modeOf(target), 0644u) << std::oct << modeOf(target);
    } else {
      ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode_t(chosen)), 0);
      EXPECT_EQ(script.overwrite(kBridge, target, content), QStringLiteral("0"));
      EXPECT_EQ(modeOf(target), unsigned(chosen)) << std::oct << modeOf(target);
    }
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(md5(written.readAll()), md5(content));
  }
}

}  // namespace
