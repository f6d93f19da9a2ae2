// The command channel in this process: a loopback TCP server hands each connection to the channel with a
// registered session, and the scripted viewer writes requests and reads replies on its own terms.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QUuid>
#include <QtEndian>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/encryption.h"
#include "foundation/opt_base.h"
#include "foundation/simple_log.h"
#include "host/global_host.h"
#include "host/host_cmd_processor_thread.h"
#include "host/host_opt.h"
#include "host/host_session.h"
#include "host/peer_limits.h"
#include "host/power_control.h"
#include "host/text_message.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/viewer/command_wire.h"
#include "tests/viewer/scripted_viewer.h"
#include "transport/tcp_server.h"

using viewer::TCommandReply;
using viewer::TScriptedViewer;

namespace {

std::atomic<qint64> gClock{5000000};
qint64 testClock() { return gClock.load(); }

struct TPowerCall {
  int action;
  int param;
};
struct TTextCall {
  QString text;
  QString from;
};

class CommandChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString root = testsupport::sysroot();
    // Points the options file into the test sysroot so setDisabledModes writes the same file the
    // host reads its disabled modes from.
    TOptBase::fDefaultFileName = root + "/options/host_settings.xml";
    {
      // The log paths are shared with every thread that writes the log, so they are set under the
      // log's own mutex and before the server starts.
      std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
      TSimpleLogUser::fLogPath = (root + "/log/").toStdString();
      TSimpleLogTech::fLogPath = (root + "/log/").toStdString();
    }
    TSimpleLogBase::fEnable = true;
    // Each test starts with no mode disabled; the mode and rights tables change this per case.
    setDisabledModes(0);
    // Session activity and expiry read gClock instead of wall time; TearDown clears the source
    // again.
    THostSessionClock::setSource(&testClock);

    fKey = QByteArray(32, '\0');
    // Fills each byte from its index, so the key is the same on every run; the viewer helpers
    // encrypt with fKey and the session decrypts with a handle made from these same bytes.
    for (int i = 0; i < fKey.size(); ++i) fKey[i] = char(i * 7 + 3);
    fSession = new THostSession();
    fSession->fId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    fSession->ip = QStringLiteral("127.0.0.1");
    // The test for an old viewer lowers this value so the host stops asking for the
    // acknowledgement.
    fSession->r_version.version = 70884;
    fSession->setKeyHandle(TMyEncryption::addOpenSSLKey(
        std::vector<unsigned char>(fKey.constBegin(), fKey.constEnd())));
    // An ASSERT in SetUp ends the test before the server is created, so no connection can reach a
    // session the manager does not hold.
    ASSERT_TRUE(TGlobalHost::fSessionManager.addSession(*fSession));

    // Records each call, then blocks on fPowerHeld while fHoldPower is set, which keeps a power
    // command running so its keep-alives can be observed.
    TPowerControl::setPerformer([this](int action, int param) {
      {
        // The lock is released before the performer may block, so powerCalls() can still be read
        // while a call is held.
        std::lock_guard<std::mutex> lock(fCallsMutex);
        fPowerCalls.push_back({action, param});
      }
      if (fHoldPower.load()) fPowerHeld.acquire();
      return QString();
    });
    // Only the text and the sender are recorded; the other two arguments are ignored.
    TTextMessage::setPerformer([this](const QString& text, const QString& from, const QString&, const QString&) {
      std::lock_guard<std::mutex> lock(fCallsMutex);
      fTextCalls.push_back({text, from});
      return QString();
    });

