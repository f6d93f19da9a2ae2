// The work module's screen and input requests in this process, against a scripted capture and input thread:
// the test plays the host service on the module's local socket while the main thread serves the IPC server.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QUuid>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include "foundation/message.h"
#include "foundation/simple_log.h"
#include "foundation/version.h"
#include "host/host_work_module.h"
#include "host/rsp_config_msg.h"
#include "host/screen_services.h"
#include "tests/common/test_support.h"
#include "tests/host/host_test_support.h"
#include "tests/transport/ipc_test_support.h"
#include "tests/viewer/local_client.h"
#include "transport/ipc_channel.h"

using viewer::TLocalClient;

namespace {

std::atomic<int> gCapturesAlive{0};
std::atomic<int> gInputsAlive{0};

// Frames, displays and configuration changes as the test makes them.
class TScriptedCapture : public TScreenCapture {
 public:
  TScriptedCapture() { ++gCapturesAlive; }
  ~TScriptedCapture() override {
    requestInterruption();
    wait();
    --gCapturesAlive;
  }

  void pushFrame(const QByteArray& bytes) {
    {
      QMutexLocker lock(&fOutputLock);
      fOutput += bytes;
    }
    fFrameReady.release();
  }

  bool fillMonitorsInfo(TXmlMonitorInfoList& list) override {
    // The list-version counter doubles as the display count unless the test sets a count of its own.
    const int count = fDisplays.load() >= 0 ? fDisplays.load() : fMonitorCount.load();
    if (count <= 0) return false;
    for (int i = 0; i < count; ++i) list.monitors.append(new TXmlMonitorInfo());
    return true;
  }

  std::atomic<int> fDisplays{-1};
  // Set: the capture ends by itself, as one does that lost its display or could not write a frame.
  std::atomic<bool> fGiveUp{false};

 protected:
  void run() override {
    while (!isInterruptionRequested() && !fGiveUp.load()) QThread::msleep(10);
  }
};

class TScriptedInput : public TScreenEvent {
 public:
  TScriptedInput(TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& data,
                 TMsgManager<TMyMessage>& messages)
      : TScreenEvent(viewer, capture, data, messages) {
    ++gInputsAlive;
  }
  ~TScriptedInput() override {
    requestInterruption();
    wait();
    --gInputsAlive;
  }

 protected:
  void run() override {
    while (!isInterruptionRequested()) QThread::msleep(10);
  }
};

QByteArray versionDocument(int number) {
  TVersion version;
  version.version = number;
  QByteArray bytes;
  version.serialize(bytes);
  return bytes;
}

QByteArray configDocument() {
  base::TXmlRspConfigMsg config;
  config.fps = 17;
  QByteArray bytes;
  config.serialize(bytes);
  return bytes;
}

class WorkScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    gCapturesAlive = 0;
    gInputsAlive = 0;
    TScreenCapture::setFactory([this] {
      auto* capture = new TScriptedCapture();
      capture->fMonitorCount.store(fMonitors.load());
      fCapture.store(capture);
      return capture;
    });
    TScreenEvent::setFactory([](TVersion& viewer, TScreenCapture& capture, TMsgManager<TMyMessage>& data,
                                TMsgManager<TMyMessage>& messages) {
      return new TScriptedInput(viewer, capture, data, messages);
    });
    fId = QUuid::createUuid().toString(QUuid::Id128);
    fModule = std::make_unique<THostWorkModule>();
    fModule->fMonitorResendMs = 100;
    ASSERT_TRUE(fModule->initIPC(fId));
  }

  void TearDown() override {
    fModule.reset();
    TScreenCapture::setFactory(nullptr);
    TScreenEvent::setFactory(nullptr);
  }

  // Runs the host service's side on a thread of its own while this thread serves the module's server.
  void asHostService(const std::function<void()>& script) {
    std::atomic<bool> done{false};
    std::thread host([&] {
      script();
      done = true;
    });
    while (!done.load()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    host.join();
  }

  bool open(TLocalClient& client, qint32 kind) {
    return client.connectTo(TIpcChannel::prepareIpcName(QStringLiteral("zoq_ipc_") + fId)) && client.writeInt(kind);
  }

  bool sendHello(TLocalClient& client, qint32 id, int viewerVersion, int clipboardMode = 0) {
    return open(client, THostWorkModule::kRequestScreen) && client.writeInt(id) && client.writeBlob(configDocument()) &&
           client.writeBlob(versionDocument(viewerVersion)) && client.writeInt(1) && client.writeInt(1) &&
           client.writeInt(clipboardMode);
  }

  // The next record other than a keep-alive; its body, acknowledged. `keepAlives` counts the skipped ones.
  static bool nextRecord(TLocalClient& client, qint32& kind, QByteArray& body, int* keepAlives = nullptr) {
    for (;;) {
      if (!client.readInt(kind)) return false;
      if (kind != THostWorkModule::kOutputKeepAlive) break;
      if (keepAlives) ++*keepAlives;
    }
    qint32 size = 0;
    if (!client.readInt(size) || size < 0 || !client.read(size, body)) return false;
    return client.writeInt(0);
  }

  TControlSession* session(int id) {
    QMutexLocker lock(&fModule->fControlSessions.fLock);
    return fModule->fControlSessions.getControlSession(id);
  }

  // Waits (serving nothing) until `condition` holds, at most `ms`.
  static bool eventually(const std::function<bool()>& condition, int ms = 10000) {
    for (int waited = 0; waited < ms; waited += 10) {
      if (condition()) return true;
      QThread::msleep(10);
    }
    return condition();
  }

  QString fId;
  std::unique_ptr<THostWorkModule> fModule;
  std::atomic<TScriptedCapture*> fCapture{nullptr};
  std::atomic<int> fMonitors{0};
};

}  // namespace

