// The file-transfer channel on a socket pair, run as a connection thread runs it: the configuration's bounds and
// its arrival in pieces, the confirmation, the session mode's life, the framing of the service's task, the
// refusal to bridge without a console user, and the bridge's record pump between two transports.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <thread>

#include "filetransfer/ftp_channel.h"
#include "filetransfer/ftp_records.h"
#include "foundation/encryption.h"
#include "foundation/simple_log.h"
#include "host/host_session.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/transport/socket_pair_stream.h"
#include "transport/msg_transport.h"

namespace {

using filetransfer::TFtpChannel;
using testsupport::TSocketPairStream;

// Waits are bounded only so that a broken build fails instead of hanging; no test depends on their length.
constexpr int kPatienceMs = 60000;

QByteArray be64(qint64 v) {
  QByteArray out(8, Qt::Uninitialized);
  qToBigEndian<qint64>(v, out.data());
  return out;
}

bool eventually(const std::function<bool()>& condition) {
  return testsupport::eventually(condition, kPatienceMs, 2);
}

class FtpChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    QByteArray key(32, '\0');
    for (int i = 0; i < key.size(); ++i) key[i] = char(i * 5 + 1);
    fSession.r_version.version = 70884;
    fSession.setKeyHandle(TMyEncryption::addOpenSSLKey(std::vector<unsigned char>(key.constBegin(), key.constEnd())));
    {
      std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
      TSimpleLogTech::fLogPath = (fLogFolder + "/").toStdString();
    }
    TSimpleLogBase::fEnable = true;
  }

  void TearDown() override { stop(); }

  // The channel on the host's end of a fresh pair.
  void start() {
    auto ends = TSocketPairStream::makePair();
    fHostEnd = std::move(ends.first);
    fViewerEnd = std::move(ends.second);
    fHostEnd->fTimeoutMs = kPatienceMs;
    fViewerEnd->fTimeoutMs = kPatienceMs;
    fEnded = false;
    fHost = std::thread([this] {
      TFtpChannel::processStream(*fHostEnd, &fSession);
      fHostEnd->closeFd();  // the connection thread closes the socket when the channel ends
      fEnded = true;
    });
  }

  void stop() {
    if (fViewerEnd) fViewerEnd->closeFd();
    if (fHost.joinable()) fHost.join();
    fHostEnd.reset();
    fViewerEnd.reset();
  }

  // The configuration block as a viewer sends it, length first.
  QByteArray configBytes(const QString& configDocument) {
    TMyFtpMessageBase message;
    message.data = configDocument.toUtf8();
    QByteArray block;
    message.serialize(block);
    EXPECT_TRUE(TMyEncryptionQt::encryptData(fSession.keyHandle(), block));
    return be64(block.size()) + block;
  }
  QByteArray configBytes(int userAccess) {
    TMyFileTransferConfig config;
    config.user_access = userAccess;
    QByteArray document;
    config.serialize(document);
    return configBytes(QString::fromUtf8(document));
  }

  // The host's confirmation: its code, or -1 when the channel ended without one.
  int readConfirmation() {
    long long length = 0;
    QByteArray block;
    if (!fViewerEnd->readInt64(length, true) || length <= 0 || length > TFtpChannel::kMaxConfigBytes) return -1;
    if (!fViewerEnd->readData(length, block) || !TMyEncryptionQt::decryptData(fSession.keyHandle(), block)) return -1;
    TMyFtpMessageBase message;
    message.unSerialize(block);
    return message.code;
  }

  // True when the host closed without writing anything.
  bool endsSilently() {
    QByteArray byte;
    const bool gotByte = fViewerEnd->readData(1, byte);
    return !gotByte && eventually([this] { return fEnded.load(); });
  }

  const QString fLogFolder = testsupport::sysroot() + "/log";
  THostSession fSession;
  std::unique_ptr<TSocketPairStream> fHostEnd;
  std::unique_ptr<TSocketPairStream> fViewerEnd;
  std::thread fHost;
  std::atomic<bool> fEnded{false};
};

