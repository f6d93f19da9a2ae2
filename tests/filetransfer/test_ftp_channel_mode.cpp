// The file-transfer channel behind the host's real dispatch: the connection lists one session mode for its whole
// life (the one the status reply shows and the notification panel closes), and closing that mode (request 120)
// ends the channel.
#include <gtest/gtest.h>

#include <QDir>
#include <QMutexLocker>
#include <QtEndian>

#include <memory>

#include "filetransfer/ftp_channel.h"
#include "filetransfer/ftp_records.h"
#include "foundation/encryption.h"
#include "foundation/global_const.h"
#include "foundation/message.h"
#include "foundation/opt_base.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_module.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/transport_ftp.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "transport/ipc_channel.h"
#include "transport/tcp_server.h"
#include "transport/tcp_socket.h"

namespace {

using hosttest::be32;
using hosttest::fromBe32;

// Read time-out for the viewer's socket and the bound on the final wait for the mode to go.
constexpr int kPatienceMs = 60000;
// Sent as the connection kind in the preamble, and expected back as the mode number of the mode
// the session lists.
constexpr int kFileTransferKind = 23;

// Eight-byte big-endian length that frames the configuration block; for example, 300 becomes 00 00
// 00 00 00 00 01 2C.
QByteArray be64(qint64 v) {
  QByteArray out(8, Qt::Uninitialized);
  qToBigEndian<qint64>(v, out.data());
  return out;
}

class FtpChannelMode : public ::testing::Test {
 protected:
  // Default options are saved into the sysroot's config folder so the module reads a known file.
  // The channel is registered before the server starts, so a connection of kind 23 reaches it.
  void SetUp() override {
    const QString folder = testsupport::sysroot() + "/config/";
    QDir().mkpath(folder);
    TOptBase::fDefaultFileName = folder + THostOpt::OptionsFileName;
    TSimpleLogTech::setLogPath((folder + "log/").toStdString());
    THostOpt options;
    ASSERT_TRUE(options.save(true));
    filetransfer::registerFtpChannel();
    // Port 0 lets the system pick a free port, which localPort() reports to the viewer.
    fServer = std::make_unique<network::TTcpServer>(0, false);
    // A direct connection runs the module's handler on the server's thread as soon as the signal
    // is emitted.
    QObject::connect(fServer.get(), &network::TTcpServer::processConnection, &fModule,
                     &THostModule::processTcpServerHandler, Qt::DirectConnection);
    fServer->startServer();

    // The session is added to the manager before any connection, so the id in the preamble finds
    // it.
    fSession = new THostSession();
    fSession->fId = QStringLiteral("{ftp-mode}");
    fSession->ip = QStringLiteral("1.2.3.4");
    fSession->r_version.version = GlobalConst::VersionNumber;
    fSession->setKeyHandle(TMyEncryption::generateOpenSSLKey());
    fSession->updateLastActivity();
    ASSERT_TRUE(TGlobalHost::fSessionManager.addSession(*fSession));
  }

  // The viewer is closed first so the channel's thread sees the connection end, and then the
  // server goes.
  void TearDown() override {
    if (fViewer) fViewer->close();
    fViewer.reset();
    fServer.reset();
    TTransportFtp::setChannel({});
  }

  // Gives -999 when the read fails, a value no reply here uses, so the assertions on the word
  // fail.
  qint32 readWord() {
    QByteArray bytes;
    return fViewer->readData(4, bytes) ? fromBe32(bytes) : -999;
  }