    // A 20 ms keep-alive interval makes the held power command send several keep-alive words
    // quickly; oldViewerWaitMs bounds the host's pause before it closes on an old viewer.
    fTimings.keepAliveMs = 20;
    fTimings.oldViewerWaitMs = 200;
    // Port 0 takes a free port, which is read back after startServer.
    fServer = std::make_unique<network::TTcpServer>(0, false);
    // Every accepted connection is served with the one session registered above, so every request
    // must be encrypted under fKey.
    QObject::connect(fServer.get(), &network::TTcpServer::processConnection, [this](network::TTCPSocket& socket) {
      THostCmdProcessorThread::serve(socket, fSession, fTimings);
    });
    fServer->startServer();
    fPort = fServer->localPort();
  }

  // The hold is lifted and 100 permits are released first, so a performer blocked in acquire
  // returns and the server can end its connections. The performers, which capture this, are
  // removed only after the server is gone.
  void TearDown() override {
    fHoldPower.store(false);
    fPowerHeld.release(100);
    fServer.reset();
    TPowerControl::setPerformer(nullptr);
    TTextMessage::setPerformer(nullptr);
    THostSessionClock::setSource(nullptr);
    if (fSession) TGlobalHost::fSessionManager.deleteSession(fSession->fId, true);
  }

  // Loads the current options and changes only disabled_modes. A failed save ASSERT returns from
  // this helper alone, and the calling test keeps running.
  void setDisabledModes(uint32_t modes) {
    THostOpt options;
    options.load();
    options.security.disabled_modes = modes;
    ASSERT_TRUE(options.save(true));
  }

  bool open(TScriptedViewer& v) {
    v.setTimeoutMs(10000);
    return v.connectTo(QStringLiteral("127.0.0.1"), fPort);
  }

  // One request; the reply as far as it went. Acknowledges a complete reply.
  TCommandReply command(const QStringList& strings, bool* complete = nullptr) {
    TScriptedViewer v;
    TCommandReply reply;
    EXPECT_TRUE(open(v));
    EXPECT_TRUE(v.writeBytes(viewer::commandRequest(fKey, strings)));
    // Returns true only once the reply reached its final word; otherwise reply holds what arrived
    // before the stream stopped.
    const bool ok = viewer::readCommandReply(v, fKey, reply);
    if (complete) *complete = ok;
    if (ok) {
      // The acknowledgement is a zero word, after which the host closes the connection; it is sent
      // only for a complete reply.
      v.writeInt32(0, true);
      EXPECT_TRUE(v.waitForHostClose(10000));
    }
    return reply;
  }

  // True when the host closed the connection without writing a byte.
  static bool closedSilently(TScriptedViewer& v) {
    qint32 word = 0;
    // A timed-out read means the host was still connected and silent, so only a read that failed
    // without timing out counts as a close.
    return !v.readInt32(word, true) && !v.lastReadTimedOut();
  }

  // Returns a copy taken under the lock, so the caller gets a snapshot while connection threads
  // may still append.
  std::vector<TPowerCall> powerCalls() {
    std::lock_guard<std::mutex> lock(fCallsMutex);
    return fPowerCalls;
  }
  std::vector<TTextCall> textCalls() {
    std::lock_guard<std::mutex> lock(fCallsMutex);
    return fTextCalls;
  }

  // Reads the whole log each time; tests compare counts or the suffix after an earlier read,
  // because the log grows across cases.
  static QString userLog() { return hosttest::readLog(testsupport::sysroot() + "/log", QStringLiteral("user")); }
  static QString techLog() { return hosttest::readLog(testsupport::sysroot() + "/log", QStringLiteral("tech")); }

  QByteArray fKey;
  THostSession* fSession = nullptr;
  THostCmdProcessorThread::TTimings fTimings;
  std::unique_ptr<network::TTcpServer> fServer;
  quint16 fPort = 0;
  std::mutex fCallsMutex;
  std::vector<TPowerCall> fPowerCalls;
  std::vector<TTextCall> fTextCalls;
  // Set by the test that holds a power command; TearDown clears it before releasing fPowerHeld.
  std::atomic<bool> fHoldPower{false};
  QSemaphore fPowerHeld;
};

// Little-endian is used for the payload's list length, while the outer block length is framed with
// hosttest::be32.
QByteArray le32(qint32 v) {
  QByteArray out(4, '\0');
  qToLittleEndian<qint32>(v, reinterpret_cast<uchar*>(out.data()));
  return out;
}

}  // namespace

