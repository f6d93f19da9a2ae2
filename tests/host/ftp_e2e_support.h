#pragma once
// The scripted viewer's file-transfer errands against a running host, shared by the agent's and the daemon's
// end-to-end tests: a configured channel, a started task, chunked download and upload with resume, rename and
// delete, all spoken through the viewer's own encoding of the records.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "tests/viewer/ftp_wire.h"
#include "tests/viewer/scripted_viewer.h"
#include "tests/viewer/viewer_wire.h"

namespace ftpe2e {

using viewer::TFtpViewer;
using viewer::TScriptedViewer;
using viewer::TWireFtpMessage;

inline constexpr int kWaitMs = 60000;
// Task kinds of the start message.
inline constexpr int kDownload = 1;
inline constexpr int kUpload = 2;
inline constexpr int kDelete = 3;
inline constexpr int kBrowse = 4;
inline constexpr int kChunkBytes = 256 * 1024;
// "user_access".
inline constexpr int kService = 0;
inline constexpr int kBridge = 1;
// Item kind of a file in an item document.
inline constexpr int kItemFile = 2;

inline QByteArray md5(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Md5); }

inline QByteArray randomBytes(qint64 n, quint32 seed) {
  QByteArray bytes(n, Qt::Uninitialized);
  QRandomGenerator gen(seed);
  for (qint64 i = 0; i < n; ++i) bytes[i] = char(gen.generate() & 0xff);
  return bytes;
}