TEST_F(FtpChannel, ConfigurationLengthsOutsideTheBoundsEndTheChannelBeforeAnythingElse) {
  for (const qint64 length : {qint64(0), qint64(-1), qint64(TFtpChannel::kMaxConfigBytes) + 1,
                              std::numeric_limits<qint64>::min()}) {
    SCOPED_TRACE(length);
    start();
    ASSERT_TRUE(fViewerEnd->writeData(be64(length)));
    EXPECT_TRUE(endsSilently());
    EXPECT_EQ(fSession.modeCount(), 0);
    stop();
    EXPECT_TRUE(hosttest::readLog(fLogFolder, QStringLiteral("tech"))
                    .contains(QStringLiteral("configuration of %1 bytes refused").arg(length)));
  }
}

TEST_F(FtpChannel, LargestConfigurationIsReadWholeAndUndecryptableBlocksEndQuietly) {
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"the largest block", be64(TFtpChannel::kMaxConfigBytes) + QByteArray(TFtpChannel::kMaxConfigBytes, 'z')},
      {"one byte", be64(1) + "z"},
      {"a block under another key", [this] {
         // Without a check of its own, a block under another key still decrypts about once in 256 (its last
         // byte happens to read as valid padding); such a block is not what this case is about.
         const unsigned other = TMyEncryption::addOpenSSLKey(std::vector<unsigned char>(32, 9));
         QByteArray block;
         for (bool decrypts = true; decrypts;) {
           block = "<x/>";
           TMyEncryptionQt::encryptData(other, block);
           QByteArray probe = block;
           decrypts = TMyEncryptionQt::decryptData(fSession.keyHandle(), probe);
         }
         TMyEncryption::removeOpenSSLKey(other);
         return be64(block.size()) + block;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    // The whole block is taken in (a refused length would leave the write stuck), then nothing comes back.
    ASSERT_TRUE(fViewerEnd->writeData(c.bytes));
    EXPECT_TRUE(endsSilently());
    EXPECT_EQ(fSession.modeCount(), 0);
    stop();
  }
}

TEST_F(FtpChannel, ConfigurationSplitAtEveryOffsetIsConfirmedAndTruncatedOneIsNot) {
  // "user_access" 2 ends the channel right after the confirmation.
  const QByteArray bytes = configBytes(2);
  for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
    SCOPED_TRACE(cut);
    start();
    ASSERT_TRUE(fViewerEnd->writeData(bytes.left(cut)));
    ASSERT_TRUE(fViewerEnd->writeData(bytes.mid(cut)));
    EXPECT_EQ(readConfirmation(), TFtpChannel::kConfirmCode);
    EXPECT_TRUE(endsSilently());
    stop();

    start();
    ASSERT_TRUE(fViewerEnd->writeData(bytes.left(cut)));
    fViewerEnd->shutdownWrite();
    EXPECT_TRUE(endsSilently());
    stop();
  }
}

