// The control and relay links against the fake Internet-ID server on loopback, in this process: the logon with
// the Internet-ID and PIN hash, a relay request carried through to the hand-over with the IP-check answer and the
// relay's key, a redirect from a custom server, silence, a server restart, and bad input from the server ending
// only the link it came on, and a stop that ends a link waiting in its connect.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>

#include <atomic>
#include <thread>

#include "foundation/opt_base.h"
#include "foundation/simple_log.h"
#include "foundation/thread_start.h"
#include "host/host_opt.h"
#include "host/internet_id_manager.h"
#include "internetid/internet_id_ctrl_thread.h"
#include "internetid/internet_id_work_thread.h"
#include "internetid/internetid_module.h"
#include "tests/common/listen_probe.h"
#include "tests/common/test_support.h"
#include "tests/internetid/fake_id_server.h"
#include "tests/viewer/scripted_viewer.h"
#include "transport/tcp_socket.h"

using fakeid::TFakeIdServer;

namespace {

constexpr int kWaitMs = 30000;
const QString kInternetId = QStringLiteral("987654321");
const QString kPin = QStringLiteral("4321");

bool pumpUntil(const std::function<bool()>& condition, int ms = kWaitMs) {
  return testsupport::eventuallyPumping(condition, ms);
}

// SHA-512 over the PIN's UTF-16LE bytes, lower-case hex, computed here without the host's helpers.
QString pinHash(const QString& pin) {
  QByteArray bytes;
  for (QChar c : pin) {
    bytes.append(char(c.unicode() & 0xFF));
    bytes.append(char(c.unicode() >> 8));
  }
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha512).toHex());
}

QByteArray utf16Le(const QString& text) {
  QByteArray out;
  for (QChar c : text) {
    out.append(char(c.unicode() & 0xFF));
    out.append(char(c.unicode() >> 8));
  }
  return out;
}

// What the host service's connection handler saw of one relayed connection.
struct THandOver {
  QString sourceKey;
  QByteArray greeting;
};

class InternetIdLink : public ::testing::Test {
 protected:
  void SetUp() override {
    TOptBase::fDefaultFileName = testsupport::sysroot() + "/options.xml";
    TSimpleLogTech::fLogPath = (testsupport::sysroot() + "/log/").toStdString();
    internetid::registerServices();
    TInternetIdCtrlThread::TTimings timings;
    timings.attemptPauseMs = 20;
    timings.connectTimeoutMs = 2000;
    timings.silenceLimitMs = 1500;
    timings.receivePauseMs = 50;
    TInternetIdCtrlThread::setTimings(timings);
    fManager.setBackoffLimits(50, 200);
    ASSERT_TRUE(fServer.start());
    // The host service's handler, played here: it reads what the viewer sends first and answers it.
    QObject::connect(
        &fManager, &TInternetIdManager::processConnection, &fManager,
        [this](network::TTCPSocket& socket) {
          THandOver seen;
          seen.sourceKey = socket.fRelayKey;
          socket.readData(5, seen.greeting);
          socket.writeData(QByteArrayLiteral("world"));
          QMutexLocker locker(&fHandOverMutex);
          fHandOvers.append(seen);
        },
        Qt::DirectConnection);
  }

  void TearDown() override {
    stopLink();
    fServer.stop();
    // Relay threads delete themselves on this thread once they end.
    pumpUntil([] { return TInternetIdWorkThread::runningCount() == 0; });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TInternetIdManager::setCtrlThreadFactory(nullptr);
    TInternetIdCtrlThread::setTimings({});
  }

  void writeOptions(bool usePin, quint16 port) {
    THostOpt options;
    options.internet_id.use_internet_id = true;
    options.internet_id.internet_id = kInternetId;
    auto* entry = new THostOptInternetIdServerEntity();
    entry->host_address = QStringLiteral("127.0.0.1");
    entry->port = port;
    entry->use_pin = usePin;
    entry->pin = kPin;
    options.internet_id.server_list.append(entry);
    options.internet_id.selected_server_id = entry->fId.toUpper();
    ASSERT_TRUE(options.save(true));
  }

  void startLink(bool usePin = true) {
    writeOptions(usePin, fServer.port());
    fManager.startIdConnection();
  }

  // From another thread, as the settings service stops it; true when the stop returned within the bound.
  bool stopLink() {
    std::atomic<bool> done{false};
    std::thread stopper([&] {
      fManager.stopIdConnection();
      done = true;
    });
    const bool ended = pumpUntil([&] { return done.load(); });
    stopper.join();
    return ended;
  }

