// The real kelvane-host (agent role) and the scripted viewer on the file-transfer channel: the configuration and
// its confirmation, browse, download, upload, resume after a cut, rename and delete in the service and through a
// work process, refusals, bad configurations, and a work process that dies under a bridged channel.
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

#include "tests/host/test_cmd_e2e_fixture.h"
#include "tests/viewer/ftp_wire.h"
#include "tests/viewer/viewer_wire.h"

namespace {

using viewer::TFtpViewer;
using viewer::TScriptedViewer;
using viewer::TWireFtpMessage;

constexpr int kWaitMs = 30000;
// Task kinds of the start message.
constexpr int kDownload = 1;
constexpr int kUpload = 2;
constexpr int kDelete = 3;
constexpr int kBrowse = 4;
constexpr int kChunkBytes = 256 * 1024;

constexpr int kService = 0;
constexpr int kBridge = 1;

QByteArray md5(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5); }

// The work processes the agent `parent` runs right now.
QList<qint64> workChildren(qint64 parent) {
  QList<qint64> found;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
  for (const QString& entry : entries) {
    bool numeric = false;
    const qint64 pid = entry.toLongLong(&numeric);
    if (!numeric) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 2 || rest.at(1).toLongLong() != parent) continue;
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!cmdline.open(QIODevice::ReadOnly)) continue;
    if (cmdline.readAll().split('\0').contains("-work")) found.append(pid);
  }
  return found;
}

TWireFtpMessage fileMessage(int code, const QString& id, const QString& name, qint64 position, qint64 size,
                            const QString& hash = QString(), int flag = 0) {
  TWireFtpMessage m;
  m.root = QStringLiteral("file_chunk");
  m.code = code;
  m.int_32_param = flag;
  m.compressed = true;
  m.extra = {{QStringLiteral("size"), QString::number(size)},
             {QStringLiteral("position"), QString::number(position)},
             {QStringLiteral("file_id"), id},
             {QStringLiteral("hash"), hash},
             {QStringLiteral("file_name"), name}};
  return m;
}

QByteArray itemDocument(const QString& name, int kind) {
  return QStringLiteral("<?xml version='1.0'?><file_header version='%1' id='{item}' p_id=''><fn>%2</fn>"
                        "<i_k>%3</i_k></file_header>")
      .arg(viewer::kVersionWord)
      .arg(name.toHtmlEscaped())
      .arg(kind)
      .toUtf8();
}

class FtpEndToEnd : public cmdtest::CommandEndToEnd {
 protected:
  void SetUp() override {
    cmdtest::CommandEndToEnd::SetUp();
    fFiles = testsupport::sysroot() + "/ftp";
    ASSERT_TRUE(QDir().mkpath(fFiles));
  }

  // A proved file-transfer connection, configured and confirmed.
  void openChannel(TScriptedViewer& v, int userAccess) {
    int found = -1;
    bool hostProved = false;
    v.setTimeoutMs(kWaitMs);
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelFileTransfer, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    ASSERT_TRUE(hostProved);
    TFtpViewer ftp(v, fKey, zstdFor(userAccess));
    ASSERT_TRUE(ftp.sendConfig(userAccess));
    int code = 0;
    ASSERT_TRUE(ftp.readConfirmation(code));
    ASSERT_EQ(code, viewer::kFtpConfirmCode);
  }

  // The scripted viewer's version record says nothing of its system, so only the service leg is zstd.
  static bool zstdFor(int userAccess) { return userAccess == kService; }

  // A started task of `kind` on a new channel.
  void startTask(TScriptedViewer& v, TFtpViewer& ftp, int userAccess, int kind) {
    openChannel(v, userAccess);
    TWireFtpMessage start;
    start.code = 10;
    start.int_32_param = kind;
    ASSERT_TRUE(ftp.send(start));
    TWireFtpMessage reply;
    ASSERT_TRUE(ftp.receiveCode(10, reply));
    ASSERT_EQ(reply.int_32_param, kind);
  }