TEST_F(FtpChannel, WhereTheTaskRuns) {
  struct Case {
    const char* name;
    QByteArray bytes;
    bool served;  // the service's task answers a start
  };
  const Case cases[] = {
      {"0 in the service", configBytes(0), true},
      {"no field reads as the service", configBytes(QStringLiteral("<file_transfer_config/>")), true},
      {"a document that does not parse reads as the service", configBytes(QStringLiteral("<<<")), true},
      {"another value ends after the confirmation", configBytes(7), false},
      // Without a console user there is nothing to bridge to.
      {"1 without a console user ends after the confirmation", configBytes(1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start();
    ASSERT_TRUE(fViewerEnd->writeData(c.bytes));
    ASSERT_EQ(readConfirmation(), TFtpChannel::kConfirmCode);
    if (!c.served) {
      EXPECT_TRUE(endsSilently());
      EXPECT_EQ(fSession.modeCount(), 0);
      stop();
      continue;
    }
    TMsgTransportThread viewer(*fViewerEnd, fSession.keyHandle());
    viewer.fUseZstd = true;
    viewer.start();
    ASSERT_TRUE(viewer.waitForInit());
    TMyFtpMessageBase startTask;
    startTask.code = 10;
    startTask.int_32_param = 4;
    QByteArray payload;
    startTask.serialize(payload);
    viewer.send(10, payload);
    int code = 0;
    QByteArray reply;
    EXPECT_TRUE(eventually([&] { return viewer.read(code, reply); }));
    EXPECT_EQ(code, 10);
    // The channel is listed with the session while it runs, as file transfer.
    EXPECT_EQ(fSession.modeCount(), 1);
    viewer.requestInterruption();
    viewer.wait();
    stop();
    EXPECT_EQ(fSession.modeCount(), 0);
  }
}

TEST_F(FtpChannel, ServiceTaskIsZstdFramedFromTheFirstVersionThatKnowsIt) {
  for (const auto& [version, zstd] : {std::pair{70250, true}, std::pair{70249, false}}) {
    SCOPED_TRACE(version);
    fSession.r_version.version = version;
    start();
    ASSERT_TRUE(fViewerEnd->writeData(configBytes(0)));
    ASSERT_EQ(readConfirmation(), TFtpChannel::kConfirmCode);
    // A start framed the other way is not understood: only the matching framing gets its answer.
    TMsgTransportThread viewer(*fViewerEnd, fSession.keyHandle());
    viewer.fUseZstd = zstd;
    viewer.start();
    ASSERT_TRUE(viewer.waitForInit());
    TMyFtpMessageBase startTask;
    startTask.code = 10;
    startTask.int_32_param = 4;
    QByteArray payload;
    startTask.serialize(payload);
    viewer.send(10, payload);
    int code = 0;
    QByteArray reply;
    EXPECT_TRUE(eventually([&] { return viewer.read(code, reply); }));
    EXPECT_EQ(code, 10);
    viewer.requestInterruption();
    viewer.wait();
    stop();
  }
}

// The bridge's pump between a viewer's transport (encrypted, zstd) and a work process's (plain, zlib), each with
// a peer transport standing in for the far side.
class FtpBridgePump : public ::testing::Test {
 protected:
  struct Leg {
    std::unique_ptr<TSocketPairStream> near;
    std::unique_ptr<TSocketPairStream> far;
    std::unique_ptr<TMsgTransportThread> nearTransport;
    std::unique_ptr<TMsgTransportThread> farTransport;

    // The near ends signal `arrival`, as the bridge's two pumps share one signal, and read ahead as the bridge
    // sets them. A far side that does not read leaves its end of the pair untouched, so the near end's writes
    // stall and meet `writeTimeoutMs`.
    void open(unsigned keyHandle, bool zstd, QSemaphore* arrival, bool farReads = true,
              int writeTimeoutMs = kPatienceMs) {
      auto ends = TSocketPairStream::makePair();
      near = std::move(ends.first);
      far = std::move(ends.second);
      near->fTimeoutMs = writeTimeoutMs;
      far->fTimeoutMs = kPatienceMs;
      nearTransport = std::make_unique<TMsgTransportThread>(*near, keyHandle);
      nearTransport->fUseZstd = zstd;
      TFtpChannel::prepareLeg(*nearTransport, arrival);
      nearTransport->start();
      if (!farReads) return;
      farTransport = std::make_unique<TMsgTransportThread>(*far, keyHandle);
      farTransport->fUseZstd = zstd;
      farTransport->start();
    }
    void close() {
      for (TMsgTransportThread* t : {nearTransport.get(), farTransport.get()}) {
        if (!t) continue;
        t->requestInterruption();
        t->wait();
      }
      nearTransport.reset();
      farTransport.reset();
    }
  };

  void SetUp() override {
    fKeyHandle = TMyEncryption::addOpenSSLKey(std::vector<unsigned char>(32, 3));
    fViewer.open(fKeyHandle, true, &fArrival, fViewerReads, fViewerWriteTimeoutMs);
    fWork.open(0, false, &fArrival);
    ASSERT_TRUE(fViewer.nearTransport->waitForInit() && (!fViewerReads || fViewer.farTransport->waitForInit()));
    ASSERT_TRUE(fWork.nearTransport->waitForInit() && fWork.farTransport->waitForInit());
    fPump = std::thread([this] {
      TFtpChannel::pump(*fViewer.nearTransport, *fWork.nearTransport, fMode, &fArrival);
      fPumped = true;
    });
  }

  void TearDown() override {
    fMode.closed = true;
    fViewer.close();
    fWork.close();
    if (fPump.joinable()) fPump.join();
    TMyEncryption::removeOpenSSLKey(fKeyHandle);
  }

  static bool receive(TMsgTransportThread& t, int& code, QByteArray& bytes) {
    return eventually([&] { return t.read(code, bytes); });
  }

  bool fViewerReads = true;
  int fViewerWriteTimeoutMs = kPatienceMs;
  unsigned fKeyHandle = 0;
  QSemaphore fArrival{0};  // outlives the legs' transports
  Leg fViewer;
  Leg fWork;
  THostSessionMode fMode;
  std::thread fPump;
  std::atomic<bool> fPumped{false};
};

TEST_F(FtpBridgePump, RecordsPassBothWaysUnchangedAndInOrder) {
  const QList<std::pair<int, QByteArray>> toWork = {
      {10, "start"}, {60, QByteArray(300000, 'a')}, {20, QByteArray()}, {-5, QByteArray(1, '\0')}};
  // A reply larger than the send queue's bound still goes on whole.
  const QList<std::pair<int, QByteArray>> toViewer = {{60, QByteArray(2 << 20, 'b')},
                                                      {60, QByteArray(TMsgTransportThread::kMaxQueuedBytes + 5, 'c')},
                                                      {130, "done"}};
  for (auto [code, bytes] : toWork) fViewer.farTransport->send(code, bytes);
  for (auto [code, bytes] : toViewer) fWork.farTransport->send(code, bytes);
  for (const auto& [code, bytes] : toWork) {
    int got = 0;
    QByteArray payload;
    ASSERT_TRUE(receive(*fWork.farTransport, got, payload));
    EXPECT_EQ(got, code);
    EXPECT_EQ(payload, bytes);
  }
  for (const auto& [code, bytes] : toViewer) {
    int got = 0;
    QByteArray payload;
    ASSERT_TRUE(receive(*fViewer.farTransport, got, payload));
    EXPECT_EQ(got, code);
    EXPECT_EQ(payload, bytes);
  }
  EXPECT_FALSE(fPumped.load());
}

TEST_F(FtpBridgePump, EndsWhenTheModeIsClosed) {
  fMode.closed = true;
  EXPECT_TRUE(eventually([this] { return fPumped.load(); }));
}

TEST_F(FtpBridgePump, EndsWhenTheWorkProcessGoes) {
  fWork.farTransport->requestInterruption();
  fWork.farTransport->wait();
  fWork.far->closeFd();
  EXPECT_TRUE(eventually([this] { return fPumped.load(); }));
}

// A viewer that never reads while the work process sends large replies. The bridge's copies of them (the viewer's
// send queue, the frame being written included, and the records the work leg has received and not passed on) stay
// within the send queue's bound, the read-ahead and one record; the rest waits in the work process's own queue.
// The bridge ends at the viewer's write time-out.
class FtpBridgeStalledViewer : public FtpBridgePump {
 protected:
  FtpBridgeStalledViewer() {
    fViewerReads = false;
    fViewerWriteTimeoutMs = kStallTimeoutMs;
  }
  // Long enough for the work process's replies to fill every queue they can reach before it strikes.
  static constexpr int kStallTimeoutMs = 10000;
};

TEST_F(FtpBridgeStalledViewer, HoldsAtMostTheQueueBoundTheReadAheadAndOneRecordUntilTheWriteTimeOut) {
  constexpr qint64 kRecordBytes = qint64(16) << 20;
  constexpr int kRecords = 12;  // 192 MiB, far past what every bound together may hold
  // Bytes that do not compress, so the frames toward the viewer are as large as the records and fill its socket.
  QByteArray noise(kRecordBytes, Qt::Uninitialized);
  QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
  for (int i = 0; i < kRecords; ++i) fWork.farTransport->send(60, noise);
  qint64 most = 0;
  QElapsedTimer timer;
  timer.start();
  while (!fPumped.load() && timer.elapsed() < kPatienceMs) {
    most = std::max(most, fViewer.nearTransport->queuedSendBytes() + fWork.nearTransport->queuedReceivedBytes());
    QThread::msleep(5);
  }
  EXPECT_TRUE(fPumped.load()) << "the bridge outlived the viewer's write time-out";
  const qint64 headers = 4 * TMsgTransportThread::kRecordHeaderBytes;
  EXPECT_LE(most, TMsgTransportThread::kMaxQueuedBytes + TFtpChannel::kBridgeReadAheadBytes + kRecordBytes + headers);
  // It was under pressure: the viewer's queue took what fit.
  EXPECT_GE(most, 2 * kRecordBytes);
  // Most of what the work process sent is still in its own queue.
  EXPECT_GT(fWork.farTransport->queuedSendBytes(), kRecords * kRecordBytes / 2);
  // The work process's writes wait on the bridge's leg; closing it lets them fail at once.
  fWork.nearTransport->requestInterruption();
  fWork.nearTransport->wait();
  fWork.near->closeFd();
}

}  // namespace