TEST_F(WorkScreen, AHelloWithAnEmptyRecordMakesNoSession) {
  asHostService([&] {
    for (bool emptyConfig : {true, false}) {
      TLocalClient client;
      ASSERT_TRUE(open(client, THostWorkModule::kRequestScreen) && client.writeInt(7));
      ASSERT_TRUE(client.writeBlob(emptyConfig ? QByteArray() : configDocument()));
      if (!emptyConfig) {
        ASSERT_TRUE(client.writeBlob(QByteArray()));
      }
      EXPECT_TRUE(client.closedSilently());
    }
  });
  EXPECT_EQ(fCapture.load(), nullptr);
  EXPECT_EQ(session(7), nullptr);
}

TEST_F(WorkScreen, FramesMessagesAndTheEndOfTheSession) {
  asHostService([&] {
    TLocalClient screen;
    ASSERT_TRUE(sendHello(screen, 41, 69109));
    // The loop runs: keep-alives while nothing is captured.
    qint32 word = -1;
    ASSERT_TRUE(screen.readInt(word));
    EXPECT_EQ(word, THostWorkModule::kOutputKeepAlive);
    TScriptedCapture* capture = fCapture.load();
    ASSERT_NE(capture, nullptr);
    {
      QMutexLocker lock(&capture->fConfigLock);
      EXPECT_EQ(capture->fConfig.fps, 17);
    }
    EXPECT_TRUE(capture->fVpxAllowed);
    TControlSession* s = session(41);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->fViewerVersion.version, 69109);

    capture->pushFrame("frame-bytes");
    qint32 kind = -1;
    QByteArray body;
    ASSERT_TRUE(nextRecord(screen, kind, body));
    EXPECT_EQ(kind, THostWorkModule::kOutputFrame);
    EXPECT_EQ(body, QByteArray("frame-bytes"));
    // The capture was told it may prepare the next frame.
    EXPECT_EQ(capture->fAck.available(), 1);

    capture->fConfigChanged.store(true);
    ASSERT_TRUE(nextRecord(screen, kind, body));
    EXPECT_EQ(kind, THostWorkModule::kOutputMessage);
    TMyMessage configMessage;
    ASSERT_TRUE(configMessage.unSerialize(body));
    EXPECT_EQ(configMessage.code, THostWorkModule::kConfigChangedCode);
    base::TXmlRspConfigMsg sentConfig;
    ASSERT_TRUE(sentConfig.unSerialize(configMessage.data));
    EXPECT_EQ(sentConfig.fps, 17);
    EXPECT_FALSE(capture->fConfigChanged.load());

    auto* data = new TMyMessage();
    data->code = 55;
    s->fDataQueues.sendMessageAdd(data);
    ASSERT_TRUE(nextRecord(screen, kind, body));
    EXPECT_EQ(kind, THostWorkModule::kOutputData);
    TMyMessage dataMessage;
    ASSERT_TRUE(dataMessage.unSerialize(body));
    EXPECT_EQ(dataMessage.code, 55);

    EXPECT_EQ(fModule->fControlSessions.notifyClipboardChanged(), 1);
    ASSERT_TRUE(nextRecord(screen, kind, body));
    EXPECT_EQ(kind, THostWorkModule::kOutputMessage);
    TMyMessage clipboard;
    ASSERT_TRUE(clipboard.unSerialize(body));
    EXPECT_EQ(clipboard.code, TControlSessionManager::ClipboardChangedCode);

    // Input on a second connection while the screen loop runs.
    TLocalClient input;
    ASSERT_TRUE(open(input, THostWorkModule::kRequestInput) && input.writeInt(41));
    const QByteArray events(40, '\x05');
    ASSERT_TRUE(input.writeInt(THostWorkModule::kInputEvents) && input.writeBlob(events));
    ASSERT_TRUE(input.readInt(word));
    EXPECT_EQ(word, 40);
    ASSERT_TRUE(eventually([&] { return gInputsAlive.load() == 1; }));
    // The echo goes out before the events are handed to the input thread (under the session's lock, with the
    // thread's permit), so they may arrive just after it.
    const auto queuedEvents = [&] {
      QMutexLocker lock(&s->fLock);
      if (s->fScreenEvent == nullptr) return QByteArray();
      QMutexLocker eventLock(&s->fScreenEvent->fEventLock);
      return s->fScreenEvent->fEvents;
    };
    ASSERT_TRUE(eventually([&] { return !queuedEvents().isEmpty(); }));
    {
      QMutexLocker lock(&s->fLock);
      ASSERT_NE(s->fScreenEvent, nullptr);
      QMutexLocker eventLock(&s->fScreenEvent->fEventLock);
      EXPECT_EQ(s->fScreenEvent->fEvents, events);
      EXPECT_EQ(s->fScreenEvent->fSemaphore.available(), 1);
    }
    for (int recordKind : {THostWorkModule::kInputData, THostWorkModule::kInputMessage}) {
      TMyMessage m;
      m.code = 100 + recordKind;
      QByteArray bytes;
      m.serialize(bytes);
      ASSERT_TRUE(input.writeInt(recordKind) && input.writeBlob(bytes));
      ASSERT_TRUE(input.readInt(word));
      EXPECT_EQ(word, bytes.size());
    }
    // Skipped records: an unknown kind carries nothing, an empty message record likewise.
    ASSERT_TRUE(input.writeInt(5) && input.writeInt(THostWorkModule::kInputData) && input.writeInt(0) &&
                input.writeInt(THostWorkModule::kInputEvents) && input.writeInt(0));
    ASSERT_TRUE(input.writeInt(THostWorkModule::kInputKeepAlive));
    ASSERT_TRUE(input.readInt(word));
    EXPECT_EQ(word, THostWorkModule::kInputKeepAlive);
    std::unique_ptr<TMyMessage> received(s->fDataQueues.receiveMessageTake());
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->code, 102);
    received.reset(s->fMessageQueues.receiveMessageTake());
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->code, 103);
    EXPECT_EQ(s->fDataQueues.receiveMessageTake(), nullptr);

    // The host service leaves the screen channel: the session goes with both threads, and its input ends.
    screen.close();
    ASSERT_TRUE(eventually([&] { return session(41) == nullptr; }));
    EXPECT_EQ(gCapturesAlive.load(), 0);
    EXPECT_EQ(gInputsAlive.load(), 0);
    // A keep-alive already being read when the session went is still answered; the next pass ends.
    bool ended = false;
    for (int i = 0; i < 2 && !ended; ++i) {
      input.writeInt(THostWorkModule::kInputKeepAlive);
      ended = !input.readInt(word);
    }
    EXPECT_TRUE(ended);
    EXPECT_FALSE(input.timedOut());
  });
}