// Command 1 answers with only the first parameter followed by the code: later parameters are
// dropped, non-ASCII text and quotes round-trip, and an empty string survives.
TEST_F(CommandChannel, EchoAnswersTheFirstParameterThenTheCode) {
  struct Case {
    QStringList request;
    QStringList result;
  };
  const Case cases[] = {
      {{"abc", "1"}, {"abc", "1"}},
      {{"first", "second", "1"}, {"first", "1"}},
      {{QString::fromUtf8("grüße, \"quoted\""), "1"}, {QString::fromUtf8("grüße, \"quoted\""), "1"}},
      {{"", "1"}, {"", "1"}},
  };
  // Each case goes through command(), so each uses a connection of its own.
  for (const Case& c : cases) {
    bool complete = false;
    const TCommandReply reply = command(c.request, &complete);
    EXPECT_TRUE(complete) << c.request.join('|').toStdString();
    EXPECT_TRUE(reply.hasResult);
    EXPECT_EQ(reply.strings, c.result) << c.request.join('|').toStdString();
    EXPECT_TRUE(reply.data.isEmpty());
  }
}

// Command 5 refreshes the session's last activity to the current clock value.
TEST_F(CommandChannel, KeepAliveRefreshesTheSessionAgainstExpiry) {
  fSession->setLastActivity(gClock.load());
  // The request arrives 1000 ms before the session would expire.
  gClock += THostSessionManager::SessionExpireMs - 1000;
  bool complete = false;
  const TCommandReply reply = command({"5"}, &complete);
  ASSERT_TRUE(complete);
  EXPECT_EQ(reply.strings, QStringList{"5"});
  // The clock is frozen between steps, so the refresh stores exactly the current gClock.
  EXPECT_EQ(fSession->lastActivity(), gClock.load());
  // Without the refresh the session would be past its time here.
  gClock += THostSessionManager::SessionExpireMs - 1000;
  // Measured from the first setLastActivity, 2 * SessionExpireMs - 2000 have passed; from the
  // refresh, only SessionExpireMs - 1000, so no session expires.
  EXPECT_EQ(TGlobalHost::fSessionManager.expireSessions(), 0);
  EXPECT_FALSE(fSession->isDeleted());
  gClock += 2000;
  // The extra 2000 ms put the refreshed session 1000 ms past SessionExpireMs, so it is the one
  // session expired.
  EXPECT_EQ(TGlobalHost::fSessionManager.expireSessions(), 1);
}

// Unknown codes (7, -3, the int32 maximum) and 12 and 16 with too few parameters all finish
// without a result, and neither performer sees them.
TEST_F(CommandChannel, CommandsWithoutResultAnswerOneThenMinusOne) {
  for (const QStringList& request : {QStringList{"7"}, QStringList{"x", "-3"}, QStringList{"2147483647"},
                                     QStringList{"12"}, QStringList{"only text", "16"}}) {
    bool complete = false;
    const TCommandReply reply = command(request, &complete);
    EXPECT_TRUE(complete) << request.join('|').toStdString();
    EXPECT_TRUE(reply.finished);
    EXPECT_FALSE(reply.hasResult) << request.join('|').toStdString();
  }
  EXPECT_TRUE(powerCalls().empty());
  EXPECT_TRUE(textCalls().empty());
}