  // Downloads [from, size) of `path` into `out` in chunks; false when the channel ends first.
  bool download(TFtpViewer& ftp, const QString& path, qint64 from, qint64 size, QByteArray& out) {
    for (qint64 position = from; position < size; position += kChunkBytes) {
      const qint64 n = qMin<qint64>(kChunkBytes, size - position);
      if (!ftp.send(fileMessage(60, QStringLiteral("{d}"), path, position, n))) return false;
      TWireFtpMessage reply;
      if (!ftp.receiveCode(60, reply)) return false;
      EXPECT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_EQ(reply.extra.value(QStringLiteral("position")).toLongLong(), position);
      out.append(reply.payload);
    }
    return true;
  }

  bool waitForLog(const QString& text, int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
      if (techLog().contains(text) || userLog().contains(text)) return true;
      QThread::msleep(100);
    }
    return false;
  }

  bool waitNoWorkProcess() {
    QElapsedTimer timer;
    timer.start();
    while (!workChildren(fProcess.processId()).isEmpty() && timer.elapsed() < kWaitMs) QThread::msleep(100);
    return workChildren(fProcess.processId()).isEmpty();
  }

  static QByteArray randomBytes(qint64 n) {
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator gen(25);
    for (qint64 i = 0; i < n; ++i) bytes[i] = char(gen.generate() & 0xff);
    return bytes;
  }

  QString fFiles;
};