TEST_F(WorkScreen, DisplayListByViewerVersion) {
  fMonitors = 2;
  asHostService([&] {
    {
      // An older viewer never gets the list, though the capture knows two displays.
      TLocalClient screen;
      ASSERT_TRUE(sendHello(screen, 50, 69109));
      for (int i = 0; i < 3; ++i) {
        qint32 word = -1;
        ASSERT_TRUE(screen.readInt(word));
        EXPECT_EQ(word, THostWorkModule::kOutputKeepAlive);
      }
    }
    ASSERT_TRUE(eventually([&] { return session(50) == nullptr; }));

    TLocalClient screen;
    ASSERT_TRUE(sendHello(screen, 51, 69110));
    qint32 kind = -1;
    QByteArray body;
    // At once, then three more timed sends.
    for (int i = 0; i < THostWorkModule::kMonitorTimedSends; ++i) {
      ASSERT_TRUE(nextRecord(screen, kind, body)) << i;
      EXPECT_EQ(kind, THostWorkModule::kOutputMonitors);
      QDomDocument doc;
      ASSERT_TRUE(doc.setContent(body));
      EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("monitor_info_list"));
      EXPECT_EQ(doc.elementsByTagName(QStringLiteral("monitor_info")).size(), 2);
    }
    // Then nothing but keep-alives (each one frame wait, several resend steps) until the count changes.
    for (int i = 0; i < 2; ++i) {
      qint32 word = -1;
      ASSERT_TRUE(screen.readInt(word));
      EXPECT_EQ(word, THostWorkModule::kOutputKeepAlive);
    }
    fCapture.load()->fMonitorCount.store(3);
    int keepAlives = 0;
    ASSERT_TRUE(nextRecord(screen, kind, body, &keepAlives));
    EXPECT_EQ(kind, THostWorkModule::kOutputMonitors);
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(body));
    EXPECT_EQ(doc.elementsByTagName(QStringLiteral("monitor_info")).size(), 3);

    // A display changed size: same count, new list version, and the list goes out again.
    fCapture.load()->fDisplays.store(3);
    fCapture.load()->fMonitorCount.store(4);
    ASSERT_TRUE(nextRecord(screen, kind, body, &keepAlives));
    EXPECT_EQ(kind, THostWorkModule::kOutputMonitors);
    ASSERT_TRUE(doc.setContent(body));
    EXPECT_EQ(doc.elementsByTagName(QStringLiteral("monitor_info")).size(), 3);
  });
}