// Per the table, power control is denied when mode bit 0x80 is disabled, or when rights are
// checked and allowed_rights lacks 0x80. An action that is not a number runs nothing, while a
// parameter that is not an int32 becomes 0.
TEST_F(CommandChannel, PowerControlByModeAndRights) {
  struct Case {
    const char* name;
    uint32_t disabledModes;
    bool checkRights;
    uint32_t rights;
    QStringList request;
    bool performed;
    TPowerCall call;
    QString line;
  };
  const Case cases[] = {
      {"action and argument", 0, false, 0, {"3", "7", "12"}, true, {3, 7},
       "Power control. Action: 3, param: 7. IP: 127.0.0.1"},
      {"action only", 0, false, 0, {"1", "12"}, true, {1, 0}, "Power control. Action: 1, param: 0. IP: 127.0.0.1"},
      {"argument not a number", 0, false, 0, {"4", "99999999999", "12"}, true, {4, 0},
       "Power control. Action: 4, param: 0. IP: 127.0.0.1"},
      {"action not a number", 0, false, 0, {"lock", "1", "12"}, false, {},
       "Power control. Action \"lock\" is not a number, nothing done. IP: 127.0.0.1"},
      {"right held", 0, true, 0x80, {"6", "12"}, true, {6, 0}, "Power control. Action: 6, param: 0. IP: 127.0.0.1"},
      {"mode disabled, rights not checked", 0x80, false, 0, {"0", "12"}, false, {},
       "Power control denied (mode disabled: 1, right allowed: 1). IP: 127.0.0.1"},
      {"right missing", 0, true, 0x20, {"0", "12"}, false, {},
       "Power control denied (mode disabled: 0, right allowed: 0). IP: 127.0.0.1"},
      {"both", 0x80, true, 0x3F, {"0", "12"}, false, {},
       "Power control denied (mode disabled: 1, right allowed: 0). IP: 127.0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The options file is rewritten before each case, because the cases differ in disabled modes.
    setDisabledModes(c.disabledModes);
    fSession->check_rights = c.checkRights;
    fSession->allowed_rights = c.rights;
    const size_t before = powerCalls().size();
    // Lines repeat across cases in one log, so the check is that this case added exactly one more.
    const qsizetype linesBefore = userLog().count(c.line);
    bool complete = false;
    const TCommandReply reply = command(c.request, &complete);
    EXPECT_TRUE(complete);
    EXPECT_FALSE(reply.hasResult);
    const std::vector<TPowerCall> calls = powerCalls();
    // ASSERT stops here, so calls.back() is never compared when the wrong number of calls was
    // recorded.
    ASSERT_EQ(calls.size(), before + (c.performed ? 1 : 0));
    if (c.performed) {
      EXPECT_EQ(calls.back().action, c.call.action);
      EXPECT_EQ(calls.back().param, c.call.param);
    }
    EXPECT_EQ(userLog().count(c.line), linesBefore + 1);
  }
}

// A text message needs mode bit 0x2000 enabled and, when rights are checked, right 0x20. Its comma
// text becomes lines, with the quotes around an item removed, and text that is only blanks is
// neither shown nor logged.
TEST_F(CommandChannel, TextMessageByModeAndRights) {
  struct Case {
    const char* name;
    uint32_t disabledModes;
    bool checkRights;
    uint32_t rights;
    QStringList request;
    bool shown;
    QString text;
    QString line;  // empty: no line at all
  };
  const Case cases[] = {
      {"comma text", 0, false, 0, {"\"hello world\",second", "bob", "16"}, true, "hello world\nsecond",
       "Text message. From: bob. IP: 127.0.0.1"},
      {"right held", 0, true, 0x20, {"hi", "eve", "16"}, true, "hi", "Text message. From: eve. IP: 127.0.0.1"},
      {"only blanks", 0, false, 0, {"   ", "mallory", "16"}, false, {}, {}},
      {"mode disabled", 0x2000, false, 0, {"hi", "bob", "16"}, false, {},
       "Text message denied (mode disabled: 1, right allowed: 1). IP: 127.0.0.1"},
      {"right missing", 0, true, 0x80, {"hi", "bob", "16"}, false, {},
       "Text message denied (mode disabled: 0, right allowed: 0). IP: 127.0.0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setDisabledModes(c.disabledModes);
    fSession->check_rights = c.checkRights;
    fSession->allowed_rights = c.rights;
    const size_t before = textCalls().size();
    const QString logBefore = userLog();
    bool complete = false;
    const TCommandReply reply = command(c.request, &complete);
    EXPECT_TRUE(complete);
    EXPECT_FALSE(reply.hasResult);
    const std::vector<TTextCall> calls = textCalls();
    ASSERT_EQ(calls.size(), before + (c.shown ? 1 : 0));
    if (c.shown) {
      EXPECT_EQ(calls.back().text, c.text);
      // The sender handed to the performer is the request's second string, unchanged.
      EXPECT_EQ(calls.back().from, c.request.at(1));
    }
    // Only what this case appended is examined: the log is assumed to grow only, so the old length
    // marks where the case began.
    const QString added = userLog().mid(logBefore.size());
    if (c.line.isEmpty()) {
      EXPECT_FALSE(added.contains(QStringLiteral("Text message"))) << added.toStdString();
    } else {
      EXPECT_TRUE(added.contains(c.line)) << added.toStdString();
    }
  }
}

// With the performer held, the command cannot finish, so the only bytes the host sends meanwhile
// are keep-alive words.
TEST_F(CommandChannel, KeepAlivesWhileTheCommandRuns) {
  fHoldPower.store(true);
  TScriptedViewer v;
  ASSERT_TRUE(open(v));
  ASSERT_TRUE(v.writeBytes(viewer::commandRequest(fKey, {"4", "12"})));
  for (int i = 0; i < 3; ++i) {
    // Starting from -5, a read that leaves the word untouched fails the check against 0.
    qint32 word = -5;
    ASSERT_TRUE(v.readInt32(word, true));
    EXPECT_EQ(word, 0);
  }
  // One permit lets the held performer return, after which the final reply follows.
  fPowerHeld.release();
  TCommandReply reply;
  ASSERT_TRUE(viewer::readCommandReply(v, fKey, reply));
  EXPECT_FALSE(reply.hasResult);
  ASSERT_TRUE(v.writeInt32(0, true));
  EXPECT_TRUE(v.waitForHostClose(10000));
}

// The session is gone before the request is read, so the host closes after writing at most part of
// a reply: no final word, a bad word of 0, and a close rather than a timeout.
TEST_F(CommandChannel, SessionDeletedBeforeTheCommandRanGetsNoFinalWord) {
  TGlobalHost::fSessionManager.deleteSession(fSession->fId, false);
  TScriptedViewer v;
  ASSERT_TRUE(open(v));
  ASSERT_TRUE(v.writeBytes(viewer::commandRequest(fKey, {"abc", "1"})));
  TCommandReply reply;
  EXPECT_FALSE(viewer::readCommandReply(v, fKey, reply));
  EXPECT_FALSE(reply.finished);
  EXPECT_EQ(reply.badWord, 0);
  EXPECT_FALSE(v.lastReadTimedOut());
}

TEST_F(CommandChannel, ConcurrentInflationsShareOneBudget) {
  // The budget is one instance shared by every connection, so a share taken here limits every
  // request the server handles.
  TByteBudget& budget = THostCmdProcessorThread::inflateBudget();
  // Other connections' requests hold all but 1 MiB of the budget.
  const int64_t held = THostCmdProcessorThread::kMaxInflatedBytesTogether - (int64_t(1) << 20);
  ASSERT_TRUE(budget.tryTake(held));
  const QByteArray bomb(4 << 20, 'x');  // a few kilobytes on the wire
  {
    TScriptedViewer v;
    ASSERT_TRUE(open(v));
    ASSERT_TRUE(v.writeBytes(viewer::commandRequest(fKey, {"abc", "1"}, bomb)));
    EXPECT_TRUE(closedSilently(v));
  }
  EXPECT_TRUE(hosttest::readLog(testsupport::sysroot() + "/log", "tech").contains("inflation budget"));
  // A small request still fits.
  EXPECT_EQ(command({"abc", "1"}).strings, (QStringList{"abc", "1"}));
  // Returns the share taken above, so the test itself holds nothing for the rest of the test.
  budget.give(held);
  // With the budget free the same large request is answered, and all of it is given back afterwards.
  bool complete = false;
  EXPECT_EQ(command({"abc", "1"}, &complete).strings, (QStringList{"abc", "1"}));
  EXPECT_TRUE(complete);
  {
    TScriptedViewer v;
    ASSERT_TRUE(open(v));
    ASSERT_TRUE(v.writeBytes(viewer::commandRequest(fKey, {"abc", "1"}, bomb)));
    TCommandReply reply;
    EXPECT_TRUE(viewer::readCommandReply(v, fKey, reply));
    v.writeInt32(0, true);
    EXPECT_TRUE(v.waitForHostClose(10000));
  }
  // The connection's thread gives its share back as it ends, just after the close the viewer saw.
  EXPECT_TRUE(testsupport::eventually([&] { return budget.used() == 0; })) << budget.used();
}

// A request's list is a few strings: a few hundred kilobytes of line feeds (millions of lines once inflated) are
// refused while the list is read, and what the list's strings hold counts against the shared budget with the
// inflated bytes. The channel goes on serving after each.
TEST_F(CommandChannel, AListOfManyStringsOrLargeStringsIsRefusedWithinTheBudget) {
  // A request whose list is these bytes as they are.
  auto rawRequest = [this](const QByteArray& list) {
    // Builds the payload by hand, a little-endian length followed by the raw list bytes, so the
    // list can hold bytes encodeStringList would not produce; commandBlock encrypts it and be32
    // frames it.
    const QByteArray block = viewer::commandBlock(fKey, le32(qint32(list.size())) + list);
    return hosttest::be32(qint32(block.size())) + block;
  };
  // A byte-order mark, a million line feeds and the echo command: 2 MiB inflated, some kilobytes sent.
  QByteArray feeds("\xff\xfe", 2);
  // Each line feed takes two bytes after the mark, so a million of them make the 2 MB that inflate
  // from a small request.
  for (int i = 0; i < 1000000; ++i) feeds.append("\n\0", 2);
  feeds += viewer::encodeStringList({"1"}).mid(2);
  // Without a mark the list is UTF-8: 3 MiB of it are 6 MiB as a string, beside its 3 MiB inflated.
  const QByteArray longLine = QByteArray(3 << 20, 'x') + "\n1";
  QStringList atTheCap;
  // Adds kMaxRequestStrings - 1 "p" items and then the code, giving exactly the cap; prefixing one
  // more "p" goes one string past it.
  for (qsizetype i = 0; i + 1 < THostCmdProcessorThread::kMaxRequestStrings; ++i) atTheCap << QStringLiteral("p");
  atTheCap << QStringLiteral("1");
  const int64_t whole = THostCmdProcessorThread::kMaxInflatedBytesTogether;
  struct Case {
    const char* name;
    QByteArray request;
    int64_t budget;
    bool answered;
    QString line;
  };
  const Case cases[] = {
      {"a million line feeds", rawRequest(feeds), whole, false, "more than 64 strings"},
      {"one string past the cap", viewer::commandRequest(fKey, QStringList{"p"} + atTheCap), whole, false,
       "more than 64 strings"},
      {"strings at the cap", viewer::commandRequest(fKey, atTheCap), whole, true, {}},
      {"a long string over the budget", rawRequest(longLine), int64_t(8) << 20, false, "inflation budget"},
      {"a long string within the budget", rawRequest(longLine), int64_t(24) << 20, true, {}},
  };
  TByteBudget& budget = THostCmdProcessorThread::inflateBudget();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sets its own capacity; the shared limit is restored after the loop, so later tests
    // see the usual budget.
    budget.setCapacity(c.budget);
    const QString logBefore = techLog();
    TScriptedViewer v;
    ASSERT_TRUE(open(v));
    ASSERT_TRUE(v.writeBytes(c.request));
    if (c.answered) {
      TCommandReply reply;
      EXPECT_TRUE(viewer::readCommandReply(v, fKey, reply));
      // value() yields an empty string on an empty list instead of reading out of range.
      EXPECT_EQ(reply.strings.value(reply.strings.size() - 1), QStringLiteral("1"));
      v.writeInt32(0, true);
      EXPECT_TRUE(v.waitForHostClose(10000));
    } else {
      EXPECT_TRUE(closedSilently(v));
      EXPECT_TRUE(techLog().mid(logBefore.size()).contains(c.line)) << techLog().mid(logBefore.size()).toStdString();
    }
    // Whether answered or refused, each request returns its whole share to the budget.
    EXPECT_TRUE(testsupport::eventually([&] { return budget.used() == 0; })) << budget.used();
  }
  budget.setCapacity(THostCmdProcessorThread::kMaxInflatedBytesTogether);
  // Shows the channel still answers after every refusal.
  EXPECT_EQ(command({"after", "1"}).strings, (QStringList{"after", "1"}));
}

// A text message's comma text is checked against the text's bound before it is split, and split into at most a
// window's number of lines: one over either is not shown, and says so.
TEST_F(CommandChannel, ATextMessageOverItsBoundOrLineCapIsNotShown) {
  // n items joined by commas split into n lines: 65536 is at the line cap and 65537 is one over.
  auto commaItems = [](int n) {
    QStringList items;
    for (int i = 0; i < n; ++i) items << QStringLiteral("a");
    return items.join(QLatin1Char(','));
  };
  // Doubled quotes inside one quoted item: the text is twice the item's length, over the bound while the item
  // alone is under it.
  const QString quotes = QLatin1Char('"') + QString(17000000, QLatin1Char('"')) + QLatin1Char('"');
  struct Case {
    const char* name;
    QString text;
    bool shown;
    QString line;
  };
  const Case cases[] = {
      {"lines at the cap", commaItems(65536), true, {}},
      {"one line past the cap", commaItems(65537), false, "has more than 65536 lines, message is not shown"},
      {"commas alone", QString(1000000, QLatin1Char(',')), false, "has more than 65536 lines, message is not shown"},
      {"text over the bound before it is split", quotes, false, "is over 16777216 bytes, message is not shown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = textCalls().size();
    const QString logBefore = techLog();
    // Tens of megabytes to inflate and read before the first keep-alive: a long wait on a busy machine.
    TScriptedViewer v;
    ASSERT_TRUE(open(v));
    // Raised after open, which sets 10000 ms, because these cases inflate tens of megabytes.
    v.setTimeoutMs(180000);
    ASSERT_TRUE(v.writeBytes(viewer::commandRequest(fKey, {c.text, "bob", "16"})));
    TCommandReply reply;
    // A message that is refused still gets a complete reply; only the performer call and the tech
    // log line differ.
    EXPECT_TRUE(viewer::readCommandReply(v, fKey, reply));
    v.writeInt32(0, true);
    EXPECT_TRUE(v.waitForHostClose(180000));
    ASSERT_EQ(textCalls().size(), before + (c.shown ? 1 : 0));
    // The log's last 1500 characters are printed for diagnosis when the expected line is missing.
    if (!c.shown) EXPECT_TRUE(techLog().mid(logBefore.size()).contains(c.line)) << techLog().right(1500).toStdString();
  }
}

TEST_F(CommandChannel, AnOldViewerIsNotAskedForTheAcknowledgement) {
  // A version below the one set in SetUp, so the host takes the path that asks for no
  // acknowledgement.
  fSession->r_version.version = 70179;
  TScriptedViewer v;
  ASSERT_TRUE(open(v));
  ASSERT_TRUE(v.writeBytes(viewer::commandRequest(fKey, {"5"})));
  TCommandReply reply;
  ASSERT_TRUE(viewer::readCommandReply(v, fKey, reply));
  // Nothing more is written, and the host closes after its pause without reading anything.
  EXPECT_TRUE(v.waitForHostClose(10000));
}

// Each case breaks one layer of the request (block length, encryption, compression, list length,
// list, or command code), and each must end in a silent close.
TEST_F(CommandChannel, MalformedRequestsEndWithoutAnyReply) {
  // A second 32-byte key, so the block fails to decrypt under the session's key.
  const QByteArray otherKey(32, 'z');
  // Prefixes a big-endian block length, as a well-formed request carries.
  auto framed = [](const QByteArray& block) { return hosttest::be32(qint32(block.size())) + block; };
  const QByteArray goodList = viewer::encodeStringList({"abc", "1"});
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"block length 0", hosttest::be32(0)},
      {"negative block length", hosttest::be32(-1)},
      {"block length over the cap", hosttest::be32(THostCmdProcessorThread::kMaxBlockBytes + 1)},
      {"block under another key", framed(viewer::commandBlock(otherKey, viewer::commandPayload({"abc", "1"})))},
      {"not encrypted", framed(viewer::zlibDeflate(viewer::commandPayload({"abc", "1"})))},
      {"not compressed", framed(viewer::encryptBlock(fKey, viewer::commandPayload({"abc", "1"})))},
      {"payload under 4 bytes", framed(viewer::commandBlock(fKey, QByteArray("\x01\x02", 2)))},
      {"list length 0", framed(viewer::commandBlock(fKey, le32(0) + goodList))},
      {"list length negative", framed(viewer::commandBlock(fKey, le32(-4) + goodList))},
      {"list longer than the payload", framed(viewer::commandBlock(fKey, le32(goodList.size() + 1) + goodList))},
      {"empty list", framed(viewer::commandBlock(fKey, viewer::commandPayload({})))},
      {"command not a number", framed(viewer::commandBlock(fKey, viewer::commandPayload({"x", "abc"})))},
      {"command 0", framed(viewer::commandBlock(fKey, viewer::commandPayload({"x", "0"})))},
      {"command out of range", framed(viewer::commandBlock(fKey, viewer::commandPayload({"x", "2147483648"})))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TScriptedViewer v;
    ASSERT_TRUE(open(v));
    ASSERT_TRUE(v.writeBytes(c.bytes));
    EXPECT_TRUE(closedSilently(v));
  }
  // 16777217 is kMaxBlockBytes + 1, the refused length the over-the-cap case sends.
  EXPECT_TRUE(techLog().contains(QStringLiteral("request block of 16777217 bytes refused")));
  EXPECT_TRUE(techLog().contains(QStringLiteral("request block of -1 bytes refused")));
}

TEST_F(CommandChannel, ARequestInTwoWritesAndCutShort) {
  const QByteArray request = viewer::commandRequest(fKey, {"split", "1"}, QByteArray("data"));
  // Splits the request at each point across two writes; the host must join them and answer each as
  // if sent whole.
  testsupport::forEachSplit(request, [&](const QByteArray& head, const QByteArray& tail) {
    TScriptedViewer v;
    ASSERT_TRUE(open(v));
    ASSERT_TRUE(v.writeBytes(head));
    ASSERT_TRUE(v.writeBytes(tail));
    TCommandReply reply;
    ASSERT_TRUE(viewer::readCommandReply(v, fKey, reply)) << "split at " << head.size();
    EXPECT_EQ(reply.strings, (QStringList{"split", "1"}));
    v.writeInt32(0, true);
  });
  // Sends each prefix and then closes; every such connection must end on the host's side without
  // an answer.
  testsupport::forEachTruncation(request, [&](const QByteArray& prefix) {
    TScriptedViewer v;
    ASSERT_TRUE(open(v));
    ASSERT_TRUE(v.writeBytes(prefix));
    v.close();
  });
  // Every cut-short request ended on its own; the channel still serves.
  bool complete = false;
  EXPECT_EQ(command({"after", "1"}, &complete).strings, (QStringList{"after", "1"}));
  EXPECT_TRUE(complete);
  EXPECT_TRUE(powerCalls().empty());
}

// Exercises parsePayload directly, without a connection: the raw tail contains a NUL byte and must
// come back byte for byte.
TEST(CommandPayload, EveryPrefixShorterThanTheListIsRefused) {
  const QByteArray payload = viewer::commandPayload({"p1", "p2", "12"}, QByteArray("raw\0bytes", 9));
  THostCmdProcessorThread::TRequest whole;
  ASSERT_TRUE(THostCmdProcessorThread::parsePayload(payload, whole));
  EXPECT_EQ(whole.command, 12);
  EXPECT_EQ(whole.params, (QList<QString>{"p1", "p2"}));
  EXPECT_EQ(whole.data, QByteArray("raw\0bytes", 9));
  // The 9 raw bytes come last, so the list ends 9 bytes before the end of the payload.
  const qsizetype listEnd = payload.size() - 9;
  testsupport::forEachTruncation(payload, [&](const QByteArray& prefix) {
    THostCmdProcessorThread::TRequest part;
    const bool ok = THostCmdProcessorThread::parsePayload(prefix, part);
    // Any prefix that cuts into the list is refused; once the whole list is present, the prefix
    // parses.
    if (prefix.size() < listEnd) {
      EXPECT_FALSE(ok) << prefix.size();
    } else {
      ASSERT_TRUE(ok) << prefix.size();
      // The data is exactly the part of the raw tail the prefix kept, from empty up to all 9
      // bytes.
      EXPECT_EQ(part.data, payload.mid(listEnd, prefix.size() - listEnd));
    }
  });
}
