#pragma once
// A host that serves only logons, in this process, on a loopback port: the test's TCP server reads the
// connection preamble and hands kind 3 to the logon, so the scripted viewer can drive every case.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <QUuid>

#include <functional>
#include <memory>
#include <string>

#include "foundation/certificate.h"
#include "foundation/opt_base.h"
#include "foundation/simple_log.h"
#include "host/agent_password_guard.h"
#include "host/auth_protocol.h"
#include "host/custom_server_services.h"
#include "host/global_host.h"
#include "host/host_opt.h"
#include "host/interact_dialog.h"
#include "host/logon_throttle.h"
#include "host/peer_limits.h"
#include "tests/common/test_support.h"
#include "tests/viewer/scripted_viewer.h"
#include "transport/tcp_server.h"

namespace logontest {

inline const QString kPassword = QStringLiteral("correct horse");

// The host's TLS identity, made once per test process (key generation is the slow part).
inline const std::pair<std::string, std::string>& hostIdentity() {
  static const std::pair<std::string, std::string> identity = [] {
    std::pair<std::string, std::string> pems;
    TMyOpenSSLRSA::generateCertificate(pems.first, pems.second, "kelvane-test-host", "Kelvane");
    return pems;
  }();
  return identity;
}

class LogonHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString root = testsupport::sysroot();
    TOptBase::fDefaultFileName = root + "/options/host_settings.xml";
    {
      std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
      TSimpleLogUser::fLogPath = (root + "/log/").toStdString();
      TSimpleLogTech::fLogPath = (root + "/log/").toStdString();
    }
    TSimpleLogBase::fEnable = true;
    TLogonThrottle::global().clear();
    TLogonThrottle::global().setClock([this] { return fNow.load(); });
    writeOptions([](THostOptSecurity& s) {
      s.auth_kind = THostOptSecurity::akSinglePassword;
      s.pwd_hash = THostOptSecurity::makePasswordHash(kPassword);
    });

    fServer = std::make_unique<network::TTcpServer>(0, false);
    QObject::connect(fServer.get(), &network::TTcpServer::processConnection,
                     [this](network::TTCPSocket& socket) { serve(socket); });
    fServer->startServer();
    fPort = fServer->localPort();
  }

  void TearDown() override {
    fServer.reset();
    TGlobalHost::fIsAgent = false;
    TAgentPasswordGuard::global().clear();
    TLogonThrottle::global().setClock(nullptr);
    TInteractDialogThread::setFactory(nullptr);
    TCustomServerServices::setContextFactory(nullptr);
  }

  // Loads the options file, lets the test change the security section and saves it with the host identity.
  void writeOptions(const std::function<void(THostOptSecurity&)>& edit) {
    THostOpt options;
    options.load();
    edit(options.security);
    options.certificate.certificate = QByteArray::fromStdString(hostIdentity().first);
    options.certificate.private_key = QByteArray::fromStdString(hostIdentity().second);
    ASSERT_TRUE(options.save(true));
  }

  // What the host module does for kind 3; other kinds are closed.
  void serve(network::TTCPSocket& socket) {
    unsigned int version = 0;
    int unused = 0;
    int kind = 0;
    QString line;
    if (!socket.readInt32(version, true) || !socket.readInt32(unused, true) || !socket.readInt32(kind, true)) return;
    if (kind != viewer::kChannelLogon || !socket.readLn(line, QStringLiteral("\r\n"))) return;
    const QString id = line.trimmed();
    THostSession* session = TGlobalHost::fSessionManager.getSessionById(id, false);
    TAuthProtocol auth;
    auth.fIsDirect = socket.fAccepted.load();
    auth.fLogonDeadlineMs = fLogonDeadlineMs;
    auth.processLogon(socket, session, id);
    ++fLogonsServed;
  }

  // Connects, sends the kind-3 preamble, runs the plain exchange with hello 777 and, when no session was named,
  // starts TLS and waits for the offer.
  bool openLogon(viewer::TScriptedViewer& v, const QString& id, viewer::TWireMessage* offer = nullptr) {
    if (!v.connectTo(QStringLiteral("127.0.0.1"), fPort)) return false;
    viewer::TPlainReply reply;
    if (!v.sendPreamble(viewer::kChannelLogon, id) || !v.logonPlainExchange(777, reply)) return false;
    if (reply.sessionFound != 0 || reply.resumed != 0 || !v.startTls()) return false;
    viewer::TWireMessage first;
    if (!v.waitFor(TAuthProtocol::kMsgOffer, first)) return false;
    if (offer) *offer = first;
    return true;
  }

  static QString newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

  // Everything the user log holds so far.
  static QString userLog() { return logFiles(QStringLiteral("*_user*")); }
  static QString techLog() { return logFiles(QStringLiteral("*_tech*")); }
  static QString logFiles(const QString& pattern) {
    QString all;
    QDir dir(testsupport::sysroot() + "/log");
    for (const QString& name : dir.entryList({pattern}, QDir::Files)) {
      QFile f(dir.filePath(name));
      if (f.open(QIODevice::ReadOnly)) all += QString::fromUtf8(f.readAll());
    }
    return all;
  }

  std::unique_ptr<network::TTcpServer> fServer;
  quint16 fPort = 0;
  std::atomic<qint64> fNow{1000000};
  std::atomic<int> fLogonsServed{0};
  // Each logon's overall deadline.
  std::atomic<int> fLogonDeadlineMs{TAuthProtocol::kLogonDeadlineMs};
};

// Polls `condition` until it holds or `ms` pass (for lines a connection thread writes after its socket closed).
inline bool eventually(const std::function<bool()>& condition, int ms = 10000) {
  for (int waited = 0; !condition(); waited += 20) {
    if (waited >= ms) return false;
    QThread::msleep(20);
  }
  return true;
}

// A dialog that answers as the test says, counting how often it was asked.
class TScriptedDialog : public TInteractDialogThread {
 public:
  TScriptedDialog(int answer, qint64 timeOut, std::atomic<int>& asked, TInteractDialogMessage* seen, int delayMs = 0)
      : TInteractDialogThread(false, nullptr),
        fAnswerCode(answer),
        fTimeOut(timeOut),
        fAsked(asked),
        fSeen(seen),
        fDelayMs(delayMs) {}

 protected:
  void run() override {
    // A user who takes a while to answer.
    if (fDelayMs > 0) QThread::msleep(fDelayMs);
    ++fAsked;
    if (fSeen) fSeen->assign(fRequest);
    fAnswer.int_param_1 = fAnswerCode;
    fAnswer.time_out = fTimeOut;
    fNotAsked.clear();  // the scripted person did answer
  }

 private:
  int fAnswerCode;
  qint64 fTimeOut;
  std::atomic<int>& fAsked;
  TInteractDialogMessage* fSeen;
  int fDelayMs;
};

}  // namespace logontest