// However a session ends on its own, its input request ends with it and the technical log says why.
TEST_F(WorkScreen, TheEndOfASessionEndsItsInputAndIsLogged) {
  const QString folder = testsupport::sysroot() + "/log";
  {
    std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
    TSimpleLogTech::fLogPath = (folder + "/").toStdString();
  }
  TSimpleLogBase::fEnable = true;
  struct Case {
    const char* name;
    qint32 id;
    bool captureGivesUp;  // else a frame is left unacknowledged
    const char* logged;
  };
  const Case kCases[] = {
      {"the capture stops", 61, true, "THostWorkModule: screen session 61 ends: its capture stopped"},
      {"a frame is not acknowledged", 62, false,
       "THostWorkModule: screen session 62 ends: the host service's connection ended (a frame was not taken)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fCapture.store(nullptr);
    asHostService([&] {
      TLocalClient screen;
      ASSERT_TRUE(sendHello(screen, c.id, 69109));
      qint32 word = -1;
      ASSERT_TRUE(screen.readInt(word));
      TLocalClient input;
      ASSERT_TRUE(open(input, THostWorkModule::kRequestInput) && input.writeInt(c.id));
      ASSERT_TRUE(input.writeInt(THostWorkModule::kInputKeepAlive) && input.readInt(word));
      ASSERT_EQ(word, THostWorkModule::kInputKeepAlive);
      TScriptedCapture* capture = fCapture.load();
      ASSERT_NE(capture, nullptr);
      if (c.captureGivesUp) {
        capture->fGiveUp.store(true);
      } else {
        capture->pushFrame("frame-bytes");
        // Read, never acknowledged: the module's read of the reply times out.
        qint32 kind = -1;
        do {
          ASSERT_TRUE(screen.readInt(word));
          kind = word;
        } while (kind == THostWorkModule::kOutputKeepAlive);
        ASSERT_EQ(kind, THostWorkModule::kOutputFrame);
      }
      ASSERT_TRUE(eventually([&] { return session(c.id) == nullptr; }));
      bool ended = false;
      for (int i = 0; i < 2 && !ended; ++i) {
        input.writeInt(THostWorkModule::kInputKeepAlive);
        ended = !input.readInt(word);
      }
      EXPECT_TRUE(ended);
      EXPECT_FALSE(input.timedOut());
    });
    EXPECT_EQ(hosttest::readLog(folder, QStringLiteral("tech")).count(QString::fromUtf8(c.logged)), 1);
  }
}

TEST_F(WorkScreen, InputForASessionThatNeverComes) {
  asHostService([&] {
    TLocalClient input;
    ASSERT_TRUE(open(input, THostWorkModule::kRequestInput) && input.writeInt(99));
    ASSERT_TRUE(input.writeInt(THostWorkModule::kInputKeepAlive));
    EXPECT_TRUE(input.closedSilently());
  });
  EXPECT_EQ(gInputsAlive.load(), 0);
}

// Input that comes after the session is registered but before its capture has started (the screen request is
// held there by the capture's configuration lock) still reaches the session's input thread.
TEST_F(WorkScreen, InputBeforeTheCaptureStartsIsCarriedOut) {
  std::promise<void> held;
  std::shared_future<void> heldFuture = held.get_future().share();
  TScreenCapture::setFactory([this, heldFuture] {
    auto* capture = new TScriptedCapture();
    fCapture.store(capture);
    heldFuture.wait_for(std::chrono::seconds(10));
    return capture;
  });
  // The input thread the work process really runs, which ends with its capture.
  TScreenEvent::setFactory(nullptr);
  asHostService([&] {
    TLocalClient screen;
    ASSERT_TRUE(sendHello(screen, 52, 69109));
    ASSERT_TRUE(eventually([&] { return fCapture.load() != nullptr; }));
    TScriptedCapture* capture = fCapture.load();
    {
      QMutexLocker configLock(&capture->fConfigLock);
      held.set_value();
      ASSERT_TRUE(eventually([&] { return session(52) != nullptr; }));
      TLocalClient input;
      ASSERT_TRUE(open(input, THostWorkModule::kRequestInput) && input.writeInt(52));
      // Time for a wrongly started input thread to show, well inside the request's own wait for the capture.
      eventually(
          [&] {
            TControlSession* s = session(52);
            QMutexLocker sessionLock(&s->fLock);
            return s->fScreenEvent != nullptr;
          },
          500);
      base::TMyInputEvent refresh;
      refresh.type = base::TMyInputEvent::Refresh;
      ASSERT_TRUE(input.writeInt(THostWorkModule::kInputEvents) && input.writeBlob(refresh.toBytes()));
      configLock.unlock();
      qint32 word = -1;
      ASSERT_TRUE(input.readInt(word));
      EXPECT_EQ(word, base::TMyInputEvent::kSize);
      EXPECT_TRUE(eventually([&] { return capture->fRefreshRequest.load() == 1; }));
      ASSERT_TRUE(input.writeInt(THostWorkModule::kInputKeepAlive) && input.readInt(word));
      EXPECT_EQ(word, THostWorkModule::kInputKeepAlive);
    }
    screen.close();
    EXPECT_TRUE(eventually([&] { return session(52) == nullptr; }));
  });
}

TEST_F(WorkScreen, ClipboardPollReportsOnlyChanges) {
  const QString folder = testsupport::sysroot() + "/log";
  {
    std::lock_guard<std::recursive_mutex> lock(TSimpleLogBase::fLogMutex);
    TSimpleLogTech::fLogPath = (folder + "/").toStdString();
  }
  TSimpleLogBase::fEnable = true;
  const QString line = QStringLiteral("THostWorkModule: host clipboard changed, notified sessions: 0");
  qint64 count = 10;
  fModule->fChangeCount = [&count] { return count; };
  fModule->fLastChangeCount = 10;
  // A change seen at start-up is the starting point, not a change.
  fModule->pollClipboard();
  EXPECT_EQ(hosttest::readLog(folder, QStringLiteral("tech")).count(line), 0);
  // With no session the change is still written down.
  count = 11;
  fModule->pollClipboard();
  fModule->pollClipboard();
  EXPECT_EQ(hosttest::readLog(folder, QStringLiteral("tech")).count(line), 1);
  EXPECT_EQ(fModule->fLastChangeCount, 11);
}

// A clipboard reply of megabytes keeps the host service busy passing it on to the viewer: the next frame's
// acknowledgement may come that much later than a plain one without ending the session.
TEST_F(WorkScreen, AFrameAfterALargeMessageMayBeAcknowledgedLate) {
  asHostService([&] {
    TLocalClient screen;
    ASSERT_TRUE(sendHello(screen, 43, 69109));
    qint32 word = -1;
    ASSERT_TRUE(screen.readInt(word));
    TScriptedCapture* capture = fCapture.load();
    ASSERT_NE(capture, nullptr);
    TControlSession* s = session(43);
    ASSERT_NE(s, nullptr);
    auto* reply = new TMyMessage();
    reply->code = 6;
    reply->data = QByteArray(8 << 20, 'r');
    s->fMessageQueues.sendMessageAdd(reply);
    qint32 kind = -1;
    QByteArray body;
    ASSERT_TRUE(nextRecord(screen, kind, body));
    EXPECT_EQ(kind, THostWorkModule::kOutputMessage);

    // The frame is taken, its acknowledgement held back past a plain acknowledgement's wait.
    capture->pushFrame("late");
    do {
      ASSERT_TRUE(screen.readInt(kind));
    } while (kind == THostWorkModule::kOutputKeepAlive);
    ASSERT_EQ(kind, THostWorkModule::kOutputFrame);
    qint32 size = 0;
    ASSERT_TRUE(screen.readInt(size));
    ASSERT_TRUE(screen.read(size, body));
    QThread::msleep(TIpcSocket().fReadTimeoutMs + 2000);
    ASSERT_TRUE(screen.writeInt(0));

    capture->pushFrame("next");
    ASSERT_TRUE(nextRecord(screen, kind, body));
    EXPECT_EQ(kind, THostWorkModule::kOutputFrame);
    EXPECT_EQ(body, QByteArray("next"));
    EXPECT_NE(session(43), nullptr);
  });
}

// A peer still parsing a large message sends pending words in place of the answer: the waiter reads past them
// for as long as they come, far past its own read time-out, and takes the answer that follows. A quick parse
// sends none.
TEST(WorkAnswer, PendingWordsKeepTheWaiterWaitingPastItsTimeOut) {
  // The local link's own read time-out, eight pending steps long.
  constexpr int kReadMs = 4000;
  ipctest::TAcceptor acceptor(QStringLiteral("answer"));
  ASSERT_TRUE(acceptor.listen());
  std::unique_ptr<TIpcSocket> waiter = ipctest::startClient(acceptor.fPath, kReadMs);
  std::unique_ptr<TIpcSocket> parser = acceptor.accept();
  ASSERT_TRUE(waiter && parser && waiter->waitConnected(10000));

  struct TCase {
    const char* name;
    int parseMs;  // how long the parse runs: well past the waiter's time-out, or at once
    int answer;
  };
  const TCase cases[] = {{"slow", 2 * kReadMs + kReadMs / 2, 1}, {"quick", 0, 9}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::future<std::pair<bool, int>> waited = std::async(std::launch::async, [&] {
      int word = 0;
      const bool ok = THostWorkModule::readAnswer(*waiter, 0, word);
      return std::make_pair(ok, word);
    });
    QElapsedTimer parsing;
    parsing.start();
    EXPECT_TRUE(THostWorkModule::parseWhileAnswerPends(*parser, [&] {
      while (parsing.elapsed() < c.parseMs) QThread::msleep(20);
    }));
    EXPECT_TRUE(parser->writeInt32(c.answer, true));
    const std::pair<bool, int> got = waited.get();
    EXPECT_TRUE(got.first);
    EXPECT_EQ(got.second, c.answer);
  }
}