TEST_F(FtpEndToEnd, BrowseDownloadUploadResumeRenameDeleteInBothModes) {
  startHost(0);
  logon();
  for (const int userAccess : {kService, kBridge}) {
    SCOPED_TRACE(userAccess == kService ? "in the service" : "through a work process");
    const QString folder = fFiles + QStringLiteral("/mode%1").arg(userAccess);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray content = randomBytes(3 * kChunkBytes + 1234);
    {
      QFile file(folder + "/source.bin");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(content), content.size());
    }

    {  // Browse: the folder's listing names the file.
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      startTask(v, ftp, userAccess, kBrowse);
      TWireFtpMessage request;
      request.code = 20;
      request.string_param = folder;
      ASSERT_TRUE(ftp.send(request));
      TWireFtpMessage listing;
      ASSERT_TRUE(ftp.receiveCode(20, listing));
      EXPECT_TRUE(listing.data.contains("source.bin"));
    }

    {  // Download cut half-way, then resumed on a new channel from where it stopped.
      QByteArray got;
      {
        TScriptedViewer v;
        TFtpViewer ftp(v, fKey, zstdFor(userAccess));
        startTask(v, ftp, userAccess, kDownload);
        EXPECT_TRUE(download(ftp, folder + "/source.bin", 0, 2 * kChunkBytes, got));
        if (HasFailure()) break;
        v.close();
      }
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      startTask(v, ftp, userAccess, kDownload);
      ASSERT_TRUE(download(ftp, folder + "/source.bin", got.size(), content.size(), got));
      EXPECT_EQ(md5(got), md5(content));
    }

    {  // Upload cut after the first chunk, then resumed: the held range is verified by its hash.
      const QString target = folder + "/uploaded.bin";
      {
        TScriptedViewer v;
        TFtpViewer ftp(v, fKey, zstdFor(userAccess));
        startTask(v, ftp, userAccess, kUpload);
        ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, content.size(), QStringLiteral("x"))));
        TWireFtpMessage reply;
        ASSERT_TRUE(ftp.receiveCode(100, reply));
        ASSERT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
        TWireFtpMessage write = fileMessage(120, QStringLiteral("{u}"), QString(), 0, kChunkBytes);
        write.binary = true;
        write.payload = content.left(kChunkBytes);
        ASSERT_TRUE(ftp.send(write));
        ASSERT_TRUE(ftp.receiveCode(120, reply));
        v.close();
      }
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      startTask(v, ftp, userAccess, kUpload);
      const QString held = QString::fromLatin1(md5(content.left(kChunkBytes)).toHex());
      ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, kChunkBytes, held, 1)));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(100, reply));
      ASSERT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_EQ(reply.extra.value(QStringLiteral("hash")), held);
      for (qint64 position = kChunkBytes; position < content.size(); position += kChunkBytes) {
        TWireFtpMessage write = fileMessage(120, QStringLiteral("{u}"), QString(), position,
                                            qMin<qint64>(kChunkBytes, content.size() - position));
        write.binary = true;
        write.payload = content.mid(position, kChunkBytes);
        ASSERT_TRUE(ftp.send(write));
        ASSERT_TRUE(ftp.receiveCode(120, reply));
      }
      TWireFtpMessage finish = fileMessage(110, QStringLiteral("{u}"), target, 0, 0);
      finish.data = itemDocument(target, 2);
      ASSERT_TRUE(ftp.send(finish));
      ASSERT_TRUE(ftp.receiveCode(110, reply));
      QFile written(target);
      ASSERT_TRUE(written.open(QIODevice::ReadOnly));
      EXPECT_EQ(md5(written.readAll()), md5(content));
    }

    {  // Rename in a browse task, then delete in a delete task.
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      startTask(v, ftp, userAccess, kBrowse);
      TWireFtpMessage rename = fileMessage(150, QString(), QStringLiteral("renamed.bin"), 0, 0);
      rename.data = itemDocument(folder + "/uploaded.bin", 2);
      ASSERT_TRUE(ftp.send(rename));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(150, reply));
      EXPECT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_TRUE(QFile::exists(folder + "/renamed.bin"));
      EXPECT_FALSE(QFile::exists(folder + "/uploaded.bin"));
    }
    {
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      startTask(v, ftp, userAccess, kDelete);
      ASSERT_TRUE(ftp.send(fileMessage(130, QStringLiteral("{x}"), folder + "/renamed.bin", 0, 0)));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(130, reply));
      EXPECT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_FALSE(QFile::exists(folder + "/renamed.bin"));
    }
  }
  if (HasFailure()) qWarning("%s\n%s", qPrintable(techLog()), qPrintable(userLog()));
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
      {"a block whose plaintext is no document", 0, viewer::encryptBlock(fKey, "not a document"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TScriptedViewer v;
    int found = -1;
    bool hostProved = false;
    v.setTimeoutMs(kWaitMs);
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), quint16(fPort)));
    ASSERT_TRUE(v.sendPreamble(viewer::kChannelFileTransfer, fId));
    ASSERT_TRUE(v.proveSession(fKey, found, hostProved));
    TFtpViewer ftp(v, fKey, true);
    ASSERT_TRUE(ftp.sendRawConfig(c.block.isEmpty() ? c.length : c.block.size(), c.block));
    if (c.confirmed) {
      // Read as the service: confirmed, and the task waits for its start.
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
      EXPECT_TRUE(v.waitForHostClose(kWaitMs));
    }
  }
  {  // Another place to run the task: confirmed, then ended.
    TScriptedViewer v;
    openChannel(v, 2);
    EXPECT_TRUE(v.waitForHostClose(kWaitMs));
  }
  EXPECT_EQ(command({"alive", "1"}).strings, (QStringList{"alive", "1"}));
}

TEST_F(FtpEndToEnd, WorkProcessKilledUnderABridgedChannelEndsIt) {
  startHost(0);
  logon();
  TScriptedViewer v;
  TFtpViewer ftp(v, fKey, zstdFor(kBridge));
  startTask(v, ftp, kBridge, kBrowse);
  const QList<qint64> work = workChildren(fProcess.processId());
  ASSERT_EQ(work.size(), 1);
  ASSERT_EQ(::kill(pid_t(work.first()), SIGKILL), 0);
  EXPECT_TRUE(v.waitForHostClose(kWaitMs));
  EXPECT_TRUE(waitNoWorkProcess());
  EXPECT_EQ(command({"alive", "1"}).strings, (QStringList{"alive", "1"}));
  if (HasFailure()) qWarning("%s\n%s state %d", qPrintable(techLog()), qPrintable(userLog()), int(fProcess.state()));
}

}  // namespace