inline TWireFtpMessage fileMessage(int code, const QString& id, const QString& name, qint64 position, qint64 size,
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

inline QByteArray itemDocument(const QString& name, int kind) {
  return QStringLiteral("<?xml version='1.0'?><file_header version='%1' id='{item}' p_id=''><fn>%2</fn>"
                        "<i_k>%3</i_k></file_header>")
      .arg(viewer::kVersionWord)
      .arg(name.toHtmlEscaped())
      .arg(kind)
      .toUtf8();
}

// The scripted viewer has no system in its version record, so only the service leg is zstd.
inline bool zstdFor(int userAccess) { return userAccess == kService; }

// Channels of one logged-on session.
class TFtpScript {
 public:
  TFtpScript(int port, const QString& id, const QByteArray& key) : fPort(port), fId(id), fKey(key) {}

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

  // A started task of `kind` on a new channel.
  void startTask(TScriptedViewer& v, TFtpViewer& ftp, int userAccess, int kind) {
    openChannel(v, userAccess);
    if (::testing::Test::HasFatalFailure()) return;
    TWireFtpMessage start;
    start.code = 10;
    start.int_32_param = kind;
    ASSERT_TRUE(ftp.send(start));
    TWireFtpMessage reply;
    ASSERT_TRUE(ftp.receiveCode(10, reply));
    ASSERT_EQ(reply.int_32_param, kind);
  }

  // Downloads [from, size) of `path` onto `out` in chunks; false when the channel ends first.
  static bool download(TFtpViewer& ftp, const QString& path, qint64 from, qint64 size, QByteArray& out) {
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

  // Writes [from, end) of `content` to the open upload; false when the channel ends first.
  static bool writeRange(TFtpViewer& ftp, const QByteArray& content, qint64 from, qint64 end) {
    for (qint64 position = from; position < end; position += kChunkBytes) {
      TWireFtpMessage write =
          fileMessage(120, QStringLiteral("{u}"), QString(), position, qMin<qint64>(kChunkBytes, end - position));
      write.binary = true;
      write.payload = content.mid(position, qMin<qint64>(kChunkBytes, end - position));
      TWireFtpMessage reply;
      if (!ftp.send(write) || !ftp.receiveCode(120, reply)) return false;
    }
    return true;
  }

  // An upload of `content` over `target` (overwrite allowed) on a channel of its own: whole, with a finish that
  // names no mode, or stopped by the viewer going away after `stopAfter` bytes. The finish's error, "stopped", or
  // empty when the channel failed on the way.
  QString overwrite(int userAccess, const QString& target, const QByteArray& content, qint64 stopAfter = -1) {
    TScriptedViewer v;
    TFtpViewer ftp(v, fKey, zstdFor(userAccess));
    startTask(v, ftp, userAccess, kUpload);
    if (::testing::Test::HasFatalFailure()) return QString();
    TWireFtpMessage reply;
    if (!ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, content.size(), QStringLiteral("x"), 1)) ||
        !ftp.receiveCode(100, reply) || reply.extra.value(QStringLiteral("error")) != QStringLiteral("0"))
      return QString();
    const qint64 end = stopAfter < 0 ? content.size() : stopAfter;
    if (!writeRange(ftp, content, 0, end)) return QString();
    if (stopAfter >= 0) return QStringLiteral("stopped");
    TWireFtpMessage finish = fileMessage(110, QStringLiteral("{u}"), target, 0, 0);
    finish.data = itemDocument(target, kItemFile);
    if (!ftp.send(finish) || !ftp.receiveCode(110, reply)) return QString();
    return reply.extra.value(QStringLiteral("error"));
  }

  // Browse, download cut half-way and resumed, upload cut and resumed (the held range verified by its hash),
  // rename, delete: each on channels of its own, in `folder` (which holds nothing yet).
  void roundTrip(int userAccess, const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray content = randomBytes(3 * kChunkBytes + 1234, quint32(userAccess + 25));
    {
      QFile file(folder + "/source.bin");
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      ASSERT_EQ(file.write(content), content.size());
      file.setPermissions(file.permissions() | QFileDevice::ReadOther);
    }

    {  // Browse: the folder's listing names the file.
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      ASSERT_NO_FATAL_FAILURE(startTask(v, ftp, userAccess, kBrowse));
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
        ASSERT_NO_FATAL_FAILURE(startTask(v, ftp, userAccess, kDownload));
        ASSERT_TRUE(download(ftp, folder + "/source.bin", 0, 2 * kChunkBytes, got));
        v.close();
      }
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      ASSERT_NO_FATAL_FAILURE(startTask(v, ftp, userAccess, kDownload));
      ASSERT_TRUE(download(ftp, folder + "/source.bin", got.size(), content.size(), got));
      EXPECT_EQ(md5(got), md5(content));
    }

    const QString target = folder + "/uploaded.bin";
    {  // Upload cut after the first chunk, then resumed.
      {
        TScriptedViewer v;
        TFtpViewer ftp(v, fKey, zstdFor(userAccess));
        ASSERT_NO_FATAL_FAILURE(startTask(v, ftp, userAccess, kUpload));
        ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, content.size(), QStringLiteral("x"))));
        TWireFtpMessage reply;
        ASSERT_TRUE(ftp.receiveCode(100, reply));
        ASSERT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
        ASSERT_TRUE(writeRange(ftp, content, 0, kChunkBytes));
        v.close();
      }
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      ASSERT_NO_FATAL_FAILURE(startTask(v, ftp, userAccess, kUpload));
      const QString held = QString::fromLatin1(md5(content.left(kChunkBytes)).toHex());
      ASSERT_TRUE(ftp.send(fileMessage(100, QStringLiteral("{u}"), target, 0, kChunkBytes, held, 1)));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(100, reply));
      ASSERT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_EQ(reply.extra.value(QStringLiteral("hash")), held);
      ASSERT_TRUE(writeRange(ftp, content, kChunkBytes, content.size()));
      TWireFtpMessage finish = fileMessage(110, QStringLiteral("{u}"), target, 0, 0);
      finish.data = itemDocument(target, kItemFile);
      ASSERT_TRUE(ftp.send(finish));
      ASSERT_TRUE(ftp.receiveCode(110, reply));
      QFile written(target);
      ASSERT_TRUE(written.open(QIODevice::ReadOnly));
      EXPECT_EQ(md5(written.readAll()), md5(content));
    }
    fUploadOwner = QFileInfo(target).ownerId();

    {  // Rename in a browse task.
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      ASSERT_NO_FATAL_FAILURE(startTask(v, ftp, userAccess, kBrowse));
      TWireFtpMessage rename = fileMessage(150, QString(), QStringLiteral("renamed.bin"), 0, 0);
      rename.data = itemDocument(target, kItemFile);
      ASSERT_TRUE(ftp.send(rename));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(150, reply));
      EXPECT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_TRUE(QFile::exists(folder + "/renamed.bin"));
      EXPECT_FALSE(QFile::exists(target));
    }
    {  // Delete in a delete task.
      TScriptedViewer v;
      TFtpViewer ftp(v, fKey, zstdFor(userAccess));
      ASSERT_NO_FATAL_FAILURE(startTask(v, ftp, userAccess, kDelete));
      ASSERT_TRUE(ftp.send(fileMessage(130, QStringLiteral("{x}"), folder + "/renamed.bin", 0, 0)));
      TWireFtpMessage reply;
      ASSERT_TRUE(ftp.receiveCode(130, reply));
      EXPECT_EQ(reply.extra.value(QStringLiteral("error")), QStringLiteral("0"));
      EXPECT_FALSE(QFile::exists(folder + "/renamed.bin"));
    }
  }

  // Who owned the uploaded file of the last round trip.
  uint fUploadOwner = 0;

 private:
  int fPort;
  QString fId;
  QByteArray fKey;
};

}  // namespace ftpe2e