  bool waitForLogons(int n) {
    return pumpUntil([&] { return fServer.controlLogonCount() >= n; });
  }

  int handOverCount() {
    QMutexLocker locker(&fHandOverMutex);
    return int(fHandOvers.size());
  }

  viewer::TWireMessage message(int code, const QString& text = QString()) {
    viewer::TWireMessage m;
    m.code = code;
    m.string_param = text;
    return m;
  }

  TFakeIdServer fServer;
  TInternetIdManager fManager;
  QMutex fHandOverMutex;
  QList<THandOver> fHandOvers;
};

TEST_F(InternetIdLink, LogsOnWithItsIdAndThePinHash) {
  struct Case {
    const char* name;
    bool usePin;
    QString expectedHash;
  };
  const Case kCases[] = {{"pin in use", true, pinHash(kPin)}, {"no pin", false, QString()}};
  int logons = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    startLink(c.usePin);
    QList<fakeid::TLogon> seen;
    ASSERT_TRUE(waitForLogons(++logons));
    fServer.waitForControlLogons(logons, 0, &seen);
    const fakeid::TLogon& logon = seen.last();
    EXPECT_EQ(logon.message.code, 1);
    EXPECT_EQ(logon.message.int_param, 1);
    EXPECT_EQ(logon.internetId, kInternetId);
    EXPECT_EQ(logon.message.string_param_2, c.expectedHash);
    EXPECT_TRUE(pumpUntil([&] { return fManager.getConnected(); }));
    EXPECT_FALSE(fManager.getConnecting());
    stopLink();
    EXPECT_FALSE(fManager.getConnected());
  }
}

TEST_F(InternetIdLink, RelayRequestHandsTheViewerOver) {
  struct Case {
    const char* name;
    QString storedValue;  // empty: nothing stored for the key
  };
  const Case kCases[] = {{"value stored for the key", QStringLiteral("10.1.2.3")}, {"key not stored", QString()}};
  startLink();
  ASSERT_TRUE(waitForLogons(1));
  int relays = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    {
      QMutexLocker locker(&fManager.fMutex);
      fManager.fIpCheckMap.clear();
      if (!c.storedValue.isEmpty()) fManager.fIpCheckMap.insert(fServer.fRelayKey, c.storedValue);
    }
    // An empty relay address means this link's own server.
    ASSERT_TRUE(fServer.sendToControl(message(5)));
    QList<fakeid::TRelayExchange> exchanges;
    ASSERT_TRUE(pumpUntil([&] { return fServer.waitForRelays(relays + 1, 0, &exchanges); }));
    const fakeid::TRelayExchange& relay = exchanges.at(relays++);
    EXPECT_EQ(relay.hello.message.code, 1);
    EXPECT_EQ(relay.hello.message.int_param, 0);
    EXPECT_EQ(relay.hello.internetId, kInternetId);
    EXPECT_EQ(relay.hello.message.string_param_2, pinHash(kPin));
    ASSERT_TRUE(relay.answered);
    EXPECT_EQ(relay.answer, utf16Le(c.storedValue));
    // The server hands these to viewers as the host's direct addresses: each must take a connection on a listener
    // made as the host's (an IPv6 one would send the viewer nowhere), and none be this machine's own loopback.
    EXPECT_EQ(testsupport::addressesNobodyListensOn(relay.addresses), QStringList())
        << relay.addresses.join(", ").toStdString();
    for (const QString& address : relay.addresses) {
      EXPECT_FALSE(address.startsWith(QStringLiteral("127.")) || address == QStringLiteral("::1")) << address.toStdString();
    }

    // The viewer reaches the handler through the relay, which runs on the relay's thread.
    viewer::TScriptedViewer v;
    ASSERT_TRUE(v.connectTo(QStringLiteral("127.0.0.1"), fServer.viewerPort()));
    ASSERT_TRUE(v.writeBytes(QByteArrayLiteral("hello")));
    QByteArray answer;
    ASSERT_TRUE(v.readBytes(5, answer));
    EXPECT_EQ(answer, QByteArrayLiteral("world"));
    ASSERT_TRUE(pumpUntil([&] { return handOverCount() == relays; }));
    QMutexLocker locker(&fHandOverMutex);
    EXPECT_EQ(fHandOvers.last().greeting, QByteArrayLiteral("hello"));
    // Failures of this viewer are counted under the relay's key for it, not the server's address alone.
    EXPECT_TRUE(fHandOvers.last().sourceKey.contains(fServer.fRelayKey));
  }
  EXPECT_EQ(fServer.controlEndCount(), 0);
}