  // Preamble, proof both ways, the encrypted configuration (task in the service) and the host's confirmation.
  void openChannel() {
    fViewer = std::make_unique<network::TTCPSocket>();
    ASSERT_TRUE(fViewer->connectToHost(QStringLiteral("127.0.0.1"), fServer->localPort(), 5000));
    fViewer->fReadTimeoutMs = kPatienceMs;
    // The preamble is 8, 0, the kind, then the session id and CRLF; the host answers with 1.
    ASSERT_TRUE(fViewer->writeData(be32(8) + be32(0) + be32(kFileTransferKind) + fSession->fId.toUtf8() + "\r\n"));
    ASSERT_EQ(readWord(), 1);
    QByteArray proof;
    // The test phrase, encrypted as UTF-16 under the session key, is sent as a record tagged 77
    // with its length.
    ASSERT_TRUE(TMyEncryptionQt::encryptStrUtf16(fSession->keyHandle(), GlobalConst::R_AUTH_TEST_PHRASE, proof));
    ASSERT_TRUE(fViewer->writeData(be32(77) + be32(proof.size()) + proof));
    const qint32 length = readWord();
    QByteArray hostProof;
    ASSERT_GT(length, 0);
    // The host's own proof is read whole but not checked; the 1 that follows accepts it.
    ASSERT_TRUE(fViewer->readData(length, hostProof));
    ASSERT_TRUE(fViewer->writeData(be32(1)));

    TMyFileTransferConfig config;
    config.user_access = filetransfer::TFtpChannel::kInService;
    TMyFtpMessageBase message;
    config.serialize(message.data);
    QByteArray block;
    message.serialize(block);
    ASSERT_TRUE(TMyEncryptionQt::encryptData(fSession->keyHandle(), block));
    ASSERT_TRUE(fViewer->writeData(be64(block.size()) + block));
    // The confirmation is read only so the channel moves past it; its code is not checked here.
    QByteArray lengthBytes;
    ASSERT_TRUE(fViewer->readData(8, lengthBytes));
    const qint64 confirmationLength = qFromBigEndian<qint64>(lengthBytes.constData());
    ASSERT_GT(confirmationLength, 0);
    QByteArray confirmation;
    ASSERT_TRUE(fViewer->readData(confirmationLength, confirmation));
  }

  // What the status reply (20) lists of this session's modes.
  int listedModes() {
    QByteArray status;
    TGlobalHost::fSessionManager.serialize(status);
    // Counts the mode tags in the whole serialized session list; only this session is registered.
    return int(status.count("<host_session_mode"));
  }

  THostModule fModule;
  std::unique_ptr<network::TTcpServer> fServer;
  std::unique_ptr<network::TTCPSocket> fViewer;
  THostSession* fSession = nullptr;
};

TEST_F(FtpChannelMode, OneListedModeWhichRequest120Ends) {
  ASSERT_NO_FATAL_FAILURE(openChannel());
  ASSERT_EQ(listedModes(), 1);
  QString modeId;
  {
    // The channel's thread can change the modes, so they are read under the session's lock.
    QMutexLocker locker(&fSession->fMutex);
    ASSERT_EQ(fSession->modes.size(), 1);
    EXPECT_EQ(fSession->modes.first()->mode, kFileTransferKind);
    modeId = fSession->modes.first()->fId;
  }

  // The panel's close button: request 120 naming the listed mode.
  TMyMessage close;
  close.code = THostModule::kTrayMsgModeClosed;
  close.string_param = modeId;
  QByteArray bytes;
  close.serialize(bytes);
  TIpcChannel unused{0, QStringLiteral("unused")};
  // Calls the tray handler directly, as the tray's message would arrive; the channel argument goes
  // unused.
  fModule.processXmlMsgTray(unused, THostModule::kTrayMsgModeClosed, bytes);

  // The channel ends: the host closes the connection and unlists the mode.
  QByteArray rest;
  // Reads until a read fails, meaning the host closed the connection or the read time-out passed.
  while (fViewer->readData(1, rest)) {
  }
  // Unlisting may follow the close, so this waits for it.
  EXPECT_TRUE(testsupport::eventually([&] { return fSession->modeCount() == 0; }, kPatienceMs));
  EXPECT_EQ(listedModes(), 0);
}

}  // namespace