TEST_F(InternetIdLink, BadRelayEndsOnlyThatRelay) {
  struct Case {
    const char* name;
    TFakeIdServer::TRelayMode mode;
    int viewerVersion;
  };
  const Case kCases[] = {
      {"oversized first frame", TFakeIdServer::TRelayMode::OversizedHello, 70884},
      {"first message not a logon", TFakeIdServer::TRelayMode::WrongCode, 70884},
      {"viewer build too old", TFakeIdServer::TRelayMode::Normal, 69999},
      {"viewer never comes", TFakeIdServer::TRelayMode::NeverComes, 70884},
  };
  // The relay whose viewer never comes waits out the socket's read limit; the control link must outlast it.
  TInternetIdCtrlThread::TTimings timings = TInternetIdCtrlThread::timings();
  timings.silenceLimitMs = TInternetIdCtrlThread::kSilenceLimitMs;
  TInternetIdCtrlThread::setTimings(timings);
  startLink();
  ASSERT_TRUE(waitForLogons(1));
  int relays = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fServer.fRelayMode = c.mode;
    fServer.fViewerVersion = c.viewerVersion;
    ASSERT_TRUE(fServer.sendToControl(message(5)));
    QList<fakeid::TRelayExchange> exchanges;
    // The host ends the relay (the socket's read limit ends the one whose viewer never comes).
    ASSERT_TRUE(pumpUntil([&] { return fServer.waitForRelays(relays + 1, 0, &exchanges); }));
    EXPECT_FALSE(exchanges.at(relays++).answered);
  }
  EXPECT_EQ(handOverCount(), 0);
  // The control link stayed up throughout.
  EXPECT_EQ(fServer.controlEndCount(), 0);
  EXPECT_EQ(fServer.controlLogonCount(), 1);
  EXPECT_TRUE(fManager.getConnected());
}

TEST_F(InternetIdLink, ServerMessagesThatEndTheLink) {
  struct Case {
    const char* name;
    QByteArray frame;
  };
  const QByteArray oversized = [] {
    QByteArray word(8, '\0');
    qToLittleEndian<qint64>(10 * 1024 * 1024 + 1, reinterpret_cast<uchar*>(word.data()));
    return word;
  }();
  const QByteArray negative(8, '\xFF');
  const Case kCases[] = {
      {"disconnect", TFakeIdServer::frame(viewer::encodeMessage(message(4)))},
      // A custom server's redirect ends the link; the next one goes to the same custom server.
      {"redirect", TFakeIdServer::frame(viewer::encodeMessage(message(11, QStringLiteral("127.0.0.2"))))},
      {"oversized frame", oversized},
      {"negative length", negative},
  };
  startLink();
  int links = 1;
  ASSERT_TRUE(waitForLogons(links));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(fServer.sendRawToControl(c.frame));
    ASSERT_TRUE(pumpUntil([&] { return fServer.controlEndCount() >= links; }));
    ASSERT_TRUE(waitForLogons(++links));
  }
}

TEST_F(InternetIdLink, MalformedMessageIsIgnored) {
  startLink();
  ASSERT_TRUE(waitForLogons(1));
  ASSERT_TRUE(fServer.sendRawToControl(TFakeIdServer::frame(QByteArrayLiteral("\x01 not a document <<"))));
  // The link is still there to carry a relay request.
  fServer.fRelayMode = TFakeIdServer::TRelayMode::Normal;
  ASSERT_TRUE(fServer.sendToControl(message(5)));
  QList<fakeid::TRelayExchange> exchanges;
  ASSERT_TRUE(pumpUntil([&] { return fServer.waitForRelays(1, 0, &exchanges); }));
  EXPECT_TRUE(exchanges.first().answered);
  EXPECT_EQ(fServer.controlEndCount(), 0);
}

TEST_F(InternetIdLink, SilenceDropsTheLinkAndItIsDialledAgain) {
  startLink();
  ASSERT_TRUE(waitForLogons(1));
  // The server says nothing: the host drops the link after its silence limit and dials again.
  ASSERT_TRUE(pumpUntil([&] { return fServer.controlEndCount() >= 1; }));
  ASSERT_TRUE(waitForLogons(2));
}

TEST_F(InternetIdLink, TrafficKeepsTheLink) {
  startLink();
  ASSERT_TRUE(waitForLogons(1));
  // Messages of no meaning, well inside the silence limit, for three times that limit.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 4500) {
    ASSERT_TRUE(fServer.sendToControl(message(77)));
    pumpUntil([] { return false; }, 300);
  }
  EXPECT_EQ(fServer.controlEndCount(), 0);
}

TEST_F(InternetIdLink, ServerRestartIsReconnected) {
  startLink();
  ASSERT_TRUE(waitForLogons(1));
  const quint16 port = fServer.port();
  fServer.stop();
  ASSERT_TRUE(pumpUntil([&] { return !fManager.getConnected(); }));
  ASSERT_TRUE(fServer.start(port));
  // A fresh server counts from zero.
  ASSERT_TRUE(waitForLogons(1));
  EXPECT_TRUE(pumpUntil([&] { return fManager.getConnected(); }));
}

// Everything the technical log holds so far.
QString techLog() {
  QString all;
  QDir folder(testsupport::sysroot() + "/log");
  for (const QString& name : folder.entryList({QStringLiteral("*_tech*")}, QDir::Files)) {
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll());
  }
  return all;
}

// A thread the link needs cannot be started (the process is short of memory or threads): that link ends with one
// log line and is dialled again after its pause; the process goes on.
TEST_F(InternetIdLink, AThreadThatCannotBeStartedEndsTheLinkWhichIsDialledAgain) {
  struct Case {
    const char* name;
    threadstart::TKind kind;
    int failures;
    const char* line;
  };
  const Case kCases[] = {
      {"the link's socket", threadstart::TKind::Socket, 1, "no thread could be started for its socket"},
      {"the link itself, twice", threadstart::TKind::Link, 2, "no thread could be started for the control link"},
  };
  int logons = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    threadstart::failNextStarts(c.kind, c.failures);
    startLink();
    ASSERT_TRUE(waitForLogons(++logons)) << qPrintable(techLog());
    EXPECT_TRUE(pumpUntil([&] { return fManager.getConnected(); }));
    EXPECT_EQ(techLog().count(QString::fromLatin1(c.line)), c.failures) << qPrintable(techLog());
    stopLink();
  }
}

// The same for a relayed connection: only that one is lost, the control link stays, and the next relay request
// is served.
TEST_F(InternetIdLink, ARelayWhoseThreadCannotBeStartedIsDroppedAndTheNextServed) {
  struct Case {
    const char* name;
    threadstart::TKind kind;
    const char* line;
  };
  const Case kCases[] = {
      {"the relay's link", threadstart::TKind::Relay, "relay request dropped: no thread could be started for it"},
      {"the relay's socket", threadstart::TKind::Socket, "dropped: no thread could be started for its socket"},
  };
  startLink();
  ASSERT_TRUE(waitForLogons(1));
  int relays = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    threadstart::failNextStarts(c.kind, 1);
    ASSERT_TRUE(fServer.sendToControl(message(5)));
    EXPECT_TRUE(pumpUntil([&] { return techLog().contains(QString::fromLatin1(c.line)); })) << qPrintable(techLog());
    ASSERT_TRUE(fServer.sendToControl(message(5)));
    QList<fakeid::TRelayExchange> exchanges;
    ASSERT_TRUE(pumpUntil([&] { return fServer.waitForRelays(relays + 1, 0, &exchanges); }));
    EXPECT_TRUE(exchanges.at(relays++).answered);
  }
  EXPECT_EQ(fServer.controlEndCount(), 0);
  EXPECT_TRUE(fManager.getConnected());
}

}  // namespace

TEST_F(InternetIdLink, StopEndsALinkWaitingInItsConnect) {
  // A connect time-out far beyond the test's bound: only the stop can end the wait.
  TInternetIdCtrlThread::TTimings timings = TInternetIdCtrlThread::timings();
  timings.connectTimeoutMs = 10 * 60 * 1000;
  TInternetIdCtrlThread::setTimings(timings);
  fakeid::TFullListener busy;
  ASSERT_TRUE(busy.start());
  writeOptions(false, busy.port());
  fManager.startIdConnection();
  ASSERT_TRUE(pumpUntil([&] { return busy.waitingConnects() >= 1; }));
  EXPECT_TRUE(stopLink());
  EXPECT_FALSE(fManager.getActive());
}
